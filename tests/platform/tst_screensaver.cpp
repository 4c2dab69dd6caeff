/*
 * Checks that nested screen saver holds turn into single D-Bus calls. A fake service on a private
 * session bus records each Inhibit and UnInhibit; the tests place and drop holds through the
 * platform functions, then take the recorded calls and compare them. The hold count lives in the
 * process and the cookie counter in the fake, so both carry over from test to test: each test has
 * to release what it holds, and the expected cookies depend on the order in which the tests run.
 */
#include <atomic>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QTest>

#include "platform/platform.h"
#include "support/privatesessionbus.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

struct Call {
    QString method;
    QVariantList arguments;
};

// Stands in for the desktop's screen saver on the private bus.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Hands over the calls and leaves the list empty, so each check sees only what came since the
    // last one. The mutex shared with record() lets calls arrive on another thread.
    QList<Call> takeCalls()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_calls, {});
    }
    void setRefusing(bool refusing) { m_refusing = refusing; }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        // Recorded before the refusal is decided, so a refused request still shows up in
        // takeCalls().
        record({QStringLiteral("Inhibit"), {application, reason}});
        if (m_refusing) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("inhibit refused"));
            // The error reply has already been sent, so this value does not reach the caller.
            return 0;
        }
        // The first answered request gets 7001; a refused one uses up no number.
        return ++m_nextCookie;
    }
    void UnInhibit(uint cookie) { record({QStringLiteral("UnInhibit"), {cookie}}); }

private:
    void record(const Call &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(call);
    }

    QMutex m_mutex;
    QList<Call> m_calls;
    // Set by the test and read in Inhibit() without the mutex, hence atomic.
    std::atomic<bool> m_refusing{false};
    uint m_nextCookie = 7000;
};

} // namespace

class TestScreenSaver : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::PrivateSessionBus m_bus;
    FakeScreenSaver *m_fake = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        m_fake = new FakeScreenSaver;
        QVERIFY(m_bus.serve(m_fake, QStringLiteral("org.freedesktop.ScreenSaver"),
                            QStringLiteral("/org/freedesktop/ScreenSaver")));
    }

    // Runs before each test. It resets the fake only; the platform's hold count is left as the
    // previous test ended it.
    void init()
    {
        m_fake->setRefusing(false);
        m_fake->takeCalls();
    }

    void releaseWithoutHoldDoesNothing()
    {
        platform::releaseScreenSaver();
        platform::releaseScreenSaver();
        QVERIFY(m_fake->takeCalls().isEmpty());
        // The count stayed at zero: the next hold inhibits at once.
        platform::inhibitScreenSaver();
        QCOMPARE(m_fake->takeCalls().size(), 1);
        platform::releaseScreenSaver();
        QCOMPARE(m_fake->takeCalls().size(), 1);
    }

    // The count goes 1, 2, 1, 0: only the first step sends Inhibit and only the last sends
    // UnInhibit.
    void holdsShareOneInhibit()
    {
        platform::inhibitScreenSaver();
        platform::inhibitScreenSaver();
        QList<Call> calls = m_fake->takeCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().method, QStringLiteral("Inhibit"));
        QCOMPARE(calls.first().arguments,
                 QVariantList({QStringLiteral("Ombrix Player"), QStringLiteral("Video playback")}));

        platform::releaseScreenSaver();
        QVERIFY(m_fake->takeCalls().isEmpty());
        platform::releaseScreenSaver();
        calls = m_fake->takeCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().method, QStringLiteral("UnInhibit"));
        // The cookie of this round's Inhibit answer (the previous round had 7001).
        QCOMPARE(calls.first().arguments, QVariantList({QVariant(uint(7002))}));
    }

    // A refusal yields no cookie, so there is nothing to hand back. The second hold does not ask
    // again either, as the count is already above zero.
    void refusedInhibitIsNotReleased()
    {
        m_fake->setRefusing(true);
        platform::inhibitScreenSaver();
        platform::inhibitScreenSaver();
        QCOMPARE(m_fake->takeCalls().size(), 1);
        platform::releaseScreenSaver();
        platform::releaseScreenSaver();
        QVERIFY(m_fake->takeCalls().isEmpty());

        // Back at zero, the next hold asks again.
        m_fake->setRefusing(false);
        platform::inhibitScreenSaver();
        platform::releaseScreenSaver();
        const QList<Call> calls = m_fake->takeCalls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(1).method, QStringLiteral("UnInhibit"));
    }

    void missingServiceIsIgnored()
    {
        const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
        m_bus.stopServing();
        m_fake = nullptr;
        // The name leaves the bus with some delay; the holds below must not meet the old service.
        QTRY_VERIFY_WITH_TIMEOUT(!QDBusConnection::sessionBus().interface()->isServiceRegistered(service),
                                 testsupport::workWaitMs());
        // Without a screen saver on the bus, holds and releases still count...
        platform::inhibitScreenSaver();
        platform::inhibitScreenSaver();
        platform::releaseScreenSaver();
        platform::releaseScreenSaver();

        // ... so once one is there again, the next hold asks it at once and its
        // release lets it go, with the cookie of its answer.
        m_fake = new FakeScreenSaver;
        QVERIFY(m_bus.serve(m_fake, service, QStringLiteral("/org/freedesktop/ScreenSaver")));
        platform::inhibitScreenSaver();
        platform::releaseScreenSaver();
        const QList<Call> calls = m_fake->takeCalls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).method, QStringLiteral("Inhibit"));
        QCOMPARE(calls.at(1).method, QStringLiteral("UnInhibit"));
        // The new fake counts from 7000 again, so its first answer is 7001, whatever the old one
        // had reached.
        QCOMPARE(calls.at(1).arguments, QVariantList({QVariant(uint(7001))}));
    }
};

QTEST_GUILESS_MAIN(TestScreenSaver)

#include "tst_screensaver.moc"
