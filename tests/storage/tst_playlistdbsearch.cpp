// Search walks each content table in its catalogue order and stops at its
// limit. These rows are written out of that order (equal numbers, a missing
// number, a hidden category in the way), so that the order and the cut of the
// results show that they are still the catalogue's: number, then name. The
// count of a search is the number of rows it finds without a limit.

#include <QSqlDatabase>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"

using storage::ContentRow;
using storage::PlaylistDb;

namespace {

constexpr int kHiddenCategory = 99;

struct Item
{
    int id;
    std::optional<int> num; // the position of an M3U channel
    const char *name;
    int category;
};

// Written in this order; the catalogue order is 5, 4, 2, 7, 3, 1 (6 never matches).
const Item kItems[] = {
    {1, 30, "Beta star", 1},  {2, 10, "Zeta star", 1},  {3, 20, "Alpha star", 1},  {4, 10, "Alpha star", 1},
    {5, std::nullopt, "Delta star", 1}, {6, 20, "Gamma", 1}, {7, 15, "Omega star", kHiddenCategory},
};

QList<int> idsOf(const QList<ContentRow> &rows, bool m3u)
{
    QList<int> ids;
    for (const ContentRow &row : rows)
        ids << (m3u ? row.name.section(u'#', 1).toInt() : row.xtreamId);
    return ids;
}

} // namespace

class TstPlaylistDbSearch : public QObject
{
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    PlaylistDb m_xtream;
    PlaylistDb m_m3u;
    int m_hiddenGroup = 0;

private slots:
    void initTestCase();
    void catalogueOrder_data();
    void catalogueOrder();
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

    const QList<int> all{5, 4, 2, 7, 3, 1};
    for (const char *type : {"live", "movie", "series"}) {
        const QString t = QString::fromLatin1(type);
        QTest::addRow("%s all", type) << false << t << u"star"_qs << -1 << false << all << 6;
        QTest::addRow("%s first three", type) << false << t << u"STAR"_qs << 3 << false << all.mid(0, 3) << 6;
        QTest::addRow("%s phrase", type) << false << t << u"\"star\""_qs << 5 << false << all.mid(0, 5) << 6;
        QTest::addRow("%s phrase of two words", type) << false << t << u"\"Alpha star\""_qs << -1 << false
                                                      << QList<int>{4, 3} << 2;
        QTest::addRow("%s hidden in the way", type) << false << t << u"star"_qs << 4 << true
                                                    << QList<int>{5, 4, 2, 3} << 5;
        QTest::addRow("%s no match", type) << false << t << u"zzz"_qs << 3 << false << QList<int>{} << 0;
    }
    // Positions 0 (the missing number) sort first as NULL numbers do.
    QTest::newRow("m3u all") << true << u"live"_qs << u"star"_qs << -1 << false << all << 6;
    QTest::newRow("m3u first three") << true << u"live"_qs << u"Star"_qs << 3 << false << all.mid(0, 3) << 6;
    QTest::newRow("m3u hidden in the way") << true << u"live"_qs << u"star"_qs << 4 << true
                                           << QList<int>{5, 4, 2, 3} << 5;
    QTest::newRow("m3u movies") << true << u"movie"_qs << u"star"_qs << -1 << false << QList<int>{} << 0;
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
    QCOMPARE(idsOf(db.searchContent(text, type, limit), m3u), expected);
    QCOMPARE(db.searchContentCount(text, type), total);
}

QTEST_GUILESS_MAIN(TstPlaylistDbSearch)
#include "tst_playlistdbsearch.moc"
