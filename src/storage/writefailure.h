#pragma once

#include <QLatin1StringView>
#include <QString>

class QSqlError;

namespace storage {

// Why a write of a catalogue failed, told apart by SQLite's error, so that the
// words the user reads name the real cause: a full disk is no locked file.
// The technical text is SQLite's own, for the log and the details.
struct WriteFailure {
    enum class Cause {
        Unknown,   // no SQLite error came with the failure, or none of the causes below
        DiskFull,  // SQLITE_FULL
        ReadOnly,  // SQLITE_READONLY, SQLITE_PERM
        Damaged,   // SQLITE_CORRUPT, SQLITE_NOTADB
        DiskError, // SQLITE_IOERR
        Busy,      // SQLITE_BUSY, SQLITE_LOCKED: another connection held the file too long
    };

    Cause cause = Cause::Unknown;
    QString technical;

    static WriteFailure fromSqlError(const QSqlError &error);
    // The cause as it stands in log lines ("disk-full", "read-only", ...).
    static QLatin1StringView logKey(Cause cause);

    // A statement or transaction that failed a write notes its error on the
    // calling thread; whoever ran the write takes the last one noted: the sync
    // worker into the result of its job, the caller of PlaylistDb's writes on a
    // thread of its own after them.
    static void note(const QSqlError &error);
    static void note(const WriteFailure &failure);
    static WriteFailure takeNoted();
};

} // namespace storage
