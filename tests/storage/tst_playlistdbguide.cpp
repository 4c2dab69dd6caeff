// Guide programme queries: running now (start inclusive, end exclusive), next,
// running on every channel at once, and the programmes overlapping a window;
// every read picks the same programme on now however a guide's programmes
// overlap, and never one that ends before it begins or as it begins, which the
// window still lists where it starts.

#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"

using storage::EpgProgrammeRow;
using storage::PlaylistDb;

namespace {

// Loads one hand-made guide into a playlist database and checks what the read calls answer about
// it. The rows are written once, with plain SQL, and the test functions after that only read, so
// they share one database and do not depend on one another's order. Programmes overlap, lack an
// end, begin together or end too early, so a query has to rank candidates and not merely find one.
// Two table-driven tests pin single answers by title, and a third compares the read calls with
// each other.
constexpr qint64 kTen = 10 * 3600;
constexpr qint64 kEleven = 11 * 3600;
constexpr qint64 kNoon = 12 * 3600;
// 409,968,000 seconds, so the filler row covers the other times used here. The product is computed
// as int and still fits before it widens to qint64.
constexpr qint64 kThirteenYears = 13 * 365 * 86400;

// A missing row becomes a visible marker, because a stored programme may have an empty title, as
// the one on "nulls" does.
QString titleOf(const std::optional<EpgProgrammeRow> &row)
{
    return row ? row->title : u"<none>"_qs;
}

// Keeps the order of the rows, so comparing the list also checks how the query sorts.
QStringList titlesOf(const QList<EpgProgrammeRow> &rows)
{
    QStringList titles;
    for (const EpgProgrammeRow &row : rows)
        titles << row.title;
    return titles;
}

} // namespace

// Qt Test runs the private slots in declaration order, initTestCase before the rest, and repeats a
// slot for each row that its _data partner adds.
class TstPlaylistDbGuide : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void currentAndNext_data();
    void currentAndNext();
    void everyReadPicksTheSameProgramme();
    void window_data();
    void window();
    void columnsAsStored();

private:
    // Declared before m_db, so it is built first and destroyed last: the database lives wholly
    // inside it.
    testsupport::TestEnvironment m_env;
    PlaylistDb m_db;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs on half a guide.
void TstPlaylistDbGuide::initTestCase()
{
    QVERIFY(m_db.open(1, u"guide"_qs));
    const QSqlDatabase connection = fixture::connectionOf(m_db);
    const QString insert = u"INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) "
                           "VALUES (?, ?, ?, ?, ?)"_qs;
    // A typed null QVariant is bound as SQL NULL; a 0 or an empty string would be stored as a
    // value.
    const QVariant noStop(QMetaType::fromType<qint64>());
    const QVariant noText(QMetaType::fromType<QString>());
    const QList<QVariantList> rows = {
        {u"c"_qs, kTen, kEleven, u"Morning"_qs, u"News at ten"_qs},
        {u"c"_qs, kEleven, kNoon, u"Noon"_qs, noText},
        // An earlier programme without an end overlaps a later one.
        {u"open"_qs, 1000, noStop, u"Forever"_qs, noText},
        {u"open"_qs, 2000, 3000, u"Later"_qs, noText},
        // Two programmes with the same start.
        {u"same"_qs, 500, 1500, u"A"_qs, noText},
        {u"same"_qs, 500, 1500, u"B"_qs, noText},
        {u"nulls"_qs, 100, 200, noText, noText},
        // A filler of thirteen years under the real programmes, one laid over
        // another, two that begin together, one that ends before it begins and
        // one that ends as it begins, as guides give them.
        {u"filler"_qs, 0, kThirteenYears, u"Filler"_qs, noText},
        {u"filler"_qs, 1000, 2000, u"Regular"_qs, noText},
        {u"filler"_qs, 1500, 1800, u"Inserted"_qs, noText},
        {u"filler"_qs, 2100, 2050, u"Backwards"_qs, noText},
        {u"filler"_qs, 2150, 2150, u"No time"_qs, noText},
        {u"filler"_qs, 2200, 2300, u"After"_qs, noText},
        {u"filler"_qs, 3000, 3600, u"Long"_qs, noText},
        {u"filler"_qs, 3000, 3100, u"Short"_qs, noText},
    };
    for (const QVariantList &row : rows)
        QVERIFY(fixture::exec(connection, insert, row));
}

// A programme is on when start <= t < stop, or when it has begun and has no stop. Among several,
// the latest start wins, then the earlier stop, then the title. Next is the earliest start after t
// with the same tie-breaks, passing over programmes without time on air.
void TstPlaylistDbGuide::currentAndNext_data()
{
    QTest::addColumn<QString>("channel");
    // Qt Test wants a cell to have exactly its column's type, hence the qint64 casts around plain
    // literals in the rows.
    QTest::addColumn<qint64>("t");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::newRow("at start") << u"c"_qs << kTen << u"Morning"_qs << u"Noon"_qs;
    QTest::newRow("last second") << u"c"_qs << kEleven - 1 << u"Morning"_qs << u"Noon"_qs;
    // At 39600 Morning stops and Noon starts; the exclusive stop and the inclusive start leave one
    // answer, with no gap.
    QTest::newRow("end is exclusive") << u"c"_qs << kEleven << u"Noon"_qs << u"<none>"_qs;
    QTest::newRow("before the first") << u"c"_qs << kTen - 1 << u"<none>"_qs << u"Morning"_qs;
    QTest::newRow("after the last") << u"c"_qs << kNoon << u"<none>"_qs << u"<none>"_qs;
    QTest::newRow("open end from its start") << u"open"_qs << qint64(1000) << u"Forever"_qs << u"Later"_qs;
    // At 2500 both run, Forever since 1000 and Later since 2000. Nothing starts after 2500, so
    // there is no next.
    QTest::newRow("later start wins") << u"open"_qs << qint64(2500) << u"Later"_qs << u"<none>"_qs;
    QTest::newRow("open end runs on") << u"open"_qs << qint64(999999) << u"Forever"_qs << u"<none>"_qs;
    QTest::newRow("filler before the first") << u"filler"_qs << qint64(500) << u"Filler"_qs << u"Regular"_qs;
    QTest::newRow("laid over the filler") << u"filler"_qs << qint64(1200) << u"Regular"_qs << u"Inserted"_qs;
    // At 1600 three programmes run, begun at 0, 1000 and 1500, and the last begun wins. Next
    // passes over the starts at 2100 and 2150, which have no time on air, and reaches 2200.
    QTest::newRow("laid over that") << u"filler"_qs << qint64(1600) << u"Inserted"_qs << u"After"_qs;
    // Inserted stops at 1800 and is off at that second, while Regular lasts until 2000 and comes
    // back.
    QTest::newRow("the one beneath again") << u"filler"_qs << qint64(1800) << u"Regular"_qs << u"After"_qs;
    QTest::newRow("backwards never next") << u"filler"_qs << qint64(2000) << u"Filler"_qs << u"After"_qs;
    // 2090 lies between the stop at 2050 and the start at 2100, so neither end may bring this
    // programme in.
    QTest::newRow("backwards never now") << u"filler"_qs << qint64(2090) << u"Filler"_qs << u"After"_qs;
    QTest::newRow("no time never now") << u"filler"_qs << qint64(2150) << u"Filler"_qs << u"After"_qs;
    // Both begin at 3000; the stop at 3100 sorts before the one at 3600.
    QTest::newRow("same start, ends first is next") << u"filler"_qs << qint64(2500) << u"Filler"_qs << u"Short"_qs;
    QTest::newRow("same start, ends first is now") << u"filler"_qs << qint64(3050) << u"Short"_qs << u"<none>"_qs;
    QTest::newRow("same start, the other after") << u"filler"_qs << qint64(3100) << u"Long"_qs << u"<none>"_qs;
    QTest::newRow("filler to its end") << u"filler"_qs << kThirteenYears - 1 << u"Filler"_qs << u"<none>"_qs;
    QTest::newRow("same start and stop, by title") << u"same"_qs << qint64(600) << u"A"_qs << u"<none>"_qs;
    QTest::newRow("empty channel id") << QString() << kTen << u"<none>"_qs << u"<none>"_qs;
    QTest::newRow("unknown channel") << u"nope"_qs << kTen << u"<none>"_qs << u"<none>"_qs;
}

void TstPlaylistDbGuide::currentAndNext()
{
    QFETCH(QString, channel);
    QFETCH(qint64, t);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QCOMPARE(titleOf(m_db.currentProgramme(channel, t)), current);
    QCOMPARE(titleOf(m_db.nextProgramme(channel, t)), next);
}

void TstPlaylistDbGuide::everyReadPicksTheSameProgramme()
{
    // The whole guide, the named channels and the one channel: the same
    // programme on now, whatever overlaps it; what the next read calls next is
    // what the now read calls now when it begins.
    const QStringList channels{u"c"_qs, u"open"_qs, u"same"_qs, u"nulls"_qs, u"filler"_qs};
    // Adds an unknown id, an empty one and a repeated one to the real channels; none of them may
    // add an entry to the result.
    const QStringList named{u"c"_qs, u"open"_qs, u"same"_qs, u"nulls"_qs, u"filler"_qs, u"nope"_qs, QString(), u"c"_qs};
    for (const qint64 t : {qint64(50), qint64(150), qint64(500), qint64(600), qint64(1600), qint64(1900), qint64(2090),
                           qint64(2500), qint64(3050), kTen + 5, kEleven, qint64(999999)}) {
        const QHash<QString, EpgProgrammeRow> whole = m_db.currentProgrammesForAllChannels(t);
        const QHash<QString, EpgProgrammeRow> some = m_db.currentProgrammesFor(named, t);
        for (const QString &channel : channels) {
            const QString at = u"%1 at %2"_qs.arg(channel).arg(t);
            const std::optional<EpgProgrammeRow> one = m_db.currentProgramme(channel, t);
            // A channel with nothing on must be absent from the hash, not present with an empty
            // row.
            QVERIFY2(whole.contains(channel) == one.has_value(), qPrintable(at));
            QVERIFY2(some.contains(channel) == one.has_value(), qPrintable(at));
            if (one) {
                QVERIFY2(whole.value(channel) == *one, qPrintable(at));
                QVERIFY2(some.value(channel) == *one, qPrintable(at));
            }
            if (const std::optional<EpgProgrammeRow> next = m_db.nextProgramme(channel, t)) {
                QVERIFY2(next->startUtc > t, qPrintable(at));
                QVERIFY2(!next->stopUtc || *next->stopUtc > next->startUtc, qPrintable(at));
                // Holds only while both reads break ties alike: on "filler" at 2500 next is Short
                // at 3000, and asking for 3000 must choose Short over Long too.
                QVERIFY2(m_db.currentProgramme(channel, next->startUtc) == next, qPrintable(at));
            }
        }
        // The loop looks up known channels only; the equal key counts show that the extra names
        // brought in no entry.
        QCOMPARE(some.keys().size(), whole.keys().size());
    }
    QCOMPARE(m_db.currentProgrammesForAllChannels(2500).value(u"open"_qs).title, u"Later"_qs);
    // At 50 only the filler has begun; the earliest of the others starts at 100.
    QCOMPARE(m_db.currentProgrammesForAllChannels(50).keys(), QList<QString>{u"filler"_qs});
    // An empty list of names means no channels, not the whole guide.
    QVERIFY(m_db.currentProgrammesFor({}, 2500).isEmpty());
}

// A programme with time on air is listed when it starts before the window's end and stops after
// the window's start, so one that merely touches an edge is left out. Without a stop it counts as
// running on.
void TstPlaylistDbGuide::window_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("touching end left out") << u"c"_qs << kTen << kEleven << QStringList{u"Morning"_qs};
    QTest::newRow("touching start left out") << u"c"_qs << kEleven << kNoon << QStringList{u"Noon"_qs};
    QTest::newRow("both, by start") << u"c"_qs << kTen - 600 << kNoon + 600 << QStringList{u"Morning"_qs, u"Noon"_qs};
    QTest::newRow("overlap inside") << u"c"_qs << kTen + 60 << kTen + 120 << QStringList{u"Morning"_qs};
    // Later stopped at 3000 and is gone, but Forever has no stop and still overlaps.
    QTest::newRow("open end in every later window")
        << u"open"_qs << qint64(5000) << qint64(6000) << QStringList{u"Forever"_qs};
    QTest::newRow("open and closed") << u"open"_qs << qint64(0) << qint64(86400)
                                     << QStringList{u"Forever"_qs, u"Later"_qs};
    // A programme without time on air is listed where it starts, at the
    // window's start too, though it is never on now.
    QTest::newRow("no time on air at the window's start")
        << u"filler"_qs << qint64(2150) << qint64(2160) << QStringList{u"Filler"_qs, u"No time"_qs};
    QTest::newRow("ends before it begins, in its start's window")
        << u"filler"_qs << qint64(2100) << qint64(2110) << QStringList{u"Filler"_qs, u"Backwards"_qs};
    // One second past its start at 2150 the programme drops out, as only its start can place it in
    // a window.
    QTest::newRow("no time on air is not in a later window")
        << u"filler"_qs << qint64(2151) << qint64(2160) << QStringList{u"Filler"_qs};
    QTest::newRow("empty window") << u"c"_qs << qint64(1000) << qint64(1000) << QStringList{};
    QTest::newRow("reversed window") << u"c"_qs << qint64(2000) << qint64(1000) << QStringList{};
    QTest::newRow("empty channel id") << QString() << qint64(0) << kNoon << QStringList{};
}

void TstPlaylistDbGuide::window()
{
    QFETCH(QString, channel);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(QStringList, expected);
    QCOMPARE(titlesOf(m_db.programmesFor(channel, start, end)), expected);
}

// Follows stored values into the row's fields: a NULL description or stop becomes an empty
// optional, whereas a NULL title becomes an empty string.
void TstPlaylistDbGuide::columnsAsStored()
{
    const std::optional<EpgProgrammeRow> morning = m_db.currentProgramme(u"c"_qs, kTen);
    QVERIFY(morning);
    QCOMPARE(morning->channelId, u"c"_qs);
    QCOMPARE(morning->startUtc, kTen);
    QCOMPARE(morning->stopUtc, std::optional<qint64>(kEleven));
    QCOMPARE(morning->description, std::optional<QString>(u"News at ten"_qs));

    const std::optional<EpgProgrammeRow> nulls = m_db.currentProgramme(u"nulls"_qs, 150);
    QVERIFY(nulls);
    QVERIFY(nulls->title.isEmpty());
    QVERIFY(!nulls->description);
    // At 1000 only Forever has begun on this channel, so the row without a stop is the one
    // returned.
    QVERIFY(!m_db.currentProgramme(u"open"_qs, 1000)->stopUtc);
}

// Supplies a main with a core application and no GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstPlaylistDbGuide)
#include "tst_playlistdbguide.moc"
