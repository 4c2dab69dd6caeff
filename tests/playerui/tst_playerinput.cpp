// The player's cards, episodes, video settings scope and input.

#include <QGuiApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "player/engine/mediasettings.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackrow.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "playertest.h"
#include "playeruitest.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"

using namespace playertest;

namespace {

// Two seasons: S1 has episodes 11, 12, 13; S2 has 21 (no number) and 22.
QList<player::EpisodeSeason> series()
{
    // An episode is written as id, number, title. Ids run across the seasons without repeating, so
    // a test names an episode by its id alone. Number 0 means no number: episode 21 is to be shown
    // as "Special", not as "Episode 0".
    return {{QStringLiteral("Season 1"),
             {{11, 1, QStringLiteral("Pilot")}, {12, 2, QStringLiteral("Second")}, {13, 3, QStringLiteral("Third")}}},
            {QStringLiteral("Season 2"), {{21, 0, QStringLiteral("Special")}, {22, 2, QStringLiteral("Return")}}}};
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own Rig, drive the player through the signals of
// its engine and cards, and read the result from the engine's call log and the widgets.
class TestPlayerInput : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The fake engine has to be installed before the first Rig builds
    // a player.
    void initTestCase()
    {
        playeruitest::darkAndInstant();
        installFakeEngine();
    }
    // Runs before each test and again before each data row, so a volume, a saved scope or an
    // auto-play setting written by one row does not reach the next.
    void init() { QSettings().clear(); }

    void oneCardAtATime();
    void statsFromTheMenuLeadBackToIt_data();
    void statsFromTheMenuLeadBackToIt();
    void tracksAndDelays();
    void statsReachTheOpenCardOnly();
    void episodeSteps_data();
    void episodeSteps();
    void autoAdvanceFiresOnce_data();
    void autoAdvanceFiresOnce();
    void settingsScope();
    void keys_data();
    void keys();
    void wheelVolume_data();
    void wheelVolume();
    void skipBursts();
    void chromeFadesAfterIdle();
    void pointerBringsTheChromeBackAtTheEnd_data();
    void pointerBringsTheChromeBackAtTheEnd();

private:
    // As a member it is constructed before initTestCase runs and lives until the last test is
    // over.
    testsupport::TestEnvironment m_env;
};

// The bar's signals are emitted directly instead of clicking its buttons, so the test works on
// while an open card keeps the bar out of sight.
void TestPlayerInput::oneCardAtATime()
{
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    emit rig.engine->audioTracksChanged({{1, QStringLiteral("English"), QString(), true}});
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    auto *info = rig.player->findChild<player::StreamInfoOverlay *>();
    auto *tracks = rig.player->findChild<player::PlayerTrackOverlay *>();
    auto *menu = rig.player->findChild<player::PlayerActionMenu *>();
    emit bar->infoClicked();
    QVERIFY(info->isVisible());
    // Read without waiting: the chrome has to be gone by the time the signal that opened the card
    // returns.
    QCOMPARE(rig.player->chromeOpacity(), 0.0);
    emit bar->audioTracksClicked();
    QVERIFY(tracks->isVisible());
    QVERIFY(!info->isVisible());
    emit bar->settingsClicked();
    QVERIFY(menu->isVisible());
    QVERIFY(!tracks->isVisible());
    // The settings button toggles the menu; the info button toggles its card.
    emit bar->settingsClicked();
    QVERIFY(!menu->isVisible());
    emit bar->infoClicked();
    emit bar->infoClicked();
    QVERIFY(!info->isVisible());
    // The menu may come back through the event loop and not within the signal, so pending events
    // run before the last check; without this a wrong return could go unseen.
    testsupport::drainEvents();
    QVERIFY(!menu->isVisible()); // opened from the bar: no way back to the menu
}

// The three rows expect the menu, the card, or neither, but not both at once. Closing brings the
// menu back if the player is in sight at that moment, not if it is hidden.
void TestPlayerInput::statsFromTheMenuLeadBackToIt_data()
{
    // How the statistics card leaves the screen, and whether the menu it came
    // from is there once the player is back in sight.
    QTest::addColumn<bool>("awayAndBack");     // the window hidden and shown again (a tab switched)
    QTest::addColumn<bool>("closedMeanwhile"); // the card closed itself meanwhile
    QTest::addColumn<bool>("cardAfter");
    QTest::addColumn<bool>("menuAfter");
    QTest::newRow("closed: back to the menu") << false << true << false << true;
    QTest::newRow("away and back: the card stays, no menu") << true << false << true << false;
    QTest::newRow("closed while away: nothing comes back") << true << true << false << false;
}

void TestPlayerInput::statsFromTheMenuLeadBackToIt()
{
    QFETCH(bool, awayAndBack);
    QFETCH(bool, closedMeanwhile);
    QFETCH(bool, cardAfter);
    QFETCH(bool, menuAfter);
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    auto *menu = rig.player->findChild<player::PlayerActionMenu *>();
    auto *info = rig.player->findChild<player::StreamInfoOverlay *>();
    emit rig.player->findChild<player::PlayerControlBar *>()->settingsClicked();
    // The card is opened through the menu on purpose, as this is the way in that leads back to it.
    // Opening it from the bar has no such return, which oneCardAtATime checks.
    emit menu->statsRequested();
    QVERIFY(info->isVisible());
    QVERIFY(!menu->isVisible());
    if (awayAndBack) {
        rig.host->hide();
        testsupport::drainEvents();
    }
    // In the third row this runs while the host is hidden, so the player must neither reopen the
    // menu now nor make up for it when the host is shown again.
    if (closedMeanwhile)
        info->dismiss();
    testsupport::drainEvents();
    if (awayAndBack) {
        // A child of a hidden window reports isVisible() as false, so the host has to be on screen
        // again before the card and the menu are read.
        rig.host->show();
        testsupport::drainEvents();
    }
    // The return to the menu may take a few turns of the event loop, so it is waited for. The rows
    // that expect no menu go straight to the comparison after the events drained above.
    if (menuAfter)
        QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->isVisible(), menuAfter);
    QCOMPARE(info->isVisible(), cardAfter);
}

void TestPlayerInput::tracksAndDelays()
{
    Rig rig;
    // The URL is spelled out because it is also the key under which the delays are looked up
    // below.
    const PlaybackContext ctx = context(PlaybackContext::Live, QStringLiteral("http://127.0.0.1:1/live/delay.ts"));
    rig.playAndStart(ctx);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    auto *tracks = rig.player->findChild<player::PlayerTrackOverlay *>();
    // No subtitles reported: the button does nothing.
    emit bar->subtitleTracksClicked();
    QVERIFY(!tracks->isVisible());
    emit rig.engine->subtitleTracksChanged({{3, QStringLiteral("Deutsch"), QString(), false}});
    emit bar->subtitleTracksClicked();
    QVERIFY(tracks->isVisible());
    // The card holds its track lists on pages, and the subtitle button has to open it at page 1.
    QCOMPARE(tracks->currentPage(), 1);
    emit tracks->subtitleTrackSelected(3);
    // The track's id, not its place in the list, goes to the engine: the list has a single entry,
    // yet 3 must arrive. Taking the first call also shows that starting the stream set no subtitle
    // track of its own.
    QCOMPARE(rig.engine->calls(QStringLiteral("setSubtitleTrack")).first().args.at(0).toInt(), 3);
    // Delays go to the store under the stream's URL, not to the engine.
    auto *menu = rig.player->findChild<player::PlayerActionMenu *>();
    emit menu->audioDelayChanged(250);
    emit menu->subtitleDelayChanged(-500);
    QCOMPARE(player::TrackDelayStore::instance()->audioDelayMs(ctx.url), 250);
    QCOMPARE(player::TrackDelayStore::instance()->subtitleDelayMs(ctx.url), -500);
    // Rate from the menu reaches the engine and is announced.
    QSignalSpy rates(rig.player, &Player::playbackRateChanged);
    emit menu->rateSelected(2.0f);
    QCOMPARE(rates.last().at(0).toFloat(), 2.0f);
    QCOMPARE(rig.engine->calls(QStringLiteral("setRate")).last().args.at(0).toFloat(), 2.0f);
    // Stopping clears the lists and disables the buttons.
    rig.player->stop();
    // The signal is emitted past the button, so its disabled state cannot stop it. The card stays
    // closed because the player has no subtitles left to list, although the same signal opened it
    // before.
    emit bar->subtitleTracksClicked();
    QVERIFY(!tracks->isVisible());
}

void TestPlayerInput::statsReachTheOpenCardOnly()
{
    Rig rig;
    rig.playAndStart(context(PlaybackContext::Live));
    auto *info = rig.player->findChild<player::StreamInfoOverlay *>();
    emit rig.player->findChild<player::PlayerControlBar *>()->infoClicked();
    // Opening the card asks the engine for fresh numbers once, without waiting for the next
    // regular snapshot.
    QCOMPARE(rig.engine->count(QStringLiteral("refreshStats")), 1);
    player::StatsSnapshot stats;
    stats.valid = true;
    stats.readBytes = 4096;
    // The same snapshot is sent twice, first while playing and then while buffering. The card
    // shows 100 and then 40, so the player's state decides whether the engine's figure counts.
    stats.bufferingPercent = 40;
    emit rig.engine->statsChanged(stats);
    QCOMPARE(info->bufferingPercent(), 100.0f); // playing: full
    emit rig.engine->bufferingChanged(true);
    QCOMPARE(info->playbackState(), int(State::Buffering));
    emit rig.engine->statsChanged(stats);
    QCOMPARE(info->bufferingPercent(), 40.0f);
    QVERIFY(rig.player->statsSummary().startsWith(QStringLiteral("readBytes=4096 inBitrate=0.0 ")));
    // A late snapshot after the stop changes nothing.
    rig.player->stop();
    stats.readBytes = 1;
    emit rig.engine->statsChanged(stats);
    // The expected 0 is neither the 4096 from before the stop nor the 1 of the late snapshot:
    // stopping resets the numbers, and what arrives afterwards is dropped.
    QVERIFY(rig.player->statsSummary().startsWith(QStringLiteral("readBytes=0 ")));
}

// In the previous and next columns 0 means there is no such step. Steps stay within a season: 13
// has no next although 21 follows it in the list, and 21 has no previous.
void TestPlayerInput::episodeSteps_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("nextText");
    QTest::newRow("first of a season") << 11 << 0 << 12 << QStringLiteral("Episode 2");
    QTest::newRow("middle") << 12 << 11 << 13 << QStringLiteral("Episode 3");
    QTest::newRow("last of a season") << 13 << 12 << 0 << QString();
    QTest::newRow("unnumbered neighbour shows its title") << 22 << 21 << 0 << QString();
    QTest::newRow("first of the next season") << 21 << 0 << 22 << QStringLiteral("Episode 2");
}

void TestPlayerInput::episodeSteps()
{
    QFETCH(int, current);
    QFETCH(int, previous);
    QFETCH(int, next);
    QFETCH(QString, nextText);
    Rig rig(Player::detailPageConfig());
    rig.player->setEpisodePlaylist(series());
    rig.player->setCurrentEpisode(current);
    // The episode buttons belong to the fullscreen bar, so without this appearance the visibility
    // checks below would fail.
    rig.player->setFullscreenAppearance(true);
    QSignalSpy selected(rig.player, &Player::episodeSelected);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    emit bar->previousClicked();
    // Both steps count from the same current episode. For 12 the signals give 11 and then 13, not
    // 11 and then 12, so asking for an episode does not move the player to it; that takes
    // setCurrentEpisode.
    emit bar->nextClicked();
    // Both signals are emitted even where a button is hidden, so the player itself has to ignore a
    // step that does not exist. For 13 the list is just 12.
    QList<int> expected;
    if (previous > 0)
        expected << previous;
    if (next > 0)
        expected << next;
    QList<int> got;
    for (const QList<QVariant> &args : selected)
        got << args.at(0).toInt();
    QCOMPARE(got, expected);
    auto *nextButton = rig.player->findChild<QPushButton *>(QStringLiteral("NextEpisode"));
    auto *previousButton = rig.player->findChild<QPushButton *>(QStringLiteral("PreviousEpisode"));
    // isVisibleTo tells whether the button would show with the player on screen, so the answer
    // does not hang on the window being shown.
    QCOMPARE(nextButton->isVisibleTo(rig.player), next > 0);
    QCOMPARE(previousButton->isVisibleTo(rig.player), previous > 0);
    if (next > 0)
        QCOMPARE(nextButton->text(), nextText);
    if (current == 22)
        QCOMPARE(previousButton->text(), QStringLiteral("Special"));
}

void TestPlayerInput::autoAdvanceFiresOnce_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("lead");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("emitted");
    QTest::newRow("on, lead 5") << true << 5 << 2700.0 << 1;
    QTest::newRow("off") << false << 5 << 2700.0 << 0;
    QTest::newRow("short episode never advances") << true << 5 << 100.0 << 0;
    // A lead of 25 seconds must act like 10, so with 2700 seconds nothing may happen at 2689 and
    // the next episode is asked for at 2690.
    QTest::newRow("lead 25 limited to 10") << true << 25 << 2700.0 << 1;
}

void TestPlayerInput::autoAdvanceFiresOnce()
{
    QFETCH(bool, enabled);
    QFETCH(int, lead);
    QFETCH(double, duration);
    QFETCH(int, emitted);
    QSettings settings;
    // Both settings are written before the Rig is built, so the player finds them from its start.
    settings.setValue(QStringLiteral("customize/auto_play_next_episode"), enabled);
    settings.setValue(QStringLiteral("customize/auto_next_lead_secs"), lead);
    Rig rig(Player::detailPageConfig());
    rig.player->setEpisodePlaylist(series());
    rig.player->setCurrentEpisode(12);
    rig.playAndStart(context(PlaybackContext::Episode));
    emit rig.engine->durationChanged(duration);
    QSignalSpy selected(rig.player, &Player::episodeSelected);
    // Repeats the limits the player is expected to apply, 1 to 10 seconds, so that the positions
    // below fall on either side of the real threshold.
    const int effectiveLead = qBound(1, lead, 10);
    emit rig.engine->positionChanged(duration - effectiveLead - 1);
    QCOMPARE(selected.size(), 0);
    emit rig.engine->positionChanged(duration - effectiveLead);
    // Still inside the lead time, so a player that did not remember having advanced would ask a
    // second time. With lead 5 and 2700 seconds the three positions are 2694, 2695 and 2699.5.
    emit rig.engine->positionChanged(duration - 0.5);
    QCOMPARE(selected.size(), emitted);
    if (emitted)
        QCOMPARE(selected.first().at(0).toInt(), 13);
}

void TestPlayerInput::settingsScope()
{
    player::MediaSettings stored;
    stored.aspectRatio = QStringLiteral("16:9");
    stored.deinterlaceState = 1;
    stored.deinterlaceMode = QStringLiteral("yadif");
    player::saveMediaSettings(QStringLiteral("listA"), stored);
    Rig rig;
    PlaybackContext ctx = context(PlaybackContext::Live);
    ctx.settingsScope = QStringLiteral("listA");
    rig.playAndStart(ctx);
    // The deinterlace options come at the end of the list, so the last two entries are compared
    // and any options before them do not matter.
    QCOMPARE(rig.engine->mediaOptions.mid(rig.engine->mediaOptions.size() - 2),
             QStringList({QStringLiteral(":deinterlace=1"), QStringLiteral(":deinterlace-mode=yadif")}));
    QCOMPARE(rig.engine->calls(QStringLiteral("setAspectRatio")).last().args.at(0).toString(), QStringLiteral("16:9"));
    // A change in the card applies at once but is not saved ...
    auto *card = rig.player->findChild<player::VideoSettingsOverlay *>();
    emit card->aspectRatioSelected(QStringLiteral("4:3"));
    QCOMPARE(rig.engine->calls(QStringLiteral("setAspectRatio")).last().args.at(0).toString(), QStringLiteral("4:3"));
    // ... so another playlist has its own, and coming back drops the change.
    ctx.settingsScope = QStringLiteral("listB");
    rig.playAndStart(ctx);
    // Nothing was saved for listB, so its aspect ratio is the empty default. The 4:3 chosen under
    // listA must not carry over.
    QCOMPARE(rig.engine->calls(QStringLiteral("setAspectRatio")).last().args.at(0).toString(), QString());
    ctx.settingsScope = QStringLiteral("listA");
    rig.playAndStart(ctx);
    // Back in listA the value comes from the store again: 16:9 as saved, not the 4:3 that was
    // tried out.
    QCOMPARE(rig.engine->calls(QStringLiteral("setAspectRatio")).last().args.at(0).toString(), QStringLiteral("16:9"));
    // Saving writes the live copy for the scope; restoring writes the defaults.
    emit card->aspectRatioSelected(QStringLiteral("21:9"));
    emit card->saveRequested();
    QCOMPARE(player::loadMediaSettings(QStringLiteral("listA")).aspectRatio, QStringLiteral("21:9"));
    emit card->restoreDefaultsRequested();
    // Restoring replaces the stored settings of the scope as well, so the 21:9 saved just before
    // is gone.
    QCOMPARE(player::loadMediaSettings(QStringLiteral("listA")), player::MediaSettings());
    // The engine gets the default -1 in place of the stored 1, so restoring also acts on the
    // stream that is playing.
    QCOMPARE(rig.engine->calls(QStringLiteral("setDeinterlace")).last().args.at(0).toInt(), -1);
}

// The action column is a small code which keys() takes apart: a plain word names an effect, while
// "volume" and "seek" are followed by the signed change. An empty action means the key must do
// nothing.
void TestPlayerInput::keys_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("no keys outside fullscreen") << false << int(Qt::Key_Space) << QString();
    QTest::newRow("space pauses") << true << int(Qt::Key_Space) << QStringLiteral("togglePause");
    QTest::newRow("k pauses") << true << int(Qt::Key_K) << QStringLiteral("togglePause");
    QTest::newRow("m mutes") << true << int(Qt::Key_M) << QStringLiteral("mute");
    QTest::newRow("up raises the volume") << true << int(Qt::Key_Up) << QStringLiteral("volume+5");
    QTest::newRow("down lowers the volume") << true << int(Qt::Key_Down) << QStringLiteral("volume-5");
    QTest::newRow("f toggles fullscreen") << true << int(Qt::Key_F) << QStringLiteral("fullscreen");
    QTest::newRow("escape leaves fullscreen") << true << int(Qt::Key_Escape) << QStringLiteral("fullscreen");
    QTest::newRow("right skips forward") << true << int(Qt::Key_Right) << QStringLiteral("seek+10");
    QTest::newRow("left skips back") << true << int(Qt::Key_Left) << QStringLiteral("seek-10");
}

void TestPlayerInput::keys()
{
    QFETCH(bool, fullscreen);
    QFETCH(int, key);
    QFETCH(QString, action);
    // Starting at 50 leaves room for five up or down. It is stored before the Rig is built, since
    // the player takes its volume from there.
    QSettings().setValue(QStringLiteral("player/volume"), 50);
    Rig rig(Player::detailPageConfig());
    rig.playAndStart(context(PlaybackContext::Movie));
    // A position of 100 in 600 seconds leaves room for a skip of ten either way, so neither end
    // limits the result.
    emit rig.engine->durationChanged(600);
    emit rig.engine->positionChanged(100);
    rig.player->setFullscreenAppearance(fullscreen);
    QSignalSpy fullscreenSpy(rig.player, &Player::fullscreenToggleRequested);
    // Calls made while starting playback are dropped, so the counts below belong to the key press
    // alone.
    rig.engine->clearLog();
    QTest::keyClick(rig.player, Qt::Key(key));
    if (action.isEmpty()) {
        QCOMPARE(rig.engine->count(QStringLiteral("togglePause")), 0);
        return;
    }
    // The number is what follows the word: "volume+5" gives +5 and so 55, "seek-10" gives -10 and
    // so position 90. For fullscreen the player just emits a request, and Escape sends the same
    // one as F.
    if (action == QLatin1String("togglePause"))
        QCOMPARE(rig.engine->count(QStringLiteral("togglePause")), 1);
    else if (action == QLatin1String("mute"))
        QVERIFY(rig.player->isMuted());
    else if (action.startsWith(QLatin1String("volume")))
        QCOMPARE(rig.player->volume(), 50 + action.mid(6).toInt());
    else if (action == QLatin1String("fullscreen"))
        QCOMPARE(fullscreenSpy.size(), 1);
    else if (action.startsWith(QLatin1String("seek")))
        QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).first().args.at(0).toDouble(),
                 100.0 + action.mid(4).toInt());
}

void TestPlayerInput::wheelVolume_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("volume");
    // The first two rows start close to the ends of the range: one notch of 120 up from 123 must
    // stop at 125, and one down from 3 must stop at 0.
    QTest::newRow("123 up gives 125") << 123 << 120 << 125;
    QTest::newRow("3 down gives 0, muted") << 3 << -120 << 0;
    // A purely sideways scroll has no vertical delta. It must not be taken for a turn downwards.
    QTest::newRow("no vertical delta") << 50 << 0 << 50;
}

void TestPlayerInput::wheelVolume()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, volume);
    QSettings().setValue(QStringLiteral("player/volume"), start);
    Rig rig;
    QWheelEvent wheel(QPointF(640, 300), rig.player->mapToGlobal(QPointF(640, 300)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(rig.player, &wheel);
    QCOMPARE(rig.player->volume(), volume);
    // Muted and volume 0 go together here: reaching 0 by the wheel mutes, and the other rows must
    // stay unmuted.
    QCOMPARE(rig.player->isMuted(), volume == 0);
}

void TestPlayerInput::skipBursts()
{
    Rig rig(Player::detailPageConfig());
    rig.playAndStart(context(PlaybackContext::Movie));
    // Long enough that the burst, 3090 seconds in all, is never cut short at the end of the film.
    emit rig.engine->durationChanged(100000);
    QList<int> steps;
    double last = 0;
    for (int press = 0; press < 22; ++press) {
        rig.player->skipBy(+1);
        // The engine is given absolute positions, so the step is the difference from the last one.
        // The test reports no position in between; each press builds on the target of the press
        // before.
        const double now = rig.engine->calls(QStringLiteral("setPosition")).last().args.at(0).toDouble();
        steps << int(now - last);
        last = now;
    }
    // The step grows after every third press, 10, 20, 60, 120, 180, 240, and stays at 300 from the
    // nineteenth press on.
    QCOMPARE(steps, QList<int>({10,  10,  10,  20,  20,  20,  60,  60,  60,  120, 120,
                                120, 180, 180, 180, 240, 240, 240, 300, 300, 300, 300}));
    // A press the other way starts again at 10; the end of the burst resets the buttons.
    rig.player->skipBy(-1);
    QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).last().args.at(0).toDouble(), last - 10);
    // Clamped to the start.
    emit rig.engine->positionChanged(5);
    // Ends the burst at once instead of waiting for the timer's own interval. The next press then
    // starts a new burst from the reported 5 seconds, and 5 - 10 is raised to 0.
    timer(rig.player, "skipComboTimer")->start(0);
    QTRY_VERIFY(!timer(rig.player, "skipComboTimer")->isActive());
    rig.player->skipBy(-1);
    QCOMPARE(rig.engine->calls(QStringLiteral("setPosition")).last().args.at(0).toDouble(), 0.0);
}

void TestPlayerInput::chromeFadesAfterIdle()
{
    Rig rig(Player::detailPageConfig());
    rig.playAndStart(context(PlaybackContext::Movie));
    QTimer *hide = timer(rig.player, "chromeHideTimer");
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 2500);
    // Lets the fade start now. start(0) also overwrites the timer's interval, so the 2000 checked
    // at the end must have been set anew by the player.
    hide->start(0);
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
    QVERIFY(!rig.player->findChild<player::PlayerControlBar *>()->isVisible());
    // Pointer activity on the video brings it back and re-arms the timer.
    QTest::mouseMove(testsupport::named<player::VideoSurface>(rig.player, "VideoSurface"), QPoint(100, 100));
    // A second, different position, since the first move may merely enter the surface.
    QTest::mouseMove(testsupport::named<player::VideoSurface>(rig.player, "VideoSurface"), QPoint(120, 110));
    QTRY_COMPARE(rig.player->chromeOpacity(), 1.0);
    QVERIFY(rig.player->findChild<player::PlayerControlBar *>()->isVisible());
    QVERIFY(hide->isActive());
    // In fullscreen appearance the delay is two seconds whatever the configuration says.
    rig.player->setFullscreenAppearance(true);
    QCOMPARE(hide->interval(), 2000);
}

void TestPlayerInput::pointerBringsTheChromeBackAtTheEnd_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("pointerHidden"); // the chrome had faded with the pointer when the episode ended
    QTest::addColumn<bool>("pickerOpen");    // another card holds the video instead
    QTest::addColumn<bool>("chromeBack");
    QTest::newRow("chrome shown when it ends") << true << false << false << true;
    QTest::newRow("chrome and pointer hidden when it ends") << true << true << false << true;
    // The one row where the chrome stays away: an open picker keeps the video to itself, though
    // the pointer must still become visible again.
    QTest::newRow("episode picker over the ended player") << true << true << true << false;
    QTest::newRow("inline player") << false << false << false << true;
}

// At the end of an episode in fullscreen the "Finished" card comes up alone; a
// pointer move brings back the bar with its next-episode chip beside it, as at
// any other moment. The pointer is moved for real (the platform's cursor), so
// both ways a move reaches the chrome run: the move event on the video and the
// poll of the cursor position while the pointer is hidden.
void TestPlayerInput::pointerBringsTheChromeBackAtTheEnd()
{
    QFETCH(bool, fullscreen);
    QFETCH(bool, pointerHidden);
    QFETCH(bool, pickerOpen);
    QFETCH(bool, chromeBack);
    // The real cursor stays where the previous row left it, so it is parked before the player is
    // built.
    playeruitest::parkPointer();
    Rig rig(Player::detailPageConfig(), fullscreen ? QSize(1280, 720) : QSize(640, 360));
    rig.player->setEpisodePlaylist(series());
    // Episode 12 has a neighbour on both sides, so the bar has a next episode to offer after the
    // end.
    rig.player->setCurrentEpisode(12);
    rig.playAndStart(context(PlaybackContext::Episode, QStringLiteral("http://127.0.0.1:1/series/1/2/12.mkv"),
                             QStringLiteral("Second")));
    emit rig.engine->durationChanged(2700);
    rig.player->setFullscreenAppearance(fullscreen);
    auto *bar = rig.player->findChild<player::PlayerControlBar *>();
    QTimer *poll = timer(rig.player, "cursorPollTimer");
    if (pointerHidden) {
        timer(rig.player, "chromeHideTimer")->start(0);
        QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
        // Once the pointer is hidden the poll has to run, as it is the second way a move is
        // noticed.
        QVERIFY(poll->isActive());
    }

    emit rig.engine->positionChanged(2700);
    emit rig.engine->streamEndReached();
    emit rig.engine->streamStopped();
    QCOMPARE(rig.player->state(), State::Ended);
    auto *card = testsupport::named<player::PlayerEndedOverlay>(rig.player, "PlayerEndedOverlay");
    QVERIFY(card->isVisible());
    // Holds for the rows where the bar was showing too: the end of the episode takes it away, so
    // its later return can only come from the pointer.
    QVERIFY(!bar->isVisible());
    auto *picker = rig.player->findChild<player::EpisodePickerOverlay *>();
    if (pickerOpen) {
        rig.player->toggleEpisodePicker();
        QVERIFY(picker->isVisible());
    }

    // Two moves over the video, away from the card and the bars: the first may only enter it.
    const QPoint start = fullscreen ? QPoint(30, 200) : QPoint(30, 60);
    for (const QPoint at : {start, start + QPoint(20, 10)}) {
        QCursor::setPos(rig.player->mapToGlobal(at));
        testsupport::drainEvents();
        // Fires the poll now instead of waiting for its interval. QTimer::timeout is a private
        // signal that a test cannot emit, hence the call by name. It is checked on each round
        // because the first move may already have ended the polling.
        if (poll->isActive())
            QMetaObject::invokeMethod(poll, "timeout", Qt::DirectConnection);
        testsupport::drainEvents();
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr); // the pointer is back in any case
    QCOMPARE(bar->isVisible(), chromeBack);
    QCOMPARE(rig.player->chromeOpacity(), chromeBack ? 1.0 : 0.0);
    if (pickerOpen) {
        QVERIFY(picker->isVisible());
        return;
    }
    QVERIFY(card->isVisible());
    auto *next = rig.player->findChild<QPushButton *>(QStringLiteral("NextEpisode"));
    // The inline bar comes back as well, but without the next-episode button.
    QCOMPARE(next->isVisible(), fullscreen); // the episode chips are the fullscreen bar's
    if (fullscreen)
        QCOMPARE(next->text(), QStringLiteral("Episode 3"));
    // The two fullscreen rows that get here would write the same picture name, so just the one
    // with the hidden pointer saves it.
    if (pointerHidden || !fullscreen)
        testsupport::saveGrabs(rig.player, fullscreen ? QStringLiteral("ended-fullscreen-chrome")
                                                      : QStringLiteral("ended-inline-chrome"));
    // Left alone, the chrome fades again after the fullscreen delay and the card stays.
    QTimer *hide = timer(rig.player, "chromeHideTimer");
    // The move that brought the chrome back must also have armed the timer again, or the bar would
    // stay over the finished card for good.
    QVERIFY(hide->isActive());
    hide->start(0);
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
    QVERIFY(card->isVisible());
}

QTEST_MAIN(TestPlayerInput)
#include "tst_playerinput.moc"
