/*
 * Sends issue reports, reviews and the parental password email, requests for which just success or
 * failure matters. Each method builds its JSON body and hands it to sendAcknowledged together with
 * its log lines and its pair of signals. That method numbers the request, posts it and, once the
 * reply is finished, emits both numbered and specific signals.
 */
#include "account/apiclient.h"

#include <QJsonObject>
#include <QNetworkReply>

#include "account/replyvalues.h"
#include "logger/logger.h"

namespace {

constexpr int kReportTimeoutMs = 15000;
constexpr int kReviewTimeoutMs = 15000;
constexpr int kParentalEmailTimeoutMs = 10000;

} // namespace

quint64 ApiClient::sendIssueReport(const QString &subject, const QString &message, const QByteArray &screenshotJpeg,
                                   const QString &log)
{
    QJsonObject body{{QStringLiteral("subject"), subject}, {QStringLiteral("message"), message}};
    if (!screenshotJpeg.isEmpty()) {
        // JSON has no binary type, so the image travels as Base64 text. This makes it a third
        // larger: 300000 bytes become 400000 characters.
        body.insert(QStringLiteral("screenshot"), QString::fromLatin1(screenshotJpeg.toBase64()));
        body.insert(QStringLiteral("screenshot_format"), QStringLiteral("jpeg"));
    }
    if (!log.isEmpty())
        body.insert(QStringLiteral("log"), log);
    // The log is measured in UTF-8 bytes, because QString::size() counts UTF-16 units and would be
    // too low for text outside ASCII. A screenshot value of 0 means that none was attached.
    qCInfo(logger::lcUi).noquote() << QStringLiteral("submitting issue report screenshot=%1 logBytes=%2")
                                          .arg(screenshotJpeg.size())
                                          .arg(log.toUtf8().size());
    return sendAcknowledged(QStringLiteral("/v1/support/report"), "support.report", kReportTimeoutMs, body,
                            logger::lcUi, QStringLiteral("issue report sent"),
                            QStringLiteral("issue report failed code=\"%1\""), &ApiClient::issueReportSent,
                            &ApiClient::issueReportFailed);
}

quint64 ApiClient::submitReview(int rating, const QString &comment)
{
    // The comment is sent even when empty, unlike the optional fields of an issue report.
    const QJsonObject body{{QStringLiteral("rating"), rating}, {QStringLiteral("comment"), comment}};
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("submitting review rating=%1 commentBytes=%2").arg(rating).arg(comment.toUtf8().size());
    return sendAcknowledged(QStringLiteral("/v1/reviews"), "reviews.submit", kReviewTimeoutMs, body, logger::lcUi,
                            QStringLiteral("review submitted"), QStringLiteral("review submit failed code=\"%1\""),
                            &ApiClient::reviewSubmitted, &ApiClient::reviewSubmitFailed);
}

quint64 ApiClient::sendParentalPasswordEmail(const QString &password)
{
    // Comes from a counter of its own and is matched by parentalPasswordEmailAnswered. It is not
    // the number in requestAcknowledged or requestFailed: with both counters at zero, four reviews
    // followed by this call give 1 here and 5 there.
    const quint64 request = ++m_lastParentalEmailRequest;
    const QJsonObject body{{QStringLiteral("password"), password}};
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("requesting parental password email");
    sendAcknowledged(QStringLiteral("/v1/account/parental-password/email"), "account.parental.email",
                     kParentalEmailTimeoutMs, body, logger::lcAuth, QStringLiteral("parental password email sent"),
                     QStringLiteral("parental password email failed code=\"%1\""),
                     &ApiClient::parentalPasswordEmailSent, &ApiClient::parentalPasswordEmailFailed,
                     [this, request](const ReplyOutcome &outcome) {
                         emit parentalPasswordEmailAnswered(request, outcome.ok, outcome.error);
                     });
    return request;
}

// The number returned is the one in requestAcknowledged and requestFailed. The sent and
// failedSignal arguments point to the signals of the particular request, and failedLine needs a %1
// for the error code.
quint64 ApiClient::sendAcknowledged(const QString &path, const char *tag, int timeoutMs, const QJsonObject &body,
                                    LogCategory category, const QString &doneLine, const QString &failedLine,
                                    void (ApiClient::*sent)(), void (ApiClient::*failedSignal)(ApiClient::Error),
                                    std::function<void(const ReplyOutcome &)> answered)
{
    const quint64 request = ++m_lastAcknowledgedRequest;
    QNetworkReply *reply = send("POST", path, tag, timeoutMs, true, &body);
    // Captured by copy, since the handler runs after this method has returned and its reference
    // parameters may be gone.
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        reply->deleteLater();
        // The body of a success is not used.
        const ReplyOutcome outcome = evaluateReply(reply, readBody(reply));
        if (!outcome.ok) {
            handleSessionError(outcome.error);
            qCWarning(category).noquote() << failedLine.arg(accountreply::codeOrDash(outcome.error));
            // The callback is optional, and calling an empty std::function would throw. It runs
            // before the signals, so parentalPasswordEmailAnswered precedes the general ones on
            // success and on failure.
            if (answered)
                answered(outcome);
            emit requestFailed(request, outcome.error);
            emit(this->*failedSignal)(outcome.error);
            return;
        }
        qCInfo(category).noquote() << doneLine;
        if (answered)
            answered(outcome);
        emit requestAcknowledged(request);
        emit(this->*sent)();
    });
    return request;
}
