// The three XMLTV readers (the guide cache's, the full and the light one) read
// the same start and stop times to the same instant, or all leave them unread,
// on a machine whose own time zone is far from UTC, and so keep the same
// programmes; all three keep every programme they meet, one that ends as it
// starts or before it starts included; all three refuse a document with a
// single token past the bound, and read a large one of usual tokens.

#include <time.h>

#include <stdexcept>

#include <QBuffer>
#include <QTest>

#include "guide/xmltvparseresult.h"
#include "longtokenguide.h"
#include "xmltv/compacttime.h"
#include "xmltv/epg.h"
#include "xmltv/epglite.h"

namespace {

constexpr qint64 kJulyNoon = 1719835200;    // 2024-07-01 12:00:00 UTC
constexpr qint64 kJanuaryNoon = 1704110400; // 2024-01-01 12:00:00 UTC
constexpr qint64 kUnread = -1;
constexpr qint64 kHalfPastEleven = 1704108600; // 2024-01-01 11:30:00 UTC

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

// One programme with the time as its start, one that began long before with
// the time as its stop, then one that every reader reads, so that a left-out
// programme leaves the reading going.
QByteArray documentWith(const QString &time)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<programme channel=\"a\" start=\"" + time.toUtf8()
           + "\"><title>A</title></programme>\n"
             "<programme channel=\"s\" start=\"19990101000000 +0000\" stop=\""
           + time.toUtf8()
           + "\"><title>S</title></programme>\n"
             "<programme channel=\"b\" start=\"20240101120000 +0000\"><title>B</title></programme>\n</tv>\n";
}

// One programme of channel "a" with the start and stop given (no stop
// attribute when it is empty), between two that every reader keeps.
QByteArray programmeBetween(const char *start, const char *stop)
{
    QByteArray xml = "<tv>\n<programme channel=\"first\" start=\"20240101100000 +0000\" "
                     "stop=\"20240101110000 +0000\"><title>First</title></programme>\n"
                     "<programme channel=\"a\" start=\"";
    xml += start;
    xml += '"';
    if (*stop)
        xml += QByteArray(" stop=\"") + stop + '"';
    xml += "><title>A</title><desc>Text</desc></programme>\n"
           "<programme channel=\"last\" start=\"20240101120000 +0000\"><title>Last</title></programme>\n</tv>\n";
    return xml;
}

} // namespace

class TstThreeReaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameInstant_data();
    void sameInstant();
    void programmeWithoutTimeOnAir_data();
    void programmeWithoutTimeOnAir();
    void everyZoneNameIsInTheTable();
    void longToken_data();
    void longToken();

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

    // The guide cache: the rows with the time as start and as stop, or the
    // first programme skipped and counted and the second without a stop.
    const guide::XmltvParseResult cache = guide::parseXmltv(xml, {});
    QVERIFY(!cache.xmlError);
    QCOMPARE(cache.programmes.size(), read ? 3 : 2);
    if (read)
        QCOMPARE(cache.programmes.constFirst().startUtc, utc);
    QCOMPARE(cache.programmes.at(read ? 1 : 0).stopUtc, read ? std::optional<qint64>(utc) : std::nullopt);
    QCOMPARE(cache.skippedNoTimezone, read || !zoneUnknown ? 0 : 1);
    QCOMPARE(cache.skippedUnparseable, read || zoneUnknown ? 0 : 1);

    // The full record: the same, the left-out programme counted.
    const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml);
    QVERIFY(!epg.xmlError);
    QCOMPARE(epg.programmes.size(), read ? 3 : 2);
    QCOMPARE(epg.skippedProgrammes, read ? 0 : 1);
    if (read)
        QCOMPARE(epg.programmes.constFirst().start.toSecsSinceEpoch(), utc);
    const std::optional<QDateTime> &epgStop = epg.programmes.at(read ? 1 : 0).stop;
    QCOMPARE(epgStop.has_value(), read);
    if (read)
        QCOMPARE(epgStop->toSecsSinceEpoch(), utc);

    // The light record: the same, in UTC.
    const xtreamcodes::EpgLite lite = xtreamcodes::parseEpgLite(xml);
    QCOMPARE(lite.programmes.size(), read ? 3 : 2);
    if (read) {
        const std::optional<QDateTime> &start = lite.programmes.constFirst().start;
        QVERIFY(start);
        QCOMPARE(start->timeSpec(), Qt::UTC);
        QCOMPARE(start->toSecsSinceEpoch(), utc);
    }
    const std::optional<QDateTime> &liteStop = lite.programmes.at(read ? 1 : 0).stop;
    QCOMPARE(liteStop.has_value(), read);
    if (read)
        QCOMPARE(liteStop->toSecsSinceEpoch(), utc);
    QCOMPARE(lite.programmes.constLast().channel, threereadersS("b"));
}

void TstThreeReaders::programmeWithoutTimeOnAir_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<qint64>("stopUtc"); // kUnread: no stop
    QTest::newRow("ends before it starts")
        << QByteArray("20240101113000 +0000") << QByteArray("20240101111000 +0000") << kHalfPastEleven - 1200;
    QTest::newRow("ends as it starts") << QByteArray("20240101113000 +0000") << QByteArray("20240101113000 +0000")
                                       << kHalfPastEleven;
    // The same instant written in two zones.
    QTest::newRow("ends as it starts, other zone")
        << QByteArray("20240101123000 +0100") << QByteArray("20240101113000 +0000") << kHalfPastEleven;
    QTest::newRow("ends a second after it starts")
        << QByteArray("20240101113000 +0000") << QByteArray("20240101113001 +0000") << kHalfPastEleven + 1;
    QTest::newRow("runs thirteen years") << QByteArray("20150101000000 +0000") << QByteArray("20280101000000 +0000")
                                         << qint64(1830297600);
    QTest::newRow("no stop") << QByteArray("20240101113000 +0000") << QByteArray() << kUnread;
    QTest::newRow("stop unread") << QByteArray("20240101113000 +0000") << QByteArray("20241301000000 +0000") << kUnread;
}

// A programme that ends as it starts, or even before, is still the guide's: the
// readers keep it with the stop it gives, and only the choice of what is on now
// and next passes it over.
void TstThreeReaders::programmeWithoutTimeOnAir()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(qint64, stopUtc);
    const QByteArray xml = programmeBetween(start.constData(), stop.constData());
    const QStringList expected{threereadersS("first"), threereadersS("a"), threereadersS("last")};
    const std::optional<qint64> expectedStop = stopUtc == kUnread ? std::nullopt : std::optional<qint64>(stopUtc);
    const auto secs = [](const std::optional<QDateTime> &time) {
        return time ? std::optional<qint64>(time->toSecsSinceEpoch()) : std::nullopt;
    };

    const guide::XmltvParseResult cache = guide::parseXmltv(xml, {});
    QStringList channels;
    for (const storage::EpgProgrammeRow &row : cache.programmes)
        channels << row.channelId;
    QCOMPARE(channels, expected);
    QCOMPARE(cache.programmes.at(1).stopUtc, expectedStop);
    QCOMPARE(cache.skippedNoTimezone + cache.skippedUnparseable, 0);
    QVERIFY(!cache.xmlError);

    const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml);
    channels.clear();
    for (const xtreamcodes::EPG::Programme &programme : epg.programmes)
        channels << programme.channel;
    QCOMPARE(channels, expected);
    QCOMPARE(secs(epg.programmes.at(1).stop), expectedStop);
    QCOMPARE(epg.skippedProgrammes, 0);

    const xtreamcodes::EpgLite lite = xtreamcodes::parseEpgLite(xml);
    channels.clear();
    for (const xtreamcodes::EpgLite::Programme &programme : lite.programmes)
        channels << programme.channel;
    QCOMPARE(channels, expected);
    QCOMPARE(secs(lite.programmes.at(1).stop), expectedStop);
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

void TstThreeReaders::longToken_data()
{
    using longtokenguide::Run;
    longtokenguide::addRunRows();
    constexpr qint64 kLongest = longtokenguide::kBound;
    // Larger than the bound, every token of a usual size.
    QTest::newRow("many long descriptions") << Run::Descriptions << kLongest + kLongest / 4 << false;
    QTest::newRow("unknown element of many small tags") << Run::Unknown << kLongest + kLongest / 4 << false;
}

// The stream reader holds a token whole, in UTF-16, until it ends: one longer
// than any guide holds stops every reader in words, from memory as from a
// device, before it takes that memory.
void TstThreeReaders::longToken()
{
    QFETCH(longtokenguide::Run, run);
    QFETCH(qint64, bytes);
    QFETCH(bool, refused);
    int programmes = 0;
    QByteArray xml = longtokenguide::guide(run, bytes, &programmes);
    const QString refusal = longtokenguide::refusal();
    constexpr qint64 kBound = longtokenguide::kBound;

    const guide::XmltvParseResult cache = guide::parseXmltv(xml, {}, kBound);
    QCOMPARE(cache.xmlError, refused);
    QVERIFY2(cache.xmlErrorText.contains(refusal) == refused, qPrintable(cache.xmlErrorText));
    if (!refused)
        QCOMPARE(cache.programmes.size(), programmes);

    QBuffer device(&xml);
    QVERIFY(device.open(QIODevice::ReadOnly));
    qsizetype handedOut = 0;
    const guide::XmltvParseResult streamed = guide::parseXmltv(
        &device, {}, 1000,
        [&handedOut](QList<storage::EpgProgrammeRow> &rows, qsizetype) {
            handedOut += rows.size();
            return true;
        },
        kBound);
    QCOMPARE(streamed.xmlError, refused);
    QVERIFY2(streamed.xmlErrorText.contains(refusal) == refused, qPrintable(streamed.xmlErrorText));
    if (!refused)
        QCOMPARE(handedOut + streamed.programmes.size(), programmes);

    // The full and the light reader refuse such a guide loudly, as one whose
    // entities expand too far.
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xtreamcodes::parseEpg(xml, kBound));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xtreamcodes::parseEpgLite(xml, kBound));
        return;
    }
    const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml, kBound);
    QVERIFY2(!epg.xmlError, qPrintable(epg.xmlErrorText));
    QCOMPARE(epg.programmes.size(), programmes);
    QCOMPARE(xtreamcodes::parseEpgLite(xml, kBound).programmes.size(), programmes);
}

QTEST_GUILESS_MAIN(TstThreeReaders)
#include "tst_threereaders.moc"
