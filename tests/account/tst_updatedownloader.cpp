/*
 * Drives UpdateDownloader against a local HTTP server and checks its signals, the files left in
 * the temporary folder and what its launch step asks of the system. Before each case init() sets
 * up a new server with the installer on its usual path and clears the recorded state. The
 * configuration from config() replaces starting a program and opening a URL with lambdas that
 * record the request and return a preset answer. Most tests call download(), which starts a
 * transfer and waits for finished or failed, and then look at targetPath(), tempEntries() and
 * launchInstaller().
 */
#include <memory>

#include <QSignalSpy>
#include <QTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "account/updatedownloader.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using app::UpdateDownloader;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;

namespace {

// The fixed seed gives the same 300 KiB on every call, so the rows that outcomes_data() builds
// from its own copy match m_installer.
QByteArray installerBytes()
{
    QByteArray bytes(300 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(15);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString tempFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

// Hidden files and folders are listed too, so a leftover partial file shows up whatever its name.
QStringList tempEntries()
{
    return QDir(tempFolder()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// QtTest runs init() and cleanup() around each data row, not just around each test function, so
// the recorded state and the server are new for every row.
class TestUpdateDownloader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outcomes_data();
    void outcomes();
    void fileNames_data();
    void fileNames();
    void secondStartIsIgnored();
    void cancelLeavesNothing();
    void destroyedDuringTransferSignalsNothing();
    void unwritableTarget();
    void launch_data();
    void launch();
    void launchNeedsAVerifiedFile();

private:
    UpdateDownloader::Config config();
    // Downloads from path and waits for the end; true when it finished.
    bool download(UpdateDownloader &downloader, const QString &path, qint64 size, const QString &sha256,
                  const QStringList &args = {});

    testsupport::TestEnvironment m_env;
    std::unique_ptr<LocalHttpServer> m_server;
    QByteArray m_installer = installerBytes();
    // What the start seam saw.
    QStringList m_started;
    // Taken inside the start seam, because the permission has to be there at the moment of the
    // start.
    bool m_executableWhenStarted = false;
    QList<QUrl> m_opened;
    // The answers the two seams give; a test sets them before it launches.
    bool m_startResult = true;
    bool m_openResult = true;
};

void TestUpdateDownloader::init()
{
    // A new server also starts a new request count, which the tests that compare requestCount()
    // with 0 or 1 rely on.
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    // Tests that need another reply call route() again for this path after init().
    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"),
                    HttpResponse::text(m_installer, "application/octet-stream"));
    m_started.clear();
    m_opened.clear();
    m_executableWhenStarted = false;
    m_startResult = true;
    m_openResult = true;
    // Nothing from an earlier case may linger. The folder itself stays: the
    // temporary location is empty while it does not exist.
    QCOMPARE(tempFolder(), QDir(m_env.tempPath()).canonicalPath());
    QDir folder(m_env.tempPath());
    // Folders are not removed here, so a test that makes one has to clear it away itself, as
    // unwritableTarget() does.
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(folder.remove(entry));
}

void TestUpdateDownloader::cleanup()
{
    // The tests hold their downloaders in local variables, so these are gone before the server is.
    m_server.reset();
}

// The lambdas write to this object's members through the captured pointer, so a downloader made
// from this configuration must not outlive the test object.
UpdateDownloader::Config TestUpdateDownloader::config()
{
    UpdateDownloader::Config c;
    // The stall row sends one piece and then nothing for 60 s, so this limit ends it after half a
    // second. The pauses of 5, 10 and 50 ms in the other slow replies stay well below it.
    c.transferTimeoutMs = 500;
    c.startDetached = [this](const QString &program, const QStringList &arguments) {
        // The program comes first and its arguments follow, so launch() can compare the whole
        // command as one list.
        m_started = QStringList{program} + arguments;
        m_executableWhenStarted = QFileInfo(program).permissions().testFlag(QFileDevice::ExeOwner);
        return m_startResult;
    };
    c.openUrl = [this](const QUrl &url) {
        m_opened.append(url);
        return m_openResult;
    };
    return c;
}

bool TestUpdateDownloader::download(UpdateDownloader &downloader, const QString &path, qint64 size,
                                    const QString &sha256, const QStringList &args)
{
    // The spies must exist before start(), which can emit failed before it returns, as
    // unwritableTarget() shows.
    QSignalSpy finished(&downloader, &UpdateDownloader::finished);
    QSignalSpy failed(&downloader, &UpdateDownloader::failed);
    downloader.start(m_server->url(path).toString(), size, sha256, args);
    // A timeout and a failure both give false. A caller that has to tell them apart needs its own
    // spy on failed, as outcomes() has.
    if (!QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, testsupport::workWaitMs()))
        return false;
    return finished.count() == 1;
}

// The rows all announce the installer's true size, 307200 bytes; what differs is the reply or, in
// one row, the digest. A reason is matched as a prefix, so messages with a varying end stop at the
// opening bracket.
void TestUpdateDownloader::outcomes_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<bool>("rightDigest");
    QTest::addColumn<QString>("reason"); // empty: a verified installer

    const QByteArray installer = installerBytes();
    const qint64 size = installer.size();
    const auto body = [](const QByteArray &bytes) { return HttpResponse::text(bytes, "application/octet-stream"); };

    QTest::newRow("exact") << body(installer) << size << true << QString();
    // Without a length from the server, the total can come from the announced size alone. The body
    // arrives in five pieces, four of 64 KiB and one of 44 KiB.
    HttpResponse unsized = body(installer);
    unsized.noContentLength = true;
    unsized.trickleBytes = 64 * 1024;
    unsized.trickleIntervalMs = 5;
    QTest::newRow("exact, no length, in pieces") << unsized << size << true << QString();
    // The expected text reads 307201 of 307200 bytes: too much data gets the same message as too
    // little.
    QTest::newRow("one byte more")
        << body(installer + 'x') << size << true
        << QStringLiteral("The downloaded file is incomplete (%1 of %2 bytes).").arg(size + 1).arg(size);
    QTest::newRow("one byte short")
        << body(installer.chopped(1)) << size << true
        << QStringLiteral("The downloaded file is incomplete (%1 of %2 bytes).").arg(size - 1).arg(size);
    // This body has no end of its own, so the row can pass just when the downloader gives up by
    // itself. How many bytes have come by then varies, hence the cut-off reason.
    HttpResponse endless = body(QByteArray(64 * 1024, 'z'));
    endless.endless = true;
    QTest::newRow("endless stream") << endless << size << true << QStringLiteral("The downloaded file is incomplete (");
    QTest::newRow("wrong digest") << body(installer) << size << false
                                  << QStringLiteral("The downloaded file failed its integrity check.");
    QTest::newRow("not found") << HttpResponse::text("no such file", "text/plain", 404) << size << true
                               << QStringLiteral("The download server responded with HTTP 404.");
    // The body is whole and the digest is right, so the status alone causes the refusal.
    QTest::newRow("partial content") << HttpResponse::text(installer, "application/octet-stream", 206) << size << true
                                     << QStringLiteral("The download server responded with HTTP 206.");
    HttpResponse stall = body(installer);
    stall.dropAfterBytes = -1;
    stall.trickleBytes = 1000;
    stall.trickleIntervalMs = 60000; // one piece, then silence
    QTest::newRow("stall") << stall << size << true << QStringLiteral("The download failed (");
    // The connection ends after 1000 of 307200 bytes, which has to be reported as a failed
    // transfer and not as an incomplete file.
    HttpResponse cut = body(installer);
    cut.dropAfterBytes = 1000;
    QTest::newRow("connection cut") << cut << size << true << QStringLiteral("The download failed (");
}

void TestUpdateDownloader::outcomes()
{
    QFETCH(HttpResponse, response);
    QFETCH(qint64, announced);
    QFETCH(bool, rightDigest);
    QFETCH(QString, reason);

    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), response);
    UpdateDownloader downloader(config());
    QSignalSpy progress(&downloader, &UpdateDownloader::progress);
    QSignalSpy verifying(&downloader, &UpdateDownloader::verifying);
    QSignalSpy failed(&downloader, &UpdateDownloader::failed);
    // The digest is compared in lower case whatever case it was announced in.
    const QString digest = rightDigest ? sha256Of(m_installer).toUpper() : sha256Of("something else");
    const bool ok = download(downloader, QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), announced, digest);
    const QString target = QDir(tempFolder()).filePath(QStringLiteral("OmbrixPlayer-4.3.0.run"));
    // This holds for the failing rows too: targetPath() names the destination and does not prove
    // that a file is there.
    QCOMPARE(downloader.targetPath(), target);
    for (const QList<QVariant> &report : std::as_const(progress))
        QCOMPARE(report.at(1).toLongLong(), announced); // the announced size, never the server's

    if (reason.isEmpty()) {
        QVERIFY(ok);
        QCOMPARE(verifying.count(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), announced);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_installer);
        // The exact list also shows that no temporary file stayed beside the installer.
        QCOMPARE(tempEntries(), QStringList{QStringLiteral("OmbrixPlayer-4.3.0.run")});
        return;
    }
    QVERIFY(!ok);
    QCOMPARE(failed.count(), 1);
    const QString shown = failed.first().first().toString();
    QVERIFY2(shown.startsWith(reason), qPrintable(shown));
    // Nothing partial or unverified is left behind, not even the save file's own.
    QVERIFY(tempEntries().isEmpty());
    // Events still waiting get their turn before the second count, so a repeated failed signal
    // would be seen.
    testsupport::drainEvents();
    QCOMPARE(failed.count(), 1);
}

// The name is the last part of the path after percent-decoding, without the query. If that gives
// nothing, a dot, a double dot or a name with a separator in it, the fixed fallback name is used.
void TestUpdateDownloader::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");

    const QString fallback = QStringLiteral("OmbrixPlayerUpdate.bin");
    QTest::newRow("plain") << QStringLiteral("/files/Setup-4.3.0.run") << QStringLiteral("Setup-4.3.0.run");
    QTest::newRow("encoded blank") << QStringLiteral("/files/Ombrix%20Setup.run") << QStringLiteral("Ombrix Setup.run");
    QTest::newRow("with a query") << QStringLiteral("/files/Setup.run?token=abc") << QStringLiteral("Setup.run");
    QTest::newRow("trailing slash") << QStringLiteral("/files/") << fallback;
    QTest::newRow("root") << QStringLiteral("/") << fallback;
    QTest::newRow("encoded parent") << QStringLiteral("/files/%2E%2E") << fallback;
    QTest::newRow("encoded dot") << QStringLiteral("/files/%2E") << fallback;
    // Decoded, the last part reads ../../evil.run, which would lead out of the temporary folder.
    // The row expects the fallback name, not the harmless-looking end of the path.
    QTest::newRow("encoded slash") << QStringLiteral("/files/..%2F..%2Fevil.run") << fallback;
    QTest::newRow("encoded backslash") << QStringLiteral("/files/..%5Cevil.run") << fallback;
}

void TestUpdateDownloader::fileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);

    // One handler answers whatever path a row asks for, so the odd names need no routes of their
    // own.
    m_server->setFallback([this](const HttpRequest &) { return HttpResponse::text(m_installer); });
    UpdateDownloader downloader(config());
    QVERIFY(download(downloader, path, m_installer.size(), sha256Of(m_installer)));
    QCOMPARE(downloader.targetPath(), QDir(tempFolder()).filePath(fileName));
    QCOMPARE(tempEntries(), QStringList{fileName});
    // tempEntries() lists the temporary folder alone, so a file written one level up has to be
    // looked for separately.
    QVERIFY(!QFile::exists(QDir(tempFolder()).filePath(QStringLiteral("../evil.run"))));
}

void TestUpdateDownloader::secondStartIsIgnored()
{
    HttpResponse slow = HttpResponse::text(m_installer);
    // The 300 KiB go out in ten pieces, 10 ms apart.
    slow.trickleBytes = 32 * 1024;
    slow.trickleIntervalMs = 10;
    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
    UpdateDownloader downloader(config());
    QSignalSpy finished(&downloader, &UpdateDownloader::finished);
    downloader.start(m_server->url(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")).toString(), m_installer.size(),
                     sha256Of(m_installer), {});
    // No event loop runs between the two calls, so the first download cannot have ended yet. Path,
    // size and digest all differ here, so a second start that took over would show in the target
    // path or the result.
    downloader.start(m_server->url(QStringLiteral("/files/Other.run")).toString(), 1, sha256Of("x"), {});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(downloader.targetPath(), QDir(tempFolder()).filePath(QStringLiteral("OmbrixPlayer-4.3.0.run")));
}

void TestUpdateDownloader::cancelLeavesNothing()
{
    HttpResponse slow = HttpResponse::text(m_installer);
    // Nineteen pieces at 50 ms intervals take close to a second, which leaves time to cancel in
    // the middle.
    slow.trickleBytes = 16 * 1024;
    slow.trickleIntervalMs = 50;
    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
    UpdateDownloader downloader(config());
    QSignalSpy progress(&downloader, &UpdateDownloader::progress);
    QSignalSpy finished(&downloader, &UpdateDownloader::finished);
    QSignalSpy failed(&downloader, &UpdateDownloader::failed);
    downloader.start(m_server->url(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")).toString(), m_installer.size(),
                     sha256Of(m_installer), {});
    // Some bytes must have arrived first, or the check for leftover files would say little about a
    // partial download.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0, testsupport::workWaitMs());

    downloader.cancel();
    testsupport::drainEvents(); // the aborted reply's end reaches no handler
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(tempEntries().isEmpty());
    QVERIFY(!downloader.launchInstaller());
    QVERIFY(m_started.isEmpty());

    // Idle again: the next start runs a fresh download.
    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), HttpResponse::text(m_installer));
    // The same object is used again, so state left over from the cancelled transfer would make
    // this download fail.
    QVERIFY(download(downloader, QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), m_installer.size(),
                     sha256Of(m_installer)));
}

// The owner (the update dialog) is itself being destroyed when it deletes the
// downloader: the aborted transfer must not call back into it.
void TestUpdateDownloader::destroyedDuringTransferSignalsNothing()
{
    HttpResponse slow = HttpResponse::text(m_installer);
    slow.trickleBytes = 16 * 1024;
    slow.trickleIntervalMs = 50;
    m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
    // Held by pointer so that it can be destroyed in mid-transfer while the spies live on and keep
    // their counts.
    auto downloader = std::make_unique<UpdateDownloader>(config());
    QSignalSpy progress(downloader.get(), &UpdateDownloader::progress);
    QSignalSpy failed(downloader.get(), &UpdateDownloader::failed);
    downloader->start(m_server->url(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")).toString(), m_installer.size(),
                      sha256Of(m_installer), {});
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0, testsupport::workWaitMs());

    // No event loop runs between this count and the comparison, so a rise could come from the
    // destructor alone.
    const qsizetype progressBefore = progress.count();
    downloader.reset();
    QCOMPARE(progress.count(), progressBefore);
    QCOMPARE(failed.count(), 0);
    testsupport::drainEvents();
    QVERIFY(tempEntries().isEmpty());
}

void TestUpdateDownloader::unwritableTarget()
{
    // A folder in the installer's place: the save file cannot be made there.
    const QString target = QDir(tempFolder()).filePath(QStringLiteral("OmbrixPlayer-4.3.0.run"));
    QVERIFY(QDir().mkpath(target));
    UpdateDownloader downloader(config());
    QSignalSpy failed(&downloader, &UpdateDownloader::failed);
    downloader.start(m_server->url(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")).toString(), m_installer.size(),
                     sha256Of(m_installer), {});
    // The folder goes before the checks, because a failing check leaves the function at once and
    // init() would not remove it.
    QDir(target).removeRecursively();
    // Nothing is waited for here: the failure must be reported before start() returns.
    QCOMPARE(failed.count(), 1);
    const QString shown = failed.first().first().toString();
    QVERIFY2(shown.startsWith(QStringLiteral("Could not create the download file (")), qPrintable(shown));
    // The save file is opened before the request is made, so the server sees nothing of this
    // attempt.
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(!downloader.launchInstaller());
}

void TestUpdateDownloader::launch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<bool>("openWorks");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<bool>("askedDesktop");

    const QStringList args{QStringLiteral("--quiet"), QStringLiteral("--lang=de")};
    QTest::newRow("started with arguments") << args << true << true << true << false;
    // The desktop is handed just a URL, which has no room for the arguments, so with arguments
    // given a failed start is final.
    QTest::newRow("start fails, arguments given: no desktop") << args << false << true << false << false;
    QTest::newRow("start fails, no arguments: desktop") << QStringList() << false << true << true << true;
    QTest::newRow("nothing works") << QStringList() << false << false << false << true;
}

void TestUpdateDownloader::launch()
{
    QFETCH(QStringList, args);
    QFETCH(bool, startWorks);
    QFETCH(bool, openWorks);
    QFETCH(bool, launched);
    QFETCH(bool, askedDesktop);

    m_startResult = startWorks;
    m_openResult = openWorks;
    UpdateDownloader downloader(config());
    QVERIFY(!downloader.launchInstaller()); // nothing downloaded yet
    QVERIFY(m_started.isEmpty());

    // The arguments are handed over with the download and kept until the launch, since
    // launchInstaller() takes none.
    QVERIFY(download(downloader, QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), m_installer.size(),
                     sha256Of(m_installer), args));
    const QString target = downloader.targetPath();
    QCOMPARE(downloader.launchInstaller(), launched);
    // The installer is started as the verified file, made executable first.
    QCOMPARE(m_started, QStringList{target} + args);
    QVERIFY(m_executableWhenStarted);
    QCOMPARE(m_opened.isEmpty(), !askedDesktop);
    if (askedDesktop)
        QCOMPARE(m_opened.first(), QUrl::fromLocalFile(target));
}

void TestUpdateDownloader::launchNeedsAVerifiedFile()
{
    // A file of the installer's name that this downloader did not prove is never run.
    const QString target = QDir(tempFolder()).filePath(QStringLiteral("OmbrixPlayer-4.3.0.run"));
    QFile planted(target);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("#!/bin/sh\n");
    planted.close();

    UpdateDownloader downloader(config());
    // The body has the right length and fails on its digest alone, so the download gets as far as
    // it can without replacing the planted file.
    QVERIFY(
        !download(downloader, QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), m_installer.size(), sha256Of("not it")));
    QCOMPARE(downloader.targetPath(), target);
    QVERIFY(QFile::exists(target)); // a failed check leaves what was there alone
    QVERIFY(!downloader.launchInstaller());
    QVERIFY(m_started.isEmpty());
    QVERIFY(m_opened.isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateDownloader)
#include "tst_updatedownloader.moc"
