/*
 * Checks a playlist identifier one UTF-16 unit at a time against plain ASCII ranges, so accented
 * letters, slashes and surrogate halves are refused.
 */
#include "settings/playlistid.h"

namespace settings {

bool isValidPlaylistId(const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    for (const QChar c : publicId) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace settings
