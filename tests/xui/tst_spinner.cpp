/*
 * Checks the ring-shaped Spinner and the pixmap-turning RotatingIcon, which share the same rules
 * for angle, period, start and stop. Drawing is tested by painting the widget into an image and
 * reading single pixels at known places, with the angle set by hand. Turning is tested through the
 * QPropertyAnimation found inside the widget, whose time is set directly, so the expected angle is
 * simply 360 * time / period. The theme is global and there is no cleanup step, so a test that
 * changes it has to put back a usable state itself.
 */
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/rotatingicon.h"
#include "xui/spinner.h"

using testsupport::nearColour;

namespace {

using testsupport::c;

// The pixel on the spinner's stroke at a clock angle (0 = twelve o'clock, clockwise).
QColor onRing(const QImage &image, double pen, double clockDegrees)
{
    // The middle of the stroke lies half a pen width inside the border. For a 36 px image and a
    // pen of 3 the radius is 16.5 around 18; at 45 degrees that is 11.67 each way, so pixel (29,
    // 6). Sine goes with x and minus cosine with y, because the angle starts at the top and y
    // grows downwards. The image must be square.
    const double radius = (image.width() - pen) / 2;
    const double centre = image.width() / 2.0;
    const double rad = clockDegrees * M_PI / 180;
    // fromRgba() keeps the alpha, which the QColor constructor for a QRgb would drop; callers rely
    // on it to tell bare background from ink.
    return QColor::fromRgba(image.pixel(int(centre + radius * std::sin(rad)), int(centre - radius * std::cos(rad))));
}

// Takes a QObject, so it serves both widgets. The result is null if the object has no such child.
QPropertyAnimation *animationOf(QObject &object)
{
    return object.findChild<QPropertyAnimation *>();
}

} // namespace

class TestSpinner : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void defaults()
    {
        xui::Spinner spinner;
        QCOMPARE(spinner.size(), QSize(36, 36));
        // Equal minimum and maximum sizes mean that a layout can't stretch the spinner.
        QCOMPARE(spinner.minimumSize(), spinner.maximumSize());
        QVERIFY(spinner.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!spinner.isRunning());
        QCOMPARE(spinner.angle(), 0.0);
        QCOMPARE(spinner.period(), 900);
        QVERIFY(!spinner.isTrackVisible());
        QPropertyAnimation *animation = animationOf(spinner);
        QVERIFY(animation);
        QCOMPARE(animation->propertyName(), QByteArray("angle"));
        QCOMPARE(animation->startValue().toDouble(), 0.0);
        QCOMPARE(animation->endValue().toDouble(), 360.0);
        // -1 repeats without end. With a linear curve from 0 to 360 the jump back to 0 isn't
        // visible, as both angles look the same.
        QCOMPARE(animation->loopCount(), -1);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
    }

    // Without a given line width the pen is a twelfth of the diameter, but at least 1.5: 36 gives
    // 3, 48 gives 4, and 14 would give 1.17 and so gets 1.5. Zero stands for automatic, and a
    // negative width is stored as zero.
    void penWidth_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<double>("pen");
        QTest::newRow("36 automatic") << 36 << 0.0 << 3.0;
        QTest::newRow("14 automatic floors at 1.5") << 14 << 0.0 << 1.5;
        QTest::newRow("18 automatic") << 18 << 0.0 << 1.5;
        QTest::newRow("48 automatic") << 48 << 0.0 << 4.0;
        QTest::newRow("36 given 2") << 36 << 2.0 << 2.0;
        QTest::newRow("36 given -2 is automatic") << 36 << -2.0 << 3.0;
    }
    void penWidth()
    {
        QFETCH(int, diameter);
        QFETCH(double, lineWidth);
        QFETCH(double, pen);
        xui::Spinner spinner(nullptr, diameter);
        spinner.setLineWidth(lineWidth);
        QCOMPARE(spinner.lineWidth(), qMax(lineWidth, 0.0));
        QCOMPARE(spinner.penWidth(), pen);
    }

    // Measures the painted stroke itself, where penWidth() checks just the computed number.
    void aWideStrokeIsWide()
    {
        xui::Spinner spinner(nullptr, 36);
        spinner.setColor(Qt::red);
        spinner.setTrackVisible(true);
        spinner.setTrackColor(Qt::blue);
        // Across the ring at nine o'clock (track only): 3 px of ink.
        const QImage image = testsupport::paintedAlone(spinner);
        int inked = 0;
        // Walks row 18, the middle of the 36 px image, from the left border inwards. Pixels less
        // than about half covered by smoothing don't count, and eight columns are enough to pass
        // the 3 px stroke without reaching the far side.
        for (int x = 0; x < 8; ++x)
            inked += qAlpha(image.pixel(x, 18)) > 128 ? 1 : 0;
        QCOMPARE(inked, 3);
    }

    // Zero and negative diameters are ignored, so the default of 36 remains; the row with 20 shows
    // that a valid one does get through.
    void invalidDiametersChangeNothing_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("side");
        QTest::newRow("zero") << 0 << 36;
        QTest::newRow("negative") << -5 << 36;
        QTest::newRow("20") << 20 << 20;
    }
    void invalidDiametersChangeNothing()
    {
        QFETCH(int, diameter);
        QFETCH(int, side);
        xui::Spinner spinner;
        spinner.setDiameter(diameter);
        QCOMPARE(spinner.size(), QSize(side, side));
    }

    // The angle is where the arc begins. Each inked sample lies 45 degrees further clockwise, so
    // an angle of 270 is sampled at 315, while the clear one lies in the gap. An arc drawn
    // anticlockwise would leave the inked samples bare.
    void theArcRunsClockwiseFromTwelve_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("inked"); // a clock angle inside the arc
        QTest::addColumn<double>("clear"); // one outside it
        QTest::newRow("0") << 0.0 << 45.0 << 225.0;
        QTest::newRow("90") << 90.0 << 135.0 << 45.0;
        QTest::newRow("180") << 180.0 << 225.0 << 45.0;
        QTest::newRow("270") << 270.0 << 315.0 << 135.0;
    }
    void theArcRunsClockwiseFromTwelve()
    {
        QFETCH(double, angle);
        QFETCH(double, inked);
        QFETCH(double, clear);
        xui::Spinner spinner(nullptr, 36);
        spinner.setAngle(angle);
        const QImage image = testsupport::paintedAlone(spinner);
        QVERIFY(nearColour(onRing(image, 3, inked), testsupport::accentColour()));
        // Full alpha shows that the sample hits the stroke itself and not its smoothed border. The
        // clear sample can be wholly transparent because no track is drawn by default.
        QCOMPARE(onRing(image, 3, inked).alpha(), 255);
        QCOMPARE(onRing(image, 3, clear).alpha(), 0);
    }

    // At angle 0 the point at 225 degrees is outside the arc and shows the track, while 45 is
    // inside it and must show the accent, so the arc is painted over the track.
    void theTrackLiesUnderTheArc()
    {
        xui::Spinner spinner(nullptr, 36);
        spinner.setTrackVisible(true);
        QImage image = testsupport::paintedAlone(spinner);
        QVERIFY(nearColour(onRing(image, 3, 225), c(theme::current()->borderStrong)));
        QVERIFY(nearColour(onRing(image, 3, 45), testsupport::accentColour()));
        spinner.setTrackColor(QColor(0, 200, 0));
        image = testsupport::paintedAlone(spinner);
        QVERIFY(nearColour(onRing(image, 3, 225), QColor(0, 200, 0)));
        // An invalid colour withdraws the custom one, and hiding the track has to leave the gap
        // transparent again.
        spinner.setTrackColor(QColor());
        spinner.setTrackVisible(false);
        QCOMPARE(onRing(testsupport::paintedAlone(spinner), 3, 225).alpha(), 0);
    }

    // An invalid colour isn't painted as such; it returns the spinner to following the theme.
    void anInvalidColourMeansTheAccent()
    {
        xui::Spinner spinner(nullptr, 36);
        spinner.setColor(QColor(10, 20, 250));
        QVERIFY(nearColour(onRing(testsupport::paintedAlone(spinner), 3, 45), QColor(10, 20, 250)));
        spinner.setColor(QColor());
        QVERIFY(nearColour(onRing(testsupport::paintedAlone(spinner), 3, 45), testsupport::accentColour()));
    }

    void anAccentChangeRepaints()
    {
        xui::Spinner spinner(nullptr, 36);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        // Created after the window is exposed, so the paint that first showed the spinner isn't
        // what satisfies the check below.
        testsupport::PaintCounter paints(&spinner);
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Teal);
        // Polled, so the test doesn't depend on the signal being sent within applyScheme() itself.
        QTRY_COMPARE(appearance.count(), 1);
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(nearColour(onRing(testsupport::paintedAlone(spinner), 3, 45),
                           c(theme::current()->accent(theme::scheme::Teal).base)));
        // Moves off Teal for the tests that follow, and waits for the second signal so that no
        // late change reaches them.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(appearance.count(), 2);
    }

    // A second start() must not throw the arc back to the top, whereas a new period on a running
    // spinner begins a fresh turn at 0. The event loop doesn't run between these calls, so the
    // time moves just where the test sets it.
    void startDoesNotRestartAndSetPeriodDoes()
    {
        xui::Spinner spinner;
        spinner.start();
        QVERIFY(spinner.isRunning());
        QPropertyAnimation *animation = animationOf(spinner);
        animation->setCurrentTime(450);
        QCOMPARE(spinner.angle(), 180.0);
        spinner.start();
        QCOMPARE(spinner.angle(), 180.0);
        QCOMPARE(animation->currentTime(), 450);

        spinner.setPeriod(1800);
        QVERIFY(spinner.isRunning());
        QCOMPARE(spinner.period(), 1800);
        QCOMPARE(animation->currentTime(), 0);
        QCOMPARE(spinner.angle(), 0.0);
        animation->setCurrentTime(450);
        // The same 450 ms are now a quarter of 1800 and no longer half of 900, so 90 degrees
        // instead of 180.
        QCOMPARE(spinner.angle(), 90.0);

        // Periods of zero or less are ignored completely: the old period stays, and so does the
        // angle, which a restart would have set to 0.
        spinner.setPeriod(0);
        spinner.setPeriod(-10);
        QCOMPARE(spinner.period(), 1800);
        QCOMPARE(spinner.angle(), 90.0);

        spinner.stop();
        QVERIFY(!spinner.isRunning());
        // Stopping freezes the arc where it is and doesn't return it to the start.
        QCOMPARE(spinner.angle(), 90.0);
    }

    // The restart belongs to running spinners; a stopped one keeps the angle it was given.
    void setPeriodOnAStoppedSpinnerOnlyStores()
    {
        xui::Spinner spinner;
        spinner.setAngle(123);
        spinner.setPeriod(600);
        QVERIFY(!spinner.isRunning());
        QCOMPARE(spinner.period(), 600);
        QCOMPARE(spinner.angle(), 123.0);
    }

    void gallery()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        const double angles[] = {0, 60, 135, 250};
        // Sizes grow by 8 from 14, giving 14, 22, 30 and 38. None of the spinners is started, so
        // the pictures come out the same on each run.
        int diameter = 14;
        for (double angle : angles) {
            auto *spinner = new xui::Spinner(&row, diameter);
            spinner->setAngle(angle);
            layout->addWidget(spinner);
            diameter += 8;
        }
        auto *tracked = new xui::Spinner(&row, 36);
        tracked->setTrackVisible(true);
        tracked->setAngle(30);
        layout->addWidget(tracked);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("spinners"));
        // The pictures are already taken. The theme is switched so that accentColour() and
        // theme::current() give the dark values to look for in the dark picture.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, testsupport::accentColour()));
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->borderStrong)));
        // Supplies the light colours for the last check and also leaves the light theme in place
        // for the tests after this one.
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(testsupport::showsColour(grabs.light, testsupport::accentColour()));
    }

    // ---- Rotating icon ------------------------------------------------

    void rotatingIconDefaults()
    {
        xui::RotatingIcon icon;
        QCOMPARE(icon.size(), QSize(16, 16));
        QVERIFY(icon.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!icon.isRunning());
        QCOMPARE(icon.period(), 900);
        xui::RotatingIcon large(nullptr, 24);
        QCOMPARE(large.size(), QSize(24, 24));
    }

    // The angle comes from the animation and doesn't depend on having something to draw: 225 of
    // 900 ms is a quarter turn even with no pixmap.
    void withoutAPixmapNothingIsDrawnButTheAngleTurns()
    {
        xui::RotatingIcon icon;
        icon.start();
        animationOf(icon)->setCurrentTime(225);
        QCOMPARE(icon.angle(), 90.0);
        const QImage image = testsupport::paintedAlone(icon);
        QCOMPARE(testsupport::ink(image), QRgb(0));
        icon.stop();
        QCOMPARE(icon.angle(), 90.0);
    }

    void thePixmapTurnsAboutItsCentre()
    {
        QPixmap mark(16, 16);
        // A new QPixmap has undefined contents, so the right half has to be cleared before it can
        // be expected to be transparent.
        mark.fill(Qt::transparent);
        {
            // The block ends the painter before the pixmap is handed to the icon; a pixmap
            // shouldn't be copied while it is being painted on.
            QPainter p(&mark);
            p.fillRect(0, 0, 8, 16, Qt::red); // the left half
        }
        xui::RotatingIcon icon(nullptr, 24);
        icon.setPixmap(mark);
        // The 16 px mark sits centred in the 24 px icon, 4 px in from each side. Its red half
        // covers columns 4 to 11 and the clear half 12 to 19, so x 8 and x 16 fall in the middle
        // of each. After the quarter turn the same holds for the rows.
        QImage image = testsupport::paintedAlone(icon);
        QCOMPARE(QColor(image.pixel(8, 12)), QColor(Qt::red));
        QCOMPARE(qAlpha(image.pixel(16, 12)), 0);
        icon.setAngle(90); // clockwise: the left half turns to the top
        image = testsupport::paintedAlone(icon);
        QCOMPARE(QColor(image.pixel(12, 8)), QColor(Qt::red));
        QCOMPARE(qAlpha(image.pixel(12, 16)), 0);
    }

    // The same rules as for the spinner: a second start() keeps the angle at 180, and a new period
    // while running goes back to 0.
    void rotatingIconPeriod()
    {
        xui::RotatingIcon icon;
        icon.start();
        QPropertyAnimation *animation = animationOf(icon);
        animation->setCurrentTime(450);
        icon.start();
        QCOMPARE(icon.angle(), 180.0);
        icon.setPeriod(1200);
        QCOMPARE(icon.period(), 1200);
        QCOMPARE(icon.angle(), 0.0);
        icon.stop();
    }
};

QTEST_MAIN(TestSpinner)

#include "tst_spinner.moc"
