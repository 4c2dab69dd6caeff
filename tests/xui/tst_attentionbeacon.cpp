/*
 * Tests the pulsing beacon by its geometry, its animation and the pixels it paints. The endless
 * "AttentionBeaconPulse" animation drives the phase property, and the phase alone decides how
 * strong the glow is and where the rings lie. The tests therefore set the phase or the animation's
 * clock directly and compare the result with computed values instead of waiting for real time.
 * Theme and animation switch are shared by the whole process, so cleanup() restores both after
 * each test.
 */
#include <cmath>
#include <numbers>

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/attentionbeacon.h"

using testsupport::named;

namespace {

// Read anew on every call, so a comparison made after a theme or scheme switch uses the new
// accent.
QColor accent()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

// DrawChildren without DrawWindowBackground keeps the window background out of the image. Pixels
// the beacon leaves alone stay at alpha 0, which lets the tests read the alpha of the glow and
// rings directly.
QImage painted(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestAttentionBeacon : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(false);
    }

    void newBeaconIsStill()
    {
        xui::AttentionBeacon beacon;
        QCOMPARE(beacon.size(), QSize(110, 110));
        QCOMPARE(beacon.minimumSize(), QSize(110, 110));
        // Equal minimum and maximum sizes fix the widget at 110 px: the 52 px core plus a halo of
        // 29 px on either side.
        QCOMPARE(beacon.maximumSize(), QSize(110, 110));
        QCOMPARE(beacon.diameter(), 52);
        QCOMPARE(beacon.haloMargin(), 29);
        QCOMPARE(beacon.phase(), 0.0);
        QVERIFY(beacon.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(beacon.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(beacon.testAttribute(Qt::WA_NoSystemBackground));
        QPropertyAnimation *pulse = named<QPropertyAnimation>(&beacon, "AttentionBeaconPulse");
        QCOMPARE(pulse->state(), QAbstractAnimation::Stopped);
        QCOMPARE(pulse->targetObject(), &beacon);
        QCOMPARE(pulse->propertyName(), QByteArray("phase"));
        QCOMPARE(pulse->duration(), 2200);
        QCOMPARE(pulse->loopCount(), -1);
        QCOMPARE(pulse->startValue().toDouble(), 0.0);
        QCOMPARE(pulse->endValue().toDouble(), 1.0);
        // pulseCycle() relies on the linear curve: only with it is the phase simply the time
        // within the loop divided by 2200.
        QCOMPARE(pulse->easingCurve().type(), QEasingCurve::Linear);
    }

    // The rows fit a halo of 0.55 times the diameter, rounded, and a side of diameter plus two
    // halos. For 52 that is 28.6, so 29, and 52 + 58 = 110; for 10 it is 5.5, so 6, and 10 + 12 =
    // 22. A negative diameter is stored as 0 and the widget shrinks to nothing.
    void diameter_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("storedDiameter");
        QTest::addColumn<int>("halo");
        QTest::addColumn<int>("side");
        QTest::newRow("default") << 52 << 52 << 29 << 110;
        QTest::newRow("20") << 20 << 20 << 11 << 42;
        QTest::newRow("10 rounds half up") << 10 << 10 << 6 << 22;
        QTest::newRow("1") << 1 << 1 << 1 << 3;
        QTest::newRow("0") << 0 << 0 << 0 << 0;
        QTest::newRow("negative") << -5 << 0 << 0 << 0;
    }
    void diameter()
    {
        QFETCH(int, diameter);
        QFETCH(int, storedDiameter);
        QFETCH(int, halo);
        QFETCH(int, side);
        xui::AttentionBeacon beacon;
        beacon.setDiameter(diameter);
        QCOMPARE(beacon.diameter(), storedDiameter);
        QCOMPARE(beacon.haloMargin(), halo);
        QCOMPARE(beacon.size(), QSize(side, side));
        QCOMPARE(beacon.maximumSize(), QSize(side, side));
    }

    // The test moves the endless pulse along its clock; nothing waits.
    void pulseCycle()
    {
        // Instant animations leave the endless pulse running as usual.
        xui::setAnimationsInstant(true);
        xui::AttentionBeacon beacon;
        beacon.start();
        QPropertyAnimation *pulse = named<QPropertyAnimation>(&beacon, "AttentionBeaconPulse");
        QCOMPARE(pulse->state(), QAbstractAnimation::Running);
        // Half of the 2200 ms loop gives phase 0.5.
        pulse->setCurrentTime(1100);
        QCOMPARE(beacon.phase(), 0.5);
        // Starting again keeps the cycle where it is.
        beacon.start();
        QCOMPARE(pulse->currentTime(), 1100);
        QCOMPARE(beacon.phase(), 0.5);
        // One pulse every 2.2 s.
        pulse->setCurrentTime(2200 + 550);
        // 2750 ms is one full loop of 2200 ms plus 550 ms, and 550 / 2200 = 0.25. The loop counter
        // starts at 0, so the second pulse is loop 1.
        QCOMPARE(pulse->currentLoop(), 1);
        QCOMPARE(beacon.phase(), 0.25);

        beacon.stop();
        // Stopping must also rewind the phase; otherwise the beacon would stay frozen at 0.25.
        QCOMPARE(pulse->state(), QAbstractAnimation::Stopped);
        QCOMPARE(beacon.phase(), 0.0);
    }

    void phaseSetter()
    {
        xui::AttentionBeacon beacon;
        beacon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beacon));
        // Attached only once the window is exposed, to keep the paints of showing it out of the
        // count.
        testsupport::PaintCounter counter(&beacon);
        beacon.setPhase(0.3);
        QTRY_COMPARE(counter.count, 1);
        // Equal within the relative tolerance: nothing to repaint.
        beacon.setPhase(0.3 * (1 + 1e-13));
        // A wrongly scheduled repaint would be delivered here, so the count is compared only after
        // events have been processed.
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
        // The nearly equal value is dropped, not stored: the phase is still exactly the one set
        // first.
        QCOMPARE(beacon.phase(), 0.3);
        // Stopping rewinds without a repaint; the next one shows phase 0.
        beacon.stop();
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
        QCOMPARE(beacon.phase(), 0.0);
    }

    // The glow breathes between alpha 0 and 0.18 once per cycle.
    void glow_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("alpha");
        // The alphas follow (0.5 * sin(2 * pi * phase) + 0.5) * 0.18. At phase 0 the sine is 0,
        // which leaves 0.5 * 0.18 = 0.09, or about 23 of 255; at 0.25 it is 1 and gives the full
        // 0.18, about 46.
        QTest::newRow("0") << 0.0 << 0.09;
        QTest::newRow("0.25, strongest") << 0.25 << 0.18;
        QTest::newRow("0.5") << 0.5 << 0.09;
        QTest::newRow("0.75, faintest") << 0.75 << 0.0;
    }
    void glow()
    {
        QFETCH(double, phase);
        QFETCH(double, alpha);
        xui::AttentionBeacon beacon;
        beacon.setPhase(phase);
        const QImage image = painted(beacon);
        // The middle of the 110 px widget lies inside the core, where the glow is seen without the
        // rings.
        const QColor centre = image.pixelColor(55, 55);
        QVERIFY2(qAbs(centre.alpha() - alpha * 255) <= 2, qPrintable(QString::number(centre.alpha())));
        // At alpha 0 a pixel carries no usable colour, so the tint is compared only where
        // something was painted.
        if (alpha > 0)
            QVERIFY(testsupport::nearColour(QColor(centre.rgb()), accent(), 30));
    }

    // At phase 0 one ring lies at the core's edge at its strongest, the other
    // two part way out and fainter. Alphas include the glow under the first.
    void ringsAtPhaseZero_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("alpha");
        // 26 is the radius of the default 52 px core, so x counts outwards from the centre at 55.
        // The last row samples a gap, which catches rings that are too wide or filled.
        QTest::newRow("first ring at the core's edge") << 55 + 26 << 120;
        QTest::newRow("second ring, a third of the way") << 55 + 46 << 71;
        QTest::newRow("third ring, near the edge") << 55 + 53 << 36;
        QTest::newRow("between the rings") << 55 + 37 << 0;
    }
    void ringsAtPhaseZero()
    {
        QFETCH(int, x);
        QFETCH(int, alpha);
        xui::AttentionBeacon beacon;
        const QImage image = painted(beacon);
        // The same on all four sides.
        const QList<QPoint> points = {{x, 55}, {110 - x - 1, 55}, {55, x}, {55, 110 - x - 1}};
        // The mirror of pixel x in a 110 px row is 109 - x: 81 on the right pairs with 28 on the
        // left. Checking all four catches a drawing that is off centre.
        for (const QPoint &point : points) {
            const int got = image.pixelColor(point).alpha();
            QVERIFY2(qAbs(got - alpha) <= 10,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(got).arg(point.x()).arg(point.y())));
        }
    }

    void followsTheAccent()
    {
        xui::AttentionBeacon beacon;
        // The glow is strongest at this phase, which gives the colour comparison the most to work
        // with.
        beacon.setPhase(0.25);
        // The spy has to exist before the switch, or the signal could be missed.
        QSignalSpy switched(theme::notifier(), &theme::ThemeNotifier::schemeChanged);
        theme::applyScheme(theme::scheme::Blue);
        QTRY_COMPARE(switched.count(), 1);
        QVERIFY(testsupport::nearColour(QColor(painted(beacon).pixelColor(55, 55).rgb()), accent(), 30));
        // cleanup() reapplies the theme but sets no scheme, so the test moves on from Blue itself
        // and waits until that switch has been announced.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(switched.count(), 2);
    }

    void grabs()
    {
        QWidget page;
        page.resize(150, 150);
        auto *beacon = new xui::AttentionBeacon(&page);
        beacon->move(20, 20);
        beacon->setPhase(0.2);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("beacon"));
        // The core shows the window through the glow, tinted by the accent.
        const double glow = (0.5 * std::sin(2 * std::numbers::pi * 0.2) + 0.5) * 0.18;
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QLatin1String(id));
            const QColor window = theme::parseColor(theme::current()->windowBg);
            const QColor tint = accent();
            // Ordinary blending of one channel: a window value of 255 under an accent value of 0
            // gives 255 * 0.824, rounded to 210.
            const auto mix = [glow](int under, int over) { return qRound(under * (1 - glow) + over * glow); };
            const QColor expected(mix(window.red(), tint.red()), mix(window.green(), tint.green()),
                                  mix(window.blue(), tint.blue()));
            const QImage &grab = QLatin1String(id) == QLatin1String("light") ? grabs.light : grabs.dark;
            // The beacon sits at 20,20 and its centre is 55 px further in, hence 75,75.
            QVERIFY(testsupport::nearColour(grab.pixelColor(75, 75), expected, 6));
        }
    }
};

QTEST_MAIN(TestAttentionBeacon)

#include "tst_attentionbeacon.moc"
