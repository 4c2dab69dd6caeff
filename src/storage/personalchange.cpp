#include "storage/personalchange.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "logger/logger.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;
using State = ChangeOutcome::State;

// A failed statement of a change: busy when another connection held the lock
// (nothing is logged: the change waits and is tried again), else a failure
// logged as the change's operation.
ChangeOutcome outcomeOf(const PersonalChange &change, const QSqlError &error)
{
    ChangeOutcome outcome;
    outcome.failure = WriteFailure::fromSqlError(error);
    if (outcome.failure.cause == WriteFailure::Cause::Busy) {
        outcome.state = State::Busy;
        return outcome;
    }
    outcome.state = State::Failed;
    qCWarning(logger::lcDatabase).noquote()
        << QStringLiteral("%1 failed error=\"%2\"").arg(change.operation(), error.text());
    return outcome;
}

bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

QVariant textOrEmpty(const QString &text)
{
    return sql::bindable(std::optional<QString>(text));
}

// The id an M3U playlist's channel has now: an import numbers its rows afresh
// and moves every live favourite to its address's new row; a favourite made
// before that import and written after it must go the same way.
std::optional<int> currentChannelId(QSqlQuery &query, const PersonalChange &change, bool *failed)
{
    *failed = false;
    if (change.row.type != "live"_L1 || change.row.url.isEmpty())
        return std::nullopt;
    if (!run(query, u"SELECT url FROM m3u_channels WHERE id = ?"_s, {change.row.xtreamId})) {
        *failed = true;
        return std::nullopt;
    }
    if (query.next() && query.value(0).toString() == change.row.url)
        return std::nullopt; // still the channel it was
    if (!run(query, u"SELECT id FROM m3u_channels WHERE url = ? ORDER BY id LIMIT 1"_s, {change.row.url})) {
        *failed = true;
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt; // not an M3U channel, or its address left the list: kept as it came
    return query.value(0).toInt();
}

// The statements of one change, in its transaction; false on the first
// failure, whose error the query holds.
bool writeStatements(QSqlQuery &query, const PersonalChange &change, bool late)
{
    using Kind = PersonalChange::Kind;
    switch (change.kind) {
    case Kind::SetMeta:
        return run(
            query,
            u"INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"_s,
            {change.key, change.value.isNull() ? sql::nullOf<QString>() : QVariant(change.value)});
    case Kind::AddFavorite: {
        int id = change.row.xtreamId;
        if (late) {
            bool failed = false;
            if (const std::optional<int> moved = currentChannelId(query, change, &failed)) {
                id = *moved;
                // One favourite per address, as the import keeps them.
                if (!run(query, u"DELETE FROM favorites WHERE type = 'live' AND url = ? AND xtream_id <> ?"_s,
                         {change.row.url, id}))
                    return false;
            } else if (failed) {
                return false;
            }
        }
        // The text columns are NOT NULL: a missing name, icon or URL is stored as ''.
        return run(query,
                   u"INSERT OR REPLACE INTO favorites (type, xtream_id, name, icon_url, url, added_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {change.row.type, id, textOrEmpty(change.row.name), textOrEmpty(change.row.iconUrl),
                    textOrEmpty(change.row.url), change.madeAt});
    }
    case Kind::RemoveFavorite:
        if (!run(query, u"DELETE FROM favorites WHERE type = ? AND xtream_id = ?"_s, {change.type, change.id}))
            return false;
        // An import meanwhile may have moved it to its address's new row.
        if (late && !change.url.isEmpty())
            return run(query, u"DELETE FROM favorites WHERE type = ? AND url = ?"_s, {change.type, change.url});
        return true;
    case Kind::ClearFavorites: return run(query, u"DELETE FROM favorites"_s, {});
    case Kind::SaveProgress:
        return run(query,
                   u"INSERT OR REPLACE INTO watch_progress (type, xtream_id, series_id, position_secs, "
                   "duration_secs, updated_at) VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {change.type, change.id, change.seriesId, change.positionSecs, change.durationSecs, change.madeAt});
    case Kind::ClearProgress:
        return run(query, u"DELETE FROM watch_progress WHERE type = ? AND xtream_id = ?"_s, {change.type, change.id});
    case Kind::ClearSeriesProgress:
        return run(query, u"DELETE FROM watch_progress WHERE series_id = ?"_s, {change.seriesId});
    case Kind::ClearAllProgress: return run(query, u"DELETE FROM watch_progress"_s, {});
    }
    return false;
}

void logWritten(const PersonalChange &change)
{
    if (change.kind == PersonalChange::Kind::ClearSeriesProgress) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("watch progress cleared series=%1").arg(change.seriesId);
    } else if (change.kind == PersonalChange::Kind::ClearAllProgress) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("watch history cleared");
    }
}

} // namespace

QLatin1StringView PersonalChange::operation() const
{
    switch (kind) {
    case Kind::SetMeta: return "setMeta"_L1;
    case Kind::AddFavorite: return "addFavorite"_L1;
    case Kind::RemoveFavorite: return "removeFavorite"_L1;
    case Kind::ClearFavorites: return "clearFavorites"_L1;
    case Kind::SaveProgress: return "saveWatchProgress"_L1;
    case Kind::ClearProgress: return "clearWatchProgress"_L1;
    case Kind::ClearSeriesProgress: return "clearWatchProgressForSeries"_L1;
    case Kind::ClearAllProgress: return "clearAllWatchProgress"_L1;
    }
    return "change"_L1;
}

ChangeOutcome writeChange(const QSqlDatabase &db, const PersonalChange &change, bool late)
{
    QSqlQuery query(db);
    // The write lock first: a change either waits for it (as the connection's
    // busy handler says) or finds it taken, before it has done anything.
    if (!query.exec(u"BEGIN IMMEDIATE"_s))
        return outcomeOf(change, query.lastError());
    if (!writeStatements(query, change, late)) {
        const QSqlError error = query.lastError();
        query.finish();
        QSqlQuery(db).exec(u"ROLLBACK"_s);
        return outcomeOf(change, error);
    }
    query.finish();
    if (!query.exec(u"COMMIT"_s)) {
        const QSqlError error = query.lastError();
        QSqlQuery(db).exec(u"ROLLBACK"_s);
        return outcomeOf(change, error);
    }
    logWritten(change);
    return ChangeOutcome{State::Written, {}};
}

} // namespace storage
