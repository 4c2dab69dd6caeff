// The catalogue writer and the guide worker killed (SIGKILL, in a child process
// that runs this same program) at chosen points: between the committed steps of
// a sync, inside a catalogue write, during a guide download and inside the guide
// write; and both writers on a small filesystem that fills up. After each,
// reopening gives the old data whole or a sync that makes it whole, never a
// mix taken for fresh, and never an empty guide where a good one was stored.

#include <csignal>
#include <memory>
#include <optional>

#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "guide/epgworker.h"
#include "playlist/entry.h"
#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "util/handoff.h"

using namespace sessiontest;
using testsupport::HttpResponse;
using testsupport::XtreamPanelDouble;

namespace {

// A child is this program started again with these set; it does its part in
// initTestCase and never returns from it.
constexpr char kModeVariable[] = "OMBRIX_INTERRUPT_MODE";
constexpr char kArgumentVariable[] = "OMBRIX_INTERRUPT_ARGUMENT";

const QString kBetweenStepsId = QStringLiteral("killed_between_steps");
const QString kInsideWriteId = QStringLiteral("killed_inside_write");
const QString kGuideId = QStringLiteral("killed_guide");
const QString kGuidePath = QStringLiteral("/guide.xml");
const QString kGuideSignature = QStringLiteral("external|guide");

// Bounds only a hang reaches.
const int kLivenessMs = testsupport::workWaitMs();

// count programmes on one channel, one a minute, titled "<prefix> <n>".
QByteArray guideXml(int count, const QByteArray &prefix)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"ch1\"/>\n";
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1735689600, Qt::UTC);
    for (int i = 0; i < count; ++i) {
        const QByteArray start = base.addSecs(i * 60).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        xml += "<programme start=\"" + start + " +0000\" channel=\"ch1\"><title>" + prefix + ' ' + QByteArray::number(i)
               + "</title><desc>About this programme, at some length.</desc></programme>\n";
    }
    xml += "</tv>\n";
    return xml;
}

QList<playlist::Entry> m3uEntries(int count, const QString &prefix)
{
    QList<playlist::Entry> entries;
    for (int i = 0; i < count; ++i) {
        playlist::Entry entry;
        entry.setName(QStringLiteral("%1 %2").arg(prefix).arg(i));
        entry.setUrl(QStringLiteral("http://h.test/%1/%2.ts").arg(prefix).arg(i));
        entry.groupTitle = QStringLiteral("Group %1").arg(i % 7);
        entry.kind = playlist::Entry::Kind::Live;
        entries << entry;
    }
    return entries;
}

[[noreturn]] void killSelf()
{
    ::raise(SIGKILL);
    ::_exit(90);
}

// One value of a catalogue file, read through a connection of its own.
QVariant scalar(const QString &path, const QString &statement)
{
    static int serial = 0;
    const QString name = QStringLiteral("interrupted_probe_%1").arg(++serial);
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next())
                value = query.value(0);
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// A guide worker on a thread of its own, with its answers recorded on this thread.
class GuideWorkerRun : public QObject {
public:
    explicit GuideWorkerRun(const QString &databasePath, qint64 inflateLimit = 0)
    {
        m_flag = std::make_shared<std::atomic<bool>>(false);
        m_thread = new QThread;
        worker = new guide::EpgWorker;
        worker->setDatabasePath(databasePath);
        worker->setPublicId(kGuideId);
        worker->setCancelFlag(m_flag);
        if (inflateLimit > 0)
            worker->setMaxInflatedBytes(inflateLimit);
        worker->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &guide::EpgWorker::started, this, [this] { events << QStringLiteral("started"); });
        connect(worker, &guide::EpgWorker::completed, this,
                [this](bool changed) { events << (changed ? QStringLiteral("changed") : QStringLiteral("same")); });
        connect(worker, &guide::EpgWorker::failed, this, [this] { events << QStringLiteral("failed"); });
        m_thread->start();
    }
    ~GuideWorkerRun() override
    {
        m_flag->store(true);
        util::postAndWait(worker, [w = worker] { w->shutdown(); });
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
    void cleanIfDirty() const
    {
        util::postAndWait(worker, [w = worker] { w->cleanIfDirty(); });
    }
    void check(const QString &url, qlonglong window) const
    {
        util::post(worker, [w = worker, url, window] { w->checkAndFetch(url, kGuideSignature, window); });
    }

    guide::EpgWorker *worker = nullptr;
    QStringList events;

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
    QThread *m_thread = nullptr;
};

ApiClient::Playlist panelPlaylistFor(const QUrl &panelUrl, const QString &publicId)
{
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = publicId;
    playlist.name = publicId;
    playlist.url = panelUrl.toString();
    playlist.api_support = true;
    return playlist;
}

// ---- the children --------------------------------------------------------------

// A whole sync against the panel, killed as the movie phases begin: the live
// categories and channels of the new catalogue are committed, the rest is old.
[[noreturn]] void syncKilledBetweenSteps(const QString &panelUrl)
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    QObject::connect(&session, &app::PlaylistSession::phaseTitleChanged, &session, [](const QString &title) {
        if (title == QLatin1String("Loading Movies"))
            killSelf();
    });
    QObject::connect(&session, &app::PlaylistSession::failed, &session, [] { ::_exit(91); });
    QObject::connect(&session, &app::PlaylistSession::finished, &session, [] { ::_exit(92); });
    session.open(panelPlaylistFor(QUrl(panelUrl), kBetweenStepsId), true);
    QEventLoop loop;
    QTimer::singleShot(kLivenessMs, &loop, [] { ::_exit(93); });
    loop.exec();
    ::_exit(94);
}

// A new live channel list written as a sync writes it, killed halfway through
// the insert transaction.
[[noreturn]] void catalogueWriteKilledInside()
{
    storage::PlaylistDb db;
    if (!db.open(1, kInsideWriteId))
        ::_exit(95);
    storage::SyncWorker worker;
    QObject::connect(
        &worker, &storage::SyncWorker::progress, &worker,
        [](const QString &, int current, int total) {
            if (current > 0 && current * 2 >= total)
                killSelf();
        },
        Qt::DirectConnection);
    worker.attach(db.databasePath());
    if (!worker.markSyncStarted().result())
        ::_exit(95);
    QList<storage::LiveStreamRow> rows;
    for (int i = 1; i <= 20000; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = 100000 + i;
        row.name = QStringLiteral("Replacement %1").arg(i);
        rows << row;
    }
    worker.insertLiveStreams(rows).waitForFinished();
    ::_exit(96);
}

// A guide fetch killed as its download begins, or inside its replace
// transaction, after the old rows were deleted there.
[[noreturn]] void guideKilled(const QString &mode, const QString &url)
{
    storage::PlaylistDb db;
    if (!db.open(1, kGuideId))
        ::_exit(97);
    auto flag = std::make_shared<std::atomic<bool>>(false);
    QThread thread;
    auto *worker = new guide::EpgWorker;
    worker->setDatabasePath(db.databasePath());
    worker->setPublicId(kGuideId);
    worker->setCancelFlag(flag);
    worker->moveToThread(&thread);
    if (mode == QLatin1String("guide-download"))
        QObject::connect(
            worker, &guide::EpgWorker::started, worker, [] { killSelf(); }, Qt::DirectConnection);
    else
        QObject::connect(
            worker, &guide::EpgWorker::saveProgress, worker, [] { killSelf(); }, Qt::DirectConnection);
    QObject::connect(
        worker, &guide::EpgWorker::failed, worker, [] { ::_exit(98); }, Qt::DirectConnection);
    QObject::connect(
        worker, &guide::EpgWorker::completed, worker, [] { ::_exit(99); }, Qt::DirectConnection);
    thread.start();
    // An expired window: the stored guide is checked, found changed and fetched.
    util::post(worker, [worker, url] { worker->checkAndFetch(url, kGuideSignature, 0); });
    QEventLoop loop;
    QTimer::singleShot(kLivenessMs, &loop, [] { ::_exit(100); });
    loop.exec();
    ::_exit(101);
}

} // namespace

class TstInterruptedWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void killedBetweenSyncSteps();
    void killedInsideCatalogueWrite();
    void killedDuringGuideFetch_data();
    void killedDuringGuideFetch();
    void fullFilesystem();

private:
    // Runs this program as a child in the given mode and waits until it ends;
    // true when it was killed, as it should be.
    bool runKilledChild(const QString &mode, const QString &argument = QString());
    void syncOnce(const ApiClient::Playlist &playlist);
    // A small filesystem of its own; empty when none can be mounted here.
    QString mountSmallFilesystem(int megabytes);

    std::unique_ptr<testsupport::TestEnvironment> m_env;
    XtreamPanelDouble m_panel;
    QString m_mounted;
};

void TstInterruptedWrites::initTestCase()
{
    const QString mode = qEnvironmentVariable(kModeVariable);
    if (!mode.isEmpty()) {
        // The child shares the parent's private home through the environment.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        const QString argument = qEnvironmentVariable(kArgumentVariable);
        if (mode == QLatin1String("sync-between-steps"))
            syncKilledBetweenSteps(argument);
        if (mode == QLatin1String("catalogue-write"))
            catalogueWriteKilledInside();
        guideKilled(mode, argument);
    }
    m_env = std::make_unique<testsupport::TestEnvironment>();
    QVERIFY(m_panel.listen());
}

void TstInterruptedWrites::cleanup()
{
    if (!m_mounted.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
}

bool TstInterruptedWrites::runKilledChild(const QString &mode, const QString &argument)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kModeVariable), mode);
    environment.insert(QString::fromLatin1(kArgumentVariable), argument);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_interruptedwrites"), QStringLiteral("killedBetweenSyncSteps")});
    if (!child.waitForStarted(testsupport::workWaitMs()))
        return false;
    // The parent's servers answer the child meanwhile.
    if (!QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, kLivenessMs)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    if (child.exitStatus() != QProcess::CrashExit)
        qWarning("child ended by itself with code %d", child.exitCode());
    return child.exitStatus() == QProcess::CrashExit;
}

void TstInterruptedWrites::syncOnce(const ApiClient::Playlist &playlist)
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
}

QString TstInterruptedWrites::mountSmallFilesystem(int megabytes)
{
    const QString folder = m_env->path(QStringLiteral("small"));
    QDir().mkpath(folder);
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1m").arg(megabytes), QStringLiteral("tmpfs"), folder});
    if (!mount.waitForFinished(testsupport::workWaitMs()) || mount.exitStatus() != QProcess::NormalExit
        || mount.exitCode() != 0)
        return {};
    m_mounted = folder;
    return folder;
}

// A sync killed after some of its steps committed: the next open does not take
// the mix for a fresh catalogue but syncs, and that sync makes it whole.
void TstInterruptedWrites::killedBetweenSyncSteps()
{
    testsupport::PanelCatalogueSize size;
    size.categories = 3;
    size.live = 30;
    size.movies = 20;
    size.series = 10;
    size.seed = 1;
    m_panel.generateCatalogue(size);
    const ApiClient::Playlist playlist = panelPlaylistFor(m_panel.playlistUrl(), kBetweenStepsId);
    syncOnce(playlist);
    const int oldMovies = int(m_panel.vodStreams().size());

    size.live = 12;
    size.movies = 7;
    size.series = 4;
    size.seed = 2;
    m_panel.generateCatalogue(size);
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(kBetweenStepsId, cache);
    QVERIFY(runKilledChild(QStringLiteral("sync-between-steps"), m_panel.playlistUrl().toString()));

    // The mix the kill left: new channels beside old movies.
    const QString path = storage::PlaylistDb::databasePathFor(kBetweenStepsId);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 12);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), oldMovies);

    cache.refreshOnEveryOpen = false;
    settings::saveCache(kBetweenStepsId, cache);
    m_panel.clearRequests();
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(m_panel.requestCount(QStringLiteral("get_vod_streams")), 1);
    const auto counts = session.database()->contentCounts();
    QCOMPARE(counts.liveStreams, 12);
    QCOMPARE(counts.vodStreams, 7);
    QCOMPARE(counts.series, 4);
    QVERIFY(!session.database()->isSyncUnfinished());
}

// A catalogue write killed inside its transaction leaves the stored list as it
// was; the sync it belonged to is done again at the next open.
void TstInterruptedWrites::killedInsideCatalogueWrite()
{
    testsupport::PanelCatalogueSize size;
    size.categories = 2;
    size.live = 25;
    size.movies = 5;
    size.series = 5;
    size.seed = 3;
    m_panel.generateCatalogue(size);
    const ApiClient::Playlist playlist = panelPlaylistFor(m_panel.playlistUrl(), kInsideWriteId);
    syncOnce(playlist);
    const QString path = storage::PlaylistDb::databasePathFor(kInsideWriteId);
    const QString firstName =
        scalar(path, QStringLiteral("SELECT name FROM live_streams ORDER BY stream_id")).toString();

    QVERIFY(runKilledChild(QStringLiteral("catalogue-write")));

    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 25);
    QCOMPARE(scalar(path, QStringLiteral("SELECT name FROM live_streams ORDER BY stream_id")).toString(), firstName);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM live_streams WHERE name LIKE 'Replacement%'")).toInt(),
             0);

    m_panel.clearRequests();
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(m_panel.requestCount(QStringLiteral("get_live_streams")), 1);
    QCOMPARE(session.database()->contentCounts().liveStreams, 25);
}

void TstInterruptedWrites::killedDuringGuideFetch_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("as the download begins") << QStringLiteral("guide-download");
    QTest::newRow("inside the guide write") << QStringLiteral("guide-write");
}

// A guide fetch killed at any point leaves the stored guide; the worker that
// starts next keeps it, and a failing fetch after that still leaves it.
void TstInterruptedWrites::killedDuringGuideFetch()
{
    QFETCH(QString, mode);
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    const QString url = server.url(kGuidePath).toString();

    QString path;
    {
        storage::PlaylistDb db;
        QVERIFY(db.open(1, kGuideId));
        path = db.databasePath();
        // No guide and no guide status from an earlier row.
        QSqlQuery query(QSqlDatabase::database(db.connectionName()));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM epg_programmes")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM meta WHERE key LIKE 'epg%'")));
    }
    server.route("GET", kGuidePath, HttpResponse::text(guideXml(300, "Old"), "application/xml"));
    {
        GuideWorkerRun run(path);
        run.check(url, 3600);
        QTRY_COMPARE_WITH_TIMEOUT(run.events, (QStringList{QStringLiteral("started"), QStringLiteral("changed")}),
                                  kLivenessMs);
    }
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 300);

    server.route("GET", kGuidePath, HttpResponse::text(guideXml(6000, "New"), "application/xml"));
    QVERIFY(runKilledChild(mode, url));
    QCOMPARE(scalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'epg_status'")).toString(),
             QStringLiteral("in_progress"));
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 300);

    GuideWorkerRun next(path);
    next.cleanIfDirty();
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 300);
    QCOMPARE(scalar(path, QStringLiteral("SELECT title FROM epg_programmes ORDER BY id")).toString(),
             QStringLiteral("Old 0"));

    // The next fetch is made at once and fails: the old guide stays.
    server.route("GET", kGuidePath, HttpResponse::text("<tv><programme", "application/xml"));
    next.check(url, 3600);
    QTRY_COMPARE_WITH_TIMEOUT(next.events, (QStringList{QStringLiteral("started"), QStringLiteral("failed")}),
                              kLivenessMs);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 300);
}

// Both writers on a filesystem that fills up: a failed import keeps the old
// catalogue and leaves no log behind, a failed guide write keeps the old guide,
// and once there is room again the next check fetches the guide after all.
void TstInterruptedWrites::fullFilesystem()
{
    const QString small = mountSmallFilesystem(6);
    if (small.isEmpty())
        QSKIP("a small filesystem cannot be mounted here (mounting needs root)");

    // A catalogue with an old channel list and an old guide, moved onto it.
    const QString publicId = QStringLiteral("full_disk");
    QString source;
    {
        storage::PlaylistDb db;
        QVERIFY(db.open(1, publicId));
        source = db.databasePath();
    }
    {
        storage::SyncWorker worker;
        worker.attach(source);
        QVERIFY(worker.importM3uPlaylist(m3uEntries(500, QStringLiteral("Old"))).result().success);
        QVERIFY(worker.release().result());
    }
    const QString path = small + QStringLiteral("/catalogue.sqlite");
    QVERIFY(QFile::copy(source, path));
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    const QString url = server.url(kGuidePath).toString();
    server.route("GET", kGuidePath, HttpResponse::text(guideXml(200, "Old"), "application/xml"));
    {
        GuideWorkerRun run(path);
        run.check(url, 3600);
        QTRY_COMPARE_WITH_TIMEOUT(run.events, (QStringList{QStringLiteral("started"), QStringLiteral("changed")}),
                                  kLivenessMs);
    }

    // Fill the filesystem, leaving a few pages.
    QFile filler(small + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QVERIFY(filler.resize(qMax<qint64>(0, filler.size() - 48 * 1024)));

    {
        storage::SyncWorker worker;
        worker.attach(path);
        QVERIFY(!worker.importM3uPlaylist(m3uEntries(20000, QStringLiteral("New"))).result().success);
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        worker.release().waitForFinished();
    }
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM m3u_channels")).toInt(), 500);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM m3u_channels WHERE name LIKE 'New%'")).toInt(), 0);

    server.route("GET", kGuidePath, HttpResponse::text(guideXml(20000, "New"), "application/xml"));
    GuideWorkerRun run(path);
    run.check(url, 0);
    QTRY_COMPARE_WITH_TIMEOUT(run.events, (QStringList{QStringLiteral("started"), QStringLiteral("failed")}),
                              kLivenessMs);
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 200);

    // Room again. The guide that could not be stored is not downloaded again at
    // the next periodic check, only to fail the same way while the disk stays
    // full: it waits for the refresh interval, as a refused guide does.
    QVERIFY(filler.remove());
    run.check(url, 3600);
    util::postAndWait(run.worker, [] {});
    QCoreApplication::processEvents();
    QCOMPARE(run.events.size(), 2);
    // Once the interval has passed, it is fetched and stored.
    run.check(url, 0);
    QTRY_COMPARE_WITH_TIMEOUT(run.events.size(), 4, kLivenessMs);
    QCOMPARE(run.events.mid(2), (QStringList{QStringLiteral("started"), QStringLiteral("changed")}));
    QCOMPARE(scalar(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes")).toInt(), 20000);
}

QTEST_GUILESS_MAIN(TstInterruptedWrites)
#include "tst_interruptedwrites.moc"
