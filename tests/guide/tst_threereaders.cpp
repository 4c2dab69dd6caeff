// The three XMLTV readers (the guide cache's, the full and the light one) read
// the same start and stop times to the same instant, or all leave them unread,
// on a machine whose own time zone is far from UTC, and so keep the same
// programmes.

#include <time.h>

#include <QTest>

#include "guide/xmltvparseresult.h"
#include "xmltv/compacttime.h"
#include "xmltv/epg.h"
#include "xmltv/epglite.h"

namespace {

constexpr qint64 kJulyNoon = 1719835200;    // 2024-07-01 12:00:00 UTC
constexpr qint64 kJanuaryNoon = 1704110400; // 2024-01-01 12:00:00 UTC
constexpr qint64 kUnread = -1;

QString threereadersS(const char *text)
{
    return QString::fromUtf8(text);
}

// The zone abbreviations guides write, each with its offset east of UTC in
// minutes: standard time and summer time, each the same on every date.
struct ZoneName {
    const char *name;
    int minutes;
};
constexpr ZoneName kZoneNames[] = {
    {"GMT", 0},    {"BST", 60},   {"WET", 0},    {"WEST", 60},   {"CET", 60},    {"MET", 60},   {"MEZ", 60},
    {"CEST", 120}, {"MEST", 120}, {"MESZ", 120}, {"EET", 120},   {"EEST", 180},  {"MSK", 180},  {"MSD", 240},
    {"NST", -210}, {"NDT", -150}, {"ADT", -180}, {"EST", -300},  {"EDT", -240},  {"CDT", -300}, {"MST", -420},
    {"MDT", -360}, {"PST", -480}, {"PDT", -420}, {"AKST", -540}, {"AKDT", -480}, {"HST", -600}, {"HDT", -540},
    {"ACST", 570}, {"ACDT", 630}, {"AEST", 600}, {"AEDT", 660},  {"NZST", 720},  {"NZDT", 780},
};

// One programme with the time as its start and stop, then one that every
// reader reads, so that a left-out programme leaves the reading going.
QByteArray documentWith(const QString &time)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<programme channel=\"a\" start=\"" + time.toUtf8()
           + "\" stop=\"" + time.toUtf8()
           + "\"><title>A</title></programme>\n"
             "<programme channel=\"b\" start=\"20240101120000 +0000\"><title>B</title></programme>\n</tv>\n";
}

} // namespace

class TstThreeReaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameInstant_data();
    void sameInstant();
    void everyZoneNameIsInTheTable();

private:
    QByteArray m_previousTz;
};

void TstThreeReaders::initTestCase()
{
    // A machine zone with summer time and an offset all year, so that a time
    // read as local time shows.
    m_previousTz = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
}

void TstThreeReaders::cleanupTestCase()
{
    if (m_previousTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_previousTz);
    tzset();
}

void TstThreeReaders::sameInstant_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<bool>("zoneUnknown"); // unread for its zone, not its digits

    // No zone, "Z" and numeric offsets, in 14 and 12 digits.
    QTest::newRow("no zone") << threereadersS("20240701120000") << kJulyNoon << false;
    QTest::newRow("no zone, winter") << threereadersS("20240101120000") << kJanuaryNoon << false;
    QTest::newRow("twelve digits") << threereadersS("202407011200") << kJulyNoon << false;
    QTest::newRow("Z") << threereadersS("20240701120000 Z") << kJulyNoon << false;
    QTest::newRow("z, twelve digits") << threereadersS("202407011200 z") << kJulyNoon << false;
    QTest::newRow("numeric offset") << threereadersS("20240701120000 +0100") << kJulyNoon - 3600 << false;
    QTest::newRow("offset without blank") << threereadersS("20240701120000+0100") << kJulyNoon - 3600 << false;
    QTest::newRow("negative half-hour offset")
        << threereadersS("20240101120000 -0530") << kJanuaryNoon + 19800 << false;
    QTest::newRow("offset with colon") << threereadersS("20240701120000 +05:45") << kJulyNoon - 20700 << false;
    QTest::newRow("offset in hours") << threereadersS("20240701120000 -03") << kJulyNoon + 10800 << false;
    QTest::newRow("twelve digits and offset") << threereadersS("202401011200 +1000") << kJanuaryNoon - 36000 << false;
    QTest::newRow("fourteen digits and zero offset") << threereadersS("20240701120000 +0000") << kJulyNoon << false;

    // Every abbreviation, in summer and in winter, 14 and 12 digits: always
    // its own offset.
    for (const ZoneName &zone : kZoneNames) {
        const qint64 offset = qint64(zone.minutes) * 60;
        const QString name = threereadersS(zone.name);
        QTest::addRow("%s in summer", zone.name) << u"20240701120000 " + name << kJulyNoon - offset << false;
        QTest::addRow("%s in winter", zone.name) << u"20240101120000 " + name << kJanuaryNoon - offset << false;
        QTest::addRow("%s, twelve digits", zone.name) << u"202401011200 " + name << kJanuaryNoon - offset << false;
    }
    QTest::newRow("name without blank") << threereadersS("20240701120000PST") << kJulyNoon + 8 * 3600 << false;

    // Qt's names for UTC, and the regions of the time-zone database with
    // their summer time.
    QTest::newRow("UTC") << threereadersS("20240701120000 UTC") << kJulyNoon << false;
    QTest::newRow("UTC with offset") << threereadersS("20240101120000 UTC+01:00") << kJanuaryNoon - 3600 << false;
    QTest::newRow("US/Eastern in summer") << threereadersS("20240701120000 US/Eastern") << kJulyNoon + 14400 << false;
    QTest::newRow("US/Eastern in winter")
        << threereadersS("20240101120000 US/Eastern") << kJanuaryNoon + 18000 << false;
    QTest::newRow("Europe/London in summer")
        << threereadersS("20240701120000 Europe/London") << kJulyNoon - 3600 << false;
    QTest::newRow("Europe/London in winter") << threereadersS("20240101120000 Europe/London") << kJanuaryNoon << false;
    QTest::newRow("Australia/Sydney in summer")
        << threereadersS("20240101120000 Australia/Sydney") << kJanuaryNoon - 11 * 3600 << false;
    QTest::newRow("Australia/Sydney in winter")
        << threereadersS("202407011200 Australia/Sydney") << kJulyNoon - 10 * 3600 << false;

    // ISO 8601, which no reader takes for local time.
    QTest::newRow("iso with Z") << threereadersS("2024-07-01T12:00:00Z") << kJulyNoon << false;
    QTest::newRow("iso with offset") << threereadersS("2024-07-01T14:00:00+02:00") << kJulyNoon << false;
    QTest::newRow("iso without zone") << threereadersS("2024-01-01T12:00:00") << kJanuaryNoon << false;
    QTest::newRow("iso with blanks around") << threereadersS(" 2024-07-01T12:00:00Z ") << kJulyNoon << false;

    // Unread by all three, and left out by all three.
    QTest::newRow("unknown name") << threereadersS("20240701120000 XYZ") << kUnread << true;
    QTest::newRow("abbreviation in lower case") << threereadersS("20240701120000 cest") << kUnread << true;
    QTest::newRow("ambiguous IST") << threereadersS("20240701120000 IST") << kUnread << true;
    QTest::newRow("ambiguous CST") << threereadersS("20240101120000 CST") << kUnread << true;
    QTest::newRow("ambiguous AST") << threereadersS("20240101120000 AST") << kUnread << true;
    QTest::newRow("garbage") << threereadersS("tomorrow at noon") << kUnread << false;
    QTest::newRow("date only") << threereadersS("20240701") << kUnread << false;
    QTest::newRow("thirteen digits") << threereadersS("2024070112000") << kUnread << false;
    QTest::newRow("month 13") << threereadersS("20241301120000 +0100") << kUnread << false;
    QTest::newRow("iso day 32") << threereadersS("2024-07-32T12:00:00Z") << kUnread << false;
    QTest::newRow("empty") << QString() << kUnread << false;
}

void TstThreeReaders::sameInstant()
{
    QFETCH(QString, time);
    QFETCH(qint64, utc);
    QFETCH(bool, zoneUnknown);
    const QByteArray xml = documentWith(time);
    const bool read = utc != kUnread;

    // The guide cache: the row, or the programme skipped and counted.
    const guide::XmltvParseResult cache = guide::parseXmltv(xml, {});
    QVERIFY(!cache.xmlError);
    QCOMPARE(cache.programmes.size(), read ? 2 : 1);
    if (read) {
        QCOMPARE(cache.programmes.constFirst().startUtc, utc);
        QCOMPARE(cache.programmes.constFirst().stopUtc, std::optional<qint64>(utc));
    }
    QCOMPARE(cache.skippedNoTimezone, read || !zoneUnknown ? 0 : 1);
    QCOMPARE(cache.skippedUnparseable, read || zoneUnknown ? 0 : 1);

    // The full record: the programme with both times, or left out and counted.
    const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml);
    QVERIFY(!epg.xmlError);
    QCOMPARE(epg.programmes.size(), read ? 2 : 1);
    QCOMPARE(epg.skippedProgrammes, read ? 0 : 1);
    if (read) {
        const xtreamcodes::EPG::Programme &programme = epg.programmes.constFirst();
        QCOMPARE(programme.start.toSecsSinceEpoch(), utc);
        QVERIFY(programme.stop);
        QCOMPARE(programme.stop->toSecsSinceEpoch(), utc);
    }

    // The light record: the programme with both times in UTC, or left out.
    const xtreamcodes::EpgLite lite = xtreamcodes::parseEpgLite(xml);
    QCOMPARE(lite.programmes.size(), read ? 2 : 1);
    if (read) {
        const xtreamcodes::EpgLite::Programme &programme = lite.programmes.constFirst();
        QVERIFY(programme.start && programme.stop);
        QCOMPARE(programme.start->timeSpec(), Qt::UTC);
        QCOMPARE(programme.start->toSecsSinceEpoch(), utc);
        QCOMPARE(programme.stop->toSecsSinceEpoch(), utc);
    }
    QCOMPARE(lite.programmes.constLast().channel, threereadersS("b"));
}

void TstThreeReaders::everyZoneNameIsInTheTable()
{
    // The readers know exactly the abbreviations the table above checks.
    QStringList tested;
    for (const ZoneName &zone : kZoneNames)
        tested.append(threereadersS(zone.name));
    QStringList known = guide::compacttime::namedOffsetNames();
    tested.sort();
    known.sort();
    QCOMPARE(known, tested);
}

QTEST_GUILESS_MAIN(TstThreeReaders)
#include "tst_threereaders.moc"
