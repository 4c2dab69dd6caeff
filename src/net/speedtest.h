#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QIODevice;
class QNetworkReply;
class QTimer;

namespace net {

// Measures the connection to the account service's speed-test host: latency and
// jitter from a series of small requests, then download and upload rates over ten
// seconds each, with a live reading every second. GUI thread only.
class SpeedTest : public QObject {
    Q_OBJECT
public:
    enum class Phase : qint32 {
        Idle = 0,
        Ping = 1,
        Download = 2,
        Upload = 3,
        Finished = 4,
    };
    Q_ENUM(Phase)

    struct Result {
        double pingMs = 0;
        double jitterMs = 0;
        double downloadMbps = 0;
        double uploadMbps = 0;
        double downloadMinMbps = 0;
        double downloadStdDevMbps = 0;
    };

    // Where the test runs and how long its steps take. The program uses the
    // defaults; tests point it at a local server and shorten the phases.
    struct Config {
        QString host = defaultHost();    // scheme and host, no trailing slash
        int tickIntervalMs = 1000;       // live readings; the first one is not counted
        int phaseMs = 10000;             // length of each transfer from its first data
        int pingGapMs = 120;             // pause between two pings
        int transferTimeoutMs = 30000;   // a request with no data for this long fails
        qint64 uploadBytes = 8000000000; // the upload body, made on demand
        // Monotonic nanoseconds read as a ping is sent and as its answer arrives; empty:
        // the steady clock. Tests pass a clock their server advances, so the latency
        // measured is the one the server plays, whatever the machine's load.
        std::function<qint64()> pingClockNs;
    };

    static QString defaultHost();

    explicit SpeedTest(QObject *parent = nullptr);
    explicit SpeedTest(const Config &config, QObject *parent = nullptr);
    ~SpeedTest() override;

    void start();
    void cancel();

    Phase phase() const { return m_phase; }
    Result result() const { return m_result; }

signals:
    void phaseChanged(net::SpeedTest::Phase phase);
    void phaseCompleted(net::SpeedTest::Phase phase, net::SpeedTest::Result result);
    void reading(double value);
    void progress(double fraction);
    void finished(net::SpeedTest::Result result);
    void failed(const QString &reason);

private:
    void beginPing();
    void sendPing();
    void onPingFinished(QNetworkReply *reply);
    void endPing();
    void beginTransfer(Phase phase);
    void markFirstData();
    void onTick();
    void onTransferFinished();
    void stopTransfer();
    void fail(const QString &reason);
    void setPhase(Phase phase);
    QNetworkReply *send(const QString &path, QIODevice *body);
    qint64 pingNowNs();

    Config m_config;
    Phase m_phase = Phase::Idle;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_tickTimer = nullptr;
    QList<double> m_pingSamples;
    int m_pingCount = 0;
    QElapsedTimer m_pingClock;
    qint64 m_pingSentNs = 0;
    QElapsedTimer m_phaseClock;
    QIODevice *m_uploadDevice = nullptr;
    qint64 m_bytes = 0;
    qint64 m_bytesAtLastTick = 0;
    qint64 m_lastTick = 0;
    qint64 m_windowBytes = 0;
    qint64 m_windowStart = -1;
    qint64 m_windowEnd = 0;
    QList<double> m_rateSamples;
    Result m_result;
    bool m_stopping = false;
};

} // namespace net

Q_DECLARE_METATYPE(net::SpeedTest::Result)
