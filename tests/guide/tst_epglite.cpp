/*
 * Checks the XMLTV reader by flattening what it returns to text: a row supplies a date string or
 * an XML body, parseEpgLiteDate or parseEpgLite reads it, and the result is compared as strings.
 * The helpers in the unnamed namespace write an absent value as "-", so a data row can state a
 * whole guide as a short list and a failed comparison prints something readable. Qt Test calls a
 * slot ending in _data first, then runs the slot of the same name once for each row it added.
 * Larger inputs come from files in the data directory beside the test.
 */
#include <time.h>

#include <QFile>
#include <QTest>

#include "xmltv/epglite.h"

using xtreamcodes::EpgLite;

namespace {

QString epgliteS(const char *text)
{
    return QString::fromUtf8(text);
}

// The time spec is checked before formatting, because the same clock time in local time is a
// different instant. Qt::ISODate ends a UTC value with Z, which is why the expected strings carry
// it.
QString utc(const std::optional<QDateTime> &value)
{
    if (!value)
        return QStringLiteral("-");
    if (value->timeSpec() != Qt::UTC)
        return QStringLiteral("not UTC");
    return value->toString(Qt::ISODate);
}

// A text that is present but empty comes out as an empty string, so a row can tell it from an
// absent one, which shows as "-".
QString epgliteOpt(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("-");
}

// Gives one "id:name/name" entry for each channel, in the reader's order. Names A and Alpha under
// id a become "a:A/Alpha"; with neither id nor names only ":" is left.
QStringList channelsOf(const EpgLite &epg)
{
    QStringList out;
    for (const EpgLite::Channel &c : epg.channels)
        out.append(c.id + u':' + c.displayNames.join(u'/'));
    return out;
}

// Joins channel, start, stop, title and description with bars. "a|2024-01-01T12:00:00Z|-|Two|-" is
// a programme with no stop and no description.
QStringList programmesOf(const EpgLite &epg)
{
    QStringList out;
    for (const EpgLite::Programme &p : epg.programmes) {
        out.append(
            QStringList{p.channel, utc(p.start), utc(p.stop), epgliteOpt(p.title), epgliteOpt(p.description)}.join(
                u'|'));
    }
    return out;
}

} // namespace

class TestEpgLite : public QObject {
    Q_OBJECT

private slots:
    void date_data();
    void date();
    void isoWithoutZoneIsUtc();
    void document_data();
    void document();
    void undecodableByteKeepsWhatCameBefore();
    void entities_data();
    void entities();
};

void TestEpgLite::date_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Noon at one hour ahead of UTC is 11:00 UTC. The rows that share this value are different
    // spellings of one instant.
    const QString elevenUtc = epgliteS("2024-01-01T11:00:00Z");
    QTest::newRow("compact with offset") << epgliteS("20240101120000 +0100") << elevenUtc;
    QTest::newRow("compact without blank") << epgliteS("20240101120000+0100") << elevenUtc;
    QTest::newRow("offset with colon") << epgliteS("20240101120000 +01:00") << elevenUtc;
    // A zone behind UTC adds to the clock time: 12:00 plus 5:30 gives 17:30.
    QTest::newRow("minus half hours") << epgliteS("20240101120000 -0530") << epgliteS("2024-01-01T17:30:00Z");
    QTest::newRow("no zone is UTC") << epgliteS("20240101120000") << epgliteS("2024-01-01T12:00:00Z");
    QTest::newRow("lower z") << epgliteS("20240101120000 z") << epgliteS("2024-01-01T12:00:00Z");
    QTest::newRow("blanks around") << epgliteS("  20240101120000 +0100 ") << elevenUtc;
    QTest::newRow("UTC name") << epgliteS("20240101120000 UTC") << epgliteS("2024-01-01T12:00:00Z");
    // An unknown zone name refuses the whole date. Reading it as UTC would put the programme hours
    // off without any sign of it.
    QTest::newRow("unknown name") << epgliteS("20240101120000 XYZ") << epgliteS("-");
    // Twelve digits are enough, the seconds then being zero; the eight digits of a bare date,
    // further down, are not.
    QTest::newRow("no seconds") << epgliteS("202401011200 +0100") << elevenUtc;
    // Sign and digits need each other: letters after a sign and digits without one both give no
    // date, instead of falling back to UTC.
    QTest::newRow("zone letters after sign") << epgliteS("20240101120000 +ab12") << epgliteS("-");
    QTest::newRow("zone without sign") << epgliteS("20240101120000 0100") << epgliteS("-");
    QTest::newRow("iso offset to UTC") << epgliteS("2024-01-01T12:00:00+02:00") << epgliteS("2024-01-01T10:00:00Z");
    QTest::newRow("iso Z") << epgliteS("2024-01-01T12:00:00Z") << epgliteS("2024-01-01T12:00:00Z");
    // The digits have the right shape but name no calendar month. The date is refused, not carried
    // over into January 2025.
    QTest::newRow("month 13") << epgliteS("20241301120000 +0000") << epgliteS("-");
    QTest::newRow("date only") << epgliteS("20240101") << epgliteS("-");
    QTest::newRow("blanks only") << epgliteS("   ") << epgliteS("-");
    QTest::newRow("empty") << QString() << epgliteS("-");
}

void TestEpgLite::date()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(utc(xtreamcodes::parseEpgLiteDate(text)), expected);
}

void TestEpgLite::isoWithoutZoneIsUtc()
{
    // A zone away from UTC, so that local time would show; 02:30 on 10 March
    // 2024 does not exist there.
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    // Changing the environment alone is not enough: tzset makes the C library read TZ again.
    tzset();
    // All three parses run before the first comparison. A failing QCOMPARE returns from the slot
    // at once, and the changed zone would then stay in force for the tests after it.
    const std::optional<QDateTime> value = xtreamcodes::parseEpgLiteDate(epgliteS("2024-07-01T12:00:00"));
    const std::optional<QDateTime> compact = xtreamcodes::parseEpgLiteDate(epgliteS("20240701120000"));
    const std::optional<QDateTime> inGap = xtreamcodes::parseEpgLiteDate(epgliteS("2024-03-10T02:30:00"));
    // A null array means TZ was not set at all. It is then removed, since an empty TZ is a
    // different setting from a missing one.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();

    // New York is four hours behind UTC in July, so a reading as local time would show 16:00 here.
    QCOMPARE(utc(value), epgliteS("2024-07-01T12:00:00Z"));
    QCOMPARE(utc(compact), epgliteS("2024-07-01T12:00:00Z"));
    // Clocks there jump from 02:00 to 03:00 that night. Only a reading that never passes through
    // local time keeps 02:30.
    QCOMPARE(utc(inGap), epgliteS("2024-03-10T02:30:00Z"));
}

// The two list columns hold the expected guide in the forms that channelsOf and programmesOf
// produce.
void TestEpgLite::document_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QStringList>("programmes");

    QTest::newRow("empty body") << QByteArray() << QStringList() << QStringList();
    // Names are trimmed, blank ones dropped, and a display-name outside a channel is ignored. A
    // channel with neither id nor name still counts, as ":".
    QTest::newRow("channels") << QByteArray(
        "<tv><channel id=\"a\"><display-name> A </display-name><display-name>  </display-name>"
        "<display-name>Alpha</display-name><icon src=\"x\"/></channel><channel><display-name/></channel>"
        "<display-name>outside</display-name></tv>")
                              << QStringList{epgliteS("a:A/Alpha"), epgliteS(":")} << QStringList();
    // A blank title does not wipe out the one before it, while a second filled desc replaces the
    // first: "First" stays and "Two" wins over "One".
    QTest::newRow("programme fields") << QByteArray(
        "<tv><programme channel=\"a\" start=\"20240101120000 +0100\" stop=\"20240101130000 +0100\">"
        "<title>First</title><title> </title><desc>One</desc><desc>Two</desc><category>x</category>"
        "</programme></tv>") << QStringList()
                                      << QStringList{epgliteS("a|2024-01-01T11:00:00Z|2024-01-01T12:00:00Z|First|Two")};
    QTest::newRow("later non-empty title wins") << QByteArray(
        "<tv><programme channel=\"a\" start=\"20240101120000\"><title>One</title><title>Two</title></programme></tv>")
                                                << QStringList()
                                                << QStringList{epgliteS("a|2024-01-01T12:00:00Z|-|Two|-")};
    // Without a start, or with one that cannot be read, a programme has no
    // place in time: left out, as the other two readers leave it out.
    QTest::newRow("no start is left out")
        << QByteArray("<tv><programme><title lang=\"en\">T</title></programme><programme channel=\"b\" "
                      "start=\"20241301120000\"/><programme channel=\"c\" start=\"20240101120000 XYZ\"/>"
                      "<programme channel=\"d\" start=\"\"/></tv>")
        << QStringList() << QStringList();
    // A title counts only inside a programme and a display-name only inside a channel, so both
    // texts are ignored here.
    QTest::newRow("title in channel ignored")
        << QByteArray(
               "<tv><channel id=\"a\"><title>no</title></channel><programme channel=\"a\" start=\"20240101120000\">"
               "<display-name>no</display-name></programme></tv>")
        << QStringList{epgliteS("a:")} << QStringList{epgliteS("a|2024-01-01T12:00:00Z|-|-|-")};
    // Text around and inside the inner element is joined: "Be", "fo" and "re" make "Before". The
    // second programme shows that the title does not carry over to the next one.
    QTest::newRow("markup in title joins")
        << QByteArray("<tv><programme channel=\"a\" start=\"20240101120000\"><title>Be<b>fo</b>re</title></programme>"
                      "<programme channel=\"b\" start=\"20240101120000\"/></tv>")
        << QStringList()
        << QStringList{epgliteS("a|2024-01-01T12:00:00Z|-|Before|-"), epgliteS("b|2024-01-01T12:00:00Z|-|-|-")};
    // Entities are resolved in attributes and in text, but markup inside CDATA stays as literal
    // characters.
    QTest::newRow("entities and CDATA") << QByteArray(
        "<tv><programme channel=\"a&amp;b\" start=\"20240101120000\"><title>Tom &amp; Jerry</title>"
        "<desc><![CDATA[<i>x</i>]]></desc></programme></tv>")
                                        << QStringList()
                                        << QStringList{epgliteS("a&b|2024-01-01T12:00:00Z|-|Tom & Jerry|<i>x</i>")};
    QTest::newRow("programme at any depth")
        << QByteArray("<tv><group><programme channel=\"deep\" start=\"20240101120000\"/></group></tv>") << QStringList()
        << QStringList{epgliteS("deep|2024-01-01T12:00:00Z|-|-|-")};
    // Channels and programmes may come mixed; each list keeps its own document order.
    QTest::newRow("interleaved") << QByteArray(
        "<tv><programme channel=\"a\" start=\"20240101120000\"/><channel id=\"a\"/><programme channel=\"b\" "
        "start=\"20240101120000\"/><channel id=\"b\"/>"
        "</tv>") << QStringList{epgliteS("a:"), epgliteS("b:")}
                                 << QStringList{epgliteS("a|2024-01-01T12:00:00Z|-|-|-"),
                                                epgliteS("b|2024-01-01T12:00:00Z|-|-|-")};
    // The outer end tag finds the values emptied, without a start.
    QTest::newRow("nested programme starts over")
        << QByteArray("<tv><programme channel=\"outer\" start=\"20240101120000\"><title>O</title><programme "
                      "channel=\"inner\" start=\"20240101120000\"><title>I</title>"
                      "</programme></programme></tv>")
        << QStringList() << QStringList{epgliteS("inner|2024-01-01T12:00:00Z|-|I|-")};
    // A programme counts only once its end tag has been read. What was complete before the cut
    // stays in the result.
    QTest::newRow("cut off inside a programme drops it") << QByteArray(
        "<tv><channel id=\"a\"/><programme channel=\"a\" start=\"20240101120000\"><title>Kept</title></programme>"
        "<programme channel=\"b\" start=\"20240101120000\"><title>Lost</title>")
                                                         << QStringList{epgliteS("a:")}
                                                         << QStringList{epgliteS("a|2024-01-01T12:00:00Z|-|Kept|-")};
    QTest::newRow("cut off inside a channel drops it")
        << QByteArray("<tv><channel id=\"a\"><display-name>A</display-name>") << QStringList() << QStringList();
    // Input that is no XML gives an empty guide and no exception.
    QTest::newRow("not xml") << QByteArray("{\"a\":1}") << QStringList() << QStringList();
}

void TestEpgLite::document()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, programmes);

    const EpgLite epg = xtreamcodes::parseEpgLite(xml);
    QCOMPARE(channelsOf(epg), channels);
    QCOMPARE(programmesOf(epg), programmes);
}

void TestEpgLite::undecodableByteKeepsWhatCameBefore()
{
    // 100 programmes, a lone byte 0xE9 in the last title: the 99 before it
    // are read, the one it cuts off is dropped.
    QFile file(QFINDTESTDATA("data/badbyte.xml"));
    // If the data file is not found, the test stops here instead of comparing an empty guide.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const EpgLite epg = xtreamcodes::parseEpgLite(file.readAll());
    // The size is checked first because the loop below indexes up to 98, which a shorter list
    // would not allow.
    QCOMPARE(epg.programmes.size(), 99);
    for (int i = 0; i < 99; ++i)
        QCOMPARE(epg.programmes.at(i).title, std::optional<QString>(QStringLiteral("Programme %1").arg(i + 1)));
}

// Where refused is true, an exception is expected and the programmes column is not looked at.
void TestEpgLite::entities_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("programmes");

    QFile file(QFINDTESTDATA("data/entitydecl.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow("declared, used and unused") << file.readAll() << false
                                               << QStringList{epgliteS("one|2024-07-01T12:00:00Z|-|Plain|-"),
                                                              epgliteS("one|2024-07-01T12:30:00Z|-|Foo bar|-")};
    // Qt's stream reader by default expands an entity to at most 4096 characters: 5000 is past
    // that, the 4000 of the next row is not.
    QTest::newRow("a reference past Qt's limit")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(5000, 'x')
                      + "\">]><tv>"
                        "<programme channel=\"a\"><title>&e;</title></programme></tv>")
        << true << QStringList();
    // Each reference within Qt's limit, 400 million characters in all.
    QTest::newRow("many references") << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                                                   + "\">]><tv><programme channel=\"a\">"
                                                     "<title>"
                                                   + QByteArray("&e;").repeated(100000) + "</title></programme></tv>")
                                     << true << QStringList();
}

void TestEpgLite::entities()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, refused);
    QFETCH(QStringList, programmes);

    // Past the limits the guide is refused loudly, not delivered short.
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xtreamcodes::parseEpgLite(xml));
        // Without this return the parse below would run again and throw out of the slot.
        return;
    }
    QCOMPARE(programmesOf(xtreamcodes::parseEpgLite(xml)), programmes);
}

QTEST_GUILESS_MAIN(TestEpgLite)
#include "tst_epglite.moc"
