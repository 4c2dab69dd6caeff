// How a load that failed ends. An update that fails over a stored catalogue
// (the server, the network, a full disk, a read-only or damaged file) leaves
// that catalogue whole: the page opens it and says why it was not updated,
// instead of a dead end with only Back and Try again. A write that failed says
// what failed, told apart by SQLite's error.

#include "session/playlistsession.h"

#include <QLocale>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "util/human.h"

namespace app {

bool PlaylistSession::hasStoredCatalogue() const
{
    const storage::PlaylistDb::ContentCountsByType &before = m_load.countsBefore;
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
        << (m_load.listsStored ? QStringLiteral("update failed after storing part of it reason=\"%1\" detail=\"%2\" "
                                                "name=\"%3\"")
                               : QStringLiteral("update failed keeping stored catalogue reason=\"%1\" detail=\"%2\" "
                                                "name=\"%3\""))
               .arg(message, human::redactCredentials(technical), m_playlist.name);
    m_load.outcome = m_load.listsStored ? Outcome::UpdateUnfinished : Outcome::KeptUpdateFailed;
    m_load.reason = message;
    m_load.detail = technical;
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
    const QString message = localFailureText(lead, failure, fallback);
    // A silent sync fails quietly behind the browser, but a damaged file is
    // said: the browser reads that file, and only Reload cache mends it.
    const bool damagedBehindBrowser = m_silent && failure.cause == storage::WriteFailure::Cause::Damaged;
    failUpdate(message, failure.technical);
    if (damagedBehindBrowser)
        emit catalogueDamaged(message, failure.technical);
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

QString PlaylistSession::damageText(const QStringList &tables, bool xtream)
{
    QStringList parts;
    const auto add = [&parts](const QString &part) {
        if (!parts.contains(part))
            parts.append(part);
    };
    for (const QString &table : tables) {
        if (table == QLatin1StringView("meta"))
            add(tr("the playlist's saved state"));
        else if (table == QLatin1StringView("favorites"))
            add(tr("your favorites"));
        else if (table == QLatin1StringView("watch_progress"))
            add(tr("your watch progress"));
        else if (table == QLatin1StringView("categories"))
            add(xtream ? tr("the playlist's categories") : tr("the playlist's groups"));
        else if (table == QLatin1StringView("epg_programmes"))
            add(tr("the program guide"));
        else
            add(xtream ? tr("the stored channels, movies and series") : tr("the stored channels"));
    }
    // Joined as the interface language lists things ("a, b and c"); the
    // process keeps the C locale, so the language names the locale.
    QString language = i18n::currentLanguage();
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return tr("Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache "
              "that keeps what can still be read.")
        .arg(QLocale(language).createSeparatedList(parts));
}

} // namespace app
