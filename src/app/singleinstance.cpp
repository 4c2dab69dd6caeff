/*
 * Holds the single-instance guard together through one local socket, whose path
 * singletonServerName() works out afresh for each function. A starting process probes it with
 * forwardActivation(), a restarted one waits in waitForSingletonRelease(), and the process that
 * stays calls startSingletonListener(). Probe or wait first: the listener takes the name over
 * without asking who holds it.
 */
#include "app/singleinstance.h"

#include <memory>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "app/appwindow.h"
#include "logger/logger.h"

namespace app {

namespace {

constexpr char kSocketName[] = "OmbrixPlayer.Singleton";
constexpr char kActivationMessage[] = "show";
constexpr int kProbeConnectWaitMs = 250;
constexpr int kProbeWriteWaitMs = 250;
// Bounds the wait at 40 * (50 + 100) ms, so about 6 seconds at worst.
constexpr int kRestartAttempts = 40;
constexpr int kRestartConnectWaitMs = 50;
constexpr int kRestartPauseMs = 100;

// The bytes are not compared with kActivationMessage. Reading drains the socket, so a second call
// for the same data does nothing.
void raiseOnData(QLocalSocket *socket, QWidget *window)
{
    if (!socket->readAll().isEmpty())
        AppWindow::bringToFront(window);
}

} // namespace

QString singletonServerName()
{
    const QString socketName = QLatin1String(kSocketName);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo folder(runtime);
        // A variable that names a missing folder or another user's falls through to the temporary
        // folder, where user 1000 gets "OmbrixPlayer.Singleton-1000".
        if (folder.isDir() && folder.ownerId() == ::getuid())
            return QDir(runtime).filePath(socketName);
    }
    return QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(socketName, QString::number(::getuid())));
}

void waitForSingletonRelease()
{
    const QString name = singletonServerName();
    for (int attempt = 0; attempt < kRestartAttempts; ++attempt) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(name, QIODevice::ReadWrite);
        // A failed connection is the success case here: nobody listens any more.
        if (!socket->waitForConnected(kRestartConnectWaitMs))
            return;
        socket->disconnectFromServer();
        QThread::msleep(kRestartPauseMs);
    }
}

bool forwardActivation()
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(singletonServerName(), QIODevice::ReadWrite);
    if (!socket->waitForConnected(kProbeConnectWaitMs))
        return false;
    socket->write(kActivationMessage, qstrlen(kActivationMessage));
    socket->flush();
    socket->waitForBytesWritten(kProbeWriteWaitMs);
    socket->disconnectFromServer();
    return true;
}

void startSingletonListener(QWidget *window)
{
    const QString name = singletonServerName();
    // Clears a socket file left by an instance that crashed, and takes the name
    // from an old instance that kept answering through a restart.
    QLocalServer::removeServer(name);
    auto *server = new QLocalServer(window);
    // Has to precede listen(), which creates the socket with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        if (logger::lcSystem().isWarningEnabled())
            qCWarning(logger::lcSystem).noquote()
                << QStringLiteral("singleton listen failed error=\"%1\"").arg(server->errorString());
        server->deleteLater();
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, window, [server, window] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, window,
                             [socket, window] { raiseOnData(socket, window); });
            // Bytes that arrived before readyRead was connected would otherwise go unnoticed.
            if (socket->bytesAvailable() > 0)
                raiseOnData(socket, window);
        }
    });
}

} // namespace app
