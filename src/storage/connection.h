#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace storage {

// Base names of the catalogue connections. Every thread and every object that
// touches a playlist's file opens a connection of its own under
// "<base>_<key>_<owner address>".
inline constexpr char kPlaylistConnectionBase[] = "iptv_playlist";
inline constexpr char kSyncWorkerConnectionBase[] = "iptv_sync_worker";
inline constexpr char kEpgWorkerConnectionBase[] = "iptv_epg_worker";

QString connectionName(const char *base, const QString &key, const void *owner);

// The pragmas every catalogue connection runs, in order, right after opening:
// foreign keys, write-ahead log, 5000 ms busy time-out, normal sync, memory temp.
const QStringList &connectionPragmas();

// Runs connectionPragmas() on an open connection. At the first failure it logs
// "pragma failed" in the database category and returns false.
bool applyConnectionPragmas(const QSqlDatabase &db);

// The catalogue holds the playlist URL and stream URLs with their credentials, so
// its file is readable by its owner only. Call before opening a connection: it
// creates the file empty with mode 0600 (SQLite takes an empty file for a new
// database) or narrows an existing one, and narrows -wal and -shm files an older
// version left; SQLite gives new -wal and -shm files the mode of the database file.
// Logs a warning and returns false when a mode could not be set.
bool preparePrivateDatabaseFile(const QString &path);

} // namespace storage
