// The writer's frame: no file attached, posting order and connection reuse,
// switching files, release with its checkpoint (and a leave that ends its wait
// for another writer's lock), another writer's lock, and the end of the worker
// with jobs still queued.

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "syncfixture.h"

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;
using syncfixture::await;

namespace {

// Connection names are kept for the whole process, so the test thread can see here what the worker
// opened in its own thread. A connection left over from another worker would be counted as well.
QStringList workerConnections()
{
    QStringList names;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(u"iptv_sync_worker_"_s))
            names << name;
    }
    return names;
}

// Ids run upwards from firstId and the names follow the ids. Two lists whose ranges do not overlap
// replace each other completely: liveRows(5, 100) after liveRows(3) means five added and three
// removed.
QList<storage::LiveStreamRow> liveRows(int count, int firstId = 1)
{
    QList<storage::LiveStreamRow> rows;
    for (int i = 0; i < count; ++i)
        rows << fixture::live(firstId + i, i, QStringLiteral("Channel %1").arg(firstId + i));
    return rows;
}

} // namespace

// A test creates a worker, attaches it to the database file of m_db and posts jobs, whose results
// come back as futures. What was written is then read through the separate connection of m_db.
// Some tests also use that connection to hold SQLite's write lock against the worker. A fresh file
// for each test keeps them independent.
class TstSyncWorker : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jobsWithoutFileFail();
    void jobsRunInOrderOnOneConnection();
    void attachToAnotherFileSwitchesConnection();
    void writerKeepsTheFilesPrivate();
    void releaseTruncatesTheLog();
    void waitsForAnotherWritersLock();
    void givesUpOnALockHeldTooLong();
    void aStopEndsTheReleasesWaitForALock();
    void destroyingRunsQueuedJobs();
    void nullableText_data();
    void nullableText();
    void linkedCategoryIds_data();
    void linkedCategoryIds();

private:
    testsupport::TestEnvironment m_env;
    PlaylistDb *m_db = nullptr;
    // Grows with each test, so that each one opens a database under its own name.
    int m_counter = 0;
};

void TstSyncWorker::init()
{
    m_db = new PlaylistDb;
    QVERIFY(m_db->open(1, QStringLiteral("worker%1").arg(++m_counter)));
}

// Runs after a failed test too. A worker that is a local of the test is already destroyed by then,
// so it is gone before the database object.
void TstSyncWorker::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

void TstSyncWorker::jobsWithoutFileFail()
{
    SyncWorker worker(syncfixture::fastTiming());
    QCOMPARE(worker.thread()->objectName(), u"SyncWorker"_s);
    QVERIFY(worker.thread() != QThread::currentThread());
    // The change lists of a sync travel in queued signals.
    QVERIFY(QMetaType::fromName("storage::SyncContentDiff").isValid());
    // Nothing has been attached yet: the future must still finish, with a failure, instead of
    // staying open.
    QVERIFY(!await(worker.insertLiveStreams(liveRows(2))).success);
    QVERIFY(!await(worker.markFullSync()));
    worker.attach(m_db->databasePath());
    worker.attach(QString()); // forgets the file again
    QVERIFY(!await(worker.replaceCategoriesForType(u"live"_s, {{0, 1, u"live"_s, u"A"_s, 0}})).success);
    QVERIFY(!await(worker.importM3uPlaylist({playlist::Entry{}})).success);
    // With no connection open there is nothing to release, and that counts as success, also the
    // second time.
    QVERIFY(await(worker.release()));
    QVERIFY(await(worker.release()));
    QVERIFY(workerConnections().isEmpty());
    // The path was attached for a moment, so the file itself is checked: neither job after the
    // detaching may have written to it.
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 0);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 0);
}

void TstSyncWorker::jobsRunInOrderOnOneConnection()
{
    SyncWorker worker(syncfixture::fastTiming());
    worker.attach(m_db->databasePath());
    // Posted back to back: the clear must see the rows the insert wrote.
    QFuture<storage::SyncWriteResult> insert = worker.insertLiveStreams(liveRows(3));
    QFuture<bool> clear = worker.clearAllContent();
    // Ids 10 and 11 do not overlap 1 to 3. Had the clear not run before this insert, its result
    // would list three removed channels.
    QFuture<storage::SyncWriteResult> again = worker.insertLiveStreams(liveRows(2, 10));
    QVERIFY(await(insert).success);
    QVERIFY(await(clear));
    const storage::SyncWriteResult second = await(again);
    QVERIFY(second.success);
    QVERIFY(second.removed.isEmpty()); // the clear ran in between
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 2);

    const QStringList names = workerConnections();
    // Three jobs ran, yet there is one connection: it is kept between jobs until the release.
    QCOMPARE(names.size(), 1);
    const QString fileName = QFileInfo(m_db->databasePath()).fileName();
    // The name joins the file name and the address of the worker, which keeps two living workers
    // on the same file from sharing a connection name.
    QCOMPARE(names.first(),
             QStringLiteral("iptv_sync_worker_%1_%2").arg(fileName).arg(reinterpret_cast<quintptr>(&worker)));
    QVERIFY(await(worker.release()));
    QVERIFY(workerConnections().isEmpty());
}

void TstSyncWorker::attachToAnotherFileSwitchesConnection()
{
    // Declared before the worker and therefore destroyed after it, so the second database outlives
    // the connection the worker has to it.
    PlaylistDb other;
    QVERIFY(other.open(2, u"otherfile"_s));
    SyncWorker worker(syncfixture::fastTiming());
    worker.attach(m_db->databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(1))).success);
    worker.attach(other.databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(4))).success);
    const QStringList names = workerConnections();
    // Switching must close the connection to the first file, not just open another one beside it.
    QCOMPARE(names.size(), 1);
    QVERIFY(names.first().contains(u"otherfile.sqlite"_s));
    // Each insert stays in the file that was attached when it was posted: one row in the first,
    // four in the second.
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 1);
    QCOMPARE(syncfixture::count(other, u"SELECT COUNT(*) FROM live_streams"_s), 4);
}

// The writer may be the first to open a file that an older version left readable
// by others: its connection narrows the file and the write-ahead files too.
void TstSyncWorker::writerKeepsTheFilesPrivate()
{
    const auto readableByAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString path = m_db->databasePath();
    QStringList files;
    // The two write-ahead files exist only while SQLite needs them, so each is widened only if it
    // is there.
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s}) {
        if (QFileInfo::exists(path + suffix)) {
            files << path + suffix;
            QVERIFY(QFile::setPermissions(path + suffix, readableByAll));
        }
    }
    // Without the main file in the list, the permission check at the end could pass without having
    // tested anything.
    QVERIFY(files.contains(path));

    SyncWorker worker(syncfixture::fastTiming());
    worker.attach(path);
    QVERIFY(await(worker.insertLiveStreams(liveRows(2))).success);
    // A second look, because the worker's write may have created the write-ahead files just now. A
    // file found both times is simply checked twice.
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s}) {
        if (QFileInfo::exists(path + suffix))
            files << path + suffix;
    }
    for (const QString &file : std::as_const(files))
        QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
    QVERIFY(await(worker.release()));
}

void TstSyncWorker::releaseTruncatesTheLog()
{
    const QString wal = m_db->databasePath() + u"-wal"_s;
    SyncWorker worker(syncfixture::fastTiming());
    worker.attach(m_db->databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(500))).success);
    // A precondition: if the log were empty already, finding it empty after the release would
    // prove nothing.
    QVERIFY(QFileInfo(wal).size() > 0);
    QVERIFY(await(worker.release()));
    // The connection of m_db is still open, so closing the worker's is not the last close, at
    // which SQLite would fold in the log by itself. The checkpoint of the release has to empty it.
    QCOMPARE(QFileInfo(wal).size(), 0);
    // The file keeps everything, and the next job connects again.
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 500);
    // There is no new attach() here: a release closes the connection but the worker keeps the
    // path.
    QVERIFY(await(worker.markFullSync()));
    QCOMPARE(workerConnections().size(), 1);
}

void TstSyncWorker::waitsForAnotherWritersLock()
{
    SyncWorker worker(syncfixture::fastTiming());
    worker.attach(m_db->databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(3))).success);

    // Another writer holds the lock for a moment; the job waits within its
    // busy time-out and then writes.
    QSqlDatabase holder = fixture::connectionOf(*m_db);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would take it only at the
    // first write.
    QVERIFY(fixture::exec(holder, u"BEGIN IMMEDIATE"_s));
    QVERIFY(fixture::exec(holder, u"INSERT INTO meta (key, value) VALUES ('k', 'v')"_s));
    // The timer fires in the event loop of this thread, so the wait for the future below must keep
    // that loop running or the lock would never be let go. The lambda's copy of the handle refers
    // to the same connection.
    QTimer::singleShot(300, this, [holder]() mutable { QVERIFY(holder.commit()); });
    QElapsedTimer clock;
    clock.start();
    const storage::SyncWriteResult result = await(worker.insertLiveStreams(liveRows(5, 100)));
    QVERIFY(result.success);
    // Less than the 300 ms of the timer, because the clock starts after it and a coarse timer may
    // fire slightly early.
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(result.added.size(), 5);
    QCOMPARE(result.removed.size(), 3);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 5);
    QCOMPARE(m_db->meta(u"k"_s), u"v"_s);
}

void TstSyncWorker::givesUpOnALockHeldTooLong()
{
    // The argument is the busy time-out, short here so that the job gives up quickly.
    SyncWorker worker(syncfixture::fastTiming(150));
    worker.attach(m_db->databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(3))).success);

    QSqlDatabase holder = fixture::connectionOf(*m_db);
    QVERIFY(fixture::exec(holder, u"BEGIN IMMEDIATE"_s));
    // The lock is held by this thread until the rollback below, so the worker can do nothing but
    // run out of time.
    const storage::SyncWriteResult result = await(worker.insertLiveStreams(liveRows(5, 100)));
    QVERIFY(!result.success);
    // The lists describe what the sync would have changed, so a caller has to look at success
    // before presenting them as done.
    QCOMPARE(result.added.size(), 5); // computed before the write
    QVERIFY(!await(worker.replaceCategoriesForType(u"live"_s, {{0, 1, {}, u"A"_s, 0}})).success);
    QVERIFY(holder.rollback());

    // Nothing was half written and the worker holds no transaction: the same
    // connection writes again at once.
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 3);
    QVERIFY(await(worker.insertLiveStreams(liveRows(5, 100))).success);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 5);
}

void TstSyncWorker::aStopEndsTheReleasesWaitForALock()
{
    // A busy time-out far beyond the test's bound: only the stop ends the wait.
    SyncWorker worker(syncfixture::fastTiming(10 * testsupport::workWaitMs()));
    worker.attach(m_db->databasePath());
    QVERIFY(await(worker.insertLiveStreams(liveRows(50))).success);

    // The sync ended and its release folds the log into the file, while
    // another process writes the file; then the window closes.
    QSqlDatabase holder = fixture::connectionOf(*m_db);
    QVERIFY(fixture::exec(holder, u"BEGIN IMMEDIATE"_s));
    QVERIFY(fixture::exec(holder, u"INSERT INTO meta (key, value) VALUES ('k', 'v')"_s));
    auto letGo = qScopeGuard([&holder] { holder.rollback(); }); // before the worker's end, whatever failed
    // The release is not awaited: it cannot finish its checkpoint while the lock is held, and the
    // stop has to be posted from here.
    const QFuture<bool> released = worker.release();
    worker.stopPostedJobs();
    QTRY_VERIFY_WITH_TIMEOUT(released.isFinished(), testsupport::workWaitMs());
    // A release whose wait was ended still reports success, and its connection is closed; folding
    // in the log is all that is left undone.
    QVERIFY(released.result());
    QVERIFY(workerConnections().isEmpty());
    // The guard is switched off so that the rollback happens once, in the next line, where its
    // result can be checked.
    letGo.dismiss();
    QVERIFY(holder.rollback());
    // What the sync wrote stays; the file's last connection folds it in.
    QCOMPARE(syncfixture::count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 50);
}

void TstSyncWorker::destroyingRunsQueuedJobs()
{
    // Made on the heap so that the test decides the moment of destruction.
    auto *worker = new SyncWorker(syncfixture::fastTiming());
    worker->attach(m_db->databasePath());
    QList<QFuture<storage::SyncWriteResult>> futures;
    // The lists start at ids 1, 1001, 2001, 3001 and 4001, and each replaces the one before. The
    // smallest id at the end is 4001 only if all ran in the order they were posted.
    for (int i = 0; i < 5; ++i)
        futures << worker->insertLiveStreams(liveRows(200, i * 1000 + 1));
    QFuture<bool> marked = worker->markFullSync();
    // Nothing was awaited, so jobs may still be queued. The destructor has to run them all before
    // it returns.
    delete worker;
    for (const auto &future : std::as_const(futures)) {
        // Asked before result(), which would block on an unfinished future and hide that the
        // destructor had returned too early.
        QVERIFY(future.isFinished());
        QVERIFY(future.result().success);
    }
    QVERIFY(marked.isFinished() && marked.result());
    QVERIFY(workerConnections().isEmpty());
    // The end of a worker does the work of a release as well: its connection is gone and the log
    // is empty.
    QCOMPARE(QFileInfo(m_db->databasePath() + u"-wal"_s).size(), 0);
    QCOMPARE(syncfixture::count(*m_db, u"SELECT MIN(stream_id) FROM live_streams"_s), 4001);
}

void TstSyncWorker::nullableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("null") << QString() << true;
    QTest::newRow("empty") << u""_s << true;
    // Text is not trimmed: a single blank is a value, while null and empty both become NULL.
    QTest::newRow("blank") << u" "_s << false;
}

void TstSyncWorker::nullableText()
{
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    const QVariant value = SyncWorker::nullableText(text);
    QCOMPARE(value.isNull(), isNull);
    // The null value still has the type QString, so it is a typed null and not an invalid
    // QVariant.
    QCOMPARE(value.metaType(), QMetaType::fromType<QString>());
    if (!isNull)
        QCOMPARE(value.toString(), text);
}

void TstSyncWorker::linkedCategoryIds_data()
{
    QTest::addColumn<std::optional<QList<int>>>("ids");
    QTest::addColumn<std::optional<int>>("id");
    QTest::addColumn<QList<int>>("expected");
    // A list with entries is taken as it is, with its duplicates and its 0, and the single id 7 is
    // ignored.
    QTest::newRow("list wins") << std::optional<QList<int>>(QList<int>{3, 3, 0}) << std::optional<int>(7)
                               << QList<int>{3, 3, 0};
    QTest::newRow("empty list, single id")
        << std::optional<QList<int>>(QList<int>{}) << std::optional<int>(7) << QList<int>{7};
    // Id 0 means no category, so it gives an empty list and not a link to 0.
    QTest::newRow("no list, id 0") << std::optional<QList<int>>() << std::optional<int>(0) << QList<int>{};
    QTest::newRow("nothing") << std::optional<QList<int>>() << std::optional<int>() << QList<int>{};
}

void TstSyncWorker::linkedCategoryIds()
{
    QFETCH(std::optional<QList<int>>, ids);
    QFETCH(std::optional<int>, id);
    QFETCH(QList<int>, expected);
    QCOMPARE(SyncWorker::linkedCategoryIds(ids, id), expected);
}

QTEST_GUILESS_MAIN(TstSyncWorker)
#include "tst_syncworker.moc"
