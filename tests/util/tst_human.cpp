/*
 * Checks the helpers that turn sizes, times, credentials, HTTP statuses and network errors into
 * text for people, and the one that empties a layout. Qt Test calls a slot ending in _data first,
 * then runs the slot of the same name once per row, which fetches its columns by name and compares
 * the result with the expected text. The network rows go through a real QNetworkAccessManager to a
 * local HTTP server, so the replies carry errors as Qt itself sets them. The slots share no state.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/localhttpserver.h"
#include "support/waitbounds.h"
#include "util/human.h"
#include "xui/clearlayout.h"

using testsupport::HttpResponse;

class TestHuman : public QObject {
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("negative") << qint64(-5) << "0 B";
        QTest::newRow("bytes") << qint64(1023) << "1023 B";
        QTest::newRow("one KB") << qint64(1024) << "1.0 KB";
        QTest::newRow("one and a half KB") << qint64(1536) << "1.5 KB";
        // 1048575 / 1024 is 1023.999, which one decimal rounds to 1024.0: the unit is chosen from
        // the unrounded size, so MB starts only at 1048576.
        QTest::newRow("just below MB") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("one MB") << qint64(1048576) << "1.0 MB";
        QTest::newRow("one GB") << qint64(1073741824) << "1.00 GB";
        QTest::newRow("five GB") << qint64(5368709120) << "5.00 GB";
        // The leading qint64 keeps the whole product in 64 bits. 5 * 1024^4 bytes divided by
        // 1024^3 is 5120, still shown in GB.
        QTest::newRow("no unit above GB") << qint64(5) * 1024 * 1024 * 1024 * 1024 << "5120.00 GB";
    }
    void bytes()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(human::bytes(n), text);
    }

    void duration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-1) << "00:00:00";
        QTest::newRow("seconds") << qint64(59) << "00:00:59";
        QTest::newRow("hour") << qint64(3600) << "01:00:00";
        // 90061 = 25 * 3600 + 1 * 60 + 1. Hours run on past 24 instead of turning into days, and
        // may take a third digit.
        QTest::newRow("over a day") << qint64(90061) << "25:01:01";
        QTest::newRow("three digit hours") << qint64(360000) << "100:00:00";
    }
    void duration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(human::duration(seconds), text);
    }

    void redactCredentials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A masked value becomes five dots whatever its length, so the text does not tell how long
        // the secret was.
        const QString dots = QStringLiteral("\u25CF\u25CF\u25CF\u25CF\u25CF");
        QTest::newRow("key case kept") << "http://h/get.php?Username=bob&x=1"
                                       << QString(QStringLiteral("http://h/get.php?Username=") + dots
                                                  + QStringLiteral("&x=1"));
        QTest::newRow("both") << "http://h/p?username=bob&password=a-very-long-secret"
                              << QString(QStringLiteral("http://h/p?username=") + dots + QStringLiteral("&password=")
                                         + dots);
        // The input can be running text around a URL, so masking stops at white space, or at a
        // quote as in the next row, and the rest stays readable.
        QTest::newRow("ends at white space")
            << "url ?password=abc def" << QString(QStringLiteral("url ?password=") + dots + QStringLiteral(" def"));
        QTest::newRow("ends at quote") << "\"http://h/?password=abc\""
                                       << QString(QStringLiteral("\"http://h/?password=") + dots
                                                  + QStringLiteral("\""));
        QTest::newRow("empty value untouched") << "http://h/?password=&a=1"
                                               << "http://h/?password=&a=1";
        // A key counts only as a whole parameter name: xpassword merely ends in one, and in the
        // next row the words are path segments.
        QTest::newRow("not after separator") << "http://h/?xpassword=abc"
                                             << "http://h/?xpassword=abc";
        QTest::newRow("path untouched") << "http://h/live/username/password/1.ts"
                                        << "http://h/live/username/password/1.ts";
    }
    void redactCredentials()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(human::redactCredentials(text), expected);
    }

    void httpStatusMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("404") << 404 << "The playlist URL was not found on the server (HTTP 404).";
        QTest::newRow("429") << 429 << "Too many requests. Wait a moment and try again (HTTP 429).";
        QTest::newRow("511") << 511 << "Network authentication required (HTTP 511).";
        // 418 has no text of its own and gets the general one for 4xx. 509 and 600 likewise share
        // the server text, so that range does not stop at 599.
        QTest::newRow("other 4xx") << 418 << "The server rejected the request (HTTP 418).";
        QTest::newRow("509") << 509 << "Server error (HTTP 509). Try again later.";
        QTest::newRow("600") << 600 << "Server error (HTTP 600). Try again later.";
        QTest::newRow("redirect") << 302 << "Unexpected HTTP response: 302";
        QTest::newRow("zero") << 0 << "Unexpected HTTP response: 0";
        QTest::newRow("negative") << -1 << "Unexpected HTTP response: -1";
    }
    void httpStatusMessage()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(human::httpStatusMessage(status), text);
    }

    void networkErrorMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("server");
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<QString>("text");
        // The enum is local to this function, so the column carries it as int and
        // networkErrorMessage() compares with the plain numbers 1 and 2. A change of order here
        // must be matched there.
        enum {
            Answers,
            Refuses,
            Silent
        };
        // Qt reports an error of its own for a 404 too, but the text for the HTTP status takes
        // precedence.
        QTest::newRow("status wins") << 404 << int(Answers) << 0
                                     << "The playlist URL was not found on the server (HTTP 404).";
        QTest::newRow("server error") << 503 << int(Answers) << 0
                                      << "The server is temporarily unavailable (HTTP 503). Try again later.";
        QTest::newRow("ok but rejected content")
            << 200 << int(Answers) << 0 << "The server returned an unexpected response.";
        QTest::newRow("refused") << 0 << int(Refuses) << 0
                                 << "The server refused the connection. It may be down or blocking your IP.";
        // A stall names the time-out that ended it.
        QTest::newRow("silent for a second")
            << 0 << int(Silent) << 1000 << "Download timed out. The server didn't respond within 1 second.";
        // 1500 ms is told as 2 seconds, not cut down to 1; the row above, at exactly 1000 ms,
        // checks the singular.
        QTest::newRow("silent for two seconds")
            << 0 << int(Silent) << 1500 << "Download timed out. The server didn't respond within 2 seconds.";
    }
    void networkErrorMessage()
    {
        QFETCH(int, status);
        QFETCH(int, server);
        QFETCH(int, transferTimeoutMs);
        QFETCH(QString, text);
        testsupport::LocalHttpServer local;
        QVERIFY(local.listen());
        // Status 0 marks the rows in which no answer arrives; their response is built with 200 but
        // never reaches the client.
        HttpResponse response = HttpResponse::text("body", "text/plain", status ? status : 200);
        response.neverAnswer = server == 2;
        local.route("GET", QStringLiteral("/x"), response);
        QUrl url = local.url(QStringLiteral("/x"));
        // Listening first and then closing gives a local port with nothing behind it, so the
        // connection is refused instead of stalling.
        if (server == 1) {
            const quint16 port = local.port();
            local.close();
            url.setPort(port);
        }
        QNetworkAccessManager nam;
        QNetworkRequest request(url);
        // 0 turns Qt's transfer time-out off. For the silent server the time-out is what ends the
        // request, and the expected text is worked out from it.
        request.setTransferTimeout(transferTimeoutMs);
        QNetworkReply *reply = nam.get(request);
        // Attaching the spy after get() misses nothing: the reply finishes through the event loop,
        // which does not run before wait().
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(testsupport::workWaitMs()));
        QCOMPARE(human::networkErrorMessage(reply), text);
        // The reply is the caller's to delete. This is no slot of the reply, so a direct delete
        // does not pull it away under its own signal.
        delete reply;
    }

    void timeOutWithoutTransferTimeout_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("timed out") << int(QNetworkReply::TimeoutError);
        QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError);
    }
    void timeOutWithoutTransferTimeout()
    {
        QFETCH(int, error);
        // Timed out and cancelled share one text. With a time-out of 0 there is no duration to
        // name, so the sentence goes without one.
        QCOMPARE(human::networkErrorMessage(0, QNetworkReply::NetworkError(error), 0),
                 QStringLiteral("Download timed out. The server stopped responding."));
        // A status of 200 does not hide the time-out, since a transfer can stall after its headers
        // have come. 20000 ms reads as 20 seconds.
        QCOMPARE(human::networkErrorMessage(200, QNetworkReply::NetworkError(error), 20000),
                 QStringLiteral("Download timed out. The server didn't respond within 20 seconds."));
    }

    void networkErrorMessageWithoutReply()
    {
        QCOMPARE(human::networkErrorMessage(nullptr), QStringLiteral("Network request failed."));
    }

    void clearLayoutEmptiesNestedLayouts()
    {
        // A null layout is accepted and does nothing.
        human::clearLayout(nullptr);
        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        // QPointer becomes null when its object is deleted, so the test can watch the labels and
        // the nested layout without owning them.
        QPointer<QLabel> direct = new QLabel(QStringLiteral("a"));
        outer->addWidget(direct);
        auto *nested = new QHBoxLayout;
        QPointer<QLabel> inner = new QLabel(QStringLiteral("b"));
        nested->addWidget(inner);
        outer->addLayout(nested);
        QPointer<QObject> nestedGuard = nested;
        human::clearLayout(outer);
        QCOMPARE(outer->count(), 0);
        // The nested layout is deleted at once, but the labels only later, so QTRY_VERIFY has to
        // run the event loop until both are gone.
        QVERIFY(nestedGuard.isNull());
        QVERIFY(!direct.isNull()); // deleted on the next event-loop pass
        QTRY_VERIFY(direct.isNull() && inner.isNull());
    }

    void joinNonEmpty()
    {
        // Parts are trimmed before they are tested for emptiness: " a " joins as "a", and the part
        // made of spaces is dropped without leaving a second separator.
        QCOMPARE(human::joinNonEmpty({QStringLiteral(" a "), QString(), QStringLiteral("  "), QStringLiteral("b")},
                                     QStringLiteral(" · ")),
                 QStringLiteral("a · b"));
    }
};

// The layout test creates widgets, which need a full QApplication, so the guiless main would not
// do.
QTEST_MAIN(TestHuman)
#include "tst_human.moc"
