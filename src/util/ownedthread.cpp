#include "util/ownedthread.h"

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include "util/handoff.h"

namespace util {

namespace {

// A QThread that notes its kernel thread id as it starts. QThread::wait() returns
// once the thread's event loop and Qt's clean-up are done, but the operating-system
// thread still runs its thread-local destructors (GLib's among them) afterwards, as
// Qt's threads are detached. The stopper waits for that end too, so a thread stopped
// just before the process exits cannot race the libraries' own tear-down.
class OwnedQThread : public QThread {
public:
    pid_t systemId() const { return m_systemId.load(); }

protected:
    void run() override
    {
        m_systemId.store(pid_t(::syscall(SYS_gettid)));
        // Made here, destroyed as the operating-system thread ends: after the event
        // loop, Qt's clean-up and the deletion of the objects that lived here.
        thread_local const EndOfThread end(this);
        QThread::run();
    }

private:
    // Everything the thread did is visible to the stopper that saw it end.
    struct EndOfThread {
        const QThread *thread;
        explicit EndOfThread(const QThread *t)
            : thread(t)
        {
        }
        ~EndOfThread() { handoff::release(thread); }
    };

    std::atomic<pid_t> m_systemId{0};
};

// Whether the kernel thread still exists (signal 0 only checks).
bool systemThreadAlive(pid_t id)
{
    return ::syscall(SYS_tgkill, ::getpid(), id, 0) == 0 || errno != ESRCH;
}

// Bounds the wait for the thread's last clean-up; it takes microseconds.
constexpr int kSystemExitWaitMs = 10000;

} // namespace

void ThreadStopper::operator()(QThread *thread) const
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    if (auto *owned = dynamic_cast<OwnedQThread *>(thread); owned && owned->systemId() > 0) {
        const QDeadlineTimer deadline(kSystemExitWaitMs);
        while (systemThreadAlive(owned->systemId()) && !deadline.hasExpired())
            QThread::usleep(200);
        handoff::acquire(thread);
    }
    delete thread;
}

OwnedThread makeOwnedThread(const QString &objectName)
{
    OwnedThread thread(new OwnedQThread);
    thread->setObjectName(objectName);
    return thread;
}

bool hasEnded(const QThread *thread)
{
    if (!thread->isFinished())
        return false;
    const auto *owned = dynamic_cast<const OwnedQThread *>(thread);
    return !owned || owned->systemId() <= 0 || !systemThreadAlive(owned->systemId());
}

void moveToOwnedThread(QObject *worker, const OwnedThread &thread)
{
    worker->moveToThread(thread.get());
    QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
}

} // namespace util
