// Jobs of the catalogue writer that nobody waits for any more: an import or a
// table write stopped at a known report leaves the stored catalogue as it was
// (rows, categories, links, search index, favourites, the last sync time), the
// worker lets go of the file with the release that follows, and the next job
// runs as usual; jobs still queued for a left load never run; a stopped file
// preparation leaves a file the next open takes. Underneath, a connection
// watched for a stop ends a long statement, a wait for another writer's lock and
// any commit of the stopped job. A stopped job is no failure: whatever step it
// stopped at, it logs no warning, while a real failure still does.
//
// Each stop comes from the job's own report on the worker's thread, from a
// trigger that calls the test inside a statement of the job, from the opening
// of the job's connection, or from a count of the questions whether to stop:
// never from a timer.

#include <atomic>
#include <functional>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>

#include "cataloguefixture.h"
#include "playlist/entry.h"
#include "playlist/playlist.h"
#include "storage/connection.h"
#include "storage/playlistdb.h"
#include "storage/schema.h"
#include "storage/syncworker.h"
#include "support/logcapture.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "syncfixture.h"
#include "util/handoff.h"

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;
using syncfixture::await;

namespace {

// A pause the clearing row never sits out: only a stop ends it.
constexpr int kHeldMs = 600000;
// Bounds only a hang reaches.
constexpr int kLivenessMs = 60000;

constexpr int kStoredChannels = 800;
constexpr int kImportedChannels = 1500;
constexpr int kStoredMovies = 800;
constexpr int kWrittenMovies = 1500;

QStringList writerConnections()
{
    QStringList names;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(u"iptv_sync_worker_"_s))
            names << name;
    }
    return names;
}

// `count` live entries of one list: "<Word> <n>" in groups of the word.
QList<playlist::Entry> liveEntries(const QString &word, int count, int groups)
{
    QList<playlist::Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        playlist::Entry entry;
        entry.setName(QStringLiteral("%1 %2").arg(word).arg(i));
        entry.setUrl(QStringLiteral("http://h.test/%1/%2.ts").arg(word.toLower()).arg(i));
        entry.groupTitle = QStringLiteral("%1 group %2").arg(word).arg(i % groups);
        entry.kind = playlist::Entry::Kind::Live;
        entries << entry;
    }
    return entries;
}

QByteArray playlistText(const QList<playlist::Entry> &entries)
{
    QByteArray text = "#EXTM3U\n";
    for (const playlist::Entry &entry : entries) {
        text += "#EXTINF:-1 group-title=\"" + entry.groupTitle.toUtf8() + "\"," + entry.name().toUtf8() + '\n'
                + entry.url().toUtf8() + '\n';
    }
    return text;
}

QList<storage::VodStreamRow> movieRows(const QString &word, int firstId, int count, int categories)
{
    QList<storage::VodStreamRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << fixture::movie(firstId + i, i, QStringLiteral("%1 %2").arg(word).arg(i), {1 + i % categories});
    return rows;
}

QList<storage::CategoryRow> movieCategories(int count)
{
    QList<storage::CategoryRow> rows;
    for (int i = 0; i < count; ++i)
        rows << storage::CategoryRow{0, i + 1, u"vod"_s, QStringLiteral("Shelf %1").arg(i), i};
    return rows;
}

// Every row the statements read, one line a row, for comparing whole tables.
QStringList dump(const QSqlDatabase &connection, const QStringList &statements)
{
    QStringList lines;
    for (const QString &statement : statements) {
        QSqlQuery query(connection);
        if (!query.exec(statement)) {
            lines << u"failed: "_s + statement + u' ' + query.lastError().text();
            continue;
        }
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.value(i).isNull() ? u"NULL"_s : query.value(i).toString());
            lines << values.join(u'|');
        }
        lines << u"--"_s;
    }
    return lines;
}

// A stop from the job's own reports, made on the worker's thread as the report
// is sent: `key` "clearing" stops at the first phase title, "cats", "m3u" or
// "vod" at that progress report with `at` rows done (-1: all of them).
void stopAtReport(SyncWorker *worker, QObject *context, const QString &key, int at)
{
    if (key.isEmpty())
        return;
    if (key == u"clearing"_s) {
        QObject::connect(
            worker, &SyncWorker::phaseChanged, context, [worker](const QString &) { worker->stopPostedJobs(); },
            Qt::DirectConnection);
        return;
    }
    QObject::connect(
        worker, &SyncWorker::progress, context,
        [worker, key, at](const QString &phase, int current, int total) {
            if (phase == key && current == (at < 0 ? total : at))
                worker->stopPostedJobs();
        },
        Qt::DirectConnection);
}

// A stop check that answers true from its `stopAt`th question on (0: never),
// counting every question.
struct CountedStop {
    int stopAt = 0;
    int asked = 0;
    storage::StopCheck check;

    explicit CountedStop(int from, int busyTimeoutMs = 5000)
        : stopAt(from)
    {
        check.busyTimeoutMs = busyTimeoutMs;
        check.stopped = [this] { return ++asked >= stopAt && stopAt > 0; };
    }
};

// A catalogue file at an older schema version with some content, as an older
// program left it: the preparation has migration steps and a search index to
// make (from version 7 on, a rewrite of the tables with their rows).
void buildOlderFile(const QString &path, int version, int rows)
{
    const QString name = u"stop_builder"_s;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        connection.setDatabaseName(path);
        QVERIFY(connection.open());
        QVERIFY(fixture::exec(connection, u"PRAGMA journal_mode = WAL"_s));
        QVERIFY(fixture::exec(connection, u"BEGIN"_s));
        const QList<QStringList> &steps = storage::schema::migrationSteps();
        for (int step = 1; step <= version; ++step) {
            for (const QString &statement : steps.at(step - 1))
                QVERIFY2(fixture::exec(connection, statement), qPrintable(statement));
            QVERIFY(fixture::exec(connection, u"INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"_s,
                                  {step, step * 1000}));
        }
        for (int i = 1; i <= rows; ++i) {
            QVERIFY(fixture::exec(connection, u"INSERT INTO live_streams (stream_id, name) VALUES (?, ?)"_s,
                                  {i, QStringLiteral("Old channel %1").arg(i)}));
        }
        QVERIFY(fixture::exec(connection, u"INSERT INTO favorites (type, xtream_id, name, added_at) "
                                          "VALUES ('live', 7, 'Kept', 123)"_s));
        QVERIFY(fixture::exec(connection, u"COMMIT"_s));
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The warnings and worse among the captured messages, with their category.
QStringList failureLines(const testsupport::LogCapture &capture)
{
    QStringList lines;
    for (const testsupport::LogCapture::Message &message : capture.entries()) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg || message.type == QtFatalMsg)
            lines << message.category + u": "_s + message.text;
    }
    return lines;
}

// The jobs of the writer, each with what it is given in these tests.
enum class Job {
    Categories,
    Movies,
    Import,
    M3uChannels,
    MarkSyncStarted,
    MarkFullSync,
    ClearAll,
};

bool runWriterJob(SyncWorker *worker, Job job)
{
    switch (job) {
    case Job::Categories: return await(worker->replaceCategoriesForType(u"vod"_s, movieCategories(6))).success;
    case Job::Movies: return await(worker->insertVodStreams(movieRows(u"Delta"_s, 10001, kWrittenMovies, 6))).success;
    case Job::Import: return await(worker->importM3uPlaylist(liveEntries(u"Bravo"_s, kImportedChannels, 11))).success;
    case Job::M3uChannels: {
        QList<storage::M3uChannelRow> rows;
        for (int i = 0; i < 300; ++i)
            rows << fixture::channel(0, i, QStringLiteral("Echo %1").arg(i),
                                     QStringLiteral("http://h.test/e/%1").arg(i));
        return await(worker->insertM3uChannels(rows));
    }
    case Job::MarkSyncStarted: return await(worker->markSyncStarted());
    case Job::MarkFullSync: return await(worker->markFullSync());
    case Job::ClearAll: return await(worker->clearAllContent());
    }
    return false;
}

} // namespace

class TstSyncWorkerStop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stoppedImportKeepsTheCatalogue_data();
    void stoppedImportKeepsTheCatalogue();
    void stoppedTableWriteKeepsTheTable_data();
    void stoppedTableWriteKeepsTheTable();
    void queuedJobsOfALeftLoadNeverRun();
    void releaseForAWaitingWindowLeavesTheLogToTheNextOpening();
    void stoppedPreparationLeavesAFileToOpen_data();
    void stoppedPreparationLeavesAFileToOpen();
    void stopEndsALongStatementAndItsCommits();
    void stopEndsAWaitForAnotherWritersLock();
    void jobStoppedInsideAStatementLogsNoFailure_data();
    void jobStoppedInsideAStatementLogsNoFailure();
    void jobStoppedWaitingAtItsOpeningLogsNoFailure_data();
    void jobStoppedWaitingAtItsOpeningLogsNoFailure();
    void preparationStoppedAtAnyQuestionLogsNoFailure();
    void realFailureStillLogs_data();
    void realFailureStillLogs();

private:
    QSqlDatabase connection() const { return fixture::connectionOf(*m_db); }
    QStringList catalogueState() const;
    // A worker on the open catalogue; `clearPauseMs` as the import's pause.
    SyncWorker *startWorker(int clearPauseMs = 0);

    testsupport::TestEnvironment m_env;
    // Made before any connection, so that every connection knows test_hook().
    std::optional<testsupport::SqliteHooks> m_hooks;
    // The worker that test_hook(), or the opening of a connection to
    // m_stopOnOpening on another thread, stops.
    std::atomic<SyncWorker *> m_stopped{nullptr};
    QString m_stopOnOpening; // set while no worker runs
    PlaylistDb *m_db = nullptr;
    SyncWorker *m_worker = nullptr;
    int m_counter = 0;
};

void TstSyncWorkerStop::initTestCase()
{
    // Change lists are sorted for the user's locale; make it a known one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QThread *testThread = QThread::currentThread();
    m_hooks.emplace(testsupport::SqliteHooks::Calls{
        [this] {
            if (SyncWorker *worker = m_stopped.load())
                worker->stopPostedJobs();
        },
        [this, testThread](const QString &path) {
            SyncWorker *worker = m_stopped.load();
            if (worker && QThread::currentThread() != testThread && !m_stopOnOpening.isEmpty()
                && path == QFileInfo(m_stopOnOpening).canonicalFilePath())
                worker->stopPostedJobs();
        },
    });
}

void TstSyncWorkerStop::init()
{
    m_db = new PlaylistDb;
    QVERIFY(m_db->open(1, QStringLiteral("stop%1").arg(++m_counter)));
}

void TstSyncWorkerStop::cleanup()
{
    m_stopped = nullptr;
    m_stopOnOpening.clear();
    delete m_worker;
    m_worker = nullptr;
    delete m_db;
    m_db = nullptr;
}

SyncWorker *TstSyncWorkerStop::startWorker(int clearPauseMs)
{
    storage::SyncWorker::Timing timing = syncfixture::fastTiming();
    timing.clearPauseMs = clearPauseMs;
    m_worker = new SyncWorker(timing);
    m_worker->attach(m_db->databasePath());
    return m_worker;
}

QStringList TstSyncWorkerStop::catalogueState() const
{
    return dump(connection(),
                {u"SELECT id, name, url, group_title, category_id, sort_index FROM m3u_channels ORDER BY id"_s,
                 u"SELECT id, xtream_id, type, name, sort_index FROM categories ORDER BY id"_s,
                 u"SELECT stream_id, name, category_id FROM vod_streams ORDER BY stream_id"_s,
                 u"SELECT type, xtream_id, category_id FROM content_categories ORDER BY type, xtream_id, category_id"_s,
                 u"SELECT type, xtream_id, url, name, added_at FROM favorites ORDER BY id"_s,
                 u"SELECT key, value FROM meta WHERE key = 'last_full_sync_at'"_s,
                 // The search index finds the stored names and none of the new ones.
                 u"SELECT COUNT(*) FROM m3u_channels_search WHERE m3u_channels_search MATCH '\"lpha\"'"_s,
                 u"SELECT COUNT(*) FROM m3u_channels_search WHERE m3u_channels_search MATCH '\"ravo\"'"_s,
                 u"SELECT COUNT(*) FROM vod_streams_search WHERE vod_streams_search MATCH '\"harlie\"'"_s,
                 u"SELECT COUNT(*) FROM vod_streams_search WHERE vod_streams_search MATCH '\"elta\"'"_s});
}

void TstSyncWorkerStop::stoppedImportKeepsTheCatalogue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("batches");

    QTest::newRow("not stopped") << QString() << 0 << false;
    QTest::newRow("not stopped, read in batches") << QString() << 0 << true;
    QTest::newRow("in the clearing pause") << u"clearing"_s << 0 << false;
    QTest::newRow("among the categories") << u"cats"_s << 3 << false;
    QTest::newRow("among the channels") << u"m3u"_s << 150 << false;
    QTest::newRow("among the channels, read in batches") << u"m3u"_s << 1100 << true;
    QTest::newRow("after the last channel") << u"m3u"_s << -1 << false;
    QTest::newRow("after the last channel, read in batches") << u"m3u"_s << -1 << true;
}

void TstSyncWorkerStop::stoppedImportKeepsTheCatalogue()
{
    QFETCH(QString, key);
    QFETCH(int, at);
    QFETCH(bool, batches);

    {
        // Stored without the pause that the clearing row holds the import in.
        SyncWorker setup(syncfixture::fastTiming());
        setup.attach(m_db->databasePath());
        QVERIFY(await(setup.importM3uPlaylist(liveEntries(u"Alpha"_s, kStoredChannels, 9))).success);
    }
    SyncWorker *worker = startWorker(key == u"clearing"_s ? kHeldMs : 0);
    const int stored = fixture::scalar(connection(), u"SELECT id FROM m3u_channels WHERE sort_index = 6"_s).toInt();
    QVERIFY(fixture::exec(connection(),
                          u"INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                          "VALUES ('live', ?, 'Alpha 5', 'http://h.test/alpha/5.ts', 11)"_s,
                          {stored}));
    QVERIFY(fixture::exec(connection(), u"INSERT INTO favorites (type, xtream_id, name, added_at) "
                                        "VALUES ('movie', 70, 'A film', 12)"_s));
    QVERIFY(m_db->setLastFullSyncAt(123456));
    const QStringList before = catalogueState();

    const QList<playlist::Entry> imported = liveEntries(u"Bravo"_s, kImportedChannels, 11);
    QObject context;
    stopAtReport(worker, &context, key, at);
    storage::M3uImportResult result;
    QStringList failures;
    {
        testsupport::LogCapture capture;
        result = await(batches ? worker->importM3uBatches(playlist::EntryBatches::read(playlistText(imported)).second)
                               : worker->importM3uPlaylist(imported));
        QVERIFY(await(worker->release()));
        failures = failureLines(capture);
    }
    // Stopped or not, the job logged no failure.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    // The release lets go of the file, stopped job or not.
    QVERIFY(writerConnections().isEmpty());

    if (key.isEmpty()) {
        QVERIFY(result.success);
        QCOMPARE(result.channelsAdded.size(), kImportedChannels);
        QCOMPARE(result.channelsRemoved.size(), kStoredChannels);
        QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), kImportedChannels);
        QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM m3u_channels_search WHERE m3u_channels_search "
                                           "MATCH '\"ravo\"'"_s),
                 kImportedChannels);
        return;
    }
    QVERIFY(!result.success);
    QCOMPARE(catalogueState(), before);

    // The next import runs as usual (on a worker without the clearing row's pause).
    delete m_worker;
    m_worker = nullptr;
    worker = startWorker();
    const storage::M3uImportResult again = await(worker->importM3uPlaylist(imported));
    QVERIFY(again.success);
    QCOMPARE(again.channelsRemoved.size(), kStoredChannels);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), kImportedChannels);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM favorites"_s), 2);
}

void TstSyncWorkerStop::stoppedTableWriteKeepsTheTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("at");

    QTest::newRow("not stopped") << QString() << 0;
    QTest::newRow("after the table was emptied") << u"vod"_s << 0;
    QTest::newRow("among the rows") << u"vod"_s << 150;
    QTest::newRow("after the last row") << u"vod"_s << -1;
}

void TstSyncWorkerStop::stoppedTableWriteKeepsTheTable()
{
    QFETCH(QString, key);
    QFETCH(int, at);

    SyncWorker *worker = startWorker();
    QVERIFY(await(worker->replaceCategoriesForType(u"vod"_s, movieCategories(6))).success);
    QVERIFY(await(worker->insertVodStreams(movieRows(u"Charlie"_s, 1, kStoredMovies, 6))).success);
    QVERIFY(fixture::exec(connection(), u"INSERT INTO favorites (type, xtream_id, name, added_at) "
                                        "VALUES ('movie', 12, 'Charlie 11', 13)"_s));
    QVERIFY(m_db->setLastFullSyncAt(654321));
    const QStringList before = catalogueState();

    QObject context;
    stopAtReport(worker, &context, key, at);
    storage::SyncWriteResult result;
    QStringList failures;
    {
        testsupport::LogCapture capture;
        result = await(worker->insertVodStreams(movieRows(u"Delta"_s, 10001, kWrittenMovies, 6)));
        QVERIFY(await(worker->release()));
        failures = failureLines(capture);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QVERIFY(writerConnections().isEmpty());

    if (key.isEmpty()) {
        QVERIFY(result.success);
        QCOMPARE(result.added.size(), kWrittenMovies);
        QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM vod_streams"_s), kWrittenMovies);
        return;
    }
    QVERIFY(!result.success);
    QCOMPARE(catalogueState(), before);

    QObject::disconnect(worker, nullptr, &context, nullptr);
    QVERIFY(await(worker->insertVodStreams(movieRows(u"Delta"_s, 10001, kWrittenMovies, 6))).success);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM vod_streams"_s), kWrittenMovies);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE type = 'movie'"_s),
             kWrittenMovies);
}

void TstSyncWorkerStop::queuedJobsOfALeftLoadNeverRun()
{
    SyncWorker *worker = startWorker();
    // The worker's thread waits here while the left load's jobs queue up.
    QSemaphore gate;
    util::post(worker, [&gate] { gate.acquire(); });
    const QString preparedId = u"stopqueuedprepare"_s;
    QFuture<storage::FilePreparation> prepared = worker->prepareFile(2, preparedId);
    QFuture<storage::SyncStepResult> categories =
        worker->replaceCategoriesForType(u"live"_s, {{0, 1, u"live"_s, u"News"_s, 0}});
    QFuture<storage::SyncWriteResult> live = worker->insertLiveStreams({fixture::live(1, 1, u"Left"_s)});
    QFuture<storage::M3uImportResult> imported = worker->importM3uPlaylist(liveEntries(u"Alpha"_s, 10, 2));
    QFuture<bool> marked = worker->markFullSync();
    worker->stopPostedJobs();
    // Posted after the stop: the next load's.
    QFuture<bool> released = worker->release();
    QFuture<storage::SyncWriteResult> next = worker->insertLiveStreams({fixture::live(2, 1, u"Next"_s)});
    gate.release();

    QVERIFY(!await(prepared).prepared);
    QVERIFY(!await(categories).success);
    QVERIFY(!await(live).success);
    QVERIFY(!await(imported).success);
    QVERIFY(!await(marked));
    QVERIFY(await(released));
    QVERIFY(await(next).success);

    QVERIFY(!QFileInfo::exists(PlaylistDb::databasePathFor(preparedId)));
    QCOMPARE(dump(connection(), {u"SELECT stream_id, name FROM live_streams"_s}), (QStringList{u"2|Next"_s, u"--"_s}));
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 0);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 0);
    QCOMPARE(m_db->lastFullSyncAt(), qint64(0));
}

void TstSyncWorkerStop::releaseForAWaitingWindowLeavesTheLogToTheNextOpening()
{
    SyncWorker *worker = startWorker();
    QVERIFY(await(worker->insertVodStreams(movieRows(u"Charlie"_s, 1, kStoredMovies, 6))).success);
    // Committed, but not yet folded into the file: what a sync's earlier steps leave.
    QVERIFY(await(worker->replaceCategoriesForType(u"vod"_s, movieCategories(6))).success);
    const QStringList before = catalogueState();
    QObject context;
    stopAtReport(worker, &context, u"vod"_s, 750);
    QVERIFY(!await(worker->insertVodStreams(movieRows(u"Delta"_s, 10001, kWrittenMovies, 6))).success);

    // As a reset leaves: the window's connection first, then the writer's,
    // which copies nothing into the file while the window waits.
    const QString path = m_db->databasePath();
    m_db->close();
    QVERIFY(await(worker->release(SyncWorker::Checkpoint::Later)));
    QVERIFY(writerConnections().isEmpty());
    QVERIFY(QFileInfo(path + u"-wal"_s).size() > 0);

    // The next opening reads the file whole, and folds the log as it closes.
    QVERIFY(m_db->open(1, QStringLiteral("stop%1").arg(m_counter)));
    QCOMPARE(catalogueState(), before);
    m_db->close();
    QVERIFY(!QFileInfo::exists(path + u"-wal"_s) || QFileInfo(path + u"-wal"_s).size() == 0);
    QVERIFY(m_db->open(1, QStringLiteral("stop%1").arg(m_counter)));
    QCOMPARE(catalogueState(), before);
}

void TstSyncWorkerStop::stoppedPreparationLeavesAFileToOpen_data()
{
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("share"); // of the questions a whole preparation asks, in percent

    QTest::newRow("not stopped") << false << 0;
    QTest::newRow("at the first question") << true << 0;
    QTest::newRow("half way") << true << 50;
    QTest::newRow("at the last question") << true << 100;
}

void TstSyncWorkerStop::stoppedPreparationLeavesAFileToOpen()
{
    QFETCH(bool, stops);
    QFETCH(int, share);
    constexpr int kRows = 1500;

    // How many questions a whole preparation of such a file asks.
    const QString measuredId = u"stopprepmeasured"_s;
    QVERIFY(PlaylistDb::ensurePlaylistsDirectory());
    QVERIFY(PlaylistDb::deleteCacheFile(measuredId));
    buildOlderFile(PlaylistDb::databasePathFor(measuredId), 8, kRows);
    CountedStop counting(0);
    QVERIFY(PlaylistDb::prepareFile(3, measuredId, &counting.check));
    QVERIFY(counting.asked > 2);
    QVERIFY(PlaylistDb::deleteCacheFile(measuredId));

    const QString id = QStringLiteral("stopprep%1%2").arg(stops).arg(share);
    const QString path = PlaylistDb::databasePathFor(id);
    buildOlderFile(path, 8, kRows);
    CountedStop stop(stops ? qMax(1, counting.asked * share / 100) : 0);
    const bool prepared = PlaylistDb::prepareFile(3, id, &stop.check);
    QCOMPARE(prepared, !stops);
    if (stops && share == 0) {
        // Stopped inside the migration: rolled back whole.
        QCOMPARE(fixture::fileScalar(path, u"SELECT MAX(version) FROM schema_version"_s).toInt(), 8);
    }

    // Whatever step it stopped at, the next open takes the file and finishes the work.
    PlaylistDb db;
    QVERIFY(db.open(3, id));
    const QSqlDatabase opened = fixture::connectionOf(db);
    QCOMPARE(fixture::scalar(opened, u"SELECT MAX(version) FROM schema_version"_s).toInt(),
             storage::schema::kCurrentVersion);
    QCOMPARE(fixture::scalar(opened, u"SELECT COUNT(*) FROM live_streams"_s).toInt(), kRows);
    QCOMPARE(fixture::scalar(opened, u"SELECT COUNT(*) FROM live_streams_search WHERE live_streams_search MATCH "
                                     "'\"channel 1499\"'"_s)
                 .toInt(),
             1);
    QCOMPARE(fixture::scalar(opened, u"SELECT name FROM favorites"_s).toString(), u"Kept"_s);
}

void TstSyncWorkerStop::stopEndsALongStatementAndItsCommits()
{
    QSqlDatabase db = connection();
    QVERIFY(fixture::exec(db, u"CREATE TABLE numbers (n INTEGER)"_s));
    QVERIFY(fixture::exec(db, u"WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) "
                              "INSERT INTO numbers SELECT n FROM c"_s));

    // Stops at the fifth question, well inside the delete of 20,000 rows.
    CountedStop stop(5);
    storage::watchForStop(db, &stop.check);
    QVERIFY(db.transaction());
    QSqlQuery wipe(db);
    QVERIFY(!wipe.exec(u"DELETE FROM numbers WHERE n > 0"_s));
    QVERIFY(storage::wasStopped(wipe.lastError()));
    // SQLite took the transaction back; what the job still runs would commit on
    // its own, and is refused.
    QSqlQuery stray(db);
    QVERIFY(!stray.exec(u"INSERT INTO numbers VALUES (-1)"_s));
    db.rollback();
    QCOMPARE(fixture::scalar(db, u"SELECT COUNT(*) FROM numbers"_s).toInt(), 20000);
    QCOMPARE(fixture::scalar(db, u"SELECT COUNT(*) FROM numbers WHERE n < 0"_s).toInt(), 0);

    // Not stopped: the connection writes as before.
    stop.stopAt = 0;
    QVERIFY(fixture::exec(db, u"INSERT INTO numbers VALUES (-1)"_s));
    QCOMPARE(fixture::scalar(db, u"SELECT COUNT(*) FROM numbers WHERE n < 0"_s).toInt(), 1);
    storage::watchForStop(db, nullptr);
}

void TstSyncWorkerStop::stopEndsAWaitForAnotherWritersLock()
{
    // Another writer holds the lock on the test's own connection.
    QSqlDatabase holder = connection();
    QVERIFY(fixture::exec(holder, u"BEGIN IMMEDIATE"_s));
    QVERIFY(fixture::exec(holder, u"INSERT INTO meta (key, value) VALUES ('holder', '1')"_s));

    const QString name = u"stop_waiter"_s;
    {
        QSqlDatabase waiter = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        waiter.setDatabaseName(m_db->databasePath());
        QVERIFY(waiter.open());
        // A busy time-out that only a hang reaches; the third question stops it.
        CountedStop stop(3, kLivenessMs);
        storage::watchForStop(waiter, &stop.check);
        QSqlQuery write(waiter);
        QVERIFY(!write.exec(u"INSERT INTO meta (key, value) VALUES ('waiter', '1')"_s));
        QCOMPARE(write.lastError().nativeErrorCode(), u"5"_s); // SQLITE_BUSY
        QCOMPARE(stop.asked, 3);
        waiter.close();
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY(fixture::exec(holder, u"ROLLBACK"_s));
    QCOMPARE(fixture::scalar(holder, u"SELECT COUNT(*) FROM meta WHERE key IN ('holder', 'waiter')"_s).toInt(), 0);
}

void TstSyncWorkerStop::jobStoppedInsideAStatementLogsNoFailure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("trigger"); // when the stop comes: "<BEFORE ...> ON <table> [WHEN ...]"
    // Work after the stop within the same statement, which the stop then ends;
    // without it, the statement finishes and its commit is refused.
    QTest::addColumn<bool>("ballast");

    QTest::newRow("categories, emptying the type") << int(Job::Categories) << u"BEFORE DELETE ON categories"_s << true;
    QTest::newRow("categories, a row") << int(Job::Categories)
                                       << u"BEFORE INSERT ON categories WHEN NEW.sort_index = 2"_s << true;
    QTest::newRow("movies, emptying the table") << int(Job::Movies) << u"BEFORE DELETE ON vod_streams"_s << true;
    QTest::newRow("movies, emptying the links") << int(Job::Movies) << u"BEFORE DELETE ON content_categories"_s << true;
    QTest::newRow("movies, a row") << int(Job::Movies) << u"BEFORE INSERT ON vod_streams WHEN NEW.stream_id = 10100"_s
                                   << true;
    QTest::newRow("movies, a category link")
        << int(Job::Movies) << u"BEFORE INSERT ON content_categories WHEN NEW.xtream_id = 10100"_s << true;
    QTest::newRow("import, emptying the catalogue") << int(Job::Import) << u"BEFORE DELETE ON m3u_channels"_s << true;
    QTest::newRow("import, a category") << int(Job::Import) << u"BEFORE INSERT ON categories WHEN NEW.sort_index = 3"_s
                                        << true;
    QTest::newRow("import, a channel") << int(Job::Import)
                                       << u"BEFORE INSERT ON m3u_channels WHEN NEW.sort_index = 100"_s << true;
    QTest::newRow("import, the favourites following their channels")
        << int(Job::Import) << u"BEFORE UPDATE ON favorites"_s << true;
    QTest::newRow("channel rows, a row") << int(Job::M3uChannels)
                                         << u"BEFORE INSERT ON m3u_channels WHEN NEW.sort_index = 100"_s << true;
    QTest::newRow("sync start mark, its commit")
        << int(Job::MarkSyncStarted) << u"BEFORE INSERT ON meta WHEN NEW.key = 'sync_unfinished'"_s << false;
    QTest::newRow("full sync mark, the time")
        << int(Job::MarkFullSync) << u"BEFORE INSERT ON meta WHEN NEW.key = 'last_full_sync_at'"_s << true;
    QTest::newRow("clearing, a table") << int(Job::ClearAll) << u"BEFORE DELETE ON vod_streams"_s << true;
}

void TstSyncWorkerStop::jobStoppedInsideAStatementLogsNoFailure()
{
    QFETCH(int, job);
    QFETCH(QString, trigger);
    QFETCH(bool, ballast);

    SyncWorker *worker = startWorker();
    QVERIFY(await(worker->replaceCategoriesForType(u"vod"_s, movieCategories(6))).success);
    QVERIFY(await(worker->insertVodStreams(movieRows(u"Charlie"_s, 1, kStoredMovies, 6))).success);
    QVERIFY(await(worker->importM3uPlaylist(liveEntries(u"Alpha"_s, kStoredChannels, 9))).success);
    // Written again after the import, which empties the movies and their categories.
    QVERIFY(await(worker->replaceCategoriesForType(u"vod"_s, movieCategories(6))).success);
    QVERIFY(await(worker->insertVodStreams(movieRows(u"Charlie"_s, 1, kStoredMovies, 6))).success);
    const int stored = fixture::scalar(connection(), u"SELECT id FROM m3u_channels WHERE sort_index = 6"_s).toInt();
    QVERIFY(fixture::exec(connection(),
                          u"INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                          "VALUES ('live', ?, 'Alpha 5', 'http://h.test/alpha/5.ts', 11)"_s,
                          {stored}));
    // A favourite of a channel the import brings: the import moves it to its new row.
    QVERIFY(fixture::exec(connection(), u"INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                                        "VALUES ('live', 99999, 'Bravo 5', 'http://h.test/bravo/5.ts', 12)"_s));
    QVERIFY(m_db->setLastFullSyncAt(123456));
    const QStringList before = catalogueState();
    QVERIFY(fixture::exec(connection(), QStringLiteral("CREATE TRIGGER test_stop %1 BEGIN SELECT test_hook(); %2 END")
                                            .arg(trigger, ballast ? u"SELECT count(*) FROM sqlite_master a, "
                                                                    "sqlite_master b, sqlite_master c;"_s
                                                                  : QString())));
    const int called = m_hooks->timesCalled();

    m_stopped = worker;
    bool written = true;
    QStringList failures;
    {
        testsupport::LogCapture capture;
        written = runWriterJob(worker, Job(job));
        failures = failureLines(capture);
    }
    m_stopped = nullptr;
    QVERIFY(fixture::exec(connection(), u"DROP TRIGGER test_stop"_s));

    QCOMPARE(m_hooks->timesCalled(), called + 1);
    QVERIFY(!written);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QCOMPARE(catalogueState(), before);
    // The next job of the worker runs as usual.
    QVERIFY(await(worker->markSyncStarted()));
}

void TstSyncWorkerStop::jobStoppedWaitingAtItsOpeningLogsNoFailure_data()
{
    QTest::addColumn<bool>("prepare");

    QTest::newRow("a write") << false;
    QTest::newRow("the preparation of the file") << true;
}

void TstSyncWorkerStop::jobStoppedWaitingAtItsOpeningLogsNoFailure()
{
    QFETCH(bool, prepare);

    // A file another connection holds whole, as a writer holds one in the
    // rollback journal mode: the worker's connection waits for it to set its
    // own journal mode, until the stop ends the wait.
    const QString id = QStringLiteral("stopopening%1").arg(prepare);
    const QString path = PlaylistDb::databasePathFor(id);
    const QString name = u"stop_holder"_s;
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QVERIFY(fixture::exec(holder, u"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)"_s));
        QVERIFY(fixture::exec(holder, u"BEGIN EXCLUSIVE"_s));

        storage::SyncWorker::Timing timing = syncfixture::fastTiming(kLivenessMs);
        m_worker = new SyncWorker(timing);
        m_worker->attach(path);
        m_stopOnOpening = path;
        m_stopped = m_worker;
        bool done = true;
        QStringList failures;
        {
            testsupport::LogCapture capture;
            done = prepare ? await(m_worker->prepareFile(4, id)).prepared : await(m_worker->markSyncStarted());
            failures = failureLines(capture);
        }
        m_stopped = nullptr;
        QVERIFY(!done);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

        QVERIFY(fixture::exec(holder, u"ROLLBACK"_s));
        holder.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Once the file is free, the worker's next job opens it afresh, its
    // journal mode and all, and writes.
    QVERIFY(await(m_worker->markSyncStarted()));
    QCOMPARE(fixture::fileScalar(path, u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
}

void TstSyncWorkerStop::preparationStoppedAtAnyQuestionLogsNoFailure()
{
    constexpr int kRows = 1500;
    const QString original = PlaylistDb::databasePathFor(u"stopanyoriginal"_s);
    QVERIFY(PlaylistDb::ensurePlaylistsDirectory());
    buildOlderFile(original, 7, kRows);
    const QString id = u"stopany"_s;
    const QString path = PlaylistDb::databasePathFor(id);

    QVERIFY(QFile::copy(original, path));
    CountedStop counting(0);
    QVERIFY(PlaylistDb::prepareFile(5, id, &counting.check));
    QVERIFY(PlaylistDb::deleteCacheFile(id));

    // Whichever step a stop meets (a statement of the migration, its commit,
    // an index, the search indexes), the preparation logs no failure.
    QStringList failures;
    for (int question = 1; question <= counting.asked; ++question) {
        QVERIFY(QFile::copy(original, path));
        CountedStop stop(question);
        testsupport::LogCapture capture;
        QVERIFY(!PlaylistDb::prepareFile(5, id, &stop.check));
        for (const QString &line : failureLines(capture))
            failures << QStringLiteral("question %1: %2").arg(question).arg(line);
        QVERIFY(PlaylistDb::deleteCacheFile(id));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TstSyncWorkerStop::realFailureStillLogs_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("locked"); // else the disk is full
    QTest::addColumn<QString>("line");

    QTest::newRow("movies, disk full") << int(Job::Movies) << false << u"database or disk is full"_s;
    QTest::newRow("import, disk full") << int(Job::Import) << false << u"database or disk is full"_s;
    QTest::newRow("categories, another writer's lock outlasts the wait")
        << int(Job::Categories) << true << u"database is locked"_s;
    QTest::newRow("sync start mark, another writer's lock outlasts the wait")
        << int(Job::MarkSyncStarted) << true << u"database is locked"_s;
}

void TstSyncWorkerStop::realFailureStillLogs()
{
    QFETCH(int, job);
    QFETCH(bool, locked);
    QFETCH(QString, line);

    {
        SyncWorker setup(syncfixture::fastTiming());
        setup.attach(m_db->databasePath());
        QVERIFY(await(setup.replaceCategoriesForType(u"vod"_s, movieCategories(6))).success);
        QVERIFY(await(setup.insertVodStreams(movieRows(u"Charlie"_s, 1, 100, 6))).success);
    }
    std::optional<testsupport::SqliteFaults> faults;
    QSqlDatabase holder = connection();
    if (locked)
        QVERIFY(fixture::exec(holder, u"BEGIN IMMEDIATE"_s));
    else
        faults.emplace(m_db->databasePath(), testsupport::SqliteFaults::Fault::DiskFull);
    // A short wait: the lock is held until the job has given up.
    m_worker = new SyncWorker(syncfixture::fastTiming(20));
    m_worker->attach(m_db->databasePath());

    bool written = true;
    QStringList failures;
    {
        testsupport::LogCapture capture;
        written = runWriterJob(m_worker, Job(job));
        failures = failureLines(capture);
    }
    if (locked)
        QVERIFY(fixture::exec(holder, u"ROLLBACK"_s));
    QVERIFY(!written);
    QVERIFY2(!failures.filter(line).isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstSyncWorkerStop)
#include "tst_syncworkerstop.moc"
