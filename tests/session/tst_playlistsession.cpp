// Opening a playlist: the kind, the stored identity and its wipe, the cache
// decision between the stored catalogue, a silent and a blocking sync, offline
// mode, and reset().

#include <QDateTime>
#include <QFile>
#include <QMetaMethod>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "session/offlinemode.h"
#include "session/playlistsession.h"
#include "settings/epgtime.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "sessionfixture.h"

using namespace sessiontest;
using testsupport::XtreamPanelDouble;

namespace {

// Milliseconds, in 64 bits: the longest age below, 5000 * kHour, is 18,000,000,000 and would
// overflow a 32-bit int.
constexpr qint64 kMinute = 60000;
constexpr qint64 kHour = 60 * kMinute;

// Holds a catalogue file's lock, as another connection in the middle of a
// write does, until it goes out of scope.
class FileLock {
public:
    // SQLite creates a missing file but not its folder, hence the mkpath. The local handle may go
    // out of scope, because Qt keeps the connection under kName until the destructor removes it.
    explicit FileLock(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        // A constructor cannot use QVERIFY to stop the test, so the result is kept for isLocked(),
        // which the test must check before it relies on the lock.
        m_locked = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~FileLock()
    {
        {
            // The false keeps database() from opening a connection that failed to open earlier.
            // The inner block ends the handle's life before removeDatabase(), which otherwise
            // warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool isLocked() const { return m_locked; }

private:
    // A single fixed name means one FileLock at a time: adding a connection under a name already
    // taken replaces the earlier one.
    static inline const QString kName = QStringLiteral("file_lock");
    bool m_locked = false;
};

} // namespace

// Tests make their own session but share one panel, so the playlist ids are what keeps their
// stored catalogues apart. A new test needs an id that no other test uses, or it may start from a
// catalogue already synced.
class TstPlaylistSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signalsOfTheMetaObject();
    void emptyPublicIdFailsBeforeAnything();
    void unreadableCacheFileSaysHowToReplaceIt();
    void openingLeavesTheFileToTheWriter();
    void aNewerOpenDropsTheEarlierFile();
    void kindFollowsCredentials_data();
    void kindFollowsCredentials();
    void invalidUrlFailsWithoutDecision();
    void clientConfigFromUrl_data();
    void clientConfigFromUrl();
    void identityChangeWipes_data();
    void identityChangeWipes();
    void cacheDecision_data();
    void cacheDecision();
    void offlineWithoutContentFails();
    void resetReleasesEverything();

private:
    // Kept out of the private slots, since QTest would run a slot without arguments as a test and
    // this helper belongs to its callers.
    void syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist);

    // Declared before the panel, so it is constructed first and destroyed last.
    testsupport::TestEnvironment m_env;
    XtreamPanelDouble m_panel;
};

// Runs once, before the tests. The catalogue is not changed afterwards: one test expects exactly 5
// live streams, and the silent sync expects to find no changes.
void TstPlaylistSession::initTestCase()
{
    QVERIFY(m_panel.listen());
    testsupport::PanelCatalogueSize size;
    size.categories = 2;
    size.live = 5;
    size.movies = 4;
    size.series = 3;
    m_panel.generateCatalogue(size);
}

// Runs before each data row as well as each plain test, so request counts do not include what an
// earlier row asked of the shared panel.
void TstPlaylistSession::init()
{
    m_panel.clearFaults();
    m_panel.clearRequests();
}

void TstPlaylistSession::cleanup()
{
    // Offline mode belongs to the process, not to a session. Switching it off here also covers a
    // test that a failed check ended early; otherwise the following tests would start offline.
    app::OfflineMode::instance()->setActive(false);
}

// Brings the playlist to a fully synced state and leaves the session open. It needs a playlist
// that is due for a blocking sync: a fresh catalogue would stop at readyToBrowse, which finals()
// does not count, and the wait would run out. The log is local, so these signals do not reach the
// caller's log.
void TstPlaylistSession::syncOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist)
{
    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
}

// The page connects by these signatures; two defaulted arguments add the two
// shorter forms. The last one tells a damaged file found after the load.
void TstPlaylistSession::signalsOfTheMetaObject()
{
    const QMetaObject &meta = app::PlaylistSession::staticMetaObject;
    QStringList signatures;
    // Starting at methodOffset() leaves out the methods inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures.append(QString::fromLatin1(meta.method(i).methodSignature()));
    }
    // 16 declared signals and the 2 shorter forms make 18. moc lists signals in the order of
    // declaration, with a shorter form right after its full one, so a signal inserted in the
    // middle shifts the positions checked below.
    QCOMPARE(signatures.size(), 18);
    QCOMPARE(signatures.at(2), QStringLiteral("progressIndeterminate(QString)"));
    QCOMPARE(signatures.at(3), QStringLiteral("progressIndeterminate()"));
    QCOMPARE(signatures.at(10), QStringLiteral("failed(QString,QString)"));
    QCOMPARE(signatures.at(11), QStringLiteral("failed(QString)"));
    QCOMPARE(signatures.at(16), QStringLiteral("epgChanged(bool)"));
    QCOMPARE(signatures.at(17), QStringLiteral("catalogueDamaged(QString,QString)"));
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 18); // no slots, no invokables
}

void TstPlaylistSession::emptyPublicIdFailsBeforeAnything()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    ApiClient::Playlist playlist = panelPlaylist(m_panel, QString());
    session.open(playlist, true);
    // Compared with no wait after open(): this failure is reported before open() returns, and
    // without a loadStarted.
    QCOMPARE(log.names, QStringList{QStringLiteral("failed")});
    QCOMPARE(log.failures.first(),
             QStringLiteral("This playlist is missing a public identifier from the server. Refresh the playlists "
                            "list and try again."));
    QVERIFY(log.technicals.first().isEmpty());
    QVERIFY(!session.database()->isOpen());
    QVERIFY(!session.epgManager()->isAttached());
    // The session keeps the playlist it was given even though the open failed.
    QCOMPARE(session.playlist().name, playlist.name);
    // Runs the event loop for a moment, so that a request sent late would still be counted.
    QTest::qWait(50);
    QCOMPARE(m_panel.requestCount(), 0);
}

// Trying again cannot open a file that is no database: the failure says which
// of the person's actions replaces it, and nothing is asked of the server.
void TstPlaylistSession::unreadableCacheFileSaysHowToReplaceIt()
{
    const QString publicId = QStringLiteral("unreadable_file");
    // The bad file has to lie exactly where the session will look for this id, before open() is
    // called.
    const QString path = storage::PlaylistDb::databasePathFor(publicId);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // SQLite accepts an empty file as a new database, so the file needs real content. 40 bytes
        // repeated 100 times make 4000, well past SQLite's 100-byte header.
        file.write(QByteArray("PK\x03\x04 this is an archive, not a catalogue").repeated(100));
    }
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, publicId), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    // No loadStarted comes first: the load starts only once the file has been opened.
    QCOMPARE(log.names, QStringList{QStringLiteral("failed")});
    QCOMPARE(log.failures.first(), QStringLiteral("The local cache for this playlist could not be read. Use Reload "
                                                  "cache or Delete cache to start a fresh one."));
    QCOMPARE(m_panel.requestCount(), 0);
    // Leaves no broken file behind under this id.
    QFile::remove(path);
}

// A new catalogue's tables are made off the window's thread: while another
// connection holds the file, open() returns at once, and the load goes on
// when the file is free.
void TstPlaylistSession::openingLeavesTheFileToTheWriter()
{
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("locked_new_file"));
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    {
        FileLock lock(storage::PlaylistDb::databasePathFor(playlist.public_id));
        QVERIFY(lock.isLocked());
        session.open(playlist, true);
        // No event loop runs between open() and these checks, so they see only what open() did by
        // itself. The lock is released at the end of the block, and only then does the wait below
        // let the load proceed.
        QVERIFY(log.names.isEmpty());
        QVERIFY(!session.database()->isOpen());
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.first(), QStringLiteral("loadStarted"));
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.database()->contentCounts().liveStreams, 5);
}

// The file of a playlist left before it was ready opens nothing when it is:
// only the newer playlist loads, once.
void TstPlaylistSession::aNewerOpenDropsTheEarlierFile()
{
    const ApiClient::Playlist first = panelPlaylist(m_panel, QStringLiteral("left_first"), 1);
    const ApiClient::Playlist second = panelPlaylist(m_panel, QStringLiteral("opened_second"), 2);
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(first, true);
    // Follows with neither reset() nor an event loop in between, so the answer for the first file
    // cannot reach the session before the second open() has replaced the playlist.
    session.open(second, true);
    // The writer made the files ready in order: the first one's answer came
    // before the load of the second one started.
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.count(QStringLiteral("loadStarted")), 1);
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.database()->publicId(), second.public_id);
    // A load of the first playlist would have asked for its account too and made this 2.
    QCOMPARE(m_panel.requestCount(XtreamPanelDouble::kAccountRoute), 1);
}

// A playlist is xtream only with a user name, a non-empty password and API support together. A
// missing and an empty password count the same, and apiSupport = false outweighs complete
// credentials.
void TstPlaylistSession::kindFollowsCredentials_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("apiSupport");
    QTest::addColumn<QString>("kind");

    QTest::newRow("both credentials") << QStringLiteral("username=u&password=p") << true << QStringLiteral("xtream");
    QTest::newRow("no password") << QStringLiteral("username=u") << true << QStringLiteral("m3u");
    QTest::newRow("empty password") << QStringLiteral("username=u&password=") << true << QStringLiteral("m3u");
    QTest::newRow("account says m3u") << QStringLiteral("username=u&password=p") << false << QStringLiteral("m3u");
}

void TstPlaylistSession::kindFollowsCredentials()
{
    QFETCH(QString, query);
    QFETCH(bool, apiSupport);
    QFETCH(QString, kind);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    // A host that refuses connections: the kind is decided before any request.
    playlist.url = QStringLiteral("http://127.0.0.1:9/get.php?") + query;
    session.open(playlist, apiSupport);
    // Waits for the first signal, not for the outcome. By loadStarted the kind is already stored,
    // the settings point at this playlist and the EPG manager is attached.
    QTRY_VERIFY_WITH_TIMEOUT(!log.names.isEmpty(), testsupport::workWaitMs());
    QCOMPARE(log.names.first(), QStringLiteral("loadStarted"));
    QCOMPARE(session.database()->playlistMeta().kind, kind);
    QCOMPARE(session.isXtreamKind(), kind == QStringLiteral("xtream"));
    QCOMPARE(session.apiSupport(), apiSupport);
    QCOMPARE(settings::currentPlaylistId(), playlist.public_id);
    QVERIFY(session.epgManager()->isAttached());
    // Drops the load still under way, as its outcome against the refusing host is of no interest
    // here.
    session.reset();
}

void TstPlaylistSession::invalidUrlFailsWithoutDecision()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("nohost"));
    // The credentials are complete but the host between the slashes is empty, so no client can be
    // built from this URL.
    playlist.url = QStringLiteral("http:///get.php?username=u&password=p");
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    // The address is checked after loadStarted, unlike the missing public id, which fails ahead of
    // it.
    QCOMPARE(log.names, (QStringList{QStringLiteral("loadStarted"), QStringLiteral("failed")}));
    QCOMPARE(log.failures.first(), QStringLiteral("This playlist URL is not valid."));
    QVERIFY(session.client() == nullptr);
}

void TstPlaylistSession::clientConfigFromUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extraQuery");

    QTest::newRow("m3u endpoint path and type") << QStringLiteral("/get.php") << QStringLiteral("&type=m3u_plus");
    QTest::newRow("deep path") << QStringLiteral("/some/where/else") << QString();
}

// The client addresses the panel's scripts at the root of scheme, host and
// port, whatever path and extra items the playlist URL carries.
void TstPlaylistSession::clientConfigFromUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, extraQuery);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    QUrl url(m_panel.baseUrl() + path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), m_panel.username());
    query.addQueryItem(QStringLiteral("password"), m_panel.password());
    // extraQuery brings its own leading "&" and is added after the credentials have been encoded,
    // so its separators stay as written.
    url.setQuery(query.toString(QUrl::FullyEncoded) + extraQuery);
    playlist.url = url.toString();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    const auto account = m_panel.requests(XtreamPanelDouble::kAccountRoute);
    // One request is required before first() is used; on a mismatch QCOMPARE leaves the test.
    QCOMPARE(account.size(), 1);
    QCOMPARE(account.first().path, QStringLiteral("/player_api.php"));
    QVERIFY(!account.first().query.hasQueryItem(QStringLiteral("type")));
}

// Kind and URL together form the identity, and the URL is compared exactly: a change of letter
// case or one more query item is enough to wipe what was stored.
void TstPlaylistSession::identityChangeWipes_data()
{
    QTest::addColumn<bool>("reopenAsXtream");
    QTest::addColumn<QString>("urlChange");
    QTest::addColumn<bool>("wiped");

    QTest::newRow("same identity") << true << QString() << false;
    QTest::newRow("kind changed") << false << QString() << true;
    QTest::newRow("kind and url changed") << false << QStringLiteral("&x=1") << true;
    // "case" is a marker for the test body, which turns get.php into GET.php; the other values are
    // appended to the URL as they are.
    QTest::newRow("url letter case") << true << QStringLiteral("case") << true;
    QTest::newRow("url extra item") << true << QStringLiteral("&x=1") << true;
}

void TstPlaylistSession::identityChangeWipes()
{
    QFETCH(bool, reopenAsXtream);
    QFETCH(QString, urlChange);
    QFETCH(bool, wiped);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    // Syncs with API support on, so the stored kind is xtream. A row with reopenAsXtream = false
    // therefore changes the kind.
    syncOnce(session, playlist);

    // Two things are stored to tell a wipe by: a favourite in the catalogue database and a cache
    // setting kept outside it.
    storage::ContentRow favourite;
    favourite.type = QStringLiteral("live");
    favourite.xtreamId = 1;
    favourite.name = QStringLiteral("Fav");
    session.database()->addFavorite(favourite);
    settings::CacheSettings cache;
    // Has to differ from the default, because the test recognises wiped settings by their being
    // equal to a default CacheSettings.
    cache.refreshHours = 48;
    settings::saveCache(playlist.public_id, cache);
    // Without this check, an empty list after the reopening could also mean that the favourite was
    // never stored.
    QVERIFY(!session.database()->favoriteKeys(QStringLiteral("live")).isEmpty());

    if (urlChange == QStringLiteral("case"))
        playlist.url.replace(QStringLiteral("get.php"), QStringLiteral("GET.php"));
    else
        playlist.url += urlChange;

    // Created after the first sync, so it records the reopening alone.
    SignalLog log(&session);
    session.reset();
    session.open(playlist, reopenAsXtream);
    // Two ways to end: a wiped playlist syncs to a final signal, while an unchanged one, synced
    // moments ago, stops at readyToBrowse.
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0 || log.names.contains(QStringLiteral("readyToBrowse")),
                             testsupport::workWaitMs());

    QCOMPARE(settings::loadCache(playlist.public_id) == settings::CacheSettings(), wiped);
    QCOMPARE(session.database()->favoriteKeys(QStringLiteral("live")).isEmpty(), wiped);
    // Whether wiped or not, the stored identity matches the playlist just opened, so the next open
    // compares against that one.
    QCOMPARE(session.database()->playlistMeta().url, playlist.url);
    QCOMPARE(session.database()->playlistMeta().kind,
             reopenAsXtream ? QStringLiteral("xtream") : QStringLiteral("m3u"));
    if (wiped) {
        // Never synced after the wipe: a blocking sync from an empty catalogue
        // (the M3U road fetches the panel's get.php list).
        QVERIFY(log.names.contains(QStringLiteral("syncStarting")));
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        // The counts taken before the sync are zero, so the old catalogue was gone before the new
        // one came in.
        QCOMPARE(log.countsBefore.liveStreams, 0);
        QCOMPARE(log.countsBefore.m3uChannels, 0);
    } else {
        QCOMPARE(log.names.last(), QStringLiteral("readyToBrowse"));
    }
}

// Age is compared with refreshHours, and an age equal to the limit is already stale: 24 hours at
// 24 blocks. 0 works as one hour, so 59 minutes are fresh and 60 are not; -1 keeps the catalogue
// however old it is.
void TstPlaylistSession::cacheDecision_data()
{
    QTest::addColumn<bool>("synced");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<int>("refreshHours");
    QTest::addColumn<bool>("everyOpen");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("outcome"); // fresh, silent, blocking

    QTest::newRow("fresh default") << true << kHour << 24 << false << false << false << "fresh";
    QTest::newRow("stale default") << true << 24 * kHour << 24 << false << false << false << "blocking";
    QTest::newRow("0 hours, 59 minutes") << true << 59 * kMinute << 0 << false << false << false << "fresh";
    QTest::newRow("0 hours, 60 minutes") << true << 60 * kMinute << 0 << false << false << false << "blocking";
    QTest::newRow("never refresh") << true << 5000 * kHour << -1 << false << false << false << "fresh";
    // Refresh on every open applies even at age 0 and makes the sync blocking although silent sync
    // is on.
    QTest::newRow("every open beats silent") << true << qint64(0) << 24 << true << true << false << "blocking";
    QTest::newRow("stale and silent") << true << 30 * kHour << 24 << false << true << false << "silent";
    // A silent sync runs behind a catalogue that can be browsed meanwhile; with none stored, the
    // setting has no effect.
    QTest::newRow("never synced and silent") << false << qint64(0) << 24 << false << true << false << "blocking";
    QTest::newRow("offline and stale") << true << 90 * kHour << 24 << true << false << true << "offline";
}

void TstPlaylistSession::cacheDecision()
{
    QFETCH(bool, synced);
    QFETCH(qint64, ageMs);
    QFETCH(int, refreshHours);
    QFETCH(bool, everyOpen);
    QFETCH(bool, silent);
    QFETCH(bool, offline);
    QFETCH(QString, outcome);

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    if (synced) {
        syncOnce(session, playlist);
        // Moves the sync time back instead of waiting. The real age grows slightly until the
        // reopening, which cannot make a row at the limit fresh again and leaves the 59-minute row
        // a minute to spare.
        session.database()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - ageMs);
    }
    settings::CacheSettings cache;
    cache.refreshHours = refreshHours;
    cache.refreshOnEveryOpen = everyOpen;
    cache.silentSync = silent;
    // Settings and offline mode are applied after the first sync, which has to run online and end
    // in "finished" whatever the row sets.
    settings::saveCache(playlist.public_id, cache);
    app::OfflineMode::instance()->setActive(offline);
    // Forgets the requests of the first sync, so that the count of 0 below speaks for the
    // reopening only.
    m_panel.clearRequests();

    SignalLog log(&session);
    session.reset();
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(!log.names.isEmpty(), testsupport::workWaitMs());
    // The client is built in all these cases, also when the stored catalogue is used and nothing
    // is requested.
    QVERIFY(session.client() != nullptr);
    if (outcome == QStringLiteral("fresh") || outcome == QStringLiteral("offline")) {
        // The wait ends at the first signal, yet both names are expected at once: readyToBrowse
        // follows loadStarted without a return to this test in between.
        QCOMPARE(log.names, (QStringList{QStringLiteral("loadStarted"), QStringLiteral("readyToBrowse")}));
        // Gives a sync that should not happen time to show itself as a further signal or a
        // request.
        QTest::qWait(80);
        QCOMPARE(log.names.size(), 2);
        QCOMPARE(m_panel.requestCount(), 0);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.finals(), 1);
    if (outcome == QStringLiteral("silent")) {
        // Browsing is offered before the silent sync starts, so the stored catalogue is usable
        // while it runs.
        QCOMPARE(log.names.mid(0, 3), (QStringList{QStringLiteral("loadStarted"), QStringLiteral("readyToBrowse"),
                                                   QStringLiteral("silentSyncStarted")}));
        QCOMPARE(log.names.last(), QStringLiteral("silentSyncFinished"));
        // Nothing changed at the provider.
        QCOMPARE(log.lastDiff.totalChanges(), 0);
    } else {
        QCOMPARE(log.names.mid(0, 2), (QStringList{QStringLiteral("loadStarted"), QStringLiteral("syncStarting")}));
        QVERIFY(!log.names.contains(QStringLiteral("silentSyncStarted")));
        // A blocking sync does not offer the stored catalogue first, even when there is one.
        QVERIFY(!log.names.contains(QStringLiteral("readyToBrowse")));
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
    }
}

void TstPlaylistSession::offlineWithoutContentFails()
{
    // Set before open(), because the choice between syncing and failing is made while the playlist
    // opens.
    app::OfflineMode::instance()->setActive(true);
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(panelPlaylist(m_panel, QStringLiteral("offline_empty")), true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names, (QStringList{QStringLiteral("loadStarted"), QStringLiteral("failed")}));
    QCOMPARE(log.failures.first(), QStringLiteral("This playlist has no offline content yet.\nConnect once to "
                                                  "download it, then it will be available offline."));
    // The failure comes from the empty catalogue, not from the address: the client was built all
    // the same.
    QVERIFY(session.client() != nullptr);
    QTest::qWait(50);
    QCOMPARE(m_panel.requestCount(), 0);
}

void TstPlaylistSession::resetReleasesEverything()
{
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, QStringLiteral("resetting"));
    syncOnce(session, playlist);
    // Taken while the database is open, as the file has to be examined after reset() has closed
    // it.
    const QString path = session.database()->databasePath();
    QVERIFY(QFile::exists(path));

    session.reset();
    QVERIFY(!session.database()->isOpen());
    QVERIFY(session.client() == nullptr);
    QVERIFY(!session.epgManager()->isAttached());
    QVERIFY(settings::currentPlaylistId().isEmpty());
    QVERIFY(session.playlist().public_id.isEmpty());
    // The worker let go of the file: its write-ahead log is checkpointed away.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) || QFile(path + QStringLiteral("-wal")).size() == 0);
    session.reset(); // harmless a second time
    QVERIFY(!session.database()->isOpen());
}

// Runs on a QCoreApplication: the waits above need an event loop but no window system.
QTEST_GUILESS_MAIN(TstPlaylistSession)
#include "tst_playlistsession.moc"
