/*
 * Checks how the player's engine settings pass between the settings file, their structures in
 * memory and the option strings meant for libVLC. Most tests store something, through the player's
 * save functions or directly with setValue() or writeSettingsText(), then read it back through a
 * player function and compare. init() empties the settings before each test and data row, but a
 * value cached in the process outlives that, so the test of the first log threshold has to run
 * before those that set the level.
 */
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/logcapture.h"
#include "net/requestoptions.h"
#include "player/engine/engineconfig.h"
#include "player/engine/mediasettings.h"
#include "player/engine/subtitlestyle.h"
#include "settings/prefs.h"
#include "support/testenvironment.h"

using testsupport::LogCapture;

using player::VlcParam;
using player::VlcParamList;

// Lets QVariant and the test tables hold these types, as the VlcParamList column of
// mediaOptionsChooseTheUserAgent_data needs.
Q_DECLARE_METATYPE(player::VlcParam)
Q_DECLARE_METATYPE(player::VlcParamList)

namespace {

// Turns a list into option strings in the same order, all with one prefix, so that it can be
// compared with literal text.
QStringList formatted(const VlcParamList &params, const QString &prefix)
{
    QStringList options;
    for (const VlcParam &param : params)
        options << player::formatVlcOption(prefix, param);
    return options;
}

// A colour value as Qt reads it back from a file whose stored spec byte was
// changed to one no colour has.
QVariant unknownSpecColour()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant(QColor(Qt::red));
    }
    // The variant's type (4 bytes) and null flag (1 byte), then the colour's spec.
    bytes[5] = char(17);
    QVariant read;
    // Neither stream sets a version, so both use the same default layout and only the changed byte
    // differs from what was written.
    QDataStream in(bytes);
    in >> read;
    return read;
}

// Replaces the settings file with text as a hand edit or a hostile program left it.
// Each call gives the file a newer time, so that the settings re-read it.
void writeSettingsText(const QByteArray &text)
{
    // Kept across calls: the first file is dated 1 s ahead, the next 2 s, and so on, so two files
    // written within the same clock tick still differ in time.
    static int generation = 0;
    const QString path = QSettings().fileName();
    // The folder may not exist before QSettings has written anything, and QFile does not create
    // it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++generation), QFileDevice::FileModificationTime));
}

// What the engine reads at its start, or the equalizer of the playlist "alpha".
QString readBack(const QString &reader)
{
    // Gives both readers one text form, so that two reads can be compared directly. Any name other
    // than "engine" selects the equalizer, which might read as "preamp=2 bands=3,0".
    if (reader == QLatin1String("engine"))
        return player::vlcInstanceArguments().join(QLatin1Char(' '));
    const player::MediaSettings media = player::loadMediaSettings(QStringLiteral("alpha"));
    QStringList bands;
    for (const float band : media.equalizerBands)
        bands << QString::number(band);
    return QStringLiteral("preamp=%1 bands=%2").arg(media.equalizerPreamp).arg(bands.join(QLatin1Char(',')));
}

// Goes past the player's save functions, so a test can store what they would not write. QSettings
// objects on the same file share their data within the process, so the value is seen at once.
void setValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
}

} // namespace

class TestEngineConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstThresholdReadsTheStoredLevel();
    void logLevel_data();
    void logLevel();

    void subtitleStyleFreshFileIsOff();
    void subtitleOptions_data();
    void subtitleOptions();
    void subtitleStyleRoundTrip();
    void subtitleColourReading_data();
    void subtitleColourReading();

    void normalizeName_data();
    void normalizeName();
    void formatOption_data();
    void formatOption();
    void hardwareDecodingChoice_data();
    void hardwareDecodingChoice();
    void writeSkipsEmptyNamesAndKeepsTwenty();
    void storedCountIsBounded();
    void damagedSettingsFile_data();
    void damagedSettingsFile();

    void freshInstanceArgumentsWriteNothing();
    void oldGlobalListGainsIpv4TimeoutOnce();
    void globalListWithIpv4TimeoutIsLeftAlone_data();
    void globalListWithIpv4TimeoutIsLeftAlone();
    void emptyGlobalListKeepsOnlySubtitleOptions();

    void playlistParams();
    void mediaOptionsChooseTheUserAgent_data();
    void mediaOptionsChooseTheUserAgent();

    void engineVersion_data();
    void engineVersion();
    void installedVersions();

    void liveReconnect_data();
    void liveReconnect();
    void liveReconnectSavesRawValues();

private:
    testsupport::TestEnvironment m_env;
};

// QSettings objects built without arguments use an INI file from here on, which is the format that
// writeSettingsText() writes by hand.
void TestEngineConfig::initTestCase()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

// Runs before every data row as well as every test, so no row inherits keys from the one before.
void TestEngineConfig::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestEngineConfig::firstThresholdReadsTheStoredLevel()
{
    // The threshold is read from the file once and then cached; a level that is not a
    // number reads as 0 and lets nothing through.
    setValue(QStringLiteral("player/vlc_log_level"), QStringLiteral("verbose"));
    QCOMPARE(player::vlcLogThreshold(), 99);
    setValue(QStringLiteral("player/vlc_log_level"), 3);
    // A stored 3 would give the threshold 0 if the file were read again, so a second 99 can only
    // be the cached value.
    QCOMPARE(player::vlcLogThreshold(), 99);
}

// The level is bounded to 0..3 before it is stored, so 7 becomes 3 and -2 becomes 0. The threshold
// runs the other way: 99, 4, 3, 0 for the levels 0 to 3.
void TestEngineConfig::logLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("threshold");
    QTest::newRow("nothing") << 0 << 0 << 99;
    QTest::newRow("errors") << 1 << 1 << 4;
    QTest::newRow("warnings") << 2 << 2 << 3;
    QTest::newRow("everything") << 3 << 3 << 0;
    QTest::newRow("above range") << 7 << 3 << 0;
    QTest::newRow("below range") << -2 << 0 << 99;
}

// Setting a level has to renew the cached threshold along with the stored number; otherwise the
// value cached by an earlier test or row would still be returned.
void TestEngineConfig::logLevel()
{
    QFETCH(int, level);
    QFETCH(int, stored);
    QFETCH(int, threshold);
    player::setVlcLogLevel(level);
    QCOMPARE(player::vlcLogLevel(), stored);
    QCOMPARE(player::vlcLogThreshold(), threshold);
}

// The style is off but still carries its defaults. Being off is what empties the option list: the
// same defaults with customEnabled set give seven options in subtitleOptions.
void TestEngineConfig::subtitleStyleFreshFileIsOff()
{
    const player::SubtitleStyle style = player::loadSubtitleStyle();
    QVERIFY(!style.customEnabled);
    QCOMPARE(style.relFontSize, 16);
    QCOMPARE(style.textColor, QColor(Qt::white));
    QVERIFY(player::subtitleStyleVlcOptions(style, QStringLiteral("--")).isEmpty());
}

// The expected lists are exact and ordered. The rows start from the default options and replace
// single entries by index, so a change in the order of the options has to be followed in those
// indexes.
void TestEngineConfig::subtitleOptions_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<int>("backgroundOpacity");
    QTest::addColumn<QStringList>("expected");

    // A colour is one integer, red * 65536 + green * 256 + blue, which makes white 16777215 and
    // black 0. No background colour is listed while the background opacity is 0.
    const QStringList defaults = {
        QStringLiteral("--freetype-rel-fontsize=16"),     QStringLiteral("--freetype-color=16777215"),
        QStringLiteral("--freetype-opacity=255"),         QStringLiteral("--freetype-outline-thickness=4"),
        QStringLiteral("--freetype-outline-color=0"),     QStringLiteral("--freetype-outline-opacity=255"),
        QStringLiteral("--freetype-background-opacity=0")};

    QTest::newRow("defaults") << QString() << QColor(Qt::white) << 0 << defaults;
    // A family of blanks counts as none, so no font option appears.
    QTest::newRow("blank family") << QStringLiteral("   ") << QColor(Qt::white) << 0 << defaults;
    // The font option comes before all the others.
    QTest::newRow("family trimmed") << QStringLiteral("  DejaVu Sans ") << QColor(Qt::white) << 0
                                    << QStringList{QStringLiteral("--freetype-font=DejaVu Sans")} + defaults;

    QStringList orange = defaults;
    // 16711680 + 32768 + 0 = 16744448 for the colour (255, 128, 0); its alpha of 10 leaves no
    // trace in the number.
    orange[1] = QStringLiteral("--freetype-color=%1").arg(255 * 65536 + 128 * 256);
    QTest::newRow("colour as one integer, alpha ignored") << QString() << QColor(255, 128, 0, 10) << 0 << orange;

    QStringList opaque = defaults;
    // 300 is bounded to 255. A background that can be seen also adds its colour as one more option
    // at the end, 0 for the default black.
    opaque[6] = QStringLiteral("--freetype-background-opacity=255");
    opaque << QStringLiteral("--freetype-background-color=0");
    QTest::newRow("background over range") << QString() << QColor(Qt::white) << 300 << opaque;

    // -5 is bounded to 0, which gives the same list as no background at all.
    QTest::newRow("background below range") << QString() << QColor(Qt::white) << -5 << defaults;
}

// Sets only what the row names. The size, the outline and the background colour stay at the
// defaults of a new SubtitleStyle, as the expected lists assume.
void TestEngineConfig::subtitleOptions()
{
    QFETCH(QString, family);
    QFETCH(QColor, textColor);
    QFETCH(int, backgroundOpacity);
    QFETCH(QStringList, expected);

    player::SubtitleStyle style;
    // Without this the option list would be empty for every row.
    style.customEnabled = true;
    style.fontFamily = family;
    style.textColor = textColor;
    style.backgroundOpacity = backgroundOpacity;
    QCOMPARE(player::subtitleStyleVlcOptions(style, QStringLiteral("--")), expected);
}

// The values set here differ from the defaults, so a field that is not saved, or not read back,
// fails its comparison instead of matching by chance.
void TestEngineConfig::subtitleStyleRoundTrip()
{
    player::SubtitleStyle style;
    style.customEnabled = true;
    style.fontFamily = QStringLiteral("Noto Sans");
    style.relFontSize = 20;
    style.textColor = QColor(10, 20, 30);
    style.outlineThickness = 2;
    style.outlineColor = QColor(40, 50, 60);
    style.backgroundOpacity = 128;
    style.backgroundColor = QColor(70, 80, 90);
    player::saveSubtitleStyle(style);

    const player::SubtitleStyle loaded = player::loadSubtitleStyle();
    QVERIFY(loaded.customEnabled);
    QCOMPARE(loaded.fontFamily, style.fontFamily);
    QCOMPARE(loaded.relFontSize, 20);
    QCOMPARE(loaded.textColor, style.textColor);
    QCOMPARE(loaded.outlineThickness, 2);
    QCOMPARE(loaded.outlineColor, style.outlineColor);
    QCOMPARE(loaded.backgroundOpacity, 128);
    QCOMPARE(loaded.backgroundColor, style.backgroundColor);

    // A saved style reaches the instance arguments after the global parameters.
    const QStringList arguments = player::vlcInstanceArguments();
    // The default parameters make up 11 arguments, listed in freshInstanceArgumentsWriteNothing,
    // so mid(11) is what the style added. This index has to follow any change in their number.
    QCOMPARE(arguments.mid(11), player::subtitleStyleVlcOptions(style, QStringLiteral("--")));
}

// Colour text and a valid typed colour are accepted; anything else falls back to the default
// white. The list 255, 0, 0 is therefore not read as red, nor 42 as a colour number.
void TestEngineConfig::subtitleColourReading_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("hex text") << QVariant(QStringLiteral("#ff8000")) << QColor(255, 128, 0);
    QTest::newRow("not a colour") << QVariant(QStringLiteral("none")) << QColor(Qt::white);
    QTest::newRow("number") << QVariant(42) << QColor(Qt::white);
    QTest::newRow("a list") << QVariant(QVariantList{255, 0, 0}) << QColor(Qt::white);
    // Qt's typed colour with a spec that is none of Qt's, as a hostile file holds it.
    QTest::newRow("colour of no known spec") << unknownSpecColour() << QColor(Qt::white);
    QTest::newRow("typed colour") << QVariant(QColor(10, 20, 30)) << QColor(10, 20, 30);
}

// Stores the value directly under the style's key, since saving a SubtitleStyle takes a QColor and
// could not produce the bad forms.
void TestEngineConfig::subtitleColourReading()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, expected);
    setValue(QStringLiteral("player/subtitles/text_color"), stored);
    QCOMPARE(player::loadSubtitleStyle().textColor, expected);
}

// A file claiming a billion parameters (hand-edited or hostile) is read as the at
// most twenty the program writes, and the rest is dropped with a warning.
void TestEngineConfig::storedCountIsBounded()
{
    // Both marks are set so that the stored list is the one in force, with neither the defaults
    // nor an added ipv4-timeout in the result.
    setValue(QStringLiteral("player/vlc_global_seeded"), true);
    setValue(QStringLiteral("player/vlc_global_ipv4_seeded"), true);
    // This is the layout QSettings uses for arrays: a size key beside entries numbered from 1.
    setValue(QStringLiteral("player/vlc_global_params/size"), 1000000000);
    setValue(QStringLiteral("player/vlc_global_params/1/key"), QStringLiteral("network-caching"));
    setValue(QStringLiteral("player/vlc_global_params/1/value"), QStringLiteral("1500"));
    setValue(QStringLiteral("player/vlc_global_params/2/key"), QVariant(QVariantList{1, 2}));
    setValue(QStringLiteral("player/vlc_global_params/25/key"), QStringLiteral("beyond-twenty"));
    LogCapture log;
    const VlcParamList params = player::globalVlcParams();
    // Of the entries 1 to 20 only the first has a usable name: 2 holds a list instead of text, 3
    // to 20 do not exist, and 25 lies past the limit.
    QCOMPARE(params.size(), 1);
    QCOMPARE(params.first().key, QStringLiteral("network-caching"));
    QCOMPARE(params.first().value, QStringLiteral("1500"));
    // One warning covers the whole read, not one for each entry dropped.
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("engine parameters dropped")).size(), 1);
}

// Settings files holding what the program never writes under a key: a count no
// list has, Qt's typed values of another type, a colour of no known spec. Each is
// read as the sane file beside it: bounds and defaults for the bad keys, the rest
// as stored.
void TestEngineConfig::damagedSettingsFile_data()
{
    // The reader column picks the branch of readBack(). The files are raw INI text, in which a
    // backslash inside a key stands for the slash of the QSettings key; it is doubled here for
    // C++.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("sane");

    // Marks the list as already seeded, so the size and entries that follow are used in place of
    // the defaults.
    const QByteArray seeded = "[player]\nvlc_global_seeded=true\nvlc_global_ipv4_seeded=true\n";
    const QByteArray entry = "vlc_global_params\\1\\key=network-caching\nvlc_global_params\\1\\value=1500\n";
    // Numbers without an entry behind them add nothing, so the huge count reads the same as a
    // count of 1.
    QTest::newRow("engine parameters counted in billions")
        << "engine" << seeded + "vlc_global_params\\size=1200000000\n" + entry
        << seeded + "vlc_global_params\\size=1\n" + entry;
    // A count that is no number reads as 0: the list is empty although entry 1 is there.
    QTest::newRow("engine parameter count as a typed list")
        << "engine" << seeded + "vlc_global_params\\size=@Variant(\\0\\0\\0\\t\\x50\\0\\0\\0)\n" + entry
        << seeded + "vlc_global_params\\size=0\n";
    // The style has to be on, because an unused colour would never reach the arguments and the two
    // reads would agree whatever the colour was.
    const QByteArray custom = "[player]\nsubtitles\\custom_enabled=true\n";
    QTest::newRow("colour of no known spec")
        << "engine"
        << custom + "subtitles\\text_color=@Variant(\\0\\0\\0\\x43\\x11\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)\n"
        << custom;
    // QSettings reads an unquoted value with commas as a list, so no single colour text arrives
    // here.
    QTest::newRow("colour as a list") << "engine" << custom + "subtitles\\text_color=255, 0, 0\n" << custom;

    // The preamp is intact in both files and appears in the text of readBack(), so the rows also
    // show that good keys survive beside a damaged one.
    const QByteArray group = "[ombrix]\nplaylist\\alpha\\videosettings\\seeded=true\n"
                             "playlist\\alpha\\videosettings\\eq\\preamp=2\n";
    // A count in the billions has to give the same bands as a count of 32, with the first band at
    // its stored 3.
    QTest::newRow("equalizer bands counted in billions")
        << "equalizer"
        << group
               + "playlist\\alpha\\videosettings\\eqBands\\size=1200000000\n"
                 "playlist\\alpha\\videosettings\\eqBands\\1\\v=3\n"
        << group
               + "playlist\\alpha\\videosettings\\eqBands\\size=32\n"
                 "playlist\\alpha\\videosettings\\eqBands\\1\\v=3\n";
    // A band that is no number is read like a stored 0, and the bands around it are left alone.
    QTest::newRow("equalizer band as a typed list")
        << "equalizer"
        << group
               + "playlist\\alpha\\videosettings\\eqBands\\size=1\n"
                 "playlist\\alpha\\videosettings\\eqBands\\1\\v=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2)\n"
        << group
               + "playlist\\alpha\\videosettings\\eqBands\\size=1\n"
                 "playlist\\alpha\\videosettings\\eqBands\\1\\v=0\n";
}

// The sane file is read first and its result serves as the expectation. Each write replaces the
// whole file, so nothing of the sane text remains when the damaged one is read.
void TestEngineConfig::damagedSettingsFile()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, sane);
    writeSettingsText(sane);
    const QString expected = readBack(reader);
    writeSettingsText(damaged);
    QCOMPARE(readBack(reader), expected);
}

// The rows fix the order of the steps: outer blanks go first, then a colon, then one pair of
// hyphens. So ":--x" loses both prefixes and gives "x", "---x" keeps its third hyphen, and "-- x"
// keeps its blank because nothing is trimmed afterwards.
void TestEngineConfig::normalizeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("network-caching") << QStringLiteral("network-caching");
    QTest::newRow("instance prefix") << QStringLiteral("  --intf ") << QStringLiteral("intf");
    QTest::newRow("media prefix") << QStringLiteral(":live-caching") << QStringLiteral("live-caching");
    QTest::newRow("mixed prefixes") << QStringLiteral(":--x") << QStringLiteral("x");
    QTest::newRow("three hyphens") << QStringLiteral("---x") << QStringLiteral("-x");
    QTest::newRow("blank after prefix is kept") << QStringLiteral("-- x") << QStringLiteral(" x");
    QTest::newRow("only prefix") << QStringLiteral("--") << QString();
    QTest::newRow("only colon") << QStringLiteral(":") << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
}

void TestEngineConfig::normalizeName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(player::normalizeVlcOptionName(name), expected);
}

// A prefix inside the key is replaced, not doubled: "--" with "--intf" gives "--intf". The value
// is trimmed, and if nothing is left of it the equals sign goes as well, which makes the option a
// flag.
void TestEngineConfig::formatOption_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("instance") << QStringLiteral("--") << QStringLiteral("--intf") << QStringLiteral(" dummy ")
                              << QStringLiteral("--intf=dummy");
    QTest::newRow("media") << QStringLiteral(":") << QStringLiteral("network-caching") << QStringLiteral("1500")
                           << QStringLiteral(":network-caching=1500");
    QTest::newRow("flag") << QStringLiteral("--") << QStringLiteral("no-osd") << QString()
                          << QStringLiteral("--no-osd");
    QTest::newRow("blank value is a flag")
        << QStringLiteral("--") << QStringLiteral("no-osd") << QStringLiteral("  ") << QStringLiteral("--no-osd");
}

void TestEngineConfig::formatOption()
{
    QFETCH(QString, prefix);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(player::formatVlcOption(prefix, VlcParam{key, value}), expected);
}

// The otherwise column is the answer for a list that does not name the option. Where the list ends
// in none, otherwise is true, so an expected false can only come from the list itself.
void TestEngineConfig::hardwareDecodingChoice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("otherwise");
    QTest::addColumn<bool>("chosen");
    // Splits a row's text at each bar, so "--avcodec-hw|none" becomes two arguments, with the
    // value standing apart from its name.
    const auto list = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char('|')); };
    QTest::newRow("not named: the default") << list("--no-osd|--intf=dummy") << true << true;
    QTest::newRow("not named: the instance's") << list(":network-caching=1500") << false << false;
    QTest::newRow("the program's own none") << list("--no-osd|--avcodec-hw=none") << true << false;
    QTest::newRow("a later none over a choice") << list("--avcodec-hw=vaapi|--avcodec-hw=none") << true << false;
    QTest::newRow("the last one named wins") << list("--avcodec-hw=none|--avcodec-hw=vaapi") << true << true;
    QTest::newRow("value as the next argument") << list("--avcodec-hw|none") << true << false;
    QTest::newRow("any case of none") << list("--avcodec-hw=None") << true << false;
    QTest::newRow("a media option over a none instance") << list(":avcodec-hw=vdpau") << false << true;
    QTest::newRow("a media option's none") << list(":avcodec-hw=none") << true << false;
    QTest::newRow("another option of the same start") << list("--avcodec-hw-foo=none") << true << true;
    // Without a leading "--" or ":" the text does not count as naming the option, so the default
    // answer stays.
    QTest::newRow("not an option") << list("avcodec-hw=none") << true << true;
}

void TestEngineConfig::hardwareDecodingChoice()
{
    QFETCH(QStringList, options);
    QFETCH(bool, otherwise);
    QFETCH(bool, chosen);
    QCOMPARE(player::hardwareDecodingChosen(options, otherwise), chosen);
}

// 29 entries go in. Three have no name left once their prefixes and blanks are removed and are
// skipped, and the first twenty of the other 26 are stored.
void TestEngineConfig::writeSkipsEmptyNamesAndKeepsTwenty()
{
    const QString arrayKey = QStringLiteral("player/vlc_global_params");
    VlcParamList params = {{QStringLiteral("  --a "), QStringLiteral(" 1 ")},
                           {QStringLiteral("--"), QStringLiteral("x")},
                           {QStringLiteral(":"), QString()},
                           {QStringLiteral("  "), QString()}};
    for (int i = 0; i < 25; ++i)
        params << VlcParam{QStringLiteral("p%1").arg(i), QString()};
    player::writeVlcParams(arrayKey, params);

    const VlcParamList read = player::readVlcParams(arrayKey);
    QCOMPARE(read.size(), 20);
    // The key is stored trimmed, the value as given.
    QCOMPARE(read.first(), (VlcParam{QStringLiteral("--a"), QStringLiteral(" 1 ")}));
    // The skipped entries take up no places: "--a" uses the first, which leaves nineteen for p0 to
    // p18.
    QCOMPARE(read.last().key, QStringLiteral("p18"));

    // A shorter list replaces the whole array.
    player::writeVlcParams(arrayKey, {{QStringLiteral("only"), QString()}});
    // Entries left over from the twenty written before would show up here as a longer list.
    QCOMPARE(player::readVlcParams(arrayKey), (VlcParamList{{QStringLiteral("only"), QString()}}));

    // Entries with empty names that reach the file by other means are skipped on reading.
    QSettings settings;
    // Written directly, because writeVlcParams would drop the ":" entry itself. The indexes 0 and
    // 1 become the entries 1 and 2 in the file.
    settings.beginWriteArray(arrayKey);
    settings.setArrayIndex(0);
    settings.setValue(QStringLiteral("key"), QStringLiteral(":"));
    settings.setArrayIndex(1);
    settings.setValue(QStringLiteral("key"), QStringLiteral("--b"));
    settings.endArray();
    settings.sync();
    // The name comes back with its prefix, as stored, and the value that was never written reads
    // as empty.
    QCOMPARE(player::readVlcParams(arrayKey), (VlcParamList{{QStringLiteral("--b"), QString()}}));
}

// Fixes the default arguments and their order, and shows that asking for them stores nothing, not
// even a seeded mark.
void TestEngineConfig::freshInstanceArgumentsWriteNothing()
{
    const QStringList expected = {QStringLiteral("--ignore-config"),
                                  QStringLiteral("--intf=dummy"),
                                  QStringLiteral("--no-osd"),
                                  QStringLiteral("--no-video-title-show"),
                                  QStringLiteral("--no-sub-autodetect-file"),
                                  QStringLiteral("--no-lua"),
                                  QStringLiteral("--no-metadata-network-access"),
                                  QStringLiteral("--no-interact"),
                                  QStringLiteral("--no-snapshot-preview"),
                                  QStringLiteral("--no-http-reconnect"),
                                  QStringLiteral("--ipv4-timeout=5000")};
    QCOMPARE(player::vlcInstanceArguments(), expected);
    QCOMPARE(QSettings().allKeys(), QStringList());
}

// Reading an older list extends it: ipv4-timeout=5000 is appended behind the stored entries and
// the longer list is saved.
void TestEngineConfig::oldGlobalListGainsIpv4TimeoutOnce()
{
    // A list saved before the seeding existed: stored directly, seeded, no ipv4 mark.
    player::writeVlcParams(QStringLiteral("player/vlc_global_params"),
                           {{QStringLiteral("intf"), QStringLiteral("dummy")}});
    setValue(QStringLiteral("player/vlc_global_seeded"), true);

    const VlcParamList expected = {{QStringLiteral("intf"), QStringLiteral("dummy")},
                                   {QStringLiteral("ipv4-timeout"), QStringLiteral("5000")}};
    QCOMPARE(player::globalVlcParams(), expected);
    // Asked a second time, the list must not gain another timeout.
    QCOMPARE(player::globalVlcParams(), expected);
    // Read straight from the array, to show that the addition was stored and not just returned.
    QCOMPARE(player::readVlcParams(QStringLiteral("player/vlc_global_params")), expected);

    // Removed by the user afterwards, it stays removed.
    player::saveGlobalVlcParams({{QStringLiteral("intf"), QStringLiteral("dummy")}});
    // The list has no timeout again, as at the start of the test, yet none is added: the mark
    // decides, not the absence of the entry. The defaults are not mixed in either.
    QCOMPARE(player::vlcInstanceArguments(), QStringList{QStringLiteral("--intf=dummy")});
}

// The search for an existing timeout has to go by the name without its prefix; otherwise the two
// prefixed rows would end up with a second ipv4-timeout.
void TestEngineConfig::globalListWithIpv4TimeoutIsLeftAlone_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("bare") << QStringLiteral("ipv4-timeout");
    QTest::newRow("instance prefix") << QStringLiteral("--ipv4-timeout");
    QTest::newRow("media prefix") << QStringLiteral(":ipv4-timeout");
}

// The stored 900 and the key's spelling come back untouched. The mark is set all the same, so a
// timeout that the user later removes from this list is not put back.
void TestEngineConfig::globalListWithIpv4TimeoutIsLeftAlone()
{
    QFETCH(QString, key);
    const VlcParamList params = {{key, QStringLiteral("900")}, {QStringLiteral("no-osd"), QString()}};
    player::writeVlcParams(QStringLiteral("player/vlc_global_params"), params);
    setValue(QStringLiteral("player/vlc_global_seeded"), true);
    QCOMPARE(player::globalVlcParams(), params);
    QVERIFY(QSettings().value(QStringLiteral("player/vlc_global_ipv4_seeded")).toBool());
}

// A list saved empty means no parameters at all, not a return to the defaults.
void TestEngineConfig::emptyGlobalListKeepsOnlySubtitleOptions()
{
    player::saveGlobalVlcParams({});
    // With this mark in place the empty list is not taken for an old one and gains no
    // ipv4-timeout.
    setValue(QStringLiteral("player/vlc_global_ipv4_seeded"), true);
    QCOMPARE(player::vlcInstanceArguments(), QStringList());

    player::SubtitleStyle style;
    style.customEnabled = true;
    player::saveSubtitleStyle(style);
    // The subtitle options are kept apart from the list and come through even when it has no
    // entries.
    QCOMPARE(player::vlcInstanceArguments(), player::subtitleStyleVlcOptions(style, QStringLiteral("--")));
}

// Follows the lists of single playlists: with nothing saved the defaults apply, and a saved list
// holds for its own playlist only.
void TestEngineConfig::playlistParams()
{
    const VlcParamList defaults = player::defaultMediaParams();
    QCOMPARE(defaults.size(), 3);
    QCOMPARE(formatted(defaults.mid(0, 2), QStringLiteral(":")),
             (QStringList{QStringLiteral(":network-caching=1500"), QStringLiteral(":live-caching=1500")}));
    QCOMPARE(defaults.at(2).key, QStringLiteral("http-user-agent"));
    // Only its presence is checked here; mediaOptionsChooseTheUserAgent compares the text itself.
    QVERIFY(!defaults.at(2).value.isEmpty());

    QCOMPARE(player::playlistVlcParams(QString()), defaults);
    QCOMPARE(player::playlistVlcParams(QStringLiteral("pl-1")), defaults);

    const VlcParamList own = {{QStringLiteral("network-caching"), QStringLiteral("3000")}};
    player::savePlaylistVlcParams(QStringLiteral("pl-1"), own);
    // The saved list replaces the defaults as a whole: live-caching and the user agent are gone,
    // not merged in.
    QCOMPARE(player::playlistVlcParams(QStringLiteral("pl-1")), own);
    QCOMPARE(player::playlistVlcParams(QStringLiteral("pl-2")), defaults);

    // An empty saved list is in force as it is.
    player::savePlaylistVlcParams(QStringLiteral("pl-2"), {});
    QCOMPARE(player::playlistVlcParams(QStringLiteral("pl-2")), VlcParamList());

    // Identifiers that are not plain names never reach the settings file.
    const QStringList before = QSettings().allKeys();
    player::savePlaylistVlcParams(QString(), own);
    player::savePlaylistVlcParams(QStringLiteral("../x"), own);
    player::savePlaylistVlcParams(QStringLiteral("a/b"), own);
    // Comparing all the keys also catches one stored under an altered name. QSettings treats a
    // slash as a group separator, so "a/b" would otherwise land in a nested group.
    QCOMPARE(QSettings().allKeys(), before);
    QCOMPARE(player::playlistVlcParams(QStringLiteral("a/b")), defaults);
}

// The agent is chosen in this order: the forced one, the last of the list's own that is not blank,
// the default. In each row the chosen agent comes out as the last option, and source is the word
// the log must give for the choice.
void TestEngineConfig::mediaOptionsChooseTheUserAgent_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<VlcParamList>("stored");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("source");

    const QString fallback = net::defaultUserAgent(net::RequestKind::Player);
    // An empty default agent would let the rows built on it agree without any agent being chosen.
    QVERIFY(!fallback.isEmpty());
    const QString fallbackOption = QStringLiteral(":http-user-agent=") + fallback;

    // The default list carries the default agent itself, so it counts as the user's.
    QTest::newRow("nothing stored") << false << VlcParamList() << QString()
                                    << QStringList{QStringLiteral(":network-caching=1500"),
                                                   QStringLiteral(":live-caching=1500"), fallbackOption}
                                    << QStringLiteral("user-param");
    // The names are compared without their prefixes, so the first and third entries are the same
    // option. "First" is dropped, and "Mine/2" is trimmed and placed behind network-caching.
    QTest::newRow("own agent, last one wins")
        << true
        << VlcParamList{{QStringLiteral(":http-user-agent"), QStringLiteral("First")},
                        {QStringLiteral("network-caching"), QStringLiteral("3000")},
                        {QStringLiteral("--http-user-agent"), QStringLiteral("  Mine/2  ")}}
        << QString() << QStringList{QStringLiteral(":network-caching=3000"), QStringLiteral(":http-user-agent=Mine/2")}
        << QStringLiteral("user-param");
    // The name is matched with its case, so this entry passes through as it is and the default
    // agent is still added.
    QTest::newRow("capitals are an ordinary option")
        << true << VlcParamList{{QStringLiteral("HTTP-User-Agent"), QStringLiteral("Caps")}} << QString()
        << QStringList{QStringLiteral(":HTTP-User-Agent=Caps"), fallbackOption} << QStringLiteral("default");
    QTest::newRow("blank agent is ignored")
        << true << VlcParamList{{QStringLiteral("http-user-agent"), QStringLiteral("  ")}} << QString()
        << QStringList{fallbackOption} << QStringLiteral("default");
    // The user's own agent is taken out, not listed beside the forced one.
    QTest::newRow("forced agent wins") << true
                                       << VlcParamList{{QStringLiteral("http-user-agent"), QStringLiteral("Mine")}}
                                       << QStringLiteral("Forced/1")
                                       << QStringList{QStringLiteral(":http-user-agent=Forced/1")}
                                       << QStringLiteral("forced");
}

void TestEngineConfig::mediaOptionsChooseTheUserAgent()
{
    QFETCH(bool, seeded);
    QFETCH(VlcParamList, stored);
    QFETCH(QString, forced);
    QFETCH(QStringList, expected);
    QFETCH(QString, source);

    const QString id = QStringLiteral("pl_7");
    // Saving an empty list instead would not do for the row with nothing stored: an empty list is
    // in force as it is, and the default caching options would be missing.
    if (seeded)
        player::savePlaylistVlcParams(id, stored);
    // Stored for every row; an empty text means that no agent is forced.
    prefs::storeForcedUserAgents(QString(), QString(), QString(), forced);

    // Capturing begins just before the call under test, so messages from the set-up are not
    // counted.
    LogCapture log;
    QCOMPARE(player::playlistMediaOptions(id), expected);
    // Cuts the option name from the last option, which leaves the agent as the log line has to
    // quote it.
    const QString agent = expected.last().mid(QStringLiteral(":http-user-agent=").size());
    // Comparing the whole list also requires that the choice is logged exactly once.
    QCOMPARE(
        log.texts(QStringLiteral("network"), QStringLiteral("user-agent resolved")),
        QStringList{QStringLiteral("user-agent resolved playlist=pl_7 source=%1 value=\"%2\"").arg(source, agent)});
}

// An unset version and 4.0.0 both give 3.0.23, while 2.2.8 and 3.0.9 are taken as stored.
void TestEngineConfig::engineVersion_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << QVariant() << QStringLiteral("3.0.23");
    QTest::newRow("version 4 is never loaded") << QVariant(QStringLiteral("4.0.0")) << QStringLiteral("3.0.23");
    QTest::newRow("2.x") << QVariant(QStringLiteral("2.2.8")) << QStringLiteral("2.2.8");
    QTest::newRow("other 3.x") << QVariant(QStringLiteral("3.0.9")) << QStringLiteral("3.0.9");
}

void TestEngineConfig::engineVersion()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    // An invalid variant stands for a version that was never stored, so the setter is left out.
    if (stored.isValid())
        player::setEngineVersion(stored.toString());
    QCOMPARE(player::engineVersion(), expected);
    // The folder follows the version in effect, not the stored one: a stored 4.0.0 still leads to
    // vlc-3.0.23.
    QVERIFY(player::currentEngineDir().endsWith(QStringLiteral("/engine/vlc-") + expected));
    QCOMPARE(player::currentEnginePluginDir(), player::currentEngineDir() + QStringLiteral("/plugins"));
}

// In text order 3.0.9 comes before 3.0.23, because "9" sorts after "2". The configured version,
// 3.0.23 on a fresh file, is listed once although it has a folder too.
void TestEngineConfig::installedVersions()
{
    QTemporaryDir root;
    // "other" lacks the vlc- prefix, and the vlc-1.0.0 created below is a file, not a folder;
    // neither may be listed.
    for (const char *name : {"vlc-3.0.23", "vlc-3.0.9", "VLC-2.2.8", "other"})
        QDir(root.path()).mkdir(QString::fromLatin1(name));
    QFile file(root.filePath(QStringLiteral("vlc-1.0.0")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Plain descending text order, names matched without regard to case.
    QCOMPARE(player::installedEngineVersions(root.path()),
             (QStringList{QStringLiteral("3.0.9"), QStringLiteral("3.0.23"), QStringLiteral("2.2.8")}));

    // The configured version is offered even without a folder.
    player::setEngineVersion(QStringLiteral("3.1.0"));
    // 3.1.0 is also the highest in text order, so its first place does not tell whether it was
    // sorted in or put in front.
    QCOMPARE(player::installedEngineVersions(root.path()).first(), QStringLiteral("3.1.0"));
    // A root folder that does not exist is no error; just the configured version remains.
    QCOMPARE(player::installedEngineVersions(root.filePath(QStringLiteral("missing"))),
             QStringList{QStringLiteral("3.1.0")});

    // The build's own engine folder is found beside the test.
    player::setEngineVersion(QStringLiteral("3.0.23"));
    QVERIFY(QDir(player::currentEngineDir()).exists());
    QVERIFY(player::installedEngineVersions().contains(QStringLiteral("3.0.23")));
}

// The attempts are bounded to 1..10 and the delay to 500..10000 ms. Text that is no number ends at
// the lower bound, not at the default: "many" gives 1 attempt, where an unset key gives 3.
void TestEngineConfig::liveReconnect_data()
{
    QTest::addColumn<QVariant>("attempts");
    QTest::addColumn<QVariant>("delay");
    QTest::addColumn<int>("expectedAttempts");
    QTest::addColumn<int>("expectedDelay");
    QTest::newRow("defaults") << QVariant() << QVariant() << 3 << 1500;
    QTest::newRow("below range") << QVariant(0) << QVariant(100) << 1 << 500;
    QTest::newRow("above range") << QVariant(50) << QVariant(60000) << 10 << 10000;
    QTest::newRow("not numbers") << QVariant(QStringLiteral("many")) << QVariant(QStringLiteral("soon")) << 1 << 500;
}

void TestEngineConfig::liveReconnect()
{
    QFETCH(QVariant, attempts);
    QFETCH(QVariant, delay);
    QFETCH(int, expectedAttempts);
    QFETCH(int, expectedDelay);
    // An invalid variant leaves the key out of the file, which is how the defaults row differs
    // from a stored 0.
    if (attempts.isValid())
        setValue(QStringLiteral("player/livereconnect/max_attempts"), attempts);
    if (delay.isValid())
        setValue(QStringLiteral("player/livereconnect/delay_ms"), delay);
    const player::LiveReconnectSettings loaded = player::loadLiveReconnectSettings();
    // No row stores this setting, so the check shows that reconnecting is on by default.
    QVERIFY(loaded.enabled);
    QCOMPARE(loaded.maxAttempts, expectedAttempts);
    QCOMPARE(loaded.delayMs, expectedDelay);
}

// The bounds belong to loading, not to saving: 0 attempts and a delay of 20000 stand in the file
// as given and are read back as 1 and 10000.
void TestEngineConfig::liveReconnectSavesRawValues()
{
    player::saveLiveReconnectSettings({false, 0, 20000});
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("player/livereconnect/max_attempts")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("player/livereconnect/delay_ms")).toInt(), 20000);
    const player::LiveReconnectSettings loaded = player::loadLiveReconnectSettings();
    QVERIFY(!loaded.enabled);
    QCOMPARE(loaded.maxAttempts, 1);
    QCOMPARE(loaded.delayMs, 10000);
}

QTEST_GUILESS_MAIN(TestEngineConfig)
#include "tst_engineconfig.moc"
