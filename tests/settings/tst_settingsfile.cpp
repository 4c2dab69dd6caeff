#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "player/engine/engineconfig.h"
#include "player/engine/subtitlestyle.h"
#include "settings/playlistsettings.h"
#include "settings/settingsfile.h"
#include "support/testenvironment.h"
#include "support/unwritablesettings.h"
#include "theme/theme.h"

namespace {

// Writers that keep settings of their own besides the playlist groups.
enum class Writer {
    EngineVersion,
    LogLevel,
    GlobalParams,
    LiveReconnect,
    SubtitleStyle,
    Theme,
    CacheSettings
};

constexpr QFileDevice::Permissions kModeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

Q_DECLARE_METATYPE(Writer)

// A settings file left readable by others (an older version, another writer) is
// narrowed by the first settings operation of the process, even a read.
class TestSettingsFile : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void firstUseNarrowsExistingFile()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        const QString path = QSettings().fileName();
        {
            QSettings s;
            s.setValue(QStringLiteral("auth/access_token"), QStringLiteral("token"));
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
        QCOMPARE(settings::loadCache(QStringLiteral("p1")).refreshHours, 24);
        const auto others =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QCOMPARE(QSettings().value(QStringLiteral("auth/access_token")).toString(), QStringLiteral("token"));
    }

    // Whichever writer comes first, the file it makes is never readable by others:
    // Qt's writer keeps the mode of the file it replaces, so the file must exist
    // with mode 0600 before the first write.
    void firstWriterMakesAPrivateFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("key");
        QTest::newRow("engine version") << Writer::EngineVersion << "player/vlc_version";
        QTest::newRow("libVLC log level") << Writer::LogLevel << "player/vlc_log_level";
        QTest::newRow("global libVLC parameters") << Writer::GlobalParams << "player/vlc_global_seeded";
        QTest::newRow("live reconnect") << Writer::LiveReconnect << "player/livereconnect/enabled";
        QTest::newRow("subtitle style") << Writer::SubtitleStyle << "player/subtitles/custom_enabled";
        QTest::newRow("theme") << Writer::Theme << "ui/theme";
        QTest::newRow("playlist cache settings") << Writer::CacheSettings << "ombrix/playlist/p1/cache/refresh_hours";
    }

    void firstWriterMakesAPrivateFile()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, key);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        const QString path = QSettings().fileName();
        QFile::remove(path);
        QVERIFY(!QFile::exists(path));

        switch (writer) {
        case Writer::EngineVersion: player::setEngineVersion(QStringLiteral("3.0.23")); break;
        case Writer::LogLevel: player::setVlcLogLevel(2); break;
        case Writer::GlobalParams: player::saveGlobalVlcParams(player::defaultInstanceParams()); break;
        case Writer::LiveReconnect: player::saveLiveReconnectSettings(player::loadLiveReconnectSettings()); break;
        case Writer::SubtitleStyle: player::saveSubtitleStyle(player::loadSubtitleStyle()); break;
        case Writer::Theme: theme::loadThemeSetting(); break;
        case Writer::CacheSettings: settings::saveCache(QStringLiteral("p1"), settings::CacheSettings{}); break;
        }

        QVERIFY(QSettings().contains(key));
        QCOMPARE(QFile::permissions(path) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A write that does not reach the disk is reported, counted for screens that
    // store through several writers, and leaves a file its owner made read-only
    // as it was (not made writable behind the owner's back); the next write to a
    // writable file goes through.
    void aFailedWriteIsReported()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QVERIFY(settings::writeValue(QStringLiteral("ui/theme"), QStringLiteral("dark")));
        const int failedBefore = settings::failedWrites();
        {
            testsupport::UnwritableSettings unwritable;
            QVERIFY(!settings::writeValue(QStringLiteral("ui/theme"), QStringLiteral("light")));
            QVERIFY(!settings::removeKey(QStringLiteral("ui/theme")));
            QCOMPARE(settings::failedWrites(), failedBefore + 2);
            // What the process reads is what the disk holds.
            QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QStringLiteral("dark"));
            QCOMPARE(QFile::permissions(unwritable.fileName()) & kModeBits, QFileDevice::ReadOwner);
        }
        QVERIFY(settings::writeValue(QStringLiteral("ui/theme"), QStringLiteral("light")));
        QCOMPARE(settings::failedWrites(), failedBefore + 2);
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("theme=light"));
    }

    // A file that cannot be parsed is neither read nor written over: it is kept
    // beside as ".broken" and the program starts from a clean file. A readable
    // one stays where it is.
    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\x00\x00\n\xff\xfe\x00garbage\n",
                                              19)
                                << true;
        QTest::newRow("prose") << QByteArray("this is not a settings file\nat all\n") << true;
        QTest::newRow("settings") << QByteArray("[auth]\naccess_token=abc\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        const QString path = QFileInfo(QSettings().fileName()).absolutePath()
                             + QStringLiteral("/probe-%1.conf").arg(QString::fromLatin1(QTest::currentDataTag()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        const QString kept = settings::setAsideUnreadableFile(path);
        if (!setAside) {
            QVERIFY(kept.isEmpty());
            QVERIFY(QFile::exists(path));
            return;
        }
        QCOMPARE(kept, path + QStringLiteral(".broken"));
        QVERIFY(!QFile::exists(path));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QCOMPARE(QFile::permissions(kept) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A new file at the place reads as empty settings.
        QSettings fresh(path, QSettings::IniFormat);
        QCOMPARE(fresh.status(), QSettings::NoError);
        QVERIFY(fresh.allKeys().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
