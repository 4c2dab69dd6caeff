#pragma once

#include <memory>

#include <QByteArray>
#include <QTcpSocket>

#include "support/waitbounds.h"

// A hand-written HTTP client for the loopback listener: sends exactly the bytes it
// is given, in as many writes as the test wants, and keeps whatever comes back.
class RawConnection {
public:
    explicit RawConnection(quint16 port);

    bool waitConnected(int ms = testsupport::workWaitMs());
    void send(const QByteArray &bytes);
    // Waits until the listener has ended the connection.
    bool waitClosed(int ms = testsupport::workWaitMs());
    bool isClosed() const { return m_closed; }
    QByteArray response() const { return m_response; }
    // The body after the header block.
    QByteArray body() const;

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_response;
    bool m_closed = false;
};

// Whether anything still listens on 127.0.0.1:port.
bool isListening(quint16 port);
