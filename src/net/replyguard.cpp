#include "net/replyguard.h"

#include <memory>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>
#include <QVariant>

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
    qint64 received = 0;    // the last progress report: every byte, read or not
    bool failing = false;   // an end is scheduled or done
    bool aborting = false;  // the guard itself is aborting the reply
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
    return QCoreApplication::translate("net", "The download did not finish within the allowed %1 seconds.")
        .arg((deadlineMs + 999) / 1000);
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
    if (state->maxBytes == 0 && state->deadlineMs == 0)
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
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, state, maxBytes](qint64 received, qint64) {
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
}

QString limitError(const QNetworkReply *reply)
{
    return reply ? reply->property(kLimitErrorProperty).toString() : QString();
}

QByteArray readWholeBody(QNetworkReply *reply)
{
    if (!reply || !reply->isOpen())
        return {};
    const qint64 available = reply->bytesAvailable();
    QByteArray body(qsizetype(qMax<qint64>(0, available)), Qt::Uninitialized);
    const qint64 read = available > 0 ? reply->read(body.data(), available) : 0;
    body.truncate(qsizetype(qMax<qint64>(0, read)));
    if (!reply->atEnd())
        body += reply->readAll(); // the reply could not tell its whole size
    return body;
}

} // namespace net

