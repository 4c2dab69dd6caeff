#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include "storage/personalchange.h"
#include "storage/writefailure.h"
#include "util/ownedthread.h"

namespace storage {

// Where the person's changes to a catalogue wait while another connection (a
// sync's writer, the guide's) holds the file's write lock, so that the window
// never waits for one: the change is handed here, written on the
// "catalogueWriter" thread as soon as the lock is free (also after a stopped
// sync's rollback, and before the application ends), and until then read by
// PlaylistDb as if it were written. Long writes the person asks for (clearing
// a playlist's cache or settings) run here too, in the order of the changes.
// One for the process; everything but the thread's own work runs on the
// application's thread.
class PersonalWriter : public QObject {
    Q_OBJECT

public:
    // The process's writer, made on first use; it waits for its writes and
    // ends as the application object goes.
    static PersonalWriter *instance();

    // The changes of the file at `path` that wait to be written, in the order
    // they were made; empty for nearly every read, and off the application's
    // thread (only its reads see them).
    static const QList<PersonalChange> &waitingFor(const QString &path);
    // Whether a change or a job of the file is handed and not yet done: a
    // later change then queues behind it, so that the file takes them in order.
    bool isBusyWith(const QString &path) const;

    // Writes `change` to the file once no other connection holds it.
    void hand(const QString &path, const PersonalChange &change);
    // Runs `job` on the writer's thread after everything handed for `path`
    // before it; the future holds its answer.
    template <typename Result>
    QFuture<Result> run(const QString &path, std::function<Result()> job)
    {
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        QFuture<Result> future = promise->future();
        runOnThread(path, [promise, job = std::move(job)] {
            promise->addResult(job());
            promise->finish();
        });
        return future;
    }

    // Returns once everything handed so far is done. A wait that lasts longer
    // than `giveUpAfterMs` (-1: never) stops waiting for the lock: what is
    // still waiting then fails as busy.
    void waitForWrites(int giveUpAfterMs = -1);

signals:
    // A waiting change could not be written for another cause than the lock
    // (a full disk, a read-only or damaged file); it no longer shows.
    void changeFailed(const QString &path, const storage::PersonalChange &change, const storage::WriteFailure &failure);

private:
    PersonalWriter();
    ~PersonalWriter() override;
    static void stopAtExit();

    void runOnThread(const QString &path, std::function<void()> work);
    // Writer thread: one change, waiting for the lock as long as it takes.
    ChangeOutcome write(const QString &path, const PersonalChange &change);
    // Application thread: a handed change is done.
    void finished(const QString &path, quint64 number, const ChangeOutcome &outcome);
    void jobFinished(const QString &path);
    bool givingUp() const;

    struct Waiting {
        QList<PersonalChange> changes;
        QList<quint64> numbers;
        int jobs = 0;
    };
    QHash<QString, Waiting> m_waiting; // application thread
    quint64 m_handed = 0;              // application thread
    util::OwnedThread m_thread;
    QObject *m_receiver = nullptr; // lives on the thread
    // Milliseconds since the epoch after which the thread stops waiting for a
    // lock; 0 while it waits as long as it takes.
    std::atomic<qint64> m_giveUpAt{0};
};

} // namespace storage
