/*
 * Checks that, while a TestEnvironment lives, several standard locations and the default settings
 * file lie below its root and the application carries its fixed names.
 */
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "support/testenvironment.h"

class TestTestEnvironment : public QObject {
    Q_OBJECT

private slots:
    void everyLocationIsPrivate()
    {
        testsupport::TestEnvironment env;
        const QString root = QDir(env.root()).canonicalPath();
        const QList<QStandardPaths::StandardLocation> locations = {
            QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation, QStandardPaths::TempLocation,
            QStandardPaths::AppConfigLocation, QStandardPaths::PicturesLocation};
        for (auto location : locations) {
            const QString path = QStandardPaths::writableLocation(location);
            // canonicalPath() is empty for a directory that does not exist, so each location is
            // made before it is compared. The root is resolved the same way, or a symbolic link in
            // its path would break the prefix.
            QDir().mkpath(path);
            QVERIFY2(QDir(path).canonicalPath().startsWith(root), qPrintable(path));
        }
        QSettings settings;
        settings.setValue(QStringLiteral("k"), 1);
        settings.sync();
        QVERIFY2(QDir(QFileInfo(settings.fileName()).absolutePath()).canonicalPath().startsWith(root),
                 qPrintable(settings.fileName()));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Velmor Technology"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ombrix Player"));
    }
};

QTEST_GUILESS_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
