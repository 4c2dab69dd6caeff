/*
 * Drives ApiClient's failover and its start-up choice of server against three local service
 * doubles, with the TXT lookup replaced by a callback that hands out the doubles' addresses.
 * init() gives each test fresh doubles and no saved server id, makeClient() wires a client to
 * them, and injected faults decide which double gives an acceptable reply. The tests wait for the
 * client's ready signals, then compare base URL, server id, saved id and number of lookups.
 * Faults, saved ids and lookup errors have to be in place before the client call they are meant to
 * influence.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

#include "account/apiclient.h"
#include "support/accountservicedouble.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::ReplyFault;

class TestApiClientFailover : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failoverWalksToTheServerThatAnswers();
    void failoverWithNoServerAnswering();
    void failoverWhenResolutionFails();
    void startupWithoutSavedServer();
    void startupWithSavedServer_data();
    void startupWithSavedServer();
    void failoverReusesHeldList();

private:
    // A client whose TXT lookups answer with the server list of the three doubles.
    std::unique_ptr<ApiClient> makeClient();
    QByteArray serverList() const;

    // Declared first, so it is constructed before the servers below and destroyed after them.
    testsupport::TestEnvironment m_env;
    std::vector<std::unique_ptr<AccountServiceDouble>> m_services;
    testsupport::LocalHttpServer m_doh;
    // When not empty, the TXT callback reports this text as its error instead of handing out the
    // list.
    QString m_txtError;
    // Counts calls of the TXT callback, which tells a fresh resolution from the reuse of a held
    // list.
    int m_txtLookups = 0;
};

void TestApiClientFailover::initTestCase()
{
    // The failover's trace lines are part of what is checked below; the switch is
    // read once per process.
    QSettings settings;
    settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
}

void TestApiClientFailover::init()
{
    // The signer is shared from the front double, so index 0 must already be a double of this test
    // when the loop runs.
    m_services.clear();
    for (int i = 0; i < 3; ++i) {
        m_services.push_back(std::make_unique<AccountServiceDouble>());
        QVERIFY(m_services.back()->listen());
        // The servers of one service sign with one key.
        m_services.back()->setSigner(m_services.front()->signer());
    }
    m_txtError.clear();
    m_txtLookups = 0;
    // This server lives as long as the test object: it starts listening once, and later tests keep
    // its port and only clear its recorded requests.
    if (m_doh.port() == 0)
        QVERIFY(m_doh.listen());
    // A 404 here means that a client which turns from TXT to this URL gets no list from it either.
    m_doh.route("GET", QStringLiteral("/resolve"), testsupport::HttpResponse::text("gone", "text/plain", 404));
    m_doh.clearRequests();
    QSettings settings;
    // An id left by an earlier test would become the new client's server id as soon as it is
    // constructed.
    settings.remove(QStringLiteral("net/api_server_id"));
}

void TestApiClientFailover::cleanup()
{
    m_services.clear();
}

QByteArray TestApiClientFailover::serverList() const
{
    QJsonArray servers;
    for (std::size_t i = 0; i < m_services.size(); ++i) {
        // Ids run one ahead of the index: m_services[0] is id 1 and m_services[2] is id 3. That
        // leaves 0 free for "no server", as the tests use it.
        servers.append(
            QJsonObject{{QStringLiteral("id"), int(i) + 1}, {QStringLiteral("host"), m_services[i]->baseUrl()}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("api_servers"), servers}}).toJson(QJsonDocument::Compact);
}

std::unique_ptr<ApiClient> TestApiClientFailover::makeClient()
{
    ApiClient::Config config;
    // One double's key ring serves for all three, because init() gave them the same signer.
    config.keyRing = m_services.front()->keyRing();
    // A stalled double holds up the walk until this time runs out, so a short value keeps the
    // tests quick.
    config.transferTimeoutMs = 400;
    config.endpoints.fallbackBaseUrl = QStringLiteral("http://127.0.0.1:9/fallback");
    config.endpoints.dohUrl = m_doh.url(QStringLiteral("/resolve"));
    // Only the host is compared, so the doubles pass whatever ports they listen on.
    config.endpoints.acceptBaseUrl = [](const QUrl &url) { return url.host() == QLatin1String("127.0.0.1"); };
    config.endpoints.txtTimeoutMs = 2000;
    // The callback captures this and builds the list when it is called, so the client must not
    // outlive the test object or be used for lookups after m_services is cleared.
    config.endpoints.txtLookup = [this](const QString &, const QHostAddress &, QObject *owner,
                                        std::function<void(const net::EndpointResolver::TxtAnswer &)> done) {
        ++m_txtLookups;
        net::EndpointResolver::TxtAnswer answer;
        if (m_txtError.isEmpty())
            answer.records.append({serverList()});
        else
            answer.error = m_txtError;
        // The answer comes from the event loop and not from inside the lookup call. With owner as
        // context, the timer's callback is dropped if owner is destroyed first.
        QTimer::singleShot(0, owner, [done, answer] { done(answer); });
    };
    return std::make_unique<ApiClient>(config);
}

void TestApiClientFailover::failoverWalksToTheServerThatAnswers()
{
    // The first server never answers, the second is not the service, the third is.
    m_services[0]->injectFault("*", QStringLiteral("/v1/"), ReplyFault::stalled());
    m_services[1]->injectFault("*", QStringLiteral("/v1/"), ReplyFault::unverified());
    auto client = makeClient();
    QSignalSpy ready(client.get(), &ApiClient::failoverReady);
    // Qt Test fails the function if an announced message does not arrive. These lines therefore
    // check the statuses too: 0 for the server that gave no reply, 200 for the one whose reply
    // failed verification, so a 200 alone is not enough.
    QTest::ignoreMessage(QtDebugMsg, "failover server rejected, trying next id=1 status=0");
    QTest::ignoreMessage(QtDebugMsg, "failover server rejected, trying next id=2 status=200");
    QTest::ignoreMessage(QtDebugMsg, "failover server verified id=3 status=200");
    client->startFailover();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    QCOMPARE(ready.first().first().toBool(), true);
    QCOMPARE(client->baseUrl(), m_services[2]->baseUrl());
    QCOMPARE(client->serverId(), 3);
    QCOMPARE(net::EndpointResolver::savedServerId(), 3);
    for (const auto &service : m_services)
        QCOMPARE(service->requestCount(QStringLiteral("/v1/app/version")), 1);
    QCOMPARE(m_services[0]->requests(QStringLiteral("/v1/app/version")).first().header("authorization"), QByteArray());

    // The verified reply dropped the list: the next failover resolves afresh.
    client->startFailover();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, testsupport::workWaitMs());
    QCOMPARE(m_txtLookups, 2);
}

// With no acceptable reply the client reports false once, signals maintenance once and stays on
// the last server it tried, id 3.
void TestApiClientFailover::failoverWithNoServerAnswering()
{
    for (const auto &service : m_services)
        service->injectFault("*", QStringLiteral("/v1/"), ReplyFault::edgeOnly());
    auto client = makeClient();
    QSignalSpy ready(client.get(), &ApiClient::failoverReady);
    QSignalSpy maintenance(client.get(), &ApiClient::backendMaintenance);
    client->startFailover();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    QCOMPARE(ready.first().first().toBool(), false);
    QCOMPARE(client->baseUrl(), m_services[2]->baseUrl());
    QCOMPARE(client->serverId(), 3);
    QCOMPARE(maintenance.count(), 1);
    // Still the 0 that init() left: a walk without a verified server saves no id.
    QCOMPARE(net::EndpointResolver::savedServerId(), 0);
}

// The TXT error leads to one request to the HTTP resolver. Its 404 leaves no list to walk, so the
// client ends on the fallback and contacts none of the doubles.
void TestApiClientFailover::failoverWhenResolutionFails()
{
    m_txtError = QStringLiteral("Server failure");
    auto client = makeClient();
    QSignalSpy ready(client.get(), &ApiClient::failoverReady);
    client->startFailover();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    QCOMPARE(ready.first().first().toBool(), false);
    QCOMPARE(m_doh.requestCount(QStringLiteral("/resolve")), 1);
    QCOMPARE(client->baseUrl(), QStringLiteral("http://127.0.0.1:9/fallback"));
    for (const auto &service : m_services)
        QCOMPARE(service->requestCount(), 0);
}

void TestApiClientFailover::startupWithoutSavedServer()
{
    auto client = makeClient();
    QSignalSpy ready(client.get(), &ApiClient::startupServerReady);
    client->resolveStartupServer();
    QCOMPARE(ready.count(), 0); // never before the call has returned
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    // With no saved id there is nothing to look up, so start-up goes straight to the fallback.
    QCOMPARE(m_txtLookups, 0);
    QCOMPARE(client->serverId(), 0);
    QCOMPARE(client->baseUrl(), QStringLiteral("http://127.0.0.1:9/fallback"));
}

void TestApiClientFailover::startupWithSavedServer_data()
{
    QTest::addColumn<int>("savedId");
    QTest::addColumn<bool>("resolves");
    QTest::addColumn<int>("serverIndex"); // -1: the fallback
    QTest::addColumn<int>("savedAfter");

    QTest::newRow("listed server") << 2 << true << 1 << 2;
    // Id 9 is not among the listed 1 to 3, so the client takes the fallback and the saved id is
    // cleared to 0.
    QTest::newRow("server no longer listed") << 9 << true << -1 << 0;
    // A failed lookup does not show that server 2 is gone: the client runs on the fallback with id
    // 0, but the saved 2 stays for a later start.
    QTest::newRow("resolution failed") << 2 << false << -1 << 2;
}

void TestApiClientFailover::startupWithSavedServer()
{
    QFETCH(int, savedId);
    QFETCH(bool, resolves);
    QFETCH(int, serverIndex);
    QFETCH(int, savedAfter);

    // This must come before makeClient(), since the client reports the saved id right after
    // construction.
    net::EndpointResolver::rememberServer(savedId);
    if (!resolves)
        m_txtError = QStringLiteral("Server failure");
    auto client = makeClient();
    QCOMPARE(client->serverId(), savedId);
    QSignalSpy ready(client.get(), &ApiClient::startupServerReady);
    client->resolveStartupServer();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    if (serverIndex >= 0) {
        QCOMPARE(client->baseUrl(), m_services[std::size_t(serverIndex)]->baseUrl());
        QCOMPARE(client->serverId(), savedId);
    } else {
        QCOMPARE(client->baseUrl(), QStringLiteral("http://127.0.0.1:9/fallback"));
        QCOMPARE(client->serverId(), 0);
    }
    QCOMPARE(net::EndpointResolver::savedServerId(), savedAfter);
}

// Start-up fetches the list but does not use it up. The failover then walks that list from server
// 1, which is rejected, to server 2, and the lookup count stays at 1.
void TestApiClientFailover::failoverReusesHeldList()
{
    net::EndpointResolver::rememberServer(1);
    auto client = makeClient();
    QSignalSpy startup(client.get(), &ApiClient::startupServerReady);
    client->resolveStartupServer();
    QTRY_COMPARE_WITH_TIMEOUT(startup.count(), 1, testsupport::workWaitMs());
    QCOMPARE(m_txtLookups, 1);

    m_services[0]->injectFault("*", QStringLiteral("/v1/"), ReplyFault::unverified());
    QSignalSpy ready(client.get(), &ApiClient::failoverReady);
    client->startFailover();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
    QCOMPARE(m_txtLookups, 1);
    QCOMPARE(ready.first().first().toBool(), true);
    QCOMPARE(client->serverId(), 2);
    // The count covers the whole test, start-up included.
    QCOMPARE(m_services[0]->requestCount(QStringLiteral("/v1/app/version")), 1);
}

QTEST_GUILESS_MAIN(TestApiClientFailover)
#include "tst_apiclientfailover.moc"
