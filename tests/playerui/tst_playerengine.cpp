// The player on the real libVLC engine: a clip served over HTTP plays to its
// end, a live stream that its server cuts off is reconnected, then given up
// with the error card when the server stays down, a live channel that serves
// no media fails with the error card, and quick switches between live
// channels time each opening from its own stream.

#include <atomic>
#include <memory>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "player/silentoutputs.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/core/player.h"
#include "support/clipmaker.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/transportstreamloop.h"
#include "support/waitbounds.h"

using testsupport::LogCapture;

using player::PlaybackContext;
using player::Player;
using State = player::Player::PlaybackState;

namespace {

const int kPlaybackTimeoutMs = testsupport::workWaitMs();

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<State> trail(const QSignalSpy &spy)
{
    QList<State> states;
    for (const QList<QVariant> &args : spy)
        states << args.at(0).value<State>();
    return states;
}

} // namespace

class TestPlayerEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void finiteClipPlaysToItsEnd();
    void cutLiveStreamIsReconnectedThenGivenUp();
    void liveChannelOfNoMediaFails();
    void channelSwitchesTimeTheirOwnStream();

private:
    Player *makePlayer(const Player::Config &config);

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
};

void TestPlayerEngine::initTestCase()
{
    useSilentOutputs(VideoOutput::Widget);
}

void TestPlayerEngine::cleanup()
{
    m_window.reset();
}

Player *TestPlayerEngine::makePlayer(const Player::Config &config)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(640, 360);
    auto *p = new Player(config, m_window.get());
    p->resize(640, 360);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return p;
}

void TestPlayerEngine::finiteClipPlaysToItsEnd()
{
    const QString path = testsupport::makeTestPatternClip(m_env.path(QStringLiteral("clips")));
    QVERIFY2(!path.isEmpty(), "ffmpeg made no clip");
    const QByteArray clip = readFile(path);
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/movie/1.mp4"), [clip](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::ranged(request, clip, "video/mp4");
    });

    Player *p = makePlayer(Player::detailPageConfig());
    QVERIFY(p);
    QSignalSpy states(p, &Player::playbackStateChanged);
    QSignalSpy frames(p, &Player::framePresented);
    PlaybackContext ctx;
    ctx.url = server.url(QStringLiteral("/movie/1.mp4")).toString();
    ctx.title = QStringLiteral("Test pattern");
    ctx.kind = PlaybackContext::Movie;
    p->play(ctx);

    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Ended, kPlaybackTimeoutMs);
    const QList<State> seen = trail(states);
    const qsizetype connecting = seen.indexOf(State::Connecting);
    const qsizetype playing = seen.indexOf(State::Playing);
    QVERIFY2(connecting == 0 && playing > connecting && seen.last() == State::Ended,
             qPrintable(QStringLiteral("%1 states").arg(seen.size())));
    QVERIFY(frames.size() > 0);
}

void TestPlayerEngine::cutLiveStreamIsReconnectedThenGivenUp()
{
    QString error;
    const QString path = testsupport::makeLiveTransportStreamClip(m_env.path(QStringLiteral("clips")),
                                                                  QStringLiteral("live.ts"), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QByteArray clip = readFile(path);
    QVERIFY(testsupport::TransportStreamLoop::isTransportStream(clip));

    // Each viewer gets two periods (6 s) of the endless stream, then the
    // server closes the connection; once it is "down" it refuses every request.
    auto down = std::make_shared<std::atomic<bool>>(false);
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/live/u/p/7.ts"), [clip, down](const testsupport::HttpRequest &) {
        if (down->load())
            return testsupport::HttpResponse::text("down", "text/plain", 503);
        auto loop =
            std::make_shared<testsupport::TransportStreamLoop>(clip, 3 * testsupport::TransportStreamLoop::kClockHz);
        testsupport::HttpResponse response;
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
        response.endless = true;
        response.noContentLength = true;
        response.endlessSource = [loop] { return loop->repeats() < 2 ? loop->next() : QByteArray(); };
        return response;
    });

    QSettings settings;
    settings.setValue(QStringLiteral("player/livereconnect/delay_ms"), 500);
    settings.setValue(QStringLiteral("player/livereconnect/max_attempts"), 3);

    Player *p = makePlayer(Player::livePaneConfig());
    QVERIFY(p);
    PlaybackContext ctx;
    ctx.url = server.url(QStringLiteral("/live/u/p/7.ts")).toString();
    ctx.title = QStringLiteral("Live test");
    ctx.kind = PlaybackContext::Live;
    p->play(ctx);

    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Playing, kPlaybackTimeoutMs);
    // The server cuts the first connection; the player reconnects and plays again.
    QTRY_VERIFY_WITH_TIMEOUT(p->reconnectAttempts() >= 1, kPlaybackTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(server.requests(QStringLiteral("/live/u/p/7.ts")).size() >= 2, kPlaybackTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Playing, kPlaybackTimeoutMs);

    // Now the server stays down: the next cut ends in the error card.
    down->store(true);
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Error, kPlaybackTimeoutMs);
    auto *card = p->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(card->isVisible());
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text(), QStringLiteral("Could not play stream"));
}

// A channel whose server answers with a page of text: libVLC plays it, finds
// nothing to show and ends. The stream never started, so it is not reconnected
// but fails with the error card, and the player does not wait on it.
void TestPlayerEngine::liveChannelOfNoMediaFails()
{
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "This is not a channel, only a line of text in its place.\n";
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/live/u/p/9.ts"), testsupport::HttpResponse::text(text, "video/mp2t"));

    Player *p = makePlayer(Player::livePaneConfig());
    QVERIFY(p);
    PlaybackContext ctx;
    ctx.url = server.url(QStringLiteral("/live/u/p/9.ts")).toString();
    ctx.title = QStringLiteral("No media");
    ctx.kind = PlaybackContext::Live;
    p->play(ctx);

    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Error, kPlaybackTimeoutMs);
    QCOMPARE(p->reconnectAttempts(), 0);
    auto *card = p->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(card->isVisible());
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text(), QStringLiteral("Could not play stream"));
    QVERIFY(testsupport::named<QLabel>(card, "PlayerErrorDetail")
                ->text()
                .startsWith(QLatin1String("The stream ended without any picture or sound.")));
}

// Twenty switches between two endless live channels, each made while the
// previous channel plays: the old stream's pictures and times, still on their
// way when the new one is dispatched, must not end the new opening.
void TestPlayerEngine::channelSwitchesTimeTheirOwnStream()
{
    constexpr int kSwitches = 20;
    QString error;
    const QString path = testsupport::makeLiveTransportStreamClip(m_env.path(QStringLiteral("clips")),
                                                                  QStringLiteral("live.ts"), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QByteArray clip = readFile(path);
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    for (const QString &channel : {QStringLiteral("1"), QStringLiteral("2")}) {
        server.route("GET", QStringLiteral("/live/u/p/%1.ts").arg(channel), [clip](const testsupport::HttpRequest &) {
            auto loop = std::make_shared<testsupport::TransportStreamLoop>(
                clip, 3 * testsupport::TransportStreamLoop::kClockHz);
            testsupport::HttpResponse response;
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
            response.endless = true;
            response.noContentLength = true;
            response.endlessSource = [loop] { return loop->next(); };
            return response;
        });
    }

    Player *p = makePlayer(Player::livePaneConfig());
    QVERIFY(p);
    // A switch happens while the window is busy (the pane loads the channel's guide,
    // the chrome updates): the old channel's pictures and times pile up meanwhile.
    LogCapture log;
    const auto completed = [&log] {
        return log.texts(QStringLiteral("player"), QStringLiteral("opening phase complete")).size();
    };
    for (int i = 0; i < kSwitches; ++i) {
        PlaybackContext ctx;
        ctx.url = server.url(QStringLiteral("/live/u/p/%1.ts").arg(1 + i % 2)).toString();
        ctx.title = QStringLiteral("Channel %1").arg(1 + i % 2);
        ctx.kind = PlaybackContext::Live;
        ctx.mediaOptions = {QStringLiteral(":network-caching=300"), QStringLiteral(":live-caching=300")};
        p->play(ctx);
        // The window is busy right after the switch (the pane loads the channel's
        // guide, the chrome updates): the old channel's pictures and times queue up
        // while the new play is due at the engine.
        QThread::msleep(300);
        QTRY_VERIFY_WITH_TIMEOUT(completed() == i + 1 && p->state() == State::Playing, kPlaybackTimeoutMs);
        // The channel plays on a while before the next switch.
        QTest::qWait(1000);
    }

    // Each opening, from its play to the next: the first frame comes after its own
    // media was loaded, and its latency covers at least the time from the dispatch
    // (the surface's play, logged just after the latency clock starts) to the load.
    struct Opening {
        qint64 dispatchNs = -1;
        qint64 loadNs = -1;
        int frames = 0;
        QList<qint64> latencies;
    };
    QList<Opening> openings;
    static const QRegularExpression latencyPattern(QStringLiteral("^opening phase complete latency=(\\d+)ms$"));
    for (const LogCapture::Message &message : log.entries()) {
        if (message.category != QLatin1String("player"))
            continue;
        const QString &text = message.text;
        if (text.startsWith(QLatin1String("play title="))) {
            openings.append(Opening());
            continue;
        }
        if (openings.isEmpty())
            continue;
        Opening &current = openings.last();
        if (text.startsWith(QLatin1String("surface play title=")) && current.dispatchNs < 0) {
            current.dispatchNs = message.atNs;
        } else if (text.startsWith(QLatin1String("load media url=")) && current.loadNs < 0) {
            current.loadNs = message.atNs;
        } else if (text == QLatin1String("first frame presented")) {
            QVERIFY2(current.loadNs >= 0,
                     qPrintable(QStringLiteral("opening %1: first frame before its load media").arg(openings.size())));
            ++current.frames;
        } else if (const QRegularExpressionMatch match = latencyPattern.match(text); match.hasMatch()) {
            current.latencies << match.captured(1).toLongLong();
        }
    }
    QCOMPARE(openings.size(), kSwitches);
    for (qsizetype i = 0; i < openings.size(); ++i) {
        const Opening &opening = openings.at(i);
        const QString which = QStringLiteral("opening %1").arg(i + 1);
        QVERIFY2(opening.dispatchNs >= 0 && opening.loadNs >= opening.dispatchNs, qPrintable(which));
        QCOMPARE(opening.frames, 1);
        QCOMPARE(opening.latencies.size(), 1);
        const qint64 dispatchToLoadMs = (opening.loadNs - opening.dispatchNs) / 1000000;
        QVERIFY2(opening.latencies.first() >= dispatchToLoadMs,
                 qPrintable(QStringLiteral("%1: latency %2 ms, dispatch to load %3 ms")
                                .arg(which)
                                .arg(opening.latencies.first())
                                .arg(dispatchToLoadMs)));
    }
}

QTEST_MAIN(TestPlayerEngine)
#include "tst_playerengine.moc"
