/*
 * Sends requests to the account service and judges what comes back. send() joins the current base
 * URL and a path, adds the client headers, the bearer token if wanted and a tag, and hands the
 * request to the shared network manager. When the reply is finished, its body is read once and
 * given to evaluateReply(), which sorts it into success, an error of the service or no service at
 * all, and keeps m_reachable in step. Device identity and access token live in the settings file
 * under the accountkeys names. handleSessionError() and errorMessage() then work on the Error that
 * evaluateReply() filled in.
 */
#include "account/apiclient.h"

#include <array>

#include <QDateTime>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QUuid>

#include "account/accountkeys.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"

namespace {

// Both values travel on the request itself, so evaluateReply() gets them back from
// reply->request() and no table of pending requests is needed.
constexpr auto kTagAttribute = QNetworkRequest::User;
constexpr auto kSentAtAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

// Of the first two headers only the presence counts, not the value. The third carries the
// signature that is checked against the body.
const QByteArray kBackendHeader = QByteArrayLiteral("X-Backend");
const QByteArray kEdgeHeader = QByteArrayLiteral("X-Ombrix-Edge");
const QByteArray kSignatureHeader = QByteArrayLiteral("X-Body-Signature");

bool traceOn()
{
    return logger::backendTraceEnabled();
}

// Four 32-bit words from the system generator make 16 bytes, so the result is always 32 hex
// digits. prepareRequest() takes a new one for each request.
QString nonce()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes;
    for (quint32 word : words)
        bytes.append(reinterpret_cast<const char *>(&word), sizeof word);
    return QString::fromLatin1(bytes.toHex());
}

QString hostNameOrDefault()
{
    const QString host = QHostInfo::localHostName();
    return host.isEmpty() ? QStringLiteral("Windows PC") : host;
}

// The codes that mean the session itself is over. handleSessionError() and errorMessage() share
// this list, so a code added here changes both the sign-out and the text shown.
bool isSessionCode(const QString &code)
{
    return code == QLatin1String("unauthorized") || code == QLatin1String("invalid_token")
           || code == QLatin1String("session_revoked");
}

// Queued signal connections need these types registered at run time. The static local runs the
// lambda once, however many clients are built.
void registerTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ApiClient::Error>("ApiClient::Error");
        qRegisterMetaType<ApiClient::Playlist>("ApiClient::Playlist");
        qRegisterMetaType<QList<ApiClient::Playlist>>("QList<ApiClient::Playlist>");
        qRegisterMetaType<ApiClient::UserFull>("ApiClient::UserFull");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

ApiClient::ApiClient(QObject *parent)
    : ApiClient(Config(), parent)
{
}

// m_config must be filled before the resolver is built from it. The base URL is the fallback one
// until a server is chosen, so requests sent before that still have a target. A saved access token
// is not loaded here.
ApiClient::ApiClient(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    registerTypes();
    m_resolver = new net::EndpointResolver(m_config.endpoints, this);
    m_baseUrl = m_resolver->fallbackBaseUrl();
    m_serverId = net::EndpointResolver::savedServerId();
    if (traceOn()) {
        qCDebug(logger::lcNetwork).noquote() << QStringLiteral("api base url=%1 savedServerId=%2")
                                                    .arg(logger::redactUrl(QUrl(m_baseUrl)))
                                                    .arg(m_serverId);
    }
}

ApiClient::~ApiClient() = default;

// The member changes first, so the next request already uses the new token. An empty token removes
// the key instead of storing an empty value.
void ApiClient::setAccessToken(const QString &token)
{
    m_accessToken = token;
    settings::holdParsedFile();
    QSettings settings;
    if (token.isEmpty())
        settings.remove(accountkeys::kAccessToken);
    else
        settings.setValue(accountkeys::kAccessToken, token);
    settings::commit(settings);
}

void ApiClient::clearAccessToken()
{
    setAccessToken(QString());
}

// The id is made on first use and read back from then on, so it stays the same across starts. The
// host name is stored along with it, but only if no device name is there yet.
QString ApiClient::deviceId()
{
    settings::holdParsedFile();
    QSettings settings;
    QString id = settings.value(accountkeys::kDeviceUuid).toString();
    if (!id.isEmpty())
        return id;
    id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    settings.setValue(accountkeys::kDeviceUuid, id);
    if (!settings.contains(accountkeys::kDeviceName))
        settings.setValue(accountkeys::kDeviceName, hostNameOrDefault());
    settings::commit(settings);
    return id;
}

QString ApiClient::deviceName()
{
    settings::holdParsedFile();
    QSettings settings;
    // Tests for the key, not for a non-empty value: a name stored as empty is returned as empty
    // and not replaced by the host name.
    if (settings.contains(accountkeys::kDeviceName))
        return settings.value(accountkeys::kDeviceName).toString();
    return hostNameOrDefault();
}

// Runs for each request. The very first call may also write the settings file, since deviceId()
// creates a missing id.
QNetworkRequest ApiClient::prepareRequest(const QUrl &url) const
{
    QNetworkRequest request = net::makeRequest(url, net::appRequestOptions());
    request.setRawHeader("X-App-Version", net::appVersion());
    request.setRawHeader("X-Platform", net::platformName());
    request.setRawHeader("X-Device-Type", net::deviceType());
    request.setRawHeader("X-Device-Id", deviceId().toUtf8());
    request.setRawHeader("X-Device-Name", deviceName().toUtf8());
    request.setRawHeader("X-App-Language", i18n::currentLanguage().toUtf8());
    request.setRawHeader("X-Request-Nonce", nonce().toLatin1());
    return request;
}

void ApiClient::authorize(QNetworkRequest &request) const
{
    if (!m_accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
}

void ApiClient::tagRequest(QNetworkRequest &request, const char *method, const char *tag, int timeoutMs) const
{
    // A positive configured time-out beats the endpoint's own: with 500 configured and 15000
    // passed, 500 is used; with 0 configured, 15000.
    const int ms = m_config.transferTimeoutMs > 0 ? m_config.transferTimeoutMs : timeoutMs;
    request.setTransferTimeout(ms);
    request.setAttribute(kTagAttribute, QString::fromLatin1(tag));
    // Wall-clock time in milliseconds, used only for the elapsed time in the log.
    request.setAttribute(kSentAtAttribute, QDateTime::currentMSecsSinceEpoch());
    if (traceOn()) {
        qCDebug(logger::lcNetwork).noquote()
            << QStringLiteral("request endpoint=%1 method=%2 url=%3 timeout=%4ms")
                   .arg(QLatin1String(tag), QLatin1String(method), logger::redactUrl(request.url()))
                   .arg(ms);
    }
}

QNetworkReply *ApiClient::send(const char *method, const QString &path, const char *tag, int timeoutMs, bool bearer,
                               const QJsonObject *body)
{
    // The base URL is read at sending time, so after a change of server new requests go to the new
    // one while those under way stay with the old.
    const QUrl url(m_baseUrl + path, QUrl::TolerantMode);
    QNetworkRequest request = prepareRequest(url);
    QByteArray payload;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        payload = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    if (bearer)
        authorize(request);
    // Comes last, so that the send time is taken just before the request goes out.
    tagRequest(request, method, tag, timeoutMs);

    QNetworkAccessManager *manager = net::HttpClient::instance()->manager();
    const QByteArray verb(method);
    if (verb == "GET")
        return manager->get(request);
    // A POST without a body still goes out, with an empty payload and no JSON content type.
    if (verb == "POST")
        return manager->post(request, payload);
    if (body)
        return manager->sendCustomRequest(request, verb, payload);
    return manager->sendCustomRequest(request, verb);
}

// Reading consumes the reply's data, so the caller reads once and passes the same bytes on to
// evaluateReply() and the parsers.
QByteArray ApiClient::readBody(QNetworkReply *reply)
{
    return reply->isOpen() ? reply->readAll() : QByteArray();
}

// Never fails: text that is not JSON, a missing "data" or one that is not an object all end as an
// empty object, because each Qt step falls back to an empty value.
QJsonObject ApiClient::replyData(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toObject();
}

// The checks go from the outside in: was there an HTTP answer, does it carry the backend header,
// does the signature hold, and only then what the status says. The body is not parsed before the
// signature has passed. Reachability signals are emitted from in here, so directly connected slots
// run before the caller sees the outcome.
ApiClient::ReplyOutcome ApiClient::evaluateReply(QNetworkReply *reply, const QByteArray &body)
{
    ReplyOutcome outcome;
    Error &error = outcome.error;
    const QNetworkRequest request = reply->request();
    QString tag = request.attribute(kTagAttribute).toString();
    if (tag.isEmpty())
        tag = QStringLiteral("?");
    const QVariant sentAt = request.attribute(kSentAtAttribute);
    const qint64 elapsed = sentAt.isValid() ? QDateTime::currentMSecsSinceEpoch() - sentAt.toLongLong() : -1;
    // Kept before m_reachable is changed below, as both the failure and the recovery signal depend
    // on the old state.
    const bool wasReachable = m_reachable;

    // A reply ended by its size cap or deadline counts as no reply at all, whatever
    // status line came before the limit was hit.
    const QString limit = net::limitError(reply);
    error.httpStatus = limit.isEmpty() ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const bool hasBackend = reply->hasRawHeader(kBackendHeader);
    const bool hasEdge = reply->hasRawHeader(kEdgeHeader);

    // Captures by reference and reads the error when called, so the status and fromBackend must be
    // set before each call.
    auto logResponse = [&](const QString &verdict, const QString &extra) {
        if (!traceOn())
            return;
        qCDebug(logger::lcNetwork).noquote()
            << QStringLiteral("response endpoint=%1 verdict=%2 status=%3 elapsed=%4ms backend=%5 netErr=%6 (%7)%8")
                   .arg(tag, verdict)
                   .arg(error.httpStatus)
                   .arg(elapsed)
                   .arg(error.fromBackend ? QStringLiteral("true") : QStringLiteral("false"))
                   .arg(int(reply->error()))
                   .arg(reply->errorString(), extra.isEmpty() ? QString() : QLatin1Char(' ') + extra);
    };
    // The two verdicts of a reply that is not the service's own; the signal marks the
    // change from reachable only.
    auto notServing = [&](Error::Kind kind, const QString &verdict) {
        error.kind = kind;
        error.fromBackend = false;
        m_reachable = false;
        logResponse(verdict, QString());
        // Three bad replies in a row give one signal, from the first. Going from unreachable to
        // maintenance, or back, gives none until a good reply has come in between.
        if (wasReachable) {
            const bool maintenance = kind == Error::Kind::Maintenance;
            qCWarning(logger::lcNetwork).noquote()
                << (maintenance ? QStringLiteral("backend in maintenance endpoint=\"%1\"")
                                : QStringLiteral("backend unreachable endpoint=\"%1\""))
                       .arg(tag);
            if (maintenance)
                emit backendMaintenance();
            else
                emit backendUnreachable();
        }
        return outcome;
    };
    auto unreachable = [&](const QString &verdict) { return notServing(Error::Kind::Unreachable, verdict); };
    auto maintenance = [&](const QString &verdict) { return notServing(Error::Kind::Maintenance, verdict); };

    // Zero means no usable HTTP answer: either the reply has no status attribute or a limit
    // cleared it above.
    if (error.httpStatus == 0) {
        error.message = limit.isEmpty() ? reply->errorString() : limit;
        if (!limit.isEmpty() && reply->error() != QNetworkReply::TimeoutError)
            return unreachable(QStringLiteral("unreachable (too large)"));
        // The transfer time-out aborts (cancellation); the overall deadline ends the
        // reply with a time-out error.
        const bool timedOut =
            reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
        return unreachable(timedOut ? QStringLiteral("unreachable (timeout)")
                                    : QStringLiteral("unreachable (no response)"));
    }
    // A status of 200 alone proves nothing: a Wi-Fi login page can send one too. Without the
    // backend header, the edge header decides between maintenance and unreachable.
    if (!hasBackend) {
        if (hasEdge)
            return maintenance(QStringLiteral("maintenance (edge up, app not serving)"));
        return unreachable(QStringLiteral("unreachable (unverified server)"));
    }
    const QHash<QString, QByteArray> ring = m_config.keyRing.isEmpty() ? serviceKeyRing() : m_config.keyRing;
    const SignatureResult signature = verifyResponseSignature(reply->rawHeader(kSignatureHeader), body, ring);
    if (signature.trust != SignatureTrust::Ok) {
        if (traceOn())
            qCWarning(logger::lcSystem).noquote()
                << QStringLiteral("response signature untrusted endpoint=\"%1\"").arg(tag);
        if (hasEdge)
            return maintenance(QStringLiteral("maintenance (edge up, bad signature)"));
        return unreachable(QStringLiteral("unreachable (bad signature)"));
    }

    // From here the reply is the service's own. Even a 401 or a 500 makes the service reachable
    // again, since it did answer.
    m_reachable = true;
    if (!wasReachable) {
        qCInfo(logger::lcNetwork).noquote() << QStringLiteral("backend reachable again endpoint=\"%1\"").arg(tag);
        emit backendReachable();
    }
    // Comes after the signature check, so a server that gave no verified answer is not remembered.
    net::EndpointResolver::rememberServer(m_serverId);
    m_resolver->reset();
    error.fromBackend = true;

    if (error.httpStatus >= 200 && error.httpStatus <= 299) {
        outcome.ok = true;
        logResponse(QStringLiteral("ok"), QString());
        return outcome;
    }
    // Expects {"error": {"code", "message", "details"}}. Missing parts stay empty, and
    // errorMessage() copes with that.
    const QJsonObject envelope = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    error.code = envelope.value(QLatin1String("code")).toString();
    error.message = envelope.value(QLatin1String("message")).toString();
    error.details = envelope.value(QLatin1String("details")).toObject();
    // 404 becomes ClientError and 503 ServerError. Anything else outside 2xx and 4xx, such as a
    // 302, also counts as ServerError.
    const bool clientError = error.httpStatus >= 400 && error.httpStatus <= 499;
    error.kind = clientError ? Error::Kind::ClientError : Error::Kind::ServerError;
    logResponse(clientError ? QStringLiteral("backend_error") : QStringLiteral("server_error"),
                QStringLiteral("code=%1").arg(error.code.isEmpty() ? QStringLiteral("-") : error.code));
    return outcome;
}

// All three conditions must hold. A 401 with "invalid_credentials", as for a wrong password, does
// not end the session. This only emits the signal; the token is not cleared here.
void ApiClient::handleSessionError(const Error &error)
{
    if (!error.fromBackend || error.httpStatus != 401 || !isSessionCode(error.code))
        return;
    qCWarning(logger::lcAuth).noquote() << QStringLiteral("session invalidated, signing out");
    emit sessionInvalidated();
}

void ApiClient::storeForcedUserAgents(const QJsonObject &data)
{
    // Without "settings" the stored agents stay as they are. With "settings" but no
    // "forced_user_agents", four empty strings are passed on.
    if (!data.contains(QLatin1String("settings")))
        return;
    const QJsonObject agents =
        data.value(QLatin1String("settings")).toObject().value(QLatin1String("forced_user_agents")).toObject();
    prefs::storeForcedUserAgents(
        agents.value(QLatin1String("api")).toString(), agents.value(QLatin1String("epg")).toString(),
        agents.value(QLatin1String("images")).toString(), agents.value(QLatin1String("player")).toString());
}

QString ApiClient::errorMessage(const Error &error)
{
    // For the first three kinds the fixed text wins, so raw network error strings are not shown.
    // Only a ClientError goes on to the service's own message, and to the texts by code when that
    // message is empty.
    switch (error.kind) {
    case Error::Kind::Maintenance: return tr("The service is briefly down for maintenance. Please try again shortly.");
    case Error::Kind::Unreachable: return tr("Couldn't reach the server. Check your connection and try again.");
    case Error::Kind::ServerError: return tr("The server ran into a problem. Please try again in a moment.");
    case Error::Kind::ClientError: break;
    }
    if (!error.message.isEmpty())
        return error.message;
    const QString &code = error.code;
    if (isSessionCode(code))
        return tr("Your session has expired. Please sign in again.");
    if (code == QLatin1String("invalid_credentials"))
        return tr("Invalid email or password.");
    if (code == QLatin1String("totp_invalid"))
        return tr("That two-factor code isn't right.");
    if (code == QLatin1String("email_not_verified"))
        return tr("Please verify your email address before signing in.");
    if (code == QLatin1String("not_found"))
        return tr("We couldn't find what you were looking for.");
    if (code == QLatin1String("validation_failed"))
        return tr("Please check the highlighted fields and try again.");
    if (code == QLatin1String("unsupported_media_type"))
        return tr("The app sent a request the server couldn't accept.");
    return tr("Something went wrong. Please try again.");
}
