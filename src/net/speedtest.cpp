/*
 * Measures latency, download and upload speed against one host, in that order, and reports through
 * signals. Each phase starts the next from the handler that ends it: pings run one after another,
 * then a download and an upload each run until the tick timer finds the phase time used up and
 * aborts the reply. The phases share m_reply, the one request in flight, and m_stopping, which
 * tells the test's own abort from a broken transfer. stopTransfer() lets go of the reply and
 * upload device on every way out, so a late signal can't reach the next phase.
 */
#include "net/speedtest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/requestoptions.h"

namespace net {

namespace {

// Leaves at most 11 timed samples; progress moves in twelfths.
constexpr int kPingRequests = 12; // the first one only warms the connection up

// The upload body: zero bytes made as they are read, so nothing of it is ever held
// in memory beyond the piece the network layer asks for.
class ZeroDevice : public QIODevice {
public:
    ZeroDevice(qint64 size, QObject *parent)
        : QIODevice(parent)
        , m_remaining(size)
    {
    }

    // Sequential, so the network layer reads straight through and can't take a length from the
    // device; send() declares it in the Content-Length header instead.
    bool isSequential() const override { return true; }

    // The base class part counts bytes QIODevice has already drawn into its own buffer, which
    // readData() has taken off m_remaining.
    qint64 bytesAvailable() const override { return m_remaining + QIODevice::bytesAvailable(); }

protected:
    // With 10 bytes left and reads of 4, this returns 4, 4, 2 and then -1, which marks the end of
    // the data; a 0 would only mean that nothing is there yet.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_remaining <= 0)
            return -1;
        const qint64 count = std::min(maxSize, m_remaining);
        std::memset(data, 0, size_t(count));
        m_remaining -= count;
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_remaining;
};

// The 0 for an empty list is relied on by onTransferFinished() when no interval was counted.
double mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

// Sample standard deviation (divisor n - 1); 0 below two values.
double sampleStdDev(const QList<double> &values)
{
    if (values.size() < 2)
        return 0;
    // For 10, 12 and 14 the mean is 12 and the squares add up to 8; divided by 2 that is 4, so the
    // result is 2.
    const double m = mean(values);
    double squares = 0;
    for (double value : values)
        squares += (value - m) * (value - m);
    return std::sqrt(squares / double(values.size() - 1));
}

// Decimal megabits: 1250000 bytes in 1 s are 10. The seconds must be above 0, which both callers
// check first.
double megabits(qint64 bytes, double seconds)
{
    return double(bytes) * 8.0 / seconds / 1000000.0;
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString unreachableText()
{
    return QCoreApplication::translate("net::SpeedTest", "Couldn't reach the speed test server.");
}

QString droppedText()
{
    return QCoreApplication::translate("net::SpeedTest", "The speed test connection dropped.");
}

} // namespace

// Ends without a slash, because the paths given to send() begin with one.
QString SpeedTest::defaultHost()
{
    return QStringLiteral("https://speedtest.") + QLatin1String(logger::kServiceDomain);
}

SpeedTest::SpeedTest(QObject *parent)
    : SpeedTest(Config(), parent)
{
}

SpeedTest::SpeedTest(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_tickTimer(new QTimer(this))
{
    // The static makes the registration run once per process. Queued connections need it to carry
    // these types as signal arguments.
    static const bool registered = [] {
        qRegisterMetaType<net::SpeedTest::Result>("net::SpeedTest::Result");
        qRegisterMetaType<net::SpeedTest::Phase>("net::SpeedTest::Phase");
        return true;
    }();
    Q_UNUSED(registered);
    m_tickTimer->setObjectName(QStringLiteral("speedtest.tick"));
    m_tickTimer->setInterval(m_config.tickIntervalMs);
    // Precise, so that a tick never comes early and the phase ends on its tick.
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    connect(m_tickTimer, &QTimer::timeout, this, &SpeedTest::onTick);
}

// Detaches from the running reply before aborting it, so no handler runs on a half-destroyed
// object.
SpeedTest::~SpeedTest()
{
    m_stopping = true;
    stopTransfer();
}

// Ignored while a test is running. A finished test can be started again, and its old result is
// cleared first.
void SpeedTest::start()
{
    if (m_phase != Phase::Idle && m_phase != Phase::Finished)
        return;
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("speed test starting");
    m_stopping = false;
    m_result = Result();
    beginPing();
}

// Emits neither phaseChanged nor failed: the caller learns nothing by signal and has to update
// itself.
void SpeedTest::cancel()
{
    if (m_phase != Phase::Ping && m_phase != Phase::Download && m_phase != Phase::Upload)
        return;
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("speed test cancelled");
    m_stopping = true;
    m_tickTimer->stop();
    stopTransfer();
    // Set directly, not through setPhase(), to keep the cancellation silent.
    m_phase = Phase::Idle;
}

void SpeedTest::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
}

QNetworkReply *SpeedTest::send(const QString &path, QIODevice *body)
{
    // The application's options set no rate floor, so the time-out, the cap and the deadline are
    // all that has to be replaced.
    RequestOptions options = appRequestOptions();
    options.timeoutMs = m_config.transferTimeoutMs;
    // The transfers are measured, not kept: the application's body cap and deadline
    // would cut a fast download short.
    options.maxBodyBytes = 0;
    options.deadlineMs = 0;
    QNetworkRequest request = makeRequest(QUrl(m_config.host + path), options);
    // Both cache settings are needed: the attribute passes over a local cache, the header tells
    // caches along the way not to store the reply. A cached answer would measure the wrong thing.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-store");
    QNetworkAccessManager *manager = HttpClient::instance()->manager();
    if (!body)
        return manager->get(request);
    // A declared length and no upload buffering: the body streams from the device
    // as the connection takes it, instead of being gathered in memory first.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    // Must equal the size the ZeroDevice was made with; both come from m_config.uploadBytes.
    request.setHeader(QNetworkRequest::ContentLengthHeader, m_config.uploadBytes);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    return manager->post(request, body);
}

void SpeedTest::beginPing()
{
    setPhase(Phase::Ping);
    m_pingSamples.clear();
    m_pingCount = 0;
    sendPing();
}

// Runs once per gap timer. A timer that fires after the phase has left Ping, for instance after
// cancel(), does nothing.
void SpeedTest::sendPing()
{
    if (m_phase != Phase::Ping)
        return;
    if (m_pingCount >= kPingRequests) {
        endPing();
        return;
    }
    QNetworkReply *reply = send(QStringLiteral("/ping"), nullptr);
    m_reply = reply;
    m_pingSentNs = pingNowNs();
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPingFinished(reply); });
}

// Only differences between two readings are used, so the starting point doesn't matter. The clock
// is started once and not restarted, and a configured clock replaces it entirely.
qint64 SpeedTest::pingNowNs()
{
    if (m_config.pingClockNs)
        return m_config.pingClockNs();
    if (!m_pingClock.isValid())
        m_pingClock.start();
    return m_pingClock.nsecsElapsed();
}

void SpeedTest::onPingFinished(QNetworkReply *reply)
{
    if (m_stopping || reply != m_reply)
        return;
    // Read before anything else, so that the clean-up below doesn't count as latency.
    const qint64 elapsedNs = pingNowNs() - m_pingSentNs;
    const bool ok = reply->error() == QNetworkReply::NoError;
    stopTransfer();
    // Only a failed first ping ends the test at once. A later failure adds no sample but is still
    // counted, so the phase ends after 12 requests either way.
    if (!ok && m_pingCount == 0 && m_pingSamples.isEmpty()) {
        fail(unreachableText());
        return;
    }
    // Only answered pings are timed: a refused or failed request ends in no time at
    // all and would make a dead connection look fast.
    if (ok && m_pingCount > 0) {
        m_pingSamples.append(double(elapsedNs) / 1000000.0);
        emit reading(mean(m_pingSamples));
    }
    ++m_pingCount;
    emit progress(double(m_pingCount) / double(kPingRequests));
    // The next ping goes out only after this one has ended, so pings never overlap and
    // m_pingSentNs belongs to the one in flight.
    QTimer::singleShot(m_config.pingGapMs, this, [this] { sendPing(); });
}

void SpeedTest::endPing()
{
    if (m_pingSamples.isEmpty()) {
        // Only the warm-up got an answer: there is no latency to report.
        fail(unreachableText());
        return;
    }
    m_result.pingMs = mean(m_pingSamples);
    m_result.jitterMs = sampleStdDev(m_pingSamples);
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("ping complete ping=%1ms jitter=%2ms")
                                               .arg(oneDecimal(m_result.pingMs), oneDecimal(m_result.jitterMs));
    emit phaseCompleted(Phase::Ping, m_result);
    beginTransfer(Phase::Download);
}

// Resets the counters both transfers share, then sends the request. The phase has to be set first,
// as onTransferFinished() tells upload from download by it.
void SpeedTest::beginTransfer(Phase phase)
{
    setPhase(phase);
    m_rateSamples.clear();
    m_bytes = 0;
    m_bytesAtLastTick = 0;
    m_lastTick = 0;
    m_windowBytes = 0;
    // -1 marks that no interval has been counted yet.
    m_windowStart = -1;
    m_windowEnd = 0;
    m_phaseClock.invalidate();
    m_stopping = false;

    QNetworkReply *reply = nullptr;
    if (phase == Phase::Download) {
        reply = send(QStringLiteral("/down"), nullptr);
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            // The data is read and dropped at once; only its size is kept, so a long download
            // doesn't pile up in memory.
            const qint64 size = reply->readAll().size();
            if (size <= 0)
                return;
            m_bytes += size;
            markFirstData();
        });
    } else {
        auto *device = new ZeroDevice(m_config.uploadBytes, this);
        device->setObjectName(QStringLiteral("speedtest.upload"));
        device->open(QIODevice::ReadOnly);
        m_uploadDevice = device;
        reply = send(QStringLiteral("/up"), device);
        // The signal gives the running total, not an increment, so it replaces m_bytes. Reports
        // that don't exceed the count are skipped, which keeps m_bytes from falling.
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
            if (sent <= m_bytes)
                return;
            m_bytes = sent;
            markFirstData();
        });
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &SpeedTest::onTransferFinished);
}

// Starts the phase's time at the first byte, so connecting and waiting for the server are not
// measured. Until then no tick runs, and a transfer that never moves a byte is ended by the reply
// itself, for example by its time-out.
void SpeedTest::markFirstData()
{
    if (m_phaseClock.isValid())
        return;
    m_phaseClock.start();
    m_tickTimer->start();
}

// Takes one rate per interval from the bytes since the last tick. With ticks at 100, 200 and 300
// ms, the first is only shown; the other two are counted, and the window runs from 100 to 300 ms,
// so the final rate is their bytes over 0.2 s.
void SpeedTest::onTick()
{
    if (!m_phaseClock.isValid())
        return;
    const qint64 elapsed = m_phaseClock.elapsed();
    const qint64 dt = elapsed - m_lastTick;
    if (dt > 0) {
        const qint64 delta = m_bytes - m_bytesAtLastTick;
        const double rate = megabits(delta, double(dt) / 1000.0);
        emit reading(rate);
        // The first interval after the first byte still carries the connection's
        // start: shown, not counted.
        if (m_lastTick > 0) {
            m_rateSamples.append(rate);
            m_windowBytes += delta;
            if (m_windowStart < 0)
                m_windowStart = m_lastTick;
            m_windowEnd = elapsed;
        }
    }
    m_bytesAtLastTick = m_bytes;
    m_lastTick = elapsed;
    // Capped because the last tick usually lands a little past phaseMs.
    emit progress(std::min(1.0, double(elapsed) / double(m_config.phaseMs)));
    if (elapsed >= m_config.phaseMs && m_reply) {
        // Must be set before the abort, whose handler reads it to recognise the test's own stop.
        // That handler may already have begun the upload when abort returns, so no code that
        // touches the phase's state may follow it.
        m_stopping = true;
        // Finishes the reply with the cancellation error; the finished handler runs
        // before abort returns.
        m_reply->abort();
    }
}

// Relies on sender(), so it works only as a slot called by the reply's signal.
void SpeedTest::onTransferFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_tickTimer->stop();
    const bool upload = m_phase == Phase::Upload;
    // The test's own abort ends the phase; any other end with an error, the
    // transfer time-out's cancellation included, is a broken transfer.
    const bool ownStop = m_stopping && reply->error() == QNetworkReply::OperationCanceledError;
    const bool broken = reply->error() != QNetworkReply::NoError && !ownStop;
    // Has to come before the next phase begins, since it clears m_reply and would otherwise abort
    // the new request.
    stopTransfer();
    m_stopping = false;
    // A transfer that breaks after at least one counted interval is not a failure: the result is
    // worked out from what was measured so far.
    if (broken && m_rateSamples.isEmpty()) {
        fail(droppedText());
        return;
    }

    double rate = 0;
    // Total bytes over total time, so that uneven intervals weigh by their length. The window
    // opens with the first counted sample; without one, the mean of the empty list gives 0.
    const double seconds = double(m_windowEnd - m_windowStart) / 1000.0;
    if (m_windowStart >= 0 && seconds > 0)
        rate = megabits(m_windowBytes, seconds);
    else
        rate = mean(m_rateSamples);

    if (!upload) {
        m_result.downloadMbps = rate;
        m_result.downloadMinMbps =
            m_rateSamples.isEmpty() ? 0 : *std::min_element(m_rateSamples.cbegin(), m_rateSamples.cend());
        m_result.downloadStdDevMbps = sampleStdDev(m_rateSamples);
        qCInfo(logger::lcNetwork).noquote()
            << QStringLiteral("download complete download=%1Mbps min=%2Mbps")
                   .arg(oneDecimal(m_result.downloadMbps), oneDecimal(m_result.downloadMinMbps));
        emit phaseCompleted(Phase::Download, m_result);
        beginTransfer(Phase::Upload);
        return;
    }
    m_result.uploadMbps = rate;
    qCInfo(logger::lcNetwork).noquote()
        << QStringLiteral("upload complete upload=%1Mbps").arg(oneDecimal(m_result.uploadMbps));
    setPhase(Phase::Finished);
    emit finished(m_result);
}

// Can be called with nothing running. The pointer is cleared and the signals are cut before the
// abort, because abort emits finished at once and would otherwise re-enter the handlers. Deletion
// is deferred, as this may run inside a signal of that very reply.
void SpeedTest::stopTransfer()
{
    if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    if (QIODevice *device = std::exchange(m_uploadDevice, nullptr))
        device->deleteLater();
}

// Returns to Idle, so start() works again. The clean-up comes before the signal, letting a
// receiver restart the test from its slot.
void SpeedTest::fail(const QString &reason)
{
    qCWarning(logger::lcNetwork).noquote() << QStringLiteral("speed test failed reason=\"%1\"").arg(reason);
    m_tickTimer->stop();
    stopTransfer();
    m_phase = Phase::Idle;
    emit failed(reason);
}

} // namespace net
