// Playlist meta, favourites, watch progress, guide status, counts and the bulk
// content writes of the GUI connection.
#include "storage/playlistdb.h"

#include <limits>
#include <optional>

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "logger/logger.h"
#include "storage/connection.h"
#include "storage/personalchange.h"
#include "storage/cataloguewriter.h"
#include "storage/rowbinding.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"
#include "storage/waitinglayover.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Existing files hold their values under these exact strings. Changing one leaves the old value
// unread, as if it had never been set.
constexpr auto kLastTabKey = "last_tab"_L1;
// The content type is appended, so each type remembers a category of its own: "last_category:live"
// for the type "live".
constexpr auto kLastCategoryPrefix = "last_category:"_L1;
constexpr auto kNameKey = "name"_L1;
constexpr auto kUrlKey = "url"_L1;
constexpr auto kKindKey = "kind"_L1;
constexpr auto kServerInfoKey = "server_info_json"_L1;
constexpr auto kLastFullSyncKey = "last_full_sync_at"_L1;
constexpr auto kEpgStatusKey = "epg_status"_L1;
constexpr auto kEpgHashKey = "epg_content_hash"_L1;
constexpr auto kEpgUpdatedKey = "epg_last_updated_at"_L1;
constexpr auto kEpgErrorKey = "epg_last_error"_L1;
constexpr auto kEpgSignatureKey = "epg_source_signature"_L1;
constexpr auto kEpgRefusedKey = "epg_refused_at"_L1;

// Text that is missing, malformed or too large for 64 bits gives 0, so callers cannot tell it from
// a stored "0".
qint64 toInt64OrZero(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// Serves both as the list of tables that totalContentCount adds up and as the set of names
// rowCount accepts.
const char *const kContentTables[] = {"live_streams", "vod_streams", "series", "m3u_channels"};

// A table name cannot be bound as a parameter and has to be put into the SQL text. This check
// limits what rowCount puts there to the names above, compared exactly and with case.
bool isContentTable(const QString &table)
{
    for (const char *name : kContentTables) {
        if (table == QLatin1StringView(name))
            return true;
    }
    return false;
}

// Replaces the whole set of links, so a category the item has left disappears. Runs inside the
// transaction of writeRows, which keeps other connections from seeing the item between the delete
// and the inserts. An empty list leaves the item without links.
void replaceLinks(QSqlQuery &deleteLinks, QSqlQuery &insertLink, int xtreamId, const QList<int> &categoryIds)
{
    deleteLinks.bindValue(0, xtreamId);
    deleteLinks.exec();
    for (const int categoryId : categoryIds) {
        // Zero and negative ids are not stored as links: from 5, 0 and 7 only 5 and 7 are kept.
        if (categoryId <= 0)
            continue;
        insertLink.bindValue(0, xtreamId);
        insertLink.bindValue(1, categoryId);
        insertLink.exec();
    }
}

// For "series" with series_id, num and name this gives INSERT INTO series (series_id, num, name)
// VALUES (?, ?, ?) ON CONFLICT(series_id) DO UPDATE SET num = excluded.num, name = excluded.name.
// The order of the columns is the order in which the row must be bound. At least one column
// besides the conflict column is needed, or the SET part would be empty.
QString upsertStatement(const char *table, const QStringList &columns, const char *conflictColumn)
{
    QStringList placeholders;
    QStringList updates;
    for (const QString &column : columns) {
        placeholders << QStringLiteral("?");
        // The conflict column is equal on both sides when the update runs, so it is left out of
        // the SET part.
        if (column != QLatin1StringView(conflictColumn))
            updates << QStringLiteral("%1 = excluded.%1").arg(column);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5")
        .arg(QString::fromUtf8(table), columns.join(u", "), placeholders.join(u", "), QString::fromUtf8(conflictColumn),
             updates.join(u", "));
}

// The type is written into the text between quotes without escaping, so it must be a plain
// literal, as the bulk writes below pass. Only the item's id is left to bind, at position 0.
QString linkDeleteStatement(const char *linkType)
{
    return QStringLiteral("DELETE FROM content_categories WHERE type = '%1' AND xtream_id = ?")
        .arg(QString::fromUtf8(linkType));
}

// Position 0 is the item and position 1 the category, the order replaceLinks binds them in. OR
// IGNORE lets a link that breaks a uniqueness rule be passed over without an error.
QString linkInsertStatement(const char *linkType)
{
    return QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) "
                          "VALUES ('%1', ?, ?)")
        .arg(QString::fromUtf8(linkType));
}

// Must be called before the query is used again, since it reads the query's last error. The
// message brings its own quotes, hence noquote.
void logRowFailed(const char *table, const QSqlQuery &query)
{
    qCCritical(logger::lcDatabase).noquote()
        << QStringLiteral("insert %1 failed error=\"%2\"").arg(QString::fromUtf8(table), query.lastError().text());
}

// Runs one bulk write in a transaction: `bindRow` binds the main statement for a
// row and returns the category links to store (empty for M3U channels).
template <typename Row, typename BindRow, typename ItemId>
bool writeRows(QSqlDatabase &db, const QList<Row> &rows, const char *table, const QString &statement,
               const char *linkType, BindRow bindRow, ItemId itemId)
{
    // When the transaction does not begin, nothing has been written, so there is nothing to roll
    // back.
    if (!db.transaction()) {
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("transaction begin failed error=\"%1\"").arg(db.lastError().text());
        return false;
    }
    QSqlQuery insert(db);
    // Prepared once and executed again for each row; bindRow therefore has to set every
    // placeholder, or a value of the previous row would be stored again.
    insert.prepare(statement);
    QSqlQuery deleteLinks(db);
    QSqlQuery insertLink(db);
    // Without a link type both link queries stay unprepared, and the loop below does not touch
    // them.
    if (linkType) {
        deleteLinks.prepare(linkDeleteStatement(linkType));
        insertLink.prepare(linkInsertStatement(linkType));
    }
    for (const Row &row : rows) {
        const QList<int> links = bindRow(insert, row);
        // One bad row undoes the whole list: if the third of a hundred rows fails, the first two
        // are rolled back too.
        if (!insert.exec()) {
            logRowFailed(table, insert);
            db.rollback();
            return false;
        }
        // The links follow the row they belong to, under the id that itemId takes from that row.
        if (linkType)
            replaceLinks(deleteLinks, insertLink, itemId(row), links);
    }
    // The search index is brought up to date within the same transaction, so a search does not
    // meet rows whose index entries are still missing. If the refresh fails, the rows go too.
    if (!searchindex::refresh(db, QString::fromUtf8(table))) {
        db.rollback();
        return false;
    }
    return sql::commitOrRollback(db, QLatin1StringView(table));
}

} // namespace

// ---- the person's changes ---------------------------------------------------------

bool PlaylistDb::write(const PersonalChange &change)
{
    // For the methods below that record a change, true means that the change was written or
    // accepted for later writing. Those that read such data lay the waiting changes over what the
    // file holds, so an accepted change shows at once.
    if (!isOpen())
        return false;
    if (m_readOnly) {
        // Opened for reading only (see openReadOnly): nothing to wait for.
        WriteFailure failure;
        failure.cause = WriteFailure::Cause::ReadOnly;
        failure.technical = QStringLiteral("the catalogue was opened read-only");
        WriteFailure::note(failure);
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("%1 failed error=\"%2\"").arg(change.operation(), failure.technical);
        return false;
    }
    // The window never waits for another connection's lock: a change that
    // finds the file held, or one made behind a change that waits (the file
    // takes them in the order they were made), waits in the writer. Off the
    // window's thread a change waits for the lock as any write does.
    CatalogueWriter *writer = onApplicationThread() && !m_path.isEmpty() ? CatalogueWriter::instance() : nullptr;
    // Asked before any attempt to write: if the lock had just come free, a direct write would
    // overtake the changes already waiting, and an older value could then land on top of a newer
    // one.
    if (writer && writer->isBusyWith(m_path)) {
        writer->hand(m_path, change);
        return true;
    }
    ChangeOutcome outcome;
    if (writer) {
        // Lasts for this block only, so that other statements on the connection keep their usual
        // wait for a lock.
        const NoLockWait noWait(m_db);
        outcome = writeChange(m_db, change);
    } else {
        outcome = writeChange(m_db, change);
    }
    if (outcome.state == ChangeOutcome::State::Written)
        return true;
    // The lock was held after all. The change is handed over whole and counts as accepted. Without
    // a writer there is nobody to keep it, so the same state goes on to be reported as a failure
    // below.
    if (outcome.state == ChangeOutcome::State::Busy && writer) {
        writer->hand(m_path, change);
        return true;
    }
    WriteFailure::note(outcome.failure);
    if (outcome.state == ChangeOutcome::State::Busy) { // a failure is logged where it happened
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("%1 failed error=\"%2\"").arg(change.operation(), outcome.failure.technical);
    }
    return false;
}

// Gives a reference to the writer's list, not a copy. The readers below pass it straight to the
// layover and do not keep it.
const QList<PersonalChange> &PlaylistDb::waitingChanges() const
{
    return CatalogueWriter::waitingFor(m_path);
}

// ---- meta ----------------------------------------------------------------------

QString PlaylistDb::meta(const QString &key) const
{
    if (!isOpen())
        return {};
    // A waiting value is newer than the one in the file, so it wins and the file is not asked.
    if (const std::optional<QString> waiting = layover::meta(waitingChanges(), key))
        return *waiting;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    // A key that is absent, a failed read and a stored empty text all come back as an empty
    // string; callers that need a default test for that.
    if (!query.exec() || !sql::nextRow("meta"_L1, query))
        return {};
    return query.value(0).toString();
}

// Goes through write(), so success may mean that the value is still waiting; meta() returns it in
// the meantime.
bool PlaylistDb::setMeta(const QString &key, const QString &value)
{
    PersonalChange change;
    change.kind = PersonalChange::Kind::SetMeta;
    change.key = key;
    change.value = value;
    return write(change);
}

// Runs the statement directly on this connection, without the read-only test and the waiting list
// of write(). It opens no transaction of its own, so within an open one it is committed or undone
// with the rest.
bool PlaylistDb::storeMeta(const QString &key, const QString &value)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(key);
    // A null text is stored as SQL NULL and an empty one as ''. meta() reads both back as empty.
    query.addBindValue(value.isNull() ? sql::nullOf<QString>() : QVariant(value));
    if (!query.exec()) {
        sql::warnFailed("setMeta"_L1, query);
        return false;
    }
    return true;
}

QString PlaylistDb::lastTab() const
{
    return meta(kLastTabKey);
}

bool PlaylistDb::setLastTab(const QString &tab)
{
    return setMeta(kLastTabKey, tab);
}

// Returns 0 when no category was stored, the type is empty or the text is not a number.
int PlaylistDb::lastCategory(const QString &type) const
{
    if (!isOpen() || type.isEmpty())
        return 0;
    const qint64 value = toInt64OrZero(meta(kLastCategoryPrefix + type));
    // Checked before narrowing: 4294967301 would otherwise turn into 5 and select an unrelated
    // category.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

// The number is stored as text because meta values are text; lastCategory turns it back.
bool PlaylistDb::setLastCategory(const QString &type, int categoryId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    return setMeta(kLastCategoryPrefix + type, QString::number(categoryId));
}

// Reads each key by itself through meta(), so values still waiting to be written are included. A
// closed database gives a record with its initial values.
PlaylistDb::PlaylistMeta PlaylistDb::playlistMeta() const
{
    PlaylistMeta record;
    if (!isOpen())
        return record;
    record.name = meta(kNameKey);
    record.url = meta(kUrlKey);
    record.kind = meta(kKindKey);
    record.serverInfoJson = meta(kServerInfoKey);
    const QString lastSync = meta(kLastFullSyncKey);
    // Set only when a time was stored, so the field otherwise keeps its initial value instead of
    // becoming 0.
    if (!lastSync.isEmpty())
        record.lastFullSyncAt = toInt64OrZero(lastSync);
    return record;
}

bool PlaylistDb::setPlaylistMeta(const PlaylistMeta &record)
{
    if (!isOpen())
        return false;
    // Every key is attempted; a write that failed makes the whole call fail, so
    // that the caller never takes a half-stored identity for a stored one.
    bool stored = setMeta(kNameKey, record.name);
    // The call stands to the left of && on purpose. With the operands swapped, a failed name would
    // short-circuit the expression and the address would never be attempted.
    stored = setMeta(kUrlKey, record.url) && stored;
    stored = setMeta(kKindKey, record.kind) && stored;
    // An empty server info leaves the stored one in place, so this method cannot be used to erase
    // it. The time of the last full sync is not written here either; setLastFullSyncAt does that.
    if (!record.serverInfoJson.isEmpty())
        stored = setMeta(kServerInfoKey, record.serverInfoJson) && stored;
    return stored;
}

// A negative time stands for the present moment. Zero is stored as given and reads back like a
// sync that never took place.
bool PlaylistDb::setLastFullSyncAt(qint64 msSinceEpoch)
{
    if (!isOpen())
        return false;
    const qint64 value = msSinceEpoch < 0 ? QDateTime::currentMSecsSinceEpoch() : msSinceEpoch;
    return setMeta(kLastFullSyncKey, QString::number(value));
}

qint64 PlaylistDb::lastFullSyncAt() const
{
    if (!isOpen())
        return 0;
    return toInt64OrZero(meta(kLastFullSyncKey));
}

// The marker's presence is what counts, not its text. On a closed database meta() returns nothing,
// so the answer is false.
bool PlaylistDb::isSyncUnfinished() const
{
    return !meta(QLatin1StringView(kSyncUnfinishedKey)).isEmpty();
}

// ---- favourites ------------------------------------------------------------------

bool PlaylistDb::isFavorite(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty())
        return false;
    // A waiting change that concerns this item settles the answer either way: a removal not yet
    // written must hide a row that is still in the file.
    if (const std::optional<bool> waiting = layover::isFavorite(waitingChanges(), type, xtreamId))
        return *waiting;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM favorites WHERE type = ? AND xtream_id = ? LIMIT 1"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    return query.exec() && sql::nextRow("isFavorite"_L1, query);
}

// Takes the whole row and not just its id, so that the favourite can be written later without
// looking the item up again. Ids below 1 are refused.
bool PlaylistDb::addFavorite(const ContentRow &row)
{
    if (!isOpen() || row.type.isEmpty() || row.xtreamId < 1)
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::AddFavorite;
    change.row = row;
    // The time is taken when the person acts, since the write itself may come later.
    change.madeAt = QDateTime::currentMSecsSinceEpoch();
    return write(change);
}

bool PlaylistDb::removeFavorite(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::RemoveFavorite;
    change.type = type;
    change.id = xtreamId;
    // Its address, in case it has to wait past an import that gives its
    // channel a new row: read from a waiting addition, else from the file.
    if (const std::optional<QString> url = layover::favoriteUrl(waitingChanges(), type, xtreamId)) {
        change.url = *url;
    } else {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT url FROM favorites WHERE type = ? AND xtream_id = ?"));
        query.addBindValue(type);
        query.addBindValue(xtreamId);
        // If no favourite is found the address stays empty, and the removal is still passed on
        // with its type and id.
        if (query.exec() && sql::nextRow("removeFavorite"_L1, query))
            change.url = query.value(0).toString();
    }
    return write(change);
}

// Sent as one change and not as many removals, so it keeps its place among waiting changes: an
// addition made after it survives.
bool PlaylistDb::clearFavorites()
{
    if (!isOpen())
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::ClearFavorites;
    return write(change);
}

// Gives the ids of one type as a set, so that a long list can be marked without calling isFavorite
// for each item. A failed query gives an empty set, without the waiting changes.
QSet<int> PlaylistDb::favoriteKeys(const QString &type) const
{
    QSet<int> keys;
    if (!isOpen() || type.isEmpty())
        return keys;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT xtream_id FROM favorites WHERE type = ?"));
    query.addBindValue(type);
    if (!query.exec()) {
        sql::warnFailed("favoriteKeys"_L1, query);
        return keys;
    }
    while (sql::nextRow("favoriteKeys"_L1, query))
        keys.insert(query.value(0).toInt());
    // Must follow the read, because it edits the set taken from the file: waiting additions go in
    // and waiting removals come out.
    layover::favoriteKeys(waitingChanges(), type, keys);
    return keys;
}

// ---- watch progress ----------------------------------------------------------------

std::optional<PlaylistDb::WatchProgress> PlaylistDb::watchProgress(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT position_secs, duration_secs, series_id FROM watch_progress "
                                 "WHERE type = ? AND xtream_id = ?"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        sql::warnFailed("watchProgress"_L1, query);
        return std::nullopt;
    }
    // Starts empty and is filled from the file if there is a row. The layover may then supply,
    // replace or clear it, so whether there is any progress is decided only after that call.
    std::optional<layover::Place> place;
    // The series id is carried for the layover's sake; the returned progress leaves it out.
    if (sql::nextRow("watchProgress"_L1, query))
        place = layover::Place{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toInt()};
    layover::watchProgress(waitingChanges(), type, xtreamId, place);
    if (!place)
        return std::nullopt;
    return WatchProgress{place->positionSecs, place->durationSecs};
}

// The series id is what clearWatchProgressForSeries and watchProgressForSeries later select by, so
// an episode saved with the wrong one is missed by both. Position and duration are passed on as
// given, without a check of one against the other.
bool PlaylistDb::saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                                   qint64 durationSecs)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::SaveProgress;
    change.type = type;
    change.id = xtreamId;
    change.seriesId = seriesId;
    change.positionSecs = positionSecs;
    change.durationSecs = durationSecs;
    change.madeAt = QDateTime::currentMSecsSinceEpoch();
    return write(change);
}

// Clears the progress of one item. The type is needed beside the id, since progress is looked up
// by the two together.
bool PlaylistDb::clearWatchProgress(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::ClearProgress;
    change.type = type;
    change.id = xtreamId;
    return write(change);
}

// Ids below 1 are refused. saveWatchProgress accepts a series id of 0, and a call with 0 would
// otherwise aim at all progress saved that way.
bool PlaylistDb::clearWatchProgressForSeries(int seriesId)
{
    if (!isOpen() || seriesId < 1)
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::ClearSeriesProgress;
    change.seriesId = seriesId;
    return write(change);
}

// The result is keyed by the episode's id. Only rows of type 'episode' are read, so progress of
// another type with the same series id stays out.
QHash<int, PlaylistDb::WatchProgress> PlaylistDb::watchProgressForSeries(int seriesId) const
{
    QHash<int, WatchProgress> result;
    if (!isOpen() || seriesId < 1)
        return result;
    QHash<int, layover::Place> places;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT xtream_id, position_secs, duration_secs "
                                 "FROM watch_progress WHERE type = 'episode' AND series_id = ?"));
    query.addBindValue(seriesId);
    if (!query.exec()) {
        sql::warnFailed("watchProgressForSeries"_L1, query);
        return result;
    }
    while (sql::nextRow("watchProgressForSeries"_L1, query)) {
        places.insert(query.value(0).toInt(),
                      layover::Place{query.value(1).toLongLong(), query.value(2).toLongLong(), seriesId});
    }
    // Applied to the full set of places before the conversion, so that a waiting save can add an
    // episode the file does not know yet and a waiting clear can drop one.
    layover::watchProgressForSeries(waitingChanges(), seriesId, places);
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        result.insert(it.key(), WatchProgress{it->positionSecs, it->durationSecs});
    return result;
}

bool PlaylistDb::clearAllWatchProgress()
{
    if (!isOpen())
        return false;
    PersonalChange change;
    change.kind = PersonalChange::Kind::ClearAllProgress;
    return write(change);
}

// ---- guide status and counts ---------------------------------------------------------

PlaylistDb::EpgStatus PlaylistDb::epgStatus() const
{
    EpgStatus status;
    // "none" stands until a non-empty status is found, so a closed database and one that never had
    // a guide look alike.
    status.status = QStringLiteral("none");
    if (!isOpen())
        return status;
    const QString stored = meta(kEpgStatusKey);
    if (!stored.isEmpty())
        status.status = stored;
    status.contentHash = meta(kEpgHashKey);
    const QString updated = meta(kEpgUpdatedKey);
    // As with the last sync, the time is set only if one was stored. The refusal time below has no
    // such test and reads as 0 when absent.
    if (!updated.isEmpty())
        status.lastUpdatedAt = toInt64OrZero(updated);
    status.lastError = meta(kEpgErrorKey);
    status.sourceSignature = meta(kEpgSignatureKey);
    status.refusedAt = toInt64OrZero(meta(kEpgRefusedKey));
    return status;
}

int PlaylistDb::epgProgrammeCount() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM epg_programmes"))
        || !sql::nextRow("epgProgrammeCount"_L1, query))
        return 0;
    return query.value(0).toInt();
}

// Counts channels that have at least one programme. A channel of the playlist without any guide
// data is not included.
int PlaylistDb::epgChannelCount() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(DISTINCT channel_id) FROM epg_programmes"))
        || !sql::nextRow("epgChannelCount"_L1, query)) {
        return 0;
    }
    return query.value(0).toInt();
}

// Returns 0 for a name outside kContentTables and for a failed query as well, so 0 does not prove
// that the table is empty.
int PlaylistDb::rowCount(const QString &table) const
{
    if (!isContentTable(table))
        return 0;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !sql::nextRow("rowCount"_L1, query))
        return 0;
    return query.value(0).toInt();
}

// The type is bound as a value, so an unknown one needs no check and simply counts 0.
int PlaylistDb::categoryCount(const QString &type) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = ?"));
    query.addBindValue(type);
    if (!query.exec() || !sql::nextRow("categoryCount"_L1, query))
        return 0;
    return query.value(0).toInt();
}

PlaylistDb::ContentCountsByType PlaylistDb::contentCounts() const
{
    ContentCountsByType counts;
    if (!isOpen())
        return counts;
    // Each count is a query of its own with no transaction around them, so a write by another
    // connection in between can leave the figures from different moments.
    counts.liveStreams = rowCount(QStringLiteral("live_streams"));
    counts.vodStreams = rowCount(QStringLiteral("vod_streams"));
    counts.series = rowCount(QStringLiteral("series"));
    counts.m3uChannels = rowCount(QStringLiteral("m3u_channels"));
    counts.liveCategories = categoryCount(QStringLiteral("live"));
    // Categories of vod_streams are counted under "vod", while upsertVodStreams stores the links
    // of the same items under "movie". The two words belong to different tables.
    counts.vodCategories = categoryCount(QStringLiteral("vod"));
    counts.seriesCategories = categoryCount(QStringLiteral("series"));
    return counts;
}

// Adds the rows of the four content tables; categories and guide programmes are not part of the
// sum.
int PlaylistDb::totalContentCount() const
{
    if (!isOpen())
        return 0;
    int total = 0;
    for (const char *table : kContentTables)
        total += rowCount(QString::fromUtf8(table));
    return total;
}

// ---- bulk writes ------------------------------------------------------------------------

bool PlaylistDb::upsertLiveStreams(const QList<LiveStreamRow> &rows)
{
    // Tested before the connection, so an empty list succeeds even on a closed database.
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    // Built on the first call and kept, since the text depends on no row. The column list and
    // rowbinding::bindLiveStreamRow must change together: the values are bound by position, and a
    // shifted one would land in the wrong column.
    static const QString statement =
        upsertStatement("live_streams",
                        {u"stream_id"_s, u"num"_s, u"name"_s, u"stream_type"_s, u"stream_icon"_s, u"epg_channel_id"_s,
                         u"added"_s, u"category_id"_s, u"category_ids_json"_s, u"custom_sid"_s, u"tv_archive"_s,
                         u"direct_source"_s, u"tv_archive_duration"_s, u"folded_name"_s},
                        "stream_id");
    return writeRows(
        m_db, rows, "live_streams", statement, "live",
        [](QSqlQuery &q, const LiveStreamRow &r) {
            // Binds the row and hands back its category ids; writeRows stores those as links only
            // after the row itself has been written.
            rowbinding::bindLiveStreamRow(q, r);
            return rowbinding::linkedCategoryIds(r.category_ids, r.category_id);
        },
        [](const LiveStreamRow &r) { return r.stream_id; });
}

bool PlaylistDb::upsertVodStreams(const QList<VodStreamRow> &rows)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    // A known stream_id has its other listed columns overwritten with the new values, while
    // columns outside the list keep what they held.
    static const QString statement =
        upsertStatement("vod_streams",
                        {u"stream_id"_s, u"num"_s, u"name"_s, u"title"_s, u"year"_s, u"stream_type"_s, u"stream_icon"_s,
                         u"rating"_s, u"rating_5based"_s, u"added"_s, u"category_id"_s, u"category_ids_json"_s,
                         u"container_extension"_s, u"custom_sid"_s, u"direct_source"_s, u"folded_name"_s},
                        "stream_id");
    // "movie" is the link type of these rows, so their links stay apart from those of a live
    // stream or a series with the same number.
    return writeRows(
        m_db, rows, "vod_streams", statement, "movie",
        [](QSqlQuery &q, const VodStreamRow &r) {
            rowbinding::bindVodStreamRow(q, r);
            return rowbinding::linkedCategoryIds(r.category_ids, r.category_id);
        },
        [](const VodStreamRow &r) { return r.stream_id; });
}

bool PlaylistDb::upsertSeries(const QList<SeriesRow> &rows)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    // Only category_id has a column here; unlike the two lists above there is none for
    // category_ids, so further categories reach the file only as links.
    static const QString statement = upsertStatement("series",
                                                     {u"series_id"_s,
                                                      u"num"_s,
                                                      u"name"_s,
                                                      u"title"_s,
                                                      u"year"_s,
                                                      u"stream_type"_s,
                                                      u"cover"_s,
                                                      u"plot"_s,
                                                      u"cast"_s,
                                                      u"director"_s,
                                                      u"genre"_s,
                                                      u"release_date"_s,
                                                      u"last_modified"_s,
                                                      u"rating"_s,
                                                      u"rating_5based"_s,
                                                      u"backdrop_paths_json"_s,
                                                      u"youtube_trailer"_s,
                                                      u"episode_run_time"_s,
                                                      u"category_id"_s,
                                                      u"folded_name"_s},
                                                     "series_id");
    return writeRows(
        m_db, rows, "series", statement, "series",
        [](QSqlQuery &q, const SeriesRow &r) {
            rowbinding::bindSeriesRow(q, r);
            return rowbinding::linkedCategoryIds(r.category_ids, r.category_id);
        },
        [](const SeriesRow &r) { return r.series_id; });
}

// Only adds rows. The id is not among the columns, so the database assigns it, and there is no
// conflict clause that would merge a channel with an earlier one. A caller that wants to replace
// the list has to remove the old rows first.
bool PlaylistDb::insertM3uChannels(const QList<M3uChannelRow> &rows)
{
    if (rows.isEmpty())
        return true;
    if (!isOpen())
        return false;
    static const QString statement =
        QStringLiteral("INSERT INTO m3u_channels (category_id, sort_index, duration, name, url, kind, "
                       "season_number, episode_number, tvg_id, tvg_name, tvg_logo, tvg_chno, tvg_shift, "
                       "tvg_language, tvg_country, tvg_url, group_title, ext_grp, extras_json, "
                       "http_user_agent, http_referrer, http_cookie, http_headers_json, kodi_props_json, "
                       "folded_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)");
    // With no link type, writeRows ignores the empty list returned here and never calls the lambda
    // that returns the id.
    return writeRows(
        m_db, rows, "m3u_channels", statement, nullptr,
        [](QSqlQuery &q, const M3uChannelRow &r) {
            rowbinding::bindM3uChannelRow(q, r);
            return QList<int>();
        },
        [](const M3uChannelRow &r) { return r.id; });
}

} // namespace storage
