#pragma once

#include <atomic>
#include <memory>

#include <QDeadlineTimer>

class QString;
class QThread;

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
