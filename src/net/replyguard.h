#pragma once

#include <memory>

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

class QNetworkReply;

// Download limits on a reply: the size cap and the overall deadline that the
// request options put on its request (as the two attributes below). The per-thread
// client's manager guards every reply it creates; code that sends through a
// manager of its own calls guardReply right after sending, before connecting.
namespace net {

// qint64 values; absent or 0 or less: no limit.
inline constexpr auto kMaxBodyBytesAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b1);
inline constexpr auto kDeadlineMsAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b2);
// The rate floor: at least this many bytes per second over each window, counted
// from the body's first byte. Both must be above 0.
inline constexpr auto kMinBytesPerSecondAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b3);
inline constexpr auto kRateWindowMsAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b4);

// Going over the cap ends the reply with QNetworkReply::UnknownContentError, the
// deadline and a window below the rate floor with QNetworkReply::TimeoutError;
// errorString() and limitError() then give the reason in words, and the body is
// not delivered.
void guardReply(QNetworkReply *reply);
// The reason a guarded reply was ended by its limits; empty when it was not.
QString limitError(const QNetworkReply *reply);

// A reply's body, received as it arrives. Qt's HTTP thread reads a socket for
// as long as it has bytes and only then takes requests such as an abort from
// its queue: a body read only at the reply's end can pour in faster than it is
// handed over and keep an abort (a size cap, a deadline, the caller) waiting
// there, and every later request of that manager behind it. Receiving bounds
// the reply's read buffer, so that thread pauses for the reader and takes the
// abort in time (requests with a size cap keep to HTTP/1.1 for it, see
// applyRequestOptions). That thread learns of the bound only after it has
// started the request, from a call queued right behind the start: should the
// reader's thread lose its processor between the two, a body that comes in
// faster than that thread reads is taken in without bound until it pauses (Qt
// gives no way in ahead of the start). The body grows in place and is never held
// twice on the way. Past the request's size cap nothing is kept; the guard then ends the
// reply.
class ReceivedBody {
public:
    // What the manager's HTTP thread may hand over before the reader has read it.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    // Starts receiving; call right after sending, before the event loop runs.
    static std::shared_ptr<ReceivedBody> attach(QNetworkReply *reply);

    // At the reply's end: the whole body, in an array of exactly its size
    // (readAll() rounds up to the next power of two, which for a large
    // catalogue or guide keeps up to as much again alive with the body).
    // Empty when more than the size cap arrived or the reply was closed.
    QByteArray take(QNetworkReply *reply);

private:
    void keep(const QByteArray &data);

    QByteArray m_bytes;
    qint64 m_keepAtMost = 0; // the size cap; 0: none
    bool m_overCap = false;
};

} // namespace net
