// What the open playlist hands the player: the URL for every kind of row
// (live in each stream format, movie, episode, M3U channel, favourite, direct
// source), the stream host the playlist's settings choose, and its media options.

#include <optional>

#include <QTest>

#include "session/playlistsession.h"
#include "player/engine/engineconfig.h"
#include "settings/playlistsettings.h"
#include "sessionfixture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"

using namespace sessiontest;
using testsupport::XtreamPanelDouble;

namespace {

// How the session under test was opened.
enum class Setup {
    Xtream,             // panel playlist, account checked against the panel
    XtreamOtherHost,    // panel playlist with account information naming another host
    M3uWithCredentials, // the panel's URL opened as M3U: no account information at all
    M3uPlain,           // an M3U URL without credentials
};

// The parts of a stored row that the expected URLs depend on. `directSource` is optional so that a
// row can carry none at all, which is a different case from the blank one tested below. An
// `xtreamId` left at 0 stands for a row without an id.
struct RowFields {
    QString url;
    std::optional<QString> directSource;
    int xtreamId = 0;
    QString extension;
};

// The name is fixed because no expected URL contains it; the other fields go over unchanged, so
// blanks and dots in the table reach the session as written.
storage::ContentRow makeRow(const RowFields &fields)
{
    storage::ContentRow row;
    row.name = QStringLiteral("Row");
    row.url = fields.url;
    row.directSource = fields.directSource;
    row.xtreamId = fields.xtreamId;
    row.containerExtension = fields.extension;
    return row;
}

// The two ports differ so that an expected URL shows which one was picked: 8080 for http, 8443 for
// https. User name and `auth` are set because the session takes over information handed to it only
// from an authorised account.
xtreamcodes::GeneralInformation otherHostInfo()
{
    xtreamcodes::GeneralInformation info;
    info.user_info.username = QStringLiteral("user1");
    info.user_info.auth = true;
    info.server_info.url = QStringLiteral("other.example");
    info.server_info.port = 8080;
    info.server_info.https_port = 8443;
    return info;
}

} // namespace

// Makes the type known to Qt's meta-type system, through which the data table stores and returns
// its values. The macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(RowFields)

class TstSessionStreamUrls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void streamUrl_data();
    void streamUrl();
    void mediaOptionsOfOpenPlaylist();

private:
    // Opens a playlist of the given setup in `session` and waits for its load to end.
    void openWith(app::PlaylistSession &session, Setup setup, const QString &publicId);

    // Declared before the panel, so it is constructed first and destroyed last.
    testsupport::TestEnvironment m_env;
    XtreamPanelDouble m_panel;
};

void TstSessionStreamUrls::initTestCase()
{
    // The panel has to be listening before any test asks for its base URL, which goes into both
    // the opened playlist and the expected text.
    QVERIFY(m_panel.listen());
    m_panel.setCredentials(QStringLiteral("user1"), QStringLiteral("pw1"));
    // A few entries are enough: the rows under test come from makeRow() and are not read from this
    // catalogue, so ids such as 42 or 99 need not exist in it.
    testsupport::PanelCatalogueSize size;
    size.categories = 1;
    size.live = 2;
    size.movies = 2;
    size.series = 1;
    m_panel.generateCatalogue(size);
}

void TstSessionStreamUrls::openWith(app::PlaylistSession &session, Setup setup, const QString &publicId)
{
    ApiClient::Playlist playlist = panelPlaylist(m_panel, publicId);
    // Only this setup replaces the URL. M3uWithCredentials keeps the panel's URL and differs from
    // Xtream just in the flag passed to open().
    if (setup == Setup::M3uPlain)
        playlist.url = m_panel.baseUrl() + QStringLiteral("/lists/plain.m3u");
    // Has to come before open(), which then uses this information instead of asking the panel for
    // the account.
    if (setup == Setup::XtreamOtherHost)
        session.setPrevalidatedServerInfo(otherHostInfo());
    // Connected before open(), so that no signal of the load is missed.
    SignalLog log(&session);
    session.open(playlist, setup == Setup::Xtream || setup == Setup::XtreamOtherHost);
    // A load that fails ends the wait too, since finals() counts it. The callers look at URLs and
    // options, not at how the load went.
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
}

void TstSessionStreamUrls::streamUrl_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<RowFields>("row");
    // 0 is live, 1 a movie, 2 an episode. A plain int, cast to StreamKind in streamUrl(), lets a
    // row pass a number outside these three.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("streamFormat");
    QTest::addColumn<QString>("hostSource");
    QTest::addColumn<QString>("expected"); // {base} the panel's base, {host} its host and port

    const QString input = QStringLiteral("input");
    const QString ts = QStringLiteral("ts");
    // Neither a stored URL nor a direct source, so the URL has to be built from id 42 and the
    // credentials.
    const RowFields live{QString(), std::nullopt, 42, QString()};

    QTest::newRow("live ts") << Setup::Xtream << live << 0 << ts << input
                             << QStringLiteral("{base}/live/user1/pw1/42.ts");
    QTest::newRow("live m3u8") << Setup::Xtream << live << 0 << QStringLiteral("m3u8") << input
                               << QStringLiteral("{base}/live/user1/pw1/42.m3u8");
    // This format drops both the `live` path segment and the extension.
    QTest::newRow("live compat") << Setup::Xtream << live << 0 << QStringLiteral("compat") << input
                                 << QStringLiteral("{base}/user1/pw1/42");
    QTest::newRow("live with any other type number")
        << Setup::Xtream << live << 7 << ts << input << QStringLiteral("{base}/live/user1/pw1/42.ts");
    // Movies take their extension from the row, so the stream format `ts` leaves no trace in the
    // URL.
    QTest::newRow("movie") << Setup::Xtream << RowFields{QString(), std::nullopt, 7, QStringLiteral("mkv")} << 1 << ts
                           << input << QStringLiteral("{base}/movie/user1/pw1/7.mkv");
    // Blanks go first, then the leading dot: " .avi " becomes ".avi", then "avi", and the URL ends
    // in 7.avi with a single dot.
    QTest::newRow("movie extension with dot and blanks")
        << Setup::Xtream << RowFields{QString(), std::nullopt, 7, QStringLiteral(" .avi ")} << 1 << ts << input
        << QStringLiteral("{base}/movie/user1/pw1/7.avi");
    // With no extension stored, mp4 is the fallback.
    QTest::newRow("movie without extension") << Setup::Xtream << RowFields{QString(), std::nullopt, 7, QString()} << 1
                                             << ts << input << QStringLiteral("{base}/movie/user1/pw1/7.mp4");
    QTest::newRow("episode") << Setup::Xtream << RowFields{QString(), std::nullopt, 99, QStringLiteral("mp4")} << 2
                             << ts << input << QStringLiteral("{base}/series/user1/pw1/99.mp4");
    // Id 0 counts as no id: the result is an empty string, not a URL ending in 0.mkv.
    QTest::newRow("movie id 0") << Setup::Xtream << RowFields{QString(), std::nullopt, 0, QStringLiteral("mkv")} << 1
                                << ts << input << QString();
    QTest::newRow("live id 0") << Setup::Xtream << RowFields{QString(), std::nullopt, 0, QString()} << 0 << ts << input
                               << QString();

    // A stored URL wins over everything, for every type.
    const QString stored = QStringLiteral("http://cdn.example/channel/5.ts?token=abc");
    QTest::newRow("m3u channel") << Setup::M3uPlain << RowFields{stored, std::nullopt, 5, QString()} << 0 << ts << input
                                 << stored;
    QTest::newRow("favourite with stored url")
        << Setup::Xtream << RowFields{stored, std::nullopt, 42, QString()} << 0 << ts << input << stored;
    // Has all three sources at once and so fixes their order: stored URL, then direct source, then
    // the URL built from id 7.
    QTest::newRow("movie with stored url and direct source")
        << Setup::Xtream << RowFields{stored, QStringLiteral("http://direct.example/m.mp4"), 7, QStringLiteral("mkv")}
        << 1 << ts << input << stored;
    QTest::newRow("episode with stored url")
        << Setup::Xtream << RowFields{stored, std::nullopt, 99, QString()} << 2 << ts << input << stored;

    // Direct sources.
    QTest::newRow("direct source trimmed")
        << Setup::Xtream
        << RowFields{QString(), QStringLiteral("  http://direct.example/m.mp4 \t"), 7, QStringLiteral("mkv")} << 1 << ts
        << input << QStringLiteral("http://direct.example/m.mp4");
    // Nothing is left after trimming, so the row is treated as if it had no direct source and the
    // URL is built from the id.
    QTest::newRow("blank direct source ignored")
        << Setup::Xtream << RowFields{QString(), QStringLiteral("   "), 7, QStringLiteral("mkv")} << 1 << ts << input
        << QStringLiteral("{base}/movie/user1/pw1/7.mkv");
    // A direct source needs neither credentials nor an id; this row has id 0 and a playlist
    // without an account.
    QTest::newRow("direct source without credentials")
        << Setup::M3uPlain << RowFields{QString(), QStringLiteral("http://direct.example/m.mp4"), 0, QString()} << 1
        << ts << input << QStringLiteral("http://direct.example/m.mp4");

    // Host choices.
    QTest::newRow("input_https") << Setup::Xtream << live << 0 << ts << QStringLiteral("input_https")
                                 << QStringLiteral("https://{host}/live/user1/pw1/42.ts");
    // Sets the scheme only; host and port remain those of the playlist's own URL.
    QTest::newRow("input_http") << Setup::Xtream << live << 0 << ts << QStringLiteral("input_http")
                                << QStringLiteral("http://{host}/live/user1/pw1/42.ts");
    QTest::newRow("api names another host") << Setup::XtreamOtherHost << live << 0 << ts << QStringLiteral("api")
                                            << QStringLiteral("http://other.example:8080/live/user1/pw1/42.ts");
    // Takes the https port along with the scheme, 8443 and not 8080.
    QTest::newRow("api_https names another host")
        << Setup::XtreamOtherHost << live << 0 << ts << QStringLiteral("api_https")
        << QStringLiteral("https://other.example:8443/live/user1/pw1/42.ts");
    QTest::newRow("input ignores the announced host")
        << Setup::XtreamOtherHost << RowFields{QString(), std::nullopt, 7, QStringLiteral("mkv")} << 1 << ts << input
        << QStringLiteral("{base}/movie/user1/pw1/7.mkv");
    // Without account information there is no announced host to use, so `api` falls back to the
    // playlist's own base. The credentials still come from its URL.
    QTest::newRow("api without server information")
        << Setup::M3uWithCredentials << live << 0 << ts << QStringLiteral("api")
        << QStringLiteral("{base}/live/user1/pw1/42.ts");
    // An unrecognised value behaves like `input`, even though another host has been announced.
    QTest::newRow("unknown host source") << Setup::XtreamOtherHost << live << 0 << ts << QStringLiteral("nonsense")
                                         << QStringLiteral("{base}/live/user1/pw1/42.ts");

    // An M3U URL without credentials builds nothing.
    QTest::newRow("m3u without credentials, live") << Setup::M3uPlain << live << 0 << ts << input << QString();
    QTest::newRow("m3u without credentials, movie")
        << Setup::M3uPlain << RowFields{QString(), std::nullopt, 7, QStringLiteral("mkv")} << 1 << ts << input
        << QString();
}

void TstSessionStreamUrls::streamUrl()
{
    QFETCH(Setup, setup);
    QFETCH(RowFields, row);
    QFETCH(int, type);
    QFETCH(QString, streamFormat);
    QFETCH(QString, hostSource);
    QFETCH(QString, expected);

    // Settings are saved by playlist id, so an id derived from the row's tag keeps one row's
    // choices away from the next.
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    openWith(session, setup, id);

    // Written after the load has ended, so streamUrlFor() must follow the new settings without the
    // playlist being opened again. Loading them first keeps the remaining connection fields as
    // they were.
    settings::ConnectionSettings connection = settings::loadConnection(id);
    connection.streamFormat = streamFormat;
    connection.hostSource = hostSource;
    settings::saveConnection(id, connection);

    const QString hostAndPort = QUrl(m_panel.baseUrl()).authority();
    // replace() changes the string in place, so it works on a copy. Expected texts without a
    // placeholder, the empty one included, pass through unchanged.
    const QString want = QString(expected)
                             .replace(QLatin1String("{base}"), m_panel.baseUrl())
                             .replace(QLatin1String("{host}"), hostAndPort);
    QCOMPARE(session.streamUrlFor(makeRow(row), app::PlaylistSession::StreamKind(type)), want);

    const xtreamcodes::StreamEndpoint endpoint = session.streamEndpoint();
    // M3uWithCredentials has to give a valid endpoint as well: credentials in the URL are enough,
    // account information is not required.
    QCOMPARE(endpoint.valid, setup != Setup::M3uPlain);
    if (endpoint.valid) {
        QCOMPARE(endpoint.username, QStringLiteral("user1"));
        QCOMPARE(endpoint.password, QStringLiteral("pw1"));
    }
}

void TstSessionStreamUrls::mediaOptionsOfOpenPlaylist()
{
    const QString id = QStringLiteral("media_options");
    // Saved under the playlist's id before the session opens it.
    player::savePlaylistVlcParams(id, {{QStringLiteral("network-caching"), QStringLiteral("3000")},
                                       {QStringLiteral("http-user-agent"), QStringLiteral("Agent/1")}});
    // Options of a different playlist, there to show that they do not leak into this one.
    player::savePlaylistVlcParams(QStringLiteral("someone_else"),
                                  {{QStringLiteral("deinterlace"), QStringLiteral("1")}});

    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    openWith(session, Setup::Xtream, id);
    const QStringList options = session.playerMediaOptions();
    // Looks for one entry instead of comparing the whole list, so further options may be present.
    // Each saved pair is expected in the form `:key=value`.
    QVERIFY2(options.contains(QStringLiteral(":network-caching=3000")), qPrintable(options.join(QLatin1Char(' '))));
    // filter() returns every entry containing the text, so equality with a one-element list also
    // rules out a second user agent beside the saved one.
    QCOMPARE(options.filter(QStringLiteral("http-user-agent")),
             QStringList{QStringLiteral(":http-user-agent=Agent/1")});
    QVERIFY(options.filter(QStringLiteral("deinterlace")).isEmpty());
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstSessionStreamUrls)
#include "tst_sessionstreamurls.moc"
