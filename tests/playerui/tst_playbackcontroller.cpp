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

// What a stream showed before it ended.
enum class Shown {
    EndedBeforeDispatch, // the end arrived while the play was still due: the stream before's
    NotEvenPlaying,
    Nothing,
    Picture,
    SoundOnly,    // the clock moved, no picture
    SoundTrack,   // the engine found a sound track, the clock stood still (no sound device)
    SoundDecoded, // the engine decoded sound, the clock stood still
    TextTrack     // the engine found a subtitle track and nothing else
};

} // namespace

Q_DECLARE_METATYPE(LateSignal)
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(PlaybackController::State)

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
    void streamThatNeverStartedFails_data();
    void streamThatNeverStartedFails();
    void endIsJudgedByTheKnownLength_data();
    void endIsJudgedByTheKnownLength();
    void reconnectThatNeverStartsIsRetried();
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
    // The engine is done with the stream: it stopped by itself, or it reached the end.
    void engineEnds(bool stopped)
    {
        m_engine->playing = false;
        if (stopped)
            emit m_engine->streamStopped();
        else
            emit m_engine->streamEndReached();
    }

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
    QTest::addColumn<int>("ending"); // how the first stream ended: 0 engine error, 1 watchdog, 2 its end,
                                     // 3 its end long before its length

    QTest::newRow("after an engine error") << 0;
    QTest::newRow("after the watchdog") << 1;
    QTest::newRow("after the end") << 2;
    QTest::newRow("after an end before its time") << 3;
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
    emit m_engine->positionChanged(ending == 2 ? 599.6 : 200);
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
    QCOMPARE(m_controller->stopPoint().positionSec, 0.0);
    QCOMPARE(m_controller->stopPoint().lengthSec, 0.0);
    QVERIFY(!m_controller->reachedEnd());
    QVERIFY(!m_controller->resumeOfferPending());
    QCOMPARE(m_controller->pendingSeekSec(), -1.0);
    QCOMPARE(m_controller->positionSecs(), 0.0);
    QCOMPARE(m_controller->durationSecs(), 0.0);
    QVERIFY(m_controller->awaitingFirstFrame());
    QVERIFY(m_controller->isLivePresentation());
    QVERIFY(timer(player::playertimers::kConnectWatchdog)->isActive());
}

void TestPlaybackController::streamThatNeverStartedFails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("stopped"); // the engine stopped by itself, else it reached the end
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("error");

    const int none = PlaybackController::NoError;
    const int noMedia = PlaybackController::NoPlayableMedia;
    QTest::newRow("film, nothing shown") << int(PlaybackContext::Movie) << Shown::Nothing << false << State::Error
                                         << noMedia;
    QTest::newRow("film, nothing shown, stopped")
        << int(PlaybackContext::Movie) << Shown::Nothing << true << State::Error << noMedia;
    QTest::newRow("film, ended while connecting")
        << int(PlaybackContext::Movie) << Shown::NotEvenPlaying << false << State::Error << noMedia;
    QTest::newRow("episode, nothing shown")
        << int(PlaybackContext::Episode) << Shown::Nothing << false << State::Error << noMedia;
    QTest::newRow("catch-up, nothing shown")
        << int(PlaybackContext::Timeshift) << Shown::Nothing << false << State::Error << noMedia;
    QTest::newRow("film, a subtitle track alone")
        << int(PlaybackContext::Movie) << Shown::TextTrack << false << State::Error << noMedia;
    QTest::newRow("live, nothing shown") << int(PlaybackContext::Live) << Shown::Nothing << false << State::Error
                                         << noMedia;
    QTest::newRow("live, nothing shown, stopped")
        << int(PlaybackContext::Live) << Shown::Nothing << true << State::Error << noMedia;

    // Streams that did start end as before; a live one is reconnected.
    QTest::newRow("film, a picture") << int(PlaybackContext::Movie) << Shown::Picture << false << State::Ended << none;
    QTest::newRow("film, sound only") << int(PlaybackContext::Movie) << Shown::SoundOnly << false << State::Ended
                                      << none;
    QTest::newRow("film, a sound track") << int(PlaybackContext::Movie) << Shown::SoundTrack << false << State::Ended
                                         << none;
    QTest::newRow("film, sound decoded") << int(PlaybackContext::Movie) << Shown::SoundDecoded << false << State::Ended
                                         << none;
    QTest::newRow("episode, a picture") << int(PlaybackContext::Episode) << Shown::Picture << false << State::Ended
                                        << none;
    QTest::newRow("catch-up, a picture") << int(PlaybackContext::Timeshift) << Shown::Picture << false << State::Ended
                                         << none;
    QTest::newRow("live, a picture") << int(PlaybackContext::Live) << Shown::Picture << false << State::Buffering
                                     << none;
    QTest::newRow("live, a sound track, no picture yet")
        << int(PlaybackContext::Live) << Shown::SoundTrack << false << State::Buffering << none;
    QTest::newRow("live, sound only") << int(PlaybackContext::Live) << Shown::SoundOnly << false << State::Buffering
                                      << none;
    // The end of the stream before, still on its way when the next play was due.
    QTest::newRow("film, end before the dispatch")
        << int(PlaybackContext::Movie) << Shown::EndedBeforeDispatch << false << State::Connecting << none;
}

// A stream that ends before it showed a picture or played a moment of sound
// did not start: it fails with the error card's kind, not with an end.
void TestPlaybackController::streamThatNeverStartedFails()
{
    QFETCH(int, kind);
    QFETCH(Shown, shown);
    QFETCH(bool, stopped);
    QFETCH(State, state);
    QFETCH(int, error);

    const PlaybackContext context = streamContext(kind);
    if (shown == Shown::EndedBeforeDispatch) {
        m_controller->setContext(context);
        m_controller->open(context.url, context.title, {});
    } else {
        QCOMPARE(openAndDispatch(context), context.url);
    }
    if (shown != Shown::NotEvenPlaying && shown != Shown::EndedBeforeDispatch)
        m_engine->announcePlaying();
    emit m_engine->durationChanged(kind == PlaybackContext::Live ? 0.0 : 2.0);
    if (shown == Shown::Picture) {
        emit m_engine->framePresented();
    } else if (shown == Shown::SoundOnly) {
        emit m_engine->positionChanged(0.5);
    } else if (shown == Shown::SoundTrack || shown == Shown::TextTrack) {
        player::TrackInfo track;
        track.type = shown == Shown::SoundTrack ? 0 : 2;
        emit m_engine->trackDetailsChanged({track});
    } else if (shown == Shown::SoundDecoded) {
        player::StatsSnapshot stats;
        stats.valid = true;
        stats.decodedAudio = 12;
        emit m_engine->statsChanged(stats);
    }

    engineEnds(stopped);
    QCOMPARE(m_controller->state(), state);
    QCOMPARE(m_controller->errorKind(), error);
    QCOMPARE(m_controller->reachedEnd(), state == State::Ended);
    if (state == State::Error) {
        // Nothing is left to wait for, and nothing reopens it.
        QVERIFY(!m_controller->awaitingFirstFrame());
        QVERIFY(!timer(player::playertimers::kConnectWatchdog)->isActive());
        QVERIFY(!timer(player::playertimers::kReconnect)->isActive());
        QCOMPARE(m_controller->reconnectAttempts(), 0);
    }
}

void TestPlaybackController::endIsJudgedByTheKnownLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("ownLength");      // what the engine reports, 0 for none
    QTest::addColumn<double>("expectedLength"); // what the catalogue gave, 0 for none
    QTest::addColumn<double>("position");       // where the stream ends
    QTest::addColumn<bool>("stopped");          // the engine stopped by itself, else it reached the end
    QTest::addColumn<State>("state");

    const int film = PlaybackContext::Movie;
    const int episode = PlaybackContext::Episode;
    const int catchUp = PlaybackContext::Timeshift;
    // Reached its end: its last minute, or its last twentieth where that is longer.
    QTest::newRow("film at its end") << film << 7200.0 << 0.0 << 7199.6 << false << State::Ended;
    QTest::newRow("film in its last twentieth") << film << 7200.0 << 0.0 << 6841.0 << false << State::Ended;
    QTest::newRow("short film in its last minute") << film << 1000.0 << 0.0 << 941.0 << false << State::Ended;
    QTest::newRow("clip in its last minute") << film << 90.0 << 0.0 << 31.0 << false << State::Ended;
    QTest::newRow("film at its end, stopped") << film << 7200.0 << 0.0 << 7199.0 << true << State::Ended;
    // Well before its known length: the bytes ran out, not the film.
    QTest::newRow("film ten minutes in") << film << 7200.0 << 0.0 << 600.0 << false << State::Error;
    QTest::newRow("film just before its last twentieth") << film << 7200.0 << 0.0 << 6839.0 << false << State::Error;
    QTest::newRow("short film just before its last minute") << film << 1000.0 << 0.0 << 939.0 << false << State::Error;
    QTest::newRow("film at its first picture") << film << 7200.0 << 0.0 << 0.0 << false << State::Error;
    QTest::newRow("film ten minutes in, stopped") << film << 7200.0 << 0.0 << 600.0 << true << State::Error;
    QTest::newRow("episode ten minutes in") << episode << 2700.0 << 0.0 << 600.0 << false << State::Error;
    QTest::newRow("catch-up ten minutes in") << catchUp << 3600.0 << 0.0 << 600.0 << false << State::Error;
    // The stream's own length wins; without one the catalogue's decides.
    QTest::newRow("own length over the catalogue's") << film << 120.0 << 6000.0 << 119.6 << false << State::Ended;
    QTest::newRow("own length of a fifth of a second") << film << 0.2 << 6000.0 << 0.0 << false << State::Ended;
    QTest::newRow("catalogue's length, early") << film << 0.0 << 6000.0 << 98.0 << false << State::Error;
    QTest::newRow("catalogue's length, early, stopped") << film << 0.0 << 6000.0 << 98.0 << true << State::Error;
    QTest::newRow("catalogue's length, at its end") << film << 0.0 << 6000.0 << 5990.0 << false << State::Ended;
    // No length known at all: its end is the end, as it always was.
    QTest::newRow("no length known") << film << 0.0 << 0.0 << 98.0 << false << State::Ended;
    QTest::newRow("no length known, stopped") << film << 0.0 << 0.0 << 98.0 << true << State::Ended;
}

// A film, an episode or a catch-up stream whose engine reports the end (or a
// stop) well before its known length did not finish: libVLC reports a file cut
// short or a connection that closed half-way as the end of the stream. It
// fails with the card that says so and keeps where it stood; only one that got
// to its end ends.
void TestPlaybackController::endIsJudgedByTheKnownLength()
{
    QFETCH(int, kind);
    QFETCH(double, ownLength);
    QFETCH(double, expectedLength);
    QFETCH(double, position);
    QFETCH(bool, stopped);
    QFETCH(State, state);

    PlaybackContext context = streamContext(kind);
    context.expectedDurationSec = expectedLength;
    QCOMPARE(openAndDispatch(context), context.url);
    m_engine->announcePlaying();
    emit m_engine->framePresented();
    emit m_engine->durationChanged(ownLength);
    emit m_engine->positionChanged(position);
    engineEnds(stopped);

    QCOMPARE(m_controller->state(), state);
    const bool early = state == State::Error;
    QCOMPARE(m_controller->errorKind(), int(early ? PlaybackController::StoppedEarly : PlaybackController::NoError));
    // Only an end the engine reported, at the end, counts as reaching it.
    QCOMPARE(m_controller->reachedEnd(), !early && !stopped);
    const PlaybackController::StopPoint stop = m_controller->stopPoint();
    QCOMPARE(stop.positionSec, position);
    QCOMPARE(stop.durationSec, ownLength);
    QCOMPARE(stop.lengthSec, ownLength > 0 ? ownLength : expectedLength);
    // The record itself is cleared, and nothing reopens the stream.
    QCOMPARE(m_controller->positionSecs(), 0.0);
    QVERIFY(!timer(player::playertimers::kReconnect)->isActive());
    QVERIFY(!timer(player::playertimers::kConnectWatchdog)->isActive());
}

// A live stream that a reconnect opened again and that ends before its first
// picture is one more interruption: the reconnect tries again, and gives up
// with the closed source once its attempts are spent.
void TestPlaybackController::reconnectThatNeverStartsIsRetried()
{
    QSettings settings;
    settings.setValue(QStringLiteral("player/livereconnect/max_attempts"), 2);
    // The player opens the stream again as the controller asks.
    connect(m_controller.get(), &PlaybackController::reopenRequested, m_controller.get(),
            [this](const QString &url, const QString &title, const QStringList &options) {
                m_controller->open(url, title, options);
            });
    QSignalSpy dispatched(m_controller.get(), &PlaybackController::dispatchReady);
    const auto reconnectNow = [&] {
        QTimer *reconnect = timer(player::playertimers::kReconnect);
        QVERIFY(reconnect->isActive());
        const qsizetype before = dispatched.size();
        QMetaObject::invokeMethod(reconnect, "timeout", Qt::DirectConnection);
        QTRY_COMPARE(dispatched.size(), before + 1);
        m_engine->announcePlaying();
    };

    const PlaybackContext context =
        streamContext(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/1.ts"));
    QCOMPARE(openAndDispatch(context), context.url);
    m_engine->announcePlaying();
    emit m_engine->framePresented();
    emit m_engine->streamEndReached();
    QCOMPARE(m_controller->reconnectAttempts(), 1);

    reconnectNow();
    emit m_engine->streamEndReached();
    QCOMPARE(m_controller->state(), State::Buffering);
    QCOMPARE(m_controller->reconnectAttempts(), 2);

    reconnectNow();
    emit m_engine->streamEndReached();
    QCOMPARE(m_controller->state(), State::Error);
    QCOMPARE(m_controller->errorKind(), int(PlaybackController::LiveSourceClosed));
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
