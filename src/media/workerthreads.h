#pragma once

#include <atomic>
#include <memory>

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

class QString;

namespace media {

// The cancel flag of one FFmpeg worker, shared between the worker, which reads it
// (FFmpeg's interrupt callback returns it), and whoever started the worker. The
// starter may set it at any time, also after the worker has deleted itself.
using CancelToken = std::shared_ptr<std::atomic_int>;

// The threads of the FFmpeg workers that the media dialogs start and let go when
// they close: a stream that answers slowly must not freeze the window, but the
// process must not exit with a thread still inside FFmpeg either. Shutdown cancels
// what still runs and waits for it, for a bounded time. GUI thread only.
class WorkerThreads {
public:
    // A new, not yet started thread for such a worker, with the given object
    // name; it deletes itself once it has finished.
    static QThread *create(const QString &objectName);
    // Starts `worker` on a new thread of its own named `objectName` and takes
    // note of it with the worker's cancel flag: the thread calls `run` once it
    // has started, quits as soon as the worker sends `lastSignal` (directly, on
    // the worker's thread, so a busy GUI thread never keeps it) and then deletes
    // the worker and itself. Connect to the worker's signals first. Returns the
    // thread, to watch its end and to `quit` it.
    template <class Worker, class... Args>
    static QObject *start(Worker *worker, const QString &objectName, void (Worker::*run)(),
                          void (Worker::*lastSignal)(Args...))
    {
        QThread *thread = create(objectName);
        // Taken first: once started, the worker may finish and go at any moment.
        const CancelToken token = worker->cancelToken();
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::started, worker, run);
        QObject::connect(worker, lastSignal, thread, &QThread::quit, Qt::DirectConnection);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
        add(thread, token);
        return thread;
    }
    // Asks a thread that `start` made to end once its worker has returned: it
    // never waits, and a null or already deleted thread is ignored.
    static void quit(QObject *thread);
    // Takes note of a started worker thread and its worker's cancel flag. The
    // thread is forgotten once it has finished or been deleted.
    static void add(QThread *thread, const CancelToken &token);
    // Worker threads that have not finished yet.
    static int running();
    // Cancels every worker still running and waits for their threads until the
    // deadline. True when none is left running.
    static bool shutdown(QDeadlineTimer deadline);
};

} // namespace media
