#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QRect>
#include <QString>
#include <QStringList>

class QObject;

namespace util {

// What the start-up diagnostics collect; copied into the pool task and back.
struct Info {
    QString appVersion;
    QString os;
    QString arch;
    QStringList network;
    QStringList displays;
    QString runMode;
    QString config;
};

// Collects facts about the program and the machine and writes them to the log
// once the network interfaces have been listed on the thread pool. Nothing is
// logged when context is destroyed first; a null context stands for the
// application object.
void logStartupDiagnostics(QObject *context);

// Casting needs no firewall rule on Linux.
bool isCastFirewallRuleInstalled();
int installCastFirewallRule();

// Not collected on Linux.
QString cpuName();
QString gpuName();
int diagnosticsFlags();

namespace diagnostics {

// "%1 %2x%3 dpr=%4 hz=%5" for one screen.
QString displayEntry(const QString &name, const QRect &geometry, double devicePixelRatio, double refreshRate);
// "%1 ip=%2" with the IPv4 addresses of an interface that is up and not the
// loopback; empty when the interface gives no line.
QString networkEntry(const QString &humanName, QNetworkInterface::InterfaceFlags flags,
                     const QList<QNetworkAddressEntry> &addresses);
// "installed" when the application folder lies under ProgramFiles (any case).
QString runMode(const QString &programFiles, const QString &applicationDir);

} // namespace diagnostics

} // namespace util
