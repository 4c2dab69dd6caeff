// A slow server is not a silent one. The sync's watchdog counts the silence of
// the server, not the length of a phase: a long reply that keeps arriving, or
// one that takes long to read, syncs; a server that goes quiet fails in words.
// Every stall is reported with the time-out that ended it. A server that drips
// a byte now and then is neither: below the rate floor over the watchdog's
// interval, it fails in words too.

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "net/requestoptions.h"
#include "session/playlistsession.h"
#include "settings/playlistsettings.h"
#include "sessionfixture.h"
#include "support/eventdrain.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "util/human.h"
#include "util/workpool.h"

using namespace sessiontest;
using testsupport::PanelFault;
using testsupport::XtreamPanelDouble;

namespace {

// The watchdog of these tests: short, yet far above the pauses of a steady reply.
constexpr int kWatchdogMs = 3000;
// A steady reply: pieces this far apart, so many that the whole reply takes
// twice the watchdog's interval while each pause stays a thirtieth of it.
constexpr int kPieceGapMs = 100;
constexpr int kPieces = 2 * kWatchdogMs / kPieceGapMs;
// The provider time-out (the playlist's connection setting) of the stall cases.
constexpr int kTransferTimeoutSeconds = 2;
// Bounds only a hang reaches.
const int kSilenceLivenessMs = testsupport::workWaitMs();

const QString kLiveItems = QStringLiteral("get_live_streams");

enum Pace {
    Steady,       // the whole reply, piece by piece, for longer than the watchdog
    SilentAtOnce, // the request is read, nothing is ever sent
    SilentMidway, // the head and one byte, then nothing
    Drip          // a byte every piece gap: never silent, far below the rate floor
};

void pace(XtreamPanelDouble &panel, Pace kind, const QString &route = kLiveItems)
{
    switch (kind) {
    case Steady:
        panel.setFault(route, PanelFault::custom([](testsupport::HttpResponse &r) {
                           r.trickleBytes = int((r.body.size() + kPieces - 1) / kPieces);
                           r.trickleIntervalMs = kPieceGapMs;
                       }));
        break;
    case SilentAtOnce: panel.setFault(route, PanelFault::stalled()); break;
    case SilentMidway:
        panel.setFault(route, PanelFault::custom([](testsupport::HttpResponse &r) {
                           r.trickleBytes = 1;
                           r.trickleIntervalMs = 3600000;
                       }));
        break;
    case Drip:
        panel.setFault(route, PanelFault::custom([](testsupport::HttpResponse &r) {
                           r.trickleBytes = 1;
                           r.trickleIntervalMs = kPieceGapMs;
                       }));
        break;
    }
}

app::PlaylistSession::Config watchdogConfig()
{
    app::PlaylistSession::Config config = fastConfig();
    config.watchdogMs = kWatchdogMs;
    return config;
}

// Holds every thread of the work pool until it goes, so work handed to the
// pool waits for as long as the test wants.
class PoolHold {
public:
    PoolHold()
    {
        QThreadPool *pool = util::workPool();
        m_threads = pool->maxThreadCount();
        for (int i = 0; i < m_threads; ++i) {
            pool->start([this] {
                m_running.release();
                m_gate.acquire();
            });
        }
        m_running.acquire(m_threads);
    }
    ~PoolHold() { release(); }
    PoolHold(const PoolHold &) = delete;
    PoolHold &operator=(const PoolHold &) = delete;

    void release()
    {
        if (m_threads == 0)
            return;
        m_gate.release(m_threads);
        m_threads = 0;
        util::workPool()->waitForDone();
    }

private:
    int m_threads = 0;
    QSemaphore m_running;
    QSemaphore m_gate;
};

} // namespace

class TstServerSilence : public QObject {
    Q_OBJECT

private slots:
    void init();

    void watchdogCountsSilence_data();
    void watchdogCountsSilence();
    void slowReadingIsNotSilence();
    void stallNamesItsTimeout_data();
    void stallNamesItsTimeout();
    void rateFloorOverWatchdogInterval_data();
    void rateFloorOverWatchdogInterval();

private:
    testsupport::TestEnvironment m_env;
    XtreamPanelDouble m_panel;
};

void TstServerSilence::init()
{
    // A fresh port per case: a connection a silent answer left open must not
    // hold the network manager's connections to the host of the next case.
    QVERIFY(m_panel.listen());
    m_panel.clearFaults();
    m_panel.clearRequests();
    testsupport::PanelCatalogueSize size;
    size.categories = 3;
    size.live = 400;
    size.movies = 6;
    size.series = 4;
    m_panel.generateCatalogue(size);
}

void TstServerSilence::watchdogCountsSilence_data()
{
    QTest::addColumn<int>("pace");
    QTest::addColumn<QString>("message");
    const QString silent =
        QStringLiteral("The server didn't respond within 3 seconds. Check your connection or try again.");
    QTest::newRow("steady reply longer than the watchdog") << int(Steady) << QString();
    QTest::newRow("silent from the start") << int(SilentAtOnce) << silent;
    QTest::newRow("silent in the middle of the reply") << int(SilentMidway) << silent;
}

// The watchdog restarts with every piece of the reply and fires only after
// its whole interval without one; its message names that interval.
void TstServerSilence::watchdogCountsSilence()
{
    QFETCH(int, pace);
    QFETCH(QString, message);
    ::pace(m_panel, Pace(pace));

    app::PlaylistSession session(nullptr, watchdogConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    SignalLog log(&session);
    session.open(playlist, true);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kSilenceLivenessMs);
    testsupport::drainEvents();
    QCOMPARE(log.finals(), 1);

    if (message.isEmpty()) {
        QVERIFY2(log.failures.isEmpty(), qPrintable(log.failures.join(QLatin1Char('|'))));
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(storedCounts(playlist.id, playlist.public_id).liveStreams, int(m_panel.liveStreams().size()));
        return;
    }
    QCOMPARE(log.names.last(), QStringLiteral("failed"));
    QCOMPARE(log.failures.first(), message);
    QVERIFY(log.technicals.first().isEmpty());
    QCOMPARE(m_panel.requestCount(QStringLiteral("get_vod_categories")), 0);
}

// A reply that is all in while its reading (on the work pool) waits for far
// longer than the watchdog's interval: the server has answered, so no time-out.
void TstServerSilence::slowReadingIsNotSilence()
{
    // Large enough to be read on the pool rather than at once.
    const QByteArray body = XtreamPanelDouble::padJson(XtreamPanelDouble::compact(m_panel.liveStreams()), 512 * 1024);
    m_panel.setFault(kLiveItems, PanelFault::withBody(body));

    app::PlaylistSession session(nullptr, watchdogConfig(), nullptr);
    auto *watchdog = session.findChild<QTimer *>(QLatin1String(app::PlaylistSession::kWatchdogName));
    QVERIFY(watchdog);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QStringLiteral("slow_reading")));
    SignalLog log(&session);
    {
        PoolHold hold;
        session.open(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.requestCount(kLiveItems), 1, kSilenceLivenessMs);
        // The reply is in and waits for the pool: nothing counts down meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!watchdog->isActive(), kSilenceLivenessMs);
        testsupport::drainEvents();
        QVERIFY2(log.failures.isEmpty(), qPrintable(log.failures.join(QLatin1Char('|'))));
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kSilenceLivenessMs);
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(storedCounts(playlist.id, playlist.public_id).liveStreams, int(m_panel.liveStreams().size()));
}

void TstServerSilence::stallNamesItsTimeout_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<int>("pace");
    QTest::addColumn<QString>("message");
    const QString timedOut = QStringLiteral("Download timed out. The server didn't respond within 2 seconds.");
    const QString wentSilent =
        QStringLiteral("The server went silent for 2 seconds while syncing. Check your connection or try again.");
    QTest::newRow("m3u silent from the start") << false << int(SilentAtOnce) << timedOut;
    QTest::newRow("m3u silent in the middle") << false << int(SilentMidway) << timedOut;
    QTest::newRow("xtream silent from the start") << true << int(SilentAtOnce) << wentSilent;
    QTest::newRow("xtream silent in the middle") << true << int(SilentMidway) << wentSilent;
}

// A stalled download ends with the playlist's own provider time-out, and the
// words say the server went silent and for how long; a sync keeps the request's
// own failure as the technical text.
void TstServerSilence::stallNamesItsTimeout()
{
    QFETCH(bool, xtream);
    QFETCH(int, pace);
    QFETCH(QString, message);
    ::pace(m_panel, Pace(pace), xtream ? kLiveItems : XtreamPanelDouble::kM3uRoute);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    settings::ConnectionSettings connection;
    connection.timeoutXtream = kTransferTimeoutSeconds;
    QVERIFY(settings::saveConnection(playlist.public_id, connection));

    // The watchdog keeps the program's interval: the provider time-out ends the stall first.
    app::PlaylistSession session(nullptr, fastConfig(), nullptr);
    SignalLog log(&session);
    session.open(playlist, xtream);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kSilenceLivenessMs);
    QCOMPARE(log.names.last(), QStringLiteral("failed"));
    QCOMPARE(log.failures.first(), message);
    if (xtream) {
        const QString timedOut = QStringLiteral("Download timed out. The server didn't respond within 2 seconds.");
        QVERIFY2(log.technicals.first().endsWith(timedOut), qPrintable(log.technicals.first()));
    }
}

void TstServerSilence::rateFloorOverWatchdogInterval_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<int>("pace");
    QTest::addColumn<QString>("message");
    // The program's floor over the watchdog interval of these tests.
    const QString tooSlow = QStringLiteral("The download was too slow: less than %1 arrived in %2 seconds.")
                                .arg(human::bytes(net::kApiMinBytesPerSecond * kWatchdogMs / 1000))
                                .arg(kWatchdogMs / 1000);
    QTest::newRow("xtream drip") << true << int(Drip) << tooSlow;
    QTest::newRow("m3u drip") << false << int(Drip) << tooSlow;
    QTest::newRow("m3u steady download longer than the interval") << false << int(Steady) << QString();
}

// A server that sends a byte now and then restarts every silence time-out, yet
// the load would wait for hours: under the rate floor over the watchdog's
// interval it fails in words, on both roads. A slow link that keeps the floor
// downloads to the end (the sync's steady reply is in watchdogCountsSilence).
void TstServerSilence::rateFloorOverWatchdogInterval()
{
    QFETCH(bool, xtream);
    QFETCH(int, pace);
    QFETCH(QString, message);
    ::pace(m_panel, Pace(pace), xtream ? kLiveItems : XtreamPanelDouble::kM3uRoute);

    app::PlaylistSession session(nullptr, watchdogConfig(), nullptr);
    const ApiClient::Playlist playlist = panelPlaylist(m_panel, idFor(QString::fromLatin1(QTest::currentDataTag())));
    SignalLog log(&session);
    session.open(playlist, xtream);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, kSilenceLivenessMs);
    testsupport::drainEvents();
    QCOMPARE(log.finals(), 1);

    if (message.isEmpty()) {
        QVERIFY2(log.failures.isEmpty(), qPrintable(log.failures.join(QLatin1Char('|'))));
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(storedCounts(playlist.id, playlist.public_id).m3uChannels,
                 int(m_panel.liveStreams().size() + m_panel.vodStreams().size()));
        return;
    }
    QCOMPARE(log.names.last(), QStringLiteral("failed"));
    QCOMPARE(log.failures.first(), message);
    if (xtream)
        QCOMPARE(m_panel.requestCount(QStringLiteral("get_vod_categories")), 0);
}

QTEST_GUILESS_MAIN(TstServerSilence)
#include "tst_serversilence.moc"
