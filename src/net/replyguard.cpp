#include "net/replyguard.h"

#include <memory>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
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
    qint64 lastProgress = 0;
    bool failed = false;
};

QString sizeMessage(qint64 maxBytes)
{
    return QCoreApplication::translate("net", "The download is larger than the allowed %1.")
        .arg(human::bytes(maxBytes));
}

QString deadlineMessage(qint64 deadlineMs)
{
    return QCoreApplication::translate("net", "The download did not finish within %1 seconds.")
        .arg((deadlineMs + 999) / 1000);
}

void markFailed(QNetworkReply *reply, QNetworkReply::NetworkError code, const QString &message)
{
    reply->setProperty(kLimitErrorProperty, message);
    ReplyAccess::setErrorOn(reply, code, message);
}

// Ends a running reply: the error is set first so that abort() keeps it and the
// reply's finished signal already carries the reason.
void failRunning(QNetworkReply *reply, QNetworkReply::NetworkError code, const QString &message)
{
    if (reply->isFinished() || !limitError(reply).isEmpty())
        return;
    markFailed(reply, code, message);
    emit reply->errorOccurred(code);
    reply->abort();
}

} // namespace

void guardReply(QNetworkReply *reply)
{
    if (!reply || reply->property(kGuardedProperty).toBool())
        return;
    const QNetworkRequest request = reply->request();
    const qint64 maxBytes = request.attribute(kMaxBodyBytesAttribute).toLongLong();
    const qint64 deadlineMs = request.attribute(kDeadlineMsAttribute).toLongLong();
    if (maxBytes <= 0 && deadlineMs <= 0)
        return;
    reply->setProperty(kGuardedProperty, true);
    if (reply->isFinished())
        return;

    if (maxBytes > 0) {
        auto state = std::make_shared<GuardState>();
        state->maxBytes = maxBytes;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes)
                failRunning(reply, QNetworkReply::UnknownContentError, sizeMessage(maxBytes));
        });
        // Bytes still unread are a lower bound of what arrived; exact for callers
        // that read only at the end.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
            if (reply->bytesAvailable() > maxBytes)
                failRunning(reply, QNetworkReply::UnknownContentError, sizeMessage(maxBytes));
        });
        // Progress counts every byte, also those a caller has already read. It is
        // also reported from inside the reply's own completion, where aborting is
        // not allowed, so an overrun seen here is ended from the event loop, or on
        // finished when the reply completes first.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, state](qint64 received, qint64) {
            state->lastProgress = received;
            if (received <= state->maxBytes || state->failed)
                return;
            state->failed = true;
            QTimer::singleShot(0, reply, [reply, state] {
                failRunning(reply, QNetworkReply::UnknownContentError, sizeMessage(state->maxBytes));
            });
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state] {
            if (reply->error() == QNetworkReply::NoError && state->lastProgress > state->maxBytes)
                markFailed(reply, QNetworkReply::UnknownContentError, sizeMessage(state->maxBytes));
        });
    }

    if (deadlineMs > 0) {
        auto *timer = new QTimer(reply);
        timer->setObjectName(QStringLiteral("net.deadline"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, deadlineMs] {
            failRunning(reply, QNetworkReply::TimeoutError, deadlineMessage(deadlineMs));
        });
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(std::chrono::milliseconds(deadlineMs));
    }
}

QString limitError(const QNetworkReply *reply)
{
    return reply ? reply->property(kLimitErrorProperty).toString() : QString();
}

} // namespace net
