#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class QObject;

namespace testsupport {

// A D-Bus session bus of one test's own: a dbus-daemon with a private
// configuration (no service activation, everything allowed) in a temporary
// folder. start() points DBUS_SESSION_BUS_ADDRESS of this process, and so of
// its children, at it; call it before anything uses the session bus.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool start();
    QString address() const { return m_address; }

    // Serves object (without parent; ownership passes to the bus) under
    // serviceName at path, with its slots and signals exported, on a connection
    // of its own whose calls run on a worker thread, so code under test may
    // call it blocking from the main thread. False when the name is taken.
    bool serve(QObject *object, const QString &serviceName, const QString &path);

    // Stops serving: the service name goes away and the objects are deleted.
    void stopServing();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QThread m_worker;
    QList<QObject *> m_objects;
    QStringList m_connections;
};

} // namespace testsupport
