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

// Whether a started thread has ended: finished and, for a thread made by
// makeOwnedThread, its operating-system thread gone too, so that stopping it
// waits for nothing.
bool hasEnded(const QThread *thread);

} // namespace util
