/*
 * Runs the guide cache's XMLTV reading over tables of times and whole documents, and checks rows,
 * skip counts, error texts and how often a running read asks whether to stop. Time strings go
 * through parseXmltvTime and through the compact readings, which must agree with one another.
 * Documents go through parseXmltv from memory, and the rows it returns are flattened to text so
 * that a table can hold what is expected. Most expected instants are offsets from two fixed noons.
 * The cancel tests count steps of the parse loop and so depend on the exact shape of the documents
 * they build.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

#include "guide/xmltvparseresult.h"
#include "guide/xmltvtime.h"
#include "xmltv/compacttime.h"

using guide::CompactTime;
using guide::XmltvTime;

namespace {

using Status = XmltvTime::Status;

// Takes the text up to its first zero byte and leaves the bytes as they stand, so a literal can
// carry \xe9 or \x80 to the parser undecoded.
QByteArray b(const char *text)
{
    return QByteArray(text);
}

// Decodes as UTF-8, so an expected "Café" is compared as characters, whatever the encoding of the
// document under test.
QString xmltvparserS(const char *text)
{
    return QString::fromUtf8(text);
}

// Flattens a row to channel|start|stop|title|description. A missing stop or description becomes
// "-", while an empty title leaves nothing between its bars: a programme at noon with a channel
// and a start alone gives "c|1704110400|-||-".
QString xmltvparserDescribe(const storage::EpgProgrammeRow &row)
{
    // The title and the description go in with one call, which fills both places in a single pass,
    // so a "%5" inside a title is not taken for the description's place.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(row.channelId)
        .arg(row.startUtc)
        .arg(row.stopUtc ? QString::number(*row.stopUtc) : QStringLiteral("-"))
        .arg(row.title, row.description ? *row.description : QStringLiteral("-"));
}

// Keeps the order of the rows, so comparing two lists also checks that programmes come out in
// document order.
QStringList xmltvparserDescribe(const QList<storage::EpgProgrammeRow> &rows)
{
    QStringList out;
    for (const storage::EpgProgrammeRow &row : rows)
        out.append(xmltvparserDescribe(row));
    return out;
}

// Each programme is followed by a newline, which the stream reader reports as a token of its own.
// A programme therefore costs the parse loop two steps, and the cancel tests below count on that.
QByteArray guideOf(int programmes)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<tv>\n";
    for (int i = 0; i < programmes; ++i) {
        xml += "<programme channel=\"c\" start=\"20240101120000 +0000\"><title>T" + QByteArray::number(i)
               + "</title></programme>\n";
    }
    return xml + "</tv>\n";
}

// Expected times are written as one of these noons less the zone's offset east of UTC: 12:00 at
// +0100 is kNoon - 3600, that is 11:00 UTC.
constexpr qint64 kNoon = 1704110400;                // 2024-01-01 12:00:00 UTC
constexpr qint64 kXmltvparserJulyNoon = 1719835200; // 2024-07-01 12:00:00 UTC

// Gives an empty array when the file cannot be opened. An empty document parses without rows and
// without error, so in the document test a missing fixture shows as absent rows.
QByteArray xmltvparserFixture(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name without the suffix
// once for each row, so a pair must keep matching names. Columns are matched by type as well,
// which is why the tables write qint64(-1) and not -1.
class TestXmltvParser : public QObject {
    Q_OBJECT

private slots:
    void time_data();
    void time();
    void isoTime_data();
    void isoTime();
    void readingsAgreeOnGeneratedTimes();
    void document_data();
    void document();
    void undecodableContent_data();
    void undecodableContent();
    void entityLimitsAreNamed_data();
    void entityLimitsAreNamed();
    void cancelledReadReturnsNothing();
    void cancelIsAskedEvery256Steps();
    void cancelInTheMiddle();
};

// The seconds column holds -1 for a time without an instant. The status then tells why: NoTimezone
// when the digits are good but the zone is not, Unparseable when the digits are no date and clock
// time. The direct column says whether readDirect answers at all, and a refusal is an answer too:
// "month 13" is bad and still direct.
void TestXmltvParser::time_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("direct");

    const int ok = int(Status::Ok);
    const int noZone = int(Status::NoTimezone);
    const int bad = int(Status::Unparseable);

    // Offsets, no zone and "Z": read directly, with exactly the answer of
    // Qt's parser.
    QTest::newRow("plus one hour") << xmltvparserS("20240101120000 +0100") << ok << kNoon - 3600 << true;
    // West of UTC the offset is added: 12:00 at -0530 is 17:30 UTC, 5.5 * 3600 = 19800 seconds
    // after noon.
    QTest::newRow("minus half hours") << xmltvparserS("20240101120000 -0530") << ok << kNoon + 19800 << true;
    QTest::newRow("zero offset") << xmltvparserS("20240101120000 +0000") << ok << kNoon << true;
    QTest::newRow("minus zero offset") << xmltvparserS("20240101120000 -0000") << ok << kNoon << true;
    // Fourteen hours, 14 * 3600 = 50400 seconds, is the widest offset taken on either side; one
    // minute more is refused further down.
    QTest::newRow("widest east") << xmltvparserS("20240101120000 +1400") << ok << kNoon - 50400 << true;
    QTest::newRow("widest west") << xmltvparserS("20240101120000 -1400") << ok << kNoon + 50400 << true;
    QTest::newRow("leap day") << xmltvparserS("20240229235959 +0100") << ok << qint64(1709247599) << true;
    // Midnight at the start of year 1 lies long before 1970, so a large negative number is a valid
    // answer in this table.
    QTest::newRow("year one") << xmltvparserS("00010101000000 +0000") << ok << qint64(-62135596800) << true;
    // The date as written is in range, and the offset may then carry it out of the four-digit
    // years: 253402300799 + 50400 falls in the year 10000 in UTC and still counts as read.
    QTest::newRow("last second") << xmltvparserS("99991231235959 -1400") << ok << qint64(253402351199) << true;
    QTest::newRow("no blank before zone") << xmltvparserS("20240101120000+0100") << ok << kNoon - 3600 << true;
    QTest::newRow("offset with colon") << xmltvparserS("20240101120000 +01:00") << ok << kNoon - 3600 << true;
    QTest::newRow("offset hours only") << xmltvparserS("20240101120000 +01") << ok << kNoon - 3600 << true;
    QTest::newRow("Z") << xmltvparserS("20240101120000 Z") << ok << kNoon << true;
    // No zone is UTC, as the format defines.
    QTest::newRow("no zone") << xmltvparserS("20240101120000") << ok << kNoon << true;
    QTest::newRow("blank without zone") << xmltvparserS("20240101120000 ") << ok << kNoon << true;
    QTest::newRow("twelve digits") << xmltvparserS("202401011200") << ok << kNoon << true;
    QTest::newRow("twelve digits and offset") << xmltvparserS("202401011200 +0100") << ok << kNoon - 3600 << true;
    QTest::newRow("two blanks") << xmltvparserS("20240101120000  +0100") << ok << kNoon - 3600 << true;
    QTest::newRow("tab before zone") << xmltvparserS("20240101120000\t+0100") << ok << kNoon - 3600 << true;
    // Blanks at either end reach parseXmltvTime as written, while time() trims them before it
    // calls the compact readings itself.
    QTest::newRow("trailing blank") << xmltvparserS("20240101120000 +0100 ") << ok << kNoon - 3600 << true;
    QTest::newRow("leading blank") << xmltvparserS(" 20240101120000 +0100") << ok << kNoon - 3600 << true;
    // The digits are a good date, so the status is NoTimezone. A missing zone means UTC, but one
    // that is present and out of range does not fall back to it.
    QTest::newRow("offset past fourteen hours") << xmltvparserS("20240101120000 +1401") << noZone << qint64(-1) << true;
    QTest::newRow("offset minutes 60") << xmltvparserS("20240101120000 +0160") << noZone << qint64(-1) << true;
    // Digits that are no date and clock time, whatever follows.
    QTest::newRow("month 13") << xmltvparserS("20241301120000 +0100") << bad << qint64(-1) << true;
    QTest::newRow("february 29 of common year") << xmltvparserS("20230229120000 +0100") << bad << qint64(-1) << true;
    // Hour 24 is not taken as the next midnight, nor second 60 as a leap second.
    QTest::newRow("hour 24") << xmltvparserS("20240101240000 +0100") << bad << qint64(-1) << true;
    QTest::newRow("second 60") << xmltvparserS("20240101120060 +0100") << bad << qint64(-1) << true;
    QTest::newRow("year zero") << xmltvparserS("00000101120000 +0100") << bad << qint64(-1) << true;
    QTest::newRow("day 32 without zone") << xmltvparserS("20240132120000") << bad << qint64(-1) << true;
    // The bad day settles the answer, so no look-up of the name is needed and the direct reading
    // can refuse the time by itself.
    QTest::newRow("day 32 before a name") << xmltvparserS("20240132120000 Europe/Berlin") << bad << qint64(-1) << true;
    QTest::newRow("ten digits") << xmltvparserS("2024010112") << bad << qint64(-1) << true;
    // With 12 and 14 digits as the lengths that are read, a digit too many or too few is neither
    // dropped nor made up.
    QTest::newRow("thirteen digits and zone") << xmltvparserS("2024010112000 +0100") << bad << qint64(-1) << true;
    QTest::newRow("fifteen digits") << xmltvparserS("202401011200001") << bad << qint64(-1) << true;
    QTest::newRow("empty") << QString() << bad << qint64(-1) << true;

    // Names: looked up.
    QTest::newRow("UTC name") << xmltvparserS("20240101120000 UTC") << ok << kNoon << false;
    // Qt takes "UTC+01:00" as one zone name, not as a name followed by an offset, so it is looked
    // up and not read directly.
    QTest::newRow("UTC with offset") << xmltvparserS("20240101120000 UTC+01:00") << ok << kNoon - 3600 << false;
    QTest::newRow("zone id") << xmltvparserS("20240101120000 Europe/Berlin") << ok << kNoon - 3600 << false;
    QTest::newRow("legacy zone EST") << xmltvparserS("20240101120000 EST") << ok << kNoon + 18000 << false;
    QTest::newRow("legacy zone GMT") << xmltvparserS("20240101120000 GMT") << ok << kNoon << false;
    QTest::newRow("legacy zone US/Eastern")
        << xmltvparserS("20240101120000 US/Eastern") << ok << kNoon + 18000 << false;
    // The region follows summer time: five hours behind UTC in January gives +18000, four hours in
    // July +14400. A look-up that ignored the date would fail one of the two rows.
    QTest::newRow("US/Eastern in summer")
        << xmltvparserS("20240701120000 US/Eastern") << ok << kXmltvparserJulyNoon + 14400 << false;
    QTest::newRow("summer zone id") << xmltvparserS("20240701120000 Europe/London") << ok << kXmltvparserJulyNoon - 3600
                                    << false;
    // A clock time that the zone skips is no time there; one that it passes
    // twice is read as Qt reads it, the second time.
    QTest::newRow("in the zone's gap") << xmltvparserS("20240331013000 Europe/London") << noZone << qint64(-1) << false;
    // On this day London's clock shows 01:30 twice, at 1729989000 in summer time and at 1729992600
    // an hour later; the later one is expected. In the gap row above, the clock goes from 01:00
    // straight to 02:00, so 01:30 names no instant.
    QTest::newRow("in the zone's overlap")
        << xmltvparserS("20241027013000 Europe/London") << ok << qint64(1729992600) << false;
    // Summer-time abbreviations the time-zone database has no zone for.
    QTest::newRow("BST") << xmltvparserS("20240701120000 BST") << ok << kXmltvparserJulyNoon - 3600 << false;
    // 17:33 on 28 July 2000, less the one hour of BST; without seconds in the text they count as
    // zero.
    QTest::newRow("BST in twelve digits")
        << xmltvparserS("200007281733 BST") << ok << qint64(964805580 - 3600) << false;
    QTest::newRow("CEST") << xmltvparserS("20240701120000 CEST") << ok << kXmltvparserJulyNoon - 7200 << false;
    QTest::newRow("EEST") << xmltvparserS("20240701120000 EEST") << ok << kXmltvparserJulyNoon - 10800 << false;
    QTest::newRow("WEST") << xmltvparserS("20240701120000 WEST") << ok << kXmltvparserJulyNoon - 3600 << false;
    QTest::newRow("EDT") << xmltvparserS("20240701120000 EDT") << ok << kXmltvparserJulyNoon + 14400 << false;
    // An offset that is no whole hour: two and a half hours behind UTC, 150 * 60 = 9000 seconds.
    QTest::newRow("NDT") << xmltvparserS("20240701120000 NDT") << ok << kXmltvparserJulyNoon + 9000 << false;
    // Their standard-time partners, and the European names that the
    // time-zone database holds as regions with summer time: fixed offsets,
    // in summer as in winter.
    QTest::newRow("PST") << xmltvparserS("20230101120000 PST") << ok << qint64(1672603200) << false;
    QTest::newRow("AKST") << xmltvparserS("20240101120000 AKST") << ok << kNoon + 32400 << false;
    QTest::newRow("AEST") << xmltvparserS("20240701120000 AEST") << ok << kXmltvparserJulyNoon - 36000 << false;
    QTest::newRow("ACST") << xmltvparserS("20240701120000 ACST") << ok << kXmltvparserJulyNoon - 34200 << false;
    QTest::newRow("NZST") << xmltvparserS("20240701120000 NZST") << ok << kXmltvparserJulyNoon - 43200 << false;
    QTest::newRow("MSK") << xmltvparserS("20240101120000 MSK") << ok << kNoon - 10800 << false;
    QTest::newRow("NST") << xmltvparserS("20240101120000 NST") << ok << kNoon + 12600 << false;
    // At a fixed hour ahead of UTC, July noon is 11:00 UTC, 1688209200. The region of that name
    // would be two hours ahead in July and give 1688205600, so the fixed offset has to win over
    // the time-zone database.
    QTest::newRow("CET in summer") << xmltvparserS("20230701120000 CET") << ok << qint64(1688209200) << false;
    QTest::newRow("CET in winter") << xmltvparserS("20240101120000 CET") << ok << kNoon - 3600 << false;
    QTest::newRow("EET in summer") << xmltvparserS("20240701120000 EET") << ok << kXmltvparserJulyNoon - 7200 << false;
    QTest::newRow("WET in summer") << xmltvparserS("20240701120000 WET") << ok << kXmltvparserJulyNoon << false;
    QTest::newRow("MET in summer") << xmltvparserS("20240701120000 MET") << ok << kXmltvparserJulyNoon - 3600 << false;
    // Names that are no zone: Qt 6.4 would read each as UTC.
    QTest::newRow("unknown name") << xmltvparserS("20240701120000 XYZ") << noZone << qint64(-1) << false;
    // Names are matched with their case: "bst" is refused although "BST" is read, and the region
    // name below likewise.
    QTest::newRow("abbreviation in lower case") << xmltvparserS("20240701120000 bst") << noZone << qint64(-1) << false;
    QTest::newRow("zone id in lower case")
        << xmltvparserS("20240701120000 europe/london") << noZone << qint64(-1) << false;
    // The direct reading gives no answer here instead of refusing. What follows the digits is
    // treated as a possible name, and the look-up then finds no such zone.
    QTest::newRow("trailing junk") << xmltvparserS("20240101120000 +0100x") << noZone << qint64(-1) << false;
}

void TestXmltvParser::time()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(qint64, seconds);
    QFETCH(bool, direct);

    const XmltvTime time = guide::parseXmltvTime(text);
    QCOMPARE(int(time.status), status);
    // With value_or(-1) a refused time that still carried seconds would fail too, since the table
    // expects -1 there.
    QCOMPARE(time.utcSeconds.value_or(-1), seconds);

    // Each way of reading gives the same answer.
    const QStringView trimmed = QStringView(text).trimmed();
    // The status of a CompactTime is compared by number with one taken from XmltvTime, so both
    // must number their outcomes alike. The seconds are looked at for an Ok answer alone;
    // otherwise -1 takes their place, as in the table. A failing QCOMPARE leaves just this lambda,
    // and the calls after it still run.
    const auto sameAnswer = [&](const guide::CompactTime &answer) {
        QCOMPARE(int(answer.status), status);
        QCOMPARE(answer.status == CompactTime::Status::Ok ? answer.utcSeconds : qint64(-1), seconds);
    };
    sameAnswer(guide::readCompactTime(trimmed));
    sameAnswer(guide::readCompactTime(trimmed)); // a name again, now remembered
    sameAnswer(guide::compacttime::readThroughQt(trimmed));
    const std::optional<CompactTime> read = guide::compacttime::readDirect(trimmed);
    // No value means that the direct reading leaves the string to the look-up, which is no
    // failure. The comparison holds both ways: a string marked as looked up must not be answered
    // directly.
    QCOMPARE(read.has_value(), direct);
    if (read)
        sameAnswer(*read);
}

// The readable rows all name the same instant, so a differing result points at the handling of the
// zone, the blanks or the fraction.
void TestXmltvParser::isoTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: unreadable

    // Not the compact form, read as ISO 8601 as the other two guide readers
    // read it; without a zone it is UTC.
    QTest::newRow("Z") << xmltvparserS("2024-01-01T12:00:00Z") << kNoon;
    QTest::newRow("offset") << xmltvparserS("2024-01-01T13:00:00+01:00") << kNoon;
    QTest::newRow("no zone") << xmltvparserS("2024-01-01T12:00:00") << kNoon;
    QTest::newRow("blanks around") << xmltvparserS(" 2024-01-01T12:00:00Z ") << kNoon;
    // The fraction is dropped, not rounded: 12:00:00.750 gives noon and not the second after it.
    QTest::newRow("milliseconds") << xmltvparserS("2024-01-01T12:00:00.750Z") << kNoon;
    QTest::newRow("day 32") << xmltvparserS("2024-01-32T12:00:00Z") << qint64(-1);
    QTest::newRow("words") << xmltvparserS("tomorrow at noon") << qint64(-1);
}

// The expected status is derived from the sign of the seconds. A row with a readable date before
// 1970 would therefore need a status column, as the compact table has.
void TestXmltvParser::isoTime()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);

    const XmltvTime time = guide::parseXmltvTime(text);
    QCOMPARE(int(time.status), int(seconds < 0 ? Status::Unparseable : Status::Ok));
    QCOMPARE(time.utcSeconds.value_or(-1), seconds);
    // Not of the compact form: the compact rule alone leaves it unread.
    QCOMPARE(int(guide::readCompactTime(QStringView(text).trimmed()).status), int(CompactTime::Status::Unreadable));
}

// Compares the quicker readings with Qt's parser on 20000 strings put together from random parts.
// The usual ranges reach just past the valid values (month 0 to 13, hour 0 to 24, minute and
// second 0 to 60), so near misses come up often. The seed is fixed, so a failing string comes up
// again on the next run.
void TestXmltvParser::readingsAgreeOnGeneratedTimes()
{
    // Digit strings of the usual shapes, in range and out of it, with
    // offsets, names and none: the direct reading, where it answers, and the
    // remembered look-up of names answer as Qt's parser does.
    QRandomGenerator random(20240101);
    // bounded() leaves out its upper end, so max + 1 makes max itself possible. The number is
    // filled with zeros to the width: digits(2, 13) gives "00" to "13".
    const auto digits = [&](int count, int max) {
        return QStringLiteral("%1").arg(random.bounded(max + 1), count, 10, QLatin1Char('0'));
    };
    // Names from the time-zone database, abbreviations with fixed offsets, one name that is no
    // zone, and Lord Howe Island, whose summer time moves the clock by half an hour only.
    const QStringList names = {xmltvparserS("UTC"),        xmltvparserS("GMT"), xmltvparserS("Europe/London"),
                               xmltvparserS("US/Eastern"), xmltvparserS("CET"), xmltvparserS("BST"),
                               xmltvparserS("CEST"),       xmltvparserS("XYZ"), xmltvparserS("Australia/Lord_Howe")};
    int direct = 0;
    for (int i = 0; i < 20000; ++i) {
        // One string in eight draws from the full width of its fields, such as month 99. Drawing
        // all strings that way would seldom form a real date.
        const bool wide = random.bounded(8) == 0; // sometimes values far out of range
        QString text = digits(4, wide ? 9999 : 2100) + digits(2, wide ? 99 : 13) + digits(2, wide ? 99 : 31)
                       + digits(2, wide ? 99 : 24) + digits(2, wide ? 99 : 60);
        // Three strings in four get seconds and so have 14 digits; the others end at the minute
        // with 12.
        if (random.bounded(4) != 0)
            text += digits(2, wide ? 99 : 60);
        // Of eight equally likely values one adds no zone, two add a name and five a numeric
        // offset.
        switch (random.bounded(8)) {
        case 0: break;
        case 1:
        case 2: text += u' ' + names.at(random.bounded(names.size())); break;
        default:
            if (random.bounded(6) != 0)
                text += u' ';
            text += random.bounded(2) ? u'+' : u'-';
            // Hours up to 15 and minutes up to 60 include offsets past the fourteen-hour limit,
            // such as +1430, and impossible ones, such as +0960.
            text += digits(2, wide ? 99 : 15) + digits(2, wide ? 99 : 60);
            break;
        }

        // The strings begin with a digit and end with a digit or a name, so they need no trimming
        // before the compact readings take them.
        const CompactTime qt = guide::compacttime::readThroughQt(text);
        const CompactTime read = guide::readCompactTime(text);
        QVERIFY2(read.status == qt.status, qPrintable(text));
        // Seconds and offset are compared for refused times as well, so a reading that refuses
        // must leave the same values in both fields as Qt's does.
        QVERIFY2(read.utcSeconds == qt.utcSeconds && read.offsetSeconds == qt.offsetSeconds, qPrintable(text));
        if (const std::optional<CompactTime> fast = guide::compacttime::readDirect(text)) {
            ++direct;
            QVERIFY2(fast->status == qt.status, qPrintable(text));
            QVERIFY2(fast->utcSeconds == qt.utcSeconds && fast->offsetSeconds == qt.offsetSeconds, qPrintable(text));
        }
    }
    // If readDirect seldom answered, the checks on it would be passed over without a sign. Six
    // draws in eight add no name, about 15000 strings, which leaves room above this bound.
    QVERIFY(direct > 10000);
}

// Each row holds a document, its rows as xmltvparserDescribe writes them, the two counts of
// skipped programmes and whether the XML is broken. The counts concern starts alone: an unreadable
// stop costs the programme its stop, not its place, and is not counted.
void TestXmltvParser::document_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("noTimezone");
    QTest::addColumn<int>("unparseable");
    QTest::addColumn<bool>("xmlError");

    const QString noon = QString::number(kNoon);
    const QString noonPlus1 = QString::number(kNoon + 3600);
    const QString elevenUtc = QString::number(kNoon - 3600);
    const QString julyNoon = QString::number(kXmltvparserJulyNoon);
    const QString julyHalfPast = QString::number(kXmltvparserJulyNoon + 1800);
    const QString julyEleven = QString::number(kXmltvparserJulyNoon - 3600);

    // No bytes at all make an empty guide without error, whereas a body of blanks, the last row of
    // this table, is an error.
    QTest::newRow("empty body") << QByteArray() << QStringList() << 0 << 0 << false;
    QTest::newRow("full programme") << b(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tv><programme channel=\"one.de\" start=\"20240101120000 +0100\" "
        "stop=\"20240101130000 +0000\"><title lang=\"de\">  Nachrichten </title><desc> Heute </desc>"
        "</programme></tv>") << QStringList{QStringLiteral("one.de|%1|%2|Nachrichten|Heute").arg(elevenUtc, noonPlus1)}
                                    << 0 << 0 << false;
    QTest::newRow("no stop, no title, no desc")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\"/></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-||-")} << 0 << 0 << false;
    QTest::newRow("stop with bad month") << b(
        "<tv><programme channel=\"c\" start=\"20240101120000 +0000\" stop=\"20241301120000 +0000\"><title>T</title>"
        "</programme></tv>") << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|T|-")}
                                         << 0 << 0 << false;
    QTest::newRow("stop without zone")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\" stop=\"20240101130000\"/></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|") + noonPlus1 + xmltvparserS("||-")} << 0 << 0
        << false;
    QTest::newRow("stop with unknown zone")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\" stop=\"20240101130000 XYZ\"/></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-||-")} << 0 << 0 << false;
    // Four programmes give three rows: the second has a good start but no channel, and is left out
    // uncounted. 13:00 and 14:00 in twelve digits are noon plus 3600 and plus 7200.
    QTest::newRow("starts without zone are UTC")
        << b("<tv><programme channel=\"c\" start=\"20240101120000\"><title>A</title></programme>"
             "<programme start=\"20240101120000\"/><programme channel=\"c\" start=\"20240101120000+0100\"/>"
             "<programme channel=\"c\" start=\"202401011300\" stop=\"202401011400\"/></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|A|-"),
                       xmltvparserS("c|") + elevenUtc + xmltvparserS("|-||-"),
                       xmltvparserS("c|") + noonPlus1 + xmltvparserS("|") + QString::number(kNoon + 7200)
                           + xmltvparserS("||-")}
        << 0 << 0 << false;
    // The second programme is counted although it has no channel. "+25" lies past the
    // fourteen-hour limit and is counted like an unknown name, which makes three.
    QTest::newRow("starts with unknown zones are skipped")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 XYZ\"><title>A</title></programme>"
             "<programme start=\"20240101120000 XYZ\"/><programme channel=\"c\" start=\"20240101120000 +25\"/></tv>")
        << QStringList() << 3 << 0 << false;
    // Unlike an unknown zone, unreadable digits count only with a channel. Of the four programmes
    // the second has none and goes uncounted; the last, without a start attribute, is counted,
    // which makes three.
    QTest::newRow("unreadable starts counted with a channel")
        << b("<tv><programme channel=\"c\" start=\"2024010112\"/><programme start=\"2024010112\"/>"
             "<programme channel=\"c\" start=\"20241301120000 +0000\"/><programme channel=\"c\"/></tv>")
        << QStringList() << 0 << 3 << false;
    QTest::newRow("good start without channel uncounted")
        << b("<tv><programme start=\"20240101120000 +0000\"><title>X</title></programme>"
             "<programme channel=\"\" start=\"20240101120000 +0000\"/></tv>")
        << QStringList() << 0 << 0 << false;
    // A title of blanks counts as empty, so the second one is taken and the third passed over; the
    // language is not weighed. Descriptions follow the same rule.
    QTest::newRow("first non-empty title and desc")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\"><title lang=\"en\">   </title>"
             "<desc>  </desc><title lang=\"de\">Zweiter</title><title lang=\"fr\">Troisième</title>"
             "<desc>First</desc><desc>Second</desc></programme></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|Zweiter|First")} << 0 << 0 << false;
    // The title inside the channel element must not reach the programme after it, and other
    // children are passed over whole, so the actor's name ends up in no text.
    QTest::newRow("interleaved channels and other children")
        << b("<tv generator-info-name=\"g\"><channel id=\"c\"><display-name>C</display-name><title>no</title></channel>"
             "<programme channel=\"c\" start=\"20240101120000 +0000\"><category>News</category>"
             "<credits><actor>A</actor></credits><icon src=\"x\"/><title>One</title></programme>"
             "<channel id=\"d\"/><!-- note --><programme channel=\"d\" start=\"20240101130000 +0000\">"
             "<episode-num system=\"xmltv_ns\">0.1.</episode-num><title>Two</title></programme></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|One|-"),
                       xmltvparserS("d|") + noonPlus1 + xmltvparserS("|-|Two|-")}
        << 0 << 0 << false;
    // The programme is taken although it is no direct child of the root.
    QTest::newRow("programme below another element")
        << b("<tv><group><programme channel=\"c\" start=\"20240101120000 +0000\"><title>Deep</title></programme>"
             "</group></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|Deep|-")} << 0 << 0 << false;
    // References are resolved in the attribute as in the text, while CDATA comes through as
    // written: its <b> is text here, not markup.
    QTest::newRow("entities and CDATA") << b(
        "<tv><programme channel=\"c&amp;d\" start=\"20240101120000 +0000\"><title>Tom &amp; Jerry &#233;"
        "</title><desc><![CDATA[<b>bold</b> & more]]></desc></programme></tv>")
                                        << QStringList{xmltvparserS("c&d|") + noon
                                                       + xmltvparserS("|-|Tom & Jerry é|<b>bold</b> & more")}
                                        << 0 << 0 << false;
    // The byte 0xE9 followed by "<" is not valid UTF-8; it reads as é because the declaration
    // names ISO-8859-1.
    QTest::newRow("latin-1 document") << b(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv><programme channel=\"c\" start=\"20240101120000 +0000\">"
        "<title>Caf\xe9</title></programme></tv>")
                                      << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|Café|-")} << 0 << 0
                                      << false;
    // Markup in a title or description (a provider's "<br/>", a "<b>") adds
    // its text, and the reading goes on.
    QTest::newRow("markup in title adds its text")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\"><title>Before<b>bold</b> after</title>"
             "<desc>D</desc></programme><programme channel=\"d\" start=\"20240101120000 +0000\"/></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|Beforebold after|D"),
                       xmltvparserS("d|") + noon + xmltvparserS("|-||-")}
        << 0 << 0 << false;
    QTest::newRow("markup in description adds its text")
        << xmltvparserFixture(QFINDTESTDATA("data/markupdesc.xml"))
        << QStringList{xmltvparserS("one|") + julyNoon + xmltvparserS("|-|First|Plain"),
                       xmltvparserS("one|") + julyHalfPast + xmltvparserS("|-|Second|onetwo"),
                       xmltvparserS("one|") + QString::number(kXmltvparserJulyNoon + 3600)
                           + xmltvparserS("|-|Third|Read on")}
        << 0 << 0 << false;
    // An element without text, such as <br/> or <p/>, leaves the title or description around it
    // empty, so the next one is used.
    QTest::newRow("nested markup and an empty element first")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\"><title><br/></title>"
             "<title><i>In <b>deep</b></i> water</title><desc><p/></desc><desc><p>Para</p></desc></programme></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|In deep water|Para")} << 0 << 0 << false;
    // Repeated texts share their storage: text added to one read after it
    // must not reach the earlier rows, nor the rows after.
    QTest::newRow("repeated texts stay whole")
        << b("<tv><programme channel=\"c\" start=\"20240101120000 +0000\"><title>Tom</title><desc>D</desc>"
             "</programme><programme channel=\"c\" start=\"20240101120000 +0000\"><title>Tom<b>X</b></title>"
             "<desc>D &amp; E</desc></programme><programme channel=\"c\" start=\"20240101120000 +0000\">"
             "<title>Tom</title><desc> D</desc></programme></tv>")
        << QStringList{xmltvparserS("c|") + noon + xmltvparserS("|-|Tom|D"),
                       xmltvparserS("c|") + noon + xmltvparserS("|-|TomX|D & E"),
                       xmltvparserS("c|") + noon + xmltvparserS("|-|Tom|D")}
        << 0 << 0 << false;
    // Offsets, UTC, real zones and summer-time abbreviations are read; a name
    // that is no zone is skipped and counted.
    QTest::newRow("zone names") << xmltvparserFixture(QFINDTESTDATA("data/zonenames.xml"))
                                << QStringList{xmltvparserS("offset|") + julyEleven + xmltvparserS("|-|Offset|-"),
                                               xmltvparserS("bst|") + julyEleven
                                                   + xmltvparserS("|-|British Summer Time|-"),
                                               xmltvparserS("cest|") + QString::number(kXmltvparserJulyNoon - 7200)
                                                   + xmltvparserS("|-|Central European Summer Time|-"),
                                               xmltvparserS("london|") + julyEleven + xmltvparserS("|-|Zone id|-"),
                                               xmltvparserS("gmt|") + julyNoon + xmltvparserS("|-|Legacy zone|-"),
                                               xmltvparserS("utc|") + julyNoon + xmltvparserS("|-|UTC|-"),
                                               xmltvparserS("none|") + julyNoon + xmltvparserS("|-|No zone|-")}
                                << 1 << 0 << false;
    // A document that declares entities of its own is read like any other.
    QTest::newRow("entity declarations") << xmltvparserFixture(QFINDTESTDATA("data/entitydecl.xml"))
                                         << QStringList{xmltvparserS("one|") + julyNoon + xmltvparserS("|-|Plain|-"),
                                                        xmltvparserS("one|") + julyHalfPast
                                                            + xmltvparserS("|-|Foo bar|-")}
                                         << 0 << 0 << false;
    // The error flag speaks of the markup, not of the content: a well-formed page is a guide
    // without programmes, while the error page below is broken by its open <br>.
    QTest::newRow("other root without programmes")
        << b("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Service unavailable</p></body></html>")
        << QStringList() << 0 << 0 << false;

    // Broken documents: the rows completed before the error (the programme
    // it cuts off is left out), and the error flag.
    QTest::newRow("cut off inside a programme")
        << b("<tv><programme channel=\"a\" start=\"20240101120000 +0000\"><title>A</title></programme>"
             "<programme channel=\"b\" start=\"20240101130000 +0000\"><title>B</title><desc>Cut")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-|A|-")} << 0 << 0 << true;
    // A row is complete once its programme element has ended, so the half title "Cu" is not handed
    // out.
    QTest::newRow("cut off inside a title")
        << b("<tv><programme channel=\"a\" start=\"20240101120000 +0000\"><title>A</title></programme>"
             "<programme channel=\"b\" start=\"20240101130000 +0000\"><title>Cu")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-|A|-")} << 0 << 0 << true;
    QTest::newRow("cut off inside a start tag")
        << b("<tv><programme channel=\"a\" start=\"20240101120000 +0000\"><title>A</title></programme><programme chan")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-|A|-")} << 0 << 0 << true;
    // The programme closes itself and is kept; the missing end of the root still sets the error.
    QTest::newRow("cut off before the root ends")
        << b("<tv><programme channel=\"a\" start=\"20240101120000 +0000\"/>")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-||-")} << 0 << 0 << true;
    // The first programme is not closed and the second lies behind the error, so neither gives a
    // row.
    QTest::newRow("mismatched tags") << b(
        "<tv><programme channel=\"a\" start=\"20240101120000 +0000\"></tv><programme channel=\"b\" "
        "start=\"20240101120000 +0000\"/>")
                                     << QStringList() << 0 << 0 << true;
    // XML knows amp, lt, gt, quot and apos without a declaration, but not nbsp. The read stops
    // there, so the sound programme after it is not reached.
    QTest::newRow("undeclared entity") << b(
        "<tv><programme channel=\"a\" start=\"20240101120000 +0000\"><title>A&nbsp;B</title></programme>"
        "<programme channel=\"b\" start=\"20240101120000 +0000\"/></tv>")
                                       << QStringList() << 0 << 0 << true;
    // Qt refuses a reference that expands past its limit, nested ones
    // included; what came before it is kept.
    QTest::newRow("entity expansion bomb")
        << b("<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
             "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
             "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
             "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
             "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]><tv><programme channel=\"a\" "
             "start=\"20240101120000 +0000\"><title>A</title></programme><programme channel=\"b\" "
             "start=\"20240101120000 +0000\"><title>&h;</title></programme></tv>")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-|A|-")} << 0 << 0 << true;
    // Each reference within Qt's limit, but so many of them that a document
    // of 300 KB would expand to 400 million characters: refused at the
    // document type declaration.
    QTest::newRow("declared entity used many times")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                      + "\">]><tv><programme channel=\"a\" "
                        "start=\"20240101120000 +0000\"><title>"
                      + QByteArray("&e;").repeated(100000) + "</title></programme></tv>")
        << QStringList() << 0 << 0 << true;
    // Naming an external DTD is no reason to refuse a document, and reading this one needs nothing
    // from it.
    QTest::newRow("doctype without entities")
        << b("<?xml version=\"1.0\"?><!DOCTYPE tv SYSTEM \"xmltv.dtd\"><tv><programme channel=\"a\" "
             "start=\"20240101120000 +0000\"><title>A</title></programme></tv>")
        << QStringList{xmltvparserS("a|") + noon + xmltvparserS("|-|A|-")} << 0 << 0 << false;
    QTest::newRow("html error page") << b("<html><body>Error<br></body></html>") << QStringList() << 0 << 0 << true;
    // Text ahead of a root element is no XML, so such a reply shows as an error and not as an
    // empty guide.
    QTest::newRow("json reply") << b("{\"error\":\"forbidden\"}") << QStringList() << 0 << 0 << true;
    QTest::newRow("blanks only") << b("   \n") << QStringList() << 0 << 0 << true;
}

void TestXmltvParser::document()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, rows);
    QFETCH(int, noTimezone);
    QFETCH(int, unparseable);
    QFETCH(bool, xmlError);

    const guide::XmltvParseResult result = guide::parseXmltv(xml, {});
    QCOMPARE(xmltvparserDescribe(result.programmes), rows);
    QCOMPARE(result.skippedNoTimezone, noTimezone);
    QCOMPARE(result.skippedUnparseable, unparseable);
    QCOMPARE(result.xmlError, xmlError);
    // The text must be there exactly when the flag is set, so either one tells of an error.
    QCOMPARE(result.xmlErrorText.isEmpty(), !xmlError);
}

void TestXmltvParser::undecodableContent_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("where");

    // 100 programmes on lines 4 to 103, the title of the last one with a lone
    // byte 0xE9 in it: the stream reader alone dropped the 8 KiB block around
    // it and named the line where that block began.
    const QByteArray guide = xmltvparserFixture(QFINDTESTDATA("data/badbyte.xml"));
    // Shows that the fixture was found and still holds the byte; saving the file in another
    // encoding could replace it and leave the rows below without meaning.
    QVERIFY(guide.contains('\xe9'));
    QTest::newRow("after 99 programmes") << guide << 99 << xmltvparserS("line 103, column 110");
    const QList<QByteArray> lines = guide.split('\n');
    QTest::newRow("after five programmes")
        << lines.mid(0, 3).join('\n') + '\n' + lines.mid(97).join('\n') << 5 << xmltvparserS("line 9, column 110");
    QTest::newRow("first line") << b("<tv>\x80<programme/></tv>") << 0 << xmltvparserS("line 1, column 4");
    // Carriage return and line feed count as one line break, and the five characters "<!-- " give
    // the column. The root has closed by then, so its programme is kept.
    QTest::newRow("after the root") << b(
        "<tv><programme channel=\"a\" start=\"20240101120000 +0000\"/></tv>\r\n<!-- \xff -->")
                                    << 1 << xmltvparserS("line 2, column 5");
    // Another encoding goes through Qt's decoder.
    QTest::newRow("ascii with a high byte")
        << b("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<tv>\n<programme channel=\"a\" "
             "start=\"20240101120000 +0000\"><title>A</title></programme>\n<programme channel=\"b\" "
             "start=\"20240101120000 +0000\"><title>B\x80</title></programme>\n</tv>")
        << 1 << xmltvparserS("line 4, column 60");
}

void TestXmltvParser::undecodableContent()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, rows);
    QFETCH(QString, where);

    // Everything before the byte is read, and the error names its place.
    const guide::XmltvParseResult result = guide::parseXmltv(xml, {});
    // Fewer rows would mean that good programmes near the byte were lost with it, more that the
    // broken one was handed out.
    QCOMPARE(result.programmes.size(), rows);
    QVERIFY(result.xmlError);
    QCOMPARE(result.xmlErrorText,
             QStringLiteral("XML error at %1: Encountered incorrectly encoded content.").arg(where));
    // The rows before the byte are whole; the one it cut off is left out.
    for (qsizetype i = 0; i + 1 < result.programmes.size(); ++i)
        QVERIFY(!result.programmes.at(i).title.isEmpty());
}

// Two limits are at work: Qt's on a single reference and one of 1048576 characters on the sum of a
// document's references. An entity of 4000 characters stays within the first; 300 uses make
// 1200000 and are refused, 200 make 800000 and are read.
void TestXmltvParser::entityLimitsAreNamed_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");

    QTest::newRow("one reference past Qt's limit")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(5000, 'x')
                      + "\">]><tv><programme channel=\"a\" "
                        "start=\"20240101120000 +0000\"><title>&e;</title></programme></tv>")
        << xmltvparserS("Entity expands to more characters than the entity expansion limit.");
    QTest::newRow("too many references")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                      + "\">]><tv><programme channel=\"a\" "
                        "start=\"20240101120000 +0000\"><title>"
                      + QByteArray("&e;").repeated(300) + "</title></programme></tv>")
        << xmltvparserS("The document's entity references expand to more than 1048576 characters.");
    // The limit is counted in characters, so the same 300 references must be refused when each
    // character takes two bytes.
    const QString manyInUtf16 =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE tv [<!ENTITY e \"") + QString(4000, u'x')
        + QStringLiteral("\">]><tv><programme channel=\"a\" start=\"20240101120000 +0000\"><title>")
        + QStringLiteral("&e;").repeated(300) + QStringLiteral("</title></programme></tv>");
    // The declaration says just UTF-16, so the byte-order mark has to tell the reader that the low
    // byte comes first.
    QTest::newRow("too many references in UTF-16")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(manyInUtf16))
        << xmltvparserS("The document's entity references expand to more than 1048576 characters.");
    // Within both limits: read.
    QTest::newRow("references within the limits")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                      + "\">]><tv><programme channel=\"a\" "
                        "start=\"20240101120000 +0000\"><title>"
                      + QByteArray("&e;").repeated(200) + "</title></programme></tv>")
        << QString();
}

void TestXmltvParser::entityLimitsAreNamed()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);

    const guide::XmltvParseResult result = guide::parseXmltv(xml, {});
    QCOMPARE(result.xmlError, !error.isEmpty());
    // The message begins with the place of the error, so its end is compared and not the whole.
    QVERIFY2(result.xmlErrorText.endsWith(error), qPrintable(result.xmlErrorText));
    if (error.isEmpty()) {
        QCOMPARE(result.programmes.size(), 1);
        // 200 references of 4000 characters each: the expanded title arrives whole, not cut at a
        // limit.
        QCOMPARE(result.programmes.constFirst().title.size(), 800000);
    }
}

// A cancelled read gives up the rows it had gathered and is not reported as broken XML.
void TestXmltvParser::cancelledReadReturnsNothing()
{
    // 300 programmes take about 600 steps of the parse loop, well past the first check at step
    // 256, so the function that answers true is sure to be asked.
    const QByteArray xml = guideOf(300);
    QCOMPARE(guide::parseXmltv(xml, {}).programmes.size(), 300);
    QCOMPARE(guide::parseXmltv(xml, [] { return false; }).programmes.size(), 300);

    const guide::XmltvParseResult cancelled = guide::parseXmltv(xml, [] { return true; });
    QVERIFY(cancelled.programmes.isEmpty());
    QVERIFY(!cancelled.xmlError);

    // Too short to reach the first check.
    QCOMPARE(guide::parseXmltv(guideOf(2), [] { return true; }).programmes.size(), 2);
}

void TestXmltvParser::cancelIsAskedEvery256Steps()
{
    // 1000 programmes, one newline each, plus document start, root and end:
    // about 2000 steps of the main loop.
    int calls = 0;
    const guide::XmltvParseResult result = guide::parseXmltv(guideOf(1000), [&] {
        ++calls;
        return false;
    });
    QCOMPARE(result.programmes.size(), 1000);
    // About 2000 steps hold seven full runs of 256, as 7 * 256 = 1792 and 8 * 256 = 2048. The
    // eighth call is allowed so that a few steps more do not fail the test.
    QVERIFY2(calls >= 7 && calls <= 8, qPrintable(QString::number(calls)));
}

void TestXmltvParser::cancelInTheMiddle()
{
    // The flag is raised while the read runs; the counts gathered so far stay.
    QByteArray xml = "<tv>";
    // Without newlines between them each programme is a single step, and its unknown zone adds one
    // to skippedNoTimezone, so that count tells where the read stopped.
    for (int i = 0; i < 2000; ++i)
        xml += "<programme channel=\"c\" start=\"20240101120000 XYZ\"/>";
    xml += "</tv>";
    int calls = 0;
    // Answers true at the third call alone. That the count stays at 3 shows the read ended there,
    // since 2000 programmes would bring further calls.
    const guide::XmltvParseResult result = guide::parseXmltv(xml, [&] { return ++calls == 3; });
    QCOMPARE(calls, 3);
    QVERIFY(result.programmes.isEmpty());
    // The check opens the 768th step; 767 tokens were read: the document
    // start, the root and 765 programmes.
    QCOMPARE(result.skippedNoTimezone, 765);
    QVERIFY(!result.xmlError);
}

// Runs without a GUI application, so no display is needed. The include after it brings in the
// meta-object code, as the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestXmltvParser)
#include "tst_xmltvparser.moc"
