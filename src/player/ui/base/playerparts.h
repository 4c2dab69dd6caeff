#pragma once

// What the player's parts share by name: the names of their timers, the
// chrome's colours and fonts, and the settings keys the player reads.

#include <cmath>

#include <QColor>
#include <QFont>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

// Object names of the player's timers and animations, for the tests that
// must not wait them out.
namespace playertimers {
inline constexpr char kChromeHide[] = "chromeHideTimer";
inline constexpr char kCastTransition[] = "castTransitionTimer";
inline constexpr char kCursorPoll[] = "cursorPollTimer";
inline constexpr char kPresentationFallback[] = "liveSeekRetryTimer";
inline constexpr char kLiveTick[] = "secondTimer";
inline constexpr char kConnectWatchdog[] = "connectWatchdog";
inline constexpr char kSpinnerDelay[] = "bufferingDelayTimer";
inline constexpr char kSkipBurst[] = "skipComboTimer";
inline constexpr char kSkipArm[] = "skipRevealTimer";
inline constexpr char kReconnect[] = "reconnectTimer";
inline constexpr char kChromeAnimation[] = "chromeAnimation";
} // namespace playertimers

// What the chrome's building and its layout share.
namespace chromeparts {

inline constexpr double kOpacityEpsilon = 0.001;

inline QColor themeColour(const char *const theme::Theme::*column)
{
    return theme::parseColor(theme::current()->*column);
}

inline QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

inline QFont scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    return font;
}

} // namespace chromeparts

// Application settings the player reads and writes.
namespace playerkeys {
inline constexpr char kVolume[] = "player/volume";
inline constexpr char kUseVlc4[] = "player/use_vlc4";
inline constexpr char kAutoPlayNextEpisode[] = "customize/auto_play_next_episode";
inline constexpr char kAutoNextLeadSecs[] = "customize/auto_next_lead_secs";
} // namespace playerkeys

} // namespace player
