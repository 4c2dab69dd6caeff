#include "net/httpclient.h"

#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QThreadStorage>
#include <QUrlQuery>

#include "logger/logger.h"
#include "net/replyguard.h"

namespace net {

namespace {

// The failure of a fetch; its text is the message shown for it.
class FetchError : public std::runtime_error {
public:
    explicit FetchError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The thread's manager: every reply it creates gets the download limits that its
// request carries, whichever verb the caller used.
class GuardedAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        guardReply(reply);
        return reply;
    }
};

QThreadStorage<HttpClient *> g_clients;

// The application thread's client goes while the application object still exists:
// its manager's worker thread shuts TLS connections down, which needs the TLS
// plugin that goes with the application.
void dropApplicationThreadClient()
{
    if (g_clients.hasLocalData())
        g_clients.setLocalData(nullptr);
}

// Requests to the account service's own host are written only with backend tracing.
bool shouldLog(const QUrl &url)
{
    return logger::backendTraceEnabled() || !logger::isServiceHost(url.host(QUrl::FullyDecoded));
}

void logRequest(const char *method, const QUrl &url, const RequestOptions &options)
{
    if (!shouldLog(url) || !logger::lcNetwork().isDebugEnabled())
        return;
    qCDebug(logger::lcNetwork).noquote() << QStringLiteral("request method=%1 kind=%2 url=%3")
                                                .arg(QLatin1String(method), QLatin1String(options.label),
                                                     logger::redactUrl(url));
}

// The URL as a failure message shows it: no user information, and the values of
// password and token query items masked.
QString displayUrl(const QUrl &url)
{
    QUrl copy = url;
    copy.setUserInfo(QString());
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        auto items = query.queryItems(QUrl::FullyDecoded);
        for (auto &item : items) {
            const QString name = item.first.toLower();
            if (name == QLatin1String("password") || name == QLatin1String("token")
                || name == QLatin1String("access_token") || name == QLatin1String("id_token"))
                item.second = QString(QChar(0x2026));
        }
        query.setQueryItems(items);
        copy.setQuery(query);
    }
    return copy.toDisplayString();
}

} // namespace

QNetworkRequest applyRequestOptions(QNetworkRequest &request, const RequestOptions &options)
{
    if (request.header(QNetworkRequest::UserAgentHeader).toString().isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
    if (options.timeoutMs > 0)
        request.setTransferTimeout(options.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, options.redirectPolicy);
    if (options.skipPeerVerification) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(tls);
    }
    if (options.maxBodyBytes > 0) {
        request.setAttribute(kMaxBodyBytesAttribute, options.maxBodyBytes);
        // Qt's HTTP/2 keeps granting the server window whatever the reader has
        // taken, so a body pours into its buffers at the link's speed, past the
        // read buffer and the cap alike. HTTP/1.1 stops reading the socket when
        // the reader falls behind.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    if (options.deadlineMs > 0)
        request.setAttribute(kDeadlineMsAttribute, options.deadlineMs);
    if (!options.acceptEncoding.isEmpty())
        request.setRawHeader("Accept-Encoding", options.acceptEncoding);
    if (options.rateFloor.isSet()) {
        request.setAttribute(kMinBytesPerSecondAttribute, options.rateFloor.bytesPerSecond);
        request.setAttribute(kRateWindowMsAttribute, options.rateFloor.windowMs);
    }
    return request;
}

QNetworkRequest makeRequest(const QUrl &url, const RequestOptions &options)
{
    QNetworkRequest request(url);
    return applyRequestOptions(request, options);
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(new GuardedAccessManager(this))
{
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() = default;

HttpClient *HttpClient::instance()
{
    if (!g_clients.hasLocalData()) {
        g_clients.setLocalData(new HttpClient(nullptr));
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            qAddPostRoutine(dropApplicationThreadClient);
    }
    return g_clients.localData();
}

QNetworkAccessManager *HttpClient::manager() const
{
    return m_manager;
}

QNetworkReply *HttpClient::get(const QUrl &url, const RequestOptions &options)
{
    logRequest("GET", url, options);
    return m_manager->get(makeRequest(url, options));
}

QNetworkReply *HttpClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType,
                                const RequestOptions &options)
{
    logRequest("POST", url, options);
    QNetworkRequest request = makeRequest(url, options);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return m_manager->post(request, body);
}

QFuture<Response> HttpClient::fetch(const QUrl &url, const RequestOptions &options)
{
    auto promise = std::make_shared<QPromise<Response>>();
    promise->start();
    QFuture<Response> future = promise->future();

    QNetworkReply *reply = get(url, options);
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const QString label = QLatin1String(options.label);
    const std::shared_ptr<ReceivedBody> received = ReceivedBody::attach(reply);
    connect(reply, &QNetworkReply::finished, this, [promise, reply, received, start, label, url] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 duration = QDateTime::currentMSecsSinceEpoch() - start;
        const bool log = shouldLog(url);
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            Response response;
            response.body = received->take(reply);
            response.status = status;
            response.durationMs = duration;
            response.url = url;
            if (log) {
                qCDebug(logger::lcNetwork).noquote()
                    << QStringLiteral("request ok kind=%1 status=%2 duration=%3ms size=%4")
                           .arg(label)
                           .arg(status)
                           .arg(duration)
                           .arg(response.body.size());
            }
            promise->addResult(std::move(response));
        } else {
            // A reply ended by its download limits may already carry status 200; its
            // reason is the limit, not the status.
            const QString limit = limitError(reply);
            const bool byStatus = status != 0 && limit.isEmpty();
            const QString reason = limit.isEmpty() ? reply->errorString() : limit;
            const QString shown = displayUrl(url);
            const QString message = byStatus
                                        ? QStringLiteral("Request to %1 failed with status %2").arg(shown).arg(status)
                                        : QStringLiteral("Request to %1 failed: %2").arg(shown, reason);
            if (log) {
                if (byStatus) {
                    qCWarning(logger::lcNetwork).noquote()
                        << QStringLiteral("request failed kind=%1 url=%2 status=%3 duration=%4ms")
                               .arg(label, logger::redactUrl(url))
                               .arg(status)
                               .arg(duration);
                } else {
                    qCWarning(logger::lcNetwork).noquote()
                        << QStringLiteral("request failed kind=%1 url=%2 error=\"%3\" duration=%4ms")
                               .arg(label, logger::redactUrl(url), reason)
                               .arg(duration);
                }
            }
            promise->setException(std::make_exception_ptr(FetchError(message)));
        }
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

} // namespace net
