// Replacing categories, live channels, movies and series: favourites and other
// links survive, a write that fails half-way or at its commit leaves the last
// good catalogue, duplicates, labels, progress and the two maintenance jobs.

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/testenvironment.h"
#include "syncfixture.h"

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;
using syncfixture::await;
using syncfixture::count;
using syncfixture::names;
using syncfixture::Report;
using syncfixture::reportsOf;

namespace {

// Fills the type, the id and the name, which is what these tests need to add a favourite; the
// other fields keep their defaults.
storage::ContentRow favourite(const QString &type, int xtreamId, const QString &name)
{
    storage::ContentRow row;
    row.type = type;
    row.xtreamId = xtreamId;
    row.name = name;
    return row;
}

} // namespace

// Content is written through the worker and read back through the database object, which has its
// own connection to the same file. A test usually writes a first catalogue, replaces it, and
// compares the reported changes with the stored rows, links and favourites. Triggers created by
// the tests make chosen rows fail at a known point. Each test starts on a new catalogue from
// init().
class TstSyncWorkerContent : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replacementKeepsFavouritesAndOtherLinks();
    void failedRowLeavesTheLastCatalogue();
    void failedCommitIsRolledBack();
    void duplicateIdsInOneList();
    void linksAndLabels();
    void progress_data();
    void progress();
    void replaceCategories();
    void markFullSyncAndClearAll();
    void searchFollowsEveryWrite();

private:
    testsupport::TestEnvironment m_env;
    syncfixture::Catalogue m_catalogue;
    // This pointer and the next are taken from m_catalogue by init(), and cleanup() ends their use
    // by closing it.
    PlaylistDb *m_db = nullptr;
    SyncWorker *m_worker = nullptr;
    int m_counter = 0;
};

void TstSyncWorkerContent::init()
{
    QVERIFY(m_catalogue.open(QStringLiteral("content%1").arg(++m_counter)));
    m_db = m_catalogue.db;
    m_worker = m_catalogue.worker;
}

void TstSyncWorkerContent::cleanup()
{
    m_catalogue.close();
}

void TstSyncWorkerContent::replacementKeepsFavouritesAndOtherLinks()
{
    QVERIFY(await(m_worker->insertLiveStreams(
                      {fixture::live(1, 1, u"Alpha"_s, {10}), fixture::live(2, 2, u"Beta"_s, {10, 11})}))
                .success);
    QVERIFY(await(m_worker->insertVodStreams({fixture::movie(5, 1, u"Film"_s, {20})})).success);
    QVERIFY(m_db->addFavorite(favourite(u"live"_s, 1, u"Alpha"_s)));
    QVERIFY(m_db->addFavorite(favourite(u"movie"_s, 5, u"Film"_s)));

    // Channel 1 is missing, 2 has a new name and category, and 3 is new without a category, so one
    // call covers removal, change and addition.
    const storage::SyncWriteResult result = await(
        m_worker->insertLiveStreams({fixture::live(2, 1, u"Beta renamed"_s, {12}), fixture::live(3, 2, u" Gamma "_s)}));
    QVERIFY(result.success);
    // Channel 2 is in both lists, so its new name is not reported. The blanks around "Gamma" are
    // trimmed for the report.
    QCOMPARE(names(result.added), QStringList{u"Gamma"_s});
    QCOMPARE(names(result.removed), QStringList{u"Alpha"_s});
    QVERIFY(result.added.first().detail.isEmpty());

    // Favourites are never touched by a replacement, even of a vanished item.
    QCOMPARE(m_db->favoriteKeys(u"live"_s), QSet<int>{1});
    QCOMPARE(m_db->favoriteKeys(u"movie"_s), QSet<int>{5});
    // The live links are those of the new list; the movie links stay.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE type = 'live'"_s), 1);
    // The three earlier live links, 1 to 10 and 2 to 10 and 11, are all gone; the one left is the
    // new link to 12.
    QCOMPARE(count(*m_db, u"SELECT category_id FROM content_categories WHERE type = 'live'"_s), 12);
    QCOMPARE(count(*m_db, u"SELECT category_id FROM content_categories WHERE type = 'movie'"_s), 20);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 2);
    // The folded name is stored beside the name and has to change with it, or it would still
    // describe the old one.
    QCOMPARE(
        fixture::scalar(fixture::connectionOf(*m_db), u"SELECT folded_name FROM live_streams WHERE stream_id = 2"_s)
            .toString(),
        PlaylistDb::foldName(u"Beta renamed"_s));
}

void TstSyncWorkerContent::failedRowLeavesTheLastCatalogue()
{
    QVERIFY(await(m_worker->insertVodStreams(
                      {fixture::movie(1, 1, u"Old one"_s, {7}), fixture::movie(2, 2, u"Old two"_s, {8})}))
                .success);
    QVERIFY(m_db->addFavorite(favourite(u"movie"_s, 2, u"Old two"_s)));
    // The trigger refuses id 50 alone. RAISE(ABORT) undoes just the failing statement and leaves
    // the transaction open, so the worker has to roll back the rows before it.
    QVERIFY(fixture::exec(fixture::connectionOf(*m_db),
                          u"CREATE TRIGGER fail_one BEFORE INSERT ON vod_streams "
                          "WHEN NEW.stream_id = 50 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));

    QList<storage::VodStreamRow> rows;
    // Ids 40 to 59: ten rows go in before the refused one, so the write breaks off half-way.
    for (int id = 40; id < 60; ++id)
        rows << fixture::movie(id, id, QStringLiteral("New %1").arg(id), {9});
    const storage::SyncWriteResult result = await(m_worker->insertVodStreams(rows));
    QVERIFY(!result.success);
    QCOMPARE(result.added.size(), 20); // the lists are made before the write
    QCOMPARE(result.removed.size(), 2);

    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM vod_streams"_s), 2);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM vod_streams WHERE stream_id IN (1, 2)"_s), 2);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE type = 'movie'"_s), 2);
    // Category 9 belongs to the new rows only, so a single link to it would mean that part of the
    // failed write stayed.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE category_id = 9"_s), 0);
    QCOMPARE(m_db->favoriteKeys(u"movie"_s), QSet<int>{2});
    // The worker's connection is clean: the next list writes.
    rows.removeAt(10);
    QVERIFY(await(m_worker->insertVodStreams(rows)).success);
    // Index 10 was id 50, as the list starts at 40. Without it the trigger stays quiet and 19 rows
    // replace the two old ones.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM vod_streams"_s), 19);
}

void TstSyncWorkerContent::failedCommitIsRolledBack()
{
    QVERIFY(await(m_worker->insertSeries({fixture::series(1, 1, u"Kept"_s, {4})})).success);
    // A deferred foreign key is checked only at COMMIT: the series 66 leaves a
    // dangling reference, so the commit fails and SQLite keeps the transaction.
    const QSqlDatabase gui = fixture::connectionOf(*m_db);
    QVERIFY(fixture::exec(gui, u"CREATE TABLE guard (ref INTEGER REFERENCES categories(id) "
                               "DEFERRABLE INITIALLY DEFERRED)"_s));
    // No category has the id 987654, so the row leaves its reference open. SQLite enforces foreign
    // keys per connection, so this works only because the worker's connection has them switched
    // on.
    QVERIFY(fixture::exec(gui, u"CREATE TRIGGER guard_series AFTER INSERT ON series "
                               "WHEN NEW.series_id = 66 "
                               "BEGIN INSERT INTO guard VALUES (987654); END"_s));

    const storage::SyncWriteResult failed =
        await(m_worker->insertSeries({fixture::series(66, 1, u"Dangling"_s), fixture::series(2, 2, u"Other"_s)}));
    QVERIFY(!failed.success);

    // No half-open transaction is left behind: another connection takes the
    // write lock at once, and the old series and links are there.
    QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other_writer"_s);
    other.setDatabaseName(m_db->databasePath());
    QVERIFY(other.open());
    // Without a time-out, BEGIN IMMEDIATE fails at once if a transaction is still holding the
    // write lock, instead of waiting and hiding it.
    QVERIFY(fixture::exec(other, u"PRAGMA busy_timeout = 0"_s));
    QVERIFY(fixture::exec(other, u"BEGIN IMMEDIATE"_s));
    QVERIFY(fixture::exec(other, u"ROLLBACK"_s));
    other.close();
    // The last handle must be dropped before removeDatabase(), which otherwise warns that the
    // connection is still in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"other_writer"_s);

    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM series"_s), 1);
    QCOMPARE(count(*m_db, u"SELECT series_id FROM series"_s), 1);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE type = 'series'"_s), 1);
    // The row written by the trigger belonged to the same transaction, so it is gone as well.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM guard"_s), 0);
    // And the worker's own connection goes on with the next job.
    QVERIFY(await(m_worker->insertSeries({fixture::series(2, 2, u"Other"_s)})).success);
    QCOMPARE(count(*m_db, u"SELECT series_id FROM series"_s), 2);
}

void TstSyncWorkerContent::duplicateIdsInOneList()
{
    const storage::SyncWriteResult result =
        await(m_worker->insertLiveStreams({fixture::live(7, 1, u"First"_s, {1}), fixture::live(8, 2, u"Other"_s),
                                           fixture::live(7, 3, u"Second"_s, {2})}));
    QVERIFY(result.success);
    // Id 7 comes twice and is reported once, under its later name, "Second". The table keeps the
    // earlier row, so "First" is expected there.
    QCOMPARE(names(result.added), (QStringList{u"Other"_s, u"Second"_s}));
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 2);
    QCOMPARE(fixture::scalar(fixture::connectionOf(*m_db), u"SELECT name FROM live_streams WHERE stream_id = 7"_s)
                 .toString(),
             u"First"_s);
    // The link follows the stored row: category 1 of the first entry, and none to category 2 of
    // the repeated one.
    QCOMPARE(count(*m_db, u"SELECT category_id FROM content_categories WHERE xtream_id = 7"_s), 1);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories"_s), 1);
}

void TstSyncWorkerContent::linksAndLabels()
{
    // Each row covers one source of links or labels: a single id, a list with a duplicate and a 0,
    // no category at all, a title without a name, a blank name, and the id 0.
    storage::VodStreamRow single = fixture::movie(1, 1, u"Single"_s);
    single.category_id = 5;
    storage::VodStreamRow repeated = fixture::movie(2, 2, u"Repeated"_s, {3, 3, 0});
    storage::VodStreamRow none = fixture::movie(3, 3, u"None"_s);
    none.category_ids = QList<int>{};
    none.category_id = 0;
    storage::VodStreamRow titled = fixture::movie(4, 4, QString());
    titled.name.reset();
    titled.title = u"Heat"_s;
    storage::VodStreamRow nameless = fixture::movie(6, 6, u"  "_s);
    const storage::VodStreamRow zero = fixture::movie(0, 5, u"Zero"_s);

    const storage::SyncWriteResult first =
        await(m_worker->insertVodStreams({single, repeated, none, titled, nameless, zero}));
    QVERIFY(first.success);
    // Five labels for six rows: the row with id 0 is stored but not reported. A blank name becomes
    // "#6", and a missing name is replaced by the title, "Heat".
    QCOMPARE(names(first.added), (QStringList{u"#6"_s, u"Heat"_s, u"None"_s, u"Repeated"_s, u"Single"_s}));
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM vod_streams"_s), 6); // id 0 is stored
    QCOMPARE(count(*m_db, u"SELECT category_id FROM content_categories WHERE xtream_id = 1"_s), 5);
    // From 3, 3, 0 one link remains: the duplicate adds nothing and 0 is not a category.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE xtream_id = 2"_s), 1);
    QCOMPARE(count(*m_db, u"SELECT category_id FROM content_categories WHERE xtream_id = 2"_s), 3);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories WHERE xtream_id = 3"_s), 0);

    // Stored labels read the name only: the titled movie leaves as "#4".
    const storage::SyncWriteResult second = await(m_worker->insertVodStreams({single}));
    QVERIFY(second.success);
    QVERIFY(second.added.isEmpty());
    // Four labels although five rows go: the row with id 0 is left out of the removals too.
    QCOMPARE(names(second.removed), (QStringList{u"#4"_s, u"#6"_s, u"None"_s, u"Repeated"_s}));
}

void TstSyncWorkerContent::progress_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("expected"); // empty: checked by interval below
    // An empty list is reported once, as 0, and not a second time as its own end.
    QTest::newRow("empty") << 0 << QList<int>{0};
    // Reports come every 50 rows here. 120 is not a multiple of 50, so the end gets a report of
    // its own.
    QTest::newRow("120 rows") << 120 << QList<int>{0, 50, 100, 120};
    QTest::newRow("6000 rows") << 6000 << QList<int>{};
}

void TstSyncWorkerContent::progress()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, expected);
    QList<storage::SeriesRow> list;
    for (int i = 1; i <= rows; ++i)
        list << fixture::series(i, i, QStringLiteral("S%1").arg(i));
    // Set up before the job is posted, so that the first report, 0, is not missed.
    QSignalSpy spy(m_worker, &SyncWorker::progress);
    QVERIFY(await(m_worker->insertSeries(list)).success);
    const QList<Report> reports = reportsOf(spy);
    QList<int> currents;
    for (const Report &report : reports) {
        QCOMPARE(std::get<0>(report), u"series"_s);
        QCOMPARE(std::get<2>(report), rows);
        currents << std::get<1>(report);
    }
    if (!expected.isEmpty()) {
        QCOMPARE(currents, expected);
        return;
    }
    // One report for 0, then 60, 120 and so on up to 6000, which makes 100, and the final one:
    // 102. As 6000 is a multiple of 60, it appears twice at the end.
    QCOMPARE(currents.size(), 102); // 0, every 60th row, and the final report
    QCOMPARE(currents.at(1), 60);
    QCOMPARE(currents.at(100), 6000);
    QCOMPARE(currents.at(101), 6000);
}

void TstSyncWorkerContent::replaceCategories()
{
    QVERIFY(await(m_worker->replaceCategoriesForType(u"vod"_s, {{0, 9, u"vod"_s, u"Films"_s, 0}})).success);
    // The list mixes a row whose own type differs from the call, an id of 0, a missing name and a
    // repeated id; the call must succeed with all of them.
    QVERIFY(await(m_worker->replaceCategoriesForType(u"live"_s, {{0, 3, u"series"_s, u"News"_s, 0},
                                                                 {0, 0, u"live"_s, u"No id"_s, 1},
                                                                 {0, 4, u"live"_s, QString(), 2},
                                                                 {0, 3, u"live"_s, u"Same id"_s, 3}}))
                .success);
    QVERIFY(await(m_worker->replaceCategoriesForType(
                      u"live"_s, {{0, 5, u"live"_s, u"Sport"_s, 0}, {0, 0, u"live"_s, u"No id"_s, 1}}))
                .success);

    const QList<storage::CategoryRow> live = m_db->categoriesFor(u"live"_s);
    // The second call replaced the whole live list, so nothing of the first remains, and the rows
    // come back in their sort order.
    QCOMPARE(live.size(), 2);
    QCOMPARE(live.at(0).name, u"Sport"_s);
    QCOMPARE(live.at(0).xtreamId, 5);
    QCOMPARE(live.at(1).name, u"No id"_s);
    // An id of 0 is stored as NULL. Both calls had such a row, so a count of one shows that the
    // earlier one was deleted.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories WHERE xtream_id IS NULL"_s), 1);
    QCOMPARE(m_db->categoriesFor(u"vod"_s).size(), 1); // other types untouched
}

void TstSyncWorkerContent::markFullSyncAndClearAll()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(await(m_worker->markFullSync()));
    // The check below asks for a time strictly later than before; without the pause both could
    // fall into the same millisecond.
    QTest::qWait(5);
    QVERIFY(await(m_worker->markFullSync()));
    // The second mark overwrites the first under the same key instead of adding a row.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM meta WHERE key = 'last_full_sync_at'"_s), 1);
    QVERIFY(m_db->lastFullSyncAt() > before);

    QVERIFY(await(m_worker->insertLiveStreams({fixture::live(1, 1, u"A"_s, {2})})).success);
    QVERIFY(await(m_worker->importM3uPlaylist({})).success);
    QVERIFY(await(m_worker->replaceCategoriesForType(u"live"_s, {{0, 1, {}, u"C"_s, 0}})).success);
    QVERIFY(m_db->addFavorite(favourite(u"live"_s, 1, u"A"_s)));
    QVERIFY(m_db->saveWatchProgress(u"movie"_s, 3, 0, 10, 100));
    QVERIFY(await(m_worker->clearAllContent()));
    QCOMPARE(m_db->totalContentCount(), 0);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 0);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories"_s), 0);
    // Clearing also forgets the time of the last sync, which then reads as 0.
    QCOMPARE(m_db->lastFullSyncAt(), 0);
    QVERIFY(m_db->meta(u"last_full_sync_at"_s).isEmpty());
    // Favourites and watch progress belong to the user, not to the provider's catalogue, and so
    // outlive the clearing.
    QCOMPARE(m_db->favoriteKeys(u"live"_s), QSet<int>{1});
    QVERIFY(m_db->watchProgress(u"movie"_s, 3).has_value());
}

// Search reads its candidates from an index that every writer refreshes in its
// own transaction: what a write commits is found, what it replaced or rolled
// back is not.
void TstSyncWorkerContent::searchFollowsEveryWrite()
{
    // Returns the ids in the order the search gives them, so the comparisons below check the order
    // too.
    const auto found = [this](const QString &text) {
        QList<int> ids;
        for (const storage::ContentRow &row : m_db->searchContent(text, u"movie"_s, -1))
            ids << row.xtreamId;
        return ids;
    };
    QVERIFY(await(m_worker->insertVodStreams(
                      {fixture::movie(1, 1, u"Old Crème"_s, {7}), fixture::movie(2, 2, u"Old two"_s, {7})}))
                .success);
    QCOMPARE(found(u"old"_s), (QList<int>{1, 2}));
    // The search folds accents and case, so "creme" finds "Old Crème".
    QCOMPARE(found(u"creme"_s), QList<int>{1});

    QVERIFY(await(m_worker->insertVodStreams(
                      {fixture::movie(2, 1, u"New two"_s, {7}), fixture::movie(3, 2, u"New Crème"_s, {7})}))
                .success);
    // Neither the vanished movie 1 nor the former name of movie 2 may still be found.
    QCOMPARE(found(u"old"_s), QList<int>{});
    QCOMPARE(found(u"creme"_s), QList<int>{3});
    // The count comes from a call of its own and has to agree with the rows found.
    QCOMPARE(m_db->searchContentCount(u"new"_s, u"movie"_s), 2);

    // A write that fails leaves the catalogue and its index as they were.
    QVERIFY(fixture::exec(fixture::connectionOf(*m_db),
                          u"CREATE TRIGGER fail_one BEFORE INSERT ON vod_streams "
                          "WHEN NEW.stream_id = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    QVERIFY(!await(m_worker->insertVodStreams(
                       {fixture::movie(4, 1, u"Lost one"_s, {7}), fixture::movie(5, 2, u"Lost two"_s, {7})}))
                 .success);
    // Movie 4 was accepted before 5 was refused, so its index entry has to disappear with the
    // rollback as well.
    QCOMPARE(found(u"lost"_s), QList<int>{});
    QCOMPARE(found(u"new"_s), (QList<int>{2, 3}));

    // The writes of the catalogue object itself, and the clearing.
    QVERIFY(m_db->upsertVodStreams({fixture::movie(3, 2, u"Renamed Crème"_s, {7})}));
    // Unlike the worker's insert, the upsert changes the given row and leaves the others: movie 2
    // is still found, and 3 only under its new name.
    QCOMPARE(found(u"new"_s), QList<int>{2});
    QCOMPARE(found(u"renamed"_s), QList<int>{3});
    QVERIFY(await(m_worker->clearAllContent()));
    QCOMPARE(found(u"new"_s), QList<int>{});
    // Both the row search and the count must come back empty after the clearing.
    QCOMPARE(m_db->searchContentCount(u"renamed"_s, u"movie"_s), 0);
}

QTEST_GUILESS_MAIN(TstSyncWorkerContent)
#include "tst_syncworkercontent.moc"
