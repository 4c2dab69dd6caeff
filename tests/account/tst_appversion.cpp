/*
 * Checks how ApiClient::fetchAppVersion() turns the reply of GET /v1/app/version into either
 * appVersionFetched with a parsed AppUpdate or appVersionFailed with an Error. A service double on
 * the local machine plays the backend, and init() pairs it with a new client. The data functions
 * build payloads by changing one valid offer; the test bodies load the payload or fault into the
 * double, attach signal spies, start the fetch and wait. The spies have to exist before the fetch,
 * or a signal could pass unseen.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "account/apiclient.h"
#include "support/accountservicedouble.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using AppUpdate = ApiClient::AppUpdate;

namespace {

// Exactly 64 lower-case hex digits, the length of a SHA-256 digest. The rows cut it to 63 or turn
// it into capitals, and accepted() expects this lower-case form back.
const QString kDigest = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// Builds a payload that passes validation as it stands, so a row needs to state just what it
// changes. The URL follows the version: "4.3.0" gives OmbrixPlayer-4.3.0.run. accepted() compares
// platform, released_at and notes with literals of its own, so a change to those values here needs
// the same change there.
QJsonObject offer(const QString &latest, bool force)
{
    return QJsonObject{
        {QStringLiteral("platform"), QStringLiteral("linux")},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("latest"), latest},
        {QStringLiteral("force"), force},
        {QStringLiteral("url"), QStringLiteral("https://downloads.example/OmbrixPlayer-%1.run").arg(latest)},
        {QStringLiteral("size_bytes"), 52428800},
        {QStringLiteral("sha256"), kDigest},
        {QStringLiteral("install_args"), QJsonArray{QStringLiteral("--quiet")}},
        {QStringLiteral("released_at"), QStringLiteral("2026-11-30T10:00:00Z")},
        {QStringLiteral("notes"), QStringLiteral("Faster guide.")}};
}

// Takes the object by value, so the caller's payload stays as it was and calls can be nested or
// chained. An undefined value takes the key out altogether, which is how rows express a missing
// field; a null QJsonValue would stay in the object as null.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data. init() and cleanup() run around every data row, so rows share no service, client or
// request log.
class TestAppVersion : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void notJson();
    void serviceFailures_data();
    void serviceFailures();

private:
    testsupport::TestEnvironment m_env;
    // Declared before the client, so member destruction also takes the client first, the same
    // order as in cleanup().
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_client;
};

// The client gets its base URL, key ring and access token from the double, so the double is
// created and listening before the client is configured. If listen() fails, QVERIFY leaves here
// and the test function is not run.
void TestAppVersion::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = m_service->baseUrl();
    config.keyRing = m_service->keyRing();
    m_client = std::make_unique<ApiClient>(config);
    // Signed in: the update check still sends no bearer token.
    m_client->setAccessToken(m_service->issueToken());
}

// The client goes first, so it does not outlive the service it talks to.
void TestAppVersion::cleanup()
{
    m_client.reset();
    m_service.reset();
}

// Each row holds a payload followed by the values expected after parsing, streamed in the order of
// the columns.
void TestAppVersion::accepted_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<QStringList>("args");

    const QStringList quiet{QStringLiteral("--quiet")};
    // The offered version equals the 4.2.0 that the client sends as x-app-version, and it still
    // arrives through appVersionFetched. The qint64() casts are needed because a streamed value
    // must have exactly the type of its column, and a bare literal would be an int.
    QTest::newRow("up to date") << offer(QStringLiteral("4.2.0"), false) << QStringLiteral("4.2.0") << false << true
                                << qint64(52428800) << kDigest << quiet;
    QTest::newRow("soft") << offer(QStringLiteral("4.3.0"), false) << QStringLiteral("4.3.0") << false << true
                          << qint64(52428800) << kDigest << quiet;
    QTest::newRow("forced") << offer(QStringLiteral("5.0.12"), true) << QStringLiteral("5.0.12") << true << true
                            << qint64(52428800) << kDigest << quiet;
    // Whether to offer anything is the caller's choice; the answer itself is valid.
    QTest::newRow("disabled") << with(offer(QStringLiteral("4.3.0"), false), QStringLiteral("enabled"), false)
                              << QStringLiteral("4.3.0") << false << false << qint64(52428800) << kDigest << quiet;
    // With browser_download set to true, a size of 0 and a missing digest are accepted, and the
    // digest comes out empty. Without the flag, the "no size" row of rejected_data() shows the
    // same size being refused.
    QJsonObject browser = offer(QStringLiteral("4.3.0"), false);
    browser = with(browser, QStringLiteral("browser_download"), true);
    browser = with(browser, QStringLiteral("size_bytes"), 0);
    browser = with(browser, QStringLiteral("sha256"), QJsonValue(QJsonValue::Undefined));
    QTest::newRow("browser download without size or digest")
        << browser << QStringLiteral("4.3.0") << false << true << qint64(0) << QString() << quiet;
    // One payload collects several deviations the parser tolerates, so the expected values show
    // how each of them is normalised.
    QJsonObject loose = offer(QStringLiteral("4.3.0"), false);
    loose = with(loose, QStringLiteral("size_bytes"), QStringLiteral("734003200"));
    // Two spaces in front, one behind and capital letters: the client has to trim and lower-case
    // the digest to arrive at kDigest.
    loose =
        with(loose, QStringLiteral("sha256"), QString(QStringLiteral("  ") + kDigest.toUpper() + QStringLiteral(" ")));
    // The number 3 and the null are dropped and the strings keep their order, leaving --silent and
    // --no-restart.
    loose = with(loose, QStringLiteral("install_args"),
                 QJsonArray{QStringLiteral("--silent"), 3, QJsonValue(), QStringLiteral("--no-restart")});
    loose = with(loose, QStringLiteral("force"), QStringLiteral("yes")); // not a boolean: the default
    QTest::newRow("size as text, digest in capitals, mixed arguments")
        << loose << QStringLiteral("4.3.0") << false << true << qint64(734003200) << kDigest
        << QStringList{QStringLiteral("--silent"), QStringLiteral("--no-restart")};
    // Sizes are rounded, not cut off: 1024.6 becomes 1025, where truncation would give 1024.
    QTest::newRow("size as a fractional number")
        << with(offer(QStringLiteral("4.3.0"), false), QStringLiteral("size_bytes"), 1024.6) << QStringLiteral("4.3.0")
        << false << true << qint64(1025) << kDigest << quiet;
}

// Loads the row's payload into the double, fetches once and compares the parsed update field by
// field, then looks at the request the double recorded.
void TestAppVersion::accepted()
{
    QFETCH(QJsonObject, data);
    QFETCH(QString, latest);
    QFETCH(bool, force);
    QFETCH(bool, enabled);
    QFETCH(qint64, size);
    QFETCH(QString, sha256);
    QFETCH(QStringList, args);

    m_service->setAppVersion(data);
    QSignalSpy fetched(m_client.get(), &ApiClient::appVersionFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::appVersionFailed);
    m_client->fetchAppVersion();
    // The reply arrives through the event loop, which this macro keeps running until the count is
    // 1 or the time is up. The failure count is meaningful after this wait, not before.
    QTRY_COMPARE_WITH_TIMEOUT(fetched.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.count(), 0);

    const AppUpdate update = fetched.first().first().value<AppUpdate>();
    QCOMPARE(update.platform, QStringLiteral("linux"));
    QCOMPARE(update.latest, latest);
    QCOMPARE(update.force, force);
    QCOMPARE(update.enabled, enabled);
    QCOMPARE(update.url, data.value(QStringLiteral("url")).toString());
    QCOMPARE(update.size_bytes, size);
    QCOMPARE(update.sha256, sha256);
    QCOMPARE(update.install_args, args);
    QCOMPARE(update.released_at, QStringLiteral("2026-11-30T10:00:00Z"));
    QCOMPARE(update.notes, QStringLiteral("Faster guide."));

    // Read after the signal, when the request is certain to have been recorded. The authorization
    // header must be empty even though init() gave the client a token.
    const HttpRequest request = m_service->requests(QStringLiteral("/v1/app/version")).last();
    QCOMPARE(request.method, QByteArray("GET"));
    QVERIFY(request.header("authorization").isEmpty());
    QCOMPARE(request.header("x-app-version"), QByteArray("4.2.0"));
    QCOMPARE(request.header("x-platform"), QByteArray("linux"));
}

// Most rows spoil a single field of one good payload, so a rejection can be traced to that field.
void TestAppVersion::rejected_data()
{
    QTest::addColumn<QJsonObject>("data");

    const QJsonObject good = offer(QStringLiteral("4.3.0"), false);
    // The version must be three numbers with nothing around them; this row and the next two miss
    // that by a missing part, a prefix and a suffix.
    QTest::newRow("two numbers") << with(good, QStringLiteral("latest"), QStringLiteral("4.3"));
    QTest::newRow("leading letter") << with(good, QStringLiteral("latest"), QStringLiteral("v4.3.0"));
    QTest::newRow("trailing text") << with(good, QStringLiteral("latest"), QStringLiteral("4.3.0-beta"));
    QTest::newRow("no version") << with(good, QStringLiteral("latest"), QJsonValue(QJsonValue::Undefined));
    // The https scheme is matched by case, so capitals are refused although URL schemes in general
    // ignore case.
    QTest::newRow("scheme in capitals") << with(good, QStringLiteral("url"),
                                                QStringLiteral("HTTPS://downloads.example/x.run"));
    QTest::newRow("plain http") << with(good, QStringLiteral("url"), QStringLiteral("http://downloads.example/x.run"));
    QTest::newRow("no size") << with(good, QStringLiteral("size_bytes"), 0);
    QTest::newRow("size not a number") << with(good, QStringLiteral("size_bytes"), QStringLiteral("50 MB"));
    QTest::newRow("short digest") << with(good, QStringLiteral("sha256"), kDigest.left(63));
    // The length of 64 is right here, so the alphabet check is what has to catch it.
    QTest::newRow("digest not hex") << with(good, QStringLiteral("sha256"), QString(64, QLatin1Char('g')));
    // The number 1 does not count as true, so the digest is still required and the empty one is
    // refused. The size stays valid, which leaves the digest as the cause.
    QTest::newRow("browser flag not a boolean")
        << with(with(good, QStringLiteral("browser_download"), 1), QStringLiteral("sha256"), QString());
    QTest::newRow("empty") << QJsonObject();
}

// All rows expect the same error, so the client does not report which field was at fault.
void TestAppVersion::rejected()
{
    QFETCH(QJsonObject, data);

    m_service->setAppVersion(data);
    QSignalSpy fetched(m_client.get(), &ApiClient::appVersionFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::appVersionFailed);
    m_client->fetchAppVersion();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(fetched.count(), 0);
    const auto error = failed.first().first().value<ApiClient::Error>();
    QCOMPARE(error.kind, ApiClient::Error::Kind::ClientError);
    QVERIFY(error.fromBackend);
    // A status of 0 sets a refused payload apart from an HTTP failure, where serviceFailures()
    // expects the real status.
    QCOMPARE(error.httpStatus, 0);
    QCOMPARE(error.code, QStringLiteral("update_payload_invalid"));
    QCOMPARE(error.message, QStringLiteral("Update payload failed validation."));
    QVERIFY(error.details.isEmpty());
}

// Uses setRoute() because setAppVersion() takes a JSON object and could not produce this body.
void TestAppVersion::notJson()
{
    // A signed answer that is not the envelope at all is rejected the same way.
    m_service->setRoute("GET", QStringLiteral("/v1/app/version"),
                        [](const HttpRequest &) { return HttpResponse::text("<html>hello</html>", "text/html"); });
    QSignalSpy failed(m_client.get(), &ApiClient::appVersionFailed);
    m_client->fetchAppVersion();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.first().first().value<ApiClient::Error>().code, QStringLiteral("update_payload_invalid"));
}

// The last two rows show that the kind does not follow from the status alone: a reply that fails
// verification is Unreachable even with status 200.
void TestAppVersion::serviceFailures_data()
{
    QTest::addColumn<testsupport::ReplyFault>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");

    QTest::newRow("server error") << testsupport::ReplyFault::error(500, QStringLiteral("internal"))
                                  << int(ApiClient::Error::Kind::ServerError) << 500;
    // A 401 with a session code on the update check does not end the session.
    QTest::newRow("revoked session code") << testsupport::ReplyFault::error(401, QStringLiteral("session_revoked"))
                                          << int(ApiClient::Error::Kind::ClientError) << 401;
    QTest::newRow("maintenance") << testsupport::ReplyFault::edgeOnly() << int(ApiClient::Error::Kind::Maintenance)
                                 << 503;
    QTest::newRow("not the service") << testsupport::ReplyFault::unverified()
                                     << int(ApiClient::Error::Kind::Unreachable) << 200;
}

// A valid, forced offer is loaded first, so the injected fault is the sole reason for the failure.
void TestAppVersion::serviceFailures()
{
    QFETCH(testsupport::ReplyFault, fault);
    QFETCH(int, kind);
    QFETCH(int, status);

    m_service->setAppVersion(offer(QStringLiteral("4.3.0"), true));
    m_service->injectFault("GET", QStringLiteral("/v1/app/version"), fault);
    QSignalSpy fetched(m_client.get(), &ApiClient::appVersionFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::appVersionFailed);
    QSignalSpy invalidated(m_client.get(), &ApiClient::sessionInvalidated);
    m_client->fetchAppVersion();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(fetched.count(), 0);
    // Matters for the 401 row: the client holds a token from init(), and the session code must not
    // invalidate it here.
    QCOMPARE(invalidated.count(), 0);
    const auto error = failed.first().first().value<ApiClient::Error>();
    QCOMPARE(int(error.kind), kind);
    QCOMPARE(error.httpStatus, status);
}

// The guiless main creates a QCoreApplication, which gives the event loop that the waits need
// without a display.
QTEST_GUILESS_MAIN(TestAppVersion)
#include "tst_appversion.moc"
