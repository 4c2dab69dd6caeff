/*
 * Keeps a list of worker threads with their cancel flags so that shutdown can stop them together.
 * create makes a thread that deletes itself once finished, add records a thread, and finished or
 * deleted ones are pruned on each add, count and shutdown.
 */
#include "media/workerthreads.h"

#include <QList>
#include <QPointer>
#include <QThread>

#include "logger/logger.h"

namespace media {

namespace {

struct Entry {
    QPointer<QThread> thread;
    CancelToken token;
};

// GUI thread only, as the threads' own objects live and are deleted there.
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}

void prune()
{
    entries().removeIf([](const Entry &entry) { return !entry.thread || entry.thread->isFinished(); });
}

} // namespace

QThread *WorkerThreads::create(const QString &objectName)
{
    auto *thread = new QThread;
    thread->setObjectName(objectName);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return thread;
}

void WorkerThreads::quit(QObject *thread)
{
    if (auto *t = qobject_cast<QThread *>(thread))
        t->quit();
}

void WorkerThreads::add(QThread *thread, const CancelToken &token)
{
    prune();
    if (thread)
        entries().append(Entry{thread, token});
}

int WorkerThreads::running()
{
    prune();
    return int(entries().size());
}

bool WorkerThreads::shutdown(QDeadlineTimer deadline)
{
    prune();
    const QList<Entry> left = entries();
    for (const Entry &entry : left) {
        // The flag is needed besides quit, which only ends the event loop and cannot interrupt a
        // worker busy in run. The threads are all told before the first wait, so they wind down
        // side by side.
        if (entry.token)
            entry.token->store(1, std::memory_order_relaxed);
        if (entry.thread)
            entry.thread->quit();
    }
    int stuck = 0;
    // The deadline is one point in time shared by the waits, not a fresh allowance per thread.
    for (const Entry &entry : left) {
        // Deleting a thread object runs on this thread, so the pointer holds while waiting.
        if (entry.thread && !entry.thread->wait(deadline))
            ++stuck;
    }
    prune();
    if (stuck > 0)
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("media workers still running at shutdown count=%1").arg(stuck);
    return stuck == 0;
}

} // namespace media
