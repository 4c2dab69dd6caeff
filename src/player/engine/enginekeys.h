#pragma once

#include <QString>

// Settings keys of the playback engine, with their defaults.
namespace player::keys {

inline constexpr QLatin1StringView kVlcVersion("player/vlc_version");
inline constexpr QLatin1StringView kVlcLogLevel("player/vlc_log_level");
inline constexpr QLatin1StringView kVlcGlobalParams("player/vlc_global_params");
inline constexpr QLatin1StringView kVlcGlobalSeeded("player/vlc_global_seeded");
inline constexpr QLatin1StringView kVlcGlobalIpv4Seeded("player/vlc_global_ipv4_seeded");
inline constexpr QLatin1StringView kLiveReconnectEnabled("player/livereconnect/enabled");
inline constexpr QLatin1StringView kLiveReconnectMaxAttempts("player/livereconnect/max_attempts");
inline constexpr QLatin1StringView kLiveReconnectDelayMs("player/livereconnect/delay_ms");
inline constexpr QLatin1StringView kCastEnabled("player/cast_enabled");
// Asked for a 4.x engine; no such engine is offered, so the settings dialog writes it back as false.
inline constexpr QLatin1StringView kUseVlc4("player/use_vlc4");
inline constexpr QLatin1StringView kRenderColorSpace("render/color_space");
inline constexpr QLatin1StringView kRenderColorRange("render/color_range");

// Per playlist; %1 is the playlist's public identifier.
inline constexpr QLatin1StringView kPlaylistMediaParams("ombrix/playlist/%1/media/params");
inline constexpr QLatin1StringView kPlaylistMediaSeeded("ombrix/playlist/%1/media/seeded");

// Fields of one entry of a parameter array.
inline constexpr QLatin1StringView kParamKey("key");
inline constexpr QLatin1StringView kParamValue("value");

inline constexpr QLatin1StringView kSubtitleCustomEnabled("player/subtitles/custom_enabled");
inline constexpr QLatin1StringView kSubtitleFontFamily("player/subtitles/font_family");
inline constexpr QLatin1StringView kSubtitleRelFontSize("player/subtitles/rel_font_size");
inline constexpr QLatin1StringView kSubtitleTextColor("player/subtitles/text_color");
inline constexpr QLatin1StringView kSubtitleOutlineThickness("player/subtitles/outline_thickness");
inline constexpr QLatin1StringView kSubtitleOutlineColor("player/subtitles/outline_color");
inline constexpr QLatin1StringView kSubtitleBackgroundOpacity("player/subtitles/background_opacity");
inline constexpr QLatin1StringView kSubtitleBackgroundColor("player/subtitles/background_color");

// The engine version whose folder the build provides; a version starting with "4" is
// never loaded and reads as this one.
inline constexpr QLatin1StringView kDefaultEngineVersion(OMBRIX_DEFAULT_ENGINE_VERSION);
inline constexpr int kDefaultVlcLogLevel = 2;
inline constexpr bool kDefaultLiveReconnectEnabled = true;
inline constexpr int kDefaultLiveReconnectMaxAttempts = 3;
inline constexpr int kDefaultLiveReconnectDelayMs = 1500;
inline constexpr bool kDefaultCastEnabled = false;
inline constexpr QLatin1StringView kDefaultColorSpace("709");
inline constexpr QLatin1StringView kDefaultColorRange("limited");

} // namespace player::keys
