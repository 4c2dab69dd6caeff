/*
 * Drives an image service against a local HTTP server and checks what a fetch leaves behind:
 * signals, pictures, files on disk, log lines and the server's request count. An answer can come
 * from memory, from disk or from a download, and the tests tell these apart mostly by the log and
 * by how often the server was asked. The rig holds service, server and log together and is
 * restarted around every test. A picture arrives by signal, so spies have to be in place before
 * the fetch; fetchAndWait() packs that into a plain call. recreateService() swaps only the
 * service, so files and server counts outlive it.
 */
#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

#include "imagecache/service.h"
#include "imagetesthelpers.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using imagecache::Kind;
using imagecache::Service;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

// The service's front half: kinds, keys and paths, the memory and disk caches,
// unsupported URLs, one answer per request, and clearing.
class TestImageService : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared after m_env, so it is built after the environment and destroyed before it.
    imagetest::Rig m_rig;

    QString url(const QString &path) const { return m_rig.url(path); }

    // Registers the route only; a test reaches it through url(path). A delay holds the response
    // back, which keeps a download in flight while further requests are made.
    void servePng(const QString &path, QSize size, int delayMs = 0)
    {
        HttpResponse response = HttpResponse::text(imagetest::png(size), "image/png");
        response.delayMs = delayMs;
        m_rig.server->route("GET", path, response);
    }

    // Waits for the one answer to url and returns its image (null on failure).
    QImage fetchAndWait(const QString &address, Kind kind)
    {
        // Ends with the picture or its failure; the bound only guards against a hang
        // (a large picture decodes slowly on a loaded machine).
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        // Both spies exist before fetch() is called, since a memory hit emits inside that call and
        // a later spy would miss it.
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);
        m_rig.service->fetch(address, kind);
        // The condition is tested before any waiting, so an answer given during fetch() costs no
        // time.
        const bool ended =
            QTest::qWaitFor([&] { return !ready.isEmpty() || !failed.isEmpty(); }, testsupport::workWaitMs());
        // Failure and timeout both give a null image. An address the service skips sends no signal
        // at all, so it would use up the whole bound here.
        if (!ended || ready.isEmpty())
            return QImage();
        // Argument 0 of the signal is the address and argument 1 the picture. The address is not
        // compared, so no other fetch may be outstanding when this helper is used.
        return ready.constLast().at(1).value<QImage>();
    }

    void recreateService()
    {
        // The old service must be gone before the new one is built. Assigning make_unique straight
        // away would construct the second while the first still lives on the same disk folder.
        m_rig.service.reset();
        imagetest::settle();
        m_rig.service = std::make_unique<Service>();
    }

private slots:
    void initTestCase() { imagetest::enableBackendTrace(); }

    // Runs before every test function and every data row, so the five rows of kinds() get five
    // fresh rigs. If the start fails, Qt Test skips the test body.
    void init() { QVERIFY(m_rig.start()); }
    void cleanup() { m_rig.stop(); }

    // The last row feeds a number outside the four kinds: 7 must take folder, height and extension
    // of the poster.
    void kinds_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("extension");

        QTest::newRow("poster") << 0 << "poster" << 352 << ".jpg";
        QTest::newRow("thumb") << 1 << "thumb" << 135 << ".jpg";
        QTest::newRow("backdrop") << 2 << "backdrop" << 504 << ".jpg";
        QTest::newRow("icon") << 3 << "icon" << 96 << ".png";
        QTest::newRow("out of range") << 7 << "poster" << 352 << ".jpg";
    }

    void kinds()
    {
        QFETCH(int, value);
        QFETCH(QString, folder);
        QFETCH(int, height);
        QFETCH(QString, extension);
        const Kind kind = Kind(value);
        // The space and the query are there on purpose: the key and the hash are taken from the
        // address exactly as given, with no normalising.
        const QString address = QStringLiteral("http://example.org/a b.png?x=1");

        QCOMPARE(QString(imagecache::kindName(kind)), folder);
        QCOMPARE(imagecache::maxDecodedHeight(kind), height);
        // The key keeps the kind's own number even where the kind acts as a poster.
        QCOMPARE(Service::cacheKey(address, kind), QString::number(value) + QLatin1Char('|') + address);

        // The file name is the MD5 of the address in hex, and the extension follows the kind, not
        // the address. This address has .png in it, yet its poster file ends in .jpg.
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5).toHex());
        QCOMPARE(m_rig.service->diskPath(address, kind),
                 imagetest::diskRoot() + QLatin1Char('/') + folder + QLatin1Char('/') + md5 + extension);
        // The folder must exist although nothing has been fetched;
        // garbageOnDiskIsDownloadedAgain() writes into one directly and depends on that.
        QVERIFY(QFileInfo(imagetest::diskRoot() + QLatin1Char('/') + folder).isDir());
    }

    // The shared instance is a child of the application object, which therefore destroys it. The
    // constructor is usable on its own too, as recreateService() shows.
    void oneServicePerProcess()
    {
        Service *service = Service::instance();
        QVERIFY(service);
        QCOMPARE(service->parent(), QCoreApplication::instance());
        QCOMPARE(Service::instance(), service);
    }

    // The second column is the scheme as it is logged: cut to 12 characters, so
    // averyveryverylongscheme becomes averyveryver, and written as (none) where no scheme can be
    // read.
    void unsupportedUrls_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("traced"); // empty: nothing at all is logged

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ftp") << "ftp://host/logo.png"
                             << "ftp";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo="
                              << "data";
        QTest::newRow("local path") << "/home/user/logo.png"
                                    << "(none)";
        QTest::newRow("leading colon") << "://host/logo.png"
                                       << "(none)";
        QTest::newRow("long scheme") << "averyveryverylongscheme://host/x"
                                     << "averyveryver";
        // A known scheme is not enough: without the two slashes the address is refused, and the
        // log still names http.
        QTest::newRow("http without slashes") << "http:logo.png"
                                              << "http";
    }

    void unsupportedUrls()
    {
        QFETCH(QString, address);
        QFETCH(QString, traced);
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);
        m_rig.log->clear();

        m_rig.service->fetch(address, Kind::Icon);
        // Absence can only be checked after the event loop has had time to deliver a wrong signal
        // or request.
        QTest::qWait(100);

        QCOMPARE(ready.count(), 0);
        QCOMPARE(failed.count(), 0);
        // Whole lists are compared, so one extra log line fails the test as well.
        if (traced.isEmpty())
            QCOMPARE(m_rig.log->lines(), QStringList());
        else
            QCOMPARE(m_rig.log->lines(),
                     QStringList(QStringLiteral("skipped reason=unsupported-scheme scheme=\"%1\"").arg(traced)));
        QCOMPARE(m_rig.server->requestCount(), 0);
    }

    void capitalSchemeIsServed()
    {
        servePng(QStringLiteral("/caps.png"), QSize(40, 60));
        // Only the scheme changes case. The key is built from the raw text, so cachedImage() has
        // to be asked with the same capitals.
        const QString address =
            url(QStringLiteral("/caps.png")).replace(QLatin1String("http://"), QLatin1String("HTTP://"));
        const QImage image = fetchAndWait(address, Kind::Poster);
        QCOMPARE(image.size(), QSize(40, 60));
        QCOMPARE(m_rig.service->cachedImage(address, Kind::Poster).size(), QSize(40, 60));
    }

    void memoryHitAnswersBeforeReturning()
    {
        servePng(QStringLiteral("/p.png"), QSize(50, 70));
        const QString address = url(QStringLiteral("/p.png"));
        QVERIFY(!fetchAndWait(address, Kind::Poster).isNull());

        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        m_rig.log->clear();
        m_rig.service->fetch(address, Kind::Poster);
        QCOMPARE(ready.count(), 1); // no event loop ran
        QCOMPARE(ready.at(0).at(0).toString(), address);
        QCOMPARE(ready.at(0).at(1).value<QImage>().size(), QSize(50, 70));
        QCOMPARE(m_rig.log->count(QStringLiteral("ram hit url=")), 1);
        // Still the one request of the first fetch, so the second answer did not come from the
        // server.
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/p.png")), 1);
    }

    // Seven views ask for one picture while it downloads: one download, one signal,
    // and that signal reaches all seven.
    void oneDownloadForManyRequesters()
    {
        // The 200 ms delay keeps the download running until the loop below has placed all seven
        // requests.
        servePng(QStringLiteral("/shared.png"), QSize(64, 64), 200);
        const QString address = url(QStringLiteral("/shared.png"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        QObject views[7];
        int answers[7] = {};
        for (int i = 0; i < 7; ++i) {
            connect(m_rig.service.get(), &Service::imageReady, &views[i], [&answers, i, address](const QString &u) {
                if (u == address)
                    ++answers[i];
            });
            m_rig.service->fetch(address, Kind::Icon);
        }
        QVERIFY(ready.wait(testsupport::workWaitMs()));
        // wait() returns at the first signal; the extra time lets a surplus second one show up.
        QTest::qWait(100);

        QCOMPARE(ready.count(), 1);
        for (int count : answers)
            QCOMPARE(count, 1);
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/shared.png")), 1);
        // The first request starts the download and the other six join it.
        QCOMPARE(m_rig.log->count(QStringLiteral("in flight url=")), 6);
    }

    void oneUrlAsTwoKinds()
    {
        // Twice as tall as wide times three quarters: at height 352 the width is 400 * 352 / 600 =
        // 234.7, stored as 235, and at 135 it is 90.
        servePng(QStringLiteral("/both.png"), QSize(400, 600));
        const QString address = url(QStringLiteral("/both.png"));
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        m_rig.service->fetch(address, Kind::Poster);
        m_rig.service->fetch(address, Kind::Thumb);
        // The order in which the two kinds finish is left open, so the checks per kind go through
        // cachedImage() and diskPath().
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, testsupport::workWaitMs());

        QCOMPARE(ready.at(0).at(0).toString(), address);
        QCOMPARE(ready.at(1).at(0).toString(), address);
        QCOMPARE(m_rig.service->cachedImage(address, Kind::Poster).height(), 352);
        QCOMPARE(m_rig.service->cachedImage(address, Kind::Thumb).height(), 135);
        // Reads the size from the file itself: the scaled picture is stored, not the 400 x 600
        // original.
        QCOMPARE(QImageReader(m_rig.service->diskPath(address, Kind::Poster)).size(), QSize(235, 352));
        QCOMPARE(QImageReader(m_rig.service->diskPath(address, Kind::Thumb)).size(), QSize(90, 135));
        // The kind is part of the key, so two kinds do not share a download.
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/both.png")), 2);
    }

    void diskHitWithoutNetwork()
    {
        servePng(QStringLiteral("/d.png"), QSize(30, 40));
        const QString address = url(QStringLiteral("/d.png"));
        QVERIFY(!fetchAndWait(address, Kind::Backdrop).isNull());
        const QString path = m_rig.service->diskPath(address, Kind::Backdrop);
        // Compared again at the end to show that a disk hit does not rewrite the file.
        const QDateTime written = QFileInfo(path).lastModified();

        recreateService(); // an empty memory cache, as in the next run
        m_rig.log->clear();
        QSignalSpy ready(m_rig.service.get(), &Service::imageReady);
        m_rig.service->fetch(address, Kind::Backdrop);
        m_rig.service->fetch(address, Kind::Backdrop); // the disk read is in flight
        QVERIFY(ready.wait(testsupport::workWaitMs()));
        QTest::qWait(50);

        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(1).value<QImage>().size(), QSize(30, 40));
        QCOMPARE(m_rig.log->count(QStringLiteral("disk hit url=")), 1);
        QCOMPARE(m_rig.log->count(QStringLiteral("in flight url=")), 1);
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/d.png")), 1);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        // The disk hit also filled the new service's memory cache.
        QVERIFY(!m_rig.service->cachedImage(address, Kind::Backdrop).isNull());
    }

    void garbageOnDiskIsDownloadedAgain()
    {
        servePng(QStringLiteral("/g.png"), QSize(20, 20));
        const QString address = url(QStringLiteral("/g.png"));
        // The block below closes the file before the fetch, so the service finds the complete text
        // on disk.
        const QString path = m_rig.service->diskPath(address, Kind::Icon);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html>not a picture</html>");
        }

        const QImage image = fetchAndWait(address, Kind::Icon);
        QCOMPARE(image.size(), QSize(20, 20));
        QCOMPARE(m_rig.server->requestCount(QStringLiteral("/g.png")), 1);
        // The download replaced the bad file, at the same path.
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        QCOMPARE(m_rig.log->count(QStringLiteral("disk hit")), 0);
    }

    // Values under 64 are raised to 64. 4097 MB is 4296015872 bytes, just past 32 bits, where it
    // would wrap round to 1 MB.
    void ramLimit_data()
    {
        QTest::addColumn<int>("mb");
        QTest::addColumn<int>("expected");

        QTest::newRow("below the floor") << 10 << 64;
        QTest::newRow("negative") << -3 << 64;
        QTest::newRow("default") << 256 << 256;
        QTest::newRow("beyond 32-bit bytes") << 4097 << 4097;
        QTest::newRow("largest") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    }

    void ramLimit()
    {
        QFETCH(int, mb);
        QFETCH(int, expected);
        m_rig.service->setRamLimitMb(mb);
        QCOMPARE(m_rig.service->ramLimitMb(), expected);
    }

    void limitsReadFromSettings()
    {
        {
            QSettings settings;
            settings.setValue(QStringLiteral("cache/image_ram_mb"), 300);
        }
        // The limit is read when a service is constructed, so a changed setting needs a new one.
        recreateService();
        QCOMPARE(m_rig.service->ramLimitMb(), 300);
        // With the key gone the next service falls back to 256.
        QSettings().remove(QStringLiteral("cache/image_ram_mb"));
        recreateService();
        QCOMPARE(m_rig.service->ramLimitMb(), 256);
    }

    // Larger than the whole memory cache: announced, but not kept.
    void pictureLargerThanMemoryCache()
    {
        m_rig.service->setRamLimitMb(64);
        // 34000 x 504 pixels at 4 bytes each is about 65 MiB.
        m_rig.server->route("GET", QStringLiteral("/wide.png"),
                            HttpResponse::text(imagetest::png(QSize(34000, 504)), "image/png"));
        const QString address = url(QStringLiteral("/wide.png"));
        const QImage image = fetchAndWait(address, Kind::Backdrop);
        QCOMPARE(image.size(), QSize(34000, 504));
        // 34000 * 504 * 4 is 68544000 bytes against a limit of 67108864. The height equals the
        // backdrop maximum, so no scaling shrinks the picture first.
        QVERIFY(image.sizeInBytes() > 64 * 1048576);
        QVERIFY(m_rig.service->cachedImage(address, Kind::Backdrop).isNull());
    }

    // A miss is a null image, for an empty address as for one never fetched.
    void cachedImageOfEmptyOrUnknownUrl()
    {
        QVERIFY(m_rig.service->cachedImage(QString(), Kind::Poster).isNull());
        QVERIFY(m_rig.service->cachedImage(QStringLiteral("http://127.0.0.1/none.png"), Kind::Poster).isNull());
    }

    void clearEmptiesBothCachesAndTheQueue()
    {
        servePng(QStringLiteral("/kept.png"), QSize(10, 10));
        const QString kept = url(QStringLiteral("/kept.png"));
        // The same address under two kinds puts entries in two folders and accounts for the first
        // two requests.
        QVERIFY(!fetchAndWait(kept, Kind::Poster).isNull());
        QVERIFY(!fetchAndWait(kept, Kind::Icon).isNull());

        m_rig.hangUnder(QStringLiteral("/hang/"));
        for (int i = 0; i < 8; ++i)
            m_rig.service->fetch(url(QStringLiteral("/hang/%1.png").arg(i)), Kind::Poster);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.server->requestCount(), 8, testsupport::workWaitMs()); // two plus six running
        // Created after the fetches, so it counts just the failures that clear() brings.
        QSignalSpy failed(m_rig.service.get(), &Service::imageFailed);

        m_rig.service->clear();

        // Checked with no event loop turn in between: the six running downloads are failed inside
        // clear().
        QCOMPARE(failed.count(), 6);
        QVERIFY(m_rig.service->cachedImage(kept, Kind::Poster).isNull());
        QVERIFY(m_rig.service->cachedImage(kept, Kind::Icon).isNull());
        for (Kind kind : imagecache::kAllKinds) {
            const QDir folder(imagetest::diskRoot() + QLatin1Char('/') + imagecache::kindName(kind));
            // The folders stay and only their contents go; the Hidden flag below makes leftover
            // dot files count too.
            QVERIFY(folder.exists());
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        }
        QCOMPARE(m_rig.log->count(QStringLiteral("cleared image cache")), 1);

        // The two waiting downloads were dropped, not started in the freed slots.
        QTest::qWait(200);
        QCOMPARE(m_rig.server->requestCount(), 8);
        QCOMPARE(failed.count(), 6);
    }
};

// Supplies the application object that oneServicePerProcess() compares with.
QTEST_MAIN(TestImageService)
#include "tst_imageservice.moc"
