#pragma once

#include <limits>

// Settings keys and their defaults, one block per group. Every read and write of
// these groups goes through the names below, never through repeated literals.
namespace settings::keys {

// Per-playlist groups: the public identifier goes in for %1, the key name for %2.
inline constexpr char kEpgKeyFormat[] = "ombrix/playlist/%1/epg/%2";
inline constexpr char kConnectionKeyFormat[] = "ombrix/playlist/%1/connection/%2";
inline constexpr char kCacheKeyFormat[] = "ombrix/playlist/%1/cache/%2";
inline constexpr char kApiSupportKeyFormat[] = "ombrix/playlist/%1/mode/api_support";
inline constexpr char kEpgGroupFormat[] = "ombrix/playlist/%1/epg";
inline constexpr char kConnectionGroupFormat[] = "ombrix/playlist/%1/connection";
inline constexpr char kCacheGroupFormat[] = "ombrix/playlist/%1/cache";
inline constexpr char kWatchResumeKeyFormat[] = "ombrix/playlist/%1/watch/resume_enabled";
inline constexpr bool kDefaultWatchResumeEnabled = true;

namespace epg {
inline constexpr char kSource[] = "source";
inline constexpr char kUrl[] = "url";
inline constexpr char kRefreshHours[] = "refresh_hours";
inline constexpr char kShiftHours[] = "shift_hours";
inline constexpr char kEnabled[] = "enabled";
inline constexpr char kShowOnCards[] = "show_on_cards";
inline constexpr char kTzOffsetMinutes[] = "tz_offset_minutes";

inline constexpr char kSourceInternal[] = "internal";
inline constexpr char kSourceExternal[] = "external";

inline constexpr char kDefaultSource[] = "internal";
inline constexpr int kDefaultRefreshHours = 6;
inline constexpr int kDefaultShiftHours = 0;
inline constexpr bool kDefaultEnabled = true;
inline constexpr bool kDefaultShowOnCards = true;
} // namespace epg

namespace connection {
inline constexpr char kStreamFormat[] = "stream_format";
inline constexpr char kHostSource[] = "host_source";
inline constexpr char kUaXtream[] = "ua_xtream";
inline constexpr char kUaEpg[] = "ua_epg";
inline constexpr char kUaImages[] = "ua_images";
inline constexpr char kUaPlayer[] = "ua_player";
inline constexpr char kTimeoutXtream[] = "timeout_xtream";
inline constexpr char kTimeoutEpg[] = "timeout_epg";
inline constexpr char kTimeoutImages[] = "timeout_images";

inline constexpr char kDefaultStreamFormat[] = "ts";
inline constexpr char kDefaultHostSource[] = "input";
} // namespace connection

namespace cache {
inline constexpr char kRefreshHours[] = "refresh_hours";
inline constexpr char kRefreshOnEveryOpen[] = "refresh_on_every_open";
inline constexpr char kSilentSync[] = "silent_sync";

inline constexpr int kDefaultRefreshHours = 24;
inline constexpr bool kDefaultRefreshOnEveryOpen = false;
inline constexpr bool kDefaultSilentSync = false;
} // namespace cache

// Application-wide choices of the customize panel, read by the screens.
namespace customize {
// Results per content type in the search view; 0 or less means no limit.
inline constexpr char kSearchResultLimit[] = "customize/search_result_limit";
inline constexpr int kDefaultSearchResultLimit = 100;
inline constexpr char kConfirmClosePlayer[] = "customize/confirm_close_player";
inline constexpr bool kDefaultConfirmClosePlayer = true;
inline constexpr char kAutoPlayNextEpisode[] = "customize/auto_play_next_episode";
inline constexpr bool kDefaultAutoPlayNextEpisode = false;
// Seconds before the end at which the next episode takes over, 1 to 10.
inline constexpr char kAutoNextLeadSecs[] = "customize/auto_next_lead_secs";
inline constexpr int kDefaultAutoNextLeadSecs = 1;
inline constexpr int kMinAutoNextLeadSecs = 1;
inline constexpr int kMaxAutoNextLeadSecs = 10;
} // namespace customize

// Application-wide switches. The group "general" is read and written only through
// settings/generalgroup.h, which copes with the way INI files store its name.
namespace general {
// Read once at start-up: the change takes effect at the next start.
inline constexpr char kSingleInstance[] = "general/single_instance";
inline constexpr bool kDefaultSingleInstance = true;
// Read by the main window at every close.
inline constexpr char kCloseToTray[] = "general/close_to_tray";
inline constexpr bool kDefaultCloseToTray = false;
inline constexpr char kConfirmBeforeQuit[] = "general/confirm_before_quit";
inline constexpr bool kDefaultConfirmBeforeQuit = true;
} // namespace general

// The interface language, read at start-up and stored by the settings dialog.
inline constexpr char kLanguage[] = "ui/language";

// The main window's place; the settings dialog's window-size reset removes both.
namespace window {
inline constexpr char kGeometry[] = "window/geometry";
inline constexpr char kMaximized[] = "window/maximized";
} // namespace window

} // namespace settings::keys

namespace prefs::keys {

inline constexpr char kParentalPassword[] = "parental/password";
inline constexpr char kParentalLocksGroup[] = "parental/locks";
inline constexpr char kHiddenCategoriesGroup[] = "category_hide/list";
// List key: group, playlist identifier, list kind.
inline constexpr char kListKeyFormat[] = "%1/%2/%3";
inline constexpr char kListKindApi[] = "api";
inline constexpr char kListKindM3u[] = "m3u";

inline constexpr char kForcedUserAgentGroup[] = "ombrix/forced_ua";
inline constexpr char kForcedUserAgentKeyFormat[] = "ombrix/forced_ua/%1";

} // namespace prefs::keys
