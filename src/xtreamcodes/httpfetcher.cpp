#include "xtreamcodes/httpfetcher.h"

#include <limits>
#include <utility>

#include <QDateTime>
#include <QNetworkReply>
#include <QUrlQuery>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "xtreamcodes/endpoints.h"
#include "xtreamcodes/requesterror.h"

namespace xtreamcodes {

namespace {

// The URL as failure texts show it: credentials masked by the panel rule
// ("***" for sensitive query values and for path pieces equal to them), and
// stream credential segments masked by the program's log sanitiser as well.
QString maskedUrlText(const QUrl &url)
{
    const QUrl panelMasked = redactUrl(url);
    QUrl masked(logger::redactUrl(panelMasked));
    if (!url.userInfo().isEmpty())
        masked.setUserInfo(QStringLiteral("***"));
    return masked.toString();
}

// The network layer's error text may quote the request URL; it never carries
// the credentials in clear.
QString maskedReason(QString reason, const QUrl &url)
{
    const QString masked = maskedUrlText(url);
    for (const QString &form : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded())})
        reason.replace(form, masked);
    const QUrlQuery query(url);
    for (const QString &key : {QStringLiteral("password"), QStringLiteral("username")}) {
        const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
        if (!value.isEmpty())
            reason.replace(value, QStringLiteral("***"));
    }
    return reason;
}

} // namespace

HttpFetcher::HttpFetcher(QString playlistId, QObject *parent)
    : QObject(parent)
    , m_playlistId(std::move(playlistId))
{
}

HttpFetcher::~HttpFetcher() = default;

QFuture<RawResponse> HttpFetcher::fetch(const QUrl &url)
{
    auto promise = std::make_shared<QPromise<RawResponse>>();
    promise->start();
    QFuture<RawResponse> future = promise->future();

    QNetworkReply *reply = net::HttpClient::instance()->get(url, net::xtreamRequestOptions(m_playlistId));
    // Finished replies leave the list early so it does not grow with every
    // request of a long session; abortAll still reaches every running one.
    m_replies.removeIf([](const QPointer<QNetworkReply> &entry) { return entry.isNull(); });
    m_replies.append(QPointer<QNetworkReply>(reply));
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, promise, started] {
        onReplyFinished(reply, url, promise, started);
    });
    return future;
}

void HttpFetcher::abortAll()
{
    int aborted = 0;
    const auto replies = std::exchange(m_replies, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        if (reply && reply->isRunning()) {
            reply->abort();
            ++aborted;
        }
    }
    if (aborted > 0)
        qCDebug(logger::lcNetwork()).noquote() << QStringLiteral("close aborted=%1").arg(aborted);
}

void HttpFetcher::onReplyFinished(QNetworkReply *reply, const QUrl &url,
                                  const std::shared_ptr<QPromise<RawResponse>> &promise, qint64 started)
{
    const QUrl requested = url;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QHash<QString, QString> headers;
    const auto pairs = reply->rawHeaderPairs();
    for (const auto &pair : pairs)
        headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;

    if (reply->error() == QNetworkReply::NoError && status == 200) {
        RawResponse response;
        response.body = reply->readAll();
        response.size = int(qMin<qint64>(response.body.size(), std::numeric_limits<int>::max()));
        response.url = requested;
        response.status = status;
        response.headers = std::move(headers);
        response.elapsedMs = elapsed;
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("request ok status=%1 duration=%2ms size=%3").arg(status).arg(elapsed).arg(response.size);
        promise->addResult(std::move(response));
    } else {
        // A reply ended by its size cap or deadline says why in words; the bare
        // status of a 200 cut short would hide the reason.
        const QString limit = net::limitError(reply);
        QString message;
        if (status != 0 && limit.isEmpty()) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("request failed status=%1 duration=%2ms").arg(status).arg(elapsed);
            message = QStringLiteral("Request to %1 failed with status code %2.").arg(maskedUrlText(requested)).arg(status);
        } else {
            const QString reason = limit.isEmpty() ? maskedReason(reply->errorString(), requested) : limit;
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("request failed error=\"%1\" duration=%2ms").arg(reason).arg(elapsed);
            message = QStringLiteral("Request to %1 failed: %2").arg(maskedUrlText(requested), reason);
        }
        promise->setException(std::make_exception_ptr(RequestError(message)));
    }
    promise->finish();
    reply->deleteLater();
}

} // namespace xtreamcodes
