#pragma once

#include <optional>
#include <utility>

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

// The URLs of one panel account: the player-API, guide and M3U scripts with the
// credentials query, and the three stream bases with the credentials in their
// path. Free functions without state, safe on any thread.
namespace xtreamcodes {

// A panel's script paths and the query items added to the three script URLs.
struct EndpointPaths {
    QString apiPath = QStringLiteral("player_api.php");
    QString xmltvPath = QStringLiteral("xmltv.php");
    QString m3uPath = QStringLiteral("get.php");
    QMap<QString, QString> extraQuery;
};

// The six URLs a client builds once.
struct Endpoints {
    QUrl api;
    QUrl xmltv;
    QUrl m3u;
    QUrl live;
    QUrl movie;
    QUrl series;
};

// From a server address ("scheme://host", surrounding blanks and trailing "/"
// ignored), a port text (empty: none) and the credentials. Never fails.
Endpoints buildEndpoints(const QString &baseUrl, const QString &port, const QString &username, const QString &password,
                         const EndpointPaths &paths);
// From ready-made URLs: the player-API URL is kept as it is, the guide and M3U
// scripts sit beside it, the credentials come from its query or else from the
// last two path segments of a stream base. `apiPath` is not used.
Endpoints buildEndpointsFromUrl(const QString &apiUrl, const QString &liveBase, const QString &movieBase,
                                const QString &seriesBase, const EndpointPaths &paths);

// The player-API URL with "action" and the extra items; every item in ascending
// key order, a later key replacing an earlier one.
QUrl actionUrl(const QUrl &apiUrl, const QString &action, const QMap<QString, QString> &extra = {});

// The catch-up URL of a live stream: <root>/timeshift/U/P/<minutes>/<Y-m-d:H-M>/<id>.<ext>,
// the start shifted by offsetSeconds from UTC. Empty (with a warning in "player")
// when the live base has no user name and password in its path.
QString timeshiftPath(const QUrl &liveBase, int streamId, const QDateTime &start, qint64 durationMinutes,
                      const QString &extension, qint64 offsetSeconds);

// "ts" when allowed (or when the list is empty), else the first format.
QString preferredContainer(const QStringList &allowedFormats);

// Whether a query key names a credential or a secret: the list of the log sanitiser.
bool isSensitiveQueryKey(const QString &key);
// A copy of url safe to show: sensitive query values, path segments equal to the
// query's user name or password, and any user info replaced by "***".
QUrl redactUrl(const QUrl &url);

// A user name or password as one path segment of an address: percent-encoded where a
// path segment cannot hold it as it is ("/", "?", "#", "%", "@", blanks, anything not
// ASCII), so that it can neither split the path nor hide from the log's mask. Letters,
// digits, "-._~", the sub-delimiters "!$&'()*+,;=" and ":" stay as they are, which
// keeps the addresses of working accounts byte for byte (panels rely on that).
QString credentialSegment(const QString &credential);
// The base's path (segments as it writes them) followed by the non-empty pieces of the
// relative path, each encoded as a decoded path would be.
QUrl appendPath(const QUrl &base, const QString &relative);
// The path split at "/" as written, then each segment decoded: an encoded "/" inside a
// segment does not split it.
QStringList pathSegments(const QUrl &url);
std::optional<std::pair<QString, QString>> lastTwoSegments(const QUrl &url);
QString joinPath(const QStringList &segments);
QString stripLeadingSlashes(const QString &text);

} // namespace xtreamcodes
