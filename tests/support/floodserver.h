#pragma once

#include <atomic>

#include <QSemaphore>
#include <QThread>
#include <QUrl>

namespace testsupport {

// An endless body written from a thread of its own straight into the kernel, so
// the client's socket hardly ever runs dry: a live stream on a link faster than the
// client reads. The server on the test's thread cannot pour like that.
class FloodServer : public QThread {
public:
    ~FloodServer() override { stop(); }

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
    std::atomic_bool m_stop = false;
    std::atomic_bool m_finished = false;
};

} // namespace testsupport
