#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QTcpServer>

#include "net/speedtest.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"

using net::SpeedTest;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LocalHttpServer;
using Phase = SpeedTest::Phase;

namespace {

// 25,000 bytes every 20 ms: 10 Mbit/s.
HttpResponse throttledDownload()
{
    HttpResponse response;
    response.addHeader("Content-Type", "application/octet-stream");
    response.endless = true;
    response.body = QByteArray(25000, 'x');
    response.trickleBytes = 25000;
    response.trickleIntervalMs = 20;
    return response;
}

HttpResponse pong(int delayMs = 0)
{
    HttpResponse response = HttpResponse::text("pong");
    response.delayMs = delayMs;
    return response;
}

// The process's peak resident memory in KiB (VmHWM), or -1.
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A bound for waits that only guards against a hang.
constexpr int kLivenessMs = 120000;

// Waits in a real event loop: Qt Test's polling waits sleep between rounds, which
// would add their pauses to every ping and starve the upload of its reads.
bool waitForCount(QSignalSpy &spy, int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (spy.count() < count) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !spy.wait(int(left)))
            return spy.count() >= count;
    }
    return true;
}

// Every signal of one test in order, as text.
struct Recorder {
    QStringList events;
    QList<double> pingReadings;
    QList<double> downloadReadings;
    QList<double> pingProgress;
    QList<SpeedTest::Result> completed;
    QStringList failures;

    explicit Recorder(SpeedTest &test)
    {
        QObject::connect(&test, &SpeedTest::phaseChanged, &test,
                         [this](Phase phase) { events.append(QStringLiteral("phase:%1").arg(int(phase))); });
        QObject::connect(&test, &SpeedTest::phaseCompleted, &test, [this](Phase phase, SpeedTest::Result result) {
            events.append(QStringLiteral("completed:%1").arg(int(phase)));
            completed.append(result);
        });
        QObject::connect(&test, &SpeedTest::finished, &test,
                         [this](SpeedTest::Result) { events.append(QStringLiteral("finished")); });
        QObject::connect(&test, &SpeedTest::failed, &test, [this](const QString &reason) {
            events.append(QStringLiteral("failed"));
            failures.append(reason);
        });
        QObject::connect(&test, &SpeedTest::reading, &test, [this, &test](double value) {
            if (test.phase() == Phase::Ping)
                pingReadings.append(value);
            else if (test.phase() == Phase::Download)
                downloadReadings.append(value);
        });
        QObject::connect(&test, &SpeedTest::progress, &test, [this, &test](double fraction) {
            if (test.phase() == Phase::Ping)
                pingProgress.append(fraction);
        });
    }
};

} // namespace

class TestSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullRun();
    void pingStatistics_data();
    void pingStatistics();
    void refusedConnections();
    void onlyAnsweredPingsCount_data();
    void onlyAnsweredPingsCount();
    void brokenDownload_data();
    void brokenDownload();
    void startAndCancel();
    void uploadStreamsWithoutBuffering();

private:
    SpeedTest::Config config() const;

    testsupport::TestEnvironment m_env;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestSpeedTest::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    m_server->route("GET", QStringLiteral("/ping"), pong());
    m_server->route("GET", QStringLiteral("/down"), throttledDownload());
    // The discarding sink: the declared body never ends within a phase, so the
    // request is never answered and only the client's abort ends it.
    m_server->route("POST", QStringLiteral("/up"), HttpResponse::text("ok"));
}

void TestSpeedTest::cleanup()
{
    m_server.reset();
}

SpeedTest::Config TestSpeedTest::config() const
{
    SpeedTest::Config c;
    QString host = m_server->url(QStringLiteral("/")).toString();
    host.chop(1);
    c.host = host;
    c.tickIntervalMs = 200;
    c.phaseMs = 1200;
    c.pingGapMs = 5;
    return c;
}

void TestSpeedTest::fullRun()
{
    SpeedTest test(config());
    QCOMPARE(test.phase(), Phase::Idle);
    Recorder recorder(test);
    QSignalSpy finished(&test, &SpeedTest::finished);
    QElapsedTimer clock;
    QElapsedTimer downloadClock;
    qint64 downloadMs = 0;
    connect(&test, &SpeedTest::phaseChanged, &test, [&](Phase phase) {
        if (phase == Phase::Download)
            downloadClock.start();
        if (phase == Phase::Upload)
            downloadMs = downloadClock.elapsed();
    });
    clock.start();
    test.start();
    QVERIFY(waitForCount(finished, 1, kLivenessMs));

    QCOMPARE(recorder.events,
             (QStringList{QStringLiteral("phase:1"), QStringLiteral("completed:1"), QStringLiteral("phase:2"),
                          QStringLiteral("completed:2"), QStringLiteral("phase:3"), QStringLiteral("phase:4"),
                          QStringLiteral("finished")}));
    QCOMPARE(test.phase(), Phase::Finished);

    // Twelve pings in sequence; the first only warms up.
    QCOMPARE(m_server->requestCount(QStringLiteral("/ping")), 12);
    QCOMPARE(recorder.pingReadings.size(), 11);
    QCOMPARE(recorder.pingProgress.size(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(recorder.pingProgress.at(i), double(i + 1) / 12.0);
    for (const HttpRequest &request : m_server->requests(QStringLiteral("/ping")))
        QCOMPARE(request.header("cache-control"), QByteArray("no-store"));

    const SpeedTest::Result pingResult = recorder.completed.at(0);
    QVERIFY(pingResult.pingMs > 0);
    QCOMPARE(pingResult.downloadMbps, 0.0);
    QCOMPARE(pingResult.pingMs, recorder.pingReadings.last());

    // The throttled download reads at most its 10 Mbit/s (less on a loaded machine,
    // whose server falls behind) and lasts at least one phase from its first byte; the
    // cap of the application's replies does not cut it. How fast the machine is shows
    // in benchmarks, not here.
    const SpeedTest::Result result = finished.first().first().value<SpeedTest::Result>();
    QVERIFY2(result.downloadMbps > 0 && result.downloadMbps < 15, qPrintable(QString::number(result.downloadMbps)));
    QVERIFY(result.downloadMinMbps > 0 && result.downloadMinMbps <= result.downloadMbps * 1.5);
    QVERIFY(result.downloadStdDevMbps >= 0);
    QVERIFY2(downloadMs >= 1200, qPrintable(QString::number(downloadMs)));
    QVERIFY(!recorder.downloadReadings.isEmpty());
    QCOMPARE(result.pingMs, pingResult.pingMs);
    QVERIFY(result.uploadMbps > 0);
}

void TestSpeedTest::pingStatistics_data()
{
    QTest::addColumn<QList<int>>("delays"); // by request, repeated
    QTest::addColumn<double>("pingMs");
    QTest::addColumn<double>("jitterMs");

    QTest::newRow("steady") << QList<int>{30} << 30.0 << 0.0;
    // Counted pings 2..12 alternate 50, 20, ...: six of 50 ms and five of 20 ms.
    const double m = (6 * 50.0 + 5 * 20.0) / 11.0;
    const double sd = std::sqrt((6 * (50 - m) * (50 - m) + 5 * (20 - m) * (20 - m)) / 10.0);
    QTest::newRow("alternating") << QList<int>{20, 50} << m << sd;
}

void TestSpeedTest::pingStatistics()
{
    QFETCH(QList<int>, delays);
    QFETCH(double, pingMs);
    QFETCH(double, jitterMs);

    // The server plays each delay on the test's clock instead of sleeping it, so the
    // figures are exact on a machine under any load.
    qint64 clockNs = 0;
    int served = 0;
    m_server->route("GET", QStringLiteral("/ping"), [&](const HttpRequest &) {
        clockNs += qint64(delays.at(served++ % delays.size())) * 1000000;
        return pong();
    });
    SpeedTest::Config c = config();
    c.pingClockNs = [&clockNs] { return clockNs; };
    SpeedTest test(c);
    QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
    connect(&test, &SpeedTest::phaseCompleted, &test, [&test] { test.cancel(); });
    test.start();
    QVERIFY(waitForCount(completed, 1, kLivenessMs));
    const auto result = completed.first().at(1).value<SpeedTest::Result>();
    QVERIFY2(std::abs(result.pingMs - pingMs) < 1e-6, qPrintable(QString::number(result.pingMs)));
    QVERIFY2(std::abs(result.jitterMs - jitterMs) < 1e-6, qPrintable(QString::number(result.jitterMs)));
}

void TestSpeedTest::refusedConnections()
{
    // A port that nobody listens on.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    SpeedTest::Config c = config();
    c.host = QStringLiteral("http://127.0.0.1:%1").arg(port);
    SpeedTest test(c);
    Recorder recorder(test);
    QSignalSpy failed(&test, &SpeedTest::failed);
    test.start();
    QVERIFY(waitForCount(failed, 1, kLivenessMs));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Couldn't reach the speed test server."));
    QCOMPARE(test.phase(), Phase::Idle);
    QCOMPARE(recorder.events, (QStringList{QStringLiteral("phase:1"), QStringLiteral("failed")}));
    QCOMPARE(test.result().pingMs, 0.0);
}

void TestSpeedTest::onlyAnsweredPingsCount_data()
{
    QTest::addColumn<int>("answered"); // pings answered before the server goes away

    QTest::newRow("warm-up only") << 1;
    QTest::newRow("three") << 3;
}

void TestSpeedTest::onlyAnsweredPingsCount()
{
    QFETCH(int, answered);

    m_server->route("GET", QStringLiteral("/ping"), pong(40));
    SpeedTest test(config());
    Recorder recorder(test);
    QSignalSpy failed(&test, &SpeedTest::failed);
    int replies = 0;
    connect(&test, &SpeedTest::progress, this, [&] {
        if (test.phase() == Phase::Ping && ++replies == answered)
            m_server->close(); // every later ping is refused at once
    });
    test.start();
    QVERIFY(waitForCount(failed, 1, kLivenessMs));
    QCOMPARE(recorder.pingProgress.size(), 12); // every ping was sent and accounted for
    if (answered == 1) {
        // No timed answer at all: no latency to report.
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Couldn't reach the speed test server."));
        QVERIFY(recorder.completed.isEmpty());
        return;
    }
    QCOMPARE(recorder.pingReadings.size(), answered - 1);
    QCOMPARE(recorder.completed.size(), 1);
    // The refused pings took next to no time; counting them would pull the mean down.
    const SpeedTest::Result result = recorder.completed.first();
    QVERIFY2(result.pingMs >= 40, qPrintable(QString::number(result.pingMs)));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("The speed test connection dropped."));
}

void TestSpeedTest::brokenDownload_data()
{
    QTest::addColumn<HttpResponse>("down");

    QTest::newRow("not found") << HttpResponse::text("missing", "text/plain", 404);
    HttpResponse silent;
    silent.neverAnswer = true;
    QTest::newRow("no byte until the time-out") << silent;
    HttpResponse cut = throttledDownload();
    cut.endless = false;
    cut.body = QByteArray(100000, 'x');
    cut.dropAfterBytes = 20000;
    QTest::newRow("connection cut in the first second") << cut;
}

void TestSpeedTest::brokenDownload()
{
    QFETCH(HttpResponse, down);

    m_server->route("GET", QStringLiteral("/down"), down);
    SpeedTest::Config c = config();
    c.transferTimeoutMs = 400;
    c.tickIntervalMs = 1000;
    SpeedTest test(c);
    Recorder recorder(test);
    QSignalSpy failed(&test, &SpeedTest::failed);
    test.start();
    QVERIFY(waitForCount(failed, 1, kLivenessMs));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("The speed test connection dropped."));
    QCOMPARE(test.phase(), Phase::Idle);
    QCOMPARE(recorder.events.last(), QStringLiteral("failed"));
    QVERIFY(!recorder.events.contains(QStringLiteral("completed:2")));
}

void TestSpeedTest::startAndCancel()
{
    SpeedTest test(config());
    Recorder recorder(test);

    test.cancel(); // idle: nothing
    QVERIFY(recorder.events.isEmpty());

    QSignalSpy phases(&test, &SpeedTest::phaseChanged);
    QSignalSpy readings(&test, &SpeedTest::reading);
    test.start();
    test.start(); // running: nothing
    QVERIFY(waitForCount(phases, 2, kLivenessMs));
    QCOMPARE(phases.at(1).first().value<Phase>(), Phase::Download);
    QCOMPARE(m_server->requestCount(QStringLiteral("/ping")), 12);
    QVERIFY(waitForCount(readings, 12, kLivenessMs)); // eleven pings, then the download's first tick

    test.cancel();
    QCOMPARE(test.phase(), Phase::Idle);
    const QStringList before = recorder.events;
    testsupport::drainEvents(); // the aborted reply's end reaches no handler
    QCOMPARE(recorder.events, before);
    QVERIFY(!recorder.events.contains(QStringLiteral("failed")));
    QVERIFY(!recorder.events.contains(QStringLiteral("finished")));

    // A fresh test from idle starts over with a zeroed result.
    test.start();
    QCOMPARE(recorder.events.last(), QStringLiteral("phase:1"));
    QCOMPARE(test.result().downloadMbps, 0.0);
    test.cancel();
    QCOMPARE(test.phase(), Phase::Idle);
}

void TestSpeedTest::uploadStreamsWithoutBuffering()
{
    // A finite body that the server takes whole and answers: the phase ends early
    // without error, and every byte went through without being gathered first.
    constexpr qint64 kUpload = 384 * 1024 * 1024;
    m_server->route("GET", QStringLiteral("/down"), HttpResponse::text(QByteArray(1000, 'x')));
    SpeedTest::Config c = config();
    c.uploadBytes = kUpload;
    c.phaseMs = 60000;
    SpeedTest test(c);
    QSignalSpy finished(&test, &SpeedTest::finished);
    QSignalSpy completed(&test, &SpeedTest::phaseCompleted);
    qint64 baseline = -1;
    connect(&test, &SpeedTest::phaseChanged, this, [&](Phase phase) {
        if (phase == Phase::Upload && resetPeakRss())
            baseline = peakRssKiB();
    });
    test.start();
    QVERIFY(waitForCount(finished, 1, kLivenessMs));

    // The download ended before a counted tick: rate 0, and the test went on.
    QCOMPARE(completed.at(1).at(1).value<SpeedTest::Result>().downloadMbps, 0.0);

    const QList<HttpRequest> uploads = m_server->requests(QStringLiteral("/up"));
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().bodySize, kUpload);
    QCOMPARE(uploads.first().header("content-length"), QByteArray::number(kUpload));
    QCOMPARE(uploads.first().header("content-type"), QByteArray("application/octet-stream"));
    QVERIFY(uploads.first().header("transfer-encoding").isEmpty());

#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine: the peak would be its own.
    QSKIP("the peak resident memory is not the client's under AddressSanitizer");
#endif
    if (baseline < 0)
        QSKIP("the peak resident memory cannot be reset here");
    // The server keeps 16 MiB of the body; a gathered body would add its whole size.
    const qint64 growthKiB = peakRssKiB() - baseline;
    QVERIFY2(growthKiB < 128 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(growthKiB)));
}

QTEST_GUILESS_MAIN(TestSpeedTest)
#include "tst_speedtest.moc"
