/*
 * Gives a picture kind its folder name, height limit and file type. The switches have no default
 * and Poster breaks out of them, so a value outside the enum, such as 7, also ends at "poster",
 * 352 and ".jpg".
 */
#include "imagecache/kind.h"

namespace imagecache {

QLatin1StringView kindName(Kind kind)
{
    switch (kind) {
    case Kind::Thumb: return QLatin1StringView("thumb");
    case Kind::Backdrop: return QLatin1StringView("backdrop");
    case Kind::Icon: return QLatin1StringView("icon");
    case Kind::Poster: break;
    }
    return QLatin1StringView("poster");
}

int maxDecodedHeight(Kind kind)
{
    switch (kind) {
    case Kind::Thumb: return 135;
    case Kind::Backdrop: return 504;
    case Kind::Icon: return 96;
    case Kind::Poster: break;
    }
    return 352;
}

bool storedAsPng(Kind kind)
{
    return kind == Kind::Icon;
}

QLatin1StringView fileExtension(Kind kind)
{
    return storedAsPng(kind) ? QLatin1StringView(".png") : QLatin1StringView(".jpg");
}

} // namespace imagecache
