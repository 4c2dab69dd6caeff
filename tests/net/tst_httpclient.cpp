/*
 * Drives the HTTP client from a test class that serves as both sides of each exchange: a local
 * server lives on the test's thread and answers from canned routes while that thread's event loop
 * runs. Tests of the raw calls send a request and pass the reply to one helper, which spins the
 * loop and copies out the outcome. Tests of the future-based calls poll the future and then read
 * its result or the text of its exception. Routes are set once and kept, while settings and
 * recorded requests are cleared before every test function and data row, so none depends on what
 * an earlier one stored.
 */
#include <atomic>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/requestoptions.h"
#include "kindoptions.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "largebody.h"
#include "support/floodserver.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using net::RequestKind;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

namespace {

// Bounds of waits that only a hang reaches (a sanitizer build on a loaded machine is slow).
constexpr int kHangMs = 120000;

// The text a finished fetch failed with; empty when it delivered a response.
QString failureOf(QFuture<net::Response> &fetch)
{
    try {
        // result() rethrows the exception stored in the future. It also blocks on an unfinished
        // future, and the server answers through this thread's loop, so callers wait for
        // isFinished() first.
        fetch.result();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    }
    // A success and a failure with an empty what() look the same here, so a failing fetch must
    // carry a text to be noticed.
    return {};
}

} // namespace

// The per-thread HTTP client against a local server.
class TestHttpClient : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Shared by the test functions; its routes stay from initTestCase() on, and a test that needs
    // TLS or a closed port makes a server of its own.
    LocalHttpServer m_server;

    // Copied out of the reply, which is gone soon after. The status stays 0 when no HTTP answer
    // came, since the missing attribute converts to 0.
    struct Outcome {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int status = 0;
        QByteArray body;
        QUrl finalUrl;
    };

    // Runs the event loop until the reply ends and takes the reply over: the caller must not use
    // the pointer afterwards. A reply that outlasts the bound is aborted, so a hang shows up as
    // OperationCanceledError rather than blocking the test.
    static Outcome wait(QNetworkReply *reply, int timeoutMs = testsupport::workWaitMs())
    {
        // Set up before the check below. No events run between the two, so the signal cannot slip
        // through unseen.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that has already finished does not emit the signal again, and waiting for it
        // would use up the whole bound.
        if (!reply->isFinished() && !finished.wait(timeoutMs))
            reply->abort();
        Outcome o;
        o.error = reply->error();
        o.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted reply is closed, and reading a closed device gives a warning and no data; the
        // body then stays empty.
        if (reply->isOpen())
            o.body = reply->readAll();
        o.finalUrl = reply->url();
        reply->deleteLater();
        return o;
    }

private slots:
    void initTestCase()
    {
        // Has to come before init() makes its first QSettings, because the default format applies
        // to objects constructed afterwards.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QVERIFY(m_server.listen());
        m_server.route("GET", QStringLiteral("/ok"), HttpResponse::text("fine"));
        // Echoes type and body joined by a colon, so that one comparison on the client's side
        // covers both.
        m_server.route("POST", QStringLiteral("/post"), [](const HttpRequest &r) {
            return HttpResponse::text(r.header("content-type") + ':' + r.body);
        });
        // A 204 is in HTTP's success range but carries no content; fetchFailureMessages() relies
        // on fetch() treating it as a failure.
        m_server.route("GET", QStringLiteral("/empty"), HttpResponse::text(QByteArray(), "text/plain", 204));
        HttpResponse silent;
        silent.neverAnswer = true;
        m_server.route("GET", QStringLiteral("/silent"), silent);
        HttpResponse slow = HttpResponse::text("late");
        // Keeps a request open for a while, so that the two workers of oneClientPerThread()
        // overlap.
        slow.delayMs = 300;
        m_server.route("GET", QStringLiteral("/slow"), slow);
        HttpResponse redirect = HttpResponse::text(QByteArray(), "text/plain", 302);
        // A relative target is resolved against the request's own URL and so leads back to this
        // server.
        redirect.addHeader("Location", "/ok");
        m_server.route("GET", QStringLiteral("/moved"), redirect);
    }

    // Qt Test calls this before each test function and, for data-driven ones, before each row.
    // Without it an override saved by one row would reach the next, and the request counts would
    // add up.
    void init()
    {
        QSettings s;
        s.clear();
        s.sync();
        m_server.clearRequests();
    }

    void oneClientPerThread()
    {
        net::HttpClient *mine = net::HttpClient::instance();
        // A second call on the same thread must hand out the same object, not a new one.
        QCOMPARE(net::HttpClient::instance(), mine);
        QCOMPARE(mine->manager()->thread(), QThread::currentThread());

        // Two worker threads send at the same time, each through its own client, and
        // each client goes with its thread. What a worker notes is read here after its
        // thread has ended, a wait that only Qt's own lock orders: the notes are atomic.
        struct Worker {
            QThread thread;
            std::atomic<net::HttpClient *> client = nullptr;
            std::atomic<QNetworkAccessManager *> manager = nullptr;
            std::atomic<int> status{0};
            std::atomic<bool> clientDeleted{false};
        };
        Worker workers[2];
        const QUrl url = m_server.url(QStringLiteral("/slow"));
        for (Worker &w : workers) {
            // The QThread object lives in the test's thread although started is emitted in the new
            // one. With the default connection type the lambda would be queued to the test's
            // thread and would get that thread's client; a direct connection runs it in the
            // worker.
            QObject::connect(
                &w.thread, &QThread::started, &w.thread,
                [&w, url] {
                    net::HttpClient *client = net::HttpClient::instance();
                    w.client = client;
                    w.manager = client->manager();
                    // There is no context object, so the lambda runs directly in the thread that
                    // deletes the client. It writes into the worker entry, which therefore has to
                    // outlive the thread.
                    QObject::connect(client, &QObject::destroyed, [&w] { w.clientDeleted = true; });
                    QNetworkReply *reply = client->get(url, net::appRequestOptions());
                    QObject::connect(reply, &QNetworkReply::finished, reply, [&w, reply] {
                        w.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                        reply->deleteLater();
                        // Ends the worker's event loop, and with it the thread, once the answer is
                        // in; the deletion queued above is still handled as the thread finishes.
                        QThread::currentThread()->quit();
                    });
                },
                Qt::DirectConnection);
        }
        // Stops the threads whatever the outcome; the server needs this thread's loop.
        const auto stop = qScopeGuard([&workers] {
            // The guard is declared after the array and so runs before the array is destroyed.
            // That order matters: Qt ends the program when a QThread is destroyed while still
            // running.
            for (Worker &w : workers) {
                w.thread.quit();
                w.thread.wait();
            }
        });
        for (Worker &w : workers)
            w.thread.start();
        // Polling runs this thread's event loop, in which the server accepts and answers the
        // workers' requests; a plain wait() here would leave both without an answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(QStringLiteral("/slow")), 2, kHangMs);
        QTRY_VERIFY_WITH_TIMEOUT(workers[0].thread.isFinished() && workers[1].thread.isFinished(), kHangMs);
        // isFinished() is true as soon as the thread begins to finish; its clients go
        // with its storage a moment later, which wait() waits for.
        for (Worker &w : workers)
            QVERIFY(w.thread.wait(kHangMs));
        // Both must have been noted before the comparison below means anything: a null pointer
        // would also differ from the other client.
        QVERIFY(workers[0].client.load() && workers[1].client.load());
        // The workers' clients are already deleted, so the pointers are compared as addresses and
        // must not be dereferenced.
        QVERIFY(workers[0].client.load() != workers[1].client.load() && workers[0].client.load() != mine);
        QVERIFY(workers[0].manager.load() != workers[1].manager.load());
        for (Worker &w : workers) {
            QCOMPARE(w.status.load(), 200);
            QVERIFY(w.clientDeleted.load());
        }
    }

    // What each kind sends, with and without the playlist's own values and forced agents.
    void sentUserAgentAndTimeout_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<bool>("playlistOverride");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QByteArray>("agent");
        QTest::addColumn<int>("timeoutMs");
        const QByteArray fixed = "Ombrix Player (ombrixplayer.com)";
        const QByteArray app = "Ombrix Player/4.2.0 (linux; desktop)";
        QTest::newRow("app") << RequestKind::App << false << false << app << 30000;
        // The application's own requests take neither the playlist's values nor the forced agents:
        // agent and time-out equal those of the row above.
        QTest::newRow("app, override and forced") << RequestKind::App << true << true << app << 30000;
        QTest::newRow("api") << RequestKind::Api << false << false << fixed << 20000;
        QTest::newRow("api, override") << RequestKind::Api << true << false << QByteArray("My-Xtream/1") << 7000;
        // The two settings act separately: the forced agent wins over the playlist's, while the
        // playlist's 7 s time-out still applies.
        QTest::newRow("api, override and forced")
            << RequestKind::Api << true << true << QByteArray("Forced-Api") << 7000;
        QTest::newRow("epg") << RequestKind::Epg << false << false << fixed << 20000;
        QTest::newRow("epg, override") << RequestKind::Epg << true << false << QByteArray("My-Epg/1") << 8000;
        // Forcing an agent does not need a playlist override, and leaves the default of 20000 ms
        // alone.
        QTest::newRow("epg, forced") << RequestKind::Epg << false << true << QByteArray("Forced-Epg") << 20000;
        QTest::newRow("images") << RequestKind::Images << false << false << fixed << 10000;
        QTest::newRow("images, override") << RequestKind::Images << true << false << QByteArray("My-Images/1") << 9000;
        QTest::newRow("images, override and forced")
            << RequestKind::Images << true << true << QByteArray("Forced-Images") << 9000;
        // In Qt a transfer time-out of 0 means none. The override row below changes the agent
        // only.
        QTest::newRow("player") << RequestKind::Player << false << false << fixed << 0;
        QTest::newRow("player, override") << RequestKind::Player << true << false << QByteArray("My-Player/1") << 0;
    }
    void sentUserAgentAndTimeout()
    {
        QFETCH(RequestKind, kind);
        QFETCH(bool, playlistOverride);
        QFETCH(bool, forced);
        QFETCH(QByteArray, agent);
        QFETCH(int, timeoutMs);
        const QString id = QStringLiteral("pl-1");
        if (playlistOverride) {
            settings::ConnectionSettings c;
            c.uaXtream = QStringLiteral("My-Xtream/1");
            c.uaEpg = QStringLiteral("My-Epg/1");
            c.uaImages = QStringLiteral("My-Images/1");
            c.uaPlayer = QStringLiteral("My-Player/1");
            // Stored in seconds but compared in milliseconds: the 7 here is the 7000 of the "api,
            // override" row, and likewise 8 and 9 become 8000 and 9000.
            c.timeoutXtream = 7;
            c.timeoutEpg = 8;
            c.timeoutImages = 9;
            settings::saveConnection(id, c);
        }
        if (forced) {
            prefs::storeForcedUserAgents(QStringLiteral("Forced-Api"), QStringLiteral("Forced-Epg"),
                                         QStringLiteral("Forced-Images"), QStringLiteral("Forced-Player"));
        }
        const net::RequestOptions options = optionsForKind(kind, id);
        // Only the time-out is read from this request, which is never sent, so an empty URL will
        // do.
        QCOMPARE(net::makeRequest(QUrl(), options).transferTimeout(), timeoutMs);
        const Outcome o = wait(net::HttpClient::instance()->get(m_server.url(QStringLiteral("/ok")), options));
        QCOMPARE(o.status, 200);
        const QList<HttpRequest> seen = m_server.requests(QStringLiteral("/ok"));
        // Rules out a repeated request, and returns from the test before first() could be called
        // on an empty list.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().header("user-agent"), agent);
    }

    void postSendsBodyAndType()
    {
        const Outcome o =
            wait(net::HttpClient::instance()->post(m_server.url(QStringLiteral("/post")), "a=1",
                                                   "application/x-www-form-urlencoded", net::appRequestOptions()));
        QCOMPARE(o.body, QByteArray("application/x-www-form-urlencoded:a=1"));
    }

    void redirectsFollowedWhenNoLessSafe()
    {
        const Outcome o = wait(net::HttpClient::instance()->get(m_server.url(QStringLiteral("/moved")),
                                                                net::xtreamRequestOptions(QString())));
        QCOMPARE(o.error, QNetworkReply::NoError);
        QCOMPARE(o.body, QByteArray("fine"));
        // After a followed redirect the reply's URL is that of the last request, not the one first
        // asked for.
        QCOMPARE(o.finalUrl, m_server.url(QStringLiteral("/ok")));
    }

    void redirectFromHttpsToHttpRefused()
    {
        LocalHttpServer tls;
        QVERIFY(tls.listenTls());
        HttpResponse down = HttpResponse::text(QByteArray(), "text/plain", 302);
        // The target is an absolute http URL on the plain server, so following it would leave TLS.
        down.addHeader("Location", m_server.url(QStringLiteral("/ok")).toEncoded());
        tls.route("GET", QStringLiteral("/down"), down);
        // Needs a kind that accepts the test server's certificate. Otherwise the handshake would
        // fail first and the redirect would never be seen.
        const Outcome o = wait(
            net::HttpClient::instance()->get(tls.url(QStringLiteral("/down")), net::xtreamRequestOptions(QString())));
        QCOMPARE(o.error, QNetworkReply::InsecureRedirectError);
        // Shows that the redirect was refused before anything was sent, not merely reported as an
        // error after the target had been asked.
        QCOMPARE(m_server.requestCount(QStringLiteral("/ok")), 0);
    }

    // Provider servers often use self-signed certificates; the application's own
    // requests keep verification.
    void tlsVerificationPerKind_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("api") << RequestKind::Api << true;
        QTest::newRow("epg") << RequestKind::Epg << true;
        QTest::newRow("images") << RequestKind::Images << true;
        QTest::newRow("app") << RequestKind::App << false;
    }
    void tlsVerificationPerKind()
    {
        QFETCH(RequestKind, kind);
        QFETCH(bool, accepted);
        LocalHttpServer tls;
        QVERIFY(tls.listenTls());
        tls.route("GET", QStringLiteral("/secure"), HttpResponse::text("secret"));
        const Outcome o = wait(net::HttpClient::instance()->get(tls.url(QStringLiteral("/secure")),
                                                                optionsForKind(kind, QStringLiteral("p1"))));
        if (accepted) {
            QCOMPARE(o.error, QNetworkReply::NoError);
            QCOMPARE(o.body, QByteArray("secret"));
        } else {
            // The handshake fails before any HTTP is exchanged, so there can be no body either.
            QCOMPARE(o.error, QNetworkReply::SslHandshakeFailedError);
            QVERIFY(o.body.isEmpty());
        }
    }

    // A server that accepts and never answers ends in the kind's transfer time-out,
    // here the playlist's own 1 s.
    void stalledServerEndsInTimeout()
    {
        settings::ConnectionSettings c;
        c.timeoutEpg = 1;
        settings::saveConnection(QStringLiteral("p1"), c);
        const net::RequestOptions options = net::epgRequestOptions(QStringLiteral("p1"));
        QCOMPARE(options.timeoutMs, 1000);
        QElapsedTimer clock;
        // Started before the request is sent, so the measured time covers the whole time-out. The
        // lower bound of 900 ms leaves some room under the 1000 set.
        clock.start();
        const Outcome o = wait(net::HttpClient::instance()->get(m_server.url(QStringLiteral("/silent")), options));
        // Qt reports an expired transfer time-out with the same code as abort(), so this alone
        // would not tell it from wait() giving up; hence the check of the elapsed time too.
        QCOMPARE(o.error, QNetworkReply::OperationCanceledError);
        // Well before the guide's default 20 s, however loaded the machine.
        QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    }

    void fetchDeliversBody()
    {
        QFuture<net::Response> f = net::HttpClient::instance()->fetch(m_server.url(QStringLiteral("/ok")),
                                                                      net::xtreamRequestOptions(QString()));
        // Has to come before result(): the polling runs the event loop that the transfer needs,
        // whereas result() would block this thread.
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), testsupport::workWaitMs());
        const net::Response r = f.result();
        QCOMPARE(r.body, QByteArray("fine"));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.url, m_server.url(QStringLiteral("/ok")));
        // A local answer can take less than a millisecond, so 0 is a valid duration.
        QVERIFY(r.durationMs >= 0);
    }

    // A large body is handed over in an array of its own size, however it
    // came: readAll() would keep up to as much again allocated behind it.
    void fetchDeliversLargeBodyAtItsSize_data() { largebody::addRows(); }
    void fetchDeliversLargeBodyAtItsSize()
    {
        // Called before the fetch, since it provides the answer for /large; what it returns is the
        // body to expect.
        const QByteArray body = largebody::route(m_server);
        QFuture<net::Response> f = net::HttpClient::instance()->fetch(m_server.url(QStringLiteral("/large")),
                                                                      net::xtreamRequestOptions(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), testsupport::workWaitMs());
        const net::Response r = f.result();
        QVERIFY(r.body == body);
        // Equal capacity and size mean that no spare allocation is kept along with the body.
        QCOMPARE(r.body.capacity(), r.body.size());
    }

    // A body pouring in faster than it is read still ends at its size cap or
    // deadline, and the thread's next request goes through: the manager's own
    // thread would otherwise keep reading the flood and leave the abort waiting.
    void floodEndsAndNextFetchRuns_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("deadlineMs");
        // A 0 turns the other limit off, so each row can end in one way only: after 1 MiB, or
        // after 300 ms.
        QTest::newRow("size cap") << qint64(1024 * 1024) << qint64(0);
        QTest::newRow("deadline") << qint64(0) << qint64(300);
    }
    void floodEndsAndNextFetchRuns()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, deadlineMs);
        testsupport::FloodServer flood;
        // Set before listening, so that no connection can be answered ahead of release().
        flood.holdAnswer();
        QVERIFY(flood.listen());
        net::RequestOptions options = net::xtreamRequestOptions(QString());
        options.maxBodyBytes = maxBytes;
        options.deadlineMs = deadlineMs;
        QFuture<net::Response> ended = net::HttpClient::instance()->fetch(flood.url(), options);
        // The read bound is set once fetch() returns: the flood may come.
        flood.release();
        QTRY_VERIFY_WITH_TIMEOUT(ended.isFinished(), testsupport::workWaitMs());
        QVERIFY2(!failureOf(ended).isEmpty(), "the flood was delivered");
        // Waits until the server sees the connection closed: a failed future alone would not show
        // that the flood has stopped.
        QTRY_VERIFY_WITH_TIMEOUT(flood.clientGone(), testsupport::workWaitMs());
        QFuture<net::Response> next = net::HttpClient::instance()->fetch(m_server.url(QStringLiteral("/ok")),
                                                                         net::xtreamRequestOptions(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(next.isFinished(), testsupport::workWaitMs());
        QCOMPARE(next.result().body, QByteArray("fine"));
    }

    void fetchFailureMessages_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<QString>("expected"); // %1: the server's origin
        // The key is matched whatever its case, and just its value gives way to an ellipsis; the
        // user name stays readable.
        QTest::newRow("204 is a failure, password masked")
            << QStringLiteral("/empty?username=u&PassWord=hunter2")
            << QStringLiteral("Request to %1/empty?username=u&PassWord=\u2026 failed with status 204");
        // Masking stops at the next parameter: token=abc loses its value while x=1 is kept.
        QTest::newRow("404 with token") << QStringLiteral("/missing?token=abc&x=1")
                                        << QStringLiteral(
                                               "Request to %1/missing?token=\u2026&x=1 failed with status 404");
    }
    void fetchFailureMessages()
    {
        QFETCH(QString, pathAndQuery);
        QFETCH(QString, expected);
        QFuture<net::Response> f =
            net::HttpClient::instance()->fetch(m_server.url(pathAndQuery), net::xtreamRequestOptions(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), testsupport::workWaitMs());
        // Without its path the server's URL is scheme, host and port, which fill %1. The port is
        // known only at run time, so the rows cannot spell it out.
        QCOMPARE(failureOf(f), expected.arg(m_server.url().toDisplayString(QUrl::RemovePath)));
    }

    void fetchFailsWithoutServer()
    {
        LocalHttpServer gone;
        QVERIFY(gone.listen());
        // Taken while the server still listens, as the URL needs its port. Closing it afterwards
        // leaves a port where the connection is refused.
        const QUrl url = gone.url(QStringLiteral("/x"));
        gone.close();
        QFuture<net::Response> f = net::HttpClient::instance()->fetch(url, net::appRequestOptions());
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), testsupport::workWaitMs());
        // Any std::exception will do; the message is not compared.
        QVERIFY_THROWS_EXCEPTION(std::exception, f.result());
    }

    // Request lines: redacted URL with the kind's label; nothing for the account
    // service's own host while backend tracing is off.
    void requestLines()
    {
        QVERIFY(!logger::backendTraceEnabled());
        const QUrl provider = m_server.url(QStringLiteral("/ok?username=u&password=p"));
        {
            testsupport::LogCapture capture;
            wait(net::HttpClient::instance()->get(provider, net::xtreamRequestOptions(QString())));
            QVERIFY(capture.messages().contains(
                QStringLiteral("request method=GET kind=net.xtream url=%1").arg(logger::redactUrl(provider))));
            // Needed beside the check above, which builds its expected line with the same
            // redactUrl() and would also pass if that masked nothing.
            QVERIFY(!capture.messages().join(QLatin1Char('\n')).contains(QLatin1String("password=p")));
        }
        // The service host is reached through the local server acting as proxy, so
        // no name is looked up.
        QNetworkAccessManager *nam = net::HttpClient::instance()->manager();
        // Applies to later requests of this thread's shared client as well, so it is taken back at
        // the end of the function.
        nam->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_server.port()));
        // Answers what no route matches, here the service's path, which has no route of its own.
        m_server.setFallback([](const HttpRequest &) { return HttpResponse::json("{}"); });
        {
            testsupport::LogCapture capture;
            const Outcome o = wait(net::HttpClient::instance()->get(
                QUrl(QStringLiteral("http://api.ombrixplayer.com/v1/playlists")), net::appRequestOptions()));
            // Proves that the request really went through; otherwise an empty log could just mean
            // that nothing was sent.
            QCOMPARE(o.status, 200);
            QVERIFY2(capture.messages().filter(QStringLiteral("request method=")).isEmpty(),
                     qPrintable(capture.messages().join(QLatin1Char('\n'))));
        }
        nam->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        m_server.setFallback(nullptr);
    }
};

// Supplies a main() with a QCoreApplication, which gives the event loop that client and server
// need without a display. The class is declared in a .cpp file, so its moc output has to be
// included below.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
