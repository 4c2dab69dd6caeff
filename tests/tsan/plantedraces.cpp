// A race planted on purpose, for scripts/sanitize.sh --thread: it proves that the
// suppressions of scripts/sanitize/tsan.supp hide only what is Qt's own. Each mode
// writes one plain int on a worker thread from code that Qt calls (a queued slot, a
// timer's handler, a future's continuation) while the main thread writes it too,
// with nothing ordering the two writes. ThreadSanitizer must report it; a
// suppression that matches a frame merely calling into the program would hide it.
// Five modes prove the same of the shim that shows ThreadSanitizer how Qt orders a
// future's state and a connection's clean-up (scripts/sanitize/qtfuturesync.c).
// In two, the worker writes and lets go of a future (or drops a connection) of its
// own, the main thread lets go of another and reads: two unrelated futures or
// connections order nothing between their holders. In two, the worker finishes a
// promise, writes, and lets go of the promise; the main thread then takes the
// finished future over, in a continuation (util::thenOn, as the program does) or by
// reading its result, and reads. The finish orders only what came before it, and a
// holder's let-go orders nothing with a reader of the future. In one, the worker
// writes and drops a connection of an object whose destroyed() handler, connected
// by the main thread, reads as the main thread destroys the object: the handler
// runs before the object's end takes the lock that the disconnect held.
//
// Twelve modes have no race and must stay silent; in eleven, only Qt orders the two
// threads, with locks and counts that the shim shows ThreadSanitizer
// (scripts/sanitize/qtfuturesync.c, qtlockcalls.c). In one, a connection that the
// worker makes and drops while the main thread is sending a signal of the same
// sender, whose slot object the main thread then destroys as Qt cleans the sender's
// dropped connections up. In two, a connection that the worker makes, whose sender
// or receiver the main thread then destroys, and the slot object with it. In one, a
// handler of an object's destroyed() that the worker connects, which the main
// thread calls and destroys as it destroys the object. In one, the main thread
// destroys the receiver of a connection from the worker's sender, which tells the
// sender on the main thread, and the worker then destroys the sender. In one
// (endingsender), the main thread destroys such a receiver and reads the sender as
// it tells it, while the worker's end of the sender waits for the receiver's lock
// to take the connection off itself. In two, the
// worker, letting go of a future, is held after a release and before Qt's count
// goes down while the main thread reads the result and lets go of it too; the last
// holder then clears the results, and the worker frees the state. In one, the
// main thread and the worker take one QReadWriteLock in turn, the worker waiting
// while the main thread holds it, so that the lock's mutex is used: its lock and
// its unlock are both Qt's. In one (queuedcallable), a callable that the main
// thread runs as a queued call, which the worker then frees as it destroys the
// signalling object; in one (orphanedcallable), the same callable freed only as
// the object's own emission, within which the worker destroyed it, ends after the
// call. In the last (afterchild), a child process started
// with QProcess and ended, then a value handed over under a std::mutex: the child,
// started in the parent's memory, must not leave the main thread's state changed
// (scripts/sanitize/novfork.c).
//
//   plantedraces queued|timer|then|futures|orphans|finishedthen|finishedresult|
//                destroyed|orphanedelsewhere|senderendedelsewhere|
//                receiverendedelsewhere|destroyedelsewhere|notifiedsender|
//                endingsender|pausedresults|pausedholder|contendedlock|afterchild|queuedcallable|
//                orphanedcallable
//
// The worker's write is in a function named after the mode (writeInQueuedSlot,
// writeInTimerHandler, writeInContinuation, writeBeforeDroppingFuture,
// writeBeforeDroppingConnection, writeAfterFinishing, writeBeforeDisconnecting),
// which the check looks for in the report.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QProcess>
#include <QPromise>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include "util/futures.h"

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

[[gnu::noinline]] void writeAfterFinishing()
{
    g_planted = 7;
}

[[gnu::noinline]] void writeBeforeDisconnecting()
{
    g_planted = 8;
}

[[gnu::noinline]] void readOnMainThread()
{
    std::printf("planted value %d\n", g_planted);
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

// The worker finishes a promise with a result, writes, and only then lets go of the
// promise. The main thread waits (relaxed: that orders nothing) until the worker has
// let go, then takes the finished future over, in a continuation on its own thread
// or by reading the result, and reads. Qt orders the finish with both, and the
// write comes after it: nothing orders the write with the read.
enum class TakenOver {
    InContinuation,
    ByResult
};

void finished(TakenOver takenOver)
{
    auto *promise = new QPromise<int>;
    promise->start();
    const QFuture<int> future = promise->future();
    QObject context;
    QEventLoop loop;
    if (takenOver == TakenOver::InContinuation) {
        util::thenOn(future, &context, [&loop](int) {
            readOnMainThread();
            loop.quit();
        });
    }
    QThread *worker = QThread::create([promise] {
        promise->addResult(1);
        promise->finish();
        writeAfterFinishing();
        delete promise;
        g_workerWrote.store(true, std::memory_order_relaxed);
    });
    worker->start();
    while (!g_workerWrote.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    // Read before the join, which would order the two threads.
    if (takenOver == TakenOver::InContinuation) {
        loop.exec();
    } else {
        std::printf("result %d\n", future.result());
        readOnMainThread();
    }
    worker->wait();
    delete worker;
}

// The main thread connects a handler of `watched`'s destroyed() that reads; the
// worker writes and drops another connection of `watched`; then the main thread
// destroys `watched`. Qt calls the handler before the object's end takes the lock
// that the worker's disconnect held: nothing orders the write with the read.
void destroyedHandler()
{
    auto *watched = new QObject;
    QObject::connect(watched, &QObject::destroyed, watched, [] { readOnMainThread(); });
    const QMetaObject::Connection other = QObject::connect(watched, &QObject::objectNameChanged, watched, [] {});
    QThread *worker = QThread::create([other] {
        writeBeforeDisconnecting();
        QObject::disconnect(other);
        g_workerWrote.store(true, std::memory_order_relaxed);
    });
    worker->start();
    while (!g_workerWrote.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    // Read before the join, which would order the two threads.
    delete watched;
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

// No race: the worker connects a handler of `watched`'s destroyed() holding a text
// it wrote; then the main thread destroys `watched`, which calls the handler and
// destroys it, text and all. Relaxed atomics order nothing: only Qt's making of the
// connection, which the emission of destroyed() reads, does.
void destroyedConnectedElsewhere()
{
    auto *watched = new QObject;
    std::atomic_int step{0};
    QThread *worker = QThread::create([watched, &step] {
        std::string text(64, 'w');
        QObject::connect(watched, &QObject::destroyed, watched, [text] { std::printf("%s\n", text.c_str()); });
        step.store(1, std::memory_order_relaxed);
    });
    worker->start();
    while (step.load(std::memory_order_relaxed) != 1)
        QThread::yieldCurrentThread();
    delete watched;
    worker->wait();
    delete worker;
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

// Which of Qt's signal-slot locks guards an object's connections: one of a pool of
// 131 mutexes, chosen by the object's address as libQt6Core's signalSlotLock()
// does. Of two, Qt takes the one earlier in the pool first.
int lockOf(const void *object)
{
    constexpr unsigned kPool = 131;
    return int(unsigned(quintptr(object)) % (kPool * sizeof(void *)) / sizeof(void *));
}

// A sender that reads a member and its private part as a receiver's end asks for
// its meta-object, on the main thread, holding it there until its own end, on the
// worker, has begun.
class EndingSender : public QObject {
public:
    explicit EndingSender(std::atomic_int &step)
        : m_step(step)
    {
    }
    ~EndingSender() override
    {
        int told = 2;
        m_step.compare_exchange_strong(told, 3, std::memory_order_relaxed);
    }

    const QMetaObject *metaObject() const override
    {
        if (m_step.load(std::memory_order_relaxed) == 1) {
            m_step.store(2, std::memory_order_relaxed);
            while (m_step.load(std::memory_order_relaxed) != 3)
                QThread::yieldCurrentThread();
            // Time for the sender's end to take its own lock and wait for the
            // receiver's, which this thread holds.
            QThread::msleep(100);
            std::printf("sender kind %d\n", m_kind);
        }
        // As moc's own: a read of the private part, which the sender's end frees
        // before it is through.
        return d_ptr->metaObject ? d_ptr->dynamicMetaObject() : &staticMetaObject;
    }

private:
    std::atomic_int &m_step;
    int m_kind = 1;
};

// No race: the main thread destroys the receiver of a connection from a sender of
// the worker's, reading the sender as it tells it, while the worker destroys the
// sender. The sender's lock comes first in Qt's order, so the sender's end, which
// holds it, waits for the receiver's lock to take the connection off itself, in
// the moment the receiver's end gives its own lock up to take the sender's; then it
// frees the sender. Relaxed atomics order nothing: only the receiver's lock, which
// the main thread held as it read the sender, does.
int endingSender()
{
    // A receiver whose lock has others before it.
    auto *receiver = new QObject;
    while (lockOf(receiver) == 0) {
        QObject *spare = receiver;
        receiver = new QObject;
        delete spare;
    }
    std::atomic_int step{0};
    QThread *worker = QThread::create([receiver, &step] {
        // A sender whose lock comes before the receiver's (and is not the same).
        QList<EndingSender *> others;
        auto *sender = new EndingSender(step);
        while (lockOf(sender) >= lockOf(receiver)) {
            others.append(sender);
            sender = new EndingSender(step);
        }
        qDeleteAll(others);
        QObject::connect(sender, &QObject::objectNameChanged, receiver, [] {});
        step.store(1, std::memory_order_relaxed);
        while (step.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
        delete sender;
        step.store(4, std::memory_order_relaxed);
    });
    worker->start();
    while (step.load(std::memory_order_relaxed) != 1)
        QThread::yieldCurrentThread();
    delete receiver;
    // Waits for the worker's end before the join, which would order the two threads.
    while (step.load(std::memory_order_relaxed) != 4)
        QThread::yieldCurrentThread();
    worker->wait();
    delete worker;
    return 0;
}

// No race: the worker lets go of a future (its promise) while the main thread still
// holds it, and stops at one of its ThreadSanitizer releases as it lets go (the
// shim's, each just before Qt's count goes down; see __tsan_release below): the
// first, on the count of the results' holders, or the second, on the count of the
// state's holders. The main thread then reads the result under the state's lock
// and lets go of its own holder. Whichever thread is the last holder of the
// results clears them, and the worker, the last holder of the state, frees it.
// Only the two counts order the two threads (relaxed atomics order nothing), and
// the shim must order the clearing and the free after the other thread's use,
// however late after its release the worker's decrement comes.
enum class PausedAt {
    Results = 1,
    State = 2
};

thread_local int t_releasesToPause = 0;
std::atomic_int g_pauseStep = 0;

int pausedHolder(PausedAt pausedAt)
{
    auto *promise = new QPromise<int>;
    promise->start();
    promise->addResult(1);
    promise->finish();
    auto *held = new QFuture<int>(promise->future());
    QThread *worker = QThread::create([promise, pausedAt] {
        t_releasesToPause = static_cast<int>(pausedAt);
        delete promise;
        t_releasesToPause = 0;
        g_pauseStep.store(3, std::memory_order_relaxed);
    });
    worker->start();
    int step = 0;
    while ((step = g_pauseStep.load(std::memory_order_relaxed)) != 1 && step != 3)
        QThread::yieldCurrentThread();
    if (step == 3) {
        std::fprintf(stderr, "the worker let go of the state without a release\n");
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

// The worker's object signals the main thread, whose handler (a callable holding a
// value it reads) runs there as a queued call; the worker then destroys its object,
// which frees the callable on the worker. Qt orders the two with the callable's
// count, which the queued call's event holds until the call is done.
int queuedCallable()
{
    std::atomic<int> step{0};
    int seen = 0;
    auto *sender = new QObject;
    QObject receiver;
    QObject::connect(
        sender, &QObject::objectNameChanged, &receiver,
        [held = std::string(64, 'x'), &seen](const QString &) { seen = int(held.size()); }, Qt::QueuedConnection);
    QThread *worker = QThread::create([sender, &step] {
        sender->setObjectName(QStringLiteral("signalled"));
        while (step.load(std::memory_order_relaxed) != 1)
            QThread::yieldCurrentThread();
        delete sender;
        step.store(2, std::memory_order_relaxed);
    });
    sender->moveToThread(worker);
    worker->start();
    while (seen == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Lets the event go (its destructor runs as processEvents() deletes it) before
    // the worker frees the callable.
    step.store(1, std::memory_order_relaxed);
    while (step.load(std::memory_order_relaxed) != 2)
        QThread::yieldCurrentThread();
    worker->wait();
    delete worker;
    std::printf("seen %d\n", seen);
    return 0;
}

// A sender with a signal of its own, whose emission touches nothing of the sender
// once its handlers have run: a handler may destroy it.
class Signaller : public QObject {
    Q_OBJECT

signals:
    void fired();
};

// As queuedCallable, but the worker destroys its object within the object's own
// emission, before the main thread runs the call: the removed connection waits
// among the sender's orphans, held by the emission, and is freed with its callable
// once the emission ends, after the call. Qt orders the free by the callable's
// count there too.
int orphanedCallable()
{
    std::atomic<int> step{0};
    int seen = 0;
    auto *sender = new Signaller;
    QObject receiver;
    QObject::connect(
        sender, &Signaller::fired, &receiver, [held = std::string(64, 'x'), &seen] { seen = int(held.size()); },
        Qt::QueuedConnection);
    QObject::connect(sender, &Signaller::fired, [sender, &step] {
        delete sender;
        step.store(1, std::memory_order_relaxed);
        while (step.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
    });
    QThread *worker = QThread::create([sender, &step] {
        emit sender->fired();
        step.store(3, std::memory_order_relaxed);
    });
    sender->moveToThread(worker);
    worker->start();
    while (step.load(std::memory_order_relaxed) != 1)
        QThread::yieldCurrentThread();
    while (seen == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The event is gone once processEvents() is back; the emission may end now.
    step.store(2, std::memory_order_relaxed);
    while (step.load(std::memory_order_relaxed) != 3)
        QThread::yieldCurrentThread();
    worker->wait();
    delete worker;
    std::printf("seen %d\n", seen);
    return 0;
}

// A child process started, then a value handed to the worker under a std::mutex,
// which ThreadSanitizer sees itself: QProcess's vfork-like start must leave the
// main thread's later unlocks ordering what it did before them.
int g_handed = 0;

int afterChild()
{
    QProcess child;
    child.start(QStringLiteral("/bin/true"), {});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "afterchild: the child did not run\n");
        return 3;
    }
    std::mutex lock;
    bool handed = false;
    QThread *worker = QThread::create([&lock, &handed] {
        for (;;) {
            const std::lock_guard<std::mutex> holding(lock);
            if (handed)
                break;
        }
        std::printf("handed %d\n", g_handed);
    });
    worker->start();
    g_handed = 42;
    {
        const std::lock_guard<std::mutex> holding(lock);
        handed = true;
    }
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

// ThreadSanitizer's release, taken over for the modes pausedresults and
// pausedholder (the program exports it, so that the preloaded shim's calls come
// here): the worker's release chosen as it lets go of its promise lets the main
// thread go on and waits until it has let go of its own holder. Every other release goes straight on to
// ThreadSanitizer's, found before any thread starts: a function's static, guarded
// on its first use, would order every later caller after the first one, and hide
// the planted races.
using Release = void (*)(void *);
Release g_release = nullptr;

extern "C" void __tsan_release(void *addr)
{
    if (!g_release)
        g_release = reinterpret_cast<Release>(dlsym(RTLD_NEXT, "__tsan_release"));
    if (t_releasesToPause > 0 && --t_releasesToPause == 0) {
        g_release(addr);
        g_pauseStep.store(1, std::memory_order_relaxed);
        while (g_pauseStep.load(std::memory_order_relaxed) != 2)
            QThread::yieldCurrentThread();
        return;
    }
    g_release(addr);
}

int main(int argc, char **argv)
{
    g_release = reinterpret_cast<Release>(dlsym(RTLD_NEXT, "__tsan_release"));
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
    } else if (std::strcmp(mode, "finishedthen") == 0) {
        finished(TakenOver::InContinuation);
    } else if (std::strcmp(mode, "finishedresult") == 0) {
        finished(TakenOver::ByResult);
    } else if (std::strcmp(mode, "destroyed") == 0) {
        destroyedHandler();
    } else if (std::strcmp(mode, "orphanedelsewhere") == 0) {
        orphanedElsewhere();
    } else if (std::strcmp(mode, "senderendedelsewhere") == 0) {
        endedElsewhere(Ended::Sender);
    } else if (std::strcmp(mode, "receiverendedelsewhere") == 0) {
        endedElsewhere(Ended::Receiver);
    } else if (std::strcmp(mode, "destroyedelsewhere") == 0) {
        destroyedConnectedElsewhere();
    } else if (std::strcmp(mode, "notifiedsender") == 0) {
        notifiedSender();
    } else if (std::strcmp(mode, "endingsender") == 0) {
        return endingSender();
    } else if (std::strcmp(mode, "pausedresults") == 0) {
        return pausedHolder(PausedAt::Results);
    } else if (std::strcmp(mode, "pausedholder") == 0) {
        return pausedHolder(PausedAt::State);
    } else if (std::strcmp(mode, "contendedlock") == 0) {
        contendedLock();
    } else if (std::strcmp(mode, "afterchild") == 0) {
        return afterChild();
    } else if (std::strcmp(mode, "queuedcallable") == 0) {
        return queuedCallable();
    } else if (std::strcmp(mode, "orphanedcallable") == 0) {
        return orphanedCallable();
    } else {
        std::fprintf(stderr, "usage: plantedraces queued|timer|then|futures|orphans|finishedthen|finishedresult|"
                             "destroyed|orphanedelsewhere|senderendedelsewhere|receiverendedelsewhere|"
                             "destroyedelsewhere|notifiedsender|endingsender|pausedresults|pausedholder|"
                             "contendedlock|"
                             "afterchild|queuedcallable|orphanedcallable\n");
        return 2;
    }
    return 0;
}

#include "plantedraces.moc"
