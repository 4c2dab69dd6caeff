#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include "net/requestoptions.h"

class QObject;

namespace net {

// What marked the end of a reply's body on the wire. Capped downloads, the only
// ones that come through here, keep to HTTP/1.1 (see applyRequestOptions).
enum class BodyEnd : quint8 {
    Close,  // without a length or chunks: the connection's end, which a cut looks like
    Length, // the length the server announced
    Chunks, // chunked transfer's last chunk
};

// What a GET on the network thread ended with, gathered there before it is handed
// on: the reply object itself never leaves that thread.
struct FetchResult {
    QByteArray body;                             // everything received; empty after a limit ended it
    int status = 0;                              // HTTP status; 0 when none arrived
    QList<QNetworkReply::RawHeaderPair> headers; // as received, in order
    QUrl url;                                    // the URL the reply reached (after redirects)
    qint64 durationMs = 0;                       // from sending to the end of the reply
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QString reasonPhrase; // the HTTP reason phrase, as the server sent it
    QString limitError;   // set when the size cap or deadline ended it
    // The request's transfer (idle) time-out in milliseconds; 0: none.
    int transferTimeoutMs = 0;
    BodyEnd bodyEnd = BodyEnd::Close;
    // The Content-Length the server announced for the body as sent; -1: none. Qt
    // drops it from a body it inflated itself.
    qint64 announcedLength = -1;
};

// One GET running on the network thread. Copies share the download; the future
// always ends with a FetchResult (errors included) unless the network thread
// stopped first, which cancels it.
class FetchHandle {
public:
    FetchHandle() = default;

    QFuture<FetchResult> future() const;
    bool isFinished() const;
    // Ends the download on the network thread; its result then carries
    // OperationCanceledError. Safe from any thread, and after the end.
    void abort() const;

    // Whether both handles stand for the same download.
    bool operator==(const FetchHandle &other) const { return m_control == other.m_control; }

private:
    friend class NetworkThread;
    struct Control;
    std::shared_ptr<Control> m_control;
    QFuture<FetchResult> m_future;
};

// A process-wide thread for downloads whose bodies are too large to receive on
// the caller's thread: the thread's own HttpClient sends the request with the
// given options (user agent, time-outs, redirects, TLS, size cap, deadline) and
// reads the body there, so the caller only gets the finished bytes. Started on
// first use, stopped while the application object still exists.
class NetworkThread {
public:
    static FetchHandle get(const QUrl &url, const RequestOptions &options);
    // Received and total bytes of a running download (total -1 while unknown).
    using ProgressCallback = std::function<void(qint64 received, qint64 total)>;
    // As above, also reporting progress to `onProgress` on the receiver's thread:
    // at most one report per kProgressIntervalMs and always the one that
    // completes a known total. Reports stop once the download is aborted or the
    // receiver is gone, including those already on their way.
    static FetchHandle get(const QUrl &url, const RequestOptions &options, QObject *receiver,
                           ProgressCallback onProgress);
    static constexpr qint64 kProgressIntervalMs = 100;
    // An object living on the network thread, for work that must run there.
    static QObject *context();
};

} // namespace net
