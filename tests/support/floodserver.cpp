/*
 * Serves one client at a time on a loopback port: reads the request head, waits while the answer
 * is held, sends a fixed header, then pushes zero bytes into the raw socket until the client goes
 * or a stop is asked for. The test's thread follows along through atomics and one semaphore.
 */
#include "support/floodserver.h"

#include <cerrno>
#include <memory>

#include <sys/socket.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

void FloodServer::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
    // Released even when listening failed: m_port is still 0 then, and listen() returns false
    // instead of blocking.
    m_listening.release();
    while (!m_stop && m_port != 0) {
        if (!server.waitForNewConnection(50))
            continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray head;
        while (!m_stop && !head.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->waitForReadyRead(50))
                head += socket->readAll();
        }
        m_requestSeen = head.contains("\r\n\r\n");
        while (!m_stop && m_held)
            QThread::msleep(5);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n");
        socket->waitForBytesWritten(1000);
        // A large piece at a time, faster than the client takes it out.
        const int fd = int(socket->socketDescriptor());
        const QByteArray piece(4 * 1024 * 1024, '\0');
        while (!m_stop) {
            // With MSG_NOSIGNAL a write to a closed connection returns an error; a SIGPIPE would
            // end the test process.
            const ssize_t sent = ::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL);
            if (sent > 0) {
                m_sent += sent;
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                QThread::yieldCurrentThread(); // no waiting for room: refill the moment there is some
            } else {
                break; // the client closed the connection
            }
        }
        m_clientGone = !m_stop;
    }
    m_finished.store(true, std::memory_order_release);
}

} // namespace testsupport
