#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as the server received it.
struct HttpRequest {
    QByteArray method;
    QString path; // decoded path without the query
    QUrlQuery query;
    QByteArray target;   // the request target exactly as sent
    HeaderList headers;  // names in lower case, in arrival order
    QByteArray body;     // at most kMaxRecordedBody bytes are kept
    qint64 bodySize = 0; // the whole body's size
    QByteArray header(const QByteArray &name) const;
};

// Holds back the answers that carry it until the test opens it: an answer that
// must come after something else happens, without a guess at how long that takes.
// Lives on the server's thread.
class AnswerGate : public QObject {
    Q_OBJECT
public:
    bool isOpen() const { return m_open; }
    void open()
    {
        if (!std::exchange(m_open, true))
            emit opened();
    }

signals:
    void opened();

private:
    bool m_open = false;
};

// How the server answers one route.
struct HttpResponse {
    int status = 200;
    QByteArray reason; // empty: the standard phrase
    HeaderList headers;
    QByteArray body;
    int delayMs = 0;              // wait before sending anything
    int trickleBytes = 0;         // > 0: send the body in pieces of this size ...
    int trickleIntervalMs = 0;    // ... with this pause between them
    bool chunked = false;         // Transfer-Encoding: chunked
    bool gzip = false;            // body is gzip-compressed, Content-Encoding: gzip
    bool noContentLength = false; // body ends when the connection closes
    qint64 dropAfterBytes = -1;   // >= 0: close the connection after this many body bytes
    bool dropInsideChunk = false; // chunked with dropAfterBytes: the last chunk's size line
                                  // announces the whole piece, of which only those bytes come
    bool reset = false;           // with dropAfterBytes: reset the connection (TCP RST) instead of
                                  // closing it
    bool neverAnswer = false;     // read the request, then stay silent
    bool endless = false;         // send `body` (or zero bytes) again and again until the client goes
    bool close = false;           // close the connection after the answer
    // Set: the answer waits (after delayMs) until the gate opens.
    std::shared_ptr<AnswerGate> gate;
    // With `endless`: each next piece of the body comes from this call instead of
    // another copy of `body`, e.g. a live stream whose clock moves on; an empty
    // piece ends the body. Called on the server's thread, once per piece, for
    // this one answer.
    std::function<QByteArray()> endlessSource;

    HttpResponse &addHeader(const QByteArray &name, const QByteArray &value)
    {
        headers.append(qMakePair(name, value));
        return *this;
    }

    static HttpResponse text(const QByteArray &body, const QByteArray &contentType = "text/plain", int status = 200);
    static HttpResponse json(const QByteArray &body, int status = 200);
    // A whole file that a player may read in parts: a single "Range: bytes=..."
    // of the request gets 206 with that part and "Content-Range", a range past
    // the end 416, and anything else the whole body; every answer says
    // "Accept-Ranges: bytes".
    static HttpResponse ranged(const HttpRequest &request, const QByteArray &body, const QByteArray &contentType);
};

using HttpHandler = std::function<HttpResponse(const HttpRequest &)>;

// An HTTP/1.1 server on 127.0.0.1 with a port chosen by the system, for tests.
// Routes are matched by method ("*" for any) and exact path, then by the longest
// path prefix; unmatched requests get 404. Every request is recorded.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxRecordedBody = 16 * 1024 * 1024;

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // A port of 0 lets the system choose one.
    bool listen(quint16 port = 0);
    // TLS with a self-signed certificate for 127.0.0.1 made with the openssl command.
    bool listenTls();
    void close();

    quint16 port() const;
    bool isTls() const { return m_tls; }
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    void route(const QByteArray &method, const QString &path, const HttpResponse &response);
    void route(const QByteArray &method, const QString &path, HttpHandler handler);
    void routePrefix(const QByteArray &method, const QString &prefix, HttpHandler handler);
    void removeRoute(const QByteArray &method, const QString &path);
    void setFallback(HttpHandler handler);

    QList<HttpRequest> requests() const;
    QList<HttpRequest> requests(const QString &path) const;
    int requestCount(const QString &path = QString()) const;
    void clearRequests();
    int openConnections() const;

    // The PEM certificate of the TLS variant, for clients that must trust it.
    static QByteArray tlsCertificatePem();

signals:
    void requestReceived(const testsupport::HttpRequest &request);

private:
    class Connection;
    friend class Connection;

    void acceptConnection(QTcpSocket *socket);
    HttpResponse answerFor(const HttpRequest &request);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    struct RouteEntry {
        QByteArray method;
        QString path;
        bool prefix = false;
        HttpHandler handler;
    };
    QList<RouteEntry> m_routes;
    HttpHandler m_fallback;
    mutable QMutex m_mutex;
    QList<HttpRequest> m_requests;
    QList<QObject *> m_connections;
};

// gzip (RFC 1952) of data, for routes and fixtures.
QByteArray gzipCompress(const QByteArray &data);
// The same, flushed to a byte boundary after the first `flushAt` bytes of data:
// the first `*flushedSize` bytes of the result inflate to exactly those bytes,
// as a compressed transfer cut there would.
QByteArray gzipCompress(const QByteArray &data, qint64 flushAt, qint64 *flushedSize);

} // namespace testsupport

// Declared beside the type, so that every file of a batched test program sees it
// before its first use in a signal spy or a variant.
Q_DECLARE_METATYPE(testsupport::HttpResponse)
