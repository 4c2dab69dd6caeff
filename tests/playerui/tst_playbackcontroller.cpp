// The playback record without a widget: what an error, a new play, a reset and
// the shutdown leave behind, on a fake engine in a process with no GUI.

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerparts.h"
#include "support/fakevideoengine.h"
#include "support/testenvironment.h"

using player::PlaybackContext;
using player::PlaybackController;
using State = PlaybackController::State;
using testsupport::FakeVideoEngine;

namespace {

PlaybackContext streamContext(int kind, const QString &url = QStringLiteral("http://127.0.0.1:1/movie/1.mkv"))
{
    PlaybackContext context;
    context.url = url;
    context.title = QStringLiteral("Stream");
    context.kind = kind;
    return context;
}

// What the engine can still say about a stream after the player gave up on it.
enum class LateSignal {
    PlayingStarted,
    Unpaused,
    BufferingDone,
    BufferingPercent,
    Position,
    Frame,
    Tracks
};

} // namespace

Q_DECLARE_METATYPE(LateSignal)

class TestPlaybackController : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        m_engine = std::make_unique<FakeVideoEngine>();
        m_controller = std::make_unique<PlaybackController>(m_engine.get(), true);
    }
    void cleanup()
    {
        m_controller.reset();
        m_engine.reset();
    }

    void lateEngineSignalsKeepTheError_data();
    void lateEngineSignalsKeepTheError();
    void newPlayClearsTheOldStream_data();
    void newPlayClearsTheOldStream();
    void resetClearsTheRecord();
    void stopSupersedesThePendingDispatch();
    void nothingMovesAfterShutdown();

private:
    // Opens the context and waits until the play is due at the engine; the URL it is due with.
    QString openAndDispatch(const PlaybackContext &context)
    {
        QSignalSpy dispatched(m_controller.get(), &PlaybackController::dispatchReady);
        m_controller->setContext(context);
        m_controller->open(context.url, context.title, {});
        if (!QTest::qWaitFor([&] { return !dispatched.isEmpty(); }))
            return QString();
        return dispatched.at(0).at(0).toString();
    }
    QTimer *timer(const char *name) const { return m_controller->findChild<QTimer *>(QLatin1String(name)); }

    testsupport::TestEnvironment m_env;
    std::unique_ptr<FakeVideoEngine> m_engine;
    std::unique_ptr<PlaybackController> m_controller;
};

void TestPlaybackController::lateEngineSignalsKeepTheError_data()
{
    QTest::addColumn<bool>("timeout"); // the watchdog gave up, else the engine reported the error
    QTest::addColumn<LateSignal>("late");

    for (const bool timeout : {false, true}) {
        const char *cause = timeout ? "watchdog" : "engine error";
        QTest::addRow("%s, playing started", cause) << timeout << LateSignal::PlayingStarted;
        QTest::addRow("%s, unpaused", cause) << timeout << LateSignal::Unpaused;
        QTest::addRow("%s, buffering done", cause) << timeout << LateSignal::BufferingDone;
        QTest::addRow("%s, buffering percent", cause) << timeout << LateSignal::BufferingPercent;
        QTest::addRow("%s, position", cause) << timeout << LateSignal::Position;
        QTest::addRow("%s, frame", cause) << timeout << LateSignal::Frame;
        QTest::addRow("%s, tracks", cause) << timeout << LateSignal::Tracks;
    }
}

// An error is final for its stream: what the engine still reports about it
// neither revives the state nor fills the cleared record again.
void TestPlaybackController::lateEngineSignalsKeepTheError()
{
    QFETCH(bool, timeout);
    QFETCH(LateSignal, late);

    QVERIFY(!openAndDispatch(streamContext(PlaybackContext::Movie)).isEmpty());
    if (timeout)
        QMetaObject::invokeMethod(timer(player::playertimers::kConnectWatchdog), "timeout", Qt::DirectConnection);
    else
        emit m_engine->errorMessage(QStringLiteral("no such stream"));
    QCOMPARE(m_controller->state(), State::Error);
    QCOMPARE(m_controller->errorKind(),
             int(timeout ? PlaybackController::StartTimeout : PlaybackController::EngineError));
    QCOMPARE(m_engine->count(QStringLiteral("stop")), timeout ? 1 : 0);
    // The spinner has nothing to wait for.
    QVERIFY(!m_controller->awaitingFirstFrame());
    QVERIFY(!m_controller->inOpeningPhase());
    QVERIFY(!m_controller->engineBuffering());

    QSignalSpy states(m_controller.get(), &PlaybackController::stateChanged);
    switch (late) {
    case LateSignal::PlayingStarted: emit m_engine->playingStarted(); break;
    case LateSignal::Unpaused: emit m_engine->pausedChanged(false); break;
    case LateSignal::BufferingDone:
        emit m_engine->bufferingChanged(true);
        emit m_engine->bufferingChanged(false);
        break;
    case LateSignal::BufferingPercent: emit m_engine->bufferingPercentChanged(40.0f); break;
    case LateSignal::Position: emit m_engine->positionChanged(12.0); break;
    case LateSignal::Frame: emit m_engine->framePresented(); break;
    case LateSignal::Tracks: {
        player::AudioTrack track;
        track.id = 1;
        emit m_engine->audioTracksChanged({track});
        break;
    }
    }
    QCOMPARE(m_controller->state(), State::Error);
    QCOMPARE(states.size(), 0);
    QVERIFY(m_controller->audioTracks().isEmpty());
    QCOMPARE(m_controller->durationSecs(), 0.0);
    QVERIFY(!timer(player::playertimers::kConnectWatchdog)->isActive());
}

void TestPlaybackController::newPlayClearsTheOldStream_data()
{
    QTest::addColumn<int>("ending"); // how the first stream ended: 0 engine error, 1 watchdog, 2 its end

    QTest::newRow("after an engine error") << 0;
    QTest::newRow("after the watchdog") << 1;
    QTest::newRow("after the end") << 2;
}

// Whatever the last stream left (its error, its end, its seek offer), the next
// play starts from a clean record.
void TestPlaybackController::newPlayClearsTheOldStream()
{
    QFETCH(int, ending);

    PlaybackContext first = streamContext(PlaybackContext::Movie);
    first.resumePositionSec = 300;
    QCOMPARE(openAndDispatch(first), first.url);
    m_engine->announcePlaying();
    emit m_engine->durationChanged(600);
    emit m_engine->positionChanged(200);
    QCOMPARE(m_controller->state(), State::Playing);
    if (ending == 0)
        emit m_engine->errorMessage(QStringLiteral("decoder failed"));
    else if (ending == 1)
        QMetaObject::invokeMethod(timer(player::playertimers::kConnectWatchdog), "timeout", Qt::DirectConnection);
    else
        emit m_engine->streamEndReached();
    if (ending == 1) {
        // The watchdog only trips while the stream opens or buffers.
        QCOMPARE(m_controller->state(), State::Playing);
        emit m_engine->bufferingChanged(true);
        QMetaObject::invokeMethod(timer(player::playertimers::kConnectWatchdog), "timeout", Qt::DirectConnection);
    }
    QCOMPARE(m_controller->state(), ending == 2 ? State::Ended : State::Error);
    QCOMPARE(m_controller->reachedEnd(), ending == 2);

    QSignalSpy states(m_controller.get(), &PlaybackController::stateChanged);
    const PlaybackContext second = streamContext(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/2.ts"));
    QCOMPARE(openAndDispatch(second), second.url);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).value<State>(), State::Connecting);
    QCOMPARE(m_controller->errorKind(), int(PlaybackController::NoError));
    QVERIFY(m_controller->errorDetail().isEmpty());
    QVERIFY(!m_controller->reachedEnd());
    QVERIFY(!m_controller->resumeOfferPending());
    QCOMPARE(m_controller->pendingSeekSec(), -1.0);
    QCOMPARE(m_controller->positionSecs(), 0.0);
    QCOMPARE(m_controller->durationSecs(), 0.0);
    QVERIFY(m_controller->awaitingFirstFrame());
    QVERIFY(m_controller->isLivePresentation());
    QVERIFY(timer(player::playertimers::kConnectWatchdog)->isActive());
}

// A reset to Idle from a playing stream forgets everything about it.
void TestPlaybackController::resetClearsTheRecord()
{
    PlaybackContext context = streamContext(PlaybackContext::Movie);
    context.resumePositionSec = 90;
    QCOMPARE(openAndDispatch(context), context.url);
    QVERIFY(m_controller->resumeOfferPending());
    player::SubtitleTrack subtitle;
    subtitle.id = 3;
    emit m_engine->subtitleTracksChanged({subtitle});
    player::StatsSnapshot stats;
    stats.readBytes = 4096;
    stats.bufferingPercent = 70.0f;
    emit m_engine->statsChanged(stats);
    QCOMPARE(m_controller->subtitleTracks().size(), 1);
    QCOMPARE(m_controller->bufferingPercent(), 70.0f);

    QSignalSpy cleared(m_controller.get(), &PlaybackController::sessionCleared);
    m_controller->stop();
    m_controller->setState(State::Idle);
    QCOMPARE(m_controller->state(), State::Idle);
    QVERIFY(cleared.size() >= 1);
    QVERIFY(m_controller->subtitleTracks().isEmpty());
    QVERIFY(m_controller->lastStats().readBytes == 0);
    QCOMPARE(m_controller->bufferingPercent(), 100.0f);
    QVERIFY(!m_controller->resumeOfferPending());
    QVERIFY(!m_controller->seekPresentationSet());
    QCOMPARE(m_engine->count(QStringLiteral("stop")), 1);
    for (const char *name : {player::playertimers::kConnectWatchdog, player::playertimers::kLiveTick,
                             player::playertimers::kPresentationFallback})
        QVERIFY2(!timer(name)->isActive(), name);
}

// A stop between the play and its dispatch keeps the stream from the engine;
// the next play reaches it alone.
void TestPlaybackController::stopSupersedesThePendingDispatch()
{
    QSignalSpy dispatched(m_controller.get(), &PlaybackController::dispatchReady);
    m_controller->setContext(streamContext(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/1.ts")));
    m_controller->open(QStringLiteral("http://127.0.0.1:1/live/1.ts"), QString(), {});
    m_controller->stop();
    QCOMPARE(m_controller->state(), State::Stopped);
    const PlaybackContext next = streamContext(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/2.ts"));
    m_controller->setContext(next);
    m_controller->open(next.url, next.title, {});
    // The second dispatch is due after the first (same delay, started later).
    QTRY_COMPARE(dispatched.size(), 1);
    QCOMPARE(dispatched.at(0).at(0).toString(), next.url);
}

// After the shutdown the engine's signals change nothing and no command reaches it.
void TestPlaybackController::nothingMovesAfterShutdown()
{
    QVERIFY(!openAndDispatch(streamContext(PlaybackContext::Movie)).isEmpty());
    m_engine->announcePlaying();
    QCOMPARE(m_controller->state(), State::Playing);
    m_controller->shutdown();
    m_engine->clearLog();

    QSignalSpy states(m_controller.get(), &PlaybackController::stateChanged);
    emit m_engine->errorMessage(QStringLiteral("late"));
    emit m_engine->streamEndReached();
    m_controller->stop();
    m_controller->setVolumeLevel(40);
    m_controller->seekTo(10);
    m_controller->open(QStringLiteral("http://127.0.0.1:1/movie/2.mkv"), QString(), {});
    QCOMPARE(states.size(), 0);
    QCOMPARE(m_controller->state(), State::Playing);
    QVERIFY(m_engine->log.isEmpty());
}

QTEST_GUILESS_MAIN(TestPlaybackController)
#include "tst_playbackcontroller.moc"
