#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include "settings/generalgroup.h"
#include "settings/keys.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

namespace general = settings::keys::general;

constexpr char kChildVariable[] = "OMBRIX_GENERAL_CHILD";

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Runs this program as a second process on the settings file: "read" prints the
// three switches as 0/1 digits, "write:<key>=<0|1>" stores one switch.
QByteArray runChild(const QString &path, const QString &command)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), command);
    environment.insert(QStringLiteral("OMBRIX_GENERAL_FILE"), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(testsupport::workWaitMs()) || child.exitCode() != 0)
        return QByteArray("failed");
    return child.readAllStandardOutput().trimmed();
}

} // namespace

// The switches of the group "general" keep their values across processes, however
// the file spells the group, and the file never gains a second section for it.
class TestGeneralGroup : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    QString freshPath() const
    {
        // A file name per row: QSettings caches the files it has read.
        return m_env.path(QStringLiteral("general-%1.ini").arg(QString::fromLatin1(QTest::currentDataTag())));
    }

private slots:
    void readsEverySpelling_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected"); // single instance, close to tray, confirm before quit
        QTest::newRow("nothing stored") << QByteArray("[ui]\ntheme=dark\n") << QByteArray("101");
        QTest::newRow("as Qt stores the group")
            << QByteArray("[%General]\nclose_to_tray=true\nsingle_instance=false\n") << QByteArray("011");
        QTest::newRow("two sections of an earlier version")
            << QByteArray("[%General]\nclose_to_tray=true\n\n[%General]\nconfirm_before_quit=false\n")
            << QByteArray("110");
    }
    void readsEverySpelling()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        const QString path = freshPath();
        writeFile(path, file);
        QCOMPARE(runChild(path, QStringLiteral("read")), expected);
    }

    // Written by one process, read by the next: the value survives, and however
    // many times it is written the file holds one section for the group.
    void survivesARestart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("fresh profile") << QByteArray();
        QTest::newRow("earlier version's file") << QByteArray("[%General]\nsingle_instance=true\n");
        QTest::newRow("beside other groups") << QByteArray("[ui]\ntheme=dark\n\n[%General]\nclose_to_tray=false\n");
    }
    void survivesARestart()
    {
        QFETCH(QByteArray, file);
        const QString path = freshPath();
        if (!file.isEmpty())
            writeFile(path, file);

        QCOMPARE(runChild(path, QStringLiteral("write:%1=0").arg(QLatin1String(general::kSingleInstance))),
                 QByteArray("001"));
        QCOMPARE(runChild(path, QStringLiteral("write:%1=1").arg(QLatin1String(general::kCloseToTray))),
                 QByteArray("011"));
        QCOMPARE(runChild(path, QStringLiteral("write:%1=0").arg(QLatin1String(general::kConfirmBeforeQuit))),
                 QByteArray("010"));
        QCOMPARE(runChild(path, QStringLiteral("read")), QByteArray("010"));
        const QByteArray stored = readFile(path);
        QCOMPARE(stored.count("[%General]"), 1);
        QVERIFY2(!stored.contains("[general]"), stored.constData());
    }

    // Within one process a value written through the helper reads back at once, also
    // after a direct write of the lower-case spelling by older code.
    void readsBackInProcess()
    {
        const QString path = m_env.path(QStringLiteral("in-process.ini"));
        QSettings settings(path, QSettings::IniFormat);
        settings::writeGeneralBool(settings, general::kCloseToTray, true);
        QVERIFY(settings::readGeneralBool(settings, general::kCloseToTray, false));
        settings.setValue(QLatin1String(general::kCloseToTray), false);
        QVERIFY(!settings::readGeneralBool(settings, general::kCloseToTray, true));
        settings::writeGeneralBool(settings, general::kCloseToTray, true);
        QVERIFY(settings::readGeneralBool(settings, general::kCloseToTray, false));
        settings.sync();
        QCOMPARE(readFile(path).count("[%General]"), 1);
    }
};

int main(int argc, char **argv)
{
    const QString command = qEnvironmentVariable(kChildVariable);
    if (!command.isEmpty()) {
        QCoreApplication app(argc, argv);
        QSettings settings(qEnvironmentVariable("OMBRIX_GENERAL_FILE"), QSettings::IniFormat);
        if (command.startsWith(QLatin1String("write:"))) {
            const QStringList parts = command.mid(6).split(QLatin1Char('='));
            settings::writeGeneralBool(settings, parts.value(0).toLatin1().constData(),
                                       parts.value(1) == QLatin1String("1"));
            settings.sync();
        }
        const auto digit = [&settings](const char *key, bool fallback) {
            return settings::readGeneralBool(settings, key, fallback) ? '1' : '0';
        };
        const char out[] = {digit(general::kSingleInstance, general::kDefaultSingleInstance),
                            digit(general::kCloseToTray, general::kDefaultCloseToTray),
                            digit(general::kConfirmBeforeQuit, general::kDefaultConfirmBeforeQuit), '\n', '\0'};
        fputs(out, stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestGeneralGroup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_generalgroup.moc"
