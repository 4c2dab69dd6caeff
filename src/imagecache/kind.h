#pragma once

#include <QLatin1StringView>
#include <QMetaType>

namespace imagecache {

// What a picture is used for. The kind decides the folder on disk, the height the
// picture is scaled down to and the format it is stored in. A value outside 0..3
// behaves like Poster everywhere except in the cache key, which keeps its number.
enum class Kind : int {
    Poster = 0,
    Thumb = 1,
    Backdrop = 2,
    Icon = 3,
};

// "poster", "thumb", "backdrop" or "icon".
QLatin1StringView kindName(Kind kind);
// 352, 135, 504 or 96 pixels.
int maxDecodedHeight(Kind kind);
// Only icons keep their alpha channel and are stored as PNG; the rest as JPEG.
bool storedAsPng(Kind kind);
// ".jpg" or ".png".
QLatin1StringView fileExtension(Kind kind);

inline constexpr Kind kAllKinds[] = {Kind::Poster, Kind::Thumb, Kind::Backdrop, Kind::Icon};

} // namespace imagecache

Q_DECLARE_METATYPE(imagecache::Kind)
