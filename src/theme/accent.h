#pragma once

#include <QString>

namespace theme {

// One accent colour set. The texts are hex ("#rrggbb") or rgba(...) forms; both go
// straight into style sheets, and `theme::parseColor` reads either.
struct Accent {
    const char *base;        // the accent itself; the palette's highlight
    const char *hover;       // hovered accent fills
    const char *pressed;     // pressed accent fills
    const char *subtle;      // pale tint for accent-tinted backgrounds
    const char *subtleHover; // stronger tint for hovered tinted backgrounds
    const char *soft;        // light companion of the base
    const char *faded;       // the base at reduced opacity (disabled filled buttons)
};

namespace scheme {

// The sixteen accent schemes; the numbers are stable, coral is the default.
enum Id {
    Coral,
    Saffron,
    Green,
    Blue,
    Purple,
    Indigo,
    Crimson,
    Rose,
    Pink,
    Fuchsia,
    Teal,
    Cyan,
    Sky,
    Lime,
    Amber,
    Slate,
};

inline constexpr int kSchemeCount = 16;

// Every id outside the sixteen reads as coral.
Accent lightColors(Id id);
Accent darkColors(Id id);
QString key(Id id);
// Exact, case-sensitive match of a stored key; anything else is coral.
Id fromKey(const QString &key);
QString displayName(Id id);
// The name in the current interface language, for what the person sees.
QString localizedName(Id id);
// The dark set's base: the accent picker paints every swatch with it.
QString swatchColor(Id id);

} // namespace scheme

} // namespace theme
