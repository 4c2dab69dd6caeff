#include "xtreamcodes/playlistclient.h"

#include <QUrl>
#include <QUrlQuery>

namespace xtreamcodes {

Client::Config clientConfigFor(const AccountPlaylist &playlist)
{
    const QUrl url(playlist.url, QUrl::TolerantMode);
    const QUrlQuery query(url);
    Client::Config config;
    config.baseUrl = QStringLiteral("%1://%2").arg(url.scheme(), url.host(QUrl::FullyDecoded));
    config.port = url.port() > 0 ? QString::number(url.port()) : QString();
    config.username = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    config.password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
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
