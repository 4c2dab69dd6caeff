#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <csignal>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "app/processsetup.h"
#include "app/terminatesignal.h"
#include "programrun.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

constexpr char kForwarded[] = "existing instance found forwarding activation";

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message parts of the log's lines, in order.
QStringList logMessages(const QString &path)
{
    QStringList messages;
    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    static const QRegularExpression line(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  \\S+\\s+\\S+\\s+(.*)$"));
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            messages.append(match.captured(1));
    }
    return messages;
}

// Whether the process has a handler of its own for the signal, read from the
// kernel's mask of caught signals.
bool catchesSignal(qint64 pid, int signal)
{
    const QList<QByteArray> lines = readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

void writeSetting(const QProcessEnvironment &environment, const QString &key, const QVariant &value)
{
    QSettings settings(ProgramRun::settingsPath(environment), QSettings::IniFormat);
    settings.setValue(key, value);
}

} // namespace

// Each run that lives a normal life is ended with quit(), so that its exit runs the
// sanitizers' checks and their report fails the test; only the runs that stand for
// a crash are killed.
class TestStartup : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QProcessEnvironment m_base;

    QString socketPath() const { return m_env.path(QStringLiteral("runtime/OmbrixPlayer.Singleton")); }

private slots:
    void initTestCase() { m_base = ProgramRun::baseEnvironment(); }

    // Each function starts without a settings file: a run that quits writes its
    // settings back, in the spelling of its own, along with what it read.
    void cleanup()
    {
        QFile::remove(ProgramRun::settingsPath(m_base));
        QFile::remove(socketPath());
    }

    void displayPlatformDefault_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("unset") << false << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("empty stays empty") << true << QByteArray("") << QByteArray("");
        QTest::newRow("chosen platform kept") << true << QByteArray("offscreen") << QByteArray("offscreen");
    }
    void displayPlatformDefault()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
        if (set)
            qputenv("QT_QPA_PLATFORM", value);
        else
            qunsetenv("QT_QPA_PLATFORM");
        app::prepareProcess();
        const bool nowSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        const QByteArray now = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", saved);
        QVERIFY(nowSet);
        QCOMPARE(now, expected);
    }

    void numericLocaleStaysC()
    {
        // A German locale of our own, so the check does not depend on the
        // locales this machine happens to have generated.
        const QString locales = m_env.path(QStringLiteral("locales"));
        QDir().mkpath(locales);
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                         locales + QStringLiteral("/de_DE.UTF-8")});
        if (!localedef.waitForFinished(testsupport::workWaitMs())
            || !QFileInfo::exists(locales + QStringLiteral("/de_DE.UTF-8/LC_NUMERIC")))
            QSKIP("localedef cannot build de_DE.UTF-8 here");

        QProcess child;
        QProcessEnvironment environment = m_base;
        environment.insert(QStringLiteral("OMBRIX_LOCALE_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("LOCPATH"), locales);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_NUMERIC"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // The application object took the German numeric locale from LANG ...
        QCOMPARE(lines.at(0), QByteArray("after application object: 1,50"));
        // ... and the start-up put the C locale back.
        QCOMPARE(lines.at(1), QByteArray("after set-up: 1.50 2.25 1.5"));
    }

    void secondStartHandsOverAndLeavesTheLogAlone()
    {
        ProgramRun first(m_base);
        QVERIFY2(first.waitForOutput(QStringLiteral("run mode=")), qPrintable(first.output()));
        QVERIFY(QFileInfo::exists(socketPath()));
        const QString log = ProgramRun::logPath(m_base);
        QTRY_VERIFY_WITH_TIMEOUT(logMessages(log).contains(QStringLiteral("run mode=portable elevated=false")),
                                 testsupport::workWaitMs());
        const QByteArray before = readFile(log);

        ProgramRun second(m_base);
        QVERIFY(second.waitForExit());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(second.output().contains(QLatin1String(kForwarded)), qPrintable(second.output()));
        QVERIFY(!second.output().contains(QStringLiteral("ready")));
        QVERIFY(first.isRunning());

        const QByteArray after = readFile(log);
        QVERIFY(after.startsWith(before));
        QVERIFY(!after.contains('\0'));
        QVERIFY(!after.contains(kForwarded));
        QStringList messages = logMessages(log);
        QCOMPARE(messages.count(QStringLiteral("starting")), 1);
        QVERIFY(messages.indexOf(QStringLiteral("starting")) < messages.indexOf(QStringLiteral("ready")));

        // Asked to end, it quits through its own shutdown.
        QVERIFY(first.quit());
        messages = logMessages(log);
        QVERIFY2(messages.indexOf(QStringLiteral("ready")) < messages.indexOf(QStringLiteral("shutting down")),
                 qPrintable(messages.join(QLatin1Char('\n'))));
    }

    // A program whose window's thread hangs cannot act on a request to quit;
    // the second SIGTERM ends it as `kill` always did.
    void secondTerminateEndsAHungProgram()
    {
        QProcess child;
        QProcessEnvironment environment = m_base;
        environment.insert(QStringLiteral("OMBRIX_HUNG_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(testsupport::workWaitMs()));
        QByteArray said;
        while (!said.contains("armed\n") && child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        QCOMPARE(said, QByteArray("armed\n"));
        const qint64 pid = child.processId();
        QVERIFY(catchesSignal(pid, SIGTERM));

        ::kill(pid_t(pid), SIGTERM);
        // Taken once: the handler has run and the default action is back.
        QTRY_VERIFY_WITH_TIMEOUT(!catchesSignal(pid, SIGTERM), testsupport::workWaitMs());
        QCOMPARE(child.state(), QProcess::Running);

        ::kill(pid_t(pid), SIGTERM);
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(!child.readAllStandardOutput().contains("quit"));
    }

    void startupDiagnosticsLines()
    {
        ProgramRun run(m_base);
        QVERIFY(run.waitForOutput(QStringLiteral("run mode=")));
        const QString log = ProgramRun::logPath(m_base);
        QTRY_VERIFY_WITH_TIMEOUT(logMessages(log).contains(QStringLiteral("run mode=portable elevated=false")),
                                 testsupport::workWaitMs());
        QStringList messages = logMessages(log);
        messages = messages.mid(messages.indexOf(QStringLiteral("app version=4.2.0 config=release")));
        QVERIFY2(messages.size() >= 6, qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(QRegularExpression(QStringLiteral("^os=.+ arch=.+$")).match(messages.at(1)).hasMatch());
        QCOMPARE(messages.at(2), QStringLiteral("gpu=unknown"));
        QCOMPARE(messages.at(3), QStringLiteral("antivirus=none"));
        qsizetype i = 4;
        while (messages.at(i).startsWith(QStringLiteral("network ")))
            QVERIFY(QRegularExpression(QStringLiteral("^network .+ ip=[0-9.,]+$")).match(messages.at(i++)).hasMatch());
        // The offscreen screen has no name.
        QVERIFY2(QRegularExpression(QStringLiteral("^display display \\d+x\\d+ dpr=1 hz=\\d+$"))
                     .match(messages.at(i))
                     .hasMatch(),
                 qPrintable(messages.at(i)));
        QCOMPARE(messages.at(i + 1), QStringLiteral("run mode=portable elevated=false"));
        QVERIFY(run.quit());
    }

    void settingOffAllowsSeveralInstances()
    {
        writeSetting(m_base, QStringLiteral("general/single_instance"), false);
        ProgramRun first(m_base);
        QVERIFY(first.waitForOutput(QStringLiteral("ready")));
        ProgramRun second(m_base);
        QVERIFY2(second.waitForOutput(QStringLiteral("ready")), qPrintable(second.output()));
        QVERIFY(!QFileInfo::exists(socketPath()));

        // A restart still waits, and goes on when nobody listens (that it does so at
        // once is tst_singleinstance's nobodyListening, in-process).
        ProgramRun restarted(m_base, {QStringLiteral("--restart")});
        QVERIFY(restarted.waitForOutput(QStringLiteral("ready")));
        QVERIFY(restarted.output().contains(QStringLiteral("restart waiting for singleton release")));
        QVERIFY(!QFileInfo::exists(socketPath()));
        for (ProgramRun *run : {&first, &second, &restarted})
            QVERIFY(run->quit());
    }

    void restartWaitsForTheOldInstance()
    {
        ProgramRun old(m_base);
        QVERIFY(old.waitForOutput(QStringLiteral("ready")));
        ProgramRun restarted(m_base, {QStringLiteral("--restart")});
        QVERIFY(restarted.waitForOutput(QStringLiteral("restart waiting for singleton release")));
        QVERIFY(!restarted.waitForOutput(QStringLiteral("ready"), 700));
        // The old instance goes away without cleaning up: its socket file stays.
        old.kill();
        QVERIFY(QFileInfo::exists(socketPath()));
        QVERIFY(restarted.waitForOutput(QStringLiteral("ready")));
        QVERIFY(!restarted.output().contains(QLatin1String(kForwarded)));

        ProgramRun third(m_base);
        QVERIFY(third.waitForExit());
        QVERIFY(third.output().contains(QLatin1String(kForwarded)));
        // Also what a sanitizer found in it (its report changes the exit code).
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(restarted.quit());
    }

    void restartTakesTheNameFromAnInstanceThatKeepsAnswering()
    {
        ProgramRun old(m_base);
        QVERIFY(old.waitForOutput(QStringLiteral("ready")));
        QElapsedTimer timer;
        timer.start();
        ProgramRun restarted(m_base, {QStringLiteral("--restart")});
        QVERIFY(restarted.waitForOutput(QStringLiteral("ready")));
        // Forty attempts with 100 ms pauses.
        QVERIFY2(timer.elapsed() >= 4000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(old.isRunning());
        ProgramRun third(m_base);
        QVERIFY(third.waitForExit());
        QVERIFY(third.output().contains(QLatin1String(kForwarded)));
        // Also what a sanitizer found in it (its report changes the exit code).
        QCOMPARE(third.exitCode(), 0);
        for (ProgramRun *run : {&restarted, &old})
            QVERIFY(run->quit());
    }

    void staleSocketDoesNotBlock()
    {
        {
            ProgramRun crashed(m_base);
            QVERIFY(crashed.waitForOutput(QStringLiteral("ready")));
            crashed.kill();
        }
        QVERIFY(QFileInfo::exists(socketPath()));
        ProgramRun next(m_base);
        QVERIFY2(next.waitForOutput(QStringLiteral("ready")), qPrintable(next.output()));
        ProgramRun third(m_base);
        QVERIFY(third.waitForExit());
        QVERIFY(third.output().contains(QLatin1String(kForwarded)));
        // Also what a sanitizer found in it (its report changes the exit code).
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(next.quit());
    }

    void oneUsersInstanceNeverAnswersAnother()
    {
        ProgramRun mine(m_base);
        QVERIFY(mine.waitForOutput(QStringLiteral("ready")));

        // Another user's session: a runtime folder of its own.
        QProcessEnvironment other = m_base;
        const QString otherRuntime = m_env.path(QStringLiteral("other-runtime"));
        QDir().mkpath(otherRuntime);
        QFile::setPermissions(otherRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        other.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
        ProgramRun theirs(other);
        QVERIFY2(theirs.waitForOutput(QStringLiteral("ready")), qPrintable(theirs.output()));
        QVERIFY(QFileInfo::exists(otherRuntime + QStringLiteral("/OmbrixPlayer.Singleton")));

        // Without a runtime folder the name moves to the temporary folder, with the user id in it.
        QProcessEnvironment noRuntime = m_base;
        noRuntime.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        ProgramRun fallback(noRuntime);
        QVERIFY(fallback.waitForOutput(QStringLiteral("ready")));
        QVERIFY(QFileInfo::exists(m_env.tempPath() + QStringLiteral("/OmbrixPlayer.Singleton-")
                                  + QString::number(::getuid())));
        ProgramRun forwarded(noRuntime);
        QVERIFY(forwarded.waitForExit());
        QVERIFY(forwarded.output().contains(QLatin1String(kForwarded)));
        QCOMPARE(forwarded.exitCode(), 0);
        for (ProgramRun *run : {&mine, &theirs, &fallback})
            QVERIFY(run->quit());
    }

    void selfTestRunsBesideARunningInstance()
    {
        ProgramRun running(m_base);
        QVERIFY(running.waitForOutput(QStringLiteral("ready")));
        QProcessEnvironment selfTest = m_base;
        selfTest.insert(QStringLiteral("OMBRIX_FFMPEG_SELFTEST"), QString());
        selfTest.insert(QStringLiteral("OMBRIX_FFMPEG_URL"), m_env.path(QStringLiteral("no-such-clip.mp4")));
        selfTest.insert(QStringLiteral("OMBRIX_FFMPEG_COUNT"), QStringLiteral("1"));
        ProgramRun run(selfTest);
        QVERIFY(run.waitForExit());
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.output().contains(QStringLiteral("starting")));
        QVERIFY(!run.output().contains(QLatin1String(kForwarded)));
        QVERIFY(!run.output().contains(QStringLiteral("ready")));
        QVERIFY(running.quit());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("OMBRIX_LOCALE_CHILD")) {
        // The entry point's own steps around the application object.
        app::prepareProcess();
        QApplication application(argc, argv);
        std::printf("after application object: %.2f\n", 1.5);
        app::setUpApplication();
        std::printf("after set-up: %.2f %.2f %s\n", 1.5, std::strtod("2.25", nullptr),
                    QLocale().toString(1.5).toUtf8().constData());
        return 0;
    }
    if (qEnvironmentVariableIsSet("OMBRIX_HUNG_CHILD")) {
        // The program's handling of SIGTERM on a window's thread that never
        // comes back to its event loop.
        QCoreApplication application(argc, argv);
        QObject window;
        app::quitOnTerminateSignal(&window, [] {
            std::printf("quit\n");
            std::fflush(stdout);
        });
        std::printf("armed\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    QApplication application(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
