#include "storage/personalchange.h"

#include <array>

#include <QJsonObject>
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

// The id an M3U playlist's channel has now, where it is not `id` any more: an
// import numbers its rows afresh and moves every live favourite to its
// address's new row. A change made from a row read before that import goes
// the same way, whether it waited for the import's lock or was written at
// once after its commit, before the window read the new rows.
std::optional<int> currentChannelId(QSqlQuery &query, const QString &type, int id, const QString &url, bool *failed)
{
    *failed = false;
    if (type != "live"_L1 || url.isEmpty())
        return std::nullopt;
    if (!run(query, u"SELECT url FROM m3u_channels WHERE id = ?"_s, {id})) {
        *failed = true;
        return std::nullopt;
    }
    if (query.next() && query.value(0).toString() == url)
        return std::nullopt; // still the channel it was
    if (!run(query, u"SELECT id FROM m3u_channels WHERE url = ? ORDER BY id LIMIT 1"_s, {url})) {
        *failed = true;
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt; // not an M3U channel, or its address left the list: kept as it came
    return query.value(0).toInt();
}

// The statements of one change, in its transaction; false on the first
// failure, whose error the query holds.
bool writeStatements(QSqlQuery &query, const PersonalChange &change)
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
        bool failed = false;
        if (const std::optional<int> moved =
                currentChannelId(query, change.row.type, change.row.xtreamId, change.row.url, &failed)) {
            id = *moved;
            // One favourite per address, as the import keeps them.
            if (!run(query, u"DELETE FROM favorites WHERE type = 'live' AND url = ? AND xtream_id <> ?"_s,
                     {change.row.url, id}))
                return false;
        } else if (failed) {
            return false;
        }
        // The text columns are NOT NULL: a missing name, icon or URL is stored as ''.
        return run(query,
                   u"INSERT OR REPLACE INTO favorites (type, xtream_id, name, icon_url, url, added_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {change.row.type, id, textOrEmpty(change.row.name), textOrEmpty(change.row.iconUrl),
                    textOrEmpty(change.row.url), change.madeAt});
    }
    case Kind::RemoveFavorite: {
        if (!run(query, u"DELETE FROM favorites WHERE type = ? AND xtream_id = ?"_s, {change.type, change.id}))
            return false;
        // An import may have moved it to its address's new row.
        bool failed = false;
        if (currentChannelId(query, change.type, change.id, change.url, &failed))
            return run(query, u"DELETE FROM favorites WHERE type = ? AND url = ?"_s, {change.type, change.url});
        return !failed;
    }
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

// Whether the catalogue took this change from its journal already; false
// (and the query's error set) when that could not be read.
bool markedWritten(QSqlQuery &query, const JournalMark &mark, bool *written)
{
    *written = false;
    if (!run(query, u"SELECT value FROM meta WHERE key = ?"_s, {mark.key}))
        return false;
    *written = query.next() && query.value(0).toString().toULongLong() >= mark.number;
    return true;
}

constexpr std::array kKinds = {
    PersonalChange::Kind::SetMeta,
    PersonalChange::Kind::AddFavorite,
    PersonalChange::Kind::RemoveFavorite,
    PersonalChange::Kind::ClearFavorites,
    PersonalChange::Kind::SaveProgress,
    PersonalChange::Kind::ClearProgress,
    PersonalChange::Kind::ClearSeriesProgress,
    PersonalChange::Kind::ClearAllProgress,
};

} // namespace

QJsonObject PersonalChange::toJson() const
{
    QJsonObject record{{u"op"_s, QString(operation())}};
    const auto text = [&record](const char *name, const QString &field) {
        if (!field.isEmpty())
            record.insert(QLatin1StringView(name), field);
    };
    const auto number = [&record](const char *name, qint64 field) {
        if (field != 0)
            record.insert(QLatin1StringView(name), QString::number(field));
    };
    switch (kind) {
    case Kind::SetMeta:
        record.insert(u"key"_s, key);
        // A null value stores NULL, an empty one ''.
        record.insert(u"value"_s, value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value));
        break;
    case Kind::AddFavorite:
        text("type", row.type);
        number("id", row.xtreamId);
        text("name", row.name);
        text("icon", row.iconUrl);
        text("url", row.url);
        text("category", row.categoryName);
        break;
    case Kind::RemoveFavorite:
    case Kind::ClearProgress:
        text("type", type);
        number("id", id);
        text("url", url);
        break;
    case Kind::SaveProgress:
        text("type", type);
        number("id", id);
        number("series", seriesId);
        number("position", positionSecs);
        number("duration", durationSecs);
        break;
    case Kind::ClearSeriesProgress: number("series", seriesId); break;
    case Kind::ClearFavorites:
    case Kind::ClearAllProgress: break;
    }
    number("made", madeAt);
    return record;
}

std::optional<PersonalChange> PersonalChange::fromJson(const QJsonObject &record)
{
    const QString op = record.value(u"op"_s).toString();
    PersonalChange change;
    bool known = false;
    for (const Kind kind : kKinds) {
        change.kind = kind;
        if (change.operation() == op) {
            known = true;
            break;
        }
    }
    if (!known)
        return std::nullopt;
    const auto text = [&record](const char *name) { return record.value(QLatin1StringView(name)).toString(); };
    const auto number = [&record](const char *name) {
        return record.value(QLatin1StringView(name)).toString().toLongLong();
    };
    switch (change.kind) {
    case Kind::SetMeta: {
        change.key = text("key");
        const QJsonValue value = record.value(u"value"_s);
        change.value = value.isString() ? value.toString() : QString();
        break;
    }
    case Kind::AddFavorite:
        change.row.type = text("type");
        change.row.xtreamId = int(number("id"));
        change.row.name = text("name");
        change.row.iconUrl = text("icon");
        change.row.url = text("url");
        change.row.categoryName = text("category");
        break;
    case Kind::RemoveFavorite:
    case Kind::ClearProgress:
        change.type = text("type");
        change.id = int(number("id"));
        change.url = text("url");
        break;
    case Kind::SaveProgress:
        change.type = text("type");
        change.id = int(number("id"));
        change.seriesId = int(number("series"));
        change.positionSecs = number("position");
        change.durationSecs = number("duration");
        break;
    case Kind::ClearSeriesProgress: change.seriesId = int(number("series")); break;
    case Kind::ClearFavorites:
    case Kind::ClearAllProgress: break;
    }
    change.madeAt = number("made");
    return change;
}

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

ChangeOutcome writeChange(const QSqlDatabase &db, const PersonalChange &change, const JournalMark *mark)
{
    QSqlQuery query(db);
    // The write lock first: a change either waits for it (as the connection's
    // busy handler says) or finds it taken, before it has done anything.
    if (!query.exec(u"BEGIN IMMEDIATE"_s))
        return outcomeOf(change, query.lastError());
    bool written = false;
    if (mark && markedWritten(query, *mark, &written) && written) {
        query.finish();
        QSqlQuery(db).exec(u"ROLLBACK"_s);
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change written before op=%1").arg(change.operation());
        ChangeOutcome outcome{State::Written, {}};
        outcome.alreadyWritten = true;
        return outcome;
    }
    // The number goes with the change: both are in the file, or neither.
    const bool stated = query.lastError().type() == QSqlError::NoError && writeStatements(query, change)
                        && (!mark
                            || run(query,
                                   u"INSERT INTO meta (key, value) VALUES (?, ?) "
                                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"_s,
                                   {mark->key, QString::number(mark->number)}));
    if (!stated) {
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

ChangeOutcome forgetJournalMarks(const QSqlDatabase &db, const QStringList &keys)
{
    QSqlQuery query(db);
    for (const QString &key : keys) {
        if (!run(query, u"DELETE FROM meta WHERE key = ?"_s, {key})) {
            ChangeOutcome outcome;
            outcome.failure = WriteFailure::fromSqlError(query.lastError());
            outcome.state = outcome.failure.cause == WriteFailure::Cause::Busy ? State::Busy : State::Failed;
            return outcome;
        }
    }
    return ChangeOutcome{State::Written, {}};
}

} // namespace storage
