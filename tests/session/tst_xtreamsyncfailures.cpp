// Xtream Codes loads that end early: every phase failing, answers that come
// after the watchdog, and leaving a load at any phase without a late write or
// signal.

#include <memory>

#include <QJsonArray>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "session/playlistsession.h"
#include "settings/playlistsettings.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "sessionfixture.h"
#include "support/eventdrain.h"
#include "xtreamcodes/client.h"

namespace {
enum FaultKind {
    Status500,
    Malformed,
    Html,
    Refused,
    NotAList,
    Stalled,
    RedirectLoop,
    DroppedMidBody,
    Drip // a few bytes now and then: the head arrived, the body never ends
};
// Bounds only a hang reaches.
const int kLivenessMs = testsupport::workWaitMs();
} // namespace

using namespace sessiontest;
using testsupport::PanelFault;
using testsupport::XtreamPanelDouble;

class TstXtreamSyncFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void phaseFailure_data();
    void phaseFailure();
    void lateAnswerAfterWatchdogIsDropped_data();
    void lateAnswerAfterWatchdogIsDropped();
    void leavingDuringPhase_data();
    void leavingDuringPhase();
    void resetDuringPauseStopsChain();
    void writeFailureEndsLoad_data();
    void writeFailureEndsLoad();
    void watchdogEndsTheStalledRequest();
    void unfinishedSyncRunsAgainOnNextOpen_data();
    void unfinishedSyncRunsAgainOnNextOpen();
    void destroyedWhileStepFinishes_data();
    void destroyedWhileStepFinishes();

private:
    // A completed blocking sync of `publicId` with the panel's current catalogue.
    void syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist);
    void generate(quint32 seed, int live = 12, int movies = 9, int series = 6);

    testsupport::TestEnvironment m_env;
    XtreamPanelDouble m_panel;
    QSet<QString> m_synced;
};

void TstXtreamSyncFailures::initTestCase()
{
    QVERIFY(m_panel.listen());
}

void TstXtreamSyncFailures::init()
{
    m_panel.clearFaults();
    m_panel.clearRequests();
    generate(1);
}

void TstXtreamSyncFailures::generate(quint32 seed, int live, int movies, int series)
{
    testsupport::PanelCatalogueSize size;
    size.categories = 3;
    size.live = live;
    size.movies = movies;
    size.series = series;
    size.seed = seed;
    m_panel.generateCatalogue(size);
}

void TstXtreamSyncFailures::syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist)
{
    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
}

void TstXtreamSyncFailures::phaseFailure_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    for (const QString &route : kPhaseRoutes) {
        const QByteArray r = route.toLatin1();
        QTest::addRow("%s 500", r.constData()) << route << int(Status500) << kServerError;
        QTest::addRow("%s malformed", r.constData()) << route << int(Malformed) << kServerError;
        QTest::addRow("%s html", r.constData()) << route << int(Html) << kServerError;
        QTest::addRow("%s refused account", r.constData()) << route << int(Refused) << kServerError;
        QTest::addRow("%s not a list", r.constData()) << route << int(NotAList) << kServerError;
        QTest::addRow("%s stalled", r.constData()) << route << int(Stalled) << kTimeout;
        QTest::addRow("%s redirect loop", r.constData()) << route << int(RedirectLoop) << kServerError;
        QTest::addRow("%s dropped mid-body", r.constData()) << route << int(DroppedMidBody) << kServerError;
        QTest::addRow("%s drip", r.constData()) << route << int(Drip) << kTimeout;
    }
}

// A phase that fails ends the whole sync with one `failed`, and the table it
// would have replaced keeps every stored row.
void TstXtreamSyncFailures::phaseFailure()
{
    QFETCH(QString, route);
    QFETCH(int, kind);
    QFETCH(QString, message);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    // The rows of one phase share a catalogue: a failed row must leave it whole.
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QStringLiteral("fail_") + route));
    if (!m_synced.contains(route)) {
        syncOnce(session, playlist);
        m_synced.insert(route);
    }
    storage::PlaylistDb stored;
    QVERIFY(stored.open(playlist.id, playlist.public_id));
    const auto before = stored.contentCounts();
    const qint64 lastSync = stored.lastFullSyncAt();
    stored.close();
    QCOMPARE(before.liveStreams, int(m_panel.liveStreams().size()));

    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
    switch (kind) {
    case 0: m_panel.setFault(route, PanelFault::httpStatus(500, "Internal error")); break;
    case 1: m_panel.setFault(route, PanelFault::malformedJson()); break;
    case 2: m_panel.setFault(route, PanelFault::htmlPage()); break;
    case 3: m_panel.setFault(route, PanelFault::withBody(R"({"user_info":{"auth":0}})")); break;
    case 4: m_panel.setFault(route, PanelFault::withBody(R"("nothing here")")); break;
    case 5: m_panel.setFault(route, PanelFault::stalled()); break;
    case 6:
        m_panel.setFault(route,
                         PanelFault::redirectTo(QStringLiteral("/player_api.php?action=%1&username=%2&password=%3")
                                                    .arg(route, m_panel.username(), m_panel.password())));
        break;
    case 7:
        m_panel.setFault(route, PanelFault::custom([](testsupport::HttpResponse &r) { r.dropAfterBytes = 2; }));
        break;
    default:
        m_panel.setFault(route, PanelFault::custom([](testsupport::HttpResponse &r) {
                             r.trickleBytes = 1;
                             r.trickleIntervalMs = 60000;
                         }));
        break;
    }

    m_panel.clearRequests();
    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    if (kind == Stalled || kind == Drip) {
        // The request that never answers has arrived: its time runs out now.
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) == 1, kLivenessMs);
        fireWatchdog(session);
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    testsupport::drainEvents();
    // The stored catalogue stays and opens, with the failure's words.
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    // A failure after the first list was stored says the update is unfinished.
    QCOMPARE(session.outcome(), route == kPhaseRoutes.first() ? app::PlaylistSession::Outcome::KeptUpdateFailed
                                                              : app::PlaylistSession::Outcome::UpdateUnfinished);
    QCOMPARE(log.failures.first(), message);
    if (message == kServerError)
        QVERIFY2(!log.technicals.first().isEmpty(), "the request's error is the technical text");
    else
        QVERIFY(log.technicals.first().isEmpty());
    // A transport failure is named in words, never by the status of its head.
    if (kind == RedirectLoop || kind == DroppedMidBody)
        QVERIFY2(!log.technicals.first().contains(QStringLiteral("status code")), qPrintable(log.technicals.first()));

    // No later phase ran.
    const int failedIndex = int(kPhaseRoutes.indexOf(route));
    for (int i = failedIndex + 1; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(i)), 0);
    QVERIFY2(sameCounts(session.database()->contentCounts(), before),
             qPrintable(describe(session.database()->contentCounts()) + QStringLiteral(" vs ") + describe(before)));
    QCOMPARE(session.database()->lastFullSyncAt(), lastSync);
    // Leaving the playlist ends a request that never answers, so it holds no
    // connection to the panel for the rows after this one.
    session.reset();
}

void TstXtreamSyncFailures::lateAnswerAfterWatchdogIsDropped_data()
{
    QTest::addColumn<QString>("route");
    for (const QString &route : kPhaseRoutes)
        QTest::newRow(route.toLatin1().constData()) << route;
}

// An answer that arrives after the watchdog reported the load as failed
// changes nothing and says nothing more.
void TstXtreamSyncFailures::lateAnswerAfterWatchdogIsDropped()
{
    QFETCH(QString, route);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QStringLiteral("late_") + route));
    syncOnce(session, playlist);
    const auto before = session.database()->contentCounts();

    // The late answers would bring a smaller catalogue.
    generate(7, 4, 3, 2);
    m_panel.setLiveCategories(firstOf(m_panel.liveCategories(), 1));
    m_panel.setVodCategories(firstOf(m_panel.vodCategories(), 1));
    m_panel.setSeriesCategories(firstOf(m_panel.seriesCategories(), 1));
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
    m_panel.clearRequests();
    m_panel.setFault(route, PanelFault::delayed(300));

    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    // The watchdog runs out while the answer is on its way.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) == 1, kLivenessMs);
    fireWatchdog(session);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.failures.first(), kTimeout);
    const int seen = int(log.names.size());
    // Long enough for the late answer to arrive; on a slower machine it arrives
    // later and the check passes without it, never fails for it.
    QTest::qWait(600);
    QCOMPARE(log.names.size(), seen);
    QCOMPARE(log.finals(), 1);
    const int failedIndex = int(kPhaseRoutes.indexOf(route));
    const auto now = session.database()->contentCounts();
    // Phases before the failed one rewrote their tables; the failed one and
    // those after it kept theirs.
    const QList<int> nowList{now.liveCategories, now.liveStreams,      now.vodCategories,
                             now.vodStreams,     now.seriesCategories, now.series};
    const QList<int> beforeList{before.liveCategories, before.liveStreams,      before.vodCategories,
                                before.vodStreams,     before.seriesCategories, before.series};
    for (int i = failedIndex; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(nowList.at(i), beforeList.at(i));
    // No later phase ran.
    for (int i = failedIndex + 1; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(i)), 0);
}

void TstXtreamSyncFailures::leavingDuringPhase_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("byOpen");
    for (const QString &route : kPhaseRoutes) {
        QTest::addRow("reset during %s", route.toLatin1().constData()) << route << false;
        QTest::addRow("open during %s", route.toLatin1().constData()) << route << true;
    }
}

// reset() or another open() while a phase waits for its answer: the old load
// writes nothing more and sends no further signal.
void TstXtreamSyncFailures::leavingDuringPhase()
{
    QFETCH(QString, route);
    QFETCH(bool, byOpen);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    syncOnce(session, playlist);
    const auto before = session.database()->contentCounts();

    generate(9, 3, 2, 1);
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
    m_panel.clearRequests();
    m_panel.setFault(route, PanelFault::delayed(150));

    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) == 1, kLivenessMs);
    const int failedIndex = int(kPhaseRoutes.indexOf(route));

    if (byOpen) {
        // Another playlist whose URL cannot be used fails as soon as its file
        // is open; nothing of the first load may follow that failure.
        ApiClient::Playlist other = playlist;
        other.public_id = playlist.public_id + QStringLiteral("_other");
        other.url = QStringLiteral("http:///player_api.php?username=a&password=b");
        session.open(other, true);
        QTRY_COMPARE_WITH_TIMEOUT(log.failures, QStringList{QStringLiteral("This playlist URL is not valid.")},
                                  kLivenessMs);
    } else {
        session.reset();
    }
    const int seen = int(log.names.size());
    QTest::qWait(350);
    QCOMPARE(log.names.size(), seen);
    QCOMPARE(log.finals(), byOpen ? 1 : 0);
    for (int i = failedIndex + 1; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(i)), 0);

    session.reset();
    const auto now = storedCounts(playlist.id, playlist.public_id);
    const QList<int> nowList{now.liveCategories, now.liveStreams,      now.vodCategories,
                             now.vodStreams,     now.seriesCategories, now.series};
    const QList<int> beforeList{before.liveCategories, before.liveStreams,      before.vodCategories,
                                before.vodStreams,     before.seriesCategories, before.series};
    for (int i = failedIndex; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(nowList.at(i), beforeList.at(i));
}

void TstXtreamSyncFailures::resetDuringPauseStopsChain()
{
    // The pause between phases outlasts the test: the reset comes during it,
    // however slowly the machine runs.
    app::PlaylistSession::Config config = fastConfig();
    config.phasePauseMs = 600000;
    app::PlaylistSession session(nullptr, config, nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("pause"));
    SignalLog log(&session);
    session.open(playlist, true);
    // The live categories are stored; the session now waits before the channels.
    QTRY_VERIFY_WITH_TIMEOUT(session.database()->contentCounts().liveCategories > 0, kLivenessMs);
    QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(1)), 0);
    session.reset();
    const int seen = int(log.names.size());
    testsupport::drainEvents();
    QCOMPARE(log.names.size(), seen);
    QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(1)), 0);
    auto *watchdog = session.findChild<QTimer *>(QLatin1String(app::PlaylistSession::kWatchdogName));
    QVERIFY(watchdog);
    QVERIFY(!watchdog->isActive());
}

void TstXtreamSyncFailures::writeFailureEndsLoad_data()
{
    QTest::addColumn<int>("lockedPhase"); // index into the phase routes
    QTest::addColumn<QString>("message");

    // The words name the lock, whichever phase met it.
    const QString locked = QStringLiteral(": another task held the cache file for too long. Open the playlist again "
                                          "to retry.");
    QTest::newRow("live categories") << 0 << QStringLiteral("Couldn't save Live TV categories to the cache") + locked;
    QTest::newRow("live channels") << 1 << QStringLiteral("Couldn't save Live TV channels to the cache") + locked;
    QTest::newRow("movie categories") << 2 << QStringLiteral("Couldn't save Movies categories to the cache") + locked;
    QTest::newRow("movies") << 3 << QStringLiteral("Couldn't save Movies to the cache") + locked;
    QTest::newRow("series categories") << 4 << QStringLiteral("Couldn't save Series categories to the cache") + locked;
    QTest::newRow("series") << 5 << QStringLiteral("Couldn't save Series to the cache") + locked;
}

// Another writer holds the catalogue file while a phase writes: the load ends
// with that phase's message, once, and goes no further.
void TstXtreamSyncFailures::writeFailureEndsLoad()
{
    QFETCH(int, lockedPhase);
    QFETCH(QString, message);

    app::PlaylistSession::Config config = fastConfig();
    config.workerTiming.busyTimeoutMs = 20;
    app::PlaylistSession session(nullptr, config, nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    const QString route = kPhaseRoutes.at(lockedPhase);
    // The answer waits until the test holds the file (taken as soon as the request
    // arrives); the margin is for a loaded machine.
    m_panel.setFault(route, PanelFault::delayed(2000));

    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) == 1, kLivenessMs);
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        locker.setDatabaseName(session.database()->databasePath());
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
        QTest::qWait(50);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        locker.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    // Nothing was stored before this load: the error stays, SQLite's words its detail.
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("failed"));
    QCOMPARE(log.failures, QStringList{message});
    QCOMPARE(log.technicals.first(), QStringLiteral("database is locked"));
    for (int i = lockedPhase + 1; i < kPhaseRoutes.size(); ++i)
        QCOMPARE(m_panel.requestCount(kPhaseRoutes.at(i)), 0);
    session.reset();
}

void TstXtreamSyncFailures::unfinishedSyncRunsAgainOnNextOpen_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("silentSync");
    // Every route after the first: at least one step of the sync has committed.
    for (int i = 1; i < kPhaseRoutes.size(); ++i)
        QTest::newRow(kPhaseRoutes.at(i).toLatin1().constData()) << kPhaseRoutes.at(i) << false;
    QTest::newRow("get_vod_streams, silent sync chosen") << QStringLiteral("get_vod_streams") << true;
}

// A sync that ends after some of its steps committed leaves a catalogue of two
// generations; the next open, even one whose stored sync time is recent, syncs
// again before it serves anything, and that sync makes it whole.
void TstXtreamSyncFailures::unfinishedSyncRunsAgainOnNextOpen()
{
    QFETCH(QString, route);
    QFETCH(bool, silentSync);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist =
        panelPlaylist(m_panel, idFor(QStringLiteral("unfinished_") + QString::fromLatin1(QTest::currentDataTag())));
    syncOnce(session, playlist);

    // A refresh the person asked for, against a catalogue that changed, fails
    // part-way through.
    generate(5, 7, 5, 4);
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
    m_panel.setFault(route, PanelFault::httpStatus(500, "Internal error"));
    {
        SignalLog log(&session);
        session.reset();
        session.open(playlist, true);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        // The lists stored before the failure stay; the page says the update is unfinished.
        QCOMPARE(session.outcome(), app::PlaylistSession::Outcome::UpdateUnfinished);
    }

    // The stored sync time is recent: without the mark this open would serve the mix.
    cache.refreshOnEveryOpen = false;
    cache.refreshHours = 24;
    cache.silentSync = silentSync;
    settings::saveCache(playlist.public_id, cache);
    m_panel.clearFaults();
    m_panel.clearRequests();
    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QVERIFY2(!log.names.contains(QStringLiteral("silentSyncStarted")), "a mixed catalogue is not served meanwhile");
    QCOMPARE(log.names.count(QStringLiteral("readyToBrowse")), 0);
    for (const QString &phase : kPhaseRoutes)
        QCOMPARE(m_panel.requestCount(phase), 1);
    QCOMPARE(session.database()->contentCounts().liveStreams, int(m_panel.liveStreams().size()));
    QCOMPARE(session.database()->contentCounts().series, int(m_panel.series().size()));

    // Whole again: the open after it trusts the catalogue.
    m_panel.clearRequests();
    SignalLog again(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(again.names.contains(QStringLiteral("readyToBrowse")), kLivenessMs);
    QCOMPARE(m_panel.requestCount(kPhaseRoutes.first()), 0);
}

// The watchdog's failure also ends the request that never answered: it holds no
// download and no connection to the panel after the person was told.
void TstXtreamSyncFailures::watchdogEndsTheStalledRequest()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QStringLiteral("watchdog_abort")));
    m_panel.setFault(QStringLiteral("get_live_streams"), PanelFault::stalled());

    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(QStringLiteral("get_live_streams")) == 1, kLivenessMs);
    const int open = m_panel.server().openConnections();
    QVERIFY(open >= 1);
    fireWatchdog(session);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLivenessMs);
    QCOMPARE(log.failures.first(), kTimeout);
    // The stalled request's connection closes: aborted, not left to its time-out.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.server().openConnections() < open, testsupport::workWaitMs());
    QCOMPARE(log.finals(), 1);
    session.reset();
}

void TstXtreamSyncFailures::destroyedWhileStepFinishes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("passes");
    for (const QString &route : kPhaseRoutes) {
        for (const int passes : {0, 1, 3, 8, 21})
            QTest::addRow("%s after %d passes", route.toLatin1().constData(), passes) << route << passes;
    }
}

// The session goes while a step's work is under way: its answer being parsed or
// converted on the pool, or its write finishing on the sync worker, whose thread
// the session's destruction waits for. The rows sweep the moment of leaving over
// the event loop's passes after the phase's request; run under the sanitizers,
// they are what shows a continuation outliving its session or racing its finish.
// Whatever the step had written, the next session syncs the playlist whole.
void TstXtreamSyncFailures::destroyedWhileStepFinishes()
{
    QFETCH(QString, route);
    QFETCH(int, passes);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    {
        auto session = std::make_unique<app::PlaylistSession>(nullptr, fastConfig(), nullptr);
        SignalLog log(session.get());
        session->open(playlist, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) == 1 || log.finals() > 0, kLivenessMs);
        for (int i = 0; i < passes; ++i)
            QCoreApplication::processEvents();
        session.reset();
        QVERIFY(log.failures.isEmpty());
    }
    // A load that the session's end let finish is fresh; sync again all the same.
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
    app::PlaylistSession again(nullptr, fastConfig(), nullptr);
    syncOnce(again, playlist);
    const auto counts = again.database()->contentCounts();
    QCOMPARE(counts.liveStreams, 12);
    QCOMPARE(counts.vodStreams, 9);
    QCOMPARE(counts.series, 6);
}

QTEST_GUILESS_MAIN(TstXtreamSyncFailures)
#include "tst_xtreamsyncfailures.moc"
