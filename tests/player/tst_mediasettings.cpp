// The per-playlist video settings in the settings file: defaults, round trips,
// groups written by older versions, whole rewrites of the option table and the
// band list, removal, and scopes that address no playlist.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "player/engine/mediasettings.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

using testsupport::LogCapture;

using player::MediaSettings;
using player::mediaSettingsKey;

// Registers the record as a metatype so that it can travel through a QVariant, which the "record"
// column in roundTrip_data() and its QFETCH rely on.
Q_DECLARE_METATYPE(MediaSettings)

namespace {

// The record most tests start from. Its fields are picked so that a store that loses, rounds or
// reinterprets one of them gives back a different record.
MediaSettings fullRecord()
{
    MediaSettings s;
    s.aspectRatio = QStringLiteral("16:9");
    s.adjustEnabled = true;
    s.adjust = {{1, 1.25}, {2, 0.8}, {4, 1.5}, {5, 0.1}};
    s.deinterlaceMode = QStringLiteral("yadif2x");
    // Off although a filter is named. If the state were lost on the way, the load would derive 1
    // from the filter name, as it does for older groups, and the round trip would fail.
    s.deinterlaceState = 0;
    s.equalizerEnabled = true;
    s.equalizerPreset = 3;
    s.equalizerPreamp = 7.3f;
    // Negative, zero, very small and uneven gains in one list, with 12 and -20 among them.
    // Rounding to two decimals, for example, would turn 3.3333 into 3.33 and 0.001 into 0.
    s.equalizerBands = {-1.5f, 0.1f, 12.0f, -20.0f, 3.3333f, 0.0f, 1e-3f, 6.5f, -0.7f, 2.0f};
    return s;
}

// The settings file as raw bytes, or an empty array when it cannot be opened. A caller that
// compares two readings has to check that the first is not empty, or two failed reads would count
// as equal.
QByteArray settingsBytes()
{
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key stored below a playlist's video settings group.
QStringList keysOf(const QString &scope)
{
    QSettings s;
    s.beginGroup(QStringLiteral("ombrix/playlist/%1/videosettings").arg(scope));
    // allKeys() descends into subgroups, so a leftover such as adjust/2 or eqBands/1/v is found
    // too; childKeys() would list just the top level.
    return s.allKeys();
}

// Puts a single value into a playlist's group without going through saveMediaSettings(), so a test
// can build groups the save would not produce: no seeded flag, no deinterlace state, or a value of
// the wrong type.
void writeRaw(const QString &scope, const char *key, const QVariant &value)
{
    QSettings s;
    s.setValue(mediaSettingsKey(scope, key), value);
    s.sync();
}

} // namespace

class TstMediaSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void keyNaming();
    void unsavedGroupReadsDefaults_data();
    void unsavedGroupReadsDefaults();
    void roundTrip_data();
    void roundTrip();
    void deinterlaceStateOfOlderGroups_data();
    void deinterlaceStateOfOlderGroups();
    void unreadableOptionNameIsOptionZero();
    void saveRewritesOptionsAndBands();
    void damagedEqualizerValues_data();
    void damagedEqualizerValues();
    void removeTakesOnlyThatPlaylist();
    void scopeThatIsNoPlaylist_data();
    void scopeThatIsNoPlaylist();
    void aFileThatCannotBeWrittenIsLogged();

private:
    // A member, so it is set up before the first init() clears the store and stays in place across
    // all the tests.
    testsupport::TestEnvironment m_env;
};

void TstMediaSettings::init()
{
    // Runs before each test function and each data row. They nearly all write to the scope
    // "alpha", so without the clearing one row would read what the previous one stored.
    QSettings s;
    s.clear();
    s.sync();
}

void TstMediaSettings::keyNaming()
{
    // The path is written out here because writeRaw() and the other checks build their keys with
    // mediaSettingsKey() itself. A changed prefix would go unnoticed there, while settings already
    // on disk would no longer be found.
    QCOMPARE(mediaSettingsKey(QStringLiteral("p-1_A"), "eq/preset"),
             QStringLiteral("ombrix/playlist/p-1_A/videosettings/eq/preset"));
}

void TstMediaSettings::unsavedGroupReadsDefaults_data()
{
    QTest::addColumn<int>("seeded"); // -2 empty group, -1 no flag, 0 flag false

    QTest::newRow("nothing stored") << -2;
    QTest::newRow("keys without the seeded flag") << -1;
    QTest::newRow("seeded flag false") << 0;
}

void TstMediaSettings::unsavedGroupReadsDefaults()
{
    QFETCH(int, seeded);
    const QString scope = QStringLiteral("alpha");
    // Both -1 and 0 store three values; they differ in whether the flag is absent or stored as
    // false. In either case the load has to ignore 4:3, yadif and preset 5 and return a default
    // record.
    if (seeded > -2) {
        writeRaw(scope, "aspect", QStringLiteral("4:3"));
        writeRaw(scope, "deinterlace", QStringLiteral("yadif"));
        writeRaw(scope, "eq/preset", 5);
    }
    if (seeded == 0)
        writeRaw(scope, "seeded", false);

    const MediaSettings loaded = player::loadMediaSettings(scope);
    QCOMPARE(loaded, MediaSettings());
    // The comparison above would hold for whatever default the struct has; this pins it to -1, the
    // automatic state.
    QCOMPARE(loaded.deinterlaceState, -1);
}

void TstMediaSettings::roundTrip_data()
{
    QTest::addColumn<MediaSettings>("record");

    QTest::newRow("every field set") << fullRecord();
    QTest::newRow("default record") << MediaSettings();
    // Preset -1 goes with gains of the user's own. The list has a single band, so the stored count
    // must be the list's length and not a fixed number, and state 1 has to survive without a
    // filter name.
    MediaSettings handSet;
    handSet.equalizerPreset = -1;
    handSet.equalizerPreamp = -12.6f;
    handSet.equalizerBands = {4.2f};
    handSet.deinterlaceState = 1;
    QTest::newRow("hand-set bands, no filter") << handSet;
    // The equalizer stays enabled with preset 3 while both containers are empty, so they must come
    // back empty and not filled from the preset or from defaults.
    MediaSettings noBands = fullRecord();
    noBands.equalizerBands.clear();
    noBands.adjust.clear();
    QTest::newRow("no bands, no options") << noBands;
}

void TstMediaSettings::roundTrip()
{
    QFETCH(MediaSettings, record);
    const QString scope = QStringLiteral("alpha");

    player::saveMediaSettings(scope, record);
    // Without this flag the load returns defaults, so the "default record" row would pass even if
    // the save had written nothing.
    QVERIFY(QSettings().value(mediaSettingsKey(scope, "seeded")).toBool());
    const MediaSettings loaded = player::loadMediaSettings(scope);
    // The fields most likely to lose precision are compared on their own first, so a failure names
    // the field and not just the whole record.
    QCOMPARE(loaded.equalizerBands, record.equalizerBands);
    QCOMPARE(loaded.equalizerPreamp, record.equalizerPreamp);
    QCOMPARE(loaded.adjust, record.adjust);
    QCOMPARE(loaded, record);
}

void TstMediaSettings::deinterlaceStateOfOlderGroups_data()
{
    // The rule behind the rows: a stored state wins, whatever the filter. Without one, a filter
    // name gives 1 and an empty name gives -1, so a group with "yadif" and no state loads as 1,
    // while the same group with 0 stored stays at 0.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("storedState"); // -2 = no state stored
    QTest::addColumn<int>("expected");

    QTest::newRow("filter chosen, no state") << QStringLiteral("yadif") << -2 << 1;
    QTest::newRow("no filter, no state") << QString() << -2 << -1;
    QTest::newRow("stored off with a filter") << QStringLiteral("yadif") << 0 << 0;
    QTest::newRow("stored off without a filter") << QString() << 0 << 0;
    QTest::newRow("stored automatic with a filter") << QStringLiteral("blend") << -1 << -1;
}

void TstMediaSettings::deinterlaceStateOfOlderGroups()
{
    QFETCH(QString, mode);
    QFETCH(int, storedState);
    QFETCH(int, expected);
    const QString scope = QStringLiteral("alpha");
    writeRaw(scope, "seeded", true);
    writeRaw(scope, "deinterlace", mode);
    if (storedState != -2)
        writeRaw(scope, "deinterlaceState", storedState);

    const MediaSettings loaded = player::loadMediaSettings(scope);
    QCOMPARE(loaded.deinterlaceMode, mode);
    QCOMPARE(loaded.deinterlaceState, expected);
}

void TstMediaSettings::unreadableOptionNameIsOptionZero()
{
    const QString scope = QStringLiteral("alpha");
    writeRaw(scope, "seeded", true);
    writeRaw(scope, "adjust/2", 0.5);
    // "gamma" is no number, so its value is kept under option 0 instead of being dropped, and the
    // entry for option 2 is read as usual.
    writeRaw(scope, "adjust/gamma", 1.7);

    const MediaSettings loaded = player::loadMediaSettings(scope);
    const QHash<int, double> expected = {{2, 0.5}, {0, 1.7}};
    QCOMPARE(loaded.adjust, expected);
}

void TstMediaSettings::saveRewritesOptionsAndBands()
{
    const QString scope = QStringLiteral("alpha");
    player::saveMediaSettings(scope, fullRecord());

    // The first save wrote options 1, 2, 4 and 5 and ten bands; this one has option 2 and two
    // bands. Whatever it leaves of the first would come back as settings the user no longer has.
    MediaSettings smaller = fullRecord();
    smaller.adjust = {{2, 1.1}};
    smaller.equalizerBands = {1.0f, 2.0f};
    player::saveMediaSettings(scope, smaller);

    QSettings s;
    s.beginGroup(mediaSettingsKey(scope, "adjust"));
    QCOMPARE(s.childKeys(), QStringList{QStringLiteral("2")});
    s.endGroup();
    // Arrays in QSettings count from 1, so entry 3 is the first past the two new bands. It is
    // looked up directly because a load bounded by eqBands/size could step over a leftover without
    // showing it.
    QVERIFY(!s.contains(mediaSettingsKey(scope, "eqBands/3/v")));
    QCOMPARE(player::loadMediaSettings(scope), smaller);
}

// What a hand-edited or hostile file may hold under the equalizer keys: a count no
// equalizer has, values of another type, numbers that are no gain. Counts are
// bounded before anything is sized by them; what is not a gain reads as 0 dB.
void TstMediaSettings::damagedEqualizerValues_data()
{
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QVariant>("firstBand");
    QTest::addColumn<QVariant>("preamp");
    QTest::addColumn<int>("bands");
    QTest::addColumn<float>("expectedFirst");
    QTest::addColumn<float>("expectedPreamp");
    QTest::addColumn<int>("warnings");
    // The count is cut to 32 and logged once, while the valid gain of the first band is kept. The
    // negative count further down gives no bands and no warning, and gains are limited to -20 to
    // 20 dB: 1e30 reads as 20 and -99 as -20.
    QTest::newRow("a billion bands") << QVariant(1000000000) << QVariant(2.5) << QVariant(1.0) << 32 << 2.5f << 1.0f
                                     << 1;
    QTest::newRow("a band that is a list")
        << QVariant(10) << QVariant(QVariantList{1, 2, 3}) << QVariant(1.0) << 10 << 0.0f << 1.0f << 0;
    QTest::newRow("gains that are no numbers") << QVariant(10) << QVariant(QStringLiteral("nan"))
                                               << QVariant(QStringLiteral("inf")) << 10 << 0.0f << 0.0f << 0;
    QTest::newRow("gains beyond the range")
        << QVariant(10) << QVariant(1e30) << QVariant(-99.0) << 10 << 20.0f << -20.0f << 0;
    QTest::newRow("a negative count") << QVariant(-5) << QVariant(2.5) << QVariant(1.0) << 0 << 0.0f << 1.0f << 0;
}

void TstMediaSettings::damagedEqualizerValues()
{
    QFETCH(QVariant, count);
    QFETCH(QVariant, firstBand);
    QFETCH(QVariant, preamp);
    QFETCH(int, bands);
    QFETCH(float, expectedFirst);
    QFETCH(float, expectedPreamp);
    QFETCH(int, warnings);
    const QString scope = QStringLiteral("alpha");
    // A complete group is saved first and three of its keys are then overwritten, so the load
    // meets damaged values among sound ones.
    player::saveMediaSettings(scope, fullRecord());
    writeRaw(scope, "eqBands/size", count);
    writeRaw(scope, "eqBands/1/v", firstBand);
    writeRaw(scope, "eq/preamp", preamp);
    LogCapture log;
    const MediaSettings loaded = player::loadMediaSettings(scope);
    QCOMPARE(loaded.equalizerBands.size(), bands);
    // The row with the negative count leaves the list empty, and first() must not be called on an
    // empty list.
    if (bands > 0)
        QCOMPARE(loaded.equalizerBands.first(), expectedFirst);
    QCOMPARE(loaded.equalizerPreamp, expectedPreamp);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("equalizer bands dropped")).size(), warnings);
    // The rest of the group is read as stored.
    QCOMPARE(loaded.aspectRatio, fullRecord().aspectRatio);
}

void TstMediaSettings::removeTakesOnlyThatPlaylist()
{
    const QString alpha = QStringLiteral("alpha");
    const QString beta = QStringLiteral("beta");
    player::saveMediaSettings(alpha, fullRecord());
    MediaSettings betaRecord = fullRecord();
    // A ratio of its own, so that beta's record cannot be mistaken for alpha's.
    betaRecord.aspectRatio = QStringLiteral("21:9");
    player::saveMediaSettings(beta, betaRecord);

    player::removeMediaSettings(alpha);

    // The keys are checked as well as the load: once the seeded flag is gone the load gives
    // defaults, whatever else was left behind.
    QVERIFY(keysOf(alpha).isEmpty());
    QCOMPARE(player::loadMediaSettings(alpha), MediaSettings());
    QCOMPARE(player::loadMediaSettings(beta), betaRecord);
}

void TstMediaSettings::scopeThatIsNoPlaylist_data()
{
    QTest::addColumn<QString>("scope");

    // Settings paths collapse doubled and edge slashes, so these would land in
    // "alpha"'s own group if they were used as they stand.
    QTest::newRow("trailing slash") << QStringLiteral("alpha/");
    QTest::newRow("leading slash") << QStringLiteral("/alpha");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent path") << QStringLiteral("../alpha");
    QTest::newRow("space") << QStringLiteral("al pha");
    QTest::newRow("dot") << QStringLiteral("alpha.x");
    // The last letter is the Cyrillic one that looks like a Latin "a". A check that accepts
    // letters of any script would let it through.
    QTest::newRow("non-ASCII letter") << QStringLiteral("alph\u0430");
}

void TstMediaSettings::scopeThatIsNoPlaylist()
{
    QFETCH(QString, scope);
    player::saveMediaSettings(QStringLiteral("alpha"), fullRecord());
    // Comparing the whole file catches a write under any key, not just in alpha's group.
    const QByteArray before = settingsBytes();
    QVERIFY(!before.isEmpty());

    QCOMPARE(player::loadMediaSettings(scope), MediaSettings());
    // A default record, so if the scope were folded into "alpha", this would overwrite the full
    // record stored there.
    player::saveMediaSettings(scope, MediaSettings());
    player::removeMediaSettings(scope);

    QCOMPARE(settingsBytes(), before);
    QCOMPARE(player::loadMediaSettings(QStringLiteral("alpha")), fullRecord());
}

// The store reports nothing to its caller; a file it cannot write leaves a
// warning in the log and the player goes on with the record it has.
void TstMediaSettings::aFileThatCannotBeWrittenIsLogged()
{
    const QString path = QSettings().fileName();
    QFile::remove(path);
    // A folder where the file should be: neither readable nor replaceable.
    QVERIFY(QDir().mkpath(path));
    LogCapture log;
    player::saveMediaSettings(QStringLiteral("alpha"), fullRecord());
    // rmdir() succeeds only on an empty folder, so this also shows that the failed save left
    // nothing inside, and it frees the path for later saves.
    QVERIFY(QDir().rmdir(path));
    // Status 1 is QSettings::AccessError. The exact list also requires that the failure is logged
    // once.
    QCOMPARE(log.texts(QStringLiteral("database"), QStringLiteral("video settings")),
             QStringList{QStringLiteral("video settings save failed publicId=\"alpha\" status=1")});
}

QTEST_GUILESS_MAIN(TstMediaSettings)
#include "tst_mediasettings.moc"
