#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QFuture>
#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "support/waitbounds.h"
#include "util/futures.h"

namespace {

struct CustomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T, typename E>
QFuture<T> failed(const E &e)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(e));
    promise.finish();
    return promise.future();
}

template <typename T>
void waitFinished(const QFuture<T> &f)
{
    QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), testsupport::workWaitMs());
}

// How long either side of the hand-over below spins: far more than the other side
// takes to answer when both have a core, far less than a scheduler's time slice.
constexpr auto kSpin = std::chrono::microseconds(50);

void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

void settle(QPromise<int> &promise, bool fail)
{
    if (fail)
        promise.setException(std::make_exception_ptr(CustomError("failed")));
    else
        promise.addResult(1);
}

// A thread that finishes each promise handed to it the moment it sees it, so that
// the finish meets whatever the handing thread does next to the same future.
//
// Neither side waits for the other for long: when both threads have a core, the
// hand-over takes a fraction of a microsecond; when the cores are shared and the
// finishing thread has none just then, the handing thread takes the promise back
// and finishes it itself (a round without the race) rather than spin through the
// other thread's turn or sleep until the scheduler brings it back. The finishing
// thread sleeps while nothing comes.
class Finisher {
public:
    explicit Finisher(bool fail)
        : m_fail(fail)
        , m_thread(QThread::create([this] { run(); }))
    {
        m_thread->start();
    }
    ~Finisher()
    {
        m_slot.store(&m_stop);
        m_slot.notify_all();
        m_thread->wait();
        // Qt's wait is not a join that ThreadSanitizer sees.
        util::handoff::acquire(this);
    }

    // Returns once the thread has taken the promise, which it may be finishing
    // already, or once this thread has finished it itself.
    void finish(QPromise<int> *promise)
    {
        m_slot.store(promise);
        m_slot.notify_all();
        const auto until = std::chrono::steady_clock::now() + kSpin;
        while (m_slot.load() == promise) {
            if (std::chrono::steady_clock::now() >= until) {
                QPromise<int> *expected = promise;
                if (m_slot.compare_exchange_strong(expected, nullptr)) {
                    settle(*promise, m_fail);
                    promise->finish();
                    ++m_finishedHere;
                }
                return;
            }
            relax();
        }
    }

    // The rounds that went without the race: on shared cores, many of them.
    int finishedHere() const { return m_finishedHere; }

private:
    void run()
    {
        for (;;) {
            QPromise<int> *promise = waitForPromise();
            if (promise == &m_stop)
                break;
            if (!m_slot.compare_exchange_strong(promise, nullptr))
                continue; // taken back
            settle(*promise, m_fail);
            // A pause of a few microseconds at most, longer each round, so that the
            // finish sweeps over everything the other thread does in the meantime.
            for (int i = 0; i < (m_round % 128) * 32; ++i)
                m_sink = i;
            ++m_round;
            promise->finish();
        }
        util::handoff::release(this);
    }

    // Spins a while for the next promise, so that it is taken at once, then sleeps
    // until one comes, and spins again after each wake-up.
    QPromise<int> *waitForPromise()
    {
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + kSpin;
            do {
                if (QPromise<int> *promise = m_slot.load())
                    return promise;
                relax();
            } while (std::chrono::steady_clock::now() < until);
            m_slot.wait(nullptr);
        }
    }

    const bool m_fail;
    std::atomic<QPromise<int> *> m_slot = nullptr;
    QPromise<int> m_stop;   // never started: its address in the slot ends the thread
    int m_finishedHere = 0; // the handing thread's own
    int m_round = 0;        // the finishing thread's own
    volatile int m_sink = 0;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

class TestFutures : public QObject {
    Q_OBJECT

private slots:
    // Attaching to a future that another thread is finishing at that instant: Qt
    // 6.4's own continuations then run twice, once on a promise already moved on.
    // Each continuation must run exactly once, with the value or the failure.
    void attachWhileAnotherThreadFinishes_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::newRow("then") << false;
        QTest::newRow("on failed") << true;
    }

    void attachWhileAnotherThreadFinishes()
    {
        QFETCH(bool, failure);
        constexpr int kRounds = 20000;
        QObject context;
        std::vector<std::unique_ptr<QPromise<int>>> promises;
        std::vector<QFuture<int>> results;
        promises.reserve(kRounds);
        results.reserve(kRounds);
        int runs = 0;
        {
            Finisher finisher(failure);
            for (int i = 0; i < kRounds; ++i) {
                auto &promise = promises.emplace_back(std::make_unique<QPromise<int>>());
                promise->start();
                const QFuture<int> source = promise->future();
                finisher.finish(promise.get());
                if (failure) {
                    results.push_back(util::onFailedOn(source, &context, [&runs](const CustomError &) {
                        ++runs;
                        return 2;
                    }));
                } else {
                    results.push_back(util::thenOn(source, &context, [&runs](int v) {
                        ++runs;
                        return v + 1;
                    }));
                }
            }
            qInfo("%d of %d promises were finished on the other thread", kRounds - finisher.finishedHere(), kRounds);
        }
        QTRY_VERIFY_WITH_TIMEOUT(results.back().isFinished(), testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(runs, kRounds, testsupport::workWaitMs());
        for (const QFuture<int> &result : results) {
            QVERIFY(result.isFinished());
            QCOMPARE(result.result(), 2);
        }
    }

    // The context goes right after the attach, while another thread finishes the
    // source: the work either ran (before the context went) or never runs, and the
    // result always ends, cancelled when the work was dropped.
    void contextDestroyedWhileAnotherThreadFinishes()
    {
        constexpr int kRounds = 5000;
        std::vector<std::unique_ptr<QPromise<int>>> promises;
        std::vector<QFuture<int>> results;
        promises.reserve(kRounds);
        results.reserve(kRounds);
        int runs = 0;
        {
            Finisher finisher(false);
            for (int i = 0; i < kRounds; ++i) {
                auto *context = new QObject;
                auto &promise = promises.emplace_back(std::make_unique<QPromise<int>>());
                promise->start();
                const QFuture<int> source = promise->future();
                finisher.finish(promise.get());
                results.push_back(util::thenOn(source, context, [&runs](int v) {
                    ++runs;
                    return v;
                }));
                if (i % 2 == 0)
                    QCoreApplication::processEvents();
                delete context;
            }
            qInfo("%d of %d promises were finished on the other thread", kRounds - finisher.finishedHere(), kRounds);
        }
        QCoreApplication::processEvents();
        int cancelled = 0;
        for (const QFuture<int> &result : results) {
            QTRY_VERIFY_WITH_TIMEOUT(result.isFinished(), testsupport::workWaitMs());
            if (result.isCanceled())
                ++cancelled;
            else
                QCOMPARE(result.result(), 1);
        }
        QCOMPARE(runs + cancelled, kRounds);
    }

    void continuationRunsOnContextThread()
    {
        QObject context;
        QThread *ranOn = nullptr;
        QFuture<int> source = QtConcurrent::run([] { return 20; });
        QFuture<int> result = util::thenOn(source, &context, [&](int v) {
            ranOn = QThread::currentThread();
            return v + 1;
        });
        waitFinished(result);
        QCOMPARE(result.result(), 21);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void continuationMayTakeTheFuture()
    {
        QObject context;
        QFuture<int> result = util::thenOn(failed<int>(CustomError("boom")), &context, [](QFuture<int> f) {
            try {
                return f.result();
            } catch (const CustomError &) {
                return -1;
            }
        });
        waitFinished(result);
        QCOMPARE(result.result(), -1);
    }

    void destroyedContextCancelsAndSkipsWork()
    {
        auto *context = new QObject;
        bool ran = false;
        QPromise<int> promise;
        promise.start();
        QFuture<int> result = util::thenOn(promise.future(), context, [&](int) {
            ran = true;
            return 0;
        });
        delete context;
        promise.addResult(1);
        promise.finish();
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void contextDestroyedAfterPostingDropsWork()
    {
        auto *context = new QObject;
        bool ran = false;
        QFuture<void> result = util::thenOn(QtFuture::makeReadyFuture(5), context, [&](int) { ran = true; });
        delete context; // the work was posted but never delivered
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void failurePropagatesPastValueContinuation()
    {
        QObject context;
        bool ran = false;
        QFuture<int> result = util::thenOn(failed<int>(CustomError("bad")), &context, [&](int v) {
            ran = true;
            return v;
        });
        waitFinished(result);
        QVERIFY(!ran);
        QVERIFY_THROWS_EXCEPTION(CustomError, result.result());
    }

    void exceptionThrownByContinuationFailsResult()
    {
        QObject context;
        QFuture<void> result =
            util::thenOn(QtFuture::makeReadyFuture(1), &context, [](int) { throw CustomError("from continuation"); });
        waitFinished(result);
        QVERIFY_THROWS_EXCEPTION(CustomError, result.waitForFinished());
    }

    void cancelledSourceCancelsResult()
    {
        QObject context;
        QPromise<int> promise;
        promise.start();
        bool ran = false;
        QFuture<int> result = util::thenOn(promise.future(), &context, [&](int v) {
            ran = true;
            return v;
        });
        promise.future().cancel();
        promise.finish();
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void onFailedHandlesMatchingType()
    {
        QObject context;
        QString seen;
        QFuture<int> result = util::onFailedOn(failed<int>(CustomError("typed")), &context, [&](const CustomError &e) {
            seen = QString::fromUtf8(e.what());
            return 7;
        });
        waitFinished(result);
        QCOMPARE(result.result(), 7);
        QCOMPARE(seen, QStringLiteral("typed"));
    }

    void onFailedPassesOtherOutcomesThrough()
    {
        QObject context;
        QFuture<int> ok =
            util::onFailedOn(QtFuture::makeReadyFuture(3), &context, [](const CustomError &) { return 0; });
        waitFinished(ok);
        QCOMPARE(ok.result(), 3);

        QFuture<int> other =
            util::onFailedOn(failed<int>(std::logic_error("other")), &context, [](const CustomError &) { return 0; });
        waitFinished(other);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, other.result());

        int calls = 0;
        QFuture<void> any = util::onFailedOn(failed<void>(std::logic_error("x")), &context, [&] { ++calls; });
        waitFinished(any);
        QCOMPARE(calls, 1);
        QVERIFY(!any.isCanceled());
    }
};

QTEST_GUILESS_MAIN(TestFutures)
#include "tst_futures.moc"
