/*
 * Downloads bodies from a local HTTP server under a byte cap and an overall deadline, and checks
 * the error, the message and the data the caller is left with. Each request passes through run(),
 * which copies the reply's final state into an Outcome before the reply is deleted; only the fetch
 * test takes the future-based way instead. The server's routes are set up once and shared by the
 * tests, and each test picks a route and its own limits. A limit of 0 is switched off, so a test
 * can hit one limit without the other interfering.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

// Size caps and overall deadlines of downloads, as every caller of the request
// options gets them.
class TestDownloadLimits : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Has to listen before the tests ask it for addresses, which initTestCase() sees to.
    LocalHttpServer m_server;

    // Filled when the reply finishes, so the tests can look at the values after the reply is gone.
    struct Outcome {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QString errorString;
        // Empty unless a cap or deadline ended the download.
        QString limitError;
        QByteArray body;     // what the caller read at the end
        qint64 streamed = 0; // what a caller reading on readyRead saw
        bool finished = false;
        // Counts the signal itself, because ending a download early must not report its end twice.
        int finishedCount = 0;
    };

    // Sends through the thread's manager, as the image cache and the guide do.
    Outcome run(const QString &path, const net::RequestOptions &options, bool readWhileArriving,
                QNetworkAccessManager *manager = nullptr, int waitMs = testsupport::workWaitMs())
    {
        QNetworkAccessManager *nam = manager ? manager : net::HttpClient::instance()->manager();
        QNetworkReply *reply = nam->get(net::makeRequest(m_server.url(path), options));
        // A manager of the caller's own gets its limits enforced by this explicit call; the shared
        // manager's replies get no such call here and must be limited without it.
        if (manager)
            net::guardReply(reply);
        Outcome o;
        // Reading at once keeps the reply's buffer small, so the cap has to count the bytes
        // received and not those waiting. The body then holds just what was left at the end.
        if (readWhileArriving)
            connect(reply, &QNetworkReply::readyRead, this, [&o, reply] { o.streamed += reply->readAll().size(); });
        // The handler writes into the local o by reference, so the signal must arrive before run()
        // returns.
        connect(reply, &QNetworkReply::finished, this, [&o, reply] {
            ++o.finishedCount;
            o.finished = true;
            o.error = reply->error();
            o.errorString = reply->errorString();
            o.limitError = net::limitError(reply);
            // Reading from a closed device would only give a warning, so the body stays empty in
            // that case.
            if (reply->isOpen())
                o.body = reply->readAll();
        });
        // Aborting makes a hanging reply finish with a cancellation error, so the test fails on
        // its comparison instead of blocking.
        if (!QTest::qWaitFor([&o] { return o.finished; }, waitMs))
            reply->abort();
        testsupport::drainEvents(); // a second finished would show up here
        reply->deleteLater();
        return o;
    }

    // Works on a copy of the options and changes just the two limits, so time-outs and the rest
    // stay as the given kind of caller gets them.
    static net::RequestOptions withLimits(net::RequestOptions options, qint64 maxBytes, qint64 deadlineMs)
    {
        options.maxBodyBytes = maxBytes;
        options.deadlineMs = deadlineMs;
        return options;
    }

private slots:
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QVERIFY(m_server.listen());
        HttpResponse endless;
        endless.body = QByteArray(64 * 1024, 'x');
        endless.endless = true;
        m_server.route("GET", QStringLiteral("/endless"), endless);
        // Twice the cap of 1 MB with its length announced, so the excess can be known before the
        // data arrives. The next route sends as much without a length, where only counting helps.
        m_server.route("GET", QStringLiteral("/big"), HttpResponse::text(QByteArray(2 * 1024 * 1024, 'b')));
        HttpResponse bigUnknown = HttpResponse::text(QByteArray(2 * 1024 * 1024, 'c'));
        bigUnknown.noContentLength = true;
        m_server.route("GET", QStringLiteral("/big-unknown"), bigUnknown);
        m_server.route("GET", QStringLiteral("/small"), HttpResponse::text(QByteArray(1000, 's')));
        // 4000 bytes in steps of 10 make 400 steps, and at 50 ms each the body takes 20 seconds.
        HttpResponse trickle = HttpResponse::text(QByteArray(4000, 't'));
        trickle.trickleBytes = 10;
        trickle.trickleIntervalMs = 50;
        m_server.route("GET", QStringLiteral("/trickle"), trickle);
    }

    // Covers bodies with and without an announced length, and callers that read along or wait for
    // the end.
    void bodyOverCapFails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("readWhileArriving");
        QTest::newRow("endless, read at end") << QStringLiteral("/endless") << false;
        QTest::newRow("endless, read while arriving") << QStringLiteral("/endless") << true;
        QTest::newRow("declared length over cap") << QStringLiteral("/big") << false;
        QTest::newRow("no length, read at end") << QStringLiteral("/big-unknown") << false;
        QTest::newRow("no length, read while arriving") << QStringLiteral("/big-unknown") << true;
    }
    void bodyOverCapFails()
    {
        QFETCH(QString, path);
        QFETCH(bool, readWhileArriving);
        const auto options = withLimits(net::xtreamRequestOptions(QString()), 1024 * 1024, 0);
        const Outcome o = run(path, options, readWhileArriving);
        QCOMPARE(o.finishedCount, 1);
        QCOMPARE(o.error, QNetworkReply::UnknownContentError);
        QCOMPARE(o.limitError, QStringLiteral("The download is larger than the allowed 1.0 MB."));
        QCOMPARE(o.errorString, o.limitError);
        // Bytes that came in before the cap was reached are not handed over, so no caller mistakes
        // them for a whole body.
        QVERIFY(o.body.isEmpty());
    }

    // The body has exactly as many bytes as the cap allows, so the cap itself must still pass.
    void bodyWithinCapIsDelivered()
    {
        const auto options = withLimits(net::imageRequestOptions(QString()), 1000, 5000);
        const Outcome o = run(QStringLiteral("/small"), options, false);
        QCOMPARE(o.error, QNetworkReply::NoError);
        QVERIFY(o.limitError.isEmpty());
        QCOMPARE(o.body.size(), 1000);
    }

    // Data keeps moving, so the idle transfer time-out never fires; the overall
    // deadline ends it.
    void stalledTrickleEndsAtDeadline()
    {
        auto options = withLimits(net::epgRequestOptions(QString()), 0, 400);
        // Makes sure the idle time-out is far longer than the deadline of 400 ms; otherwise the
        // test could pass for the wrong reason.
        QCOMPARE(options.timeoutMs, 20000);
        QElapsedTimer clock;
        clock.start();
        const Outcome o = run(QStringLiteral("/trickle"), options, true);
        // Well before the trickle's own end (20 s) and the idle time-out (20 s),
        // however loaded the machine.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(o.finishedCount, 1);
        QCOMPARE(o.error, QNetworkReply::TimeoutError);
        // The 400 ms are reported as 1 second, so the message never shows a deadline of 0 seconds
        // here.
        QCOMPARE(o.limitError, QStringLiteral("The download did not finish within the allowed 1 seconds."));
        QVERIFY(o.body.isEmpty());
    }

    // The request bypasses the shared manager, so the cap can only work through guardReply().
    void ownManagerGuardedOnRequest()
    {
        QNetworkAccessManager own;
        const auto options = withLimits(net::appRequestOptions(), 1024 * 1024, 0);
        const Outcome o = run(QStringLiteral("/endless"), options, false, &own);
        QCOMPARE(o.error, QNetworkReply::UnknownContentError);
        QVERIFY(!o.limitError.isEmpty());
    }

    void fetchReportsLimit()
    {
        const auto options = withLimits(net::xtreamRequestOptions(QString()), 1024 * 1024, 0);
        QFuture<net::Response> future =
            net::HttpClient::instance()->fetch(m_server.url(QStringLiteral("/endless")), options);
        // Waits by running the event loop, because result() on an unfinished future would block
        // the thread.
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), testsupport::workWaitMs());
        try {
            // A failed fetch stores an exception in the future and result() throws it here;
            // returning normally is the failure.
            future.result();
            QFAIL("an endless body must not be delivered");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Request to %1 failed: The download is larger than the allowed 1.0 MB.")
                         .arg(m_server.url(QStringLiteral("/endless")).toDisplayString()));
        }
    }
};

QTEST_GUILESS_MAIN(TestDownloadLimits)
#include "tst_downloadlimits.moc"
