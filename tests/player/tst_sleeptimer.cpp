/*
 * Checks the sleep timer without waiting for real time to pass. The timer reads its clock from a
 * variable in the fixture, so moving that variable changes the remaining time but ends nothing;
 * expiry comes only from the internal countdown, which runOut() triggers by hand. The tests follow
 * a timer from arming through re-arming to expiry or cancelling and watch its state, signals and
 * log lines together. Further tests cover the limit on long durations, the text for the remaining
 * time and the shared instance.
 */
#include <climits>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/logcapture.h"
#include "player/engine/sleeptimer.h"

using testsupport::LogCapture;

using player::SleepTimer;

namespace {

constexpr qint64 kStart = 1'700'000'000'000; // a fixed wall-clock time, in ms

// A sleep timer on a clock the test sets; its countdown runs out only when the
// test fires it.
struct Fixture {
    // Declaration order matters: the timer's clock reads this member through the captured pointer,
    // and the spies need the timer, so each has to be constructed before what uses it. For the
    // same reason a Fixture must stay where it was created; a copy's clock would still read the
    // original.
    qint64 now = kStart;
    SleepTimer timer{nullptr, SleepTimer::Config{[this] { return now; }}};
    QSignalSpy changed{&timer, &SleepTimer::changed};
    QSignalSpy fired{&timer, &SleepTimer::fired};

    // Found by object name, so renaming the child in the timer makes this return null;
    // idleAtFirst() checks for that.
    QTimer *countdown() const { return timer.findChild<QTimer *>(QStringLiteral("sleepTimerCountdown")); }
    // The countdown's timeout, as when its interval has passed.
    void runOut()
    {
        QVERIFY(countdown()->isActive());
        // A single-shot QTimer is already inactive when its timeout is delivered, so it is stopped
        // first to give the receiver the same state.
        countdown()->stop();
        // timeout is a private signal of QTimer and cannot be emitted from here, so it is invoked
        // by name.
        QMetaObject::invokeMethod(countdown(), "timeout");
    }
};

} // namespace

class TestSleepTimer : public QObject {
    Q_OBJECT

private slots:
    void idleAtFirst()
    {
        Fixture f;
        QVERIFY(!f.timer.isActive());
        QCOMPARE(f.timer.remainingSeconds(), 0);
        QCOMPARE(f.timer.deadlineMs(), 0);
        QVERIFY(f.countdown());
        QVERIFY(f.countdown()->isSingleShot());
        QVERIFY(!f.countdown()->isActive());
    }

    void nonPositiveDurationsAreIgnored_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
        // Has to be turned away before it is multiplied by 60,000, which would overflow an int.
        QTest::newRow("most negative") << INT_MIN;
    }
    void nonPositiveDurationsAreIgnored()
    {
        QFETCH(int, minutes);
        Fixture f;
        LogCapture log;
        f.timer.arm(minutes);
        QVERIFY(!f.timer.isActive());
        QCOMPARE(f.timer.deadlineMs(), 0);
        QVERIFY(!f.countdown()->isActive());
        // An ignored call leaves no trace: no signal, no log line and no deadline.
        QCOMPARE(f.changed.count(), 0);
        QVERIFY(log.texts(QStringLiteral("app")).isEmpty());
    }

    void armSetsDeadlineAndInterval()
    {
        Fixture f;
        LogCapture log;
        f.timer.arm(30);
        QVERIFY(f.timer.isActive());
        QCOMPARE(f.timer.minutes(), 30);
        // 30 minutes are 1,800,000 ms. The deadline comes from the injected clock, while the
        // countdown gets the same span as its interval.
        QCOMPARE(f.timer.deadlineMs(), kStart + 30 * 60'000);
        QCOMPARE(f.countdown()->interval(), 30 * 60'000);
        QVERIFY(f.countdown()->isActive());
        QCOMPARE(f.timer.remainingSeconds(), 1800);
        QCOMPARE(f.changed.count(), 1);
        QCOMPARE(f.fired.count(), 0);
        QCOMPARE(log.texts(QStringLiteral("app")), QStringList{QStringLiteral("sleep timer armed minutes=30")});
    }

    // Whole seconds, truncated, as the clock moves towards the deadline and past it.
    void remainingSeconds_data()
    {
        // Ten minutes are 600,000 ms. After 500 ms, 599,500 are left, which reads as 599; with 1
        // ms left the result is already 0 although the timer is still armed. Past the deadline it
        // stays at 0 and does not go negative.
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("seconds");
        QTest::newRow("at once") << qint64(0) << 600;
        QTest::newRow("half a second in") << qint64(500) << 599;
        QTest::newRow("1.5 s before") << qint64(600'000 - 1'500) << 1;
        QTest::newRow("1 ms before") << qint64(600'000 - 1) << 0;
        QTest::newRow("at the deadline") << qint64(600'000) << 0;
        QTest::newRow("past it") << qint64(700'000) << 0;
    }
    void remainingSeconds()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, seconds);
        Fixture f;
        f.timer.arm(10);
        f.now += elapsedMs;
        QCOMPARE(f.timer.remainingSeconds(), seconds);
        QVERIFY(f.timer.isActive()); // only the countdown ends it
    }

    // Arming again moves the deadline from now; the old countdown never fires.
    void rearmRestartsFromNow()
    {
        Fixture f;
        f.timer.arm(30);
        f.now += 5 * 60'000;
        f.timer.arm(10);
        // Five minutes had passed and ten were asked for, so the deadline is 15 minutes after the
        // start, not the old 30 and not 30 plus 10.
        QCOMPARE(f.timer.deadlineMs(), kStart + 15 * 60'000);
        QCOMPARE(f.countdown()->interval(), 10 * 60'000);
        QCOMPARE(f.timer.remainingSeconds(), 600);
        QCOMPARE(f.timer.minutes(), 10);
        QCOMPARE(f.changed.count(), 2);

        f.runOut();
        QCOMPARE(f.fired.count(), 1);
        QVERIFY(!f.countdown()->isActive());
        // Gives a leftover timeout of the first arming the chance to be delivered; the count must
        // stay at 1.
        QCoreApplication::processEvents();
        QCOMPARE(f.fired.count(), 1);
    }

    // Extending a running timer keeps it armed throughout.
    void extendWhileArmed()
    {
        Fixture f;
        f.timer.arm(10);
        f.now += 9 * 60'000;
        QCOMPARE(f.timer.remainingSeconds(), 60);
        // The new duration replaces the minute that was left and is not added to it: 2700 seconds,
        // not 2760.
        f.timer.arm(45);
        QCOMPARE(f.timer.remainingSeconds(), 45 * 60);
        QVERIFY(f.timer.isActive());
        QCOMPARE(f.fired.count(), 0);
    }

    void expiry()
    {
        Fixture f;
        LogCapture log;
        f.timer.arm(20);
        QStringList order;
        // The spies count but do not show the order between two signals, so both handlers append
        // to one list. A receiver of changed thus learns of the idle state before fired arrives.
        connect(&f.timer, &SleepTimer::changed, &f.timer, [&] { order << QStringLiteral("changed"); });
        connect(&f.timer, &SleepTimer::fired, &f.timer, [&] {
            order << QStringLiteral("fired");
            // Receivers already see the idle timer.
            QVERIFY(!f.timer.isActive());
        });
        f.now += 20 * 60'000;
        f.runOut();
        QCOMPARE(order, (QStringList{QStringLiteral("changed"), QStringLiteral("fired")}));
        QVERIFY(!f.timer.isActive());
        QCOMPARE(f.timer.remainingSeconds(), 0);
        QCOMPARE(f.timer.deadlineMs(), 0);
        // The duration outlives the run, while the deadline and the remaining time go back to 0.
        QCOMPARE(f.timer.minutes(), 20);
        QVERIFY(log.texts(QStringLiteral("app")).contains(QStringLiteral("sleep timer fired minutes=20")));

        // The next arm starts afresh.
        f.timer.arm(5);
        QVERIFY(f.timer.isActive());
        QCOMPARE(f.timer.deadlineMs(), f.now + 5 * 60'000);
        QCOMPARE(f.timer.remainingSeconds(), 300);
    }

    void cancel()
    {
        Fixture f;
        LogCapture log;
        // Cancelling an idle timer is silent, so callers need not check isActive() first.
        f.timer.cancel();
        QCOMPARE(f.changed.count(), 0);
        QVERIFY(log.texts(QStringLiteral("app")).isEmpty());

        f.timer.arm(15);
        f.timer.cancel();
        QVERIFY(!f.timer.isActive());
        QCOMPARE(f.timer.deadlineMs(), 0);
        QCOMPARE(f.timer.remainingSeconds(), 0);
        QVERIFY(!f.countdown()->isActive());
        // One signal for arming and one for cancelling.
        QCOMPARE(f.changed.count(), 2);
        QCOMPARE(f.timer.minutes(), 15);
        QVERIFY(log.texts(QStringLiteral("app")).contains(QStringLiteral("sleep timer cancelled")));

        // A timeout already on its way after the cancel fires nothing.
        QMetaObject::invokeMethod(f.countdown(), "timeout");
        QCOMPARE(f.fired.count(), 0);
        QCOMPARE(f.changed.count(), 2);
    }

    // Minutes whose milliseconds do not fit an int are shortened to the
    // longest countdown the timer can run, instead of an interval that
    // overflows into a timer firing at once.
    void longDurationsAreShortened_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected");
        // The largest int is 2,147,483,647. 35791 minutes are 2,147,460,000 ms and fit; 35792
        // would be 2,147,520,000 and do not.
        QTest::newRow("the longest") << 35791 << 35791;
        QTest::newRow("one more") << 35792 << 35791;
        QTest::newRow("a year") << 525'600 << 35791;
        QTest::newRow("largest int") << INT_MAX << 35791;
    }
    void longDurationsAreShortened()
    {
        QFETCH(int, minutes);
        QFETCH(int, expected);
        Fixture f;
        f.timer.arm(minutes);
        QVERIFY(f.timer.isActive());
        QCOMPARE(f.timer.minutes(), expected);
        QCOMPARE(f.countdown()->interval(), expected * 60'000);
        QVERIFY(f.countdown()->interval() > 0);
        // The deadline follows the shortened duration, so it agrees with the interval. The sum is
        // made in 64 bits because the clock value alone exceeds an int.
        QCOMPARE(f.timer.deadlineMs(), kStart + qint64(expected) * 60'000);
        QCOMPARE(f.timer.remainingSeconds(), expected * 60);
        // Nothing fires at once.
        QCoreApplication::processEvents();
        QCOMPARE(f.fired.count(), 0);
    }

    void formatRemaining_data()
    {
        // Minutes are rounded up, so a running timer does not show 0m: 61 seconds give 2m, and
        // 3541 give 60 minutes, written as 1h with the zero minutes left out. Zero and negative
        // input give 0m.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("0m");
        QTest::newRow("1") << 1 << QStringLiteral("1m");
        QTest::newRow("60") << 60 << QStringLiteral("1m");
        QTest::newRow("61") << 61 << QStringLiteral("2m");
        QTest::newRow("3540") << 3540 << QStringLiteral("59m");
        QTest::newRow("3541") << 3541 << QStringLiteral("1h");
        QTest::newRow("3600") << 3600 << QStringLiteral("1h");
        QTest::newRow("3601") << 3601 << QStringLiteral("1h 1m");
        QTest::newRow("3900") << 3900 << QStringLiteral("1h 5m");
        QTest::newRow("5400") << 5400 << QStringLiteral("1h 30m");
        QTest::newRow("7200") << 7200 << QStringLiteral("2h");
        QTest::newRow("8 hours") << 28800 << QStringLiteral("8h");
        QTest::newRow("-30") << -30 << QStringLiteral("0m");
        QTest::newRow("-120") << -120 << QStringLiteral("0m");
        // 2,147,483,647 seconds round up to 35,791,395 minutes, which is 596,523 hours and 15
        // minutes. Rounding up by adding 59 to the int before dividing would overflow here.
        QTest::newRow("largest int") << INT_MAX << QStringLiteral("596523h 15m");
    }
    void formatRemaining()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(SleepTimer::formatRemaining(seconds), text);
    }

    void instanceIsOneChildOfTheApplication()
    {
        SleepTimer *timer = SleepTimer::instance();
        QVERIFY(timer);
        QCOMPARE(SleepTimer::instance(), timer);
        // As a child of the application it is destroyed with it, so the caller must not delete it.
        QCOMPARE(timer->parent(), QCoreApplication::instance());
        QVERIFY(!timer->isActive());
    }
};

// Provides the QCoreApplication that processEvents() and the shared instance's parent need,
// without requiring a display.
QTEST_GUILESS_MAIN(TestSleepTimer)
#include "tst_sleeptimer.moc"
