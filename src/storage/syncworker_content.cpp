// Replacement of the live, movie and series tables with their category links,
// and the change lists of each replacement.
#include "storage/syncworker.h"

#include <functional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "logger/logger.h"
#include "storage/rowbinding.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Reports every this many rows, or every total / 100 rows from this many on.
constexpr int kReportInterval = 50;

// What the three content jobs differ in. Every text is a fixed word of the code.
struct ContentTable {
    // Put unquoted into the DELETE and SELECT texts and handed to searchindex::refresh, so it has
    // to be a plain table name.
    const char *table;
    const char *idColumn;
    // The value of content_categories.type for this kind of content. It limits the link wipe to
    // this kind, so the links of the other two stay. It stands between single quotes in the SQL
    // text and must not contain one.
    const char *linkType;
    // First argument of the progress signal. It is not always the link type: movies report "vod"
    // but link as "movie".
    const char *phase;
    const char *startLine;
    const char *diffLine;
    const char *skippedLine;
    const char *operation;
    // The order of its placeholders must match the binder that bindRow picks for the row type. OR
    // IGNORE turns a repeated id into an insert of zero rows, which writeContent counts as
    // skipped.
    const char *insertStatement;
};

// The values follow the member order of ContentTable. Every member is a const char pointer, so two
// swapped values would still compile.
const ContentTable kLiveTable{
    "live_streams",
    "stream_id",
    "live",
    "live",
    "storing live streams count=%1",
    "live diff added=%1 removed=%2",
    "skipped duplicate stream ids type=live count=%1",
    "insertLiveStreams",
    "\n            INSERT OR IGNORE INTO live_streams (\n"
    "                stream_id, num, name, stream_type, stream_icon, epg_channel_id,\n"
    "                added, category_id, category_ids_json, custom_sid, tv_archive,\n"
    "                direct_source, tv_archive_duration, folded_name\n"
    "            ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\n        ",
};

const ContentTable kVodTable{
    "vod_streams",
    "stream_id",
    "movie",
    "vod",
    "storing movies count=%1",
    "movies diff added=%1 removed=%2",
    "skipped duplicate stream ids type=movie count=%1",
    "insertVodStreams",
    "\n            INSERT OR IGNORE INTO vod_streams (\n"
    "                stream_id, num, name, title, year, stream_type, stream_icon,\n"
    "                rating, rating_5based, added, category_id, category_ids_json,\n"
    "                container_extension, custom_sid, direct_source, folded_name\n"
    "            ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\n        ",
};

const ContentTable kSeriesTable{
    "series",
    "series_id",
    "series",
    "series",
    "storing series count=%1",
    "series diff added=%1 removed=%2",
    "skipped duplicate series ids type=series count=%1",
    "insertSeries",
    "\n            INSERT OR IGNORE INTO series (\n"
    "                series_id, num, name, title, year, stream_type, cover, plot, cast,\n"
    "                director, genre, release_date, last_modified, rating, rating_5based,\n"
    "                backdrop_paths_json, youtube_trailer, episode_run_time, category_id, "
    "folded_name\n"
    "            ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\n        ",
};

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// A missing value and a blank one both come out empty, so callers need only one isEmpty test.
QString trimmed(const std::optional<QString> &value)
{
    return value ? value->trimmed() : QString();
}

// These overloads let the templates below treat the three row types alike, although series keep
// their id in series_id.
int idOf(const LiveStreamRow &row)
{
    return row.stream_id;
}
int idOf(const VodStreamRow &row)
{
    return row.stream_id;
}
int idOf(const SeriesRow &row)
{
    return row.series_id;
}

// The label of the new side: the name, else (movies and series) the title.
QString labelOf(const LiveStreamRow &row)
{
    return trimmed(row.name);
}
QString labelOf(const VodStreamRow &row)
{
    const QString name = trimmed(row.name);
    return name.isEmpty() ? trimmed(row.title) : name;
}
QString labelOf(const SeriesRow &row)
{
    const QString name = trimmed(row.name);
    return name.isEmpty() ? trimmed(row.title) : name;
}

// The overload follows the row type, while the statement comes from the ContentTable passed beside
// it. Nothing checks that the two belong together, so each caller has to pair them correctly.
void bindRow(QSqlQuery &query, const LiveStreamRow &row)
{
    rowbinding::bindLiveStreamRow(query, row);
}
void bindRow(QSqlQuery &query, const VodStreamRow &row)
{
    rowbinding::bindVodStreamRow(query, row);
}
void bindRow(QSqlQuery &query, const SeriesRow &row)
{
    rowbinding::bindSeriesRow(query, row);
}

QString fallbackLabel(int id)
{
    return QStringLiteral("#%1").arg(id);
}

// Ids below 1 are left out, as readIdentityMap does for the stored side, so both sides cover the
// same range. A repeated id keeps the label of the later row. Live rows (7, "A"), (0, "B") and (9,
// "") give 7 as "A" and 9 as "#9".
template <typename Row>
QHash<int, QString> identityMapOf(const QList<Row> &rows)
{
    QHash<int, QString> after;
    after.reserve(rows.size());
    for (const Row &row : rows) {
        const int id = idOf(row);
        if (id < 1)
            continue;
        const QString label = labelOf(row);
        after.insert(id, label.isEmpty() ? fallbackLabel(id) : label);
    }
    return after;
}

// The write of a replacement: wipe the table and its links, insert the rows
// with their links, commit. Any failure before the commit rolls everything back.
// `stopped`: the job was stopped; nothing more may run in the transaction its
// stop rolled back.
template <typename Row>
bool writeContent(SyncWorker &worker, QSqlDatabase &db, const QList<Row> &rows, const ContentTable &contentTable,
                  const std::function<bool()> &stopped)
{
    const QString table = text(contentTable.table);
    const QString linkType = text(contentTable.linkType);
    const QString phase = text(contentTable.phase);
    const QLatin1StringView operation(contentTable.operation);

    if (!db.transaction()) {
        sql::logCritical(
            QStringLiteral("begin transaction failed op=%1 error=\"%2\"").arg(operation, db.lastError().text()), db);
        return false;
    }
    bool ok = true;
    int skipped = 0;
    const int total = static_cast<int>(rows.size());
    {
        // The block ends the life of this query before the rollback or the inserts that follow.
        QSqlQuery wipe(db);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            sql::logCritical(QStringLiteral("wipe failed table=%1 error=\"%2\"").arg(table, wipe.lastError().text()),
                             wipe);
            ok = false;
        } else if (!wipe.exec(QStringLiteral("DELETE FROM content_categories WHERE type = '%1'").arg(linkType))) {
            sql::logCritical(QStringLiteral("wipe failed table=content_categories type=%1 error=\"%2\"")
                                 .arg(linkType, wipe.lastError().text()),
                             wipe);
            ok = false;
        }
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    // An empty list is a valid replacement: the table and its links stay wiped, the search index
    // is refreshed to match, and the result is committed.
    if (rows.isEmpty()) {
        emit worker.progress(phase, 0, 0);
        if (!searchindex::refresh(db, table) || stopped()) {
            db.rollback();
            return false;
        }
        return sql::commitOrRollback(db, operation);
    }
    {
        QSqlQuery insert(db);
        // Prepared once and only bound again for each row; the link statement below works the same
        // way.
        insert.prepare(QString::fromLatin1(contentTable.insertStatement));
        QSqlQuery link(db);
        link.prepare(QStringLiteral("INSERT OR IGNORE INTO content_categories "
                                    "(type, xtream_id, category_id) VALUES ('%1', ?, ?)")
                         .arg(linkType));
        // With the fixed interval, 120 stored rows are reported at 50 and 100, and the closing
        // report follows. From kLargeListRows on, 20000 rows would give a step of 200. That limit
        // must not fall below 100, or the step could be 0 and the modulo below would divide by it.
        const int interval = total >= sql::kLargeListRows ? total / 100 : kReportInterval;
        emit worker.progress(phase, 0, total);
        int inserted = 0;
        for (const Row &row : rows) {
            // Asked before every row: once the stop has rolled the transaction back, a further
            // insert would run outside it and be kept on its own.
            if (stopped()) {
                ok = false;
                break;
            }
            bindRow(insert, row);
            if (!insert.exec()) {
                sql::logCritical(
                    QStringLiteral("insert failed table=%1 error=\"%2\"").arg(table, insert.lastError().text()),
                    insert);
                ok = false;
                break;
            }
            // Going on to the next row also passes over the category links, so an ignored
            // duplicate adds none to the row already stored.
            if (insert.numRowsAffected() == 0) {
                ++skipped; // an earlier row of this list had the same id
                continue;
            }
            const QList<int> links = rowbinding::linkedCategoryIds(row.category_ids, row.category_id);
            for (const int categoryId : links) {
                if (categoryId < 1)
                    continue;
                // Only the id and the category are bound; the type is already part of the
                // statement text.
                link.bindValue(0, idOf(row));
                link.bindValue(1, categoryId);
                if (!link.exec()) {
                    // A failed link is logged and the write goes on; one that a stop
                    // interrupted took the transaction with it.
                    if (stopped())
                        break;
                    sql::logCritical(QStringLiteral("category map failed type=%1 error=\"%2\"")
                                         .arg(linkType, link.lastError().text()));
                }
            }
            // The break above leaves only the link loop. This test ends the row loop as well and
            // marks the write as failed.
            if (stopped()) {
                ok = false;
                break;
            }
            // Counts stored rows only, so with skipped duplicates the reports stay behind the
            // position in the list until the closing report gives the full total.
            ++inserted;
            if (inserted % interval == 0)
                emit worker.progress(phase, inserted, total);
        }
    }
    // The index is refreshed only after all rows went in, and inside the same transaction, so a
    // rollback covers both. The stop is asked last to catch one that came during the refresh.
    if (!ok || !searchindex::refresh(db, table) || stopped()) {
        db.rollback();
        return false;
    }
    // Sent before the commit, so a full count does not prove that the rows were kept; only the
    // return value tells that.
    emit worker.progress(phase, total, total);
    if (skipped > 0) {
        qCDebug(logger::lcDatabase).noquote() << QString::fromLatin1(contentTable.skippedLine).arg(skipped);
    }
    return sql::commitOrRollback(db, operation);
}

void logJobStart(const ContentTable &contentTable, qsizetype count)
{
    qCInfo(logger::lcPlaylists).noquote() << QString::fromLatin1(contentTable.startLine).arg(count);
}

// The whole content job after the connection is open: the change lists from
// the stored and the new ids, then the write.
template <typename Row>
SyncWriteResult replaceContent(SyncWorker &worker, QSqlDatabase &db, const QList<Row> &rows,
                               const ContentTable &contentTable, const QHash<int, QString> &before,
                               const std::function<bool()> &stopped)
{
    SyncWriteResult result;
    // A stop during the read leaves `before` short: the lists are not made then.
    if (stopped())
        return result;
    SyncTypeDiff diff = buildChangeEntries(before, identityMapOf(rows), stopped);
    // A stop during the comparison may have cut it short, so its lists are dropped here instead of
    // being moved into the result.
    if (stopped())
        return result;
    // The lists are set before the write and stay in the result when it fails. A caller has to
    // look at success before taking them as changes that happened.
    result.added = std::move(diff.added);
    result.removed = std::move(diff.removed);
    qCInfo(logger::lcPlaylists).noquote()
        << QString::fromLatin1(contentTable.diffLine).arg(result.added.size()).arg(result.removed.size());
    result.success = writeContent(worker, db, rows, contentTable, stopped);
    return result;
}

} // namespace

// Maps each stored id to its trimmed name, or to "#" and the id when the name is blank. A failed
// read is logged and returns an empty map, which a caller cannot tell from an empty table.
QHash<int, QString> SyncWorker::readIdentityMap(const QSqlDatabase &connection, const QString &table,
                                                const QString &idColumn)
{
    QHash<int, QString> map;
    QSqlQuery query(connection);
    // The rows are walked once from first to last, so the query need not keep earlier ones for
    // going back.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, name FROM %2").arg(idColumn, table))) {
        sql::logWarning(
            QStringLiteral("identity read failed table=\"%1\" error=\"%2\"").arg(table, query.lastError().text()),
            query);
        return map;
    }
    while (query.next()) {
        // NULL or text that is no number converts to 0 and is dropped by the test below.
        const int id = query.value(0).toInt();
        if (id < 1)
            continue;
        const QString label = query.value(1).toString().trimmed();
        map.insert(id, label.isEmpty() ? fallbackLabel(id) : label);
    }
    return map;
}

SyncWriteResult SyncWorker::runInsertLiveStreams(const QList<LiveStreamRow> &rows)
{
    logJobStart(kLiveTable, rows.size());
    if (!ensureOpen())
        return {};
    QSqlDatabase db = connection();
    // Has to be read before replaceContent, whose write deletes these rows. It is not const
    // because a stopped job moves it away below.
    QHash<int, QString> before = readIdentityMap(db, text(kLiveTable.table), text(kLiveTable.idColumn));
    SyncWriteResult result = replaceContent(*this, db, rows, kLiveTable, before, m_stopCheck.stopped);
    // The stop is tested first, so a stopped job hands the old map to letGoLater and never reaches
    // shrinkLogAfterFailure, which is left for failures without a stop.
    if (stopRequested())
        letGoLater(std::move(before));
    else if (!result.success)
        shrinkLogAfterFailure();
    return result;
}

// Same sequence as for live streams: open, read the stored ids, replace, then tidy up. If the
// database cannot be opened, a default result is returned and nothing is read or written.
SyncWriteResult SyncWorker::runInsertVodStreams(const QList<VodStreamRow> &rows)
{
    logJobStart(kVodTable, rows.size());
    if (!ensureOpen())
        return {};
    QSqlDatabase db = connection();
    QHash<int, QString> before = readIdentityMap(db, text(kVodTable.table), text(kVodTable.idColumn));
    SyncWriteResult result = replaceContent(*this, db, rows, kVodTable, before, m_stopCheck.stopped);
    if (stopRequested())
        letGoLater(std::move(before));
    else if (!result.success)
        shrinkLogAfterFailure();
    return result;
}

SyncWriteResult SyncWorker::runInsertSeries(const QList<SeriesRow> &rows)
{
    logJobStart(kSeriesTable, rows.size());
    if (!ensureOpen())
        return {};
    QSqlDatabase db = connection();
    // The id column is series_id here, so the name must come from the table description and not be
    // assumed to be stream_id.
    QHash<int, QString> before = readIdentityMap(db, text(kSeriesTable.table), text(kSeriesTable.idColumn));
    SyncWriteResult result = replaceContent(*this, db, rows, kSeriesTable, before, m_stopCheck.stopped);
    if (stopRequested())
        letGoLater(std::move(before));
    else if (!result.success)
        shrinkLogAfterFailure();
    return result;
}

} // namespace storage
