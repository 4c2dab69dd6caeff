#include <QFile>
#include <QSettings>
#include <QTest>

#include "settings/playlistsettings.h"
#include "support/testenvironment.h"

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
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(settings::loadCache(QStringLiteral("p1")).refreshHours, 24);
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                            | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QCOMPARE(QSettings().value(QStringLiteral("auth/access_token")).toString(), QStringLiteral("token"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
