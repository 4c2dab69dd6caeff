/*
 * Runs an ApiClient against an in-process AccountServiceDouble and checks how replies become a
 * result, an error, and reachability or session signals. Many of the tests inject a ReplyFault for
 * GET /v1/playlists and then list the playlists, which ends in either the list signal or the
 * failure signal. The client is given the double's key ring and a token the double issued, so
 * replies verify unless a fault spoils them. The double is rebuilt before each test row and
 * dropped afterwards, so faults, tokens and recorded requests don't leak between rows. The message
 * table is checked without any request, and two tests also look at what the client leaves in the
 * stored settings.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QUuid>

#include "account/apiclient.h"
#include "errorkind.h"
#include "net/requestoptions.h"
#include "settings/prefs.h"
#include "support/accountservicedouble.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::ReplyFault;
using testsupport::SignatureFault;
using Kind = ApiClient::Error::Kind;

namespace {

// The reachability signal a row of verdicts() expects. None stands for no signal and also for a
// client that still reports itself reachable.
enum class Reach {
    None,
    Unreachable,
    Maintenance
};

} // namespace

// QTest columns travel as QVariant, so the enum needs a metatype before addColumn and QFETCH
// accept it. The macro specializes a Qt template and therefore has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Reach)

class TestApiClientTransport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verdicts_data();
    void verdicts();
    void noServerListening();
    void reachabilitySignalsMarkChanges();
    void sessionInvalidation_data();
    void sessionInvalidation();
    void clientHeaders();
    void errorMessages_data();
    void errorMessages();
    void forcedUserAgentsFromReplies();

private:
    std::unique_ptr<ApiClient> makeClient(const QString &baseUrl = QString(), int timeoutMs = 3000);

    // Declared before m_service, so it is set up earlier and outlives it. One instance serves the
    // whole run, whereas m_service is replaced for each row.
    testsupport::TestEnvironment m_env;
    std::unique_ptr<AccountServiceDouble> m_service;
};

// QTest calls this before every row, not just once per test function. If listen() fails, the row
// is not run.
void TestApiClientTransport::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
}

// The tests hold their clients as locals, so by now those are destroyed and the double never goes
// away under a live client.
void TestApiClientTransport::cleanup()
{
    m_service.reset();
}

// An empty baseUrl selects the double. The key ring and the token come from the double even when
// another address is given, so m_service must exist in both cases.
std::unique_ptr<ApiClient> TestApiClientTransport::makeClient(const QString &baseUrl, int timeoutMs)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = baseUrl.isEmpty() ? m_service->baseUrl() : baseUrl;
    config.keyRing = m_service->keyRing();
    config.transferTimeoutMs = timeoutMs;
    auto client = std::make_unique<ApiClient>(config);
    client->setAccessToken(m_service->issueToken());
    return client;
}

// A transfer time-out no reply of these tests comes near, however loaded the machine.
constexpr int kGenerousTimeoutMs = 60000;

// Lists the playlists and returns the failure (or a default error on success).
ApiClient::Error failedListOf(ApiClient &client, bool *ok)
{
    // Both spies are attached before the request is made, so even a signal emitted during the call
    // would be counted.
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    client.listPlaylists();
    // On failure the QTRY macro leaves its function with a bare return, which a function returning
    // an Error can't contain, so a void lambda takes it. The test is then marked as failed but
    // this function goes on. The wait is twice the longest client time-out, 120000 ms against
    // 60000, so the client gives up first.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(listed.count() + failed.count() == 1, 2 * kGenerousTimeoutMs); }();
    *ok = listed.count() == 1;
    // With no failure recorded, which includes a wait that ran out, the caller gets a default
    // Error. It has to look at ok before it reads anything into the error.
    return failed.isEmpty() ? ApiClient::Error() : failed.first().first().value<ApiClient::Error>();
}

// Each row pairs an injected reply with the verdict expected from the client. An error counts as
// coming from the backend only in the rows whose reply verifies; a bad signature or an edge reply
// makes fromBackend false whatever the HTTP status.
void TestApiClientTransport::verdicts_data()
{
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("fromBackend");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Reach>("reach");
    // The transfer time-out of the client: short only where it is what the row tests;
    // elsewhere long enough that a loaded machine never reaches it first.
    QTest::addColumn<int>("timeoutMs");

    // In the two success rows the kind, status and code are fillers, because verdicts() returns
    // before it compares them.
    QTest::newRow("verified success") << ReplyFault() << true << Kind::Unreachable << true << 200 << QString()
                                      << Reach::None << kGenerousTimeoutMs;
    QTest::newRow("stale signature accepted") << ReplyFault::stale(3600) << true << Kind::Unreachable << true << 200
                                              << QString() << Reach::None << kGenerousTimeoutMs;
    // A verified refusal still proves that the backend answered, so this row and the 500 below
    // expect no reachability signal.
    QTest::newRow("verified 422") << ReplyFault::error(422, QStringLiteral("validation_failed")) << false
                                  << Kind::ClientError << true << 422 << QStringLiteral("validation_failed")
                                  << Reach::None << kGenerousTimeoutMs;
    QTest::newRow("verified 500") << ReplyFault::error(500, QStringLiteral("boom"), QStringLiteral("Database down"))
                                  << false << Kind::ServerError << true << 500 << QStringLiteral("boom") << Reach::None
                                  << kGenerousTimeoutMs;
    // The status alone would suggest a server error, but without the backend behind the reply the
    // 503 is reported as maintenance.
    QTest::newRow("edge-only 503") << ReplyFault::edgeOnly(503) << false << Kind::Maintenance << false << 503
                                   << QString() << Reach::Maintenance << kGenerousTimeoutMs;
    // A 200 is not enough for success: the reply can't be attributed to the service, so the
    // request fails while the error keeps the status 200.
    QTest::newRow("server without X-Backend") << ReplyFault::unverified() << false << Kind::Unreachable << false << 200
                                              << QString() << Reach::Unreachable << kGenerousTimeoutMs;

    // The injected envelope carries "not_found", yet the row expects an empty code. The status 404
    // is kept, but nothing from the body may reach the error until the signature has been
    // verified.
    ReplyFault blankWithError = ReplyFault::error(404, QStringLiteral("not_found"));
    blankWithError.signature = SignatureFault::Blank;
    QTest::newRow("blank signature, envelope not read") << blankWithError << false << Kind::Unreachable << false << 404
                                                        << QString() << Reach::Unreachable << kGenerousTimeoutMs;
    QTest::newRow("missing signature") << ReplyFault::badSignature(SignatureFault::Missing) << false
                                       << Kind::Unreachable << false << 200 << QString() << Reach::Unreachable
                                       << kGenerousTimeoutMs;
    QTest::newRow("wrong key") << ReplyFault::badSignature(SignatureFault::WrongKey) << false << Kind::Unreachable
                               << false << 200 << QString() << Reach::Unreachable << kGenerousTimeoutMs;
    // The signature is as unusable as in the rows above; the edge header is what moves the verdict
    // from Unreachable to Maintenance.
    QTest::newRow("body mismatch with edge header")
        << ReplyFault::badSignature(SignatureFault::BodyMismatch, true) << false << Kind::Maintenance << false << 200
        << QString() << Reach::Maintenance << kGenerousTimeoutMs;
    // The one row with a short time-out: the client must give up after 500 ms, and with no usable
    // reply the status stays 0.
    QTest::newRow("transfer time-out") << ReplyFault::stalled() << false << Kind::Unreachable << false << 0 << QString()
                                       << Reach::Unreachable << 500;
    // One byte above the cap is the smallest size that must be refused. The status is 0 here too,
    // as for a failed transfer.
    QTest::newRow("over the size cap") << ReplyFault::oversized(net::kAppMaxBodyBytes + 1) << false << Kind::Unreachable
                                       << false << 0 << QString() << Reach::Unreachable << kGenerousTimeoutMs;
}

// Each row uses a new client and a single request, so the signal counts can only be 0 or 1. The
// fault has to be in place before that request goes out.
void TestApiClientTransport::verdicts()
{
    QFETCH(ReplyFault, fault);
    QFETCH(bool, ok);
    QFETCH(Kind, kind);
    QFETCH(bool, fromBackend);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(Reach, reach);
    QFETCH(int, timeoutMs);

    m_service->injectFault("GET", QStringLiteral("/v1/playlists"), fault);
    auto client = makeClient(QString(), timeoutMs);
    QSignalSpy unreachable(client.get(), &ApiClient::backendUnreachable);
    QSignalSpy maintenance(client.get(), &ApiClient::backendMaintenance);
    QSignalSpy reachable(client.get(), &ApiClient::backendReachable);

    bool listed = false;
    const ApiClient::Error error = failedListOf(*client, &listed);
    QCOMPARE(listed, ok);
    // A client starts out reachable, so a first success is no change and must not emit
    // backendReachable.
    QCOMPARE(reachable.count(), 0);
    QCOMPARE(unreachable.count(), reach == Reach::Unreachable ? 1 : 0);
    QCOMPARE(maintenance.count(), reach == Reach::Maintenance ? 1 : 0);
    // Maintenance and Unreachable both make isReachable() false; only the signal tells them apart.
    QCOMPARE(client->isReachable(), reach == Reach::None);
    if (ok)
        return;
    // Reached by failure rows alone, where failedListOf() returned the error carried by the signal
    // rather than a default one.
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.fromBackend, fromBackend);
    QCOMPARE(error.httpStatus, status);
    QCOMPARE(error.code, code);
    if (status == 0)
        QVERIFY(!error.message.isEmpty()); // the network's own reason
}

// Covers a refused connection, where there isn't any HTTP reply to judge.
void TestApiClientTransport::noServerListening()
{
    // Listening briefly lets the system pick a free port; once closed, that port has nobody
    // answering on it. A fixed number could belong to some other program.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    auto client = makeClient(url);
    // Starts as true so that the check below can only pass if the helper has really written false.
    bool listed = true;
    const ApiClient::Error error = failedListOf(*client, &listed);
    QVERIFY(!listed);
    QCOMPARE(error.kind, Kind::Unreachable);
    QCOMPARE(error.httpStatus, 0);
    QCOMPARE(ApiClient::errorMessage(error),
             QStringLiteral("Couldn't reach the server. Check your connection and try again."));
}

// One client goes through the whole sequence, since the last known reachability lives in it:
// maintenance twice, unreachable, then success twice. That must give one maintenance signal, no
// unreachable signal and one reachable signal.
void TestApiClientTransport::reachabilitySignalsMarkChanges()
{
    auto client = makeClient();
    QSignalSpy unreachable(client.get(), &ApiClient::backendUnreachable);
    QSignalSpy maintenance(client.get(), &ApiClient::backendMaintenance);
    QSignalSpy reachable(client.get(), &ApiClient::backendReachable);
    bool ok = false;

    // The fault stays until it is replaced or cleared, so both of the following requests meet it
    // and the second must stay silent.
    m_service->injectFault("GET", QStringLiteral("/v1/playlists"), ReplyFault::edgeOnly());
    failedListOf(*client, &ok);
    failedListOf(*client, &ok);
    QCOMPARE(maintenance.count(), 1);

    // Unreachable right after maintenance is no change of reachability.
    m_service->injectFault("GET", QStringLiteral("/v1/playlists"), ReplyFault::unverified());
    failedListOf(*client, &ok);
    QCOMPARE(unreachable.count(), 0);

    m_service->clearFaults();
    failedListOf(*client, &ok);
    QVERIFY(ok);
    // Already reachable again after the first success, so this one must not raise the count to 2.
    failedListOf(*client, &ok);
    QCOMPARE(reachable.count(), 1);
    QVERIFY(client->isReachable());
    QCOMPARE(maintenance.count(), 1);
}

// A session ends only when a verified reply has status 401 and one of the session codes. The
// negative rows each break one of these conditions.
void TestApiClientTransport::sessionInvalidation_data()
{
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<bool>("revokeToken");
    QTest::addColumn<bool>("invalidated");

    // No fault is injected: the double itself refuses the token, which the test revokes
    // beforehand.
    QTest::newRow("revoked session") << ReplyFault() << true << true;
    QTest::newRow("invalid_token") << ReplyFault::error(401, QStringLiteral("invalid_token")) << false << true;
    QTest::newRow("unauthorized") << ReplyFault::error(401, QStringLiteral("unauthorized")) << false << true;
    QTest::newRow("other 401 code") << ReplyFault::error(401, QStringLiteral("totp_invalid")) << false << false;
    // The code alone would end the session, so this row shows that the status has to be 401 as
    // well.
    QTest::newRow("session code with 403")
        << ReplyFault::error(403, QStringLiteral("session_revoked")) << false << false;
    // Uses a session code with 401 on purpose, so that the missing proof of origin is the only
    // thing left to keep the session alive. The bad signature row works the same way.
    ReplyFault unsigned401 = ReplyFault::error(401, QStringLiteral("session_revoked"));
    unsigned401.notTheService = true;
    QTest::newRow("unverified 401") << unsigned401 << false << false;
    ReplyFault badSignature401 = ReplyFault::error(401, QStringLiteral("session_revoked"));
    badSignature401.signature = SignatureFault::WrongKey;
    QTest::newRow("401 with a bad signature") << badSignature401 << false << false;
}

// Builds its client by hand because makeClient() does not hand out the token, and the token is
// needed for revoking it.
void TestApiClientTransport::sessionInvalidation()
{
    QFETCH(ReplyFault, fault);
    QFETCH(bool, revokeToken);
    QFETCH(bool, invalidated);

    m_service->injectFault("GET", QStringLiteral("/v1/playlists"), fault);
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = m_service->baseUrl();
    config.keyRing = m_service->keyRing();
    ApiClient client(config);
    const QString token = m_service->issueToken();
    client.setAccessToken(token);
    // Revoked after the client has taken it, so the client still sends it and learns of the
    // revocation from the reply.
    if (revokeToken)
        m_service->revokeToken(token);

    // The order of the two signals matters: the session ends before the failure shows.
    QStringList order;
    // Both handlers append to one list, which records the order across the two signals; separate
    // spies would only give counts.
    connect(&client, &ApiClient::sessionInvalidated, this, [&order] { order << QStringLiteral("invalidated"); });
    connect(&client, &ApiClient::playlistsFailed, this, [&order] { order << QStringLiteral("failed"); });
    client.listPlaylists();
    // Every row ends in a failure, so "failed" marks the end of the request whether or not the
    // session was invalidated.
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("failed")), testsupport::workWaitMs());
    const QStringList expected = invalidated ? QStringList{QStringLiteral("invalidated"), QStringLiteral("failed")}
                                             : QStringList{QStringLiteral("failed")};
    QCOMPARE(order, expected);
}

// Sends one request with a session and one without, then compares the headers the double recorded
// with the stored device settings.
void TestApiClientTransport::clientHeaders()
{
    {
        // A fresh installation.
        QSettings settings;
        // Removes the whole group, device/uuid and device/name included, so the values read
        // further down must have been created by the client. The inner scope ends this QSettings
        // object before the client is built.
        settings.remove(QStringLiteral("device"));
    }
    auto client = makeClient();
    bool ok = false;
    failedListOf(*client, &ok);
    QVERIFY(ok);
    client->clearAccessToken();
    failedListOf(*client, &ok);
    QVERIFY(!ok); // the double refuses a request without a session

    // The refused request is recorded too, so index 0 is the one with a token and index 1 the one
    // without.
    const auto requests = m_service->requests(QStringLiteral("/v1/playlists"));
    QCOMPARE(requests.size(), 2);
    QSettings settings;
    const QString deviceId = settings.value(QStringLiteral("device/uuid")).toString();
    // fromString() gives a null UUID for malformed text, so this covers both a missing and an
    // invalid id.
    QVERIFY(QUuid::fromString(deviceId).isNull() == false);
    QCOMPARE(deviceId, deviceId.toLower());
    QVERIFY(settings.contains(QStringLiteral("device/name")));
    QVERIFY(!settings.contains(QStringLiteral("auth/access_token")));

    static const QRegularExpression nonce(QStringLiteral("^[0-9a-f]{32}$"));
    // The device id must be identical in both requests, whereas the nonce only has to have the
    // same form and must differ, as checked after the loop.
    for (const auto &request : requests) {
        QCOMPARE(request.header("x-app-version"), QByteArray("4.2.0"));
        QCOMPARE(request.header("x-platform"), QByteArray("linux"));
        QCOMPARE(request.header("x-device-type"), QByteArray("desktop"));
        QCOMPARE(request.header("x-device-id"), deviceId.toUtf8());
        QCOMPARE(request.header("x-device-name"), settings.value(QStringLiteral("device/name")).toString().toUtf8());
        QVERIFY(!request.header("x-app-language").isEmpty());
        QCOMPARE(request.header("user-agent"), net::appUserAgent().toUtf8());
        QVERIFY(nonce.match(QString::fromLatin1(request.header("x-request-nonce"))).hasMatch());
    }
    QVERIFY(requests.at(0).header("x-request-nonce") != requests.at(1).header("x-request-nonce"));
    QVERIFY(requests.at(0).header("authorization").startsWith("Bearer tok-"));
    QVERIFY(requests.at(1).header("authorization").isEmpty());
}

// The kind is decided first: maintenance, unreachable and server errors have fixed texts. For a
// client error a non-empty message wins, then the text for its code, then a general sentence.
void TestApiClientTransport::errorMessages_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    const QString any = QStringLiteral("Ignored text");
    QTest::newRow("maintenance") << Kind::Maintenance << QString() << any
                                 << "The service is briefly down for maintenance. Please try again shortly.";
    // Has both a known code and a message, to show that neither can replace the fixed text.
    QTest::newRow("unreachable") << Kind::Unreachable << QStringLiteral("not_found") << any
                                 << "Couldn't reach the server. Check your connection and try again.";
    QTest::newRow("server error ignores message")
        << Kind::ServerError << QString() << any << "The server ran into a problem. Please try again in a moment.";
    QTest::newRow("message wins") << Kind::ClientError << QStringLiteral("validation_failed")
                                  << QStringLiteral("Name is taken.") << "Name is taken.";
    QTest::newRow("validation") << Kind::ClientError << QStringLiteral("validation_failed") << QString()
                                << "Please check the highlighted fields and try again.";
    QTest::newRow("session") << Kind::ClientError << QStringLiteral("session_revoked") << QString()
                             << "Your session has expired. Please sign in again.";
    QTest::newRow("credentials") << Kind::ClientError << QStringLiteral("invalid_credentials") << QString()
                                 << "Invalid email or password.";
    QTest::newRow("totp") << Kind::ClientError << QStringLiteral("totp_invalid") << QString()
                          << "That two-factor code isn't right.";
    QTest::newRow("unverified e-mail") << Kind::ClientError << QStringLiteral("email_not_verified") << QString()
                                       << "Please verify your email address before signing in.";
    QTest::newRow("not found") << Kind::ClientError << QStringLiteral("not_found") << QString()
                               << "We couldn't find what you were looking for.";
    QTest::newRow("media type") << Kind::ClientError << QStringLiteral("unsupported_media_type") << QString()
                                << "The app sent a request the server couldn't accept.";
    // "Not_Found" does not match "not_found", so it drops through to the general sentence.
    QTest::newRow("codes are case-sensitive")
        << Kind::ClientError << QStringLiteral("Not_Found") << QString() << "Something went wrong. Please try again.";
}

// errorMessage() is static, so a hand-filled Error is enough and no client is built.
void TestApiClientTransport::errorMessages()
{
    QFETCH(Kind, kind);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, text);
    ApiClient::Error error;
    error.kind = kind;
    error.code = code;
    error.message = message;
    QCOMPARE(ApiClient::errorMessage(error), text);
}

void TestApiClientTransport::forcedUserAgentsFromReplies()
{
    // Stores a player agent in advance, so that both keeping it and dropping it can be observed.
    prefs::storeForcedUserAgents(QString(), QString(), QString(), QStringLiteral("OldPlayer/1"));
    auto client = makeClient();
    bool ok = false;

    // Without "settings" the stored agents stay.
    failedListOf(*client, &ok);
    QVERIFY(ok);
    QCOMPARE(prefs::forcedUserAgent(QStringLiteral("player")), QStringLiteral("OldPlayer/1"));

    m_service->setForcedUserAgents(QJsonObject{{QStringLiteral("api"), QStringLiteral("ApiAgent/2")},
                                               {QStringLiteral("epg"), QStringLiteral("GuideAgent/3")}});
    failedListOf(*client, &ok);
    QVERIFY(ok);
    QCOMPARE(prefs::forcedUserAgent(QStringLiteral("api")), QStringLiteral("ApiAgent/2"));
    QCOMPARE(prefs::forcedUserAgent(QStringLiteral("epg")), QStringLiteral("GuideAgent/3"));
    // The new set replaces the old one as a whole: "player" is absent from it, so the stored
    // OldPlayer/1 is gone rather than kept.
    QCOMPARE(prefs::forcedUserAgent(QStringLiteral("player")), QString());
}

// A core application is enough here, as the tests need an event loop for sockets and signals but
// no GUI.
QTEST_GUILESS_MAIN(TestApiClientTransport)
#include "tst_apiclienttransport.moc"
