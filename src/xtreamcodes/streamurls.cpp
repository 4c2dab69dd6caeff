/*
 * Builds playback addresses for live, film and series items out of a playlist URL and the server
 * details the panel reports. parsePlaylistEndpoint splits the playlist URL into base, user name
 * and password; streamBaseForHost can pick another base, and the stream functions join an endpoint
 * with an id. Bases, whatever their source, go through serverBaseUrl, which gives them one
 * spelling. Failures travel as empty strings or an endpoint with valid unset, and later steps test
 * for these.
 */
#include "xtreamcodes/streamurls.h"

#include <QUrl>
#include <QUrlQuery>

#include "logger/logger.h"
#include "xtreamcodes/endpoints.h"

namespace xtreamcodes {

namespace {

QUrl parseUrl(const QString &text)
{
    return QUrl(text, QUrl::TolerantMode);
}

QString decodedHost(const QUrl &url)
{
    return url.host(QUrl::FullyDecoded);
}

// Keeps the host and port of the playlist and swaps only the scheme: a playlist on http with port
// 8080 gives an https base that also has port 8080.
QString inputBase(const QString &scheme, const QString &playlistUrl)
{
    const QUrl url = parseUrl(playlistUrl);
    if (!url.isValid() || decodedHost(url).isEmpty())
        return {};
    return serverBaseUrl(scheme, decodedHost(url), url.port(-1));
}

QString apiHost(const ServerInfo &server)
{
    return server.url ? server.url->trimmed() : QString();
}

QString streamUrl(const StreamEndpoint &endpoint, QLatin1String kind, int id, const QString &extension)
{
    if (!endpoint.valid || id <= 0)
        return {};
    // One arg call with all values fills the markers in a single pass. Chained calls would scan
    // inserted text again and could take a "%20" inside a user name or password for a marker.
    return QStringLiteral("%1/%2/%3/%4/%5.%6")
        .arg(endpoint.base, kind, credentialSegment(endpoint.username), credentialSegment(endpoint.password),
             QString::number(id), containerExtension(extension));
}

} // namespace

QString serverBaseUrl(const QString &scheme, const QString &host, int port)
{
    if (scheme.isEmpty() || host.isEmpty())
        return {};
    const QString lowerScheme = scheme.toLower();
    // A port is dropped only when it is the default of this very scheme: http loses 80 but keeps
    // 443. The scheme is lower-cased first so that "HTTP" matches too.
    if (port < 1 || (lowerScheme == QLatin1String("http") && port == 80)
        || (lowerScheme == QLatin1String("https") && port == 443))
        return QStringLiteral("%1://%2").arg(lowerScheme, host);
    return QStringLiteral("%1://%2:%3").arg(lowerScheme, host, QString::number(port));
}

QString inputHttpBase(const QString &playlistUrl)
{
    return inputBase(QStringLiteral("http"), playlistUrl);
}

QString inputHttpsBase(const QString &playlistUrl)
{
    return inputBase(QStringLiteral("https"), playlistUrl);
}

QString apiHttpBase(const ServerInfo &server)
{
    const QString host = apiHost(server);
    if (host.isEmpty())
        return {};
    return serverBaseUrl(QStringLiteral("http"), host, server.port.value_or(-1));
}

QString apiHttpsBase(const ServerInfo &server)
{
    const QString host = apiHost(server);
    if (host.isEmpty() || !server.https_port || *server.https_port <= 0)
        return {};
    return serverBaseUrl(QStringLiteral("https"), host, *server.https_port);
}

PlaylistCredentials playlistCredentials(const QUrl &playlistUrl)
{
    const QUrlQuery query(playlistUrl);
    return {query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded),
            query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded)};
}

StreamEndpoint parsePlaylistEndpoint(const QString &playlistUrl)
{
    StreamEndpoint endpoint;
    const QUrl url = parseUrl(playlistUrl);
    if (!url.isValid()) {
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("playlist endpoint invalid reason=malformed_url");
        return endpoint;
    }
    const QString host = decodedHost(url);
    if (host.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("playlist endpoint invalid reason=missing_host");
        return endpoint;
    }
    // The base is set before the credentials are checked and stays set in an endpoint that turns
    // out invalid: streamBaseForHost uses it without looking at valid.
    endpoint.base = serverBaseUrl(url.scheme(), host, url.port(-1));
    const PlaylistCredentials credentials = playlistCredentials(url);
    endpoint.username = credentials.username;
    endpoint.password = credentials.password;

    // Only the first missing part is reported, in the order base, user name, password.
    QString reason;
    if (endpoint.base.isEmpty())
        reason = QStringLiteral("missing base host");
    else if (endpoint.username.isEmpty())
        reason = QStringLiteral("missing username");
    else if (endpoint.password.isEmpty())
        reason = QStringLiteral("missing password");
    if (reason.isEmpty()) {
        endpoint.valid = true;
        return endpoint;
    }
    // The URL can carry credentials in its query, so it passes through redactUrl before it is
    // logged.
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("playlist endpoint invalid reason=\"%1\" url=\"%2\"").arg(reason, logger::redactUrl(url));
    return endpoint;
}

QString streamBaseForHost(const QString &hostSource, const QString &playlistUrl, const ServerInfo &server)
{
    // The candidates are worked out up front, so an unusable playlist URL logs a warning even when
    // a panel base is picked in the end.
    const QString inputHttps = inputHttpsBase(playlistUrl);
    const QString inputHttp = inputHttpBase(playlistUrl);
    const QString apiHttps = apiHttpsBase(server);
    const QString apiHttp = apiHttpBase(server);
    const QString own = parsePlaylistEndpoint(playlistUrl).base;

    QString picked;
    // "input" has no branch: like an unknown value it leaves picked empty and goes on to the
    // playlist's own base. So does a choice that cannot be built, such as api_https when the panel
    // reports no https port.
    if (hostSource == QLatin1String("input_https"))
        picked = inputHttps;
    else if (hostSource == QLatin1String("input_http"))
        picked = inputHttp;
    else if (hostSource == QLatin1String("api_https"))
        picked = apiHttps;
    else if (hostSource == QLatin1String("api_http"))
        picked = apiHttp;
    else if (hostSource == QLatin1String("api"))
        picked = !apiHttp.isEmpty() ? apiHttp : apiHttps;
    if (!picked.isEmpty())
        return picked;

    if (!own.isEmpty())
        return own;
    if (!apiHttp.isEmpty())
        return apiHttp;
    return apiHttps;
}

QString liveStreamUrl(const StreamEndpoint &endpoint, const QString &streamFormat, int streamId)
{
    if (!endpoint.valid || streamId <= 0)
        return {};
    const QString id = QString::number(streamId);
    const QString username = credentialSegment(endpoint.username);
    const QString password = credentialSegment(endpoint.password);
    // With base B, user u, password p and id 7, compat gives B/u/p/7 and m3u8 gives
    // B/live/u/p/7.m3u8.
    if (streamFormat == QLatin1String("compat"))
        return QStringLiteral("%1/%2/%3/%4").arg(endpoint.base, username, password, id);
    const QString extension = streamFormat == QLatin1String("m3u8") ? QStringLiteral("m3u8") : QStringLiteral("ts");
    return QStringLiteral("%1/live/%2/%3/%4.%5").arg(endpoint.base, username, password, id, extension);
}

QString movieStreamUrl(const StreamEndpoint &endpoint, int streamId, const QString &extension)
{
    return streamUrl(endpoint, QLatin1String("movie"), streamId, extension);
}

QString seriesStreamUrl(const StreamEndpoint &endpoint, int episodeId, const QString &extension)
{
    return streamUrl(endpoint, QLatin1String("series"), episodeId, extension);
}

QString urlScheme(const QString &url)
{
    return parseUrl(url).scheme().toLower();
}

bool sameOrigin(const QString &first, const QString &second)
{
    // Two empty texts do not match: without a URL there is no origin to compare.
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QUrl a = parseUrl(first);
    const QUrl b = parseUrl(second);
    if (!a.isValid() || !b.isValid())
        return false;
    return a.scheme().toLower() == b.scheme().toLower() && decodedHost(a).toLower() == decodedHost(b).toLower()
           && a.port(-1) == b.port(-1);
}

QString containerExtension(const QString &extension)
{
    const QString trimmed = extension.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("mp4");
    // streamUrl puts the dot in itself, so ".mkv" has to become "mkv" or the address would end in
    // "..mkv".
    if (trimmed.startsWith(QLatin1Char('.')))
        return trimmed.mid(1);
    return trimmed;
}

} // namespace xtreamcodes
