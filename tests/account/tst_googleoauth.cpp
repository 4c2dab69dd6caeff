/*
 * Takes GoogleOAuth through whole sign-in flows on the local machine and checks how they end:
 * idTokenReceived, failed, cancelled or silently replaced. startFlow() captures the consent URL,
 * whose redirect_uri names the flow's listener. A test then lets FakeBrowser follow that URL or
 * writes its own bytes to the listener through RawConnection. The flow next posts to /token, where
 * the handler from init() compares the verifier with m_lastChallenge and returns m_tokenAnswer.
 * Tests steer the exchange by changing m_tokenAnswer before that request arrives, and start flows
 * through startFlow() so that the challenge is current.
 */
#include <QSignalSpy>
#include <QTest>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include "account/googleoauth.h"
#include "fakebrowser.h"
#include "rawconnection.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

// Not a real JWT: the flow is expected to hand the token on unchanged without parsing it.
const QString kIdToken = QStringLiteral("id-token-for-viewer");

// Full decoding removes the percent escapes, so redirect_uri can be parsed as a URL again and
// compared with plain text. A missing key gives an empty string.
QString queryValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// The Google browser flow against a fake browser and a fake token endpoint that
// checks the proof key; callbacks that no browser would send come through raw sockets.
class TestGoogleOAuth : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signsInThroughTheBrowser();
    void malformedCallbacks_data();
    void malformedCallbacks();
    void requestLineSplitOverSeveralReads();
    void secondRequestIsDroppedWithoutAnswer();
    void restartWhileWaiting();
    void cancelWhileWaiting();
    void cancelDuringExchange();
    void restartDuringExchange();
    void tokenFailures_data();
    void tokenFailures();

private:
    // Starts a flow and returns the consent URL the browser was given.
    QUrl startFlow();
    // Reads the port from the consent URL itself, because a restarted flow listens on another port
    // and the URLs of the two flows must not be mixed up.
    quint16 port(const QUrl &consent) const { return QUrl(queryValue(consent, QStringLiteral("redirect_uri"))).port(); }

    testsupport::TestEnvironment m_env;
    std::unique_ptr<testsupport::LocalHttpServer> m_provider;
    std::unique_ptr<FakeBrowser> m_browser;
    std::unique_ptr<GoogleOAuth> m_flow;
    // Read by the token handler at the time of each request, so a test may still change it after
    // init() or between two flows.
    HttpResponse m_tokenAnswer;
    // Challenge of the flow started last through startFlow(). The token handler refuses a verifier
    // that does not hash to it, so a code from an earlier flow would get a 400.
    QString m_lastChallenge;
};

// Sets up the provider first, since the flow's configuration needs its URLs. The default token
// answer is a success; tests that want another ending replace it or set neverAnswer before the
// exchange.
void TestGoogleOAuth::init()
{
    m_provider = std::make_unique<testsupport::LocalHttpServer>();
    QVERIFY(m_provider->listen());
    m_tokenAnswer = HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("id_token"), kIdToken}}).toJson());
    // The token endpoint redeems the code only with the verifier that belongs to the
    // challenge of the consent URL.
    m_provider->route("POST", QStringLiteral("/token"), [this](const HttpRequest &request) {
        // The handler captures this and reads the members when a request comes in, not when the
        // route is set.
        const QUrlQuery form(QString::fromUtf8(request.body));
        const QString verifier = form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded);
        // This is the S256 method of PKCE: hash the verifier with SHA-256 and encode the 32 bytes
        // as base64url without padding, which gives 43 characters. Padding or the plain base64
        // alphabet would make the comparison fail for a correct verifier.
        const QString challenge =
            QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // A form without code_verifier reads as an empty string, which is refused outright.
        if (verifier.isEmpty() || challenge != m_lastChallenge)
            return HttpResponse::json(R"({"error":"invalid_grant","error_description":"PKCE check failed"})", 400);
        return m_tokenAnswer;
    });
    m_browser = std::make_unique<FakeBrowser>();
    GoogleOAuth::Config config;
    config.authorizationEndpoint = m_provider->url(QStringLiteral("/auth"));
    config.tokenEndpoint = m_provider->url(QStringLiteral("/token"));
    config.clientId = QStringLiteral("test-client.apps.example");
    config.clientSecret = QStringLiteral("test-secret");
    m_flow = std::make_unique<GoogleOAuth>(config);
}

// Undoes init() in reverse, so the flow is gone before the browser and the provider it uses.
void TestGoogleOAuth::cleanup()
{
    m_flow.reset();
    m_browser.reset();
    m_provider.reset();
}

// Relies on start() opening the browser before it returns: the number of opened pages must have
// grown by exactly one, otherwise the result is an invalid QUrl. The challenge is stored here,
// before the test goes on to wait for the token exchange that is checked against it.
QUrl TestGoogleOAuth::startFlow()
{
    const qsizetype before = m_browser->opened().size();
    m_flow->start();
    if (m_browser->opened().size() != before + 1)
        return QUrl();
    const QUrl consent = m_browser->opened().last();
    m_lastChallenge = queryValue(consent, QStringLiteral("code_challenge"));
    return consent;
}

// Follows the success path from end to end: the consent URL, the signal, the page shown to the
// user and the form sent to the token endpoint.
void TestGoogleOAuth::signsInThroughTheBrowser()
{
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    // Must be set before startFlow(), because the browser is handed the URL during that call.
    m_browser->follow = true;
    const QUrl consent = startFlow();
    QVERIFY(consent.isValid());

    QCOMPARE(consent.path(), QStringLiteral("/auth"));
    // queryItems() keeps the order of the URL, so the comparison below fixes the order of the
    // parameters and also fails on an additional one.
    const QList<QPair<QString, QString>> items = QUrlQuery(consent).queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys << item.first;
    QCOMPARE(keys, (QStringList{QStringLiteral("client_id"), QStringLiteral("redirect_uri"),
                                QStringLiteral("response_type"), QStringLiteral("scope"),
                                QStringLiteral("code_challenge"), QStringLiteral("code_challenge_method"),
                                QStringLiteral("state"), QStringLiteral("access_type"), QStringLiteral("prompt")}));
    QCOMPARE(queryValue(consent, QStringLiteral("client_id")), QStringLiteral("test-client.apps.example"));
    const quint16 listenerPort = port(consent);
    QVERIFY(listenerPort > 0);
    QCOMPARE(queryValue(consent, QStringLiteral("redirect_uri")),
             QStringLiteral("http://127.0.0.1:%1/callback").arg(listenerPort));
    QCOMPARE(queryValue(consent, QStringLiteral("response_type")), QStringLiteral("code"));
    QCOMPARE(queryValue(consent, QStringLiteral("scope")), QStringLiteral("openid email profile"));
    QCOMPARE(queryValue(consent, QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // A SHA-256 digest of 32 bytes is 256 bits; at 6 bits a character that makes 43 base64url
    // characters without padding.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(m_lastChallenge).hasMatch());
    // The state is a random UUID, version 4, in lower case and without braces: the third group
    // starts with 4 and the fourth with 8, 9, a or b.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                .match(queryValue(consent, QStringLiteral("state")))
                .hasMatch());
    QCOMPARE(queryValue(consent, QStringLiteral("access_type")), QStringLiteral("online"));
    QCOMPARE(queryValue(consent, QStringLiteral("prompt")), QStringLiteral("select_account"));

    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, testsupport::workWaitMs());
    QCOMPARE(received.first().first().toString(), kIdToken);
    QCOMPARE(failed.count(), 0);
    // The page and the token reach the test over separate connections, so the page gets a wait of
    // its own instead of being assumed complete once the signal is there.
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->pagesLoaded, 1, testsupport::workWaitMs());
    QVERIFY(m_browser->lastPage.contains("You're signed in"));
    QVERIFY(m_browser->lastPage.contains("<title>Signed in · Ombrix Player</title>"));
    QVERIFY(m_browser->lastPage.contains("rgba(250,44,7,0.10)"));

    // Besides the values, the form's field order is fixed, as it was for the consent URL.
    const HttpRequest tokenRequest = m_provider->requests(QStringLiteral("/token")).first();
    QCOMPARE(tokenRequest.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
    const QUrlQuery form(QString::fromUtf8(tokenRequest.body));
    QStringList formKeys;
    for (const auto &item : form.queryItems())
        formKeys << item.first;
    QCOMPARE(formKeys, (QStringList{QStringLiteral("code"), QStringLiteral("client_id"),
                                    QStringLiteral("client_secret"), QStringLiteral("redirect_uri"),
                                    QStringLiteral("grant_type"), QStringLiteral("code_verifier")}));
    QCOMPARE(form.queryItemValue(QStringLiteral("code")), m_browser->code);
    QCOMPARE(form.queryItemValue(QStringLiteral("client_secret")), QStringLiteral("test-secret"));
    QCOMPARE(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    // The exchange has to repeat the redirect_uri of the consent URL, including the port. It is
    // read fully decoded because the form carries it with percent escapes.
    QCOMPARE(form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
             QStringLiteral("http://127.0.0.1:%1/callback").arg(listenerPort));
    // 43 characters is the shortest verifier that PKCE allows.
    QCOMPARE(form.queryItemValue(QStringLiteral("code_verifier")).size(), 43);

    // One-shot: the listener is gone after its answer.
    QVERIFY(!isListening(listenerPort));
}

// Each row is one raw request with a piece of the page it should get and the signals it should
// cause. Read together, the rows also show the order of the checks: request line, query, provider
// error, state, code.
void TestGoogleOAuth::malformedCallbacks_data()
{
    QTest::addColumn<QByteArray>("request"); // "STATE" stands for the flow's state
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("failure"); // empty: no failed()
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("exchanges");

    QTest::newRow("garbage request line") << QByteArray("GARBAGE\r\n\r\n") << QByteArray("<h1>Bad Request</h1>")
                                          << QStringLiteral("Invalid OAuth callback request.") << false << false;
    QTest::newRow("no query") << QByteArray("GET /callback HTTP/1.1\r\nHost: x\r\n\r\n")
                              << QByteArray("<h1>Missing query parameters</h1>")
                              << QStringLiteral("OAuth callback missing query parameters.") << false << false;
    // Two spaces in a row leave an empty target. The request line still splits into its parts, so
    // the answer is the one for a missing query and not "Bad Request".
    QTest::newRow("empty target") << QByteArray("GET  HTTP/1.1\r\n\r\n")
                                  << QByteArray("<h1>Missing query parameters</h1>")
                                  << QStringLiteral("OAuth callback missing query parameters.") << false << false;
    QTest::newRow("wrong state") << QByteArray("GET /callback?code=c1&state=0000 HTTP/1.1\r\n\r\n")
                                 << QByteArray("<h1>State mismatch.</h1>") << QStringLiteral("OAuth state mismatch.")
                                 << false << false;
    QTest::newRow("no state") << QByteArray("GET /callback?code=c1 HTTP/1.1\r\n\r\n")
                              << QByteArray("<h1>State mismatch.</h1>") << QStringLiteral("OAuth state mismatch.")
                              << false << false;
    // The state is the right one, so the request passes that check and fails on the missing code.
    QTest::newRow("no code") << QByteArray("GET /callback?state=STATE HTTP/1.1\r\n\r\n")
                             << QByteArray("<h1>Missing authorization code.</h1>")
                             << QStringLiteral("Authorization code missing from callback.") << false << false;
    // The error name is compared without regard to case, and a denial by the user is reported
    // through cancelled() instead of failed().
    QTest::newRow("denied in capitals") << QByteArray("GET /callback?error=ACCESS_DENIED&state=STATE HTTP/1.1\r\n\r\n")
                                        << QByteArray("Sign-in cancelled") << QString() << true << false;
    // The description is percent-decoded and joined to the error name: It%20broke becomes
    // "server_error: It broke".
    QTest::newRow("provider error with description")
        << QByteArray("GET /callback?error=server_error&error_description=It%20broke&state=STATE HTTP/1.1\r\n\r\n")
        << QByteArray("No changes were made.") << QStringLiteral("server_error: It broke") << false << false;
    // There is no state in this request, yet the result is the provider's error and not a state
    // mismatch, so the error is looked at before the state. The page has the same wording as for a
    // denial, while the signal is failed().
    QTest::newRow("provider error alone")
        << QByteArray("GET /callback?error=temporarily_unavailable HTTP/1.1\r\n\r\n") << QByteArray("Sign-in cancelled")
        << QStringLiteral("temporarily_unavailable") << false << false;
    // Neither the path, the method nor the HTTP version decides here: a matching state and a code
    // are enough to start the exchange.
    QTest::newRow("other path is taken") << QByteArray("POST /elsewhere?state=STATE&code=c2 HTTP/1.0\r\n\r\n")
                                         << QByteArray("You're signed in") << QString() << false << true;
}

// Sends one row's request over a raw socket and checks the complete HTTP answer, then the signals,
// then that the listener has closed.
void TestGoogleOAuth::malformedCallbacks()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QString, failure);
    QFETCH(bool, cancelled);
    QFETCH(bool, exchanges);

    QSignalSpy failedSpy(m_flow.get(), &GoogleOAuth::failed);
    QSignalSpy cancelledSpy(m_flow.get(), &GoogleOAuth::cancelled);
    QSignalSpy receivedSpy(m_flow.get(), &GoogleOAuth::idTokenReceived);
    const QUrl consent = startFlow();
    const quint16 listenerPort = port(consent);
    // Puts the state of the running flow in place of the marker. The replacement is
    // case-sensitive, so the parameter name "state" is left alone, and it changes a local copy of
    // the row's bytes.
    request.replace("STATE", queryValue(consent, QStringLiteral("state")).toLatin1());

    RawConnection connection(listenerPort);
    QVERIFY(connection.waitConnected());
    connection.send(request);
    // Waiting for the close ensures that the whole answer has arrived before its parts are
    // checked.
    QVERIFY(connection.waitClosed());
    // The status is 200 for errors as well; the outcome shows in the page text.
    QVERIFY(connection.response().startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(connection.response().contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
    // The expected length is taken from the bytes that really arrived, so a truncated body or a
    // wrong header is noticed. The two line breaks around it make it match a complete header line.
    const QByteArray length = "\r\nContent-Length: " + QByteArray::number(connection.body().size()) + "\r\n";
    QVERIFY(connection.response().contains(length));
    QVERIFY(connection.response().contains("\r\nConnection: close\r\n\r\n"));
    QVERIFY2(connection.body().contains(answer), connection.body().constData());

    if (exchanges) {
        QTRY_COMPARE_WITH_TIMEOUT(receivedSpy.count(), 1, testsupport::workWaitMs());
    } else {
        // Gives an exchange that should not happen 50 ms to reach the provider; a check made at
        // once could pass too early.
        QTest::qWait(50);
        QCOMPARE(m_provider->requestCount(QStringLiteral("/token")), 0);
    }
    QCOMPARE(failedSpy.count(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty())
        QCOMPARE(failedSpy.first().first().toString(), failure);
    QCOMPARE(cancelledSpy.count(), cancelled ? 1 : 0);
    // Every answer closes the listener: a failed flow takes no second try.
    QVERIFY(!isListening(listenerPort));
}

// A TCP read may end anywhere, so the flow has to collect bytes until the request line is
// complete. With a state of 36 characters the request is 94 bytes, sent as 13 pieces of 7 and a
// last one of 3; a parser that judged the first piece, "GET /ca", would fail.
void TestGoogleOAuth::requestLineSplitOverSeveralReads()
{
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    const QUrl consent = startFlow();
    const QByteArray request = "GET /callback?code=c3&state=" + queryValue(consent, QStringLiteral("state")).toLatin1()
                               + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    RawConnection connection(port(consent));
    QVERIFY(connection.waitConnected());
    for (qsizetype at = 0; at < request.size(); at += 7) {
        connection.send(request.mid(at, 7));
        // Without a pause, the pieces could be joined on the way and arrive in a single read.
        QTest::qWait(5);
    }
    QVERIFY(connection.waitClosed());
    QVERIFY(connection.body().contains("You're signed in"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.count(), 0);
}

// Opens two connections to the same listener and completes the flow through the first. The second
// is then closed without a byte of answer, and its denial must not keep the token from arriving.
void TestGoogleOAuth::secondRequestIsDroppedWithoutAnswer()
{
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    const QUrl consent = startFlow();
    const QByteArray request =
        "GET /callback?code=c4&state=" + queryValue(consent, QStringLiteral("state")).toLatin1() + " HTTP/1.1\r\n\r\n";
    RawConnection first(port(consent));
    RawConnection second(port(consent));
    QVERIFY(first.waitConnected());
    QVERIFY(second.waitConnected());
    QTest::qWait(20); // both accepted before the first answer closes the listener
    first.send(request);
    QVERIFY(first.waitClosed());
    second.send("GET /callback?error=access_denied HTTP/1.1\r\n\r\n");
    QVERIFY(second.waitClosed());
    QVERIFY(second.response().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.count(), 0);
}

// Starting again while the first flow waits for its callback replaces that flow: new port, new
// state and new challenge.
void TestGoogleOAuth::restartWhileWaiting()
{
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    QSignalSpy cancelled(m_flow.get(), &GoogleOAuth::cancelled);
    const QUrl first = startFlow();
    RawConnection early(port(first)); // a tab of the first flow, already connected
    QVERIFY(early.waitConnected());
    QTest::qWait(20);
    const QUrl second = startFlow();

    QVERIFY(port(first) != port(second));
    QVERIFY(queryValue(first, QStringLiteral("state")) != queryValue(second, QStringLiteral("state")));
    QVERIFY(queryValue(first, QStringLiteral("code_challenge"))
            != queryValue(second, QStringLiteral("code_challenge")));
    QVERIFY(!isListening(port(first)));
    // A flow replaced at this stage ends without a signal, unlike one that is already exchanging
    // its code, which restartDuringExchange() expects to report failed().
    QCOMPARE(failed.count() + cancelled.count() + received.count(), 0);

    // The first flow's open tab cannot finish the second flow, not even with its state.
    early.send("GET /callback?code=old&state=" + queryValue(first, QStringLiteral("state")).toLatin1()
               + " HTTP/1.1\r\n\r\n");
    QVERIFY(early.waitClosed());
    QVERIFY(early.response().isEmpty());
    QVERIFY(isListening(port(second)));

    // The browser had follow switched off, so the second consent URL has been recorded but not
    // visited. Opening it by hand keeps the flow that startFlow() began, and m_lastChallenge still
    // belongs to it.
    m_browser->follow = true;
    m_browser->open(second);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.count(), 0);
}

// The signal count is checked directly after cancel(), so the signal must be emitted during the
// call. One running flow gives one cancelled(), however often cancel() is called afterwards.
void TestGoogleOAuth::cancelWhileWaiting()
{
    QSignalSpy cancelled(m_flow.get(), &GoogleOAuth::cancelled);
    m_flow->cancel(); // idle: nothing
    QCOMPARE(cancelled.count(), 0);
    const QUrl consent = startFlow();
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!isListening(port(consent)));
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 1);
}

void TestGoogleOAuth::cancelDuringExchange()
{
    // Holds the token request open, so the flow stays in the exchange for as long as the test
    // needs.
    m_tokenAnswer.neverAnswer = true;
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    QSignalSpy cancelled(m_flow.get(), &GoogleOAuth::cancelled);
    m_browser->follow = true;
    startFlow();
    // Once the provider has seen the request, the callback stage is over and cancel() is sure to
    // meet a running exchange.
    QTRY_COMPARE_WITH_TIMEOUT(m_provider->requestCount(QStringLiteral("/token")), 1, testsupport::workWaitMs());
    m_flow->cancel();
    QCOMPARE(cancelled.count(), 1);
    // Stopping a network request can itself report an error later. The pause lets such a late
    // result show up, as cancelled() must remain the sole outcome.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(received.count(), 0);
}

// Starts a second flow while the first one's token request hangs, then completes the second to
// show that the old flow's failure does not affect it.
void TestGoogleOAuth::restartDuringExchange()
{
    m_tokenAnswer.neverAnswer = true;
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    m_browser->follow = true;
    startFlow();
    QTRY_COMPARE_WITH_TIMEOUT(m_provider->requestCount(QStringLiteral("/token")), 1, testsupport::workWaitMs());

    // The aborted exchange ends the old flow before the new one opens the browser.
    m_browser->follow = false;
    const qsizetype openedBefore = m_browser->opened().size();
    // Runs inside the emission of failed() and compares the number of opened pages at that moment,
    // which proves the order and not just the final counts. It has to be connected before the
    // second startFlow().
    connect(m_flow.get(), &GoogleOAuth::failed, this, [&] { QCOMPARE(m_browser->opened().size(), openedBefore); });
    const QUrl second = startFlow();
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Token exchange failed: ")));

    // Affects the next token request; the one left hanging was already dealt with under the old
    // setting.
    m_tokenAnswer.neverAnswer = false;
    m_browser->follow = true;
    m_browser->open(second);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, testsupport::workWaitMs());
    // Still 1, the failure of the old flow; the second flow added none.
    QCOMPARE(failed.count(), 1);
}

// The provider's answer is varied while the callback stays correct, so the rows differ just in how
// the flow words its message: error name alone, name with description, or a text of its own.
void TestGoogleOAuth::tokenFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // ends with "*": a prefix

    QTest::newRow("provider error") << 400 << QByteArray(R"({"error":"invalid_grant"})")
                                    << QStringLiteral("invalid_grant");
    QTest::newRow("provider error with description")
        << 400 << QByteArray(R"({"error":"invalid_grant","error_description":"Code was already redeemed."})")
        << QStringLiteral("invalid_grant: Code was already redeemed.");
    // Without JSON there is no error name to show, so a general message is used. The row fixes its
    // beginning and leaves the rest open.
    QTest::newRow("status without json") << 502 << QByteArray("<html>bad gateway</html>")
                                         << QStringLiteral("Token exchange failed: *");
    QTest::newRow("success without id_token")
        << 200 << QByteArray(R"({"access_token":"at"})") << QStringLiteral("Google did not return an id_token.");
    // An empty token is treated like a missing one, even though the status is 200 and the key is
    // present.
    QTest::newRow("success with empty id_token")
        << 200 << QByteArray(R"({"id_token":""})") << QStringLiteral("Google did not return an id_token.");
}

void TestGoogleOAuth::tokenFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // Set before the flow starts. The handler returns it after the proof key check has passed, so
    // the message under test comes from this answer and not from the handler's own 400.
    m_tokenAnswer = HttpResponse::json(body, status);
    QSignalSpy received(m_flow.get(), &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(m_flow.get(), &GoogleOAuth::failed);
    m_browser->follow = true;
    startFlow();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    const QString text = failed.first().first().toString();
    // chopped(1) takes off the star, and the remaining text must be the start of the message.
    // Messages without a star have to match in full.
    if (message.endsWith(QLatin1Char('*')))
        QVERIFY2(text.startsWith(message.chopped(1)), qPrintable(text));
    else
        QCOMPARE(text, message);
    QCOMPARE(received.count(), 0);
}

// QTEST_MAIN chooses the application class by the Qt modules the test is built with, so with Qt
// Gui it creates a GUI application, unlike the guiless variant.
QTEST_MAIN(TestGoogleOAuth)
#include "tst_googleoauth.moc"
