#pragma once

// Helpers for the writer tests: a catalogue opened on the test thread, waiting
// for a job's future with a bound, and raw statements on a connection.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QLocale>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTest>
#include <tuple>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"

namespace syncfixture {

// Waits for a job while the test thread keeps delivering queued signals. The limit
// is generous: thousands of rows take long under the sanitizers on a busy machine.
template <typename T>
T await(QFuture<T> future, int timeoutMs = 120000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    if (!future.isFinished()) {
        qWarning("job did not finish in time");
        return T{};
    }
    return future.result();
}

inline int count(const storage::PlaylistDb &db, const QString &statement, const QVariantList &values = {})
{
    return fixture::scalar(fixture::connectionOf(db), statement, values).toInt();
}

inline QStringList names(const QList<storage::SyncChangeEntry> &entries)
{
    QStringList list;
    for (const storage::SyncChangeEntry &entry : entries)
        list << entry.name;
    return list;
}

// A worker without the import's pauses and with a short busy wait.
inline storage::SyncWorker::Timing fastTiming(int busyTimeoutMs = 5000)
{
    storage::SyncWorker::Timing timing;
    timing.clearPauseMs = 0;
    timing.categoryPauseBudgetMs = 0;
    timing.busyTimeoutMs = busyTimeoutMs;
    return timing;
}

using Report = std::tuple<QString, int, int>; // phase, current, total

inline QList<Report> reportsOf(const QSignalSpy &spy)
{
    QList<Report> reports;
    for (const QList<QVariant> &args : spy)
        reports.append({args.at(0).toString(), args.at(1).toInt(), args.at(2).toInt()});
    return reports;
}

// A catalogue on the test thread and a fast writer attached to it. The writer
// goes first on close, so its connection is checkpointed before the file closes.
struct Catalogue {
    storage::PlaylistDb *db = nullptr;
    storage::SyncWorker *worker = nullptr;

    bool open(const QString &publicId)
    {
        // Change lists are sorted for the user's locale; make it a known one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        db = new storage::PlaylistDb;
        if (!db->open(1, publicId))
            return false;
        worker = new storage::SyncWorker(fastTiming());
        worker->attach(db->databasePath());
        return true;
    }

    void close()
    {
        delete worker;
        worker = nullptr;
        delete db;
        db = nullptr;
    }
};

} // namespace syncfixture
