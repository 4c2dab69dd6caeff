#include <memory>

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QThread>

#include "net/httpclient.h"
#include "net/networkthread.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "largebody.h"
#include "support/floodserver.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "util/futures.h"
#include "util/handoff.h"

using testsupport::FloodServer;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

// Downloads on the process-wide network thread: the server below lives on the
// test's thread, so its answers come while the test spins its event loop.
class TestNetworkThread : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    LocalHttpServer m_server;

    struct Delivery {
        net::FetchResult result;
        bool delivered = false;
        bool cancelled = false;
        QThread *thread = nullptr;
    };

    // Hands the result to this thread the way callers take it.
    std::shared_ptr<Delivery> deliver(const net::FetchHandle &handle)
    {
        auto delivery = std::make_shared<Delivery>();
        util::thenOn(handle.future(), this, [delivery](const QFuture<net::FetchResult> &f) {
            delivery->thread = QThread::currentThread();
            delivery->cancelled = f.resultCount() == 0;
            if (!delivery->cancelled)
                delivery->result = f.result();
            delivery->delivered = true;
        });
        return delivery;
    }

    static net::RequestOptions options(qint64 maxBytes = 0, qint64 deadlineMs = 0, int timeoutMs = 10000)
    {
        net::RequestOptions o = net::xtreamRequestOptions(QString());
        o.userAgent = QStringLiteral("NetThreadTest/1.0");
        o.maxBodyBytes = maxBytes;
        o.deadlineMs = deadlineMs;
        o.timeoutMs = timeoutMs;
        return o;
    }

    // The largest buffer the kernel gives a TCP socket in one direction
    // ("tcp_rmem" or "tcp_wmem"), 32 MiB when it cannot be read.
    static qint64 socketBufferMax(const char *name)
    {
        QFile file(QStringLiteral("/proc/sys/net/ipv4/") + QLatin1String(name));
        const QList<QByteArray> values =
            file.open(QIODevice::ReadOnly) ? file.readAll().simplified().split(' ') : QList<QByteArray>();
        const qint64 max = values.value(2).toLongLong();
        return max > 0 ? max : 32 * 1024 * 1024;
    }

    // The most a flood can send while its reader takes nothing: what the two
    // sockets can hold, and what Qt holds on the way. The sockets' buffers grow
    // up to the kernel's largest; beside the receiving one's queue the kernel
    // keeps what arrives while the reader holds the socket (Qt's HTTP thread
    // inside a read) in a backlog of up to both buffers' size, so the sockets
    // hold up to twice their buffers (over their 36 MiB, 1.6 MiB more was seen
    // here, and 5.6 MiB under ThreadSanitizer). Qt's HTTP thread holds the body
    // it has handed over unread and its own buffer, each up to the read bound,
    // the latter overrun by one read of 128 KiB. A flood that gets away sends
    // hundreds of megabytes in the second.
    static qint64 heldBackBound()
    {
        const qint64 sockets = socketBufferMax("tcp_rmem") + socketBufferMax("tcp_wmem");
        return 2 * sockets + 2 * net::ReceivedBody::kReadBufferBytes + 128 * 1024;
    }

    // Lets a held flood answer once the network thread has set the read bound on
    // the request the server sees: the task or the restart that sent it has run
    // to its end there. A flood that came before would test Qt's start, not the
    // bound (see FloodServer).
    static bool releaseOnceBound(FloodServer &flood)
    {
        if (!QTest::qWaitFor([&flood] { return flood.requestSeen(); }, testsupport::workWaitMs()))
            return false;
        util::postAndWait(net::NetworkThread::context(), [] {});
        flood.release();
        return true;
    }

    // A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when unreadable.
    static qint64 statusKiB(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith(field))
                return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // Sets the kernel's peak resident size (VmHWM) back to the current one.
    static bool resetPeakResident()
    {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && statusKiB("VmHWM:") > 0;
    }

    // The replies running on the network thread, looked at there.
    static QList<QUrl> runningOnNetworkThread(bool *allOnThatThread)
    {
        QList<QUrl> urls;
        bool sameThread = true;
        util::postAndWait(net::NetworkThread::context(), [&urls, &sameThread] {
            const auto replies = net::HttpClient::instance()->manager()->findChildren<QNetworkReply *>();
            for (const QNetworkReply *reply : replies) {
                sameThread = sameThread && reply->thread() == QThread::currentThread();
                if (reply->isRunning())
                    urls.append(reply->url());
            }
        });
        if (allOnThatThread)
            *allOnThatThread = sameThread;
        return urls;
    }

private slots:
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QVERIFY(m_server.listen());
        m_server.route("GET", QStringLiteral("/ok"),
                       HttpResponse::json("{\"a\":1}").addHeader("X-Panel", "one").addHeader("X-Panel-Two", "two"));
        m_server.route("GET", QStringLiteral("/missing"), HttpResponse::text("gone", "text/plain", 404));
        HttpResponse silent;
        silent.neverAnswer = true;
        m_server.route("GET", QStringLiteral("/silent"), silent);
        m_server.route("GET", QStringLiteral("/big"), HttpResponse::text(QByteArray(2 * 1024 * 1024, 'b')));
        HttpResponse trickle = HttpResponse::text(QByteArray(4000, 't'));
        trickle.trickleBytes = 10;
        trickle.trickleIntervalMs = 50;
        m_server.route("GET", QStringLiteral("/trickle"), trickle);
        HttpResponse slow = HttpResponse::text(QByteArray(3000, 's'));
        slow.trickleBytes = 300;
        slow.trickleIntervalMs = 40;
        m_server.route("GET", QStringLiteral("/slow"), slow);
        m_server.routePrefix("GET", QStringLiteral("/n/"), [](const testsupport::HttpRequest &request) {
            HttpResponse r = HttpResponse::text(request.path.toUtf8());
            r.delayMs = 20;
            return r;
        });
    }

    void resultArrivesOnCallersThread_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << QStringLiteral("/ok") << 200 << int(QNetworkReply::NoError) << QByteArray("{\"a\":1}");
        QTest::newRow("404") << QStringLiteral("/missing") << 404 << int(QNetworkReply::ContentNotFoundError)
                             << QByteArray("gone");
    }
    void resultArrivesOnCallersThread()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        m_server.clearRequests();
        const auto handle = net::NetworkThread::get(m_server.url(path), options());
        const auto delivery = deliver(handle);
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        QCOMPARE(delivery->thread, QThread::currentThread());
        QVERIFY(!delivery->cancelled);
        const net::FetchResult &r = delivery->result;
        QCOMPARE(r.status, status);
        QCOMPARE(int(r.error), error);
        QCOMPARE(r.error == QNetworkReply::NoError, r.errorString.isEmpty());
        QVERIFY(r.limitError.isEmpty());
        QCOMPARE(r.body, body);
        QCOMPARE(r.url, m_server.url(path));
        QVERIFY(!r.reasonPhrase.isEmpty());
        QVERIFY(r.durationMs >= 0);
        if (status == 200) {
            QVERIFY(r.headers.contains(qMakePair(QByteArray("X-Panel"), QByteArray("one"))));
            QVERIFY(r.headers.contains(qMakePair(QByteArray("X-Panel-Two"), QByteArray("two"))));
        }
        QCOMPARE(m_server.requests(path).size(), 1);
        QCOMPARE(m_server.requests(path).first().header("user-agent"), QByteArray("NetThreadTest/1.0"));
    }

    // A large body is handed over in an array of its own size, however it came.
    void largeBodyAtItsSize_data() { largebody::addRows(); }
    void largeBodyAtItsSize()
    {
        const QByteArray body = largebody::route(m_server);
        const auto delivery = deliver(net::NetworkThread::get(m_server.url(QStringLiteral("/large")), options()));
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        QVERIFY(delivery->result.body == body);
        QCOMPARE(delivery->result.body.capacity(), delivery->result.body.size());
    }

    // While a body arrives, the process holds about the body and no more: it
    // grows in place rather than being copied into ever larger arrays, and one
    // over the size cap goes at the cap. Peak resident memory, as the kernel
    // counts it, from the request to the delivery.
    void receivingPeakStaysNearBody_data()
    {
        QTest::addColumn<qint64>("bodyBytes"); // served, without an announced length
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("delivered");
        // Just past a power of two, where growing by doubling held the most.
        QTest::newRow("within the cap") << qint64(130) * net::kMiB << net::kApiMaxBodyBytes << true;
        QTest::newRow("over the cap") << qint64(600) * net::kMiB << qint64(130) * net::kMiB << false;
    }
    void receivingPeakStaysNearBody()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's allocator keeps freed blocks and copies on every reallocation");
#endif
        QFETCH(qint64, bodyBytes);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, delivered);
        if (!resetPeakResident())
            QSKIP("the kernel's peak resident size cannot be reset here");
        // Served a piece at a time, so the server's own buffers stay small; by a
        // server of its own, whose connections go with it.
        LocalHttpServer server;
        QVERIFY(server.listen());
        auto served = std::make_shared<qint64>(0);
        HttpResponse endless;
        endless.endless = true;
        endless.endlessSource = [served, bodyBytes]() -> QByteArray {
            const qint64 piece = qMin<qint64>(256 * 1024, bodyBytes - *served);
            *served += qMax<qint64>(0, piece);
            return piece > 0 ? QByteArray(qsizetype(piece), 'p') : QByteArray();
        };
        server.route("GET", QStringLiteral("/unannounced"), endless);

        QVERIFY(resetPeakResident());
        const qint64 before = statusKiB("VmRSS:");
        const auto delivery =
            deliver(net::NetworkThread::get(server.url(QStringLiteral("/unannounced")), options(maxBytes, 0, 60000)));
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        const qint64 peakKiB = statusKiB("VmHWM:") - before;
        QCOMPARE(delivery->result.body.size(), delivered ? bodyBytes : 0);
        // What the process must hold at the end: the body, or what arrived up to
        // the cap; beside it some megabytes of the server's and Qt's buffers.
        // Growing by doubling held up to twice as much.
        const qint64 heldKiB = (delivered ? bodyBytes : maxBytes) / 1024;
        QVERIFY2(peakKiB < heldKiB + heldKiB / 2,
                 qPrintable(QStringLiteral("peak %1 MiB for %2 MiB").arg(peakKiB / 1024).arg(heldKiB / 1024)));
    }

    void abortFromCaller_data()
    {
        QTest::addColumn<bool>("afterSending");
        QTest::newRow("at once") << false;
        QTest::newRow("while waiting for the answer") << true;
    }
    void abortFromCaller()
    {
        QFETCH(bool, afterSending);
        m_server.clearRequests();
        const auto handle = net::NetworkThread::get(m_server.url(QStringLiteral("/silent")), options());
        const auto delivery = deliver(handle);
        if (afterSending)
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(QStringLiteral("/silent")), 1, testsupport::workWaitMs());
        handle.abort();
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        QCOMPARE(delivery->thread, QThread::currentThread());
        QCOMPARE(delivery->result.error, QNetworkReply::OperationCanceledError);
        QVERIFY(!delivery->result.errorString.isEmpty());
        QVERIFY(delivery->result.body.isEmpty());
        handle.abort(); // after the end: nothing happens
        QTRY_VERIFY_WITH_TIMEOUT(runningOnNetworkThread(nullptr).isEmpty(), testsupport::workWaitMs());
    }

    void limitsApply_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("deadlineMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("limitError");
        QTest::newRow("size cap") << QStringLiteral("/big") << qint64(1024 * 1024) << qint64(0) << 60000
                                  << int(QNetworkReply::UnknownContentError)
                                  << QStringLiteral("The download is larger than the allowed 1.0 MB.");
        QTest::newRow("deadline") << QStringLiteral("/trickle") << qint64(0) << qint64(400) << 60000
                                  << int(QNetworkReply::TimeoutError)
                                  << QStringLiteral("The download did not finish within the allowed 1 seconds.");
        QTest::newRow("transfer time-out") << QStringLiteral("/silent") << qint64(0) << qint64(0) << 300
                                           << int(QNetworkReply::OperationCanceledError) << QString();
    }
    void limitsApply()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, deadlineMs);
        QFETCH(int, timeoutMs);
        QFETCH(int, error);
        QFETCH(QString, limitError);
        QElapsedTimer clock;
        clock.start();
        const auto delivery =
            deliver(net::NetworkThread::get(m_server.url(path), options(maxBytes, deadlineMs, timeoutMs)));
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        // Ended by its limit, long before the first rows' 60 s transfer time-out,
        // however loaded the machine.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(delivery->result.error), error);
        QCOMPARE(delivery->result.limitError, limitError);
        if (!limitError.isEmpty())
            QCOMPARE(delivery->result.errorString, limitError);
        QVERIFY(delivery->result.body.isEmpty());
    }

    // Progress reaches the receiver's thread, thinned out, ending with the whole
    // body; after an abort nothing more arrives, not even reports on their way.
    void progressReachesCallersThread_data()
    {
        QTest::addColumn<bool>("abortAfterFirst");
        QTest::newRow("to the end") << false;
        QTest::newRow("aborted") << true;
    }
    void progressReachesCallersThread()
    {
        QFETCH(bool, abortAfterFirst);
        struct Report {
            qint64 received;
            qint64 total;
            QThread *thread;
        };
        QList<Report> reports;
        QObject receiver;
        net::FetchHandle handle;
        handle = net::NetworkThread::get(m_server.url(QStringLiteral("/slow")), options(), &receiver,
                                         [&](qint64 received, qint64 total) {
                                             reports.append({received, total, QThread::currentThread()});
                                             if (abortAfterFirst)
                                                 handle.abort();
                                         });
        const auto delivery = deliver(handle);
        QTRY_VERIFY_WITH_TIMEOUT(delivery->delivered, testsupport::workWaitMs());
        QTest::qWait(2 * int(net::NetworkThread::kProgressIntervalMs));
        QVERIFY(!reports.isEmpty());
        for (const Report &report : std::as_const(reports))
            QCOMPARE(report.thread, QThread::currentThread());
        if (abortAfterFirst) {
            QCOMPARE(reports.size(), 1);
            QCOMPARE(delivery->result.error, QNetworkReply::OperationCanceledError);
            return;
        }
        QCOMPARE(delivery->result.body.size(), 3000);
        QVERIFY2(reports.size() >= 2 && reports.size() <= 7, qPrintable(QString::number(reports.size())));
        for (qsizetype i = 1; i < reports.size(); ++i)
            QVERIFY(reports.at(i).received >= reports.at(i - 1).received);
        QCOMPARE(reports.constLast().received, 3000);
        QCOMPARE(reports.constLast().total, 3000);
    }

    // A body that pours in faster than it is read still ends at once when its size
    // cap, its deadline or the caller ends it: the client closes its connection, and
    // the next download on the network thread goes through.
    void floodEndsAndNextDownloadRuns_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("deadlineMs");
        QTest::addColumn<int>("error");
        QTest::newRow("size cap") << qint64(1024 * 1024) << qint64(0) << int(QNetworkReply::UnknownContentError);
        QTest::newRow("deadline") << qint64(0) << qint64(300) << int(QNetworkReply::TimeoutError);
        QTest::newRow("caller aborts") << qint64(0) << qint64(0) << int(QNetworkReply::OperationCanceledError);
    }
    void floodEndsAndNextDownloadRuns()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, deadlineMs);
        QFETCH(int, error);
        FloodServer flood;
        flood.holdAnswer();
        QVERIFY(flood.listen());
        const auto handle = net::NetworkThread::get(flood.url(), options(maxBytes, deadlineMs));
        const auto ended = deliver(handle);
        QVERIFY(releaseOnceBound(flood));
        QTRY_VERIFY_WITH_TIMEOUT(flood.bytesSent() > 4 * 1024 * 1024 || ended->delivered, testsupport::workWaitMs());
        if (maxBytes == 0 && deadlineMs == 0)
            handle.abort();
        QTRY_VERIFY_WITH_TIMEOUT(ended->delivered, testsupport::workWaitMs());
        QCOMPARE(int(ended->result.error), error);
        QVERIFY(ended->result.body.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(flood.clientGone(), testsupport::workWaitMs());
        const auto next = deliver(net::NetworkThread::get(m_server.url(QStringLiteral("/ok")), options()));
        QTRY_VERIFY_WITH_TIMEOUT(next->delivered, testsupport::workWaitMs());
        QCOMPARE(next->result.status, 200);
        QCOMPARE(next->result.body, QByteArray("{\"a\":1}"));
    }

    // The manager's own thread reads a socket for as long as it has bytes and only
    // then takes the abort waiting in its queue. While the network thread reads
    // nothing of a flood, that thread must stop taking it in after a bounded amount,
    // also after a redirect, so that what goes out fits in the sockets' buffers; then
    // an abort is taken at once.
    void unreadFloodIsHeldBack_data()
    {
        QTest::addColumn<bool>("redirected");
        QTest::newRow("direct") << false;
        QTest::newRow("after a redirect") << true;
    }
    void unreadFloodIsHeldBack()
    {
        QFETCH(bool, redirected);
        FloodServer flood;
        flood.holdAnswer();
        QVERIFY(flood.listen());
        QUrl url = flood.url();
        if (redirected) {
            m_server.route("GET", QStringLiteral("/to-flood"),
                           HttpResponse::text(QByteArray(), "text/plain", 302).addHeader("Location", url.toEncoded()));
            url = m_server.url(QStringLiteral("/to-flood"));
        }
        const auto handle = net::NetworkThread::get(url, options());
        const auto ended = deliver(handle);
        QVERIFY(releaseOnceBound(flood));
        QTRY_VERIFY_WITH_TIMEOUT(flood.bytesSent() > 4 * 1024 * 1024, testsupport::workWaitMs());

        // The network thread busy elsewhere for a second, as with a large result
        // being handed on.
        QSemaphore busy;
        QSemaphore done;
        const auto unblock = qScopeGuard([&done] { done.release(); });
        util::post(net::NetworkThread::context(), [&busy, &done] {
            busy.release();
            done.acquire();
        });
        busy.acquire();
        const qint64 sentBefore = flood.bytesSent();
        QTest::qWait(1000);
        const qint64 sentWhileBusy = flood.bytesSent() - sentBefore;
        const qint64 bound = heldBackBound();
        QVERIFY2(sentWhileBusy < bound,
                 qPrintable(QStringLiteral("%1 bytes went out, bound %2").arg(sentWhileBusy).arg(bound)));

        handle.abort();
        done.release();
        QTRY_VERIFY_WITH_TIMEOUT(ended->delivered, testsupport::workWaitMs());
        QCOMPARE(ended->result.error, QNetworkReply::OperationCanceledError);
        QTRY_VERIFY_WITH_TIMEOUT(flood.clientGone(), testsupport::workWaitMs());
    }

    // The manager follows a redirect by starting the request anew from a call it
    // queues to the reply, and the new request knows nothing of the read bound. A
    // reader whose thread is held up by the very next thing it does after that
    // restart still finds the new answer's flood held back: the flood comes to a
    // stop within what the sockets and Qt's buffers hold, where one that got away
    // goes on for the whole second. The reply is read on this thread, as the
    // network thread reads its own.
    void floodHeldBackRightAfterARedirect()
    {
        FloodServer flood;
        flood.holdAnswer();
        QVERIFY(flood.listen());
        m_server.route(
            "GET", QStringLiteral("/restart-to-flood"),
            HttpResponse::text(QByteArray(), "text/plain", 302).addHeader("Location", flood.url().toEncoded()));
        QNetworkReply *reply =
            net::HttpClient::instance()->get(m_server.url(QStringLiteral("/restart-to-flood")), options());
        const auto drop = qScopeGuard([reply, &flood] {
            flood.release();
            reply->abort();
            reply->deleteLater();
        });
        struct Held {
            bool done = false;
            bool flooded = false; // the flood began within the hold
            qint64 halfway = 0;   // sent by the hold's first half second of flooding
            qint64 sent = 0;      // sent by its end
        } held;
        // Connected ahead of the body's own handlers: the hold is queued right
        // behind the manager's restart, and the flood comes once it holds.
        connect(reply, &QNetworkReply::redirected, this, [this, &flood, &held] {
            QMetaObject::invokeMethod(
                this,
                [&flood, &held] {
                    flood.release();
                    QElapsedTimer clock;
                    clock.start();
                    while (flood.bytesSent() == 0 && clock.elapsed() < testsupport::workWaitMs())
                        QThread::msleep(5);
                    held.flooded = flood.bytesSent() > 0;
                    QThread::msleep(500);
                    held.halfway = flood.bytesSent();
                    QThread::msleep(500);
                    held.sent = flood.bytesSent();
                    held.done = true;
                },
                Qt::QueuedConnection);
        });
        const std::shared_ptr<net::ReceivedBody> body = net::ReceivedBody::attach(reply);
        QTRY_VERIFY_WITH_TIMEOUT(held.done, testsupport::workWaitMs());
        QVERIFY2(held.flooded, "the flood did not begin");
        const qint64 bound = heldBackBound();
        QVERIFY2(held.sent < bound, qPrintable(QStringLiteral("%1 bytes went out in the held second (%2 in its first "
                                                              "half), bound %3")
                                                   .arg(held.sent)
                                                   .arg(held.halfway)
                                                   .arg(bound)));
        QCOMPARE(reply->url(), flood.url());
    }

    // Many downloads at once each get their own body; the replies stay on the
    // network thread, and the test thread's own client sends nothing.
    void manyConcurrentFetches()
    {
        constexpr int kCount = 40;
        QList<std::shared_ptr<Delivery>> deliveries;
        for (int i = 0; i < kCount; ++i)
            deliveries.append(
                deliver(net::NetworkThread::get(m_server.url(QStringLiteral("/n/%1").arg(i)), options())));
        const auto silent = net::NetworkThread::get(m_server.url(QStringLiteral("/silent")), options());
        QTRY_VERIFY_WITH_TIMEOUT(runningOnNetworkThread(nullptr).contains(m_server.url(QStringLiteral("/silent"))),
                                 testsupport::workWaitMs());
        bool allOnNetworkThread = false;
        runningOnNetworkThread(&allOnNetworkThread);
        QVERIFY(allOnNetworkThread);
        QVERIFY(net::HttpClient::instance()->manager()->findChildren<QNetworkReply *>().isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(deliveries.cbegin(), deliveries.cend(), [](const auto &d) { return d->delivered; }),
            testsupport::workWaitMs());
        for (int i = 0; i < kCount; ++i) {
            QCOMPARE(deliveries.at(i)->thread, QThread::currentThread());
            QCOMPARE(deliveries.at(i)->result.status, 200);
            QCOMPARE(deliveries.at(i)->result.body, QStringLiteral("/n/%1").arg(i).toUtf8());
        }
        silent.abort();
        QTRY_VERIFY_WITH_TIMEOUT(silent.isFinished(), testsupport::workWaitMs());
    }
};

QTEST_GUILESS_MAIN(TestNetworkThread)
#include "tst_networkthread.moc"
