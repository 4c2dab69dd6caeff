/*
 * Sends an issue report, a review and a parental-password e-mail request through ApiClient to a
 * service double, and checks the request, the log lines and the signals that follow. routeOf()
 * ties each Operation to its path, log tag and time-out, so the helpers and the test table can
 * work from one enum. The success tests read the request back with lastBody() and search the log
 * with logged(). The failure test injects a fault and lets run() record the order of the signals.
 * initTestCase() must switch the backend trace on first, because tags and time-outs are read from
 * its lines.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "account/apiclient.h"
#include "logger/logger.h"
#include "support/eventdrain.h"
#include "support/accountservicedouble.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::ReplyFault;

namespace {

enum class Operation {
    Report,
    Review,
    ParentalEmail
};

// What the tests expect of one operation. The values are written out here and not taken from the
// client, so a change of path, tag or time-out in the client has to be made here too.
struct Route {
    QString path;
    QString tag;
    int timeoutMs;
};

Route routeOf(Operation operation)
{
    switch (operation) {
    case Operation::Report: return {QStringLiteral("/v1/support/report"), QStringLiteral("support.report"), 15000};
    case Operation::Review: return {QStringLiteral("/v1/reviews"), QStringLiteral("reviews.submit"), 15000};
    case Operation::ParentalEmail:
        return {QStringLiteral("/v1/account/parental-password/email"), QStringLiteral("account.parental.email"), 10000};
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return {};
}

// Looks for a message with the given beginning among the entries from index from onwards. Callers
// take the entry count before they act, so lines of earlier tests do not match. If nothing was
// added since, the result is false.
bool logged(qsizetype from, const QString &start)
{
    const QList<logger::Entry> entries = logger::entries().mid(from);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const logger::Entry &entry) { return entry.message.startsWith(start); });
}

} // namespace

// Lets Operation be used as a column type in addColumn() and QFETCH(). The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Operation)

// The issue report, the review and the parental-password e-mail: their bodies, their
// tags and time-outs, and the session check before the failure signal.
class TestApiClientReports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void issueReport_data();
    void issueReport();
    void reviewAndParentalEmail();
    void failures_data();
    void failures();

private:
    // Runs operation and returns the names of the signals it emitted, in order.
    QStringList run(Operation operation);
    QJsonObject lastBody(Operation operation) const;

    testsupport::TestEnvironment m_env;
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_client;
    // Kept so that lastBody() can compare the Authorization header with the token the client was
    // given.
    QString m_token;
};

void TestApiClientReports::initTestCase()
{
    QSettings settings;
    settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
    // Writes the switch out before the logger starts and before the first client exists.
    settings.sync();
    logger::init();
}

void TestApiClientReports::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = m_service->baseUrl();
    config.keyRing = m_service->keyRing();
    m_client = std::make_unique<ApiClient>(config);
    m_token = m_service->issueToken();
    m_client->setAccessToken(m_token);
}

void TestApiClientReports::cleanup()
{
    // The client goes first, so it does not outlive the server it talks to.
    m_client.reset();
    m_service.reset();
}

// Listens to the success and failure signals of all three operations, not only those of the one
// being run, so a signal of the wrong operation shows up in the result.
QStringList TestApiClientReports::run(Operation operation)
{
    QStringList emitted;
    // Declared after emitted and so destroyed before it: the connections end before the list they
    // write to is gone.
    QObject context;
    // Builds one slot per signal. It keeps only the pointer to the name, which is enough because
    // the names passed in are string literals. The signals' arguments are ignored.
    auto note = [&emitted](const char *name) { return [&emitted, name] { emitted << QLatin1String(name); }; };
    connect(m_client.get(), &ApiClient::sessionInvalidated, &context, note("sessionInvalidated"));
    connect(m_client.get(), &ApiClient::issueReportSent, &context, note("issueReportSent"));
    connect(m_client.get(), &ApiClient::issueReportFailed, &context, note("issueReportFailed"));
    connect(m_client.get(), &ApiClient::reviewSubmitted, &context, note("reviewSubmitted"));
    connect(m_client.get(), &ApiClient::reviewSubmitFailed, &context, note("reviewSubmitFailed"));
    connect(m_client.get(), &ApiClient::parentalPasswordEmailSent, &context, note("parentalPasswordEmailSent"));
    connect(m_client.get(), &ApiClient::parentalPasswordEmailFailed, &context, note("parentalPasswordEmailFailed"));
    const int before = m_service->requestCount(routeOf(operation).path);
    switch (operation) {
    case Operation::Report:
        m_client->sendIssueReport(QStringLiteral("Crash"), QStringLiteral("It stopped."), QByteArray(), QString());
        break;
    case Operation::Review: m_client->submitReview(5, QStringLiteral("Great")); break;
    case Operation::ParentalEmail: m_client->sendParentalPasswordEmail(QStringLiteral("1234")); break;
    }
    // sessionInvalidated comes ahead of the result, so it must not end the wait. With only that
    // signal the test is 1 > 1 and the wait goes on; once a failure signal follows, it is 2 > 1
    // and the wait ends.
    const bool ended =
        QTest::qWaitFor([&] { return emitted.size() > emitted.count(QStringLiteral("sessionInvalidated")); },
                        testsupport::workWaitMs());
    // Problems are added to the list as text, so the caller's comparison fails and shows them in
    // its output.
    if (!ended)
        emitted << QStringLiteral("no result signal");
    // Gives a second result signal or a repeated request the chance to appear before the checks
    // below.
    testsupport::drainEvents();
    // Exactly one new request is allowed, so a retry after an error reply would be noticed.
    if (m_service->requestCount(routeOf(operation).path) != before + 1)
        emitted << QStringLiteral("request count wrong");
    return emitted;
}

QJsonObject TestApiClientReports::lastBody(Operation operation) const
{
    // last() needs a non-empty list, so call this only after the operation's request has reached
    // the double.
    const HttpRequest request = m_service->requests(routeOf(operation).path).last();
    // Parsing the body and writing it again in compact form must give the same bytes, which rules
    // out indentation and unparsable text.
    if (request.method != "POST" || request.header("content-type") != "application/json"
        || request.header("authorization") != "Bearer " + m_token.toUtf8()
        || QJsonDocument::fromJson(request.body).toJson(QJsonDocument::Compact) != request.body)
        return QJsonObject{{QStringLiteral("malformed request"), true}};
    return QJsonDocument::fromJson(request.body).object();
}

void TestApiClientReports::issueReport_data()
{
    QTest::addColumn<QByteArray>("screenshot");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("logLine");

    // 11 bytes from the hex text and 300 more make 311. The byte 0xfe does not occur in UTF-8, so
    // this data could not travel in JSON as plain text.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(300, '\xfe');
    // 1000 characters become 2000 bytes, so the expected logBytes=2000 shows that the log line
    // counts bytes and not characters.
    const QString accented = QString(1000, QChar(0x00e9)); // "é", two bytes in UTF-8
    // Without a screenshot or a log, their keys are left out of the body altogether.
    QTest::newRow("text only") << QByteArray() << QString()
                               << QStringList{QStringLiteral("message"), QStringLiteral("subject")}
                               << QStringLiteral("submitting issue report screenshot=0 logBytes=0");
    QTest::newRow("screenshot and log")
        << jpeg << accented
        << QStringList{QStringLiteral("log"), QStringLiteral("message"), QStringLiteral("screenshot"),
                       QStringLiteral("screenshot_format"), QStringLiteral("subject")}
        << QStringLiteral("submitting issue report screenshot=%1 logBytes=2000").arg(jpeg.size());
    // Six visible characters and the newline make the 7 bytes expected in the log line.
    QTest::newRow("log only") << QByteArray() << QStringLiteral("line 1\n")
                              << QStringList{QStringLiteral("log"), QStringLiteral("message"),
                                             QStringLiteral("subject")}
                              << QStringLiteral("submitting issue report screenshot=0 logBytes=7");
}

void TestApiClientReports::issueReport()
{
    QFETCH(QByteArray, screenshot);
    QFETCH(QString, log);
    QFETCH(QStringList, keys);
    QFETCH(QString, logLine);

    const qsizetype from = logger::entries().size();
    QSignalSpy sent(m_client.get(), &ApiClient::issueReportSent);
    // The message is a null QString on purpose: the body must still hold it as a string, not as a
    // JSON null or a missing key.
    m_client->sendIssueReport(QStringLiteral("Playback stops"), QString(), screenshot, log);
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, testsupport::workWaitMs());
    const QJsonObject body = lastBody(Operation::Report);
    QCOMPARE(body.keys(), keys);
    QCOMPARE(body.value(QStringLiteral("subject")).toString(), QStringLiteral("Playback stops"));
    QVERIFY(body.value(QStringLiteral("message")).isString());
    if (!screenshot.isEmpty()) {
        const QString encoded = body.value(QStringLiteral("screenshot")).toString();
        QCOMPARE(QByteArray::fromBase64(encoded.toLatin1()), screenshot);
        // fromBase64() skips characters outside the alphabet by default, so the comparison above
        // would also pass for text broken into lines. That needs this check of its own.
        QVERIFY(!encoded.contains(QLatin1Char('\n')));
        QCOMPARE(body.value(QStringLiteral("screenshot_format")).toString(), QStringLiteral("jpeg"));
    }
    if (!log.isEmpty())
        QCOMPARE(body.value(QStringLiteral("log")).toString(), log);
    // The wait allows for the log line to turn up after the signal.
    QTRY_VERIFY_WITH_TIMEOUT(logged(from, logLine), testsupport::workWaitMs());
    QVERIFY(logged(from, QStringLiteral("request endpoint=support.report method=POST")));
    QVERIFY(logged(from, QStringLiteral("issue report sent")));
}

void TestApiClientReports::reviewAndParentalEmail()
{
    const qsizetype from = logger::entries().size();
    QSignalSpy submitted(m_client.get(), &ApiClient::reviewSubmitted);
    m_client->submitReview(4, QString());
    QTRY_COMPARE_WITH_TIMEOUT(submitted.count(), 1, testsupport::workWaitMs());
    const QJsonObject review = lastBody(Operation::Review);
    QCOMPARE(review.keys(), (QStringList{QStringLiteral("comment"), QStringLiteral("rating")}));
    QVERIFY(review.value(QStringLiteral("rating")).isDouble());
    QCOMPARE(review.value(QStringLiteral("rating")).toInt(), 4);
    // Compares with an empty JSON string, so a null or a missing comment would fail.
    QCOMPARE(review.value(QStringLiteral("comment")), QJsonValue(QString()));
    QVERIFY(logged(from, QStringLiteral("submitting review rating=4 commentBytes=0")));

    QSignalSpy emailed(m_client.get(), &ApiClient::parentalPasswordEmailSent);
    // The leading zeros would be lost if the password were sent as a number.
    m_client->sendParentalPasswordEmail(QStringLiteral("0042"));
    QTRY_COMPARE_WITH_TIMEOUT(emailed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(lastBody(Operation::ParentalEmail), (QJsonObject{{QStringLiteral("password"), QStringLiteral("0042")}}));
    QVERIFY(logged(from, QStringLiteral("requesting parental password email")));

    // Tags and transfer time-outs, as the request trace lines show them.
    for (Operation operation : {Operation::Report, Operation::Review, Operation::ParentalEmail}) {
        // The review and the e-mail were sent above and have their lines in the log already; only
        // the report still has to be sent. Its trace line is awaited, not its answer.
        if (operation == Operation::Report)
            m_client->sendIssueReport(QStringLiteral("s"), QStringLiteral("m"), QByteArray(), QString());
        const Route route = routeOf(operation);
        QTRY_VERIFY2_WITH_TIMEOUT(logged(from, QStringLiteral("request endpoint=%1 method=POST").arg(route.tag)),
                                  qPrintable(route.tag), testsupport::workWaitMs());
        const QList<logger::Entry> entries = logger::entries().mid(from);
        // Beginning and end must match in the same entry, so the time-out of another request
        // cannot satisfy the check. The report's line, for example, has to end in
        // "timeout=15000ms". The space after the tag keeps a longer tag with the same beginning
        // from matching.
        const bool timeout = std::any_of(entries.begin(), entries.end(), [&](const logger::Entry &entry) {
            return entry.message.startsWith(QStringLiteral("request endpoint=%1 ").arg(route.tag))
                   && entry.message.endsWith(QStringLiteral("timeout=%1ms").arg(route.timeoutMs));
        });
        QVERIFY2(timeout, qPrintable(route.tag));
    }
}

// A verified 401 with this code must first invalidate the session and then report the failure; the
// other faults must report the failure alone.
void TestApiClientReports::failures_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<QStringList>("expected");

    const ReplyFault invalidToken = ReplyFault::error(401, QStringLiteral("invalid_token"));
    // Same code as above with another status, to show that the code by itself does not end the
    // session.
    const ReplyFault serverError = ReplyFault::error(500, QStringLiteral("invalid_token"));
    // The same 401, marked as not coming from the service, must leave the session alone.
    const ReplyFault unverified401 = [] {
        ReplyFault fault = ReplyFault::error(401, QStringLiteral("invalid_token"));
        fault.notTheService = true;
        return fault;
    }();
    const QString invalidated = QStringLiteral("sessionInvalidated");
    QTest::newRow("report 401") << Operation::Report << invalidToken
                                << QStringList{invalidated, QStringLiteral("issueReportFailed")};
    QTest::newRow("review 401") << Operation::Review << invalidToken
                                << QStringList{invalidated, QStringLiteral("reviewSubmitFailed")};
    QTest::newRow("email 401") << Operation::ParentalEmail << invalidToken
                               << QStringList{invalidated, QStringLiteral("parentalPasswordEmailFailed")};
    QTest::newRow("report 500") << Operation::Report << serverError << QStringList{QStringLiteral("issueReportFailed")};
    QTest::newRow("review 500") << Operation::Review << serverError
                                << QStringList{QStringLiteral("reviewSubmitFailed")};
    QTest::newRow("email 500") << Operation::ParentalEmail << serverError
                               << QStringList{QStringLiteral("parentalPasswordEmailFailed")};
    QTest::newRow("email unverified 401")
        << Operation::ParentalEmail << unverified401 << QStringList{QStringLiteral("parentalPasswordEmailFailed")};
}

void TestApiClientReports::failures()
{
    QFETCH(Operation, operation);
    QFETCH(ReplyFault, fault);
    QFETCH(QStringList, expected);
    // The fault must be in place before run() sends the request, and it applies only to POST on
    // this operation's path.
    m_service->injectFault("POST", routeOf(operation).path, fault);
    // Comparing whole lists checks the order as well as the names, and catches extra signals and
    // the notes that run() adds.
    QCOMPARE(run(operation), expected);
}

QTEST_MAIN(TestApiClientReports)
#include "tst_apiclientreports.moc"
