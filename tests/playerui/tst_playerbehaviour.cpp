// The player following the engine: live reconnect and its budget, seek
// presentations with DVR, resume, casting, volume and the equalizer.

#include <QDateTime>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include "player/ui/cards/castoverlay.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "playertest.h"
#include "playeruitest.h"
#include "support/named.h"
#include "support/testenvironment.h"

using namespace playertest;

// Drives a real player widget against a fake engine: a test builds a Rig, emits engine or card
// signals by hand, then checks player state, the engine's call log and captured log lines. Waits
// are avoided by fetching the player's timers by name and restarting them with 0. Functions ending
// in _data supply rows to the test of the same name. Player and tests share QSettings, so settings
// a test needs are written before its Rig is built.
class TestPlayerBehaviour : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. The fake engine has to be installed before the first Rig creates
    // a player.
    void initTestCase()
    {
        playeruitest::darkAndInstant();
        installFakeEngine();
    }
    // Runs before every test and every data row, so a volume, reconnect or cast setting written by
    // one cannot reach the next.
    void init() { QSettings().clear(); }

    void reconnectSettings_data();
    void reconnectSettings();
    void reconnectBudgetRunsOut();
    void stableLiveGetsAFreshBudget();
    void stopDuringTheReconnectDelay();
    void liveStopWhileConnectingIsNoReconnect();
    void openingLatencyIsMeasuredOnce();
    void livePresentation_data();
    void livePresentation();
    void dvrRelease_data();
    void dvrRelease();
    void resumeContinue_data();
    void resumeContinue();
    void automaticResumeSeeksWhenSeekable();
    void volume_data();
    void volume();
    void muteRemembersTheVolume();
    void equalizerBandGrowsTheList();
    void flatPresetSendsFlatBands();
    void castButtonNotices_data();
    void castButtonNotices();
    void rememberedDeviceResumesOnlyWhileActive();
    void castTransitionTimesOut();

private:
    void interrupt(Rig &rig);
    // Built with the test object, so it exists before initTestCase runs and lasts until after the
    // last test.
    testsupport::TestEnvironment m_env;
};

// The live source closes after its first frames.
void TestPlayerBehaviour::interrupt(Rig &rig)
{
    // A frame comes first, so the end that follows counts as the loss of a running stream and not
    // as a failed opening.
    emit rig.engine->framePresented();
    // Cleared before the signal, so a slot that asks the engine during the emit already finds it
    // stopped.
    rig.engine->playing = false;
    emit rig.engine->streamEndReached();
}

void TestPlayerBehaviour::reconnectSettings_data()
{
    // QVariant columns let an invalid value mean "leave this setting unwritten", which a plain int
    // could not express.
    QTest::addColumn<QVariant>("attempts");
    QTest::addColumn<QVariant>("delay");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << QVariant() << QVariant() << QStringLiteral("attempt=1 max=3 delay=1500ms");
    // Both values fall below their lower limits: 0 attempts become 1 and 100 ms becomes 500 ms.
    QTest::newRow("0 attempts allow one, short delay raised")
        << QVariant(0) << QVariant(100) << QStringLiteral("attempt=1 max=1 delay=500ms");
    // Both values exceed their upper limits: 50 attempts become 10 and 60000 ms becomes 10000 ms.
    QTest::newRow("50 attempts allow ten, long delay lowered")
        << QVariant(50) << QVariant(60000) << QStringLiteral("attempt=1 max=10 delay=10000ms");
}

void TestPlayerBehaviour::reconnectSettings()
{
    QFETCH(QVariant, attempts);
    QFETCH(QVariant, delay);
    QFETCH(QString, line);
    QSettings settings;
    // The defaults row writes nothing. As init() has cleared the settings, the player must fall
    // back to its own 3 attempts and 1500 ms.
    if (attempts.isValid())
        settings.setValue(QStringLiteral("player/livereconnect/max_attempts"), attempts);
    if (delay.isValid())
        settings.setValue(QStringLiteral("player/livereconnect/delay_ms"), delay);
    LogCapture log;
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    interrupt(rig);
    QCOMPARE(rig.player->state(), State::Buffering);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("reconnecting ") + line).size(), 1);
    QTimer *reconnect = timer(rig.player, "reconnectTimer");
    QVERIFY(reconnect->isActive());
    // The expected interval is cut from the expected log line: the text after "delay=" is
    // "1500ms", and dropping the last two characters leaves 1500. Log and timer are thus held to
    // the same number.
    QCOMPARE(reconnect->interval(), line.section(QLatin1String("delay="), 1).chopped(2).toInt());
}

void TestPlayerBehaviour::reconnectBudgetRunsOut()
{
    LogCapture log;
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    // Each round loses the stream, skips the delay and lets playback start again. Reaching Playing
    // does not refund an attempt, so the count climbs 1, 2, 3 across the rounds.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        interrupt(rig);
        QCOMPARE(rig.player->reconnectAttempts(), attempt);
        timer(rig.player, "reconnectTimer")->start(0);
        // One more than the attempt number, because the initial play is counted too: after attempt
        // 1 the engine has seen 2 plays.
        QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), attempt + 1);
        rig.engine->announcePlaying();
        QCOMPARE(rig.player->state(), State::Playing);
    }
    // The fourth loss finds the default budget of three used up, so it ends in an error and not in
    // another delay.
    interrupt(rig);
    QCOMPARE(rig.player->state(), State::Error);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("live reconnect exhausted attempts=3")).size(), 1);
    auto *card = rig.player->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(card->isVisible());
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text(), QStringLiteral("Could not play stream"));
    QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorDetail")->text(),
             QStringLiteral("The live source closed the connection."));
    // Counted over the whole test, so the three reconnects must not each add a stop of their own.
    QCOMPARE(rig.engine->count(QStringLiteral("stop")), 1);
}

void TestPlayerBehaviour::stableLiveGetsAFreshBudget()
{
    // The other reconnect tests leave this key unset and still see reconnects, so true agrees with
    // the default.
    QSettings().setValue(QStringLiteral("player/livereconnect/enabled"), true);
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    interrupt(rig);
    timer(rig.player, "reconnectTimer")->start(0);
    QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 2);
    rig.engine->announcePlaying();
    emit rig.engine->framePresented();
    // The budget resets on a live tick only after ten seconds of clean playback.
    QTimer *tick = timer(rig.player, "secondTimer");
    timer(rig.player, "liveSeekRetryTimer")->start(0);
    // The second timer gets going only after the retry timer has fired, so wait for it before
    // forcing a tick.
    QTRY_VERIFY(tick->isActive());
    tick->start(0);
    testsupport::drainEvents();
    // The forced tick comes long before ten seconds of playback have passed, so the used attempt
    // must still count.
    QCOMPARE(rig.player->reconnectAttempts(), 1);
    // A fresh play of a context resets it too.
    rig.play(context(PlaybackContext::Live));
    QCOMPARE(rig.player->reconnectAttempts(), 0);
}

void TestPlayerBehaviour::stopDuringTheReconnectDelay()
{
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    interrupt(rig);
    // stop() comes before the timer is restarted by hand. Even if stop() halts the timer, the
    // timeout still arrives and the handler itself has to ignore it.
    rig.player->stop();
    // Fires anyway: the reconnect belongs to an older generation.
    timer(rig.player, "reconnectTimer")->start(0);
    testsupport::drainEvents();
    // The one play is the initial one; a reconnect that slipped through would make it two.
    QCOMPARE(rig.engine->count(QStringLiteral("play")), 1);
    QCOMPARE(rig.player->state(), State::Stopped);
}

void TestPlayerBehaviour::liveStopWhileConnectingIsNoReconnect()
{
    Rig rig;
    rig.play(context(PlaybackContext::Live));
    // Sent before the engine has announced playing or shown a frame, so there is no running stream
    // to reconnect.
    emit rig.engine->streamStopped();
    QCOMPARE(rig.player->state(), State::Connecting);
    QVERIFY(!timer(rig.player, "reconnectTimer")->isActive());
    // The early stop must leave the watchdog armed, so the opening attempt still has a time limit.
    QVERIFY(timer(rig.player, "connectWatchdog")->isActive());
}

void TestPlayerBehaviour::openingLatencyIsMeasuredOnce()
{
    Rig rig;
    QSignalSpy latency(rig.player, &Player::openLatencyMeasured);
    rig.play(context(PlaybackContext::Live));
    // A second play before the first has shown anything replaces it, and the two together may
    // yield one measurement.
    rig.play(context(PlaybackContext::Live));
    rig.engine->announcePlaying();
    emit rig.engine->framePresented();
    // Later progress of the same stream must not report the latency again.
    emit rig.engine->positionChanged(1.0);
    QCOMPARE(latency.size(), 1);
    // Zero is a valid result, since the fake engine answers at once.
    QVERIFY(latency.first().at(0).toLongLong() >= 0);
}

void TestPlayerBehaviour::livePresentation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("m3u");
    QTest::addColumn<bool>("dvr");
    QTest::addColumn<double>("duration");
    // In these rows 0 goes with a finite seek bar, 1 with live without an archive, and 2 with live
    // or timeshift that has an archive and no duration.
    QTest::addColumn<int>("presentation");
    QTest::addColumn<bool>("live");
    QTest::newRow("live channel") << int(PlaybackContext::Live) << false << false << 0.0 << 1 << true;
    QTest::newRow("live with archive") << int(PlaybackContext::Live) << false << true << 0.0 << 2 << true;
    QTest::newRow("m3u entry with a duration turns finite")
        << int(PlaybackContext::Live) << true << false << 5400.0 << 0 << false;
    // The limit is exclusive: 1.0 s is not yet a finite duration, while 5400 s in the row above
    // is.
    QTest::newRow("duration of exactly 1 s stays live")
        << int(PlaybackContext::Live) << true << false << 1.0 << 1 << true;
    QTest::newRow("movie") << int(PlaybackContext::Movie) << false << false << 7200.0 << 0 << false;
    // Shares presentation 2 with the live channel that has an archive, yet does not count as live.
    // That is why the two columns are checked separately.
    QTest::newRow("timeshift") << int(PlaybackContext::Timeshift) << false << true << 0.0 << 2 << false;
    // A known duration wins over the archive: the same context without one gives 2, with 3600 s it
    // gives 0.
    QTest::newRow("timeshift with a duration turns finite")
        << int(PlaybackContext::Timeshift) << false << true << 3600.0 << 0 << false;
}

void TestPlayerBehaviour::livePresentation()
{
    QFETCH(int, kind);
    QFETCH(bool, m3u);
    QFETCH(bool, dvr);
    QFETCH(double, duration);
    QFETCH(int, presentation);
    QFETCH(bool, live);
    Rig rig;
    PlaybackContext ctx = context(kind);
    ctx.m3uSource = m3u;
    ctx.dvrAvailable = dvr;
    // Set in every row, including those without DVR, so the archive days alone must not bring up
    // the DVR presentation.
    ctx.archiveDays = 7;
    rig.playAndStart(ctx);
    timer(rig.player, "liveSeekRetryTimer")->start(0);
    testsupport::drainEvents();
    // A zero in the table means the engine never announces a duration, not that it announces 0.
    if (duration > 0)
        emit rig.engine->durationChanged(duration);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    QCOMPARE(bar->seekPresentation(), presentation);
    QCOMPARE(rig.player->isLivePresentation(), live);
}

void TestPlayerBehaviour::dvrRelease_data()
{
    // Positions lie on a bar of 86400 seconds whose right end is now, so 86370 is 86400 - 86370 =
    // 30 seconds behind.
    QTest::addColumn<double>("released");
    QTest::addColumn<bool>("goesLive");
    QTest::addColumn<qlonglong>("behind");
    QTest::newRow("20 s behind goes live") << 86380.0 << true << 0LL;
    // This row and the next pin the limit: 29 seconds behind still snaps to live, 30 already asks
    // for timeshift.
    QTest::newRow("29 s behind goes live") << 86371.0 << true << 0LL;
    QTest::newRow("30 s behind shifts") << 86370.0 << false << 30LL;
    QTest::newRow("6400 s behind shifts") << 80000.0 << false << 6400LL;
}

void TestPlayerBehaviour::dvrRelease()
{
    QFETCH(double, released);
    QFETCH(bool, goesLive);
    QFETCH(qlonglong, behind);
    Rig rig;
    PlaybackContext ctx = context(PlaybackContext::Live);
    ctx.dvrAvailable = true;
    ctx.archiveDays = 7;
    rig.playAndStart(ctx);
    timer(rig.player, "liveSeekRetryTimer")->start(0);
    QTRY_VERIFY(timer(rig.player, "secondTimer")->isActive());
    QSignalSpy live(rig.player, &Player::goLiveRequested);
    QSignalSpy shift(rig.player, &Player::timeshiftSeekRequested);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    // The player reads the clock itself, and the second may change during the emit. Reading it on
    // both sides gives a range: with 30 behind, before 1000 and after 1001, both 970 and 971 pass.
    const qlonglong before = QDateTime::currentSecsSinceEpoch();
    emit bar->seekReleased(released);
    const qlonglong after = QDateTime::currentSecsSinceEpoch();
    // Exactly one of the two requests may go out for a release, never both and never none.
    QCOMPARE(live.size(), goesLive ? 1 : 0);
    QCOMPARE(shift.size(), goesLive ? 0 : 1);
    if (!goesLive) {
        const qlonglong target = shift.first().at(0).toLongLong();
        QVERIFY(target >= before - behind && target <= after - behind);
    }
    // In either case the player only sends a request; it must not move the current live stream in
    // the engine.
    QCOMPARE(rig.engine->count(QStringLiteral("setPosition")), 0);
}

void TestPlayerBehaviour::resumeContinue_data()
{
    QTest::addColumn<double>("saved");
    QTest::addColumn<bool>("seekable");
    QTest::addColumn<double>("target");
    QTest::newRow("within the duration") << 7190.0 << true << 7190.0;
    // The test announces 7200 seconds, so a saved 7300 is pulled back to 7200 - 1 = 7199, while
    // 7190 above is used unchanged.
    QTest::newRow("past the end, one second before it") << 7300.0 << true << 7199.0;
    QTest::newRow("not yet seekable, deferred") << 1200.0 << false << 1200.0;
}

void TestPlayerBehaviour::resumeContinue()
{
    QFETCH(double, saved);
    QFETCH(bool, seekable);
    QFETCH(double, target);
    Rig rig(Player::detailPageConfig());
    PlaybackContext ctx = context(PlaybackContext::Movie, QStringLiteral("http://127.0.0.1:1/movie/1.mkv"));
    ctx.resumePositionSec = saved;
    // Only play() here, so that duration and seekability can be announced before playback starts.
    rig.play(ctx);
    emit rig.engine->durationChanged(7200);
    if (seekable)
        emit rig.engine->seekableChanged(true);
    rig.engine->announcePlaying();
    auto *card = rig.player->findChild<player::ResumeOverlay *>();
    QVERIFY(card->isVisible());
    emit card->continueRequested();
    // Without seekability the target waits in pendingSeekSec and the engine is left alone until it
    // reports that it can seek.
    if (!seekable) {
        QCOMPARE(rig.engine->count(QStringLiteral("setPosition")), 0);
        QCOMPARE(rig.player->pendingSeekSec(), target);
        emit rig.engine->seekableChanged(true);
    }
    // Both paths must end in one seek, whether it was made at once or deferred.
    QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).size(), 1);
    QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).first().args.at(0).toDouble(), target);
}

void TestPlayerBehaviour::automaticResumeSeeksWhenSeekable()
{
    Rig rig(Player::detailPageConfig());
    PlaybackContext ctx = context(PlaybackContext::Movie);
    ctx.resumePositionSec = 1200;
    ctx.autoResume = true;
    rig.playAndStart(ctx);
    QVERIFY(!rig.player->findChild<player::ResumeOverlay *>()->isVisible());
    QCOMPARE(rig.engine->count(QStringLiteral("setPosition")), 0);
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).first().args.at(0).toDouble(), 1200.0);
    // A repeated signal must find the resume position already used up, or playback would jump back
    // to 1200 seconds.
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.engine->count(QStringLiteral("setPosition")), 1);
}

void TestPlayerBehaviour::volume_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("stored");
    // The upper limit is 125, and the limited value is what gets stored, not the raw 130.
    QTest::newRow("130 limited") << 130 << 125 << false << 125;
    QTest::newRow("40") << 40 << 40 << false << 40;
    QTest::newRow("0 mutes, keeps the stored level") << 0 << 0 << true << 70;
}

void TestPlayerBehaviour::volume()
{
    QFETCH(int, slider);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    QFETCH(int, stored);
    // 70 differs from both other stored results, so the rows show when the setting is rewritten
    // and when, at slider 0, it survives.
    QSettings().setValue(QStringLiteral("player/volume"), 70);
    Rig rig;
    rig.play(context(PlaybackContext::Live));
    emit rig.player->findChild<player::PlayerControlBar *>()->volumeChanged(slider);
    QCOMPARE(rig.player->volume(), volume);
    QCOMPARE(rig.player->isMuted(), muted);
    QCOMPARE(QSettings().value(QStringLiteral("player/volume")).toInt(), stored);
    QCOMPARE(rig.engine->volume, volume);
    QCOMPARE(rig.engine->muted, muted);
}

void TestPlayerBehaviour::muteRemembersTheVolume()
{
    QSettings().setValue(QStringLiteral("player/volume"), 60);
    LogCapture log;
    Rig rig;
    rig.play(context(PlaybackContext::Live));
    rig.player->toggleMute();
    // Muting sets the engine's volume to 0 as well as its mute flag, so the player has to remember
    // the 60 itself.
    QCOMPARE(rig.engine->volume, 0);
    QVERIFY(rig.engine->muted);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("mute remembering volume=60")).size(), 1);
    rig.player->toggleMute();
    QCOMPARE(rig.engine->volume, 60);
    QVERIFY(!rig.engine->muted);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("unmute restoring volume=60")).size(), 1);
}

void TestPlayerBehaviour::equalizerBandGrowsTheList()
{
    Rig rig;
    rig.engine->bandFrequencies = {60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};
    auto *card = rig.player->findChild<player::VideoSettingsOverlay *>();
    for (int band = 0; band < 5; ++band)
        emit card->equalizerBandChanged(band, 1.0f);
    // Drops the calls made by the five band changes above, so the count below covers the next
    // change alone.
    rig.engine->clearLog();
    // Band 7 lies beyond the five values set so far. The list grows to eight entries, with bands 5
    // and 6 filled with 0.
    emit card->equalizerBandChanged(7, 4.5f);
    const auto calls = rig.engine->calls(QStringLiteral("applyEqualizerState"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args.at(0).toBool(), true); // switched on
    QCOMPARE(calls.first().args.at(1).toInt(), -1);    // custom
    const auto bands = calls.first().args.at(3).value<QList<float>>();
    // The list stops at the highest band touched: eight values, although the engine offers ten
    // frequencies.
    QCOMPARE(bands, QList<float>({1, 1, 1, 1, 1, 0, 0, 4.5f}));
}

void TestPlayerBehaviour::flatPresetSendsFlatBands()
{
    Rig rig;
    rig.engine->bandFrequencies = {60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};
    auto *card = rig.player->findChild<player::VideoSettingsOverlay *>();
    emit card->equalizerPresetSelected(0);
    const auto calls = rig.engine->calls(QStringLiteral("applyEqualizerState"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args.at(0).toBool(), true);
    // The flat preset travels as custom bands, marked by -1, and not under its own index 0.
    QCOMPARE(calls.first().args.at(1).toInt(), -1);
    QCOMPARE(calls.first().args.at(2).toFloat(), 0.0f);
    // One zero for each of the ten frequencies, so every band is set explicitly, unlike the
    // shorter list from a single band change.
    QCOMPARE(calls.first().args.at(3).value<QList<float>>(), QList<float>(10, 0.0f));
}

void TestPlayerBehaviour::castButtonNotices_data()
{
    QTest::addColumn<bool>("engineCasts");
    QTest::addColumn<bool>("vlc4");
    QTest::addColumn<bool>("castEnabled");
    QTest::addColumn<bool>("playing");
    // An empty title means that no notice is expected and the cast card opens instead.
    QTest::addColumn<QString>("title");
    QTest::newRow("VLC 2 engine") << false << false << true << true << QStringLiteral("Casting unavailable");
    QTest::newRow("VLC 4 setting") << false << true << true << true << QStringLiteral("Casting unavailable");
    QTest::newRow("casting off") << true << false << false << true << QStringLiteral("Casting is off");
    QTest::newRow("nothing playing") << true << false << true << false << QStringLiteral("Start playback first");
    QTest::newRow("opens the card") << true << false << true << true << QString();
}

void TestPlayerBehaviour::castButtonNotices()
{
    QFETCH(bool, engineCasts);
    QFETCH(bool, vlc4);
    QFETCH(bool, castEnabled);
    QFETCH(bool, playing);
    QFETCH(QString, title);
    QSettings settings;
    settings.setValue(QStringLiteral("player/use_vlc4"), vlc4);
    settings.setValue(QStringLiteral("player/cast_enabled"), castEnabled);
    Rig rig;
    rig.engine->casting = engineCasts;
    if (playing)
        rig.playAndStart(context(PlaybackContext::Live));
    emit rig.player->findChild<player::PlayerControlBar *>()->castClicked();
    auto *notice = rig.player->findChild<player::PlayerNoticeOverlay *>();
    auto *card = rig.player->findChild<player::CastOverlay *>();
    QCOMPARE(notice->isVisible(), !title.isEmpty());
    QCOMPARE(card->isVisible(), title.isEmpty());
    if (!title.isEmpty())
        QCOMPARE(testsupport::named<QLabel>(notice, "PlayerNoticeTitle")->text(), title);
    // Both "Casting unavailable" rows share a title, so only the message shows that the VLC 4
    // setting was recognised as the reason.
    if (vlc4)
        QVERIFY(testsupport::named<QLabel>(notice, "PlayerNoticeMessage")->text().contains(QStringLiteral("VLC 4.0")));
    if (title.isEmpty()) {
        // The button toggles the card.
        emit rig.player->findChild<player::PlayerControlBar *>()->castClicked();
        QVERIFY(!card->isVisible());
    }
}

void TestPlayerBehaviour::rememberedDeviceResumesOnlyWhileActive()
{
    // Stays alive through the whole test, because the remembered device is shared between players
    // and is later dropped through this one.
    Rig first;
    first.playAndStart(context(PlaybackContext::Live));
    first.engine->announceRenderers({QStringLiteral("Living room")});
    emit first.player->findChild<player::CastOverlay *>()->deviceSelected(QStringLiteral("Living room"));
    QCOMPARE(first.player->castingDevice(), QStringLiteral("Living room"));
    QVERIFY(first.player->findChild<QWidget *>(QStringLiteral("CastStatus"))->isVisible());

    // Another player that is stopped does not follow; once it plays it does.
    Rig second;
    second.engine->announceRenderers({QStringLiteral("Living room")});
    QCOMPARE(second.engine->count(QStringLiteral("castToRenderer")), 0);
    second.playAndStart(context(PlaybackContext::Live));
    second.engine->announceRenderers({QStringLiteral("Living room"), QStringLiteral("Kitchen")});
    // Starting playback and the new device list together may lead to one cast, not one each.
    QCOMPARE(second.engine->count(QStringLiteral("castToRenderer")), 1);

    // Disconnecting forgets the device for everyone.
    emit first.player->findChild<player::CastOverlay *>()->disconnectRequested();
    Rig third;
    // The same steps that made the second player follow now lead to no cast, because the shared
    // device is gone.
    third.playAndStart(context(PlaybackContext::Live));
    third.engine->announceRenderers({QStringLiteral("Living room")});
    QCOMPARE(third.engine->count(QStringLiteral("castToRenderer")), 0);
}

void TestPlayerBehaviour::castTransitionTimesOut()
{
    LogCapture log;
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Movie));
    // The fake engine withholds its confirmation, so the transition stays open until its timer
    // ends it.
    rig.engine->confirmCasting = false;
    emit rig.engine->positionChanged(300);
    emit rig.player->findChild<player::CastOverlay *>()->deviceSelected(QStringLiteral("TV"));
    // The position reached before the switch is kept as a pending seek, so the film can go on from
    // 300 seconds.
    QCOMPARE(rig.player->pendingSeekSec(), 300.0);
    timer(rig.player, "castTransitionTimer")->start(0);
    // The timeout must also call off the cast in the engine, not merely show the notice.
    QTRY_COMPARE(rig.engine->count(QStringLiteral("stopCasting")), 1);
    QCOMPARE(
        testsupport::named<QLabel>(rig.player->findChild<player::PlayerNoticeOverlay *>(), "PlayerNoticeTitle")->text(),
        QStringLiteral("Casting failed"));
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("cast transition timed out")).size(), 1);
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestPlayerBehaviour)
#include "tst_playerbehaviour.moc"
