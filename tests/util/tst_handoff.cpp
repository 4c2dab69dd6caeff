#include <memory>

#include <QList>
#include <QTest>
#include <QThread>

#include "util/handoff.h"
#include "util/ownedthread.h"

// Work handed to another thread through util::post and util::postAndWait. Under
// scripts/sanitize.sh --thread these also show that the hand-over is ordered for
// ThreadSanitizer: the data crosses in plain containers and ints, which it would
// report as races if the marks were missing.
class TestHandoff : public QObject {
    Q_OBJECT

private slots:
    // Posted work runs on the receiver's thread, in posting order, and sees what the
    // caller built before posting; what it did is the caller's after postAndWait.
    void postedWorkRunsThereInOrder()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("tst-handoff"));
        auto *receiver = new QObject;
        util::moveToOwnedThread(receiver, thread);
        thread->start();

        QList<int> seen;
        QList<QThread *> threads;
        for (int i = 0; i < 50; ++i) {
            QList<int> batch(100, i); // written here, read there
            util::post(receiver, [&seen, &threads, batch] {
                seen.append(batch.first() + batch.last());
                threads.append(QThread::currentThread());
            });
        }
        int total = 0;
        util::postAndWait(receiver, [&seen, &total] {
            for (int value : std::as_const(seen))
                total += value;
        });
        QCOMPARE(seen.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(seen.at(i), 2 * i);
        QCOMPARE(total, 2 * (49 * 50 / 2));
        QCOMPARE(threads.count(thread.get()), 50);
    }

    // Work whose receiver is gone never runs, and what it held is let go with it.
    void workOfAGoneReceiverIsDropped()
    {
        auto held = std::make_shared<int>(0);
        auto *receiver = new QObject;
        bool ran = false;
        util::post(receiver, [held, &ran] { ran = true; });
        QCOMPARE(held.use_count(), 2);
        delete receiver;
        QCOMPARE(held.use_count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(TestHandoff)
#include "tst_handoff.moc"
