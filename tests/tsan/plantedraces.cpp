// A race planted on purpose, for scripts/sanitize.sh --thread: it proves that the
// suppressions of scripts/sanitize/tsan.supp hide only what is Qt's own. Each mode
// writes one plain int on a worker thread from code that Qt calls (a queued slot, a
// timer's handler, a future's continuation) while the main thread writes it too,
// with nothing ordering the two writes. ThreadSanitizer must report it; a
// suppression that matches a frame merely calling into the program would hide it.
//
//   plantedraces queued|timer|then
//
// The worker's write is in a function named after the mode (writeInQueuedSlot,
// writeInTimerHandler, writeInContinuation), which the check looks for in the report.
#include <atomic>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QFuture>
#include <QMetaObject>
#include <QPromise>
#include <QThread>
#include <QTimer>

// Of external linkage, so that the compiler keeps writes that nothing reads.
int g_planted = 0;

namespace {

// Set after the worker's write. Relaxed on both sides, so that waiting for it orders
// nothing for ThreadSanitizer: the two writes stay unordered, as they are.
std::atomic_bool g_workerWrote = false;

[[gnu::noinline]] void writeInQueuedSlot()
{
    g_planted = 1;
    g_workerWrote.store(true, std::memory_order_relaxed);
}

[[gnu::noinline]] void writeInTimerHandler()
{
    g_planted = 2;
    g_workerWrote.store(true, std::memory_order_relaxed);
}

[[gnu::noinline]] void writeInContinuation()
{
    g_planted = 3;
    g_workerWrote.store(true, std::memory_order_relaxed);
}

// The main thread's write, then a wait that lets the worker's write happen before
// the main thread does anything that could order it (posting the thread's quit).
[[gnu::noinline]] void writeOnMainThread()
{
    g_planted = 4;
    while (!g_workerWrote.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
}

// A thread with an event loop. Everything it is to run is set up and posted before
// it starts, so that the hand-over of that work is ordered by the thread's start.
struct Worker {
    QThread thread;
    QObject context;
    QTimer timer;

    Worker()
    {
        context.moveToThread(&thread);
        timer.moveToThread(&thread);
    }
    ~Worker()
    {
        thread.quit();
        thread.wait();
    }
};

void queued()
{
    Worker worker;
    QMetaObject::invokeMethod(
        &worker.context, [] { writeInQueuedSlot(); }, Qt::QueuedConnection);
    worker.thread.start();
    writeOnMainThread();
}

void timer()
{
    Worker worker;
    worker.timer.setSingleShot(true);
    worker.timer.setInterval(0);
    QObject::connect(&worker.timer, &QTimer::timeout, &worker.context, [] { writeInTimerHandler(); });
    QMetaObject::invokeMethod(&worker.timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    worker.thread.start();
    writeOnMainThread();
}

void then()
{
    QPromise<int> promise;
    QFuture<void> done = promise.future().then([](int) { writeInContinuation(); });
    promise.start();
    // The continuation runs on the thread that finishes the promise.
    QThread *finisher = QThread::create([&promise] {
        promise.addResult(1);
        promise.finish();
    });
    finisher->start();
    writeOnMainThread();
    finisher->wait();
    delete finisher;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "queued") == 0) {
        queued();
    } else if (std::strcmp(mode, "timer") == 0) {
        timer();
    } else if (std::strcmp(mode, "then") == 0) {
        then();
    } else {
        std::fprintf(stderr, "usage: plantedraces queued|timer|then\n");
        return 2;
    }
    return 0;
}
