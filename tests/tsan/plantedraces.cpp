// A race planted on purpose, for scripts/sanitize.sh --thread: it proves that the
// suppressions of scripts/sanitize/tsan.supp hide only what is Qt's own. Each mode
// writes one plain int on a worker thread from code that Qt calls (a queued slot, a
// timer's handler, a future's continuation) while the main thread writes it too,
// with nothing ordering the two writes. ThreadSanitizer must report it; a
// suppression that matches a frame merely calling into the program would hide it.
// Two modes prove the same of the shim that shows ThreadSanitizer how Qt orders a
// future's state and a connection's clean-up (scripts/sanitize/qtfuturesync.c):
// the worker writes and lets go of a future (or drops a connection) of its own, the
// main thread lets go of another and reads. Two unrelated futures or connections
// order nothing between their holders.
//
// Six modes have no race and must stay silent; in each, only Qt orders the two
// threads, with locks and counts that the shim shows ThreadSanitizer
// (scripts/sanitize/qtfuturesync.c, qtlockcalls.c). In one, a connection that the
// worker makes and drops while the main thread is sending a signal of the same
// sender, whose slot object the main thread then destroys as Qt cleans the sender's
// dropped connections up. In two, a connection that the worker makes, whose sender
// or receiver the main thread then destroys, and the slot object with it. In one,
// the main thread destroys the receiver of a connection from the worker's sender,
// which tells the sender on the main thread, and the worker then destroys the
// sender. In one, the worker, letting go of a future's state, is held between its
// acquire and Qt's decrement while the main thread reads the state and lets go of
// it too; whichever decrement comes last frees the state. In the last, the main
// thread and the worker take one QReadWriteLock in turn, the worker waiting while
// the main thread holds it, so that the lock's mutex is used: its lock and its
// unlock are both Qt's.
//
//   plantedraces queued|timer|then|futures|orphans|orphanedelsewhere|senderendedelsewhere|
//                receiverendedelsewhere|notifiedsender|pausedholder|contendedlock
//
// The worker's write is in a function named after the mode (writeInQueuedSlot,
// writeInTimerHandler, writeInContinuation, writeBeforeDroppingFuture,
// writeBeforeDroppingConnection), which the check looks for in the report.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>

#include <QCoreApplication>
#include <QFuture>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPromise>
#include <QReadWriteLock>
#include <QSemaphore>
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

[[gnu::noinline]] void writeBeforeDroppingFuture()
{
    g_planted = 5;
}

[[gnu::noinline]] void writeBeforeDroppingConnection()
{
    g_planted = 6;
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

void futures()
{
    auto *mine = new QPromise<int>;
    mine->start();
    QThread *worker = QThread::create([] {
        auto *own = new QPromise<int>;
        own->start();
        QFuture<int> ownFuture = own->future();
        writeBeforeDroppingFuture();
        own->finish();
        delete own;
        ownFuture = QFuture<int>();
        g_workerWrote.store(true, std::memory_order_relaxed);
    });
    worker->start();
    while (!g_workerWrote.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    mine->finish();
    delete mine;
    // Read before the join, which would order the two threads.
    std::printf("planted value %d\n", g_planted);
    worker->wait();
    delete worker;
}

// The worker drops a connection of a sender of its own, the main thread one of
// another sender, each cleaned up at once on its own thread; then the main thread
// reads. The connections order nothing between the two threads.
void orphans()
{
    QThread *worker = QThread::create([] {
        QObject sender;
        const QMetaObject::Connection connection =
            QObject::connect(&sender, &QObject::objectNameChanged, &sender, [] {});
        writeBeforeDroppingConnection();
        QObject::disconnect(connection);
        g_workerWrote.store(true, std::memory_order_relaxed);
    });
    worker->start();
    while (!g_workerWrote.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    QObject sender;
    QObject::disconnect(QObject::connect(&sender, &QObject::objectNameChanged, &sender, [] {}));
    // Read before the join, which would order the two threads.
    std::printf("planted value %d\n", g_planted);
    worker->wait();
    delete worker;
}

// No race: while the main thread sends a signal of `sender`, the worker connects a
// callable holding a text it wrote and drops the connection again; the sender's
// connections being in use, the connection waits among its dropped ones, and the
// main thread destroys the callable, text and all, as the signal ends. The steps
// are taken with relaxed atomics, which order nothing: only Qt's lock over the
// sender's connections does.
void orphanedElsewhere()
{
    QObject sender;
    std::atomic_int step{0};
    QThread *worker = QThread::create([&sender, &step] {
        while (step.load(std::memory_order_relaxed) != 1)
            QThread::yieldCurrentThread();
        std::string text(64, 'w');
        QObject::disconnect(QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                                             [text] { std::printf("%s", text.c_str()); }));
        step.store(2, std::memory_order_relaxed);
    });
    QObject::connect(&sender, &QObject::objectNameChanged, &sender, [&step] {
        step.store(1, std::memory_order_relaxed);
        while (step.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
    });
    worker->start();
    sender.setObjectName(QStringLiteral("sending"));
    worker->wait();
    delete worker;
}

// No race: the worker connects a callable holding a text it wrote to a signal of
// `sender`, with `receiver` as its context, and waits; the main thread then
// destroys the sender or the receiver, and with the connection the callable, text
// and all. Relaxed atomics order nothing: only Qt's lock over the connections
// does, which the worker took as it connected and the main thread as it ended the
// connection.
enum class Ended {
    Sender,
    Receiver
};

void endedElsewhere(Ended ended)
{
    auto *sender = new QObject;
    auto *receiver = new QObject;
    std::atomic_int step{0};
    QThread *worker = QThread::create([sender, receiver, &step] {
        std::string text(64, 'w');
        QObject::connect(sender, &QObject::objectNameChanged, receiver, [text] { std::printf("%s", text.c_str()); });
        step.store(1, std::memory_order_relaxed);
        while (step.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
    });
    worker->start();
    while (step.load(std::memory_order_relaxed) != 1)
        QThread::yieldCurrentThread();
    if (ended == Ended::Sender) {
        delete sender;
        sender = nullptr;
    } else {
        delete receiver;
        receiver = nullptr;
    }
    step.store(2, std::memory_order_relaxed);
    worker->wait();
    delete worker;
    delete sender;
    delete receiver;
}

// A sender that reads a member of its own when told that a connection of its went
// (QObject::disconnectNotify, which a receiver's destructor calls on its own
// thread): the program's code, whose accesses ThreadSanitizer sees.
class NotifiedSender : public QObject {
public:
    int dropped = 0;

protected:
    void disconnectNotify(const QMetaMethod &) override { std::printf("dropped %d\n", dropped); }
};

// No race: the main thread destroys the receiver of a connection from a sender of
// the worker's, which tells the sender on the main thread; then the worker
// destroys the sender. Relaxed atomics order nothing: only Qt's locks over the
// sender's connections do, which the main thread held as it took the connection
// off and the sender's destructor takes.
void notifiedSender()
{
    auto *receiver = new QObject;
    std::atomic_int step{0};
    QThread *worker = QThread::create([receiver, &step] {
        auto *sender = new NotifiedSender;
        QObject::connect(sender, &QObject::objectNameChanged, receiver, [] {});
        step.store(1, std::memory_order_relaxed);
        while (step.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
        delete sender;
        step.store(3, std::memory_order_relaxed);
    });
    worker->start();
    while (step.load(std::memory_order_relaxed) != 1)
        QThread::yieldCurrentThread();
    delete receiver;
    step.store(2, std::memory_order_relaxed);
    // Waits for the worker's end before the join, which would order the two threads.
    while (step.load(std::memory_order_relaxed) != 3)
        QThread::yieldCurrentThread();
    worker->wait();
    delete worker;
}

// No race: the worker lets go of a future's state (its promise) while the main
// thread still holds it, and stops just after ThreadSanitizer's acquire on the
// state as it lets go (see __tsan_acquire below); the main thread then reads the
// result under the state's lock, lets go of its own holder and goes on. Whichever
// of the two decrements Qt's count of holders last frees the state; only that
// count orders the two threads (relaxed atomics order nothing), and the shim must
// order the free after the other thread's use whatever comes between an acquire
// and the decrement.
std::atomic<void *> g_pauseAtAcquireOn = nullptr;
std::atomic_int g_pauseStep = 0;

int pausedHolder()
{
    auto *promise = new QPromise<int>;
    promise->start();
    promise->addResult(1);
    promise->finish();
    auto *held = new QFuture<int>(promise->future());
    void *state = &QFutureInterfaceBase::get(*held).mutex();
    g_pauseAtAcquireOn.store(state, std::memory_order_relaxed);
    QThread *worker = QThread::create([promise] {
        delete promise;
        g_pauseStep.store(3, std::memory_order_relaxed);
    });
    worker->start();
    int step = 0;
    while ((step = g_pauseStep.load(std::memory_order_relaxed)) != 1 && step != 3)
        QThread::yieldCurrentThread();
    if (step == 3) {
        std::fprintf(stderr, "the worker let go of the state without an acquire on it\n");
        worker->wait();
        delete worker;
        delete held;
        return 3;
    }
    std::printf("result %d\n", held->result());
    delete held;
    g_pauseStep.store(2, std::memory_order_relaxed);
    // Waits for the worker's end before the join, which would order the two threads.
    while (g_pauseStep.load(std::memory_order_relaxed) != 3)
        QThread::yieldCurrentThread();
    worker->wait();
    delete worker;
    return 0;
}

// The worker reads under the lock while the main thread holds it for writing: most
// of its reads wait, which puts the lock's mutex to use.
void contendedLock()
{
    constexpr int kRounds = 50;
    QReadWriteLock lock;
    QSemaphore writerHolds;
    QThread *worker = QThread::create([&lock, &writerHolds] {
        for (int round = 0; round < kRounds; ++round) {
            writerHolds.acquire();
            QReadLocker reading(&lock);
        }
    });
    worker->start();
    for (int round = 0; round < kRounds; ++round) {
        QWriteLocker writing(&lock);
        writerHolds.release();
        QThread::msleep(2);
    }
    worker->wait();
    delete worker;
}

} // namespace

// ThreadSanitizer's acquire, taken over for the mode pausedholder (the program
// exports it, so that the preloaded shim's calls come here): the next acquire on
// the state named in g_pauseAtAcquireOn, the worker's, lets the main thread go on
// and waits until it has let go of its own holder. Every other acquire goes
// straight on to ThreadSanitizer's, found before any thread starts: a function's
// static, guarded on its first use, would order every later caller after the
// first one, and hide the planted races.
using Acquire = void (*)(void *);
Acquire g_acquire = nullptr;

extern "C" void __tsan_acquire(void *addr)
{
    if (!g_acquire)
        g_acquire = reinterpret_cast<Acquire>(dlsym(RTLD_NEXT, "__tsan_acquire"));
    g_acquire(addr);
    void *armed = addr;
    if (addr && g_pauseAtAcquireOn.compare_exchange_strong(armed, nullptr, std::memory_order_relaxed)) {
        g_pauseStep.store(1, std::memory_order_relaxed);
        while (g_pauseStep.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
    }
}

int main(int argc, char **argv)
{
    g_acquire = reinterpret_cast<Acquire>(dlsym(RTLD_NEXT, "__tsan_acquire"));
    QCoreApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "queued") == 0) {
        queued();
    } else if (std::strcmp(mode, "timer") == 0) {
        timer();
    } else if (std::strcmp(mode, "then") == 0) {
        then();
    } else if (std::strcmp(mode, "futures") == 0) {
        futures();
    } else if (std::strcmp(mode, "orphans") == 0) {
        orphans();
    } else if (std::strcmp(mode, "orphanedelsewhere") == 0) {
        orphanedElsewhere();
    } else if (std::strcmp(mode, "senderendedelsewhere") == 0) {
        endedElsewhere(Ended::Sender);
    } else if (std::strcmp(mode, "receiverendedelsewhere") == 0) {
        endedElsewhere(Ended::Receiver);
    } else if (std::strcmp(mode, "notifiedsender") == 0) {
        notifiedSender();
    } else if (std::strcmp(mode, "pausedholder") == 0) {
        return pausedHolder();
    } else if (std::strcmp(mode, "contendedlock") == 0) {
        contendedLock();
    } else {
        std::fprintf(stderr, "usage: plantedraces queued|timer|then|futures|orphans|orphanedelsewhere|"
                             "senderendedelsewhere|receiverendedelsewhere|notifiedsender|pausedholder|contendedlock\n");
        return 2;
    }
    return 0;
}
