#pragma once

#include <QString>

#include "xtreamcodes/mapping/generalinformation.h"

class QUrl;

// Playback URLs of panel items: base / kind / user / password / id . extension.
// Free functions without state, safe on any thread; an empty result means the
// item cannot be played through the panel.
namespace xtreamcodes {

// The credentials a playlist URL carries: its "username" and "password" query
// items, fully decoded; empty when absent (credentials in the path or in the
// user info are not read). The one reading of them, for the provider client,
// the stream addresses and the session's choice of the playlist's kind.
struct PlaylistCredentials {
    QString username;
    QString password;

    bool isComplete() const { return !username.isEmpty() && !password.isEmpty(); }
};
PlaylistCredentials playlistCredentials(const QUrl &playlistUrl);

// A playlist URL split into server base and credentials (query items
// "username" and "password"); valid only when all three are non-empty.
struct StreamEndpoint {
    QString base;
    QString username;
    QString password;
    bool valid = false;

    bool operator==(const StreamEndpoint &other) const = default;
};

// Logs a warning in "playlists" for every URL it cannot use.
StreamEndpoint parsePlaylistEndpoint(const QString &playlistUrl);

// The base chosen by the "host_source" setting ("input", "input_http",
// "input_https", "api", "api_http", "api_https"), falling back to the playlist
// URL's own base, then the panel's http and https bases.
QString streamBaseForHost(const QString &hostSource, const QString &playlistUrl, const ServerInfo &server);

// "stream_format": "m3u8", "compat" (no "/live/", no extension) or else "ts".
QString liveStreamUrl(const StreamEndpoint &endpoint, const QString &streamFormat, int streamId);
QString movieStreamUrl(const StreamEndpoint &endpoint, int streamId, const QString &extension);
QString seriesStreamUrl(const StreamEndpoint &endpoint, int episodeId, const QString &extension);

// "scheme://host" or "scheme://host:port"; the default port of http and https
// and a port below 1 are left out.
QString serverBaseUrl(const QString &scheme, const QString &host, int port);
QString inputHttpBase(const QString &playlistUrl);
QString inputHttpsBase(const QString &playlistUrl);
QString apiHttpBase(const ServerInfo &server);
// Empty unless the panel reports an https port above 0.
QString apiHttpsBase(const ServerInfo &server);
QString urlScheme(const QString &url);
bool sameOrigin(const QString &first, const QString &second);
// Trimmed, one leading "." removed, "mp4" when empty.
QString containerExtension(const QString &extension);

} // namespace xtreamcodes
