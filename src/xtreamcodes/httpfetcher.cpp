#include "xtreamcodes/httpfetcher.h"

#include <limits>
#include <utility>

#include <QNetworkReply>
#include <QUrlQuery>

#include "logger/logger.h"
#include "net/networkthread.h"
#include "net/requestoptions.h"
#include "util/futures.h"
#include "util/human.h"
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

HttpFetcher::~HttpFetcher()
{
    // Downloads go on to their end on the network thread; nobody waits for them.
    for (const Pending &entry : std::as_const(m_pending)) {
        if (!entry.promise->future().isFinished()) {
            entry.promise->future().cancel();
            entry.promise->finish();
        }
    }
}

QFuture<RawResponse> HttpFetcher::fetch(const QUrl &url, net::NetworkThread::ProgressCallback onProgress,
                                        const net::RateFloor &rateFloor)
{
    auto promise = std::make_shared<QPromise<RawResponse>>();
    promise->start();
    QFuture<RawResponse> future = promise->future();

    net::RequestOptions options = net::xtreamRequestOptions(m_playlistId);
    if (rateFloor.isSet())
        options.rateFloor = rateFloor;
    const net::FetchHandle download = net::NetworkThread::get(url, options, this, std::move(onProgress));
    m_pending.append(Pending{download, promise});
    util::thenOn(download.future(), this, [this, url, promise](const QFuture<net::FetchResult> &finished) {
        bool aborted = false;
        m_pending.removeIf([&promise, &aborted](const Pending &entry) {
            if (entry.promise != promise)
                return false;
            aborted = entry.aborted;
            return true;
        });
        if (finished.resultCount() == 0) { // the network thread went first
            promise->future().cancel();
            promise->finish();
            return;
        }
        onFetched(finished.result(), url, aborted, *promise);
    });
    return future;
}

void HttpFetcher::abortAll()
{
    int aborted = 0;
    for (Pending &entry : m_pending) {
        if (!entry.aborted && !entry.download.isFinished()) {
            entry.aborted = true;
            entry.download.abort();
            ++aborted;
        }
    }
    if (aborted > 0)
        qCDebug(logger::lcNetwork()).noquote() << QStringLiteral("close aborted=%1").arg(aborted);
}

void HttpFetcher::onFetched(const net::FetchResult &result, const QUrl &url, bool aborted,
                            QPromise<RawResponse> &promise)
{
    const QUrl requested = url;
    const int status = result.status;
    QHash<QString, QString> headers;
    for (const auto &pair : result.headers)
        headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    const qint64 elapsed = result.durationMs;

    if (result.error == QNetworkReply::NoError && status == 200) {
        RawResponse response;
        response.body = result.body;
        response.size = int(qMin<qint64>(response.body.size(), std::numeric_limits<int>::max()));
        response.url = requested;
        response.status = status;
        response.headers = std::move(headers);
        response.elapsedMs = elapsed;
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("request ok status=%1 duration=%2ms size=%3").arg(status).arg(elapsed).arg(response.size);
        promise.addResult(std::move(response));
    } else {
        // A download ended by its size cap or deadline says why in words; the bare
        // status of a 200 cut short would hide the reason.
        const QString limit = result.limitError;
        QString message;
        // A transport failure after the head arrived (a time-out mid-body, a
        // redirect loop, a connection closed early) carries the status of that
        // head; "status code 200" or "302" would name no fault.
        const bool transportFailure =
            limit.isEmpty() && result.error != QNetworkReply::NoError && (status == 0 || status < 400);
        if (transportFailure) {
            const QString reason = human::networkErrorMessage(status, result.error, result.transferTimeoutMs);
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("request failed status=%1 error=\"%2\" duration=%3ms")
                       .arg(status)
                       .arg(maskedReason(result.errorString, requested))
                       .arg(elapsed);
            message = QStringLiteral("Request to %1 failed: %2").arg(maskedUrlText(requested), reason);
        } else if (status != 0 && limit.isEmpty()) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("request failed status=%1 duration=%2ms").arg(status).arg(elapsed);
            message =
                QStringLiteral("Request to %1 failed with status code %2.").arg(maskedUrlText(requested)).arg(status);
        } else {
            const QString reason = limit.isEmpty() ? maskedReason(result.errorString, requested) : limit;
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("request failed error=\"%1\" duration=%2ms").arg(reason).arg(elapsed);
            message = QStringLiteral("Request to %1 failed: %2").arg(maskedUrlText(requested), reason);
        }
        RequestError error(message);
        if (!limit.isEmpty()) {
            error.cause = RequestError::Cause::Limit;
            error.reason = limit;
        } else if (transportFailure && !aborted && result.transferTimeoutMs > 0
                   && (result.error == QNetworkReply::OperationCanceledError
                       || result.error == QNetworkReply::TimeoutError)) {
            // The idle time-out ended it: the server went silent.
            error.cause = RequestError::Cause::Silent;
            error.silentMs = result.transferTimeoutMs;
        }
        promise.setException(std::make_exception_ptr(error));
    }
    promise.finish();
}

} // namespace xtreamcodes
