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

} // namespace

QString stripLeadingSlashes(const QString &text)
{
    QString result = text.trimmed();
    qsizetype start = 0;
    while (start < result.size() && result.at(start) == QLatin1Char('/'))
        ++start;
    return result.mid(start);
}

QStringList pathSegments(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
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
    QStringList segments = pathSegments(base);
    segments += stripLeadingSlashes(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QUrl result = base;
    result.setPath(joinPath(segments), QUrl::DecodedMode);
    return result;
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

    const QString credentials = username + QLatin1Char('/') + password;
    Endpoints endpoints;
    endpoints.api = withQuery(appendPath(root, paths.apiPath), items);
    endpoints.xmltv = withQuery(appendPath(root, paths.xmltvPath), items);
    endpoints.m3u = withQuery(appendPath(root, paths.m3uPath), items);
    endpoints.live = appendPath(root, credentials);
    endpoints.movie = appendPath(root, QStringLiteral("movie/") + credentials);
    endpoints.series = appendPath(root, QStringLiteral("series/") + credentials);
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
    QStringList segments = pathSegments(liveBase);
    if (segments.size() < 2) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("timeshift url empty stream base path too short url=") + logger::redactUrl(liveBase);
        return QString();
    }
    const QString password = segments.takeLast();
    const QString username = segments.takeLast();

    QUrl server = liveBase;
    server.setPath(joinPath(segments), QUrl::DecodedMode);
    server = server.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);

    const qint64 minutes = qMax<qint64>(1, durationMinutes);
    const QDateTime at = start.toUTC().addSecs(offsetSeconds);
    const QDate date = at.date();
    const QTime time = at.time();
    const QString startText =
        QStringLiteral("%1-%2-%3:%4-%5")
            .arg(date.year(), 4, 10, QLatin1Char('0'))
            .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()), twoDigits(time.minute()));
    const QString relative =
        QStringLiteral("timeshift/%1/%2/%3/%4/%5.%6")
            .arg(username, password, QString::number(minutes), startText, QString::number(streamId), extension);
    return appendPath(server, relative).toString();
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

    QStringList pieces = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    for (QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        if ((!username.isEmpty() && piece == username) || (!password.isEmpty() && piece == password))
            piece = kMask;
    }
    result.setPath(pieces.join(QLatin1Char('/')), QUrl::DecodedMode);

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
