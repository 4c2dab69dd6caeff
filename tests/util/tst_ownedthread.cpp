#include <atomic>

#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "util/ownedthread.h"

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
        QMetaObject::invokeMethod(
            worker,
            [&] {
                started.release();
                release.acquire();
                finished = true;
            },
            Qt::QueuedConnection);
        QVERIFY(started.tryAcquire(1, 60000));
        release.release();
        thread.reset();
        QVERIFY(finished);
        QVERIFY(guard.isNull());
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
