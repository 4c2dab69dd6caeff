// The M3U road of a playlist session: download, parse and import.

#include "app/session/playlistsession.h"

#include "logger/logger.h"

namespace app {

// The download, parse and import steps are not part of this build yet: until
// they are, an M3U playlist ends its load with a clear failure instead of
// waiting forever.
void PlaylistSession::startM3uLoad()
{
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("m3u load unavailable name=\"%1\"").arg(m_playlist.name);
    failLoad(tr("This playlist cannot be loaded yet."));
}

} // namespace app
