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
#include "storage/personaljournal.h"
#include "storage/writefailure.h"
#include "util/ownedthread.h"

namespace storage {

// The one writer of catalogue files on the window's behalf, on its
// "catalogueWriter" thread, so that the window never waits for a file. It does
// two kinds of work, in the order they are handed for a file:
//  - the person's changes that another connection (a sync's writer, the
//    guide's, another process's) kept from being written at once: kept in the
//    file's journal on disk (PersonalJournal) so that a crash loses none,
//    written as soon as the lock is free (also after a stopped sync's
//    rollback), and until then read by PlaylistDb as if they were written.
//    The application's end waits a moment for them, then leaves the rest in
//    their journals; the next start adopts those (adoptLeft);
//  - the long writes the person asks for (run): reloading or deleting a
//    playlist's cache, deleting its settings, and the salvage of a damaged
//    file those start, the wipe after an address change, deleting an
//    orphaned cache file.
// One for the process; everything but the thread's own work runs on the
// application's thread.
class CatalogueWriter : public QObject {
    Q_OBJECT

public:
    // The process's writer, made on first use; it waits for its writes and
    // ends as the application object goes.
    static CatalogueWriter *instance();

    // The changes of the file at `path` that wait to be written, in the order
    // they were made; empty for nearly every read, and off the application's
    // thread (only its reads see them).
    static const QList<PersonalChange> &waitingFor(const QString &path);
    // Whether a change or a job of the file is handed and not yet done: a
    // later change then queues behind it, so that the file takes them in order.
    bool isBusyWith(const QString &path) const;

    // Keeps `change` in the file's journal and writes it to the file once no
    // other connection holds it.
    void hand(const QString &path, const PersonalChange &change);
    // Takes over the changes that processes which ended left waiting in the
    // journals of the playlists' folder, and writes them as handed changes, in
    // the order they were made; a journal of a file that is gone is dropped.
    // Returns how many changes it took. Called once at the start, before any
    // playlist opens; adoptedChangesDone follows once they are written.
    int adoptLeft();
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
    // still waiting then stays in its journal for the next start.
    void waitForWrites(int giveUpAfterMs = -1);

    // How long the application's end waits for a lock another connection
    // holds (another process's, most often) before it leaves the changes
    // still waiting to the next start.
    static constexpr int kExitWaitMs = 300;

signals:
    // A waiting change could not be written for another cause than the lock
    // (a full disk, a read-only or damaged file); it no longer shows.
    void changeFailed(const QString &path, const storage::PersonalChange &change, const storage::WriteFailure &failure);
    // Every change adoptLeft took is done: `written` of them are in their
    // files, `failed` could not be written (each told by changeFailed too).
    void adoptedChangesDone(int written, int failed);

private:
    CatalogueWriter();
    ~CatalogueWriter() override;
    static void stopAtExit();

    void runOnThread(const QString &path, std::function<void()> work);
    // Queues a change kept in the journal at `journal` (empty: in none) under
    // `number`, the handle of its answer.
    void queue(const QString &path, const PersonalChange &change, quint64 number, const QString &journal,
               const JournalMark &mark);
    // The journal of this process for the file at `path`; null when none can be made.
    PersonalJournal *ownJournal(const QString &path);
    // Writer thread: one change, waiting for the lock as long as it takes.
    ChangeOutcome write(const QString &path, const PersonalChange &change, const JournalMark &mark);
    // Writer thread: takes the marks of journals that are gone out of the file,
    // now if its lock is free, else with its next change.
    void forgetMark(const QString &path, const QString &key);
    // Application thread: a handed change is done.
    void finished(const QString &path, quint64 number, const ChangeOutcome &outcome);
    void jobFinished(const QString &path);
    // Application thread: a journal whose changes are all done goes.
    void closeJournal(const QString &journal);
    bool givingUp() const;

    struct Waiting {
        QList<PersonalChange> changes;
        QList<quint64> numbers;
        QList<QString> journals; // where each change is kept; empty for none
        int jobs = 0;
    };
    struct Journal {
        std::shared_ptr<PersonalJournal> file;
        int waiting = 0;      // its changes not done yet
        bool adopted = false; // left by a process that ended
        bool left = false;    // changes of it stay for the next start
    };
    QHash<QString, Waiting> m_waiting;       // application thread
    QHash<QString, Journal> m_journals;      // application thread, by the journal's path
    QHash<QString, QString> m_ownJournals;   // application thread: a file's path to its journal's
    quint64 m_handed = 0;                    // application thread
    int m_adoptedWaiting = 0;                // application thread
    int m_adoptedWritten = 0;                // application thread
    int m_adoptedFailed = 0;                 // application thread
    QHash<QString, QStringList> m_forgotten; // writer thread: marks to take out, by the file's path
    util::OwnedThread m_thread;
    QObject *m_receiver = nullptr; // lives on the thread
    // Milliseconds since the epoch after which the thread stops waiting for a
    // lock; 0 while it waits as long as it takes.
    std::atomic<qint64> m_giveUpAt{0};
};

} // namespace storage
