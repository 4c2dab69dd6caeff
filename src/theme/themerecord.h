#pragma once

#include <QColor>

#include "theme/accent.h"

namespace theme {

// One built-in theme: constant data, never written. Colour texts are "#rrggbb",
// "#aarrggbb" (alpha first, as Qt reads it) or "rgba(r, g, b, a)"; the four int fields are
// alphas from 0 to 255.
struct Theme {
    const char *id;   // the value stored in "ui/theme"
    const char *name; // English display name
    const char *icon; // resource path of the theme's icon
    int mode;         // 0 light, 1 dark
    Accent (*accent)(scheme::Id);

    const char *windowBg;
    const char *heroBg;
    const char *cardBg;
    const char *dialogBg;
    const char *insetBg;
    const char *mutedBg;
    const char *popoverBg;
    const char *sidebarBg;
    const char *controlBg;
    const char *neutralBadgeBg;
    const char *cardBgAlt;
    const char *textPrimary;
    const char *textSecondary;
    const char *textTertiary;
    const char *textMuted;
    const char *textDisabled;
    const char *textInverse;
    const char *textOnAccent;
    const char *subtleFill;
    const char *border;
    const char *borderStrong;
    const char *cardBorder;
    const char *divider;
    const char *ghostHoverBg;
    const char *ghostPressedBg;
    const char *chromeBg;
    const char *chromeHoverBg;
    const char *chromePressedBg;
    const char *toggleTrackOff;
    const char *successText;
    const char *successBg;
    const char *successBorder;
    const char *success;
    const char *warningText;
    const char *warningBg;
    const char *warningBorder;
    const char *warning;
    const char *errorText;
    const char *errorBg;
    const char *errorBorder;
    const char *error;
    const char *infoText;
    const char *infoBg;
    const char *infoBorder;
    const char *info;
    const char *neutral;
    const char *scrim;
    const char *hoverOverlay;
    const char *pressedOverlay;
    const char *faintOverlay;
    const char *detailWash;
    const char *textTint;
    int accentTintAlpha;
    const char *posterPlaceholderBg;
    const char *mediaText;
    const char *mediaScrim;
    const char *favorite;
    const char *posterPlaceholderTint;
    const char *progressTrack;
    const char *ratingBadgeBg;
    const char *ratingBadgeText;
    const char *videoBg;
    const char *textGrey;
    const char *shadow;
    int cardShadowAlpha;
    int cardShadowHoverAlpha;
    int floatingShadowAlpha;
    const char *drawerShadow;
    const char *subtleScrollHandle;
    const char *subtleScrollHandleHover;
    const char *subtleScrollHandlePressed;
    const char *faintScrollHandle;
    const char *faintScrollHandleHover;
    const char *faintScrollHandlePressed;
    const char *playerIcon;
    const char *playerIconActive;
    const char *playerIconDisabled;
    const char *playerSurface;
    const char *sliderTrack;
    const char *sliderHandle;
    const char *sliderHandleShadow;
    const char *playerShadow;
    const char *playerBarBg;
    const char *overlayText;
    const char *overlayTextSecondary;
    const char *overlayTextTertiary;
    const char *overlayTextMuted;
    const char *playerControlText;
    const char *overlayHover;
    const char *overlayPressed;
    const char *overlayHoverFaint;
    const char *overlayBorder;
    const char *overlaySelection;
    const char *overlayScrollHandle;
    const char *overlayScrollHandleHover;
    const char *overlayCardBg;
    const char *statePlaying;
    const char *stateConnecting;
    const char *stateBuffering;
    const char *statePaused;
    const char *stateError;
    const char *stateIdle;
};

// Always 20: ten light records, then ten dark ones.
int themeCount();
// The record at `index`; any index outside the table gives the "light" record.
const Theme *themeAt(int index);
// The record with exactly this id, or null.
const Theme *findTheme(const QString &id);

// Reads a colour text of any of the three forms (and any name Qt knows). An rgb/rgba
// text with a component outside 0..255 is an invalid colour.
QColor parseColor(const char *text);

} // namespace theme
