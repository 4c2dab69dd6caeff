#include "xtreamcodes/endpoints.h"

#include <QDate>
#include <QTime>
#include <QUrlQuery>

#include "logger/logger.h"

namespace xtreamcodes {

namespace {

const QString kUsernameKey = QStringLiteral("username");
const QString kPasswordKey = QStringLiteral("password");
const QString kMask = QStringLiteral("***");

// Every item is written as key=value (also with an empty value) and fully
// percent-encoded: a "+" left as it is reads as a blank to the panel's form
// decoder, so a password holding one would never match.
QUrl withQuery(QUrl url, const QMap<QString, QString> &items)
{
    QStringList parts;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        parts.append(
            QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value())));
    url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

QMap<QString, QString> queryMap(const QUrl &url)
{
    QMap<QString, QString> items;
    const auto pairs = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &pair : pairs)
        items.insert(pair.first, pair.second);
    return items;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The path of a URL split at "/" as the URL writes it (percent-encoded, empty pieces
// dropped): a segment holding an encoded "/", such as a password, stays one segment.
QStringList encodedSegments(const QUrl &url)
{
    return url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// A piece of a path as a decoded path would be written: only what a path cannot hold
// is encoded ("%" among it), so names like "player_api.php" or "2024-01-02:03-04" stay.
QString pathPiece(const QString &decoded)
{
    QUrl piece;
    piece.setPath(decoded, QUrl::DecodedMode);
    return piece.path(QUrl::FullyEncoded);
}

// The base with its path followed by segments already encoded (empty ones dropped).
QUrl withSegments(const QUrl &base, const QStringList &segments)
{
    QStringList all = encodedSegments(base);
    for (const QString &segment : segments) {
        if (!segment.isEmpty())
            all << segment;
    }
    QUrl result = base;
    result.setPath(joinPath(all), QUrl::TolerantMode);
    return result;
}

} // namespace

QString stripLeadingSlashes(const QString &text)
{
    QString result = text.trimmed();
    qsizetype start = 0;
    while (start < result.size() && result.at(start) == QLatin1Char('/'))
        ++start;
    return result.mid(start);
}

QString credentialSegment(const QString &credential)
{
    // The sub-delimiters and ":" mean nothing special inside a path segment; they stay
    // as panels have always received them ("+" and "!" are common in passwords).
    static const QByteArray literal = QByteArrayLiteral("!$&'()*+,;=:");
    return QString::fromLatin1(QUrl::toPercentEncoding(credential, literal));
}

QStringList pathSegments(const QUrl &url)
{
    // Split before decoding, so that a credential holding "/" stays one segment.
    QStringList segments = encodedSegments(url);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

QString joinPath(const QStringList &segments)
{
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

std::optional<std::pair<QString, QString>> lastTwoSegments(const QUrl &url)
{
    const QStringList segments = pathSegments(url);
    if (segments.size() < 2)
        return std::nullopt;
    return std::make_pair(segments.at(segments.size() - 2), segments.last());
}

QUrl appendPath(const QUrl &base, const QString &relative)
{
    QStringList pieces = stripLeadingSlashes(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece = pathPiece(piece);
    // The base's own segments stay as it writes them (an encoded credential keeps its "/").
    return withSegments(base, pieces);
}

Endpoints buildEndpoints(const QString &baseUrl, const QString &port, const QString &username, const QString &password,
                         const EndpointPaths &paths)
{
    QString base = baseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!port.isEmpty())
        base += QLatin1Char(':') + port;
    const QUrl root(base, QUrl::TolerantMode);

    QMap<QString, QString> items = paths.extraQuery;
    items.insert(kUsernameKey, username);
    items.insert(kPasswordKey, password);

    // Each credential is one segment, whatever it holds.
    const QStringList credentials = {credentialSegment(username), credentialSegment(password)};
    Endpoints endpoints;
    endpoints.api = withQuery(appendPath(root, paths.apiPath), items);
    endpoints.xmltv = withQuery(appendPath(root, paths.xmltvPath), items);
    endpoints.m3u = withQuery(appendPath(root, paths.m3uPath), items);
    endpoints.live = withSegments(root, credentials);
    endpoints.movie = withSegments(appendPath(root, QStringLiteral("movie")), credentials);
    endpoints.series = withSegments(appendPath(root, QStringLiteral("series")), credentials);
    return endpoints;
}

Endpoints buildEndpointsFromUrl(const QString &apiUrl, const QString &liveBase, const QString &movieBase,
                                const QString &seriesBase, const EndpointPaths &paths)
{
    Endpoints endpoints;
    endpoints.api = QUrl(apiUrl, QUrl::TolerantMode);
    endpoints.live = QUrl(liveBase, QUrl::TolerantMode);
    endpoints.movie = QUrl(movieBase, QUrl::TolerantMode);
    endpoints.series = QUrl(seriesBase, QUrl::TolerantMode);

    const QUrlQuery apiQuery(endpoints.api);
    QString username = apiQuery.queryItemValue(kUsernameKey, QUrl::FullyDecoded);
    QString password = apiQuery.queryItemValue(kPasswordKey, QUrl::FullyDecoded);
    if (username.isEmpty() || password.isEmpty()) {
        username.clear();
        password.clear();
        for (const QUrl *base : {&endpoints.live, &endpoints.movie, &endpoints.series}) {
            if (const auto pair = lastTwoSegments(*base)) {
                username = pair->first;
                password = pair->second;
                break;
            }
        }
    }

    QMap<QString, QString> items = paths.extraQuery;
    if (!username.isEmpty())
        items.insert(kUsernameKey, username);
    if (!password.isEmpty())
        items.insert(kPasswordKey, password);

    QUrl root = endpoints.api;
    QStringList segments = pathSegments(root);
    if (!segments.isEmpty())
        segments.removeLast();
    root.setPath(joinPath(segments), QUrl::DecodedMode);
    root = root.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);

    endpoints.xmltv = withQuery(appendPath(root, paths.xmltvPath), items);
    endpoints.m3u = withQuery(appendPath(root, paths.m3uPath), items);
    return endpoints;
}

QUrl actionUrl(const QUrl &apiUrl, const QString &action, const QMap<QString, QString> &extra)
{
    QMap<QString, QString> items = queryMap(apiUrl);
    items.insert(QStringLiteral("action"), action);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        items.insert(it.key(), it.value());
    return withQuery(apiUrl, items);
}

QString timeshiftPath(const QUrl &liveBase, int streamId, const QDateTime &start, qint64 durationMinutes,
                      const QString &extension, qint64 offsetSeconds)
{
    // The segments as the base writes them: the credentials keep their encoding.
    QStringList segments = encodedSegments(liveBase);
    if (segments.size() < 2) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("timeshift url empty stream base path too short url=") + logger::redactUrl(liveBase);
        return QString();
    }
    const QString password = segments.takeLast();
    const QString username = segments.takeLast();

    QUrl server = liveBase;
    server.setPath(joinPath(segments), QUrl::TolerantMode);
    server = server.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);

    const qint64 minutes = qMax<qint64>(1, durationMinutes);
    const QDateTime at = start.toUTC().addSecs(offsetSeconds);
    const QDate date = at.date();
    const QTime time = at.time();
    const QString startText =
        QStringLiteral("%1-%2-%3:%4-%5")
            .arg(date.year(), 4, 10, QLatin1Char('0'))
            .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()), twoDigits(time.minute()));
    const QStringList tail = {QStringLiteral("timeshift"),
                              username,
                              password,
                              QString::number(minutes),
                              pathPiece(startText),
                              pathPiece(QString::number(streamId) + QLatin1Char('.') + extension)};
    // Fully encoded: the text goes to the engine as it stands.
    return withSegments(server, tail).toString(QUrl::FullyEncoded);
}

QString preferredContainer(const QStringList &allowedFormats)
{
    if (allowedFormats.isEmpty() || allowedFormats.contains(QStringLiteral("ts")))
        return QStringLiteral("ts");
    return allowedFormats.first();
}

bool isSensitiveQueryKey(const QString &key)
{
    // One list for the whole program: error texts and log lines mask the same keys.
    return logger::isSensitiveQueryKey(key);
}

QUrl redactUrl(const QUrl &url)
{
    QUrl result = url;
    const QUrlQuery query(url);
    const QString username = query.queryItemValue(kUsernameKey, QUrl::FullyDecoded);
    const QString password = query.queryItemValue(kPasswordKey, QUrl::FullyDecoded);

    // Compared segment by segment as decoded, split as written: a password holding "/"
    // is one segment of the path.
    QStringList pieces = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    for (QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        const QString decoded = QUrl::fromPercentEncoding(piece.toUtf8());
        if ((!username.isEmpty() && decoded == username) || (!password.isEmpty() && decoded == password))
            piece = kMask;
    }
    result.setPath(pieces.join(QLatin1Char('/')), QUrl::TolerantMode);

    if (url.hasQuery()) {
        QUrlQuery masked;
        const auto items = query.queryItems(QUrl::FullyEncoded);
        for (const auto &item : items) {
            const QString key = QUrl::fromPercentEncoding(item.first.toUtf8());
            masked.addQueryItem(item.first, isSensitiveQueryKey(key) ? kMask : item.second);
        }
        result.setQuery(masked);
    }
    if (!url.userInfo().isEmpty())
        result.setUserInfo(kMask);
    return result;
}

} // namespace xtreamcodes
