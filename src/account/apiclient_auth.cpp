/*
 * Signs an account in and out and keeps its user data in the settings. A password is posted
 * straight to the service, while a Google or Apple sign-in first runs a browser flow whose token
 * or code is then posted. The replies of all three meet in finishSignIn, where parseUser stores
 * the access token and the user before loginSucceeded is emitted. Later, fetchMe refreshes the
 * saved user and leaves the token alone, and logout drops both. Requests are asynchronous, so
 * their results arrive as signals and not as return values.
 */
#include "account/apiclient.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include "account/accountkeys.h"
#include "account/replyvalues.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "settings/settingsfile.h"

namespace {

constexpr int kAuthTimeoutMs = 10000;

using accountreply::codeOrDash;

// A browser flow that failed before the service was asked.
ApiClient::Error browserFailure(const QString &message)
{
    // The flow's own text travels in message, since the code is the same for each browser failure.
    // Fields not set here keep the defaults of Error.
    ApiClient::Error error;
    error.kind = ApiClient::Error::Kind::ClientError;
    error.code = QStringLiteral("oauth_failed");
    error.message = message;
    return error;
}

// All three conditions are needed: a 401 with another code is an ordinary failed sign-in and must
// not lead to a prompt for a two-factor code.
bool isTotpRequired(const ApiClient::Error &error)
{
    return error.kind == ApiClient::Error::Kind::ClientError && error.httpStatus == 401
           && error.code == QLatin1String("totp_required");
}

} // namespace

// Serves both steps of a two-factor sign-in. The first call has an empty totpCode; after
// totpRequired the caller repeats it with the email, the password and the code, because nothing
// from the first step is kept here.
void ApiClient::login(const QString &email, const QString &password, const QString &totpCode)
{
    if (totpCode.isEmpty())
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("sign in started email=\"%1\"").arg(email);
    else
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("submitting two-factor code");
    QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    if (!totpCode.isEmpty())
        body.insert(QStringLiteral("totp_code"), totpCode);
    QNetworkReply *reply = send("POST", QStringLiteral("/v1/auth/login"), "auth.login", kAuthTimeoutMs, false, &body);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { finishSignIn(reply, QStringLiteral("sign in failed code=\"%1\""), true); });
}

void ApiClient::startGoogleSignIn()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("google sign in started");
    // The flow object is created on first use and then reused, and its handlers are connected in
    // the same branch. Connecting them on each start would make a second attempt run them twice
    // and post the same token twice.
    if (!m_googleOAuth) {
        m_googleOAuth = new GoogleOAuth(m_config.google, this);
        connect(m_googleOAuth, &GoogleOAuth::idTokenReceived, this, [this](const QString &idToken) {
            emit googleSignInBrowserCompleted();
            signInWithGoogleToken(idToken);
        });
        connect(m_googleOAuth, &GoogleOAuth::failed, this, [this](const QString &message) {
            qCWarning(logger::lcAuth).noquote() << QStringLiteral("google sign in failed: \"%1\"").arg(message);
            emit loginFailed(browserFailure(message));
        });
        connect(m_googleOAuth, &GoogleOAuth::cancelled, this, [this] {
            qCInfo(logger::lcAuth).noquote() << QStringLiteral("google sign in cancelled");
            emit googleSignInCancelled();
        });
    }
    m_googleOAuth->start();
}

// Built like the Google flow, but the browser step yields a code, which finishAppleSignIn posts.
// The server address is passed on each start and not at creation, since failover can change
// m_baseUrl between two attempts.
void ApiClient::startAppleSignIn()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in started");
    if (!m_appleOAuth) {
        m_appleOAuth = new AppleOAuth(m_config.apple, this);
        connect(m_appleOAuth, &AppleOAuth::codeReceived, this, [this](const QString &code) {
            emit appleSignInBrowserCompleted();
            finishAppleSignIn(code);
        });
        connect(m_appleOAuth, &AppleOAuth::failed, this, [this](const QString &message) {
            qCWarning(logger::lcAuth).noquote() << QStringLiteral("apple sign in failed: \"%1\"").arg(message);
            emit loginFailed(browserFailure(message));
        });
        connect(m_appleOAuth, &AppleOAuth::cancelled, this, [this] {
            qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in cancelled");
            emit appleSignInCancelled();
        });
    }
    // The service itself opens the Apple page, so the flow starts at the current server.
    m_appleOAuth->start(m_baseUrl);
}

// Does nothing before the first start, when there is no flow object. No signal is emitted here;
// googleSignInCancelled comes from the handler of the flow's own cancelled signal.
void ApiClient::cancelGoogleSignIn()
{
    if (m_googleOAuth)
        m_googleOAuth->cancel();
}

void ApiClient::cancelAppleSignIn()
{
    if (m_appleOAuth)
        m_appleOAuth->cancel();
}

void ApiClient::signInWithGoogleToken(const QString &idToken)
{
    QJsonObject body{{QStringLiteral("id_token"), idToken}};
    QNetworkReply *reply =
        send("POST", QStringLiteral("/v1/auth/oauth/google"), "auth.oauth.google", kAuthTimeoutMs, false, &body);
    // With false for the two-factor step, a totp_required answer ends in loginFailed and not in
    // totpRequired. The Apple sign-in does the same.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { finishSignIn(reply, QStringLiteral("google sign in failed code=\"%1\""), false); });
}

void ApiClient::finishAppleSignIn(const QString &code)
{
    QJsonObject body{{QStringLiteral("code"), code}};
    QNetworkReply *reply = send("POST", QStringLiteral("/v1/auth/oauth/apple/finish"), "auth.oauth.apple.finish",
                                kAuthTimeoutMs, false, &body);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { finishSignIn(reply, QStringLiteral("apple sign in failed code=\"%1\""), false); });
}

// Each reply ends in exactly one of loginSucceeded, totpRequired or loginFailed. The failedLine
// text must contain %1, which takes the error code.
void ApiClient::finishSignIn(QNetworkReply *reply, const QString &failedLine, bool twoFactorStep)
{
    reply->deleteLater();
    const QByteArray body = readBody(reply);
    ReplyOutcome outcome = evaluateReply(reply, body);
    // A rejected password must not sign anybody out: no session check here.
    if (outcome.ok && parseUser(body, outcome.error))
        return;
    // When the reply is ok but parseUser rejects it, outcome.ok is still true, so this branch is
    // skipped. For example, a successful reply without access_token falls through to loginFailed
    // with the invalid_response code that parseUser wrote into outcome.error.
    if (!outcome.ok && twoFactorStep && isTotpRequired(outcome.error)) {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("two-factor authentication required");
        emit totpRequired();
        return;
    }
    qCWarning(logger::lcAuth).noquote() << failedLine.arg(codeOrDash(outcome.error));
    emit loginFailed(outcome.error);
}

// Gaps do not fail the conversion: an id that cannot be used becomes 0 and a text that is absent
// or not a string becomes empty. Callers check first that the user value is an object.
ApiClient::UserFull ApiClient::userFromJson(const QJsonObject &object)
{
    UserFull user;
    user.id = accountreply::intOr(object.value(QLatin1String("id")), 0);
    user.firstname = object.value(QLatin1String("firstname")).toString();
    user.lastname = object.value(QLatin1String("lastname")).toString();
    user.email = object.value(QLatin1String("email")).toString();
    user.avatar_url = object.value(QLatin1String("avatar_url")).toString();
    return user;
}

// True means that loginSucceeded has already been emitted. On false nothing was stored, and error
// has a new kind and code while its other fields stay as evaluateReply left them.
bool ApiClient::parseUser(const QByteArray &body, Error &error)
{
    const QJsonObject data = replyData(body);
    const QString token = data.value(QLatin1String("access_token")).toString();
    const QJsonValue user = data.value(QLatin1String("user"));
    // A success without a session is no sign-in: the held token and user stay.
    if (token.isEmpty() || !user.isObject()) {
        error.kind = Error::Kind::ServerError;
        error.code = QStringLiteral("invalid_response");
        return false;
    }
    const UserFull signedIn = userFromJson(user.toObject());
    // Token and user are stored before the signal, so a slot that reads savedUser() or sends an
    // account request at once works with the new account.
    setAccessToken(token);
    saveUser(signedIn);
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("sign in succeeded");
    emit loginSucceeded(signedIn);
    return true;
}

// Empty values are written too, so a field that the new account lacks does not keep the value of
// the previous one.
void ApiClient::saveUser(const UserFull &user)
{
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(accountkeys::kUserId, user.id);
    settings.setValue(accountkeys::kUserFirstname, user.firstname);
    settings.setValue(accountkeys::kUserLastname, user.lastname);
    settings.setValue(accountkeys::kUserEmail, user.email);
    settings.setValue(accountkeys::kUserAvatarUrl, user.avatar_url);
    settings::commit(settings);
}

// With nothing saved the result has id 0 and empty texts; there is no separate sign of failure.
ApiClient::UserFull ApiClient::savedUser()
{
    settings::holdParsedFile();
    QSettings settings;
    UserFull user;
    user.id = settings.value(accountkeys::kUserId, 0).toInt();
    user.firstname = settings.value(accountkeys::kUserFirstname).toString();
    user.lastname = settings.value(accountkeys::kUserLastname).toString();
    user.email = settings.value(accountkeys::kUserEmail).toString();
    user.avatar_url = settings.value(accountkeys::kUserAvatarUrl).toString();
    return user;
}

void ApiClient::clearSavedUser()
{
    settings::holdParsedFile();
    QSettings settings;
    // Given an empty key, remove() drops all keys of the current group. The group must therefore
    // be open at that point, or the whole settings would be erased.
    settings.beginGroup(accountkeys::kUserGroup);
    settings.remove(QString());
    settings.endGroup();
    settings::commit(settings);
}

void ApiClient::fetchMe()
{
    qCDebug(logger::lcAuth).noquote() << QStringLiteral("fetching account info");
    QNetworkReply *reply = send("GET", QStringLiteral("/v1/account/me"), "account.me", kAuthTimeoutMs, true);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray body = readBody(reply);
        ReplyOutcome outcome = evaluateReply(reply, body);
        // Taken before the verdict is known but used only when the reply is ok. A reply that is ok
        // but lacks the user is turned into a failure below, so both kinds leave through the same
        // branch.
        const QJsonValue user = replyData(body).value(QLatin1String("user"));
        if (outcome.ok && !user.isObject()) {
            // A reply without the user never replaces the saved one.
            outcome.ok = false;
            outcome.error.kind = Error::Kind::ServerError;
            outcome.error.code = QStringLiteral("invalid_response");
        }
        if (!outcome.ok) {
            // No session check: an expired session is noticed by the next request
            // that runs it.
            qCDebug(logger::lcAuth).noquote()
                << QStringLiteral("fetch account info failed (ignored) code=\"%1\"").arg(codeOrDash(outcome.error));
            emit meFailed(outcome.error);
            return;
        }
        const UserFull fetched = userFromJson(user.toObject());
        // Saved before the signal, so that a slot of meFetched finds the same user in the
        // settings.
        saveUser(fetched);
        emit meFetched(fetched);
    });
}

// The local sign-out does not wait for the service. Token and user are cleared and loggedOut is
// emitted before this returns, whether the request later succeeds, fails or was skipped.
void ApiClient::logout()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("signing out");
    if (m_reachable) {
        // Composed while the token is still held; the answer is never read, so it
        // changes no verdict.
        QNetworkRequest request =
            prepareRequest(QUrl(m_baseUrl + QStringLiteral("/v1/auth/logout"), QUrl::TolerantMode));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        authorize(request);
        tagRequest(request, "POST", "auth.logout", kAuthTimeoutMs);
        QNetworkReply *reply = net::HttpClient::instance()->manager()->post(request, QByteArray());
        // The reply is its own context object, so its deletion does not depend on this ApiClient
        // still existing when the answer comes.
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("logout request sent");
    } else {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("backend unreachable, skipping logout request");
    }
    clearAccessToken();
    clearSavedUser();
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("signed out");
    emit loggedOut();
}
