/*
 * Drives a bare TCP socket from the test's event loop. The socket's signals collect the response
 * and set m_closed, and the wait methods spin the loop until that state changes, so nothing
 * arrives unless events are processed.
 */
#include "rawconnection.h"

#include <QHostAddress>
#include <QTest>

RawConnection::RawConnection(quint16 port)
    : m_socket(std::make_unique<QTcpSocket>())
{
    QObject::connect(m_socket.get(), &QTcpSocket::readyRead, m_socket.get(),
                     [this] { m_response += m_socket->readAll(); });
    QObject::connect(m_socket.get(), &QTcpSocket::disconnected, m_socket.get(), [this] { m_closed = true; });
    QObject::connect(m_socket.get(), &QTcpSocket::errorOccurred, m_socket.get(), [this](QAbstractSocket::SocketError) {
        // A refused connection emits no disconnected signal, so it is noted as closed here.
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            m_closed = true;
    });
    m_socket->connectToHost(QHostAddress::LocalHost, port);
}

bool RawConnection::waitConnected(int ms)
{
    // Stopping on m_closed too makes a refused connection return false without using up the
    // time-out.
    return QTest::qWaitFor([this] { return m_socket->state() == QAbstractSocket::ConnectedState || m_closed; }, ms)
           && !m_closed;
}

void RawConnection::send(const QByteArray &bytes)
{
    m_socket->write(bytes);
    m_socket->flush();
}

bool RawConnection::waitClosed(int ms)
{
    return QTest::qWaitFor([this] { return m_closed; }, ms);
}

QByteArray RawConnection::body() const
{
    const qsizetype end = m_response.indexOf("\r\n\r\n");
    // Skips the four separator bytes; an unfinished header block gives an empty body.
    return end < 0 ? QByteArray() : m_response.mid(end + 4);
}

bool isListening(quint16 port)
{
    RawConnection probe(port);
    return probe.waitConnected();
}
