/*
 * Tests the download of avatar photos against servers run by the test itself. fetch() starts a
 * request, waits for its callback and returns what arrived; the tests then tell three results
 * apart: a picture, a transfer error with a text, and a body that could not be decoded. Further
 * tests cover the size cap, the deadline and a receiver that is destroyed before the answer comes.
 */
#include <functional>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>
#include <QtEndian>

#include "support/floodserver.h"
#include "support/localhttpserver.h"
#include "support/pictures.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "xui/avatarfetch.h"
#include "xui/avatarimages.h"

using testsupport::HttpResponse;

namespace {

const QColor kPhotoColour(200, 120, 40);

// A small PNG whose header claims a picture of width x height: decoding it
// would need far more memory than Qt allows a picture.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = testsupport::pngOf(kPhotoColour, QSize(4, 4));
    // Signature (8), chunk length (4), "IHDR" (4), then width and height.
    qToBigEndian(width, png.data() + 16);
    // The two sizes start at 16 and 20. Both are rewritten in place, so the file stays a few bytes
    // long whatever it claims.
    qToBigEndian(height, png.data() + 20);
    // The chunk's CRC covers its type and data (17 bytes from offset 12).
    quint32 crc = 0xffffffffu;
    // The checksum must match the new sizes, or a decoder could reject the header as damaged and
    // the claimed dimensions would never be tested.
    for (int i = 12; i < 12 + 17; ++i) {
        crc ^= quint8(png.at(i));
        // Plain bitwise CRC-32. 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise,
        // so the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // PNG stores the inverted CRC right behind the covered bytes: 12 + 17 = 29.
    qToBigEndian(~crc, png.data() + 29);
    return png;
}

struct Outcome {
    // Tells a callback that delivered an empty photo from one that never came.
    bool done = false;
    xui::AvatarPhoto photo;
};

} // namespace

class TestAvatarFetch : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    // Members are destroyed in reverse order, so the manager and its replies go before the server
    // they talk to.
    QNetworkAccessManager m_manager;

    // `started` runs once the fetch has been sent and its read bound set.
    Outcome fetch(const QUrl &url, const net::RequestOptions &options = xui::avatarRequestOptions(),
                  const std::function<void()> &started = {})
    {
        Outcome outcome;
        // Declared after outcome and so destroyed first: if the wait below runs out, the callback
        // is cut off before the variable it writes to is gone.
        QObject context;
        xui::fetchAvatarImage(
            &m_manager, url.toString(), &context,
            [&outcome](const xui::AvatarPhoto &photo) {
                outcome.done = true;
                outcome.photo = photo;
            },
            options);
        if (started)
            started();
        // On failure QTRY_VERIFY returns without a value, which does not compile in a function
        // returning Outcome; the lambda takes that return. After a timeout the failure is recorded
        // and fetch() still returns, with done false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, testsupport::workWaitMs()); }();
        return outcome;
    }

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }

    void aPhotoArrives()
    {
        m_server.route("GET", QStringLiteral("/me.png"),
                       HttpResponse::text(testsupport::pngOf(kPhotoColour, QSize(64, 48)), "image/png"));
        const Outcome outcome = fetch(m_server.url(QStringLiteral("/me.png")));
        QCOMPARE(outcome.photo.image.size(), QSize(64, 48));
        QVERIFY(outcome.photo.error.isEmpty());
        QVERIFY(!outcome.photo.decodeFailed);
        const testsupport::HttpRequest request = m_server.requests(QStringLiteral("/me.png")).constLast();
        QVERIFY(!request.header("user-agent").isEmpty());
        // The header must be present with an empty value; leaving it out would not pass.
        QVERIFY(request.headers.contains(qMakePair(QByteArray("referer"), QByteArray())));
    }

    void failures_data()
    {
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<bool>("decodeFailed");
        QTest::newRow("not found") << HttpResponse::text("gone", "text/plain", 404) << false;
        QTest::newRow("not a picture") << HttpResponse::text("<html>hello</html>", "text/html") << true;
        QTest::newRow("absurd dimensions") << HttpResponse::text(pngClaiming(200000, 200000), "image/png") << true;
        HttpResponse huge = HttpResponse::text(QByteArray(64 * 1024, 'x'), "image/png");
        // 16 * 1024^3 bytes. The length is only announced, as the server starts from a 64 KiB
        // body.
        huge.addHeader("Content-Length", "17179869184");
        huge.endless = true;
        QTest::newRow("announced 16 GiB") << huge << false;
    }
    void failures()
    {
        QFETCH(HttpResponse, response);
        QFETCH(bool, decodeFailed);
        // Each row gets its own path, such as /fail-not-found.png, so neither routes nor cached
        // pictures can mix between rows.
        const QString path =
            QStringLiteral("/fail-%1.png")
                .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        m_server.route("GET", path, response);
        const Outcome outcome = fetch(m_server.url(path));
        QVERIFY(outcome.photo.image.isNull());
        QCOMPARE(outcome.photo.decodeFailed, decodeFailed);
        // The two kinds of failure exclude each other: a transfer error carries a text, a failed
        // decode leaves it empty.
        QCOMPARE(outcome.photo.error.isEmpty(), decodeFailed);
        // Nothing is cached, so the avatar keeps its initials.
        QVERIFY(xui::cachedAvatarImage(m_server.url(path).toString()).isNull());
    }

    void anEndlessBodyStopsAtTheCap()
    {
        testsupport::FloodServer flood;
        // The answer is held until fetch() has sent the request and set its limit; without this,
        // the flood could begin before the cap applies.
        flood.holdAnswer();
        QVERIFY(flood.listen());
        const Outcome outcome = fetch(flood.url(), xui::avatarRequestOptions(), [&flood] { flood.release(); });
        QVERIFY(outcome.photo.image.isNull());
        QVERIFY2(outcome.photo.error.contains(QLatin1String("larger than")), qPrintable(outcome.photo.error));
        // Reporting the error is not enough: the connection must be dropped too, or the data would
        // keep coming.
        QTRY_VERIFY_WITH_TIMEOUT(flood.clientGone(), testsupport::workWaitMs());
    }

    void aTrickleStopsAtTheDeadline()
    {
        HttpResponse slow = HttpResponse::text(QByteArray(16, 'x'), "image/png");
        slow.endless = true;
        slow.trickleBytes = 16;
        // 16 bytes every 50 ms make about 128 bytes in 400 ms. Data keeps arriving and stays tiny,
        // so a limit on the whole duration has to end this, not one on silence or size.
        slow.trickleIntervalMs = 50;
        m_server.route("GET", QStringLiteral("/slow.png"), slow);
        net::RequestOptions options = xui::avatarRequestOptions();
        options.deadlineMs = 400;
        const Outcome outcome = fetch(m_server.url(QStringLiteral("/slow.png")), options);
        QVERIFY(outcome.photo.image.isNull());
        QVERIFY2(outcome.photo.error.contains(QLatin1String("did not finish")), qPrintable(outcome.photo.error));
    }

    void theLimitsAreThoseOfAnImage()
    {
        const net::RequestOptions options = xui::avatarRequestOptions();
        QCOMPARE(options.maxBodyBytes, net::kImagesMaxBodyBytes);
        QCOMPARE(options.deadlineMs, net::kImagesDeadlineMs);
        QCOMPARE(options.kind, net::RequestKind::App);
    }

    void aGoneContextHearsNothing()
    {
        HttpResponse late = HttpResponse::text(testsupport::pngOf(kPhotoColour, QSize(8, 8)), "image/png");
        late.delayMs = 100;
        m_server.route("GET", QStringLiteral("/late.png"), late);
        // Lives outside the inner scope, so a callback that came too late would still write to a
        // valid variable and be noticed.
        bool called = false;
        QPointer<QNetworkReply> reply;
        {
            QObject context;
            reply = xui::fetchAvatarImage(&m_manager, m_server.url(QStringLiteral("/late.png")).toString(), &context,
                                          [&called](const xui::AvatarPhoto &) { called = true; });
            QVERIFY(reply);
        }
        // The context is gone well before the 100 ms delay is over. Waiting until the reply is
        // deleted gives a wrong callback its chance to run before the flag is read.
        QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), testsupport::workWaitMs());
        QVERIFY(!called);
    }
};

QTEST_MAIN(TestAvatarFetch)

#include "tst_avatarfetch.moc"
