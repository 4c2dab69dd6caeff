#pragma once

#include <atomic>

#include <QSemaphore>
#include <QThread>
#include <QUrl>

namespace testsupport {

// An endless body written from a thread of its own straight into the kernel, so
// the client's socket hardly ever runs dry: a live stream on a link faster than the
// client reads. The server on the test's thread cannot pour like that.
//
// Qt's HTTP thread takes a reply's read bound only after it has started the
// request, and it reads an unbuffered socket for as long as bytes keep coming
// before it looks at its queue again: a body that arrives before the bound has
// reached that thread is taken in without bound for as long as this server
// outpaces it. A test of the bound itself holds the answer back (holdAnswer())
// until the reader has set the bound, then lets it go (release()).
class FloodServer : public QThread {
public:
    ~FloodServer() override { stop(); }

    // Call before the request: the answer waits for release().
    void holdAnswer() { m_held = true; }
    void release() { m_held = false; }
    // Whether a request's head has arrived.
    bool requestSeen() const { return m_requestSeen; }

    bool listen()
    {
        start();
        m_listening.acquire();
        return m_port != 0;
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/live.ts").arg(m_port)); }
    qint64 bytesSent() const { return m_sent; }
    // Whether the client has closed the connection of its request.
    bool clientGone() const { return m_clientGone; }
    void stop()
    {
        m_stop = true;
        wait();
        // QThread::wait orders through a lock of Qt's that ThreadSanitizer cannot
        // see; reading what run() stored last makes its end visible to it, so the
        // memory of this object is known to be free once it goes.
        (void)m_finished.load(std::memory_order_acquire);
    }

protected:
    void run() override;

private:
    QSemaphore m_listening;
    std::atomic<quint16> m_port = 0;
    std::atomic<qint64> m_sent = 0;
    std::atomic_bool m_clientGone = false;
    std::atomic_bool m_held = false;
    std::atomic_bool m_requestSeen = false;
    std::atomic_bool m_stop = false;
    std::atomic_bool m_finished = false;
};

} // namespace testsupport
