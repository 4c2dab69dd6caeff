// A place saved and a favourite marked on an open playlist while another
// process (a second window on the same home folder) holds its catalogue, and
// then the program quits: the quit waits for no lock, neither the guide
// worker's nor the person's changes', and ends while the other process still
// holds the file; the changes are kept. The next start writes them and the
// window says so, or says that they could not be saved.
//
// The run that quits is a child process: this program started again, which
// opens the playlist as the window does, makes the changes, leaves the
// playlist as the window's close does and ends.

#include <memory>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "appwindowfixture.h"
#include "session/playlistsession.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguefixture.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/toast.h"

using testsupport::HttpResponse;

namespace {

// A child is this program started again with these set: the playlist to
// open, by its public identifier and address. It shares the parent's private
// home through the environment.
constexpr char kChildIdVariable[] = "OMBRIX_EARLIER_CHANGES_ID";
constexpr char kChildUrlVariable[] = "OMBRIX_EARLIER_CHANGES_URL";

const QString kSaved = QStringLiteral("Changes you made before Ombrix Player last closed have been saved.");
const QString kNotSaved = QStringLiteral("Some changes you made before Ombrix Player last closed couldn't be saved.");

QString marker(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

bool touchMarker(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QStringList journalsLeft()
{
    return QDir(storage::PlaylistDb::playlistsDirectory()).entryList({QStringLiteral("*.changes-*")}, QDir::Files);
}

QStringList guideConnections()
{
    return QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_epg_worker_"));
}

ApiClient::Playlist listPlaylist(const QString &publicId, const QString &url)
{
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = publicId;
    playlist.name = QStringLiteral("Home");
    playlist.url = url;
    playlist.api_support = false;
    return playlist;
}

// The quitting run: opens the stored playlist, whose guide worker comes up
// and holds the file too; once the parent holds the file, saves a place and
// marks a favourite; then quits.
void quittingRun()
{
    app::PlaylistSession session(nullptr, sessiontest::fastConfig(), nullptr);
    QSignalSpy ready(&session, &app::PlaylistSession::readyToBrowse);
    session.open(listPlaylist(qEnvironmentVariable(kChildIdVariable), qEnvironmentVariable(kChildUrlVariable)), false);
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, testsupport::workWaitMs());
    QTRY_COMPARE_WITH_TIMEOUT(guideConnections().size(), 1, testsupport::workWaitMs());
    QVERIFY(touchMarker(marker(QStringLiteral("opened"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker(QStringLiteral("held"))), testsupport::workWaitMs());

    storage::PlaylistDb *db = session.database();
    QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), 9, 0, 50, 6000));
    storage::ContentRow favourite;
    favourite.type = QStringLiteral("live");
    favourite.xtreamId = 7;
    favourite.name = QStringLiteral("Channel 7");
    QVERIFY(db->addFavorite(favourite));
    QVERIFY(db->isFavorite(QStringLiteral("live"), 7));
    QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(db->databasePath()));
    QVERIFY(touchMarker(marker(QStringLiteral("made"))));

    // As the window quits: the playlist's writes stop, it lets go of the
    // playlist, and the program ends.
    session.stopWrites();
    session.reset();
}

} // namespace

class TstEarlierChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnvironment> m_env;
    testsupport::LocalHttpServer m_server;
    std::unique_ptr<testsupport::AccountServiceDouble> m_service;

private slots:
    void initTestCase();
    void cleanup();

    void keptAtAQuitAndSavedAtTheNextStart_data();
    void keptAtAQuitAndSavedAtTheNextStart();
};

void TstEarlierChanges::initTestCase()
{
    if (qEnvironmentVariableIsSet(kChildIdVariable)) {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        return;
    }
    m_env = std::make_unique<testsupport::TestEnvironment>();
    theme::applyTheme(QStringLiteral("light"));
    xui::setAnimationsInstant(true);
    QApplication::setQuitOnLastWindowClosed(false);
    appwindowtest::installFakeEngine();
    QVERIFY(m_server.listen());
}

void TstEarlierChanges::cleanup()
{
    m_service.reset();
    testsupport::drainEvents();
}

void TstEarlierChanges::keptAtAQuitAndSavedAtTheNextStart_data()
{
    QTest::addColumn<bool>("writable"); // the catalogue takes writes at the next start
    QTest::newRow("saved") << true;
    QTest::newRow("could not be saved") << false;
}

void TstEarlierChanges::keptAtAQuitAndSavedAtTheNextStart()
{
    QFETCH(bool, writable);
    if (qEnvironmentVariableIsSet(kChildIdVariable)) {
        quittingRun();
        return;
    }

    // The playlist as an earlier run stored it, with a guide of its own and a
    // place saved at 45 s.
    const QString id = sessiontest::idFor(QStringLiteral("earlier_") + QString::fromLatin1(QTest::currentDataTag()));
    const QString url = m_server.url(QStringLiteral("/%1.m3u").arg(id)).toString();
    m_server.route("GET", QUrl(url).path(),
                   HttpResponse::text("#EXTM3U\n#EXTINF:-1,Channel 1\nhttp://127.0.0.1:9/1.ts\n", "audio/x-mpegurl"));
    {
        app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
        QSignalSpy finished(&first, &app::PlaylistSession::finished);
        first.open(listPlaylist(id, url), false);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), testsupport::workWaitMs());
        QVERIFY(first.database()->saveWatchProgress(QStringLiteral("movie"), 9, 0, 45, 6000));
        first.reset();
    }
    settings::EpgSettings guide = settings::loadEpg(id);
    guide.source = QStringLiteral("external");
    guide.url = m_server.url(QStringLiteral("/guide.xml")).toString();
    settings::saveEpg(id, guide);
    const QString path = storage::PlaylistDb::databasePathFor(id);
    for (const QString &name : {QStringLiteral("opened"), QStringLiteral("held"), QStringLiteral("made")})
        QFile::remove(marker(name));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildIdVariable), id);
    environment.insert(QString::fromLatin1(kChildUrlVariable), url);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_earlierchanges"),
                 QStringLiteral("keptAtAQuitAndSavedAtTheNextStart:") + QString::fromLatin1(QTest::currentDataTag())});
    const auto childShows = [&child](const QString &name) {
        return QTest::qWaitFor([&] { return QFile::exists(marker(name)) || child.state() == QProcess::NotRunning; },
                               testsupport::workWaitMs());
    };
    QVERIFY(childShows(QStringLiteral("opened")));
    QVERIFY(QFile::exists(marker(QStringLiteral("opened"))));

    // The other process takes the file and keeps it far beyond the bound below.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other_process"));
    other.setDatabaseName(path);
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('other', '1')")));
    QVERIFY(touchMarker(marker(QStringLiteral("held"))));
    QVERIFY(childShows(QStringLiteral("made")));
    QVERIFY(QFile::exists(marker(QStringLiteral("made"))));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
    // A quit takes a fraction of a second; one that waits for the other
    // process's lock (the guide worker's closing steps, the changes' end)
    // takes many seconds. The bound is far above the first on a loaded machine.
    const qint64 quitMs = clock.elapsed();
    qInfo("the quitting run ended %lld ms after its changes", quitMs);
    QVERIFY2(quitMs < testsupport::workWaitMs() / 15, qPrintable(QString::number(quitMs)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The changes are kept beside the file, not yet in it.
    QCOMPARE(journalsLeft().size(), 1);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_process"));

    // The next start, on the sign-in page.
    m_service = std::make_unique<testsupport::AccountServiceDouble>();
    QVERIFY(m_service->listen());
    {
        QSettings settings;
        settings.remove(accountkeys::kAccessToken);
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
    }
    std::unique_ptr<testsupport::SqliteFaults> readOnly;
    if (!writable)
        readOnly = std::make_unique<testsupport::SqliteFaults>(path, testsupport::SqliteFaults::Fault::ReadOnly);
    auto window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString told = writable ? kSaved : kNotSaved;
    const auto toasts = [&window] {
        QStringList texts;
        for (const xui::Toast *toast : window->findChildren<xui::Toast *>())
            texts << toast->text();
        return texts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(told), testsupport::workWaitMs());
    testsupport::saveGrabs(window.get(), writable ? QStringLiteral("earlier-changes-saved")
                                                  : QStringLiteral("earlier-changes-not-saved"));
    readOnly.reset();
    QVERIFY(journalsLeft().isEmpty());
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 7")),
             writable ? 1 : 0);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             writable ? 50 : 45);
    window.reset();
}

QTEST_MAIN(TstEarlierChanges)
#include "tst_earlierchanges.moc"
