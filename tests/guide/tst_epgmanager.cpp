// The guide manager: source choice, the deferred start and its timers, the first
// validation and the periodic check, manual refresh before any start, cancel,
// detach while a fetch runs, a detach that leaves the worker to end on its own
// thread, and a change of source that recycles the worker.

#include <atomic>
#include <memory>

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTest>

#include "guide/epgmanager.h"
#include "guide/epgworker.h"
#include "guidefixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using guide::EpgManager;
using guidefixture::Recorder;
using storage::PlaylistDb;
using testsupport::HttpResponse;

namespace {

// The guide workers' connections to catalogue files.
QStringList workerConnections()
{
    // Connection names are known to the whole process, so this list shows from the test's thread
    // which workers still have the file open. Empty means that the workers have closed their
    // connections; two means that an old and a new one overlap.
    return QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_epg_worker_"));
}

} // namespace

// Each test drives a real manager and its worker thread against a local HTTP server and a database
// file of its own. The worker's results arrive through the event loop, so the tests wait with the
// QTRY macros, which keep events running, and use plain comparisons for what must already hold.
class TstEpgManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sources_data();
    void sources();
    void startIsDeferredAndTimersKeepTheirIntervals();
    void firstValidationFetchesAndStores();
    void manualRefreshBringsWorkerUp();
    void cancelKeepsStoredGuide();
    void detachDuringFetchWaitsAndEmitsNothing();
    void detachLeavesTheWorkerToEndOnItsOwn();
    void sourceChangeRecyclesAndChecksAtOnce();
    void aWorkerLetGoWritesNothingMore();
    void periodicCheckTicksAndChecks();

private:
    AccountPlaylist m3uPlaylist() const;
    void useExternalUrl(const QString &url);
    QTimer *timer(const EpgManager &manager, const char *name) const;

    testsupport::TestEnvironment m_env;
    // Goes up before every test and every data row and is never reset, so no two runs share a
    // public id, stored settings or a database file.
    int m_counter = 0;
    QString m_publicId;
    // Made in init() and deleted in cleanup(), as is the server; both are null in between.
    PlaylistDb *m_db = nullptr;
    testsupport::LocalHttpServer *m_server = nullptr;
};

// The first run gets number 1 and public id "mgr1". m3uPlaylist() hands out the same pair, so the
// manager and the test look at the same file and settings.
void TstEpgManager::init()
{
    m_publicId = QStringLiteral("mgr%1").arg(++m_counter);
    m_db = new PlaylistDb;
    QVERIFY(m_db->open(m_counter, m_publicId));
    m_server = new testsupport::LocalHttpServer;
    QVERIFY(m_server->listen());
}

// Runs after the test's local manager has been destroyed, so the manager never outlives the server
// or the database object.
void TstEpgManager::cleanup()
{
    delete m_server;
    m_server = nullptr;
    delete m_db;
    m_db = nullptr;
}

// Without api_support the playlist offers no guide address of its own, so a test that wants a
// fetch must set an external one. The host ends in .invalid, a reserved name that does not
// resolve.
AccountPlaylist TstEpgManager::m3uPlaylist() const
{
    AccountPlaylist playlist;
    playlist.id = m_counter;
    playlist.public_id = m_publicId;
    playlist.name = QStringLiteral("Home");
    playlist.url = QStringLiteral("http://example.invalid/list.m3u");
    playlist.api_support = false;
    return playlist;
}

// Loads before it saves, so the other stored fields keep their values. A manager that is already
// attached is told of the change with reloadSettings().
void TstEpgManager::useExternalUrl(const QString &url)
{
    settings::EpgSettings epg = settings::loadEpg(m_publicId);
    epg.source = QStringLiteral("external");
    epg.url = url;
    settings::saveEpg(m_publicId, epg);
}

// Looks the timer up by object name among the manager's children. Null means that it has not been
// created, which the tests tell apart from a timer that exists but is stopped.
QTimer *TstEpgManager::timer(const EpgManager &manager, const char *name) const
{
    return manager.findChild<QTimer *>(QLatin1String(name));
}

void TstEpgManager::sources_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<QString>("playlistUrl");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("internalUrl");
    QTest::addColumn<bool>("usable");

    // The internal guide address keeps host, port and credentials of the playlist address,
    // replaces get.php with xmltv.php and drops the type parameter.
    const QString xc = QStringLiteral("http://panel.example:8080/get.php?username=u1&password=p1&type=m3u");
    const QString internal = QStringLiteral("http://panel.example:8080/xmltv.php?username=u1&password=p1");
    QTest::newRow("xtream, internal") << true << xc << "internal"
                                      << "" << internal << true;
    QTest::newRow("xtream, empty source is internal") << true << xc << ""
                                                      << "" << internal << true;
    // With only one of the two credentials no internal address is made up, and the source is not
    // usable.
    QTest::newRow("xtream, no password") << true << "http://panel.example/get.php?username=u1"
                                         << "internal"
                                         << ""
                                         << "" << false;
    // The escapes must survive the rebuilding. Decoded, "a&b" would end the user name at "a" and
    // start a new parameter "b".
    QTest::newRow("xtream, delimiters in credentials")
        << true << "http://panel.example/get.php?username=a%26b&password=c%3Dd"
        << "internal"
        << ""
        << "http://panel.example/xmltv.php?username=a%26b&password=c%3Dd" << true;
    // The internal address is still reported when the external one is chosen; the choice decides
    // only what is fetched.
    QTest::newRow("xtream, external url") << true << xc << "external"
                                          << "http://g.example/x.xml" << internal << true;
    // An external source without an address does not fall back to the internal one, although that
    // one exists.
    QTest::newRow("xtream, external without url") << true << xc << "external"
                                                  << "" << internal << false;
    QTest::newRow("m3u, internal without url") << false << "http://h.example/l.m3u"
                                               << "internal"
                                               << ""
                                               << "" << false;
    // A playlist without an internal guide uses the stored address even though its source says
    // "internal".
    QTest::newRow("m3u, internal with url") << false << "http://h.example/l.m3u"
                                            << "internal"
                                            << "http://g.example/x.xml"
                                            << "" << true;
}

void TstEpgManager::sources()
{
    QFETCH(bool, xtream);
    QFETCH(QString, playlistUrl);
    QFETCH(QString, source);
    QFETCH(QString, url);
    QFETCH(QString, internalUrl);
    QFETCH(bool, usable);

    settings::EpgSettings epg;
    epg.source = source;
    epg.url = url;
    // Saved before the attach below, so that the manager finds the row's values when it is given
    // the playlist.
    settings::saveEpg(m_publicId, epg);
    AccountPlaylist playlist = m3uPlaylist();
    playlist.api_support = xtream;
    playlist.url = playlistUrl;

    EpgManager manager;
    manager.attach(playlist, m_db->databasePath());
    QCOMPARE(manager.internalSourceUrl(), internalUrl);
    QCOMPARE(manager.hasUsableSource(), usable);
    manager.start();
    // The periodic timer is the visible sign that start() did something: without a usable source
    // it is not even created. The first check is 20 s away by default, so the rows end before a
    // fetch could begin.
    QCOMPARE(timer(manager, EpgManager::kPeriodicTimerName) != nullptr, usable);
}

void TstEpgManager::startIsDeferredAndTimersKeepTheirIntervals()
{
    useExternalUrl(m_server->url(QStringLiteral("/guide.xml")).toString());
    settings::EpgSettings epg = settings::loadEpg(m_publicId);
    epg.enabled = false;
    settings::saveEpg(m_publicId, epg);

    EpgManager manager; // the program's intervals
    manager.attach(m3uPlaylist(), m_db->databasePath());
    QVERIFY(manager.isAttached());
    // Attaching alone creates no timer; that is left to start().
    QVERIFY(!timer(manager, EpgManager::kFirstValidationTimerName));
    manager.start(); // disabled: nothing
    QVERIFY(!timer(manager, EpgManager::kFirstValidationTimerName));

    epg.enabled = true;
    settings::saveEpg(m_publicId, epg);
    // Enabling the guide takes effect here, with no second call of start().
    manager.reloadSettings();
    QTimer *first = timer(manager, EpgManager::kFirstValidationTimerName);
    QTimer *periodic = timer(manager, EpgManager::kPeriodicTimerName);
    QVERIFY(first && periodic);
    // Intervals are in milliseconds: one check 20 s after the start, then a tick every 60 s.
    QCOMPARE(first->interval(), 20000);
    QVERIFY(first->isSingleShot());
    QVERIFY(first->isActive());
    QCOMPARE(periodic->interval(), 60000);
    QVERIFY(!periodic->isSingleShot());
    QVERIFY(periodic->isActive());

    manager.detach();
    QVERIFY(!manager.isAttached());
    // detach() stops the timers but leaves the objects in place, so the two pointers taken above
    // may still be read.
    QVERIFY(!first->isActive());
    QVERIFY(!periodic->isActive());
    // No request was made at any point, as the first check was still 20 s away.
    QCOMPARE(m_server->requestCount(), 0);
}

void TstEpgManager::firstValidationFetchesAndStores()
{
    const QString url = m_server->url(QStringLiteral("/guide.xml")).toString();
    HttpResponse response = HttpResponse::text(guidefixture::guideXml(20, QStringLiteral("Show")), "application/xml");
    // Served compressed, so the guide must also be unpacked on its way into the database.
    response.gzip = true;
    m_server->route("GET", QStringLiteral("/guide.xml"), response);
    useExternalUrl(url);

    // The first number is the delay of the first validation, the second the periodic interval,
    // both in milliseconds. Here the first check comes almost at once and the periodic one stays
    // far off.
    EpgManager manager({50, 60000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    manager.start(); // a second start changes nothing
    // The whole event list is compared, so a fetch started twice would show up as an extra
    // "started".
    QTRY_COMPARE_WITH_TIMEOUT(recorder.events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    QVERIFY(!manager.isFetching());
    QCOMPARE(m_db->epgProgrammeCount(), 20);
    const PlaylistDb::EpgStatus status = m_db->epgStatus();
    QCOMPARE(status.status, QStringLiteral("complete"));
    // The signature joins the kind of source and its address with a bar, which ties the stored
    // guide to where it came from.
    QCOMPARE(status.sourceSignature, QStringLiteral("external|") + url);
    QVERIFY(recorder.progressReports > 0);
    QCOMPARE(recorder.saves.constLast(), qMakePair(20, 20));
    // With nothing stored yet there is nothing to compare, so the guide is fetched with a single
    // request and no probe before it.
    QCOMPARE(m_server->requestCount(QStringLiteral("/guide.xml")), 1);
    // The defaults were stored at attach.
    QCOMPARE(settings::loadEpg(m_publicId).refreshHours, 6);
}

void TstEpgManager::manualRefreshBringsWorkerUp()
{
    const QString url = m_server->url(QStringLiteral("/guide.xml")).toString();
    m_server->route("GET", QStringLiteral("/guide.xml"),
                    HttpResponse::text(guidefixture::guideXml(5, QStringLiteral("Show")), "application/xml"));
    useExternalUrl(url);

    // Both timers are ten minutes away, so any request in this test comes from forceRefresh().
    EpgManager manager({600000, 600000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.forceRefresh(); // before start(): the worker comes up for it
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    // The timer exists but is not running: the manual refresh has taken the place of the first
    // validation, and no second check follows it.
    QVERIFY(!timer(manager, EpgManager::kFirstValidationTimerName)->isActive());

    // A fresh guide of unchanged size: the manual refresh probes and keeps it.
    manager.forceRefresh();
    // "completed:false" is a fetch that ended well without storing a new guide.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(),
                              QStringList({QStringLiteral("completed:true"), QStringLiteral("completed:false")}),
                              testsupport::workWaitMs());
    QStringList methods;
    for (const auto &request : m_server->requests(QStringLiteral("/guide.xml")))
        methods << QString::fromLatin1(request.method);
    // The first refresh had no guide to compare with and went straight to GET. The second asked
    // for the headers only, found the same size and left the body alone.
    QCOMPARE(methods, QStringList({QStringLiteral("GET"), QStringLiteral("HEAD")}));
}

void TstEpgManager::cancelKeepsStoredGuide()
{
    const QString url = m_server->url(QStringLiteral("/guide.xml")).toString();
    m_server->route("GET", QStringLiteral("/guide.xml"),
                    HttpResponse::text(guidefixture::guideXml(5, QStringLiteral("Old")), "application/xml"));
    useExternalUrl(url);
    EpgManager manager({600000, 600000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.forceRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());

    // At 2048 bytes every 50 ms, about 40 kB a second, a guide of 400 programmes takes long enough
    // to be cancelled halfway.
    HttpResponse slow = HttpResponse::text(guidefixture::guideXml(400, QStringLiteral("New")), "application/xml");
    slow.trickleBytes = 2048;
    slow.trickleIntervalMs = 50;
    m_server->route("GET", QStringLiteral("/guide.xml"), slow);
    // Events and progress of the first fetch are cleared, so that the checks below see the second
    // one alone.
    recorder.events.clear();
    recorder.progressReports = 0;
    manager.forceRefresh(); // HEAD sees another size, then GET
    // Progress shows that the body is arriving, so the cancel hits the download and not the probe
    // before it.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.progressReports > 0, testsupport::workWaitMs());
    QVERIFY(manager.isFetching());
    manager.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.events, QStringList({QStringLiteral("started"), QStringLiteral("canceled")}),
                              testsupport::workWaitMs());
    QVERIFY(!manager.isFetching());
    // The new guide replaces the old one only when it is complete: a cancelled download leaves all
    // five old programmes as they were.
    QCOMPARE(guidefixture::titles(*m_db).constFirst(), QStringLiteral("Old 0"));
    QCOMPARE(m_db->epgProgrammeCount(), 5);
}

void TstEpgManager::detachDuringFetchWaitsAndEmitsNothing()
{
    HttpResponse silent;
    // The server takes the request and stays silent, so the fetch cannot end by itself before the
    // detach.
    silent.neverAnswer = true;
    m_server->route("GET", QStringLiteral("/guide.xml"), silent);
    useExternalUrl(m_server->url(QStringLiteral("/guide.xml")).toString());

    EpgManager manager({10, 600000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    QTRY_VERIFY_WITH_TIMEOUT(manager.isFetching(), testsupport::workWaitMs());
    QElapsedTimer clock;
    clock.start();
    manager.detach();
    // The request is aborted, not waited out: the guide's 20 s request time-out is
    // far beyond this bound, which only a hang reaches.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!manager.isFetching());
    // Once the worker has closed its connection on its own thread, what it sent
    // has been posted here, and a drain delivers it: nothing after the detach.
    QTRY_VERIFY_WITH_TIMEOUT(workerConnections().isEmpty(), testsupport::workWaitMs());
    testsupport::drainEvents();
    // Neither "canceled" nor "completed" arrives: after a detach the manager passes on nothing
    // more from the old worker.
    QCOMPARE(recorder.events, QStringList({QStringLiteral("started")}));
    // The interrupted fetch leaves its mark in the database. The next worker finds it there and
    // has to clear it.
    QCOMPARE(m_db->epgStatus().status, QStringLiteral("in_progress"));

    // Attached and started again, the new worker cleans up before it checks.
    m_server->route("GET", QStringLiteral("/guide.xml"),
                    HttpResponse::text(guidefixture::guideXml(3, QStringLiteral("Show")), "application/xml"));
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    QCOMPARE(m_db->epgProgrammeCount(), 3);
}

void TstEpgManager::detachLeavesTheWorkerToEndOnItsOwn()
{
    // The address needs no route on the server: the first check is ten minutes away, and only the
    // start-up cleanup runs.
    useExternalUrl(m_server->url(QStringLiteral("/guide.xml")).toString());
    EpgManager manager({600000, 600000}, nullptr);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start(); // the worker opens its connection for its start-up cleanup
    // The open connection is the sign that the worker's thread is up, so the detach below meets a
    // running worker.
    QTRY_COMPARE_WITH_TIMEOUT(workerConnections().size(), 1, testsupport::workWaitMs());

    // The worker is held inside its shutdown until the test lets it go, while
    // another process writes the file.
    struct Hold {
        // Released by the worker to tell the test that the shutdown has begun.
        QSemaphore entered;
        QSemaphore letGo;
        // True when the worker stopped waiting because its time ran out. Atomic, as the worker's
        // thread writes it and the test's thread reads it.
        std::atomic<bool> heldOut{false};
    };
    const auto hold = std::make_shared<Hold>(); // the worker's share outlives a failed test
    guide::EpgWorker::setAtShutdown([hold] {
        hold->entered.release();
        // The wait has a bound, so a failed test cannot hold the worker's thread for ever.
        hold->heldOut = !hold->letGo.tryAcquire(1, testsupport::workWaitMs());
    });
    // Runs on every way out, also when a QVERIFY returns early. Declared after the manager, it
    // runs before the manager is destroyed and frees a worker that is still held.
    const auto unhook = qScopeGuard([hold] {
        guide::EpgWorker::setAtShutdown({});
        hold->letGo.release();
    });
    // A connection name of its own gives SQLite a separate handle on the same file, which locks
    // against the worker's as another process would.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other_process"));
    other.setDatabaseName(m_db->databasePath());
    QVERIFY(other.open());
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so the lock
    // is held before the detach.
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('other', '1')")));

    manager.detach();
    // Back while the worker still shuts down: the detach waited for nothing.
    QVERIFY(hold->entered.tryAcquire(1, testsupport::workWaitMs()));
    // The connection is still open although detach() has returned, which shows that the two do not
    // wait for each other.
    QCOMPARE(workerConnections().size(), 1);
    QVERIFY(!manager.isAttached());

    // Let go, it closes its connection on its own thread, without waiting for
    // the other process's lock, which is still held.
    hold->letGo.release();
    QTRY_VERIFY_WITH_TIMEOUT(workerConnections().isEmpty(), testsupport::workWaitMs());
    // False proves that the test let the worker go. Had its wait simply run out, the closed
    // connection above would prove nothing about detach().
    QVERIFY(!hold->heldOut);
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    other.close();
    // The last handle must be gone before removeDatabase(), or Qt warns that the connection is
    // still in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_process"));
}

void TstEpgManager::sourceChangeRecyclesAndChecksAtOnce()
{
    const QString first = m_server->url(QStringLiteral("/a.xml")).toString();
    const QString second = m_server->url(QStringLiteral("/b.xml")).toString();
    m_server->route("GET", QStringLiteral("/a.xml"),
                    HttpResponse::text(guidefixture::guideXml(4, QStringLiteral("A")), "application/xml"));
    m_server->route("GET", QStringLiteral("/b.xml"),
                    HttpResponse::text(guidefixture::guideXml(6, QStringLiteral("B")), "application/xml"));
    useExternalUrl(first);

    EpgManager manager({10, 600000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());

    // Shift hours alone do not touch the worker.
    settings::EpgSettings epg = settings::loadEpg(m_publicId);
    epg.shiftHours = 2;
    settings::saveEpg(m_publicId, epg);
    manager.reloadSettings();
    QCOMPARE(manager.settings().shiftHours, 2);
    // Gives a wrongly restarted worker time to reach the server: its first check would come after
    // 10 ms, well within these 50 ms.
    QTest::qWait(50);
    QCOMPARE(m_server->requestCount(), 1);

    useExternalUrl(second);
    manager.reloadSettings();
    // The periodic timer is ten minutes away, so the second ending can only come from the change
    // of source.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(),
                              QStringList({QStringLiteral("completed:true"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    // The first title and the signature both belong to the second address: the guide was replaced,
    // not added to.
    QCOMPARE(guidefixture::titles(*m_db).constFirst(), QStringLiteral("B 0"));
    QCOMPARE(m_db->epgStatus().sourceSignature, QStringLiteral("external|") + second);
    QVERIFY(!timer(manager, EpgManager::kFirstValidationTimerName)->isActive());

    // Disabled: the worker stops; a refresh is refused.
    epg = settings::loadEpg(m_publicId);
    epg.enabled = false;
    settings::saveEpg(m_publicId, epg);
    manager.reloadSettings();
    QVERIFY(!timer(manager, EpgManager::kPeriodicTimerName)->isActive());
    manager.forceRefresh();
    testsupport::drainEvents(); // a refused refresh posts nothing
    // One request for each address, and none for the refresh asked for while the guide was
    // disabled.
    QCOMPARE(m_server->requestCount(), 2);
}

// Detached while it processes a guide, and attached again at once: the worker
// let go ends its fetch as cancelled after the new one stored its guide, and
// leaves the new one's status as it is.
void TstEpgManager::aWorkerLetGoWritesNothingMore()
{
    m_server->route("GET", QStringLiteral("/guide.xml"),
                    HttpResponse::text(guidefixture::guideXml(3, QStringLiteral("Show")), "application/xml"));
    useExternalUrl(m_server->url(QStringLiteral("/guide.xml")).toString());

    // The first worker is held as it begins to process its guide; the next
    // one goes on.
    struct Hold {
        QSemaphore entered;
        QSemaphore letGo;
        // Counts over both workers, and each calls the hook on its own thread, hence atomic.
        std::atomic<int> calls{0};
        std::atomic<bool> heldOut{false};
    };
    const auto hold = std::make_shared<Hold>(); // the worker's share outlives a failed test
    guide::EpgWorker::setAtDownloadProcessing([hold] {
        // The increment returns the old value: the first worker sees 0 and is held, the second
        // sees 1 and goes on.
        if (hold->calls++ > 0)
            return;
        hold->entered.release();
        hold->heldOut = !hold->letGo.tryAcquire(1, testsupport::workWaitMs());
    });
    const auto unhook = qScopeGuard([hold] {
        guide::EpgWorker::setAtDownloadProcessing({});
        hold->letGo.release();
    });

    EpgManager manager({10, 600000}, nullptr);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    // Looks at the semaphore without taking from it, so that the event loop keeps running. A
    // blocking wait would stop this thread, on which the manager's start timer has to fire.
    QTRY_VERIFY_WITH_TIMEOUT(hold->entered.available() > 0, testsupport::workWaitMs());
    // The worker is held inside its processing, so it can act on the detach only after it is let
    // go further down.
    manager.detach();
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.endings().contains(QStringLiteral("completed:true")), testsupport::workWaitMs());
    QCOMPARE(m_db->epgStatus().status, QStringLiteral("complete"));
    // The held worker's connection and the new worker's are open on the same file together, which
    // is the overlap this test is about.
    QCOMPARE(workerConnections().size(), 2);

    // Let go, the first worker ends its cancelled fetch and closes its connection.
    hold->letGo.release();
    // One connection remains, that of the second worker, which is still attached. From here on the
    // first one can write nothing more.
    QTRY_COMPARE_WITH_TIMEOUT(workerConnections().size(), 1, testsupport::workWaitMs());
    QVERIFY(!hold->heldOut);
    const PlaylistDb::EpgStatus status = m_db->epgStatus();
    QCOMPARE(status.status, QStringLiteral("complete"));
    QCOMPARE(status.sourceSignature,
             QStringLiteral("external|") + m_server->url(QStringLiteral("/guide.xml")).toString());
    QCOMPARE(m_db->epgProgrammeCount(), 3);
    // A single ending, from the second worker: the cancelled fetch of the first does not reach the
    // recorder.
    QCOMPARE(recorder.endings(), QStringList({QStringLiteral("completed:true")}));
}

void TstEpgManager::periodicCheckTicksAndChecks()
{
    m_server->route("GET", QStringLiteral("/guide.xml"),
                    HttpResponse::text(guidefixture::guideXml(3, QStringLiteral("Show")), "application/xml"));
    useExternalUrl(m_server->url(QStringLiteral("/guide.xml")).toString());

    // Only the periodic timer, at 40 ms, can cause a check here, as the first validation is ten
    // minutes away.
    EpgManager manager({600000, 40}, nullptr);
    QSignalSpy ticks(&manager, &EpgManager::periodicTick);
    Recorder recorder(&manager);
    manager.attach(m3uPlaylist(), m_db->databasePath());
    manager.start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    // The tick is signalled even when the check finds nothing to fetch, so it can be counted on
    // after the guide is stored.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, testsupport::workWaitMs());
    // Later checks find the guide fresh and send nothing.
    QCOMPARE(m_server->requestCount(), 1);
}

// Runs the tests on a QCoreApplication: timers, threads and sockets get their event loop, and no
// display is needed.
QTEST_GUILESS_MAIN(TstEpgManager)
#include "tst_epgmanager.moc"
