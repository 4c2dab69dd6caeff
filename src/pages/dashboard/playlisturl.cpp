/*
 * Builds the address of an Xtream Codes playlist from server, user name and password, and
 * recognises such an address by its text.
 */
#include "pages/dashboard/playlisturl.h"

#include <QUrl>

namespace playlisturl {

namespace {

QString encoded(const QString &value)
{
    // Percent-encoding yields only ASCII, so the Latin-1 conversion loses nothing: "a&b" becomes
    // "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString xtreamPlaylistUrl(const QString &server, const QString &username, const QString &password)
{
    return server + QStringLiteral("/get.php?username=") + encoded(username) + QStringLiteral("&password=")
           + encoded(password) + QStringLiteral("&type=m3u_plus&output=ts");
}

bool isXtreamCodesUrl(const QString &url)
{
    const QString lower = url.toLower();
    return lower.contains(QLatin1String("get.php")) && lower.contains(QLatin1String("username="))
           && lower.contains(QLatin1String("password="));
}

} // namespace playlisturl
