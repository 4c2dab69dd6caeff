/*
 * Plays the browser's side of the Apple sign-in flow: a FakeBrowser captures the start page the
 * flow opens, and the tests read the port of the loopback listener from its rport parameter. A
 * RawConnection then sends a callback to that port, or the flow is left to time out, be cancelled
 * or be started again. The outcome is read from the codeReceived, failed and cancelled signals,
 * and a flow that has ended must also have closed its listener. The time-out timer is found by
 * name among the flow's children, so the tests can inspect it and even make it run out.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <QTimer>
#include <QUrlQuery>

#include "account/appleoauth.h"
#include "fakebrowser.h"
#include "rawconnection.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// The start page is only examined as a URL here, so the host needn't exist.
const QString kBaseUrl = QStringLiteral("https://api.example.test");

// Gives 0 when the parameter is missing or not a number, and so also for the empty URL of a failed
// start. With "?rport=49152" it gives 49152.
quint16 rport(const QUrl &url)
{
    return quint16(QUrlQuery(url).queryItemValue(QStringLiteral("rport")).toUInt());
}

} // namespace

// The Apple browser flow: the service's start page with the listener's port, the
// hand-off code or error on the loopback listener, the time-out, cancel and restart.
class TestAppleOAuth : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensTheServiceStartPage_data();
    void opensTheServiceStartPage();
    void callbacks_data();
    void callbacks();
    void timesOutWithoutCallback();
    void cancelOnlyWhileWaiting();
    void restartWhileWaiting();

private:
    QUrl startFlow(const QString &baseUrl = kBaseUrl);

    testsupport::TestEnvironment m_env;
    // The browser has to be there before a flow starts and must outlive it. The member order
    // ensures this on destruction, and cleanup() follows the same order.
    std::unique_ptr<FakeBrowser> m_browser;
    std::unique_ptr<AppleOAuth> m_flow;
};

void TestAppleOAuth::init()
{
    m_browser = std::make_unique<FakeBrowser>();
    m_flow = std::make_unique<AppleOAuth>();
}

void TestAppleOAuth::cleanup()
{
    m_flow.reset();
    m_browser.reset();
}

// Returns a URL only if this start opened exactly one page. Otherwise the result is empty, and a
// page left over from an earlier start can't be mistaken for the new one.
QUrl TestAppleOAuth::startFlow(const QString &baseUrl)
{
    const qsizetype before = m_browser->opened().size();
    m_flow->start(baseUrl);
    return m_browser->opened().size() == before + 1 ? m_browser->opened().last() : QUrl();
}

void TestAppleOAuth::opensTheServiceStartPage_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << kBaseUrl << QStringLiteral("/v1/auth/oauth/apple/start");
    // Joined as text: a trailing slash doubles.
    QTest::newRow("trailing slash") << kBaseUrl + QLatin1Char('/') << QStringLiteral("//v1/auth/oauth/apple/start");
}

void TestAppleOAuth::opensTheServiceStartPage()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, path);
    const QUrl opened = startFlow(baseUrl);
    QCOMPARE(opened.host(), QStringLiteral("api.example.test"));
    QCOMPARE(opened.path(), path);
    const QUrlQuery query(opened);
    // The port is the only parameter; the flow sends no state, and the callbacks below don't need
    // one either.
    QCOMPARE(query.queryItems().size(), 1);
    QVERIFY(rport(opened) > 0);
    // The listener must already be accepting once start() returns, since the browser may call back
    // at any time from then on.
    QVERIFY(isListening(rport(opened)));

    auto *timer = m_flow->findChild<QTimer *>(QLatin1String(AppleOAuth::kTimeoutTimerName));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The default time-out is 300000 ms, which is five minutes.
    QCOMPARE(timer->interval(), 300000);
}

// The answer column is a fragment looked for in the page, not the whole page. Each row leads to
// exactly one of the three signals.
void TestAppleOAuth::callbacks_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("code");    // codeReceived, or empty
    QTest::addColumn<QString>("failure"); // failed, or empty
    QTest::addColumn<bool>("cancelled");

    // "%2B" has to be decoded, so h%2B1 arrives as h+1. The path /done differs from the /cb of
    // other rows, as the path plays no part in the verdict.
    QTest::newRow("hand-off code, no state")
        << QByteArray("GET /done?code=h%2B1 HTTP/1.1\r\n\r\n") << QByteArray("You're signed in")
        << QStringLiteral("h+1") << QString() << false;
    QTest::newRow("error") << QByteArray("GET /cb?error=user_cancelled_authorize HTTP/1.1\r\n\r\n")
                           << QByteArray("Sign-in cancelled") << QString() << QString() << true;
    // The code comes first in the query, so a parser that simply took the first parameter would
    // fail this row.
    QTest::newRow("error beats code") << QByteArray("GET /cb?code=h2&error=x HTTP/1.1\r\n\r\n")
                                      << QByteArray("No changes were made.") << QString() << QString() << true;
    QTest::newRow("neither") << QByteArray("GET /cb?state=s HTTP/1.1\r\n\r\n")
                             << QByteArray("<h1>Missing sign-in code.</h1>") << QString()
                             << QStringLiteral("Sign-in code missing from callback.") << false;
    // An empty line without a request line can't be parsed at all, which is reported differently
    // from a request that merely lacks its query.
    QTest::newRow("garbage") << QByteArray("\r\n") << QByteArray("<h1>Bad Request</h1>") << QString()
                             << QStringLiteral("Invalid sign-in callback request.") << false;
    QTest::newRow("no query") << QByteArray("GET /cb HTTP/1.1\r\n\r\n")
                              << QByteArray("<h1>Missing query parameters</h1>") << QString()
                              << QStringLiteral("Sign-in callback missing query parameters.") << false;
}

// Sends one raw request per row and checks the page, the signals and the clean-up that follows
// them.
void TestAppleOAuth::callbacks()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QString, code);
    QFETCH(QString, failure);
    QFETCH(bool, cancelled);

    QSignalSpy codeSpy(m_flow.get(), &AppleOAuth::codeReceived);
    QSignalSpy failedSpy(m_flow.get(), &AppleOAuth::failed);
    QSignalSpy cancelledSpy(m_flow.get(), &AppleOAuth::cancelled);
    const quint16 port = rport(startFlow());
    RawConnection connection(port);
    QVERIFY(connection.waitConnected());
    connection.send(request);
    // The flow closes the connection after answering, so the response is complete from here on.
    QVERIFY(connection.waitClosed());
    // Even malformed callbacks get status 200; the reason is told in the page and in the signal.
    QVERIFY(connection.response().startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY2(connection.body().contains(answer), connection.body().constData());

    QCOMPARE(codeSpy.count(), code.isEmpty() ? 0 : 1);
    if (!code.isEmpty())
        QCOMPARE(codeSpy.first().first().toString(), code);
    QCOMPARE(failedSpy.count(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty())
        QCOMPARE(failedSpy.first().first().toString(), failure);
    QCOMPARE(cancelledSpy.count(), cancelled ? 1 : 0);
    // The listener serves a single callback, so the port must be closed after errors as well as
    // after a code.
    QVERIFY(!isListening(port));
    auto *timer = m_flow->findChild<QTimer *>(QLatin1String(AppleOAuth::kTimeoutTimerName));
    QVERIFY(timer && !timer->isActive());
    // Answered: cancel has nothing left to end.
    m_flow->cancel();
    QCOMPARE(cancelledSpy.count(), cancelled ? 1 : 0);
}

// First lets a flow run out with nobody connecting, then answers a second one before its time-out.
void TestAppleOAuth::timesOutWithoutCallback()
{
    AppleOAuth::Config config;
    config.timeoutMs = 100;
    m_flow = std::make_unique<AppleOAuth>(config);
    QSignalSpy failed(m_flow.get(), &AppleOAuth::failed);
    QSignalSpy cancelled(m_flow.get(), &AppleOAuth::cancelled);
    const quint16 port = rport(startFlow());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Sign in timed out. Please try again."));
    QVERIFY(!isListening(port));
    // The time-out has already ended the flow, so a cancel must not add a second outcome.
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 0);

    // A flow answered in time is not failed by its timer afterwards: the answer
    // stops it. (In time however loaded the machine.)
    config.timeoutMs = 60000;
    // Replaces the flow that timed out. The spies above belonged to that object, hence a new one
    // for this flow.
    m_flow = std::make_unique<AppleOAuth>(config);
    QSignalSpy laterFailed(m_flow.get(), &AppleOAuth::failed);
    const quint16 second = rport(startFlow());
    RawConnection connection(second);
    QVERIFY(connection.waitConnected());
    connection.send("GET /cb?code=late HTTP/1.1\r\n\r\n");
    QVERIFY(connection.waitClosed());
    // The stopped timer is the real proof: with a minute to run, the failure count would be 0 at
    // this point even if the timer were still going.
    auto *timer = m_flow->findChild<QTimer *>(QLatin1String(AppleOAuth::kTimeoutTimerName));
    QVERIFY(timer && !timer->isActive());
    QCOMPARE(laterFailed.count(), 0);
}

// Cancels before the start, during the wait and after the end; only the middle one may emit a
// signal.
void TestAppleOAuth::cancelOnlyWhileWaiting()
{
    QSignalSpy cancelled(m_flow.get(), &AppleOAuth::cancelled);
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 0);
    const quint16 port = rport(startFlow());
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!isListening(port));
    QVERIFY(!m_flow->findChild<QTimer *>(QLatin1String(AppleOAuth::kTimeoutTimerName))->isActive());
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 1);
}

// Starting again while waiting must silently replace the first flow: its listener closes, a new
// port opens and the time-out begins afresh.
void TestAppleOAuth::restartWhileWaiting()
{
    // Far beyond what the steps below take, however loaded the machine.
    AppleOAuth::Config config;
    config.timeoutMs = 60000;
    m_flow = std::make_unique<AppleOAuth>(config);
    QSignalSpy code(m_flow.get(), &AppleOAuth::codeReceived);
    QSignalSpy failed(m_flow.get(), &AppleOAuth::failed);
    QSignalSpy cancelled(m_flow.get(), &AppleOAuth::cancelled);
    const quint16 first = rport(startFlow());
    // The pointer is used again after the second start, so this relies on the flow keeping one
    // timer object and restarting it.
    auto *timer = m_flow->findChild<QTimer *>(QLatin1String(AppleOAuth::kTimeoutTimerName));
    QVERIFY(timer && timer->isActive());
    // When each time-out runs out, on one clock. Qt keeps a timer this long to
    // the whole second (its end may come up to a second early), and each reading
    // is taken so that a pause of this thread between its two halves can only
    // make the first end earlier and the second later.
    QElapsedTimer clock;
    clock.start();
    const qint64 firstReadAt = clock.elapsed();
    const qint64 firstEnd = firstReadAt + timer->remainingTime();
    // Longer than the one second that rounding can take away, so a restarted timer stays
    // distinguishable from one that kept running.
    QTest::qWait(1500);
    const quint16 second = rport(startFlow());
    QVERIFY(first != second);
    // A late callback for the first start page can no longer reach the flow.
    QVERIFY(!isListening(first));
    QVERIFY(isListening(second));
    QVERIFY(timer->isActive());
    // Say the first end is at 60000. Restarted at 1500 and rounded down to 59000 left, the second
    // end is 60500, a gap of 500 that clears the limit of 250. Without a restart about 58500 would
    // be left, giving 60000 again and a gap near 0.
    const qint64 remaining = timer->remainingTime();
    const qint64 secondEnd = remaining + clock.elapsed();
    // The time-out started over with the new flow: it runs out the second and a
    // half between the two starts later, less the rounding.
    QVERIFY2(secondEnd - firstEnd >= 250,
             qPrintable(QStringLiteral("ends %1 ms after the first flow's").arg(secondEnd - firstEnd)));
    // The abandoned first flow must not be reported as cancelled or failed.
    QCOMPARE(code.count() + failed.count() + cancelled.count(), 0);
    // Changes only when the timer fires, so the failure still comes through the flow's own
    // time-out handling, without a minute's wait.
    timer->start(0); // runs out now
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Sign in timed out. Please try again."));
    QVERIFY(!isListening(second));
}

QTEST_MAIN(TestAppleOAuth)
#include "tst_appleoauth.moc"
