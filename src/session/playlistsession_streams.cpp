// What the player is given for a row of the open playlist: the URL to play and
// the playlist's media options.

#include "session/playlistsession.h"

#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "settings/playlistsettings.h"

namespace app {

// Picks the address to play for a row and gathers the playlist's media options. A row's own
// addresses are tried first; failing those, the URL is built from the playlist's endpoint, the
// row's Xtream id and, by kind, its container extension or the configured stream format. Settings
// are loaded on each call, so nothing is cached here.
QString PlaylistSession::streamUrlFor(const storage::ContentRow &row, StreamKind kind) const
{
    // A stored URL (M3U channels, favourites) always wins over the builders.
    if (!row.url.isEmpty()) {
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("stream url using m3u url name=\"%1\"").arg(row.name);
        return row.url;
    }
    if (row.directSource) {
        // A direct source of only spaces trims to empty and falls through to the built URL.
        const QString direct = row.directSource->trimmed();
        if (!direct.isEmpty()) {
            qCDebug(logger::lcPlayer()).noquote()
                << QStringLiteral("stream url using direct_source name=\"%1\"").arg(row.name);
            return direct;
        }
    }

    const xtreamcodes::StreamEndpoint endpoint = streamEndpoint();
    switch (kind) {
    case StreamKind::Movie: return xtreamcodes::movieStreamUrl(endpoint, row.xtreamId, row.containerExtension);
    case StreamKind::Episode: return xtreamcodes::seriesStreamUrl(endpoint, row.xtreamId, row.containerExtension);
    // Live leaves the switch for the return below, which also catches a value outside the enum.
    case StreamKind::Live: break;
    }
    return xtreamcodes::liveStreamUrl(endpoint, settings::loadConnection(m_playlist.public_id).streamFormat,
                                      row.xtreamId);
}

xtreamcodes::StreamEndpoint PlaylistSession::streamEndpoint() const
{
    xtreamcodes::StreamEndpoint endpoint = xtreamcodes::parsePlaylistEndpoint(m_playlist.url);
    if (!endpoint.valid)
        return endpoint;
    const settings::ConnectionSettings connection = settings::loadConnection(m_playlist.public_id);
    // Only the base is replaced; the other parsed fields stay. The server info is whatever the
    // last account check or prevalidation stored.
    endpoint.base = xtreamcodes::streamBaseForHost(connection.hostSource, m_playlist.url, m_serverInfo.server_info);
    return endpoint;
}

QStringList PlaylistSession::playerMediaOptions() const
{
    return player::playlistMediaOptions(m_playlist.public_id);
}

} // namespace app
