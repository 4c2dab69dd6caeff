// Search walks each content table in its catalogue order and stops at its
// limit. These rows are written out of that order (equal numbers, a missing
// number, a hidden category in the way), so that the order and the cut of the
// results show that they are still the catalogue's: number, then name. The
// count of a search is the number of rows it finds without a limit.
//
// Search reads its candidates from the trigram index of the folded names where
// the text is long enough; its results must stay exactly those of the plain
// LIKE query over every name, which the second table checks on names with
// accents, case and the LIKE wildcards, through both ways a search can take
// (few candidates read from the index, common matches walked in order).

#include <QSqlDatabase>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"

using storage::ContentRow;
using storage::PlaylistDb;

namespace {

constexpr int kHiddenCategory = 99;

struct Item {
    int id;
    std::optional<int> num; // the position of an M3U channel
    const char *name;
    int category;
};

// Written in this order; the catalogue order is 5, 4, 2, 7, 3, 1 (6 never matches).
const Item kItems[] = {
    {1, 30, "Beta star", 1},
    {2, 10, "Zeta star", 1},
    {3, 20, "Alpha star", 1},
    {4, 10, "Alpha star", 1},
    {5, std::nullopt, "Delta star", 1},
    {6, 20, "Gamma", 1},
    {7, 15, "Omega star", kHiddenCategory},
};

// Names for the comparison with the plain query; movie ids follow the list.
const char *const kWildNames[] = {
    "Crème Brûlée", "CREME brulee", "Çağrı Night",    "Straße 1",   "Strasse 2",   "Łódź Harbour",       "Lodz harbour",
    "100% Drama",   "100 Drama",    "snake_case",     "snakeXcase", "back\\slash", "Quote \"this\" one", "Ørsted Blue",
    "Königin",      "koenigin",     "ＦＵＬＬ width", "Æon Flux",   "nul",
};
// Rows that every "common" search matches, more than a search reads from the
// index, numbered backwards so that their order is not their ids'.
constexpr int kCommonRows = 2500;

// The query search ran before the index, written out here: every folded name
// (or, for a quoted text, every name) compared with LIKE, in catalogue order.
QList<int> plainSearch(const PlaylistDb &db, const QString &text, int limit)
{
    QString trimmed = text.trimmed();
    QString column = u"folded_name"_qs;
    if (trimmed.size() > 1 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')
        && !trimmed.mid(1, trimmed.size() - 2).trimmed().isEmpty()) {
        trimmed = trimmed.mid(1, trimmed.size() - 2).trimmed();
        column = u"name"_qs;
    } else {
        trimmed = PlaylistDb::foldName(trimmed);
    }
    trimmed.replace(u"\\"_qs, u"\\\\"_qs).replace(u"%"_qs, u"\\%"_qs).replace(u"_"_qs, u"\\_"_qs);
    QSqlQuery query(fixture::connectionOf(db));
    query.prepare(
        u"SELECT stream_id FROM vod_streams WHERE %1 LIKE ? ESCAPE '\\' ORDER BY num, name LIMIT ?"_qs.arg(column));
    query.addBindValue(QString(u"%"_qs + trimmed + u"%"_qs));
    query.addBindValue(limit);
    QList<int> ids;
    if (!query.exec())
        qWarning("plain search failed: %s", qPrintable(query.lastError().text()));
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

QList<storage::VodStreamRow> wildMovies()
{
    QList<storage::VodStreamRow> wild;
    int id = 0;
    for (const char *name : kWildNames) {
        ++id;
        wild << fixture::movie(id, 0, QString::fromUtf8(name), {1});
        wild.last().num = id % 4; // equal numbers: the name decides
    }
    for (int i = 1; i <= kCommonRows; ++i) {
        wild << fixture::movie(1000 + i, 0, u"Common Title %1"_qs.arg(i), {1});
        wild.last().num = kCommonRows - i;
    }
    return wild;
}

// Reads the folded names of `type` ahead in small steps, as the search view
// does while it is on screen; false if they do not end up all in.
bool readNamesAhead(const PlaylistDb &db, const QString &type, int step = 7)
{
    for (int steps = 0; steps < 100000; ++steps) {
        if (db.readSearchNamesAhead(type, step))
            return db.readSearchNamesAhead(type, 0);
    }
    return false;
}

QList<int> playlistdbsearchIdsOf(const QList<ContentRow> &rows, bool m3u)
{
    QList<int> ids;
    for (const ContentRow &row : rows)
        ids << (m3u ? row.name.section(u'#', 1).toInt() : row.xtreamId);
    return ids;
}

} // namespace

class TstPlaylistDbSearch : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    PlaylistDb m_xtream;
    PlaylistDb m_m3u;
    PlaylistDb m_wild;
    // The same file on a connection of its own, with the names read ahead.
    PlaylistDb m_wildAhead;
    int m_hiddenGroup = 0;

private slots:
    void initTestCase();
    void catalogueOrder_data();
    void catalogueOrder();
    void sameAsPlainQuery_data();
    void sameAsPlainQuery();
    void indexDroppedWhileOpen_data();
    void indexDroppedWhileOpen();
    void keptStatementsFollowTheFile();
    void namesReadAheadFollowTheFile();
    void namesReadAheadMatchAsLikeDoes_data();
    void namesReadAheadMatchAsLikeDoes();
};

void TstPlaylistDbSearch::initTestCase()
{
    QVERIFY(m_xtream.open(1, u"search-order"_qs));
    QList<storage::LiveStreamRow> channels;
    QList<storage::VodStreamRow> movies;
    QList<storage::SeriesRow> series;
    for (const Item &item : kItems) {
        const QString name = QString::fromUtf8(item.name);
        channels << fixture::live(item.id, 0, name, {item.category});
        channels.last().num = item.num;
        movies << fixture::movie(item.id, 0, name, {item.category});
        movies.last().num = item.num;
        series << fixture::series(item.id, 0, name, {item.category});
        series.last().num = item.num;
    }
    QVERIFY(m_xtream.upsertLiveStreams(channels));
    QVERIFY(m_xtream.upsertVodStreams(movies));
    QVERIFY(m_xtream.upsertSeries(series));

    // An M3U playlist orders by position; the id rides in the name after '#'.
    QVERIFY(m_m3u.open(2, u"search-order-m3u"_qs));
    QVERIFY(m_m3u.setMeta(u"kind"_qs, u"m3u"_qs));
    const int group = fixture::addCategory(m_m3u, u"live"_qs, 0, u"Group"_qs);
    m_hiddenGroup = fixture::addCategory(m_m3u, u"live"_qs, 0, u"Hidden"_qs);
    QList<storage::M3uChannelRow> rows;
    for (const Item &item : kItems) {
        rows << fixture::channel(item.category == kHiddenCategory ? m_hiddenGroup : group, item.num.value_or(0),
                                 QStringLiteral("%1 #%2").arg(QString::fromUtf8(item.name)).arg(item.id),
                                 QStringLiteral("http://example.test/%1.ts").arg(item.id));
    }
    QVERIFY(m_m3u.insertM3uChannels(rows));

    QVERIFY(m_wild.open(3, u"search-wild"_qs));
    QVERIFY(m_wild.upsertVodStreams(wildMovies()));
    QVERIFY(m_wildAhead.open(3, u"search-wild"_qs));
    QVERIFY(readNamesAhead(m_wildAhead, u"movie"_qs, 100));
}

void TstPlaylistDbSearch::catalogueOrder_data()
{
    QTest::addColumn<bool>("m3u");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("total"); // rows the search finds without a limit
    // Whether the folded names were read ahead, so that a plain text is
    // answered from them.
    QTest::addColumn<bool>("ahead");

    const QList<int> all{5, 4, 2, 7, 3, 1};
    for (const bool ahead : {false, true}) {
        const char *when = ahead ? ", names read ahead" : "";
        for (const char *type : {"live", "movie", "series"}) {
            const QString t = QString::fromLatin1(type);
            QTest::addRow("%s all%s", type, when) << false << t << u"star"_qs << -1 << false << all << 6 << ahead;
            QTest::addRow("%s first three%s", type, when)
                << false << t << u"STAR"_qs << 3 << false << all.mid(0, 3) << 6 << ahead;
            QTest::addRow("%s phrase%s", type, when)
                << false << t << u"\"star\""_qs << 5 << false << all.mid(0, 5) << 6 << ahead;
            QTest::addRow("%s phrase of two words%s", type, when)
                << false << t << u"\"Alpha star\""_qs << -1 << false << QList<int>{4, 3} << 2 << ahead;
            QTest::addRow("%s hidden in the way%s", type, when)
                << false << t << u"star"_qs << 4 << true << QList<int>{5, 4, 2, 3} << 5 << ahead;
            QTest::addRow("%s no match%s", type, when)
                << false << t << u"zzz"_qs << 3 << false << QList<int>{} << 0 << ahead;
        }
        // Positions 0 (the missing number) sort first as NULL numbers do.
        QTest::addRow("m3u all%s", when) << true << u"live"_qs << u"star"_qs << -1 << false << all << 6 << ahead;
        QTest::addRow("m3u first three%s", when)
            << true << u"live"_qs << u"Star"_qs << 3 << false << all.mid(0, 3) << 6 << ahead;
        QTest::addRow("m3u hidden in the way%s", when)
            << true << u"live"_qs << u"star"_qs << 4 << true << QList<int>{5, 4, 2, 3} << 5 << ahead;
        QTest::addRow("m3u movies%s", when)
            << true << u"movie"_qs << u"star"_qs << -1 << false << QList<int>{} << 0 << ahead;
    }
}

void TstPlaylistDbSearch::catalogueOrder()
{
    QFETCH(bool, m3u);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, hide);
    QFETCH(QList<int>, expected);
    QFETCH(int, total);
    QFETCH(bool, ahead);

    PlaylistDb &db = m3u ? m_m3u : m_xtream;
    PlaylistDb::CategoryFilter filter;
    filter.isXtreamKind = !m3u;
    if (hide) {
        filter.hiddenLive = {kHiddenCategory};
        filter.hiddenVod = {kHiddenCategory};
        filter.hiddenSeries = {kHiddenCategory};
        filter.hiddenM3u = {m_hiddenGroup};
    }
    db.setCategoryFilter(filter);
    // Steps of one end on a row without a number and within equal numbers.
    if (ahead)
        QVERIFY(readNamesAhead(db, type, 1));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, type, limit), m3u), expected);
    QCOMPARE(db.searchContentCount(text, type), total);
    int counted = 0;
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, type, limit, &counted), m3u), expected);
    QCOMPARE(counted < 0 ? db.searchContentCount(text, type) : counted, total);
    // Only a search whose rows reach the limit may leave the count to be made.
    QVERIFY(counted >= 0 || expected.size() == limit);
}

void TstPlaylistDbSearch::sameAsPlainQuery_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");

    const char *const texts[] = {
        "creme",
        "CRÈME",
        "crème brûlée",
        "\"Crème\"",
        "\"CREME\"",
        "\"creme\"",
        "brulee",
        "strasse",
        "STRASSE 1",
        "\"Straße\"",
        "\"aße\"",
        "lodz",
        "łódź harb",
        "\"Łódź\"",
        "100%",
        "0% d",
        "% dr",
        "snake_c",
        "e_c",
        "_ca",
        "h\\sl",
        "back\\",
        "\"this\"",
        "e \"th",
        "orsted",
        "konigin",
        "königin",
        "ＦＵＬ",
        "full",
        "aeon",
        "æon",
        "\"Æon\"",
        "nul",
        "no such name",
        "ght",
        "common",
        "common title 1",
        "COMMON TITLE 24",
        "common title 2499",
        "mmon title 2",
        "title 2",
        "\"Title 2\"",
        "\"Common\"",
    };
    for (const char *text : texts) {
        for (const int limit : {-1, 3})
            QTest::addRow("%s, limit %d", text, limit) << QString::fromUtf8(text) << limit;
    }
}

void TstPlaylistDbSearch::sameAsPlainQuery()
{
    QFETCH(QString, text);
    QFETCH(int, limit);

    const QList<int> expected = plainSearch(m_wild, text, limit);
    const int total = int(plainSearch(m_wild, text, -1).size());
    QCOMPARE(playlistdbsearchIdsOf(m_wild.searchContent(text, u"movie"_qs, limit), false), expected);
    QCOMPARE(m_wild.searchContentCount(text, u"movie"_qs), total);
    int counted = 0;
    QCOMPARE(playlistdbsearchIdsOf(m_wild.searchContent(text, u"movie"_qs, limit, &counted), false), expected);
    QCOMPARE(counted < 0 ? m_wild.searchContentCount(text, u"movie"_qs) : counted, total);
    QVERIFY(m_wildAhead.readSearchNamesAhead(u"movie"_qs, 0));
    QCOMPARE(playlistdbsearchIdsOf(m_wildAhead.searchContent(text, u"movie"_qs, limit), false), expected);
    counted = 0;
    QCOMPARE(playlistdbsearchIdsOf(m_wildAhead.searchContent(text, u"movie"_qs, limit, &counted), false), expected);
    QCOMPARE(counted < 0 ? m_wildAhead.searchContentCount(text, u"movie"_qs) : counted, total);
    // The count's statement is whole in itself: another connection to the file
    // answers it alike.
    QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"other-reader"_qs);
    other.setDatabaseName(m_wild.databasePath());
    QVERIFY(other.open());
    QCOMPARE(PlaylistDb::runCountQuery(other, m_wild.searchCountQuery(text, u"movie"_qs)), total);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"other-reader"_qs);
}

void TstPlaylistDbSearch::indexDroppedWhileOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    // Whether the same search ran before the drop, so that its statements
    // were prepared against the index.
    QTest::addColumn<bool>("searchedBefore");
    for (const bool before : {false, true}) {
        const char *when = before ? " after a search" : "";
        QTest::addRow("few matches%s", when) << u"crème"_qs << -1 << before;
        QTest::addRow("phrase%s", when) << u"\"Straße\""_qs << -1 << before;
        QTest::addRow("common matches%s", when) << u"common title"_qs << 3 << before;
    }
}

// A writer whose index refresh failed drops the index on its own connection; a
// catalogue opened before goes on finding rows and counting them.
void TstPlaylistDbSearch::indexDroppedWhileOpen()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, searchedBefore);

    PlaylistDb db;
    QVERIFY(db.open(4, u"search-dropped-%1"_qs.arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'-')));
    QVERIFY(db.upsertVodStreams(wildMovies()));
    const QList<int> expected = plainSearch(db, text, limit);
    const int total = int(plainSearch(db, text, -1).size());
    QVERIFY(total > 0);
    if (searchedBefore)
        QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, limit), false), expected);
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"dropping-writer"_qs);
        writer.setDatabaseName(db.databasePath());
        QVERIFY(writer.open());
        QVERIFY(fixture::exec(writer, u"DROP TABLE vod_streams_search"_qs));
        writer.close();
    }
    QSqlDatabase::removeDatabase(u"dropping-writer"_qs);

    int counted = 0;
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, limit, &counted), false), expected);
    QCOMPARE(counted < 0 ? db.searchContentCount(text, u"movie"_qs) : counted, total);
    QCOMPARE(db.searchContentCount(text, u"movie"_qs), total);
}

// The search keeps its statements prepared between searches: rows written since,
// a playlist kind set since and another file opened since are all seen.
void TstPlaylistDbSearch::keptStatementsFollowTheFile()
{
    PlaylistDb db;
    QVERIFY(db.open(5, u"search-kept"_qs));
    QVERIFY(db.upsertVodStreams(wildMovies()));
    for (const QString &text : {u"crème"_qs, u"common title"_qs})
        QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, 5), false), plainSearch(db, text, 5));

    QList<storage::VodStreamRow> more = wildMovies();
    more << fixture::movie(5000, 0, u"Crème Nouvelle"_qs, {1});
    more.last().num = -1; // first in the catalogue order
    more << fixture::movie(5001, 0, u"Common Title Zero"_qs, {1});
    more.last().num = -1;
    QVERIFY(db.upsertVodStreams(more));
    for (const QString &text : {u"crème"_qs, u"common title"_qs}) {
        const QList<int> found = playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, 5), false);
        QCOMPARE(found, plainSearch(db, text, 5));
        QVERIFY(found.contains(5000) || found.contains(5001));
    }

    QVERIFY(db.setMeta(u"kind"_qs, u"m3u"_qs));
    QVERIFY(db.searchContent(u"crème"_qs, u"movie"_qs, 5).isEmpty());

    QVERIFY(db.open(6, u"search-kept-other"_qs));
    QVERIFY(db.upsertVodStreams({fixture::movie(7, 0, u"Crème Seule"_qs, {1})}));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 5), false), QList<int>{7});
}

// Names read ahead stand only as long as the file and the filter do: a write
// between two steps starts the reading over, a write after it sends the search
// back to the file until they are read again, and so does another filter.
void TstPlaylistDbSearch::namesReadAheadFollowTheFile()
{
    PlaylistDb db;
    QVERIFY(db.open(7, u"search-names-ahead"_qs));
    QList<storage::VodStreamRow> movies = wildMovies();
    // Equal numbers and names: steps of one end within them.
    for (int i = 0; i < 3; ++i) {
        movies << fixture::movie(6000 + i, 0, u"Twin Peak"_qs, {1});
        movies.last().num = 7;
    }
    QVERIFY(db.upsertVodStreams(movies));
    QVERIFY(readNamesAhead(db, u"movie"_qs, 1));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"twin"_qs, u"movie"_qs, -1), false),
             (QList<int>{6000, 6001, 6002}));
    QVERIFY(db.setMeta(u"names"_qs, u"stale"_qs));
    QVERIFY(!db.readSearchNamesAhead(u"movie"_qs, 100));

    movies << fixture::movie(5000, 0, u"Crème Nouvelle"_qs, {1});
    movies.last().num = -1; // first in the catalogue order
    QVERIFY(db.upsertVodStreams(movies));
    QVERIFY(readNamesAhead(db, u"movie"_qs, 100));
    for (const QString &text : {u"crème"_qs, u"common title 1"_qs}) {
        for (const int limit : {-1, 5})
            QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, limit), false),
                     plainSearch(db, text, limit));
    }
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 1), false), QList<int>{5000});

    movies << fixture::movie(5001, 0, u"Crème Dernière"_qs, {2});
    movies.last().num = -2;
    QVERIFY(db.upsertVodStreams(movies));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 1), false), QList<int>{5001});
    QVERIFY(!db.readSearchNamesAhead(u"movie"_qs, 0));
    QVERIFY(readNamesAhead(db, u"movie"_qs, 100));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 2), false), (QList<int>{5001, 5000}));

    PlaylistDb::CategoryFilter filter;
    filter.hiddenVod = {2};
    db.setCategoryFilter(filter);
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 1), false), QList<int>{5000});
    QVERIFY(!db.readSearchNamesAhead(u"movie"_qs, 0));
    QVERIFY(readNamesAhead(db, u"movie"_qs, 100));
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(u"crème"_qs, u"movie"_qs, 1), false), QList<int>{5000});
}

void TstPlaylistDbSearch::namesReadAheadMatchAsLikeDoes_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"abc", "b", "tail", "x", "xa", "mixed", "st"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// Folded names written by other means than this program's writers: ASCII
// capitals (which LIKE folds) and a NUL (past which LIKE does not read).
void TstPlaylistDbSearch::namesReadAheadMatchAsLikeDoes()
{
    QFETCH(QString, text);

    PlaylistDb db;
    QVERIFY(db.open(8, u"search-names-like"_qs));
    QVERIFY(db.upsertVodStreams({fixture::movie(1, 0, u"one"_qs, {1}), fixture::movie(2, 0, u"two"_qs, {1}),
                                 fixture::movie(3, 0, u"three"_qs, {1}), fixture::movie(4, 0, u"four"_qs, {1})}));
    const QSqlDatabase connection = fixture::connectionOf(db);
    QVERIFY(fixture::exec(connection, u"UPDATE vod_streams SET folded_name = 'AbC MiXed' WHERE stream_id = 1"_qs));
    QVERIFY(fixture::exec(connection,
                          u"UPDATE vod_streams SET folded_name = 'x' || char(0) || 'abc tail' WHERE stream_id = 2"_qs));
    QVERIFY(fixture::exec(connection, u"UPDATE vod_streams SET folded_name = NULL WHERE stream_id = 3"_qs));
    QVERIFY(fixture::exec(connection, u"UPDATE vod_streams SET folded_name = 'xabc st' WHERE stream_id = 4"_qs));
    QVERIFY(readNamesAhead(db, u"movie"_qs));

    const QList<int> expected = plainSearch(db, text, -1);
    int counted = 0;
    QCOMPARE(playlistdbsearchIdsOf(db.searchContent(text, u"movie"_qs, -1, &counted), false), expected);
    QCOMPARE(counted, int(expected.size()));
}

QTEST_GUILESS_MAIN(TstPlaylistDbSearch)
#include "tst_playlistdbsearch.moc"
