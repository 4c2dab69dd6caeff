/*
 * Answers HTTP/1.1 requests on the loopback address with whatever the routes prescribe, including
 * deliberately slow, cut, reset or unending answers. An accepted socket is handed to a Connection,
 * which buffers incoming bytes, parses one request at a time, records it, asks the server's route
 * table for a response and writes that out piece by piece. Timers and socket signals drive the
 * sending, so an answer can span many event loop turns while a busy flag holds back later requests
 * on the same connection. The plain and TLS listeners differ only in how sockets are obtained. The
 * recorded requests are guarded by a mutex; routes and connections are not.
 */
#include "support/localhttpserver.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <zlib.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "support/waitbounds.h"

namespace testsupport {

namespace {

// Used only when a response sets no reason of its own. A code not listed here goes out with the
// filler word, since clients act on the number.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

struct TlsMaterial {
    QByteArray certPem;
    QByteArray keyPem;
};

// The certificate is generated on first use and then shared by every server in the process. A
// failed attempt is kept as well: the fields stay empty for the rest of the run and listenTls()
// keeps returning false.
const TlsMaterial &tlsMaterial()
{
    static const TlsMaterial material = [] {
        TlsMaterial m;
        // The directory and both files vanish when the lambda returns, so the PEM data has to be
        // read into memory before that.
        QTemporaryDir dir;
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        // The exit status is not examined. If openssl cannot be started, no files appear, the
        // opens below fail and the PEM fields stay empty.
        openssl.waitForFinished(testsupport::workWaitMs());
        QFile c(cert), k(key);
        if (c.open(QIODevice::ReadOnly))
            m.certPem = c.readAll();
        if (k.open(QIODevice::ReadOnly))
            m.keyPem = k.readAll();
        return m;
    }();
    return material;
}

} // namespace

// parseHead() stores names in lower case, so lowering the argument makes the lookup
// case-insensitive. With duplicates the first one wins, and an absent header looks the same as one
// with an empty value.
QByteArray HttpRequest::header(const QByteArray &name) const
{
    const QByteArray lower = name.toLower();
    for (const auto &h : headers) {
        if (h.first == lower)
            return h.second;
    }
    return {};
}

HttpResponse HttpResponse::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.addHeader("Content-Type", contentType);
    return r;
}

HttpResponse HttpResponse::json(const QByteArray &body, int status)
{
    return text(body, "application/json", status);
}

HttpResponse HttpResponse::ranged(const HttpRequest &request, const QByteArray &body, const QByteArray &contentType)
{
    const qint64 size = body.size();
    const QByteArray range = request.header("range").trimmed();
    // One range only, "first-last", "first-" or "-suffixLength"; other forms are ignored.
    if (range.startsWith("bytes=") && !range.contains(',')) {
        const QByteArray bounds = range.mid(6).trimmed();
        // Without a dash this is -1, and head and tail both become the whole text; the dash >= 0
        // tests below then reject the range.
        const qsizetype dash = bounds.indexOf('-');
        const QByteArray head = bounds.left(dash).trimmed();
        const QByteArray tail = bounds.mid(dash + 1).trimmed();
        bool firstOk = false;
        // An open end such as "4-" counts as valid and means the last byte: for a body of 10
        // bytes, last becomes 9.
        bool lastOk = tail.isEmpty();
        qint64 first = head.toLongLong(&firstOk);
        qint64 last = lastOk ? size - 1 : tail.toLongLong(&lastOk);
        // Suffix form: "-3" on 10 bytes parses last as 3, giving first = 7 and last = 9. "-20" is
        // clamped to start at 0, and "-0" leaves firstOk false, so the whole body is sent.
        if (dash >= 0 && head.isEmpty() && lastOk && !tail.isEmpty()) {
            first = qMax<qint64>(0, size - last); // the last `tail` bytes
            last = size - 1;
            firstOk = tail.toLongLong() > 0;
        }
        // An open end skips the first <= last test. Otherwise "12-" on 10 bytes, where last is 9,
        // would be ignored instead of reaching the 416 branch.
        if (dash >= 0 && firstOk && lastOk && first >= 0 && (tail.isEmpty() || first <= last)) {
            if (first >= size) {
                HttpResponse refused = text(QByteArray(), "text/plain", 416);
                refused.addHeader("Content-Range", "bytes */" + QByteArray::number(size));
                return refused;
            }
            // An end past the body is cut back: "5-99" on 10 bytes becomes 5 to 9, so mid() takes
            // 5 bytes and the header reads "bytes 5-9/10".
            last = qMin(last, size - 1);
            HttpResponse part = text(body.mid(first, last - first + 1), contentType, 206);
            part.addHeader("Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                                                + QByteArray::number(size));
            part.addHeader("Accept-Ranges", "bytes");
            return part;
        }
    }
    HttpResponse whole = text(body, contentType);
    whole.addHeader("Accept-Ranges", "bytes");
    return whole;
}

// A negative flushAt turns the split off, so the size argument is never written.
QByteArray gzipCompress(const QByteArray &data)
{
    qint64 unused = 0;
    return gzipCompress(data, -1, &unused);
}

// With 100 bytes and flushAt 30, bytes 0 to 29 are compressed and sync-flushed, the output size so
// far is stored, and bytes 30 to 99 finish the stream. A flushAt beyond the data is clamped to its
// size. flushedSize is dereferenced only when flushAt is not negative, and must then be valid.
QByteArray gzipCompress(const QByteArray &data, qint64 flushAt, qint64 *flushedSize)
{
    z_stream zs{};
    // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead of
    // its own.
    deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out;
    const auto run = [&](qint64 from, qint64 to, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + from));
        zs.avail_in = uInt(to - from);
        int ret = Z_OK;
        // A completely filled block means deflate may hold more output, so it is called again.
        // When finishing, only Z_STREAM_END proves that the trailer is out.
        do {
            char block[16384];
            zs.next_out = reinterpret_cast<Bytef *>(block);
            zs.avail_out = sizeof block;
            ret = deflate(&zs, flush);
            out.append(block, qsizetype(sizeof block - zs.avail_out));
        } while (zs.avail_out == 0 || (flush == Z_FINISH && ret != Z_STREAM_END));
    };
    const qint64 split = flushAt >= 0 ? qMin<qint64>(flushAt, data.size()) : 0;
    if (flushAt >= 0) {
        run(0, split, Z_SYNC_FLUSH);
        *flushedSize = out.size();
    }
    run(split, data.size(), Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// One client connection: parses requests one after another (keep-alive) and
// writes each answer as its route prescribes.
class LocalHttpServer::Connection : public QObject {
public:
    Connection(LocalHttpServer *server, QTcpSocket *socket)
        : QObject(server)
        , m_server(server)
        , m_socket(socket)
    {
        // Pending sockets belong to the listening server. Taking over the parent lets close()
        // delete that server while the connection still has its socket, and ties the socket's life
        // to this object.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &Connection::finish);
        connect(socket, &QTcpSocket::bytesWritten, this, &Connection::onBytesWritten);
        // Data may have arrived before the signals were connected, and no new readyRead would
        // announce it.
        onReadyRead();
    }

    ~Connection() override
    {
        // The socket is a child and is destroyed only after this class's members are gone. Cutting
        // its signals first keeps a late disconnected() from calling finish() on a half-destroyed
        // object.
        if (m_socket)
            m_socket->disconnect(this);
    }

private:
    // Leaves the server's list before the deletion, so that close() cannot meet a dangling
    // pointer. Deletion is deferred because this runs inside a signal of the socket that would be
    // destroyed with it.
    void finish()
    {
        m_timer.stop();
        m_server->m_connections.removeAll(this);
        deleteLater();
    }

    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        processBuffer();
    }

    // Runs whenever data arrives and again after an answer ends. m_headerDone remembers a parsed
    // head across calls while its body is still incomplete. A short answer can finish inside
    // dispatch(), in which case the loop goes straight on to the next buffered request.
    void processBuffer()
    {
        while (!m_busy) {
            if (!m_headerDone) {
                const qsizetype end = m_buffer.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                parseHead(m_buffer.left(end));
                m_buffer.remove(0, end + 4);
                m_headerDone = true;
            }
            if (!readBody())
                return;
            m_headerDone = false;
            dispatch();
        }
    }

    void parseHead(const QByteArray &head)
    {
        m_request = HttpRequest{};
        m_bodyRemaining = 0;
        m_chunkedRequest = false;
        // Splitting at the line feed leaves a carriage return on each line, which the trimming
        // below removes.
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        m_request.method = requestLine.value(0);
        m_request.target = requestLine.value(1);
        // The fixed origin turns the target into a full URL that QUrl can split: "/a%20b?x=1"
        // yields the path "/a b", which routes are compared with, and the query x=1.
        const QUrl url = QUrl::fromEncoded(QByteArray("http://127.0.0.1") + m_request.target);
        m_request.path = url.path(QUrl::FullyDecoded);
        m_request.query = QUrlQuery(url);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            m_request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
        // A missing header gives an empty string, which converts to 0, so the request counts as
        // having no body.
        m_bodyRemaining = m_request.header("content-length").toLongLong();
        m_chunkedRequest = m_request.header("transfer-encoding").toLower().contains("chunked");
    }

    // bodySize counts every byte, while the stored copy stops growing at kMaxRecordedBody; the
    // piece that crosses the limit is kept in part.
    void keepBody(const QByteArray &data)
    {
        m_request.bodySize += data.size();
        const qint64 room = kMaxRecordedBody - m_request.body.size();
        if (room > 0)
            m_request.body += data.left(room);
    }

    // Returns true when the whole body of the current request has arrived.
    bool readBody()
    {
        // Chunks are consumed only when complete; returning false leaves a partial one in the
        // buffer for the next call. For "5;x", CRLF, "hello", CRLF, lineEnd is 3 and the test asks
        // for 3 + 2 + 5 + 2 = 12 bytes before taking the five at offset 5.
        if (m_chunkedRequest) {
            for (;;) {
                const qsizetype lineEnd = m_buffer.indexOf("\r\n");
                if (lineEnd < 0)
                    return false;
                // Sizes are hexadecimal, and anything after a semicolon is a chunk extension that
                // is dropped.
                const qint64 size = m_buffer.left(lineEnd).split(';').value(0).trimmed().toLongLong(nullptr, 16);
                if (size == 0) {
                    // The search starts at the size line's own CRLF, so a last chunk without
                    // trailers matches at once: lineEnd and trailerEnd are both 1, and 5 bytes are
                    // removed.
                    const qsizetype trailerEnd = m_buffer.indexOf("\r\n\r\n", lineEnd);
                    if (trailerEnd < 0 && m_buffer.size() < lineEnd + 4)
                        return false;
                    m_buffer.remove(0, trailerEnd >= 0 ? trailerEnd + 4 : lineEnd + 4);
                    return true;
                }
                if (m_buffer.size() < lineEnd + 2 + size + 2)
                    return false;
                keepBody(m_buffer.mid(lineEnd + 2, size));
                m_buffer.remove(0, lineEnd + 2 + size + 2);
            }
        }
        // A body of known length is taken as it arrives, and m_bodyRemaining carries the rest over
        // to the next call. With nothing expected, this reports completion immediately.
        const qint64 take = qMin<qint64>(m_bodyRemaining, m_buffer.size());
        if (take > 0) {
            keepBody(m_buffer.left(take));
            m_buffer.remove(0, take);
            m_bodyRemaining -= take;
        }
        return m_bodyRemaining == 0;
    }

    void dispatch()
    {
        {
            // The lock covers only the append. Slots of requestReceived and route handlers may
            // then call requests(), which takes the same non-recursive mutex. The request is
            // already recorded when they run.
            QMutexLocker lock(&m_server->m_mutex);
            m_server->m_requests.append(m_request);
        }
        emit m_server->requestReceived(m_request);
        m_response = m_server->answerFor(m_request);
        if (m_response.neverAnswer) {
            m_busy = true; // swallow everything that follows on this connection
            return;
        }
        // Must be set before the answer starts: a short answer ends within startAnswer() and
        // clears the flag there, and setting it afterwards would block the connection for good.
        m_busy = true;
        if (m_response.delayMs > 0)
            QTimer::singleShot(m_response.delayMs, this, [this] { answerThroughGate(); });
        else
            answerThroughGate();
    }

    // m_response keeps the gate alive while the answer waits. Several connections may wait on one
    // gate, and one destroyed earlier simply drops out, because it is the receiver of the signal.
    void answerThroughGate()
    {
        const std::shared_ptr<AnswerGate> gate = m_response.gate;
        if (!gate || gate->isOpen()) {
            startAnswer();
            return;
        }
        connect(gate.get(), &AnswerGate::opened, this, &Connection::startAnswer, Qt::SingleShotConnection);
    }

    void startAnswer()
    {
        HttpResponse &r = m_response;
        const bool head = m_request.method == "HEAD";
        // Compression comes first so that the computed Content-Length counts the bytes actually
        // sent. A HEAD request goes through it too, to announce the length that GET would have.
        QByteArray body = r.gzip ? gzipCompress(r.body) : r.body;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' '
                         + (r.reason.isEmpty() ? reasonPhrase(r.status) : r.reason) + "\r\n";
        bool hasLength = false;
        // A Content-Length set by the route suppresses the computed one, so a route can announce a
        // length that differs from its body.
        for (const auto &h : r.headers) {
            if (h.first.toLower() == "content-length")
                hasLength = true;
            out += h.first + ": " + h.second + "\r\n";
        }
        if (r.gzip)
            out += "Content-Encoding: gzip\r\n";
        // Without a length, only the end of the connection marks the end of the body, so those
        // answers must close whatever the client asked for.
        m_closeAfter = r.close || r.noContentLength || r.endless || m_request.header("connection").toLower() == "close";
        if (r.chunked) {
            out += "Transfer-Encoding: chunked\r\n";
        } else if (!r.noContentLength && !r.endless && !hasLength) {
            out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        }
        out += m_closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        out += "\r\n";
        m_socket->write(out);

        m_pending = head ? QByteArray() : body;
        m_sentBody = 0;
        if (r.endless && m_pending.isEmpty())
            m_pending = QByteArray(64 * 1024, '\0');
        m_endlessPattern = m_pending;
        if (r.trickleBytes > 0) {
            m_timer.setInterval(qMax(0, r.trickleIntervalMs));
            // The timer is reused by later answers on a keep-alive connection. The unique
            // connection keeps a second trickled answer from sending two pieces per tick.
            m_timer.callOnTimeout(this, &Connection::sendPiece, Qt::UniqueConnection);
            sendPiece();
            m_timer.start();
        } else {
            sendPiece();
        }
    }

    // `announced`: the size a chunk's size line gives, when it is more than the
    // data sent (a chunk cut short); otherwise the data's size.
    void writeBodyBytes(const QByteArray &data, qint64 announced = -1)
    {
        // With 4 bytes of data and 10 announced, the size line says "a", the 4 bytes follow and
        // the closing CRLF is left out, so the client keeps waiting for 6 more. Empty data is not
        // framed otherwise, since a chunk of size 0 would end the body.
        const bool cut = announced > data.size();
        if (m_response.chunked && (!data.isEmpty() || cut)) {
            m_socket->write(QByteArray::number(cut ? announced : data.size(), 16) + "\r\n" + data
                            + (cut ? QByteArray() : QByteArray("\r\n")));
        } else {
            m_socket->write(data);
        }
        // Counts body bytes without chunk framing, which is what dropAfterBytes is measured
        // against.
        m_sentBody += data.size();
    }

    void sendPiece()
    {
        // Timers and queued calls can still fire after the connection has begun to close.
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        const HttpResponse &r = m_response;
        if (r.endless) {
            // Keep the socket's buffer small: only top up after the peer took data.
            if (m_socket->bytesToWrite() > 256 * 1024)
                return;
            if (r.endlessSource) {
                if (!sendSourcedPiece())
                    return;
            } else {
                const int piece = r.trickleBytes > 0 ? r.trickleBytes : int(m_endlessPattern.size());
                writeBodyBytes(m_endlessPattern.left(piece));
            }
            // Going through the event loop lets other connections and timers run between pieces.
            // When the full buffer stops this chain, onBytesWritten() resumes it.
            if (r.trickleBytes <= 0)
                QTimer::singleShot(0, this, [this] { sendPiece(); });
            return;
        }
        qint64 piece = r.trickleBytes > 0 ? r.trickleBytes : m_pending.size();
        piece = qMin<qint64>(piece, m_pending.size());
        const qint64 whole = piece;
        // With a 10-byte body, pieces of 4 and a drop after 6, the first call sends 4 and the
        // second is limited to 6 - 4 = 2. If the cut is to fall inside a chunk, that second chunk
        // still announces 4.
        if (r.dropAfterBytes >= 0)
            piece = qMin(piece, r.dropAfterBytes - m_sentBody);
        const bool cutChunk = r.chunked && r.dropInsideChunk && piece < whole;
        // A cut chunk is written even with no data: a drop after 0 bytes then sends the size line
        // alone.
        if (piece > 0 || cutChunk) {
            writeBodyBytes(m_pending.left(piece), cutChunk ? whole : -1);
            m_pending.remove(0, piece);
        }
        // Tested before the normal end, so a drop after exactly the body's length still leaves out
        // the terminating chunk. A limit above the body's length is never reached, and the answer
        // ends normally.
        if (r.dropAfterBytes >= 0 && m_sentBody >= r.dropAfterBytes) {
            drop();
            return;
        }
        if (!m_pending.isEmpty())
            return; // the timer sends the next piece
        m_timer.stop();
        if (r.chunked)
            m_socket->write("0\r\n\r\n");
        m_busy = false;
        if (m_closeAfter) {
            m_socket->disconnectFromHost();
            return;
        }
        // Requests that arrived during the answer are already in m_buffer and trigger no further
        // readyRead, so parsing has to be restarted here.
        QTimer::singleShot(0, this, [this] { processBuffer(); });
    }

    // Ends the answer after dropAfterBytes: the connection closes, or is reset.
    void drop()
    {
        m_timer.stop();
        if (m_response.reset) {
            // What was written reaches the client first (closing with a zero linger
            // time drops what the system has not sent yet); the close then sends a
            // reset instead of the orderly end.
            while (m_socket->bytesToWrite() > 0 && m_socket->waitForBytesWritten(testsupport::workWaitMs())) {
            }
            QElapsedTimer waited;
            waited.start();
            int unsent = 0;
            // The loop above empties only Qt's buffer. SIOCOUTQ reports what the kernel's send
            // queue still holds, and the poll gives up after the work limit.
            while (::ioctl(int(m_socket->socketDescriptor()), SIOCOUTQ, &unsent) == 0 && unsent > 0
                   && waited.elapsed() < testsupport::workWaitMs())
                QThread::msleep(1);
            const linger hard{1, 0};
            ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            m_socket->abort();
            return;
        }
        // The orderly close still delivers what was written. m_busy stays set, so further requests
        // on this connection go unanswered.
        m_socket->flush();
        m_socket->disconnectFromHost();
    }

    // The next piece of an endless body from its source, in pieces of the trickle
    // size when one is set. False when the source ran dry and the body ended.
    bool sendSourcedPiece()
    {
        const HttpResponse &r = m_response;
        // Without trickling, any non-empty piece will do. With a trickle size of 1000 and a source
        // giving 400 at a time, three calls collect 1200, 1000 are sent and 200 wait in m_sourced.
        const qsizetype want = r.trickleBytes > 0 ? r.trickleBytes : 1;
        while (m_sourced.size() < want) {
            const QByteArray more = r.endlessSource();
            // After an empty piece, leftovers are sent first and the source is asked again on the
            // next call, so a finished source must go on returning empty pieces.
            if (more.isEmpty())
                break;
            m_sourced += more;
        }
        if (m_sourced.isEmpty()) {
            m_timer.stop();
            m_busy = false;
            m_socket->disconnectFromHost();
            return false;
        }
        const qsizetype piece =
            r.trickleBytes > 0 ? qMin<qsizetype>(r.trickleBytes, m_sourced.size()) : m_sourced.size();
        writeBodyBytes(m_sourced.left(piece));
        m_sourced.remove(0, piece);
        return true;
    }

    void onBytesWritten()
    {
        if (m_busy && m_response.endless && m_response.trickleBytes <= 0)
            sendPiece();
    }

    LocalHttpServer *m_server;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    bool m_headerDone = false;
    // Set from dispatch() until the answer is complete; while it is set, incoming bytes are only
    // buffered.
    bool m_busy = false;
    bool m_chunkedRequest = false;
    bool m_closeAfter = false;
    qint64 m_bodyRemaining = 0;
    HttpRequest m_request;
    // Kept as a member because timers and socket signals read its settings until the last piece is
    // sent.
    HttpResponse m_response;
    // The part of a finite body still to be sent. Endless answers do not consume it; they draw on
    // m_endlessPattern or m_sourced.
    QByteArray m_pending;
    QByteArray m_endlessPattern;
    QByteArray m_sourced; // taken from an endless body's source, not yet sent
    qint64 m_sentBody = 0;
    QTimer m_timer;
};

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
{
}

LocalHttpServer::~LocalHttpServer()
{
    close();
}

// Starting again drops the previous listener and its connections, but keeps the routes and the
// recorded requests.
bool LocalHttpServer::listen(quint16 port)
{
    close();
    m_tls = false;
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting sockets, so the queue is drained.
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            acceptConnection(socket);
    });
    return m_server->listen(QHostAddress::LocalHost, port);
}

bool LocalHttpServer::listenTls()
{
    close();
    const TlsMaterial &material = tlsMaterial();
    if (material.certPem.isEmpty() || material.keyPem.isEmpty())
        return false;
    auto *server = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(material.certPem, QSsl::Pem));
    config.setPrivateKey(QSslKey(material.keyPem, QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    m_server = server;
    m_tls = true;
    // QSslServer queues a socket only after its TLS handshake. This signal follows the queueing,
    // whereas newConnection can come while the queue is still empty.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            acceptConnection(socket);
    });
    return m_server->listen(QHostAddress::LocalHost, 0);
}

// The listener goes first so that no new connection can appear. The list is emptied before the
// loop, so that it cannot change while its former entries are being deleted.
void LocalHttpServer::close()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    const QList<QObject *> connections = std::exchange(m_connections, {});
    for (QObject *c : connections)
        delete c;
}

quint16 LocalHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

// The path follows the port number directly, so it has to begin with a slash.
QUrl LocalHttpServer::url(const QString &pathAndQuery) const
{
    const QString scheme = m_tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(pathAndQuery));
}

// Each request gets its own copy of the response, but the copies share one gate, so opening it
// releases all answers of this route.
void LocalHttpServer::route(const QByteArray &method, const QString &path, const HttpResponse &response)
{
    route(method, path, [response](const HttpRequest &) { return response; });
}

// Replaces an exact route with the same method and path. A "*" route and a GET route for one path
// are different entries and can coexist.
void LocalHttpServer::route(const QByteArray &method, const QString &path, HttpHandler handler)
{
    removeRoute(method, path);
    m_routes.append({method, path, false, std::move(handler)});
}

// Prefix routes are added without replacing earlier ones, and removeRoute() leaves them alone.
// Among equal prefixes that match, the one added first is used.
void LocalHttpServer::routePrefix(const QByteArray &method, const QString &prefix, HttpHandler handler)
{
    m_routes.append({method, prefix, true, std::move(handler)});
}

void LocalHttpServer::removeRoute(const QByteArray &method, const QString &path)
{
    m_routes.removeIf([&](const RouteEntry &e) { return !e.prefix && e.method == method && e.path == path; });
}

void LocalHttpServer::setFallback(HttpHandler handler)
{
    m_fallback = std::move(handler);
}

HttpResponse LocalHttpServer::answerFor(const HttpRequest &request)
{
    auto methodMatches = [&](const RouteEntry &e) {
        return e.method == "*" || e.method == request.method || (request.method == "HEAD" && e.method == "GET");
    };
    // An exact route for the very method wins over a GET route serving HEAD.
    for (const RouteEntry &e : std::as_const(m_routes)) {
        if (!e.prefix && e.path == request.path && e.method == request.method)
            return e.handler(request);
    }
    // Here "*" routes and, for HEAD, GET routes rank equally, so the one registered first answers.
    for (const RouteEntry &e : std::as_const(m_routes)) {
        if (!e.prefix && e.path == request.path && methodMatches(e))
            return e.handler(request);
    }
    // The longest prefix wins regardless of registration order: "/a/b/c" goes to "/a/b" rather
    // than "/a". The comparison is by characters, not path segments, so "/a" also matches "/abc".
    const RouteEntry *best = nullptr;
    for (const RouteEntry &e : std::as_const(m_routes)) {
        if (e.prefix && methodMatches(e) && request.path.startsWith(e.path)
            && (!best || e.path.size() > best->path.size()))
            best = &e;
    }
    if (best)
        return best->handler(request);
    if (m_fallback)
        return m_fallback(request);
    return HttpResponse::text("not found", "text/plain", 404);
}

void LocalHttpServer::acceptConnection(QTcpSocket *socket)
{
    m_connections.append(new Connection(this, socket));
}

// Returns a copy made under the lock, so the caller can walk it while new requests are being
// recorded.
QList<HttpRequest> LocalHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<HttpRequest> LocalHttpServer::requests(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    QList<HttpRequest> matching;
    for (const HttpRequest &r : m_requests) {
        if (r.path == path)
            matching.append(r);
    }
    return matching;
}

int LocalHttpServer::requestCount(const QString &path) const
{
    // An empty path counts all requests. The lock is confined to this branch because
    // requests(path) below takes the same mutex itself.
    if (path.isEmpty()) {
        QMutexLocker lock(&m_mutex);
        return int(m_requests.size());
    }
    return int(requests(path).size());
}

void LocalHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

// Idle keep-alive connections are included; one leaves the count when its socket disconnects.
int LocalHttpServer::openConnections() const
{
    return int(m_connections.size());
}

// Generates the certificate if no server has needed it yet, so the first call can wait for
// openssl. The result is empty if that failed.
QByteArray LocalHttpServer::tlsCertificatePem()
{
    return tlsMaterial().certPem;
}

} // namespace testsupport
