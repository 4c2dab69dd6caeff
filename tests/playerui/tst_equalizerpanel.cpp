/*
 * Checks the equalizer card at two levels: EqualizerPanel with its switch, preset stepper and
 * slider columns, and EqBandSlider, which turns pointer rows into decibels and back. One rule runs
 * through both: values set from code change what is shown without a signal, while the user's
 * presses, drags and wheel steps emit. The panel has no sliders until it is given band
 * frequencies, so tests that need them set those first. Slider tests go through a small fixture
 * that sends events straight to a slider of known height, so expected rows and values can be
 * worked out by hand. The language tests install a translator that marks texts and then emit the
 * notifier's signal.
 */
#include <climits>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "i18n/languagenotifier.h"
#include "cardtest.h"
#include "playeruitest.h"
#include "player/ui/cards/eqbandslider.h"
#include "player/ui/cards/equalizerpanel.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/themerecord.h"
#include "xui/toggleswitch.h"

using player::EqBandSlider;
using player::EqualizerPanel;
using testsupport::nearColour;

namespace {

// In ascending order, which is also the left to right order of the columns that bandCaptions()
// expects.
const QList<int> kTenBands = {60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};

// The captions under the slider columns, left to right.
QStringList captions(const EqualizerPanel &panel)
{
    // The captions have no names to look up, so they are recognised as direct child labels with a
    // 9 px font; the preset label is left out by pointer, whatever its font.
    QList<QLabel *> labels;
    for (QLabel *label : panel.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label != panel.presetLabel() && label->font().pixelSize() == 9)
            labels.append(label);
    }
    // findChildren() follows the order of the child list, not the screen, so the labels are sorted
    // by position. That means something only after the layout has placed them, which is why the
    // tests that call this show the panel.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

// A slider 150 px high: track rows 9 to 140.
struct Slider {
    EqBandSlider slider;
    // Declared after the slider because members are built in order of declaration, and the spy
    // connects to a slider that must already exist.
    QSignalSpy changed{&slider, &EqBandSlider::valueChanged};

    // The slider is never shown: the fixture's events are delivered directly and need no window.
    Slider() { slider.resize(26, 150); }

    // Builds the event by hand because the QTest mouse helpers take whole pixels, while the tests
    // need rows such as 73.6 and 1e12. x = 13 is the middle of the 26 px width, and sendEvent()
    // returns after the slider has handled the press.
    void press(double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(13, y), QPointF(13, y), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &event);
    }
    // The delta goes in as the angle delta, where 120 is one notch of an ordinary wheel and a
    // positive value turns away from the user. The pixel delta stays empty.
    void wheel(int delta)
    {
        QWheelEvent event(QPointF(13, 70), QPointF(13, 70), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &event);
    }
};

void clickButton(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestEqualizerPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Once is enough here, since no test in this class changes the theme.
    void initTestCase() { playeruitest::darkAndInstant(); }

    void aNewPanel()
    {
        EqualizerPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("EqualizerPanel"));
        QVERIFY(!testsupport::named<xui::ToggleSwitch>(&panel, "EqualizerEnabled")->isChecked());
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("-"));
        // The index is 0 even though there are no names yet; the label shows a dash in place of a
        // name.
        QCOMPARE(panel.presetIndex(), 0);
        // The preamp slider is built together with the bands, so a panel without frequencies has
        // neither.
        QVERIFY(!testsupport::namedOrNull<player::EqBandSlider>(&panel, "EqualizerPreamp"));
        QVERIFY(panel.bandSliders().isEmpty());
        // The buttons are labelled with the single angle quotation marks U+2039 and U+203A, not
        // with the ASCII signs.
        QCOMPARE(testsupport::named<QPushButton>(&panel, "EqualizerPreviousPreset")->text(), QString(QChar(0x2039)));
        QCOMPARE(testsupport::named<QPushButton>(&panel, "EqualizerNextPreset")->text(), QString(QChar(0x203A)));
        QCOMPARE(testsupport::named<QPushButton>(&panel, "EqualizerPreviousPreset")->focusPolicy(), Qt::NoFocus);
    }

    void bandCaptions_data()
    {
        QTest::addColumn<QList<int>>("frequencies");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the ten bands") << kTenBands
                                       << cardtest::strings({"Pre", "60", "170", "310", "600", "1k", "3k", "6k", "12k",
                                                             "14k", "16k"});
        // Below 1000 the number is shown as it is. From 1000 on it is divided by 1000 and the
        // remainder dropped, not rounded: 1500 gives 1k and 31250 gives 31k.
        QTest::newRow("kilohertz drop the rest")
            << QList<int>{999, 1500, 31250} << cardtest::strings({"Pre", "999", "1k", "31k"});
    }
    void bandCaptions()
    {
        QFETCH(QList<int>, frequencies);
        QFETCH(QStringList, expected);
        EqualizerPanel panel;
        panel.resize(500, 200);
        panel.setBandFrequencies(frequencies);
        panel.show();
        QCOMPARE(captions(panel), expected);
        // The preamp has a caption in front of the bands but is not counted among the band
        // sliders, so the captions are one more than the frequencies.
        QCOMPARE(panel.bandSliders().size(), frequencies.size());
        QCOMPARE(panel.bandFrequencies(), frequencies);
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->minimum(), -20.0f);
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->maximum(), 20.0f);
    }

    void theSameBandsKeepTheirValues()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        panel.applyState(true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4);
        // The pointer is kept to tell reused sliders from new ones holding equal values: setting
        // the same frequencies must not rebuild the columns.
        EqBandSlider *first = panel.bandSliders().first();
        panel.setBandFrequencies(kTenBands);
        QCOMPARE(panel.bandSliders().first(), first);
        QCOMPARE(first->value(), 1.0f);
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->value(), 4.0f);
        // An empty list changes nothing either.
        panel.setBandFrequencies({});
        QCOMPARE(panel.bandSliders().size(), 10);

        // One more frequency makes it a different list. All columns are then rebuilt, and the
        // values set above are lost, including the preamp's 4 dB.
        QList<int> eleven = kTenBands;
        eleven.append(18000);
        panel.setBandFrequencies(eleven);
        QCOMPARE(panel.bandSliders().size(), 11);
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->value(), 0.0f);
        // The count of 12 after this loop is 11 bands plus the preamp; it searches the panel's
        // children, so an old slider kept hidden would raise it.
        for (EqBandSlider *slider : panel.bandSliders())
            QCOMPARE(slider->value(), 0.0f);
        // The old columns are gone, not only hidden.
        QCOMPARE(panel.findChildren<EqBandSlider *>().size(), 12);
    }

    void applyStateIsSilent()
    {
        EqualizerPanel panel;
        panel.setBandFrequencies(kTenBands);
        QSignalSpy enabled(&panel, &EqualizerPanel::enabledToggled);
        QSignalSpy preamp(&panel, &EqualizerPanel::preampChanged);
        QSignalSpy band(&panel, &EqualizerPanel::bandChanged);
        // One value for ten bands: the first takes 3.5 and the other nine read 0, so a short list
        // is valid input.
        panel.applyState(true, {3.5f}, -2.0f);
        QVERIFY(testsupport::named<xui::ToggleSwitch>(&panel, "EqualizerEnabled")->isChecked());
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->value(), -2.0f);
        QCOMPARE(panel.bandSliders().at(0)->value(), 3.5f);
        for (int i = 1; i < 10; ++i)
            QCOMPARE(panel.bandSliders().at(i)->value(), 0.0f);
        // Beyond ±20 dB the sliders stop; extra values are ignored.
        QList<float> many(12, 30.0f);
        // Twelve values for ten bands: the last two have no slider and are dropped. 30 stops at
        // 20, and the preamp's -45 stops at -20.
        panel.applyState(false, many, -45.0f);
        QCOMPARE(testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp")->value(), -20.0f);
        QCOMPARE(panel.bandSliders().at(9)->value(), 20.0f);
        panel.setEnabledState(true);
        QVERIFY(testsupport::named<xui::ToggleSwitch>(&panel, "EqualizerEnabled")->isChecked());
        // Counts cannot be negative, so a sum of 0 means that none of the three signals was
        // emitted.
        QCOMPARE(enabled.count() + preamp.count() + band.count(), 0);
    }

    void applyStateWithoutSliders()
    {
        EqualizerPanel panel;
        // State may arrive before the frequencies. The switch still takes it, and the values have
        // no slider to go to.
        panel.applyState(true, {1.0f}, 2.0f);
        QVERIFY(testsupport::named<xui::ToggleSwitch>(&panel, "EqualizerEnabled")->isChecked());
    }

    void presetStepping_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("start"); // set after the names
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("expected");
        QTest::newRow("next from 0") << 3 << 0 << true << 1;
        QTest::newRow("previous from 0 wraps") << 3 << 0 << false << 2;
        QTest::newRow("next from the last wraps") << 3 << 2 << true << 0;
        // Custom is index -1 and needs care when stepping back. Plain wrapping would give (-1 - 1
        // + 3) % 3 = 1, but the last preset, 2, is expected.
        QTest::newRow("next from custom") << 3 << -1 << true << 0;
        QTest::newRow("previous from custom") << 3 << -1 << false << 2;
        // With a single name the step leads back to the same index, yet the signal is still
        // expected once.
        QTest::newRow("one name, next") << 1 << 0 << true << 0;
        QTest::newRow("one name, previous") << 1 << 0 << false << 0;
    }
    void presetStepping()
    {
        QFETCH(int, names);
        QFETCH(int, start);
        QFETCH(bool, next);
        QFETCH(int, expected);
        EqualizerPanel panel;
        const QStringList all = {QStringLiteral("Default"), QStringLiteral("Rock"), QStringLiteral("Pop")};
        // The names go in before the index, because without names an index is ignored and because
        // new names turn Custom into the first preset.
        panel.setPresetNames(all.mid(0, names));
        panel.setPresetIndex(start);
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        clickButton(next ? testsupport::named<QPushButton>(&panel, "EqualizerNextPreset")
                         : testsupport::named<QPushButton>(&panel, "EqualizerPreviousPreset"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), expected);
        QCOMPARE(panel.presetIndex(), expected);
        QCOMPARE(panel.presetLabel()->text(), all.at(expected));
    }

    void customAndClamping()
    {
        EqualizerPanel panel;
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        panel.setPresetNames({QStringLiteral("Default"), QStringLiteral("Rock"), QStringLiteral("Pop")});
        panel.setPresetIndex(-1);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Custom"));
        QCOMPARE(panel.presetIndex(), -1);
        // With three names, 7 is too high and is held at the last index, 2. Only -1 stands for
        // Custom.
        panel.setPresetIndex(7);
        QCOMPARE(panel.presetIndex(), 2);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Pop"));

        // Fewer names: an index past them goes back to the first.
        panel.setPresetIndex(5);
        // The index was held at 2, which two names no longer cover. It goes back to 0 and is not
        // held at 1, the new last index.
        panel.setPresetNames({QStringLiteral("Flat"), QStringLiteral("Live")});
        QCOMPARE(panel.presetIndex(), 0);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Flat"));
        // Custom becomes the first preset too when names arrive.
        panel.setPresetIndex(-1);
        panel.setPresetNames({QStringLiteral("Flat"), QStringLiteral("Live")});
        QCOMPARE(panel.presetIndex(), 0);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Flat"));
        // Neither setting an index nor the resets caused by new names count as a choice of the
        // user, so nothing was emitted.
        QCOMPARE(selected.count(), 0);
    }

    void withoutNamesTheStepperDoesNothing()
    {
        EqualizerPanel panel;
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        clickButton(testsupport::named<QPushButton>(&panel, "EqualizerNextPreset"));
        clickButton(testsupport::named<QPushButton>(&panel, "EqualizerPreviousPreset"));
        // With an empty list there is nothing to hold the index to, so it stays at 0 and the dash
        // remains.
        panel.setPresetIndex(2);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("-"));
        QCOMPARE(panel.presetIndex(), 0);
    }

    void theUsersMovesEmit()
    {
        EqualizerPanel panel;
        panel.resize(520, 220);
        panel.setBandFrequencies(kTenBands);
        panel.show();
        // The presses below use the sliders' laid out sizes, so the panel has to be on screen
        // first. The spies come after the set-up and count just the user's moves.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy enabled(&panel, &EqualizerPanel::enabledToggled);
        QSignalSpy preamp(&panel, &EqualizerPanel::preampChanged);
        QSignalSpy band(&panel, &EqualizerPanel::bandChanged);

        // The switch changes on the press itself; no release is sent.
        QTest::mousePress(testsupport::named<xui::ToggleSwitch>(&panel, "EqualizerEnabled"), Qt::LeftButton);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().first().toBool(), true);

        EqBandSlider *third = panel.bandSliders().at(2);
        // The first track row is one step below the maximum, so the test asks for more than 19 dB
        // and not for exactly 20. On a 150 px slider, for example, it would be about 19.7.
        QTest::mousePress(third, Qt::LeftButton, {}, QPoint(third->width() / 2, third->trackRect().top()));
        QCOMPARE(band.count(), 1);
        QCOMPARE(band.first().at(0).toInt(), 2);
        QCOMPARE(band.first().at(1).toFloat(), third->value());
        QVERIFY(third->value() > 19.0f);

        EqBandSlider *pre = testsupport::named<player::EqBandSlider>(&panel, "EqualizerPreamp");
        // The last pixel of the slider lies below its track, so the value is held at the minimum.
        QTest::mousePress(pre, Qt::LeftButton, {}, QPoint(pre->width() / 2, pre->height() - 1));
        QCOMPARE(preamp.count(), 1);
        QCOMPARE(preamp.first().first().toFloat(), -20.0f);
    }

    void pressMapsRowsToDecibels_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<float>("db");
        // With the track on rows 9 to 140, 132 rows in all, a row y gives -20 + 40 * (140 - y) /
        // 132. Row 74 gives 66 / 132, exactly half, so 0 dB. Row 9 gives 131 / 132, just short of
        // the top, and +20 is reached at row 8, one above the track.
        QTest::newRow("middle row is 0 dB") << 74.0 << 0.0f;
        QTest::newRow("first track row") << 9.0 << -20.0f + 40.0f * 131.0f / 132.0f;
        QTest::newRow("just above the track") << 8.0 << 20.0f;
        QTest::newRow("top edge") << 0.0 << 20.0f;
        QTest::newRow("last track row") << 140.0 << -20.0f;
        QTest::newRow("bottom edge") << 149.0 << -20.0f;
        QTest::newRow("rounded to the nearest row") << 73.6 << 0.0f;
        // 1e12 does not fit in an int, so a position this far off must be limited, not wrapped
        // round to the wrong end.
        QTest::newRow("far below saturates") << 1e12 << -20.0f;
        QTest::newRow("far above saturates") << -1e12 << 20.0f;
    }
    void pressMapsRowsToDecibels()
    {
        QFETCH(double, y);
        QFETCH(float, db);
        Slider s;
        // 7 dB is not an expected result in the table, so each press has to change the value and
        // emit once, even where the result is 0.
        s.slider.setValue(7.0f);
        s.press(y);
        QCOMPARE(s.slider.value(), db);
        QCOMPARE(s.changed.count(), 1);
        QCOMPARE(s.changed.first().first().toFloat(), db);
    }

    void decibelsMapToRows_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<int>("y");
        QTest::newRow("+20") << 20.0f << 8;
        QTest::newRow("0") << 0.0f << 74;
        QTest::newRow("-20") << -20.0f << 140;
        // The reverse of the press mapping: y = 140 - (db + 20) * 132 / 40. For +10 that is 140 -
        // 99 = 41.
        QTest::newRow("+10") << 10.0f << 41;
    }
    void decibelsMapToRows()
    {
        QFETCH(float, db);
        QFETCH(int, y);
        Slider s;
        // The 4 px track is centred in the 26 px width, which gives x = 11. Its rows run from 9 to
        // 140, so the handle row for +20, which is 8, lies just above it.
        QCOMPARE(s.slider.trackRect(), QRect(11, 9, 4, 132));
        QCOMPARE(s.slider.valueToY(db), y);
    }

    void aCollapsedRange()
    {
        Slider s;
        // Setting the range moves the value from 0 to 5. With equal ends a proportion would divide
        // by zero, so the handle goes to the middle of the track, (9 + 140) / 2 = 74 in whole
        // numbers.
        s.slider.setRange(5.0f, 5.0f);
        QCOMPARE(s.slider.value(), 5.0f);
        QCOMPARE(s.slider.valueToY(5.0f), (9 + 140) / 2);
        // A slider too short for a track reads 0.
        s.slider.resize(26, 10);
        // The 9 px left free above and below the track are more than a height of 10 allows. The
        // answer is then a plain 0, even though that lies outside the range of 5 to 5.
        QCOMPARE(s.slider.yToValue(3), 0.0f);
    }

    void otherButtonsAndPlainMovesDoNothing()
    {
        Slider s;
        s.press(20, Qt::RightButton);
        // No button is held, so this move is a mere hover and must leave the value alone.
        QMouseEvent move(QEvent::MouseMove, QPointF(13, 20), QPointF(13, 20), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&s.slider, &move);
        QCOMPARE(s.slider.value(), 0.0f);
        QCOMPARE(s.changed.count(), 0);
        // A drag follows the pointer.
        QMouseEvent drag(QEvent::MouseMove, QPointF(13, 140), QPointF(13, 140), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // In a move event the button held shows up in buttons(), while button() is always
        // NoButton. No left press came before this, so the drag depends on the held button and not
        // on a remembered press.
        QCoreApplication::sendEvent(&s.slider, &drag);
        QCOMPARE(s.slider.value(), -20.0f);
        QCOMPARE(s.changed.count(), 1);
    }

    void theWheelStepsWholeDecibels_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("expected");
        QTest::addColumn<bool>("emits");
        // A notch is 1 dB and the result is held in the range: 19.5 + 1 is cut to 20 and still
        // emits, as the value changed. Starting from 20 nothing changes and nothing is emitted.
        QTest::newRow("up to the top") << 19.5f << 120 << 20.0f << true;
        QTest::newRow("up at the top") << 20.0f << 120 << 20.0f << false;
        // The step is added to the value as it stands, so the fraction survives: 3.25 goes to
        // 2.25, not to a whole number.
        QTest::newRow("down") << 3.25f << -120 << 2.25f << true;
        // Only a positive delta goes up, so 0 falls on the other side and lowers the value by 1
        // dB.
        QTest::newRow("a zero delta counts as down") << 0.0f << 0 << -1.0f << true;
        QTest::newRow("down at the bottom") << -20.0f << -120 << -20.0f << false;
    }
    void theWheelStepsWholeDecibels()
    {
        QFETCH(float, start);
        QFETCH(int, delta);
        QFETCH(float, expected);
        QFETCH(bool, emits);
        Slider s;
        s.slider.setValue(start);
        s.wheel(delta);
        QCOMPARE(s.slider.value(), expected);
        QCOMPARE(s.changed.count(), emits ? 1 : 0);
    }

    void setValueComparesFuzzily_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("next");
        QTest::addColumn<float>("expected");
        // The comparison is relative to the size of the values. Next to 0 even 0.000001 is a
        // change, while 5.00001 differs from 5 by two millionths of it and is dropped, leaving the
        // old value.
        QTest::newRow("a zero equals only itself") << 0.0f << 0.000001f << 0.000001f;
        QTest::newRow("a hair off 5 stays 5") << 5.0f << 5.00001f << 5.0f;
        QTest::newRow("clamped above") << 0.0f << 99.0f << 20.0f;
        QTest::newRow("clamped below") << 0.0f << -99.0f << -20.0f;
    }
    void setValueComparesFuzzily()
    {
        QFETCH(float, start);
        QFETCH(float, next);
        QFETCH(float, expected);
        Slider s;
        s.slider.setValue(start);
        s.slider.setValue(next);
        QCOMPARE(s.slider.value(), expected);
        // Set from code, the value changes without a signal, also when it has to be clamped.
        QCOMPARE(s.changed.count(), 0);
    }

    void setRangeKeepsTheValueInside()
    {
        Slider s;
        s.slider.setValue(15.0f);
        // The value is moved to the nearest end of the new range: 15 comes down to 10, and then 10
        // goes up to 12.
        s.slider.setRange(-10.0f, 10.0f);
        QCOMPARE(s.slider.value(), 10.0f);
        s.slider.setRange(12.0f, 18.0f);
        QCOMPARE(s.slider.value(), 12.0f);
        QCOMPARE(s.changed.count(), 0);
    }

    void sizeHints()
    {
        EqBandSlider slider;
        // The preferred size is the one the Slider fixture uses, so the rows worked out there are
        // those of a slider at its natural size.
        QCOMPARE(slider.sizeHint(), QSize(26, 150));
        QCOMPARE(slider.minimumSizeHint(), QSize(18, 90));
        QCOMPARE(slider.focusPolicy(), Qt::NoFocus);
        QCOMPARE(slider.cursor().shape(), Qt::PointingHandCursor);
    }

    // The accent fill runs from the 0 dB line to the handle: up for a boost,
    // down for a cut; the rest of the track stays the faint track colour.
    void theFillGrowsFromTheZeroLine_data()
    {
        QTest::addColumn<float>("db");
        QTest::newRow("boost") << 10.0f;
        QTest::newRow("cut") << -10.0f;
    }
    void theFillGrowsFromTheZeroLine()
    {
        QFETCH(float, db);
        Slider s;
        s.slider.setValue(db);
        const QImage image = playeruitest::paint(s.slider);
        const QColor accent = playeruitest::accent();
        // Column 12 is inside the track, which covers columns 11 to 14.
        const int x = 12;
        const int zero = s.slider.valueToY(0);
        const int handle = s.slider.valueToY(db);
        // For +10 dB the handle is at row 41 and the zero line at 74: the middle, 57, moved 4 px
        // towards the handle gives 53, inside the fill. For -10 dB the handle is at 107 and the
        // probe at 94.
        const int inside = (zero + handle) / 2 + (db > 0 ? -4 : 4);
        // 20 px past the zero line on the side away from the handle: row 94 for the boost and 54
        // for the cut.
        const int outside = zero + (db > 0 ? 20 : -20);
        QVERIFY(nearColour(image.pixelColor(x, inside), accent, 12));
        QVERIFY(!nearColour(image.pixelColor(x, outside), accent, 60));
        // Not being the accent is not enough, as an unpainted pixel would pass too; some track
        // colour has to be there.
        QVERIFY(image.pixelColor(x, outside).alpha() > 0);
    }

    void aLanguageSwitch()
    {
        EqualizerPanel panel;
        panel.setPresetNames({QStringLiteral("Default"), QStringLiteral("Rock")});
        panel.setPresetIndex(-1);
        // Translates the texts of the named context by putting them in brackets, so a text that
        // was looked up again can be told from one that was not.
        cardtest::MarkingTranslator translator("player::EqualizerPanel");
        QCoreApplication::installTranslator(&translator);
        // The panel rewords itself on this signal, so it is emitted while the translator is
        // installed. The labels keep those texts after the translator is removed and can be
        // checked then.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("[Custom]"));
        QList<QLabel *> labels = panel.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QStringLiteral("[Enabled]"); }));
        // Preset names are the engine's and stay as they are.
        panel.setPresetIndex(1);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(panel.presetLabel()->text(), QStringLiteral("Rock"));
    }

    // The preamp's caption is worded in the language, when built and on a switch;
    // the frequencies stay numbers.
    void thePreampCaptionFollowsTheLanguage()
    {
        EqualizerPanel panel;
        panel.resize(500, 200);
        panel.setBandFrequencies({60, 1000});
        panel.show();
        QCOMPARE(captions(panel), cardtest::strings({"Pre", "60", "1k"}));
        cardtest::MarkingTranslator translator("player::EqualizerPanel");
        QCoreApplication::installTranslator(&translator);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(captions(panel), cardtest::strings({"[Pre]", "60", "1k"}));
        // A new list rebuilds the columns while the translator is installed, which covers the
        // caption as built and not just as reworded by the signal.
        panel.setBandFrequencies({60, 170, 1000});
        QCOMPARE(captions(panel), cardtest::strings({"[Pre]", "60", "170", "1k"}));
        QCoreApplication::removeTranslator(&translator);
        // Looked up again without the translator, the caption returns to its source text.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(captions(panel).first(), QStringLiteral("Pre"));
    }
};

// The generated .moc code comes after the class for the same reason as in any test whose Q_OBJECT
// class lives in a .cpp file: it refers to the complete class.
QTEST_MAIN(TestEqualizerPanel)
#include "tst_equalizerpanel.moc"
