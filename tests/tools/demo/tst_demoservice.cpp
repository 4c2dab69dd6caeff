// The demo service against the program's own services, without screens: the
// account client reaches it through the connection file, signs in with the demo
// account and trusts its replies only with the service's key; the playlist session
// loads both playlists into their catalogue files; the guide manager stores today's
// programmes; the panel client reads the details of movies and series; every kind
// of stream address the session builds answers with media; pictures are served.
// The items that need more than short clips (a long film and season, archive
// channels, trailers) are there and play; a service with a state folder keeps its
// key and sessions for the next run; the demo program's guide seed for the M3U
// playlist stores the service's guide once.

#include <algorithm>
#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/replysigner.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "tools/demo/demoartwork.h"
#include "tools/demo/democonnection.h"
#include "tools/demo/demoguideseed.h"
#include "tools/demo/demoservice.h"
#include "xtreamcodes/client.h"

using testsupport::DemoConnection;
using testsupport::DemoService;

namespace {

// An upper bound, not a delay: the waits that use it return as soon as their condition holds.
const int kLoadTimeoutMs = testsupport::workWaitMs();

// Tells which of the account's two playlists a test row is about. It is also the key of the
// session and count maps, and openSession() turns it into a position in the account's list.
enum class Which {
    Xtream,
    M3u
};

// Short pauses between the steps of a load, the program's wait for each answer (the
// catalogue is a few hundred items), and a guide that waits for forceRefresh().
app::PlaylistSession::Config sessionConfig()
{
    app::PlaylistSession::Config config = sessiontest::fastConfig();
    // Read from a default-constructed configuration, so the test follows the program if that value
    // changes.
    config.watchdogMs = app::PlaylistSession::Config().watchdogMs;
    return config;
}

// Everything the client needs comes from the connection, as for a separate program that has just
// read the file. The key ring decides which replies it accepts.
ApiClient::Config clientConfig(const DemoConnection &connection)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = connection.accountServiceUrl;
    config.keyRing = connection.keyRing;
    return config;
}

// What the start of a body says it is.
QString mediaKind(const QByteArray &head)
{
    // A transport stream is made of 188-byte packets that start with 0x47. Two packets are
    // checked, so that one matching byte is not taken for a stream; the size test (376 bytes)
    // keeps at(188) in range.
    if (head.size() >= 2 * 188 && head.at(0) == 0x47 && head.at(188) == 0x47)
        return QStringLiteral("ts");
    // An MP4 file starts with a box: four bytes of length, then its type. On a body shorter than
    // that, mid() returns what there is and the comparison fails.
    if (head.mid(4, 4) == "ftyp")
        return QStringLiteral("mp4");
    if (head.startsWith("#EXTM3U"))
        return QStringLiteral("m3u8");
    // Anything else comes back as the hex of its first 16 bytes, so that a failed comparison
    // prints what was received. An empty body gives an empty string.
    return QString::fromLatin1(head.left(16).toHex());
}

// Pixels that differ by more than a few shades (the edges of big letters are not
// drawn alike from a cold and a warm glyph cache); every pixel for pictures of
// different sizes.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    // A decoded PNG and a freshly drawn image can differ in pixel format, so both are brought to
    // one format before their channels are compared.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            constexpr int kShades = 8;
            // A pixel counts once, however many of its channels differ. Red 100 against 108 still
            // passes as alike; 100 against 109 counts.
            if (qAbs(qRed(p) - qRed(q)) > kShades || qAbs(qGreen(p) - qGreen(q)) > kShades
                || qAbs(qBlue(p) - qBlue(q)) > kShades || qAbs(qAlpha(p) - qAlpha(q)) > kShades)
                ++count;
        }
    }
    return count;
}

} // namespace

// Test data columns travel as QVariant, which needs the enum known to the meta-type system before
// addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(Which)

class TestDemoService : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this first, cleanupTestCase() last and the tests between them in the order
    // declared. A test does not rely on an earlier one for its session: openSession() loads it
    // when it is missing.
    void initTestCase();
    void cleanupTestCase();

    void connectionFileRoundTrip();
    void brokenConnectionFilesAreRefused_data();
    void brokenConnectionFilesAreRefused();
    void signsInAndListsBothPlaylists();
    void repliesNeedTheServiceKey();
    void playlistsLoad_data();
    void playlistsLoad();
    void guideHoldsTodaysProgrammes();
    void detailsOfMoviesAndSeries();
    void streamsAnswerWithMedia_data();
    void streamsAnswerWithMedia();
    void moviesAnswerByteRanges();
    void picturesAreServedAndStable();
    void mediaIsMadeOnce();
    void longItemsArchivesAndTrailers();
    void pastProgrammesAndTrailersPlay();
    void keptStateRestoresTheSession();
    void brokenKeptStateIsReported();
    void m3uGuideIsSeededOnce();

private:
    // A session token from signing in with a client of connection; empty on failure.
    QString signIn(const DemoConnection &connection);
    // Whether the service of connection accepts token for the account.
    bool sessionAccepted(const DemoConnection &connection, const QString &token);
    // The account's playlists as the signed-in client lists them.
    void listPlaylists(QList<ApiClient::Playlist> *playlists);
    // A session with the playlist loaded (once per run).
    void openSession(Which which, app::PlaylistSession **session);
    // The first bytes of a GET (at least `bytes`, fewer when the body is shorter).
    QByteArray head(const QString &url, qint64 bytes, int *status = nullptr, const QByteArray &range = QByteArray());

    // Declared first and therefore destroyed last: the service's media and the playlist databases
    // lie in its folders.
    testsupport::TestEnvironment m_env;
    // The service shared by the tests. It has no state folder, so the tests about kept state start
    // services of their own.
    std::unique_ptr<DemoService> m_service;
    // Signed in by listPlaylists(). The sessions are given a plain pointer to it, so it has to
    // outlive them.
    std::unique_ptr<ApiClient> m_api;
    // Holds the sessions that loaded successfully; openSession() adds one after its last check.
    std::map<Which, std::shared_ptr<app::PlaylistSession>> m_sessions;
    // The counts each session reported when its load finished. They are kept because the signal
    // that carries them is caught only during that first load.
    std::map<Which, storage::PlaylistDb::ContentCountsByType> m_counts;
    QNetworkAccessManager m_network;
};

// The media folder is a new one inside the test environment, so the clips are made here. If a
// check fails in this function, Qt Test runs none of the tests.
void TestDemoService::initTestCase()
{
    DemoService::Options options;
    options.mediaFolder = m_env.path(QStringLiteral("media"));
    m_service = std::make_unique<DemoService>(options);
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    QVERIFY(m_service->isRunning());
    // Made after start(), because the connection carries the address the account server got when
    // it began to listen.
    m_api = std::make_unique<ApiClient>(clientConfig(m_service->connection()));
}

// The order matters: the sessions use the client, and the client talks to the service, so each
// goes before what it depends on.
void TestDemoService::cleanupTestCase()
{
    m_sessions.clear();
    m_api.reset();
    m_service.reset();
}

// The fields read back are compared with the service, not with the object written, so this covers
// both how connection() fills them and how the file keeps them.
void TestDemoService::connectionFileRoundTrip()
{
    const QString path = m_env.path(QStringLiteral("connection.json"));
    const DemoConnection written = m_service->connection();
    QString error;
    QVERIFY2(written.write(path, &error), qPrintable(error));
    // The file holds the account's password, so its group and other users must have no rights at
    // all. Mode 0600 passes the test below; 0640 fails it through ReadGroup.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(QFile::permissions(path).testFlag(QFileDevice::ReadOwner));
    QVERIFY(!(QFile::permissions(path) & others));

    const std::optional<DemoConnection> read = DemoConnection::read(path, &error);
    // This also guards the lines below, which use the optional without asking again.
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->accountServiceUrl, m_service->accountServiceUrl());
    QCOMPARE(read->providerUrl, m_service->providerUrl());
    QCOMPARE(read->keyRing, m_service->keyRing());
    QCOMPARE(read->keyRing.keys(), QStringList{QStringLiteral("k1")});
    QCOMPARE(read->email, m_service->options().email);
    QCOMPARE(read->password, m_service->options().password);
    // The service runs inside the test, so the process it names is the test's own.
    QCOMPARE(read->pid, QCoreApplication::applicationPid());
    QCOMPARE(read->m3uPublicId, DemoService::kM3uPublicId);
    QCOMPARE(read->m3uGuideUrl, m_service->m3uGuideUrl().toString());
}

// Apart from the first row, each one breaks a single thing in a file that is otherwise complete,
// so the refusal can be put down to that one thing.
void TestDemoService::brokenConnectionFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    // A well-formed key for the rows that break something else: 32 bytes, the length of an Ed25519
    // public key, in base64.
    const QByteArray key = QByteArray(32, 'k').toBase64();
    const QByteArray good = "\"account_service\":\"http://127.0.0.1:1\",\"provider\":\"http://127.0.0.1:2\"";
    QTest::newRow("not json") << QByteArray("account_service=http://127.0.0.1:1");
    QTest::newRow("other format") << "{\"format\":2," + good + ",\"keys\":{\"k1\":\"" + key + "\"}}";
    QTest::newRow("no address") << "{\"format\":1,\"provider\":\"http://127.0.0.1:2\",\"keys\":{\"k1\":\"" + key
                                       + "\"}}";
    QTest::newRow("no key") << "{\"format\":1," + good + ",\"keys\":{}}";
    // Valid base64 of 31 bytes, one too few, so only a check of the decoded length can refuse it.
    QTest::newRow("short key") << "{\"format\":1," + good + ",\"keys\":{\"k1\":\"" + QByteArray(31, 'k').toBase64()
                                      + "\"}}";
    QTest::newRow("key not base64") << "{\"format\":1," + good + ",\"keys\":{\"k1\":\"***\"}}";
    // Address and keys are in order here; what has to be refused is a guide address that would
    // make a client open a local file.
    QTest::newRow("guide not http") << "{\"format\":1," + good + ",\"keys\":{\"k1\":\"" + key
                                           + "\"},\"m3u_guide\":\"file:///etc/passwd\"}";
}

void TestDemoService::brokenConnectionFilesAreRefused()
{
    QFETCH(QByteArray, content);
    const QString path = m_env.path(QStringLiteral("broken.json"));
    QFile file(path);
    // The rows share one path, and truncating keeps the end of a longer earlier row out of this
    // one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the content to disk before it is read back.
    file.close();
    QString error;
    QVERIFY(!DemoConnection::read(path, &error));
    QVERIFY(!error.isEmpty());
    // A file that does not exist has to be refused as well, not taken for an empty connection.
    QVERIFY(!DemoConnection::read(m_env.path(QStringLiteral("missing.json")), &error));
}

// Hands its result back through a pointer, because the check macros leave the function with a
// plain return and so need it to be void. A caller has to ask currentTestFailed() before it uses
// the list.
void TestDemoService::listPlaylists(QList<ApiClient::Playlist> *playlists)
{
    // The spies are in place before the request is sent, so an answer cannot slip past them.
    QSignalSpy signedIn(m_api.get(), &ApiClient::loginSucceeded);
    QSignalSpy refused(m_api.get(), &ApiClient::loginFailed);
    m_api->login(m_service->options().email, m_service->options().password);
    // Waiting for either outcome makes a refusal fail at once on the count below, not after the
    // whole timeout.
    QTRY_VERIFY_WITH_TIMEOUT(signedIn.count() + refused.count() > 0, testsupport::workWaitMs());
    QCOMPARE(signedIn.count(), 1);
    QCOMPARE(signedIn.first().first().value<ApiClient::UserFull>().email, m_service->options().email);

    QSignalSpy listed(m_api.get(), &ApiClient::playlistsListed);
    QSignalSpy failed(m_api.get(), &ApiClient::playlistsFailed);
    // Asked for after the sign-in, as the list belongs to the account.
    m_api->listPlaylists();
    QTRY_VERIFY_WITH_TIMEOUT(listed.count() + failed.count() > 0, testsupport::workWaitMs());
    QCOMPARE(listed.count(), 1);
    *playlists = listed.first().first().value<QList<ApiClient::Playlist>>();
}

void TestDemoService::signsInAndListsBothPlaylists()
{
    QList<ApiClient::Playlist> playlists;
    listPlaylists(&playlists);
    // A failed check in the helper leaves only the helper; this ends the test as well.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(playlists.size(), 2);
    // The order is part of what is checked: openSession() picks the Xtream Codes playlist as item
    // 0 and the M3U one as item 1.
    const ApiClient::Playlist &xtream = playlists.at(0);
    QCOMPARE(xtream.name, DemoService::kXtreamPlaylistName);
    QCOMPARE(xtream.public_id, DemoService::kXtreamPublicId);
    QCOMPARE(xtream.url, m_service->xtreamPlaylistUrl().toString());
    // openSession() passes this flag on to the session, which loads one playlist through the
    // player API and the other as a file.
    QVERIFY(xtream.api_support);
    QCOMPARE(xtream.epg_source, QStringLiteral("internal"));
    const ApiClient::Playlist &m3u = playlists.at(1);
    QCOMPARE(m3u.name, DemoService::kM3uPlaylistName);
    QCOMPARE(m3u.public_id, DemoService::kM3uPublicId);
    QCOMPARE(m3u.url, m_service->m3uPlaylistUrl().toString());
    QVERIFY(!m3u.api_support);
    QCOMPARE(m3u.epg_url, m_service->m3uGuideUrl().toString());
}

void TestDemoService::repliesNeedTheServiceKey()
{
    // The same service with another public key as "k1": the client refuses its replies.
    DemoConnection stranger = m_service->connection();
    stranger.keyRing = testsupport::ReplySigner().keyRing();
    ApiClient client(clientConfig(stranger));
    QSignalSpy signedIn(&client, &ApiClient::loginSucceeded);
    QSignalSpy refused(&client, &ApiClient::loginFailed);
    // Email and password are right, so a refusal can only come from the signature of the reply.
    client.login(m_service->options().email, m_service->options().password);
    QTRY_VERIFY_WITH_TIMEOUT(signedIn.count() + refused.count() > 0, testsupport::workWaitMs());
    QCOMPARE(signedIn.count(), 0);
    QCOMPARE(refused.count(), 1);
}

// Loads a playlist on first use and hands out the same session afterwards. On failure *session is
// left as it was, so callers start with nullptr and check it after the call.
void TestDemoService::openSession(Which which, app::PlaylistSession **session)
{
    // A known session is returned without signing in again.
    if (const auto known = m_sessions.find(which); known != m_sessions.end()) {
        *session = known->second.get();
        return;
    }
    QList<ApiClient::Playlist> playlists;
    listPlaylists(&playlists);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(playlists.size(), 2);
    const ApiClient::Playlist playlist = playlists.at(which == Which::Xtream ? 0 : 1);

    // Held locally until the checks have passed. If one fails the session is destroyed on return,
    // and the next call tries a fresh load.
    auto opened = std::make_shared<app::PlaylistSession>(m_api.get(), sessionConfig(), nullptr);
    QSignalSpy finished(opened.get(), &app::PlaylistSession::finished);
    QSignalSpy failed(opened.get(), &app::PlaylistSession::failed);
    opened->open(playlist, playlist.api_support);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, kLoadTimeoutMs);
    // The message may be evaluated even when the check passes, so the condition inside it keeps
    // first() away from an empty list.
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QCOMPARE(finished.count(), 1);
    // The signal's arguments are read by position: number 4 tells an Xtream Codes load, number 1
    // holds the counts. A change in the signal's parameters has to be followed here.
    QCOMPARE(finished.first().at(4).toBool(), which == Which::Xtream);
    m_counts[which] = finished.first().at(1).value<storage::PlaylistDb::ContentCountsByType>();
    m_sessions[which] = opened;
    *session = opened.get();
}

void TestDemoService::playlistsLoad_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("Xtream Codes") << Which::Xtream;
    QTest::newRow("M3U") << Which::M3u;
}

// Compares three views of one load: what the catalogue holds, what the session reported and what
// its database file contains.
void TestDemoService::playlistsLoad()
{
    QFETCH(Which, which);
    app::PlaylistSession *session = nullptr;
    openSession(which, &session);
    QVERIFY(session);
    const testsupport::DemoCatalogue::Counts expected = m_service->catalogue()->counts();
    const storage::PlaylistDb::ContentCountsByType reported = m_counts[which];

    // What the load reported is what its file holds, read over a connection of our own.
    storage::PlaylistDb db;
    // The database is found through the playlist's two ids, without help from the session's own
    // connection.
    QVERIFY(db.open(session->playlist().id, session->playlist().public_id));
    QVERIFY(QFile::exists(db.databasePath()));
    // Makes sure that the test writes inside its own environment and not in the data folder of
    // whoever runs it.
    QVERIFY(db.databasePath().startsWith(m_env.root()));
    const storage::PlaylistDb::ContentCountsByType stored = db.contentCounts();
    QCOMPARE(stored.liveStreams, reported.liveStreams);
    QCOMPARE(stored.m3uChannels, reported.m3uChannels);

    // An Xtream Codes playlist is stored as live channels, movies and series, an M3U playlist as
    // channels alone. Each branch therefore also checks that the other kind's count stayed at
    // zero.
    if (which == Which::Xtream) {
        QCOMPARE(stored.liveStreams, expected.live);
        QCOMPARE(stored.vodStreams, expected.movies);
        QCOMPARE(stored.series, expected.series);
        QCOMPARE(stored.liveCategories, expected.liveCategories);
        QCOMPARE(stored.vodCategories, expected.movieCategories);
        QCOMPARE(stored.seriesCategories, expected.seriesCategories);
        QCOMPARE(stored.m3uChannels, 0);
        // A floor for the catalogue itself: the equalities above would also hold if it had shrunk
        // to nothing.
        QVERIFY(expected.live + expected.movies + expected.series >= 300);
    } else {
        QCOMPARE(stored.m3uChannels, expected.m3uEntries());
        QCOMPARE(stored.liveStreams, 0);
        // The groups of an M3U playlist are stored as categories of the live type.
        QCOMPARE(db.categoriesFor(QStringLiteral("live")).size(), expected.m3uGroups);
        QVERIFY(expected.m3uEntries() >= 100);
    }
}

void TestDemoService::guideHoldsTodaysProgrammes()
{
    app::PlaylistSession *session = nullptr;
    openSession(Which::Xtream, &session);
    QVERIFY(session);
    guide::EpgManager *guide = session->epgManager();
    QVERIFY(guide->hasUsableSource());
    // As the session's guide waits to be asked, these spies see the refresh requested below and no
    // earlier one.
    QSignalSpy completed(guide, &guide::EpgManager::completed);
    QSignalSpy failed(guide, &guide::EpgManager::failed);
    guide->forceRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() + failed.count() > 0, kLoadTimeoutMs);
    QCOMPARE(failed.count(), 0);

    storage::PlaylistDb db;
    QVERIFY(db.open(session->playlist().id, session->playlist().public_id));
    const testsupport::DemoCatalogue *catalogue = m_service->catalogue();
    // Each live channel of the catalogue must have found its way into the stored guide.
    QCOMPARE(db.epgChannelCount(), catalogue->counts().live);
    QVERIFY(db.epgProgrammeCount() >= catalogue->counts().live * 24); // two days, none longer than two hours

    // Every channel has a programme now and a whole day of them today.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QHash<QString, storage::EpgProgrammeRow> current = db.currentProgrammesForAllChannels(now);
    QCOMPARE(current.size(), catalogue->counts().live);
    const QString channel =
        catalogue->liveStreams().first().toObject().value(QStringLiteral("epg_channel_id")).toString();
    QVERIFY(current.contains(channel));
    QVERIFY(!current.value(channel).title.isEmpty());
    const qint64 todayStart = catalogue->guideStartUtc();
    // 86400 seconds are one day from the start of the guide. With programmes of two hours at most,
    // 24 / 2 = 12 is the fewest that can fill it.
    const QList<storage::EpgProgrammeRow> today = db.programmesFor(channel, todayStart, todayStart + 86400);
    QVERIFY(today.size() >= 12);
    // The day has to begin exactly with a programme, without a gap before the first one.
    QCOMPARE(today.first().startUtc, todayStart);
    QVERIFY(db.nextProgramme(channel, now));
}

// Uses the panel client directly, without a session or database, to see that the player API's
// answers are understood down to single films and episodes.
void TestDemoService::detailsOfMoviesAndSeries()
{
    xtreamcodes::Client::Config config;
    config.baseUrl = QStringLiteral("http://127.0.0.1");
    // The client takes the port apart from the base URL, and as text.
    config.port = QString::number(m_service->panel().port());
    config.username = m_service->options().panelUsername;
    config.password = m_service->options().panelPassword;
    xtreamcodes::Client client(config);

    auto movies = client.vodItems();
    // The server answers on this same thread, so the wait has to let events run. Calling result()
    // on an unfinished future would block the thread that is to produce the answer.
    QTRY_VERIFY_WITH_TIMEOUT(movies.isFinished(), testsupport::workWaitMs());
    QCOMPARE(movies.result().data.size(), m_service->catalogue()->counts().movies);
    auto movie = client.vodInfo(movies.result().data.first());
    QTRY_VERIFY_WITH_TIMEOUT(movie.isFinished(), testsupport::workWaitMs());
    const xtreamcodes::VodInfo vod = movie.result().data;
    QVERIFY(!vod.info.name.value_or(QString()).isEmpty());
    QVERIFY(!vod.info.plot.value_or(QString()).isEmpty());
    // The first film is one of the short ones; the long film has its own check in
    // longItemsArchivesAndTrailers().
    QCOMPARE(vod.info.duration_secs, std::optional<int>(testsupport::DemoMedia::kVodSeconds));
    QCOMPARE(vod.info.backdrop_path.value_or(QStringList()).size(), 1);
    // No warnings means that the client read the answer without having to complain about a field.
    QVERIFY(movie.result().warnings.isEmpty());

    auto series = client.seriesItems();
    QTRY_VERIFY_WITH_TIMEOUT(series.isFinished(), testsupport::workWaitMs());
    QCOMPARE(series.result().data.size(), m_service->catalogue()->counts().series);
    // Added up over all series and compared with the catalogue's total at the end, so an episode
    // missing from any season shows.
    int episodes = 0;
    for (const xtreamcodes::SeriesItem &item : series.result().data) {
        auto info = client.seriesInfo(item);
        QTRY_VERIFY_WITH_TIMEOUT(info.isFinished(), testsupport::workWaitMs());
        const xtreamcodes::SeriesInfo details = info.result().data;
        QVERIFY(!details.seasons.value_or(QList<xtreamcodes::Season>()).isEmpty());
        // Episodes come grouped under their season number as text. The sizes are compared next, so
        // that a season cannot be listed without its episodes.
        const auto bySeason = details.episodes.value_or(QHash<QString, QList<xtreamcodes::Episode>>());
        QCOMPARE(bySeason.size(), details.seasons->size());
        for (const QList<xtreamcodes::Episode> &list : bySeason) {
            episodes += int(list.size());
            QCOMPARE(list.first().container_extension, std::optional<QString>(QStringLiteral("mp4")));
        }
    }
    QCOMPARE(episodes, m_service->catalogue()->counts().episodes);
}

// Fetches from the service for all stream and picture checks. Data is appended as it arrives, so
// the result can be longer than asked for; a caller that wants a whole file passes a limit well
// above its size.
QByteArray TestDemoService::head(const QString &url, qint64 bytes, int *status, const QByteArray &range)
{
    QNetworkRequest request{QUrl(url)};
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply *reply = m_network.get(request);
    // Live bodies never end: read a bounded amount, then hang up.
    reply->setReadBufferSize(1024 * 1024);
    QByteArray body;
    connect(reply, &QNetworkReply::readyRead, this, [&body, reply] { body += reply->readAll(); });
    // Events run during the wait, which the server on this thread needs in order to answer. A
    // timeout is not reported here: the caller gets what has arrived and its own checks fail.
    [[maybe_unused]] const bool enough =
        QTest::qWaitFor([&] { return reply->isFinished() || body.size() >= bytes; }, testsupport::workWaitMs());
    // Collects what is still buffered in the reply, before abort() gives it up.
    body += reply->readAll();
    // Without an HTTP answer the attribute is empty and the status becomes 0, which matches none
    // of the codes the tests expect.
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Ends the transfer of a live stream, which would otherwise go on for as long as the reply
    // exists.
    reply->abort();
    reply->deleteLater();
    return body;
}

void TestDemoService::streamsAnswerWithMedia_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("type");   // the catalogue type ("live", "movie") or "episode"
    QTest::addColumn<QString>("format"); // the playlist's live stream format
    QTest::addColumn<QString>("expected");
    QTest::newRow("Xtream live channel") << Which::Xtream << QStringLiteral("live") << QStringLiteral("ts")
                                         << QStringLiteral("ts");
    QTest::newRow("Xtream live channel, short form")
        << Which::Xtream << QStringLiteral("live") << QStringLiteral("compat") << QStringLiteral("ts");
    QTest::newRow("Xtream live channel, HLS")
        << Which::Xtream << QStringLiteral("live") << QStringLiteral("m3u8") << QStringLiteral("m3u8");
    // An empty format leaves the saved connection settings untouched, as the setting concerns live
    // streams.
    QTest::newRow("Xtream movie") << Which::Xtream << QStringLiteral("movie") << QString() << QStringLiteral("mp4");
    QTest::newRow("Xtream episode") << Which::Xtream << QStringLiteral("episode") << QString() << QStringLiteral("mp4");
    QTest::newRow("M3U channel") << Which::M3u << QStringLiteral("live") << QString() << QStringLiteral("ts");
    QTest::newRow("M3U movie") << Which::M3u << QStringLiteral("movie") << QString() << QStringLiteral("mp4");
}

// Each row takes the program's own route: set the live format, find the item, let the session
// build its address, then fetch that address and look at the bytes.
void TestDemoService::streamsAnswerWithMedia()
{
    QFETCH(Which, which);
    QFETCH(QString, type);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    app::PlaylistSession *session = nullptr;
    openSession(which, &session);
    QVERIFY(session);
    const QString publicId = session->playlist().public_id;
    // Settings are stored by playlist and the session is shared, so the old ones are kept here and
    // put back once the address is built.
    const settings::ConnectionSettings saved = settings::loadConnection(publicId);
    if (!format.isEmpty()) {
        settings::ConnectionSettings connection = saved;
        connection.streamFormat = format;
        // Saved before streamUrlFor() is called, so that the address is built with this row's
        // format.
        settings::saveConnection(publicId, connection);
    }

    storage::ContentRow row;
    using Kind = app::PlaylistSession::StreamKind;
    Kind rowType = Kind::Live;
    if (which == Which::M3u) {
        // An M3U playlist lists every entry as a channel; its address tells the kind.
        const QList<storage::ContentRow> rows = session->database()->contentFor(0, QStringLiteral("live"), 0, 0, 1000);
        for (const storage::ContentRow &candidate : rows) {
            if (candidate.url.endsWith(type == QLatin1String("live") ? QStringLiteral(".ts")
                                                                     : QStringLiteral(".mp4"))) {
                row = candidate;
                break;
            }
        }
    } else if (type == QLatin1String("episode")) {
        // The row for an episode is filled by hand from the catalogue: first series, season "1",
        // first episode. Its id is text in the JSON, hence the two conversions below.
        const QJsonObject info = m_service->catalogue()->seriesInfo().value(
            m_service->catalogue()->series().first().toObject().value(QStringLiteral("series_id")).toInt());
        const QJsonObject episode =
            info.value(QStringLiteral("episodes")).toObject().value(QStringLiteral("1")).toArray().first().toObject();
        row.xtreamId = episode.value(QStringLiteral("id")).toString().toInt();
        row.containerExtension = episode.value(QStringLiteral("container_extension")).toString();
        rowType = Kind::Episode;
    } else {
        // A limit of one is enough here, since any item of the type will do. The test's type names
        // are also the database's content types.
        const QList<storage::ContentRow> rows = session->database()->contentFor(0, type, 0, 0, 1);
        QCOMPARE(rows.size(), 1);
        row = rows.first();
        rowType = type == QLatin1String("movie") ? Kind::Movie : Kind::Live;
    }
    const QString url = session->streamUrlFor(row, rowType);
    // Put back before the address is checked, so that a failure below does not leave this row's
    // format for later tests.
    settings::saveConnection(publicId, saved);
    // The slash ends the port number: without it, an address on port 41003 would pass for a
    // provider on port 4100.
    QVERIFY2(url.startsWith(m_service->providerUrl() + QLatin1Char('/')), qPrintable(url));

    int status = 0;
    // A live body has no end, so the amount is bounded. 64 KiB is far more than mediaKind() looks
    // at.
    const QByteArray body = head(url, 64 * 1024, &status);
    QCOMPARE(status, 200);
    QCOMPARE(mediaKind(body), expected);
    if (expected == QLatin1String("m3u8")) {
        // The playlist's segments are transport streams beside it.
        const QList<QByteArray> lines = body.split('\n');
        const auto segment =
            std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) { return line.endsWith(".ts"); });
        QVERIFY(segment != lines.cend());
        // Segments are named relative to the playlist, so they are resolved against its address,
        // as a player does.
        const QString segmentUrl = QUrl(url).resolved(QUrl(QString::fromLatin1(*segment))).toString();
        QCOMPARE(mediaKind(head(segmentUrl, 64 * 1024, &status)), QStringLiteral("ts"));
        QCOMPARE(status, 200);
    }
}

void TestDemoService::moviesAnswerByteRanges()
{
    app::PlaylistSession *session = nullptr;
    openSession(Which::Xtream, &session);
    QVERIFY(session);
    const QList<storage::ContentRow> rows = session->database()->contentFor(0, QStringLiteral("movie"), 0, 0, 1);
    QCOMPARE(rows.size(), 1);
    const QString url = session->streamUrlFor(rows.first(), app::PlaylistSession::StreamKind::Movie);
    int status = 0;
    // The limit is well above the size of a clip, so the wait ends when the body does and the
    // whole file is there to compare with.
    const QByteArray whole = head(url, 64 * 1024 * 1024, &status);
    QCOMPARE(status, 200);
    // Also makes sure that the range asked for next lies inside the file.
    QVERIFY(whole.size() > 100000);
    // Both ends of an HTTP range are included, so 1000-1999 is 1000 bytes, the same as mid(1000,
    // 1000). Status 206 says that a part was sent and not the whole.
    const QByteArray part = head(url, 1000, &status, "bytes=1000-1999");
    QCOMPARE(status, 206);
    QCOMPARE(part, whole.mid(1000, 1000));

    // Wrong credentials in the address get nothing.
    QString wrong = url;
    // The password is a path segment of its own. Matching it with both slashes replaces the whole
    // segment and nothing that merely contains the word.
    wrong.replace(QLatin1Char('/') + m_service->options().panelPassword + QLatin1Char('/'), QStringLiteral("/nope/"));
    // Confirms that the address did carry the password, so that the 401 below is about the
    // replaced one.
    QVERIFY(wrong != url);
    head(wrong, 1000, &status);
    QCOMPARE(status, 401);
}

void TestDemoService::picturesAreServedAndStable()
{
    const testsupport::DemoCatalogue *catalogue = m_service->catalogue();
    // The service keeps its pictures by path, so the numbers agree only if no two pictures share
    // one.
    QCOMPARE(m_service->pictureCount(), catalogue->pictures().size());
    QVERIFY(m_service->pictureCount() >= 500);
    const QString posterUrl =
        catalogue->vodStreams().first().toObject().value(QStringLiteral("stream_icon")).toString();
    QVERIFY(posterUrl.startsWith(m_service->providerUrl() + QStringLiteral("/images/")));
    // A starting value and not zero, because an earlier request may already have had pictures
    // drawn.
    const int drawn = m_service->drawnPictureCount();
    int status = 0;
    const QByteArray poster = head(posterUrl, 16 * 1024 * 1024, &status);
    QCOMPARE(status, 200);
    // Naming the format makes anything but a PNG decode to a null image, whose size does not
    // match.
    const QImage image = QImage::fromData(poster, "PNG");
    QCOMPARE(image.size(), testsupport::DemoArtwork::size(testsupport::DemoArtwork::Shape::Poster));
    // Drawn once, when first asked for.
    QCOMPARE(m_service->drawnPictureCount(), drawn + 1);
    // The second answer has to be the same bytes, and the unchanged count below shows that it came
    // from the kept file.
    QCOMPARE(head(posterUrl, 16 * 1024 * 1024), poster);
    QCOMPARE(m_service->drawnPictureCount(), drawn + 1);

    // The same title gives the same picture; another title another one.
    for (const testsupport::DemoCatalogue::Picture &picture :
         {catalogue->pictures().at(1), catalogue->pictures().last()}) {
        const QImage served = QImage::fromData(head(m_service->providerUrl() + picture.path, 16 * 1024 * 1024), "PNG");
        // Drawn again here from the same shape, title and caption, to compare with what came over
        // HTTP.
        const QImage again = testsupport::DemoArtwork::draw(picture.shape, picture.title, picture.caption);
        const QImage other =
            testsupport::DemoArtwork::draw(picture.shape, picture.title + QLatin1Char('!'), picture.caption);
        QCOMPARE(differingPixels(served, again), 0);
        // One more character in the title must change over a quarter of the pixels: for a picture
        // of 400 by 600 that is more than 60000. Pictures of different titles are thus easy to
        // tell apart.
        QVERIFY(differingPixels(served, other) > served.width() * served.height() / 4);
    }

    // A path that belongs to no picture is answered with 404, not with a picture drawn for it.
    head(m_service->providerUrl() + QStringLiteral("/images/none.png"), 1000, &status);
    QCOMPARE(status, 404);
}

void TestDemoService::mediaIsMadeOnce()
{
    // A second service on the same folder finds every clip made and makes none again.
    QDir folder(m_service->options().mediaFolder);
    // Sorted by name, so that entry i of this list and of the later one are the same clip.
    const QFileInfoList before = folder.entryInfoList(QDir::Files, QDir::Name);
    // One file for each live and each short film recipe, plus one for the long film.
    QCOMPARE(before.size(),
             testsupport::DemoMedia::liveRecipes().size() + testsupport::DemoMedia::vodRecipes().size() + 1);
    QVERIFY(folder.exists(testsupport::DemoMedia::fileName(testsupport::DemoMedia::longVodRecipe())));
    // The copy names the same media folder and no state folder, so the second service shares the
    // clips and nothing else.
    DemoService::Options options = m_service->options();
    DemoService second(options);
    QVERIFY2(second.start(), qPrintable(second.errorString()));
    const QFileInfoList after = folder.entryInfoList(QDir::Files, QDir::Name);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).fileName(), before.at(i).fileName());
        QCOMPARE(after.at(i).lastModified(), before.at(i).lastModified());
    }
    // Both services are running at this point, so they cannot share a port. The keys differ too,
    // since each made its own.
    QVERIFY(second.accountServiceUrl() != m_service->accountServiceUrl());
    QVERIFY(second.keyRing() != m_service->keyRing());
}

// Checks the items made for features that short clips cannot show, first through the panel client
// and then in the catalogue and its guide.
void TestDemoService::longItemsArchivesAndTrailers()
{
    const testsupport::DemoCatalogue *catalogue = m_service->catalogue();
    xtreamcodes::Client::Config config;
    config.baseUrl = QStringLiteral("http://127.0.0.1");
    config.port = QString::number(m_service->panel().port());
    config.username = m_service->options().panelUsername;
    config.password = m_service->options().panelPassword;
    xtreamcodes::Client client(config);

    // A film long enough for its position to be kept, with a trailer.
    auto movies = client.vodItems();
    QTRY_VERIFY_WITH_TIMEOUT(movies.isFinished(), testsupport::workWaitMs());
    const QList<xtreamcodes::VodItem> vodItems = movies.result().data;
    // The film is looked up by its id, so its place in the list is free to change.
    const auto film = std::find_if(vodItems.cbegin(), vodItems.cend(), [&](const xtreamcodes::VodItem &item) {
        return item.stream_id == catalogue->longFilmId();
    });
    QVERIFY(film != vodItems.cend());
    auto filmInfo = client.vodInfo(*film);
    QTRY_VERIFY_WITH_TIMEOUT(filmInfo.isFinished(), testsupport::workWaitMs());
    QCOMPARE(filmInfo.result().data.info.duration_secs, std::optional<int>(testsupport::DemoMedia::kLongVodSeconds));
    // The trailer field holds an address of this service itself, which
    // pastProgrammesAndTrailersPlay() then fetches.
    QCOMPARE(filmInfo.result().data.info.youtube_trailer.value_or(QString()),
             catalogue->trailerUrl(catalogue->longFilmId()));
    QCOMPARE(catalogue->trailerFilmIds().size(), 2);

    // A season of at least three long episodes.
    auto series = client.seriesItems();
    QTRY_VERIFY_WITH_TIMEOUT(series.isFinished(), testsupport::workWaitMs());
    const QList<xtreamcodes::SeriesItem> seriesItems = series.result().data;
    const auto show = std::find_if(seriesItems.cbegin(), seriesItems.cend(), [&](const xtreamcodes::SeriesItem &item) {
        return item.series_id == catalogue->longSeriesId();
    });
    QVERIFY(show != seriesItems.cend());
    auto showInfo = client.seriesInfo(*show);
    QTRY_VERIFY_WITH_TIMEOUT(showInfo.isFinished(), testsupport::workWaitMs());
    // A show without season "1" gives an empty list here, which the size check then catches.
    const QList<xtreamcodes::Episode> season =
        showInfo.result()
            .data.episodes.value_or(QHash<QString, QList<xtreamcodes::Episode>>())
            .value(QStringLiteral("1"));
    QVERIFY(season.size() >= 3);
    for (const xtreamcodes::Episode &episode : season) {
        QCOMPARE(episode.info.duration_secs, std::optional<int>(testsupport::DemoMedia::kLongVodSeconds));
        // The catalogue has to know the episode as long too, not just state a long duration. A
        // missing id becomes 0 and is looked up like any other.
        QVERIFY(catalogue->isLong(episode.id.value_or(0)));
    }

    // Two channels with an archive of days, and programmes of those days in the guide.
    QCOMPARE(catalogue->archiveChannelIds().size(), 2);
    int archived = 0;
    for (const QJsonValue &value : catalogue->liveStreams()) {
        const QJsonObject stream = value.toObject();
        const bool archive = stream.value(QStringLiteral("tv_archive")).toInt() == 1;
        // Compared for each channel, so this finds a channel announced without an archive as well
        // as an archive that is not announced.
        QCOMPARE(archive, catalogue->hasArchive(stream.value(QStringLiteral("stream_id")).toInt()));
        if (archive) {
            ++archived;
            // Two days at least, so that programmes from before today can be played back.
            QVERIFY(stream.value(QStringLiteral("tv_archive_duration")).toInt() >= 2);
        }
    }
    QCOMPARE(archived, 2);
    const int days = catalogue->liveStreams().first().toObject().value(QStringLiteral("tv_archive_duration")).toInt();
    // The first day of the archive: two days back, for example, is 2 * 86400 = 172800 seconds
    // before the guide's start, written in the digits XMLTV uses.
    const QString firstStart = QDateTime::fromSecsSinceEpoch(catalogue->guideStartUtc() - days * 86400, Qt::UTC)
                                   .toString(QStringLiteral("yyyyMMddHHmmss"));
    // The text searched for stops after the seconds, without a closing quote, so whatever follows
    // them in the attribute does not matter.
    QVERIFY(catalogue->xmltv().contains(QByteArray(QByteArray("start=\"") + firstStart.toLatin1())));
}

void TestDemoService::pastProgrammesAndTrailersPlay()
{
    app::PlaylistSession *session = nullptr;
    openSession(Which::Xtream, &session);
    QVERIFY(session);
    const testsupport::DemoCatalogue *catalogue = m_service->catalogue();
    // One hour back is well inside an archive of two days or more, and in UTC it does not depend
    // on the zone of the machine.
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);

    // The archive address the program builds for a past programme plays the channel.
    int status = 0;
    // Built by the session's own client, so its form of address is tested together with the
    // server's route for it.
    const QString archive =
        session->client()->timeshiftUrl(catalogue->archiveChannelIds().first(), hourAgo, 70, QStringLiteral("ts"), 0);
    QVERIFY2(archive.startsWith(m_service->providerUrl() + testsupport::DemoCatalogue::kTimeshiftPath),
             qPrintable(archive));
    QCOMPARE(mediaKind(head(archive, 64 * 1024, &status)), QStringLiteral("ts"));
    QCOMPARE(status, 200);

    // A channel without an archive has none to play.
    const int plain = catalogue->liveStreams().last().toObject().value(QStringLiteral("stream_id")).toInt();
    // Makes sure that the last channel is a fair example, before its missing archive is tested.
    QVERIFY(!catalogue->hasArchive(plain));
    // The address is formed like the one that worked and has the same credentials, so the 404 is
    // about the channel.
    head(session->client()->timeshiftUrl(plain, hourAgo, 70, QStringLiteral("ts"), 0), 1000, &status);
    QCOMPARE(status, 404);

    // The long film plays the long clip, whole and in ranges; its trailer is a short one.
    const QList<storage::ContentRow> films = session->database()->contentFor(0, QStringLiteral("movie"), 0, 0, 1000);
    const auto film = std::find_if(films.cbegin(), films.cend(), [&](const storage::ContentRow &row) {
        return row.xtreamId == catalogue->longFilmId();
    });
    QVERIFY(film != films.cend());
    // Read to its end, because the comparison with the trailer below needs both complete bodies.
    const QByteArray longClip =
        head(session->streamUrlFor(*film, app::PlaylistSession::StreamKind::Movie), 64 * 1024 * 1024, &status);
    QCOMPARE(status, 200);
    QCOMPARE(mediaKind(longClip), QStringLiteral("mp4"));
    const QByteArray trailer = head(catalogue->trailerUrl(catalogue->longFilmId()), 64 * 1024 * 1024, &status);
    QCOMPARE(status, 200);
    QCOMPARE(mediaKind(trailer), QStringLiteral("mp4"));
    // Both are MP4, so their kind cannot tell them apart; their bytes have to.
    QVERIFY(trailer != longClip);
    // A live channel's id is a valid number with no trailer behind it.
    head(catalogue->trailerUrl(catalogue->liveStreams().first().toObject().value(QStringLiteral("stream_id")).toInt()),
         1000, &status);
    QCOMPARE(status, 404);
}

// Works with a client of its own, so the shared one stays signed in to the shared service. As it
// returns a value it cannot use the check macros; callers test the string instead.
QString TestDemoService::signIn(const DemoConnection &connection)
{
    ApiClient client(clientConfig(connection));
    QSignalSpy signedIn(&client, &ApiClient::loginSucceeded);
    QSignalSpy refused(&client, &ApiClient::loginFailed);
    client.login(connection.email, connection.password);
    [[maybe_unused]] const bool answered =
        QTest::qWaitFor([&] { return signedIn.count() + refused.count() > 0; }, testsupport::workWaitMs());
    return signedIn.isEmpty() ? QString() : client.accessToken();
}

// Presents the token without signing in, as a program does with a session it saved. A refusal, a
// reply that fails the key check and a timeout all give false.
bool TestDemoService::sessionAccepted(const DemoConnection &connection, const QString &token)
{
    ApiClient client(clientConfig(connection));
    client.setAccessToken(token);
    QSignalSpy fetched(&client, &ApiClient::meFetched);
    QSignalSpy failed(&client, &ApiClient::meFailed);
    client.fetchMe();
    [[maybe_unused]] const bool answered =
        QTest::qWaitFor([&] { return fetched.count() + failed.count() > 0; }, testsupport::workWaitMs());
    return fetched.count() == 1;
}

// Runs three services one after another on the same state folder: the first fills it, the second
// must continue from it, and the third starts after a reset.
void TestDemoService::keptStateRestoresTheSession()
{
    DemoService::Options options = m_service->options();
    options.stateFolder = m_env.path(QStringLiteral("kept/demo-service"));
    const QString stateFile = QDir(options.stateFolder).filePath(DemoService::kStateFileName);

    QString token;
    QHash<QString, QByteArray> firstKeys;
    {
        // The inner scope ends this service before the next one starts, as the end of a process
        // would.
        DemoService first(options);
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        QVERIFY(!first.restoredState());
        firstKeys = first.keyRing();
        token = signIn(first.connection());
        QVERIFY(!token.isEmpty());
        // Shows that the token is good where it was issued, so that a later refusal or acceptance
        // says something about the kept state.
        QVERIFY(sessionAccepted(first.connection(), token));
        // Written once the sign-in is answered; readable by its owner only.
        const auto stateHoldsToken = [&] {
            // The file is opened afresh on each try, because the service may write it only after
            // the client has its answer.
            QFile file(stateFile);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(token.toUtf8());
        };
        QTRY_VERIFY_WITH_TIMEOUT(stateHoldsToken(), testsupport::workWaitMs());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;
        QVERIFY(QFile::permissions(options.stateFolder)
                    .testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // The folder needs its owner's execute right to be entered. The file must not have it,
        // which is why ExeOwner joins the mask two lines below.
        QVERIFY(!(QFile::permissions(options.stateFolder) & others));
        QVERIFY(QFile::permissions(stateFile).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!(QFile::permissions(stateFile) & (others | QFileDevice::ExeOwner)));
    }

    // The next run: the same key, the saved session still good, the playlists on
    // this run's server whatever its port.
    QString secondProvider;
    {
        DemoService second(options);
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        QVERIFY(second.restoredState());
        // A client that kept the public key goes on trusting this service only if the key is the
        // same.
        QCOMPARE(second.keyRing(), firstKeys);
        QVERIFY(sessionAccepted(second.connection(), token));
        const QJsonArray playlists = second.accountService().playlists(1);
        QCOMPARE(playlists.size(), 2);
        QCOMPARE(playlists.at(0).toObject().value(QStringLiteral("url")).toString(),
                 second.xtreamPlaylistUrl().toString());
        QCOMPARE(playlists.at(1).toObject().value(QStringLiteral("epg_url")).toString(),
                 second.m3uGuideUrl().toString());
        // The avatar is one more address on the provider's server, so it has to follow this run's
        // port as well.
        QCOMPARE(second.accountService().user(1).avatarUrl, second.catalogue()->avatarUrl());
        secondProvider = second.providerUrl();
    }

    // Reset: a new key, the session refused, the account as new.
    QString error;
    // Done while no service uses the folder: a running one would write the file again after its
    // next change.
    QVERIFY2(DemoService::resetState(options.stateFolder, &error), qPrintable(error));
    QVERIFY(!QFile::exists(stateFile));
    DemoService third(options);
    QVERIFY2(third.start(), qPrintable(third.errorString()));
    QVERIFY(!third.restoredState());
    QVERIFY(third.keyRing() != firstKeys);
    // The client here has the third service's own key, so the refusal is about the token and not
    // about the signature.
    QVERIFY(!sessionAccepted(third.connection(), token));
    QCOMPARE(third.accountService().playlists(1).size(), 2);
    // A folder that was never made counts as reset, so --reset also works on a first run.
    QVERIFY(DemoService::resetState(m_env.path(QStringLiteral("never-made")), &error));
}

void TestDemoService::brokenKeptStateIsReported()
{
    DemoService::Options options = m_service->options();
    options.stateFolder = m_env.path(QStringLiteral("broken-state"));
    QVERIFY(QDir().mkpath(options.stateFolder));
    QFile file(QDir(options.stateFolder).filePath(DemoService::kStateFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is well-formed JSON, so the refusal has to come from what it holds and not from its
    // syntax.
    file.write("{\"format\":1,\"secret_key\":\"c2hvcnQ=\"}");
    file.close();
    DemoService service(options);
    // Starting afresh instead would silently replace the key and the account, so the start has to
    // fail.
    QVERIFY(!service.start());
    // The message has to name the option that gets the person out of this state.
    QVERIFY2(service.errorString().contains(QLatin1String("--reset")), qPrintable(service.errorString()));
    QVERIFY(!service.isRunning());
    // The file is left for the person to look at or reset.
    QVERIFY(file.exists());
}

void TestDemoService::m3uGuideIsSeededOnce()
{
    const DemoConnection connection = m_service->connection();
    const QString id = connection.m3uPublicId;
    // Begins without stored guide settings, whatever an earlier test left for this playlist.
    settings::removeEpg(id);
    // True means that something was stored. The same call below returns false, because the address
    // is there by then.
    QVERIFY(testsupport::seedDemoM3uGuide(connection));
    settings::EpgSettings stored = settings::loadEpg(id);
    QCOMPARE(stored.source, QStringLiteral("external"));
    QCOMPARE(stored.url, m_service->m3uGuideUrl().toString());
    QVERIFY(!testsupport::seedDemoM3uGuide(connection));

    // An address of the person's own is kept; one left empty (as the playlist's
    // first opening stores it) gets the demo's.
    stored.url = QStringLiteral("http://127.0.0.1:9/own.xml");
    settings::saveEpg(id, stored);
    QVERIFY(!testsupport::seedDemoM3uGuide(connection));
    QCOMPARE(settings::loadEpg(id).url, stored.url);
    stored.url.clear();
    // A value beside the address, set to see that seeding fills in the address and leaves the rest
    // of the settings alone.
    stored.shiftHours = 2;
    settings::saveEpg(id, stored);
    QVERIFY(testsupport::seedDemoM3uGuide(connection));
    QCOMPARE(settings::loadEpg(id).url, m_service->m3uGuideUrl().toString());
    QCOMPARE(settings::loadEpg(id).shiftHours, 2);

    // An older service's file names no guide: nothing is stored.
    settings::removeEpg(id);
    DemoConnection older = connection;
    older.m3uGuideUrl.clear();
    QVERIFY(!testsupport::seedDemoM3uGuide(older));
    QVERIFY(settings::loadEpg(id).url.isEmpty());
    // Leaves no guide settings behind for this playlist.
    settings::removeEpg(id);
}

// Creates the application object and runs the test slots. The include after it brings in the
// meta-object code for the class, which is needed because the class is declared in a source file
// and not in a header.
QTEST_MAIN(TestDemoService)
#include "tst_demoservice.moc"
