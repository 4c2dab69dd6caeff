#pragma once

#include <QString>

#include "imagecache/keys.h"
#include "player/engine/enginekeys.h"
#include "settings/keys.h"

// Shared by the two source files of the settings dialog.
namespace xui::detail {

// Every choice box of the dialog.
inline constexpr int kComboWidth = 220;
inline constexpr int kComboIconSide = 14;

// The settings the dialog loads and applies beside those of the services it calls.
inline constexpr const char *kImageRamKey = imagecache::keys::kRamMb;
inline constexpr const char *kImageDiskKey = imagecache::keys::kDiskMb;
inline constexpr int kDefaultImageRamMb = imagecache::keys::kDefaultRamMb;
inline constexpr int kDefaultImageDiskMb = imagecache::keys::kDefaultDiskMb;
inline constexpr QLatin1StringView kUseVlc4Key = player::keys::kUseVlc4;
inline constexpr QLatin1StringView kCastEnabledKey = player::keys::kCastEnabled;
inline constexpr QLatin1StringView kColorSpaceKey = player::keys::kRenderColorSpace;
inline constexpr QLatin1StringView kColorRangeKey = player::keys::kRenderColorRange;
inline constexpr QLatin1StringView kDefaultColorSpace = player::keys::kDefaultColorSpace;
inline constexpr QLatin1StringView kDefaultColorRange = player::keys::kDefaultColorRange;
inline constexpr const char *kLanguageKey = settings::keys::kLanguage;
inline constexpr const char *kWindowGeometryKey = settings::keys::window::kGeometry;
inline constexpr const char *kWindowMaximizedKey = settings::keys::window::kMaximized;

// A technical value (a pixel format with its bit depth and sampling) as the
// interface language writes it, isolated in that language's direction. Its
// first letter belongs to a Latin name, which would lay out a right-to-left
// language's words left to right and tear its numbers from their words.
QString inLanguageDirection(const QString &text);

} // namespace xui::detail
