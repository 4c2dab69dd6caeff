// The player on the real libVLC engine: a clip served over HTTP plays to its
// end, and a live stream that its server cuts off is reconnected, then given
// up with the error card when the server stays down.

#include <atomic>
#include <memory>

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "player/silentoutputs.h"
#include "player/ui/player.h"
#include "player/ui/playererroroverlay.h"
#include "support/clipmaker.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/transportstreamloop.h"

using player::PlaybackContext;
using player::Player;
using State = player::Player::PlaybackState;

namespace {

constexpr int kPlaybackTimeoutMs = 60000;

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
    QCOMPARE(card->titleLabel()->text(), QStringLiteral("Could not play stream"));
}

QTEST_MAIN(TestPlayerEngine)
#include "tst_playerengine.moc"
