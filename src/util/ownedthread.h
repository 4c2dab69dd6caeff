#pragma once

#include <memory>

#include <QString>
#include <QThread>

namespace util {

// Ends a worker thread: quits its event loop, waits until it has finished (so
// the objects living there are done, and deleted through deleteLater on
// QThread::finished where the owner connected that) and, for a thread made by
// makeOwnedThread, until the operating-system thread has ended too; then deletes it.
struct ThreadStopper {
    void operator()(QThread *thread) const;
};

// A worker thread with one owner. Resetting or destroying the holder quits the
// thread and waits for it, so a worker never outlives the object that started
// it. Work the owner must finish on the thread first (closing a database
// connection, a worker's shutdown) is posted before the reset.
using OwnedThread = std::unique_ptr<QThread, ThreadStopper>;

// A new, not yet started thread with the given object name (the name shows in
// debuggers and in `ps -L`).
OwnedThread makeOwnedThread(const QString &objectName);

// Moves `worker` into the owned thread, where it is deleted as the thread ends.
void moveToOwnedThread(QObject *worker, const OwnedThread &thread);

// Lets an owned thread end on its own, for an owner that must not wait for it:
// the owner has posted the thread's last work and its quit (a worker's
// shutdown that closes a connection), and goes on at once. The thread is kept
// until it has ended and then stopped, which waits for nothing any more; the
// application's end waits for those still running. From the application's
// thread; elsewhere, or without an application, it stops the thread at once.
void letEnd(OwnedThread thread);
// Threads given to letEnd that have not ended yet.
int endingThreads();
// Whether the calling thread was given to letEnd: what it still does (its
// shutdown, its last log lines) belongs to no caller any more. Any thread.
bool onThreadLetEnd();

// Whether a started thread has ended: finished and, for a thread made by
// makeOwnedThread, its operating-system thread gone too, so that stopping it
// waits for nothing.
bool hasEnded(const QThread *thread);

} // namespace util
