/*
 * Resolves the list of API servers from DNS TXT records, with DNS-over-HTTPS as the second source,
 * and checks which servers are accepted and in what order they are handed out. The tests put
 * records or an error into members, which the lookup function built by config() answers with,
 * while a local HTTP server plays the HTTPS side. resolve() then runs one resolution to its single
 * signal, and idsOf() walks the resulting list. Since the lookup reads the members when it is
 * called, they have to be set before resolve(). The remaining tests cover the payload parsers, the
 * check of service addresses and the saved settings.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

#include "net/endpointresolver.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using net::EndpointResolver;
using testsupport::HttpResponse;
using Records = QList<QList<QByteArray>>;

// The outer list holds the records, each inner list the strings that make up one record.
Q_DECLARE_METATYPE(Records)

class TestEndpointResolver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void txtPayloads_data();
    void txtPayloads();
    void dohPayloads_data();
    void dohPayloads();
    void txtRecords_data();
    void txtRecords();
    void txtTimeoutFallsBackToDoh();
    void systemLookupFallsBackToDoh();
    void dohAnswers_data();
    void dohAnswers();
    void serviceHostsOnly_data();
    void serviceHostsOnly();
    void foreignHostsAreDroppedFromTheList();
    void cursorWalk();
    void savedServer();
    void legacyKeysRemoved();

private:
    EndpointResolver::Config config(bool answerTxt = true);
    // Runs one resolution; returns its result, or -1 when it did not end.
    int resolve(EndpointResolver &resolver);

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_doh;
    // What the replaced TXT lookup answers with; init() empties it before each test and row.
    Records m_records;
    // Passed on as the lookup's error; empty means the lookup succeeded.
    QString m_txtError;
};

void TestEndpointResolver::initTestCase()
{
    QVERIFY(m_doh.listen());
}

// Qt Test calls this before each test function and each data row, so records, counted requests and
// routes do not carry over.
void TestEndpointResolver::init()
{
    m_records.clear();
    m_txtError.clear();
    m_doh.clearRequests();
    // By default the second source fails too, so a test that falls back to it without setting its
    // own answer gets no servers.
    m_doh.route("GET", QStringLiteral("/resolve"), HttpResponse::text("not here", "text/plain", 404));
}

// Builds a configuration that needs no network: the lookup is a function of the test, and the
// second source is the local server.
EndpointResolver::Config TestEndpointResolver::config(bool answerTxt)
{
    EndpointResolver::Config config;
    config.dohUrl = m_doh.url(QStringLiteral("/resolve?name=_api.example&type=TXT"));
    config.nameServer = QHostAddress(QStringLiteral("192.0.2.53"));
    // Short, because the test with a silent lookup has to wait this long before the fallback
    // starts.
    config.txtTimeoutMs = 150;
    config.txtLookup = [this, answerTxt](const QString &, const QHostAddress &, QObject *owner,
                                         std::function<void(const EndpointResolver::TxtAnswer &)> done) {
        if (!answerTxt)
            return; // never answers
        // The members are copied now, so changing them later does not alter an answer already on
        // its way.
        EndpointResolver::TxtAnswer answer;
        answer.records = m_records;
        answer.error = m_txtError;
        // Answers from the event loop and not inside the call, as a real lookup does. With the
        // owner as context, the answer is dropped if the owner is destroyed first.
        QTimer::singleShot(0, owner, [done, answer] { done(answer); });
    };
    return config;
}

int TestEndpointResolver::resolve(EndpointResolver &resolver)
{
    // The spy has to exist before start(), or an early signal would be missed.
    QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
    resolver.start();
    if (!resolved.wait(testsupport::workWaitMs()))
        return -1;
    // No second emission follows (no retry).
    QTest::qWait(20);
    // A second signal counts as a failed run, so the callers need not test for it themselves.
    if (resolved.count() != 1)
        return -1;
    return resolved.first().first().toBool() ? 1 : 0;
}

namespace {

// Writes the JSON the resolver expects, in one line. A server with id 7 becomes
// {"api_servers":[{"host":"...","id":7}]}, with the keys in Qt's sorted order.
QByteArray listOf(std::initializer_list<std::pair<int, const char *>> servers)
{
    QJsonArray array;
    for (const auto &[id, host] : servers)
        array.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("host"), QString::fromLatin1(host)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("api_servers"), array}}).toJson(QJsonDocument::Compact);
}

// Moves the resolver's cursor to the end, so a second call without a new resolution gives an empty
// list.
QList<int> idsOf(EndpointResolver &resolver)
{
    QList<int> ids;
    while (resolver.hasNextServer())
        ids.append(resolver.selectServer().id);
    return ids;
}

} // namespace

void TestEndpointResolver::txtPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");

    // Blanks around an unquoted payload are removed.
    QTest::newRow("plain") << QByteArray("  {\"a\":1} ") << QByteArray("{\"a\":1}");
    QTest::newRow("quoted with escapes") << QByteArray("\"{\\\"a\\\":1}\"") << QByteArray("{\"a\":1}");
    // A lone quote is no pair, so it must be returned as it is and not be cut to nothing or read
    // past its end.
    QTest::newRow("single quote kept") << QByteArray("\"") << QByteArray("\"");
}

void TestEndpointResolver::txtPayloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    QCOMPARE(net::unquoteTxtPayload(payload), expected);
}

void TestEndpointResolver::dohPayloads_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one quoted string") << QStringLiteral("\"{\\\"a\\\":1}\"") << QByteArray("{\"a\":1}");
    QTest::newRow("unquoted") << QStringLiteral("{\"a\":1}") << QByteArray("{\"a\":1}");
    // The blank between the two quoted strings only separates them and must not get into the JSON.
    QTest::newRow("two quoted strings joined") << QStringLiteral("\"{\\\"a\\\":\" \"1}\"") << QByteArray("{\"a\":1}");
    // In the text form of DNS records a backslash and three digits give a byte in decimal: 058 is
    // the colon. Read as octal it would not even be a number.
    QTest::newRow("decimal escape") << QStringLiteral("\"{\\\"a\\\"\\058\" \"1}\"") << QByteArray("{\"a\":1}");
}

void TestEndpointResolver::dohPayloads()
{
    QFETCH(QString, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(net::dohTxtPayload(data), expected);
}

// Result is what resolve() returns, 1 or 0. The request count shows whether the second source was
// asked: not once when the records are usable, once when they are not.
void TestEndpointResolver::txtRecords_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("dohRequests");

    const QByteArray two = listOf({{1, "https://a.ombrixplayer.com"}, {2, "https://b.ombrixplayer.com"}});
    QTest::newRow("one record") << Records{{two}} << QString() << 1 << QList<int>{1, 2} << 0;
    // Twenty bytes end inside the key "host", so the strings must be joined without anything
    // between them or the key breaks.
    QTest::newRow("strings joined") << Records{{two.left(20), two.mid(20)}} << QString() << 1 << QList<int>{1, 2} << 0;
    // A domain may carry other TXT records, so one that is not JSON is passed over and the next
    // one is tried.
    QTest::newRow("first record not json")
        << Records{{"v=spf1 -all"}, {two}} << QString() << 1 << QList<int>{1, 2} << 0;
    QByteArray quoted = two;
    // The inner quotes are escaped before the outer pair is added; the other way round the outer
    // ones would be escaped too.
    quoted.replace("\"", "\\\"");
    QTest::newRow("quoted payload") << Records{{'"' + quoted + '"'}} << QString() << 1 << QList<int>{1, 2} << 0;
    const QByteArray sparse =
        R"({"api_servers":[{"id":1},{"id":2,"host":""},{"host":"https://c.ombrixplayer.com"},{"id":4,"host":"https://d.ombrixplayer.com"}]})";
    // The first two entries are dropped for want of a host. The third has a host but no id and is
    // kept with id 0, hence the list 0, 4.
    QTest::newRow("entries without host skipped") << Records{{sparse}} << QString() << 1 << QList<int>{0, 4} << 0;
    // Valid JSON without a usable entry counts as a failed lookup, so the second source is asked
    // once before giving up.
    QTest::newRow("no usable entry") << Records{{R"({"api_servers":[{"id":1}]})"}} << QString() << 0 << QList<int>()
                                     << 1;
    QTest::newRow("lookup error") << Records() << QStringLiteral("Server failure") << 0 << QList<int>() << 1;
}

void TestEndpointResolver::txtRecords()
{
    QFETCH(Records, records);
    QFETCH(QString, error);
    QFETCH(int, result);
    QFETCH(QList<int>, ids);
    QFETCH(int, dohRequests);

    m_records = records;
    m_txtError = error;
    EndpointResolver resolver(config());
    // Has to be announced before the resolution runs. Qt Test also fails the test if the message
    // does not come, so this checks the warning too.
    if (result == 0)
        QTest::ignoreMessage(QtWarningMsg, "endpoint resolution failed, backend unreachable");
    QCOMPARE(resolve(resolver), result);
    QCOMPARE(resolver.serverCount(), int(ids.size()));
    QCOMPARE(idsOf(resolver), ids);
    QCOMPARE(m_doh.requestCount(QStringLiteral("/resolve")), dohRequests);
}

void TestEndpointResolver::txtTimeoutFallsBackToDoh()
{
    const QJsonObject answer{
        {QStringLiteral("data"), QString::fromLatin1(listOf({{7, "https://g.ombrixplayer.com"}}))}};
    m_doh.route(
        "GET", QStringLiteral("/resolve"),
        HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("Answer"), QJsonArray{answer}}}).toJson()));
    // With false the lookup never answers, so only the time-out can lead on to the second source.
    EndpointResolver resolver(config(false));
    QCOMPARE(resolve(resolver), 1);
    QCOMPARE(m_doh.requestCount(QStringLiteral("/resolve")), 1);
    QCOMPARE(resolver.serverById(7).baseUrl, QStringLiteral("https://g.ombrixplayer.com"));
    const auto request = m_doh.requests(QStringLiteral("/resolve")).first();
    // The query in the configured address has to reach the server unchanged.
    QCOMPARE(request.query.queryItemValue(QStringLiteral("type")), QStringLiteral("TXT"));
}

void TestEndpointResolver::systemLookupFallsBackToDoh()
{
    // The real TXT lookup, asked of a name server that cannot answer: whether it
    // fails or is cut off by the time-out, the DNS-over-HTTPS answer is used.
    const QJsonObject answer{
        {QStringLiteral("data"), QString::fromLatin1(listOf({{8, "https://h.ombrixplayer.com"}}))}};
    m_doh.route(
        "GET", QStringLiteral("/resolve"),
        HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("Answer"), QJsonArray{answer}}}).toJson()));
    EndpointResolver::Config systemConfig = config();
    // Without a function of its own the resolver uses its built-in DNS lookup.
    systemConfig.txtLookup = nullptr;
    systemConfig.txtName = QStringLiteral("_api.ombrix.invalid");
    systemConfig.nameServer = QHostAddress(QStringLiteral("127.0.0.1"));
    // Held by pointer so that the test can destroy the resolver at a chosen moment, in the middle
    // of a lookup.
    auto resolver = std::make_unique<EndpointResolver>(systemConfig);
    QCOMPARE(resolve(*resolver), 1);
    QCOMPARE(idsOf(*resolver), QList<int>{8});
    // A second start replaces a running lookup; dropping the resolver with one
    // running is safe.
    resolver->start();
    // Comes straight after start(), before the event loop runs again, so the new lookup cannot
    // have delivered its answer yet.
    resolver.reset();
    testsupport::drainEvents(); // what the dropped lookup had queued finds no resolver
}

void TestEndpointResolver::dohAnswers_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("ids");

    // Wraps the strings in the JSON form of a DNS answer; type 16 is the number of TXT records.
    auto answers = [](const QStringList &datas) {
        QJsonArray array;
        for (const QString &data : datas)
            array.append(QJsonObject{{QStringLiteral("type"), 16}, {QStringLiteral("data"), data}});
        return HttpResponse::json(
            QJsonDocument(QJsonObject{{QStringLiteral("Status"), 0}, {QStringLiteral("Answer"), array}}).toJson());
    };
    const QString list = QString::fromLatin1(listOf({{3, "https://x.ombrixplayer.com"}}));
    // The list as it stands inside a quoted DNS string, with each inner quote escaped.
    QString escaped = list;
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));

    QTest::newRow("status 404") << HttpResponse::text("no", "text/plain", 404) << 0 << QList<int>();
    QTest::newRow("not json") << HttpResponse::text("<html>", "text/html") << 0 << QList<int>();
    QTest::newRow("no answers") << answers({}) << 0 << QList<int>();
    QTest::newRow("unquoted data") << answers({list}) << 1 << QList<int>{3};
    QTest::newRow("quoted data") << answers({QLatin1Char('"') + escaped + QLatin1Char('"')}) << 1 << QList<int>{3};
    // The first 25 characters end right after "host", before the backslash of its closing quote,
    // so the cut does not tear an escape apart.
    QTest::newRow("split into strings") << answers(
        {QLatin1Char('"') + escaped.left(25) + QStringLiteral("\" \"") + escaped.mid(25) + QLatin1Char('"')})
                                        << 1 << QList<int>{3};
    QTest::newRow("first answer unusable") << answers({QStringLiteral("\"v=spf1\""), list}) << 1 << QList<int>{3};
}

void TestEndpointResolver::dohAnswers()
{
    QFETCH(HttpResponse, response);
    QFETCH(int, result);
    QFETCH(QList<int>, ids);

    // The error makes the TXT lookup fail in each row, so the result depends on the HTTPS answer
    // alone.
    m_txtError = QStringLiteral("Server failure");
    m_doh.route("GET", QStringLiteral("/resolve"), response);
    EndpointResolver resolver(config());
    if (result == 0)
        QTest::ignoreMessage(QtWarningMsg, "endpoint resolution failed, backend unreachable");
    QCOMPARE(resolve(resolver), result);
    QCOMPARE(idsOf(resolver), ids);
    // One request even when the answer is useless: a failed second source is not asked again.
    QCOMPARE(m_doh.requestCount(QStringLiteral("/resolve")), 1);
}

void TestEndpointResolver::serviceHostsOnly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("service domain") << "https://ombrixplayer.com" << true;
    // Any depth of subdomain and a path are allowed.
    QTest::newRow("subdomain with path") << "https://eu-2.api.ombrixplayer.com/base" << true;
    QTest::newRow("upper case") << "https://API.OmbrixPlayer.com" << true;
    QTest::newRow("plain http") << "http://api.ombrixplayer.com" << false;
    QTest::newRow("foreign host") << "https://api.example.com" << false;
    // The name ends with the service domain but without a dot before it, so comparing the endings
    // alone would wrongly accept it.
    QTest::newRow("look-alike suffix") << "https://evilombrixplayer.com" << false;
    QTest::newRow("service name as prefix") << "https://ombrixplayer.com.example.net" << false;
    // The service name is only the user part here; the host is what follows the "@".
    QTest::newRow("user info") << "https://ombrixplayer.com@example.net" << false;
    QTest::newRow("address") << "https://127.0.0.1" << false;
}

void TestEndpointResolver::serviceHostsOnly()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(EndpointResolver::isAcceptableServiceUrl(QUrl(url)), accepted);
}

void TestEndpointResolver::foreignHostsAreDroppedFromTheList()
{
    // Server 1 has a foreign host and server 3 lacks HTTPS, so only 2 remains.
    m_records = {
        {listOf({{1, "https://evil.example"}, {2, "https://b.ombrixplayer.com"}, {3, "http://c.ombrixplayer.com"}})}};
    EndpointResolver resolver(config());
    // One warning is expected for each dropped entry, naming its id; the pattern leaves the
    // wording between open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("config server rejected .*id=1")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("config server rejected .*id=3")));
    QCOMPARE(resolve(resolver), 1);
    QCOMPARE(idsOf(resolver), QList<int>{2});

    // A list naming only foreign hosts is no list.
    m_records = {{listOf({{1, "https://evil.example"}})}};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("config server rejected")));
    QTest::ignoreMessage(QtWarningMsg, "endpoint resolution failed, backend unreachable");
    // The same resolver runs again, and the second source gives 404. The count of 0 below shows
    // that server 2 from the first run is not kept.
    QCOMPARE(resolve(resolver), 0);
    QCOMPARE(resolver.serverCount(), 0);
}

void TestEndpointResolver::cursorWalk()
{
    m_records = {{listOf({{5, "https://a.ombrixplayer.com"}, {6, "https://b.ombrixplayer.com"}})}};
    EndpointResolver resolver(config());
    QCOMPARE(resolve(resolver), 1);
    // Servers are handed out in the order of the list, and each call moves on by one.
    QCOMPARE(resolver.selectServer().id, 5);
    QCOMPARE(resolver.selectServer().id, 6);
    QVERIFY(!resolver.hasNextServer());
    // Past the end the call gives an entry with id 0 and no address, so callers should ask
    // hasNextServer() first: 0 can also be the id of a listed entry.
    const EndpointResolver::Server none = resolver.selectServer();
    QCOMPARE(none.id, 0);
    QVERIFY(none.baseUrl.isEmpty());
    // Finding a server by id does not depend on the cursor, which stands at the end here.
    QCOMPARE(resolver.serverById(6).baseUrl, QStringLiteral("https://b.ombrixplayer.com"));
    // Drops the list itself and not just the position in it.
    resolver.reset();
    QCOMPARE(resolver.serverCount(), 0);
    QVERIFY(!resolver.hasNextServer());
}

void TestEndpointResolver::savedServer()
{
    EndpointResolver::clearSavedServer();
    // 0 stands for no saved server.
    QCOMPARE(EndpointResolver::savedServerId(), 0);
    EndpointResolver::rememberServer(4);
    QCOMPARE(EndpointResolver::savedServerId(), 4);
    QSettings settings;
    // Reads the key directly, because its name has to stay the same for ids that are already
    // stored.
    QCOMPARE(settings.value(QStringLiteral("net/api_server_id")).toInt(), 4);
    EndpointResolver::clearSavedServer();
    // Clearing removes the key and does not merely store a 0.
    QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));
    QCOMPARE(EndpointResolver::defaultBaseUrl(), QStringLiteral("https://api.ombrixplayer.com"));
    // The built-in address has to pass the same check as the addresses from the list.
    QVERIFY(EndpointResolver::isAcceptableServiceUrl(QUrl(EndpointResolver::defaultBaseUrl())));
}

void TestEndpointResolver::legacyKeysRemoved()
{
    {
        // The inner scope destroys this object before the resolver is made, so the values are
        // written out by then.
        QSettings settings;
        settings.setValue(QStringLiteral("net/web_host"), QStringLiteral("https://old.example"));
        settings.setValue(QStringLiteral("net/api_server_host"), QStringLiteral("https://old.example"));
        settings.setValue(QStringLiteral("net/api_server_id"), 3);
    }
    // Creating the resolver is enough to remove the old keys, as start() is never called here.
    EndpointResolver resolver(config());
    QSettings settings;
    QVERIFY(!settings.contains(QStringLiteral("net/web_host")));
    QVERIFY(!settings.contains(QStringLiteral("net/api_server_host")));
    // The id is still in use and has to survive the removal of the two host keys.
    QCOMPARE(settings.value(QStringLiteral("net/api_server_id")).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestEndpointResolver)
#include "tst_endpointresolver.moc"
