/*
 * Launches a detached second copy of the running executable and reports whether it started; the
 * current process keeps running, so ending it is left to the caller.
 */
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "logger/logger.h"

namespace platform {

bool restartApp(qint64 *pid)
{
    const QString program = QCoreApplication::applicationFilePath();
    // The new copy starts in the executable's folder, whatever this process's current directory
    // is.
    const QString workingDirectory = QFileInfo(program).absolutePath();
    qint64 newPid = 0;
    const bool started = QProcess::startDetached(program, {QStringLiteral("--restart")}, workingDirectory, &newPid);
    if (!started) {
        newPid = 0;
        qCCritical(logger::lcSystem).noquote() << QStringLiteral("startDetached failed program=\"%1\"").arg(program);
    }
    if (pid)
        *pid = newPid;
    return started;
}

} // namespace platform
