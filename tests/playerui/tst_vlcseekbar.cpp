/*
 * Tests VlcSeekBar through its public calls and signals, with pointer and wheel input and with
 * pixels read from painted images. A bare bar serves where values or drawing are enough, a bar
 * inside an event-recording parent where input must travel on, and a HoverHost where the pointer
 * must enter and leave. Timers and animations are found among the bar's child objects and driven
 * by hand, so no test waits out the hold or the fade. The tests share the pointer, the theme and
 * the animation switch, which init and cleanup set back around every run.
 */
#include <cmath>
#include <limits>

#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "backdrop.h"
#include "playeruitest.h"
#include "player/ui/base/vlcseekbar.h"
#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

using player::VlcSeekBar;
using playeruitest::colour;
using playeruitest::paint;
using testsupport::nearColour;
using Parent = playeruitest::InputRecorder;

namespace {

// Bad numbers for the tables of setPosition and setDuration. Plain clamping would not do for them:
// comparisons with NaN are false, and an infinite position would end up at 600 instead of the 0
// that is expected.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Finds the hold timer by its object name, so renaming that object breaks the tests here. The
// result is null when there is no such child; the first test checks for that and the others rely
// on it.
QTimer *hoverTimerOf(VlcSeekBar &bar)
{
    return bar.findChild<QTimer *>(QStringLiteral("hoverTimer"));
}

// Looks through the bar's children at any depth and returns the first animation that drives the
// given property. The names are compared by content, and null means that no animation drives it.
QPropertyAnimation *animationOf(VlcSeekBar &bar, const char *property)
{
    const QList<QPropertyAnimation *> animations = bar.findChildren<QPropertyAnimation *>();
    for (QPropertyAnimation *animation : animations)
        if (animation->propertyName() == property)
            return animation;
    return nullptr;
}

void tick(QTimer *timer)
{
    // QTimer's timeout signal is private to the class and cannot be emitted from here, so it is
    // raised by name. The direct connection runs the connected slots before tick returns, which
    // lets a test check their effect on its next line.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Sends one wheel event to the middle of the widget. The angle is in eighths of a degree, 120 for
// a usual notch; the pixel delta is left null, so a receiver has only the angle to go by.
void sendWheel(QWidget *widget, QPoint angleDelta)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As from the window system: only such wheel events travel on to the
    // parent, and sendEvent would take the mark off again.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// A window with room above the bar, so that hovering and leaving are real
// pointer moves of the platform.
struct HoverHost {
    QWidget window;
    // Owned by the window as its Qt parent, so the host needs no destructor. Deleting the bar
    // earlier is allowed, because a widget takes itself off its parent's list of children.
    VlcSeekBar *bar = nullptr;

    HoverHost()
    {
        playeruitest::parkPointer();
        window.resize(400, 200);
        bar = new VlcSeekBar(&window);
        // Bar and window coordinates differ by (100, 150): the bar's point (100, 10) is (200, 160)
        // in the window, and the point (20, 20) used for leaving lies well clear of the bar.
        bar->setGeometry(100, 150, 200, 20);
        bar->setDuration(600);
        window.show();
    }
    // Exposed, with the pointer inside the window but off the bar.
    bool exposed()
    {
        // Pointer moves need a window on the screen, so the wait comes first. A timeout gives
        // false, which the callers' QVERIFY turns into a failed test before anything is measured.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        leave();
        return !bar->isHovered();
    }
    // The coordinates are the bar's own. The default x of 100 is the middle of the groove and
    // stands for 300 s whether the margin is 9 px or 10 px, since 91/182 and 90/180 are both one
    // half.
    void hover(int x = 100) { QTest::mouseMove(bar, QPoint(x, 10)); }
    void leave() { QTest::mouseMove(&window, QPoint(20, 20)); }
    QLabel *tip() { return window.findChild<QLabel *>(QStringLiteral("SeekHoverTip")); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name without that ending, which then runs once for each row,
// with init and cleanup around every row.
class TestVlcSeekBar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }
    void init() { playeruitest::parkPointer(); }
    void cleanup()
    {
        // A failed check returns from its test at once, so a test that turns instant animations
        // off cannot be relied on to turn them on again. Doing it here keeps the next test from
        // starting with running animations.
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("dark"));
    }

    void aNewBarWaitsForADuration()
    {
        VlcSeekBar bar;
        // Without a duration there is nothing to seek in, so the bar starts disabled; setDuration
        // enables it.
        QVERIFY(!bar.isEnabled());
        QCOMPARE(bar.sizeHint(), QSize(200, 20));
        QCOMPARE(bar.minimumSizeHint(), QSize(100, 16));
        QCOMPARE(bar.minimumHeight(), 16);
        QCOMPARE(bar.focusPolicy(), Qt::WheelFocus);
        QVERIFY(bar.hasMouseTracking());
        QVERIFY(bar.testAttribute(Qt::WA_Hover));
        QVERIFY(!bar.autoFillBackground());
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(bar.trackThickness(), 5.0);
        QCOMPARE(bar.handleOpacity(), 0.0);
        // -1 stands for no pointer over the bar, as 0 would be a real position at its left edge.
        QCOMPARE(bar.hoverX(), -1);
        QCOMPARE(bar.mode(), 0);

        // The later tests look these two animations up by the same names and step them to times
        // chosen from these durations, so a changed duration here means changed times there.
        QPropertyAnimation *thickness = animationOf(bar, "trackThickness");
        QPropertyAnimation *opacity = animationOf(bar, "handleOpacity");
        QVERIFY(thickness && opacity);
        QCOMPARE(thickness->duration(), 160);
        QCOMPARE(opacity->duration(), 280);
        QCOMPARE(thickness->easingCurve().type(), QEasingCurve::OutCubic);
        QCOMPARE(opacity->easingCurve().type(), QEasingCurve::OutCubic);
        QTimer *hold = hoverTimerOf(bar);
        QVERIFY(hold);
        QVERIFY(hold->isSingleShot());
        QCOMPARE(hold->interval(), 1200);
    }

    void setPosition_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("position");
        QTest::newRow("negative is 0") << 600.0 << -5.0 << 0.0;
        QTest::newRow("beyond the end is the end") << 600.0 << 700.0 << 600.0;
        // With a duration of 0 there is no end to clamp to, so a position that arrives before its
        // duration is kept as it is.
        QTest::newRow("without a duration kept") << 0.0 << 700.0 << 700.0;
        QTest::newRow("inside") << 600.0 << 42.5 << 42.5;
        QTest::newRow("not a number is 0") << 600.0 << kNaN << 0.0;
        QTest::newRow("infinite is 0") << 600.0 << kInf << 0.0;
    }
    void setPosition()
    {
        QFETCH(double, duration);
        QFETCH(double, value);
        QFETCH(double, position);
        VlcSeekBar bar;
        bar.setDuration(duration);
        // A position set by code must stay silent. sliderMoved tells of the user's own moves, and
        // an owner that seeks on it would otherwise seek on its own position updates.
        QSignalSpy moved(&bar, &VlcSeekBar::sliderMoved);
        bar.setPosition(value);
        QCOMPARE(bar.position(), position);
        QCOMPARE(moved.count(), 0);
    }

    void setDuration_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("duration");
        QTest::newRow("positive") << 600.0 << 600.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("negative is 0") << -3.0 << 0.0;
        QTest::newRow("not a number is 0") << kNaN << 0.0;
        QTest::newRow("infinite is 0") << kInf << 0.0;
    }
    void setDuration()
    {
        QFETCH(double, value);
        QFETCH(double, duration);
        VlcSeekBar bar;
        // Starts from another valid duration, so that a bad value which is merely ignored shows up
        // as 123 instead of the expected 0.
        bar.setDuration(123);
        bar.setDuration(value);
        QCOMPARE(bar.duration(), duration);
        QCOMPARE(bar.isEnabled(), duration > 0);
    }

    void nearlyEqualValuesDoNotRepaint()
    {
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        bar.setPosition(100);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Whatever showing the window left to paint is painted now.
        bar.repaint();
        // repaint paints at once, and this call delivers what is still queued. The counter is
        // created only afterwards, so that it counts none of the painting caused by showing the
        // window.
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&bar);
        // Both steps differ from the present value by one part in 10^13, as rounding might. The
        // opacity is set to the very 0.0 it already has, the case in which a relative comparison
        // has no scale to work with.
        bar.setPosition(100.0 + 1e-11);
        bar.setTrackThickness(5.0 * (1 + 1e-13));
        bar.setHandleOpacity(0.0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        // QCOMPARE compares doubles with a tolerance, so this holds whether the tiny step was
        // stored or dropped; the paint count above is the strict check.
        QCOMPARE(bar.position(), 100.0);
        // The counter-check: a real change of thickness does paint, so the zero before was not due
        // to a counter that sees nothing.
        bar.setTrackThickness(6.0);
        QTRY_COMPARE(paints.count, 1);
    }

    // The x of a value is its place along the groove, kept one handle radius away from either end.
    // At rest 0 s gives 9 + 7 = 16, 600 s gives 191 - 7 = 184, and 300 s gives 9 + 182 / 2 = 100.
    void positionToX_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("level");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("x");
        // Seek mode at rest: handle radius 7, margin 9, groove 9..191.
        QTest::newRow("start keeps the handle inside") << 200 << false << 0.0 << 600.0 << 0.0 << 16;
        QTest::newRow("end keeps the handle inside") << 200 << false << 0.0 << 600.0 << 600.0 << 184;
        QTest::newRow("middle") << 200 << false << 0.0 << 600.0 << 300.0 << 100;
        QTest::newRow("no duration is the groove's left") << 200 << false << 0.0 << 0.0 << 300.0 << 9;
        // Handle shown: radius 8, margin 10, groove 10..190.
        QTest::newRow("shown handle, start") << 200 << false << 1.0 << 600.0 << 0.0 << 18;
        QTest::newRow("shown handle, middle") << 200 << false << 1.0 << 600.0 << 300.0 << 100;
        // Level mode: margin 3, groove 3..95.
        QTest::newRow("level 0") << 98 << true << 0.0 << 125.0 << 0.0 << 10;
        // The groove is 92 px wide, so 100 of 125 lies at 3 + 73.6 = 76.6, rounded to 77. That is
        // inside the handle's limits of 10 and 88, which the two neighbouring rows hit.
        QTest::newRow("level 100") << 98 << true << 0.0 << 125.0 << 100.0 << 77;
        QTest::newRow("level 125") << 98 << true << 0.0 << 125.0 << 125.0 << 88;
    }
    void positionToX()
    {
        QFETCH(int, width);
        QFETCH(bool, level);
        QFETCH(double, opacity);
        QFETCH(double, duration);
        QFETCH(double, value);
        QFETCH(int, x);
        VlcSeekBar bar;
        bar.resize(width, 20);
        if (level)
            bar.setLevelRange(int(duration), 0);
        else
            bar.setDuration(duration);
        // Margin and radius both depend on the opacity, so it has to be set before positionToX is
        // asked.
        bar.setHandleOpacity(opacity);
        QCOMPARE(bar.positionToX(value), x);
    }

    // Reading a value from an x uses the whole groove without keeping room for the handle: x 100
    // gives (100 - 9) / 182 * 600 = 300, and anything outside 9..191 is clamped. Near the ends
    // this is therefore no exact inverse of positionToX, which puts 0 s at 16 although 9 already
    // reads as 0.
    void valueForX_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("value");
        QTest::newRow("left of the groove") << 0.0 << 0.0;
        QTest::newRow("groove start") << 9.0 << 0.0;
        QTest::newRow("middle") << 100.0 << 300.0;
        QTest::newRow("groove end") << 191.0 << 600.0;
        QTest::newRow("right of the groove") << 250.0 << 600.0;
    }
    void valueForX()
    {
        QFETCH(double, x);
        QFETCH(double, value);
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        QCOMPARE(bar.valueForX(x), value);
    }

    void aPressWithoutDurationReachesTheParent()
    {
        Parent parent;
        parent.resize(300, 60);
        auto *bar = new VlcSeekBar(&parent);
        bar->setGeometry(50, 20, 200, 20);
        QSignalSpy moved(bar, &VlcSeekBar::sliderMoved);
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(100, 10));
        // The press has to arrive at the parent exactly once and must start no drag on the way.
        QCOMPARE(parent.presses, 1);
        QCOMPARE(moved.count(), 0);
        QVERIFY(!bar->isDragging());

        // A right button on a bar with a duration goes on to the parent too.
        bar->setDuration(600);
        QTest::mousePress(bar, Qt::RightButton, {}, QPoint(100, 10));
        QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(100, 10));
        // The counter runs on from the first half of the test, so 2 means one further press.
        QCOMPARE(parent.presses, 2);
        QCOMPARE(moved.count(), 0);
    }

    void draggingEmitsMovesThenTheRelease()
    {
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        bar.setPosition(30);
        QSignalSpy moved(&bar, &VlcSeekBar::sliderMoved);
        QSignalSpy released(&bar, &VlcSeekBar::sliderReleased);

        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(bar.isDragging());
        // The press alone already seeks to the point that was hit; no movement is needed for the
        // first sliderMoved.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toDouble(), 300.0);
        // Animations are instant here, so handle and groove have reached their full size as soon
        // as the press returns.
        QCOMPARE(bar.handleOpacity(), 1.0);
        QCOMPARE(bar.trackThickness(), 8.0);

        QTest::mouseMove(&bar, QPoint(55, 10));
        QCOMPARE(moved.count(), 2);
        // The shown handle has moved the groove to 10..190, so x 55 means 45 / 180 * 600 = 150 s.
        // Asking the bar itself keeps the test in step with the margin that applies at this
        // moment.
        QCOMPARE(moved.at(1).at(0).toDouble(), bar.valueForX(55));
        QCOMPARE(bar.hoverX(), 55);
        // The player's position updates do not move the value under the pointer.
        bar.setPosition(31);
        // x 260 lies beyond the 200 px bar and is clamped to the end. That this move has index 2
        // also shows that setPosition(31) emitted nothing.
        QTest::mouseMove(&bar, QPoint(260, 10));
        QCOMPARE(moved.at(2).at(0).toDouble(), 600.0);
        QCOMPARE(released.count(), 0);

        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(260, 10));
        QVERIFY(!bar.isDragging());
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toDouble(), 600.0);
        QCOMPARE(bar.position(), 600.0);
        // Still three: the release reports the final value through sliderReleased alone and adds
        // no further move.
        QCOMPARE(moved.count(), 3);
    }

    // Hover and drag are merged into one state. Entering reports true, a click while hovering adds
    // nothing, and leaving reports false, which makes two signals for the whole visit.
    void interactionIsReportedOnceForHoverAndDrag()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        QSignalSpy interaction(host.bar, &VlcSeekBar::interactionChanged);
        host.hover();
        QVERIFY(host.bar->isHovered());
        QCOMPARE(interaction.count(), 1);
        QCOMPARE(interaction.at(0).at(0).toBool(), true);

        QTest::mousePress(host.bar, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseRelease(host.bar, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(interaction.count(), 1); // still over the bar
        // The hold before the fade must not begin while the pointer is still over the bar,
        // although the drag has ended.
        QVERIFY(!hoverTimerOf(*host.bar)->isActive());

        host.leave();
        QVERIFY(!host.bar->isHovered());
        QCOMPARE(interaction.count(), 2);
        QCOMPARE(interaction.at(1).at(0).toBool(), false);
        QCOMPARE(host.bar->hoverX(), -1);
        QCOMPARE(host.bar->trackThickness(), 5.0);
    }

    void aDragThatEndsOutsideEndsTheInteraction()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        QSignalSpy interaction(host.bar, &VlcSeekBar::interactionChanged);
        host.hover();
        QTest::mousePress(host.bar, Qt::LeftButton, {}, QPoint(100, 10));
        // In window coordinates this is (220, 110), outside the bar but inside the window. The
        // button is still down, so the drag keeps the interaction open and the count stays at 1.
        QTest::mouseMove(host.bar, QPoint(120, -40));
        QCOMPARE(interaction.count(), 1);
        QTest::mouseRelease(host.bar, Qt::LeftButton, {}, QPoint(120, -40));
        QCOMPARE(interaction.count(), 2);
        QCOMPARE(interaction.at(1).at(0).toBool(), false);
        // The release outside takes the place of leaving the bar: it ends the interaction and
        // starts the hold. Moving further away afterwards must not report the end a second time.
        QVERIFY(hoverTimerOf(*host.bar)->isActive());
        host.leave();
        QCOMPARE(interaction.count(), 2);
    }

    void theHandleStaysAWhileAfterLeaving()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        QTimer *hold = hoverTimerOf(*host.bar);
        host.hover();
        QCOMPARE(host.bar->handleOpacity(), 1.0);
        host.leave();
        QVERIFY(hold->isActive());
        // Leaving alone does not hide the handle; it stays fully shown until the hold timer fires.
        QCOMPARE(host.bar->handleOpacity(), 1.0);

        // Back within the hold: the fade is called off.
        host.hover();
        QVERIFY(!hold->isActive());
        host.leave();
        QVERIFY(hold->isActive());

        // The hold runs out: the handle fades over 280 ms.
        xui::setAnimationsInstant(false);
        // Fires the hold by hand instead of waiting 1200 ms. Animations were switched to real time
        // just before, as an instant fade would leave no running state to look at.
        tick(hold);
        QPropertyAnimation *fade = animationOf(*host.bar, "handleOpacity");
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        QCOMPARE(fade->startValue().toDouble(), 1.0);
        QCOMPARE(fade->endValue().toDouble(), 0.0);
        // Jumps to half of the 280 ms, so the value in between is checked without depending on the
        // speed of the machine.
        fade->setCurrentTime(140);
        QVERIFY(host.bar->handleOpacity() > 0.0 && host.bar->handleOpacity() < 1.0);
        fade->setCurrentTime(280);
        QCOMPARE(host.bar->handleOpacity(), 0.0);
    }

    void animationsRunFromWhereTheyStand()
    {
        xui::setAnimationsInstant(false);
        HoverHost host;
        QVERIFY(host.exposed());
        QPropertyAnimation *grow = animationOf(*host.bar, "trackThickness");
        host.hover();
        QCOMPARE(grow->state(), QAbstractAnimation::Running);
        grow->setCurrentTime(80);
        // After 80 of 160 ms the OutCubic curve has covered 1 - 0.5^3 = 0.875 of the way, about
        // 7.6 px between 5 and 8. The test asks only for a value strictly in between.
        const double halfway = host.bar->trackThickness();
        QVERIFY(halfway > 5.0 && halfway < 8.0);
        host.leave();
        // The way back starts from the thickness reached so far. Starting from the full 8 px would
        // make the groove jump when the pointer leaves early.
        QCOMPARE(grow->startValue().toDouble(), halfway);
        QCOMPARE(grow->endValue().toDouble(), 5.0);
    }

    // One wheel event changes the level by 2, whatever the size of its angle: 15 moves 50 to 52
    // just as 120 does. The result is clamped, so 124 + 2 ends at 125 and 1 - 2 at 0.
    void wheel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("result");
        QTest::newRow("up stops at the top") << 124 << 120 << 125.0;
        QTest::newRow("up") << 50 << 120 << 52.0;
        QTest::newRow("down") << 50 << -120 << 48.0;
        QTest::newRow("down stops at 0") << 1 << -120 << 0.0;
        QTest::newRow("a fine notch is a step") << 50 << 15 << 52.0;
    }
    void wheel()
    {
        QFETCH(int, value);
        QFETCH(int, delta);
        QFETCH(double, result);
        Parent parent;
        auto *bar = new VlcSeekBar(&parent);
        bar->setLevelRange(125, value);
        bar->resize(98, 20);
        QSignalSpy moved(bar, &VlcSeekBar::sliderMoved);
        QSignalSpy released(bar, &VlcSeekBar::sliderReleased);
        bool movedFirst = false;
        // Notes how many moves had been seen when the release arrived. A release emitted first
        // would find a count of 0 and leave the flag false, which the two signal counts alone
        // could not show.
        connect(bar, &VlcSeekBar::sliderReleased, this, [&] { movedFirst = moved.count() == 1; });
        sendWheel(bar, QPoint(0, delta));
        QCOMPARE(bar->position(), result);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toDouble(), result);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toDouble(), result);
        QVERIFY(movedFirst);
        // The bar has used the event, so it must not also scroll whatever lies around it.
        QCOMPARE(parent.wheels, 0);
    }

    // The bar takes vertical wheel turns in level mode and nothing else, so that a page holding a
    // seek bar still scrolls under the pointer.
    void theWheelIsLeftToTheParent_data()
    {
        QTest::addColumn<bool>("level");
        QTest::addColumn<QPoint>("delta");
        QTest::newRow("seek mode") << false << QPoint(0, 120);
        QTest::newRow("sideways in level mode") << true << QPoint(120, 0);
    }
    void theWheelIsLeftToTheParent()
    {
        QFETCH(bool, level);
        QFETCH(QPoint, delta);
        Parent parent;
        auto *bar = new VlcSeekBar(&parent);
        bar->resize(98, 20);
        if (level)
            bar->setLevelRange(125, 50);
        else
            bar->setDuration(600);
        QSignalSpy moved(bar, &VlcSeekBar::sliderMoved);
        sendWheel(bar, delta);
        QCOMPARE(parent.wheels, 1);
        QCOMPARE(moved.count(), 0);
        // 50 is the level set above; the timeline was never given a position and still stands at
        // 0.
        QCOMPARE(bar->position(), level ? 50.0 : 0.0);
    }

    void setLevelRange_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::newRow("volume") << 125 << 100 << 125.0 << 100.0;
        QTest::newRow("value above the range") << 125 << 200 << 125.0 << 125.0;
        QTest::newRow("negative value") << 125 << -4 << 125.0 << 0.0;
        // A maximum of 0 would leave no range to divide by, so it becomes 1, and the value 5 is
        // then clamped to that 1.
        QTest::newRow("empty range is 1") << 0 << 5 << 1.0 << 1.0;
    }
    void setLevelRange()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(double, duration);
        QFETCH(double, position);
        VlcSeekBar bar;
        // Chapters are set first, so that the switch to level mode has something to clear.
        bar.setChapters({10, 20});
        bar.setLevelRange(maximum, value);
        QCOMPARE(bar.mode(), 1);
        QCOMPARE(bar.duration(), duration);
        QCOMPARE(bar.position(), position);
        QVERIFY(bar.isEnabled());
        QVERIFY(bar.chapters().isEmpty());
    }

    // Once a bar shows a level, calls meant for the timeline leave it alone: neither the new
    // duration nor the reset may change its range, its value or its enabled state.
    void theLevelModeStays()
    {
        VlcSeekBar bar;
        bar.setLevelRange(125, 100);
        bar.setDuration(600);
        QCOMPARE(bar.duration(), 125.0);
        bar.resetPlayback();
        QCOMPARE(bar.duration(), 125.0);
        QCOMPARE(bar.position(), 100.0);
        QVERIFY(bar.isEnabled());
    }

    void resetPlaybackReturnsToTheEmptyTimeline()
    {
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        bar.setPosition(300);
        bar.setChapters({60, 120});
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(60, 10));
        QTest::mouseMove(&bar, QPoint(70, 10));
        // Starts the hold by hand, so that the reset meets a running timer, a drag and a known
        // pointer position all at once.
        hoverTimerOf(bar)->start();
        bar.resetPlayback();
        QVERIFY(!bar.isDragging());
        QCOMPARE(bar.position(), 0.0);
        QCOMPARE(bar.duration(), 0.0);
        QCOMPARE(bar.hoverX(), -1);
        QVERIFY(!bar.isEnabled());
        QVERIFY(!hoverTimerOf(bar)->isActive());
        // A release after the reset is no longer a seek.
        QSignalSpy released(&bar, &VlcSeekBar::sliderReleased);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(70, 10));
        QCOMPARE(released.count(), 0);
    }

    void theLiveLookHasAnArrowCursor()
    {
        VlcSeekBar bar;
        bar.setLive(true);
        QVERIFY(bar.isLive());
        QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
        bar.setLive(false);
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
    }

    void theFillIsTheAccentAndTheGrooveTheTrack()
    {
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        bar.setPosition(300);
        const QImage image = paint(bar);
        // Position 300 of 600 fills the left half, so x 50 lies in the fill and x 150 in the bare
        // groove, both on the middle row.
        QVERIFY(nearColour(image.pixelColor(50, 10), playeruitest::accent()));
        QCOMPARE(image.pixelColor(50, 10).alpha(), 255);
        const QColor groove = image.pixelColor(150, 10);
        // The groove is white at alpha 0x33, which is 51 of 255. Colour and alpha are checked
        // apart because the image has no background behind the groove.
        QCOMPARE(groove.alpha(), 0x33);
        QVERIFY(nearColour(QColor(groove.red(), groove.green(), groove.blue()), Qt::white));
        // The groove is 5 px thick at rest.
        int rows = 0;
        for (int y = 0; y < 20; ++y)
            rows += image.pixelColor(150, y).alpha() > 10 ? 1 : 0;
        QCOMPARE(rows, 5);
    }

    // With nothing played yet the groove is drawn at alpha 28 instead of 51, even when a duration
    // is known. A live bar has no duration either but keeps the normal groove.
    void anEmptyTimelineIsFaintButLiveIsNot_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("alpha");
        QTest::newRow("no duration") << false << 0.0 << 28;
        QTest::newRow("at the start") << false << 600.0 << 28;
        QTest::newRow("live") << true << 0.0 << 0x33;
    }
    void anEmptyTimelineIsFaintButLiveIsNot()
    {
        QFETCH(bool, live);
        QFETCH(double, duration);
        QFETCH(int, alpha);
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(duration);
        bar.setLive(live);
        QCOMPARE(paint(bar).pixelColor(100, 10).alpha(), alpha);
    }

    void theHandleAndTheChapterMarks()
    {
        VlcSeekBar bar;
        bar.resize(200, 20);
        bar.setDuration(600);
        bar.setPosition(300);
        bar.setHandleOpacity(1.0);
        bar.setChapters({450});
        const QImage image = paint(bar);
        QVERIFY(nearColour(image.pixelColor(bar.positionToX(300), 10), colour(theme::current()->sliderHandle)));
        // The mark at 450 s rises 2 px from the bottom row of the 5 px groove
        // (rows 7 to 11) and leaves its top row alone.
        const int x = 10 + int(180 * 450.0 / 600);
        // x is 10 + 135 = 145, counted with the 10 px margin of the shown handle. The bare groove
        // 6 px further right is the measure for both the marked bottom row and the untouched top
        // row.
        QVERIFY(image.pixelColor(x, 11).alpha() > image.pixelColor(x + 6, 11).alpha());
        QCOMPARE(image.pixelColor(x, 7).alpha(), image.pixelColor(x + 6, 7).alpha());
    }

    void hoveringShowsTheTimeUnderThePointer()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        host.hover(100);
        QLabel *tip = host.tip();
        QVERIFY(tip);
        QVERIFY(tip->isVisible());
        // x 100 stands for 300 s, which the default text writes as minutes and seconds.
        QCOMPARE(tip->text(), QStringLiteral("05:00"));
        QCOMPARE(host.bar->hoverTipText(), QStringLiteral("05:00"));
        // Above the bar, centred over the pointer's time.
        const QRect bar = host.bar->geometry();
        QVERIFY(tip->geometry().bottom() < bar.top() + 6);
        QVERIFY(qAbs(tip->geometry().center().x() - (bar.left() + host.bar->positionToX(300))) <= 1);

        // Pressing turns the tip off; the player shows its own bubble while dragging.
        QTest::mousePress(host.bar, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(!tip->isVisible());
        QTest::mouseRelease(host.bar, Qt::LeftButton, {}, QPoint(100, 10));
        host.hover(150);
        QVERIFY(tip->isVisible());
        host.leave();
        QVERIFY(!tip->isVisible());
        QVERIFY(host.bar->hoverTipText().isEmpty());
    }

    void theTipFollowsTheOwnersText()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        // The provider gets the time under the pointer in seconds and its text is shown unchanged:
        // 600 - 300 gives "-300".
        host.bar->setHoverTextProvider([](double seconds) { return QStringLiteral("-%1").arg(600 - seconds); });
        host.hover(100);
        QCOMPARE(host.bar->hoverTipText(), QStringLiteral("-300"));
    }

    void noTipWithoutATimeline()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        host.bar->setDuration(0);
        host.hover(100);
        QVERIFY(host.bar->hoverTipText().isEmpty());
        host.bar->setLevelRange(125, 50);
        // Another x than before, so that the pointer really moves and the bar has to decide about
        // the tip again.
        host.hover(120);
        QVERIFY(host.bar->hoverTipText().isEmpty());
    }

    void theTipGoesWithTheBar()
    {
        // On the heap, because the bar has to go while its window still lives. The QPointer turns
        // null when the label is destroyed, so it shows that the tip went with the bar and not
        // later with the window.
        auto *host = new HoverHost;
        QVERIFY(host->exposed());
        host->hover(100);
        QPointer<QLabel> tip = host->tip();
        QVERIFY(tip);
        delete host->bar;
        QVERIFY(!tip);
        delete host;
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(360, 200);
        auto *layout = new QVBoxLayout(&backdrop);
        layout->setContentsMargins(16, 16, 16, 16);
        auto *rest = new VlcSeekBar;
        rest->setDuration(600);
        rest->setPosition(200);
        rest->setChapters({120, 420});
        auto *hovered = new VlcSeekBar;
        hovered->setDuration(600);
        hovered->setPosition(400);
        hovered->setTrackThickness(8);
        hovered->setHandleOpacity(1);
        auto *live = new VlcSeekBar;
        live->setLive(true);
        auto *level = new VlcSeekBar;
        level->setLevelRange(125, 100);
        level->setFixedSize(98, 20);
        // The bars were made without a parent; adding them to the layout hands them to the
        // backdrop, which deletes them.
        for (QWidget *bar : {static_cast<QWidget *>(rest), static_cast<QWidget *>(hovered),
                             static_cast<QWidget *>(live), static_cast<QWidget *>(level)})
            layout->addWidget(bar);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, QStringLiteral("seekbars"));
        // The player's own colours are the same in light and dark; only the
        // accent fill takes the theme's accent set.
        const QPoint grooveOfTheLiveBar = live->geometry().center();
        // The bar's geometry is in the backdrop's coordinates, so its centre can be used directly
        // as a pixel of both grabs.
        QCOMPARE(grabs.light.pixelColor(grooveOfTheLiveBar), grabs.dark.pixelColor(grooveOfTheLiveBar));
    }

    void grabTheTip()
    {
        HoverHost host;
        QVERIFY(host.exposed());
        // A child added to a window that is already visible stays hidden until it is shown, and it
        // would lie on top of the bar if it were not lowered.
        auto *backdrop = new Backdrop(&host.window);
        backdrop->setGeometry(host.window.rect());
        backdrop->lower();
        backdrop->show();
        host.bar->setPosition(120);
        host.hover(140);
        QVERIFY(host.tip()->isVisible());
        testsupport::saveGrabs(&host.window, QStringLiteral("hovertip"));
    }
};

// The widgets need a full QApplication, which this macro creates. The generated moc code is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestVlcSeekBar)
#include "tst_vlcseekbar.moc"
