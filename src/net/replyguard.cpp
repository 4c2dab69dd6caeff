#include "net/replyguard.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include "net/bodybuffer.h"
#include "util/human.h"

namespace net {

namespace {

constexpr char kGuardedProperty[] = "ombrix_net_guarded";
constexpr char kLimitErrorProperty[] = "ombrix_net_limit_error";

// QNetworkReply::setError is protected; a member pointer taken inside a derived
// class reaches it on any reply without touching Qt's internals.
struct ReplyAccess : QNetworkReply {
    static void setErrorOn(QNetworkReply *reply, NetworkError code, const QString &text)
    {
        (reply->*(&ReplyAccess::setError))(code, text);
    }
};

struct GuardState {
    qint64 maxBytes = 0;
    qint64 deadlineMs = 0;
    qint64 minBytesPerSecond = 0;
    qint64 rateWindowMs = 0;
    qint64 received = 0;       // the last progress report: every byte, read or not
    QElapsedTimer windowClock; // since the rate floor's window began; invalid before the body
    qint64 windowStart = 0;    // what had been received when it began
    bool failing = false;      // an end is scheduled or done
    bool aborting = false;     // the guard itself is aborting the reply
    QNetworkReply::NetworkError code = QNetworkReply::NoError;
    QString message;
};

QString sizeMessage(qint64 maxBytes)
{
    return QCoreApplication::translate("net", "The download is larger than the allowed %1.")
        .arg(human::bytes(maxBytes));
}

QString deadlineMessage(qint64 deadlineMs)
{
    // A plain variable for the count: lupdate skips a call whose arguments hold a cast.
    const int seconds = int((deadlineMs + 999) / 1000);
    return QCoreApplication::translate("net", "The download did not finish within the allowed %n seconds.", nullptr,
                                       seconds);
}

// The least a window of the rate floor must bring.
qint64 floorBytes(const GuardState &state)
{
    return qMax<qint64>(1, state.minBytesPerSecond * state.rateWindowMs / 1000);
}

QString slowMessage(const GuardState &state)
{
    const int seconds = int((state.rateWindowMs + 999) / 1000);
    return QCoreApplication::translate("net", "The download was too slow: less than %1 arrived in %n seconds.", nullptr,
                                       seconds)
        .arg(human::bytes(floorBytes(state)));
}

void markFailed(QNetworkReply *reply, const GuardState &state)
{
    reply->setProperty(kLimitErrorProperty, state.message);
    ReplyAccess::setErrorOn(reply, state.code, state.message);
}

// Ends a running reply with the state's reason. abort() records "operation
// canceled" and emits errorOccurred and finished at once; the guard's handlers of
// both run before any caller's and put the reason in its place.
void endNow(QNetworkReply *reply, GuardState &state)
{
    if (reply->isFinished())
        return;
    state.aborting = true;
    reply->abort();
    markFailed(reply, state);
}

// Overruns are seen inside the reply's own signal emissions, where aborting would
// pull the buffer from under the caller's handler (or, in the last progress
// report, finish the reply twice); the end is taken from the event loop instead.
void endSoon(QNetworkReply *reply, const std::shared_ptr<GuardState> &state, QNetworkReply::NetworkError code,
             const QString &message)
{
    if (state->failing)
        return;
    state->failing = true;
    state->code = code;
    state->message = message;
    QTimer::singleShot(0, reply, [reply, state] { endNow(reply, *state); });
}

} // namespace

void guardReply(QNetworkReply *reply)
{
    if (!reply || reply->property(kGuardedProperty).toBool())
        return;
    const QNetworkRequest request = reply->request();
    auto state = std::make_shared<GuardState>();
    state->maxBytes = qMax<qint64>(0, request.attribute(kMaxBodyBytesAttribute).toLongLong());
    state->deadlineMs = qMax<qint64>(0, request.attribute(kDeadlineMsAttribute).toLongLong());
    state->minBytesPerSecond = qMax<qint64>(0, request.attribute(kMinBytesPerSecondAttribute).toLongLong());
    state->rateWindowMs = qMax<qint64>(0, request.attribute(kRateWindowMsAttribute).toLongLong());
    const bool rateFloor = state->minBytesPerSecond > 0 && state->rateWindowMs > 0;
    if (state->maxBytes == 0 && state->deadlineMs == 0 && !rateFloor)
        return;
    reply->setProperty(kGuardedProperty, true);
    if (reply->isFinished())
        return;

    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [reply, state] {
        if (state->aborting)
            markFailed(reply, *state);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state] {
        if (!state->failing && state->maxBytes > 0 && state->received > state->maxBytes
            && reply->error() == QNetworkReply::NoError) {
            // The last bytes and the end arrived together.
            state->failing = true;
            state->code = QNetworkReply::UnknownContentError;
            state->message = sizeMessage(state->maxBytes);
        }
        // A limit seen just before the reply completed on its own still fails it.
        if (state->aborting || (state->failing && reply->error() == QNetworkReply::NoError)) {
            markFailed(reply, *state);
            if (reply->isOpen())
                reply->readAll(); // nothing of the body is delivered
        }
    });

    if (state->maxBytes > 0) {
        const qint64 maxBytes = state->maxBytes;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, maxBytes] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes)
                endSoon(reply, state, QNetworkReply::UnknownContentError, sizeMessage(maxBytes));
        });
        // Unread bytes are a lower bound of what arrived (exact for callers that read
        // only at the end); progress reports count every byte but come at most every
        // few hundred milliseconds.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, maxBytes] {
            if (reply->bytesAvailable() > maxBytes)
                endSoon(reply, state, QNetworkReply::UnknownContentError, sizeMessage(maxBytes));
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, state, maxBytes](qint64 received, qint64) {
                             state->received = received;
                             if (received > maxBytes)
                                 endSoon(reply, state, QNetworkReply::UnknownContentError, sizeMessage(maxBytes));
                         });
    }

    if (state->deadlineMs > 0) {
        auto *timer = new QTimer(reply);
        timer->setObjectName(QStringLiteral("net.deadline"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, state] {
            if (state->failing)
                return;
            state->failing = true;
            state->code = QNetworkReply::TimeoutError;
            state->message = deadlineMessage(state->deadlineMs);
            endNow(reply, *state);
        });
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(std::chrono::milliseconds(state->deadlineMs));
    }

    if (rateFloor) {
        // Every byte restarts the idle time-out, so a server that drips a byte now
        // and then would hold the download until its deadline. The floor is judged
        // as bytes arrive, once a window has passed since the last judgement: a
        // server that goes quiet is left to the time-outs, which say so, and the
        // wait for the head is theirs too.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, state](qint64 received, qint64) {
            if (received <= 0 || state->failing)
                return;
            // The body's first bytes, or those of the reply a redirect led to, open the first window.
            if (!state->windowClock.isValid() || received < state->windowStart) {
                state->windowClock.start();
                state->windowStart = received;
                return;
            }
            if (state->windowClock.elapsed() < state->rateWindowMs)
                return;
            if (received - state->windowStart < floorBytes(*state)) {
                endSoon(reply, state, QNetworkReply::TimeoutError, slowMessage(*state));
                return;
            }
            state->windowClock.start();
            state->windowStart = received;
        });
    }
}

QString limitError(const QNetworkReply *reply)
{
    return reply ? reply->property(kLimitErrorProperty).toString() : QString();
}

namespace {

constexpr qint64 kReadBufferBytes = ReceivedBody::kReadBufferBytes;

// Keeps the read bound on a reply across the redirects the manager follows. The
// manager follows one by sending the request anew, and the new request knows
// nothing of the bound: its answer pours in from the moment it is sent, and
// what the manager takes in before the bound reaches it, it never holds back
// again. A bound set in a call of its own, queued behind that restart, leaves
// the answer unbounded for as long as the reply's thread is busy in between.
// So the bound is set again in the very call that restarts the request, as it
// is set right after sending: at the redirect itself, and from then on after
// every call the reply takes, which this filter runs itself, until the head
// of an answer that is no redirect has come (only the restarted request can
// bring one).
class RedirectBound : public QObject {
public:
    explicit RedirectBound(QNetworkReply *reply)
        : QObject(reply)
        , m_reply(reply)
    {
        reply->installEventFilter(this);
        connect(reply, &QNetworkReply::redirected, this, [this] {
            m_restarting = true;
            m_reply->setReadBufferSize(kReadBufferBytes);
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 300 || status >= 400)
                m_restarting = false;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_restarting || watched != m_reply || event->type() != QEvent::MetaCall)
            return false;
        const QPointer<RedirectBound> self(this);
        watched->event(event);
        if (self && m_restarting && m_reply->isRunning())
            m_reply->setReadBufferSize(kReadBufferBytes);
        return true;
    }

private:
    QNetworkReply *m_reply;
    bool m_restarting = false;
};

} // namespace

std::shared_ptr<ReceivedBody> ReceivedBody::attach(QNetworkReply *reply)
{
    auto body = std::make_shared<ReceivedBody>();
    body->m_keepAtMost = qMax<qint64>(0, reply->request().attribute(kMaxBodyBytesAttribute).toLongLong());
    reply->setReadBufferSize(kReadBufferBytes);
    new RedirectBound(reply);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, body] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > 0 && (body->m_keepAtMost == 0 || length <= body->m_keepAtMost))
            body->m_bytes.reserve(qsizetype(length));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] { body->keep(reply->readAll()); });
    return body;
}

void ReceivedBody::keep(const QByteArray &data)
{
    if (m_overCap || data.isEmpty())
        return;
    const qsizetype needed = m_bytes.size() + data.size();
    if (m_keepAtMost > 0 && needed > m_keepAtMost) {
        m_overCap = true;
        m_bytes = QByteArray();
        return;
    }
    reserveFor(m_bytes, needed, m_keepAtMost);
    m_bytes.append(data);
}

QByteArray ReceivedBody::take(QNetworkReply *reply)
{
    // An aborted reply is closed: what arrived before the abort is not the body.
    const bool open = reply->isOpen();
    if (open)
        keep(reply->readAll());
    QByteArray body = std::exchange(m_bytes, QByteArray());
    if (!open || m_overCap)
        return {};
    // A body of unannounced length grew ahead of its size; what it holds beyond
    // its size would stay allocated for as long as it lives.
    if (body.capacity() > body.size())
        body.squeeze();
    return body;
}

} // namespace net
