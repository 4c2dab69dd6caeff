/*
 * Checks the state, signals, sliding knob, mouse handling and painting of ToggleSwitch. Animations
 * run for real by default, but the tests set the time of the switch's own QVariantAnimation, so a
 * knob position follows from the easing curve and not from the clock. Painting is checked by
 * rendering a switch into a transparent image and comparing single pixels with colours computed
 * from the current theme. The theme and the instant-animation flag are global, and cleanup puts
 * both back after each test.
 */
#include <functional>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/toggleswitch.h"

using testsupport::nearColour;

namespace {

using testsupport::c;

// Looked up on each call, so the value follows the latest applyTheme.
QColor trackOff()
{
    return c(theme::current()->toggleTrackOff);
}

QColor trackOn()
{
    return c(theme::current()->accent(theme::currentScheme()).base);
}

// Straight line per channel: t 0 gives off and t 1 gives on. With red going from 0.8 to 0.2, t
// 0.875 gives 0.8 - 0.525 = 0.275.
QColor blend(const QColor &off, const QColor &on, double t)
{
    return QColor::fromRgbF(float(off.redF() + (on.redF() - off.redF()) * t),
                            float(off.greenF() + (on.greenF() - off.greenF()) * t),
                            float(off.blueF() + (on.blueF() - off.blueF()) * t));
}

// Gives access to the switch's internal animation, found as a child object, so that tests can set
// its time. Null if there is none, which construction() rules out.
QVariantAnimation *knobAnimation(xui::ToggleSwitch &toggle)
{
    return toggle.findChild<QVariantAnimation *>();
}

// Leaves out DrawWindowBackground, so whatever the switch does not paint itself stays transparent
// and its alpha can be tested.
QImage toggleswitchRendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill the corner checks would read garbage.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() reads premultiplied data as it is stored: unpremultiply first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Records the presses that reach it, and the paints of its children.
class Parent : public QWidget {
public:
    // Counts the presses the switch passed on.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

// Each test builds its own switch, off at first. The 36x20 size, the 180 ms and the out-cubic
// curve checked in construction() are what the pixel positions and times in the other tests are
// derived from.
class TestToggleSwitch : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Also runs after a failed test, so a dark theme or instant animations cannot carry over into
    // the next one.
    void cleanup()
    {
        xui::setAnimationsInstant(false);
        theme::applyTheme(QStringLiteral("light"));
    }

    void construction()
    {
        xui::ToggleSwitch toggle;
        QCOMPARE(toggle.size(), QSize(36, 20));
        // Minimum and maximum are equal, so no layout can stretch or squeeze the switch.
        QCOMPARE(toggle.minimumSize(), QSize(36, 20));
        QCOMPARE(toggle.maximumSize(), QSize(36, 20));
        QCOMPARE(toggle.sizeHint(), QSize(36, 20));
        QCOMPARE(toggle.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(toggle.focusPolicy(), Qt::NoFocus);
        QVERIFY(!toggle.isChecked());
        QCOMPARE(toggle.knobPosition(), 0.0);
        QVariantAnimation *animation = knobAnimation(toggle);
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 180);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
    }

    // Covers setting the same value again too, which must stay just as silent.
    void setCheckedIsSilentAndInstant_data()
    {
        QTest::addColumn<bool>("from");
        QTest::addColumn<bool>("to");
        QTest::newRow("off to on") << false << true;
        QTest::newRow("on to off") << true << false;
        QTest::newRow("on to on") << true << true;
        QTest::newRow("off to off") << false << false;
    }
    void setCheckedIsSilentAndInstant()
    {
        QFETCH(bool, from);
        QFETCH(bool, to);
        xui::ToggleSwitch toggle;
        toggle.setChecked(from);
        // Attached after the starting state is set, so only the second setChecked could be
        // counted.
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        toggle.setChecked(to);
        QCOMPARE(toggle.isChecked(), to);
        QCOMPARE(toggle.knobPosition(), to ? 1.0 : 0.0);
        QCOMPARE(knobAnimation(toggle)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(toggled.count(), 0);
    }

    void userToggleSlidesAndEmitsAtTheStart()
    {
        xui::ToggleSwitch toggle;
        QVariantAnimation *animation = knobAnimation(toggle);
        // -1 means the handler never ran; 0.0 would not do, as it is the value expected.
        double knobAtSignal = -1;
        bool runningAtSignal = false;
        // Samples the switch during the emission: the slide must already be running while the knob
        // still sits at its old end.
        connect(&toggle, &xui::ToggleSwitch::toggled, this, [&](bool) {
            knobAtSignal = toggle.knobPosition();
            runningAtSignal = animation->state() == QAbstractAnimation::Running;
        });
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        toggle.setCheckedAnimated(true);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        QVERIFY(toggle.isChecked());
        QCOMPARE(knobAtSignal, 0.0);
        QVERIFY(runningAtSignal);

        // The test drives the slide: half-way in time is 7/8 of the way with an out-cubic curve.
        animation->setCurrentTime(90);
        // Out-cubic is 1 - (1 - x)^3, so at x = 90/180 the knob is at 1 - 0.125 = 0.875.
        QCOMPARE(toggle.knobPosition(), 0.875);
        animation->setCurrentTime(180);
        QCOMPARE(toggle.knobPosition(), 1.0);
        // Setting the time to the full duration also ends the animation.
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    }

    // Asking for the state already held must start no slide and send no signal, even through the
    // animated call.
    void userToggleToTheCurrentStateDoesNothing()
    {
        xui::ToggleSwitch toggle;
        toggle.setChecked(true);
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        toggle.setCheckedAnimated(true);
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(knobAnimation(toggle)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(toggle.knobPosition(), 1.0);
    }

    void quickDoubleToggleReversesFromWhereTheKnobIs()
    {
        xui::ToggleSwitch toggle;
        QVariantAnimation *animation = knobAnimation(toggle);
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        toggle.setCheckedAnimated(true);
        animation->setCurrentTime(90);
        toggle.setCheckedAnimated(false);
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).first().toBool(), false);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        // The way back starts at the knob's current place and not at 1.0, so the knob does not
        // jump when the direction changes.
        QCOMPARE(animation->startValue().toDouble(), 0.875);
        QCOMPARE(animation->endValue().toDouble(), 0.0);
        // Time 0 of the new slide has to show the very position at which the old one was broken
        // off.
        animation->setCurrentTime(0);
        QCOMPARE(toggle.knobPosition(), 0.875);
        animation->setCurrentTime(180);
        QCOMPARE(toggle.knobPosition(), 0.0);
    }

    void setCheckedDuringASlideSnaps()
    {
        xui::ToggleSwitch toggle;
        QVariantAnimation *animation = knobAnimation(toggle);
        toggle.setCheckedAnimated(true);
        // 40 of 180 ms puts the knob at about 0.53, clearly between both ends.
        animation->setCurrentTime(40);
        QVERIFY(toggle.knobPosition() > 0.0 && toggle.knobPosition() < 1.0);
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        // The switch already counts as checked here, since the state changes when the slide
        // starts. Setting the same value still has to stop the slide and move the knob to its end.
        toggle.setChecked(true);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(toggle.knobPosition(), 1.0);
        QCOMPARE(toggled.count(), 0);
    }

    void instantAnimationsEndAtOnce()
    {
        xui::setAnimationsInstant(true);
        xui::ToggleSwitch toggle;
        QSignalSpy toggled(&toggle, &xui::ToggleSwitch::toggled);
        toggle.setCheckedAnimated(true);
        QCOMPARE(toggle.knobPosition(), 1.0);
        QCOMPARE(knobAnimation(toggle)->state(), QAbstractAnimation::Stopped);
        // Skipping the slide does not skip the signal, nor send it twice.
        QCOMPARE(toggled.count(), 1);
    }

    // The disabled row uses the left button, so only the disabled state can be the reason it does
    // not toggle.
    void presses_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("left") << true << int(Qt::LeftButton) << true;
        QTest::newRow("right") << true << int(Qt::RightButton) << false;
        QTest::newRow("middle") << true << int(Qt::MiddleButton) << false;
        QTest::newRow("left, disabled") << false << int(Qt::LeftButton) << false;
    }
    void presses()
    {
        QFETCH(bool, enabled);
        QFETCH(int, button);
        QFETCH(bool, toggles);
        xui::setAnimationsInstant(true);
        Parent parent;
        // Larger than the switch, which is placed at 10,10; the press at 18,10 in the switch's own
        // coordinates hits its middle.
        parent.resize(100, 40);
        auto *toggle = new xui::ToggleSwitch(&parent);
        toggle->move(10, 10);
        toggle->setEnabled(enabled);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy toggled(toggle, &xui::ToggleSwitch::toggled);
        // Reacts on the press, not on the release.
        QTest::mousePress(toggle, Qt::MouseButton(button), {}, QPoint(18, 10));
        QCOMPARE(toggled.count(), toggles ? 1 : 0);
        // The switch starts off, so being checked afterwards is the same as having toggled.
        QCOMPARE(toggle->isChecked(), toggles);
        // An unhandled press travels on to the parent.
        QCOMPARE(parent.presses, toggles ? 0 : 1);
        QTest::mouseRelease(toggle, Qt::MouseButton(button), {}, QPoint(18, 10));
        // Still the same count: the release must not toggle a second time.
        QCOMPARE(toggled.count(), toggles ? 1 : 0);
    }

    void disabledLook()
    {
        xui::ToggleSwitch toggle;
        toggle.setChecked(true);
        toggle.setEnabled(false);
        QCOMPARE(toggle.cursor().shape(), Qt::ArrowCursor);
        const QImage image = toggleswitchRendered(toggle);
        // 40 % opacity is 0.4 * 255 = 102, with 2 allowed for rounding. At x 5 the track is free,
        // because the knob is at the right when on.
        QVERIFY(qAbs(qAlpha(image.pixel(5, 10)) - 102) <= 2);
        toggle.setEnabled(true);
        QCOMPARE(toggle.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(qAlpha(toggleswitchRendered(toggle).pixel(5, 10)), 255);
    }

    // The track blends from the off colour to the accent with the knob, which
    // travels from x 2 to x 18; the colours are read at every paint.
    void painting_data()
    {
        // The time goes to the animation and t is the knob position it yields on the out-cubic
        // curve: 0 gives 0, 90 gives 0.875 and 180 gives 1.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("time");
        QTest::addColumn<double>("t");
        for (const char *name : {"light", "dark"}) {
            QTest::addRow("%s off", name) << QString::fromLatin1(name) << 0 << 0.0;
            QTest::addRow("%s mid-slide", name) << QString::fromLatin1(name) << 90 << 0.875;
            QTest::addRow("%s on", name) << QString::fromLatin1(name) << 180 << 1.0;
        }
    }
    void painting()
    {
        // This variable has the same name as the theme namespace. The calls below still work
        // because a name in front of :: is never looked up as a variable.
        QFETCH(QString, theme);
        QFETCH(int, time);
        QFETCH(double, t);
        xui::ToggleSwitch toggle;
        toggle.setCheckedAnimated(true);
        knobAnimation(toggle)->setCurrentTime(time);
        // Switching the theme half-way shows the blend of the new colours.
        theme::applyTheme(theme);
        // No event loop runs between setting the time and rendering, so the unfinished slide
        // cannot move on by itself.
        const QImage image = toggleswitchRendered(toggle);
        const QColor track = blend(trackOff(), trackOn(), t);
        // The 16 px knob has its centre at x 10 when off and 26 when on; mid-slide it is at 10 +
        // 14 = 24.
        const int knobCentre = qRound(10 + 16 * t);
        // Track beside the knob, on the side it left or heads for.
        const int trackX = t < 0.5 ? 30 : 5;
        // At t 0 the knob covers x 2 to 18, leaving 30 free; at 0.875 it covers 16 to 32, leaving
        // 5 free.
        QVERIFY2(nearColour(QColor(image.pixel(trackX, 10)), track, 3),
                 qPrintable(QColor(image.pixel(trackX, 10)).name() + QLatin1String(" vs ") + track.name()));
        QCOMPARE(qAlpha(image.pixel(trackX, 10)), 255);
        QVERIFY(nearColour(QColor(image.pixel(knobCentre, 10)), c(theme::current()->textOnAccent), 3));
        // A 2 px margin inside the track at the knob's edge.
        QVERIFY(nearColour(QColor(image.pixel(knobCentre, 1)), track, 30));
        // The pill's corners stay transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The last pixel of the 36x20 image, diagonally opposite the corner checked before.
        QCOMPARE(qAlpha(image.pixel(35, 19)), 0);
    }

    void appearanceChangesRepaint()
    {
        xui::ToggleSwitch toggle;
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        // Handles the paints still pending from showing the window, so that they are not counted
        // as a reaction to the theme.
        QCoreApplication::processEvents();
        testsupport::PaintCounter counter(&toggle);
        theme::applyTheme(QStringLiteral("dark"));
        // A repaint is delivered through the event loop, so keep it running until one arrives.
        QTRY_VERIFY(counter.count > 0);
    }

    void grabs()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(16);
        auto *off = new xui::ToggleSwitch(&row);
        auto *on = new xui::ToggleSwitch(&row);
        on->setChecked(true);
        // A sixth of the time puts the knob at 1 - (5/6)^3, about 0.42. This switch is only there
        // to be seen in the saved images; no check below samples it.
        auto *sliding = new xui::ToggleSwitch(&row);
        sliding->setCheckedAnimated(true);
        // Held a sixth of the way through, whatever the clock does meanwhile.
        knobAnimation(*sliding)->setCurrentTime(30);
        knobAnimation(*sliding)->pause();
        auto *disabledOff = new xui::ToggleSwitch(&row);
        disabledOff->setEnabled(false);
        auto *disabledOn = new xui::ToggleSwitch(&row);
        disabledOn->setChecked(true);
        disabledOn->setEnabled(false);
        for (QWidget *widget :
             {static_cast<QWidget *>(off), static_cast<QWidget *>(on), static_cast<QWidget *>(sliding),
              static_cast<QWidget *>(disabledOff), static_cast<QWidget *>(disabledOn)})
            layout->addWidget(widget);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("switches"));
        // Off: the grey track right of the knob at the left; on: the accent
        // left of the knob at the right; disabled, both at 40 % over the row.
        const auto trackOff = [] { return c(theme::current()->toggleTrackOff); };
        // These lambdas hide the functions of the same names above within this test.
        const auto trackOn = [] { return testsupport::accentColour(); };
        const auto knob = [] { return c(theme::current()->textOnAccent); };
        // The inner function keeps its own copy of colour, because the std::function made for the
        // argument is gone once dimmed() returns. The row is held by reference and outlives it.
        // Its palette is read at each call, so the result follows the theme.
        const auto dimmed = [&row](const std::function<QColor()> &colour) {
            return [&row, colour] {
                QColor faint = colour();
                faint.setAlphaF(0.4f);
                return testsupport::over(row.palette().color(QPalette::Window), faint);
            };
        };
        // Turns an x inside a switch, at half its height, into a point of the row, since the grabs
        // show the whole row.
        const auto at = [&row](xui::ToggleSwitch *toggle, int x) { return toggle->mapTo(&row, QPoint(x, 10)); };
        // The knob covers x 2 to 18 when off and 18 to 34 when on, so 28 and 8 hit bare track
        // while 10 and 26 hit its centre.
        QVERIFY(testsupport::grabsShowAt(grabs, at(off, 28), trackOff));
        QVERIFY(testsupport::grabsShowAt(grabs, at(off, 10), knob));
        QVERIFY(testsupport::grabsShowAt(grabs, at(on, 8), trackOn));
        QVERIFY(testsupport::grabsShowAt(grabs, at(on, 26), knob));
        QVERIFY(testsupport::grabsShowAt(grabs, at(disabledOff, 28), dimmed(trackOff)));
        QVERIFY(testsupport::grabsShowAt(grabs, at(disabledOn, 8), dimmed(trackOn)));
    }
};

QTEST_MAIN(TestToggleSwitch)

#include "tst_toggleswitch.moc"
