#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace storage {

// Base names of the catalogue connections. Every thread and every object that
// touches a playlist's file opens a connection of its own under
// "<base>_<key>_<owner address>".
inline constexpr char kPlaylistConnectionBase[] = "iptv_playlist";
inline constexpr char kSyncWorkerConnectionBase[] = "iptv_sync_worker";
inline constexpr char kEpgWorkerConnectionBase[] = "iptv_epg_worker";
inline constexpr char kCatalogueWriterConnectionBase[] = "iptv_catalogue_writer";

QString connectionName(const char *base, const QString &key, const void *owner);

// The pragmas every catalogue connection runs, in order, right after opening:
// foreign keys, write-ahead log, 5000 ms busy time-out, normal sync, memory temp.
const QStringList &connectionPragmas();

// Runs connectionPragmas() on an open connection. At the first failure it logs
// "pragma failed" in the database category and returns false; `failed`, when
// given, takes the pragma's error.
bool applyConnectionPragmas(const QSqlDatabase &db, QSqlError *failed = nullptr);

// The catalogue holds the playlist URL and stream URLs with their credentials, so
// its file is readable by its owner only. Call before opening a connection: it
// creates the file empty with mode 0600 (SQLite takes an empty file for a new
// database) or narrows an existing one, and narrows -wal and -shm files an older
// version left; SQLite gives new -wal and -shm files the mode of the database file.
// Logs a warning and returns false when a mode could not be set.
bool preparePrivateDatabaseFile(const QString &path);

// Opens `db` (added, with no name set) to read the catalogue file at `path`:
// first as SQLite reads a file that it may not write, with the file's journal
// files beside it; where those cannot be made or read (a full disk, a folder
// that cannot be written), as a file that nothing changes, without them, which
// shows what the last write folded into the file. Every reader of a file the
// window could only open for reading takes this road, so that all of them read
// it as the window does. A file that another connection holds busy is not read
// the second way: its journal files are there, and its pages may be changing.
// `options` are further connect options (";"-separated); `immutable`, when
// given, tells which way it opened. False when neither way reads the file.
bool openToRead(QSqlDatabase &db, const QString &path, const QString &options = QString(), bool *immutable = nullptr);

// How a connection of a long job learns that nobody waits for the job any more.
// Used on the connection's own thread only.
struct StopCheck {
    std::function<bool()> stopped; // true once the running job is to end
    int busyTimeoutMs = 5000;      // longest wait for another writer's lock
    QElapsedTimer busySince;       // the lock wait under way
    bool waitStopped = false;      // the last lock wait ended for a stop
};

// While `check->stopped` answers true, every statement of `db` fails as
// interrupted (SQLite asks about every thousand steps of a statement), no
// commit goes through (it becomes a rollback), and a wait for another writer's
// lock gives up at once; otherwise that wait lasts up to
// `check->busyTimeoutMs`, as the busy time-out's would. An interrupted write
// rolls the whole transaction back by itself; a statement the job still runs
// afterwards runs on its own, and its commit is refused too. `check` must
// outlive the connection's use, or be taken off again with nullptr.
void watchForStop(const QSqlDatabase &db, StopCheck *check);

// The lock waits of watchForStop alone: while `check->stopped` answers true a
// wait for another writer's lock gives up at once, otherwise it lasts up to
// `check->busyTimeoutMs`; statements and commits run as usual. For a
// connection whose owner lets it go without waiting for it.
void endLockWaitsWhen(const QSqlDatabase &db, StopCheck *check);

// From now on a statement of `db` that needs a lock another connection holds
// fails at once instead of waiting for it.
void stopWaitingForLocks(const QSqlDatabase &db);

// While it lives, a statement of `db` that needs a lock another connection
// holds fails at once; afterwards it waits again as the pragmas set it.
class NoLockWait {
public:
    explicit NoLockWait(const QSqlDatabase &db);
    ~NoLockWait();
    NoLockWait(const NoLockWait &) = delete;
    NoLockWait &operator=(const NoLockWait &) = delete;

private:
    const QSqlDatabase &m_db;
};

// `db` never folds the write-ahead log into the file after its own commits:
// the window's connection leaves that to the writers' threads, so that a small
// change after a large sync does not copy the sync's pages on the window's
// thread.
void leaveCheckpointsToOthers(const QSqlDatabase &db);

// When `db` closes as the file's last connection, it leaves the write-ahead log
// as it is instead of folding it into the file (copies and a sync of the disk):
// the next connection to close last folds it, a stopped write's unused pages
// in it included.
void leaveLogOnClose(const QSqlDatabase &db);

// The statement failed because the running job was stopped (see watchForStop):
// interrupted, or its commit refused. From the error's code alone: a lock wait
// that a stop ended fails as "database is locked", which only the connection
// can tell from a real one (the overloads below).
bool wasStopped(const QSqlError &error);
// The same for `query`'s last statement, a lock wait that the stop ended
// included.
bool wasStopped(const QSqlQuery &query);
// The same for the last statement of `db`, for a failed begin or commit: Qt's
// error of a transaction carries no code of SQLite's.
bool wasStopped(const QSqlDatabase &db);

// The file of the connection `query` runs on, as SQLite names it; empty for a
// connection without a file.
QString fileOf(const QSqlQuery &query);

} // namespace storage
