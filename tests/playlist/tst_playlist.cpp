/*
 * Tests the M3U parser by comparing the entries, warnings and flags it returns for given texts,
 * byte arrays and files. The first tables state fixed expected values, with the helper field
 * turning one part of an entry into text. Later tests set one way of reading against another: text
 * in place against a text stream, bytes against a file, bytes decoded in stretches against the
 * whole text, and batches against the full parse. Those show only that two ways agree, so the
 * fixed tables are what pin down the result itself. Others check that entries which share memory
 * stay independent.
 */
#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTextStream>

#include "playlist/playlist.h"
#include "support/testenvironment.h"

using playlist::Entry;
using playlist::Playlist;

namespace {

// Writes a map as "key=value" pairs in sorted order, such as "a=1;b=2". QHash promises no order,
// so without the sort equal maps could give different texts. An empty map gives an empty text.
QString sortedPairs(const QHash<QString, QString> &map)
{
    QStringList pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs.append(it.key() + u'=' + it.value());
    pairs.sort();
    return pairs.join(u';');
}

// One field of an entry as text, so that a single table can check any field.
QString field(const Entry &e, const QString &name)
{
    // Built once and kept, since the comparisons of whole playlists call this many thousand times.
    // A new field needs a line here before a table can name it, and the lists of names further
    // down must be extended as well, or it is not compared there.
    static const QHash<QString, std::function<QString(const Entry &)>> fields = {
        {QStringLiteral("duration"), [](const Entry &x) { return QString::number(x.duration); }},
        {QStringLiteral("name"), [](const Entry &x) { return x.name(); }},
        {QStringLiteral("url"), [](const Entry &x) { return x.url(); }},
        {QStringLiteral("tvgId"), [](const Entry &x) { return x.tvgId(); }},
        {QStringLiteral("tvgName"), [](const Entry &x) { return x.tvgName(); }},
        {QStringLiteral("tvgLogo"), [](const Entry &x) { return x.tvgLogo(); }},
        {QStringLiteral("tvgChno"), [](const Entry &x) { return x.tvgChno(); }},
        {QStringLiteral("tvgShift"), [](const Entry &x) { return x.details().tvgShift; }},
        {QStringLiteral("tvgLanguage"), [](const Entry &x) { return x.details().tvgLanguage; }},
        {QStringLiteral("tvgCountry"), [](const Entry &x) { return x.details().tvgCountry; }},
        {QStringLiteral("tvgUrl"), [](const Entry &x) { return x.details().tvgUrl; }},
        {QStringLiteral("groupTitle"), [](const Entry &x) { return x.groupTitle; }},
        {QStringLiteral("extras"), [](const Entry &x) { return sortedPairs(x.extras); }},
        {QStringLiteral("httpUserAgent"), [](const Entry &x) { return x.details().httpUserAgent; }},
        {QStringLiteral("httpReferrer"), [](const Entry &x) { return x.details().httpReferrer; }},
        {QStringLiteral("httpCookie"), [](const Entry &x) { return x.details().httpCookie; }},
        {QStringLiteral("httpHeaders"), [](const Entry &x) { return sortedPairs(x.details().httpHeaders); }},
        {QStringLiteral("kodiProps"), [](const Entry &x) { return sortedPairs(x.details().kodiProps); }},
        {QStringLiteral("extGrp"), [](const Entry &x) { return x.details().extGrp; }},
        {QStringLiteral("kind"), [](const Entry &x) { return QString::number(int(x.kind)); }},
    };
    // The name must be one of the keys above. For an unknown one, value returns an empty
    // std::function, and calling that throws.
    return fields.value(name)(e);
}

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Each _data slot fills the table for the slot of the same name without that ending, which then
// runs once for every row.
class TestPlaylist : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase();
    void entryField_data();
    void entryField();
    void structure_data();
    void structure();
    void endsInsideEntry_data();
    void endsInsideEntry();
    void kindGuess_data();
    void kindGuess();
    void attributes_data();
    void attributes();
    void headerAttributes();
    void repeatedValuesStayPerEntry();
    void urlOptionsStayPerEntry();
    void repeatedValuesAcrossPlaylist_data();
    void repeatedValuesAcrossPlaylist();
    void detailsAcrossPlaylist();
    void ownTextsChangeAlone_data();
    void ownTextsChangeAlone();
    void linesAsTextStreamReadsThem_data();
    void linesAsTextStreamReadsThem();
    void warningsAreCapped();
    void fromFile();
    void fromFileMissing();
    void fromBytesDecodesAsFromFile_data();
    void fromBytesDecodesAsFromFile();
    void longBytesReadAsTheirText_data();
    void longBytesReadAsTheirText();
    void nulCharactersRemoved();
    void batchesReadAsTheWhole_data();
    void batchesReadAsTheWhole();
};

void TestPlaylist::initTestCase()
{
    // Silences the debug and info messages of this category, which the many parses would otherwise
    // write into the test log. Warnings of the category still come through.
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));
}

void TestPlaylist::entryField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // Wraps one #EXTINF line in a header and a fixed address. That address ends in .ts, so an
    // entry made this way counts as live unless the line itself says otherwise.
    const auto row = [](const char *tag, const char *extinf, const char *fieldName, const char *expected) {
        QTest::newRow(tag) << s("#EXTM3U\n") + s(extinf) + s("\nhttp://h/1.ts\n") << s(fieldName) << s(expected);
    };
    // For rows that need their own lines around the entry. The text must still give exactly one
    // entry, because entryField checks that for every row.
    const auto full = [](const char *tag, const char *text, const char *fieldName, const char *expected) {
        QTest::newRow(tag) << s(text) << s(fieldName) << s(expected);
    };

    // Title and the comma that ends the attribute head.
    row("comma in quoted tvg-name", "#EXTINF:-1 tvg-name=\"A, B\" tvg-id=x,Title, with \"quotes\"", "tvgName", "A, B");
    // The comma inside the quotes belongs to the value. The first comma outside them ends the
    // attributes, and everything after it is title, with its own commas and quotes kept.
    row("title after first unquoted comma", "#EXTINF:-1 tvg-name=\"A, B\",Title, with \"quotes\"", "name",
        "Title, with \"quotes\"");
    row("commas in several quoted values", "#EXTINF:-1 a=\"x,y\" b=\"p,q\" c=z,Title", "name", "Title");
    // Quotes have a meaning only before the title comma; behind it they are ordinary characters of
    // the title.
    row("quoted comma after the title comma", "#EXTINF:-1 a=\"x\",Title \"a,b\"", "name", "Title \"a,b\"");
    row("title trimmed", "#EXTINF:-1 ,   Spaced  ", "name", "Spaced");
    row("no comma no title", "#EXTINF:-1 tvg-id=a", "name", "");
    // The open quote runs to the end of the line, so no comma is left to start a title. The next
    // row shows where the text went: into the value.
    row("unterminated quote swallows comma", "#EXTINF:-1 tvg-name=\"Open,Title", "name", "");
    row("unterminated quote value", "#EXTINF:-1 tvg-name=\"Open,Title", "tvgName", "Open,Title");
    // A quote inside an unquoted value is an ordinary character: it opens no
    // quoted stretch that would swallow the title.
    row("stray quote in bare value keeps title", "#EXTINF:-1 tvg-id=abc\" tvg-name=\"X\",Title", "name", "Title");
    // The value starts without a quote, so it ends at white space and keeps the quote it contains.
    // The quotes of tvg-name are then still paired correctly.
    row("stray quote in bare value stays in it", "#EXTINF:-1 tvg-id=abc\" tvg-name=\"X\",Title", "tvgId", "abc\"");
    row("stray quote before the title comma", "#EXTINF:-1 tvg-name=Foo\"Bar,Title", "name", "Title");
    // The blank after the equals sign does not hide the quoted text from the search for the title
    // comma: the comma in "a,b" is passed over.
    row("quoted value after blank and equals", "#EXTINF:-1 tvg-logo= \"a,b\",Title", "name", "Title");

    // radio="true" says what the kind guess would otherwise guess.
    row("radio true", "#EXTINF:-1 radio=\"true\",R", "kind", "4");
    // Both the key and the value are read without regard to case.
    row("radio true in capitals", "#EXTINF:-1 RADIO=TRUE,R", "kind", "4");
    // The attribute is a plain statement by the list and is stronger than the S01E02 in the name,
    // which would otherwise make this a series.
    row("radio true beats a series mark", "#EXTINF:-1 radio=\"true\",Show S01E02", "kind", "4");
    // Any other value leaves the guess in place. Kind 1 is the live kind that the .ts address
    // leads to.
    row("radio false", "#EXTINF:-1 radio=\"false\",R", "kind", "1");

    // Duration token.
    row("fractional duration", "#EXTINF:120.5,T", "duration", "120.5");
    row("negative duration", "#EXTINF:-1,T", "duration", "-1");
    row("zero duration", "#EXTINF:0 tvg-id=a,T", "duration", "0");
    // -1 stands for a duration that is absent or cannot be read, the same number that lists
    // themselves write for streams without an end.
    row("comma right after colon", "#EXTINF:,T", "duration", "-1");
    row("word as duration", "#EXTINF:abc,T", "duration", "-1");
    row("attribute as duration", "#EXTINF:tvg-id=\"a\",T", "duration", "-1");
    // The first word after the colon is taken as the duration even when it looks like an
    // attribute. It is used up there, so the tvg-id is not read from it.
    row("attribute as duration is lost", "#EXTINF:tvg-id=\"a\",T", "tvgId", "");
    // Blanks before the duration are skipped. Otherwise the first word would be empty and the 10
    // would be lost.
    row("leading blank before duration", "#EXTINF:  10 tvg-id=a,T", "duration", "10");

    // Attributes.
    row("all nine fixed",
        "#EXTINF:-1 tvg-id=i tvg-name=n tvg-logo=l tvg-chno=7 tvg-shift=-2 tvg-language=de "
        "tvg-country=DE tvg-url=u group-title=g,T",
        "tvgChno", "7");
    // The shift is kept as written, with its sign; turning it into a number is left to whoever
    // uses it.
    row("tvg-shift as text", "#EXTINF:-1 tvg-shift=+1.5,T", "tvgShift", "+1.5");
    row("tvg-language", "#EXTINF:-1 tvg-language=\"English\",T", "tvgLanguage", "English");
    row("tvg-country", "#EXTINF:-1 tvg-country=US,T", "tvgCountry", "US");
    row("tvg-url", "#EXTINF:-1 tvg-url=\"http://g/x.xml\",T", "tvgUrl", "http://g/x.xml");
    row("tvg-logo", "#EXTINF:-1 tvg-logo=\"http://l/a.png\",T", "tvgLogo", "http://l/a.png");
    row("capital keys", "#EXTINF:-1 TVG-ID=\"up\" Group-Title=\"G\",T", "tvgId", "up");
    row("capital group key", "#EXTINF:-1 TVG-ID=\"up\" Group-Title=\"G\",T", "groupTitle", "G");
    // Quotes in the middle of an unquoted value neither group nor disappear; white space is what
    // ends it.
    row("unquoted value to white space", "#EXTINF:-1 tvg-id=abc\"d\"e tvg-name=n,T", "tvgId", "abc\"d\"e");
    // A key counts only when the equals sign follows it directly, so neither "tvg-id" nor "x"
    // becomes an attribute here.
    row("spaces around equals set nothing", "#EXTINF:-1 tvg-id = x,T", "tvgId", "");
    // Unknown keys are stored in lower case. The known tvg-id has a field of its own and must not
    // turn up here a second time.
    row("unknown attributes go to extras", "#EXTINF:-1 catchup=\"default\" Catchup-Days=7 tvg-id=a,T", "extras",
        "catchup-days=7;catchup=default");
    row("later equal key wins", "#EXTINF:-1 tvg-id=a tvg-id=b,T", "tvgId", "b");
    // Only double quotes hold a value together. With single quotes the value stops at the blank
    // and reads 'a, and the rest, b', is a word without an equals sign and is dropped.
    row("single quotes are plain", "#EXTINF:-1 tvg-id='a b',T", "extras", "");
    row("single quotes keep value", "#EXTINF:-1 tvg-id='a b',T", "tvgId", "'a");
    // The blank right after the equals sign ends the value at once, so the value is empty. It does
    // not reach over to the next word, which is dropped as well.
    row("equals then blank", "#EXTINF:-1 tvg-id= next tvg-name=n,T", "tvgId", "");
    row("word after blank is dropped", "#EXTINF:-1 tvg-id= next,T", "extras", "");

    // URL options.
    full("url options", "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a.m3u8|User-Agent=Mozilla%2F5.0&Referer=http://r/\n", "url",
         "http://h/a.m3u8");
    // The part behind the bar holds options joined by "&", and their values are percent-decoded:
    // %2F becomes a slash.
    full("url option agent decoded",
         "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a.m3u8|User-Agent=Mozilla%2F5.0&Referer=http://r/\n", "httpUserAgent",
         "Mozilla/5.0");
    full("url option referrer", "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a.m3u8|User-Agent=Mozilla%2F5.0&Referer=http://r/\n",
         "httpReferrer", "http://r/");
    // This is percent-decoding, not form decoding: "+" stays a plus sign, and %3D turns into "="
    // only after key and value have been split.
    full("plus stays plus", "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a|cookie=a+b%3Dc\n", "httpCookie", "a+b=c");
    // The address is everything before the bar, blanks included; only the ends of the whole line
    // are trimmed.
    full("blank before bar kept", "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a |user-agent=x\n", "url", "http://h/a ");
    // Nothing stands before the bar, yet the line still completes the entry, with an empty
    // address.
    full("line starting with bar", "#EXTM3U\n#EXTINF:-1,T\n|user-agent=x\n", "url", "");
    // Of the four parts, "=x" has no key, the second is empty and "novalue" has no equals sign.
    // Only the last one is kept, with its key in lower case.
    full("option parts without key ignored", "#EXTM3U\n#EXTINF:-1,T\nhttp://h/a|=x&&novalue&X-Forwarded-For=1.2.3.4\n",
         "httpHeaders", "x-forwarded-for=1.2.3.4");
    // The option line comes first and the address last, but it is the rank and not the mere
    // presence of a value that is checked: the option written on the address wins.
    full("url option beats vlcopt",
         "#EXTM3U\n#EXTINF:-1,T\n#EXTVLCOPT:http-referrer=http://vlc/\nhttp://h/a|Referer=http://url/\n",
         "httpReferrer", "http://url/");
    // The line is split at its first equals sign, so the one inside the value stays.
    full("vlcopt agent", "#EXTM3U\n#EXTINF:-1,T\n#EXTVLCOPT:http-user-agent=VLC/3 (x=y)\nhttp://h/a\n", "httpUserAgent",
         "VLC/3 (x=y)");
    // The "http-" in front is removed and the key put in lower case, so http-Origin becomes
    // origin. Options without that beginning are stored in the same map under their own name, and
    // "=bad" has no key and is dropped.
    full("vlcopt header and player option",
         "#EXTM3U\n#EXTINF:-1,T\n#EXTVLCOPT:http-Origin=http://o/\n"
         "#EXTVLCOPT:network-caching=1000\n#EXTVLCOPT:=bad\nhttp://h/a\n",
         "httpHeaders", "network-caching=1000;origin=http://o/");
    // Option lines are not percent-decoded, and the blank after the equals sign is kept. The blank
    // at the end goes because the line as a whole is trimmed.
    full("vlcopt value untouched", "#EXTM3U\n#EXTINF:-1,T\n#EXTVLCOPT:http-cookies= a%20b \nhttp://h/a\n", "httpCookie",
         " a%20b");
    // Options belong to the entry whose #EXTINF line stands before them; with no entry begun yet
    // they are dropped and not saved for the next one.
    full("vlcopt before extinf ignored", "#EXTM3U\n#EXTVLCOPT:http-user-agent=early\n#EXTINF:-1,T\nhttp://h/a\n",
         "httpUserAgent", "");
    // Unlike header names, these keys are case-sensitive names for the player and must come out as
    // they were written.
    full("kodiprop keeps case",
         "#EXTM3U\n#EXTINF:-1,T\n#KODIPROP:inputstream.adaptive.License_Type=com.widevine\nhttp://h/a\n", "kodiProps",
         "inputstream.adaptive.License_Type=com.widevine");

    // Groups.
    full("extgrp fills group", "#EXTM3U\n#EXTINF:-1,T\n#EXTGRP: News \nhttp://h/a\n", "groupTitle", "News");
    // #EXTGRP fills the group only where group-title has not. The next row shows that its text is
    // still kept in a field of its own.
    full("extgrp kept beside group-title", "#EXTM3U\n#EXTINF:-1 group-title=\"Sport\",T\n#EXTGRP:News\nhttp://h/a\n",
         "groupTitle", "Sport");
    full("extgrp field", "#EXTM3U\n#EXTINF:-1 group-title=\"Sport\",T\n#EXTGRP:News\nhttp://h/a\n", "extGrp", "News");
    // The group that came from #EXTGRP is used for the guess as well, so the kind can be settled
    // only after the option lines have been read.
    full("extgrp counts for radio", "#EXTM3U\n#EXTINF:-1,T\n#EXTGRP:My Radio\nhttp://h/a.ts\n", "kind", "4");

    // Line handling.
    full("byte-order mark before header", "\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,T\nhttp://h/a\n", "name", "T");
    // A carriage return before the line feed must not become the last character of the address or
    // the title, where it would be invisible but harmful.
    full("crlf line ends", "#EXTM3U\r\n#EXTINF:-1 tvg-id=\"x\",Title\r\nhttp://h/a\r\n", "url", "http://h/a");
    full("crlf title", "#EXTM3U\r\n#EXTINF:-1 tvg-id=\"x\",Title\r\nhttp://h/a\r\n", "name", "Title");
    full("indented extinf", "#EXTM3U\n   #EXTINF:5,T\n\t http://h/a  \n", "duration", "5");
    // Only a line feed ends a line. A carriage return in the middle stays in the title and must
    // not split the entry in two.
    full("lone carriage return stays inside the line", "#EXTM3U\n#EXTINF:-1,A\rB\nhttp://h/a\n", "name", "A\rB");
}

void TestPlaylist::entryField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    const Playlist result = Playlist::fromText(text);
    QVERIFY(result.ok);
    QCOMPARE(result.entries.size(), 1);
    // The leading :: is needed because the fetched column named field hides the helper function.
    QCOMPARE(::field(result.entries.first(), field), expected);
}

void TestPlaylist::structure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("warnings");

    // A header is enough for a valid playlist, even one without entries.
    QTest::newRow("header alone") << s("#EXTM3U") << true << QStringList() << QStringList();
    QTest::newRow("header and comments") << s("#EXTM3U\n# a comment\n#EXT-X-VERSION:3\n") << true << QStringList()
                                         << QStringList();
    // An empty text is an error but gives no warning, as there is no line to name.
    QTest::newRow("empty text") << QString() << false << QStringList() << QStringList();
    QTest::newRow("blank lines only") << s("\n  \n\t\n") << false << QStringList() << QStringList();
    QTest::newRow("two extinf then url") << s("#EXTM3U\n\n#EXTINF:-1,First\n#EXTINF:-1,Second\nhttp://h/a\n") << true
                                         << QStringList{s("Second")} << QStringList{s("EXTINF without URL at line 4")};
    QTest::newRow("url without extinf") << s("#EXTM3U\nhttp://h/orphan\n#EXTINF:-1,A\nhttp://h/a\nhttp://h/again\n")
                                        << true << QStringList{s("A")}
                                        << QStringList{s("URL without preceding #EXTINF at line 2"),
                                                       s("URL without preceding #EXTINF at line 5")};
    QTest::newRow("dangling extinf") << s("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\n") << true
                                     << QStringList{s("A")}
                                     << QStringList{s("Dangling #EXTINF with no URL at end of file")};
    // Entries make a text valid even without the header, so a missing header is only a warning.
    QTest::newRow("no header keeps entries") << s("#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\nhttp://h/b\n") << true
                                             << QStringList{s("A"), s("B")} << QStringList{s("Missing #EXTM3U header")};
    QTest::newRow("html page") << s("<html>\n<body>Not found</body>\n\n</html>\n") << false << QStringList()
                               << QStringList{s("URL without preceding #EXTINF at line 1"),
                                              s("URL without preceding #EXTINF at line 2"),
                                              s("URL without preceding #EXTINF at line 4")};
    QTest::newRow("json reply") << s("{\"user_info\":{\"auth\":0}}") << false << QStringList()
                                << QStringList{s("URL without preceding #EXTINF at line 1")};
    // A directive in lower case is treated like a comment, so it begins no entry and gives no
    // warning.
    QTest::newRow("lower-case directives ignored")
        << s("#EXTM3U\n#extinf:-1,lower\n#EXTINF:-1,Upper\n#extgrp:x\nhttp://h/a\n") << true << QStringList{s("Upper")}
        << QStringList();
    // Without the colon the line is a comment too, and the address after it is left alone and
    // reported.
    QTest::newRow("extinf without colon ignored") << s("#EXTM3U\n#EXTINF-1,x\nhttp://h/a\n") << true << QStringList()
                                                  << QStringList{s("URL without preceding #EXTINF at line 3")};
    QTest::newRow("byte-order mark only on line one")
        << s("#EXTM3U\n\xEF\xBB\xBF#EXTINF:-1,A\nhttp://h/a\n") << true << QStringList()
        << QStringList{s("URL without preceding #EXTINF at line 2"), s("URL without preceding #EXTINF at line 3")};
    QTest::newRow("byte-order mark without header is missing header")
        << s("\xEF\xBB\xBF#EXTINF:-1,A\nhttp://h/a\n") << true << QStringList{s("A")}
        << QStringList{s("Missing #EXTM3U header")};
}

void TestPlaylist::structure()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    QFETCH(QStringList, warnings);

    const Playlist result = Playlist::fromText(text);
    QCOMPARE(result.ok, ok);
    // The error text is set exactly when ok is false; warnings alone never fill it.
    QCOMPARE(result.error, ok ? QString() : QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)"));
    QStringList gotNames;
    for (const Entry &e : result.entries) {
        gotNames.append(e.name());
        // The parse settles a kind for every entry it returns, so users of the list need not
        // handle Unknown.
        QVERIFY(e.kind != Entry::Kind::Unknown);
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(result.warnings, warnings);
    // None of the tables comes near the limit on warnings, so nothing may be left out here.
    QCOMPARE(result.omittedWarnings, 0);
}

// Where a text that was cut short ends: inside an entry, inside a line (an
// address among them, whose part may or may not still be an address), or
// between entries, which no text can tell from its true end.
void TestPlaylist::endsInsideEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("midLine");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("address"); // the unended last line that gave an entry its address
    QTest::addColumn<bool>("partial");    // that line is no whole address

    // The common beginning of the rows: a whole playlist with one finished entry. Each row adds or
    // removes something at its end.
    const QByteArray first = "#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n";
    QTest::newRow("after an entry's URL") << first << false << false << 1 << QString() << false;
    // Blanks and a carriage return after the last line feed are no begun line, so the text still
    // counts as ended.
    QTest::newRow("white space after the last line feed")
        << first + "  \r" << false << false << 1 << QString() << false;
    // Without its line break the last address might have been longer, so it is reported as
    // unended. It has a host and a path, though, and is not called partial.
    QTest::newRow("no line break after the last URL")
        << first.chopped(1) << false << true << 1 << QStringLiteral("http://h/a") << false;
    QTest::newRow("comment after the last entry")
        << first + "#EXT-X-ENDLIST" << false << true << 1 << QString() << false;
    QTest::newRow("header alone") << QByteArray("#EXTM3U") << false << true << 0 << QString() << false;
    // A lone hash could start any comment and counts as between entries, while "#EXTI" further
    // down is already taken for the beginning of an entry marker.
    QTest::newRow("lone hash after the last entry") << first + "#" << false << true << 1 << QString() << false;
    QTest::newRow("after an #EXTINF line") << first + "#EXTINF:-1,B\n" << true << false << 1 << QString() << false;
    QTest::newRow("inside an #EXTINF line")
        << first + "#EXTINF:-1 tvg-id=\"b" << true << true << 1 << QString() << false;
    // Option lines belong to an entry that still lacks its address. The text ends at a line break,
    // yet inside the entry.
    QTest::newRow("after the option lines of an entry")
        << first + "#EXTINF:-1,B\n#EXTGRP:News\n#EXTVLCOPT:http-referrer=x\n#KODIPROP:k=v\n"
        << true << false << 1 << QString() << false;
    QTest::newRow("inside an option line")
        << first + "#EXTINF:-1,B\n#EXTVLCOPT:http-us" << true << true << 1 << QString() << false;
    QTest::newRow("inside the marker of the next entry") << first + "#EXTI" << true << true << 1 << QString() << false;
    // For the parse proper this line is only a comment, but at the end of a text it is taken as
    // the mark of an entry that was cut off.
    QTest::newRow("marker without its colon") << first + "#EXTINF\r\n" << true << false << 1 << QString() << false;
    QTest::newRow("after the first #EXTINF line")
        << QByteArray("#EXTM3U\n#EXTINF:-1,A") << true << true << 0 << QString() << false;
    // The last address cut short: what a cut leaves of a scheme, "://" and a
    // host is a beginning of them that stops before the host has ended.
    const QByteArray next = first + "#EXTINF:-1,B\n";
    const auto addressRow = [&](const char *tag, const char *line, bool partial) {
        // Adds the line without a line break to an entry that is waiting for its address. The
        // entry is thus complete, two in all, and the line comes back whole, with any options
        // behind the bar.
        QTest::newRow(tag) << next + line << false << true << 2 << QString::fromLatin1(line) << partial;
    };
    addressRow("two letters of an address", "ht", true);
    addressRow("the scheme and its colon", "http:", true);
    addressRow("the scheme, its colon and a slash", "http:/", true);
    addressRow("the scheme alone", "http://", true);
    addressRow("user information without a host", "http://user:pw@", true);
    addressRow("a host-less address cut before its port", "udp://@", true);
    addressRow("a host-less address cut after its port's colon", "srt://:", true);
    addressRow("the bracket of an IPv6 host", "http://[", true);
    addressRow("a host", "http://h", false);
    addressRow("a host and a port", "http://h:80", false);
    // The cut lies in the options behind the bar, so the address before it is whole.
    addressRow("options cut short", "http://h/b.ts|User-Agent=Bo", false);
    addressRow("a multicast group", "udp://@239.0.0.1:1234", false);
    // Whole addresses without a host: a port or a path ends the empty host,
    // which a cut never leaves of an address that had one.
    addressRow("a multicast port without a group", "udp://@:1234", false);
    addressRow("a listener's port", "srt://:9000", false);
    addressRow("an empty host and a path", "file:///srv/b.ts", false);
    // A relative address among whole ones: no scheme begins it, so no cut of
    // one left it. One of letters and digits alone may be a scheme's beginning.
    addressRow("a relative address with a path", "streams.example/b.ts", false);
    addressRow("a relative file name", "b.ts", false);
    // A scheme starts with a letter, so a line that starts with a digit cannot be the beginning of
    // one.
    addressRow("a relative address that starts with a digit", "5", false);
    addressRow("a relative name of letters and digits", "stream5", true);
    // A list of relative addresses may end on one: only a list of whole ones tells.
    const QByteArray relative = "#EXTM3U\n#EXTINF:-1,A\na.ts\n#EXTINF:-1,B\n";
    QTest::newRow("a relative address among relative ones")
        << relative + "b.ts" << false << true << 2 << QStringLiteral("b.ts") << false;
    // With no other address to compare with, the two letters are still judged to be a cut address.
    QTest::newRow("the only address, cut short")
        << QByteArray("#EXTM3U\n#EXTINF:-1,A\nht") << false << true << 1 << QStringLiteral("ht") << true;
    // The line break ends the line. However short it is, the address counts as complete and is not
    // reported.
    QTest::newRow("two letters of an address, with a line break") << next + "ht\n"
                                                                  << false << false << 2 << QString() << false;
    // Bytes are read in stretches of many lines; only the last may end mid-line.
    QByteArray large = "#EXTM3U\n";
    // Large enough to be read in more than one stretch. The end of an inner stretch must not be
    // mistaken for the end of the text.
    for (int i = 0; i < 8000; ++i)
        large +=
            "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://h/live/u/p/" + QByteArray::number(i) + ".ts\n";
    QTest::newRow("many lines, after the last URL") << large << false << false << 8000 << QString() << false;
    // Taking off the last four bytes removes ".ts" and the line feed, which leaves the address
    // ending in 7999.
    QTest::newRow("many lines, inside the last URL")
        << large.chopped(4) << false << true << 8000 << QStringLiteral("http://h/live/u/p/7999") << false;
}

void TestPlaylist::endsInsideEntry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inside);
    QFETCH(bool, midLine);
    QFETCH(int, entries);
    QFETCH(QString, address);
    QFETCH(bool, partial);

    const Playlist text = Playlist::fromText(QString::fromUtf8(bytes));
    QVERIFY(text.ok);
    QCOMPARE(text.endsInsideEntry, inside);
    QCOMPARE(text.endsMidLine, midLine);
    QCOMPARE(text.entries.size(), entries);
    QCOMPARE(text.unendedAddress, address);
    QCOMPARE(text.endsInPartialAddress(), partial);
    // The same content as UTF-16 with a mark takes a different way through decoding and must
    // report the same ending.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray wide = utf16.encode(QString::fromUtf8(bytes));
    // The number of entries is compared for the text alone, because the playlist that
    // EntryBatches::read returns holds no entries; the batches do.
    for (const Playlist &read : {Playlist::fromBytes(bytes), playlist::EntryBatches::read(bytes).first,
                                 playlist::EntryBatches::read(wide).first}) {
        QCOMPARE(read.endsInsideEntry, inside);
        QCOMPARE(read.endsMidLine, midLine);
        QCOMPARE(read.unendedAddress, address);
        QCOMPARE(read.endsInPartialAddress(), partial);
    }
}

void TestPlaylist::kindGuess_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("season");
    QTest::addColumn<int>("episode");

    const int live = int(Entry::Kind::Live);
    const int movie = int(Entry::Kind::Movie);
    const int series = int(Entry::Kind::Series);
    const int radio = int(Entry::Kind::Radio);
    // The group outranks everything else here: neither the series mark nor the movie path counts,
    // and season and episode stay 0.
    QTest::newRow("radio group any case")
        << s("Turkish RADIO") << s("S01E02") << s("http://h/movie/1.mp4") << radio << 0 << 0;
    QTest::newRow("radyo group") << s("radyo") << s("x") << s("http://h/1") << radio << 0 << 0;
    QTest::newRow("radio in a non-latin group")
        << s("\u0420\u0430\u0434\u0438\u043E RaDiO") << s("x") << s("http://h/1") << radio << 0 << 0;
    // A mark in the name outranks both the live path and the .ts ending of the address.
    QTest::newRow("series mark beats ts")
        << s("Shows") << s("Show S01E02") << s("http://h/live/1.ts") << series << 1 << 2;
    QTest::newRow("series lower case and blank")
        << QString() << s("show s2 e10 x") << s("http://h/1") << series << 2 << 10;
    // Season and episode may have one to three digits each. The rows with four digits find no mark
    // at all; the number is not cut down to three.
    QTest::newRow("series three digits") << QString() << s("Show S100E999") << s("http://h/1") << series << 100 << 999;
    // A letter directly before the S means that it is part of a word. With the mark rejected, the
    // .mkv ending decides.
    QTest::newRow("series mark glued to letter")
        << QString() << s("ShowS01E02") << s("http://h/1.mkv") << movie << 0 << 0;
    QTest::newRow("series four digits") << QString() << s("S0001E01") << s("http://h/1") << live << 0 << 0;
    QTest::newRow("series four episode digits") << QString() << s("S1E1234") << s("http://h/1") << live << 0 << 0;
    // S01E0x is no mark because a letter follows the digits. The search goes on and takes the
    // first proper one, S03E04, and not the last.
    QTest::newRow("series first mark counts")
        << QString() << s("A S01E0x S03E04 S05E06") << s("http://h/1") << series << 3 << 4;
    QTest::newRow("series tab and vertical tab") << QString() << s("S7\t\vE8") << s("http://h/1") << series << 7 << 8;
    // Blank, tab and vertical tab may stand between the two halves, but a no-break space may not.
    QTest::newRow("series no-break space is no blank")
        << QString() << s("S7\u00A0E8") << s("http://h/1") << live << 0 << 0;
    // Only ASCII letters, digits and the underscore glue a mark to its neighbours, so accented
    // letters on either side do no harm, while the underscore two rows further down does.
    QTest::newRow("series after accented letter")
        << QString() << s("\u00E9S2E3") << s("http://h/1") << series << 2 << 3;
    QTest::newRow("series before accented letter")
        << QString() << s("S2E3\u00E9t\u00E9") << s("http://h/1") << series << 2 << 3;
    QTest::newRow("series before underscore") << QString() << s("S2E3_x") << s("http://h/1") << live << 0 << 0;
    // The long s equals S when case is ignored but is itself no ASCII letter. The rows behave like
    // an ASCII word boundary in front of the mark: one lies between "a" and the long s, but there
    // is none at the start of the text.
    QTest::newRow("series long s after letter") << QString() << s("a\u017F4E5") << s("http://h/1") << series << 4 << 5;
    QTest::newRow("series long s at start") << QString() << s("\u017F4E5") << s("http://h/1") << live << 0 << 0;
    // An emoji takes two UTF-16 units, neither of which may count as a letter beside the mark.
    QTest::newRow("series after emoji") << QString() << s("\U0001F600 S04E05") << s("http://h/1") << series << 4 << 5;
    QTest::newRow("series glued to emoji")
        << QString() << s("\U0001F600S04E05\U0001F600") << s("http://h/1") << series << 4 << 5;
    QTest::newRow("m3u8") << QString() << s("x") << s("http://h/a/INDEX.M3U8") << live << 0 << 0;
    QTest::newRow("mpegts word") << QString() << s("x") << s("http://h/play?output=mpegts") << live << 0 << 0;
    // The live path is stronger than the .mp4 ending, and case does not matter.
    QTest::newRow("live path in capitals") << QString() << s("x") << s("http://h/LIVE/u/1.mp4") << live << 0 << 0;
    // The Kelvin sign becomes a plain k in lower case, so this ending reads as .mkv. A comparison
    // for ASCII letters alone would miss it.
    QTest::newRow("kelvin sign lowers to k")
        << QString() << s("x") << s("http://h/\u212A/a.M\u212AV") << movie << 0 << 0;
    QTest::newRow("live path") << QString() << s("x") << s("http://h/live/u/p/1.mp4") << live << 0 << 0;
    // The file ending must stand at the very end of the address, so the query hides it. The movie
    // path in the next row is found anywhere and is not affected by a query.
    QTest::newRow("mp4 with query is live") << QString() << s("x") << s("http://h/v/1.mp4?token=1") << live << 0 << 0;
    QTest::newRow("movie path") << QString() << s("x") << s("http://h/movie/u/p/1?x=1") << movie << 0 << 0;
    QTest::newRow("mkv") << QString() << s("x") << s("http://h/a.MKV") << movie << 0 << 0;
    QTest::newRow("avi") << QString() << s("x") << s("http://h/a.avi") << movie << 0 << 0;
    // The file ending is stronger than the series path. Without an ending, as in the next row, the
    // path decides, and the numbers stay 0 because the name has no mark.
    QTest::newRow("mp4 under series") << QString() << s("x") << s("http://h/series/u/p/1.mp4") << movie << 0 << 0;
    QTest::newRow("series path") << QString() << s("x") << s("http://h/series/u/p/1") << series << 0 << 0;
    QTest::newRow("anything else") << QString() << s("x") << s("rtmp://h/stream") << live << 0 << 0;
}

void TestPlaylist::kindGuess()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(int, season);
    QFETCH(int, episode);

    // Passing all three texts in one call replaces the places in a single pass, so a percent sign
    // inside an address is not taken for another place.
    const QString text = QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"%1\",%2\n%3\n").arg(group, name, url);
    const Playlist result = Playlist::fromText(text);
    QCOMPARE(result.entries.size(), 1);
    const Entry &e = result.entries.first();
    QCOMPARE(int(e.kind), kind);
    QCOMPARE(e.seasonNumber, season);
    QCOMPARE(e.episodeNumber, episode);
}

void TestPlaylist::attributes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("quoted and bare") << s(" a=\"1 2\"  B=3 ") << s("a=1 2;b=3");
    // A backslash does not protect a quote: the value ends at the quote that follows it and keeps
    // the backslash, and b is read as usual.
    QTest::newRow("no escapes") << s("a=\"x\\\" b=2") << s("a=x\\;b=2");
    // A key with an equals sign and nothing after it is kept with an empty value, unlike a bare
    // word, which is dropped.
    QTest::newRow("equals at end") << s("a=1 b=") << s("a=1;b=");
    // Characters that cannot begin a key are skipped, and "junk" is a word without an equals sign,
    // so only a is left.
    QTest::newRow("stray characters skipped") << s("\"junk\" , a=1") << s("a=1");
    QTest::newRow("key characters") << s("x.y_z-1=v") << s("x.y_z-1=v");
    QTest::newRow("non-ascii letters in key") << s("sprache-ü=de") << s("sprache-ü=de");
    QTest::newRow("key without equals dropped") << s("flag a=1") << s("a=1");
    // Called on its own, the function knows nothing of the title: a comma inside an unquoted value
    // is part of that value. In a playlist the line has been cut at the title comma before.
    QTest::newRow("bare value keeps quotes and commas") << s("a=x\"y,z b=2") << s("a=x\"y,z;b=2");
}

void TestPlaylist::attributes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(sortedPairs(playlist::parseAttributes(text)), expected);
}

void TestPlaylist::headerAttributes()
{
    const Playlist result = Playlist::fromText(
        s("#EXTM3U url-tvg=\"http://g/a.xml\" X-TVG-URL=http://g/b.xml\n#EXTINF:-1,A\nhttp://h/a\n"));
    // Both spellings are kept side by side under their lower-case names. The parser does not
    // choose between them.
    QCOMPARE(sortedPairs(result.headerAttributes), s("url-tvg=http://g/a.xml;x-tvg-url=http://g/b.xml"));
    QVERIFY(Playlist::fromText(s("#EXTM3U\n")).headerAttributes.isEmpty());
}

void TestPlaylist::repeatedValuesStayPerEntry()
{
    // Equal groups and attributes of neighbouring entries are shared in memory;
    // each entry must still read as its own.
    const Playlist result =
        Playlist::fromText(s("#EXTM3U\n#EXTINF:-1 catchup=\"default\" group-title=\"G\",A\nhttp://h/a\n"
                             "#EXTINF:-1 catchup=\"default\" group-title=\"G\",B\nhttp://h/b\n"
                             "#EXTINF:-1 catchup=\"shift\",C\n#EXTGRP:G\n#EXTVLCOPT:origin=o\nhttp://h/c\n"
                             "#EXTINF:-1,D\nhttp://h/d\n"));
    QCOMPARE(result.entries.size(), 4);
    QStringList got;
    for (const Entry &e : result.entries)
        got.append(e.groupTitle + u'|' + sortedPairs(e.extras) + u'|' + sortedPairs(e.details().httpHeaders));
    // The third entry gets its group from #EXTGRP and is the only one with an option; neither may
    // reach the fourth, which must come out with no group, extras or options at all.
    QCOMPARE(got,
             (QStringList{s("G|catchup=default|"), s("G|catchup=default|"), s("G|catchup=shift|origin=o"), s("||")}));
}

void TestPlaylist::urlOptionsStayPerEntry()
{
    // Options that repeat from line to line are decoded once; each entry must
    // still carry the options of its own URL line, and only those.
    const Playlist result = Playlist::fromText(s("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a|User-Agent=Mozilla%2F5.0\n"
                                                 "#EXTINF:-1,B\nhttp://h/b|User-Agent=Mozilla%2F5.0&X-Token=%41\n"
                                                 "#EXTINF:-1,C\nhttp://h/c|X-Token=%41&user-agent=Other\n"
                                                 "#EXTINF:-1,D\nhttp://h/d\n"
                                                 "#EXTINF:-1,E\nhttp://h/e|x-token=%42\n"
                                                 "#EXTINF:-1,F\nhttp://h/f|X-Token=%42\n"));
    QStringList got;
    for (const Entry &e : result.entries)
        got.append(e.url() + u'|' + e.details().httpUserAgent + u'|' + sortedPairs(e.details().httpHeaders));
    // A and B share the same agent text but differ in the token. C has the same two keys in the
    // other order and with another agent. E and F differ only in the case of the key, which is
    // ignored.
    QCOMPARE(got, (QStringList{s("http://h/a|Mozilla/5.0|"), s("http://h/b|Mozilla/5.0|x-token=A"),
                               s("http://h/c|Other|x-token=A"), s("http://h/d||"), s("http://h/e||x-token=B"),
                               s("http://h/f||x-token=B")}));
}

void TestPlaylist::repeatedValuesAcrossPlaylist_data()
{
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("expected"); // group|language|extras

    // Equal groups and extras are shared wherever they recur in a playlist; a
    // set equal only in part, or written differently, must still read as its own.
    QTest::newRow("alternating groups and extras")
        << QStringList{s("group-title=\"A\" catchup=\"x\""), s("group-title=\"B\" catchup=\"y\""),
                       s("group-title=\"A\" catchup=\"x\""), s("group-title=\"B\" catchup=\"y\"")}
        << QStringList{s("A||catchup=x"), s("B||catchup=y"), s("A||catchup=x"), s("B||catchup=y")};
    // Each set is compared by its final content: 'catchup="x" Catchup="y"' ends as y and equals
    // the plain set after it, while the third line ends as x again.
    QTest::newRow("later equal key wins")
        << QStringList{s("catchup=\"x\" Catchup=\"y\""), s("catchup=\"y\""), s("catchup=\"y\" CATCHUP=\"x\""),
                       s("catchup=\"x\"")}
        << QStringList{s("||catchup=y"), s("||catchup=y"), s("||catchup=x"), s("||catchup=x")};
    // Order and case of the keys do not matter for equality, but a different value or a missing
    // key does.
    QTest::newRow("order and case of keys")
        << QStringList{s("catchup=\"y\" catchup-days=\"1\""), s("CATCHUP-DAYS=\"1\" Catchup=\"y\""),
                       s("catchup=\"y\" catchup-days=\"2\""), s("catchup=\"y\"")}
        << QStringList{s("||catchup-days=1;catchup=y"), s("||catchup-days=1;catchup=y"),
                       s("||catchup-days=2;catchup=y"), s("||catchup=y")};
    // Values are compared with their case, and an empty value is not the same as no key.
    QTest::newRow("values differ only in case or emptiness")
        << QStringList{s("x-a=\"v\""), s("x-a=\"V\""), s("x-a=\"\""), s("x-a=\"v\""), s("x-b=\"v\"")}
        << QStringList{s("||x-a=v"), s("||x-a=V"), s("||x-a="), s("||x-a=v"), s("||x-b=v")};
    // The keys are put in lower case by Unicode rules, not just for ASCII: the capital U with dots
    // becomes the small one, and the Kelvin sign becomes k.
    QTest::newRow("non-ascii keys") << QStringList{
        s("Sprache-\u00DC=\"de\""), s("sprache-\u00FC=\"de\""), s("\u212A-x=\"1\""),
        s("k-x=\"1\"")} << QStringList{s("||sprache-\u00FC=de"), s("||sprache-\u00FC=de"), s("||k-x=1"), s("||k-x=1")};
    QTest::newRow("groups and languages")
        << QStringList{s("group-title=\"News\" tvg-language=\"English\""), s("group-title=\"news\""),
                       s("group-title=\"News\" tvg-language=\"english\"")}
        << QStringList{s("News|English|"), s("news||"), s("News|english|")};
}

void TestPlaylist::repeatedValuesAcrossPlaylist()
{
    QFETCH(QStringList, heads);
    QFETCH(QStringList, expected);

    QString entries;
    // The first arg call puts in the head and the second puts the number in both remaining places,
    // title and address. A head must therefore hold no percent sign followed by a digit.
    for (qsizetype i = 0; i < heads.size(); ++i)
        entries += QStringLiteral("#EXTINF:-1 %1,T%2\nhttp://h/%2\n").arg(heads.at(i)).arg(i);
    // Twice, so that every set has been met before in the second half.
    const Playlist result = Playlist::fromText(s("#EXTM3U\n") + entries + entries);
    QCOMPARE(result.entries.size(), 2 * heads.size());
    QStringList got;
    for (const Entry &e : result.entries)
        got.append(e.groupTitle + u'|' + e.details().tvgLanguage + u'|' + sortedPairs(e.extras));
    // Both halves must read the same. The second is where each set is found again among those
    // already kept, with others read in between.
    QCOMPARE(got, expected + expected);
}

void TestPlaylist::detailsAcrossPlaylist()
{
    // Entries with equal details (options, properties, the guide's language,
    // "#EXTGRP:") share one copy wherever they are in the playlist; details
    // equal only in part must read as their own, and changing one entry's
    // details must leave the others as read.
    const QString entries = s("#EXTINF:-1 tvg-language=\"en\",A\n#EXTVLCOPT:http-user-agent=UA\nhttp://h/a\n"
                              "#EXTINF:-1 tvg-language=\"en\",B\n#EXTVLCOPT:http-user-agent=UA\n"
                              "#EXTVLCOPT:http-referrer=R\nhttp://h/b\n"
                              "#EXTINF:-1 tvg-language=\"en\",C\n#EXTGRP:G\nhttp://h/c|User-Agent=UA\n"
                              "#EXTINF:-1 tvg-language=\"en\",D\n#KODIPROP:k=v\nhttp://h/d|User-Agent=UA\n"
                              "#EXTINF:-1,E\nhttp://h/e|User-Agent=UA\n"
                              "#EXTINF:-1 tvg-language=\"EN\",F\n#EXTVLCOPT:http-user-agent=UA\nhttp://h/f\n"
                              "#EXTINF:-1,G\nhttp://h/g\n");
    Playlist result = Playlist::fromText(s("#EXTM3U\n") + entries + entries);
    const auto read = [&] {
        QStringList got;
        // as_const keeps the loop from detaching the list, so that reading changes nothing about
        // what is shared.
        for (const Entry &e : std::as_const(result.entries)) {
            const playlist::EntryDetails &d = e.details();
            got.append(QStringList{e.name(), d.tvgLanguage, d.httpUserAgent, d.httpReferrer, d.extGrp,
                                   sortedPairs(d.kodiProps), e.groupTitle}
                           .join(u'|'));
        }
        return got;
    };
    // The parts are name, language, agent, referrer, #EXTGRP, properties and group. C shows G
    // twice because #EXTGRP fills its own field and also the empty group.
    const QStringList once{s("A|en|UA||||"), s("B|en|UA|R|||"), s("C|en|UA||G||G"), s("D|en|UA|||k=v|"),
                           s("E||UA||||"),   s("F|EN|UA||||"),  s("G||||||")};
    QCOMPARE(read(), once + once);

    // Indices 7 and 11 are A and E of the second half. Their equals at 0 and 4 hold the same
    // details, so an edit that did not make a copy first would show up there.
    result.entries[7].editDetails().httpUserAgent = s("Other");
    result.entries[11].editDetails().kodiProps.insert(s("k"), s("w"));
    QStringList changed = once + once;
    changed[7] = s("A|en|Other||||");
    changed[11] = s("E||UA|||k=w|");
    // Reads all fourteen entries again, not just the two edited ones, because a change that leaks
    // would appear in some other entry.
    QCOMPARE(read(), changed);
}

void TestPlaylist::ownTextsChangeAlone_data()
{
    QTest::addColumn<int>("entries");
    // Few entries share one block; many fill several blocks, and texts longer
    // than a block take one of their own.
    QTest::newRow("few") << 3;
    QTest::newRow("several blocks") << 30000;
}

void TestPlaylist::ownTextsChangeAlone()
{
    // The texts of many entries live in shared memory; changing one, or
    // keeping one after the playlist has gone, must touch no other.
    QFETCH(int, entries);
    // Longer than a block, so this text needs one of its own. It goes to entry 1, between ordinary
    // texts on both sides.
    const QString longName(70000, u'n');
    QString text = s("#EXTM3U\n");
    for (int i = 0; i < entries; ++i) {
        const QString name = i == 1 ? longName : s("Name %1").arg(i);
        // The first arg call fills all places for the number, and the second puts in the name,
        // which holds no percent sign.
        text += s("#EXTINF:-1 tvg-id=\"id%1\" tvg-logo=\"http://l/%1.png\",%2\nhttp://h/%1\n").arg(i).arg(name);
    }
    Playlist result = Playlist::fromText(text);
    QCOMPARE(result.entries.size(), entries);
    // A failed QCOMPARE returns from the lambda only. The failure is still recorded, but the loop
    // that calls this goes on to the next entry.
    const auto expectEntry = [&](const Entry &e, int i) {
        QCOMPARE(e.name(), i == 1 ? longName : s("Name %1").arg(i));
        QCOMPARE(e.tvgId(), s("id%1").arg(i));
        QCOMPARE(e.tvgLogo(), s("http://l/%1.png").arg(i));
        QCOMPARE(e.url(), s("http://h/%1").arg(i));
    };
    // Copies are taken out and changed in three ways: one grows, one has a letter overwritten in
    // place and one gets shorter. Each must make its own copy before it writes, or it would write
    // into the memory of the neighbouring texts.
    QString name = result.entries.at(0).name();
    name.append(s(" changed"));
    QString id = result.entries.at(0).tvgId();
    id[0] = u'X';
    QString url = result.entries.at(2).url();
    url.chop(1);
    result.entries[0].setName(name);
    result.entries[0].setTvgId(id);
    result.entries[2].setUrl(url);
    QCOMPARE(result.entries[0].name(), s("Name 0 changed"));
    QCOMPARE(result.entries[0].tvgId(), s("Xd0"));
    QCOMPARE(result.entries[2].url(), s("http://h/"));
    // An entry's other texts stay as read.
    QCOMPARE(result.entries[0].tvgLogo(), s("http://l/0.png"));
    // Entry 0 still has the address it was read with, so the changed name and id have not reached
    // the texts stored beside them.
    QCOMPARE(result.entries[0].url(), s("http://h/0"));
    QCOMPARE(result.entries[2].name(), s("Name 2"));
    QCOMPARE(result.entries[2].tvgId(), s("id2"));
    QCOMPARE(result.entries[2].tvgLogo(), s("http://l/2.png"));
    // A text the playlist did not give is null, not merely empty, also in an entry that has been
    // changed.
    QVERIFY(result.entries[2].tvgName().isNull());
    // Entry 0 and entry 2 were changed and have been checked above; all the others must read
    // exactly as they were made.
    for (int i = 1; i < entries; ++i) {
        if (i != 2)
            expectEntry(result.entries.at(i), i);
    }
    // The last text kept of a block grows in place of the texts that went.
    QString kept = result.entries.at(entries - 1).tvgLogo();
    // Drops the playlist and all its entries while kept still holds one of their texts. That text
    // must keep its memory alive and must then be able to grow.
    result = Playlist();
    kept.append(QString(300, u'k'));
    QCOMPARE(kept, s("http://l/%1.png").arg(entries - 1) + QString(300, u'k'));
    // Code that passes the text on as a plain pointer relies on the NUL behind the last character,
    // and growing must leave one there.
    QVERIFY(kept.constData()[kept.size()] == u'\0');
}

void TestPlaylist::linesAsTextStreamReadsThem_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("crlf") << s("#EXTM3U\r\n#EXTINF:-1,A\r\nhttp://h/a\r\nhttp://h/orphan\r\n");
    QTest::newRow("no final line feed") << s("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\nstray");
    QTest::newRow("carriage return at the end") << s("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\r");
    // Carriage returns alone end no line, so the first line here runs from the header to the B.
    // Both readers have to see it that way.
    QTest::newRow("lone carriage returns") << s("#EXTM3U\r#EXTINF:-1,A\rB\nhttp://h/a\r\rx\n");
    // The blank lines give nothing themselves but move the line numbers in the warnings, which are
    // compared below.
    QTest::newRow("blank lines count") << s("\n\n#EXTM3U\n\r\n\n#EXTINF:-1,A\n\n#EXTINF:-1,B\n \n\nx\n\n");
    QTest::newRow("line feeds only") << s("\n\n\n");
    // Once the mark is taken off, the first line is empty, and the header is missing although the
    // entry reads.
    QTest::newRow("mark then crlf") << s("\uFEFF\r\n#EXTINF:-1,A\r\nhttp://h/a\r\n");
    QTest::newRow("mark on a later line") << s("#EXTM3U\n\uFEFF#EXTINF:-1,A\nhttp://h/a\n");
    QTest::newRow("dangling entry at the end") << s("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\r\n");
}

void TestPlaylist::linesAsTextStreamReadsThem()
{
    // fromText reads the lines of its text in place; they must be the lines a
    // text stream gives, down to the line numbers in the warnings.
    QFETCH(QString, text);

    // The text stream needs a string it may point to, so it gets a copy and the parse below works
    // on the untouched original.
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    const Playlist streamed = playlist::parseLines(in);
    const Playlist result = Playlist::fromText(text);
    QCOMPARE(result.ok, streamed.ok);
    QCOMPARE(result.error, streamed.error);
    // The warnings hold the line numbers, so this one comparison also finds a line that was split,
    // joined or skipped.
    QCOMPARE(result.warnings, streamed.warnings);
    QCOMPARE(result.entries.size(), streamed.entries.size());
    for (qsizetype i = 0; i < result.entries.size(); ++i) {
        QCOMPARE(result.entries.at(i).name(), streamed.entries.at(i).name());
        QCOMPARE(result.entries.at(i).url(), streamed.entries.at(i).url());
    }
}

void TestPlaylist::warningsAreCapped()
{
    // A large page that is no playlist would otherwise produce one warning per line.
    QString text;
    // Each of the 5000 lines is taken for an address without an entry, and would give one warning.
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("<p>%1</p>\n").arg(i);
    const Playlist result = Playlist::fromText(text);
    QVERIFY(!result.ok);
    QCOMPARE(result.warnings.size(), Playlist::kMaxWarnings);
    // What is left out is counted, so kept and omitted warnings add up to the 5000 lines.
    QCOMPARE(result.omittedWarnings, 5000 - Playlist::kMaxWarnings);
    QCOMPARE(result.warnings.first(), s("URL without preceding #EXTINF at line 1"));
    // The first warnings are kept, not the latest. The literal 1000 ties this test to the value of
    // kMaxWarnings, so a change there needs a change here.
    QCOMPARE(result.warnings.last(), s("URL without preceding #EXTINF at line 1000"));
}

void TestPlaylist::fromFile()
{
    const QString path = m_env.path(QStringLiteral("list.m3u"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw bytes: a byte-order mark, CRLF line ends and letters of two bytes each, so
    // that decoding and line handling are both checked on a real file.
    file.write("\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1 tvg-id=\"k\xC3\xB6ln\",K\xC3\xB6ln TV\r\nhttp://h/a.ts\r\n");
    // Closing writes out what is still buffered; without it the parse could find an empty or
    // shortened file.
    file.close();

    const Playlist result = Playlist::fromFile(path);
    QVERIFY(result.ok);
    QVERIFY(result.warnings.isEmpty());
    QCOMPARE(result.entries.size(), 1);
    QCOMPARE(result.entries.first().name(), s("Köln TV"));
    QCOMPARE(result.entries.first().tvgId(), s("köln"));
    QCOMPARE(result.entries.first().url(), s("http://h/a.ts"));
}

void TestPlaylist::fromFileMissing()
{
    const Playlist result = Playlist::fromFile(m_env.path(QStringLiteral("absent.m3u")));
    QVERIFY(!result.ok);
    QVERIFY(result.error.startsWith(s("Cannot open file: ")));
    // Something must follow the fixed beginning, so that the message also gives a reason.
    QVERIFY(result.error.size() > s("Cannot open file: ").size());
    QVERIFY(result.entries.isEmpty());
    QVERIFY(result.warnings.isEmpty());
}

void TestPlaylist::fromBytesDecodesAsFromFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name"); // of the one entry; empty: only that both read alike

    // The name has letters of two, three and four UTF-8 bytes. The last one takes two units in
    // UTF-16, so a decoder that mixes up the byte order or halves a pair is found out.
    const QString text = s("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"k\xC3\xB6ln\",K\xC3\xB6ln \xE2\x98\x85 \xF0\x9F\x93\xBA\r\n"
                           "http://h/a.ts\r\n");
    const QString name = s("K\xC3\xB6ln \xE2\x98\x85 \xF0\x9F\x93\xBA");
    // Encodes the same text in the given encoding, with the byte-order mark in front if asked for.
    const auto encoded = [&](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(text));
    };
    QTest::newRow("utf-8") << encoded(QStringConverter::Utf8, false) << name;
    QTest::newRow("utf-8 with mark") << encoded(QStringConverter::Utf8, true) << name;
    QTest::newRow("utf-16le with mark") << encoded(QStringConverter::Utf16LE, true) << name;
    QTest::newRow("utf-16be with mark") << encoded(QStringConverter::Utf16BE, true) << name;
    QTest::newRow("utf-32le with mark") << encoded(QStringConverter::Utf32LE, true) << name;
    QTest::newRow("utf-32be with mark") << encoded(QStringConverter::Utf32BE, true) << name;
    // The byte is no valid UTF-8 and becomes the replacement character. There is no fallback to
    // Latin-1, and the rest of the line is read normally.
    QTest::newRow("latin-1 byte") << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xE9\nhttp://h/a.ts\n")
                                  << QStringLiteral("Caf\uFFFD");
    // Without a mark nothing tells UTF-16: both read it as UTF-8, alike.
    QTest::newRow("utf-16le without mark") << encoded(QStringConverter::Utf16LE, false) << QString();
}

void TestPlaylist::fromBytesDecodesAsFromFile()
{
    // A playlist downloaded reads as the same file opened from disk.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    const QString path = m_env.path(QStringLiteral("encoded.m3u"));
    QFile file(path);
    // Every row writes to the same path, so the old content has to be cut off first, or a shorter
    // text would keep the end of a longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const Playlist fromDisk = Playlist::fromFile(path);
    const Playlist downloaded = Playlist::fromBytes(bytes);
    QCOMPARE(downloaded.ok, fromDisk.ok);
    QCOMPARE(downloaded.warnings, fromDisk.warnings);
    QCOMPARE(downloaded.entries.size(), fromDisk.entries.size());
    for (qsizetype i = 0; i < downloaded.entries.size(); ++i) {
        QCOMPARE(downloaded.entries.at(i).name(), fromDisk.entries.at(i).name());
        QCOMPARE(downloaded.entries.at(i).tvgId(), fromDisk.entries.at(i).tvgId());
        QCOMPARE(downloaded.entries.at(i).url(), fromDisk.entries.at(i).url());
    }
    // Handed over, the bytes decode alike.
    const Playlist handed = Playlist::fromBytes(QByteArray(bytes.constData(), bytes.size()));
    QCOMPARE(handed.ok, fromDisk.ok);
    QCOMPARE(handed.warnings, fromDisk.warnings);
    QCOMPARE(handed.entries.size(), fromDisk.entries.size());
    for (qsizetype i = 0; i < handed.entries.size(); ++i)
        QCOMPARE(handed.entries.at(i).name(), fromDisk.entries.at(i).name());
    // An empty name marks the row without a fixed result; for it, agreement between file and bytes
    // is all that is asked. The other rows must also match the known name, so that two equal
    // mistakes do not pass.
    if (!name.isEmpty()) {
        QVERIFY(downloaded.ok);
        QVERIFY(downloaded.warnings.isEmpty());
        QCOMPARE(downloaded.entries.size(), 1);
        QCOMPARE(downloaded.entries.first().name(), name);
        QCOMPARE(downloaded.entries.first().url(), s("http://h/a.ts"));
    }
}

void TestPlaylist::longBytesReadAsTheirText_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Enough entries to fill several of the stretches the bytes are decoded
    // in, so that stretches end between an entry's lines and beside letters
    // of several bytes.
    const auto many = [](const char *stray, int entries = 6000) {
        QByteArray bytes = "#EXTM3U\r\n";
        for (int i = 0; i < entries; ++i) {
            const QByteArray n = QByteArray::number(i);
            // Each entry has a different id, name and address, so a mix-up at the end of a stretch
            // shows. The stray bytes go into every 97th name, and the groups repeat after seven.
            bytes += "#EXTINF:-1 tvg-id=\"k\xC3\xB6ln" + n + "\" group-title=\"Gr\xE2\x98\x85 "
                     + QByteArray::number(i % 7) + "\",K\xC3\xB6ln \xF0\x9F\x93\xBA" + (i % 97 == 0 ? stray : "") + n
                     + "\r\n#EXTVLCOPT:http-user-agent=UA" + n + "\r\n#EXTGRP:Extra\r\nhttp://h/" + n
                     + ".ts|Referer=r\r\n";
        }
        return bytes;
    };
    // An entry has about 145 bytes, so 6000 of them come to less than 1 MiB, while the 12000 of
    // the next row go past it.
    QTest::newRow("many entries") << many("");
    // Handed over, bytes of many pages are let go of as they are read: a body
    // past the 1 MiB from which that pays, of several stretches.
    QTest::newRow("many pages of entries") << many("", 12000);
    // A lead byte without its tail followed by a byte that UTF-8 never uses, in 62 of the names.
    // The last entry has no line feed, so the end of the data has to finish it.
    QTest::newRow("bytes that do not decode, no last line feed") << many("\xC3\xFF") + "#EXTINF:-1,Last\nhttp://h/z.ts";
    // Each byte sequence that sits at an edge of well-formed UTF-8, inside a
    // name, a value and a URL of the same entry: the stretch decoder must take
    // the well-formed ones and hand the others to the same replacement as the
    // whole text's decoder, at the start, middle and end of a line.
    const std::pair<const char *, const char *> edges[] = {
        {"last of two bytes", "\xDF\xBF"},
        {"first of three bytes", "\xE0\xA0\x80"},
        {"last before the surrogates", "\xED\x9F\xBF"},
        {"first after the surrogates", "\xEE\x80\x80"},
        {"noncharacter FFFF", "\xEF\xBF\xBF"},
        {"first of four bytes", "\xF0\x90\x80\x80"},
        {"last code point", "\xF4\x8F\xBF\xBF"},
        {"mark inside a line", "\xEF\xBB\xBF"},
        {"overlong two bytes", "\xC0\x80"},
        {"overlong C1", "\xC1\xBF"},
        {"overlong three bytes", "\xE0\x9F\xBF"},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF"},
        {"surrogate", "\xED\xA0\x80"},
        {"surrogate pair", "\xED\xA0\xBD\xED\xB2\xA9"},
        {"beyond the last code point", "\xF4\x90\x80\x80"},
        {"five bytes", "\xF8\x88\x80\x80\x80"},
        {"lone continuation", "\x80"},
        {"lead without its tail", "\xE2\x82"},
        {"lead before a line feed", "\xF0\x9F\x93"},
        {"bytes FE FF", "\xFE\xFF"},
    };
    for (const auto &[label, sequence] : edges) {
        const QByteArray seq(sequence);
        // The sequence is put before, between and after ordinary letters in id and name, into
        // group and address, and at the very end of the data, where a decoder cannot look at a
        // next byte.
        QByteArray one = "#EXTM3U\n#EXTINF:-1 tvg-id=\"" + seq + "id" + seq + "\" group-title=\"G" + seq + "\"," + seq
                         + "Name " + seq + " x" + seq + "\nhttp://h/" + seq + ".ts\n"
                         + "#EXTINF:-1,After\nhttp://h/after.ts" + seq;
        // The label goes through "%s", so that it is taken as plain text and not as a format.
        QTest::addRow("%s", label) << one;
    }
    // The texts of an entry read before its URL are kept aside where their
    // stretch ends, here at two ends, once for texts kept before.
    QByteArray comments;
    // The comments stand between the #EXTINF line and its address, so the entry stays open over
    // all 600000 bytes while stretches end inside it.
    for (int i = 0; comments.size() < 600000; ++i)
        comments += "#comment " + QByteArray::number(i) + " \xC3\xA9\n";
    QTest::newRow("entry across stretches") << "#EXTM3U\n#EXTINF:-1 tvg-id=\"id \xC3\xA9\" tvg-logo=\"http://l/a.png\","
                                               "Name \xC3\xA9\n"
                                                   + comments + "http://h/a.ts\n#EXTINF:-1,After\nhttp://h/after.ts\n";
    // A single attribute of 700000 bytes leaves no line end to stop at, so the line has to be put
    // together from more than one stretch.
    QTest::newRow("line longer than a stretch") << "#EXTM3U\n#EXTINF:-1 tvg-logo=\"" + QByteArray(700000, 'a')
                                                       + "\",Long \xC3\xA9\nhttp://h/long.ts\n"
                                                       + "#EXTINF:-1,After\nhttp://h/after.ts\n";
}

void TestPlaylist::longBytesReadAsTheirText()
{
    // A download is decoded a stretch at a time; it reads as its whole text.
    QFETCH(QByteArray, bytes);

    const Playlist downloaded = Playlist::fromBytes(bytes);
    // The reference: the whole text decoded at once by Qt and then read in place.
    const Playlist text = Playlist::fromText(QString::fromUtf8(bytes));
    QCOMPARE(downloaded.ok, text.ok);
    QCOMPARE(downloaded.warnings, text.warnings);
    QCOMPARE(downloaded.headerAttributes, text.headerAttributes);
    QCOMPARE(downloaded.entries.size(), text.entries.size());
    // Guards the loops below, which would pass without comparing anything if both lists were
    // empty.
    QVERIFY(!text.entries.isEmpty());
    // Names for the helper field. A field that is not listed here is not compared, so a new one
    // has to be added.
    const QStringList fields = {s("duration"),    s("name"),          s("url"),          s("tvgId"),
                                s("tvgName"),     s("tvgLogo"),       s("tvgChno"),      s("tvgShift"),
                                s("tvgLanguage"), s("tvgCountry"),    s("tvgUrl"),       s("groupTitle"),
                                s("extras"),      s("httpUserAgent"), s("httpReferrer"), s("httpCookie"),
                                s("httpHeaders"), s("kodiProps"),     s("extGrp"),       s("kind")};
    for (qsizetype i = 0; i < text.entries.size(); ++i) {
        for (const QString &name : fields)
            QCOMPARE(field(downloaded.entries.at(i), name), field(text.entries.at(i), name));
    }

    // Bytes handed over read the same, whether the parse owns them alone or
    // someone else still holds them; what that holder reads stays unchanged.
    const QByteArray original(bytes.constData(), bytes.size());
    QByteArray shared = bytes;
    // bytes still holds the same data when its copy is moved in. A parse that frees or overwrites
    // what it is given must notice the second holder and leave the data alone.
    const Playlist handedShared = Playlist::fromBytes(std::move(shared));
    QCOMPARE(bytes, original);
    // Here the temporary is the sole owner of its data, so the parse may let go of it while
    // reading. The result must be the same either way.
    const Playlist handedOwned = Playlist::fromBytes(QByteArray(bytes.constData(), bytes.size()));
    for (const Playlist *handed : {&handedShared, &handedOwned}) {
        QCOMPARE(handed->ok, text.ok);
        QCOMPARE(handed->warnings, text.warnings);
        QCOMPARE(handed->headerAttributes, text.headerAttributes);
        QCOMPARE(handed->entries.size(), text.entries.size());
        for (qsizetype i = 0; i < text.entries.size(); ++i) {
            for (const QString &name : fields)
                QCOMPARE(field(handed->entries.at(i), name), field(text.entries.at(i), name));
        }
    }
}

void TestPlaylist::nulCharactersRemoved()
{
    // NUL characters would cut a name or URL short wherever it is handed on
    // as C text: they are removed, with a warning naming the line.
    const QString text = s("#EXTM3U\n#EXTINF:-1 tvg-id=\"a@b\",Na@me@\n#EXTGRP:Gr@oup\nhttp://h/@a.ts@\n"
                           "#EXTINF:-1,Clean\nhttp://h/b.ts\n")
                             .replace(u'@', QChar(u'\0'));
    // Each way of reading gets its own source: the text is read in place, and the stream reads
    // from the copy.
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    for (const Playlist &result : {Playlist::fromText(text), playlist::parseLines(in)}) {
        QVERIFY(result.ok);
        QCOMPARE(result.warnings,
                 QStringList({s("NUL characters removed at line 2"), s("NUL characters removed at line 3"),
                              s("NUL characters removed at line 4")}));
        QCOMPARE(result.entries.size(), 2);
        const Entry &first = result.entries.first();
        QCOMPARE(first.name(), s("Name"));
        QCOMPARE(first.tvgId(), s("ab"));
        QCOMPARE(first.details().extGrp, s("Group"));
        QCOMPARE(first.url(), s("http://h/a.ts"));
        // The kind is guessed from the cleaned address. With the NUL still behind it, the address
        // would not end in .ts.
        QCOMPARE(int(first.kind), int(Entry::Kind::Live));
        QCOMPARE(result.entries.last().name(), s("Clean"));
    }
}

void TestPlaylist::batchesReadAsTheWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("batchSize");

    QByteArray many = "#EXTM3U x-tvg-url=\"http://g\"\n";
    for (int i = 0; i < 2500; ++i) {
        const QByteArray n = QByteArray::number(i);
        many += "#EXTINF:-1 tvg-id=\"k\xC3\xB6ln" + n + "\" group-title=\"G" + QByteArray::number(i % 5) + "\",Name "
                + n + (i % 300 == 0 ? "\nhttp://h/orphan\n#EXTINF:-1,Dangling" : "") + "\n#EXTVLCOPT:http-user-agent=UA"
                + n + "\n#EXTGRP:Extra\nhttp://h/" + n + ".ts|Referer=r" + n + "\n";
    }
    QTest::newRow("one entry a batch") << many << 1;
    // 2509 is no multiple of 7, so the last batch holds just 3 entries and must still be handed
    // over.
    QTest::newRow("batches ending between entries of a stretch") << many << 7;
    QTest::newRow("batches of a thousand") << many << 1000;
    // 30000 entries: a body of many pages, let go of as the last reading goes.
    QByteArray pages = "#EXTM3U\n";
    for (int i = 0; i < 30000; ++i)
        pages += "#EXTINF:-1 group-title=\"G\",Name " + QByteArray::number(i) + "\nhttp://h/" + QByteArray::number(i)
                 + ".ts\n";
    // 30000 entries make 29 full batches of 1024 and one of 304.
    QTest::newRow("many pages") << pages << 1024;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The cut at 20000 bytes may fall anywhere in a line. That does no harm, since both ways of
    // reading get the same bytes.
    QTest::newRow("utf-16 with mark") << QByteArray(utf16.encode(QString::fromUtf8(many.left(20000)))) << 3;
    // No entry at all: the receiver must not be called, not even with an empty batch.
    QTest::newRow("no playlist") << QByteArray("hello\nworld\n") << 10;
    QTest::newRow("header alone") << QByteArray("#EXTM3U\n#EXTINF:-1,Dangling\n") << 10;
}

void TestPlaylist::batchesReadAsTheWhole()
{
    // The entries read in batches, again and again, are the entries of the
    // whole parse, and the reading tells what the whole parse tells.
    QFETCH(QByteArray, bytes);
    QFETCH(int, batchSize);

    const Playlist whole = Playlist::fromBytes(bytes);
    // The first part carries what the parse found out about the text, the second gives out the
    // entries. The bytes are copied so that the reading owns its data alone.
    auto [outcome, batches] = playlist::EntryBatches::read(QByteArray(bytes.constData(), bytes.size()));
    QCOMPARE(outcome.ok, whole.ok);
    QCOMPARE(outcome.error, whole.error);
    QCOMPARE(outcome.warnings, whole.warnings);
    QCOMPARE(outcome.headerAttributes, whole.headerAttributes);
    // The entries are left out on purpose: holding them here as well would undo the saving that
    // batches bring.
    QVERIFY(outcome.entries.isEmpty());
    // The number of entries is known before any batch has been asked for.
    QCOMPARE(batches.size(), whole.entries.size());

    const QStringList fields = {s("duration"),    s("name"),          s("url"),          s("tvgId"),
                                s("tvgName"),     s("tvgLogo"),       s("tvgChno"),      s("tvgShift"),
                                s("tvgLanguage"), s("tvgCountry"),    s("tvgUrl"),       s("groupTitle"),
                                s("extras"),      s("httpUserAgent"), s("httpReferrer"), s("httpCookie"),
                                s("httpHeaders"), s("kodiProps"),     s("extGrp"),       s("kind")};
    // Runs one full reading and compares it with the whole parse, entry by entry and field by
    // field. It answers with a bool because QCOMPARE cannot be used inside a lambda that returns a
    // value.
    const auto readsAsWhole = [&](bool last) {
        qsizetype next = 0;
        bool sized = true;
        // The inner lambda picks the kind of reading and is called at once with the receiver that
        // follows. as_const shows that a repeated reading needs no right to change the batches,
        // while the last one does.
        const bool read = [&](const playlist::EntryBatches::Sink &take) {
            return last ? batches.takeEach(batchSize, take) : std::as_const(batches).forEach(batchSize, take);
        }([&](QList<Entry> &&batch) {
            // The flag also turns false when a field differs or when there are more entries than
            // expected, so it stands for the whole comparison and not only for the size.
            sized = sized && !batch.isEmpty() && batch.size() <= batchSize;
            for (const Entry &entry : batch) {
                for (const QString &name : fields) {
                    if (next >= whole.entries.size() || field(entry, name) != field(whole.entries.at(next), name))
                        sized = false;
                }
                ++next;
            }
            return true;
        });
        // The count must match at the end as well; otherwise a reading that stops early would pass
        // with its entries all correct.
        return read && sized && next == whole.entries.size();
    };
    QVERIFY(readsAsWhole(false));
    // The second run shows that forEach uses nothing up and starts again from the first entry.
    QVERIFY(readsAsWhole(false));

    // A receiver that declines a batch ends the reading there.
    int taken = 0;
    // The receiver accepts the first batch and declines the second, so at most two are handed
    // over.
    const bool finished = batches.forEach(batchSize, [&](QList<Entry> &&) { return ++taken < 2; });
    // The reading counts as finished only if no second batch came to be declined, which means that
    // all entries fit into one. No entries at all count as finished too.
    QCOMPARE(finished, whole.entries.size() <= batchSize);
    // The division rounds up to the number of batches: 2509 entries in sevens make 359, of which
    // two are taken; with no entries the result is 0.
    QCOMPARE(taken, std::min<qsizetype>(2, (whole.entries.size() + batchSize - 1) / batchSize));

    // Reads everything once more, this time giving the data up along the way. It must come after
    // the other readings, as nothing can be read afterwards.
    QVERIFY(readsAsWhole(true));
    // The last reading leaves nothing behind.
    QCOMPARE(batches.size(), 0);
    // The receiver would decline any batch, so the true result shows that it was not called: with
    // nothing left, the reading is complete at once.
    QVERIFY(batches.forEach(batchSize, [&](QList<Entry> &&) { return false; }));
}

// The parser needs no windows, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
