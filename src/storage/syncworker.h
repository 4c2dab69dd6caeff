#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "playlist/entry.h"
#include "storage/categoryrow.h"
#include "storage/connection.h"
#include "storage/syncchanges.h"
#include "storage/writefailure.h"
#include "storage/writerows.h"
#include "util/ownedthread.h"

class QSqlDatabase;

namespace playlist {
class EntryBatches;
}

namespace storage {

class M3uEntrySource;

// Every write job that the session tells the user about answers with its
// failure: why it failed, from SQLite's error (an Unknown cause where none came
// with it, and for a job that succeeded or was stopped).

// Result of preparing a playlist's catalogue file before it opens.
struct FilePreparation {
    bool prepared = false; // the file exists at the current schema
    // The small tables that hold the person's data and the browser's frame
    // that were found damaged (PlaylistDb::damagedSmallTables): a sync must
    // not write into such a file.
    QStringList damagedTables;
};

// Result of replacing the categories of a type.
struct SyncStepResult {
    bool success = false;
    WriteFailure failure;
};

// Result of replacing one content table: the items the new list brought and the
// stored items it no longer has. The lists are computed before the write, so
// they may be filled even when `success` is false.
struct SyncWriteResult {
    bool success = false;
    QList<SyncChangeEntry> added;
    QList<SyncChangeEntry> removed;
    WriteFailure failure;
};

// Result of an M3U import: channels by URL, categories by group name.
struct M3uImportResult {
    bool success = false;
    QList<SyncChangeEntry> channelsAdded;
    QList<SyncChangeEntry> channelsRemoved;
    QList<SyncChangeEntry> categoriesAdded;
    QList<SyncChangeEntry> categoriesRemoved;
    WriteFailure failure;
};

// The writer of a playlist's catalogue. Jobs run on a thread of its own over a
// connection of its own, one at a time in posting order, each in one
// transaction, so the GUI thread keeps reading the last committed catalogue.
// Every posting operation returns at once; the job's result completes the future.
class SyncWorker : public QObject {
    Q_OBJECT

public:
    // Pauses of the M3U import and the connection's busy time-out. The defaults
    // are the production values; tests shorten them.
    struct Timing {
        int clearPauseMs = 800;          // after the "Clearing old cache" title
        int categoryPauseBudgetMs = 800; // spread over the categories of an import
        int busyTimeoutMs = 5000;        // wait for another writer's lock
    };

    SyncWorker();
    explicit SyncWorker(const Timing &timing);
    ~SyncWorker() override;

    // The catalogue file for the jobs posted after this call; empty forgets it.
    void attach(const QString &path);
    // Makes the playlist's catalogue file, or brings an older one to the current
    // schema, before it is opened (PlaylistDb::prepareFile): the window opens a
    // file that has nothing left to migrate. Over a connection of its own that
    // the job closes again; the attached file is not changed. The prepared
    // file's small tables are checked for damage on the way.
    QFuture<FilePreparation> prepareFile(int playlistId, QString publicId);

    QFuture<SyncStepResult> replaceCategoriesForType(QString type, QList<CategoryRow> rows);
    QFuture<SyncWriteResult> insertLiveStreams(QList<LiveStreamRow> rows);
    QFuture<SyncWriteResult> insertVodStreams(QList<VodStreamRow> rows);
    QFuture<SyncWriteResult> insertSeries(QList<SeriesRow> rows);
    QFuture<M3uImportResult> importM3uPlaylist(QList<playlist::Entry> entries);
    // The same import from a playlist kept as its bytes: the entries are read
    // in batches, and the bytes go as the channels are written.
    QFuture<M3uImportResult> importM3uBatches(playlist::EntryBatches entries);
    QFuture<bool> insertM3uChannels(QList<M3uChannelRow> rows);
    // Marks the catalogue as half synced (PlaylistDb::kSyncUnfinishedKey) before
    // a sync's first list: markFullSync takes the mark off again.
    QFuture<bool> markSyncStarted();
    QFuture<bool> markFullSync();
    QFuture<bool> clearAllContent();
    // What a release does with the write-ahead log: folds it whole into the
    // file, waiting within the busy time-out for connections that read an
    // older state or write; or, for the release of a playlist that is left,
    // nothing at all (copying pages and syncing the disk take their time): the
    // next connection of the file to close last folds it. Either way the
    // connection closes.
    enum class Checkpoint {
        Whole,
        Later
    };
    // Checkpoints the write-ahead log into the file and closes the connection.
    // Never stopped by stopPostedJobs, which only ends the checkpoint's wait
    // for another connection's lock: the connection still closes.
    QFuture<bool> release(Checkpoint checkpoint = Checkpoint::Whole);

    // Stops every job posted so far but releases: nobody waits for them any
    // more (the load they belong to was left). A job still queued does not
    // run; the running one ends at its next step (between two rows or batches,
    // in a pause, in a long statement or a wait for another writer's lock) and
    // rolls its transaction back, so the stored catalogue stays as it was.
    // Their futures finish with the job's failure result (false, success
    // false). Jobs posted afterwards run as usual. Safe from any thread.
    void stopPostedJobs();

    // SQL NULL for an empty text, else the text.
    static QVariant nullableText(const QString &text);
    // The categories an item is linked under (list first, else the single id).
    static QList<int> linkedCategoryIds(const std::optional<QList<int>> &ids, std::optional<int> id);

signals:
    void progress(const QString &phase, int current, int total);
    void phaseChanged(const QString &title);

private:
    // Whether stopPostedJobs may stop a job.
    enum class Stop {
        Allowed,
        Never
    };
    template <typename Result, typename Job>
    QFuture<Result> post(const char *operation, Job job, Stop stop = Stop::Allowed);
    template <typename Result, typename Job>
    Result runJob(quint64 ticket, const char *operation, Job &job);

    // Worker thread only.
    // The running job was posted before the last stopPostedJobs: it ends at its
    // next step without writing anything.
    bool stopRequested() const;
    // Rolls the running job's transaction back when it was stopped; true then.
    bool rolledBackForStop(QSqlDatabase &db);
    // Sleeps `ms`, or less when the running job is stopped meanwhile.
    void pause(int ms) const;
    // Lets `value` go on the work pool: what a stopped job built (a hundred
    // thousand names take a while to free) does not hold up the release queued
    // behind it, which the window waits for.
    static void letGoLater(std::shared_ptr<void> held);
    template <typename T>
    static void letGoLater(T &&value)
    {
        letGoLater(std::shared_ptr<void>(std::make_shared<std::decay_t<T>>(std::forward<T>(value))));
    }
    bool ensureOpen();
    // `stopsBefore`: the count of stopPostedJobs calls when the release was
    // posted; a later one ends the checkpoint's wait for a lock.
    void closeConnection(Checkpoint checkpoint = Checkpoint::Whole, std::optional<quint64> stopsBefore = std::nullopt);
    QSqlDatabase connection() const;
    // A large write that failed (a full disk, most often) leaves its pages in the
    // write-ahead log, which keeps the disk full until the connection closes:
    // the log is checkpointed and truncated at once.
    void shrinkLogAfterFailure();

    bool runReplaceCategories(const QString &type, const QList<CategoryRow> &rows);
    SyncWriteResult runInsertLiveStreams(const QList<LiveStreamRow> &rows);
    SyncWriteResult runInsertVodStreams(const QList<VodStreamRow> &rows);
    SyncWriteResult runInsertSeries(const QList<SeriesRow> &rows);
    M3uImportResult runImportM3u(M3uEntrySource &entries);
    // Steps of the M3U import inside its transaction; false rolls it back.
    // `seen` is shown every entry the channel step reads, in list order.
    using M3uEntrySeen = std::function<void(const playlist::Entry &)>;
    bool writeM3uCatalogue(QSqlDatabase &db, M3uEntrySource &entries, const QStringList &groupOrder,
                           const M3uEntrySeen &seen);
    bool writeM3uCategories(const QSqlDatabase &db, const QStringList &groupOrder, QHash<QString, int> &categoryIds);
    bool writeM3uChannels(const QSqlDatabase &db, M3uEntrySource &entries, const QHash<QString, int> &categoryIds,
                          const M3uEntrySeen &seen);
    bool runInsertM3uChannels(const QList<M3uChannelRow> &rows);
    bool runMarkSyncStarted();
    bool runMarkFullSync();
    bool runClearAllContent();
    bool runRelease(Checkpoint checkpoint, quint64 stopsBefore);

    static QHash<int, QString> readIdentityMap(const QSqlDatabase &connection, const QString &table,
                                               const QString &idColumn);

    util::OwnedThread m_thread;
    Timing m_timing;
    QString m_path;           // worker thread: set by a queued attach
    QString m_connectionName; // worker thread
    // Each job that may be stopped gets the next number when it is posted; a
    // stop covers every number handed out before it.
    std::atomic<quint64> m_posted{0};
    std::atomic<quint64> m_stoppedThrough{0};
    std::atomic<quint64> m_stops{0}; // stopPostedJobs calls so far
    quint64 m_running = 0;           // worker thread: the running job's number, 0 when it cannot be stopped
    StopCheck m_stopCheck;           // worker thread: asked by the connection's statements
};

} // namespace storage
