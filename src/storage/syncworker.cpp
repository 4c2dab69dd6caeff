// The writer's frame: thread, connection, posting and answering of jobs, release,
// and the two maintenance jobs and the category job.
#include "storage/syncworker.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPromise>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "logger/logger.h"
#include "storage/connection.h"
#include "storage/m3uentrysource.h"
#include "storage/playlistdb.h"
#include "storage/rowbinding.h"
#include "storage/schema.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"
#include "util/handoff.h"
#include "util/workpool.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDefaultBusyTimeoutMs = 5000;

bool succeeded(bool result)
{
    return result;
}
bool succeeded(const FilePreparation &result)
{
    return result.prepared;
}
template <typename Result>
bool succeeded(const Result &result)
{
    return result.success;
}

// A failed job answers with the cause its steps noted; a job that answers a
// plain bool has no place for it.
void carryFailure(bool &, WriteFailure) {}
void carryFailure(FilePreparation &, WriteFailure) {}
template <typename Result>
void carryFailure(Result &result, WriteFailure failure)
{
    if (!result.success)
        result.failure = std::move(failure);
}

void logBeginFailed(QLatin1StringView operation, const QSqlDatabase &db)
{
    sql::logCritical(
        QStringLiteral("begin transaction failed op=%1 error=\"%2\"").arg(operation, db.lastError().text()), db);
}

} // namespace

SyncWorker::SyncWorker()
    : SyncWorker(Timing{})
{
}

SyncWorker::SyncWorker(const Timing &timing)
    : QObject(nullptr)
    , m_thread(util::makeOwnedThread(u"SyncWorker"_s))
    , m_timing(timing)
{
    // The change lists travel with the session's finished signals.
    static const bool registered = [] {
        qRegisterMetaType<SyncContentDiff>();
        return true;
    }();
    Q_UNUSED(registered);

    m_stopCheck.stopped = [this] { return stopRequested(); };
    m_stopCheck.busyTimeoutMs = m_timing.busyTimeoutMs;
    moveToThread(m_thread.get());
    m_thread->start(QThread::InheritPriority);
}

SyncWorker::~SyncWorker()
{
    // Queued behind every posted job: they finish first, then the log is
    // checkpointed and the connection closed on the thread that owns it.
    if (m_thread->isRunning())
        util::postAndWait(this, [this] { closeConnection(); });
    m_thread.reset();
}

void SyncWorker::attach(const QString &path)
{
    qCDebug(logger::lcDatabase).noquote() << QStringLiteral("worker attached path=\"%1\"").arg(path);
    // Applied in the worker's queue order, so it never changes under a running
    // job and holds for every job posted after it.
    util::post(this, [this, path] { m_path = path; });
}

template <typename Result, typename Job>
QFuture<Result> SyncWorker::post(const char *operation, Job job, Stop stop)
{
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> future = promise->future();
    const quint64 ticket = stop == Stop::Allowed ? m_posted.fetch_add(1) + 1 : 0;
    util::post(this, [this, promise, ticket, operation, job = std::move(job)]() mutable {
        // Each job answers for its own failure: what an earlier one noted goes.
        WriteFailure::takeNoted();
        Result result = runJob<Result>(ticket, operation, job);
        carryFailure(result, WriteFailure::takeNoted());
        if (ticket == 0 || ticket > m_stoppedThrough.load() || succeeded(result)) {
            promise->addResult(std::move(result));
            promise->finish();
            return;
        }
        // Stopped: what the job held and the lists it made go elsewhere.
        promise->addResult(Result{});
        promise->finish();
        letGoLater(std::pair<Job, Result>(std::move(job), std::move(result)));
    });
    return future;
}

void SyncWorker::letGoLater(std::shared_ptr<void> held)
{
    [[maybe_unused]] const QFuture<void> freed =
        QtConcurrent::run(util::workPool(), util::handOver([held = std::move(held)]() mutable { held.reset(); }));
}

template <typename Result, typename Job>
Result SyncWorker::runJob(quint64 ticket, const char *operation, Job &job)
{
    if (ticket != 0 && ticket <= m_stoppedThrough.load()) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("job skipped op=%1 reason=stopped").arg(QLatin1String(operation));
        return Result{};
    }
    m_running = ticket;
    Result result = job();
    if (stopRequested() && !succeeded(result)) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("job stopped op=%1").arg(QLatin1String(operation));
    }
    m_running = 0;
    return result;
}

void SyncWorker::stopPostedJobs()
{
    m_stops.fetch_add(1);
    const quint64 posted = m_posted.load();
    quint64 stopped = m_stoppedThrough.load();
    while (stopped < posted && !m_stoppedThrough.compare_exchange_weak(stopped, posted)) {
    }
}

bool SyncWorker::stopRequested() const
{
    return m_running != 0 && m_running <= m_stoppedThrough.load();
}

bool SyncWorker::rolledBackForStop(QSqlDatabase &db)
{
    if (!stopRequested())
        return false;
    db.rollback();
    return true;
}

void SyncWorker::pause(int ms) const
{
    // In slices, so that a stop ends it at once.
    constexpr int kSliceMs = 10;
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0 && !stopRequested(); left = ms - clock.elapsed())
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kSliceMs)));
}

QFuture<FilePreparation> SyncWorker::prepareFile(int playlistId, QString publicId)
{
    return post<FilePreparation>("prepareFile", [this, playlistId, publicId = std::move(publicId)] {
        FilePreparation preparation;
        preparation.prepared = PlaylistDb::prepareFile(playlistId, publicId, &m_stopCheck, &preparation.damagedTables);
        return preparation;
    });
}

QFuture<SyncStepResult> SyncWorker::replaceCategoriesForType(QString type, QList<CategoryRow> rows)
{
    return post<SyncStepResult>("replaceCategoriesForType", [this, type = std::move(type), rows = std::move(rows)] {
        return SyncStepResult{runReplaceCategories(type, rows), {}};
    });
}

QFuture<SyncWriteResult> SyncWorker::insertLiveStreams(QList<LiveStreamRow> rows)
{
    return post<SyncWriteResult>("insertLiveStreams",
                                 [this, rows = std::move(rows)] { return runInsertLiveStreams(rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertVodStreams(QList<VodStreamRow> rows)
{
    return post<SyncWriteResult>("insertVodStreams",
                                 [this, rows = std::move(rows)] { return runInsertVodStreams(rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertSeries(QList<SeriesRow> rows)
{
    return post<SyncWriteResult>("insertSeries", [this, rows = std::move(rows)] { return runInsertSeries(rows); });
}

QFuture<M3uImportResult> SyncWorker::importM3uPlaylist(QList<playlist::Entry> entries)
{
    return post<M3uImportResult>("importM3uPlaylist", [this, entries = std::move(entries)] {
        M3uEntryList source(entries);
        return runImportM3u(source);
    });
}

QFuture<M3uImportResult> SyncWorker::importM3uBatches(playlist::EntryBatches entries)
{
    // The job holds the only copy of the bytes, so that the import can let
    // them go while it writes.
    return post<M3uImportResult>("importM3uPlaylist", [this, entries = std::move(entries)]() mutable {
        M3uEntryBatches source(std::move(entries));
        return runImportM3u(source);
    });
}

QFuture<bool> SyncWorker::insertM3uChannels(QList<M3uChannelRow> rows)
{
    return post<bool>("insertM3uChannels", [this, rows = std::move(rows)] { return runInsertM3uChannels(rows); });
}

QFuture<bool> SyncWorker::markSyncStarted()
{
    return post<bool>("markSyncStarted", [this] { return runMarkSyncStarted(); });
}

QFuture<bool> SyncWorker::markFullSync()
{
    return post<bool>("markFullSync", [this] { return runMarkFullSync(); });
}

QFuture<bool> SyncWorker::clearAllContent()
{
    return post<bool>("clearAllContent", [this] { return runClearAllContent(); });
}

QFuture<bool> SyncWorker::release(Checkpoint checkpoint)
{
    return post<bool>(
        "release", [this, checkpoint, stops = m_stops.load()] { return runRelease(checkpoint, stops); }, Stop::Never);
}

QVariant SyncWorker::nullableText(const QString &text)
{
    return sql::textOrNull(text);
}

QList<int> SyncWorker::linkedCategoryIds(const std::optional<QList<int>> &ids, std::optional<int> id)
{
    return rowbinding::linkedCategoryIds(ids, id);
}

// ---- connection ------------------------------------------------------------------

bool SyncWorker::ensureOpen()
{
    if (m_path.isEmpty())
        return false;
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        bool reusable = false;
        {
            const QSqlDatabase db = QSqlDatabase::database(m_connectionName, true);
            reusable = db.isOpen() && db.databaseName() == m_path;
        }
        if (reusable)
            return true;
        closeConnection();
    }
    m_connectionName = connectionName(kSyncWorkerConnectionBase, QFileInfo(m_path).fileName(), this);
    preparePrivateDatabaseFile(m_path);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    db.setDatabaseName(m_path);
    if (!db.open()) {
        WriteFailure::note(db.lastError());
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(m_path, db.lastError().text());
        return false;
    }
    // Watched from the pragmas on, which may wait for another writer's lock.
    // The busy time-out pragma puts SQLite's own wait, which no stop ends, in
    // place of the watch's: the watch goes back before the next pragma.
    bool stopped = false;
    {
        QSqlQuery query(db);
        QStringList pragmas = connectionPragmas();
        if (m_timing.busyTimeoutMs != kDefaultBusyTimeoutMs)
            pragmas << QStringLiteral("PRAGMA busy_timeout = %1").arg(m_timing.busyTimeoutMs);
        for (const QString &pragma : std::as_const(pragmas)) {
            watchForStop(db, &m_stopCheck);
            if (query.exec(pragma))
                continue;
            const QString message =
                QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, query.lastError().text());
            if (wasStopped(query)) {
                sql::logStoppedStep(message);
                stopped = true;
                break;
            }
            // Unlike the GUI connection, a failed pragma does not stop the writer.
            sql::logWarning(message, query);
        }
    }
    if (stopped) {
        // The connection lacks what the pragmas after the stop would have set
        // (the journal mode, the foreign keys): the next job opens the file
        // afresh instead of writing over it.
        db = QSqlDatabase();
        closeConnection(Checkpoint::Later);
        return false;
    }
    watchForStop(db, &m_stopCheck);
    return true;
}

void SyncWorker::closeConnection(Checkpoint checkpoint, std::optional<quint64> stopsBefore)
{
    if (m_connectionName.isEmpty())
        return;
    // A stop after the release was posted (the playlist left, the window
    // closing) ends its wait for a lock another connection holds: nobody
    // waits for the checkpoint any more, the file's next connection to close
    // last folds the log.
    StopCheck check;
    check.stopped = [this, stopsBefore] { return stopsBefore && m_stops.load() > *stopsBefore; };
    check.busyTimeoutMs = m_timing.busyTimeoutMs;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, true);
        if (db.isOpen()) {
            if (checkpoint == Checkpoint::Later || check.stopped()) {
                stopWaitingForLocks(db);
                leaveLogOnClose(db);
            } else {
                // The optimize may write statistics, so it runs before the
                // checkpoint: the log is then empty when the connection closes.
                watchForStop(db, &check);
                QSqlQuery query(db);
                query.exec(u"PRAGMA optimize"_s);
                query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
                query.finish();
                if (check.stopped()) {
                    stopWaitingForLocks(db);
                    leaveLogOnClose(db);
                }
                watchForStop(db, nullptr);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

QSqlDatabase SyncWorker::connection() const
{
    return QSqlDatabase::database(m_connectionName, true);
}

void SyncWorker::shrinkLogAfterFailure()
{
    // A stopped job's pages wait in the log for the release, which leaves
    // them there (Checkpoint::Later): nobody waits for a copy now.
    if (m_connectionName.isEmpty() || stopRequested())
        return;
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return;
    QSqlQuery query(db);
    if (!query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s)) {
        sql::logWarning(
            QStringLiteral("log truncate after failed write failed error=\"%1\"").arg(query.lastError().text()), query);
        return;
    }
    qCInfo(logger::lcDatabase).noquote() << u"log truncated after failed write"_s;
}

bool SyncWorker::runRelease(Checkpoint checkpoint, quint64 stopsBefore)
{
    qCDebug(logger::lcDatabase).noquote() << u"releasing database connection"_s;
    closeConnection(checkpoint, stopsBefore);
    return true;
}

// ---- categories and maintenance --------------------------------------------------

bool SyncWorker::runReplaceCategories(const QString &type, const QList<CategoryRow> &rows)
{
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("storing categories count=%1 type=%2").arg(rows.size()).arg(type);
    if (!ensureOpen())
        return false;
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        logBeginFailed("replaceCategoriesForType"_L1, db);
        return false;
    }
    {
        QSqlQuery wipe(db);
        wipe.prepare(u"DELETE FROM categories WHERE type = ?"_s);
        wipe.addBindValue(type);
        if (!wipe.exec()) {
            sql::criticalFailed("delete categories"_L1, wipe);
            db.rollback();
            return false;
        }
        QSqlQuery insert(db);
        insert.prepare(u"\n            INSERT OR IGNORE INTO categories (xtream_id, type, name, sort_index)\n"
                       "            VALUES (?, ?, ?, ?)\n        "_s);
        for (const CategoryRow &row : rows) {
            if (row.name.isEmpty())
                continue;
            insert.bindValue(0, row.xtreamId < 1 ? sql::nullOf<int>() : QVariant(row.xtreamId));
            insert.bindValue(1, type);
            insert.bindValue(2, row.name);
            insert.bindValue(3, row.sortIndex);
            if (!insert.exec()) {
                sql::criticalFailed("insert category"_L1, insert);
                db.rollback();
                return false;
            }
        }
    }
    if (rolledBackForStop(db))
        return false;
    return sql::commitOrRollback(db, "replaceCategoriesForType"_L1);
}

bool SyncWorker::runMarkSyncStarted()
{
    if (!ensureOpen())
        return false;
    QSqlQuery query(connection());
    query.prepare(u"INSERT INTO meta (key, value) VALUES (?, '1') "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value"_s);
    query.addBindValue(QString::fromLatin1(PlaylistDb::kSyncUnfinishedKey));
    if (!query.exec()) {
        sql::warnFailed("mark sync started"_L1, query);
        return false;
    }
    return true;
}

bool SyncWorker::runMarkFullSync()
{
    qCDebug(logger::lcDatabase).noquote() << u"marking full sync timestamp"_s;
    if (!ensureOpen()) {
        qCWarning(logger::lcDatabase).noquote() << u"mark full sync skipped reason=database unavailable"_s;
        return false;
    }
    // The time and the end of the unfinished-sync mark go together: a catalogue
    // is fresh only when the sync that wrote it got this far.
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        logBeginFailed("markFullSync"_L1, db);
        return false;
    }
    {
        QSqlQuery query(db);
        query.prepare(u"INSERT INTO meta (key, value) VALUES ('last_full_sync_at', ?) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value"_s);
        query.addBindValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
        if (!query.exec()) {
            sql::warnFailed("mark full sync"_L1, query);
            query.finish();
            db.rollback();
            return false;
        }
        QSqlQuery unmark(db);
        unmark.prepare(u"DELETE FROM meta WHERE key = ?"_s);
        unmark.addBindValue(QString::fromLatin1(PlaylistDb::kSyncUnfinishedKey));
        if (!unmark.exec()) {
            sql::warnFailed("clear unfinished sync mark"_L1, unmark);
            unmark.finish();
            query.finish();
            db.rollback();
            return false;
        }
    }
    // A stop that came meanwhile claims no sync: the next open syncs again.
    if (rolledBackForStop(db))
        return false;
    return sql::commitOrRollback(db, "markFullSync"_L1);
}

bool SyncWorker::runClearAllContent()
{
    qCDebug(logger::lcDatabase).noquote() << u"clearing all content tables"_s;
    if (!ensureOpen())
        return false;
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        logBeginFailed("clearAllContent"_L1, db);
        return false;
    }
    {
        QSqlQuery query(db);
        for (const char *table :
             {"content_categories", "live_streams", "vod_streams", "series", "m3u_channels", "categories"}) {
            const QString name = QString::fromLatin1(table);
            if (!query.exec(QStringLiteral("DELETE FROM %1").arg(name))) {
                sql::logCritical(
                    QStringLiteral("clear table failed table=\"%1\" error=\"%2\"").arg(name, query.lastError().text()),
                    query);
                query.finish();
                db.rollback();
                return false;
            }
            qCDebug(logger::lcDatabase).noquote() << QStringLiteral("cleared table table=\"%1\"").arg(name);
        }
        for (const char *table : schema::kFoldedTables) {
            if (!searchindex::refresh(db, QString::fromLatin1(table))) {
                query.finish();
                db.rollback();
                return false;
            }
        }
        if (!query.exec(u"INSERT INTO meta (key, value) VALUES ('last_full_sync_at', '') "
                        "ON CONFLICT(key) DO UPDATE SET value = ''"_s)) {
            sql::warnFailed("reset last_full_sync_at"_L1, query);
        }
    }
    if (rolledBackForStop(db))
        return false;
    return sql::commitOrRollback(db, "clearAllContent"_L1);
}

} // namespace storage
