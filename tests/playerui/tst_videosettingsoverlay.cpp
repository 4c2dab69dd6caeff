/*
 * Drives the video settings card through its setters and through simulated user input, then
 * compares its child widgets, signals, log lines and timers with fixed expectations. Tests of
 * resting state build a bare card, while most tests that need pointer input or visibility place it
 * over a backdrop with Stage and call open(). Recorder turns the card's signals into one ordered
 * list of strings, so a test can check order and silence as well as values. Setters must update
 * the widgets without emitting, whereas user actions must emit and restart the inactivity timer.
 * Many tests first set a non-default value or stop a timer, so that the final check proves a
 * change.
 */
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "i18n/languagenotifier.h"
#include "cardtest.h"
#include "support/logcapture.h"
#include "playeruitest.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/cards/eqbandslider.h"
#include "player/ui/cards/equalizerpanel.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "support/fakevideoengine.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/tabbar.h"
#include "xui/toggleswitch.h"

using testsupport::LogCapture;

using player::VideoSettingsOverlay;
using player::VlcSeekBar;

namespace {

using AdjustTable = QHash<int, double>;

// Tests address bands by their index in this list: index 4 is 1000 Hz and index 7 is 12000 Hz.
const QList<int> kTenBands = {60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};
// The position is the preset index that the card reports and accepts, so 1 is Classical and 3 is
// Dance. An index of -1 lies outside the list and is shown as "Custom".
const QStringList kPresets = {QStringLiteral("Default"), QStringLiteral("Classical"), QStringLiteral("Club"),
                              QStringLiteral("Dance"), QStringLiteral("Full bass")};

// The card over a picture, placed as the player places it.
struct Stage {
    // Declared before the card because members are initialised in declaration order and the card's
    // constructor receives this widget's address.
    Backdrop backdrop;
    // Not deleted here: the card is created as a child of the backdrop, and Qt's object tree
    // removes it together with its parent.
    VideoSettingsOverlay *card;

    // Shows the backdrop at once but leaves the card unshown. Tests can therefore fill the card or
    // look at its timers before open(). The visible backdrop also matters later, since isVisible()
    // is true for a child only when its ancestors are visible.
    explicit Stage(QSize size = QSize(960, 540))
        : card(new VideoSettingsOverlay(&backdrop))
    {
        backdrop.resize(size);
        backdrop.setMouseTracking(true);
        backdrop.show();
    }

    // Can be called again after dismiss() to bring the same card back, with the size and position
    // worked out anew.
    void open()
    {
        // The fit comes before the move because centring uses the card's final width and height.
        // The 48 pixels leave 24 on each side: a 960 x 540 backdrop offers an area of 912 x 492.
        card->fitToSize(backdrop.size() - QSize(48, 48));
        card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        card->show();
        card->raise();
    }
};

// Every signal of the card, in the order they came.
struct Recorder {
    // Tests compare this list as a whole, so an extra or a missing signal fails them just as a
    // wrong value does. Clearing it starts a new phase within the same test.
    QStringList events;

    // The lambdas capture this and use the card as context, so the connections end with the card
    // and not with the recorder. Keep the recorder at one address and alive for as long as the
    // card may emit. Signals sent before its construction are not recorded, which is why some
    // tests create it after their setup calls.
    explicit Recorder(VideoSettingsOverlay *card)
    {
        QObject::connect(card, &VideoSettingsOverlay::aspectRatioSelected, card,
                         [this](const QString &r) { events << QStringLiteral("aspect %1").arg(r); });
        // Logged separately from the value change, so that a test can check that the request to
        // enable comes first.
        QObject::connect(card, &VideoSettingsOverlay::adjustEnabledRequested, card,
                         [this] { events << QStringLiteral("adjust on"); });
        // The number is written in Qt's default short form: 3.0 becomes "3" and 1.02 stays "1.02".
        // Expected strings have to follow that form.
        QObject::connect(card, &VideoSettingsOverlay::videoAdjustChanged, card, [this](int option, double value) {
            events << QStringLiteral("adjust %1 %2").arg(option).arg(value);
        });
        QObject::connect(card, &VideoSettingsOverlay::deinterlaceChanged, card, [this](int state, const QString &mode) {
            events << QStringLiteral("deinterlace %1 %2").arg(state).arg(mode);
        });
        // The bool is formatted as a number, so switching on is recorded as "eq 1" and not as "eq
        // true".
        QObject::connect(card, &VideoSettingsOverlay::equalizerEnabledToggled, card,
                         [this](bool on) { events << QStringLiteral("eq %1").arg(on); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerPresetSelected, card,
                         [this](int index) { events << QStringLiteral("preset %1").arg(index); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerPreampChanged, card,
                         [this](float db) { events << QStringLiteral("preamp %1").arg(db); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerBandChanged, card,
                         [this](int band, float db) { events << QStringLiteral("band %1 %2").arg(band).arg(db); });
        QObject::connect(card, &VideoSettingsOverlay::saveRequested, card,
                         [this] { events << QStringLiteral("save"); });
        QObject::connect(card, &VideoSettingsOverlay::restoreDefaultsRequested, card,
                         [this] { events << QStringLiteral("restore"); });
    }
};

// Gives the index of the first checked button, in the same order as aspectRatios(), or -1 when
// none is checked. The -1 keeps "nothing checked" apart from index 0, which is the Default button.
int checkedAspect(const VideoSettingsOverlay &card)
{
    const QList<QPushButton *> buttons = card.aspectButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot without that ending, which then runs once per row. Each run builds its own card, so no
// widget state passes from one to the next.
class TestVideoSettingsOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Runs once, before the first test of the class.
    void initTestCase() { playeruitest::darkAndInstant(); }
    // Runs before each test function, and again before each row of a data-driven one.
    void init() { playeruitest::parkPointer(); }

    void aNewCard()
    {
        VideoSettingsOverlay card;
        QCOMPARE(card.objectName(), QStringLiteral("VideoSettingsOverlay"));
        // isHidden() is true for a widget that has not been shown or was hidden explicitly. Unlike
        // !isVisible(), it does not depend on the parent, so it also says something about the hint
        // inside this unshown card below.
        QVERIFY(card.isHidden());
        QVERIFY(card.hasMouseTracking());
        QCOMPARE(testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->tabs(),
                 QStringList({QStringLiteral("Aspect"), QStringLiteral("Picture"), QStringLiteral("Deinterlace"),
                              QStringLiteral("Equalizer")}));
        QCOMPARE(testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->tabHeight(), 32);
        QCOMPARE(testsupport::named<QStackedWidget>(&card, "VideoSettingsPages")->count(), 4);
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsReset")->toolTip(),
                 QStringLiteral("Restore defaults"));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsSave")->toolTip(),
                 QStringLiteral("Save to playlist"));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsReset")->svgPath(),
                 QStringLiteral(":/icons/rotate-ccw.svg"));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsSave")->svgPath(),
                 QStringLiteral(":/icons/save.svg"));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsReset")->width(), 26);
        QCOMPARE(card.appliedHint()->text(), QStringLiteral("Saved"));
        QVERIFY(card.appliedHint()->isHidden());
        // Both intervals are in milliseconds: ten seconds for the idle close and 1.1 seconds for
        // the "Saved" hint. Later tests fire the timers by hand, so these lines are what pins the
        // actual durations.
        QCOMPARE(cardtest::timer(&card, "inactivityTimer")->interval(), 10000);
        QVERIFY(cardtest::timer(&card, "inactivityTimer")->isSingleShot());
        QCOMPARE(cardtest::timer(&card, "appliedHintTimer")->interval(), 1100);
        QVERIFY(cardtest::timer(&card, "appliedHintTimer")->isSingleShot());
    }

    void theAspectButtons()
    {
        VideoSettingsOverlay card;
        QStringList texts;
        for (QPushButton *button : card.aspectButtons()) {
            texts << button->text();
            QVERIFY(button->isCheckable());
            // The buttons must not take the keyboard focus, because the card itself has to hold it
            // for Escape to arrive.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(texts,
                 cardtest::strings({"Default", "16:9", "4:3", "1:1", "16:10", "2.21:1", "2.35:1", "2.39:1", "5:4"}));
        // Texts and ratios run in parallel and differ only at index 0, where the label "Default"
        // stands for an empty ratio. That empty string is also what the signal carries.
        QCOMPARE(card.aspectRatios(),
                 cardtest::strings({"", "16:9", "4:3", "1:1", "16:10", "2.21:1", "2.35:1", "2.39:1", "5:4"}));
        QCOMPARE(checkedAspect(card), 0);
    }

    void setAspectRatio_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<int>("checked");
        QTest::newRow("empty is the frame's own") << QString() << 0;
        QTest::newRow("16:9") << QStringLiteral("16:9") << 1;
        QTest::newRow("5:4, the last") << QStringLiteral("5:4") << 8;
        QTest::newRow("not offered") << QStringLiteral("21:9") << 0;
        // The trailing space makes this a different string. Matching does not trim, so the card
        // falls back to Default instead of checking 16:9.
        QTest::newRow("exact text only") << QStringLiteral("16:9 ") << 0;
    }
    void setAspectRatio()
    {
        QFETCH(QString, ratio);
        QFETCH(int, checked);
        VideoSettingsOverlay card;
        Recorder recorder(&card);
        // Moves the check to index 2 first. Without this step the rows that expect 0 would also
        // pass if the second call did nothing, since a new card already has Default checked.
        card.setAspectRatio(QStringLiteral("4:3"));
        card.setAspectRatio(ratio);
        QCOMPARE(checkedAspect(card), checked);
        // Neither call may emit. A caller that reflects the player's state in the card would
        // otherwise get its own value back as a user choice.
        QVERIFY(recorder.events.isEmpty());
    }

    void clickingAnAspectButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("logged");
        // The signal carries an empty ratio for Default, while the log spells it out as "default".
        // The two columns are separate because of this difference.
        QTest::newRow("Default") << 0 << QString() << QStringLiteral("video settings aspect ratio=default");
        QTest::newRow("2.35:1") << 6 << QStringLiteral("2.35:1")
                                << QStringLiteral("video settings aspect ratio=2.35:1");
    }
    void clickingAnAspectButton()
    {
        QFETCH(int, button);
        QFETCH(QString, ratio);
        QFETCH(QString, logged);
        Stage stage;
        stage.open();
        // Starts from 4:3 so that a click on Default is a real change. The spy and the log capture
        // are created afterwards and see just the click.
        stage.card->setAspectRatio(QStringLiteral("4:3"));
        QSignalSpy selected(stage.card, &VideoSettingsOverlay::aspectRatioSelected);
        LogCapture log;
        QTest::mouseClick(stage.card->aspectButtons().at(button), Qt::LeftButton);
        // One click has to give exactly one signal, even though it unchecks one button and checks
        // another.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toString(), ratio);
        QCOMPARE(checkedAspect(*stage.card), button);
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("aspect ratio")), QStringList{logged});
    }

    void thePictureRows()
    {
        VideoSettingsOverlay card;
        // The option numbers identify the rows and do not follow their order on the page:
        // Brightness is 2 and comes before Contrast, which is 1.
        const QList<std::pair<int, const char *>> rows = {
            {2, "Brightness"}, {1, "Contrast"}, {4, "Saturation"}, {5, "Gamma"}};
        int previousY = -1;
        card.resize(600, 320);
        // The card is shown and the Picture page made current before positions are read, so that
        // the layouts have placed the sliders. Otherwise the comparison of y values would not
        // reflect the real order.
        card.show();
        testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->setCurrentIndex(1, false);
        for (const auto &[option, caption] : rows) {
            QCOMPARE(card.adjustLabel(option)->text(), QLatin1String(caption));
            VlcSeekBar *slider = card.adjustSlider(option);
            QCOMPARE(slider->mode(), 1);
            // Sliders count in hundredths of the adjustment value. A length of 200 covers 0 to
            // 2.0, saturation's 300 covers 0 to 3.0, and position 100 is the neutral 1.0.
            QCOMPARE(slider->duration(), option == 4 ? 300.0 : 200.0);
            QCOMPARE(slider->position(), 100.0);
            QCOMPARE(slider->height(), 20);
            // Each slider must start below the previous one, which checks the visual order and not
            // merely that the rows exist.
            QVERIFY(slider->mapTo(&card, QPoint()).y() > previousY);
            previousY = slider->mapTo(&card, QPoint()).y();
        }
        // Option 3 has no row, so the lookup gives null. Callers that go through option numbers
        // must check for it.
        QVERIFY(!card.adjustSlider(3));
    }

    void setVideoAdjust_data()
    {
        // The alias is needed for the QFETCH below: a comma inside QHash<int, double> would split
        // the macro's argument in two.
        QTest::addColumn<AdjustTable>("values");
        QTest::addColumn<QList<double>>("positions"); // brightness, contrast, saturation, gamma
        QTest::newRow("empty is neutral") << AdjustTable() << QList<double>{100, 100, 100, 100};
        QTest::newRow("brightness 1.5") << AdjustTable{{2, 1.5}} << QList<double>{150, 100, 100, 100};
        // The value 5.0 would be position 500, but the slider ends at 300. Only that row is
        // limited; the three options left out go to 100.
        QTest::newRow("saturation stops at its end") << AdjustTable{{4, 5.0}} << QList<double>{100, 100, 300, 100};
        // Here -1.0 would be -100 and stops at 0, while 0.25 lies in range and becomes 25.
        QTest::newRow("below zero stops at 0") << AdjustTable{{1, -1.0}, {5, 0.25}} << QList<double>{100, 0, 100, 25};
        QTest::newRow("hue is no row") << AdjustTable{{3, 2.0}} << QList<double>{100, 100, 100, 100};
    }
    void setVideoAdjust()
    {
        QFETCH(AdjustTable, values);
        QFETCH(QList<double>, positions);
        VideoSettingsOverlay card;
        Recorder recorder(&card);
        // Puts all four sliders at 30 first. The second call must then bring options missing from
        // its table back to 100, which shows that a table replaces the previous values and is not
        // merged into them.
        card.setVideoAdjust({{2, 0.3}, {1, 0.3}, {4, 0.3}, {5, 0.3}});
        card.setVideoAdjust(values);
        // Matches the order of the positions column, which is the order on the page and not the
        // numeric order.
        const int options[] = {2, 1, 4, 5};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(card.adjustSlider(options[i])->position(), positions.at(i));
        QVERIFY(recorder.events.isEmpty());
    }

    void movingAPictureSlider()
    {
        Stage stage;
        stage.open();
        testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(1, false);
        Recorder recorder(stage.card);
        VlcSeekBar *saturation = stage.card->adjustSlider(4);
        const int y = saturation->height() / 2;
        // The press at half width already sets a value near 1.5, and the move then goes 40 pixels
        // past the right edge. Press and move give at least two values, hence at least four events
        // with the enabling requests.
        QTest::mousePress(saturation, Qt::LeftButton, {}, QPoint(saturation->width() / 2, y));
        QTest::mouseMove(saturation, QPoint(saturation->width() + 40, y));
        QTest::mouseRelease(saturation, Qt::LeftButton, {}, QPoint(saturation->width() + 40, y));
        QVERIFY(recorder.events.size() >= 4);
        // Each value comes right after the request to switch the adjustment on.
        for (int i = 0; i < recorder.events.size(); i += 2)
            QCOMPARE(recorder.events.at(i), QStringLiteral("adjust on"));
        // A pointer beyond the edge is held at the end of the range: position 300, reported as 3.
        QCOMPARE(recorder.events.last(), QStringLiteral("adjust 4 3"));

        recorder.events.clear();
        VlcSeekBar *brightness = stage.card->adjustSlider(2);
        // One wheel notch moves the slider by 2 positions, from 100 to 102, which is reported as
        // 1.02. A single notch gives one enabling request and one value.
        cardtest::wheel(brightness, 120);
        QCOMPARE(recorder.events, QStringList({QStringLiteral("adjust on"), QStringLiteral("adjust 2 1.02")}));
    }

    void theDeinterlaceLists()
    {
        VideoSettingsOverlay card;
        xui::GappedComboBox *state = testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceState");
        xui::GappedComboBox *mode = testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceMode");
        QStringList stateTexts;
        QList<int> stateData;
        for (int i = 0; i < state->count(); ++i) {
            stateTexts << state->itemText(i);
            stateData << state->itemData(i).toInt();
            QCOMPARE(state->itemData(i, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        }
        QCOMPARE(stateTexts, cardtest::strings({"Auto", "On", "Off"}));
        // The stored values are not the list indexes: index 0 holds -1 for automatic, index 1
        // holds 1 and index 2 holds 0. Code that passes an index where a state is meant would mix
        // up all three.
        QCOMPARE(stateData, QList<int>({-1, 1, 0}));
        QStringList modeTexts;
        QStringList modeData;
        for (int i = 0; i < mode->count(); ++i) {
            modeTexts << mode->itemText(i);
            modeData << mode->itemData(i).toString();
            QCOMPARE(mode->itemData(i, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        }
        QCOMPARE(modeTexts, cardtest::strings({"Auto", "Discard", "Blend", "Mean", "Bob", "Linear", "X", "Yadif",
                                               "Yadif 2x", "Phosphor", "IVTC"}));
        // The signal and the setter use these stored names and not the visible texts. Automatic is
        // the empty string, and "Yadif 2x" is stored as "yadif2x".
        QCOMPARE(modeData, cardtest::strings({"", "discard", "blend", "mean", "bob", "linear", "x", "yadif", "yadif2x",
                                              "phosphor", "ivtc"}));
        QCOMPARE(state->popupGap(), 4);
        QCOMPARE(state->maxVisibleItems(), 6);
        QCOMPARE(mode->focusPolicy(), Qt::NoFocus);
    }

    void setDeinterlace_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<QString>("modeText");
        QTest::newRow("automatic") << -1 << QString() << "Auto"
                                   << "Auto";
        QTest::newRow("on, yadif 2x") << 1 << QStringLiteral("yadif2x") << "On"
                                      << "Yadif 2x";
        QTest::newRow("off, blend") << 0 << QStringLiteral("blend") << "Off"
                                    << "Blend";
        // State and filter fall back independently. Here both are unknown and both go to Auto,
        // while the next row keeps its valid state "On" and loses only the filter.
        QTest::newRow("unknown state and filter") << 7 << QStringLiteral("kernel") << "Auto"
                                                  << "Auto";
        // "Yadif" is exactly the visible text, yet it is not found, because the lookup compares
        // with the stored "yadif" and respects case.
        QTest::newRow("filter names are exact") << 1 << QStringLiteral("Yadif") << "On"
                                                << "Auto";
    }
    void setDeinterlace()
    {
        QFETCH(int, state);
        QFETCH(QString, mode);
        QFETCH(QString, stateText);
        QFETCH(QString, modeText);
        VideoSettingsOverlay card;
        Recorder recorder(&card);
        // Begins with Off and IVTC, so a result of Auto in either list can come only from the
        // second call and not from the initial selection.
        card.setDeinterlace(0, QStringLiteral("ivtc"));
        card.setDeinterlace(state, mode);
        QCOMPARE(testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceState")->currentText(),
                 stateText);
        QCOMPARE(testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceMode")->currentText(),
                 modeText);
        QVERIFY(recorder.events.isEmpty());
    }

    void pickingADeinterlaceEntry()
    {
        Stage stage;
        stage.open();
        stage.card->setDeinterlace(0, QString());
        Recorder recorder(stage.card);
        LogCapture log;
        xui::GappedComboBox *mode = testsupport::named<xui::GappedComboBox>(stage.card, "VideoSettingsDeinterlaceMode");
        // Setting the index from code does not make a combo box emit activated(), so the test
        // emits it by hand. The index has to be set first, because the card reports the current
        // selection of both lists.
        mode->setCurrentIndex(4);
        emit mode->activated(4); // the user's pick of "Bob"
        xui::GappedComboBox *state =
            testsupport::named<xui::GappedComboBox>(stage.card, "VideoSettingsDeinterlaceState");
        state->setCurrentIndex(0);
        emit state->activated(0);
        // Each pick sends the complete pair. The first joins the new filter with the state 0 set
        // earlier; the second joins the new state -1 with the filter still at "bob". There are no
        // further events, so changing the index alone emits nothing.
        QCOMPARE(recorder.events,
                 QStringList({QStringLiteral("deinterlace 0 bob"), QStringLiteral("deinterlace -1 bob")}));
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("deinterlace")),
                 QStringList({QStringLiteral("video settings deinterlace state=0 mode=bob"),
                              QStringLiteral("video settings deinterlace state=-1 mode=bob")}));
        mode->setCurrentIndex(0);
        emit mode->activated(0);
        // The empty filter name is written as "auto" in the log, just as an empty aspect ratio is
        // written as "default".
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("deinterlace")).last(),
                 QStringLiteral("video settings deinterlace state=-1 mode=auto"));
    }

    void theEqualizerSettersReachThePanel()
    {
        VideoSettingsOverlay card;
        Recorder recorder(&card);
        card.setEqualizerPresets(kPresets);
        card.setEqualizerBands(kTenBands);
        // Two amplitudes are given for ten bands, so a list shorter than the band list must be
        // accepted. The bands are set beforehand, so that the sliders exist when the amplitudes
        // arrive.
        card.setEqualizerState(true, {1.5f, -3.0f}, 6.0f);
        card.setEqualizerPreset(3);
        player::EqualizerPanel *panel = testsupport::named<player::EqualizerPanel>(&card, "EqualizerPanel");
        QCOMPARE(panel->presetNames(), kPresets);
        QCOMPARE(panel->bandFrequencies(), kTenBands);
        QVERIFY(testsupport::named<xui::ToggleSwitch>(panel, "EqualizerEnabled")->isChecked());
        QCOMPARE(testsupport::named<player::EqBandSlider>(panel, "EqualizerPreamp")->value(), 6.0f);
        QCOMPARE(panel->bandSliders().at(1)->value(), -3.0f);
        QCOMPARE(panel->presetLabel()->text(), QStringLiteral("Dance"));
        // The label must change to "Custom" while the preset list stays loaded.
        card.setEqualizerPreset(-1);
        QCOMPARE(panel->presetLabel()->text(), QStringLiteral("Custom"));
        card.setEqualizerEnabled(false);
        QVERIFY(!testsupport::named<xui::ToggleSwitch>(panel, "EqualizerEnabled")->isChecked());
        QVERIFY(recorder.events.isEmpty());
    }

    void thePanelsSignalsLeaveTheCard()
    {
        Stage stage;
        stage.card->setEqualizerPresets(kPresets);
        stage.card->setEqualizerBands(kTenBands);
        stage.open();
        testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(3, false);
        // Created after the presets, the bands and the tab change, so the list holds just the four
        // user actions that follow.
        Recorder recorder(stage.card);
        LogCapture log;
        player::EqualizerPanel *panel = testsupport::named<player::EqualizerPanel>(stage.card, "EqualizerPanel");
        // A press without a release is enough to flip the switch.
        QTest::mousePress(testsupport::named<xui::ToggleSwitch>(panel, "EqualizerEnabled"), Qt::LeftButton);
        QTest::mouseClick(testsupport::named<QPushButton>(panel, "EqualizerNextPreset"), Qt::LeftButton);
        player::EqBandSlider *pre = testsupport::named<player::EqBandSlider>(panel, "EqualizerPreamp");
        // One pixel above the track is already out of range, so the value is held at the upper
        // end, 20 dB.
        QTest::mousePress(pre, Qt::LeftButton, {}, QPoint(pre->width() / 2, pre->trackRect().top() - 1));
        // A value set from code must stay silent. The expected list has "preamp 20" and no "preamp
        // 5".
        pre->setValue(5.0f);
        player::EqBandSlider *band = panel->bandSliders().at(4);
        // The lowest pixel of the track gives the lower end, -20 dB, for the band at index 4.
        QTest::mousePress(band, Qt::LeftButton, {}, QPoint(band->width() / 2, band->trackRect().bottom()));
        QCOMPARE(recorder.events, QStringList({QStringLiteral("eq 1"), QStringLiteral("preset 1"),
                                               QStringLiteral("preamp 20"), QStringLiteral("band 4 -20")}));
        // The switch and the preset are logged, but the preamp and band changes made above leave
        // no line that matches "equalizer".
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("equalizer")),
                 QStringList({QStringLiteral("video settings equalizer enabled=true"),
                              QStringLiteral("video settings equalizer preset index=1")}));
    }

    // The player fills the card from its engine and passes the user's bands on
    // to it; the band frequencies come as the engine gives them, in whole Hz,
    // the amplitudes as floats in dB.
    void theBandsReachTheEngine()
    {
        Stage stage;
        testsupport::FakeVideoEngine engine;
        engine.presetNames = kPresets;
        engine.bandFrequencies = kTenBands;
        engine.bandAmps = QList<float>(10, 0.0f);
        // The signals are connected straight to the engine's setters with no code between them, so
        // band index and decibels arrive exactly as the card emits them.
        QObject::connect(stage.card, &VideoSettingsOverlay::equalizerBandChanged, &engine,
                         &player::IVideoEngine::setEqualizerBand);
        QObject::connect(stage.card, &VideoSettingsOverlay::equalizerPreampChanged, &engine,
                         &player::IVideoEngine::setEqualizerPreamp);
        engine.prepareEqualizerQuery();
        stage.card->setEqualizerPresets(engine.equalizerPresetNames());
        stage.card->setEqualizerBands(engine.equalizerBandFrequencies());
        // The engine's own amplitudes and preamp are the starting point, so card and engine agree
        // before the user moves anything.
        stage.card->setEqualizerState(false, engine.bandAmps, engine.equalizerPreamp());
        stage.open();
        testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(3, false);

        player::EqBandSlider *band =
            testsupport::named<player::EqualizerPanel>(stage.card, "EqualizerPanel")->bandSliders().at(7);
        // valueToY() turns 6 dB into a whole pixel, and the press turns that pixel back into a
        // value. The result can therefore miss 6 slightly, which is why the check below allows
        // half a decibel.
        QTest::mousePress(band, Qt::LeftButton, {}, QPoint(band->width() / 2, band->valueToY(6.0f)));
        cardtest::wheel(
            testsupport::named<player::EqBandSlider>(
                testsupport::named<player::EqualizerPanel>(stage.card, "EqualizerPanel"), "EqualizerPreamp"),
            -120);

        // Filling the card must not have called the band setter, and one press must call it once,
        // so the total is exactly 1.
        const QList<testsupport::FakeVideoEngine::Call> bands = engine.calls(QStringLiteral("setEqualizerBand"));
        QCOMPARE(bands.size(), 1);
        QCOMPARE(bands.first().args.at(0).toInt(), 7);
        // The engine is compared with the slider's actual value and not with 6, because both must
        // hold the same number whatever the pixel rounding gives.
        QCOMPARE(engine.equalizerBandAmp(7), band->value());
        QVERIFY(qAbs(band->value() - 6.0f) < 0.5f);
        // One notch down lowers the preamp by one decibel, and the engine has received it.
        QCOMPARE(engine.equalizerPreamp(), -1.0f);
    }

    void theHeaderButtons()
    {
        Stage stage;
        stage.open();
        Recorder recorder(stage.card);
        LogCapture log;
        QTest::mouseClick(testsupport::named<xui::IconButton>(stage.card, "VideoSettingsSave"), Qt::LeftButton);
        QTest::mouseClick(testsupport::named<xui::IconButton>(stage.card, "VideoSettingsReset"), Qt::LeftButton);
        QCOMPARE(recorder.events, QStringList({QStringLiteral("save"), QStringLiteral("restore")}));
        const QList<LogCapture::Message> messages = log.entries();
        QStringList infos;
        for (const LogCapture::Message &m : messages) {
            // Keeps info messages of the player category alone. Since the text is not filtered,
            // the comparison also fails if a click logs an additional info line there.
            if (m.type == QtInfoMsg && m.category == QStringLiteral("player"))
                infos << m.text;
        }
        QCOMPARE(infos, QStringList({QStringLiteral("video settings save requested"),
                                     QStringLiteral("video settings restore defaults requested")}));
        // Save and restore only send requests. The card stays open afterwards.
        QVERIFY(stage.card->isVisible());
    }

    void theSavedHint()
    {
        Stage stage;
        stage.open();
        LogCapture log;
        QTimer *hintTimer = cardtest::timer(stage.card, "appliedHintTimer");
        // The hint is shown from outside by this call. A click on Save just emits the request, so
        // the confirmation can wait until something has been stored.
        stage.card->showAppliedHint();
        QVERIFY(stage.card->appliedHint()->isVisible());
        QVERIFY(hintTimer->isActive());
        // A second store restarts the time.
        hintTimer->stop();
        stage.card->showAppliedHint();
        QVERIFY(hintTimer->isActive());
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("applied")).size(), 2);
        // Hiding the card leaves the hint's time running.
        stage.card->dismiss();
        // If hiding stopped this timer, nothing would take the hint away and it would still be
        // there when the card is opened again.
        QVERIFY(hintTimer->isActive());
        cardtest::fire(hintTimer);
        QVERIFY(stage.card->appliedHint()->isHidden());
    }

    void tenSecondsWithoutActivityClose()
    {
        Stage stage;
        QTimer *idle = cardtest::timer(stage.card, "inactivityTimer");
        // The time starts with showing the card and not with creating it.
        QVERIFY(!idle->isActive());
        stage.open();
        QVERIFY(idle->isActive());
        cardtest::fire(idle);
        // Firing the timer by hand closes the card without a ten-second wait. The timer must also
        // be inactive afterwards, so a hidden card has no pending close.
        QVERIFY(stage.card->isHidden());
        QVERIFY(!idle->isActive());
    }

    void activityRestartsTheTime_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a move over the card") << "move";
        QTest::newRow("a wheel turn over the card") << "wheel";
        QTest::newRow("the pointer entering") << "enter";
        QTest::newRow("a tab change") << "tab";
        QTest::newRow("a choice") << "choice";
    }
    void activityRestartsTheTime()
    {
        QFETCH(QString, what);
        Stage stage;
        stage.open();
        QTimer *idle = cardtest::timer(stage.card, "inactivityTimer");
        // open() has already started the timer. Stopping it here means that an active timer at the
        // end can come only from the chosen action.
        idle->stop();
        if (what == QLatin1String("move")) {
            // The event is built and sent directly to the card, so the result does not depend on
            // where the real pointer is.
            QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), stage.card->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(stage.card, &move);
        } else if (what == QLatin1String("wheel")) {
            cardtest::wheel(stage.card, 120);
        } else if (what == QLatin1String("enter")) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), stage.card->mapToGlobal(QPointF(5, 5)));
            QCoreApplication::sendEvent(stage.card, &enter);
        } else if (what == QLatin1String("tab")) {
            // Switching the tab from code counts as activity too, unlike the card's own setters.
            // The page must follow the strip.
            testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(2, false);
            QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "VideoSettingsPages")->currentIndex(), 2);
        } else {
            QTest::mouseClick(stage.card->aspectButtons().at(1), Qt::LeftButton);
        }
        QVERIFY(idle->isActive());
    }

    // Values that arrive from the player must not keep the card open. With the timer stopped
    // beforehand, a setter that restarted it would show up in the final check, and one that
    // emitted would appear in the recorder.
    void settersNeitherEmitNorCountAsActivity()
    {
        Stage stage;
        stage.open();
        QTimer *idle = cardtest::timer(stage.card, "inactivityTimer");
        idle->stop();
        Recorder recorder(stage.card);
        stage.card->setAspectRatio(QStringLiteral("1:1"));
        stage.card->setVideoAdjust({{2, 1.2}});
        stage.card->setDeinterlace(1, QStringLiteral("x"));
        stage.card->setEqualizerPresets(kPresets);
        stage.card->setEqualizerBands(kTenBands);
        stage.card->setEqualizerState(true, {2.0f}, 1.0f);
        stage.card->setEqualizerPreset(2);
        stage.card->setEqualizerEnabled(false);
        // The hint counts as feedback and not as activity, so it leaves the idle time alone as
        // well.
        stage.card->showAppliedHint();
        QVERIFY(!idle->isActive());
        QVERIFY(recorder.events.isEmpty());
    }

    void theCardKeepsItsTabWhileHidden()
    {
        Stage stage;
        stage.open();
        testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(3, false);
        stage.card->dismiss();
        stage.open();
        // Strip and page are checked separately because they are two widgets that can disagree, as
        // they do after a language switch.
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "VideoSettingsPages")->currentIndex(), 3);
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->currentIndex(), 3);
        // Escape reaches the card through the focus.
        QCOMPARE(stage.backdrop.focusWidget(), stage.card);
    }

    void fitToSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 720") << 1.0 << QSize(1280, 720) << QSize(587, 280);
        // The scaled size is not the plain one times 1.1: 587 x 1.1 would be about 646, but 637 is
        // expected. The scale must therefore enter the calculation itself and not be applied to
        // its result.
        QTest::newRow("1280 x 720 in fullscreen") << 1.1 << QSize(1280, 720) << QSize(637, 306);
        QTest::newRow("1920 x 1080 at most") << 1.0 << QSize(1920, 1080) << QSize(600, 320);
        // The area wins over the card's smallest size. Instead of staying at 500 x 260 and
        // sticking out, the card shrinks to the 400 x 200 it is given.
        QTest::newRow("smaller than the card") << 1.0 << QSize(400, 200) << QSize(400, 200);
        QTest::newRow("the smallest card") << 1.0 << QSize(700, 560) << QSize(500, 260);
        QTest::newRow("just above it") << 1.0 << QSize(600, 300) << QSize(500, 260);
        QTest::newRow("the largest from 1367 x 1022") << 1.0 << QSize(1367, 1022) << QSize(600, 320);
        // Together with the row above, this fixes the point where growth ends: one pixel less in
        // each direction costs one pixel of width and one of height.
        QTest::newRow("one below that") << 1.0 << QSize(1366, 1021) << QSize(599, 319);
        // Zero and negative sides give 1 x 1, so the card never gets an empty or invalid size.
        QTest::newRow("an empty area") << 1.0 << QSize(0, -5) << QSize(1, 1);
    }
    void fitToSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        VideoSettingsOverlay card;
        // The scale is set first because fitToSize() uses it.
        card.setUiScale(scale);
        card.fitToSize(area);
        QCOMPARE(card.size(), size);
        // Minimum and maximum equal the size, so a layout or a plain resize() cannot change it. A
        // new size has to come through fitToSize().
        QCOMPARE(card.minimumSize(), size);
        QCOMPARE(card.maximumSize(), size);
    }

    void theFullscreenScale()
    {
        Stage stage;
        stage.card->setUiScale(1.1);
        stage.open();
        // Scaled sizes are rounded to whole pixels: 32 x 1.1 = 35.2 gives 35 here, and the icon
        // button's 26 x 1.1 = 28.6 gives 29 below, where cutting off the fraction would give 28.
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->tabHeight(), 35);
        QCOMPARE(stage.card->aspectButtons().first()->minimumHeight(), 35);
        QCOMPARE(stage.card->adjustLabel(2)->width(), 86);
        QCOMPARE(stage.card->adjustSlider(2)->height(), 22);
        QCOMPARE(testsupport::named<xui::GappedComboBox>(stage.card, "VideoSettingsDeinterlaceMode")->minimumHeight(),
                 35);
        QCOMPARE(stage.card->aspectButtons().first()->font().pixelSize(), 12); // 11 × 1.1
        QCOMPARE(testsupport::named<xui::IconButton>(stage.card, "VideoSettingsReset")->width(), 29);
    }

    void aLanguageSwitch()
    {
        VideoSettingsOverlay card;
        // Leaves the first tab, so that the different behaviour of strip and page after the switch
        // can be seen at the end.
        testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->setCurrentIndex(2, false);
        cardtest::MarkingTranslator translator("player::VideoSettingsOverlay");
        QCoreApplication::installTranslator(&translator);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        // Removed before the checks. The brackets found below are thus texts that the card stored
        // when languageChanged was emitted.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->tabs(),
                 cardtest::strings({"[Aspect]", "[Picture]", "[Deinterlace]", "[Equalizer]"}));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsReset")->toolTip(),
                 QStringLiteral("[Restore defaults]"));
        QCOMPARE(testsupport::named<xui::IconButton>(&card, "VideoSettingsSave")->toolTip(),
                 QStringLiteral("[Save to playlist]"));
        QCOMPARE(card.appliedHint()->text(), QStringLiteral("[Saved]"));
        QCOMPARE(card.aspectButtons().first()->text(), QStringLiteral("[Default]"));
        // Ratios are the same in all languages and are not sent through the translator, so no
        // brackets appear. The filter name "Yadif" below is treated the same way, while "Auto" in
        // the same list is translated.
        QCOMPARE(card.aspectButtons().at(1)->text(), QStringLiteral("16:9"));
        QCOMPARE(card.adjustLabel(4)->text(), QStringLiteral("[Saturation]"));
        QCOMPARE(testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceState")->itemText(1),
                 QStringLiteral("[On]"));
        QCOMPARE(testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceMode")->itemText(0),
                 QStringLiteral("[Auto]"));
        QCOMPARE(testsupport::named<xui::GappedComboBox>(&card, "VideoSettingsDeinterlaceMode")->itemText(7),
                 QStringLiteral("Yadif"));
        // The strip's highlight goes back to the first tab; the page stays.
        QCOMPARE(testsupport::named<xui::TabBar>(&card, "VideoSettingsTabs")->currentIndex(), 0);
        QCOMPARE(testsupport::named<QStackedWidget>(&card, "VideoSettingsPages")->currentIndex(), 2);
    }

    void grabs()
    {
        Stage stage(QSize(1100, 620));
        stage.card->setAspectRatio(QStringLiteral("16:9"));
        // Gamma is left out and therefore stands at its neutral position in the picture.
        stage.card->setVideoAdjust({{2, 1.2}, {1, 0.9}, {4, 1.6}});
        stage.card->setDeinterlace(1, QStringLiteral("yadif2x"));
        stage.card->setEqualizerPresets(kPresets);
        stage.card->setEqualizerBands(kTenBands);
        // Gives one amplitude for each of the ten bands, so the equalizer picture shows raised,
        // lowered and flat sliders.
        stage.card->setEqualizerState(true, {6.0f, 4.5f, 2.0f, 0.0f, -1.5f, -3.0f, 0.0f, 2.5f, 4.0f, 5.5f}, -2.0f);
        stage.card->setEqualizerPreset(-1);
        stage.open();
        stage.card->showAppliedHint();
        const char *names[] = {"videosettings-aspect", "videosettings-picture", "videosettings-deinterlace",
                               "videosettings-equalizer"};
        for (int page = 0; page < 4; ++page) {
            // The loop ends on page 3, and that page stays current for the scaled picture after
            // it.
            testsupport::named<xui::TabBar>(stage.card, "VideoSettingsTabs")->setCurrentIndex(page, false);
            QVERIFY2(cardgrabs::readableCard(&stage.backdrop, stage.card, QLatin1String(names[page])), names[page]);
        }
        stage.card->setUiScale(1.1);
        // The open card has to be fitted and centred again, since its old size and position belong
        // to scale 1.0. Here the whole 1100 x 620 is offered, without the 48 pixels that open()
        // takes off.
        stage.card->fitToSize(QSize(1100, 620));
        stage.card->move((1100 - stage.card->width()) / 2, (620 - stage.card->height()) / 2);
        QVERIFY(
            cardgrabs::readableCard(&stage.backdrop, stage.card, QStringLiteral("videosettings-equalizer-fullscreen")));
    }
};

// Supplies main() with a QApplication, which the widgets need. As the Q_OBJECT class is defined in
// a source file and not in a header, its moc output has to be included after the class.
QTEST_MAIN(TestVideoSettingsOverlay)
#include "tst_videosettingsoverlay.moc"
