/*
 * Tests ApiClient's sign-in and session handling end to end over local HTTP. Each test gets a new
 * account service double, a Google token server, a fake browser and a client pointed at them, and
 * cleanup() then wipes the stored session. Tests start an action on the client, wait on its
 * signals, and then check three places: the error or user carried by the signal, the requests the
 * double received, and the token and user in QSettings. Since the settings outlive a client, they
 * also show whether a failed attempt left an earlier session alone.
 */
#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrlQuery>

#include "account/accountkeys.h"
#include "account/apiclient.h"
#include "errorkind.h"
#include "fakebrowser.h"
#include "logger/logger.h"
#include "support/eventdrain.h"
#include "support/accountservicedouble.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::ReplyFault;
using Kind = ApiClient::Error::Kind;
using UserFull = ApiClient::UserFull;

namespace {

// Which of the three login signals a row expects: loginSucceeded, totpRequired or loginFailed.
enum class Outcome {
    Succeeded,
    TwoFactor,
    Failed
};

// init() plants these values in the doubles, and secretsStayOutOfTheLog() later searches the log
// for them.
const QString kGoogleIdToken = QStringLiteral("google-id-token-for-viewer");
const QString kAppleCode = QStringLiteral("apple-handoff-code-1");
const QString kTotpEmail = QStringLiteral("guarded@example.com");
const QString kTotpPassword = QStringLiteral("pw-Guarded-42");
const QString kTotpCode = QStringLiteral("987654");

// Reads through a new QSettings, so tests see what was stored and not what the client holds in
// memory.
QString storedToken()
{
    return QSettings().value(accountkeys::kAccessToken).toString();
}

// QJsonObject returns its keys sorted, so expected lists must be in alphabetical order, whatever
// order the client wrote them in.
QStringList bodyKeys(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object().keys();
}

} // namespace

// Lets Outcome be used as a test data column, which travels through QVariant.
Q_DECLARE_METATYPE(Outcome)

// Sign-in by e-mail (with the two-factor step), by Google and by Apple through a fake
// browser, the token and user in the settings file, the account fetch and sign-out.
class TestApiClientAuth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void login_data();
    void login();
    void successWithoutSessionSignsNobodyIn_data();
    void successWithoutSessionSignsNobodyIn();
    void userIdMustBeAnIntegralNumber_data();
    void userIdMustBeAnIntegralNumber();
    void tokenAndUserInSettings();
    void fetchMe_data();
    void fetchMe();
    void logoutWhileReachable();
    void logoutWhileUnreachable();
    void googleSignIn();
    void appleSignIn();
    void browserFailuresAndCancels();
    void secretsStayOutOfTheLog();

private:
    std::unique_ptr<ApiClient> makeClient(int appleTimeoutMs = 300000);
    void seedSignedInState();

    testsupport::TestEnvironment m_env;
    // Members are destroyed in reverse order, so the client goes before the browser and servers it
    // works with, the same order as in cleanup().
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<testsupport::LocalHttpServer> m_google;
    std::unique_ptr<FakeBrowser> m_browser;
    std::unique_ptr<ApiClient> m_client;
};

void TestApiClientAuth::initTestCase()
{
    // Trace lines on, so that the log check also sees every request and response line.
    QSettings settings;
    settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
    settings.sync();
    logger::init();
}

// Qt Test runs this before every test function and every data row, so request counts start at zero
// and faults or routes set by one row don't reach the next.
void TestApiClientAuth::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    AccountServiceDouble::User guarded;
    guarded.id = 2;
    guarded.email = kTotpEmail;
    guarded.password = kTotpPassword;
    guarded.firstname = QStringLiteral("Gus");
    guarded.totpCode = kTotpCode;
    m_service->addUser(guarded);
    m_service->setGoogleIdToken(kGoogleIdToken);
    m_service->setAppleCode(kAppleCode);

    m_google = std::make_unique<testsupport::LocalHttpServer>();
    QVERIFY(m_google->listen());
    // Whatever code the browser brings back, this endpoint answers with the ID token that the
    // service double was told to accept.
    m_google->route(
        "POST", QStringLiteral("/token"),
        HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("id_token"), kGoogleIdToken}}).toJson()));
    m_browser = std::make_unique<FakeBrowser>();
    m_client = makeClient();
}

void TestApiClientAuth::cleanup()
{
    // The client goes first, while its servers still exist, and the stored session is removed
    // last, so nothing the client writes before its end can reach the next test.
    m_client.reset();
    m_browser.reset();
    m_google.reset();
    m_service.reset();
    QSettings settings;
    // Only the auth group is dropped; the trace setting from initTestCase() has to last for the
    // whole run.
    settings.remove(QStringLiteral("auth"));
}

// Builds a client against the current doubles, so m_service and m_google must already be
// listening. Tests also call it to replace m_client, either to mimic a restart or to shorten
// Apple's time-out. The default of 300000 ms is five minutes, far longer than a test waits.
std::unique_ptr<ApiClient> TestApiClientAuth::makeClient(int appleTimeoutMs)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = m_service->baseUrl();
    // The key ring comes from the double that answers the requests, so the client can accept its
    // replies; the unverified fault covers the case where it can't.
    config.keyRing = m_service->keyRing();
    config.transferTimeoutMs = 3000;
    config.google.authorizationEndpoint = m_google->url(QStringLiteral("/auth"));
    config.google.tokenEndpoint = m_google->url(QStringLiteral("/token"));
    config.google.clientId = QStringLiteral("test-client");
    config.google.clientSecret = QStringLiteral("test-client-secret-xyz");
    config.apple.timeoutMs = appleTimeoutMs;
    return std::make_unique<ApiClient>(config);
}

// Leaves an earlier session behind: a token the double never issued and user id 99, which belongs
// to neither test account. If both are still there afterwards, the attempt changed nothing.
void TestApiClientAuth::seedSignedInState()
{
    m_client->setAccessToken(QStringLiteral("earlier-token"));
    UserFull earlier;
    earlier.id = 99;
    earlier.email = QStringLiteral("earlier@example.com");
    ApiClient::saveUser(earlier);
}

// Each row is one login attempt with the reply fault to inject. The kind, status, errorCode and
// userText columns are compared for Failed rows alone; in the other rows they are fillers, which
// is why a successful login can list Unreachable.
void TestApiClientAuth::login_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("code");
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("userText");

    const QString viewer = QStringLiteral("viewer@example.com");
    const QString secret = QStringLiteral("secret");
    // A default fault leaves the double's normal answer in place, so login() can inject the column
    // without a special case.
    const ReplyFault none;
    QTest::newRow("signed in") << viewer << secret << QString() << none << Outcome::Succeeded << Kind::Unreachable
                               << 200 << QString() << QString();
    QTest::newRow("wrong password") << viewer << QStringLiteral("nope") << QString() << none << Outcome::Failed
                                    << Kind::ClientError << 401 << QStringLiteral("invalid_credentials")
                                    << QStringLiteral("Invalid email or password.");
    QTest::newRow("two-factor asked") << kTotpEmail << kTotpPassword << QString() << none << Outcome::TwoFactor
                                      << Kind::ClientError << 401 << QStringLiteral("totp_required") << QString();
    QTest::newRow("two-factor accepted") << kTotpEmail << kTotpPassword << kTotpCode << none << Outcome::Succeeded
                                         << Kind::Unreachable << 200 << QString() << QString();
    QTest::newRow("two-factor refused") << kTotpEmail << kTotpPassword << QStringLiteral("000000") << none
                                        << Outcome::Failed << Kind::ClientError << 401 << QStringLiteral("totp_invalid")
                                        << QStringLiteral("That two-factor code isn't right.");
    // Asking for the second factor takes status 401 as well as the code. The same code with 403 is
    // an ordinary failure, with the general text because the reply has no message.
    QTest::newRow("two-factor code in another status")
        << viewer << secret << QString() << ReplyFault::error(403, QStringLiteral("totp_required")) << Outcome::Failed
        << Kind::ClientError << 403 << QStringLiteral("totp_required")
        << QStringLiteral("Something went wrong. Please try again.");
    QTest::newRow("e-mail not verified") << viewer << secret << QString()
                                         << ReplyFault::error(403, QStringLiteral("email_not_verified"))
                                         << Outcome::Failed << Kind::ClientError << 403
                                         << QStringLiteral("email_not_verified")
                                         << QStringLiteral("Please verify your email address before signing in.");
    // For a client error whose code has no text of its own here, the service's message reaches the
    // user; compare the server error row, where it is dropped.
    QTest::newRow("service message shown")
        << viewer << secret << QString()
        << ReplyFault::error(429, QStringLiteral("rate_limited"), QStringLiteral("Too many attempts."))
        << Outcome::Failed << Kind::ClientError << 429 << QStringLiteral("rate_limited")
        << QStringLiteral("Too many attempts.");
    // A session code in reply to a login says nothing about the stored session, so it must come
    // out as loginFailed. login() checks for every row that sessionInvalidated stays silent.
    QTest::newRow("session code does not sign out")
        << viewer << secret << QString() << ReplyFault::error(401, QStringLiteral("session_revoked")) << Outcome::Failed
        << Kind::ClientError << 401 << QStringLiteral("session_revoked")
        << QStringLiteral("Your session has expired. Please sign in again.");
    // The message "ignored" must not show up: for a 500 the user gets the fixed server text,
    // though the code is still passed on.
    QTest::newRow("server error") << viewer << secret << QString()
                                  << ReplyFault::error(500, QStringLiteral("boom"), QStringLiteral("ignored"))
                                  << Outcome::Failed << Kind::ServerError << 500 << QStringLiteral("boom")
                                  << QStringLiteral("The server ran into a problem. Please try again in a moment.");
    QTest::newRow("maintenance") << viewer << secret << QString() << ReplyFault::edgeOnly() << Outcome::Failed
                                 << Kind::Maintenance << 503 << QString()
                                 << QStringLiteral(
                                        "The service is briefly down for maintenance. Please try again shortly.");
    // The status is 200, yet the kind is Unreachable: a reply that can't be verified is treated as
    // if the server had not been reached.
    QTest::newRow("unverified server") << viewer << secret << QString() << ReplyFault::unverified() << Outcome::Failed
                                       << Kind::Unreachable << 200 << QString()
                                       << QStringLiteral(
                                              "Couldn't reach the server. Check your connection and try again.");
}

// Runs one attempt over an existing session and checks the signal, the request sent and the stored
// session. Success must replace the earlier token and user; the other two outcomes must keep both.
void TestApiClientAuth::login()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, code);
    QFETCH(ReplyFault, fault);
    QFETCH(Outcome, outcome);
    QFETCH(Kind, kind);
    QFETCH(int, status);
    QFETCH(QString, errorCode);
    QFETCH(QString, userText);

    seedSignedInState();
    m_service->injectFault("POST", QStringLiteral("/v1/auth/login"), fault);
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    QSignalSpy totp(m_client.get(), &ApiClient::totpRequired);
    QSignalSpy invalidated(m_client.get(), &ApiClient::sessionInvalidated);
    m_client->login(email, password, code);
    // Waits for whichever signal comes first, then drains the event loop and counts again, so a
    // second, contradicting signal is caught too.
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count() + totp.count(), 1, testsupport::workWaitMs());
    testsupport::drainEvents();
    QCOMPARE(succeeded.count() + failed.count() + totp.count(), 1);
    QCOMPARE(invalidated.count(), 0);

    const HttpRequest request = m_service->requests(QStringLiteral("/v1/auth/login")).last();
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    // The seeded token must not be sent: a login request carries no authorization, even when a
    // session is stored.
    QVERIFY(request.header("authorization").isEmpty());
    // The two-factor key is left out altogether when there is no code, instead of being sent
    // empty.
    QStringList expectedKeys{QStringLiteral("email"), QStringLiteral("password")};
    if (!code.isEmpty())
        expectedKeys << QStringLiteral("totp_code");
    QCOMPARE(bodyKeys(request), expectedKeys);

    switch (outcome) {
    case Outcome::Succeeded: {
        QCOMPARE(succeeded.count(), 1);
        const UserFull user = succeeded.first().first().value<UserFull>();
        // Looked up by the id that came back, so the same checks serve both the viewer and the
        // guarded account.
        const AccountServiceDouble::User expected = m_service->user(user.id);
        QVERIFY(user.id > 0);
        QCOMPARE(user.email, expected.email);
        QCOMPARE(user.firstname, expected.firstname);
        QCOMPARE(user.lastname, expected.lastname);
        QCOMPARE(user.avatar_url, expected.avatarUrl);
        // The seeded token is unknown to the double, so this fails if the new one was not stored.
        QVERIFY(m_service->isTokenActive(storedToken()));
        QCOMPARE(ApiClient::savedUser().id, user.id);
        QCOMPARE(ApiClient::savedUser().email, user.email);
        QCOMPARE(ApiClient::savedUser().avatar_url, user.avatar_url);
        // Returns early because the checks after the switch expect the earlier session to be
        // intact.
        return;
    }
    case Outcome::TwoFactor: QCOMPARE(totp.count(), 1); break;
    case Outcome::Failed: {
        QCOMPARE(failed.count(), 1);
        const auto error = failed.first().first().value<ApiClient::Error>();
        QCOMPARE(error.kind, kind);
        QCOMPARE(error.httpStatus, status);
        QCOMPARE(error.code, errorCode);
        QCOMPARE(ApiClient::errorMessage(error), userText);
        break;
    }
    }
    // A failed or unfinished sign-in leaves the session as it was.
    QCOMPARE(storedToken(), QStringLiteral("earlier-token"));
    QCOMPARE(ApiClient::savedUser().id, 99);
}

// Bodies that arrive with status 200 but lack a usable session. The first three have a proper user
// and a missing, empty or non-text token; the next two have a token but no user object; the last
// is not JSON at all.
void TestApiClientAuth::successWithoutSessionSignsNobodyIn_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray user = R"("user":{"id":1,"email":"viewer@example.com"})";
    QTest::newRow("no token") << QByteArray("{\"data\":{" + user + "}}");
    QTest::newRow("empty token") << QByteArray("{\"data\":{\"access_token\":\"\"," + user + "}}");
    QTest::newRow("token not text") << QByteArray("{\"data\":{\"access_token\":42," + user + "}}");
    QTest::newRow("no user") << QByteArray(R"({"data":{"access_token":"tok-new"}})");
    QTest::newRow("user not an object") << QByteArray(R"({"data":{"access_token":"tok-new","user":"viewer"}})");
    QTest::newRow("not json") << QByteArray("signed in!");
}

// A success status alone must not sign anybody in. The client has to report invalid_response as a
// server error, keep the real status of 200, and leave the earlier token and user in the settings.
void TestApiClientAuth::successWithoutSessionSignsNobodyIn()
{
    QFETCH(QByteArray, body);
    seedSignedInState();
    m_service->setRoute("POST", QStringLiteral("/v1/auth/login"),
                        [body](const HttpRequest &) { return HttpResponse::json(body); });
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    m_client->login(QStringLiteral("viewer@example.com"), QStringLiteral("secret"));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(succeeded.count(), 0);
    const auto error = failed.first().first().value<ApiClient::Error>();
    QCOMPARE(error.code, QStringLiteral("invalid_response"));
    QCOMPARE(error.kind, Kind::ServerError);
    QCOMPARE(error.httpStatus, 200);
    // The reply did come from the service, unlike the browser failures further down, where this
    // flag is false.
    QVERIFY(error.fromBackend);
    QCOMPARE(ApiClient::errorMessage(error),
             QStringLiteral("The server ran into a problem. Please try again in a moment."));
    QCOMPARE(storedToken(), QStringLiteral("earlier-token"));
    QCOMPARE(ApiClient::savedUser().id, 99);
}

void TestApiClientAuth::userIdMustBeAnIntegralNumber_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("7") << 7;
    QTest::newRow("integral double") << QByteArray("7.0") << 7;
    QTest::newRow("string of digits") << QByteArray("\"7\"") << 0;
    QTest::newRow("fraction") << QByteArray("7.5") << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << 0;
}

// A bad id or name does not fail the sign-in: loginSucceeded still comes, with the default value
// in that field. The reply also sends firstname as the number 5, which must turn into an empty
// string.
void TestApiClientAuth::userIdMustBeAnIntegralNumber()
{
    QFETCH(QByteArray, id);
    QFETCH(int, expected);
    m_service->setRoute("POST", QStringLiteral("/v1/auth/login"), [id](const HttpRequest &) {
        return HttpResponse::json(R"({"data":{"access_token":"tok-x","user":{"id":)" + id
                                  + R"(,"firstname":5,"email":"a@b.c"}}})");
    });
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    m_client->login(QStringLiteral("a@b.c"), QStringLiteral("pw"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, testsupport::workWaitMs());
    const UserFull user = succeeded.first().first().value<UserFull>();
    QCOMPARE(user.id, expected);
    QCOMPARE(user.firstname, QString()); // not a string
    QCOMPARE(user.email, QStringLiteral("a@b.c"));
}

// Checks the stored form itself, using literal key names so that a renamed key fails here;
// sessions already on disk could not be read back under a new name.
void TestApiClientAuth::tokenAndUserInSettings()
{
    UserFull user;
    user.id = 5;
    user.firstname = QStringLiteral("Ada");
    // A letter outside ASCII, to show that the settings file keeps it intact.
    user.lastname = QStringLiteral("Ł");
    user.email = QStringLiteral("ada@example.com");
    user.avatar_url = QStringLiteral("https://cdn.example/a.png");
    ApiClient::saveUser(user);
    m_client->setAccessToken(QStringLiteral("tok-abc"));
    {
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("auth/access_token")).toString(), QStringLiteral("tok-abc"));
        QCOMPARE(settings.value(QStringLiteral("auth/user/id")).toInt(), 5);
        QCOMPARE(settings.value(QStringLiteral("auth/user/lastname")).toString(), QStringLiteral("Ł"));
        QCOMPARE(settings.value(QStringLiteral("auth/user/avatar_url")).toString(), user.avatar_url);
        // The file holds an access token, so its owner must have both read and write permission,
        // and the group and others neither.
        const QFileDevice::Permissions mode = QFile::permissions(settings.fileName());
        QVERIFY(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(
            mode
                & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());
    }

    // An empty token removes the key instead of storing an empty value, and the saved user stays
    // until clearSavedUser() is called.
    m_client->setAccessToken(QString());
    QVERIFY(!QSettings().contains(QStringLiteral("auth/access_token")));
    QCOMPARE(ApiClient::savedUser().email, QStringLiteral("ada@example.com"));

    ApiClient::clearSavedUser();
    QVERIFY(QSettings().allKeys().filter(QStringLiteral("auth/user")).isEmpty());
    const UserFull cleared = ApiClient::savedUser();
    QCOMPARE(cleared.id, 0);
    QCOMPARE(cleared.email, QString());
}

// One row succeeds, one uses a token the service has revoked, and one gets a well-formed reply
// without a user. An empty errorCode marks the row that should succeed.
void TestApiClientAuth::fetchMe_data()
{
    QTest::addColumn<bool>("validToken");
    QTest::addColumn<QByteArray>("replacement"); // non-empty: the reply body instead
    QTest::addColumn<QString>("errorCode");      // empty: fetched
    QTest::newRow("restored token") << true << QByteArray() << QString();
    QTest::newRow("revoked token") << false << QByteArray() << QStringLiteral("session_revoked");
    QTest::newRow("reply without user") << true << QByteArray(R"({"data":{}})") << QStringLiteral("invalid_response");
}

// Restores a session in a new client and fetches the account. Success replaces the saved user; a
// failure keeps it, and in both cases the token stays stored.
void TestApiClientAuth::fetchMe()
{
    QFETCH(bool, validToken);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, errorCode);

    const QString token = m_service->issueToken();
    if (!validToken)
        m_service->revokeToken(token);
    if (!replacement.isEmpty()) {
        m_service->setRoute("GET", QStringLiteral("/v1/account/me"),
                            [replacement](const HttpRequest &) { return HttpResponse::json(replacement); });
    }
    // The main window hands the stored token to a fresh client at start-up.
    m_client->setAccessToken(token);
    // The old client has already written the token to the settings, so the new one can be given
    // what was stored, as after a restart.
    m_client = makeClient();
    // Neither storing a token nor building a client may send a request by itself.
    QVERIFY(m_service->requestCount() == 0);
    m_client->setAccessToken(storedToken());
    // Id 99 differs from the 1 that the service returns, which shows whether fetchMe() overwrote
    // the saved user.
    UserFull earlier;
    earlier.id = 99;
    ApiClient::saveUser(earlier);

    QSignalSpy fetched(m_client.get(), &ApiClient::meFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::meFailed);
    QSignalSpy invalidated(m_client.get(), &ApiClient::sessionInvalidated);
    m_client->fetchMe();
    QTRY_COMPARE_WITH_TIMEOUT(fetched.count() + failed.count(), 1, testsupport::workWaitMs());
    const HttpRequest request = m_service->requests(QStringLiteral("/v1/account/me")).last();
    QCOMPARE(request.header("authorization"), "Bearer " + token.toUtf8());
    // Even session_revoked is reported through meFailed alone here; the client neither announces
    // an invalid session nor drops the token.
    QCOMPARE(invalidated.count(), 0);
    QCOMPARE(storedToken(), token);
    if (errorCode.isEmpty()) {
        QCOMPARE(fetched.count(), 1);
        const UserFull user = fetched.first().first().value<UserFull>();
        QCOMPARE(user.id, 1);
        QCOMPARE(user.email, QStringLiteral("viewer@example.com"));
        QCOMPARE(ApiClient::savedUser().id, 1);
    } else {
        QCOMPARE(failed.first().first().value<ApiClient::Error>().code, errorCode);
        QCOMPARE(ApiClient::savedUser().id, 99);
    }
}

// Sign-out has a local half and a remote half. The local one is finished when logout() returns;
// the request that revokes the token on the service follows later.
void TestApiClientAuth::logoutWhileReachable()
{
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    m_client->login(QStringLiteral("viewer@example.com"), QStringLiteral("secret"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, testsupport::workWaitMs());
    // Kept aside because logout() erases the stored token, which is needed below to check the
    // request and the revocation.
    const QString token = storedToken();
    QVERIFY(m_service->isTokenActive(token));

    QSignalSpy loggedOut(m_client.get(), &ApiClient::loggedOut);
    m_client->logout();
    // Compared without waiting, so the signal has to be emitted inside the logout() call.
    QCOMPARE(loggedOut.count(), 1); // at once, whatever the service says
    QVERIFY(!QSettings().contains(QStringLiteral("auth/access_token")));
    QCOMPARE(ApiClient::savedUser().id, 0);

    QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(QStringLiteral("/v1/auth/logout")), 1, testsupport::workWaitMs());
    const HttpRequest request = m_service->requests(QStringLiteral("/v1/auth/logout")).first();
    QCOMPARE(request.method, QByteArray("POST"));
    // The request must still carry the old token, although the settings no longer hold it.
    QCOMPARE(request.header("authorization"), "Bearer " + token.toUtf8());
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    QCOMPARE(request.bodySize, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->isTokenActive(token), testsupport::workWaitMs());
}

// With the service known to be unreachable, sign-out still clears the local session but sends no
// request.
void TestApiClientAuth::logoutWhileUnreachable()
{
    m_client->setAccessToken(m_service->issueToken());
    m_service->injectFault("*", QStringLiteral("/v1/"), ReplyFault::unverified());
    QSignalSpy failed(m_client.get(), &ApiClient::meFailed);
    QSignalSpy reachable(m_client.get(), &ApiClient::backendReachable);
    // This fetch exists to fail: its unverified reply is what makes isReachable() false before the
    // sign-out.
    m_client->fetchMe();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QVERIFY(!m_client->isReachable());

    QSignalSpy loggedOut(m_client.get(), &ApiClient::loggedOut);
    m_client->logout();
    QCOMPARE(loggedOut.count(), 1);
    QVERIFY(!QSettings().contains(QStringLiteral("auth/access_token")));
    // A request that should not be sent gives no signal to wait for, so a stray one gets 100 ms to
    // arrive before the count is checked.
    QTest::qWait(100);
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/logout")), 0);
    QCOMPARE(reachable.count(), 0);
}

// Follows the whole Google flow: consent page, redirect to the listener, token exchange with the
// Google double, then the ID token to the account service. The second half repeats it with an ID
// token the service refuses.
void TestApiClientAuth::googleSignIn()
{
    QSignalSpy completed(m_client.get(), &ApiClient::googleSignInBrowserCompleted);
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    // Separate spies can count signals but not order them. This list shows that the browser step
    // is reported before the sign-in.
    QStringList order;
    connect(m_client.get(), &ApiClient::googleSignInBrowserCompleted, this,
            [&] { order << QStringLiteral("browser"); });
    connect(m_client.get(), &ApiClient::loginSucceeded, this, [&] { order << QStringLiteral("signed in"); });

    // A second start restarts the one flow object: the first tab finds no listener.
    m_browser->follow = true;
    m_client->startGoogleSignIn();
    m_client->startGoogleSignIn();
    // Two starts opened two tabs, but the client must own a single flow object, and so only one
    // sign-in may come out of it.
    QCOMPARE(m_client->findChildren<GoogleOAuth *>().size(), 1);
    QCOMPARE(m_browser->opened().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, testsupport::workWaitMs());
    // Leaves time for the abandoned first tab to cause a second signal before the exact counts are
    // checked.
    QTest::qWait(50);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(order, (QStringList{QStringLiteral("browser"), QStringLiteral("signed in")}));
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/oauth/google")), 1);
    const HttpRequest exchange = m_service->requests(QStringLiteral("/v1/auth/oauth/google")).first();
    // The service gets the ID token and nothing else from the exchange with Google.
    QCOMPARE(bodyKeys(exchange), QStringList{QStringLiteral("id_token")});
    QVERIFY(m_service->isTokenActive(storedToken()));
    QCOMPARE(ApiClient::savedUser().email, QStringLiteral("viewer@example.com"));

    // An ID token the service does not accept.
    m_google->route("POST", QStringLiteral("/token"), HttpResponse::json(R"({"id_token":"unknown-token"})"));
    // The browser still follows, so the Google part passes and the refusal comes from the account
    // service: status 401, with fromBackend set.
    m_client->startGoogleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    const auto error = failed.first().first().value<ApiClient::Error>();
    QCOMPARE(error.code, QStringLiteral("invalid_token"));
    QCOMPARE(error.httpStatus, 401);
    QVERIFY(error.fromBackend);
}

// Apple's flow runs through the account service: its start page redirects to the local listener
// with a code, which the client trades for a session at the finish endpoint.
void TestApiClientAuth::appleSignIn()
{
    QSignalSpy completed(m_client.get(), &ApiClient::appleSignInBrowserCompleted);
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    m_browser->follow = true; // loads the service's start page, which redirects to the listener
    m_client->startAppleSignIn();
    QCOMPARE(m_browser->opened().size(), 1);
    const QUrl start = m_browser->opened().first();
    QCOMPARE(start.toString(QUrl::RemoveQuery), m_service->baseUrl() + QStringLiteral("/v1/auth/oauth/apple/start"));
    // A missing or non-numeric value converts to 0, so this one check covers both.
    QVERIFY(QUrlQuery(start).queryItemValue(QStringLiteral("rport")).toInt() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, testsupport::workWaitMs());
    QCOMPARE(completed.count(), 1);
    // The page reaches the browser independently of the sign-in's own signals.
    QTRY_VERIFY_WITH_TIMEOUT(m_browser->lastPage.contains("You're signed in"), testsupport::workWaitMs());
    const HttpRequest finish = m_service->requests(QStringLiteral("/v1/auth/oauth/apple/finish")).first();
    // The code must reach the finish endpoint exactly as the browser delivered it.
    QCOMPARE(QJsonDocument::fromJson(finish.body).object().value(QStringLiteral("code")).toString(), kAppleCode);
    QVERIFY(m_service->isTokenActive(storedToken()));
}

// Walks through the ways a browser sign-in can end without a session: cancelled by the program,
// declined at the provider, failed at the provider, and timed out. Cancels have their own signals;
// real failures come through loginFailed.
void TestApiClientAuth::browserFailuresAndCancels()
{
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    QSignalSpy googleCancelled(m_client.get(), &ApiClient::googleSignInCancelled);
    QSignalSpy appleCancelled(m_client.get(), &ApiClient::appleSignInCancelled);

    // Nothing to cancel yet.
    m_client->cancelGoogleSignIn();
    m_client->cancelAppleSignIn();
    QCOMPARE(googleCancelled.count() + appleCancelled.count(), 0);

    // The browser does not follow links yet, so the flow stays open until it is cancelled, and the
    // signal must come within that call.
    m_client->startGoogleSignIn();
    m_client->cancelGoogleSignIn();
    QCOMPARE(googleCancelled.count(), 1);
    m_client->startAppleSignIn();
    m_client->cancelAppleSignIn();
    QCOMPARE(appleCancelled.count(), 1);

    m_browser->follow = true;
    // Declining consent counts as a cancel and not an error, so the Google count goes from 1 to 2.
    m_browser->error = QStringLiteral("access_denied");
    m_client->startGoogleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(googleCancelled.count(), 2, testsupport::workWaitMs());

    // Any failure reported by the steps above would already be in this spy, so reaching exactly 1
    // also shows that none of them was.
    m_browser->error = QStringLiteral("server_error");
    m_client->startGoogleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    auto error = failed.last().first().value<ApiClient::Error>();
    QCOMPARE(error.kind, Kind::ClientError);
    QCOMPARE(error.code, QStringLiteral("oauth_failed"));
    // No request to the account service failed here, hence status 0 and fromBackend false. Since
    // the redirect has no description, the provider's error code serves as the message.
    QCOMPARE(error.httpStatus, 0);
    QVERIFY(!error.fromBackend);
    QCOMPARE(error.message, QStringLiteral("server_error"));
    QCOMPARE(ApiClient::errorMessage(error), QStringLiteral("server_error"));

    // Apple's flow gives up after its time-out.
    m_browser->follow = false;
    // Replacing the client ends the one the first spies were watching, so the time-out needs a spy
    // of its own. With nobody following the page, the 100 ms run out.
    m_client = makeClient(100);
    QSignalSpy appleFailed(m_client.get(), &ApiClient::loginFailed);
    m_client->startAppleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(appleFailed.count(), 1, testsupport::workWaitMs());
    error = appleFailed.first().first().value<ApiClient::Error>();
    QCOMPARE(error.code, QStringLiteral("oauth_failed"));
    QCOMPARE(error.message, QStringLiteral("Sign in timed out. Please try again."));
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/oauth/apple/finish")), 0);
}

// Runs every flow that handles a secret, collecting the values as they appear, then searches all
// log lines written meanwhile. Tracing was switched on in initTestCase(), so request and response
// lines are searched too.
void TestApiClientAuth::secretsStayOutOfTheLog()
{
    // Marks where this test's entries begin, leaving out those of earlier tests.
    const qsizetype from = logger::entries().size();
    QSignalSpy succeeded(m_client.get(), &ApiClient::loginSucceeded);
    QSignalSpy totp(m_client.get(), &ApiClient::totpRequired);
    QStringList secrets{kTotpPassword,
                        kTotpCode,
                        kGoogleIdToken,
                        kAppleCode,
                        m_browser->code,
                        QStringLiteral("test-client-secret-xyz"),
                        QStringLiteral("Parental-Pass-77")};

    // The first attempt has no code and stops at the two-factor question; the second supplies it
    // and signs in.
    m_client->login(kTotpEmail, kTotpPassword);
    QTRY_COMPARE_WITH_TIMEOUT(totp.count(), 1, testsupport::workWaitMs());
    m_client->login(kTotpEmail, kTotpPassword, kTotpCode);
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, testsupport::workWaitMs());
    // Each sign-in replaces the stored token, so it has to be collected before the next flow
    // starts.
    secrets << storedToken();

    m_browser->follow = true;
    m_client->startGoogleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 2, testsupport::workWaitMs());
    secrets << storedToken();
    // The code verifier is made afresh by the client, so it is read from the form that the token
    // endpoint received.
    const QUrlQuery form(QString::fromUtf8(m_google->requests(QStringLiteral("/token")).first().body));
    secrets << form.queryItemValue(QStringLiteral("code_verifier"));
    // Has to be read before the Apple flow starts, because that opens another URL and last() would
    // then return that one.
    secrets << QUrlQuery(m_browser->opened().last()).queryItemValue(QStringLiteral("state"));

    m_client->startAppleSignIn();
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 3, testsupport::workWaitMs());
    secrets << storedToken();

    QSignalSpy emailed(m_client.get(), &ApiClient::parentalPasswordEmailSent);
    m_client->sendParentalPasswordEmail(QStringLiteral("Parental-Pass-77"));
    QTRY_COMPARE_WITH_TIMEOUT(emailed.count(), 1, testsupport::workWaitMs());
    m_client->logout();
    QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(QStringLiteral("/v1/auth/logout")), 1, testsupport::workWaitMs());
    // Gives the log lines for the sign-out reply time to be written before the entries are copied.
    QTest::qWait(50);

    const QList<logger::Entry> entries = logger::entries().mid(from);
    // Without a minimum number of entries, a log that recorded nothing would pass the search.
    QVERIFY(entries.size() > 20);
    bool sawTrace = false;
    for (const logger::Entry &entry : entries) {
        sawTrace = sawTrace || entry.message.startsWith(QStringLiteral("request endpoint=auth.login"));
        for (const QString &secret : std::as_const(secrets)) {
            // Every string contains the empty one, so a secret that was not captured would fail
            // the next check with a misleading message; this names the real cause.
            QVERIFY2(!secret.isEmpty(), "every secret is known");
            QVERIFY2(!entry.message.contains(secret), qPrintable(entry.message));
        }
    }
    // Shows that tracing really was on; otherwise the search would have missed the lines most
    // likely to carry a secret.
    QVERIFY(sawTrace);
}

QTEST_MAIN(TestApiClientAuth)
#include "tst_apiclientauth.moc"
