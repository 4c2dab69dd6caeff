#include <atomic>
#include <memory>

#include <sys/syscall.h>
#include <unistd.h>

#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "support/waitbounds.h"
#include "util/handoff.h"
#include "util/ownedthread.h"

namespace {

// Holds the end of the system thread that touched it: its destructor runs with the
// thread's other thread-local clean-up, after QThread has finished.
struct HeldThreadExit {
    QSemaphore *release = nullptr;
    ~HeldThreadExit()
    {
        if (release)
            release->acquire();
    }
};
thread_local HeldThreadExit heldThreadExit;

} // namespace

class TestOwnedThread : public QObject {
    Q_OBJECT

private slots:
    void namedAndNotStarted()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-worker"));
        QCOMPARE(thread->objectName(), QStringLiteral("tst-worker"));
        QVERIFY(!thread->isRunning());
        // Ending a thread that never ran neither blocks nor fails.
        thread.reset();
        QVERIFY(!thread);
    }

    // The holder's end waits for the work already posted, then for the thread,
    // so the worker is gone (deleted on QThread::finished) when it returns.
    void endingWaitsForPostedWorkAndTheWorker()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-worker"));
        auto *worker = new QObject;
        worker->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        QPointer<QObject> guard(worker);
        thread->start();

        QSemaphore started;
        QSemaphore release;
        std::atomic_bool finished = false;
        util::post(worker, [&] {
            started.release();
            release.acquire();
            finished = true;
        });
        QVERIFY(started.tryAcquire(1, 60000));
        release.release();
        thread.reset();
        QVERIFY(finished);
        QVERIFY(guard.isNull());
    }

    // Qt's threads are detached: after QThread::wait() the system thread still runs
    // its thread-local clean-up. Ending the holder waits for that too, so nothing of
    // the thread is left when, say, the process exits right after.
    void endingWaitsForTheSystemThread()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-worker"));
        QObject context;
        context.moveToThread(thread.get());
        thread->start();
        std::atomic<long> systemId = 0;
        util::postAndWait(&context, [&systemId] { systemId = ::syscall(SYS_gettid); });
        const QString task = QStringLiteral("/proc/self/task/%1").arg(systemId.load());
        QVERIFY(QFileInfo::exists(task));
        thread.reset();
        QVERIFY(!QFileInfo::exists(task));
    }

    // A thread that has finished has not ended while its system thread still runs its
    // clean-up: stopping it then would still wait.
    void endedOnlyOnceTheSystemThreadIsGone()
    {
        QSemaphore release; // outlives the thread, whose end takes from it
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-worker"));
        QObject context;
        context.moveToThread(thread.get());
        thread->start();
        const auto unhold = qScopeGuard([&release] { release.release(); });
        util::postAndWait(&context, [&release] { heldThreadExit.release = &release; });
        QVERIFY(!util::hasEnded(thread.get()));

        thread->quit();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), testsupport::workWaitMs());
        QVERIFY(!util::hasEnded(thread.get()));
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(util::hasEnded(thread.get()), testsupport::workWaitMs());
        thread.reset();
    }

    // An owner that must not wait for its worker's last work posts it with the
    // thread's quit and lets the thread end: it goes on at once, and the thread
    // is stopped once it has ended, its worker deleted.
    void lettingEndWaitsForNothing()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-worker"));
        auto *worker = new QObject;
        util::moveToOwnedThread(worker, thread);
        QPointer<QObject> guard(worker);
        thread->start();
        struct Hold {
            QSemaphore started;
            QSemaphore release;
            std::atomic_bool heldOut = false;
        };
        const auto hold = std::make_shared<Hold>(); // the thread's share outlives a failed test
        const auto letGo = qScopeGuard([hold] { hold->release.release(); });
        util::post(worker, [hold] {
            hold->started.release();
            hold->heldOut = !hold->release.tryAcquire(1, testsupport::workWaitMs());
            QThread::currentThread()->quit();
        });
        QVERIFY(hold->started.tryAcquire(1, testsupport::workWaitMs()));

        util::letEnd(std::move(thread));
        QVERIFY(!thread);
        QCOMPARE(util::endingThreads(), 1); // still inside its last work
        hold->release.release();
        QTRY_COMPARE_WITH_TIMEOUT(util::endingThreads(), 0, testsupport::workWaitMs());
        QVERIFY(guard.isNull());
        QVERIFY(!hold->heldOut);
    }

    void movingHandsOverTheThread()
    {
        util::OwnedThread first = util::makeOwnedThread(QStringLiteral("tst-worker"));
        first->start();
        QThread *raw = first.get();
        util::OwnedThread second = std::move(first);
        QVERIFY(!first);
        QCOMPARE(second.get(), raw);
        QVERIFY(second->isRunning());
        second.reset();
    }
};

QTEST_GUILESS_MAIN(TestOwnedThread)
#include "tst_ownedthread.moc"
