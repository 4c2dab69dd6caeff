// Guide programme queries: running now, next, running on every channel, window.
#include "storage/playlistdb.h"

#include <QSqlQuery>
#include <QVariant>

#include "storage/columnreaders.h"
#include "storage/guidechoice.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Reads columns by position: channel, start, stop, title, description. Each SELECT whose rows come
// here must keep that order.
EpgProgrammeRow readProgramme(const QSqlQuery &query)
{
    EpgProgrammeRow row;
    row.channelId = query.value(0).toString();
    row.startUtc = query.value(1).toLongLong();
    // The stop may be absent; the queries below treat such a programme as still running.
    row.stopUtc = readOptionalInt64(query, 2);
    row.title = query.value(3).toString();
    row.description = readOptionalText(query, 4);
    return row;
}

// The programme the guide shows in the slot, of rows read in the slot's order:
// by start, latest first for now, earliest first for next. Only the rows that
// share the first start can win, so the read stops past them.
std::optional<EpgProgrammeRow> chooseFromOrdered(QSqlQuery &query, GuideSlot slot, qint64 t)
{
    std::optional<EpgProgrammeRow> chosen;
    while (sql::nextRow("chooseFromOrdered"_L1, query)) {
        EpgProgrammeRow row = readProgramme(query);
        // The stop applies only once a row has been chosen; a row refused before that does not end
        // the read. With starts 900, 900 and 600 and a choice made at 900, both rows at 900 are
        // compared and the one at 600 ends the loop.
        if (chosen && row.startUtc != chosen->startUtc)
            break;
        // The rule sees the best row so far, or null for the first candidate, and answers whether
        // the new row takes its place.
        if (takesGuideSlot(slot, row, chosen ? &*chosen : nullptr, t))
            chosen = std::move(row);
    }
    return chosen;
}

} // namespace

// A programme is on air from its start up to, but not including, its stop. One that runs from 100
// to 200 is found at 100 and at 199; at 200 the one that starts at 200 takes over. Nothing is
// returned for a gap in the guide, and equally for a failed query.
std::optional<EpgProgrammeRow> PlaylistDb::currentProgramme(const QString &channelId, qint64 t) const
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("\n        SELECT channel_id, start_utc, stop_utc, title, description\n"
                                 "        FROM epg_programmes\n"
                                 "        WHERE channel_id = ?\n"
                                 "          AND start_utc <= ?\n"
                                 "          AND (stop_utc IS NULL OR stop_utc > ?)\n"
                                 "        ORDER BY start_utc DESC\n    "));
    query.addBindValue(channelId);
    query.addBindValue(t);
    query.addBindValue(t);
    if (!query.exec())
        return std::nullopt;
    return chooseFromOrdered(query, GuideSlot::Now, t);
}

// The start must lie strictly after t, so a programme that starts exactly at t belongs to
// currentProgramme and is not offered twice. The stop test leaves out programmes that end as they
// start or before, which would otherwise be announced as next without any time on air.
std::optional<EpgProgrammeRow> PlaylistDb::nextProgramme(const QString &channelId, qint64 t) const
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("\n        SELECT channel_id, start_utc, stop_utc, title, description\n"
                                 "        FROM epg_programmes\n"
                                 "        WHERE channel_id = ?\n"
                                 "          AND start_utc > ?\n"
                                 "          AND (stop_utc IS NULL OR stop_utc > start_utc)\n"
                                 "        ORDER BY start_utc ASC\n    "));
    query.addBindValue(channelId);
    query.addBindValue(t);
    if (!query.exec())
        return std::nullopt;
    return chooseFromOrdered(query, GuideSlot::Next, t);
}

// Does in one query what currentProgramme does for one channel. The inner SELECT finds the latest
// start on air for each channel, and the join fetches the programmes with that start. Channels
// with nothing on air have no entry.
QHash<QString, EpgProgrammeRow> PlaylistDb::currentProgrammesForAllChannels(qint64 t) const
{
    QHash<QString, EpgProgrammeRow> result;
    if (!isOpen())
        return result;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The join compares the channel and the start only. At t = 150, with one programme from 100 to
    // 200 and another from 100 to 120, the inner SELECT picks start 100 and both rows come back;
    // the rule gets t to decide between them.
    query.prepare(QStringLiteral("\n        SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description\n"
                                 "        FROM epg_programmes p\n"
                                 "        INNER JOIN (\n"
                                 "            SELECT channel_id, MAX(start_utc) AS chosen_start\n"
                                 "            FROM epg_programmes\n"
                                 "            WHERE start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?)\n"
                                 "            GROUP BY channel_id\n"
                                 "        ) chosen\n"
                                 "            ON chosen.channel_id = p.channel_id\n"
                                 "           AND chosen.chosen_start = p.start_utc\n    "));
    query.addBindValue(t);
    query.addBindValue(t);
    if (!query.exec()) {
        sql::warnFailed("currentProgrammesForAllChannels"_L1, query);
        return result;
    }
    // Every programme of a channel that began at its latest start on air; the
    // rule chooses among them.
    while (sql::nextRow("currentProgrammesForAllChannels"_L1, query)) {
        EpgProgrammeRow row = readProgramme(query);
        // Rows come in no stated order, so each is weighed against the one held for its channel.
        // The iterator is not used after the insert, which may move the entries.
        const auto held = result.constFind(row.channelId);
        if (takesGuideSlot(GuideSlot::Now, row, held == result.cend() ? nullptr : &*held, t)) {
            // The key is copied first, so that it does not depend on a row that is being moved
            // from.
            const QString channel = row.channelId;
            result.insert(channel, std::move(row));
        }
    }
    return result;
}

// Runs one prepared query for each channel, so the cost follows the length of the list and not the
// size of the guide. A channel with nothing on air is absent from the result.
QHash<QString, EpgProgrammeRow> PlaylistDb::currentProgrammesFor(const QStringList &channelIds, qint64 t) const
{
    QHash<QString, EpgProgrammeRow> result;
    if (!isOpen() || channelIds.isEmpty())
        return result;
    // Ordered by the channel too (one channel: the same order), so that the
    // engine seeks the channel's index rather than walking every programme by
    // start.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("\n        SELECT channel_id, start_utc, stop_utc, title, description\n"
                                 "        FROM epg_programmes\n"
                                 "        WHERE channel_id = ?\n"
                                 "          AND start_utc <= ?\n"
                                 "          AND (stop_utc IS NULL OR stop_utc > ?)\n"
                                 "        ORDER BY channel_id DESC, start_utc DESC\n    "));
    result.reserve(channelIds.size());
    for (const QString &channel : channelIds) {
        // A repeated channel is skipped once it has an entry; one that had nothing on air is
        // simply asked again.
        if (channel.isEmpty() || result.contains(channel))
            continue;
        query.bindValue(0, channel);
        query.bindValue(1, t);
        query.bindValue(2, t);
        if (!query.exec()) {
            sql::warnFailed("currentProgrammesFor"_L1, query);
            // What was found before the failure is still returned, so a missing channel does not
            // prove that nothing is on.
            return result;
        }
        if (std::optional<EpgProgrammeRow> chosen = chooseFromOrdered(query, GuideSlot::Now, t))
            result.insert(channel, std::move(*chosen));
        // chooseFromOrdered may stop before the last row. Finishing ends that read before the
        // statement is bound for the next channel.
        query.finish();
    }
    return result;
}

// Looks across all channels for the first start strictly after t, the earliest moment at which a
// new programme can begin. No value means that none follows or that the query failed.
std::optional<qint64> PlaylistDb::nextProgrammeStart(qint64 t) const
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // In the order of the start index, so that the engine reads one entry of it
    // (MIN with a range may walk another index whole).
    query.prepare(
        QStringLiteral("SELECT start_utc FROM epg_programmes WHERE start_utc > ? ORDER BY start_utc LIMIT 1"));
    query.addBindValue(t);
    if (!query.exec()) {
        sql::warnFailed("nextProgrammeStart"_L1, query);
        return std::nullopt;
    }
    if (!sql::nextRow("nextProgrammeStart"_L1, query) || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The window includes its start and excludes its end. For 100 to 200, a programme from 50 to 100
// is left out and one from 50 to 101 is listed; one that starts at 200 is left out. One from 120
// to 120 is listed through the last test, while one from 90 to 90 is not. An earlier programme
// without a stop is listed as well.
QList<EpgProgrammeRow> PlaylistDb::programmesFor(const QString &channelId, qint64 windowStart, qint64 windowEnd) const
{
    QList<EpgProgrammeRow> rows;
    if (!isOpen() || channelId.isEmpty() || windowEnd <= windowStart)
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A programme that ends as it starts (or before) has no time on air to
    // overlap the window with: it is listed where it starts.
    query.prepare(QStringLiteral("\n        SELECT channel_id, start_utc, stop_utc, title, description\n"
                                 "        FROM epg_programmes\n"
                                 "        WHERE channel_id = ?\n"
                                 "          AND start_utc < ?\n"
                                 "          AND (stop_utc IS NULL OR stop_utc > ? OR start_utc >= ?)\n"
                                 "        ORDER BY start_utc\n    "));
    // The values follow the order of the placeholders: the window's end limits the start, and the
    // window's start then serves both the stop test and the start test.
    query.addBindValue(channelId);
    query.addBindValue(windowEnd);
    query.addBindValue(windowStart);
    query.addBindValue(windowStart);
    if (!query.exec()) {
        sql::warnFailed("programmesFor"_L1, query);
        return rows;
    }
    while (sql::nextRow("programmesFor"_L1, query))
        rows << readProgramme(query);
    return rows;
}

} // namespace storage
