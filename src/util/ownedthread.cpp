#include "util/ownedthread.h"

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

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
    void markLetEnd() { m_letEnd.store(true); }
    bool isLetEnd() const { return m_letEnd.load(); }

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
    std::atomic<bool> m_letEnd{false};
};

// Whether the kernel thread still exists (signal 0 only checks).
bool systemThreadAlive(pid_t id)
{
    return ::syscall(SYS_tgkill, ::getpid(), id, 0) == 0 || errno != ESRCH;
}

// Bounds the wait for the thread's last clean-up; it takes microseconds.
constexpr int kSystemExitWaitMs = 10000;
// Between two looks at a finished thread whose operating-system thread still
// runs its last clean-up.
constexpr int kEndPollMs = 1;

// The threads given to letEnd; application thread only.
std::vector<OwnedThread> &ending()
{
    static std::vector<OwnedThread> threads;
    return threads;
}

// Stops the threads that have ended: no wait.
void stopEnded()
{
    std::vector<OwnedThread> &threads = ending();
    std::erase_if(threads, [](const OwnedThread &thread) { return hasEnded(thread.get()); });
    if (!threads.empty()) {
        bool finishing = false;
        for (const OwnedThread &thread : threads)
            finishing = finishing || thread->isFinished();
        // A finished thread's last clean-up takes microseconds; the others
        // call again as they finish.
        if (finishing)
            QTimer::singleShot(kEndPollMs, QCoreApplication::instance(), stopEnded);
    }
}

// The application's end: what still runs is waited for, as an owner would.
void stopAllEnding()
{
    ending().clear();
}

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

void letEnd(OwnedThread thread)
{
    if (!thread)
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !thread->isRunning()) {
        thread.reset();
        return;
    }
    static const bool atEnd = [] {
        qAddPostRoutine(stopAllEnding);
        return true;
    }();
    Q_UNUSED(atEnd);
    if (auto *owned = dynamic_cast<OwnedQThread *>(thread.get()))
        owned->markLetEnd();
    QObject::connect(thread.get(), &QThread::finished, QCoreApplication::instance(), stopEnded, Qt::QueuedConnection);
    // One that finished before it was watched is looked at once.
    if (thread->isFinished())
        QTimer::singleShot(0, QCoreApplication::instance(), stopEnded);
    ending().push_back(std::move(thread));
}

bool onThreadLetEnd()
{
    const auto *owned = dynamic_cast<const OwnedQThread *>(QThread::currentThread());
    return owned && owned->isLetEnd();
}

int endingThreads()
{
    if (!QCoreApplication::instance())
        return 0;
    std::erase_if(ending(), [](const OwnedThread &thread) { return hasEnded(thread.get()); });
    return int(ending().size());
}

void moveToOwnedThread(QObject *worker, const OwnedThread &thread)
{
    worker->moveToThread(thread.get());
    QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
}

} // namespace util
