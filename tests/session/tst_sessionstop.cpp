// Leaving a playlist while its catalogue is still being written: a reset (a
// switch to another playlist, the dashboard, signing out, quitting) or the end of
// the session (the window that goes) during an M3U import, during a large
// Xtream Codes table write and during the file's preparation. The writer stops:
// the leave does not wait for the write, nothing more is reported (a silent sync
// neither), the stored catalogue is exactly as before with its favourites and
// its last sync time, the writer holds no connection to the file afterwards,
// and the next open loads the playlist as usual. Beside each, the same load left
// alone completes.
//
// The write is held where the leave finds it, without timers: in the import's
// clearing pause (made endless here), or waiting for a lock that another
// connection holds until the leave is over.

#include <atomic>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/schema.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"

using namespace sessiontest;
using testsupport::HttpResponse;

namespace {

const QString kLeftListPath = QStringLiteral("/list.m3u");

// A pause or a lock wait that only a stop ends: the leave is over long before.
constexpr int kHeldMs = 120000;
// How long the other connection holds its lock at most: a bound only a hang reaches.
constexpr int kLockBoundMs = 30000;
// Bounds only a hang reaches.
const int kLeaveLivenessMs = testsupport::workWaitMs();

constexpr int kStoredChannels = 2000;
constexpr int kNewChannels = 3000;
constexpr int kMovies = 1500;

QByteArray listBody(const QByteArray &word, int count)
{
    QByteArray body = "#EXTM3U\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "#EXTINF:-1 group-title=\"" + word + " group " + QByteArray::number(i % 9) + "\"," + word + ' ' + n
                + "\nhttp://streams.example/" + word.toLower() + '/' + n + ".ts\n";
    }
    return body;
}

// Every row the statements read in a playlist's file, one line a row, over a
// connection of the test's own.
QStringList fileDump(const QString &publicId, const QStringList &statements)
{
    const QString name = QStringLiteral("session_stop_probe");
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        if (!db.open())
            lines << QStringLiteral("cannot open");
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                lines << QStringLiteral("failed: %1 %2").arg(statement, query.lastError().text());
                continue;
            }
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i)
                    values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
                lines << values.join(u'|');
            }
            lines << QStringLiteral("--");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

QStringList catalogueOf(const QString &publicId)
{
    return fileDump(publicId,
                    {QStringLiteral("SELECT id, name, url, group_title, category_id FROM m3u_channels ORDER BY id"),
                     QStringLiteral("SELECT id, type, name FROM categories ORDER BY id"),
                     QStringLiteral("SELECT stream_id, name, category_id FROM vod_streams ORDER BY stream_id"),
                     QStringLiteral("SELECT type, xtream_id, category_id FROM content_categories "
                                    "ORDER BY type, xtream_id, category_id"),
                     QStringLiteral("SELECT * FROM favorites ORDER BY id"),
                     QStringLiteral("SELECT key, value FROM meta WHERE key = 'last_full_sync_at'"),
                     QStringLiteral("SELECT MAX(version) FROM schema_version")});
}

// The movies with their links and favourites, and the last sync time.
QStringList moviesOf(const QString &publicId)
{
    return fileDump(publicId,
                    {QStringLiteral("SELECT stream_id, name, category_id FROM vod_streams ORDER BY stream_id"),
                     QStringLiteral("SELECT xtream_id, category_id FROM content_categories WHERE type = 'movie' "
                                    "ORDER BY xtream_id, category_id"),
                     QStringLiteral("SELECT type, xtream_id, name FROM favorites ORDER BY id"),
                     QStringLiteral("SELECT key, value FROM meta WHERE key = 'last_full_sync_at'")});
}

QStringList workerConnections()
{
    return QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_sync_worker_"));
}

bool addFavourite(const QString &publicId, const QString &statement)
{
    const QString name = QStringLiteral("session_stop_writer");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        done = db.open() && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// Another writer of the file: a thread that holds the write lock from hold()
// until release(), or until kLockBoundMs have passed: then the leave waited for
// it (outlasted() tells).
class LockHolder {
public:
    explicit LockHolder(const QString &path)
        : m_path(path)
    {
    }
    ~LockHolder() { release(); }

    bool hold()
    {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
        m_held.acquire();
        return m_holding;
    }
    bool outlasted() const { return m_outlasted; }
    void release()
    {
        if (!m_thread)
            return;
        m_release.release();
        m_thread->wait();
        m_thread.reset();
    }

private:
    void run()
    {
        const QString name = QStringLiteral("session_stop_lock");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            m_holding = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"))
                        && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
            m_held.release();
            if (m_holding) {
                m_outlasted = !m_release.tryAcquire(1, kLockBoundMs);
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString m_path;
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_held;
    QSemaphore m_release;
    // Atomics: Qt's semaphore orders them, but ThreadSanitizer cannot see
    // inside Debian's uninstrumented QtCore.
    std::atomic<bool> m_holding = false;
    std::atomic<bool> m_outlasted = false;
};

// A file at schema version 8, as an older program left it, with channels.
bool buildVersion8File(const QString &publicId, int rows)
{
    if (!storage::PlaylistDb::ensurePlaylistsDirectory())
        return false;
    const QString name = QStringLiteral("session_stop_builder");
    bool built = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        built = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL")) && db.transaction();
        const QList<QStringList> &steps = storage::schema::migrationSteps();
        for (int step = 1; built && step <= 8; ++step) {
            for (const QString &statement : steps.at(step - 1))
                built = built && QSqlQuery(db).exec(statement);
            built = built
                    && QSqlQuery(db).exec(
                        QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (%1, 1)").arg(step));
        }
        for (int i = 1; built && i <= rows; ++i) {
            built = QSqlQuery(db).exec(QStringLiteral("INSERT INTO m3u_channels (name, url, sort_index) "
                                                      "VALUES ('Old %1', 'http://old.example/%1.ts', %1)")
                                           .arg(i));
        }
        built = built && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return built;
}

// The movies of `movies` under other identifiers.
QJsonArray withOtherIds(const QJsonArray &movies, int offset)
{
    QJsonArray shifted;
    for (const QJsonValue &value : movies) {
        QJsonObject movie = value.toObject();
        movie.insert(QStringLiteral("stream_id"),
                     movie.value(QStringLiteral("stream_id")).toVariant().toInt() + offset);
        shifted.append(movie);
    }
    return shifted;
}

} // namespace

class TstSessionStop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void leavingDuringAnImport_data();
    void leavingDuringAnImport();
    void leavingDuringATableWrite_data();
    void leavingDuringATableWrite();
    void leavingDuringThePreparation();

private:
    ApiClient::Playlist listPlaylist(const QString &publicId) const;
    // Leaves the session as the row says: "reset" or "destroyed" (the window goes).
    static void leave(std::unique_ptr<app::PlaylistSession> &session, const QString &how);

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    QByteArray m_list;
};

void TstSessionStop::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.route("GET", kLeftListPath,
                   [this](const testsupport::HttpRequest &) { return HttpResponse::text(m_list, "audio/x-mpegurl"); });
}

void TstSessionStop::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

ApiClient::Playlist TstSessionStop::listPlaylist(const QString &publicId) const
{
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = publicId;
    playlist.name = QStringLiteral("List %1").arg(publicId);
    playlist.url = m_server.url(kLeftListPath).toString();
    playlist.api_support = false;
    return playlist;
}

void TstSessionStop::leave(std::unique_ptr<app::PlaylistSession> &session, const QString &how)
{
    if (how == QLatin1String("reset"))
        session->reset();
    else
        session.reset();
}

void TstSessionStop::leavingDuringAnImport_data()
{
    QTest::addColumn<QString>("how"); // "reset", "destroyed" or empty: the import is left alone
    QTest::addColumn<bool>("silent");

    QTest::newRow("not left") << QString() << false;
    QTest::newRow("reset") << QStringLiteral("reset") << false;
    QTest::newRow("reset during a silent sync") << QStringLiteral("reset") << true;
    QTest::newRow("session destroyed") << QStringLiteral("destroyed") << false;
    QTest::newRow("session destroyed during a silent sync") << QStringLiteral("destroyed") << true;
}

void TstSessionStop::leavingDuringAnImport()
{
    QFETCH(QString, how);
    QFETCH(bool, silent);

    const QString id = idFor(QStringLiteral("import_") + QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    {
        app::PlaylistSession first(nullptr, fastConfig(), nullptr);
        SignalLog log(&first);
        m_list = listBody("Alpha", kStoredChannels);
        first.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLeaveLivenessMs);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        first.reset();
    }
    QVERIFY(addFavourite(id, QStringLiteral("INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                                            "SELECT 'live', id, name, url, 5 FROM m3u_channels WHERE sort_index = 7")));
    QVERIFY(addFavourite(id, QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) "
                                            "VALUES ('movie', 70, 'A film', 6)")));
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = !silent;
    cache.silentSync = silent;
    settings::saveCache(id, cache);
    if (silent) {
        // Old enough to be synced again behind the stored catalogue.
        storage::PlaylistDb db;
        QVERIFY(db.open(playlist.id, id));
        QVERIFY(db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48 * 3600 * 1000LL));
    }
    const QStringList before = catalogueOf(id);
    m_list = listBody("Bravo", kNewChannels);

    app::PlaylistSession::Config config = fastConfig();
    config.workerTiming.clearPauseMs = how.isEmpty() ? 0 : kHeldMs;
    auto session = std::make_unique<app::PlaylistSession>(nullptr, config, nullptr);
    SignalLog log(session.get());
    bool left = false;
    QObject context;
    connect(session.get(), &app::PlaylistSession::workerPhaseChanged, &context, [&](const QString &title) {
        if (how.isEmpty() || left || title != QLatin1String("Clearing old cache"))
            return;
        // The import sits in its pause: it is left from the event loop, as a click leaves it.
        QTimer::singleShot(0, &context, [&] {
            leave(session, how);
            left = true;
        });
    });
    session->open(playlist, false);

    if (how.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLeaveLivenessMs);
        QCOMPARE(log.names.last(), silent ? QStringLiteral("silentSyncFinished") : QStringLiteral("finished"));
        QCOMPARE(storedCounts(playlist.id, id).m3uChannels, kNewChannels);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(left, kLeaveLivenessMs);
    // Nothing of the left load is reported, not even later.
    QTest::qWait(20);
    QCOMPARE(log.finals(), 0);
    QCOMPARE(log.names.contains(QStringLiteral("silentSyncStarted")), silent);
    QTRY_VERIFY_WITH_TIMEOUT(workerConnections().isEmpty(), kLeaveLivenessMs);
    QCOMPARE(catalogueOf(id), before);

    // The next open loads the new list as usual.
    session.reset();
    app::PlaylistSession next(nullptr, fastConfig(), nullptr);
    SignalLog nextLog(&next);
    next.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(nextLog.finals() > 0, kLeaveLivenessMs);
    QCOMPARE(nextLog.names.last(), silent ? QStringLiteral("silentSyncFinished") : QStringLiteral("finished"));
    QCOMPARE(nextLog.lastDiff.m3uChannels.added.size(), kNewChannels);
    QCOMPARE(nextLog.lastDiff.m3uChannels.removed.size(), kStoredChannels);
    QCOMPARE(storedCounts(playlist.id, id).m3uChannels, kNewChannels);
    next.reset();
}

void TstSessionStop::leavingDuringATableWrite_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("not left") << QString();
    QTest::newRow("reset") << QStringLiteral("reset");
    QTest::newRow("session destroyed") << QStringLiteral("destroyed");
}

void TstSessionStop::leavingDuringATableWrite()
{
    QFETCH(QString, how);

    testsupport::XtreamPanelDouble panel;
    testsupport::PanelCatalogueSize size;
    size.categories = 4;
    size.live = 40;
    size.movies = kMovies;
    size.series = 20;
    panel.generateCatalogue(size);
    QVERIFY(panel.listen());
    const QString id = idFor(QStringLiteral("write_") + QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = panelPlaylist(panel, id);
    {
        app::PlaylistSession first(nullptr, fastConfig(), nullptr);
        SignalLog log(&first);
        first.open(playlist, true);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLeaveLivenessMs);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        first.reset();
    }
    QVERIFY(addFavourite(id, QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) "
                                            "SELECT 'movie', stream_id, name, 5 FROM vod_streams LIMIT 1")));
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(id, cache);
    const QStringList before = moviesOf(id);
    panel.setVodStreams(withOtherIds(panel.vodStreams(), 500000));

    app::PlaylistSession::Config config = fastConfig();
    config.workerTiming.busyTimeoutMs = kHeldMs;
    auto session = std::make_unique<app::PlaylistSession>(nullptr, config, nullptr);
    SignalLog log(session.get());
    LockHolder holder(storage::PlaylistDb::databasePathFor(id));
    bool left = false;
    QObject context;
    connect(session.get(), &app::PlaylistSession::progressDeterminate, &context, [&](int, int total) {
        if (how.isEmpty() || left || total != kMovies)
            return;
        // Sent just before the movies are handed to the writer, which then waits
        // for the lock until the leave is over.
        QVERIFY(holder.hold());
        QTimer::singleShot(0, &context, [&] {
            leave(session, how);
            left = true;
        });
    });
    session->open(playlist, true);

    if (how.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kLeaveLivenessMs);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(log.lastDiff.movies.added.size(), kMovies);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(left, kLeaveLivenessMs);
    holder.release();
    // The leave waited neither for the write nor, with its release, for the lock.
    QVERIFY(!holder.outlasted());
    QTest::qWait(20);
    QCOMPARE(log.finals(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(workerConnections().isEmpty(), kLeaveLivenessMs);
    // The movies as they were. The earlier phases of the sync committed on their
    // own and left the sync marked unfinished, so the next open syncs at once.
    QCOMPARE(moviesOf(id), before);

    session.reset();
    app::PlaylistSession next(nullptr, fastConfig(), nullptr);
    SignalLog nextLog(&next);
    next.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(nextLog.finals() > 0, kLeaveLivenessMs);
    QCOMPARE(nextLog.names.last(), QStringLiteral("finished"));
    QVERIFY(nextLog.names.contains(QStringLiteral("syncStarting")));
    QCOMPARE(nextLog.lastDiff.movies.added.size(), kMovies);
    QCOMPARE(nextLog.lastDiff.movies.removed.size(), kMovies);
    next.reset();
}

void TstSessionStop::leavingDuringThePreparation()
{
    const QString id = QStringLiteral("preparation_left");
    const ApiClient::Playlist playlist = listPlaylist(id);
    QVERIFY(buildVersion8File(id, 500));
    const QStringList before = catalogueOf(id);
    QVERIFY(before.contains(QStringLiteral("8")));
    m_list = listBody("Bravo", 20);

    app::PlaylistSession::Config config = fastConfig();
    config.workerTiming.busyTimeoutMs = kHeldMs;
    {
        // The migration waits for the lock until the reset is over.
        LockHolder holder(storage::PlaylistDb::databasePathFor(id));
        QVERIFY(holder.hold());
        app::PlaylistSession session(nullptr, config, nullptr);
        SignalLog log(&session);
        session.open(playlist, false);
        session.reset();
        holder.release();
        QVERIFY(!holder.outlasted());
        QTest::qWait(20);
        QVERIFY(log.names.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(workerConnections().isEmpty(), kLeaveLivenessMs);
        QCOMPARE(catalogueOf(id), before);
    }

    app::PlaylistSession next(nullptr, fastConfig(), nullptr);
    SignalLog nextLog(&next);
    next.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(nextLog.finals() > 0, kLeaveLivenessMs);
    QCOMPARE(nextLog.names.last(), QStringLiteral("finished"));
    QCOMPARE(nextLog.countsBefore.m3uChannels, 500);
    QCOMPARE(storedCounts(playlist.id, id).m3uChannels, 20);
    next.reset();
}

QTEST_GUILESS_MAIN(TstSessionStop)
#include "tst_sessionstop.moc"
