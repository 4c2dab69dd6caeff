/*
 * Parses guides written in the code or read from the data folder and compares the resulting record
 * with what the XML says. Small helpers first turn dates, optional values and texts with a
 * language into strings, where "-" stands for a value that is absent. Tables cover date forms,
 * whole documents and entities, while separate tests go through one full guide and through guides
 * with unusable programmes or bytes. Together they fix what is kept, what is left out and how the
 * record reports it.
 */
#include <QFile>
#include <QTest>

#include "xmltv/epg.h"

using xtreamcodes::EPG;

namespace {

// Kept to one letter because nearly every expected value below goes through it.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The ISO form shows the zone as well: Z for UTC, or an offset such as +01:00. Two dates at the
// same moment but with different offsets therefore compare as different.
QString iso(const QDateTime &value)
{
    return value.toString(Qt::ISODate);
}

// For std::optional and the record's guide::HeapOptional alike.
template <typename Optional>
QString iso(const Optional &value)
{
    return value ? value->toString(Qt::ISODate) : QStringLiteral("-");
}

// Keeps an absent value, shown as "-", apart from one that is present but empty, shown as an empty
// string.
template <typename Optional>
QString opt(const Optional &value)
{
    return value ? *value : QStringLiteral("-");
}

// Each text becomes "value@language", so "Eins@de" has a language, "Weather@-" has none, and "@-"
// has neither text nor language.
QStringList texts(const QList<EPG::Text> &list)
{
    QStringList out;
    for (const EPG::Text &t : list)
        out.append(t.value + u'@' + opt(t.lang));
    return out;
}

// A file that cannot be opened gives an empty array, which parses as an empty guide without an
// error; a test has to check for content of its own.
QByteArray readFixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestEpg : public QObject {
    Q_OBJECT

private slots:
    void date_data();
    void date();
    void fullDocument();
    void document_data();
    void document();
    void programmeWithoutReadableStartIsSkipped();
    void undecodableByteKeepsWhatCameBefore();
    void entities_data();
    void entities();
};

// Dates are 14 digits, 12 digits without seconds, or ISO form, each with an optional zone. The
// expected "-" means that no date comes out at all.
void TestEpg::date_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("compact with offset") << s("20240101120000 +0100") << s("2024-01-01T12:00:00+01:00");
    // UTC is assumed when no zone is given, so the result does not depend on the time zone of the
    // machine running the test.
    QTest::newRow("compact without zone is UTC") << s("20240101120000") << s("2024-01-01T12:00:00Z");
    QTest::newRow("compact blank only") << s("20240101120000 ") << s("2024-01-01T12:00:00Z");
    QTest::newRow("offset with colon and minus") << s("20240101120000 -05:30") << s("2024-01-01T12:00:00-05:30");
    QTest::newRow("iso Z") << s("2024-01-01T12:00:00Z") << s("2024-01-01T12:00:00Z");
    QTest::newRow("iso offset kept") << s("2024-01-01T12:00:00+02:00") << s("2024-01-01T12:00:00+02:00");
    QTest::newRow("iso without zone is UTC") << s("2024-01-01T12:00:00") << s("2024-01-01T12:00:00Z");
    QTest::newRow("no blank before offset") << s("20240101120000+0100") << s("2024-01-01T12:00:00+01:00");
    QTest::newRow("UTC name") << s("20240101120000 UTC") << s("2024-01-01T12:00:00Z");
    // The offset depends on the day: Berlin is at +02:00 in July and would be at +01:00 in
    // January.
    QTest::newRow("zone id keeps its offset") << s("20240701120000 Europe/Berlin") << s("2024-07-01T12:00:00+02:00");
    // Twelve digits together with an abbreviation: 17:33 is read as British Summer Time and keeps
    // +01:00.
    QTest::newRow("summer-time abbreviation") << s("200007281733 BST") << s("2000-07-28T17:33:00+01:00");
    // An unknown zone refuses the whole date. Falling back to UTC would place the programme at a
    // wrong hour.
    QTest::newRow("unknown name") << s("20240101120000 XYZ") << s("-");
    QTest::newRow("lower z") << s("20240101120000 z") << s("2024-01-01T12:00:00Z");
    QTest::newRow("blanks around") << s("  20240101120000 +0100  ") << s("2024-01-01T12:00:00+01:00");
    QTest::newRow("extra blanks before zone") << s("20240101120000   +0100") << s("2024-01-01T12:00:00+01:00");
    QTest::newRow("zone letters after sign") << s("20240101120000 +ab12") << s("-");
    // Eight digits name a day but no time, so they are refused and not read as midnight.
    QTest::newRow("date only") << s("20240101") << s("-");
    QTest::newRow("no seconds") << s("202401011200") << s("2024-01-01T12:00:00Z");
    // Thirteen digits lie between the two accepted lengths and must not be cut to twelve.
    QTest::newRow("thirteen digits") << s("2024010112000") << s("-");
    // The length is right here, so the refusal has to come from checking the values of the fields.
    QTest::newRow("month 13") << s("20241301120000 +0000") << s("-");
    QTest::newRow("empty") << QString() << s("-");
    QTest::newRow("garbage") << s("tomorrow") << s("-");
}

void TestEpg::date()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(iso(xtreamcodes::parseXmltvDate(text)), expected);
}

void TestEpg::fullDocument()
{
    // Every element and attribute the record knows, and some it does not.
    const QByteArray xml = readFixture(QFINDTESTDATA("data/fullguide.xml"));
    // Stops at once if the data file was not found, instead of failing later on values that are
    // missing from an empty guide.
    QVERIFY(!xml.isEmpty());
    const EPG epg = xtreamcodes::parseEpg(xml);

    QCOMPARE(iso(epg.date), s("2024-01-01T00:00:00Z"));
    QCOMPARE(opt(epg.sourceInfoUrl), s("http://s/"));
    QCOMPARE(opt(epg.sourceInfoName), s("Src"));
    QCOMPARE(opt(epg.sourceDataUrl), QString()); // present, empty
    QCOMPARE(opt(epg.generatorInfoName), s("Gen"));
    QCOMPARE(opt(epg.generatorInfoUrl), s("http://g/"));

    QCOMPARE(epg.channels.size(), 2);
    const EPG::Channel &one = epg.channels.at(0);
    QCOMPARE(one.id, s("one.de"));
    // The second name is empty but still listed, so the number of names matches the elements in
    // the guide.
    QCOMPARE(texts(one.displayNames), (QStringList{s("Eins@de"), s("@-")}));
    QCOMPARE(one.icons.size(), 1);
    QCOMPARE(one.icons.at(0).src, s("http://i/1.png"));
    QCOMPARE(one.icons.at(0).width, std::optional<int>(64));
    QCOMPARE(one.icons.at(0).height, std::optional<int>());
    QCOMPARE(one.urls.size(), 1);
    QCOMPARE(one.urls.at(0).value, s("http://one/"));
    QCOMPARE(opt(one.urls.at(0).system), s("web"));
    QCOMPARE(epg.channels.at(1).id, s("two.de"));

    // Only the root's children are read: the programme inside <group> is not.
    QCOMPARE(epg.programmes.size(), 2);
    const EPG::Programme &p = epg.programmes.at(0);
    QCOMPARE(iso(p.start), s("2024-01-01T12:00:00+01:00"));
    // The offset is taken off, not merely shown: 12:00 at +01:00 is 11:00 UTC, which is 1704106800
    // seconds.
    QCOMPARE(p.start.toSecsSinceEpoch(), qint64(1704106800));
    QCOMPARE(iso(p.stop), s("2024-01-01T13:00:00+01:00"));
    QCOMPARE(iso(p.pdcStart), s("2024-01-01T12:00:00Z"));
    QCOMPARE(iso(p.vpsStart), s("-"));
    QCOMPARE(opt(p.showview), s("12345"));
    QCOMPARE(opt(p.videoplus), QString());
    QCOMPARE(p.channel, s("one.de"));
    QCOMPARE(p.clumpidx, s("1/2"));
    QCOMPARE(texts(p.titles), (QStringList{s("Nachrichten & Wetter@de"), s("@en")}));
    // In well-formed XML these angle brackets can only be written escaped or in a CDATA section,
    // so the comparison also shows that the text is decoded.
    QCOMPARE(texts(p.subTitles), QStringList{s("Part <1>@-")});
    QCOMPARE(texts(p.descriptions), QStringList{s("Heute@de")});

    // A failed QVERIFY leaves the test function, so the dereference on the next line is reached
    // only when credits exist.
    QVERIFY(p.credits);
    const EPG::Credits &c = *p.credits;
    QCOMPARE(c.directors, (QStringList{s("Dir"), QString()})); // the first credits are replaced whole
    QCOMPARE(c.writers, QStringList{s("W")});
    QCOMPARE(c.adapters, QStringList{s("Ad")});
    QCOMPARE(c.producers, QStringList{s("P")});
    QCOMPARE(c.composers, QStringList{s("C")});
    QCOMPARE(c.editors, QStringList{s("E")});
    QCOMPARE(c.presenters, QStringList{s("Pr")});
    QCOMPARE(c.commentators, QStringList{s("Co")});
    QCOMPARE(c.guests, QStringList{s("G")});
    QCOMPARE(c.actors.size(), 2);
    // The name is the actor's own text; the image and the address inside the same element go into
    // their own lists and do not add to it.
    QCOMPARE(c.actors.at(0).name, s("Jane Doe"));
    QCOMPARE(opt(c.actors.at(0).role), s("Hero"));
    QVERIFY(c.actors.at(0).guest);
    QCOMPARE(c.actors.at(0).images.size(), 1);
    QCOMPARE(c.actors.at(0).images.at(0).type, s("person"));
    QCOMPARE(opt(c.actors.at(0).images.at(0).size), s("2"));
    QCOMPARE(c.actors.at(0).images.at(0).value, s("http://a/j.jpg"));
    QCOMPARE(c.actors.at(0).urls.size(), 1);
    QCOMPARE(opt(c.actors.at(0).urls.at(0).system), s("imdb"));
    QCOMPARE(c.actors.at(1).name, s("John"));
    QVERIFY(!c.actors.at(1).guest);
    QVERIFY(!c.actors.at(1).role);

    QCOMPARE(opt(p.date), s("2023"));
    QCOMPARE(texts(p.categories), (QStringList{s("News@en"), s("Weather@-")}));
    QCOMPARE(texts(p.keywords), QStringList{s("k1@-")});
    QVERIFY(p.language);
    QCOMPARE(p.language->value, s("German"));
    QCOMPARE(opt(p.language->lang), s("en"));
    QCOMPARE(p.origLanguage->value, s("en"));
    QVERIFY(p.length);
    // Number and unit are stored as given; 90 minutes are not converted to seconds.
    QCOMPARE(p.length->value, 90);
    QCOMPARE(p.length->units, s("minutes"));
    QCOMPARE(p.icons.size(), 1);
    QCOMPARE(p.urls.size(), 1);
    QVERIFY(!p.urls.at(0).system);
    QCOMPARE(texts(p.countries), QStringList{s("DE@-")});
    QCOMPARE(p.episodeNums.size(), 2);
    // The blanks inside the number stay, since the text is kept as the guide wrote it.
    QCOMPARE(p.episodeNums.at(0).value, s("1 . 2"));
    QCOMPARE(p.episodeNums.at(0).system, s("onscreen"));
    QCOMPARE(p.episodeNums.at(1).system, s("xmltv_ns"));

    QVERIFY(p.video);
    QVERIFY(!p.video->present); // the second video replaced the first whole
    QVERIFY(!p.video->colour);
    QCOMPARE(opt(p.video->aspect), s("16:9"));
    QCOMPARE(opt(p.video->quality), s("HDTV"));
    QCOMPARE(opt(p.audio->present), s("yes"));
    QCOMPARE(opt(p.audio->stereo), s("stereo"));
    QVERIFY(p.previouslyShown);
    QCOMPARE(iso(p.previouslyShown->start), s("2023-12-31T12:00:00Z"));
    QCOMPARE(opt(p.previouslyShown->channel), s("two.de"));
    // The element alone carries the meaning: it is recorded as present even though it has neither
    // text nor language.
    QVERIFY(p.premiere);
    QVERIFY(!p.premiere->value);
    QVERIFY(!p.premiere->lang);
    QCOMPARE(opt(p.lastChance->value), s("Last!"));
    QCOMPARE(opt(p.lastChance->lang), s("en"));
    QVERIFY(p.isNew);
    // These are the subtitle tracks shown on screen, a different list from subTitles above, which
    // holds the secondary titles.
    QCOMPARE(p.subtitles.size(), 2);
    QCOMPARE(opt(p.subtitles.at(0).type), s("teletext"));
    QCOMPARE(p.subtitles.at(0).language->value, s("de"));
    QVERIFY(!p.subtitles.at(1).type);
    QVERIFY(!p.subtitles.at(1).language);
    QCOMPARE(p.ratings.size(), 1);
    QCOMPARE(opt(p.ratings.at(0).system), s("FSK"));
    QCOMPARE(p.ratings.at(0).value, s("12"));
    QCOMPARE(p.ratings.at(0).icons.size(), 1);
    QCOMPARE(p.starRatings.size(), 1);
    QCOMPARE(p.starRatings.at(0).value, s("3/5"));
    QVERIFY(!p.starRatings.at(0).system);
    QCOMPARE(p.reviews.size(), 1);
    QCOMPARE(p.reviews.at(0).type, s("text"));
    QCOMPARE(opt(p.reviews.at(0).source), s("Mag"));
    QCOMPARE(opt(p.reviews.at(0).reviewer), s("R"));
    QCOMPARE(p.reviews.at(0).value, s("Good"));
    QCOMPARE(p.images.size(), 1);
    QCOMPARE(p.images.at(0).type, s("poster"));
    QCOMPARE(opt(p.images.at(0).orient), s("P"));
    QVERIFY(!p.images.at(0).size);

    const EPG::Programme &q = epg.programmes.at(1);
    QCOMPARE(q.clumpidx, s("0/1"));
    QCOMPARE(iso(q.start), s("2024-01-01T13:00:00Z"));
    QVERIFY(!q.stop);
    // The length is present with a value of 0, which is not the same as having no length.
    QCOMPARE(q.length->value, 0);
    QCOMPARE(q.icons.at(0).src, s("http://i/x.png"));
    QVERIFY(!q.icons.at(0).width);
    // Width and height are independent: a missing width does not drop the height of 20.
    QCOMPARE(q.icons.at(0).height, std::optional<int>(20));
    QVERIFY(!q.isNew);
    QVERIFY(!q.credits && !q.video && !q.premiere);
    // A programme without a title is still kept; its start is what gives it a place.
    QVERIFY(q.titles.isEmpty());
}

// Channels are written as "id" or "id=name", programmes as "channel:title". The last column tells
// whether the XML itself was faulty, which is separate from whether anything was found in it.
void TestEpg::document_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QStringList>("programmes");
    QTest::addColumn<bool>("xmlError");

    // An empty body gives an empty guide and no error, whereas text that is not XML does report
    // one.
    QTest::newRow("empty body") << QByteArray() << s("-") << QStringList() << QStringList() << false;
    QTest::newRow("plain text") << QByteArray("no guide here") << s("-") << QStringList() << QStringList() << true;
    QTest::newRow("json") << QByteArray("{\"a\":1}") << s("-") << QStringList() << QStringList() << true;
    // Attributes are read from the root whatever its name, so the generator appears. The channel
    // lies one level deeper, inside the body element, and is not read.
    QTest::newRow("other root") << QByteArray("<html generator-info-name=\"x\"><body><channel id=\"c\"/></body></html>")
                                << s("x") << QStringList() << QStringList() << false;
    // Channels and programmes may alternate; each list keeps the order of the document, and a
    // programme may come before its channel.
    QTest::newRow("interleaved") << QByteArray(
        "<tv><programme channel=\"a\" start=\"20240101120000\"><title>1</title></programme>"
        "<channel id=\"a\"/><programme channel=\"b\" start=\"20240101120000\"><title>2</title></programme>"
        "<channel id=\"b\"/></tv>")
                                 << s("-") << QStringList{s("a"), s("b")} << QStringList{s("a:1"), s("b:2")} << false;
    // What a read error cuts off is left out, and the result says so.
    QTest::newRow("cut off in a programme drops it")
        << QByteArray("<tv><channel id=\"a\"><display-name>A</display-name></channel>"
                      "<programme channel=\"a\" start=\"20240101120000\"><title>1</title><desc>cut")
        << s("-") << QStringList{s("a=A")} << QStringList() << true;
    // The name was complete, but the channel element was never closed, so the channel is not
    // delivered half read.
    QTest::newRow("cut off in a channel drops it") << QByteArray("<tv><channel id=\"a\"><display-name>A</display-name>")
                                                   << s("-") << QStringList() << QStringList() << true;
    // XML knows no nbsp entity unless the guide declares it, so the error falls inside the second
    // programme. The first was already complete and stays.
    QTest::newRow("error in a later programme keeps the earlier")
        << QByteArray("<tv><programme channel=\"a\" start=\"20240101120000\"><title>1</title></programme>"
                      "<programme channel=\"b\" start=\"20240101120000\"><title>A&nbsp;B</title></programme></tv>")
        << s("-") << QStringList() << QStringList{s("a:1")} << true;
    // Markup inside a text element adds its text, and the reading goes on.
    QTest::newRow("markup in a title adds its text")
        << QByteArray("<tv><programme channel=\"a\" start=\"20240101120000\"><title>Be<b>x</b>fore</title></programme>"
                      "<channel id=\"late\"/><programme channel=\"b\" start=\"20240101120000\"/></tv>")
        << s("-") << QStringList{s("late")} << QStringList{s("a:Bexfore"), s("b:")} << false;
    // The line break element leaves nothing behind, not even a blank, so the two words join as
    // "OneTwo".
    QTest::newRow("line break in a display name")
        << QByteArray("<tv><channel id=\"a\"><display-name>One<br/>Two</display-name></channel>"
                      "<channel id=\"b\"/></tv>")
        << s("-") << QStringList{s("a=OneTwo"), s("b")} << QStringList() << false;
}

void TestEpg::document()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, generator);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, programmes);
    QFETCH(bool, xmlError);

    const EPG epg = xtreamcodes::parseEpg(xml);
    QCOMPARE(opt(epg.generatorInfoName), generator);
    QStringList gotChannels;
    for (const EPG::Channel &c : epg.channels)
        gotChannels.append(c.id + (c.displayNames.isEmpty() ? QString() : u'=' + c.displayNames.first().value));
    QCOMPARE(gotChannels, channels);
    QStringList gotProgrammes;
    for (const EPG::Programme &p : epg.programmes) {
        // A programme in the list always needs a usable start, whatever else its row tests.
        QVERIFY(p.start.isValid());
        gotProgrammes.append(p.channel + u':' + (p.titles.isEmpty() ? QString() : p.titles.first().value));
    }
    QCOMPARE(gotProgrammes, programmes);
    QCOMPARE(epg.xmlError, xmlError);
    // The text names a line exactly when the flag is set, so neither can be reported without the
    // other.
    QCOMPARE(epg.xmlErrorText.startsWith(u"XML error at line "), xmlError);
}

void TestEpg::programmeWithoutReadableStartIsSkipped()
{
    // A programme with no start, a date alone, garbage or a zone that is no
    // zone has no place in time: it is left out and counted, never placed at
    // the time of reading. Those around it are read whole.
    const EPG epg = xtreamcodes::parseEpg(
        "<tv><programme channel=\"a\"><title>No start</title></programme>"
        "<programme channel=\"b\" start=\"20240101\" stop=\"202401011200\"><title>Date only</title></programme>"
        "<programme channel=\"c\" start=\"20240101120000\"><title>Kept</title><desc>D</desc></programme>"
        "<programme channel=\"d\" start=\"tomorrow\"><credits><actor>X</actor></credits></programme>"
        "<programme channel=\"e\" start=\"20240101120000 XYZ\"><title>Unknown zone</title></programme>"
        "<programme channel=\"f\" start=\"202401011300\"><title>Also kept</title></programme></tv>");
    // The four are a (no start), b (a date alone), d (no date at all) and e (an unknown zone). The
    // readable stop of b does not save it.
    QCOMPARE(epg.skippedProgrammes, 4);
    QCOMPARE(epg.programmes.size(), 2);
    QCOMPARE(epg.programmes.at(0).channel, s("c"));
    QCOMPARE(iso(epg.programmes.at(0).start), s("2024-01-01T12:00:00Z"));
    QCOMPARE(texts(epg.programmes.at(0).descriptions), QStringList{s("D@-")});
    QCOMPARE(epg.programmes.at(1).channel, s("f"));
    // The start has no seconds and no zone, so it is read as 13:00:00 UTC. Coming after two
    // skipped programmes, it also shows that skipping leaves the reader at the right place.
    QCOMPARE(iso(epg.programmes.at(1).start), s("2024-01-01T13:00:00Z"));
    // A missing channel is no reason to count a programme as skipped; only its start matters here.
    QCOMPARE(xtreamcodes::parseEpg("<tv><programme start=\"20240101120000\"/></tv>").skippedProgrammes, 0);
}

void TestEpg::undecodableByteKeepsWhatCameBefore()
{
    // 100 programmes, a lone byte 0xE9 in the last title: the 99 before it
    // are read whole, the one it cuts off is left out, and the result names
    // the byte's place.
    const EPG epg = xtreamcodes::parseEpg(readFixture(QFINDTESTDATA("data/badbyte.xml")));
    QCOMPARE(opt(epg.generatorInfoName), s("fixture"));
    QCOMPARE(epg.programmes.size(), 99);
    // The titles count from 1, so entry 0 is "Programme 1" and entry 98 is "Programme 99".
    // Checking each one shows that none was lost or moved before the error.
    for (int i = 0; i < 99; ++i)
        QCOMPARE(epg.programmes.at(i).titles.value(0).value, QStringLiteral("Programme %1").arg(i + 1));
    QVERIFY(epg.xmlError);
    // The words after the position are Qt's own message, so a change of its wording in Qt fails
    // this line although the reader still works.
    QCOMPARE(epg.xmlErrorText, s("XML error at line 103, column 110: Encountered incorrectly encoded content."));
}

// Qt by default lets one entity expand to at most 4096 characters. The rows lie on both sides:
// 5000 characters exceed it, while 4000 pass for each single reference and need a limit on the
// total. The body with 100000 references is itself only some 300 KB, so its size alone gives no
// warning.
void TestEpg::entities_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("programmes");

    // A declaration by itself is no reason to refuse a guide; ordinary use is expanded into the
    // title.
    QTest::newRow("declared, used and unused")
        << readFixture(QFINDTESTDATA("data/entitydecl.xml")) << false << QStringList{s("one:Plain"), s("one:Foo bar")};
    QTest::newRow("a reference past Qt's limit")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(5000, 'x')
                      + "\">]><tv>"
                        "<programme channel=\"a\"><title>&e;</title></programme></tv>")
        << true << QStringList();
    // Each reference within Qt's limit, 400 million characters in all.
    QTest::newRow("many references") << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                                                   + "\">]><tv generator-info-name=\"g\">"
                                                     "<programme channel=\"a\"><title>"
                                                   + QByteArray("&e;").repeated(100000) + "</title></programme></tv>")
                                     << true << QStringList();
}

void TestEpg::entities()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, refused);
    QFETCH(QStringList, programmes);

    // Past the limits the guide is refused loudly, not delivered short.
    if (refused) {
        // The refusal is an exception and not the xmlError flag, so a caller cannot mistake the
        // result for a guide that was merely cut off.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xtreamcodes::parseEpg(xml));
        // Parsing again below would throw outside the check and fail the row; the expected
        // programmes are not used for refused guides.
        return;
    }
    const EPG epg = xtreamcodes::parseEpg(xml);
    QStringList got;
    for (const EPG::Programme &p : epg.programmes)
        got.append(p.channel + u':' + p.titles.value(0).value);
    QCOMPARE(got, programmes);
}

// Runs the tests without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestEpg)
#include "tst_epg.moc"
