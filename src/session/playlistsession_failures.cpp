// How a load that failed ends. An update that fails over a stored catalogue
// (the server, the network, a full disk, a read-only or damaged file) leaves
// that catalogue whole: the page opens it and says why it was not updated,
// instead of a dead end with only Back and Try again. A write that failed says
// what failed, told apart by SQLite's error.

#include "session/playlistsession.h"

#include "logger/logger.h"
#include "util/human.h"

namespace app {

bool PlaylistSession::hasStoredCatalogue() const
{
    const storage::PlaylistDb::ContentCountsByType &before = m_countsBefore;
    return before.liveStreams + before.vodStreams + before.series + before.m3uChannels > 0;
}

void PlaylistSession::failUpdate(const QString &message, const QString &technical)
{
    // Behind the browser, which already shows the stored catalogue, a failure
    // stays quiet; with nothing stored there is nothing to open.
    if (m_silent || !hasStoredCatalogue() || !m_db->isOpen()) {
        failLoad(message, technical);
        return;
    }
    // Lists this load stored stay: each is whole, and the next open syncs again,
    // the file being marked as an unfinished sync.
    qCWarning(logger::lcPlaylists()).noquote()
        << (m_listsStored ? QStringLiteral("update failed after storing part of it reason=\"%1\" detail=\"%2\" "
                                           "name=\"%3\"")
                          : QStringLiteral("update failed keeping stored catalogue reason=\"%1\" detail=\"%2\" "
                                           "name=\"%3\""))
               .arg(message, human::redactCredentials(technical), m_playlist.name);
    m_outcome = m_listsStored ? Outcome::UpdateUnfinished : Outcome::KeptUpdateFailed;
    m_outcomeReason = message;
    m_outcomeDetail = technical;
    reportSyncSummary();
}

void PlaylistSession::failWrite(Generation generation, const QString &lead, const QString &fallback,
                                const storage::WriteFailure &failure)
{
    if (!isCurrent(generation))
        return;
    qCWarning(logger::lcDatabase()).noquote()
        << QStringLiteral("write failed cause=%1 error=\"%2\" name=\"%3\"")
               .arg(storage::WriteFailure::logKey(failure.cause), failure.technical, m_playlist.name);
    m_failureCause = failure.cause;
    failUpdate(localFailureText(lead, failure, fallback), failure.technical);
}

QString PlaylistSession::localFailureText(const QString &lead, const storage::WriteFailure &failure,
                                          const QString &fallback)
{
    using Cause = storage::WriteFailure::Cause;
    switch (failure.cause) {
    case Cause::Unknown: break;
    case Cause::DiskFull:
        return tr("%1: the disk is full. Free some disk space, then open the playlist again.").arg(lead);
    case Cause::ReadOnly:
        return tr("%1: the cache file is read-only. Make the program's data folder writable, then open the playlist "
                  "again.")
            .arg(lead);
    case Cause::Damaged:
        // Trying again cannot mend the file; clearing it replaces it.
        return tr("%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a "
                  "fresh one.")
            .arg(lead);
    case Cause::DiskError:
        return tr("%1: the disk reported an error. Check the disk, then open the playlist again.").arg(lead);
    case Cause::Busy:
        return tr("%1: another task held the cache file for too long. Open the playlist again to retry.").arg(lead);
    }
    return fallback;
}

} // namespace app
