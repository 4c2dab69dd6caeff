// The player widget's body: construction and chrome, the play dispatch and
// the state machine, on a fake engine.

#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include "i18n/i18n.h"

#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/castoverlay.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playeridlelogo.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/resumeoverlay.h"
#include "xui/slideoverdrawer.h"
#include "cardtest.h"
#include "playertest.h"
#include "playeruitest.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"

using namespace playertest;

namespace {
// Splits on single spaces and keeps empty parts, so each script word has to be separated by
// exactly one space. A doubled space would yield an empty word, which stateMachine() rejects with
// QFAIL. Words with a value, such as "percent-99.5", stay in one piece.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot with the suffix
// _data first to fill the rows its partner then runs through one by one. The tests build their own
// Rig, so no player is carried from one row to the next; they drive it either through the player's
// own calls or by emitting the fake engine's signals, and then read states, child widgets, logs or
// pixels.
class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first Rig exists. The fake engine has to be installed by then, because
    // the tests reach into rig.engine to count calls and to emit its signals.
    void initTestCase()
    {
        playeruitest::darkAndInstant();
        installFakeEngine();
    }
    // Runs before each test function and each data row. Without the clearing, a volume stored by
    // one row of volumeIsRestored() or the auto-play switch set in
    // earlyEndShowsWhyAboveTheControls() would still be there for the next player that is built.
    void init() { QSettings().clear(); }

    void chromeFollowsTheConfiguration_data();
    void chromeFollowsTheConfiguration();
    void volumeIsRestored_data();
    void volumeIsRestored();
    void surfaceForwardsAndShutsDownOnce();

    void burstOfPlaysReachesTheEngineOnce();
    void stopWithinTheDispatchDropsIt();
    void emptyUrlIsRefused_data();
    void emptyUrlIsRefused();
    void stateMachine_data();
    void stateMachine();
    void sameUrlKeepsTheRate();
    void resumeRule_data();
    void resumeRule();
    void secondPlayRestartsTheWatchdog();
    void watchdogEndsAStartThatNeverPlays();
    void stopKeepsIdleAndError();
    void theSpinnerGivesWay_data();
    void theSpinnerGivesWay();
    void theBarFollowsAReset_data();
    void theBarFollowsAReset();
    void nothingHappensAfterShutdown();
    void stateNames();
    void drawerFindsOnlyActivePlayers();
    void endedCardHidesTheIdleLogo();
    void earlyEndShowsWhyAboveTheControls_data();
    void earlyEndShowsWhyAboveTheControls();
    void anUnreachablePlaceIsToldWhole_data();
    void anUnreachablePlaceIsToldWhole();
    void grabs();

private:
    // As a member it is constructed together with the test object, so it is in place before
    // initTestCase() runs, and it lives until the last test is done.
    testsupport::TestEnvironment m_env;
};

void TestPlayer::chromeFollowsTheConfiguration_data()
{
    // The number picks the configuration in the test below: 0 is the live pane, 1 the multi-screen
    // tile, and any other value the detail page. The four flags are what that configuration should
    // show or build.
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("topChrome");
    QTest::addColumn<bool>("castStatus");
    QTest::addColumn<bool>("episodeRow");
    QTest::addColumn<bool>("idleLogo");
    QTest::newRow("live pane") << 0 << false << true << false << true;
    QTest::newRow("multi-screen tile") << 1 << true << false << false << false;
    QTest::newRow("detail page") << 2 << false << true << true << true;
}

void TestPlayer::chromeFollowsTheConfiguration()
{
    QFETCH(int, preset);
    QFETCH(bool, topChrome);
    QFETCH(bool, castStatus);
    QFETCH(bool, episodeRow);
    QFETCH(bool, idleLogo);
    // The last branch catches every value but 0 and 1, so a row for a fourth preset needs a branch
    // of its own here or it would silently test the detail page.
    const Player::Config config = preset == 0   ? Player::livePaneConfig()
                                  : preset == 1 ? Player::multiScreenConfig()
                                                : Player::detailPageConfig();
    Rig rig(config);
    Player *p = rig.player;
    QCOMPARE(p->objectName(), QStringLiteral("Player"));
    QCOMPARE(p->state(), State::Idle);
    QVERIFY(p->findChild<QWidget *>(QStringLiteral("VideoSurface")));
    QWidget *top = p->findChild<QWidget *>(QStringLiteral("PlayerTopChrome"));
    QVERIFY(top);
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("PlayerTopBadge")));
    // isVisibleTo() asks whether the widget would show if the player did, so the answer does not
    // hang on the host window being on screen. The top chrome is found in all three presets and
    // differs in visibility alone.
    QCOMPARE(top->isVisibleTo(p), topChrome);
    // Here existence is compared, not visibility: a preset without cast status or episode row has
    // no such child at all. Code that looks these children up therefore has to expect a null
    // result.
    QCOMPARE(bool(p->findChild<QWidget *>(QStringLiteral("CastStatus"))), castStatus);
    QCOMPARE(bool(p->findChild<player::CastOverlay *>()), castStatus);
    QCOMPARE(bool(p->findChild<QWidget *>(QStringLiteral("PlayerPlaylistRow"))), episodeRow);
    QCOMPARE(bool(p->findChild<player::EpisodePickerOverlay *>()), episodeRow);
    // The surface is the bottom-most child, the chrome above it in build order.
    const QObjectList children = p->children();
    // Qt paints siblings in the order of children(), the first one at the bottom, and raise() or
    // lower() moves a widget within that list. A smaller index for the surface therefore means
    // that the video cannot cover the chrome.
    QVERIFY(children.indexOf(testsupport::named<player::VideoSurface>(p, "VideoSurface")) < children.indexOf(top));
    QCOMPARE(p->findChild<player::PlayerIdleLogo *>()->isVisibleTo(p), idleLogo);
    // Nothing runs before the first play.
    for (const char *name : {"chromeHideTimer", "connectWatchdog", "castTransitionTimer", "liveSeekRetryTimer",
                             "secondTimer", "cursorPollTimer"})
        QVERIFY2(timer(p, name) && !timer(p, name)->isActive(), name);
    // Building a player does not initialize the engine; that waits for the first play.
    // surfaceForwardsAndShutsDownOnce() checks the other half, that two plays initialize it once.
    QCOMPARE(rig.engine->count(QStringLiteral("initialize")), 0);
    // The discovery setting has already reached the engine at this point, although the engine has
    // not been initialized.
    QCOMPARE(rig.engine->castDiscoveryEnabled(), config.castDiscovery);
}

void TestPlayer::volumeIsRestored_data()
{
    // An invalid QVariant stands for a key that was never written. The volume and the remembered
    // volume are separate columns because they part at zero: a stored 0 gives volume 0 and muted,
    // while the remembered volume stays at 100.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<bool>("muted");
    QTest::newRow("unset") << QVariant() << 100 << 100 << false;
    // The upper limit applies to both values: 150 is brought down to 125 for the volume and for
    // the remembered volume alike.
    QTest::newRow("150 limited to 125") << QVariant(150) << 125 << 125 << false;
    QTest::newRow("60") << QVariant(60) << 60 << 60 << false;
    QTest::newRow("0 muted") << QVariant(0) << 0 << 100 << true;
    QTest::newRow("-5 like 0") << QVariant(-5) << 0 << 100 << true;
    // Text that is no number gives the same result as 0, muted with 100 remembered, and not the
    // 100 of a key that is missing.
    QTest::newRow("not a number") << QVariant(QStringLiteral("loud")) << 0 << 100 << true;
}

void TestPlayer::volumeIsRestored()
{
    QFETCH(QVariant, stored);
    QFETCH(int, volume);
    QFETCH(int, remembered);
    QFETCH(bool, muted);
    // The value has to be stored before the Rig is built, since the volume is compared right after
    // construction, with no play in between. For the unset row nothing is written, and init() has
    // already cleared the key.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("player/volume"), stored);
    Rig rig;
    QCOMPARE(rig.player->volume(), volume);
    QCOMPARE(rig.player->rememberedVolume(), remembered);
    QCOMPARE(rig.player->isMuted(), muted);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    QCOMPARE(bar->volume(), volume);
    QCOMPARE(bar->isMuted(), muted);
    // The engine hears of it with the first play.
    rig.play(context(PlaybackContext::Live));
    QCOMPARE(rig.engine->volume, volume);
    QCOMPARE(rig.engine->muted, muted);
}

void TestPlayer::surfaceForwardsAndShutsDownOnce()
{
    // Created before the Rig so that no line of the player's life is missed, and so that the count
    // further down covers both shutdown calls.
    LogCapture log;
    Rig rig;
    player::VideoSurface *surface = testsupport::named<player::VideoSurface>(rig.player, "VideoSurface");
    rig.play(context(PlaybackContext::Live));
    rig.play(context(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/2.ts")));
    // Two plays of different URLs share one initialized engine; a second "initialize" would mean
    // that the engine is set up again with each stream.
    QCOMPARE(rig.engine->count(QStringLiteral("initialize")), 1);
    // The engine's video widget is attached as the surface's bottom-most child.
    QTRY_VERIFY(surface->isRenderAttached());
    // The QTRY macros keep the event loop running while they wait, so the attachment may finish
    // some time after play() has returned. The geometry is compared after that, once the parent is
    // known to be the surface.
    QTRY_COMPARE(rig.engine->videoWidget()->parentWidget(), static_cast<QWidget *>(surface));
    QCOMPARE(rig.engine->videoWidget()->geometry(), surface->rect());

    // Shutdown may be asked for more than once, so the second call has to do nothing. The log line
    // counted below appears once for the two calls.
    rig.player->shutdownEngine();
    rig.player->shutdownEngine();
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("surface force shutdown begin")).size(), 1);
    // After the shutdown the surface has no engine to ask. Its getters have to answer with neutral
    // values, such as a null video widget, an empty preset list and a preamp of 0.0, instead of
    // reaching for the engine.
    QVERIFY(surface->isShutDown());
    QVERIFY(!surface->isPlaying());
    QVERIFY(!surface->supportsCasting());
    QVERIFY(!surface->videoWidget());
    QVERIFY(surface->equalizerPresetNames().isEmpty());
    QCOMPARE(surface->equalizerPreamp(), 0.0f);
}

void TestPlayer::burstOfPlaysReachesTheEngineOnce()
{
    LogCapture log;
    Rig rig;
    // Calls the player directly and leaves the event loop alone between the two plays. play()
    // defers the hand-over to the engine, so the second call overtakes the first: one "superseded"
    // line naming "First", and one engine play with the URL ending in 2.ts.
    rig.player->play(
        context(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("First")));
    rig.player->play(
        context(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/2.ts"), QStringLiteral("Second")));
    QTRY_COMPARE(log.texts(QStringLiteral("player"), QStringLiteral("play dispatch superseded")).size(), 1);
    QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 1);
    // QTRY_COMPARE returns as soon as the count reaches 1, so a second dispatch still waiting in
    // the queue would go unnoticed. Draining the events and counting again rules that out.
    testsupport::drainEvents();
    QCOMPARE(rig.engine->count(QStringLiteral("play")), 1);
    QCOMPARE(rig.engine->url, QStringLiteral("http://127.0.0.1:1/live/2.ts"));
    QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("play dispatch superseded"))
                .first()
                .contains(QStringLiteral("title=\"First\"")));
    // The deinterlace options of the scope follow the context's own.
    QCOMPARE(rig.engine->mediaOptions,
             QStringList({QStringLiteral(":deinterlace=-1"), QStringLiteral(":deinterlace-mode=auto")}));
    // The dispatch alone does not make the player "Playing"; it stays in Connecting until the
    // engine reports a start, which this test never lets it do.
    QCOMPARE(rig.player->state(), State::Connecting);
}

// The drawer lives below the player's library and finds players as xui::PlayerView:
// the real player counts as active while it plays, and no more once stopped.
void TestPlayer::drawerFindsOnlyActivePlayers()
{
    Rig rig;
    QVERIFY(xui::SlideOverDrawer::activePlayers(rig.host.get()).isEmpty());
    rig.playAndStart(context(PlaybackContext::Live));
    // Compares the whole list, so the player has to be found exactly once below the host and
    // nothing else may count as active.
    QCOMPARE(xui::SlideOverDrawer::activePlayers(rig.host.get()), QList<QWidget *>({rig.player}));
    // The list is read again with no event processing in between, so stop() itself has to end the
    // active state.
    rig.player->stop();
    QVERIFY(xui::SlideOverDrawer::activePlayers(rig.host.get()).isEmpty());
}

void TestPlayer::stopWithinTheDispatchDropsIt()
{
    LogCapture log;
    Rig rig;
    // No events run between play() and stop(), so the dispatch is still pending when the stop
    // arrives. It is then dropped with the same log line as a play that a newer one overtakes.
    rig.player->play(context(PlaybackContext::Live));
    rig.player->stop();
    QTRY_COMPARE(log.texts(QStringLiteral("player"), QStringLiteral("play dispatch superseded")).size(), 1);
    testsupport::drainEvents();
    QCOMPARE(rig.engine->count(QStringLiteral("play")), 0);
    QCOMPARE(rig.player->state(), State::Stopped);
    // Connecting is in the trail although the engine never got the play: the state changes inside
    // play() itself, ahead of the deferred dispatch.
    QCOMPARE(rig.stateTrail(), QList<State>({State::Connecting, State::Stopped}));
}

void TestPlayer::emptyUrlIsRefused_data()
{
    // play() has two overloads, one taking a context and one taking a URL with a name, and both
    // have to refuse an empty URL in the same way.
    QTest::addColumn<bool>("viaContext");
    QTest::newRow("context") << true;
    QTest::newRow("string") << false;
}

void TestPlayer::emptyUrlIsRefused()
{
    QFETCH(bool, viaContext);
    LogCapture log;
    Rig rig;
    // A stream is started first so that the refusal has something to disturb. The one engine play
    // counted below is this one.
    rig.playAndStart(context(PlaybackContext::Live));
    if (viaContext)
        rig.player->play(context(PlaybackContext::Live, QString(), QStringLiteral("Nothing")));
    else
        rig.player->play(QString(), QStringLiteral("Nothing"));
    testsupport::drainEvents();
    // The playback that runs goes on untouched.
    QCOMPARE(rig.player->state(), State::Playing);
    // Still 1 after the events have been drained, so the refused call has not left a dispatch
    // behind either.
    QCOMPARE(rig.engine->count(QStringLiteral("play")), 1);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("play ignored empty url name=\"Nothing\"")).size(), 1);
}

// Engine events, scripted one word each, and the state trail they give.
void TestPlayer::stateMachine_data()
{
    // The events column is a script that stateMachine() replays word by word. The trail holds the
    // states in the order they were entered; it begins with Connecting, which play() sets, and
    // leaves out the Idle of a fresh player.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<State>>("trail");
    using S = State;
    const int live = PlaybackContext::Live;
    const int movie = PlaybackContext::Movie;
    QTest::newRow("plays") << live << words("playing") << QList<S>{S::Connecting, S::Playing};
    QTest::newRow("buffers before it plays")
        << live << words("buffering-on started buffering-off") << QList<S>{S::Connecting, S::Buffering, S::Playing};
    // A fill of 99.5 is below 100 and moves even a paused player to Buffering. The following 100
    // adds no entry, so the trail ends there; in the row "buffering off while paused" it is the
    // buffering-off signal that leads back to Paused.
    QTest::newRow("buffer fill under 100 while paused") << live << words("playing paused percent-99.5 percent-100")
                                                        << QList<S>{S::Connecting, S::Playing, S::Paused, S::Buffering};
    QTest::newRow("pause and resume") << live << words("playing paused resumed")
                                      << QList<S>{S::Connecting, S::Playing, S::Paused, S::Playing};
    // A pause reported before the stream has started leaves no trace: it adds no state, and the
    // start that follows leads to Playing and not to Paused.
    QTest::newRow("paused while connecting is not stored")
        << live << words("paused started") << QList<S>{S::Connecting, S::Playing};
    // The pause outlasts the buffering. When the buffering is over, the player returns to Paused,
    // because the stall did not resume anything.
    QTest::newRow("buffering off while paused")
        << live << words("playing paused buffering-on buffering-off")
        << QList<S>{S::Connecting, S::Playing, S::Paused, S::Buffering, S::Paused};
    // The engine reports the end and then the stop. The first of them settles the outcome, and the
    // second must not add another state.
    QTest::newRow("movie ends") << movie << words("playing frame end stopped")
                                << QList<S>{S::Connecting, S::Playing, S::Ended};
    // With no known length there is nothing to measure the stop against, so a movie that has shown
    // a picture counts as ended even without an end signal.
    QTest::newRow("movie stops before its end")
        << movie << words("playing frame stopped") << QList<S>{S::Connecting, S::Playing, S::Ended};
    // The last reported position need not match the length exactly: 7199.6 of 7200 is 0.4 seconds
    // short and still counts as the end.
    QTest::newRow("movie of known length ends at its end")
        << movie << words("playing frame duration-7200 position-7199.6 end stopped")
        << QList<S>{S::Connecting, S::Playing, S::Ended};
    // At 600 of 7200 seconds the film has most of its length left, so the engine's end signal is
    // not believed and the player goes to Error. The next row expects the same when only the stop
    // arrives.
    QTest::newRow("movie of known length ends ten minutes in")
        << movie << words("playing frame duration-7200 position-600 end stopped")
        << QList<S>{S::Connecting, S::Playing, S::Error};
    QTest::newRow("movie of known length stops ten minutes in")
        << movie << words("playing frame duration-7200 position-600 stopped")
        << QList<S>{S::Connecting, S::Playing, S::Error};
    // No "frame" in this script: an end before any picture was presented is a failure, even though
    // no length is known that could contradict it.
    QTest::newRow("movie ends before its first picture")
        << movie << words("playing end stopped") << QList<S>{S::Connecting, S::Playing, S::Error};
    QTest::newRow("error while connecting") << live << words("error") << QList<S>{S::Connecting, S::Error};
    QTest::newRow("error while playing") << live << words("playing error")
                                         << QList<S>{S::Connecting, S::Playing, S::Error};
    QTest::newRow("error while paused") << movie << words("playing paused error")
                                        << QList<S>{S::Connecting, S::Playing, S::Paused, S::Error};
    QTest::newRow("error while buffering")
        << live << words("playing buffering-on error") << QList<S>{S::Connecting, S::Playing, S::Buffering, S::Error};
    // After a stop by the player, signals the engine still had on the way must not revive it;
    // neither "started" nor "buffering-on" adds a state after Stopped.
    QTest::newRow("stop then late engine signals")
        << live << words("playing stop started buffering-on") << QList<S>{S::Connecting, S::Playing, S::Stopped};
}

// Replays the row's script against a freshly played stream and compares the recorded states. The
// signals are emitted directly and no events are processed between the words, so each word has
// taken effect before the next one is read.
void TestPlayer::stateMachine()
{
    QFETCH(int, kind);
    QFETCH(QStringList, events);
    QFETCH(QList<State>, trail);
    Rig rig;
    rig.play(context(kind));
    FakeVideoEngine *e = rig.engine;
    for (const QString &event : events) {
        // "playing" goes through the fake engine's own helper, while "started" emits the bare
        // signal. "stop" is a call on the player, but "stopped" is a signal of the engine. For
        // words with a value, mid() cuts the prefix off: 8 characters for "percent-", so
        // "percent-99.5" gives 99.5, and 9 each for "duration-" and "position-". An unknown word
        // fails the row, so a typing error cannot pass as a skipped event.
        if (event == QLatin1String("playing"))
            e->announcePlaying();
        else if (event == QLatin1String("started"))
            emit e->playingStarted();
        else if (event == QLatin1String("buffering-on"))
            emit e->bufferingChanged(true);
        else if (event == QLatin1String("buffering-off"))
            emit e->bufferingChanged(false);
        else if (event == QLatin1String("paused"))
            emit e->pausedChanged(true);
        else if (event == QLatin1String("resumed"))
            emit e->pausedChanged(false);
        else if (event.startsWith(QLatin1String("percent-")))
            emit e->bufferingPercentChanged(event.mid(8).toFloat());
        else if (event == QLatin1String("frame"))
            emit e->framePresented();
        else if (event.startsWith(QLatin1String("duration-")))
            emit e->durationChanged(event.mid(9).toDouble());
        else if (event.startsWith(QLatin1String("position-")))
            emit e->positionChanged(event.mid(9).toDouble());
        else if (event == QLatin1String("end"))
            emit e->streamEndReached();
        else if (event == QLatin1String("stopped"))
            emit e->streamStopped();
        else if (event == QLatin1String("error"))
            emit e->errorMessage(QStringLiteral("VLC playback error"));
        else if (event == QLatin1String("stop"))
            rig.player->stop();
        else
            QFAIL(qPrintable(event));
    }
    // The whole list is compared, so a state entered twice or an extra one in between fails the
    // row just as a missing one does.
    QCOMPARE(rig.stateTrail(), trail);
    // The screen saver is held exactly while playing; inactive states clear the play.
    if (rig.player->isInactive())
        QCOMPARE(rig.player->pendingSeekSec(), -1.0);
}

void TestPlayer::sameUrlKeepsTheRate()
{
    Rig rig;
    QSignalSpy rates(rig.player, &Player::playbackRateChanged);
    QSignalSpy keys(rig.player, &Player::streamKeyChanged);
    rig.play(context(PlaybackContext::Movie));
    // Both spies were connected before the first play, so that play accounts for one key and one
    // rate signal. Playing the same URL again must leave both counts at 1, which shows that the
    // rate is not reset.
    QCOMPARE(keys.size(), 1);
    QCOMPARE(rates.size(), 1);
    rig.play(context(PlaybackContext::Movie));
    QCOMPARE(keys.size(), 1);
    QCOMPARE(rates.size(), 1);
    rig.play(context(PlaybackContext::Movie, QStringLiteral("http://127.0.0.1:1/movie/2.mkv")));
    QCOMPARE(keys.size(), 2);
    // The stream key carried by the signal is the URL of the new stream, and with a new URL the
    // last announced rate is the normal 1.0.
    QCOMPARE(keys.last().at(0).toString(), QStringLiteral("http://127.0.0.1:1/movie/2.mkv"));
    QCOMPARE(rates.last().at(0).toFloat(), 1.0f);
}

void TestPlayer::resumeRule_data()
{
    // All rows share a stored position of 120 seconds. A pending value of 120 means the player
    // will seek there by itself, and -1 means no seek is waiting; the offer flag says whether the
    // person is asked instead. No row expects both.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("m3u");
    QTest::addColumn<bool>("autoResume");
    QTest::addColumn<double>("pending");
    QTest::addColumn<bool>("offer");
    QTest::newRow("movie, automatic") << int(PlaybackContext::Movie) << false << true << 120.0 << false;
    QTest::newRow("movie, offered") << int(PlaybackContext::Movie) << false << false << -1.0 << true;
    QTest::newRow("episode, offered") << int(PlaybackContext::Episode) << false << false << -1.0 << true;
    // Live stays at -1 even with automatic resume switched on, so the kind of playback outweighs
    // the switch unless the entry comes from an M3U list.
    QTest::newRow("live never resumes") << int(PlaybackContext::Live) << false << true << -1.0 << false;
    QTest::newRow("timeshift never resumes") << int(PlaybackContext::Timeshift) << false << false << -1.0 << false;
    // A film of an M3U list played again after it failed part-way.
    QTest::newRow("M3U entry, automatic") << int(PlaybackContext::Live) << true << true << 120.0 << false;
    // The M3U source lifts the ban on live entries for the automatic case alone. With the switch
    // off there is neither a seek nor a card, unlike for a movie, which would be offered.
    QTest::newRow("M3U entry, never offered") << int(PlaybackContext::Live) << true << false << -1.0 << false;
}

void TestPlayer::resumeRule()
{
    QFETCH(int, kind);
    QFETCH(bool, m3u);
    QFETCH(bool, autoResume);
    QFETCH(double, pending);
    QFETCH(bool, offer);
    Rig rig;
    PlaybackContext ctx = context(kind);
    ctx.m3uSource = m3u;
    ctx.resumePositionSec = 120;
    ctx.autoResume = autoResume;
    // Nothing is waited for before the checks: the choice between seeking, offering and starting
    // over is made inside play(), ahead of the deferred dispatch to the engine.
    rig.player->play(ctx);
    QCOMPARE(rig.player->pendingSeekSec(), pending);
    QCOMPARE(rig.player->resumeOfferPending(), offer);
}

void TestPlayer::secondPlayRestartsTheWatchdog()
{
    Rig rig;
    QTimer *watchdog = timer(rig.player, "connectWatchdog");
    rig.play(context(PlaybackContext::Live));
    QVERIFY(watchdog->isActive());
    // The interval is in milliseconds, so a stream has 12 seconds to start.
    QCOMPARE(watchdog->interval(), 12000);
    // Stopped by hand, so that finding it active afterwards can only be the work of the second
    // play and not a leftover of the first. The URL is the same both times, so an unchanged stream
    // has to restart it too.
    watchdog->stop();
    rig.play(context(PlaybackContext::Live));
    QVERIFY(watchdog->isActive());
    // Playing stops it; stop keeps it stopped.
    rig.engine->announcePlaying();
    QVERIFY(!watchdog->isActive());
}

void TestPlayer::watchdogEndsAStartThatNeverPlays()
{
    LogCapture log;
    Rig rig;
    rig.play(context(PlaybackContext::Live));
    // start(0) also replaces the interval, so the timer fires on the next turn of the event loop
    // and the test does not sit through the 12 seconds.
    timer(rig.player, "connectWatchdog")->start(0);
    QTRY_COMPARE(rig.player->state(), State::Error);
    auto *card = rig.player->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(card->isVisible());
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text(), QStringLiteral("Stream did not start"));
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorDetail")->text(),
             QStringLiteral("Timed out waiting for the stream"));
    // Tripping has to stop the engine as well, and once; otherwise a stream that starts late could
    // play on behind the error card.
    QCOMPARE(rig.engine->count(QStringLiteral("stop")), 1);
    // The logged state is the one the timer found, Connecting, and not the Error it leads to.
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("connect watchdog tripped state=Connecting")).size(),
             1);
    // The spinner does not stay above the card.
    auto *spinner = rig.player->findChild<player::BufferingOverlay *>();
    QTRY_VERIFY(!spinner->isVisible());
}

void TestPlayer::stopKeepsIdleAndError()
{
    Rig rig;
    // A player that never played has nothing to stop, so it stays Idle and does not turn into
    // Stopped.
    rig.player->stop();
    QCOMPARE(rig.player->state(), State::Idle);
    rig.play(context(PlaybackContext::Live));
    emit rig.engine->errorMessage(QStringLiteral("VLC playback error"));
    QCOMPARE(rig.player->state(), State::Error);
    // Stop on a failed player keeps the Error state, so the failure can still be read from it
    // afterwards.
    rig.player->stop();
    QCOMPARE(rig.player->state(), State::Error);
    // ...but the error card goes.
    QVERIFY(!rig.player->findChild<player::PlayerErrorOverlay *>()->isVisible());
}

// The spinner never shows through a card, and it leaves a picture that moves;
// it comes back when the card goes or the picture stalls again.
void TestPlayer::theSpinnerGivesWay_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("error card") << QStringLiteral("error");
    QTest::newRow("resume card") << QStringLiteral("resume");
    QTest::newRow("frames while buffering") << QStringLiteral("frames");
}

void TestPlayer::theSpinnerGivesWay()
{
    QFETCH(QString, cause);
    // The resume card counts down to continuing by itself; the checks after
    // its grabs read it as it was offered.
    const testsupport::HeldTimers heldCountdown(player::ResumeOverlay::kCountdownTimerName);
    Rig rig(Player::detailPageConfig());
    auto *spinner = rig.player->findChild<player::BufferingOverlay *>();
    PlaybackContext ctx =
        context(PlaybackContext::Movie, QStringLiteral("http://127.0.0.1:1/movie/7.mkv"), QStringLiteral("Film"));
    // The stored position makes the film offer its resume card, as the "movie, offered" row of
    // resumeRule_data() has it. All three causes start from this same play, with the spinner
    // showing.
    ctx.resumePositionSec = 120;
    rig.play(ctx);
    QVERIFY(spinner->isVisible());
    // This branch ends before the engine announces playing: the error arrives while the stream is
    // still connecting, which is when the spinner is up.
    if (cause == QLatin1String("error")) {
        emit rig.engine->errorMessage(QStringLiteral("Connection refused"));
        QVERIFY(rig.player->findChild<player::PlayerErrorOverlay *>()->isVisible());
        QVERIFY(spinner->isHidden()); // at once, not after the hide delay
        return;
    }
    // The engine reports a start, but no frame has been presented yet. That is why the spinner has
    // a reason to come back once the resume card is gone.
    rig.engine->announcePlaying();
    auto *resume = rig.player->findChild<player::ResumeOverlay *>();
    if (cause == QLatin1String("resume")) {
        QVERIFY(resume->isVisible());
        QVERIFY(spinner->isHidden());
        testsupport::saveGrabs(rig.player, QStringLiteral("resume-while-opening"));
        // The person answers while the stream still opens: the spinner is back.
        resume->dismiss();
        QVERIFY(spinner->isVisible());
        return;
    }
    // The card has to go first in the frames case, or it would be the card and not the moving
    // picture that keeps the spinner away.
    resume->dismiss();
    emit rig.engine->bufferingChanged(true);
    QVERIFY(spinner->isVisible());
    emit rig.engine->framePresented();
    // Firing the delay timer by hand spares the test the real wait. The engine has not reported
    // the end of the buffering here, so it is the presented frame that has to clear the spinner.
    cardtest::fire(timer(rig.player, "bufferingDelayTimer"));
    QVERIFY(spinner->isHidden());
    // A stall after the picture moved shows it again until the next frame.
    emit rig.engine->bufferingChanged(false);
    // The signal goes to false and back to true so that this counts as a new stall, and not as a
    // repeat of the buffering that the earlier frame has already overruled.
    emit rig.engine->bufferingChanged(true);
    QVERIFY(spinner->isVisible());
    emit rig.engine->framePresented();
    cardtest::fire(timer(rig.player, "bufferingDelayTimer"));
    QVERIFY(spinner->isHidden());
}

// However the player comes back to rest, its bar offers "play", also when the
// engine reports a late change of its pause state.
void TestPlayer::theBarFollowsAReset_data()
{
    // 0 calls resetToIdle(), 1 stop(), and any other value close(); the test branches on these
    // numbers.
    QTest::addColumn<int>("how");
    QTest::newRow("reset to idle") << 0;
    QTest::newRow("stop") << 1;
    QTest::newRow("close") << 2;
}

void TestPlayer::theBarFollowsAReset()
{
    QFETCH(int, how);
    Rig rig;
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    // A paused bar is one that offers "play", and that is how a bar starts out before any stream.
    QVERIFY(bar->isPaused());
    rig.playAndStart(context(PlaybackContext::Live));
    QVERIFY(!bar->isPaused());
    if (how == 0)
        rig.player->resetToIdle();
    else if (how == 1)
        rig.player->stop();
    else
        rig.player->close();
    // isInactive() is checked instead of one exact state, because the ways of coming to rest need
    // not end in the same one: stop() gives Stopped, a reset gives Idle.
    QVERIFY(rig.player->isInactive());
    QVERIFY(bar->isPaused());
    // This is what an engine may still send after the player has come to rest. Taken at its word
    // it would switch the bar to "pause" with nothing playing.
    emit rig.engine->pausedChanged(false);
    QVERIFY(bar->isPaused());
    // The next stream brings "pause" back once it plays.
    rig.playAndStart(context(PlaybackContext::Live));
    QVERIFY(!bar->isPaused());
}

void TestPlayer::nothingHappensAfterShutdown()
{
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    rig.player->shutdownEngine();
    // The capture begins after the first shutdown, whose own lines therefore do not count. From
    // here on the player has to stay silent, and even a "play ignored" line would fail the test.
    LogCapture log;
    // Taken after the shutdown, so any state that the calls below announce would raise the count.
    const int states = rig.states->size();
    rig.player->play(context(PlaybackContext::Movie));
    rig.player->play(QStringLiteral("http://127.0.0.1:1/x"));
    rig.player->stop();
    rig.player->close();
    rig.player->resetToIdle();
    rig.player->shutdownEngine();
    testsupport::drainEvents();
    QCOMPARE(rig.states->size(), states);
    QVERIFY(log.texts(QStringLiteral("player")).isEmpty());
    QVERIFY(!rig.engine); // the surface let the engine go
}

void TestPlayer::stateNames()
{
    // stateName() takes a plain number, and these lines fix a few of them: 0, 4 and 7. Inserting a
    // state before one of them shows up here as a wrong name.
    QCOMPARE(Player::stateName(0), QStringLiteral("Idle"));
    QCOMPARE(Player::stateName(4), QStringLiteral("Buffering"));
    QCOMPARE(Player::stateName(7), QStringLiteral("Error"));
    // A number without a name is not an error; it comes back as "state" followed by the number.
    QCOMPARE(Player::stateName(9), QStringLiteral("state9"));
}

// The "Finished" card over an ended movie is a dark card of one colour behind its
// texts and button: the faint logo of an empty player may not show through it.
void TestPlayer::endedCardHidesTheIdleLogo()
{
    Rig rig(Player::detailPageConfig(), QSize(960, 540));
    rig.playAndStart(context(PlaybackContext::Movie, QStringLiteral("http://127.0.0.1:1/movie/1.mp4"),
                             QStringLiteral("Crimson Signal")));
    // A picture has to be presented before the end, or the player would go to Error, as the row
    // "movie ends before its first picture" in stateMachine_data() shows, and the ended card would
    // not appear.
    emit rig.engine->framePresented();
    emit rig.engine->streamEndReached();
    emit rig.engine->streamStopped();
    QCOMPARE(rig.player->state(), State::Ended);
    auto *card = testsupport::named<player::PlayerEndedOverlay>(rig.player, "PlayerEndedOverlay");
    QVERIFY(card->isVisible());
    testsupport::drainEvents();
    testsupport::saveGrabs(rig.player, QStringLiteral("ended"));

    // RGB32 carries no alpha, so the colours read below are the finished mix of card, logo and
    // ground. Pixels are addressed with the player's widget coordinates, which takes one image
    // pixel per widget unit.
    const QImage picture = rig.player->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto *logo = testsupport::named<player::PlayerIdleLogo>(rig.player, "PlayerIdleLogo");
    // logoRect() answers in the logo widget's own coordinates, so it is moved by the widget's
    // position to match the grabbed picture. toAlignedRect() rounds outwards, which keeps pixels
    // the logo covers only in part.
    const QRect logoArea = logo->logoRect(logo->size()).toAlignedRect().translated(logo->pos());
    // The card's inside, away from its rounded edge and its ring.
    const QRect inside = card->geometry().adjusted(24, 24, -24, -24);
    // The region to examine is where the logo would lie behind the card. The loop below takes out
    // the card's visible children, each with a margin of 4 pixels, so that their texts and edges
    // do not count as logo. Hidden children paint nothing and stay part of the region.
    QRegion plain = QRegion(inside.intersected(logoArea));
    for (const QWidget *child : card->findChildren<QWidget *>()) {
        if (child->isVisibleTo(card))
            plain -= QRect(child->mapTo(rig.player, QPoint(0, 0)), child->size()).adjusted(-4, -4, 4, 4);
    }
    // With nothing left to examine, the loops below would find no difference and pass without
    // having tested anything, and there would be no first rectangle to take the fill colour from.
    QVERIFY(!plain.isEmpty());
    // One flat colour there, as the card's fill over the video's ground.
    const QColor fill = picture.pixelColor(plain.begin()->topLeft());
    int differing = 0;
    for (const QRect &rect : plain) {
        // QRect::bottom() and right() name the last row and column inside the rectangle, hence the
        // "<=". A rectangle with top 100 and height 20 has bottom 119.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                differing += testsupport::nearColour(picture.pixelColor(x, y), fill, 6) ? 0 : 1;
        }
    }
    QCOMPARE(differing, 0);

    // Dismissed, the card leaves the ended player empty: the logo is back.
    card->dismiss();
    QVERIFY(card->isHidden());
    QVERIFY(logo->isVisible());
}

void TestPlayer::earlyEndShowsWhyAboveTheControls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("appearance"); // 0 inline, 1 fullscreen, 2 picture in picture
    QTest::addColumn<QString>("grab");   // empty: none
    const int film = PlaybackContext::Movie;
    const QSize narrow(614, 345); // the detail page's player in the smallest window
    const QSize wide(1280, 720);
    // The columns are kind, language, player size, appearance and grab name. The narrow rows with
    // the longer translations are the tight ones, since a wrapped text makes the card taller while
    // the space above the controls stays the same.
    QTest::newRow("film, narrow") << film << QStringLiteral("en-US") << narrow << 0 << QStringLiteral("early-narrow");
    QTest::newRow("film, wide") << film << QStringLiteral("en-US") << wide << 0 << QString();
    QTest::newRow("film, German, narrow")
        << film << QStringLiteral("de-DE") << narrow << 0 << QStringLiteral("early-narrow-de");
    QTest::newRow("film, German, wide") << film << QStringLiteral("de-DE") << wide << 0 << QString();
    QTest::newRow("film, Russian, narrow") << film << QStringLiteral("ru-RU") << narrow << 0 << QString();
    QTest::newRow("film, Arabic, narrow")
        << film << QStringLiteral("ar-SA") << narrow << 0 << QStringLiteral("early-narrow-ar");
    QTest::newRow("film, German, fullscreen")
        << film << QStringLiteral("de-DE") << wide << 1 << QStringLiteral("early-fullscreen-de");
    // The picture-in-picture window's first size leaves too little height
    // above the controls for the card's usual width: it grows wider instead.
    QTest::newRow("film, German, picture in picture")
        << film << QStringLiteral("de-DE") << QSize(480, 270) << 2 << QStringLiteral("early-pip-de");
    QTest::newRow("episode with the next one due, German, narrow")
        << int(PlaybackContext::Episode) << QStringLiteral("de-DE") << narrow << 0 << QString();
}

// A film or an episode that ends ten minutes into its two hours fails with the
// card that says where it stopped, set above the control bar's controls in
// every language and size, so the timeline and the replay button that tries
// again stay free. An episode that ends so does not move on to the next one.
void TestPlayer::earlyEndShowsWhyAboveTheControls()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(int, appearance);
    QFETCH(QString, grab);
    // The fullscreen and picture-in-picture chrome fades two quiet seconds
    // after it shows; the grabs and the checks below read it.
    const testsupport::HeldChromeHide heldChrome;
    i18n::setLanguage(language);
    // Runs on every way out, including the early return of a failed check. Without it one failure
    // in a German row would leave later tests comparing English texts with German ones.
    const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    // Switched on so that moving to the next episode is a real possibility. With it off, the check
    // that no episode was selected would hold for the wrong reason.
    QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), true);
    Rig rig(Player::detailPageConfig(), size);
    Player *p = rig.player;
    // One season with two episodes, ids 11 and 12. With 11 set as the current one, 12 is the
    // episode the player would move on to.
    p->setEpisodePlaylist(
        {{QStringLiteral("Season 1"), {{11, 1, QStringLiteral("Pilot")}, {12, 2, QStringLiteral("Second")}}}});
    p->setCurrentEpisode(11);
    // Both spies are connected before playback starts, so any selection or restart during the
    // whole run is counted.
    QSignalSpy selected(p, &Player::episodeSelected);
    QSignalSpy restart(p, &Player::restartRequested);
    rig.playAndStart(context(kind, QStringLiteral("http://127.0.0.1:1/movie/1.mkv"), QStringLiteral("Crimson Signal")));
    // As the windows set it once the player is in them.
    p->setFullscreenAppearance(appearance == 1);
    p->setPipMode(appearance == 2);
    QCOMPARE(p->isFullscreenAppearance(), appearance == 1);
    // The picture comes first, so that the failure rests on the position and not on a missing
    // frame. Then 600 of 7200 seconds puts the end far too early, and these two numbers appear on
    // the card as 00:10:00 and 02:00:00.
    emit rig.engine->framePresented();
    emit rig.engine->durationChanged(7200);
    emit rig.engine->positionChanged(600);
    emit rig.engine->streamEndReached();
    emit rig.engine->streamStopped();

    QCOMPARE(p->state(), State::Error);
    QCOMPARE(selected.size(), 0);
    auto *card = testsupport::named<player::PlayerErrorOverlay>(p, "PlayerErrorOverlay");
    QVERIFY(card->isVisible());
    QVERIFY(!testsupport::named<player::PlayerEndedOverlay>(p, "PlayerEndedOverlay")->isVisible());
    const QString title = testsupport::named<QLabel>(card, "PlayerErrorTitle")->text();
    const QString detail = testsupport::named<QLabel>(card, "PlayerErrorDetail")->text();
    // Only the English wording is compared in full. For the other languages it is enough that the
    // title is not the English one and that both times were filled in, so a translation can be
    // reworded without touching this test.
    if (language == QLatin1String("en-US")) {
        QCOMPARE(title, QStringLiteral("Stream stopped early"));
        QCOMPARE(detail, QStringLiteral("The stream stopped at 00:10:00 of 02:00:00, before its end. The connection "
                                        "may have dropped or the file may be incomplete. Try again to continue "
                                        "watching."));
    } else {
        QVERIFY2(title != QLatin1String("Stream stopped early"), qPrintable(title));
        QVERIFY2(detail.contains(QStringLiteral("00:10:00")) && detail.contains(QStringLiteral("02:00:00")),
                 qPrintable(detail));
    }
    // Lets pending layout and resize events finish, so that the grab and the positions measured
    // below show the settled card.
    testsupport::drainEvents();
    if (!grab.isEmpty())
        testsupport::saveGrabs(p, grab);

    // The card sits inside the picture, above the time row and the buttons.
    auto *bar = p->findChild<player::PlayerControlBar *>();
    QVERIFY(bar && bar->isVisible());
    // Card and time row have different parents, so both are mapped to the player's coordinates
    // before they are compared.
    const QRect cardArea(card->mapTo(p, QPoint(0, 0)), card->size());
    const int timeRowTop = bar->seekBar()->parentWidget()->mapTo(p, QPoint(0, 0)).y();
    // bottom() is the card's last pixel row, so with a time row starting at 250 the card may reach
    // down to 249. The message prints all three values to show by how much a language or size
    // misses.
    QVERIFY2(cardArea.top() >= 0 && cardArea.bottom() < timeRowTop,
             qPrintable(QStringLiteral("card %1..%2, time row from %3")
                            .arg(cardArea.top())
                            .arg(cardArea.bottom())
                            .arg(timeRowTop)));
    QVERIFY(p->rect().contains(cardArea));
    QVERIFY(testsupport::clippedTexts(card).isEmpty());
    QVERIFY(testsupport::cutWrappedTexts(card).isEmpty());

    // The replay button tries again through the owner.
    emit bar->playPauseClicked();
    // The player does not restart the stream by itself: the click turns into one restartRequested
    // for its owner, and still no episode is selected.
    QCOMPARE(restart.size(), 1);
    QCOMPARE(selected.size(), 0);
}

void TestPlayer::anUnreachablePlaceIsToldWhole_data()
{
    // The fullscreen flag decides two things in the test: the size the Rig is built with and the
    // appearance the player is given.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<QString>("grab");
    QTest::newRow("English, detail page") << QStringLiteral("en-US") << false << QStringLiteral("place-detail");
    QTest::newRow("English, fullscreen") << QStringLiteral("en-US") << true << QStringLiteral("place-fullscreen");
    QTest::newRow("German, detail page") << QStringLiteral("de-DE") << false << QStringLiteral("place-detail-de");
    QTest::newRow("German, fullscreen") << QStringLiteral("de-DE") << true << QStringLiteral("place-fullscreen-de");
    QTest::newRow("Arabic, detail page") << QStringLiteral("ar-SA") << false << QStringLiteral("place-detail-ar");
    QTest::newRow("Arabic, fullscreen") << QStringLiteral("ar-SA") << true << QStringLiteral("place-fullscreen-ar");
}

// A film sent to its place on a stream that cannot seek plays from its start
// and says so: the card's title, however it wraps, stands above its message,
// and the message's last line ("Your place is kept.") is inside the card, in
// the detail page's player and in fullscreen.
void TestPlayer::anUnreachablePlaceIsToldWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, fullscreen);
    QFETCH(QString, grab);
    // The card closes by itself after a quiet while; the grabs and the checks read it.
    const testsupport::HeldTimers heldNotice(player::PlayerNoticeOverlay::kHideTimerName);
    i18n::setLanguage(language);
    const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    // The small size leaves little room for the wrapped title and message, the large one goes with
    // the fullscreen appearance that is set after the start.
    Rig rig(Player::detailPageConfig(), fullscreen ? QSize(1280, 720) : QSize(555, 310));
    Player *p = rig.player;
    PlaybackContext ctx =
        context(PlaybackContext::Movie, QStringLiteral("http://127.0.0.1:1/movie/1.ts"), QStringLiteral("Film"));
    // 2400 seconds is the 00:40:00 expected in the message. With autoResume on, the player goes
    // for that place by itself instead of showing the resume card.
    ctx.resumePositionSec = 2400;
    ctx.autoResume = true;
    rig.playAndStart(ctx);
    p->setFullscreenAppearance(fullscreen);
    emit rig.engine->positionChanged(3.5); // it plays on from its start and never could seek

    auto *card = testsupport::named<player::PlayerNoticeOverlay>(p, "PlayerNoticeOverlay");
    QVERIFY(card->isVisible());
    auto *title = testsupport::named<QLabel>(card, "PlayerNoticeTitle");
    auto *message = testsupport::named<QLabel>(card, "PlayerNoticeMessage");
    if (language == QLatin1String("en-US")) {
        QCOMPARE(title->text(), QStringLiteral("Can't continue where you left off"));
        QCOMPARE(message->text(), QStringLiteral("This stream cannot jump to 00:40:00, so it plays from the start. "
                                                 "Your place is kept."));
    } else {
        // For a translated text it is the filled-in time that counts, not the wording around it.
        QVERIFY2(message->text().contains(QStringLiteral("00:40:00")), qPrintable(message->text()));
    }
    testsupport::drainEvents();
    testsupport::saveGrabs(p, grab);

    QVERIFY(p->rect().contains(QRect(card->mapTo(p, QPoint(0, 0)), card->size())));
    // The contents rectangle leaves out the layout's margins, so a label that runs into the margin
    // already fails. The label geometries are in their parent's coordinates, so the comparison
    // relies on the labels lying directly in the card.
    const QRect inside = card->layout()->contentsRect();
    QVERIFY2(inside.contains(title->geometry()) && inside.contains(message->geometry()),
             qPrintable(QStringLiteral("card inside %1..%2, title %3..%4, message %5..%6")
                            .arg(inside.top())
                            .arg(inside.bottom())
                            .arg(title->geometry().top())
                            .arg(title->geometry().bottom())
                            .arg(message->geometry().top())
                            .arg(message->geometry().bottom())));
    // Strictly less, because bottom() is the title's last pixel row: the two labels may touch but
    // not share a single row.
    QVERIFY(title->geometry().bottom() < message->geometry().top());
    QVERIFY(testsupport::cutWrappedTexts(card).isEmpty());
    QVERIFY(testsupport::clippedTexts(card).isEmpty());
}

void TestPlayer::grabs()
{
    // Uses the tile preset because its top chrome is visible, which puts the badge text into the
    // grabs.
    Rig rig(Player::multiScreenConfig(), QSize(640, 360));
    rig.player->setBadgeText(QStringLiteral("HD"));
    rig.player->play(
        context(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("Channel One")));
    auto *card = rig.player->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(card);
    testsupport::saveGrabs(rig.player, QStringLiteral("connecting"));
    // The fake engine has announced nothing, so the player is still connecting after the grab and
    // the error card has to be out of sight.
    QCOMPARE(rig.player->state(), State::Connecting);
    QVERIFY(!card->isVisibleTo(rig.player));
    QVERIFY(testsupport::textsReadable(rig.player));

    // The stream plays before it fails, so the second grab shows an error that interrupts playback
    // and not a failed start.
    rig.engine->announcePlaying();
    emit rig.engine->errorMessage(QStringLiteral("Connection refused"));
    testsupport::saveGrabs(rig.player, QStringLiteral("error"));
    QCOMPARE(rig.player->state(), State::Error);
    QVERIFY(card->isVisibleTo(rig.player));
    // The engine's own message reaches the card's detail line word for word.
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorDetail")->text(), QStringLiteral("Connection refused"));
    QVERIFY(testsupport::textsReadable(rig.player));
}

// Provides main() with an application object that is created before the test object, which the
// widgets need. The moc file is included below because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
