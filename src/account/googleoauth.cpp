/*
 * Carries a Google sign-in from the consent page to an ID token in two phases. In the first,
 * start() creates the flow's secrets, opens a loopback port and the browser, and onCallback judges
 * the redirect; m_active marks this wait. In the second, exchangeCode posts the code and
 * onTokenReply reads the answer, with m_tokenReply marking the running request. The verifier and
 * the redirect address stay in members between the phases because the token request has to fit the
 * consent request. m_finished silences whatever arrives after a cancellation.
 */
#include "account/googleoauth.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QUuid>

#include "account/oauthloopback.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/requestoptions.h"
#include "net/scrambledtext.h"

namespace {

const QUrl kAuthorizationEndpoint(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
const QUrl kTokenEndpoint(QStringLiteral("https://oauth2.googleapis.com/token"));

// The application's registration with the identity provider, kept scrambled.
constexpr unsigned char kClientId[] = {
    0x6e, 0x46, 0xac, 0x82, 0xf9, 0xde, 0x31, 0x15, 0x70, 0x69, 0x4d, 0xad, 0x9b, 0xb8, 0xc3, 0x7b, 0x13, 0x36,
    0x56, 0xec, 0xa9, 0xc3, 0xe9, 0x96, 0x2a, 0x5d, 0x79, 0x1d, 0xb6, 0xd4, 0xf4, 0xa7, 0xcc, 0x75, 0x06, 0x3f,
    0x56, 0xe3, 0x9d, 0xaf, 0xd3, 0x8f, 0x2b, 0x5f, 0x65, 0x5d, 0xf1, 0xdd, 0xba, 0x94, 0x2a, 0x46, 0x51, 0x34,
    0x1f, 0xf9, 0xd7, 0xba, 0x9f, 0x6c, 0x54, 0x20, 0x0f, 0x13, 0xee, 0xd2, 0xba, 0x85, 0x20, 0x48, 0x27, 0x08,
};
constexpr unsigned char kClientSecret[] = {
    0x1d, 0x38, 0xd7, 0xe2, 0x9e, 0xb3, 0x25, 0x7d, 0x33, 0x68, 0x30, 0xf4, 0x84, 0x81, 0x84, 0x34, 0x7c, 0x25,
    0x50, 0xcf, 0xfd, 0x8d, 0x90, 0x8f, 0x23, 0x64, 0x28, 0x51, 0xd1, 0xc5, 0xf3, 0x97, 0x8a, 0x22, 0x67,
};

// PKCE prescribes base64url without padding, for the verifier's characters as well as for the
// challenge.
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The verifier and the state guard the sign-in against other programs on this
// machine and against forged redirects, so both come from the system's
// cryptographic random source.
QString newCodeVerifier()
{
    // 32 bytes encode to 43 characters, the shortest verifier that PKCE allows, so this count must
    // not shrink.
    QByteArray bytes(32, Qt::Uninitialized);
    // Each call gives 32 random bits, of which the top eight are kept: 0xa1b2c3d4 yields 0xa1.
    for (char &byte : bytes)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    return QString::fromLatin1(bytes.toBase64(kBase64Url));
}

QString newState()
{
    QByteArray bytes(16, Qt::Uninitialized);
    // The count is in 32-bit words: four of them fill the 16 bytes exactly, so the two numbers
    // have to change together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    // The upper half of the byte is overwritten and the lower half stays random: 0xab becomes
    // 0x4b.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version 4
    // Only the top two bits are set, so 0xff becomes 0xbf; with the version bits gone as well, 122
    // random bits remain.
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toLower();
}

// The hash is taken over the verifier's text, not over the 32 bytes behind it, since the text is
// what the provider receives later and hashes for comparison.
QString codeChallenge(const QString &verifier)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256).toBase64(kBase64Url));
}

} // namespace

GoogleOAuth::GoogleOAuth(QObject *parent)
    : GoogleOAuth(Config(), parent)
{
}

// The listener gets functions, not values: it asks for m_finished on each read, and the texts are
// translated when they are needed.
GoogleOAuth::GoogleOAuth(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_listener(new oauthloopback::CallbackListener(
          QStringLiteral("oauth"), [this] { return m_finished; },
          [] {
              return oauthloopback::RejectTexts{QStringLiteral("oauth callback malformed request line"),
                                                tr("Invalid OAuth callback request."),
                                                QStringLiteral("oauth callback missing query parameters"),
                                                tr("OAuth callback missing query parameters.")};
          },
          this))
{
    connect(m_listener, &oauthloopback::CallbackListener::callbackReceived, this, &GoogleOAuth::onCallback);
    connect(m_listener, &oauthloopback::CallbackListener::callbackRejected, this,
            [this](QTcpSocket *socket, const QByteArray &answer, const QString &failure) {
                // Answer first, signal second: a slot that starts a new flow at once must not have
                // its listener closed by this answer.
                respond(socket, answer);
                emit failed(failure);
            });
}

GoogleOAuth::~GoogleOAuth() = default;

QUrl GoogleOAuth::authorizationEndpoint() const
{
    return m_config.authorizationEndpoint.isEmpty() ? kAuthorizationEndpoint : m_config.authorizationEndpoint;
}

QUrl GoogleOAuth::tokenEndpoint() const
{
    return m_config.tokenEndpoint.isEmpty() ? kTokenEndpoint : m_config.tokenEndpoint;
}

// Both the consent address and the token request take the id from here, so they name the same
// client.
QString GoogleOAuth::clientId() const
{
    return m_config.clientId.isEmpty() ? QString::fromLatin1(net::unscramble(kClientId)) : m_config.clientId;
}

// Goes into the token request alone; the address opened in the browser does not carry it.
QString GoogleOAuth::clientSecret() const
{
    return m_config.clientSecret.isEmpty() ? QString::fromLatin1(net::unscramble(kClientSecret))
                                           : m_config.clientSecret;
}

void GoogleOAuth::start()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth flow starting");
    // Has to come first: a token request still running ends here with the old flow's failed(),
    // which would look like a failure of the new flow if it came later.
    abortExchange();
    m_active = false;
    m_finished = false;

    QString listenError;
    // On failure m_active is still false, so a later cancel() has nothing to end.
    if (!m_listener->listen(&listenError)) {
        emit failed(tr("Failed to start local callback listener: %1").arg(listenError));
        return;
    }
    // The port is known only once the listener is bound. The string is kept because the token
    // request must repeat it exactly.
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/callback").arg(m_listener->port());
    // Verifier and state are new for each flow, so a redirect that belongs to an earlier one does
    // not match.
    m_codeVerifier = newCodeVerifier();
    m_state = newState();

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), clientId());
    query.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
    // Only the hash passes through the browser; the verifier itself first goes out with the token
    // request, which proves that both come from the same program.
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge(m_codeVerifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("online"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("select_account"));
    QUrl consent = authorizationEndpoint();
    // Replaces the whole query, including one that a configured endpoint may already have.
    consent.setQuery(query);

    m_active = true;
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth opening consent screen");
    QDesktopServices::openUrl(consent);
}

void GoogleOAuth::cancel()
{
    // A flow can be cancelled in either phase: while the browser is awaited or while the token
    // request runs.
    if (!m_active && !m_tokenReply)
        return;
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth cancelled by app");
    m_active = false;
    // Must be set before the abort, which leads straight into onTokenReply; with the flag set,
    // that returns silently and cancelled() is the only signal.
    m_finished = true;
    abortExchange();
    closeListener();
    emit cancelled();
}

// The tests run in a fixed order: a reported error, then the state, then a missing code. Only a
// redirect that passes all three leads to a token request.
void GoogleOAuth::onCallback(QTcpSocket *socket, const QUrlQuery &query)
{
    auto item = [&query](const char *key) { return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    const QString code = item("code");
    const QString state = item("state");
    const QString error = item("error");
    const QString description = item("error_description");

    if (!error.isEmpty()) {
        // Only "access_denied" is taken as the user's own choice and ends in cancelled(). Another
        // error ends in failed(): "server_error" with the description "try later" gives
        // "server_error: try later", and without a description just the error.
        const bool denied = error.compare(QLatin1String("access_denied"), Qt::CaseInsensitive) == 0;
        if (denied) {
            qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth denied or cancelled in browser");
            m_finished = true;
        } else {
            qCWarning(logger::lcAuth).noquote()
                << QStringLiteral("oauth callback error error=\"%1\" description=\"%2\"").arg(error, description);
        }
        respond(socket,
                oauthloopback::renderResultPage(tr("Sign-in cancelled"), tr("Sign-in cancelled"),
                                                tr("No changes were made. Close this tab and return to Ombrix Player."),
                                                QLatin1String(oauthloopback::kCancelAccent)));
        if (denied)
            emit cancelled();
        else
            emit failed(description.isEmpty() ? error : error + QStringLiteral(": ") + description);
        return;
    }
    // The state ties the redirect to the flow that start() opened. A missing one reads as empty
    // and is refused, since start() always sets a non-empty value.
    if (state != m_state) {
        qCWarning(logger::lcAuth).noquote() << QStringLiteral("oauth state mismatch, rejecting");
        respond(socket, oauthloopback::errorHeading(tr("State mismatch.")));
        emit failed(tr("OAuth state mismatch."));
        return;
    }
    if (code.isEmpty()) {
        qCWarning(logger::lcAuth).noquote() << QStringLiteral("oauth callback missing authorization code");
        respond(socket, oauthloopback::errorHeading(tr("Missing authorization code.")));
        emit failed(tr("Authorization code missing from callback."));
        return;
    }
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth authorization code received");
    // The browser gets its page before the exchange begins and does not wait for it; how the
    // exchange ends is told by the signals alone.
    respond(socket, oauthloopback::renderResultPage(tr("Signed in"), tr("You're signed in"),
                                                    tr("Welcome back. You can return to Ombrix Player and continue."),
                                                    QLatin1String(oauthloopback::kSuccessAccent)));
    exchangeCode(code);
}

void GoogleOAuth::respond(QTcpSocket *socket, const QByteArray &body)
{
    // Ends the browser phase only; if a token request follows, m_tokenReply keeps the flow open to
    // cancel().
    m_active = false;
    m_listener->answer(socket, body);
}

void GoogleOAuth::exchangeCode(const QString &code)
{
    if (m_finished)
        return;
    qCDebug(logger::lcAuth).noquote() << QStringLiteral("oauth exchanging authorization code");
    net::RequestOptions options = net::appRequestOptions();
    options.timeoutMs = m_config.tokenTimeoutMs;
    QNetworkRequest request = net::makeRequest(tokenEndpoint(), options);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("client_id"), clientId());
    form.addQueryItem(QStringLiteral("client_secret"), clientSecret());
    // The provider compares this with the address in the consent request and refuses the code if
    // they differ.
    form.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    // The provider hashes this and compares it with the challenge from the consent request.
    form.addQueryItem(QStringLiteral("code_verifier"), m_codeVerifier);

    // An older request has to go before m_tokenReply is overwritten: onTokenReply ignores a reply
    // it does not find there, and would not delete it either.
    abortExchange();
    QNetworkReply *reply =
        net::HttpClient::instance()->manager()->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    m_tokenReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onTokenReply(reply); });
}

void GoogleOAuth::onTokenReply(QNetworkReply *reply)
{
    // Only the current request counts; a reply that has been dropped or replaced has no say in the
    // flow.
    if (reply != m_tokenReply)
        return;
    // Cleared before a signal goes out, so a slot that calls start() or cancel() finds no request
    // running.
    m_tokenReply = nullptr;
    reply->deleteLater();
    if (m_finished)
        return;
    // The body is parsed before the error test because OAuth errors come as JSON with a failure
    // status. A closed reply or a body that is not JSON gives an empty object.
    const QJsonObject object = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray()).object();
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = object.value(QLatin1String("error")).toString();
        const QString description = object.value(QLatin1String("error_description")).toString();
        QString message;
        // Without an "error" field, as after a lost connection, Qt's own description has to serve.
        if (error.isEmpty())
            message = tr("Token exchange failed: %1").arg(reply->errorString());
        else
            message = description.isEmpty() ? error : error + QStringLiteral(": ") + description;
        qCWarning(logger::lcAuth).noquote() << QStringLiteral("oauth token exchange failed error=\"%1\"").arg(message);
        emit failed(message);
        return;
    }
    const QString idToken = object.value(QLatin1String("id_token")).toString();
    // A successful status is not enough: a missing or non-text "id_token" also ends the flow with
    // a failure.
    if (idToken.isEmpty()) {
        qCWarning(logger::lcAuth).noquote() << QStringLiteral("oauth token exchange missing id_token");
        emit failed(tr("Google did not return an id_token."));
        return;
    }
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth id_token received");
    emit idTokenReceived(idToken);
}

void GoogleOAuth::closeListener()
{
    m_listener->close();
}

void GoogleOAuth::abortExchange()
{
    if (!m_tokenReply)
        return;
    // Qt reports the aborted reply as finished at once; while the flow is not
    // finished, that ends it with a failure before anything new starts.
    QNetworkReply *reply = m_tokenReply;
    reply->abort();
    // onTokenReply may already have asked for this during the abort; a second request does no
    // harm, as Qt deletes the object once. The local pointer is needed because that handler clears
    // m_tokenReply.
    reply->deleteLater();
    m_tokenReply = nullptr;
}
