/*
 * Drives image downloads through the service against a local HTTP server and checks what each
 * leaves behind: signals, log lines, requests seen by the server and files on disk. A typical test
 * registers its routes, attaches its spies, calls fetch and then lets the event loop run until the
 * result arrives. Server, service and log sit together in one rig, which is started before and
 * stopped after every test function and every data row. The slot tests fill the six places with
 * requests that hang, so the fate of the next URL shows whether a place was free. One test calls
 * the decode and store step directly, without any network.
 */
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "imagecache/service.h"
#include "imagetesthelpers.h"
#include "net/httpclient.h"
#include "settings/playlistsettings.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using imagecache::Kind;
using imagecache::Service;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

// The network half: download slots and the waiting queue, scaling and storing,
// failures of every kind, the download limits, and cancelling.
class TestImageDownloads : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared after the environment, so it is built later and destroyed earlier: the environment
    // is there for the rig's whole life.
    imagetest::Rig m_rig;

    QString url(const QString &path) const { return m_rig.url(path); }

    // Collects bare file names from the folder of every kind, without saying which folder each
    // came from. Hidden files are included so that a leftover temporary file counts too, and a
    // folder that does not exist adds nothing. An empty list therefore means that a download left
    // no trace at all.
    QStringList filesOnDisk() const
    {
        QStringList files;
        for (Kind kind : imagecache::kAllKinds) {
            const QDir folder(imagetest::diskRoot() + QLatin1Char('/') + imagecache::kindName(kind));
            files += folder.entryList(QDir::Files | QDir::Hidden);
        }
        return files;
    }

private slots:
    void initTestCase() { imagetest::enableBackendTrace(); }

    // Runs before every data row as well as every plain test. If the rig does not start, the
    // failed check in init keeps the test body from running against a missing service.
    void init() { QVERIFY(m_rig.start()); }
    void cleanup() { m_rig.stop(); }

    // Expected sizes follow from a fixed height per kind: 352 for posters, 135 for thumbs, 504 for
    // backdrops and 96 for icons. The width keeps the proportions and is rounded, so a 1000x1500
    // poster gives 352 * 1000 / 1500 = 234.67, stored as 235. Icons are stored as PNG, the other
    // kinds as JPEG, whatever format came in.
    void scaledToTheKindsHeight_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QByteArray>("storedFormat");

        QTest::newRow("poster png") << Kind::Poster << imagetest::png(QSize(1000, 1500)) << QSize(235, 352)
                                    << QByteArray("jpeg");
        QTest::newRow("poster jpeg") << Kind::Poster << imagetest::jpeg(QSize(1000, 1500)) << QSize(235, 352)
                                     << QByteArray("jpeg");
        QTest::newRow("thumb") << Kind::Thumb << imagetest::jpeg(QSize(200, 300)) << QSize(90, 135)
                               << QByteArray("jpeg");
        QTest::newRow("backdrop") << Kind::Backdrop << imagetest::jpeg(QSize(1920, 1080)) << QSize(896, 504)
                                  << QByteArray("jpeg");
        // In proportion the width would be 96 / 1000 = 0.096, which rounds to nothing; it must
        // stay at one pixel, or the image would be empty.
        QTest::newRow("narrow icon") << Kind::Icon << imagetest::png(QSize(1, 1000)) << QSize(1, 96)
                                     << QByteArray("png");
        QTest::newRow("square poster") << Kind::Poster << imagetest::png(QSize(512, 512)) << QSize(352, 352)
                                       << QByteArray("jpeg");
        // A picture below the height limit keeps its size, because scaling only ever shrinks; the
        // JPEG conversion still applies. The next row sits exactly on the limit and must stay
        // unchanged too.
        QTest::newRow("small poster") << Kind::Poster << imagetest::png(QSize(200, 300)) << QSize(200, 300)
                                      << QByteArray("jpeg");
        QTest::newRow("exactly as tall") << Kind::Poster << imagetest::png(QSize(300, 352)) << QSize(300, 352)
                                         << QByteArray("jpeg");
        // A value outside the enumeration is handled with the poster's height and format: 704 is
        // halved to 352, so 100 becomes 50.
        QTest::newRow("unknown kind") << Kind(9) << imagetest::png(QSize(100, 704)) << QSize(50, 352)
                                      << QByteArray("jpeg");
    }

    void scaledToTheKindsHeight()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, body);
        QFETCH(QSize, expected);
        QFETCH(QByteArray, storedFormat);
        // The content type names no image format, so the rows pass only if the format is
        // recognised from the bytes themselves.
        m_rig.server->route("GET", QStringLiteral("/img"), HttpResponse::text(body, "application/octet-stream"));
        const QString address = url(QStringLiteral("/img"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);

        m_rig.service->fetch(address, kind);
        // The wait counts only signals emitted after it begins, so this also relies on fetch
        // returning before the picture is announced.
        QVERIFY(ready.wait(testsupport::workWaitMs()));

        QCOMPARE(ready.at(0).at(0).toString(), address);
        QCOMPARE(ready.at(0).at(1).value<QImage>().size(), expected);
        // Reading the file back checks what was really written; the announced image alone would
        // not show the stored format or a wrongly sized copy.
        QImageReader stored(m_rig.service->diskPath(address, kind));
        QCOMPARE(stored.format(), storedFormat);
        QCOMPARE(stored.size(), expected);
        // The log line carries the scaled size, not the downloaded one, for example size=235x352
        // for the 1000x1500 poster. A count of one also rules out a second store of the same
        // picture.
        QCOMPARE(
            m_rig.log->count(
                QStringLiteral("fetched url=%1 size=%2x%3").arg(address).arg(expected.width()).arg(expected.height())),
            1);
    }

    void transparency_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("keepsAlpha");

        QTest::newRow("poster drops alpha") << Kind::Poster << false;
        QTest::newRow("icon keeps alpha") << Kind::Icon << true;
    }

    // The same half-transparent picture is fetched as a poster and as an icon. The pixel at x=5 is
    // transparent in the source and the one at x=35 is opaque, so the first shows whether
    // transparency survived and the second that the opaque half did not change. Both the announced
    // image and the file are checked, since memory and disk must agree.
    void transparency()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, keepsAlpha);
        m_rig.server->route("GET", QStringLiteral("/alpha.png"),
                            HttpResponse::text(imagetest::png(QSize(40, 40), true), "image/png"));
        const QString address = url(QStringLiteral("/alpha.png"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);

        m_rig.service->fetch(address, kind);
        QVERIFY(ready.wait(testsupport::workWaitMs()));

        const QImage announced = ready.at(0).at(1).value<QImage>();
        QCOMPARE(announced.hasAlphaChannel(), keepsAlpha);
        // A flattened poster has to be opaque here as well: an image format without alpha reports
        // 255 for every pixel.
        QCOMPARE(qAlpha(announced.pixel(5, 20)), keepsAlpha ? 0 : 255);
        QCOMPARE(qAlpha(announced.pixel(35, 20)), 255);
        const QImage stored(m_rig.service->diskPath(address, kind));
        QCOMPARE(stored.hasAlphaChannel(), keepsAlpha);
        QCOMPARE(qAlpha(stored.pixel(5, 20)), keepsAlpha ? 0 : 255);
    }

    // The rows fall into two groups by log prefix. A download that ends with an HTTP error or a
    // broken connection logs a failed fetch; one that completes but holds no readable picture logs
    // a failed decode. The credentials test below uses the same rows, so a new row has to suit
    // both tests.
    void failures_data()
    {
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<QString>("warning");

        QTest::newRow("not found") << HttpResponse::text("missing", "text/plain", 404) << "fetch failed url=";
        QTest::newRow("server error") << HttpResponse::text("oops", "text/plain", 500) << "fetch failed url=";
        // The request itself succeeds, so only the decoder can turn this body down.
        QTest::newRow("error page with 200")
            << HttpResponse::text("<html>blocked</html>", "text/html") << "decode failed url=";
        QTest::newRow("garbage bytes") << HttpResponse::text(QByteArray(5000, '\x7f'), "image/png")
                                       << "decode failed url=";
        // The connection ends after 100 bytes of a longer PNG. The row expects a fetch failure,
        // not a decode failure: a partial body must never reach the decoder as if it were
        // complete.
        HttpResponse cut = HttpResponse::text(imagetest::png(QSize(300, 300)), "image/png");
        cut.dropAfterBytes = 100;
        QTest::newRow("connection dropped") << cut << "fetch failed url=";
    }

    // Whatever the cause, a failure has the same outcome: one imageFailed with the address, one
    // warning, no imageReady, no file and no entry in memory.
    void failures()
    {
        QFETCH(HttpResponse, response);
        QFETCH(QString, warning);
        m_rig.server->route("GET", QStringLiteral("/bad"), response);
        const QString address = url(QStringLiteral("/bad"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        m_rig.service->fetch(address, Kind::Poster);
        QVERIFY(failed.wait(testsupport::workWaitMs()));

        QCOMPARE(failed.at(0).at(0).toString(), address);
        QCOMPARE(ready.count(), 0);
        QCOMPARE(m_rig.log->count(warning + address), 1);
        QCOMPARE(filesOnDisk(), QStringList());
        QVERIFY(m_rig.service->cachedImage(address, Kind::Poster).isNull());

        // Failures are not remembered: the next request tries again.
        m_rig.service->fetch(address, Kind::Poster);
        // The spy still holds the first failure, but wait returns true only for a new signal, so
        // this proves that the second attempt ended as well.
        QVERIFY(failed.wait(testsupport::workWaitMs()));
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/bad")), 2);
    }

    // Qt's text for an HTTP error quotes the whole URL with its user information
    // and query: the failure line names the status instead, and no line of the
    // download carries a credential.
    void failureLinesCarryNoCredentials_data() { failures_data(); }

    void failureLinesCarryNoCredentials()
    {
        QFETCH(HttpResponse, response);
        QFETCH(QString, warning);
        // The same name and password are placed in the path, the user information and the query,
        // so masking only one of these places would not be enough. The harmless size parameter has
        // to survive, which shows that the query is masked value by value and not cut off.
        const QString path = QStringLiteral("/live/viewer/hunter2/logo.png");
        m_rig.server->route("GET", path, response);
        QUrl address = m_rig.server->url(path);
        address.setUserInfo(QStringLiteral("viewer:hunter2"));
        address.setQuery(QStringLiteral("token=t0ken-value&password=hunter2&size=big"));
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        m_rig.service->fetch(address.toString(), Kind::Icon);
        QVERIFY(failed.wait(testsupport::workWaitMs()));

        const QStringList lines = m_rig.log->lines(warning);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral("/live/***/***/logo.png?token=***&password=***&size=big")),
                 qPrintable(lines.at(0)));
        // Only the 404 and 500 rows set an error status. The line must end with the bare status,
        // such as error="HTTP 404", which leaves no room for a longer text that quotes the
        // address.
        if (response.status >= 400)
            QVERIFY2(lines.at(0).endsWith(QStringLiteral("error=\"HTTP %1\"").arg(response.status)),
                     qPrintable(lines.at(0)));
        // Covers the whole log, not just the warning, because the start of a download is logged
        // with its URL too.
        for (const QString &line : m_rig.log->lines()) {
            for (const char *secret : {"hunter2", "t0ken-value", "viewer"})
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
        }
    }

    // Six run at once, the seventh waits; when the first ends, the seventh starts
    // before the first one's picture is announced.
    void sixSlotsAndAWaitingQueue()
    {
        m_rig.hangUnder(QStringLiteral("/hang/"));
        HttpResponse first = HttpResponse::text(imagetest::png(QSize(10, 10)), "image/png");
        // The delay keeps the first download in its slot while the others are requested. Without
        // it the slot could be free again before the checks on the waiting URL are made.
        first.delayMs = 300;
        m_rig.server->route("GET", QStringLiteral("/first.png"), first);
        m_rig.server->route("GET", QStringLiteral("/seventh.png"),
                            HttpResponse::text(imagetest::png(QSize(12, 12)), "image/png"));
        const QString firstUrl = url(QStringLiteral("/first.png"));
        const QString seventhUrl = url(QStringLiteral("/seventh.png"));

        QStringList startedWhenAnnounced;
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        // Copies the start lines at the very moment the first picture is announced. Looking at the
        // log after the wait would show the seventh start in any case and say nothing about the
        // order.
        connect(m_rig.service.get(), &Service::imageReady, this, [&](const QString &u) {
            if (u == firstUrl)
                startedWhenAnnounced = m_rig.log->lines(QStringLiteral("fetch started url="));
        });

        // The order of the calls matters: the first picture and five hanging requests take all six
        // slots, so the seventh URL has to wait.
        m_rig.service->fetch(firstUrl, Kind::Poster);
        for (int i = 0; i < 5; ++i)
            m_rig.service->fetch(url(QStringLiteral("/hang/%1").arg(i)), Kind::Poster);
        m_rig.service->fetch(seventhUrl, Kind::Poster);
        m_rig.service->fetch(seventhUrl, Kind::Poster); // already waiting

        // Comparing the whole list shows that the repeated request did not queue the URL a second
        // time; it is logged as in flight instead.
        QCOMPARE(m_rig.log->lines(QStringLiteral("queued reason=concurrency-limit")),
                 QStringList(QStringLiteral("queued reason=concurrency-limit url=%1").arg(seventhUrl)));
        QCOMPARE(m_rig.log->count(QStringLiteral("in flight url=") + seventhUrl), 1);
        // Six requests in total and none for the seventh picture: waiting means that nothing has
        // been sent, not merely that the answer is late.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(), 6, testsupport::workWaitMs());
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/seventh.png")), 0);

        // The two decodes run side by side on the pool: either may be announced first.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, testsupport::workWaitMs());
        QStringList announced{ready.at(0).at(0).toString(), ready.at(1).at(0).toString()};
        announced.sort();
        QStringList expected{firstUrl, seventhUrl};
        expected.sort();
        QCOMPARE(announced, expected);
        QVERIFY(startedWhenAnnounced.contains(QStringLiteral("fetch started url=%1").arg(seventhUrl)));
        // Two fetch calls for the same URL led to a single request.
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/seventh.png")), 1);
    }

    // Six running and ten waiting: six failures, nothing for the waiting ten, and
    // no slot goes to a waiting download.
    void cancelAllRunningAndWaiting()
    {
        m_rig.hangUnder(QStringLiteral("/hang/"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);
        // Requests 0 to 5 take the slots and 6 to 15 wait, since slots are handed out in the order
        // of the calls.
        for (int i = 0; i < 16; ++i)
            m_rig.service->fetch(url(QStringLiteral("/hang/%1").arg(i)), Kind::Thumb);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(), 6, testsupport::workWaitMs());

        m_rig.service->cancelAll();

        // The event loop has not run since cancelAll, so the six failures must have been signalled
        // from inside that call.
        QCOMPARE(failed.count(), 6); // aborts finish at once
        // A set, because the order in which the aborted downloads report is not part of the rule.
        QSet<QString> failedUrls;
        for (const auto &args : failed)
            failedUrls.insert(args.at(0).toString());
        for (int i = 0; i < 6; ++i)
            QVERIFY(failedUrls.contains(url(QStringLiteral("/hang/%1").arg(i))));
        QCOMPARE(m_rig.log->count(QStringLiteral("fetch failed url=")), 6);
        // Gives a late request or signal time to show up. Each abort frees a slot, and a waiting
        // download that took it would raise the server's count above six.
        QTest::qWait(300);
        QCOMPARE(m_rig.server->requestCount(), 6);
        QCOMPARE(failed.count(), 6);
        QCOMPARE(ready.count(), 0);

        // Nothing is left waiting or running: a formerly waiting URL starts at once.
        m_rig.log->clear();
        // Number 10 was among the waiting ones. Had it stayed in the queue, this call would find
        // it already in flight and would log no start.
        m_rig.service->fetch(url(QStringLiteral("/hang/10")), Kind::Thumb);
        QCOMPARE(m_rig.log->count(QStringLiteral("fetch started url=")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(QStringLiteral("/hang/10")), 1, testsupport::workWaitMs());
    }

    // At shutdown the thread's network access manager goes before the service
    // and takes its running replies with it: neither cancelling nor the service's
    // end touches them afterwards.
    void repliesGoneUnderTheServiceAreLeftAlone()
    {
        m_rig.hangUnder(QStringLiteral("/hang/"));
        // Three stay below the slot limit, so each has a running reply of its own to be deleted.
        for (int i = 0; i < 3; ++i)
            m_rig.service->fetch(url(QStringLiteral("/hang/%1").arg(i)), Kind::Thumb);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(), 3, testsupport::workWaitMs());
        QNetworkAccessManager *manager = net::HttpClient::instance()->manager();
        // Only the replies are deleted, as the manager's direct children; the manager itself is
        // shared through the client and is needed by later tests. The service is not told
        // beforehand, so it still counts these downloads as running.
        qDeleteAll(manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly));
        m_rig.service->cancelAll();
        // Ends the service inside the test, while its replies are already gone. There is nothing
        // to compare in this test: using a deleted reply would show as a crash.
        m_rig.service.reset();
    }

    // A logo URL that is really a live stream: the size cap ends it and the slot
    // goes to the next waiting picture.
    void endlessBodyFailsAndFreesItsSlot()
    {
        HttpResponse stream;
        stream.endless = true;
        stream.addHeader("Content-Type", "video/mp2t");
        m_rig.server->route("GET", QStringLiteral("/live.ts"), stream);
        m_rig.hangUnder(QStringLiteral("/hang/"));
        m_rig.server->route("GET", QStringLiteral("/next.png"),
                            HttpResponse::text(imagetest::png(QSize(8, 8)), "image/png"));
        const QString streamUrl = url(QStringLiteral("/live.ts"));
        const QString nextUrl = url(QStringLiteral("/next.png"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        // The stream and five hanging requests fill the slots, so the last picture can only arrive
        // once the stream has been ended. Its imageReady is the proof that the slot was passed on.
        m_rig.service->fetch(streamUrl, Kind::Icon);
        for (int i = 0; i < 5; ++i)
            m_rig.service->fetch(url(QStringLiteral("/hang/%1").arg(i)), Kind::Icon);
        m_rig.service->fetch(nextUrl, Kind::Icon);

        QVERIFY(failed.wait(testsupport::workWaitMs()));
        QCOMPARE(failed.at(0).at(0).toString(), streamUrl);
        const QStringList warnings = m_rig.log->lines(QStringLiteral("fetch failed url=") + streamUrl);
        QCOMPARE(warnings.size(), 1);
        // The wording tells the size cap apart from a time-out or a dropped connection, which
        // would start with the same prefix.
        QVERIFY2(warnings.at(0).contains(QLatin1String("larger than")), qPrintable(warnings.at(0)));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
        QCOMPARE(ready.at(0).at(0).toString(), nextUrl);
        // The single file is the picture fetched last; nothing of the aborted stream may be
        // stored.
        QCOMPARE(filesOnDisk().size(), 1);
    }

    // A body that trickles on for ever ends at the overall deadline, which the
    // idle time-out alone never reaches.
    void tricklingBodyEndsAtTheDeadline()
    {
        // At 16 bytes every 50 ms the million bytes would take about 52 minutes, far beyond the
        // deadline, while no gap between two pieces is long enough to count as idle.
        HttpResponse slow = HttpResponse::text(QByteArray(1000000, 'x'), "image/jpeg");
        slow.trickleBytes = 16;
        slow.trickleIntervalMs = 50;
        m_rig.server->route("GET", QStringLiteral("/slow.jpg"), slow);
        const QString address = url(QStringLiteral("/slow.jpg"));
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        m_rig.service->fetch(address, Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(QStringLiteral("/slow.jpg")), 1,
                                  testsupport::workWaitMs());
        QTest::qWait(200);
        // No failure so far means that the one awaited below is caused by the deadline and not by
        // the slow start.
        QCOMPARE(failed.count(), 0);
        // The deadline timer is found by its object name below the manager. Timers that are not
        // running are left out, so exactly one must remain, for the one download in progress.
        // Renaming that object in the client breaks this lookup.
        QList<QTimer *> deadlines;
        for (QTimer *timer :
             net::HttpClient::instance()->manager()->findChildren<QTimer *>(QStringLiteral("net.deadline")))
            if (timer->isActive())
                deadlines.append(timer);
        QCOMPARE(deadlines.size(), 1);
        // Has to be read before the restart on the next line, which replaces the interval. The
        // real length is checked here, and the restart merely spares the test a two-minute wait.
        QCOMPARE(deadlines.at(0)->interval(), 2 * 60 * 1000);
        deadlines.at(0)->start(1); // the two minutes are up

        QVERIFY(failed.wait(testsupport::workWaitMs()));
        const QStringList warnings = m_rig.log->lines(QStringLiteral("fetch failed url=") + address);
        QCOMPARE(warnings.size(), 1);
        // Sets the overall deadline apart from other causes that log the same prefix.
        QVERIFY2(warnings.at(0).contains(QLatin1String("did not finish within")), qPrintable(warnings.at(0)));
        QCOMPARE(filesOnDisk(), QStringList());
    }

    // The playlist's own image settings reach downloads started after the switch;
    // a running download keeps its options and completes.
    void playlistOptionsAndHeaders()
    {
        // Stored under the playlist's id before the service is switched to it, so the settings are
        // in place when the service needs them.
        settings::ConnectionSettings connection;
        connection.uaImages = QStringLiteral("Artwork-Agent/2");
        connection.timeoutImages = 1;
        settings::saveConnection(QStringLiteral("p1"), connection);

        HttpResponse before = HttpResponse::text(imagetest::png(QSize(6, 6)), "image/png");
        // Keeps this download running across the switch that follows; otherwise it might be over
        // before the playlist changes.
        before.delayMs = 300;
        m_rig.server->route("GET", QStringLiteral("/before.png"), before);
        m_rig.server->route("GET", QStringLiteral("/after.png"),
                            HttpResponse::text(imagetest::png(QSize(6, 6)), "image/png"));
        HttpResponse stalled = HttpResponse::text(imagetest::png(QSize(6, 6)), "image/png");
        // Three seconds without an answer is well past the playlist's one second, so this download
        // has to fail while the other two succeed.
        stalled.delayMs = 3000;
        m_rig.server->route("GET", QStringLiteral("/stalled.png"), stalled);
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        m_rig.service->fetch(url(QStringLiteral("/before.png")), Kind::Poster);
        m_rig.service->setPlaylistId(QStringLiteral("p1"));
        m_rig.service->fetch(url(QStringLiteral("/after.png")), Kind::Poster);
        m_rig.service->fetch(url(QStringLiteral("/stalled.png")), Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, testsupport::workWaitMs());
        // The playlist's one-second time-out ends the stalled download.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
        QCOMPARE(failed.at(0).at(0).toString(), url(QStringLiteral("/stalled.png")));

        const HttpRequest first = m_rig.server->requests(QStringLiteral("/before.png")).value(0);
        const HttpRequest second = m_rig.server->requests(QStringLiteral("/after.png")).value(0);
        // The earlier download must have sent some other agent, not none at all; the second check
        // keeps an absent header from passing the first.
        QVERIFY(first.header("user-agent") != "Artwork-Agent/2");
        QVERIFY(!first.header("user-agent").isEmpty());
        QCOMPARE(second.header("user-agent"), QByteArray("Artwork-Agent/2"));
        // The header has to be present with an empty value. The list is searched by hand because
        // an empty value looked up by name would not be told apart from a missing header.
        bool hasReferer = false;
        for (const auto &header : second.headers)
            hasReferer = hasReferer || (header.first == "referer" && header.second.isEmpty());
        QVERIFY(hasReferer);
    }

    // A save that fails leaves the earlier copy whole, and the picture is still
    // announced and kept in memory.
    void failedSaveKeepsTheEarlierFile()
    {
        const QString path = imagetest::diskRoot() + QStringLiteral("/poster/keep.jpg");
        const QByteArray earlier = imagetest::jpeg(QSize(20, 30));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        // Wider than JPEG can hold: the encoder gives up part-way.
        QTest::ignoreMessage(QtWarningMsg, "Maximum supported image dimension is 65500 pixels");
        // The height of 8 is below the limit of 352, so the picture is not scaled down and its
        // 70000 columns reach the JPEG encoder, which refuses them. The expected warning above
        // must really appear, or the test fails.
        const QImage image = Service::decodeAndStore(imagetest::png(QSize(70000, 8)), path, 352, false);
        QCOMPARE(image.size(), QSize(70000, 8));
        QCOMPARE(m_rig.log->count(QStringLiteral("save failed path=\"%1\"").arg(path)), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier bytes must be intact even though the encoder had already begun, so the new
        // data may not be written straight over the old file.
        QCOMPARE(file.readAll(), earlier);
        // Hidden files are listed as well: the failed save may leave no half-written temporary
        // file beside the old one.
        QCOMPARE(QDir(imagetest::diskRoot() + QStringLiteral("/poster")).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("keep.jpg")));
    }

    void missingFolderStillAnnounces()
    {
        const QString folder = imagetest::diskRoot() + QStringLiteral("/icon");
        // Deleting the folder alone would not be enough, because it could simply be created again.
        // A plain file of the same name makes that impossible, so the save must fail.
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder); // a file where the folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        m_rig.server->route("GET", QStringLiteral("/logo.png"),
                            HttpResponse::text(imagetest::png(QSize(16, 16)), "image/png"));
        const QString address = url(QStringLiteral("/logo.png"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);

        m_rig.service->fetch(address, Kind::Icon);
        QVERIFY(ready.wait(testsupport::workWaitMs()));

        QCOMPARE(m_rig.log->count(
                     QStringLiteral("save failed path=\"%1\"").arg(m_rig.service->diskPath(address, Kind::Icon))),
                 1);
        // With no file on disk, this picture can only come from memory.
        QCOMPARE(m_rig.service->cachedImage(address, Kind::Icon).size(), QSize(16, 16));
        // Takes the plain file away so that a folder can be created under this name again.
        QVERIFY(QFile::remove(folder));
    }
};

// The class with its Q_OBJECT macro lives in a source file, so its generated moc code has to be
// included below for the program to link.
QTEST_MAIN(TestImageDownloads)
#include "tst_imagedownloads.moc"
