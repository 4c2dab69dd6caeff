/*
 * Drives an AccountServiceDouble over HTTP and checks what a client would see of it: status,
 * signed body, marker headers and redirects. Before each test function or data row, init puts a
 * new service in place, so sessions, faults and routes do not pass from one to the next. call
 * sends one request, waits for the reply and packs it into an Answer; the tests compare that with
 * their expectations and with what the service object itself reports. The last two tests also
 * carry a saved state into a second service, which takes the place of the first.
 */
#include <sodium.h>

#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "support/accountservicedouble.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::ReplyFault;

namespace {

// What the tests need of a reply, copied out so that it outlives the QNetworkReply. The status
// stays 0 when no HTTP answer came.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray signature;
    // Set when the header is there, whatever its value; the same goes for edge.
    bool backend = false;
    bool edge = false;
    QByteArray location;
    // A body that is not a JSON object gives an empty object, so lookups in it find nothing
    // instead of failing.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // The member at a slash-separated path of the body ("data/user/email").
    QJsonValue at(const char *path) const
    {
        // Descends one key at a time. A missing member becomes an empty object at the next step,
        // so a wrong path ends in an undefined value, whose toString() is empty.
        QJsonValue value = json();
        for (const QByteArray &key : QByteArray(path).split('/'))
            value = value.toObject().value(QLatin1String(key));
        return value;
    }
};

} // namespace

class TestAccountServiceDouble : public QObject {
    Q_OBJECT

private slots:
    void init();
    void repliesAreSignedWithTheRunTimeKey();
    void signIn_data();
    void signIn();
    void sessionLifecycle();
    void identityProviders();
    void acknowledgements();
    void faultsAndRoutes();
    void stateCarriesSessionsToAnotherService();
    void malformedStateChangesNothing_data();
    void malformedStateChangesNothing();

private:
    // Blocks until the reply has finished or the wait runs out. A null body sends neither content
    // nor content type, and an empty token sends no Authorization header.
    Answer call(const QByteArray &method, const QString &path, const QJsonObject *body = nullptr,
                const QString &token = QString());

    // Declared first, so it is set up before the service and the network manager and torn down
    // after them.
    testsupport::TestEnvironment m_env;
    std::unique_ptr<AccountServiceDouble> m_service;
    QNetworkAccessManager m_manager;
};

// listen() has to succeed before call can be used, because call builds its URLs from baseUrl().
// When the check fails, Qt Test does not run the test function.
void TestAccountServiceDouble::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
}

Answer TestAccountServiceDouble::call(const QByteArray &method, const QString &path, const QJsonObject *body,
                                      const QString &token)
{
    QNetworkRequest request(QUrl(m_service->baseUrl() + path));
    // Redirects are handed back rather than followed, so that identityProviders can read the 302
    // and its Location.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QByteArray payload;
    // A pointer tells an empty object from no body at all: sessionLifecycle sends {} as JSON,
    // while the null body in acknowledgements is answered with 415.
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        payload = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    QNetworkReply *reply =
        body ? m_manager.sendCustomRequest(request, method, payload) : m_manager.sendCustomRequest(request, method);
    // The reply finishes from the event loop, which only wait() starts here, so the spy is in
    // place before the signal can come.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(testsupport::workWaitMs());
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.signature = reply->rawHeader("X-Body-Signature");
    answer.backend = reply->hasRawHeader("X-Backend");
    answer.edge = reply->hasRawHeader("X-Ombrix-Edge");
    answer.location = reply->rawHeader("Location");
    reply->deleteLater();
    return answer;
}

// Takes the signature header apart by hand as a compact JWS: three base64url parts, the hash of
// the body in the second, and an Ed25519 signature over the first two, checked with the public key
// of the running service.
void TestAccountServiceDouble::repliesAreSignedWithTheRunTimeKey()
{
    const Answer answer = call("GET", QStringLiteral("/v1/app/version"));
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.backend);
    QCOMPARE(answer.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("latest")).toString(),
             QStringLiteral("4.2.0"));
    const QList<QByteArray> parts = answer.signature.split('.');
    // Stops the test here if a part is missing, since parts[1] and parts[2] are read below.
    QCOMPARE(parts.size(), 3);
    const auto decode = [](const QByteArray &part) {
        return QByteArray::fromBase64(part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QJsonObject header = QJsonDocument::fromJson(decode(parts[0])).object();
    QCOMPARE(header.value(QStringLiteral("alg")).toString(), QStringLiteral("EdDSA"));
    QCOMPARE(header.value(QStringLiteral("kid")).toString(), QStringLiteral("k1"));
    const QJsonObject payload = QJsonDocument::fromJson(decode(parts[1])).object();
    // The hash is taken over the bytes as received. Parsing the JSON and writing it again could
    // change spacing or member order, and with them the hash.
    QCOMPARE(payload.value(QStringLiteral("bh")).toString().toLatin1(),
             testsupport::ReplySigner::bodyHash(answer.body));
    // The signature covers the encoded parts and the dot between them, not the decoded JSON.
    const QByteArray signingText = parts[0] + '.' + parts[1];
    const QByteArray signature = decode(parts[2]);
    const QByteArray key = m_service->signer().publicKey();
    // crypto_sign_verify_detached takes no signature length and reads crypto_sign_BYTES bytes, so
    // the size has to be right before the call.
    QCOMPARE(signature.size(), crypto_sign_BYTES);
    QCOMPARE(crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                         reinterpret_cast<const unsigned char *>(signingText.constData()),
                                         static_cast<unsigned long long>(signingText.size()),
                                         reinterpret_cast<const unsigned char *>(key.constData())),
             0);
}

void TestAccountServiceDouble::signIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("totp"); // "-": none sent
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");

    QTest::newRow("signed in") << "secret"
                               << "-" << 200 << QString();
    QTest::newRow("wrong password") << "nope"
                                    << "-" << 401 << "invalid_credentials";
    // The tags from here on contain "code", which is what makes signIn give the user a code.
    // Renaming one of them changes what its row tests.
    QTest::newRow("code needed") << "secret"
                                 << "-" << 401 << "totp_required";
    QTest::newRow("wrong code") << "secret"
                                << "000000" << 401 << "totp_invalid";
    QTest::newRow("right code") << "secret"
                                << "123456" << 200 << QString();
}

void TestAccountServiceDouble::signIn()
{
    QFETCH(QString, password);
    QFETCH(QString, totp);
    QFETCH(int, status);
    QFETCH(QString, code);
    if (QByteArray(QTest::currentDataTag()).contains("code")) {
        // The changed copy goes back under the same id, and the rows expect it to take the place
        // of the old entry.
        AccountServiceDouble::User user = m_service->user(1);
        user.totpCode = QStringLiteral("123456");
        m_service->addUser(user);
    }
    // The stored address is in lower case, so the rows with status 200 also show that case does
    // not matter when signing in.
    QJsonObject body{{QStringLiteral("email"), QStringLiteral("Viewer@Example.com")},
                     {QStringLiteral("password"), password}};
    if (totp != QLatin1String("-"))
        body.insert(QStringLiteral("totp_code"), totp);
    const Answer answer = call("POST", QStringLiteral("/v1/auth/login"), &body);
    QCOMPARE(answer.status, status);
    QVERIFY(answer.backend);
    // A successful answer has no error code, so the lookup gives an empty string, which equals the
    // QString() of those rows.
    QCOMPARE(answer.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toString(), code);
    if (status == 200) {
        const QJsonObject data = answer.json().value(QStringLiteral("data")).toObject();
        // The token is looked up in the service object too, so a reply that merely looks right is
        // not enough.
        QVERIFY(m_service->isTokenActive(data.value(QStringLiteral("access_token")).toString()));
        QCOMPARE(data.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toInt(), 1);
    }
}

// Follows one token from issue through use to logout, then tells three refusals apart: a revoked
// session, no token at all, and a token that was never issued.
void TestAccountServiceDouble::sessionLifecycle()
{
    const QString token = m_service->issueToken();
    Answer me = call("GET", QStringLiteral("/v1/account/me"), nullptr, token);
    QCOMPARE(me.status, 200);
    QCOMPARE(me.at("data/user/email").toString(), QStringLiteral("viewer@example.com"));
    // call takes a pointer, so the empty body needs an object of its own; it is sent as {}.
    const QJsonObject empty;
    QCOMPARE(call("POST", QStringLiteral("/v1/auth/logout"), &empty, token).status, 200);
    me = call("GET", QStringLiteral("/v1/account/me"), nullptr, token);
    QCOMPARE(me.status, 401);
    QCOMPARE(me.at("error/code").toString(), QStringLiteral("session_revoked"));
    QCOMPARE(call("GET", QStringLiteral("/v1/account/me")).at("error/code").toString(), QStringLiteral("unauthorized"));
    QCOMPARE(
        call("GET", QStringLiteral("/v1/account/me"), nullptr, QStringLiteral("made-up")).at("error/code").toString(),
        QStringLiteral("invalid_token"));
}

// A sign-in counts only with the token or code that was set on the service beforehand.
void TestAccountServiceDouble::identityProviders()
{
    m_service->setGoogleIdToken(QStringLiteral("g-1"));
    m_service->setAppleCode(QStringLiteral("a-1"));
    QJsonObject google{{QStringLiteral("id_token"), QStringLiteral("g-1")}};
    QCOMPARE(call("POST", QStringLiteral("/v1/auth/oauth/google"), &google).status, 200);
    // insert overwrites the member, so the same body now carries a token that was not set.
    google.insert(QStringLiteral("id_token"), QStringLiteral("g-2"));
    QCOMPARE(call("POST", QStringLiteral("/v1/auth/oauth/google"), &google).status, 401);
    const QJsonObject apple{{QStringLiteral("code"), QStringLiteral("a-1")}};
    QCOMPARE(call("POST", QStringLiteral("/v1/auth/oauth/apple/finish"), &apple).status, 200);

    // rport names the loopback port for the redirect: 4321 comes back in Location together with
    // the code set above. This answer carries no backend marker.
    const Answer start = call("GET", QStringLiteral("/v1/auth/oauth/apple/start?rport=4321"));
    QCOMPARE(start.status, 302);
    QVERIFY(!start.backend);
    QCOMPARE(start.location, QByteArray("http://127.0.0.1:4321/callback?code=a-1"));
}

void TestAccountServiceDouble::acknowledgements()
{
    const QString token = m_service->issueToken();
    QJsonObject report{{QStringLiteral("subject"), QStringLiteral("Stutter")}};
    // Refused because the message is missing; the same body passes once it is added.
    QCOMPARE(call("POST", QStringLiteral("/v1/support/report"), &report, token).status, 422);
    report.insert(QStringLiteral("message"), QStringLiteral("Live channels stutter."));
    QCOMPARE(call("POST", QStringLiteral("/v1/support/report"), &report, token).status, 200);
    // An empty comment is accepted, unlike a missing message above.
    const QJsonObject review{{QStringLiteral("rating"), 5}, {QStringLiteral("comment"), QString()}};
    QCOMPARE(call("POST", QStringLiteral("/v1/reviews"), &review, token).status, 200);
    QCOMPARE(call("POST", QStringLiteral("/v1/reviews"), &review).status, 401);
    // A body that does not say it is JSON.
    QCOMPARE(call("POST", QStringLiteral("/v1/account/parental-password/email"), nullptr, token).status, 415);
    // The post refused with 401 is counted as well: 1 + 1 = 2.
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/reviews")), 2);
}

// Checks which answer wins when several could apply: a fault that runs out, a fault on an exact
// route against one on a prefix, and a handler set in place of the normal one.
void TestAccountServiceDouble::faultsAndRoutes()
{
    ReplyFault once = ReplyFault::edgeOnly(503);
    // The first request uses the fault up, so the second gets the normal answer although the
    // prefix still matches it.
    once.remaining = 1;
    m_service->injectFault("*", QStringLiteral("/v1/"), once);
    Answer answer = call("GET", QStringLiteral("/v1/app/version"));
    QCOMPARE(answer.status, 503);
    QVERIFY(answer.edge);
    QVERIFY(!answer.backend);
    QVERIFY(answer.signature.isEmpty());
    answer = call("GET", QStringLiteral("/v1/app/version"));
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.backend);

    // The exact route's fault wins over the prefix's.
    m_service->injectFault("*", QStringLiteral("/v1/"), ReplyFault::unverified());
    m_service->injectFault("GET", QStringLiteral("/v1/app/version"), ReplyFault::error(500, QStringLiteral("boom")));
    answer = call("GET", QStringLiteral("/v1/app/version"));
    QCOMPARE(answer.status, 500);
    // An error fault keeps the marker and the signature, which unverified() would not: the marker
    // is missing in the next answer, where only the prefix matches.
    QVERIFY(answer.backend);
    QVERIFY(!answer.signature.isEmpty());
    answer = call("GET", QStringLiteral("/v1/account/me"));
    QVERIFY(!answer.backend);
    // Ends both faults, so that the answers below come from the routes.
    m_service->clearFaults();

    m_service->setRoute("GET", QStringLiteral("/v1/app/version"), [](const HttpRequest &) {
        return AccountServiceDouble::data(QJsonObject{{QStringLiteral("latest"), QStringLiteral("9.9.9")}});
    });
    answer = call("GET", QStringLiteral("/v1/app/version"));
    QCOMPARE(answer.at("data/latest").toString(), QStringLiteral("9.9.9"));
    // The normal answer could hold "latest" as well; a size of 1 shows that the handler's data
    // replaces it and is not merged into it.
    QCOMPARE(answer.at("data").toObject().size(), 1);
    QVERIFY(answer.backend);
    QCOMPARE(call("GET", QStringLiteral("/v1/nothing")).status, 404);
}

// Runs on a QCoreApplication, so no display is needed. It can stand before the remaining
// definitions because the class is complete above.
QTEST_GUILESS_MAIN(TestAccountServiceDouble)

void TestAccountServiceDouble::stateCarriesSessionsToAnotherService()
{
    QJsonObject credentials{{QStringLiteral("email"), QStringLiteral("viewer@example.com")},
                            {QStringLiteral("password"), QStringLiteral("secret")}};
    // One of the two sessions stays and the other is logged out, so the saved state has to carry
    // both a live and a revoked one.
    const QString kept =
        call("POST", QStringLiteral("/v1/auth/login"), &credentials).at("data/access_token").toString();
    const QString dropped =
        call("POST", QStringLiteral("/v1/auth/login"), &credentials).at("data/access_token").toString();
    QVERIFY(!kept.isEmpty() && kept != dropped);
    QCOMPARE(call("POST", QStringLiteral("/v1/auth/logout"), nullptr, dropped).status, 200);
    // Kept as returned, with its id, to be compared after the state has been restored.
    const QJsonObject added = m_service->addPlaylist(QJsonObject{{QStringLiteral("name"), QStringLiteral("Kept")}});

    // Another service (another key) on the same state: the same sessions and playlists.
    const std::optional<testsupport::ReplySigner> signer =
        testsupport::ReplySigner::fromSecretKey(m_service->signer().secretKey());
    QVERIFY(signer);
    QCOMPARE(signer->publicKey(), m_service->signer().publicKey());
    // Ten bytes are too short for an Ed25519 secret key, so no signer comes back.
    QVERIFY(!testsupport::ReplySigner::fromSecretKey(QByteArray(10, 'k')));
    // Has to be saved now, as the next line destroys the service that holds it.
    const QJsonObject state = m_service->saveState();
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    // The new service does not know the token yet, so its success below can only come from
    // restoreState.
    QVERIFY(!m_service->isTokenActive(kept));
    QVERIFY(m_service->restoreState(state));
    QCOMPARE(call("GET", QStringLiteral("/v1/account/me"), nullptr, kept).status, 200);
    // The answer is session_revoked and not invalid_token, so the state remembers ended sessions
    // too.
    const Answer revoked = call("GET", QStringLiteral("/v1/account/me"), nullptr, dropped);
    QCOMPARE(revoked.status, 401);
    QCOMPARE(revoked.at("error/code").toString(), QStringLiteral("session_revoked"));
    QCOMPARE(m_service->playlists(1), QJsonArray{added});
    // New sessions and playlists are numbered on from the kept ones.
    const QString next =
        call("POST", QStringLiteral("/v1/auth/login"), &credentials).at("data/access_token").toString();
    QVERIFY(next != kept && next != dropped);
    // An id that is not higher could clash with the restored playlist.
    QVERIFY(m_service->addPlaylist(QJsonObject()).value(QStringLiteral("id")).toInt()
            > added.value(QStringLiteral("id")).toInt());
}

// A plain name is a top-level member that is removed whole; the two names with a dot have branches
// of their own in the test.
void TestAccountServiceDouble::malformedStateChangesNothing_data()
{
    QTest::addColumn<QString>("spoil"); // the member taken out or spoiled
    QTest::newRow("no users") << "users";
    QTest::newRow("no sessions") << "tokens";
    QTest::newRow("no counter") << "next_token";
    QTest::newRow("session of nobody") << "tokens.nobody";
    QTest::newRow("user without e-mail") << "users.email";
}

// Spoils a good state in one place and expects restoreState to refuse it and leave the new service
// as it was.
void TestAccountServiceDouble::malformedStateChangesNothing()
{
    QFETCH(QString, spoil);
    // Gives the state a live session, so that a restore stopping halfway would show below.
    const QString token = m_service->issueToken();
    QJsonObject state = m_service->saveState();
    if (spoil == QLatin1String("tokens.nobody")) {
        QJsonObject tokens = state.value(QStringLiteral("tokens")).toObject();
        // A session for user id 9, which belongs to nobody in this row.
        tokens.insert(QStringLiteral("tok-9-9"), 9);
        state.insert(QStringLiteral("tokens"), tokens);
    } else if (spoil == QLatin1String("users.email")) {
        // QJsonArray and QJsonObject are values, so at() and value() give copies. The changed user
        // has to go back into the array and the array into the state, or the removal would be
        // lost.
        QJsonArray users = state.value(QStringLiteral("users")).toArray();
        QJsonObject user = users.at(0).toObject();
        user.remove(QStringLiteral("email"));
        users.replace(0, user);
        state.insert(QStringLiteral("users"), users);
    } else {
        state.remove(spoil);
    }
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    QVERIFY(!m_service->restoreState(state));
    // The old service issued this token; it would be active here if sessions were taken over
    // before the state was refused.
    QVERIFY(!m_service->isTokenActive(token));
    QCOMPARE(m_service->user(1).email, QStringLiteral("viewer@example.com"));
}

#include "tst_accountservicedouble.moc"
