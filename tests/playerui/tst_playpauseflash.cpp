/*
 * Drives PlayPauseFlash and SeekSkipButton and checks their state, their timing and the pixels
 * they paint. The animations and the opacity effect are found by object name, and their time is
 * set by hand, so the results don't depend on the speed of the machine. The flash cases read
 * scale, opacity and visibility after such jumps. The skip button cases send mouse events and
 * compare disc strength, click counts and pulse. The cases share the process-wide theme, set once
 * at the start, and the instant-animation switch, which init() resets before each case.
 */
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include "backdrop.h"
#include "playeruitest.h"
#include "player/ui/cards/playpauseflash.h"
#include "player/ui/chrome/seekskipbutton.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

using player::PlayPauseFlash;
using player::SeekSkipButton;
using playeruitest::colour;
using playeruitest::paint;
using testsupport::nearColour;

namespace {

// Looks a part up by the property it animates, so the order of the parts in the group doesn't
// matter. A group without such a part gives nullptr, which the caller has to check before using
// it.
QPropertyAnimation *part(PlayPauseFlash &flash, const char *property)
{
    QParallelAnimationGroup *group = testsupport::named<QParallelAnimationGroup>(&flash, "PlayPauseFlashAnimation");
    for (int i = 0; i < group->animationCount(); ++i) {
        auto *animation = qobject_cast<QPropertyAnimation *>(group->animationAt(i));
        // propertyName() is a QByteArray, so this compares the text and not the pointers.
        if (animation && animation->propertyName() == property)
            return animation;
    }
    return nullptr;
}

// The rows of the image that hold ink in the given column range, above a row.
QPair<int, int> inkRows(const QImage &image, int left, int right, int belowRow, int minAlpha)
{
    // Both ends stay -1 when no pixel reaches minAlpha, so an empty range reads {-1, -1}.
    // Otherwise both are inclusive, while belowRow and right are exclusive bounds.
    int first = -1;
    int last = -1;
    for (int y = 0; y < belowRow; ++y)
        for (int x = left; x < right; ++x)
            if (qAlpha(image.pixel(x, y)) >= minAlpha) {
                if (first < 0)
                    first = y;
                last = y;
                // One pixel is enough to count the row. This leaves the column loop and goes on
                // with the next row.
                break;
            }
    return {first, last};
}

// A window to hover the skip button with real pointer moves.
struct SkipHost {
    // Declared before the button, so it is constructed by the time the button takes it as parent.
    // As the parent it also deletes the button.
    QWidget window;
    SeekSkipButton *button;

    SkipHost()
        : button(new SeekSkipButton(1, &window))
    {
        window.resize(200, 120);
        // Centres the button: (200 - 64) / 2 = 68 and (120 - 64) / 2 = 28. That leaves window on
        // all sides, so a point outside the button can still be inside the window.
        button->setGeometry(68, 28, 64, 64);
        window.show();
    }
};

} // namespace

class TestPlayPauseFlash : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // The expected colours are read from theme::current(), so a theme has to be applied before the
    // first case.
    void initTestCase() { theme::applyTheme(QStringLiteral("dark")); }
    void init()
    {
        // instantAnimationsHideAtOnce() leaves the switch on. Without this reset the pulse in the
        // later aClickPulses() could not be caught running.
        xui::setAnimationsInstant(false);
        playeruitest::parkPointer();
    }

    // ---- The flash ---------------------------------------------------------

    void aNewFlashIsHiddenAndSeeThrough()
    {
        PlayPauseFlash flash;
        QCOMPARE(flash.objectName(), QStringLiteral("PlayPauseFlash"));
        QVERIFY(flash.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(flash.isHidden());
        QCOMPARE(flash.size(), QSize(128, 128));
        QCOMPARE(flash.sizeHint(), QSize(128, 128));
        QCOMPARE(flash.flashScale(), 1.0);
        QVERIFY(flash.isPausing());
        // Ties the named effect to the one installed on the widget. The other cases look it up by
        // name and rely on it being the effect that acts on the painting.
        QCOMPARE(flash.graphicsEffect(), testsupport::named<QGraphicsOpacityEffect>(&flash, "PlayPauseFlashOpacity"));
        QCOMPARE(testsupport::named<QGraphicsOpacityEffect>(&flash, "PlayPauseFlashOpacity")->opacity(), 0.0);

        QPropertyAnimation *fade = part(flash, "opacity");
        QPropertyAnimation *grow = part(flash, "flashScale");
        QVERIFY(fade && grow);
        QCOMPARE(fade->targetObject(), testsupport::named<QGraphicsOpacityEffect>(&flash, "PlayPauseFlashOpacity"));
        // Both parts last 480 ms, so the fade reaches zero at the same moment as the disc reaches
        // its full size.
        for (QPropertyAnimation *animation : {fade, grow}) {
            QCOMPARE(animation->duration(), 480);
            QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
        }
        QCOMPARE(fade->startValue().toDouble(), 0.9);
        QCOMPARE(fade->endValue().toDouble(), 0.0);
        QCOMPARE(grow->startValue().toDouble(), 1.0);
        QCOMPARE(grow->endValue().toDouble(), 1.4);
    }

    void aSecondFlashRestartsTheFirst()
    {
        // The parent is never shown, so isVisible() would be false throughout. isHidden() tells
        // whether the flash itself was hidden, whatever its parent does.
        QWidget player;
        auto *flash = new PlayPauseFlash(&player);
        flash->flash(true);
        QVERIFY(!flash->isHidden());
        QCOMPARE(testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->state(),
                 QAbstractAnimation::Running);
        // Moves scale and opacity off their start values. Without this, the equal values after the
        // second flash would not prove a restart.
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->setCurrentTime(100);
        QVERIFY(flash->flashScale() > 1.0);
        QVERIFY(testsupport::named<QGraphicsOpacityEffect>(flash, "PlayPauseFlashOpacity")->opacity() < 0.9);

        flash->flash(false);
        QVERIFY(!flash->isPausing());
        // No event loop runs between the second flash and these checks, so the animation clock
        // cannot have moved on and exact values can be compared.
        QCOMPARE(flash->flashScale(), 1.0);
        QCOMPARE(testsupport::named<QGraphicsOpacityEffect>(flash, "PlayPauseFlashOpacity")->opacity(), 0.9);
        QCOMPARE(testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->currentTime(), 0);
        // One millisecond before the end the flash must still be there, which pins the hiding to
        // the end of the animation.
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->setCurrentTime(479);
        QVERIFY(!flash->isHidden());
        // Setting the full duration ends the group within this call, so the hiding can be checked
        // without waiting.
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->setCurrentTime(480);
        QVERIFY(flash->isHidden());
        QCOMPARE(testsupport::named<QGraphicsOpacityEffect>(flash, "PlayPauseFlashOpacity")->opacity(), 0.0);
    }

    // QTest runs theDiscGrowsToItsEnd() once for each row, with init() before each.
    void theDiscGrowsToItsEnd_data()
    {
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("radius");
        // The end radius is the resting radius times the end scale: 40 x 1.4 = 56 in the normal
        // size and 56 x 1.4 = 78.4 in fullscreen.
        QTest::newRow("normal") << false << 128 << 56.0;
        QTest::newRow("fullscreen") << true << 176 << 78.4;
    }
    void theDiscGrowsToItsEnd()
    {
        QFETCH(bool, fullscreen);
        QFETCH(int, side);
        QFETCH(double, radius);
        PlayPauseFlash flash;
        flash.setFullscreenAppearance(fullscreen);
        QCOMPARE(flash.size(), QSize(side, side));
        QCOMPARE(flash.sizeHint(), QSize(side, side));
        flash.flash(true);
        // The scale stays at its end value of 1.4 once the group has finished, so the radius can
        // be read even though the flash is hidden by then.
        testsupport::named<QParallelAnimationGroup>(&flash, "PlayPauseFlashAnimation")->setCurrentTime(480);
        QVERIFY(qFuzzyCompare(flash.discRadius(), radius));
        // A widget's painting is clipped at its edges, so a larger disc would lose its round
        // outline. Here 56 stays below 64, and 78.4 below 88.
        QVERIFY(flash.discRadius() <= side / 2.0);
    }

    void theDiscAndTheGlyph_data()
    {
        QTest::addColumn<bool>("pausing");
        QTest::newRow("pause") << true;
        QTest::newRow("play") << false;
    }
    void theDiscAndTheGlyph()
    {
        QFETCH(bool, pausing);
        PlayPauseFlash flash;
        flash.flash(pausing);
        // Stopped before its first tick, the group leaves the scale at 1.0, so the disc has its
        // resting radius of 40 px. Stopping early is not finishing, so the flash isn't hidden
        // either.
        testsupport::named<QParallelAnimationGroup>(&flash, "PlayPauseFlashAnimation")->stop();
        // The effect starts at opacity 0.9 and would thin what is painted. Switched off, it leaves
        // the widget's own alpha to compare.
        testsupport::named<QGraphicsOpacityEffect>(&flash, "PlayPauseFlashOpacity")->setEnabled(false);
        const QImage image = paint(flash);
        // Inside the 40 px disc but outside the glyph's 40 px square: the dark disc.
        const QColor disc = image.pixelColor(64 + 32, 64);
        QCOMPARE(disc.alpha(), 140);
        QVERIFY(nearColour(disc, Qt::black));
        // 44 px from the centre is past the disc's radius of 40, so the widget must be fully
        // transparent there.
        QCOMPARE(image.pixelColor(64 + 44, 64).alpha(), 0);
        // The glyph in the player's icon colour within the centre square.
        const QImage square = image.copy(44, 44, 40, 40);
        QVERIFY(testsupport::showsColour(square, colour(theme::current()->playerIcon), 30));
        // Pause has its gap in the middle, play fills it.
        const bool middleInked = nearColour(image.pixelColor(64, 64), colour(theme::current()->playerIcon), 60);
        QCOMPARE(middleInked, !pausing);
    }

    void instantAnimationsHideAtOnce()
    {
        // With this on, the flash is already hidden again when flash() returns, so no event loop
        // is needed before the check.
        xui::setAnimationsInstant(true);
        QWidget player;
        auto *flash = new PlayPauseFlash(&player);
        flash->flash(true);
        QVERIFY(flash->isHidden());
    }

    // ---- The skip buttons ------------------------------------------------------

    void aNewSkipButton()
    {
        SeekSkipButton button(0);
        QCOMPARE(button.objectName(), QStringLiteral("SeekSkipButton"));
        QCOMPARE(button.direction(), 0);
        QCOMPARE(button.seconds(), 10);
        QCOMPARE(button.pulse(), 0.0);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button.testAttribute(Qt::WA_Hover));
        QPropertyAnimation *pulse = testsupport::named<QPropertyAnimation>(&button, "SeekSkipPulse");
        QCOMPARE(pulse->propertyName(), QByteArray("pulse"));
        QCOMPARE(pulse->duration(), 360);
        // The pulse runs up to 1.0 but doesn't rest there: aClickPulses() finds it back at 0.0
        // after the run.
        QCOMPARE(pulse->startValue().toDouble(), 0.0);
        QCOMPARE(pulse->endValue().toDouble(), 1.0);
        QCOMPARE(pulse->easingCurve().type(), QEasingCurve::OutCubic);
    }

    void theDiscDeepensWithHoverAndPress()
    {
        SkipHost host;
        // The pointer move below is meant for a window on screen, so the case waits until it is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SeekSkipButton &button = *host.button;
        // Paints afresh on each call, so it follows the current state. The point (8, 32) is 24 px
        // left of the centre, on the disc and clear of the chevrons.
        const auto discAlpha = [&] { return paint(button).pixelColor(8, 32).alpha(); };
        QCOMPARE(button.discStrength(), 0.18);
        QVERIFY(qAbs(discAlpha() - 32) <= 1); // 0.7 x 0.18 = 0.126
        QTest::mouseMove(&button, QPoint(32, 32));
        QVERIFY(button.isHovered());
        QCOMPARE(button.discStrength(), 0.3);
        // 0.7 x 0.3 = 0.21, and 0.21 x 255 = 53.55, which rounds to 54. The tolerance of 1 allows
        // for rounding while painting.
        QVERIFY(qAbs(discAlpha() - 54) <= 1);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(32, 32));
        // The pointer is still over the button, so the pressed strength takes precedence over the
        // hover strength. As alpha it is 0.7 x 0.4 x 255 = 71.4.
        QCOMPARE(button.discStrength(), 0.4);
        QVERIFY(qAbs(discAlpha() - 71) <= 1);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(32, 32));
    }

    void theChevronsAndTheLabel()
    {
        SeekSkipButton button(1);
        button.resize(64, 64);
        const QImage image = paint(button);
        // Chevrons 2 x 0.12 x 64 = 15.36 px high around y 16.6..32, with
        // round caps of half the 2.4 px pen; the label starts at y 38.4.
        const QPair<int, int> rows = inkRows(image, 20, 44, 38, 90);
        QVERIFY2(rows.first >= 14 && rows.first <= 16, qPrintable(QString::number(rows.first)));
        QVERIFY2(rows.second >= 32 && rows.second <= 34, qPrintable(QString::number(rows.second)));
        // The same scan down to the bottom edge. The chevrons end near row 33, so a last row past
        // 38 can come only from the label.
        const QPair<int, int> label = inkRows(image, 20, 44, 64, 90);
        QVERIFY(label.second > 38);
    }

    void theChevronsPointTheirWay()
    {
        SeekSkipButton forward(1);
        SeekSkipButton backward(0);
        forward.resize(64, 64);
        backward.resize(64, 64);
        const QImage f = paint(forward);
        // Flipped left to right: column x takes the pixel of column 63 - x.
        const QImage b = paint(backward).mirrored(true, false);
        // Above the label the two are mirror images of each other.
        int differing = 0;
        // The rows stop at 38 because the label is text, which reads the same way on both buttons
        // and would not match its mirror image.
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 64; ++x)
                differing += qAbs(qAlpha(f.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 24 ? 1 : 0;
        // Of the 38 x 64 = 2432 compared pixels a few may differ, since antialiased edges need not
        // mirror exactly.
        QVERIFY2(differing < 8, qPrintable(QString::number(differing)));
        // Each chevron runs from its tail (top) to its tip (middle row): the
        // forward pair's ink moves right on the way down, the backward pair's left.
        const auto centroid = [](const QImage &image, int y) {
            double sum = 0;
            double weight = 0;
            // Only the chevrons' ink, not the faint disc behind them.
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (alpha > 60) {
                    sum += x * alpha;
                    weight += alpha;
                }
            }
            return weight > 0 ? sum / weight : -1.0;
        };
        // Painted again without the flip, because the mirrored image has its chevrons turned to
        // the right.
        const QImage plainBack = paint(backward);
        // Row 18 is near the tails and row 24 near the tips, as the chevrons span about 16.6 to
        // 32. The margin of 4 px asks for a clear slant, not a rounding difference.
        QVERIFY(centroid(f, 24) > centroid(f, 18) + 4);
        QVERIFY(centroid(plainBack, 24) < centroid(plainBack, 18) - 4);
    }

    void aClickPulses()
    {
        SeekSkipButton button(1);
        button.resize(64, 64);
        QSignalSpy clicked(&button, &SeekSkipButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QCOMPARE(clicked.count(), 1);
        QPropertyAnimation *pulse = testsupport::named<QPropertyAnimation>(&button, "SeekSkipPulse");
        QCOMPARE(pulse->state(), QAbstractAnimation::Running);
        // Half of the 360 ms. On the OutCubic curve that is 1 - 0.5³ = 0.875, well inside the open
        // range.
        pulse->setCurrentTime(180);
        QVERIFY(button.pulse() > 0.0 && button.pulse() < 1.0);
        // A second click starts the pulse over.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QCOMPARE(clicked.count(), 2);
        // Back to 0 from 180, so a click during a running pulse neither is ignored nor lets the
        // old run go on.
        QCOMPARE(pulse->currentTime(), 0);
        pulse->setCurrentTime(360);
        QCOMPARE(pulse->state(), QAbstractAnimation::Stopped);
        QCOMPARE(button.pulse(), 0.0);
    }

    void thePulseRingsOutsideTheDisc()
    {
        SeekSkipButton button(1);
        // The extra width makes room beside the disc. The centre is at x = 50, so column 88 is 38
        // px away, past the 32 px that the height allows a disc.
        button.resize(100, 64);
        QCOMPARE(paint(button).pixelColor(88, 32).alpha(), 0);
        button.setPulse(0.5);
        QVERIFY(paint(button).pixelColor(88, 32).alpha() > 0);
        // The pulse strengthens the disc as well: halfway through it has the hover strength, with
        // no pointer over the button.
        QCOMPARE(button.discStrength(), 0.3);
    }

    void aReleaseOutsideIsNoClick()
    {
        SkipHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SeekSkipButton &button = *host.button;
        QSignalSpy clicked(&button, &SeekSkipButton::clicked);
        QTest::mouseMove(&button, QPoint(32, 32));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QVERIFY(button.isPressed());
        // x = 90 is past the button's width of 64. The release still ends the press but must not
        // count as a click.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(90, 32));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!button.isPressed());

        // Leaving clears the pressed look at once.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(32, 32));
        // The abandoned press leaves nothing behind: a full click right after it counts once.
        QCOMPARE(clicked.count(), 1);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QCOMPARE(clicked.count(), 2);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(32, 32));
        QEvent leave(QEvent::Leave);
        // sendEvent() delivers at once, so the state is checked while the mouse button is still
        // down.
        QApplication::sendEvent(&button, &leave);
        QVERIFY(!button.isPressed());
        QVERIFY(!button.isHovered());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(32, 32));
    }

    void otherButtonsDoNothing()
    {
        SeekSkipButton button(0);
        button.resize(64, 64);
        QSignalSpy clicked(&button, &SeekSkipButton::clicked);
        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(32, 32));
        QTest::mouseClick(&button, Qt::MiddleButton, {}, QPoint(32, 32));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!button.isPressed());
    }

    void theSameStepDoesNotRepaint()
    {
        SeekSkipButton button(1);
        button.resize(64, 64);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Gets the first paint and any pending updates out of the way before the counter is
        // attached. Otherwise they would be counted as the button's reaction to setSeconds().
        button.repaint();
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&button);
        // 10 is already the value of a new button, as aNewSkipButton() checks.
        button.setSeconds(10);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        button.setSeconds(30);
        QCOMPARE(button.seconds(), 30);
        // The repaint comes through the event loop, so the count is polled for. It must be exactly
        // one.
        QTRY_COMPARE(paints.count, 1);
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(520, 200);
        auto *layout = new QHBoxLayout(&backdrop);
        auto *back = new SeekSkipButton(0);
        back->setFixedSize(64, 64);
        auto *flash = new PlayPauseFlash;
        auto *forward = new SeekSkipButton(1);
        forward->setFixedSize(64, 64);
        forward->setSeconds(30);
        auto *pulsing = new SeekSkipButton(1);
        pulsing->setFixedSize(64, 64);
        // Set directly, with no animation running, so the ring holds still for the pictures.
        pulsing->setPulse(0.35);
        // The widgets were made without a parent. Adding them to the backdrop's layout makes them
        // its children, and it deletes them.
        layout->addWidget(back);
        layout->addWidget(flash);
        layout->addWidget(forward);
        layout->addWidget(pulsing);
        flash->flash(true);
        // Freezes the flash early in its run so that the picture doesn't depend on timing. At 60
        // of 480 ms the curve is at 1 - 0.875³, about 0.33, which gives a scale of about 1.13 and
        // an opacity of about 0.6.
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->setCurrentTime(60);
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->pause();
        // A button at rest: its disc the player's shadow at 0.7 x 0.18 over the
        // picture, beside the chevrons.
        const auto restingDisc = [&backdrop](const testsupport::Grabs &grabs, SeekSkipButton *button) {
            // Mapped on each call, because the larger fullscreen flash can shift its neighbours
            // between the two pictures.
            const QPoint at = button->mapTo(&backdrop, QPoint(8, 32));
            const QColor below = backdropAt(backdrop.size(), at);
            return testsupport::grabsShowAt(grabs, at, [below] {
                QColor disc = colour(theme::current()->playerShadow);
                // 0.7 x 0.18 x 255 = 32.13. The alpha is blended over the backdrop's colour at the
                // same point to get the expected pixel.
                disc.setAlpha(32);
                return testsupport::over(below, disc);
            });
        };
        const testsupport::Grabs pausing = testsupport::saveGrabs(&backdrop, QStringLiteral("skip-and-flash"));
        QVERIFY(restingDisc(pausing, back));
        QVERIFY(restingDisc(pausing, forward));

        flash->flash(false);
        // flash() restarted the group, so pausing here holds time 0: the disc at scale 1.0 and at
        // its strongest opacity.
        testsupport::named<QParallelAnimationGroup>(flash, "PlayPauseFlashAnimation")->pause();
        flash->setFullscreenAppearance(true);
        const testsupport::Grabs playing = testsupport::saveGrabs(&backdrop, QStringLiteral("skip-and-flash-play"));
        QVERIFY(restingDisc(playing, back));
        QVERIFY(restingDisc(playing, forward));
    }
};

// Runs the private slots in the order of their declaration. They are found through the
// meta-object, so the .moc include has to follow the class in this source file.
QTEST_MAIN(TestPlayPauseFlash)
#include "tst_playpauseflash.moc"
