/*
 * Checks three widgets that lie over the video, a turning spinner, a poster with a play button and
 * an idle logo, mostly by painting them into images and reading single pixels. Expected colours
 * are computed from the current theme by the helpers at the top, so the pixel checks hold whatever
 * the theme's values are. Tests that count repaints first let the window be exposed and drain the
 * event queue, since earlier paints would otherwise be counted. Theme and scheme are shared by the
 * whole process, so a test that changes them relies on a later step to put them back. The last
 * test saves grabs of all three widgets and checks the same kind of pixels in those.
 */
#include <cmath>
#include <tuple>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include "backdrop.h"
#include "playeruitest.h"
#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/playeridlelogo.h"
#include "player/ui/cards/playerposteroverlay.h"
#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

using player::BufferingOverlay;
using player::PlayerIdleLogo;
using player::PlayerPosterOverlay;
using playeruitest::colour;
using playeruitest::paint;
using testsupport::nearColour;
using Parent = playeruitest::InputRecorder;

namespace {

// The colour `over` at an alpha laid on an opaque `under`.
QColor blend(const QColor &under, const QColor &over, double alpha)
{
    // Mixes each channel on its own: black at 76/255 over a channel of 0.5 leaves 0.5 * (1 -
    // 0.298), about 0.35. The result is opaque, so it can serve as `under` for the next layer.
    return QColor::fromRgbF(float(under.redF() * (1 - alpha) + over.redF() * alpha),
                            float(under.greenF() * (1 - alpha) + over.greenF() * alpha),
                            float(under.blueF() * (1 - alpha) + over.blueF() * alpha));
}

// The pixel of the spinner's arc at a Qt angle (0 at three o'clock, counter-clockwise).
QColor onArc(const QImage &image, double degrees)
{
    // The arc's centre line lies 2.5 px inside the edge: a 50 px image gives radius 22.5 around
    // centre 25. Only the width is read, so the image must be square.
    const double radius = (image.width() - 5) / 2.0;
    const double centre = image.width() / 2.0;
    const double rad = degrees * M_PI / 180;
    // Image rows grow downwards, so the sine is subtracted. At 93 degrees in a 50 px image this
    // reads pixel (23, 2), just left of the top.
    return image.pixelColor(int(centre + radius * std::cos(rad)), int(centre - radius * std::sin(rad)));
}

// A picture split in two colours, left and right or top and bottom.
QImage halves(QSize size, bool sideBySide)
{
    // A new QImage holds undefined pixels, so the two fills below must cover it fully. The second
    // one takes the remainder: a width of 101 splits into 50 and 51.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    if (sideBySide) {
        painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
        painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    } else {
        painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
        painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2, Qt::blue);
    }
    return image;
}

// A poster for grabs: a warm gradient with a title band.
QImage posterPicture()
{
    QImage image(600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 600, 900);
    gradient.setColorAt(0, QColor(0x1f, 0x3b, 0x5c));
    gradient.setColorAt(1, QColor(0xc8, 0x5a, 0x3c));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(60, 620, 480, 80), QColor(255, 255, 255, 60));
    return image;
}

} // namespace

class TestPlayerOverlays : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }
    void init() { playeruitest::parkPointer(); }
    // Qt Test runs this after every test and every data row, even a failed one, so a test may
    // switch to the light theme and leave it. The colour scheme is not reset here.
    void cleanup() { theme::applyTheme(QStringLiteral("dark")); }

    // ---- Spinner -------------------------------------------------------------

    void aNewSpinner()
    {
        // A spinner that was never shown has its animation set up but not started. A loop count of
        // -1 means it repeats without end, at 1100 ms a turn.
        BufferingOverlay spinner;
        QCOMPARE(spinner.objectName(), QStringLiteral("BufferingOverlay"));
        QVERIFY(spinner.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(spinner.testAttribute(Qt::WA_NoSystemBackground));
        QVERIFY(spinner.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!spinner.autoFillBackground());
        QCOMPARE(spinner.sizeHint(), QSize(50, 50));
        QCOMPARE(spinner.spinAngle(), 0.0);
        QPropertyAnimation *turn = spinner.animation();
        QCOMPARE(turn->parent(), &spinner);
        QCOMPARE(turn->propertyName(), QByteArray("spinAngle"));
        QCOMPARE(turn->startValue(), QVariant(0.0));
        QCOMPARE(turn->endValue(), QVariant(360.0));
        QCOMPARE(turn->duration(), 1100);
        QCOMPARE(turn->loopCount(), -1);
        QCOMPARE(turn->easingCurve().type(), QEasingCurve::Linear);
        QCOMPARE(turn->state(), QAbstractAnimation::Stopped);
    }

    void itTurnsOnlyWhileShown()
    {
        QWidget player;
        auto *spinner = new BufferingOverlay(&player);
        // Without this explicit hide, showing the parent would show the child too and start the
        // turn before the test looks.
        spinner->hide();
        player.show();
        QPropertyAnimation *turn = spinner->animation();
        spinner->show();
        QCOMPARE(turn->state(), QAbstractAnimation::Running);
        // Setting the time gives an exact angle without waiting: 275 of 1100 ms is a quarter turn,
        // 90 degrees on the linear curve.
        turn->setCurrentTime(275);
        QCOMPARE(spinner->spinAngle(), 90.0);
        spinner->hide();
        // Hiding pauses instead of stopping, so the next show carries on from 90 degrees. No event
        // loop runs in between, so no tick can move the angle before it is compared.
        QCOMPARE(turn->state(), QAbstractAnimation::Paused);
        spinner->show();
        QCOMPARE(turn->state(), QAbstractAnimation::Running);
        QCOMPARE(spinner->spinAngle(), 90.0);
        // Shown twice in a row: still the one animation, running.
        spinner->hide();
        spinner->show();
        spinner->show();
        QCOMPARE(spinner->findChildren<QPropertyAnimation *>().size(), 1);
        QCOMPARE(turn->state(), QAbstractAnimation::Running);

        // Stopping differs from hiding: it also puts the angle back to 0, and the next show starts
        // a fresh turn at loop time 0 instead of resuming.
        spinner->stopSpinner();
        QCOMPARE(turn->state(), QAbstractAnimation::Stopped);
        QCOMPARE(spinner->spinAngle(), 0.0);
        spinner->hide();
        spinner->show();
        QCOMPARE(turn->state(), QAbstractAnimation::Running);
        QCOMPARE(turn->currentLoopTime(), 0);
    }

    // Every repaint of a window that holds the video composes the whole window again: the
    // spinner repaints when its drawn step moves, 32 times a turn, not at every tick of
    // its animation.
    void itRepaintsOncePerStepOfATurn()
    {
        QWidget player;
        player.resize(100, 100);
        auto *spinner = new BufferingOverlay(&player);
        spinner->setGeometry(25, 25, 50, 50);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        // Showing the window started the animation. Its own ticks would move the angle and add
        // paints, so it is stopped, and the pending paints are drained before counting starts.
        spinner->stopSpinner();
        QCoreApplication::processEvents();
        {
            testsupport::PaintCounter paints(spinner);
            // The angle runs from 0.5 to 359.5. A step is 360 / 32 = 11.25 degrees, so the run
            // crosses 11.25, 22.5 and so on up to 348.75: 31 new steps, as the first was already
            // drawn at 0.
            for (int tick = 1; tick < 720; ++tick) {
                spinner->setSpinAngle(tick * 0.5);
                // Qt merges pending updates into one paint. Handling events after each tick keeps
                // two steps from being counted as one.
                QCoreApplication::processEvents();
            }
            QCOMPARE(paints.count, 31);
        }
        // Each repaint shows a new step: no turn between them goes undrawn.
        spinner->setSpinAngle(0.0);
        QImage previous = paint(*spinner);
        int changes = 0;
        for (int tick = 1; tick < 720; ++tick) {
            spinner->setSpinAngle(tick * 0.5);
            const QImage drawn = paint(*spinner);
            // The comparison adds 1 for each image that differs from the one before. Together with
            // the paint count this shows that the 31 repaints are neither wasted nor too few.
            changes += drawn != previous;
            previous = drawn;
        }
        QCOMPARE(changes, 31);
        // Only the drawing moves in steps; the property keeps the exact angle it was given.
        QCOMPARE(spinner->spinAngle(), 359.5);
    }

    void theHeadRunsClockwiseFromTwelve_data()
    {
        QTest::addColumn<double>("spinAngle");
        QTest::addColumn<double>("head");  // Qt degrees just inside the head segment
        QTest::addColumn<double>("ahead"); // in the gap before the head
        // The spin is clockwise while Qt angles grow counter-clockwise, so each row takes the spin
        // off both sample angles: 93 - 90 = 3 and 60 - 90 = -30 for a quarter turn.
        QTest::newRow("0: head at twelve") << 0.0 << 93.0 << 60.0;
        QTest::newRow("90: head at three") << 90.0 << 3.0 << -30.0;
        QTest::newRow("180: head at six") << 180.0 << -87.0 << -120.0;
    }
    void theHeadRunsClockwiseFromTwelve()
    {
        QFETCH(double, spinAngle);
        QFETCH(double, head);
        QFETCH(double, ahead);
        BufferingOverlay spinner;
        spinner.resize(50, 50);
        // The spinner is never shown here, so no animation disturbs the angle. The angles of 90
        // and 180 are whole steps (8 and 16 of 11.25 degrees), so the drawn head sits exactly
        // there.
        spinner.setSpinAngle(spinAngle);
        const QImage image = paint(spinner);
        const QColor base = QColor::fromString(QLatin1String(theme::scheme::darkColors(theme::currentScheme()).base));
        const QColor atHead = onArc(image, head);
        QVERIFY2(atHead.alpha() > 180, qPrintable(QString::number(atHead.alpha())));
        QVERIFY(nearColour(atHead, base, 30));
        QCOMPARE(onArc(image, ahead).alpha(), 0);
        // The tail fades: a quarter turn behind is fainter than the head.
        const int behind = onArc(image, head + 90).alpha();
        // Behind a clockwise head means a larger Qt angle: with the head sampled at 93, the tail
        // is read at 183, near nine o'clock. It must still be visible, hence the check above zero.
        QVERIFY(behind > 0 && behind < atHead.alpha());
    }

    void theSpinnerTakesTheDarkAccentInEveryTheme()
    {
        BufferingOverlay spinner;
        spinner.resize(50, 50);
        theme::applyTheme(QStringLiteral("light"));
        // The expected colour still comes from the dark set although the light theme is now
        // applied; that is the point of the test.
        const QColor base = QColor::fromString(QLatin1String(theme::scheme::darkColors(theme::currentScheme()).base));
        QVERIFY(nearColour(onArc(paint(spinner), 93), base, 30));
    }

    void aSchemeChangeRepaintsTheSpinner()
    {
        BufferingOverlay spinner;
        spinner.resize(50, 50);
        // A hidden widget gets no paint events, so the spinner has to be on screen. It is then
        // stopped, so that a paint counted below comes from the scheme change and not from its
        // turning.
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        spinner.stopSpinner();
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&spinner);
        const theme::scheme::Id before = theme::currentScheme();
        QSignalSpy scheme(theme::notifier(), &theme::ThemeNotifier::schemeChanged);
        theme::applyScheme(theme::scheme::Teal);
        QTRY_COMPARE(scheme.count(), 1);
        QTRY_VERIFY(paints.count > 0);
        // The old scheme is put back here because cleanup restores only the theme. Waiting for the
        // second signal lets the change finish before the next test starts.
        theme::applyScheme(before);
        QTRY_COMPARE(scheme.count(), 2);
    }

    // ---- Poster surface ---------------------------------------------------------

    void aNewPosterSurface()
    {
        PlayerPosterOverlay poster;
        QCOMPARE(poster.objectName(), QStringLiteral("PlayerPosterOverlay"));
        QCOMPARE(poster.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(poster.poster().isNull());
        QVERIFY(!poster.isBusy() && !poster.isHovered() && !poster.isPressed());
    }

    void withoutAPictureItShowsTheFillVeilAndButton()
    {
        PlayerPosterOverlay poster;
        poster.resize(320, 180);
        const QImage image = paint(poster);
        // Without a picture the surface is the theme's muted fill under a black veil of 76/255,
        // about 30 percent. Pixel (5, 5) lies well clear of the button.
        const QColor veiled = blend(colour(theme::current()->mutedBg), Qt::black, 76 / 255.0);
        QVERIFY(nearColour(image.pixelColor(5, 5), veiled, 6));
        // The disc: black at 0.42 over the veil; the triangle in the icon colour.
        QVERIFY(nearColour(image.pixelColor(160 - 30, 90), blend(veiled, Qt::black, 0.42), 6));
        // The layers are rebuilt from the bottom up: fill, veil, disc at 0.42, then the icon
        // colour at 0.88. The tolerance is a little wider as three blends add up their rounding.
        QVERIFY(nearColour(image.pixelColor(162, 90),
                           blend(blend(veiled, Qt::black, 0.42), colour(theme::current()->playerIcon), 0.88), 8));
        // A point 45 px left of the centre shows the bare veil while one at 30 px shows the disc,
        // so the disc's edge lies between the two.
        QCOMPARE(image.pixelColor(160 - 45, 90), image.pixelColor(5, 5));
    }

    void theButtonFollowsHoverAndPress()
    {
        QWidget window;
        window.resize(400, 260);
        auto *poster = new PlayerPosterOverlay(&window);
        poster->setGeometry(40, 40, 320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each call paints the surface afresh and reads a point on the disc but left of the
        // triangle, so only the disc's own darkening is compared.
        const auto disc = [&] { return paint(*poster).pixelColor(160 - 30, 90); };
        const QColor rest = disc();
        QTest::mouseMove(poster, QPoint(160, 90));
        QVERIFY(poster->isHovered());
        const QColor hovered = disc();
        QTest::mousePress(poster, Qt::LeftButton, {}, QPoint(160, 90));
        QVERIFY(poster->isPressed());
        const QColor pressed = disc();
        QVERIFY(rest.lightness() > hovered.lightness());
        QVERIFY(hovered.lightness() > pressed.lightness());
        QTest::mouseRelease(poster, Qt::LeftButton, {}, QPoint(160, 90));
        // The poster starts at (40, 40) in its parent, so (10, 10) is outside it and the pointer
        // leaves.
        QTest::mouseMove(&window, QPoint(10, 10));
        QVERIFY(!poster->isHovered());
    }

    void coverSource_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QSizeF>("widget");
        QTest::addColumn<QRectF>("source");
        // The scale is the larger of 160/100 and 90/100, so 1.6. The widget then needs 90 / 1.6 =
        // 56.25 rows of the picture, and (100 - 56.25) / 2 = 21.875 rows go at the top and at the
        // bottom.
        QTest::newRow("square on 16:9 loses top and bottom")
            << QSizeF(100, 100) << QSizeF(160, 90) << QRectF(0, 21.875, 100, 56.25);
        // Here the height decides: 100 / 90 is the larger scale, so 90 of the 160 columns are used
        // and 35 are cut on each side.
        QTest::newRow("16:9 on square loses the sides") << QSizeF(160, 90) << QSizeF(100, 100) << QRectF(35, 0, 90, 90);
        QTest::newRow("same shape is whole") << QSizeF(320, 180) << QSizeF(160, 90) << QRectF(0, 0, 320, 180);
        // If either size is empty there is nothing to scale, and the result is a null rectangle.
        QTest::newRow("no widget") << QSizeF(100, 100) << QSizeF(0, 90) << QRectF();
        QTest::newRow("no image") << QSizeF(0, 0) << QSizeF(160, 90) << QRectF();
    }
    void coverSource()
    {
        QFETCH(QSizeF, image);
        QFETCH(QSizeF, widget);
        QFETCH(QRectF, source);
        QCOMPARE(PlayerPosterOverlay::coverSource(image, widget), source);
    }

    void thePictureCoversTheSurface_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QSize>("surface");
        QTest::newRow("square picture on 16:9") << QSize(100, 100) << false << QSize(320, 180);
        QTest::newRow("16:9 picture on square") << QSize(160, 90) << true << QSize(180, 180);
    }
    void thePictureCoversTheSurface()
    {
        QFETCH(QSize, image);
        QFETCH(bool, sideBySide);
        QFETCH(QSize, surface);
        PlayerPosterOverlay poster;
        poster.resize(surface);
        poster.setPoster(halves(image, sideBySide));
        // Busy takes the button away, which would otherwise cover the middle where the two halves
        // are sampled. The veil stays, but it darkens red and blue alike, so which one is stronger
        // can still be read.
        poster.setBusy(true);
        const QImage painted = paint(poster);
        // Never letterboxed: every corner shows the picture, not the fill.
        const QColor fill = blend(colour(theme::current()->mutedBg), Qt::black, 76 / 255.0);
        const QList<QPoint> corners{
            {1, 1}, {surface.width() - 2, 1}, {1, surface.height() - 2}, {surface.width() - 2, surface.height() - 2}};
        for (const QPoint &corner : corners)
            QVERIFY(!nearColour(painted.pixelColor(corner), fill, 12));
        // The cut is centred: the two halves meet in the middle.
        const QPoint first = sideBySide ? QPoint(surface.width() / 2 - 3, 90) : QPoint(90, surface.height() / 2 - 3);
        // The points lie 3 px on either side of the middle, clear of blending at the seam. For the
        // 160 x 90 picture the cut runs from column 35 to 125, whose middle, 80, is just where red
        // meets blue.
        const QPoint second = sideBySide ? QPoint(surface.width() / 2 + 3, 90) : QPoint(90, surface.height() / 2 + 3);
        QVERIFY(painted.pixelColor(first).red() > painted.pixelColor(first).blue());
        QVERIFY(painted.pixelColor(second).blue() > painted.pixelColor(second).red());
    }

    void aClickAsksToPlay()
    {
        Parent parent;
        auto *poster = new PlayerPosterOverlay(&parent);
        poster->resize(320, 180);
        QSignalSpy play(poster, &PlayerPosterOverlay::playClicked);
        QTest::mouseClick(poster, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(play.count(), 1);
        QCOMPARE(poster->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!poster->isPressed());
        // The parent records presses that reach it. A count of zero shows that the surface keeps
        // the click and does not pass it on to the widget below.
        QCOMPARE(parent.presses, 0);
    }

    void aReleaseOutsideIsNoClick()
    {
        PlayerPosterOverlay poster;
        poster.resize(320, 180);
        QSignalSpy play(&poster, &PlayerPosterOverlay::playClicked);
        QTest::mousePress(&poster, Qt::LeftButton, {}, QPoint(30, 30));
        // The surface is 320 wide, so x = 400 is outside. The press ends without a play request,
        // and the hand cursor stays because the button is still on offer.
        QTest::mouseRelease(&poster, Qt::LeftButton, {}, QPoint(400, 30));
        QCOMPARE(play.count(), 0);
        QVERIFY(!poster.isPressed());
        QCOMPARE(poster.cursor().shape(), Qt::PointingHandCursor);
    }

    void otherButtonsAndDoubleClicksDoNothing()
    {
        Parent parent;
        auto *poster = new PlayerPosterOverlay(&parent);
        poster->resize(320, 180);
        QSignalSpy play(poster, &PlayerPosterOverlay::playClicked);
        QTest::mouseClick(poster, Qt::RightButton, {}, QPoint(30, 30));
        QTest::mouseDClick(poster, Qt::LeftButton, {}, QPoint(30, 30));
        // This release follows a double click, which must not count as a press waiting to be
        // completed. Neither it nor the right click may reach the parent.
        QTest::mouseRelease(poster, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(play.count(), 0);
        QCOMPARE(parent.presses, 0);
    }

    void aBusySurfaceHasNoButton()
    {
        PlayerPosterOverlay poster;
        poster.resize(320, 180);
        const QImage idle = paint(poster);
        QSignalSpy play(&poster, &PlayerPosterOverlay::playClicked);
        poster.setBusy(true);
        const QImage busy = paint(poster);
        // With no picture and no button the surface is one flat colour, so the middle must equal
        // the corner exactly.
        QCOMPARE(busy.pixelColor(162, 90), busy.pixelColor(5, 5));
        QVERIFY(idle.pixelColor(162, 90) != busy.pixelColor(162, 90));
        // A press while busy is not taken up, so the release that follows has nothing to complete.
        QTest::mousePress(&poster, Qt::LeftButton, {}, QPoint(160, 90));
        QVERIFY(!poster.isPressed());
        QTest::mouseRelease(&poster, Qt::LeftButton, {}, QPoint(160, 90));
        QCOMPARE(play.count(), 0);
    }

    void hidingOffersTheButtonAgain()
    {
        QWidget player;
        auto *poster = new PlayerPosterOverlay(&player);
        player.show();
        poster->setBusy(true);
        poster->hide();
        QVERIFY(!poster->isBusy());
        poster->show();
        QCOMPARE(poster->cursor().shape(), Qt::PointingHandCursor);
        poster->setBusy(true);
        poster->hide();
        // Busy is cleared at the hide, not at the show. A value set while the surface is hidden
        // therefore survives, and the arrow cursor appears with it.
        poster->setBusy(true); // busy again before the next show
        poster->show();
        QCOMPARE(poster->cursor().shape(), Qt::ArrowCursor);
    }

    void setBusyWithTheSameValueDoesNotRepaint()
    {
        PlayerPosterOverlay poster;
        poster.resize(160, 90);
        poster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&poster));
        // Painting now and draining the queue uses up leftover updates, so the zero below means
        // that setting the same value asked for none.
        poster.repaint();
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&poster);
        poster.setBusy(false);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        poster.setBusy(true);
        QTRY_COMPARE(paints.count, 1);
    }

    // ---- Idle logo ---------------------------------------------------------------

    void aNewLogo()
    {
        PlayerIdleLogo logo;
        QCOMPARE(logo.objectName(), QStringLiteral("PlayerIdleLogo"));
        QVERIFY(logo.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(logo.renderer()->isValid());
        QVERIFY(!logo.renderer()->defaultSize().isEmpty());
    }

    void theLogoSitsAboveTheMiddle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(800, 450);
        QTest::newRow("tall") << QSize(300, 600);
    }
    void theLogoSitsAboveTheMiddle()
    {
        QFETCH(QSize, size);
        PlayerIdleLogo logo;
        const QSizeF logoSize = logo.renderer()->defaultSize();
        // The logo keeps its shape and fits a box of 32 percent of each side: 256 x 144 in the
        // wide case, 96 x 192 in the tall one. The smaller ratio wins so that neither side
        // overflows.
        const double factor =
            std::min(size.width() * 0.32 / logoSize.width(), size.height() * 0.32 / logoSize.height());
        const QRectF rect = logo.logoRect(size);
        QVERIFY(qFuzzyCompare(rect.width(), factor * logoSize.width()));
        QVERIFY(qFuzzyCompare(rect.height(), factor * logoSize.height()));
        QVERIFY(qFuzzyCompare(rect.center().x(), size.width() * 0.5));
        // The centre is at 43 percent of the height, for example 193.5 of 450, slightly above the
        // middle.
        QVERIFY(qFuzzyCompare(rect.center().y(), size.height() * 0.43));

        logo.resize(size);
        const QImage image = paint(logo);
        // Outside the logo the widget paints nothing at all, so whatever lies behind it stays
        // visible.
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() - 3).alpha(), 0);
        QVERIFY(testsupport::ink(image.copy(rect.toRect())) != 0);
    }

    void aLogoThatCannotBeDrawnPaintsNothing_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::newRow("not an svg") << QByteArray("not a picture");
        QTest::newRow("zero width") << QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0px\" height=\"20\" "
            "viewBox=\"0 0 0 20\"><rect width=\"10\" height=\"10\"/></svg>");
    }
    void aLogoThatCannotBeDrawnPaintsNothing()
    {
        QFETCH(QByteArray, svg);
        PlayerIdleLogo logo;
        logo.resize(400, 300);
        logo.renderer()->load(svg);
        // Confirms that the row really gives an undrawable logo. The second SVG may be refused or
        // may load with no width, and both count; an empty rectangle is expected either way.
        QVERIFY(!logo.renderer()->isValid() || logo.renderer()->defaultSize().width() <= 0);
        QVERIFY(logo.logoRect(logo.size()).isEmpty());
        QCOMPARE(testsupport::ink(paint(logo)), QRgb(0));
    }

    // ---- Grabs ----------------------------------------------------------------

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(220, 120);
        auto *layout = new QHBoxLayout(&backdrop);
        auto *head = new BufferingOverlay;
        // The head positions worked out below assume a 50 px spinner, so the layout must not
        // stretch it. Adding the spinners to the layout also makes the backdrop their parent,
        // which then deletes them.
        head->setFixedSize(50, 50);
        auto *turned = new BufferingOverlay;
        turned->setFixedSize(50, 50);
        layout->addWidget(head);
        layout->addWidget(turned);
        turned->setSpinAngle(135);
        const testsupport::Grabs spinners = testsupport::saveGrabs(&backdrop, QStringLiteral("spinner"));
        // Each head in the dark accent, where its turn has taken it.
        const auto headOf = [&backdrop](BufferingOverlay *spinner, double degrees) {
            // The angle is given for an unturned spinner and the spin is taken off. For the turned
            // one, 93 - 135 = -42 degrees, which gives point (41, 40) at the lower right of its 50
            // px square.
            const double rad = (degrees - spinner->spinAngle()) * M_PI / 180;
            const QPoint at(int(25 + 22.5 * std::cos(rad)), int(25 - 22.5 * std::sin(rad)));
            return spinner->mapTo(&backdrop, at);
        };
        const auto darkAccent = [] {
            return QColor::fromString(QLatin1String(theme::scheme::darkColors(theme::currentScheme()).base));
        };
        QVERIFY(testsupport::grabsShowAt(spinners, headOf(head, 93), darkAccent, 40));
        QVERIFY(testsupport::grabsShowAt(spinners, headOf(turned, 93), darkAccent, 40));

        // The fill under its veil where there is no picture, the picture where
        // there is one; the light play triangle in the middle, none while busy.
        PlayerPosterOverlay poster;
        poster.resize(480, 270);
        const QPoint corner(2, 2);
        const QPoint onTriangle(242, 135);
        // The 600 x 900 picture is scaled by 0.8 to fill the width of 480, so only rows 281.25 to
        // 618.75 of it show.
        poster.setPoster(posterPicture());
        const testsupport::Grabs withPicture = testsupport::saveGrabs(&poster, QStringLiteral("poster"));
        poster.setPoster(QImage());
        const testsupport::Grabs empty = testsupport::saveGrabs(&poster, QStringLiteral("poster-empty"));
        // The expected colour is passed as a function because it depends on the current theme; a
        // value computed once would fit only one of the two grabs.
        QVERIFY(testsupport::grabsShowAt(
            empty, corner, [] { return blend(colour(theme::current()->mutedBg), Qt::black, 76 / 255.0); }, 6));
        poster.setPoster(posterPicture());
        poster.setBusy(true);
        const testsupport::Grabs busy = testsupport::saveGrabs(&poster, QStringLiteral("poster-busy"));
        for (const auto &[picture, fill, veiled] : {std::tuple(withPicture.light, empty.light, busy.light),
                                                    std::tuple(withPicture.dark, empty.dark, busy.dark)}) {
            QVERIFY(!nearColour(picture.pixelColor(corner), fill.pixelColor(corner), 12));
            // Being busy removes the button and nothing else, so the corner must match to the
            // exact pixel.
            QCOMPARE(veiled.pixelColor(corner), picture.pixelColor(corner));
            QVERIFY(picture.pixelColor(onTriangle).lightness() > 180);
            // Without the triangle the middle shows the gradient's midpoint under the veil,
            // roughly (81, 52, 53), a lightness near 67 and so well below the limit.
            QVERIFY(veiled.pixelColor(onTriangle).lightness() < 120);
        }

        QWidget surface;
        surface.resize(480, 270);
        // The logo widget is transparent around its drawing, so the parent must fill its own
        // background for the corner to have a colour to compare.
        surface.setAutoFillBackground(true);
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, colour(theme::current()->playerSurface));
        surface.setPalette(palette);
        auto *logo = new PlayerIdleLogo(&surface);
        logo->setGeometry(surface.rect());
        const testsupport::Grabs idle = testsupport::saveGrabs(&surface, QStringLiteral("idlelogo"));
        // The logo on the player's surface colour, nothing of it at the corners.
        const auto playerSurface = [] { return colour(theme::current()->playerSurface); };
        QVERIFY(testsupport::grabsShowAt(idle, QPoint(2, 2), playerSurface, 0));
        // The logo's centre is at about (240, 116) here, as 43 percent of 270 is 116.1. The point
        // is taken from logoRect so that it follows the logo if its placement changes.
        QVERIFY(!testsupport::grabsShowAt(idle, logo->logoRect(surface.size()).center().toPoint(), playerSurface, 12));
    }
};

QTEST_MAIN(TestPlayerOverlays)
#include "tst_playeroverlays.moc"
