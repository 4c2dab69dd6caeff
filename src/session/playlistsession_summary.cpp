// The end of every successful sync: the full sync is marked and the worker's
// connection released, then the session reports either the summary of a
// blocking sync or the changes of a silent one.

#include "session/playlistsession.h"

#include "session/sessionsteps.h"
#include "logger/logger.h"

namespace app {

void PlaylistSession::syncFinish(Generation generation)
{
    if (!isCurrent(generation))
        return;
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("sync finishing name=\"%1\"").arg(m_playlist.name);
    emit phaseTitleChanged(tr("Finishing up"));
    emit progressIndeterminate(tr("Saving to local cache"));

    // A false answer of either job is logged by the worker and does not stop the
    // summary; a job that failed outright or never ran ends the load, so the
    // blocking progress never waits for a summary that cannot come.
    const auto finishFailed = [this, generation](const std::exception &error) {
        if (!isCurrent(generation))
            return;
        const QString text = QString::fromUtf8(error.what());
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("sync finish failed name=\"%1\" error=%2").arg(m_playlist.name, text);
        failUpdate(tr("Couldn't finish saving this playlist to the cache."), text);
    };
    sessionsteps::whenDone(
        m_worker->markFullSync(), this,
        [this, generation, finishFailed](bool) {
            if (!isCurrent(generation))
                return;
            sessionsteps::whenDone(
                m_worker->release(), this,
                [this, generation](bool) {
                    if (isCurrent(generation))
                        reportSyncSummary();
                },
                finishFailed);
        },
        finishFailed);
}

void PlaylistSession::reportSyncSummary()
{
    endLoad();
    const int changes = m_load.diff.totalChanges();
    if (m_silent) {
        m_silent = false;
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("silent sync complete name=\"%1\" changes=%2").arg(m_playlist.name).arg(changes);
        emit silentSyncFinished(m_load.diff);
        return;
    }

    m_epg->start();
    if (!m_db->isOpen()) {
        emit readyToBrowse();
        return;
    }
    const storage::PlaylistDb::ContentCountsByType after = m_db->contentCounts();
    const qint64 elapsedMs = m_load.syncTimer.isValid() ? m_load.syncTimer.elapsed() : 0;
    const qint64 seconds = elapsedMs / 1000;
    if (m_isXtreamKind) {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("sync summary name=\"%1\" live=%2 movies=%3 series=%4 changes=%5 elapsed=%6s")
                   .arg(m_playlist.name)
                   .arg(after.liveStreams)
                   .arg(after.vodStreams)
                   .arg(after.series)
                   .arg(changes)
                   .arg(seconds);
    } else {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("sync summary name=\"%1\" entries=%2 changes=%3 elapsed=%4s")
                   .arg(m_playlist.name)
                   .arg(after.m3uChannels)
                   .arg(changes)
                   .arg(seconds);
    }
    emit finished(m_load.countsBefore, after, m_load.diff, elapsedMs, m_isXtreamKind, m_playlist.name);
}

} // namespace app
