/*
 * Runs the player as a child process and follows it from a test. The constructor starts it with
 * both output channels merged, and collect() adds whatever has arrived to m_output, so text read
 * once can still be searched later. The waiting methods, output() and kill() read through
 * collect(). A program still running when the object goes is killed.
 */
#include "programrun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>

ProgramRun::ProgramRun(const QProcessEnvironment &environment, const QStringList &arguments)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(programPath(), arguments);
}

ProgramRun::~ProgramRun()
{
    kill();
}

QString ProgramRun::programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ombrix-player"));
}

QProcessEnvironment ProgramRun::baseEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("OMBRIX_FFMPEG_SELFTEST"));
    return environment;
}

// Reads the environment given to the program, not the test's own. Without XDG_DATA_HOME in it the
// path starts at the root folder.
QString ProgramRun::logPath(const QProcessEnvironment &environment)
{
    return environment.value(QStringLiteral("XDG_DATA_HOME"))
           + QStringLiteral("/Velmor Technology/Ombrix Player/logs/app.log");
}

QString ProgramRun::settingsPath(const QProcessEnvironment &environment)
{
    return environment.value(QStringLiteral("XDG_CONFIG_HOME"))
           + QStringLiteral("/Velmor Technology/Ombrix Player.ini");
}

void ProgramRun::collect()
{
    m_output += QString::fromUtf8(m_process.readAll());
}

bool ProgramRun::waitForOutput(const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    collect();
    while (!m_output.contains(text)) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        // Waits at most 100 ms at a time, so the deadline and the program's state are looked at
        // again even while it prints nothing.
        m_process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
        collect();
    }
    return true;
}

bool ProgramRun::waitForExit(int timeoutMs)
{
    const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    collect();
    // A crash gives false, but any exit code passes; quit() checks the code itself.
    return finished && m_process.exitStatus() == QProcess::NormalExit;
}

QString ProgramRun::output()
{
    collect();
    return m_output;
}

void ProgramRun::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
    collect();
}

bool ProgramRun::quit(int timeoutMs)
{
    // A program that ended before it was asked to counts as a failure, whatever its exit code.
    if (m_process.state() == QProcess::NotRunning)
        return false;
    m_process.terminate();
    if (waitForExit(timeoutMs) && m_process.exitCode() == 0)
        return true;
    // All of it: a sanitizer's report comes last, and a failure message is cut short.
    qWarning().noquote() << "the program did not end cleanly; its output:\n" << output();
    return false;
}
