#pragma once

#include <QSize>
#include <QString>

// Settings keys of the player's own windows, with their defaults.
namespace player::windowkeys {

// The picture-in-picture window's size and position; written only when the
// user finishes dragging or resizing it.
inline constexpr QLatin1StringView kPipSize("pip/size");
inline constexpr QLatin1StringView kPipPos("pip/pos");
inline constexpr QSize kPipDefaultSize(480, 270);

// The multi-screen window's size and position; written whenever it hides.
// Without them it opens at 72 % of the available area, centred.
inline constexpr QLatin1StringView kMultiScreenSize("multiscreen/size");
inline constexpr QLatin1StringView kMultiScreenPos("multiscreen/pos");

} // namespace player::windowkeys
