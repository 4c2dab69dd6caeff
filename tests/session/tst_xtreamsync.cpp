// End-to-end loads of an Xtream Codes playlist against the panel double: the
// blocking first sync, the stored catalogue inside the refresh window, the
// silent sync with its changes, the account check and the reuse of account
// information.

#include <QJsonArray>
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
#include "xtreamcodes/client.h"

using namespace sessiontest;
using testsupport::PanelFault;
using testsupport::XtreamPanelDouble;

// Each test opens a PlaylistSession on the shared panel double, waits on a SignalLog and then
// compares three views of the same load: the signals in their order, the rows in the session's
// database and the requests the panel counted. Tests may change the panel's catalogue or plant
// faults freely, because init() puts it back before the next one. The playlist ids differ from
// test to test, so a catalogue stored by one is not found by another.
class TstXtreamSync : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstOpenStoresWholeCatalogue();
    void secondOpenInsideWindowUsesStoredCatalogue();
    void staleCatalogueSyncsSilentlyWithChanges();
    void accountCheck_data();
    void accountCheck();
    void serverInfoReuse_data();
    void serverInfoReuse();
    void rowsFollowProviderOrderAndFilter();
    void guideFetchReportsChange();

private:
    // A completed blocking sync of `publicId` with the panel's current catalogue.
    void syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist);
    void generate(quint32 seed, int live = 12, int movies = 9, int series = 6);

    // Declared before the panel, so it is constructed first and destroyed last.
    testsupport::TestEnvironment m_env;
    XtreamPanelDouble m_panel;
};

void TstXtreamSync::initTestCase()
{
    QVERIFY(m_panel.listen());
}

// Qt Test calls this before each test function and each data row. It removes the fault
// accountCheck() plants, sets the request counts back to zero and replaces any lists a test has
// put in.
void TstXtreamSync::init()
{
    m_panel.clearFaults();
    m_panel.clearRequests();
    generate(1);
}

// The sizes show up in expected texts: 3 categories in "Saving 3 categories" and the default of 12
// live streams in "0 / 12". Changing either means changing firstOpenStoresWholeCatalogue() as
// well.
void TstXtreamSync::generate(quint32 seed, int live, int movies, int series)
{
    testsupport::PanelCatalogueSize size;
    size.categories = 3;
    size.live = live;
    size.movies = movies;
    size.series = series;
    size.seed = seed;
    m_panel.generateCatalogue(size);
}

// Prepares the tests that need a stored catalogue. The log is local, so a caller that creates its
// own afterwards sees only the signals of the next load.
void TstXtreamSync::syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist)
{
    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    // Insists on the blocking path; a silent sync would end in `silentSyncFinished`.
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
}

void TstXtreamSync::firstOpenStoresWholeCatalogue()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("first"));
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());

    QCOMPARE(log.names.first(), QStringLiteral("loadStarted"));
    QCOMPARE(log.names.at(1), QStringLiteral("syncStarting"));
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(log.finals(), 1);
    // `readyToBrowse` belongs to loads that find a stored catalogue. Here nothing is stored yet,
    // so the user has to wait for the sync.
    QVERIFY(!log.names.contains(QStringLiteral("readyToBrowse")));
    QVERIFY(session.client() != nullptr);
    QVERIFY(session.isXtreamKind());

    // Comparing the whole list fixes the order of the phases: live, movies, series, each with its
    // categories before its items, and the closing step last.
    QCOMPARE(log.titles, (QStringList{QStringLiteral("Loading Live TV"), QStringLiteral("Loading channels"),
                                      QStringLiteral("Loading Movies"), QStringLiteral("Loading movies"),
                                      QStringLiteral("Loading Series"), QStringLiteral("Loading series"),
                                      QStringLiteral("Finishing up")}));
    QCOMPARE(log.subtitles.first(), QStringLiteral("Connecting to server…"));
    QVERIFY(log.subtitles.contains(QStringLiteral("GET get_live_streams")));
    QVERIFY(log.subtitles.contains(QStringLiteral("Saving 3 categories")));
    // The total is known before the first row is written, so progress starts at 0 of the 12
    // streams from generate().
    QVERIFY(log.subtitles.contains(QStringLiteral("0 / 12  ·  0%")));
    QCOMPARE(log.subtitles.last(), QStringLiteral("Saving to local cache"));

    // Expected counts are taken from the panel's own lists. The casts are there because QCOMPARE
    // wants both sides to have the same type.
    const auto after = log.countsAfter;
    QCOMPARE(after.liveStreams, int(m_panel.liveStreams().size()));
    QCOMPARE(after.vodStreams, int(m_panel.vodStreams().size()));
    QCOMPARE(after.series, int(m_panel.series().size()));
    QCOMPARE(after.liveCategories, int(m_panel.liveCategories().size()));
    QCOMPARE(after.vodCategories, int(m_panel.vodCategories().size()));
    QCOMPARE(after.seriesCategories, int(m_panel.seriesCategories().size()));
    // The counts sent with the signal must match what the database holds, not just what was
    // downloaded.
    QVERIFY(sameCounts(after, session.database()->contentCounts()));
    QCOMPARE(log.countsBefore.liveStreams, 0);
    QVERIFY(log.lastXtream);
    // Zero is allowed, as a fast load can take less than a millisecond.
    QVERIFY(log.lastElapsedMs >= 0);
    // A first sync adds everything.
    QCOMPARE(log.lastDiff.live.added.size(), m_panel.liveStreams().size());
    QCOMPARE(log.lastDiff.movies.added.size(), m_panel.vodStreams().size());
    QCOMPARE(log.lastDiff.series.added.size(), m_panel.series().size());
    QVERIFY(log.lastDiff.m3uChannels.added.isEmpty());
    // This time stamp decides whether the next open is served from the stored catalogue or starts
    // a sync.
    QVERIFY(session.database()->lastFullSyncAt() > 0);
    QCOMPARE(session.database()->playlistMeta().kind, QStringLiteral("xtream"));

    // One request per phase: whole lists, no paging, no per-category request.
    for (const QString &route : kPhaseRoutes) {
        QCOMPARE(m_panel.requestCount(route), 1);
        QVERIFY(!m_panel.requests(route).first().query.hasQueryItem(QStringLiteral("category_id")));
    }
    // The account is asked once per load, not once per phase.
    QCOMPARE(m_panel.requestCount(XtreamPanelDouble::kAccountRoute), 1);
}

void TstXtreamSync::secondOpenInsideWindowUsesStoredCatalogue()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("second"));
    syncOnce(session, playlist);
    // Forgets the requests of the first sync, so the zero expected below speaks for the second
    // open alone.
    m_panel.clearRequests();

    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    // This load syncs nothing and so sends no final signal; waiting for finals() would run into
    // the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!log.names.isEmpty(), testsupport::workWaitMs());
    QCOMPARE(log.names, (QStringList{QStringLiteral("loadStarted"), QStringLiteral("readyToBrowse")}));
    QVERIFY(session.client() != nullptr);
    // Gives a late request or signal time to show up. Without the pause the two checks that follow
    // could pass before a wrongly started sync had reached the panel.
    QTest::qWait(100);
    QCOMPARE(m_panel.requestCount(), 0);
    QCOMPARE(log.names.size(), 2);
    QCOMPARE(session.database()->contentCounts().liveStreams, int(m_panel.liveStreams().size()));
}

void TstXtreamSync::staleCatalogueSyncsSilentlyWithChanges()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("silent"));
    syncOnce(session, playlist);

    // The provider drops one channel and adds two; one movie goes.
    QJsonArray live = m_panel.liveStreams();
    // Read before the entry is removed, for the comparison with the reported diff.
    const QString droppedName = live.first().toObject().value(QStringLiteral("name")).toString();
    live.removeFirst();
    // Copies a channel that stays, so the new entry has the usual fields; a fresh id and name turn
    // it into a new channel.
    QJsonObject added = live.first().toObject();
    added.insert(QStringLiteral("stream_id"), 90001);
    added.insert(QStringLiteral("name"), QStringLiteral("Added One"));
    live.append(added);
    // The array holds its own copy of the first addition, so the same object can be changed and
    // appended again.
    added.insert(QStringLiteral("stream_id"), 90002);
    added.insert(QStringLiteral("name"), QStringLiteral("Added Two"));
    live.append(added);
    m_panel.setLiveStreams(live);
    QJsonArray movies = m_panel.vodStreams();
    movies.removeLast();
    m_panel.setVodStreams(movies);

    settings::CacheSettings cache;
    cache.silentSync = true;
    settings::saveCache(playlist.public_id, cache);
    // 25 hours is 90,000,000 ms, enough to put the catalogue outside the refresh window. This is
    // done before reset(), while the session still has its database open.
    session.database()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 25 * 3600000LL);

    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.at(0), QStringLiteral("loadStarted"));
    QCOMPARE(log.names.at(1), QStringLiteral("readyToBrowse"));
    QCOMPARE(log.names.at(2), QStringLiteral("silentSyncStarted"));
    // With a stored catalogue the browser opens first and the sync runs behind it, so the load
    // ends in `silentSyncFinished` instead of `finished`.
    QCOMPARE(log.names.last(), QStringLiteral("silentSyncFinished"));
    QCOMPARE(log.finals(), 1);
    QVERIFY(!log.names.contains(QStringLiteral("syncStarting")));

    // Additions are reported in the order of the provider's list, in which "Added One" stands
    // before "Added Two".
    QCOMPARE(log.lastDiff.live.added.size(), 2);
    QCOMPARE(log.lastDiff.live.added.at(0).name, QStringLiteral("Added One"));
    QCOMPARE(log.lastDiff.live.added.at(1).name, QStringLiteral("Added Two"));
    QCOMPARE(log.lastDiff.live.removed.size(), 1);
    QCOMPARE(log.lastDiff.live.removed.first().name, droppedName);
    QCOMPARE(log.lastDiff.movies.added.size(), 0);
    QCOMPARE(log.lastDiff.movies.removed.size(), 1);
    // Two channels added, one removed and one movie removed: 2 + 1 + 1 = 4.
    QCOMPARE(log.lastDiff.totalChanges(), 4);
    // 12 channels less one plus two make 13. The removed row must really be gone from the table,
    // not just reported.
    QCOMPARE(session.database()->contentCounts().liveStreams, int(live.size()));
    // The sync has to renew the time set back above, otherwise the next open would sync again.
    QVERIFY(session.database()->lastFullSyncAt() > QDateTime::currentMSecsSinceEpoch() - 60000);
}

void TstXtreamSync::accountCheck_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("refused") << QByteArray(R"({"user_info":{"username":"panel_user","auth":0}})") << 200
                             << QStringLiteral("The server rejected the credentials for this playlist.");
    // A missing `auth` counts as a refusal, the same as 0.
    QTest::newRow("no auth field") << QByteArray(R"({"user_info":{"username":"panel_user"}})") << 200
                                   << QStringLiteral("The server rejected the credentials for this playlist.");
    QTest::newRow("status 500") << QByteArray("oops") << 500 << kServerError;
    // A page that is not JSON but arrives with status 200 yields no `auth` either, so it gets the
    // refusal message. Only the row with status 500 expects the server error.
    QTest::newRow("not json") << QByteArray("<html>portal</html>") << 200
                              << QStringLiteral("The server rejected the credentials for this playlist.");
}

void TstXtreamSync::accountCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, message);

    // The fault sits on the account route alone; the catalogue routes would still answer, so a
    // sync that started by mistake would be counted below.
    m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::httpStatus(status, answer));
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag()))), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    // Leaves time for a second final signal, so that the count of exactly one means something.
    QTest::qWait(50);
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.failures, QStringList{message});
    if (message == kServerError)
        QVERIFY(!log.technicals.first().isEmpty());
    // A failed account check has to stop the load before the first phase asks for its list.
    QCOMPARE(m_panel.requestCount(kPhaseRoutes.first()), 0);
}

void TstXtreamSync::serverInfoReuse_data()
{
    QTest::addColumn<bool>("withUsername");
    QTest::addColumn<int>("auth"); // -1: absent
    QTest::addColumn<int>("ageMs");
    QTest::addColumn<bool>("reused");

    QTest::newRow("fresh and authorised") << true << 1 << 0 << true;
    // Together with the last row this pins the limit: an age of 29999 ms is still accepted, 30000
    // ms is not.
    QTest::newRow("just inside the window") << true << 1 << 29999 << true;
    QTest::newRow("fresh and refused") << true << 0 << 0 << false;
    QTest::newRow("fresh without auth") << true << -1 << 0 << false;
    QTest::newRow("no username") << false << 1 << 0 << false;
    QTest::newRow("window passed") << true << 1 << 30000 << false;
}

void TstXtreamSync::serverInfoReuse()
{
    QFETCH(bool, withUsername);
    QFETCH(int, auth);
    QFETCH(int, ageMs);
    QFETCH(bool, reused);

    // The session ages the information on a clock the test sets: the program's 30 s
    // window, with no waiting and whatever the machine's load.
    qint64 nowMs = 1000000;
    app::PlaylistSession::Config config = fastConfig();
    // Captured by reference, so the session sees the later change to `nowMs`. The variable is
    // declared before the session and therefore outlives it.
    config.clockMs = [&nowMs] { return nowMs; };
    app::PlaylistSession session(nullptr, config, nullptr);
    xtreamcodes::GeneralInformation info;
    if (withUsername)
        info.user_info.username = m_panel.username();
    // -1 leaves the field untouched, which is a different input from an explicit refusal with 0.
    if (auth >= 0)
        info.user_info.auth = auth == 1;
    // The session notes the time of this call, so the clock moves on only afterwards. The other
    // way round the age would be 0 in every row.
    session.setPrevalidatedServerInfo(info);
    nowMs += ageMs;

    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag()))), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    // Reuse is seen from the panel's side: no account request when the information is accepted,
    // exactly one when it is not. The load finishes in both cases.
    QCOMPARE(m_panel.requestCount(XtreamPanelDouble::kAccountRoute), reused ? 0 : 1);
    QCOMPARE(log.subtitles.contains(QStringLiteral("Connecting to server…")), !reused);
    // The answer fetched now is the stored information.
    QVERIFY(session.serverInfo().user_info.username.has_value());
}

void TstXtreamSync::rowsFollowProviderOrderAndFilter()
{
    // One complete category, one with an empty name and one without an id. The second is dropped;
    // the third is kept and stored with id 0.
    m_panel.setLiveCategories(QJsonArray{
        QJsonObject{{QStringLiteral("category_id"), QStringLiteral("5")},
                    {QStringLiteral("category_name"), QStringLiteral("News")}},
        QJsonObject{{QStringLiteral("category_id"), QStringLiteral("6")}, {QStringLiteral("category_name"), QString()}},
        QJsonObject{{QStringLiteral("category_name"), QStringLiteral("Sport")}}});
    // Three streams, the middle one without its id. A stream without an id is skipped, which
    // leaves two.
    QJsonArray live = firstOf(m_panel.liveStreams(), 3);
    QJsonObject noId = live.at(1).toObject();
    noId.remove(QStringLiteral("stream_id"));
    live.replace(1, noId);
    m_panel.setLiveStreams(live);
    // A readable empty list is an empty list: it empties the table.
    m_panel.setSeries(QJsonArray());

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, QStringLiteral("order")), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QVERIFY(log.subtitles.contains(QStringLiteral("Saving 2 categories")));
    QCOMPARE(log.totals.first(), 2);
    // Progress counts the rows that will be stored: 2, although the panel sent 3.
    QVERIFY(log.subtitles.contains(QStringLiteral("0 / 2  ·  0%")));
    QCOMPARE(log.countsAfter.liveCategories, 2);
    QCOMPARE(log.countsAfter.liveStreams, 2);
    QCOMPARE(log.countsAfter.series, 0);
    const auto categories = session.database()->categoriesFor(QStringLiteral("live"));
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).name, QStringLiteral("News"));
    // The panel sends the id as the text "5"; it is stored as a number.
    QCOMPARE(categories.at(0).xtreamId, 5);
    QCOMPARE(categories.at(0).sortIndex, 0);
    QCOMPARE(categories.at(1).name, QStringLiteral("Sport"));
    QCOMPARE(categories.at(1).xtreamId, 0);
    // Positions are given to the kept rows without gaps: "Sport" was third in the panel's list but
    // gets index 1, since the nameless category before it was dropped.
    QCOMPARE(categories.at(1).sortIndex, 1);
}

// The guide starts with the summary of a blocking sync; its first fetch stores
// the panel's programmes and the session passes the news on.
void TstXtreamSync::guideFetchReportsChange()
{
    app::PlaylistSession::Config config = fastConfig();
    // Shortens the delay before the guide's first check, so the fetch starts soon after the sync.
    config.guideConfig.firstValidationMs = 50;
    app::PlaylistSession session(nullptr, config, nullptr);
    QSignalSpy epg(&session, &app::PlaylistSession::epgChanged);
    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, QStringLiteral("guide")), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    // The fetch runs after the load's final signal, so it needs a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(epg.size(), 1, testsupport::workWaitMs());
    QCOMPARE(epg.first().first().toBool(), true);
    // At least one request; the exact number is left open.
    QVERIFY(m_panel.requestCount(XtreamPanelDouble::kXmltvRoute) >= 1);
    QVERIFY(session.database()->epgProgrammeCount() > 0);
    // Closes the playlist while the log and the spy still exist; both are destroyed before the
    // session.
    session.reset();
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstXtreamSync)
#include "tst_xtreamsync.moc"
