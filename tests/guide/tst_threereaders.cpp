// The three XMLTV readers (the guide cache's, the full and the light one) read
// the same start and stop times to the same instant, or all leave them unread,
// on a machine whose own time zone is far from UTC.

#include <time.h>

#include <QTest>

#include "guide/xmltvparseresult.h"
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

    QTest::newRow("no zone") << threereadersS("20240701120000") << kJulyNoon << false;
    QTest::newRow("numeric offset") << threereadersS("20240701120000 +0100") << kJulyNoon - 3600 << false;
    QTest::newRow("offset without blank") << threereadersS("20240701120000+0100") << kJulyNoon - 3600 << false;
    QTest::newRow("BST") << threereadersS("20240701120000 BST") << kJulyNoon - 3600 << false;
    QTest::newRow("CEST") << threereadersS("20240701120000 CEST") << kJulyNoon - 7200 << false;
    QTest::newRow("EEST") << threereadersS("20240701120000 EEST") << kJulyNoon - 10800 << false;
    QTest::newRow("WEST") << threereadersS("20240701120000 WEST") << kJulyNoon - 3600 << false;
    QTest::newRow("GMT") << threereadersS("20240701120000 GMT") << kJulyNoon << false;
    QTest::newRow("UTC") << threereadersS("20240701120000 UTC") << kJulyNoon << false;
    QTest::newRow("US/Eastern in summer") << threereadersS("20240701120000 US/Eastern") << kJulyNoon + 14400 << false;
    QTest::newRow("US/Eastern in winter")
        << threereadersS("20240101120000 US/Eastern") << kJanuaryNoon + 18000 << false;
    QTest::newRow("Europe/London in summer")
        << threereadersS("20240701120000 Europe/London") << kJulyNoon - 3600 << false;
    QTest::newRow("twelve digits") << threereadersS("202407011200") << kJulyNoon << false;
    QTest::newRow("twelve digits and BST") << threereadersS("202407011200 BST") << kJulyNoon - 3600 << false;
    QTest::newRow("fourteen digits and zero offset") << threereadersS("20240701120000 +0000") << kJulyNoon << false;
    QTest::newRow("unknown name") << threereadersS("20240701120000 XYZ") << kUnread << true;
    QTest::newRow("abbreviation in lower case") << threereadersS("20240701120000 cest") << kUnread << true;
    QTest::newRow("garbage") << threereadersS("tomorrow at noon") << kUnread << false;
    QTest::newRow("date only") << threereadersS("20240701") << kUnread << false;
    QTest::newRow("thirteen digits") << threereadersS("2024070112000") << kUnread << false;
    QTest::newRow("month 13") << threereadersS("20241301120000 +0100") << kUnread << false;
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
    QCOMPARE(cache.programmes.size(), read ? 2 : 1);
    if (read) {
        QCOMPARE(cache.programmes.constFirst().startUtc, utc);
        QCOMPARE(cache.programmes.constFirst().stopUtc, std::optional<qint64>(utc));
    }
    QCOMPARE(cache.skippedNoTimezone, read || !zoneUnknown ? 0 : 1);
    QCOMPARE(cache.skippedUnparseable, read || zoneUnknown ? 0 : 1);

    // The full record: the programme with both times, or left out and counted.
    const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml);
    QCOMPARE(epg.programmes.size(), read ? 2 : 1);
    QCOMPARE(epg.skippedProgrammes, read ? 0 : 1);
    if (read) {
        const xtreamcodes::EPG::Programme &programme = epg.programmes.constFirst();
        QCOMPARE(programme.start.toSecsSinceEpoch(), utc);
        QVERIFY(programme.stop);
        QCOMPARE(programme.stop->toSecsSinceEpoch(), utc);
    }

    // The light record: the programme with both times in UTC, or without them.
    const xtreamcodes::EpgLite lite = xtreamcodes::parseEpgLite(xml);
    QCOMPARE(lite.programmes.size(), 2);
    const xtreamcodes::EpgLite::Programme &programme = lite.programmes.constFirst();
    QCOMPARE(programme.start.has_value(), read);
    QCOMPARE(programme.stop.has_value(), read);
    if (read) {
        QCOMPARE(programme.start->timeSpec(), Qt::UTC);
        QCOMPARE(programme.start->toSecsSinceEpoch(), utc);
        QCOMPARE(programme.stop->toSecsSinceEpoch(), utc);
    }
}

QTEST_GUILESS_MAIN(TstThreeReaders)
#include "tst_threereaders.moc"
