// Browsing a catalogue: the category filter, typed pages with their sort codes,
// paging, counts, favourites as rows, content clearing and the search.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"

using storage::ContentRow;
using storage::PlaylistDb;

// Checks what a PlaylistDb returns when it is browsed. Two databases shared by the tests, one
// Xtream Codes catalogue and one M3U playlist, are filled once in initTestCase(), and init() takes
// their filters off again before each test function and data row. Some tests compare listings with
// ids worked out by hand from the catalogue. The paging tests take one unlimited read as the
// reference and hold the reads by offset, by id and by last row against it. Tests that need other
// data open databases of their own, and those that write to the shared ones put the old state back
// before they end.
Q_DECLARE_METATYPE(PlaylistDb::CategoryFilter)

namespace {

// Keeps the order and any duplicates, so one comparison of the result checks which rows came, how
// often and in what sequence. On an M3U playlist xtreamId equals the row id, so the helper serves
// both kinds.
QList<int> idsOf(const QList<ContentRow> &rows)
{
    QList<int> ids;
    for (const ContentRow &row : rows)
        ids << row.xtreamId;
    return ids;
}

QStringList namesOf(const QList<ContentRow> &rows)
{
    QStringList names;
    for (const ContentRow &row : rows)
        names << row.name;
    return names;
}

// Starting point for the Xtream filters: switched on but with empty sets, so each test adds just
// the ids it is about. The M3U tests build their filters without the active flag and still expect
// rows to be left out.
PlaylistDb::CategoryFilter xtreamFilter()
{
    PlaylistDb::CategoryFilter filter;
    filter.active = true;
    return filter;
}

} // namespace

class TstPlaylistDbBrowse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before every row of a data-driven
    // one.
    void init();

    void filterOnListingsAndCounts_data();
    void filterOnListingsAndCounts();
    void sortCodes_data();
    void sortCodes();
    void paging_data();
    void paging();
    void pagingByOrder_data();
    void pagingByOrder();
    void largeAndSmallCategoryPages_data();
    void largeAndSmallCategoryPages();
    void pagesAfterARow_data();
    void pagesAfterARow();
    void nameKeyedCategoriesOfXtreamPlaylists();
    void oneCategoryThroughLinks();
    void contentRowsCarryTheirFields();
    void favouritesAsRows();
    void favouritesAddedInOneMillisecond();
    void m3uPlaylist();
    void clearContent();

    void search_data();
    void search();
    void searchOnM3u();

private:
    // Declared ahead of the databases so that it is constructed before them and destroyed after
    // them.
    testsupport::TestEnvironment m_env;
    PlaylistDb m_db;                // the Xtream Codes catalogue below
    PlaylistDb m_m3u;               // an M3U playlist
    // Filled from both databases and for all category types with the bare name as key, so a new
    // category needs a name not used yet in either. Looking up a name that is not there gives 0,
    // which the listings take as "all categories".
    QHash<QString, int> m_category; // name -> row id
};

// Live:   1 BBC News [News]   2 Sky Sports [Sports]   3 Euro Sport (primary Sports)   4 Unlinked
// Movies: id num name        categories       added  rating
//          1  1  Alien        Action           3000   8.5
//          2  2  Brazil       Drama            1000   -
//          3  3  Casablanca   Action, Drama    2000   9
//          4  4  Dirty        Adult            4000   5
//          5  5  Éclair       -                -      7
// Series:  1 Breaking [Crime] modified 5000, released 100, rating 9
//          2 Columbo  [Crime] released 6000
//          3 Arthur   [Kids]  no time, rating 3
void TstPlaylistDbBrowse::initTestCase()
{
    QVERIFY(m_db.open(1, u"browse"_qs));
    const struct {
        const char *type;
        int xtreamId;
        const char *name;
        int sort;
    } categories[] = {
        {"live", 1, "News", 0},  {"live", 2, "Sports", 1},   {"vod", 10, "Action", 1},  {"vod", 11, "Drama", 0},
        {"vod", 12, "Adult", 2}, {"series", 20, "Crime", 0}, {"series", 21, "Kids", 1},
    };
    // The sort values run against the order of insertion for the movie categories: Action is added
    // before Drama but has 1 against 0, so a list of categories starting with Drama proves that
    // the sort value is used.
    for (const auto &c : categories) {
        m_category.insert(QString::fromUtf8(c.name), fixture::addCategory(m_db, QString::fromUtf8(c.type), c.xtreamId,
                                                                          QString::fromUtf8(c.name), c.sort));
    }

    // No link is passed here. The channel belongs to Sports only through its primary category_id,
    // which is the provider's id 2 and not a row id, so the filter and the category listing must
    // look at both places.
    storage::LiveStreamRow euro = fixture::live(3, 3, u"Euro Sport"_qs);
    euro.category_id = 2;
    // The one channel with its optional fields set; Sky Sports next to it leaves them empty, which
    // lets contentRowsCarryTheirFields() check both cases.
    storage::LiveStreamRow bbc = fixture::live(1, 1, u"BBC News"_qs, {1});
    bbc.tv_archive = 1;
    bbc.tv_archive_duration = 3;
    bbc.epg_channel_id = u"bbc.uk"_qs;
    bbc.stream_icon = u"http://img.test/bbc.png"_qs;
    bbc.direct_source = u"http://direct.test/bbc"_qs;
    bbc.custom_sid = u":0:1:12C4:7E9:2:11A0000:0:0:0:"_qs;
    euro.custom_sid = u"77"_qs;
    QVERIFY(m_db.upsertLiveStreams(
        {bbc, fixture::live(2, 2, u"Sky Sports"_qs, {2}), euro, fixture::live(4, 4, u"Unlinked"_qs)}));

    storage::VodStreamRow alien = fixture::movie(1, 1, u"Alien"_qs, {10}, 3000, 8.5);
    alien.container_extension = u"mkv"_qs;
    // Numbers and names rise together, so catalogue order and A-Z give the same list for movies;
    // the series are the ones that tell these two orders apart. Casablanca has two links and must
    // still come once in a listing of all movies.
    QVERIFY(m_db.upsertVodStreams({alien, fixture::movie(2, 2, u"Brazil"_qs, {11}, 1000),
                                   fixture::movie(3, 3, u"Casablanca"_qs, {10, 11}, 2000, 9.0),
                                   fixture::movie(4, 4, u"Dirty"_qs, {12}, 4000, 5.0),
                                   fixture::movie(5, 5, u"Éclair"_qs, {}, std::nullopt, 7.0)}));
    QVERIFY(m_db.upsertSeries({fixture::series(1, 1, u"Breaking"_qs, {20}, 5000, 100, 9.0),
                               fixture::series(2, 2, u"Columbo"_qs, {20}, std::nullopt, 6000),
                               fixture::series(3, 3, u"Arthur"_qs, {21}, std::nullopt, std::nullopt, 3.0)}));

    QVERIFY(m_m3u.open(2, u"browse-m3u"_qs));
    // Both M3U databases of these tests get this entry right after opening, before anything is
    // listed: it is what makes the listings read channels whatever type is asked for.
    QVERIFY(m_m3u.setMeta(u"kind"_qs, u"m3u"_qs));
    // Both groups are stored with provider id 0, so only the row ids returned here tell them
    // apart. M3U channels and M3U filter sets refer to a group by that row id.
    const int groupA = fixture::addCategory(m_m3u, u"live"_qs, 0, u"Group A"_qs);
    const int groupB = fixture::addCategory(m_m3u, u"live"_qs, 0, u"Group B"_qs);
    m_category.insert(u"Group A"_qs, groupA);
    m_category.insert(u"Group B"_qs, groupB);
    // The arguments are group, sort index and name. Delta is inserted last but has index 0, so it
    // must be listed first; Gamma's group 0 means that it has none.
    storage::M3uChannelRow alpha = fixture::channel(groupA, 1, u"Alpha"_qs);
    alpha.tvg_id = u"alpha.tv"_qs;
    alpha.tvg_logo = u"http://img.test/alpha.png"_qs;
    QVERIFY(m_m3u.insertM3uChannels({alpha, fixture::channel(groupB, 2, u"Beta"_qs),
                                     fixture::channel(0, 3, u"Gamma"_qs), fixture::channel(groupA, 0, u"Delta"_qs)}));
}

void TstPlaylistDbBrowse::init()
{
    // A filter stays on its database until another one is set, so without the reset the rows left
    // out by one test would be missing in the next.
    m_db.setCategoryFilter(PlaylistDb::CategoryFilter{});
    m_m3u.setCategoryFilter(PlaylistDb::CategoryFilter{});
}

void TstPlaylistDbBrowse::filterOnListingsAndCounts_data()
{
    QTest::addColumn<PlaylistDb::CategoryFilter>("filter");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("expected");

    // One variable is reused for the rows. Streaming copies its current value into the row, and it
    // is started afresh before each case that must not inherit the sets of the one before.
    PlaylistDb::CategoryFilter f = xtreamFilter();
    QTest::newRow("default movies") << PlaylistDb::CategoryFilter{} << u"movie"_qs << QList<int>{1, 2, 3, 4, 5};
    // The live, movie and series sets hold provider category ids, here 12 for Adult, which takes
    // out movie 4. The M3U sets hold row ids instead.
    f.hiddenVod = {12};
    QTest::newRow("hidden adult") << f << u"movie"_qs << QList<int>{1, 2, 3, 5};
    f = xtreamFilter();
    // One locked link is enough to drop a movie. Casablanca is in Action (10) and Drama (11), so
    // locking 11 removes it together with Brazil although Action stays open, which leaves 1, 4 and
    // 5.
    f.lockedVod = {11};
    QTest::newRow("locked drama drops multi-linked") << f << u"movie"_qs << QList<int>{1, 4, 5};
    f = xtreamFilter();
    // Hidden and locked add up, and an id in both sets does no harm: 10 removes Alien and
    // Casablanca, 12 removes Dirty, and 2 and 5 remain.
    f.lockedVod = {12, 10};
    f.hiddenVod = {12};
    QTest::newRow("locked and hidden") << f << u"movie"_qs << QList<int>{2, 5};
    f = xtreamFilter();
    // Sky Sports goes through its link and Euro Sport through its primary category. The channel
    // without any category stays, unlike the ungrouped channel of an M3U playlist, which goes as
    // soon as a group is hidden.
    f.hiddenLive = {2};
    QTest::newRow("hidden live by primary category") << f << u"live"_qs << QList<int>{1, 4};
    f = xtreamFilter();
    f.hiddenSeries = {21};
    f.hiddenVod = {10, 11, 12}; // other tabs' sets do not apply
    QTest::newRow("hidden kids series") << f << u"series"_qs << QList<int>{1, 2};
    f = xtreamFilter();
    // With the Xtream flag off, neither set may touch this catalogue: movie 4 stays despite the
    // hidden 12, and the row id in the M3U set removes nothing either. With the flag on, row ids
    // do apply, see nameKeyedCategoriesOfXtreamPlaylists().
    f.isXtreamKind = false;
    f.hiddenVod = {12};
    f.hiddenM3u = {1};
    QTest::newRow("M3U filter on Xtream listing") << f << u"movie"_qs << QList<int>{1, 2, 3, 4, 5};
}

void TstPlaylistDbBrowse::filterOnListingsAndCounts()
{
    QFETCH(PlaylistDb::CategoryFilter, filter);
    QFETCH(QString, type);
    QFETCH(QList<int>, expected);
    m_db.setCategoryFilter(filter);
    // Both -1 and 0 ask for all categories and must be filtered alike. The count is checked next
    // to the listing because the two have to agree for any filter.
    for (const int all : {-1, 0}) {
        QCOMPARE(idsOf(m_db.contentFor(all, type, 0, 0, -1)), expected);
        QCOMPARE(m_db.contentCountFor(all, type), expected.size());
    }
    // One chosen category is never filtered.
    const int adult = m_category.value(u"Adult"_qs);
    // Several rows hide or lock Adult, yet its single movie is returned when the category itself
    // is asked for.
    QCOMPARE(idsOf(m_db.contentFor(adult, u"movie"_qs, 0, 0, -1)), QList<int>{4});
    QCOMPARE(m_db.contentCountFor(adult, u"movie"_qs), 1);
    // The list of categories is not filtered either: all three movie categories come back, Adult
    // included, whatever the row has set.
    QCOMPARE(m_db.categoriesFor(u"vod"_qs).size(), 3);
}

// Codes 0 to 6 are catalogue order, newest, oldest, best rated, lowest rated, A-Z and Z-A. Any
// other code, here 7 and -1, falls back to catalogue order.
void TstPlaylistDbBrowse::sortCodes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("movies catalogue") << u"movie"_qs << 0 << QList<int>{1, 2, 3, 4, 5};
    // The dates are 3000, 1000, 2000, 4000 and none for ids 1 to 5. A missing date counts as 0, so
    // Éclair comes last here and first in the oldest-first row.
    QTest::newRow("movies newest") << u"movie"_qs << 1 << QList<int>{4, 1, 3, 2, 5};
    QTest::newRow("movies oldest") << u"movie"_qs << 2 << QList<int>{5, 2, 3, 1, 4};
    // Ratings 9, 8.5, 7 and 5 give 3, 1, 5, 4; Brazil has none, counts as 0 and closes the list.
    QTest::newRow("movies best rated") << u"movie"_qs << 3 << QList<int>{3, 1, 5, 4, 2};
    QTest::newRow("movies lowest rated") << u"movie"_qs << 4 << QList<int>{2, 4, 5, 1, 3};
    QTest::newRow("movies A-Z") << u"movie"_qs << 5 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("movies Z-A") << u"movie"_qs << 6 << QList<int>{5, 4, 3, 2, 1};
    QTest::newRow("movies unknown code") << u"movie"_qs << 7 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("series catalogue") << u"series"_qs << 0 << QList<int>{1, 2, 3};
    // A series is dated by its last modification, else by its release: 6000 for Columbo, 5000 for
    // Breaking and 0 for Arthur.
    QTest::newRow("series newest") << u"series"_qs << 1 << QList<int>{2, 1, 3};
    QTest::newRow("series oldest") << u"series"_qs << 2 << QList<int>{3, 1, 2};
    QTest::newRow("series best rated") << u"series"_qs << 3 << QList<int>{1, 3, 2};
    QTest::newRow("series lowest rated") << u"series"_qs << 4 << QList<int>{2, 3, 1};
    QTest::newRow("series A-Z") << u"series"_qs << 5 << QList<int>{3, 1, 2};
    QTest::newRow("series Z-A") << u"series"_qs << 6 << QList<int>{2, 1, 3};
    QTest::newRow("series negative code") << u"series"_qs << -1 << QList<int>{1, 2, 3};
}

void TstPlaylistDbBrowse::sortCodes()
{
    QFETCH(QString, type);
    QFETCH(int, sort);
    QFETCH(QList<int>, expected);
    QCOMPARE(idsOf(m_db.contentFor(-1, type, sort, 0, -1)), expected);
    // Paging follows the same order.
    QCOMPARE(idsOf(m_db.contentFor(-1, type, sort, 1, 2)), expected.mid(1, 2));
}

void TstPlaylistDbBrowse::paging_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("expectedIds");
    // The running number of the page's first row, which contentFor() puts into the id field as
    // offset + 1.
    QTest::addColumn<int>("firstOrdinal");
    // Without a positive limit all rows are returned from the start, but the numbering still
    // follows the offset passed in: offset 3 gives five rows, the first of them numbered 4.
    QTest::newRow("limit 0 is all") << 3 << 0 << QList<int>{1, 2, 3, 4, 5} << 4;
    QTest::newRow("limit -1 is all") << 3 << -1 << QList<int>{1, 2, 3, 4, 5} << 4;
    QTest::newRow("middle page") << 2 << 2 << QList<int>{3, 4} << 3;
    QTest::newRow("last partial page") << 4 << 2 << QList<int>{5} << 5;
    // The 0 is a filler; paging() does not look at the number when no row came.
    QTest::newRow("beyond the end") << 10 << 2 << QList<int>{} << 0;
    // A negative offset reads from the first row, while the number is still computed from the
    // value given: -5 + 1 is -4.
    QTest::newRow("negative offset") << -5 << 10 << QList<int>{1, 2, 3, 4, 5} << -4;
}

void TstPlaylistDbBrowse::paging()
{
    QFETCH(int, offset);
    QFETCH(int, limit);
    QFETCH(QList<int>, expectedIds);
    QFETCH(int, firstOrdinal);
    const QList<ContentRow> rows = m_db.contentFor(-1, u"movie"_qs, 0, offset, limit);
    QCOMPARE(idsOf(rows), expectedIds);
    if (!rows.isEmpty())
        QCOMPARE(rows.first().id, firstOrdinal);
    // The typed listing has to treat offset and limit the same way, so its size must match in each
    // case, the empty page and the unlimited reads included.
    QCOMPARE(m_db.vodStreamsFor(-1, 0, offset, limit).size(), expectedIds.size());
}

// Reading a category's order once and then each page by its ids gives exactly
// the rows and running numbers of the offset pages, for every type and sort.
void TstPlaylistDbBrowse::pagingByOrder_data()
{
    QTest::addColumn<bool>("m3u");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category"); // empty: all
    QTest::addColumn<int>("sort");
    QTest::addColumn<bool>("filtered");
    // Each sort code is run for movies and series, as the ids read ahead must follow the order
    // asked for and not the catalogue's.
    for (int sort = 0; sort <= 6; ++sort) {
        QTest::addRow("movies all sort %d", sort) << false << u"movie"_qs << QString() << sort << false;
        QTest::addRow("series all sort %d", sort) << false << u"series"_qs << QString() << sort << false;
    }
    QTest::newRow("movies drama newest") << false << u"movie"_qs << u"Drama"_qs << 1 << false;
    // Sort 3 without Casablanca and Brazil leaves 1, 5, 4. The order read ahead has to leave out
    // the locked rows too, or every later page would be shifted.
    QTest::newRow("movies all, drama locked") << false << u"movie"_qs << QString() << 3 << true;
    QTest::newRow("live all") << false << u"live"_qs << QString() << 0 << false;
    QTest::newRow("live sports") << false << u"live"_qs << u"Sports"_qs << 0 << false;
    QTest::newRow("m3u all") << true << u"live"_qs << QString() << 0 << false;
    QTest::newRow("m3u group A") << true << u"live"_qs << u"Group A"_qs << 0 << false;
}

void TstPlaylistDbBrowse::pagingByOrder()
{
    QFETCH(bool, m3u);
    QFETCH(QString, type);
    QFETCH(QString, category);
    QFETCH(int, sort);
    QFETCH(bool, filtered);
    // The rest of the test runs against this reference, so the same checks cover both kinds of
    // playlist; only the few expectations that differ ask for m3u again.
    PlaylistDb &db = m3u ? m_m3u : m_db;
    if (filtered) {
        PlaylistDb::CategoryFilter f = xtreamFilter();
        f.lockedVod = {11};
        db.setCategoryFilter(f);
    }
    const int categoryId = category.isEmpty() ? -1 : m_category.value(category);
    const QList<ContentRow> whole = db.contentFor(categoryId, type, sort, 0, -1);
    // An empty listing would skip the loops below and pass without checking anything.
    QVERIFY(!whole.isEmpty());
    const QList<int> order = db.contentOrderFor(categoryId, type, sort);
    QCOMPARE(order.size(), whole.size());
    for (int offset = 0; offset < whole.size(); ++offset) {
        // One row, a small page that can end part full, and a limit above the length of each list
        // here. Both contentFor() and mid() cut the last one off at the end of the list.
        for (const int limit : {1, 2, 100}) {
            const QList<ContentRow> expected = db.contentFor(categoryId, type, sort, offset, limit);
            // The ids carry no position, so the caller passes the number of the first row: the
            // page at offset 2 starts with 3, as it does when read by offset.
            const QList<ContentRow> got = db.contentForIds(categoryId, type, order.mid(offset, limit), offset + 1);
            QCOMPARE(idsOf(got), idsOf(expected));
            for (int i = 0; i < got.size(); ++i) {
                QCOMPARE(got.at(i).id, expected.at(i).id);
                QCOMPARE(got.at(i).name, expected.at(i).name);
                QCOMPARE(got.at(i).iconUrl, expected.at(i).iconUrl);
                QCOMPARE(got.at(i).rating, expected.at(i).rating);
                QCOMPARE(got.at(i).added, expected.at(i).added);
                // A row names the category it was read for, which is why contentForIds() takes the
                // category although the ids already determine the rows.
                QCOMPARE(got.at(i).categoryId, expected.at(i).categoryId);
            }
        }
    }
    // Ids that left the catalogue since the order was read are left out.
    QCOMPARE(db.contentForIds(categoryId, type, {987654}, 1).size(), 0);
    // Items are asked for as "movie", while "vod" is the word for their categories, so the Xtream
    // catalogue finds nothing. An M3U playlist ignores the type and returns all its channels.
    QCOMPARE(db.contentForIds(categoryId, u"vod"_qs, order, 1).size(), m3u ? order.size() : 0);

    // All channels by the row ids of the names' walk: the rows a page read gives.
    if (type == u"live"_qs && categoryId == -1) {
        QList<int> rowIds;
        // The names and the row ids filled in through the pointer run in parallel: entry n of each
        // belongs to row n of the full listing, and the checks below index all three with the same
        // offset.
        const QStringList names = db.allChannelNames(&rowIds);
        QCOMPARE(rowIds.size(), whole.size());
        for (int offset = 0; offset < whole.size(); ++offset) {
            const QList<ContentRow> got = db.channelsForRowIds(rowIds.mid(offset, 2), offset + 1);
            const QList<ContentRow> expected = whole.mid(offset, 2);
            QCOMPARE(idsOf(got), idsOf(expected));
            QCOMPARE(got.constFirst().id, expected.constFirst().id);
            QCOMPARE(got.constFirst().name, names.at(offset));
        }
        // A row gone since is left out; the rows after it keep their numbers.
        const QList<ContentRow> gapped = db.channelsForRowIds({rowIds.at(0), 987654, rowIds.at(1)}, 1);
        QCOMPARE(gapped.size(), 2);
        // The missing id keeps place 2, so the second row found is numbered 3. In an M3U playlist
        // the id field holds the channel's row id instead of a running number, hence the other
        // expectation.
        QCOMPARE(gapped.at(1).id, m3u ? whole.at(1).id : 3);
        // Channels apart in the list, read together, each with its place.
        if (whole.size() >= 3) {
            // Three rows are needed for the first and the last not to be neighbours. With four
            // channels the places passed are 1 and 4, one per id, because a single starting number
            // could not describe the gap.
            const qsizetype last = whole.size() - 1;
            const QList<ContentRow> apart = db.channelsForRowIds({rowIds.at(0), rowIds.at(last)}, {1, int(last) + 1});
            QCOMPARE(idsOf(apart), idsOf(QList<ContentRow>{whole.at(0), whole.at(last)}));
            QCOMPARE(apart.at(0).id, whole.at(0).id);
            QCOMPARE(apart.at(1).id, whole.at(last).id);
        }
        // The names read again after a write are the names written.
        const QString rename =
            u"UPDATE %1 SET name = ? WHERE id = ?"_qs.arg(m3u ? u"m3u_channels"_qs : u"live_streams"_qs);
        // Written as plain SQL on the database's own connection, past the methods of PlaylistDb,
        // so the next reading of the names must still notice the change.
        QVERIFY(fixture::exec(fixture::connectionOf(db), rename, {u"Renamed"_qs, rowIds.at(0)}));
        QVERIFY(db.allChannelNames().contains(u"Renamed"_qs));
        // The old name goes back for the comparison that follows and for the other tests, which
        // share this database.
        QVERIFY(fixture::exec(fixture::connectionOf(db), rename, {names.at(0), rowIds.at(0)}));
        QCOMPARE(db.allChannelNames(), names);
        // Read in steps of two, with a write after the first step: the reading
        // starts over, and what it ends with is what a single read gives.
        QVERIFY(fixture::exec(fixture::connectionOf(db), rename, {u"Stepped"_qs, rowIds.at(0)}));
        // The result tells whether all names have been read. After two of four channels it is
        // still false.
        QCOMPARE(db.readChannelNamesAhead(2), whole.size() < 2);
        QVERIFY(fixture::exec(fixture::connectionOf(db), rename, {names.at(0), rowIds.at(0)}));
        // Counts calls, the one that ends the loop included. The write just above has made the two
        // names already read worthless, so the count starts from nothing.
        int steps = 1;
        while (!db.readChannelNamesAhead(2))
            ++steps;
        // With four channels, two calls read two names each and a third finds nothing left and
        // reports the end: 4 / 2 + 1 = 3. Had the first step still counted, there would be one
        // call fewer.
        QCOMPARE(steps, int(whole.size() / 2 + 1));
        QList<int> steppedIds;
        QCOMPARE(db.allChannelNames(&steppedIds), names);
        QCOMPARE(steppedIds, rowIds);
        // Once finished, a further step without a write in between stays finished.
        QVERIFY(db.readChannelNamesAhead(2));
        // Asked for all of them part way: the rest is read to the same answer.
        QVERIFY(fixture::exec(fixture::connectionOf(db), rename, {names.at(0), rowIds.at(0)}));
        QCOMPARE(db.readChannelNamesAhead(1), whole.size() < 1);
        // A step of 0 serves as a question here: false while names are still to be read, true
        // after allChannelNames() has fetched the rest.
        QVERIFY(!db.readChannelNamesAhead(0));
        QCOMPARE(db.allChannelNames(&steppedIds), names);
        QCOMPARE(steppedIds, rowIds);
        QVERIFY(db.readChannelNamesAhead(0));
    }
}

// A page of a category is read by walking the table in the page's order when
// the category is large against the page, else from the category's links; the
// rows and their order are the same either way. 600 movies and 200 series in a
// category of most of them and one of a few, with equal times, ratings and
// names among them (number and name together are unique, so every order is
// total); every page must be the matching slice of the whole list.
void TstPlaylistDbBrowse::largeAndSmallCategoryPages_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("sort");
    // The category numbers are provider ids used by both types: 30 is the large category and 31
    // the small one. Two types, two categories and seven sorts make 28 rows.
    for (const char *type : {"movie", "series"}) {
        for (const int category : {30, 31}) {
            for (int sort = 0; sort <= 6; ++sort)
                QTest::addRow("%s, category %d, sort %d", type, category, sort)
                    << QString::fromLatin1(type) << category << sort;
        }
    }
}

void TstPlaylistDbBrowse::largeAndSmallCategoryPages()
{
    QFETCH(QString, type);
    QFETCH(int, category);
    QFETCH(int, sort);

    // Static, so the 600 movies and 200 series are written for the first data row only and the
    // other rows reuse them. No filter is set on it, and init() does not reach it.
    static PlaylistDb db;
    static QHash<int, int> rowIds; // provider id -> row id, per type
    if (!db.isOpen()) {
        QVERIFY(db.open(3, u"browse-plans"_qs));
        for (const int id : {30, 31}) {
            rowIds.insert(id, fixture::addCategory(db, u"vod"_qs, id, u"Movies %1"_qs.arg(id)));
            // Movies and series use the same provider ids, so the series are kept under 100 + id,
            // that is 130 and 131, to stay apart in the one map.
            rowIds.insert(100 + id, fixture::addCategory(db, u"series"_qs, id, u"Series %1"_qs.arg(id)));
        }
        QList<storage::VodStreamRow> movies;
        QList<storage::SeriesRow> series;
        // Of the movies 85 fall into category 31 and 515 into 30; of the series it is 28 and 172.
        for (int i = 1; i <= 600; ++i) {
            // Every seventh row in the small category, all others in the large one;
            // times, ratings and names repeat, numbers are unique only with names.
            const QList<int> links{i % 7 == 0 ? 31 : 30};
            // Names repeat every 50 rows and numbers every 97, so a pair of both would come again
            // only after 4850 rows, far beyond the 600 here. Changing either divisor can break the
            // total order the test depends on.
            const QString name = u"Title %1"_qs.arg(i % 50);
            // Real zeros and missing values are mixed on purpose: row 13 has date 0 and row 5 has
            // none, and both must sort as 0. The ratings do the same with rows 9 and 4.
            const std::optional<qint64> added = i % 5 == 0 ? std::nullopt : std::optional<qint64>(i % 13);
            const std::optional<double> rating = i % 4 == 0 ? std::nullopt : std::optional<double>(i % 9);
            movies << fixture::movie(i, i % 97, name, links, added, rating);
            if (i <= 200)
                series << fixture::series(i, i % 97, name, links, added,
                                          i % 3 ? std::optional<qint64>(i % 11) : std::nullopt, rating);
        }
        QVERIFY(db.upsertVodStreams(movies));
        QVERIFY(db.upsertSeries(series));
    }
    const int categoryId = rowIds.value(type == u"series"_qs ? 100 + category : category);
    const QList<ContentRow> whole = db.contentFor(categoryId, type, sort, 0, -1);
    // The offsets 15 and size - 3 below are meant to lie inside the list, which the smallest case,
    // 28 series, allows.
    QVERIFY(whole.size() > 20);
    // The start, a position not on a page boundary, the middle, and three rows before the end,
    // where limits of 10 and 100 must return just the three that are left.
    for (const int offset : {0, 1, 15, int(whole.size()) - 3}) {
        for (const int limit : {1, 10, 100})
            QCOMPARE(idsOf(db.contentFor(categoryId, type, sort, offset, limit)), idsOf(whole.mid(offset, limit)));
    }
}

// The next page read from the last row of the one before (as the grid pages
// through a category) holds exactly the rows of the page read by its offset,
// for every type and order, in a large category (its index walked), a small one
// (its links sorted) and all categories, on rows whose keys tie (equal numbers,
// names, times and ratings) or are missing (no number, no name). The listing
// keeps the order of each sort code; rows with equal keys follow their ids.
void TstPlaylistDbBrowse::pagesAfterARow_data()
{
    QTest::addColumn<bool>("m3u");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("category"); // 0: all categories
    QTest::addColumn<int>("sort");
    // The sort code's own order, keys only, as the listing states it.
    QTest::addColumn<QString>("order");
    // Indexed by the sort code, so the position of each entry matters. The table prefixes have to
    // match the aliases that pagesAfterARow() puts into its queries.
    const char *const movieOrders[] = {
        "vs.num, vs.name",
        "COALESCE(vs.added, 0) DESC, vs.num, vs.name",
        "COALESCE(vs.added, 0) ASC, vs.num, vs.name",
        "COALESCE(vs.rating, 0) DESC, vs.num, vs.name",
        "COALESCE(vs.rating, 0) ASC, vs.num, vs.name",
        "vs.name ASC, vs.num",
        "vs.name DESC, vs.num",
    };
    for (const int category : {40, 41, 0}) {
        for (int sort = 0; sort <= 6; ++sort) {
            const QString movie = QString::fromLatin1(movieOrders[sort]);
            QTest::addRow("movies, category %d, sort %d", category, sort)
                << false << u"movie"_qs << category << sort << movie;
            // Builds the series order out of the movie one, and the second replacement relies on
            // the first: COALESCE(vs.added, 0) becomes COALESCE(s.added, 0) and then
            // COALESCE(s.last_modified, s.release_date, 0).
            QString series = movie;
            series.replace(u"vs."_qs, u"s."_qs).replace(u"s.added"_qs, u"s.last_modified, s.release_date"_qs);
            QTest::addRow("series, category %d, sort %d", category, sort)
                << false << u"series"_qs << category << sort << series;
        }
        // Channels are tested in their catalogue order only, so one row per category is enough for
        // the live and M3U listings.
        QTest::addRow("live, category %d", category) << false << u"live"_qs << category << 0 << u"ls.num, ls.name"_qs;
        QTest::addRow("m3u, group %d", category) << true << u"live"_qs << category << 0 << u"sort_index, name"_qs;
    }
}

void TstPlaylistDbBrowse::pagesAfterARow()
{
    QFETCH(bool, m3u);
    QFETCH(QString, type);
    QFETCH(int, category);
    QFETCH(int, sort);
    QFETCH(QString, order);

    // Both databases are filled together by the first data row. The check for an open db therefore
    // stands for m3uDb as well, and anything added to one has to go into the same block.
    static PlaylistDb db;
    static PlaylistDb m3uDb;
    static QHash<QString, int> rowIds; // "<type> <provider id>" -> row id
    if (!db.isOpen()) {
        QVERIFY(db.open(4, u"browse-after"_qs));
        for (const int id : {40, 41}) {
            rowIds.insert(u"movie %1"_qs.arg(id), fixture::addCategory(db, u"vod"_qs, id, u"Movies %1"_qs.arg(id)));
            rowIds.insert(u"series %1"_qs.arg(id), fixture::addCategory(db, u"series"_qs, id, u"Series %1"_qs.arg(id)));
            rowIds.insert(u"live %1"_qs.arg(id), fixture::addCategory(db, u"live"_qs, id, u"Live %1"_qs.arg(id)));
        }
        QList<storage::VodStreamRow> movies;
        QList<storage::SeriesRow> series;
        QList<storage::LiveStreamRow> channels;
        // The ids count down while i counts up, so the order of insertion and the order of ids are
        // opposite, and a tie settled by one cannot pass for the other. Category 41 gets 32 of the
        // 300 movies and 16 of the 150 series and channels.
        for (int i = 1; i <= 300; ++i) {
            // Every ninth row in the small category, one in twenty-five in none.
            const QList<int> links = i % 25 == 0 ? QList<int>{} : QList<int>{i % 9 == 0 ? 41 : 40};
            // Few distinct values make long runs of equal keys, and a missing date sorts together
            // with a real 0: rows 4 and 5 tie on it.
            const std::optional<qint64> added = i % 5 == 0 ? std::nullopt : std::optional<qint64>(i % 4);
            const std::optional<double> rating = i % 3 == 0 ? std::nullopt : std::optional<double>((i % 4) / 2.0);
            // Number and name repeat together every 102 rows: rows 1 and 103 both have number 1
            // and "Title 1", so in catalogue order only the ids 999 and 897 separate them.
            storage::VodStreamRow movie =
                fixture::movie(1000 - i, i % 17, u"Title %1"_qs.arg(i % 6), links, added, rating);
            // Missing numbers and names are the awkward case for going on from a row, since in SQL
            // a comparison with NULL is never true and a plain "greater than" would lose such
            // rows.
            if (i % 11 == 0)
                movie.num = std::nullopt;
            if (i % 13 == 0)
                movie.name = std::nullopt;
            movies << movie;
            if (i <= 150) {
                storage::SeriesRow show = fixture::series(500 - i, i % 17, u"Show %1"_qs.arg(i % 6), links, added,
                                                          i % 2 ? std::optional<qint64>(i % 3) : std::nullopt, rating);
                // Taken from the movie after its number may have been cleared, so the shows lack
                // numbers in the same rows.
                show.num = movie.num;
                show.name = i % 13 == 0 ? std::nullopt : show.name;
                series << show;
                storage::LiveStreamRow channel = fixture::live(700 - i, i % 10, u"Channel %1"_qs.arg(i % 4), links);
                if (i % 7 == 0)
                    channel.num = std::nullopt;
                channels << channel;
            }
        }
        QVERIFY(db.upsertVodStreams(movies));
        QVERIFY(db.upsertSeries(series));
        QVERIFY(db.upsertLiveStreams(channels));

        QVERIFY(m3uDb.open(5, u"browse-after-m3u"_qs));
        QVERIFY(m3uDb.setMeta(u"kind"_qs, u"m3u"_qs));
        const int large = fixture::addCategory(m3uDb, u"live"_qs, 0, u"Large"_qs);
        const int small = fixture::addCategory(m3uDb, u"live"_qs, 0, u"Small"_qs);
        // Stored under the category numbers 40 and 41 used by the other types, so one data column
        // can select the large and the small category everywhere.
        rowIds.insert(u"m3u 40"_qs, large);
        rowIds.insert(u"m3u 41"_qs, small);
        QList<storage::M3uChannelRow> rows;
        // Sort index and name repeat together every 15 rows, so channels 1 and 16 tie on both
        // keys. Every 25th channel has no group and shows up only in the listing of all.
        for (int i = 1; i <= 150; ++i)
            rows << fixture::channel(i % 25 == 0 ? 0 : i % 9 == 0 ? small : large, i % 15, u"N %1"_qs.arg(i % 3));
        QVERIFY(m3uDb.insertM3uChannels(rows));
    }
    PlaylistDb &source = m3u ? m3uDb : db;
    // The M3U rows also carry the type "live", so the key needs its own word for them. The 0 of
    // the data table becomes -1, the other way to ask for all categories.
    const int categoryId = category == 0 ? -1 : rowIds.value(u"%1 %2"_qs.arg(m3u ? u"m3u"_qs : type).arg(category));
    const QList<ContentRow> whole = source.contentFor(categoryId, type, sort, 0, -1);
    QVERIFY(whole.size() > 10);

    // The listing follows the sort code's keys; only rows whose keys tie may
    // come in an order of the listing's own.
    const QString table = m3u                    ? u"m3u_channels"_qs
                          : type == u"movie"_qs  ? u"vod_streams vs"_qs
                          : type == u"series"_qs ? u"series s"_qs
                                                 : u"live_streams ls"_qs;
    // The column that holds what ContentRow calls xtreamId: the provider's id for the three Xtream
    // tables and the plain row id for M3U channels.
    const QString id = m3u                    ? u"id"_qs
                       : type == u"movie"_qs  ? u"vs.stream_id"_qs
                       : type == u"series"_qs ? u"s.series_id"_qs
                                              : u"ls.stream_id"_qs;
    const QString keys = order;
    // The order with its directions removed can serve as a list of columns, so the keys are read
    // with the very expressions they are sorted by.
    QString keysText = keys;
    keysText.replace(u" DESC"_qs, QString()).replace(u" ASC"_qs, QString());
    // Turns the sort keys of one item into text, such as "3|3|Title 3" for movie 997 sorted by
    // date. A missing value is written as NULL, which keeps it apart from an empty text or a 0.
    const auto keysOf = [&](int itemId) {
        QSqlQuery query(fixture::connectionOf(source));
        query.prepare(u"SELECT %1 FROM %2 WHERE %3 = ?"_qs.arg(keysText, table, id));
        query.addBindValue(itemId);
        QStringList values;
        if (query.exec() && query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? u"NULL"_qs : query.value(i).toString());
        }
        return values.join(u'|');
    };
    QStringList expectedKeys;
    {
        QSqlQuery query(fixture::connectionOf(source));
        // SQLite sorts the whole table by the stated keys, and only items of the listing under
        // test are kept, which gives the expected sequence of keys without going through
        // PlaylistDb.
        QVERIFY(query.exec(u"SELECT %1 FROM %2 ORDER BY %3"_qs.arg(id, table, keys)));
        QSet<int> listed;
        for (const ContentRow &row : whole)
            listed.insert(row.xtreamId);
        while (query.next()) {
            if (listed.contains(query.value(0).toInt()))
                expectedKeys << keysOf(query.value(0).toInt());
        }
    }
    QStringList listedKeys;
    for (const ContentRow &row : whole)
        listedKeys << keysOf(row.xtreamId);
    // Keys are compared and not ids, because the stated order leaves tied rows open: two movies
    // with the same keys may change places here without failing.
    QCOMPARE(listedKeys, expectedKeys);

    // With limit 1 each row but the last serves once as the row to go on from, so every tie and
    // every missing key is crossed. Limits 7 and 100 add pages that end inside runs of ties and
    // one that can hold a small category whole.
    for (const int limit : {1, 7, 100}) {
        QList<ContentRow> paged = source.contentFor(categoryId, type, sort, 0, limit);
        while (paged.size() < whole.size()) {
            const int offset = int(paged.size());
            // Only the id of the last row is handed over; its sort keys have to be looked up from
            // it. The number for the next row comes from the caller, since an id says nothing
            // about the place in the list. An empty list means the end, and no value at all means
            // that the row is gone.
            const std::optional<QList<ContentRow>> next =
                source.contentAfter(categoryId, type, sort, paged.last().xtreamId, limit, offset + 1);
            QVERIFY(next);
            // Also what lets the loop end: each round has to add at least one row.
            QVERIFY(!next->isEmpty());
            const QList<ContentRow> byOffset = source.contentFor(categoryId, type, sort, offset, limit);
            QCOMPARE(idsOf(*next), idsOf(byOffset));
            // A page read by offset is the listing's slice, numbered from its place.
            QCOMPARE(idsOf(byOffset), idsOf(whole.mid(offset, limit)));
            for (int i = 0; i < byOffset.size(); ++i)
                QCOMPARE(byOffset.at(i).id, whole.at(offset + i).id);
            for (int i = 0; i < next->size(); ++i) {
                QCOMPARE(next->at(i).id, byOffset.at(i).id);
                QCOMPARE(next->at(i).categoryId, byOffset.at(i).categoryId);
                QCOMPARE(next->at(i).name, byOffset.at(i).name);
            }
            paged += *next;
        }
        // Page by page the whole listing must come out again, with no tied row skipped or repeated
        // at a page boundary.
        QCOMPARE(idsOf(paged), idsOf(whole));
        // After the last row: nothing more.
        const std::optional<QList<ContentRow>> beyond =
            source.contentAfter(categoryId, type, sort, whole.last().xtreamId, limit, int(whole.size()) + 1);
        QVERIFY(beyond);
        QVERIFY(beyond->isEmpty());
    }
    // A row that left the catalogue has no place to go on from.
    QVERIFY(!source.contentAfter(categoryId, type, sort, 987654, 10, 11));
    // Past the end of the listing a page by offset holds nothing.
    QVERIFY(source.contentFor(categoryId, type, sort, int(whole.size()), 10).isEmpty());
    // One row before the end a limit of 10 returns that single row, the counterpart of the empty
    // page just checked.
    QCOMPARE(idsOf(source.contentFor(categoryId, type, sort, int(whole.size()) - 1, 10)),
             idsOf(whole.mid(whole.size() - 1)));
}

// A category of an Xtream Codes playlist without a provider id is locked by
// name; the browser hands its row id over, and its items leave "All" and the
// counts like those of any locked category.
void TstPlaylistDbBrowse::nameKeyedCategoriesOfXtreamPlaylists()
{
    PlaylistDb::CategoryFilter f = xtreamFilter();
    f.isXtreamKind = true;
    // The M3U sets hold row ids and apply here beside the sets of provider ids. Drama takes out
    // Brazil and Casablanca, the latter although it is in Action too.
    f.lockedM3u = {m_category.value(u"Drama"_qs)};
    m_db.setCategoryFilter(f);
    QCOMPARE(idsOf(m_db.contentFor(-1, u"movie"_qs, 0, 0, -1)), (QList<int>{1, 4, 5}));
    QCOMPARE(m_db.contentCountFor(-1, u"movie"_qs), 3);
    // The ids read ahead for paging must leave out the same rows as the listing and the count.
    QCOMPARE(m_db.contentOrderFor(-1, u"movie"_qs, 0), (QList<int>{1, 4, 5}));
    // The live and series listings keep theirs: the row id belongs to a movie category.
    QCOMPARE(m_db.contentCountFor(-1, u"live"_qs), 4);
    QCOMPARE(m_db.contentCountFor(-1, u"series"_qs), 3);
    // Drama is unlocked before Crime is hidden, so the movie count has to be back at 5 while only
    // Arthur is left of the series.
    f.lockedM3u.clear();
    f.hiddenM3u = {m_category.value(u"Crime"_qs)};
    m_db.setCategoryFilter(f);
    QCOMPARE(idsOf(m_db.contentFor(-1, u"series"_qs, 0, 0, -1)), (QList<int>{3}));
    QCOMPARE(m_db.contentCountFor(-1, u"movie"_qs), 5);
}

void TstPlaylistDbBrowse::oneCategoryThroughLinks()
{
    // The listings take row ids, which differ from the provider ids 10 and 11 that the filters
    // use.
    const int action = m_category.value(u"Action"_qs);
    const int drama = m_category.value(u"Drama"_qs);
    QCOMPARE(idsOf(m_db.contentFor(action, u"movie"_qs, 0, 0, -1)), (QList<int>{1, 3}));
    QCOMPARE(idsOf(m_db.contentFor(drama, u"movie"_qs, 0, 0, -1)), (QList<int>{2, 3}));
    // A row read for one category carries that category's row id, even for a movie linked to
    // several; rows of the Xtream listing of all carry -1.
    QCOMPARE(m_db.contentFor(drama, u"movie"_qs, 0, 0, -1).first().categoryId, drama);
    QCOMPARE(m_db.contentCountFor(drama, u"movie"_qs), 2);
    // Sky Sports is found through its link and Euro Sport through its primary category alone.
    QCOMPARE(idsOf(m_db.contentFor(m_category.value(u"Sports"_qs), u"live"_qs, 0, 0, -1)), (QList<int>{2, 3}));
    QCOMPARE(idsOf(m_db.contentFor(m_category.value(u"Crime"_qs), u"series"_qs, 1, 0, -1)), (QList<int>{2, 1}));

    // An unknown category gives an empty list and a count of 0 and does not fall back to all
    // movies.
    QVERIFY(m_db.contentFor(999, u"movie"_qs, 0, 0, -1).isEmpty());
    QCOMPARE(m_db.contentCountFor(999, u"movie"_qs), 0);
    // Two vocabularies are in use: items are "movie" and their categories are "vod". The wrong
    // word yields nothing in either direction, as the count by category shows with "movie".
    QVERIFY(m_db.contentFor(-1, u"vod"_qs, 0, 0, -1).isEmpty());
    QCOMPARE(m_db.contentCountFor(-1, u"vod"_qs), 0);

    const QHash<int, int> movieCounts = m_db.categoryContentCountsFor(u"vod"_qs);
    // Casablanca is counted in both its categories and Éclair, which has none, in no entry, so the
    // sum is not a count of movies even though it happens to be 5 here.
    QCOMPARE(movieCounts, (QHash<int, int>{{action, 2}, {drama, 2}, {m_category.value(u"Adult"_qs), 1}}));
    QCOMPARE(m_db.categoryContentCountsFor(u"live"_qs).value(m_category.value(u"Sports"_qs)), 2);
    QVERIFY(m_db.categoryContentCountsFor(u"movie"_qs).isEmpty());

    const QList<storage::CategoryRow> vod = m_db.categoriesFor(u"vod"_qs);
    QCOMPARE(vod.size(), 3);
    QCOMPARE(vod.first().name, u"Drama"_qs); // sort index first
    QCOMPARE(vod.first().xtreamId, 11);
    QCOMPARE(vod.first().type, u"vod"_qs);
}

void TstPlaylistDbBrowse::contentRowsCarryTheirFields()
{
    const ContentRow bbc = m_db.contentFor(-1, u"live"_qs, 0, 0, 1).first();
    QCOMPARE(bbc.type, u"live"_qs);
    QCOMPARE(bbc.categoryId, -1);
    QCOMPARE(bbc.epgChannelId, u"bbc.uk"_qs);
    QCOMPARE(bbc.iconUrl, u"http://img.test/bbc.png"_qs);
    QVERIFY(bbc.catchup);
    QCOMPARE(bbc.catchupDays, 3);
    QCOMPARE(bbc.directSource, std::optional<QString>(u"http://direct.test/bbc"_qs));
    QVERIFY(bbc.url.isEmpty());
    // Offset 1 is Sky Sports, which has no direct source: the optional stays empty and is not an
    // empty text.
    QVERIFY(!m_db.contentFor(-1, u"live"_qs, 0, 1, 1).first().directSource);
    // A live channel's service id is text, a service reference as much as a number.
    QStringList sids;
    // Listed by channel number, with "-" standing for a channel without a service id, so the check
    // covers its absence too.
    for (const storage::LiveStreamRow &row : m_db.liveStreamsFor(0, 0, -1))
        sids.append(row.custom_sid.value_or(u"-"_qs));
    QCOMPARE(sids, QStringList({u":0:1:12C4:7E9:2:11A0000:0:0:0:"_qs, u"-"_qs, u"77"_qs, u"-"_qs}));

    const QList<ContentRow> movies = m_db.contentFor(-1, u"movie"_qs, 0, 0, -1);
    QCOMPARE(movies.at(0).containerExtension, u"mkv"_qs);
    QCOMPARE(movies.at(0).rating, 8.5);
    QCOMPARE(movies.at(0).added, 3000);
    QCOMPARE(movies.at(1).rating, 0.0); // NULL rating
    QCOMPARE(movies.at(4).added, 0);

    const QList<ContentRow> series = m_db.contentFor(-1, u"series"_qs, 0, 0, -1);
    // Breaking has both dates, 5000 and 100, and the modification date wins; Columbo has only its
    // release date.
    QCOMPARE(series.at(0).added, 5000); // last modified before release date
    QCOMPARE(series.at(1).added, 6000);
    QCOMPARE(series.at(2).added, 0);
    QCOMPARE(series.at(2).seriesId, 3);
    QCOMPARE(series.at(2).iconUrl, QString());
}

void TstPlaylistDbBrowse::favouritesAsRows()
{
    ContentRow fav;
    fav.type = u"movie"_qs;
    // Added in an order that follows neither id nor name, so the expected 4, 5, 1 can only come
    // from the time of adding.
    for (const int id : {1, 5, 4}) {
        fav.xtreamId = id;
        fav.name = QStringLiteral("Fav %1").arg(id);
        QVERIFY(m_db.addFavorite(fav));
        QTest::qWait(2); // distinct times for the newest-first order
    }
    fav.type = u"series"_qs;
    fav.xtreamId = 2;
    QVERIFY(m_db.addFavorite(fav));

    QList<ContentRow> movies = m_db.favoritesFor(u"movie"_qs);
    QCOMPARE(idsOf(movies), (QList<int>{4, 5, 1}));
    // Favourites are numbered from 1 like the rows of a listing; the first row here is movie 4.
    QCOMPARE(movies.first().id, 1);
    QCOMPARE(movies.at(2).categoryName, u"Action"_qs); // a "movie" link names a "vod" category
    QCOMPARE(movies.at(1).categoryName, QString());    // no link
    QVERIFY(movies.first().added > 0);
    const QList<ContentRow> series = m_db.favoritesFor(u"series"_qs);
    QCOMPARE(series.size(), 1);
    QCOMPARE(series.first().seriesId, 2);
    QCOMPARE(series.first().categoryName, u"Crime"_qs);

    PlaylistDb::CategoryFilter filter = xtreamFilter();
    // Alien leaves with Action and Dirty with Adult. Éclair has no category, so nothing can hide
    // it. The favourites are only filtered from view, not removed.
    filter.hiddenVod = {10, 12};
    m_db.setCategoryFilter(filter);
    QCOMPARE(idsOf(m_db.favoritesFor(u"movie"_qs)), QList<int>{5});

    // Types outside the three never reach the statement.
    QVERIFY(m_db.favoritesFor(QString()).isEmpty());
    QVERIFY(m_db.favoritesFor(u"movie' OR '1'='1"_qs).isEmpty());
    QVERIFY(m_db.favoritesFor(u"vod"_qs).isEmpty());
    // The catalogue is shared, and the next favourites test expects to find just the three it adds
    // itself.
    QVERIFY(m_db.clearFavorites());
}

// Favourites added within the same millisecond keep a fixed order: the later
// addition first, as when their times differ; adding one again moves it first.
void TstPlaylistDbBrowse::favouritesAddedInOneMillisecond()
{
    ContentRow fav;
    fav.type = u"movie"_qs;
    for (const int id : {5, 1, 4}) {
        fav.xtreamId = id;
        QVERIFY(m_db.addFavorite(fav));
    }
    // Gives all three the same time, so their order rests on the tie rule alone and not on how
    // fast the test runs.
    QVERIFY(fixture::exec(fixture::connectionOf(m_db), u"UPDATE favorites SET added_at = 1000"_qs));
    QCOMPARE(idsOf(m_db.favoritesFor(u"movie"_qs)), (QList<int>{4, 1, 5}));
    fav.xtreamId = 5;
    QVERIFY(m_db.addFavorite(fav));
    // Adding 5 again also gave it a new time, which would put it first by itself. With the times
    // made equal once more, the result shows that its place among ties has moved too.
    QVERIFY(fixture::exec(fixture::connectionOf(m_db), u"UPDATE favorites SET added_at = 1000"_qs));
    QCOMPARE(idsOf(m_db.favoritesFor(u"movie"_qs)), (QList<int>{5, 4, 1}));
    QVERIFY(m_db.clearFavorites());
}

void TstPlaylistDbBrowse::m3uPlaylist()
{
    const int groupA = m_category.value(u"Group A"_qs);
    const int groupB = m_category.value(u"Group B"_qs);
    QList<ContentRow> rows = m_m3u.contentFor(-1, u"series"_qs, 3, 0, -1); // type and sort ignored
    // Ordered by sort index 0 to 3, although Delta was inserted last.
    QCOMPARE(namesOf(rows), (QStringList{u"Delta"_qs, u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs}));
    const ContentRow alpha = rows.at(1);
    QCOMPARE(alpha.type, u"live"_qs);
    QCOMPARE(alpha.id, alpha.xtreamId);
    // Each channel carries its own group even in the listing of all, where Xtream rows carry -1.
    QCOMPARE(alpha.categoryId, groupA);
    QCOMPARE(alpha.epgChannelId, u"alpha.tv"_qs);
    QCOMPARE(alpha.iconUrl, u"http://img.test/alpha.png"_qs);
    QCOMPARE(alpha.url, u"http://example.test/1.ts"_qs);
    QCOMPARE(namesOf(m_m3u.contentFor(groupA, u"live"_qs, 0, 0, -1)), (QStringList{u"Delta"_qs, u"Alpha"_qs}));
    QCOMPARE(m_m3u.contentCountFor(groupB, u"anything"_qs), 1);
    // Channels without a group are counted under key 0, here Gamma. The Xtream counts have no such
    // entry.
    QCOMPARE(m_m3u.categoryContentCountsFor(u"live"_qs), (QHash<int, int>{{groupA, 2}, {groupB, 1}, {0, 1}}));

    // Hiding a group leaves out its channels and, while it is in force, the
    // channels without a group (Gamma) as well.
    PlaylistDb::CategoryFilter filter;
    filter.isXtreamKind = false;
    filter.hiddenM3u = {groupB};
    // The group is both hidden and locked, and the count of 2 below shows that its channel is
    // taken off once.
    filter.lockedM3u = {groupB};
    filter.hiddenLive = {1, 2}; // Xtream sets do not apply here
    m_m3u.setCategoryFilter(filter);
    QCOMPARE(namesOf(m_m3u.contentFor(-1, u"live"_qs, 0, 0, -1)), (QStringList{u"Delta"_qs, u"Alpha"_qs}));
    QCOMPARE(m_m3u.contentCountFor(-1, u"live"_qs), 2);
    QCOMPARE(m_m3u.contentFor(groupB, u"live"_qs, 0, 0, -1).size(), 1); // a chosen group is not filtered

    // Names the filter leaves to look up are resolved by the first listing
    // that applies it, and only once.
    int lookUps = 0;
    PlaylistDb::CategoryFilter named;
    named.isXtreamKind = false;
    // The callback receives the database to look names up in and the filter to write the ids into,
    // so a filter can be set before the row ids of its groups are known.
    named.resolveNames = [&lookUps](const PlaylistDb &db, PlaylistDb::CategoryFilter &f) {
        ++lookUps;
        for (const storage::CategoryRow &row : db.categoriesNamed(u"live"_qs, {u"Group B"_qs}))
            f.hiddenM3u.insert(row.id);
    };
    m_m3u.setCategoryFilter(named);
    QCOMPARE(namesOf(m_m3u.contentFor(-1, u"live"_qs, 0, 0, -1)), (QStringList{u"Delta"_qs, u"Alpha"_qs}));
    // A second read under the same filter, needed for the check below: were the names looked up
    // for each read, the counter would stand at 2.
    QCOMPARE(m_m3u.contentCountFor(-1, u"live"_qs), 2);
    QCOMPARE(lookUps, 1);
    // The filter handed back contains the id that was looked up, so the resolved sets have
    // replaced the open names in the stored filter.
    QCOMPARE(m_m3u.categoryFilter().hiddenM3u, QSet<int>{groupB});
}

void TstPlaylistDbBrowse::clearContent()
{
    // Each pass fills a fresh database, since clearing destroys what the other pass has to check.
    for (const bool includeGuide : {false, true}) {
        PlaylistDb db;
        QVERIFY(db.open(3, includeGuide ? u"clear-all"_qs : u"clear-content"_qs));
        fixture::addCategory(db, u"vod"_qs, 10, u"Action"_qs);
        QVERIFY(db.upsertVodStreams({fixture::movie(1, 1, u"Alien"_qs, {10})}));
        QVERIFY(db.setLastFullSyncAt(1234));
        QVERIFY(db.setMeta(u"epg_status"_qs, u"complete"_qs));
        QVERIFY(db.setMeta(u"name"_qs, u"Kept"_qs));
        // A single guide entry is enough to tell the two modes apart: it has to survive the first
        // and be gone after the second.
        QVERIFY(fixture::exec(fixture::connectionOf(db),
                              u"INSERT INTO epg_programmes (channel_id, start_utc) VALUES ('c', 1)"_qs));
        ContentRow fav;
        fav.type = u"movie"_qs;
        fav.xtreamId = 1;
        QVERIFY(db.addFavorite(fav));
        QVERIFY(db.saveWatchProgress(u"movie"_qs, 1, 0, 10, 100));

        QVERIFY(db.clearContent(includeGuide));
        QCOMPARE(db.totalContentCount(), 0);
        QCOMPARE(db.contentCounts().vodCategories, 0);
        // The links between items and categories live in a table of their own and must go with the
        // items, or they would attach to whatever is loaded next under the same ids.
        QCOMPARE(fixture::scalar(fixture::connectionOf(db), u"SELECT COUNT(*) FROM content_categories"_qs).toInt(), 0);
        QCOMPARE(db.lastFullSyncAt(), 0);
        // The entry itself is gone, not set to 0; lastFullSyncAt() reports 0 when there is none.
        QVERIFY(db.meta(u"last_full_sync_at"_qs).isNull());
        QCOMPARE(db.meta(u"name"_qs), u"Kept"_qs);
        QCOMPARE(db.epgProgrammeCount(), includeGuide ? 0 : 1);
        QCOMPARE(db.epgStatus().status, includeGuide ? u"none"_qs : u"complete"_qs);
        // Favourites and watch progress are found by type and provider id and stay in both modes,
        // although the movie they refer to has been cleared.
        QVERIFY(db.isFavorite(u"movie"_qs, 1));
        QVERIFY(db.watchProgress(u"movie"_qs, 1));
    }
}

void TstPlaylistDbBrowse::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("limit");
    QTest::addColumn<PlaylistDb::CategoryFilter>("filter");
    QTest::addColumn<QStringList>("expected");

    const PlaylistDb::CategoryFilter none;
    PlaylistDb::CategoryFilter hidden = xtreamFilter();
    hidden.hiddenVod = {12};
    const QStringList cremes = {u"Crème Brûlée"_qs, u"CREME fraiche"_qs, u"More crème"_qs};

    // An unquoted search ignores case and accents on both sides, so "creme" finds all three
    // spellings.
    QTest::newRow("folded") << u"creme"_qs << u"movie"_qs << 100 << none << cremes;
    // Blanks around the text are dropped before the search.
    QTest::newRow("folded accents typed") << u"  CRÈME "_qs << u"movie"_qs << 100 << none << cremes;
    // In quotes the stored name is searched as written: the accent now counts, which drops "CREME
    // fraiche", while the case of plain letters still does not.
    QTest::newRow("phrase keeps accents")
        << u"\"crème\""_qs << u"movie"_qs << 100 << none << QStringList{u"Crème Brûlée"_qs, u"More crème"_qs};
    QTest::newRow("typographic phrase") << u"\u201Ccreme\u201D"_qs << u"movie"_qs << 100 << none
                                        << QStringList{u"CREME fraiche"_qs};
    QTest::newRow("blanks only") << u"   "_qs << u"movie"_qs << 100 << none << QStringList{};
    // The names come in pairs to expose wildcards: if the percent sign worked as one in a LIKE
    // pattern, "50 Off" would match as well, and an active underscore would let "a_b" find "axb".
    QTest::newRow("percent is literal") << u"50%"_qs << u"movie"_qs << 100 << none << QStringList{u"50% Off"_qs};
    QTest::newRow("underscore is literal") << u"a_b"_qs << u"movie"_qs << 100 << none << QStringList{u"a_b"_qs};
    QTest::newRow("backslash is literal") << u"k\\s"_qs << u"movie"_qs << 100 << none << QStringList{u"back\\slash"_qs};
    // One quote mark alone does not make a phrase and is looked for as a character.
    QTest::newRow("single quote char") << u"\""_qs << u"movie"_qs << 100 << none << QStringList{u"Quoted \"Name\""_qs};
    // Quotes with nothing between them are no phrase either. The text is then searched with its
    // quote marks, and no name has two of them side by side.
    QTest::newRow("empty quotes search normally") << u"\"\""_qs << u"movie"_qs << 100 << none << QStringList{};
    QTest::newRow("quoted blanks search normally") << u"\"  \""_qs << u"movie"_qs << 100 << none << QStringList{};
    QTest::newRow("limit") << u"e"_qs << u"movie"_qs << 2 << none << cremes.mid(0, 2);
    // A limit of 0 returns nothing here, unlike in contentFor(), where it means all rows; -1 is
    // unlimited in both.
    QTest::newRow("limit 0") << u"e"_qs << u"movie"_qs << 0 << none << QStringList{};
    QTest::newRow("limit -1") << u"gem"_qs << u"movie"_qs << -1 << none << QStringList{u"Hidden Gem"_qs};
    QTest::newRow("hidden category") << u"gem"_qs << u"movie"_qs << -1 << hidden << QStringList{};
    QTest::newRow("hidden category phrase") << u"\"Hidden\""_qs << u"movie"_qs << -1 << hidden << QStringList{};
    // The hidden set names a movie category, so a search for series is not affected by it.
    QTest::newRow("series") << u"crem"_qs << u"series"_qs << -1 << hidden << QStringList{u"Crème Series"_qs};
    QTest::newRow("category word vod") << u"creme"_qs << u"vod"_qs << -1 << none << QStringList{};
    // The row behind this name has no folded form stored, so a normal search passes it by, while a
    // phrase reads the stored name and finds it.
    QTest::newRow("null folded name never matches") << u"unfolded"_qs << u"movie"_qs << -1 << none << QStringList{};
    QTest::newRow("but its stored name does")
        << u"\"Unfolded\""_qs << u"movie"_qs << -1 << none << QStringList{u"Unfolded"_qs};
}

void TstPlaylistDbBrowse::search()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(int, limit);
    QFETCH(PlaylistDb::CategoryFilter, filter);
    QFETCH(QStringList, expected);

    static PlaylistDb db;
    if (!db.isOpen()) {
        QVERIFY(db.open(4, u"search"_qs));
        fixture::addCategory(db, u"vod"_qs, 12, u"Adult"_qs);
        fixture::addCategory(db, u"vod"_qs, 13, u"Desserts"_qs);
        fixture::addCategory(db, u"series"_qs, 30, u"Cooking"_qs);
        storage::VodStreamRow primaryOnly = fixture::movie(2, 2, u"CREME fraiche"_qs);
        // Placed in Desserts by its primary category alone, to check that the category name of a
        // result can come from there.
        primaryOnly.category_id = 13;
        QVERIFY(db.upsertVodStreams(
            {fixture::movie(1, 1, u"Crème Brûlée"_qs, {13}), primaryOnly, fixture::movie(3, 3, u"50% Off"_qs),
             fixture::movie(4, 4, u"50 Off"_qs), fixture::movie(5, 5, u"a_b"_qs), fixture::movie(6, 6, u"axb"_qs),
             fixture::movie(7, 7, u"back\\slash"_qs), fixture::movie(8, 8, u"Quoted \"Name\""_qs),
             fixture::movie(9, 9, u"Hidden Gem"_qs, {12}), fixture::movie(10, 10, u"More crème"_qs)}));
        QVERIFY(db.upsertSeries({fixture::series(7, 1, u"Crème Series"_qs, {30})}));
        // Inserted with plain SQL so that the folded name, which the search relies on, stays NULL.
        QVERIFY(fixture::exec(fixture::connectionOf(db),
                              u"INSERT INTO vod_streams (stream_id, num, name) VALUES (11, 11, 'Unfolded')"_qs));
    }
    // Set for every row, the empty filter included, because init() resets only the two shared
    // databases and not this static one.
    db.setCategoryFilter(filter);
    const QList<ContentRow> rows = db.searchContent(text, type, limit);
    // Only the leading names are compared; the exact number of rows is checked when a limit is
    // given or when nothing is expected. An unlimited search with expected names may return
    // further rows after them.
    QCOMPARE(namesOf(rows).mid(0, expected.size()), expected);
    if (limit >= 0 || expected.isEmpty())
        QCOMPARE(rows.size(), expected.size());
    if (!rows.isEmpty()) {
        QCOMPARE(rows.first().id, 1);
        QCOMPARE(rows.first().type, type);
        // Only a series result has seriesId filled, with its provider id; for a movie it is 0.
        QCOMPARE(rows.first().seriesId, type == u"series"_qs ? rows.first().xtreamId : 0);
    }
    // The extra checks need the two results of known place that the first data row returns, so
    // they hang on its tag. Renaming that row would silently skip them.
    if (qstrcmp(QTest::currentDataTag(), "folded") == 0) {
        // Category names come from a link, else from the primary category.
        QCOMPARE(rows.at(0).categoryName, u"Desserts"_qs);
        QCOMPARE(rows.at(1).categoryName, u"Desserts"_qs);
        // "More crème" has neither a link nor a primary category, so the name stays empty.
        QCOMPARE(db.searchContent(u"more"_qs, type, 5).first().categoryName, QString());
    }
}

void TstPlaylistDbBrowse::searchOnM3u()
{
    const int groupB = m_category.value(u"Group B"_qs);
    // All four names contain an "a", and the results come in the order of the listing.
    QList<ContentRow> rows = m_m3u.searchContent(u"a"_qs, u"live"_qs, 100);
    QCOMPARE(namesOf(rows), (QStringList{u"Delta"_qs, u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs}));
    QCOMPARE(rows.at(2).categoryName, u"Group B"_qs);
    QCOMPARE(rows.at(2).categoryId, groupB);
    QCOMPARE(rows.at(2).id, rows.at(2).xtreamId);
    QCOMPARE(rows.at(3).categoryName, QString());
    QVERIFY(!rows.at(0).url.isEmpty());
    // The search does respect the type on an M3U playlist, whose entries are all "live";
    // contentFor() ignores it there.
    QVERIFY(m_m3u.searchContent(u"a"_qs, u"movie"_qs, 100).isEmpty());

    // A channel without a group (Gamma) is not found while a group is hidden.
    PlaylistDb::CategoryFilter filter;
    filter.isXtreamKind = false;
    filter.hiddenM3u = {groupB};
    m_m3u.setCategoryFilter(filter);
    QCOMPARE(namesOf(m_m3u.searchContent(u"a"_qs, u"live"_qs, 100)), (QStringList{u"Delta"_qs, u"Alpha"_qs}));
    // The phrase search reads names in another way than the normal one and has to apply the filter
    // as well.
    QCOMPARE(namesOf(m_m3u.searchContent(u"\"Gamma\""_qs, u"live"_qs, 100)), QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the code moc generates, which a Q_OBJECT class defined in a .cpp file needs to link.
QTEST_GUILESS_MAIN(TstPlaylistDbBrowse)
#include "tst_playlistdbbrowse.moc"
