/*
 * Runs a dbus-daemon as a child process and puts test objects on it from a worker thread. start()
 * writes the configuration, launches the daemon and reads back the address it chose; serve() needs
 * that address for its connections. One thread runs the calls to all served objects, so they are
 * handled one after another. stopServing() undoes serve() in reverse and may be followed by new
 * serve() calls.
 */
#include "support/privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QObject>

#include "support/waitbounds.h"

namespace testsupport {

namespace {

QByteArray configuration(const QString &folder)
{
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:dir=")
           + QFile::encodeName(folder)
           + QByteArrayLiteral("</listen>\n"
                               "  <auth>EXTERNAL</auth>\n"
                               "  <policy context=\"default\">\n"
                               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                               "    <allow eavesdrop=\"true\"/>\n"
                               "    <allow own=\"*\"/>\n"
                               "  </policy>\n"
                               "</busconfig>\n");
}

} // namespace

// D-Bus addresses do not allow spaces, which the default template (named after
// the application) would bring in.
PrivateSessionBus::PrivateSessionBus()
    : m_dir(QDir::tempPath() + QStringLiteral("/session-bus-XXXXXX"))
{
    m_worker.setObjectName(QStringLiteral("testsupport.dbusServices"));
}

PrivateSessionBus::~PrivateSessionBus()
{
    // The objects and connections go while the daemon still runs; it gets three seconds to end by
    // itself before it is killed.
    stopServing();
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(3000);
        }
    }
}

bool PrivateSessionBus::start()
{
    if (!m_dir.isValid())
        return false;
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write(configuration(m_dir.path())) < 0)
        return false;
    // Closing flushes the buffered text to disk; the daemon would otherwise read an empty or
    // partial file.
    config.close();

    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--print-address=1"),
                           QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start();
    if (!m_daemon.waitForStarted(workWaitMs()))
        return false;
    // The address may arrive in pieces, so this waits for a whole line. The wait also fails when
    // the daemon exits early, for example over a bad configuration, which ends the loop.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(workWaitMs()))
            return false;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return true;
}

bool PrivateSessionBus::serve(QObject *object, const QString &serviceName, const QString &path)
{
    // Connecting under a name already in use would return the existing connection, so the running
    // count makes each one distinct: testsupport.service.0, then .1.
    const QString connectionName = QStringLiteral("testsupport.service.%1").arg(m_connections.size());
    QDBusConnection connection = QDBusConnection::connectToBus(m_address, connectionName);
    // Noted before anything can fail, so stopServing() also disconnects and deletes after a
    // serve() that returned false.
    m_connections.append(connectionName);
    m_objects.append(object);
    // Registered before the move, so the signal relay made for the object moves along with it.
    const bool registered =
        connection.isConnected()
        && connection.registerObject(path, object, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    if (!m_worker.isRunning())
        m_worker.start();
    object->moveToThread(&m_worker);
    // The name is claimed last, so a client that sees the service finds its object already in
    // place.
    return registered && connection.registerService(serviceName);
}

void PrivateSessionBus::stopServing()
{
    // Each object is deleted in the thread it lives in, between calls and not during one. The
    // blocking call needs the worker's event loop still running, and would deadlock if made from
    // the worker itself.
    for (QObject *object : std::as_const(m_objects))
        QMetaObject::invokeMethod(
            object, [object] { delete object; }, Qt::BlockingQueuedConnection);
    m_objects.clear();
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_connections.clear();
    if (m_worker.isRunning()) {
        m_worker.quit();
        m_worker.wait();
    }
}

} // namespace testsupport
