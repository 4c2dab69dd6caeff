/*
 * Checks a player control bar from the outside: the tests build a bar from a Config, drive it
 * through its setters or simulated input, and compare the state of its child widgets, its signals
 * and its painted pixels. Buttons are looked up by object name, which is the path of their initial
 * icon, so the icon constants serve both as lookup keys and as expected values. Most tests use a
 * bar that is not shown; those that need real geometry or a picture put it on a Stage, a backdrop
 * with the bar at its bottom edge. Theme and accent are state shared by the whole process, so
 * tests that change them must wait for the change and put it back.
 */
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

#include "backdrop.h"
#include "playeruitest.h"
#include "i18n/languagenotifier.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

using player::PlayerControlBar;
using player::VlcSeekBar;
using testsupport::ink;
using testsupport::nearColour;

namespace {

using Config = PlayerControlBar::Config;
using playeruitest::colour;

// These paths are compared with both objectName and iconResource. The object name stays fixed
// while a state change swaps the icon: a playing bar shows pause.svg, yet its button is still
// found under kPlayPause.
const QString kPrevious = QStringLiteral(":/icons/vidstack/previous.svg");
const QString kPlayPause = QStringLiteral(":/icons/vidstack/play.svg");
const QString kNext = QStringLiteral(":/icons/vidstack/next.svg");
const QString kRestart = QStringLiteral(":/icons/vidstack/replay.svg");
const QString kStop = QStringLiteral(":/icons/vidstack/stop.svg");
const QString kMute = QStringLiteral(":/icons/vidstack/volume-high.svg");
const QString kAudio = QStringLiteral(":/icons/vidstack/language.svg");
const QString kSubtitles = QStringLiteral(":/icons/vidstack/subtitles.svg");
const QString kCast = QStringLiteral(":/icons/cast.svg");
const QString kSpeed = QStringLiteral(":/icons/gauge.svg");
const QString kInfo = QStringLiteral(":/icons/vidstack/info.svg");
const QString kSettings = QStringLiteral(":/icons/vidstack/settings.svg");
const QString kList = QStringLiteral(":/icons/list-video.svg");
const QString kPip = QStringLiteral(":/icons/picture-in-picture.svg");
const QString kFullscreen = QStringLiteral(":/icons/vidstack/fullscreen.svg");

// Every control on, as a full-featured player would have it.
Config everything()
{
    // Only the flags that are off by default need setting here. playPauseRestarts and
    // listShowsEpisodes stay false, so the list button is the channel list, and the background
    // alphas keep their defaults of 255 and 245.
    Config config;
    config.showRestart = true;
    config.showStop = true;
    config.showCast = true;
    config.showChannelList = true;
    config.showPip = true;
    return config;
}

// The configuration of the player in the live pane.
Config livePane()
{
    // Both alphas are 235, so a switch to fullscreen leaves the background as it was. Tests that
    // need to see the alpha change use a default Config instead.
    Config config;
    config.showPreviousNext = false;
    config.showStop = true;
    config.playPauseRestarts = true;
    config.showCast = true;
    config.showChannelList = true;
    config.showPip = true;
    config.backgroundAlpha = 235;
    config.fullscreenBackgroundAlpha = 235;
    return config;
}

// Gives null when the bar has no such button. That is a real case: restart and stop are not
// created when their flags are off, whereas the other controls are created and hidden.
xui::IconButton *button(PlayerControlBar &bar, const QString &objectName)
{
    return bar.findChild<xui::IconButton *>(objectName);
}

// Reads the icon now in use, which may differ from the name the button is found by. The button
// must exist, since the result of the lookup is dereferenced unchecked.
QString iconOf(PlayerControlBar &bar, const QString &objectName)
{
    return button(bar, objectName)->property("iconResource").toString();
}

// Finds the row through the play button's parent, because the button exists even when
// showPlayPause is off. The result is null if that parent is laid out by something other than a
// QHBoxLayout.
QHBoxLayout *controlsLayout(PlayerControlBar &bar)
{
    return qobject_cast<QHBoxLayout *>(button(bar, kPlayPause)->parentWidget()->layout());
}

// The bubble is told apart from the other labels by its place: it is a direct child of the bar,
// while labels nested inside the rows are skipped. A second label placed directly on the bar would
// make first() ambiguous.
QLabel *volumeBubble(PlayerControlBar &bar)
{
    const QList<QLabel *> labels = bar.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? nullptr : labels.first();
}

// Runs the change and then turns the event loop until the notifier has reported it once, so
// colours read afterwards are the new ones. A timeout records a failure but returns only from this
// helper; the calling test goes on.
void waitForAppearance(const std::function<void()> &change)
{
    // The spy has to be connected before change() runs, or a signal emitted synchronously would be
    // missed and the wait would time out.
    QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
    change();
    QTRY_COMPARE(appearance.count(), 1);
}

// The bar at the bottom of a picture, as the player lays it out.
struct Stage {
    // Declared before bar because members are initialised in this order and the bar takes the
    // backdrop as its parent. The backdrop therefore owns the bar and deletes it, and bar must not
    // be deleted separately.
    Backdrop backdrop;
    PlayerControlBar *bar;

    Stage(const Config &config, int width, int height)
        : bar(new PlayerControlBar(config, &backdrop))
    {
        backdrop.resize(width, height);
        place();
    }
    // Aligns the bar's bottom with the backdrop's, using the bar's current height: 300 high with a
    // bar of 212 gives y = 88. The position does not follow later height changes, so call it again
    // after switching the fullscreen appearance.
    void place() { bar->setGeometry(0, backdrop.height() - bar->height(), backdrop.width(), bar->height()); }

    // Saves the grabs under the name; whether the bar's texts are whole and
    // apart, its foot shows the player's surface at the alpha over the picture
    // (none: not checked) and the play button its icon in the player's colour.
    bool readable(const QString &name, int alpha = -1)
    {
        // The grabs are taken first and the later checks read from them, so the bar must be in its
        // final state before readable() is called. The checks stop at the first one that fails.
        const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, name);
        if (!testsupport::textsReadable(&backdrop))
            return false;
        // The button's rectangle is mapped into backdrop coordinates because the grabs are of the
        // backdrop. The colour comes from a lambda, so the theme is read when the check asks for
        // it rather than fixed beforehand.
        xui::IconButton *play = bar->findChild<xui::IconButton *>(kPlayPause);
        if (!testsupport::grabsShowIn(grabs, QRect(play->mapTo(&backdrop, QPoint()), play->size()),
                                      [] { return colour(theme::current()->playerIcon); }))
            return false;
        // The middle of the lowest pixel row, where the bar's fading background has reached its
        // full alpha. For a 900 x 300 stage that is (450, 299).
        const QPoint foot(backdrop.width() / 2, backdrop.height() - 1);
        const QColor below = backdropAt(backdrop.size(), foot);
        // A negative alpha skips the surface check. Otherwise the expected pixel is the player's
        // surface at that alpha composited over the backdrop's own colour at the same point, since
        // a translucent bar never shows the plain surface colour.
        return alpha < 0 || testsupport::grabsShowAt(grabs, foot, [below, alpha] {
                   QColor surface = colour(theme::current()->playerSurface);
                   surface.setAlpha(alpha);
                   return testsupport::over(below, surface);
               });
    }
};

} // namespace

// The tests build their own bars and share only the process-wide theme and pointer. A slot ending
// in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestPlayerControlBar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Runs once, before the first test. init() and cleanup() instead run around every test
    // function and every data row, and cleanup() also runs after a failed check.
    void initTestCase() { playeruitest::darkAndInstant(); }
    void init() { playeruitest::parkPointer(); }
    // Puts the theme back but not the accent scheme, so a test that applies another scheme has to
    // restore it itself.
    void cleanup() { theme::applyTheme(QStringLiteral("dark")); }

    // Pins the defaults that other tests build on: they change single flags and rely on the rest.
    // A changed default shows up here before it causes puzzling failures in layout or visibility
    // tests.
    void theDefaultConfig()
    {
        const Config config;
        QVERIFY(config.showPreviousNext && config.showPlayPause && config.showMute && config.showVolume);
        QVERIFY(config.showAudioTracks && config.showSubtitles && config.showInfo && config.showSettings);
        QVERIFY(config.showFullscreen && config.showTimeline);
        QVERIFY(!config.showRestart && !config.showStop && !config.playPauseRestarts && !config.showCast);
        QVERIFY(!config.showChannelList && !config.listShowsEpisodes && !config.showPip);
        QCOMPARE(config.backgroundAlpha, 255);
        QCOMPARE(config.fullscreenBackgroundAlpha, 245);
    }

    // Previous and next are hidden even though showPreviousNext is on, because they appear only
    // with the fullscreen appearance, as the last lines confirm. The checks use isHidden() since
    // the bar itself is not shown: isVisible() would be false for all its children, while
    // isHidden() tells whether the button itself was hidden.
    void aDefaultBar()
    {
        PlayerControlBar bar;
        QCOMPARE(bar.objectName(), QStringLiteral("PlayerControlBar"));
        QCOMPARE(bar.height(), 212);
        // Equal minimum and maximum mean a fixed height, so a surrounding layout can stretch the
        // bar sideways but not vertically.
        QCOMPARE(bar.minimumHeight(), bar.maximumHeight());
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(!button(bar, kRestart));
        QVERIFY(!button(bar, kStop));
        QVERIFY(bar.seekBar());
        QVERIFY(button(bar, kPrevious)->isHidden());
        QVERIFY(button(bar, kNext)->isHidden());
        QVERIFY(button(bar, kList)->isHidden());
        QVERIFY(!button(bar, kPlayPause)->isHidden());
        QVERIFY(bar.isPaused());
        QCOMPARE(iconOf(bar, kPlayPause), kPlayPause);
        QCOMPARE(bar.volume(), 100);
        QCOMPARE(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->position(), 100.0);
        // The volume slider is a seek bar whose duration is the highest volume. It runs to 125, so
        // the initial 100 sits at four fifths of its length, not at the end.
        QCOMPARE(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->duration(), 125.0);
        QCOMPARE(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->size(), QSize(98, 20));
        QVERIFY(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->toolTip().isEmpty());
        QCOMPARE(bar.settingsButton(), button(bar, kSettings));
        QCOMPARE(bar.audioTracksButton(), button(bar, kAudio));
        QCOMPARE(bar.subtitlesButton(), button(bar, kSubtitles));
        QCOMPARE(bar.speedButton(), button(bar, kSpeed));

        bar.setFullscreenAppearance(true);
        QVERIFY(!button(bar, kPrevious)->isHidden());
        QVERIFY(!button(bar, kNext)->isHidden());
    }

    // Holds for a fresh bar only, because state setters later change iconResource but not the
    // name. The count of 15 matches the icon constants above; a new button needs a constant and a
    // new count here.
    void everyButtonKnowsItsIcon()
    {
        PlayerControlBar bar(everything());
        const QList<xui::IconButton *> buttons = bar.findChildren<xui::IconButton *>();
        QCOMPARE(buttons.size(), 15);
        for (xui::IconButton *b : buttons) {
            QCOMPARE(b->objectName(), b->property("iconResource").toString());
            QCOMPARE(b->property("isPrimary").toBool(), b->objectName() == kPlayPause);
            QCOMPARE(b->chromeVariant(), int(xui::IconButton::Overlay));
            QVERIFY(!b->iconPixmap().isNull());
        }
    }

    // The timeline row adds 32 pixels (212 - 180, and 246 - 214) and the fullscreen appearance
    // adds 34 (246 - 212, and 214 - 180), independently of each other.
    void preferredHeight_data()
    {
        QTest::addColumn<bool>("timeline");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("height");
        QTest::newRow("timeline") << true << false << 212;
        QTest::newRow("timeline, fullscreen") << true << true << 246;
        QTest::newRow("no timeline") << false << false << 180;
        QTest::newRow("no timeline, fullscreen") << false << true << 214;
    }
    void preferredHeight()
    {
        QFETCH(bool, timeline);
        QFETCH(bool, fullscreen);
        QFETCH(int, height);
        Config config;
        config.showTimeline = timeline;
        // The static calculation and the height of a real bar are held to the same number, so code
        // that reserves room before a bar exists gets the height the bar will take.
        QCOMPARE(PlayerControlBar::preferredHeight(config, fullscreen), height);
        PlayerControlBar bar(config);
        bar.setFullscreenAppearance(fullscreen);
        QCOMPARE(bar.height(), height);
    }

    // With showTimeline off seekBar() is null, so anything that uses it has to check first.
    void withoutTimelineThereIsNoRow()
    {
        Config config;
        config.showTimeline = false;
        PlayerControlBar bar(config);
        QVERIFY(!bar.seekBar());
        QCOMPARE(bar.findChildren<VlcSeekBar *>().size(), 1); // the volume slider
        // Only the icon buttons: no go-live button, and no labels but the volume bubble.
        QCOMPARE(bar.findChildren<QPushButton *>().size(), bar.findChildren<xui::IconButton *>().size());
        QCOMPARE(bar.findChildren<QLabel *>().size(), 1);
        // These calls must do no harm when there is no timeline to update. The presentation also
        // stays 0 despite the request for 2, while timeText() still works because formatting needs
        // no seek bar: 65 seconds is 01:05.
        bar.setSeekPresentation(2);
        bar.setDuration(600);
        bar.setPosition(30);
        bar.showElapsed(12);
        bar.setDvrWindow(7200, 100, 20);
        bar.resetTimeline();
        QCOMPARE(bar.seekPresentation(), 0);
        QCOMPARE(bar.timeText(65), QStringLiteral("01:05"));
    }

    void theSpeedAndInfoButtonsNeverShow_data()
    {
        QTest::addColumn<bool>("allOn");
        QTest::newRow("default") << false;
        QTest::newRow("everything") << true;
    }
    // The two buttons exist and can emit signals but take no part in the row. The sequence goes
    // through the steps that show other buttons: fullscreen, leaving compact mode and
    // highlighting.
    void theSpeedAndInfoButtonsNeverShow()
    {
        QFETCH(bool, allOn);
        PlayerControlBar bar(allOn ? everything() : Config());
        bar.setFullscreenAppearance(true);
        bar.setCompactMode(true);
        bar.setCompactMode(false);
        bar.setSpeedHighlighted(true);
        QVERIFY(button(bar, kSpeed)->isHidden());
        QVERIFY(button(bar, kInfo)->isHidden());
        // An index of -1 means the button is not in the layout at all, so it cannot take up space
        // or appear between its neighbours if something shows it.
        QCOMPARE(controlsLayout(bar)->indexOf(button(bar, kSpeed)), -1);
        QCOMPARE(controlsLayout(bar)->indexOf(button(bar, kInfo)), -1);
    }

    void aFlagOffHidesItsControl_data()
    {
        // An index into the flags table in the test below, so the numbers here and the order there
        // must be changed together. The volume row carries no icon path because its control is a
        // slider, which is looked up by its own name.
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("control");
        QTest::newRow("play/pause") << 0 << kPlayPause;
        QTest::newRow("mute") << 1 << kMute;
        QTest::newRow("volume") << 2 << QString();
        QTest::newRow("audio") << 3 << kAudio;
        QTest::newRow("subtitles") << 4 << kSubtitles;
        QTest::newRow("cast") << 5 << kCast;
        QTest::newRow("settings") << 6 << kSettings;
        QTest::newRow("pip") << 7 << kPip;
        QTest::newRow("fullscreen") << 8 << kFullscreen;
    }
    void aFlagOffHidesItsControl()
    {
        QFETCH(int, flag);
        QFETCH(QString, control);
        static const QList<bool Config::*> flags{
            &Config::showPlayPause,   &Config::showMute,      &Config::showVolume,
            &Config::showAudioTracks, &Config::showSubtitles, &Config::showCast,
            &Config::showSettings,    &Config::showPip,       &Config::showFullscreen};
        // Starts from everything() because cast and picture in picture are off by default and
        // could not be seen to disappear. Checking the full bar first proves that the one cleared
        // flag is what hides the control.
        Config config = everything();
        PlayerControlBar full(config);
        QWidget *shown =
            control.isEmpty()
                ? static_cast<QWidget *>(testsupport::named<player::VlcSeekBar>(&full, "PlayerVolumeSlider"))
                : button(full, control);
        QVERIFY(!shown->isHidden());

        // Applies the pointer to member chosen by the row: flag 5 clears showCast and leaves the
        // other flags on.
        config.*flags.at(flag) = false;
        PlayerControlBar bar(config);
        QWidget *widget =
            control.isEmpty()
                ? static_cast<QWidget *>(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider"))
                : button(bar, control);
        QVERIFY(widget->isHidden());
    }

    void theRowIsInOrder()
    {
        PlayerControlBar bar(everything());
        QHBoxLayout *row = controlsLayout(bar);
        const QList<QWidget *> expected{button(bar, kPrevious),
                                        button(bar, kRestart),
                                        button(bar, kPlayPause),
                                        button(bar, kStop),
                                        button(bar, kNext),
                                        button(bar, kMute),
                                        testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider"),
                                        button(bar, kAudio),
                                        button(bar, kSubtitles),
                                        button(bar, kCast),
                                        button(bar, kPip),
                                        button(bar, kList),
                                        button(bar, kSettings),
                                        button(bar, kFullscreen)};
        // Starting at -1 lets the first widget sit at index 0 and also catches a missing one, as
        // indexOf() then returns -1, which is not greater than last. Only the order is checked, so
        // spacers or further items may lie between the widgets.
        int last = -1;
        for (QWidget *widget : expected) {
            const int index = row->indexOf(widget);
            QVERIFY2(index > last, qPrintable(widget->objectName()));
            last = index;
        }
    }

    void buttonsEmitTheirSignals_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("previous") << kPrevious << QByteArray("previousClicked()");
        QTest::newRow("restart") << kRestart << QByteArray("restartClicked()");
        QTest::newRow("play/pause") << kPlayPause << QByteArray("playPauseClicked()");
        QTest::newRow("stop") << kStop << QByteArray("stopClicked()");
        QTest::newRow("next") << kNext << QByteArray("nextClicked()");
        QTest::newRow("mute") << kMute << QByteArray("muteToggled()");
        QTest::newRow("audio") << kAudio << QByteArray("audioTracksClicked()");
        QTest::newRow("subtitles") << kSubtitles << QByteArray("subtitleTracksClicked()");
        QTest::newRow("cast") << kCast << QByteArray("castClicked()");
        QTest::newRow("speed") << kSpeed << QByteArray("speedClicked()");
        QTest::newRow("info") << kInfo << QByteArray("infoClicked()");
        QTest::newRow("settings") << kSettings << QByteArray("settingsClicked()");
        QTest::newRow("list") << kList << QByteArray("channelListClicked()");
        QTest::newRow("pip") << kPip << QByteArray("pipClicked()");
        QTest::newRow("fullscreen") << kFullscreen << QByteArray("fullscreenToggled()");
    }
    void buttonsEmitTheirSignals()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, signal);
        PlayerControlBar bar(everything());
        bar.resize(1200, bar.height());
        bar.setFullscreenAppearance(true);
        // A disabled button ignores clicks, so both track buttons are made available before
        // clicking.
        bar.setAudioTracksAvailable(true);
        bar.setSubtitlesAvailable(true);
        // The leading '2' is what Qt's SIGNAL() macro puts before a signature; the string form of
        // QSignalSpy needs it. A misspelt signature leaves the spy invalid, which the next check
        // reports before a click could fail for an unclear reason.
        QSignalSpy spy(&bar, QByteArray('2' + signal).constData());
        QVERIFY(spy.isValid());
        // The click is sent straight to the button, so it works although the bar is not shown and
        // the speed and info buttons are hidden.
        QTest::mouseClick(button(bar, control), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void tooltips_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("previous") << kPrevious << "Previous";
        QTest::newRow("play/pause") << kPlayPause << "Play / Pause";
        QTest::newRow("next") << kNext << "Next";
        QTest::newRow("restart") << kRestart << "Restart stream";
        QTest::newRow("stop") << kStop << "Stop";
        QTest::newRow("mute") << kMute << "Mute / Unmute";
        QTest::newRow("cast") << kCast << "Cast to device";
        QTest::newRow("speed") << kSpeed << "Playback speed";
        QTest::newRow("info") << kInfo << "Stream info";
        QTest::newRow("settings") << kSettings << "Settings";
        QTest::newRow("list") << kList << "Channel list";
        QTest::newRow("fullscreen") << kFullscreen << "Toggle fullscreen";
        // The tooltips of a new bar name the tracks, not their absence, so audio and subtitles
        // count as available until the player says otherwise.
        QTest::newRow("audio") << kAudio << "Audio tracks";
        QTest::newRow("subtitles") << kSubtitles << "Subtitles";
        QTest::newRow("pip") << kPip << "Picture in picture";
    }
    void tooltips()
    {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        PlayerControlBar bar(everything());
        QCOMPARE(button(bar, control)->toolTip(), tooltip);
    }

    void theEpisodeListButtonSaysSo()
    {
        Config config;
        config.listShowsEpisodes = true;
        PlayerControlBar bar(config);
        QCOMPARE(button(bar, kList)->toolTip(), QStringLiteral("Episodes"));
    }

    // The bar must set its texts again when the notifier signals, since tooltips and button texts
    // are stored strings. Audio is made unavailable first to show that the new text follows the
    // current state: [No audio tracks], not [Audio tracks].
    void aLanguageSwitchSetsTheTextsAgain()
    {
        PlayerControlBar bar(everything());
        bar.setAudioTracksAvailable(false);
        testsupport::MarkingTranslator translator("player::PlayerControlBar");
        QCoreApplication::installTranslator(&translator);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        // Removed before the checks, so a failing one cannot return while the application still
        // points to a translator on this stack frame. The bar must therefore have fetched its
        // texts during the emit above.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(button(bar, kPrevious)->toolTip(), QStringLiteral("[Previous]"));
        QCOMPARE(button(bar, kAudio)->toolTip(), QStringLiteral("[No audio tracks]"));
        QCOMPARE(button(bar, kPip)->toolTip(), QStringLiteral("[Picture in picture]"));
        // The go-live button is not an icon button with a known name, so it is recognised by its
        // translated text among all the push buttons.
        const QList<QPushButton *> pushButtons = bar.findChildren<QPushButton *>();
        bool goLive = false;
        for (QPushButton *push : pushButtons)
            goLive = goLive || push->text() == QStringLiteral("[Go Live]");
        QVERIFY(goLive);
    }

    void trackButtonsFollowAvailability_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("no audio") << kAudio << false << "No audio tracks";
        QTest::newRow("audio") << kAudio << true << "Audio tracks";
        QTest::newRow("no subtitles") << kSubtitles << false << "No subtitles";
        QTest::newRow("subtitles") << kSubtitles << true << "Subtitles";
    }
    void trackButtonsFollowAvailability()
    {
        QFETCH(QString, control);
        QFETCH(bool, available);
        QFETCH(QString, tooltip);
        PlayerControlBar bar;
        // Called with the opposite value first, so that the wanted state is reached by a real
        // change. Otherwise the rows for available tracks would pass on the initial state alone.
        const auto set = [&](bool on) {
            if (control == kAudio)
                bar.setAudioTracksAvailable(on);
            else
                bar.setSubtitlesAvailable(on);
        };
        set(!available);
        set(available);
        xui::IconButton *b = button(bar, control);
        QCOMPARE(b->isEnabled(), available);
        QCOMPARE(b->toolTip(), tooltip);
        const char *expected = available ? theme::current()->playerIcon : theme::current()->playerIconDisabled;
        // Compares the colour actually drawn in the pixmap, because a button can be disabled and
        // still carry an icon rendered in the enabled colour.
        QVERIFY(nearColour(QColor::fromRgba(ink(b->iconPixmap())), colour(expected)));
    }

    // Ended takes precedence over paused: both ended rows expect the replay icon and the restart
    // tooltip, whichever way paused is set. In the other rows the icon shows what a click would
    // do, so a paused bar shows play.
    void playPauseShowsTheState_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("paused") << true << false << ":/icons/vidstack/play.svg"
                                << "Play / Pause";
        QTest::newRow("playing") << false << false << ":/icons/vidstack/pause.svg"
                                 << "Play / Pause";
        QTest::newRow("ended") << false << true << ":/icons/vidstack/replay.svg"
                               << "Restart stream";
        QTest::newRow("ended while paused") << true << true << ":/icons/vidstack/replay.svg"
                                            << "Restart stream";
    }
    void playPauseShowsTheState()
    {
        QFETCH(bool, paused);
        QFETCH(bool, ended);
        QFETCH(QString, icon);
        QFETCH(QString, tooltip);
        PlayerControlBar bar;
        QSignalSpy clicked(&bar, &PlayerControlBar::playPauseClicked);
        bar.setPaused(paused);
        bar.setEnded(ended);
        QCOMPARE(iconOf(bar, kPlayPause), icon);
        QCOMPARE(button(bar, kPlayPause)->svgPath(), icon);
        QCOMPARE(button(bar, kPlayPause)->toolTip(), tooltip);
        // Setting the state from the player must not look like a click. If it did, a player that
        // answers playPauseClicked by changing its state would trigger itself.
        QCOMPARE(clicked.count(), 0);
        // Clearing the ended state has to bring back the normal tooltip as well as the icon; in
        // the rows that never ended this call changes nothing.
        bar.setEnded(false);
        QCOMPARE(button(bar, kPlayPause)->toolTip(), QStringLiteral("Play / Pause"));
    }

    void muteShowsTheMutedIconInTheActiveColour()
    {
        PlayerControlBar bar;
        // The spy proves that setMuted() only mirrors the player's state: muteToggled is kept for
        // the user's click.
        QSignalSpy toggled(&bar, &PlayerControlBar::muteToggled);
        bar.setMuted(true);
        QVERIFY(bar.isMuted());
        QCOMPARE(iconOf(bar, kMute), QStringLiteral(":/icons/vidstack/mute.svg"));
        QVERIFY(nearColour(QColor::fromRgba(ink(button(bar, kMute)->iconPixmap())),
                           colour(theme::current()->playerIconActive)));
        bar.setMuted(false);
        QCOMPARE(iconOf(bar, kMute), kMute);
        QVERIFY(
            nearColour(QColor::fromRgba(ink(button(bar, kMute)->iconPixmap())), colour(theme::current()->playerIcon)));
        QCOMPARE(toggled.count(), 0);
    }

    void castingAndSpeedUseTheAccent()
    {
        PlayerControlBar bar(everything());
        bar.setCasting(true);
        bar.setSpeedHighlighted(true);
        QVERIFY(nearColour(QColor::fromRgba(ink(button(bar, kCast)->iconPixmap())), playeruitest::accent()));
        QVERIFY(nearColour(QColor::fromRgba(ink(button(bar, kSpeed)->iconPixmap())), playeruitest::accent()));
        // An accent switch while casting reaches the highlight.
        const theme::scheme::Id before = theme::currentScheme();
        waitForAppearance([] { theme::applyScheme(theme::scheme::Teal); });
        QVERIFY(nearColour(QColor::fromRgba(ink(button(bar, kCast)->iconPixmap())), playeruitest::accent()));
        waitForAppearance([before] { theme::applyScheme(before); });
        bar.setCasting(false);
        QVERIFY(
            nearColour(QColor::fromRgba(ink(button(bar, kCast)->iconPixmap())), colour(theme::current()->playerIcon)));
    }

    void pictureInPictureSwapsIconAndTooltip()
    {
        PlayerControlBar bar(everything());
        bar.setPictureInPicture(true);
        QCOMPARE(iconOf(bar, kPip), QStringLiteral(":/icons/vidstack/picture-in-picture-exit.svg"));
        QCOMPARE(button(bar, kPip)->toolTip(), QStringLiteral("Exit picture in picture"));
        bar.setPictureInPicture(false);
        QCOMPARE(iconOf(bar, kPip), kPip);
        QCOMPARE(button(bar, kPip)->toolTip(), QStringLiteral("Picture in picture"));
    }

    // Fullscreen sizes are 1.25 times the normal ones: 24 becomes 30, 28 becomes 35, 20 becomes
    // 25, and the button sides go from 36 to 45 and from 40 to 50. A new size should be a multiple
    // of four to stay whole.
    void iconMetrics_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("side");
        QTest::newRow("media icon") << kMute << false << 24 << 36;
        QTest::newRow("media icon, fullscreen") << kMute << true << 30 << 45;
        QTest::newRow("primary") << kPlayPause << false << 28 << 40;
        QTest::newRow("primary, fullscreen") << kPlayPause << true << 35 << 50;
        QTest::newRow("other icon") << kCast << false << 20 << 36;
        QTest::newRow("other icon, fullscreen") << kCast << true << 25 << 45;
    }
    void iconMetrics()
    {
        QFETCH(QString, control);
        QFETCH(bool, fullscreen);
        QFETCH(int, icon);
        QFETCH(int, side);
        PlayerControlBar bar(everything());
        bar.setFullscreenAppearance(fullscreen);
        xui::IconButton *b = button(bar, control);
        QCOMPARE(b->svgIconSize(), icon);
        QCOMPARE(b->size(), QSize(side, side));
    }

    // Goes into fullscreen and back on the same bar, since margins, height, seek bar and icon all
    // have to return to their normal values and not merely start with them.
    void theFullscreenAppearance()
    {
        PlayerControlBar bar(livePane());
        QCOMPARE(bar.backgroundAlpha(), 235);
        bar.setFullscreenAppearance(true);
        QCOMPARE(iconOf(bar, kFullscreen), QStringLiteral(":/icons/vidstack/fullscreen-exit.svg"));
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(48, 6, 48, 38));
        QCOMPARE(bar.height(), 246);
        QCOMPARE(bar.seekBar()->height(), 22);
        // The live pane never shows previous and next.
        QVERIFY(button(bar, kPrevious)->isHidden());
        bar.setFullscreenAppearance(false);
        QCOMPARE(iconOf(bar, kFullscreen), kFullscreen);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(16, 6, 16, 18));
        QCOMPARE(bar.height(), 212);
        QCOMPARE(bar.seekBar()->height(), 20);

        // The live pane uses one alpha for both appearances and cannot show a switch. A default
        // bar can: 255 normally, 245 in fullscreen.
        PlayerControlBar plain;
        plain.setFullscreenAppearance(true);
        QCOMPARE(plain.backgroundAlpha(), 245);
        plain.setFullscreenAppearance(false);
        QCOMPARE(plain.backgroundAlpha(), 255);
    }

    // The button shows only in fullscreen, and then for a channel list, or for an episode list
    // that is available. Availability has no effect on a channel list, as the last row shows.
    void theListButton_data()
    {
        QTest::addColumn<bool>("channels");
        QTest::addColumn<bool>("episodes");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<bool>("visible");
        QTest::newRow("channels, normal") << true << false << true << false << false;
        QTest::newRow("channels, fullscreen") << true << false << true << true << true;
        QTest::newRow("episodes, normal") << false << true << true << false << false;
        QTest::newRow("episodes, fullscreen") << false << true << true << true << true;
        QTest::newRow("episodes unavailable, fullscreen") << false << true << false << true << false;
        QTest::newRow("neither, fullscreen") << false << false << true << true << false;
        QTest::newRow("channels ignore episodes") << true << false << false << true << true;
    }
    void theListButton()
    {
        QFETCH(bool, channels);
        QFETCH(bool, episodes);
        QFETCH(bool, available);
        QFETCH(bool, fullscreen);
        QFETCH(bool, visible);
        Config config;
        config.showChannelList = channels;
        config.listShowsEpisodes = episodes;
        PlayerControlBar bar(config);
        bar.setFullscreenAppearance(fullscreen);
        // Called after the appearance switch, so a change in availability has to update the button
        // on its own; the row with unavailable episodes depends on this.
        bar.setEpisodeListAvailable(available);
        QCOMPARE(!button(bar, kList)->isHidden(), visible);
    }

    void sideMargins_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("margin");
        // The fullscreen values fit 8% of the width less the bar's own 48 pixel margin: 1920 gives
        // 153.6 - 48, about 106; 1280 gives 102.4 - 48, about 54; 600 gives 48 - 48 = 0.
        QTest::newRow("1920 fullscreen") << 1920 << true << 106;
        QTest::newRow("600 fullscreen") << 600 << true << 0;
        QTest::newRow("1280 fullscreen") << 1280 << true << 54;
        QTest::newRow("1920 normal") << 1920 << false << 0;
    }
    void sideMargins()
    {
        QFETCH(int, width);
        QFETCH(bool, fullscreen);
        QFETCH(int, margin);
        // Set before the appearance switch and by a resize afterwards.
        PlayerControlBar early;
        // Qt holds back the resize event of a widget that is not visible, so here the appearance
        // switch has to work out the margin from the current width by itself.
        early.resize(width, early.height());
        early.setFullscreenAppearance(fullscreen);
        QCOMPARE(controlsLayout(early)->contentsMargins(), QMargins(margin, 0, margin, 0));

        // The opposite order: the appearance is set first, and the parent is shown so that
        // setGeometry() delivers a resize event at once. The parent is 2000 wide to hold the
        // widest row and owns the bar.
        QWidget player;
        player.resize(2000, 400);
        auto *late = new PlayerControlBar(&player);
        late->setFullscreenAppearance(fullscreen);
        player.show();
        late->setGeometry(0, 0, width, late->height());
        QCOMPARE(controlsLayout(*late)->contentsMargins(), QMargins(margin, 0, margin, 0));
    }

    void compactModeHidesAndRestores()
    {
        PlayerControlBar bar(everything());
        bar.setFullscreenAppearance(true);
        const QStringList compacted{kPrevious, kNext, kInfo, kSettings, kFullscreen};
        // The second call is deliberate: entering compact mode again must not record the already
        // hidden buttons as the state to return to, or nothing would come back below.
        bar.setCompactMode(true);
        bar.setCompactMode(true);
        QVERIFY(bar.isCompact());
        for (const QString &name : compacted)
            QVERIFY2(button(bar, name)->isHidden(), qPrintable(name));
        QVERIFY(!button(bar, kPlayPause)->isHidden());
        bar.setCompactMode(false);
        QVERIFY(!button(bar, kPrevious)->isHidden());
        QVERIFY(!button(bar, kNext)->isHidden());
        QVERIFY(!button(bar, kSettings)->isHidden());
        QVERIFY(!button(bar, kFullscreen)->isHidden());
        // Leaving compact mode restores rather than shows: the info button was hidden before and
        // has to stay so.
        QVERIFY(button(bar, kInfo)->isHidden());
    }

    // The small window's look keeps its controls hidden when the appearance
    // changes under it, and leaving it shows what the appearance now asks for.
    void anAppearanceChangeWhileCompactWaits()
    {
        PlayerControlBar bar(everything());
        bar.setCompactMode(true);
        bar.setFullscreenAppearance(true);
        QVERIFY(button(bar, kPrevious)->isHidden());
        QVERIFY(button(bar, kNext)->isHidden());
        bar.setCompactMode(false);
        QVERIFY(!button(bar, kPrevious)->isHidden());
        // The reverse case: compact mode starts while previous and next are visible, then the
        // appearance goes back to normal. Restoring what was visible on entry would bring them
        // back wrongly, so the appearance at the time of leaving must decide.
        bar.setCompactMode(true);
        bar.setFullscreenAppearance(false);
        bar.setCompactMode(false);
        QVERIFY(button(bar, kPrevious)->isHidden());
        QVERIFY(button(bar, kNext)->isHidden());
    }

    // The player sets the volume through this call, so it moves the slider without emitting
    // volumeChanged or showing the bubble; both belong to the user's own input.
    void setVolumeIsSilent()
    {
        PlayerControlBar bar;
        QSignalSpy changed(&bar, &PlayerControlBar::volumeChanged);
        bar.setVolume(80);
        QCOMPARE(bar.volume(), 80);
        QCOMPARE(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->position(), 80.0);
        bar.setVolume(125);
        QCOMPARE(testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider")->position(), 125.0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(volumeBubble(bar)->isHidden());
    }

    void draggingTheVolumeShowsTheBubble()
    {
        // Mouse handling and the bubble's isVisible() need a window that is really on screen,
        // hence the Stage and the wait for exposure.
        Stage stage(Config(), 900, 260);
        stage.backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.backdrop));
        PlayerControlBar &bar = *stage.bar;
        VlcSeekBar *slider = testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider");
        QSignalSpy changed(&bar, &PlayerControlBar::volumeChanged);

        // The slider is 98 pixels wide for 125 steps, so one pixel covers more than one step and
        // 60 may not be hit exactly. The expected volume is read back from the pixel with
        // valueForX() and rounded.
        const int x = slider->positionToX(60);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, 10));
        const int pressed = int(std::lround(slider->valueForX(x)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), pressed);
        QLabel *bubble = volumeBubble(bar);
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->text(), QStringLiteral("%1%").arg(pressed));
        // The bubble is a child of the bar, so the slider's corner is mapped into the bar's
        // coordinates before comparing.
        const QPoint sliderInBar = slider->mapTo(&bar, QPoint(0, 0));
        QCOMPARE(bubble->x(), sliderInBar.x());
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the edge below
        // it. The gap between that edge and the slider is 4 pixels.
        QCOMPARE(bubble->geometry().bottom() + 1, sliderInBar.y() - 4);

        // A drag 30 pixels past the right end is held at the maximum of 125.
        QTest::mouseMove(slider, QPoint(slider->width() + 30, 10));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 125);
        QCOMPARE(bubble->text(), QStringLiteral("125%"));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() + 30, 10));
        // Releasing reports the volume once more although it has not changed, which makes three
        // signals in total: press, move and release.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(2).at(0).toInt(), 125);
        QCOMPARE(bar.volume(), 125);
        QVERIFY(bubble->isHidden());
    }

    void theWheelStepsTheVolume()
    {
        PlayerControlBar bar;
        VlcSeekBar *slider = testsupport::named<player::VlcSeekBar>(&bar, "PlayerVolumeSlider");
        QSignalSpy changed(&bar, &PlayerControlBar::volumeChanged);
        const QPointF pos(10, 10);
        // An angle delta of -120 is one notch of an ordinary wheel, turned down. It lowers the
        // volume by 2, from 100 to 98.
        QWheelEvent wheel(pos, slider->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        // One notch emits volumeChanged twice with the same value, so a listener must cope with
        // repeats. The bubble stays hidden, as it belongs to dragging.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 98);
        QCOMPARE(changed.at(1).at(0).toInt(), 98);
        QCOMPARE(bar.volume(), 98);
        QVERIFY(volumeBubble(bar)->isHidden());
    }

    void accessoryWidgetsGoAboveTheTimeline()
    {
        PlayerControlBar bar;
        // A null widget is accepted and ignored, so callers need not check first.
        bar.addAccessoryWidget(nullptr);
        auto *row = new QWidget;
        bar.addAccessoryWidget(row);
        // Adding the widget moves it into a container inside the bar, which then owns it; the
        // container is found through the new parent.
        QWidget *accessory = row->parentWidget();
        QVERIFY(accessory);
        QCOMPARE(accessory->parentWidget(), &bar);
        QCOMPARE(accessory->height(), 112);
        QVERIFY(accessory->layout()->indexOf(row) >= 0);
        bar.resize(800, bar.height());
        // The bar is not shown, so its layout would not yet have placed the children. Activating
        // it gives them the geometry compared on the next line.
        bar.layout()->activate();
        QVERIFY(accessory->geometry().bottom() <= bar.seekBar()->parentWidget()->geometry().top());
    }

    void theBackgroundFadesInFromTheTop()
    {
        PlayerControlBar bar(livePane());
        bar.resize(600, bar.height());
        QImage image(bar.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so it is cleared first. Passing DrawChildren
        // without DrawWindowBackground keeps Qt from filling in a window background, so the alpha
        // read below is what the bar painted.
        image.fill(Qt::transparent);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor surface = colour(theme::current()->playerSurface);
        QCOMPARE(image.pixelColor(300, 0).alpha(), 0);
        const QColor bottom = image.pixelColor(300, bar.height() - 1);
        QVERIFY(qAbs(bottom.alpha() - 235) <= 2);
        QVERIFY(nearColour(bottom, surface, 12));
        // Halfway down: 235 x 0.5^1.9.
        QVERIFY(qAbs(image.pixelColor(300, bar.height() / 2).alpha() - 63) <= 3);
    }

    // Pictures of the bar in its main states. Presentation 0 is used with a duration and position,
    // 1 with an elapsed time and 2 with a DVR window; the names passed must differ, as the grabs
    // are saved under them.
    void grabs()
    {
        Stage vod(everything(), 900, 300);
        vod.bar->setSeekPresentation(0);
        vod.bar->setDuration(5400);
        vod.bar->setPosition(1234);
        vod.bar->setPaused(false);
        vod.bar->setAudioTracksAvailable(true);
        vod.bar->setSubtitlesAvailable(false);
        QVERIFY(vod.readable(QStringLiteral("controlbar-vod"), 255));

        Stage live(livePane(), 900, 300);
        live.bar->setSeekPresentation(1);
        live.bar->showElapsed(754);
        live.bar->setPaused(false);
        live.bar->setMuted(true);
        live.bar->setVolume(0);
        QVERIFY(live.readable(QStringLiteral("controlbar-live"), 235));

        Stage dvr(livePane(), 900, 300);
        dvr.bar->setSeekPresentation(2);
        dvr.bar->setDvrWindow(7200, 150, 900);
        dvr.bar->setPaused(false);
        dvr.bar->setAudioTracksAvailable(true);
        dvr.bar->setSubtitlesAvailable(true);
        QVERIFY(dvr.readable(QStringLiteral("controlbar-dvr"), 235));

        Config detail = everything();
        detail.showChannelList = false;
        detail.listShowsEpisodes = true;
        detail.showRestart = false;
        Stage fullscreen(detail, 1600, 420);
        fullscreen.bar->setFullscreenAppearance(true);
        // The fullscreen appearance has raised the height from 212 to 246, so the bar is placed
        // again: 420 - 246 puts its top at 174. Without this its foot would lie below the
        // backdrop.
        fullscreen.place();
        fullscreen.bar->setDuration(2700);
        fullscreen.bar->setPosition(600);
        fullscreen.bar->setAudioTracksAvailable(true);
        fullscreen.bar->setSubtitlesAvailable(true);
        fullscreen.bar->setCasting(true);
        // The alpha is 245 because the configuration comes from everything(), which leaves the
        // default fullscreen value in place, unlike livePane() with 235.
        QVERIFY(fullscreen.readable(QStringLiteral("controlbar-fullscreen"), 245));

        Stage compact(livePane(), 480, 270);
        compact.bar->setCompactMode(true);
        compact.bar->setPictureInPicture(true);
        compact.bar->setSeekPresentation(1);
        // No alpha is given, so only the texts and the play button are checked here, not the
        // surface at the foot.
        QVERIFY(compact.readable(QStringLiteral("controlbar-compact")));
    }
};

QTEST_MAIN(TestPlayerControlBar)
#include "tst_playercontrolbar.moc"
