/*
 * Checks the per-playlist settings groups, the access mode of the file behind them and the guide's
 * clock and day arithmetic, by calling the settings functions and then looking at the same store
 * through plain QSettings objects. The small static helpers are that second view: they read and
 * plant raw keys without passing through the code under test. The tests share one settings file
 * and one current playlist id, so init() resets both before each test function and data row.
 * initTestCase() runs ahead of that, because the file format and time zone it picks decide what
 * later calls read.
 */
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "settings/epgtime.h"
#include "settings/playlistid.h"
#include "settings/playlistsettings.h"
#include "settings/settingsfile.h"
#include "support/testenvironment.h"

// The per-playlist groups, the api-support flag, the settings file's mode and the
// guide's display times.
class TestPlaylistSettings : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    static QString fileName() { return QSettings().fileName(); }

    static QStringList allKeys() { return QSettings().allKeys(); }

    static QVariant raw(const QString &key) { return QSettings().value(key); }

    // Plants a key without using the code under test. The local object hands its change to the
    // file when it goes out of scope, so a mode check right after the call sees the file as this
    // write left it.
    static void setRaw(const QString &key, const QVariant &value)
    {
        QSettings s;
        s.setValue(key, value);
    }

    // Keeps just the nine owner, group and other bits. On Unix, Qt also reports the ReadUser and
    // WriteUser flags for whoever runs the test, and those would break a comparison with ReadOwner
    // | WriteOwner.
    static QFileDevice::Permissions modeBits(const QString &path)
    {
        return QFile::permissions(path)
               & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                  | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                  | QFileDevice::ExeOther);
    }

    // Each field differs from the default that defaultsOfFreshPlaylist() expects, so a field that
    // is lost on saving or loading makes a comparison of whole structs fail. A new field needs a
    // non-default value here for the same reason.
    static settings::EpgSettings customEpg()
    {
        settings::EpgSettings e;
        e.source = QStringLiteral("external");
        e.url = QStringLiteral("http://example.test/guide.xml.gz");
        e.refreshHours = 12;
        e.shiftHours = -2;
        e.enabled = false;
        e.showOnCards = false;
        e.tzOffsetMinutes = 330;
        return e;
    }

private slots:
    void initTestCase()
    {
        // Comes before any default-constructed QSettings, since an object takes its format when it
        // is made. The tests on file modes and outside edits need a real text file to work on.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // A zone with daylight saving, so the system-zone day start meets a switch day.
        qputenv("TZ", "Europe/Berlin");
    }

    // The sync() brings file and memory together again after a test that edited or deleted the
    // file directly. The current playlist id is reset separately, as clearing the settings is not
    // relied on to do that.
    void init()
    {
        QSettings s;
        s.clear();
        s.sync();
        settings::clearCurrentPlaylistId();
    }

    // The accepted rows use ASCII letters, digits, dash and underscore. An accented letter is
    // refused, so a check built on Unicode's idea of a letter would be too wide, and a percent
    // sign is refused along with the separators it could encode.
    void playlistIdValidation_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters digits") << QStringLiteral("aB3xY9") << true;
        QTest::newRow("dash underscore") << QStringLiteral("pl_01-x") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("dot") << QStringLiteral("a.sqlite") << false;
        QTest::newRow("blank") << QStringLiteral("a b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("non-ascii letter") << QStringLiteral("caf\u00e9") << false;
        QTest::newRow("percent") << QStringLiteral("a%2Fb") << false;
    }
    void playlistIdValidation()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(settings::isValidPlaylistId(id), valid);
    }

    // An empty or malformed identifier addresses no playlist: defaults in, nothing out.
    void unusableIdReadsDefaultsAndWritesNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("path escape") << QStringLiteral("../../auth");
        QTest::newRow("group separator") << QStringLiteral("p1/epg");
        QTest::newRow("blank") << QStringLiteral("p 1");
    }
    void unusableIdReadsDefaultsAndWritesNothing()
    {
        QFETCH(QString, id);
        // Two keys that belong to nobody in this test. The "p1/epg" row would build keys beneath
        // the group of the second one, so a removal or write that skips the identifier check can
        // show up here.
        setRaw(QStringLiteral("auth/access_token"), QStringLiteral("secret"));
        setRaw(QStringLiteral("ombrix/playlist/p1/epg/shift_hours"), 3);

        settings::saveEpg(id, customEpg());
        settings::ConnectionSettings c;
        c.uaXtream = QStringLiteral("Agent");
        c.timeoutEpg = 9;
        settings::saveConnection(id, c);
        settings::saveCache(id, settings::CacheSettings{1, true, true});
        settings::seedEpg(id, customEpg());
        settings::seedConnection(id, c);
        settings::seedCache(id, settings::CacheSettings{1, true, true});
        settings::setApiSupport(id, true);
        // With a usable identifier the first fallback is stored and wins from then on. Here
        // nothing can be stored, so two calls in a row each give back their own fallback.
        QCOMPARE(settings::apiSupport(id, true), true);
        QCOMPARE(settings::apiSupport(id, false), false);
        settings::removeEpg(id);
        settings::removeConnection(id);
        settings::removeCache(id);

        // Compares the complete key list and not just the playlist's groups, which catches a write
        // under any name as well as a removal that took too much.
        QCOMPARE(allKeys(), QStringList({QStringLiteral("auth/access_token"),
                                         QStringLiteral("ombrix/playlist/p1/epg/shift_hours")}));
        QCOMPARE(settings::loadEpg(id), settings::EpgSettings{});
        QCOMPARE(settings::loadConnection(id), settings::ConnectionSettings{});
        QCOMPARE(settings::loadCache(id), settings::CacheSettings{});
        // The seeds hand back the caller's defaults untouched.
        QCOMPARE(settings::seedEpg(id, customEpg()), customEpg());
    }

    void defaultsOfFreshPlaylist()
    {
        const settings::EpgSettings e = settings::loadEpg(QStringLiteral("fresh"));
        QCOMPARE(e.source, QStringLiteral("internal"));
        QCOMPARE(e.url, QString());
        QCOMPARE(e.refreshHours, 6);
        QCOMPARE(e.shiftHours, 0);
        QCOMPARE(e.enabled, true);
        QCOMPARE(e.showOnCards, true);
        QCOMPARE(e.tzOffsetMinutes, settings::kEpgOffsetUnset);
        const settings::ConnectionSettings c = settings::loadConnection(QStringLiteral("fresh"));
        QCOMPARE(c.streamFormat, QStringLiteral("ts"));
        QCOMPARE(c.hostSource, QStringLiteral("input"));
        QVERIFY(c.uaXtream.isEmpty() && c.uaEpg.isEmpty() && c.uaImages.isEmpty() && c.uaPlayer.isEmpty());
        QCOMPARE(c.timeoutXtream + c.timeoutEpg + c.timeoutImages, 0);
        QCOMPARE(settings::loadCache(QStringLiteral("fresh")), (settings::CacheSettings{24, false, false}));
        // Loading must not write the defaults it returns. Stored defaults would look like choices
        // of the user, and a later seed would no longer fill them in.
        QVERIFY(allKeys().isEmpty());
    }

    void epgRoundTripWithUnsetOffset()
    {
        settings::EpgSettings e = customEpg();
        settings::saveEpg(QStringLiteral("p1"), e);
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")), e);

        // The unset offset is stored like any other number, not by leaving its key out. It is the
        // lowest 32-bit integer, so it cannot be mistaken for an offset of 0, which is a real
        // choice meaning UTC.
        e.tzOffsetMinutes = settings::kEpgOffsetUnset;
        settings::saveEpg(QStringLiteral("p1"), e);
        QCOMPARE(raw(QStringLiteral("ombrix/playlist/p1/epg/tz_offset_minutes")).toString(),
                 QStringLiteral("-2147483648"));
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")).tzOffsetMinutes, settings::kEpgOffsetUnset);
        // One key for each of the seven fields; the second save overwrites the first and adds
        // none.
        QCOMPARE(allKeys().size(), 7);
    }

    // A default stands in for a missing key only. Text that is no number goes through QVariant's
    // conversion and gives 0, not the 6 hours of the guide or the 24 hours of the cache.
    void storedValueOfWrongKindUsesVariantConversion()
    {
        setRaw(settings::epgKey(QStringLiteral("p1"), QStringLiteral("refresh_hours")), QStringLiteral("soon"));
        setRaw(settings::cacheKey(QStringLiteral("p1"), QStringLiteral("refresh_hours")), QStringLiteral("x"));
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")).refreshHours, 0);
        QCOMPARE(settings::loadCache(QStringLiteral("p1")).refreshHours, 0);
    }

    // Seeding mixes two sources: a key already stored wins, an absent one takes the caller's
    // default and is written. Here shift_hours stays 2, the other six keys are added, and the
    // result equals what a load returns afterwards.
    void seedEpgFillsOnlyAbsentKeys()
    {
        setRaw(QStringLiteral("ombrix/playlist/p1/epg/shift_hours"), 2);
        settings::EpgSettings defaults;
        defaults.source = QStringLiteral("external");
        const settings::EpgSettings seeded = settings::seedEpg(QStringLiteral("p1"), defaults);
        QCOMPARE(seeded.shiftHours, 2);
        QCOMPARE(seeded.source, QStringLiteral("external"));
        QCOMPARE(allKeys().size(), 7);
        QCOMPARE(raw(QStringLiteral("ombrix/playlist/p1/epg/shift_hours")).toInt(), 2);
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")), seeded);

        // A second seed with other defaults changes nothing.
        QCOMPARE(settings::seedEpg(QStringLiteral("p1"), customEpg()), seeded);
    }

    // Only the stream format and host source are seeded. Agents and timeouts in the defaults are
    // dropped, and the returned struct shows it: it reports the stored state, so uaEpg is empty
    // although "Guide/1.0" was passed in.
    void seedConnectionNeverWritesAgentsOrTimeouts()
    {
        settings::ConnectionSettings defaults;
        defaults.streamFormat = QStringLiteral("m3u8");
        defaults.uaEpg = QStringLiteral("Guide/1.0");
        defaults.timeoutImages = 7;
        const settings::ConnectionSettings seeded = settings::seedConnection(QStringLiteral("p1"), defaults);
        QCOMPARE(seeded.streamFormat, QStringLiteral("m3u8"));
        QCOMPARE(seeded.uaEpg, QString());
        QCOMPARE(seeded.timeoutImages, 0);
        QStringList keys = allKeys();
        keys.sort();
        QCOMPARE(keys, QStringList({QStringLiteral("ombrix/playlist/p1/connection/host_source"),
                                    QStringLiteral("ombrix/playlist/p1/connection/stream_format")}));
    }

    void seedCacheFillsAbsentKeys()
    {
        setRaw(settings::cacheKey(QStringLiteral("p1"), QStringLiteral("silent_sync")), true);
        // The defaults say false for the last field, but the stored true wins, giving {-1, true,
        // true}. The -1 passes through as it is, with no clamping to a positive number of hours.
        const settings::CacheSettings seeded =
            settings::seedCache(QStringLiteral("p1"), settings::CacheSettings{-1, true, false});
        QCOMPARE(seeded, (settings::CacheSettings{-1, true, true}));
        QCOMPARE(settings::loadCache(QStringLiteral("p1")), seeded);
    }

    // An agent is stored when it is not empty and a timeout when it is above zero; otherwise the
    // key is removed, so that an old value cannot survive a save.
    void saveConnectionStoresOrRemovesOptionalKeys()
    {
        const QString id = QStringLiteral("p1");
        settings::ConnectionSettings c;
        c.streamFormat = QStringLiteral("compat");
        c.hostSource = QStringLiteral("api_https");
        c.uaXtream = QStringLiteral("Xtream/2");
        // Blanks count as text: this value and " Player " must come back untrimmed for the
        // whole-struct comparison to hold.
        c.uaImages = QStringLiteral("  ");
        c.uaPlayer = QStringLiteral(" Player ");
        c.timeoutXtream = 45;
        c.timeoutEpg = 1;
        settings::saveConnection(id, c);
        QCOMPARE(settings::loadConnection(id), c);
        QVERIFY(!QSettings().contains(settings::connectionKey(id, QStringLiteral("ua_epg"))));
        QVERIFY(!QSettings().contains(settings::connectionKey(id, QStringLiteral("timeout_images"))));

        c.uaXtream.clear();
        c.uaImages.clear();
        c.timeoutXtream = 0;
        // A negative timeout is treated like 0. The key written as 1 by the first save disappears,
        // and loading gives 0, not -5.
        c.timeoutEpg = -5;
        settings::saveConnection(id, c);
        QStringList keys = allKeys();
        keys.sort();
        QCOMPARE(keys, QStringList({QStringLiteral("ombrix/playlist/p1/connection/host_source"),
                                    QStringLiteral("ombrix/playlist/p1/connection/stream_format"),
                                    QStringLiteral("ombrix/playlist/p1/connection/ua_player")}));
        const settings::ConnectionSettings loaded = settings::loadConnection(id);
        QCOMPARE(loaded.uaPlayer, QStringLiteral(" Player "));
        QCOMPARE(loaded.timeoutEpg, 0);
        QCOMPARE(loaded.timeoutXtream, 0);
    }

    // Reading has a side effect here: the first call finds no key, returns its fallback and stores
    // it. The second call passes false and still gets true; only setApiSupport() changes the
    // answer.
    void apiSupportFirstFallbackLasts()
    {
        const QString id = QStringLiteral("p1");
        QCOMPARE(settings::apiSupport(id, true), true);
        QCOMPARE(raw(settings::apiSupportKey(id)).toBool(), true);
        QCOMPARE(settings::apiSupport(id, false), true);
        settings::setApiSupport(id, false);
        QCOMPARE(settings::apiSupport(id, true), false);
    }

    void removingGroupsKeepsApiSupportAndOtherPlaylists()
    {
        settings::saveEpg(QStringLiteral("p1"), customEpg());
        settings::saveConnection(QStringLiteral("p1"), settings::ConnectionSettings{});
        settings::saveCache(QStringLiteral("p1"), settings::CacheSettings{});
        settings::setApiSupport(QStringLiteral("p1"), true);
        settings::saveEpg(QStringLiteral("p2"), customEpg());

        settings::removeEpg(QStringLiteral("p1"));
        settings::removeConnection(QStringLiteral("p1"));
        settings::removeCache(QStringLiteral("p1"));

        const QStringList keys = allKeys();
        QVERIFY(keys.contains(QStringLiteral("ombrix/playlist/p1/mode/api_support")));
        // Of the keys p1 had in four groups just the api-support flag is left, because it lives
        // under "mode", outside the three groups removed.
        QCOMPARE(keys.filter(QStringLiteral("ombrix/playlist/p1/")).size(), 1);
        QCOMPARE(settings::loadEpg(QStringLiteral("p2")), customEpg());
    }

    // The file holds the access token and the parental password.
    void settingsFileIsPrivate()
    {
        const QString path = fileName();
        // Deletes the file so that the next save has to create it, which tests the mode at
        // creation and not one left over from an earlier test.
        QFile::remove(path);
        settings::saveCache(QStringLiteral("p1"), settings::CacheSettings{});
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // A file left readable by an older run is narrowed by the next write, and
        // later writes keep the mode.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
        settings::setApiSupport(QStringLiteral("p1"), true);
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        settings::saveEpg(QStringLiteral("p1"), customEpg());
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")), customEpg());

        // Writers elsewhere in the program that use a plain settings object keep the
        // mode too: the file is replaced by a copy with the old file's mode.
        setRaw(QStringLiteral("auth/access_token"), QStringLiteral("token"));
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The one-value writers create the file private as well, and a removed key
        // takes what is under it along.
        QFile::remove(path);
        settings::writeValue(QStringLiteral("ui/theme"), QStringLiteral("dark"));
        settings::writeValue(QStringLiteral("ui/colors/accent"), QStringLiteral("teal"));
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QStringLiteral("dark"));
        // Removes a group, not a single key: "ui/colors" has no value of its own, yet
        // "ui/colors/accent" goes with it while its neighbour "ui/theme" stays.
        settings::removeKey(QStringLiteral("ui/colors"));
        QVERIFY(!allKeys().contains(QStringLiteral("ui/colors/accent")));
        QVERIFY(allKeys().contains(QStringLiteral("ui/theme")));
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Another process (a second instance, an editor) changing the file is seen by
    // the next read, although the parsed file is kept between calls.
    void valuesReadFreshAfterOutsideChange()
    {
        settings::saveEpg(QStringLiteral("p1"), customEpg());
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")).refreshHours, 12);
        QFile file(fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Guards the edit below. If the save had not reached the file yet, replace() would find
        // nothing and the test would go on with unchanged text.
        QVERIFY(text.contains("refresh_hours=12"));
        // The new text is one byte longer, so the change shows in the file's size even if both
        // writes fall on the same time stamp.
        text.replace("refresh_hours=12", "refresh_hours=168");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
        file.close();
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")).refreshHours, 168);
        // A deleted file counts as a change too: the next load gives the defaults and not the
        // values remembered from before.
        QFile::remove(fileName());
        QCOMPARE(settings::loadEpg(QStringLiteral("p1")), settings::EpgSettings{});
    }

    void ensurePrivateFileCreatesMissingFile()
    {
        // Neither folder is made here first, so the call has to create the path as well as the
        // file. An empty path is reported as failure.
        const QString path = m_env.path(QStringLiteral("nested/folder/secret.ini"));
        QVERIFY(settings::ensurePrivateFile(path));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!settings::ensurePrivateFile(QString()));
    }

    // A time of zero or less means "no time" and gives an empty string. Otherwise the clock is utc
    // + shift * 3600 + offset * 60, read as UTC: 3600 + 330 * 60 = 23400 seconds, which is 06:30.
    void epgClock_data()
    {
        QTest::addColumn<qint64>("utc");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("clock");
        QTest::newRow("epoch is no time") << qint64(0) << 0 << 0 << QString();
        QTest::newRow("before epoch") << qint64(-60) << 0 << 0 << QString();
        QTest::newRow("one hour") << qint64(3600) << 0 << 0 << QStringLiteral("01:00");
        QTest::newRow("shift two") << qint64(3600) << 2 << 0 << QStringLiteral("03:00");
        QTest::newRow("offset 330") << qint64(3600) << 0 << 330 << QStringLiteral("06:30");
        // 3600 - 7200 = -3600, an hour before the epoch, must wrap to 23:00 of the previous day;
        // the empty result applies to the time passed in, not to the shifted one.
        QTest::newRow("negative offset wraps day") << qint64(3600) << 0 << -120 << QStringLiteral("23:00");
        // 1000000 hours are 3.6 billion seconds, too many for a 32-bit int, so the product has to
        // be formed in 64 bits. The start is a UTC midnight and 1000000 leaves 16 when divided by
        // 24, hence 16:00.
        QTest::newRow("large shift no overflow") << qint64(4102444800) << 1000000 << 0 << QStringLiteral("16:00");
    }
    void epgClock()
    {
        QFETCH(qint64, utc);
        QFETCH(int, shift);
        QFETCH(int, offset);
        QFETCH(QString, clock);
        QCOMPARE(settings::formatEpgClock(utc, shift, offset), clock);
    }

    void epgDayStartRoundTrips_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("offset");
        QTest::newRow("fixed +60, shift 1") << 1 << 60;
        QTest::newRow("fixed -720") << 0 << -720;
        QTest::newRow("fixed +840, shift -3") << -3 << 840;
        QTest::newRow("system zone") << 0 << settings::kEpgOffsetUnset;
        QTest::newRow("system zone, shift 2") << 2 << settings::kEpgOffsetUnset;
    }
    void epgDayStartRoundTrips()
    {
        QFETCH(int, shift);
        QFETCH(int, offset);
        // The day the clocks go forward in the zone set by initTestCase(). It has 23 hours there,
        // so a day start worked out from a fixed 24-hour step or the wrong side of the switch can
        // miss.
        const QDate date(2026, 3, 29);
        const qint64 start = settings::epgDayStart(date, shift, offset);
        QCOMPARE(settings::epgDate(start, shift, offset), date);
        // One second earlier must already be the day before, which pins the result to the first
        // second of the date and not to some moment within it.
        QCOMPARE(settings::epgDate(start - 1, shift, offset), date.addDays(-1));
        if (offset != settings::kEpgOffsetUnset) {
            const qint64 midnight = QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
            // Both corrections are subtracted, since they are added when a time is shown. For +60
            // minutes and shift 1 that is 7200 seconds before UTC midnight, so the day starts at
            // 22:00 UTC on the 28th.
            QCOMPARE(start, midnight - qint64(offset) * 60 - qint64(shift) * 3600);
        }
    }

    // With no playlist open the offset is unset. Once an id is set, the value comes from that
    // playlist's stored guide settings, so a save is seen without setting the id again.
    void currentOffsetFollowsOpenPlaylist()
    {
        QCOMPARE(settings::currentEpgTzOffsetMinutes(), settings::kEpgOffsetUnset);
        settings::EpgSettings e;
        e.tzOffsetMinutes = 60;
        settings::saveEpg(QStringLiteral("p1"), e);
        settings::setCurrentPlaylistId(QStringLiteral("p1"));
        QCOMPARE(settings::currentPlaylistId(), QStringLiteral("p1"));
        QCOMPARE(settings::currentEpgTzOffsetMinutes(), 60);
        // Read afresh on every call.
        e.tzOffsetMinutes = -300;
        settings::saveEpg(QStringLiteral("p1"), e);
        QCOMPARE(settings::currentEpgTzOffsetMinutes(), -300);
        settings::clearCurrentPlaylistId();
        QCOMPARE(settings::currentEpgTzOffsetMinutes(), settings::kEpgOffsetUnset);
    }
};

// Supplies main() with a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestPlaylistSettings)
#include "tst_playlistsettings.moc"
