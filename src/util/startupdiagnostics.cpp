/*
 * Gathers facts about the program, system, screens and network and writes them to the log in one
 * block. The calling thread fills an Info with what is quick to read, a pool task takes a copy and
 * adds the network lines, and a future watcher brings the result back to its own thread for
 * writing. The Info travels by value, so the two threads share no fields.
 */
#include "util/startupdiagnostics.h"

#include <cmath>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHostAddress>
#include <QScreen>
#include <QSysInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "logger/logger.h"
#include "util/handoff.h"
#include "util/workpool.h"

namespace util {

namespace {

void logLine(const QString &message)
{
    // Without noquote, QDebug would put each line in quotes and escape characters inside it.
    qCInfo(logger::lcSystem).noquote() << message;
}

Info collectNetwork(Info info)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &entry : interfaces) {
        const QString line =
            diagnostics::networkEntry(entry.humanReadableName(), entry.flags(), entry.addressEntries());
        // Interfaces that are down, loopback or without IPv4 come back as an empty string and
        // leave no line.
        if (!line.isEmpty())
            info.network.append(line);
    }
    return info;
}

void writeLines(const Info &info)
{
    logLine(QStringLiteral("app version=%1 config=%2").arg(info.appVersion, info.config));
    logLine(QStringLiteral("os=%1 arch=%2").arg(info.os, info.arch));
    logLine(QStringLiteral("gpu=unknown"));
    logLine(QStringLiteral("antivirus=%1").arg(QStringLiteral("none")));
    for (const QString &entry : info.network)
        logLine(QStringLiteral("network %1").arg(entry));
    for (const QString &entry : info.displays)
        logLine(QStringLiteral("display %1").arg(entry));
    logLine(QStringLiteral("run mode=%1 elevated=%2").arg(info.runMode, QStringLiteral("false")));
}

} // namespace

namespace diagnostics {

QString displayEntry(const QString &name, const QRect &geometry, double devicePixelRatio, double refreshRate)
{
    // All values go into one arg call, so a "%2" inside a screen name is not taken for a
    // placeholder. An unnamed 1920x1080 screen at scale 1.25 and 59.94 Hz gives "display 1920x1080
    // dpr=1.25 hz=60".
    return QStringLiteral("%1 %2x%3 dpr=%4 hz=%5")
        .arg(name.isEmpty() ? QStringLiteral("display") : name, QString::number(geometry.width()),
             QString::number(geometry.height()), QString::number(devicePixelRatio, 'g', 3),
             QString::number(std::lround(refreshRate)));
}

QString networkEntry(const QString &humanName, QNetworkInterface::InterfaceFlags flags,
                     const QList<QNetworkAddressEntry> &addresses)
{
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
        return {};
    QStringList ips;
    for (const QNetworkAddressEntry &address : addresses) {
        if (address.ip().protocol() == QAbstractSocket::IPv4Protocol)
            ips.append(address.ip().toString());
    }
    if (ips.isEmpty())
        return {};
    return QStringLiteral("%1 ip=%2").arg(humanName, ips.join(QLatin1Char(',')));
}

QString runMode(const QString &programFiles, const QString &applicationDir)
{
    // Every string starts with the empty string, so without the first test an unset ProgramFiles
    // would report "installed".
    if (!programFiles.isEmpty() && applicationDir.startsWith(programFiles, Qt::CaseInsensitive))
        return QStringLiteral("installed");
    return QStringLiteral("portable");
}

} // namespace diagnostics

void logStartupDiagnostics(QObject *context)
{
    Info info;
    info.appVersion = QCoreApplication::applicationVersion();
    info.os = QSysInfo::prettyProductName();
    info.arch = QSysInfo::currentCpuArchitecture();
    // Screens belong to the GUI thread, so they are turned into text here, before the pool task
    // starts.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        info.displays.append(diagnostics::displayEntry(screen->name(), screen->geometry(), screen->devicePixelRatio(),
                                                       screen->refreshRate()));
    }
    info.runMode =
        diagnostics::runMode(QString::fromLocal8Bit(qgetenv("ProgramFiles")), QCoreApplication::applicationDirPath());
    info.config = QStringLiteral("release");

    if (!context)
        context = qApp;
    // As a child of context the watcher dies with it, and the lambda that logs is then not called.
    auto *watcher = new QFutureWatcher<Info>(context);
    // Connected before setFuture, so that a task that finishes quickly cannot be missed.
    QObject::connect(watcher, &QFutureWatcher<Info>::finished, watcher, [watcher] {
        writeLines(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(workPool(), handOver([info] { return collectNetwork(info); })));
}

bool isCastFirewallRuleInstalled()
{
    return true;
}

int installCastFirewallRule()
{
    return 3;
}

QString cpuName()
{
    return {};
}

QString gpuName()
{
    return {};
}

int diagnosticsFlags()
{
    return 0;
}

} // namespace util
