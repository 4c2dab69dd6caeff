/*
 * Checks LocalHttpServer from the client's side. Each test starts a server of its own, sets routes
 * with the HttpResponse to give, sends requests and compares what arrives, so routes and recorded
 * requests do not pass between tests. Most requests go through fetch, which waits for the end and
 * returns an Outcome. Some tests hold the QNetworkReply themselves, to abort it or to see what
 * fetch leaves out, and two write to a raw QTcpSocket because they are about the exact bytes of a
 * chunked body.
 */
#include <memory>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslError>
#include <QTcpSocket>
#include <QHostAddress>
#include <QTest>

#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

class TestLocalHttpServer : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Shared by the tests. It keeps connections open between requests to the same host and port,
    // which keepAliveServesSeveralRequests makes use of.
    QNetworkAccessManager m_nam;

    // The result of one request as plain values, which stay valid after the reply is deleted. The
    // status stays 0 when no response header came.
    struct Outcome {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QList<QNetworkReply::RawHeaderPair> headers;
        // Runs from before the request is sent until after the reply has ended, so it includes
        // connecting.
        qint64 elapsedMs = 0;
        // How often data was announced; body uses it to tell a trickled answer from one that came
        // in one go.
        int readyReads = 0;
    };

    // Sends the request and waits until it ends, or aborts it after timeoutMs. Certificate errors
    // are ignored, so the same helper serves https.
    Outcome fetch(const QNetworkRequest &request, const QByteArray &method = "GET", const QByteArray &body = {},
                  int timeoutMs = testsupport::workWaitMs())
    {
        QElapsedTimer clock;
        clock.start();
        // With head() Qt knows that no body follows the headers, even if they give a length.
        QNetworkReply *reply = method == "HEAD" ? m_nam.head(request) : m_nam.sendCustomRequest(request, method, body);
        Outcome o;
        connect(reply, &QNetworkReply::readyRead, this, [&o] { ++o.readyReads; });
        // Ignoring works only while sslErrors is being emitted; afterwards the handshake has
        // already failed.
        connect(reply, &QNetworkReply::sslErrors, reply,
                [reply](const QList<QSslError> &) { reply->ignoreSslErrors(); });
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // abort() finishes the reply with OperationCanceledError, so the fields below can be read
        // after a timeout too; neverAnswers checks for that error.
        if (!finished.wait(timeoutMs))
            reply->abort();
        o.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        o.error = reply->error();
        o.body = reply->readAll();
        o.headers = reply->rawHeaderPairs();
        o.elapsedMs = clock.elapsed();
        reply->deleteLater();
        return o;
    }

private slots:
    void routesByMethodAndPath_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("get exact") << QByteArray("GET") << QStringLiteral("/a") << 200 << QByteArray("get a");
        QTest::newRow("post exact") << QByteArray("POST") << QStringLiteral("/a") << 201 << QByteArray("post a");
        // The handler for this prefix sends back the path it was asked for, so the body shows that
        // it got the whole path.
        QTest::newRow("prefix") << QByteArray("GET") << QStringLiteral("/files/x/y.png") << 200
                                << QByteArray("/files/x/y.png");
        // Both prefixes match this path. The shorter one would send the path back, so "deep" shows
        // that the longer one won, although it is set later.
        QTest::newRow("longest prefix") << QByteArray("GET") << QStringLiteral("/files/deep/z") << 200
                                        << QByteArray("deep");
        QTest::newRow("any method") << QByteArray("DELETE") << QStringLiteral("/any") << 200 << QByteArray("any");
        QTest::newRow("unknown") << QByteArray("GET") << QStringLiteral("/nothing") << 404 << QByteArray("not found");
        // There is no route for HEAD: the GET route gives the status, and the body is left out.
        QTest::newRow("head on get route") << QByteArray("HEAD") << QStringLiteral("/a") << 200 << QByteArray();
    }
    void routesByMethodAndPath()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", QStringLiteral("/a"), HttpResponse::text("get a"));
        server.route("POST", QStringLiteral("/a"), HttpResponse::text("post a", "text/plain", 201));
        server.route("*", QStringLiteral("/any"), HttpResponse::text("any"));
        server.routePrefix("GET", QStringLiteral("/files/"),
                           [](const HttpRequest &r) { return HttpResponse::text(r.path.toUtf8()); });
        server.routePrefix("GET", QStringLiteral("/files/deep/"),
                           [](const HttpRequest &) { return HttpResponse::text("deep"); });
        const Outcome o = fetch(QNetworkRequest(server.url(path)), method);
        QCOMPARE(o.status, status);
        QCOMPARE(o.body, body);
    }

    void recordsRequests()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", QStringLiteral("/echo"), HttpResponse::json("{}"));
        QNetworkRequest request(server.url(QStringLiteral("/echo?a=1&b=two%20words")));
        request.setRawHeader("X-Test", "yes");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const Outcome o = fetch(request, "POST", "{\"k\":1}");
        QCOMPARE(o.status, 200);
        const auto recorded = server.requests(QStringLiteral("/echo"));
        QCOMPARE(recorded.size(), 1);
        const HttpRequest &r = recorded.first();
        QCOMPARE(r.method, QByteArray("POST"));
        // The %20 is still encoded in the recorded query; FullyDecoded turns it into the space.
        QCOMPARE(r.query.queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded), QStringLiteral("two words"));
        // Sent as X-Test and asked for as x-test: header names are found whatever their case.
        QCOMPARE(r.header("x-test"), QByteArray("yes"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.body, QByteArray("{\"k\":1}"));
        server.clearRequests();
        QCOMPARE(server.requestCount(), 0);
    }

    // Requests follow each other through one manager, which may reuse its connection, so the
    // server has to be ready for another request after an answer.
    void keepAliveServesSeveralRequests()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", QStringLiteral("/n"), HttpResponse::text("n"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(fetch(QNetworkRequest(server.url(QStringLiteral("/n")))).body, QByteArray("n"));
        QCOMPARE(server.requestCount(QStringLiteral("/n")), 5);
    }

    void delaysTheAnswer()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r = HttpResponse::text("late");
        r.delayMs = 300;
        server.route("GET", QStringLiteral("/slow"), r);
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/slow"))));
        QCOMPARE(o.body, QByteArray("late"));
        // 50 ms less than the delay, as timers may fire a little early. There is no upper limit,
        // since a loaded machine may take longer.
        QVERIFY2(o.elapsedMs >= 250, qPrintable(QString::number(o.elapsedMs)));
    }

    // Each row sends the same payload with another framing or pace, and the client must end up
    // with the same bytes.
    void body_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<int>("trickle");
        QTest::addColumn<bool>("noLength");
        QTest::newRow("plain") << false << false << 0 << false;
        QTest::newRow("chunked") << true << false << 0 << false;
        QTest::newRow("gzip") << false << true << 0 << false;
        QTest::newRow("gzip chunked") << true << true << 0 << false;
        QTest::newRow("trickled") << false << false << 20000 << false;
        QTest::newRow("trickled chunked") << true << false << 20000 << false;
        // With neither a length nor chunks, the closing of the connection marks the end of the
        // body, and the client must not take that for an error.
        QTest::newRow("close delimited") << false << false << 0 << true;
    }
    void body()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, gzip);
        QFETCH(int, trickle);
        QFETCH(bool, noLength);
        QByteArray payload;
        // Counting up makes each part of the payload different, so a lost, doubled or swapped
        // piece shows; a run of one letter would hide a swap.
        for (int i = 0; i < 10000; ++i)
            payload += QByteArray::number(i) + ',';
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r = HttpResponse::text(payload);
        r.chunked = chunked;
        r.gzip = gzip;
        r.trickleBytes = trickle;
        r.trickleIntervalMs = 20;
        r.noContentLength = noLength;
        server.route("GET", QStringLiteral("/body"), r);
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/body"))));
        QCOMPARE(o.error, QNetworkReply::NoError);
        QCOMPARE(o.body.size(), payload.size());
        // Holds for the gzip rows too, because Qt unpacks the body itself when the request sets no
        // Accept-Encoding of its own.
        QCOMPARE(o.body, payload);
        // The payload has 38890 digits and 10000 commas, 48890 bytes in all, so pieces of 20000
        // make three. Two of them may be read together, hence at least two signals and not three.
        if (trickle > 0)
            QVERIFY(o.readyReads >= 2);
    }

    void dropsTheConnectionMidBody()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r = HttpResponse::text(QByteArray(100000, 'x'));
        r.dropAfterBytes = 1000;
        server.route("GET", QStringLiteral("/drop"), r);
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/drop"))));
        // Any error will do, as long as the cut body is not reported as complete.
        QVERIFY(o.error != QNetworkReply::NoError);
        QVERIFY(o.body.size() <= 1000);
    }

    // A connection can be reset midway, whatever frames the body.
    void resetsConnections_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("chunked") << true;
        QTest::newRow("with length") << false;
    }

    void resetsConnections()
    {
        QFETCH(bool, chunked);
        LocalHttpServer server;
        QVERIFY(server.listen());
        QByteArray payload;
        // Runs until the payload is far longer than the 30000 bytes after which the connection is
        // reset.
        for (int i = 0; payload.size() < 200000; ++i)
            payload += QByteArray::number(i) + '\n';
        HttpResponse r = HttpResponse::text(payload);
        r.dropAfterBytes = 30000;
        r.reset = true;
        r.chunked = chunked;
        // With 1000 bytes a chunk, about thirty chunks go out before the reset, so it falls into a
        // body that is well under way.
        r.trickleBytes = chunked ? 1000 : 0;
        server.route("GET", QStringLiteral("/reset"), r);
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/reset"))));
        // The status must have arrived, which shows that the reset came after the response header
        // and not before it.
        QCOMPARE(o.status, 200);
        // Qt 6.4 reports a body cut by a reset as complete now and then, whatever
        // its framing; what came is never more than was sent.
        QVERIFY(o.body.size() <= r.dropAfterBytes);
        QVERIFY(o.body.size() < payload.size());
    }

    // On the wire: a cut at a chunk's end leaves whole chunks and no last one; a cut
    // inside a chunk leaves its size line promising more than came.
    void dropsChunkedBodies_data()
    {
        QTest::addColumn<bool>("insideChunk");
        QTest::addColumn<QByteArray>("wire");
        // The body is cut after 6 of its 12 bytes, in pieces of 4. After "abcd" 2 bytes are left,
        // sent here as a whole chunk of size 2.
        QTest::newRow("at a chunk's end") << false << QByteArray("4\r\nabcd\r\n2\r\nef\r\n");
        // The same 2 bytes, but behind a size line of 4, so the chunk stays unfinished.
        QTest::newRow("inside a chunk") << true << QByteArray("4\r\nabcd\r\n4\r\nef");
    }

    void dropsChunkedBodies()
    {
        QFETCH(bool, insideChunk);
        QFETCH(QByteArray, wire);
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r = HttpResponse::text("abcdefghijkl");
        r.chunked = true;
        r.trickleBytes = 4;
        r.dropAfterBytes = 6;
        r.dropInsideChunk = insideChunk;
        server.route("GET", QStringLiteral("/cut"), r);
        // A raw socket, because QNetworkAccessManager would take the chunk framing away before the
        // test could see it.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(testsupport::workWaitMs()));
        socket.write("GET /cut HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray received;
        // Collects the bytes while the wait below runs the event loop; the readAll() after it
        // picks up what is left.
        connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
        // The server closing the connection is the only sign that the answer is over, as no last
        // chunk comes.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, testsupport::workWaitMs());
        received += socket.readAll();
        const qsizetype bodyStart = received.indexOf("\r\n\r\n");
        // indexOf gives -1 when the blank line after the headers is missing.
        QVERIFY(bodyStart > 0);
        QVERIFY(received.left(bodyStart).contains("Transfer-Encoding: chunked"));
        // The 4 skips the blank line itself, \r\n\r\n.
        QCOMPARE(received.mid(bodyStart + 4), wire);
    }

    void neverAnswers()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r;
        r.neverAnswer = true;
        server.route("GET", QStringLiteral("/silent"), r);
        // Half a second instead of the usual limit, because this wait is meant to run out and
        // takes its full time in each run.
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/silent"))), "GET", {}, 500);
        QCOMPARE(o.error, QNetworkReply::OperationCanceledError);
        // The request did arrive, so the silence is the server's doing and not a failed
        // connection.
        QCOMPARE(server.requestCount(QStringLiteral("/silent")), 1);
    }

    void endlessBodyStopsWhenClientGoes()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r;
        r.endless = true;
        server.route("GET", QStringLiteral("/stream"), r);
        QNetworkReply *reply = m_nam.get(QNetworkRequest(server.url(QStringLiteral("/stream"))));
        // Qt's HTTP thread reads a socket for as long as it has bytes before it
        // takes the abort from its queue; a bounded read buffer makes it pause
        // for the reader, so the abort is taken in time on a loaded machine too.
        reply->setReadBufferSize(1024 * 1024);
        qint64 received = 0;
        // Reading here keeps emptying the bounded buffer. Without it the transfer would pause at 1
        // MiB and the wait below would never see more than that.
        connect(reply, &QNetworkReply::readyRead, this, [&] { received += reply->readAll().size(); });
        QTRY_VERIFY_WITH_TIMEOUT(received > 1024 * 1024, testsupport::workWaitMs());
        reply->abort();
        reply->deleteLater();
        // The server learns from its socket that the client has gone, which takes a moment, so the
        // count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, testsupport::workWaitMs());
    }

    void endlessSourceSuppliesThePieces()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        // A handler and not a fixed response, so that each request builds a new source with a
        // counter that starts at 0.
        server.route("GET", QStringLiteral("/live"), [](const HttpRequest &) {
            HttpResponse r = HttpResponse::text(QByteArray(), "video/mp2t");
            r.endless = true;
            // Three numbered pieces, then the source runs dry and the body ends;
            // every answer has a source of its own.
            auto counter = std::make_shared<int>(0);
            // The counter is held by a shared pointer, so a copy of the source goes on with the
            // same count, and the counter lives as long as the source does.
            r.endlessSource = [counter]() -> QByteArray {
                if (*counter == 3)
                    return {};
                // The calls give 'a', 'b' and 'c'; the fourth finds the counter at 3 and returns
                // an empty piece, which ends the body.
                return QByteArray(1000, char('a' + (*counter)++));
            };
            return r;
        });
        // The second viewer must get the same three pieces again. A counter shared between answers
        // would already be at 3 and leave it an empty body.
        for (int viewer = 0; viewer < 2; ++viewer) {
            const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/live"))));
            QCOMPARE(o.status, 200);
            QCOMPARE(o.body, QByteArray(1000, 'a') + QByteArray(1000, 'b') + QByteArray(1000, 'c'));
        }
    }

    void rangedAnswers_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentRange");
        // Each digit equals its own offset, so a body shows at once which range was served.
        const QByteArray all = "0123456789";
        QTest::newRow("no range") << QByteArray() << 200 << all << QByteArray();
        // Both ends belong to the range, so 2-4 is three bytes; the 10 is the full length.
        QTest::newRow("first-last") << QByteArray("bytes=2-4") << 206 << QByteArray("234")
                                    << QByteArray("bytes 2-4/10");
        QTest::newRow("from first") << QByteArray("bytes=7-") << 206 << QByteArray("789") << QByteArray("bytes 7-9/10");
        QTest::newRow("whole from 0") << QByteArray("bytes=0-") << 206 << all << QByteArray("bytes 0-9/10");
        // A last offset beyond the end is cut back to 9, the last one there is.
        QTest::newRow("last beyond end") << QByteArray("bytes=8-99") << 206 << QByteArray("89")
                                         << QByteArray("bytes 8-9/10");
        // Without a first offset the number counts from the end: 10 - 3 = 7.
        QTest::newRow("suffix") << QByteArray("bytes=-3") << 206 << QByteArray("789") << QByteArray("bytes 7-9/10");
        // 10 - 40 would be negative, so the range starts at 0 and covers the whole body.
        QTest::newRow("suffix longer than body") << QByteArray("bytes=-40") << 206 << all << QByteArray("bytes 0-9/10");
        // Offset 10 is one past the last byte, so there is nothing to serve. The answer still
        // names the full length.
        QTest::newRow("past the end") << QByteArray("bytes=10-") << 416 << QByteArray() << QByteArray("bytes */10");
        // From here on the header is treated as if it were absent: status 200, the whole body and
        // no Content-Range.
        QTest::newRow("several ranges ignored") << QByteArray("bytes=0-1,4-5") << 200 << all << QByteArray();
        QTest::newRow("reversed ignored") << QByteArray("bytes=5-2") << 200 << all << QByteArray();
        QTest::newRow("other unit ignored") << QByteArray("items=0-1") << 200 << all << QByteArray();
    }
    void rangedAnswers()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentRange);
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", QStringLiteral("/file"), [](const HttpRequest &request) {
            return HttpResponse::ranged(request, "0123456789", "application/octet-stream");
        });
        QNetworkRequest request(server.url(QStringLiteral("/file")));
        // An empty value stands for a request without the header, not for an empty header.
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        const Outcome o = fetch(request);
        QCOMPARE(o.status, status);
        QCOMPARE(o.body, body);
        QByteArray seenRange;
        QByteArray acceptRanges;
        // Header names may come in any case, so they are compared without regard to it. seenRange
        // stays empty when there is no Content-Range, which is what the rows with status 200
        // expect.
        for (const auto &header : o.headers) {
            if (header.first.compare("content-range", Qt::CaseInsensitive) == 0)
                seenRange = header.second;
            if (header.first.compare("accept-ranges", Qt::CaseInsensitive) == 0)
                acceptRanges = header.second;
        }
        QCOMPARE(seenRange, contentRange);
        if (status != 416)
            QCOMPARE(acceptRanges, QByteArray("bytes"));
    }

    void redirect()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse moved;
        moved.status = 302;
        // The target has to carry the port this server got, so the address is built at run time.
        moved.addHeader("Location", server.url(QStringLiteral("/target")).toEncoded());
        server.route("GET", QStringLiteral("/from"), moved);
        server.route("GET", QStringLiteral("/target"), HttpResponse::text("arrived"));
        QNetworkRequest request(server.url(QStringLiteral("/from")));
        // Follows the redirect as long as it does not lead from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QCOMPARE(fetch(request).body, QByteArray("arrived"));
    }

    void reasonPhraseAndHeaders()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        HttpResponse r = HttpResponse::text("gone", "text/html", 404);
        r.reason = "Playlist Missing";
        r.addHeader("X-Extra", "1");
        server.route("GET", QStringLiteral("/r"), r);
        // Asked for directly, because Outcome does not hold the reason phrase.
        QNetworkReply *reply = m_nam.get(QNetworkRequest(server.url(QStringLiteral("/r"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // finished also comes for a 404, which Qt reports as an error, so waiting for it is
        // enough.
        QVERIFY(finished.wait(testsupport::workWaitMs()));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(),
                 QByteArray("Playlist Missing"));
        QCOMPARE(reply->rawHeader("X-Extra"), QByteArray("1"));
        reply->deleteLater();
    }

    // Asks for the same page twice, first with Qt's normal certificate checks and then through
    // fetch, which ignores the errors.
    void tlsWithSelfSignedCertificate()
    {
        LocalHttpServer server;
        QVERIFY(server.listenTls());
        QCOMPARE(server.url().scheme(), QStringLiteral("https"));
        server.route("GET", QStringLiteral("/secure"), HttpResponse::text("secret"));
        // Refused by default: the certificate is not trusted.
        QNetworkReply *reply = m_nam.get(QNetworkRequest(server.url(QStringLiteral("/secure"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(testsupport::workWaitMs()));
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        reply->deleteLater();
        // Accepted when the client ignores the errors.
        const Outcome o = fetch(QNetworkRequest(server.url(QStringLiteral("/secure"))));
        QCOMPARE(o.body, QByteArray("secret"));
    }

    void chunkedRequestBody()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", QStringLiteral("/up"), HttpResponse::text("ok"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(testsupport::workWaitMs()));
        // "hello" is 5 bytes and " world" is 6 with its leading space; the chunk of size 0 ends
        // the body. The recorded body must hold the joined text without the size lines.
        socket.write(
            "POST /up HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/up")), 1, testsupport::workWaitMs());
        QCOMPARE(server.requests().first().body, QByteArray("hello world"));
    }
};

// Runs on a QCoreApplication, which gives the event loop the sockets need without a display.
QTEST_GUILESS_MAIN(TestLocalHttpServer)
#include "tst_localhttpserver.moc"
