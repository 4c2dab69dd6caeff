/*
 * Turns a stored playlist into the provider client's configuration by taking its URL apart, then
 * builds the client from it.
 */
#include "xtreamcodes/playlistclient.h"

#include <QUrl>

#include "xtreamcodes/streamurls.h"

namespace xtreamcodes {

Client::Config clientConfigFor(const AccountPlaylist &playlist)
{
    const QUrl url(playlist.url, QUrl::TolerantMode);
    const PlaylistCredentials credentials = playlistCredentials(url);
    Client::Config config;
    config.baseUrl = QStringLiteral("%1://%2").arg(url.scheme(), url.host(QUrl::FullyDecoded));
    // QUrl reports a missing port as -1, which becomes an empty text; port 8080 becomes "8080".
    config.port = url.port() > 0 ? QString::number(url.port()) : QString();
    config.username = credentials.username;
    config.password = credentials.password;
    config.playlistId = playlist.public_id;
    config.parseOptions = ParseOptions();
    config.endpoints = EndpointPaths();
    return config;
}

Client *clientFor(const AccountPlaylist &playlist, QObject *parent)
{
    return new Client(clientConfigFor(playlist), parent);
}

} // namespace xtreamcodes
