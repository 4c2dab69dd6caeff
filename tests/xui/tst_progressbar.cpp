/*
 * Tests the progress bar and the small animated now-playing indicator. Animation is driven by
 * hand: timerOf() finds a widget's timer by name and tick() fires its timeout directly, so
 * positions and phases come out exact without waiting for real time. Geometry is checked through
 * the static functions, which need no widget, while colours are read from widgets painted into
 * images. Both widgets tie their timers to being shown, so several tests hide and show them and
 * look at whether the timer runs.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/nowplayingindicator.h"
#include "xui/progressbar.h"

using testsupport::nearColour;

namespace {

using testsupport::c;

// Searches the object's children by object name and returns null when there is none, so renaming a
// timer in a widget breaks the tests that use it.
QTimer *timerOf(QObject &object, const char *name)
{
    return object.findChild<QTimer *>(QLatin1String(name));
}

// One timeout, as the timer would deliver it.
void tick(QTimer *timer, int times = 1)
{
    // Invoking the signal by name runs the connected slots before returning. It works on a stopped
    // timer as well, and no time passes, so n calls advance the animation by exactly n steps.
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// How many pixels of a column, from the bottom up, carry ink.
int inkedHeight(const QImage &image, int x)
{
    // Counts an unbroken run from the bottom row upwards and stops at the first pixel of half
    // coverage or less. The test of y comes first, so a fully inked column ends at the top edge
    // without reading outside the image.
    int height = 0;
    for (int y = image.height() - 1; y >= 0 && qAlpha(image.pixel(x, y)) > 127; --y)
        ++height;
    return height;
}

} // namespace

class TestProgressBar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // ---- Progress bar --------------------------------------------------

    void defaults()
    {
        xui::ProgressBar bar;
        QVERIFY(bar.isIndeterminate());
        QCOMPARE(bar.value(), 0.0);
        QCOMPARE(bar.thickness(), 4);
        QVERIFY(bar.isTrackVisible());
        // An invalid colour stands for "use the theme's accent"; resetColor() returns to this
        // state.
        QVERIFY(!bar.color().isValid());
        QCOMPARE(bar.sizeHint(), QSize(160, 4));
        // Minimum and maximum are equal, so a layout can stretch the bar in width but not in
        // height.
        QCOMPARE(bar.minimumHeight(), 4);
        QCOMPARE(bar.maximumHeight(), 4);
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Indeterminate from the start, so the sweep runs before the bar is first shown.
        QTimer *sweep = timerOf(bar, "sweepTimer");
        QVERIFY(sweep);
        QCOMPARE(sweep->interval(), 16);
        QVERIFY(sweep->isActive());
    }

    void valuesAreClamped_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("1.7") << 1.7 << 1.0;
        QTest::newRow("-3") << -3.0 << 0.0;
        QTest::newRow("0.5") << 0.5 << 0.5;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.0;
        // NaN compares false with everything, so ordinary limits of 0 and 1 would let it through;
        // it needs a case of its own.
        QTest::newRow("nan is nothing") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void valuesAreClamped()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        xui::ProgressBar bar;
        // Starts from a value that no row expects, so a stored 0.0 cannot simply be the initial
        // value left in place.
        bar.setValue(0.3);
        bar.setValue(value);
        QCOMPARE(bar.value(), stored);
    }

    void anEqualValueDoesNotRepaint()
    {
        xui::ProgressBar bar;
        // The sweep would repaint the bar on its own and spoil the count.
        bar.setIndeterminate(false);
        bar.resize(200, 4);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Gets outstanding paints out of the way before the counter is attached, so that the first
        // one counted comes from setValue(0.5).
        bar.repaint();
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&bar);
        bar.setValue(0.5);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        bar.setValue(0.5);
        // This differs from 0.5 by 5e-15, which a double can represent, so a plain inequality test
        // would repaint. Values this close have to count as equal.
        bar.setValue(0.5 * (1 + 1e-14));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
    }

    void determinateFill_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("track");
        // The expected number is value * 200, the bar's width: 0.25 gives 50.
        QTest::addColumn<int>("filled"); // columns in the bar colour
        QTest::addColumn<bool>("anything");
        QTest::newRow("a quarter") << 0.25 << true << 50 << true;
        QTest::newRow("all") << 1.0 << true << 200 << true;
        QTest::newRow("nothing, track") << 0.0 << true << 0 << true;
        QTest::newRow("nothing, no track") << 0.0 << false << 0 << false;
        QTest::newRow("a quarter, no track") << 0.25 << false << 50 << true;
    }
    void determinateFill()
    {
        QFETCH(double, value);
        QFETCH(bool, track);
        QFETCH(int, filled);
        QFETCH(bool, anything);
        xui::ProgressBar bar;
        bar.setIndeterminate(false);
        bar.setTrackVisible(track);
        bar.setColor(QColor(200, 0, 0));
        bar.setValue(value);
        bar.resize(200, 4);
        const QImage image = testsupport::paintedAlone(bar);
        QCOMPARE(testsupport::ink(image) != 0, anything);
        // Counts along row 2, in the middle of the 4 px bar, where the rounded ends take away the
        // least.
        int count = 0;
        for (int x = 0; x < 200; ++x)
            count += nearColour(QColor::fromRgba(image.pixel(x, 2)), QColor(200, 0, 0)) ? 1 : 0;
        // The rounded ends blend their outermost columns.
        QVERIFY2(count <= filled && count >= filled - 2, qPrintable(QString::number(count)));
        // Three columns before the end, at 47 for a fill of 50, the colour must be solid; this is
        // just inside the blended end.
        if (filled > 0)
            QVERIFY(nearColour(QColor::fromRgba(image.pixel(filled - 3, 2)), QColor(200, 0, 0)));
        if (track && filled < 200)
            QVERIFY(nearColour(QColor::fromRgba(image.pixel(199, 2)), c(theme::current()->progressTrack)));
    }

    void thickness_data()
    {
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("thickness");
        // Anything below 1 is raised to 1, so the bar never disappears or gets a negative height.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-5") << -5 << 1;
        QTest::newRow("6") << 6 << 6;
    }
    void thickness()
    {
        QFETCH(int, px);
        QFETCH(int, thickness);
        xui::ProgressBar bar;
        bar.setThickness(px);
        QCOMPARE(bar.thickness(), thickness);
        QCOMPARE(bar.sizeHint(), QSize(160, thickness));
        QCOMPARE(bar.maximumHeight(), thickness);
        QCOMPARE(bar.minimumHeight(), thickness);
    }

    void sweepSegment_data()
    {
        // The segment is 60 px wide on a 200 px bar and travels from -60 to 200, a distance of
        // 260. Half the period gives 0.5 * 260 - 60 = 70. A quarter is eased to 0.125, which is 2
        // * 0.25 * 0.25, giving -27.5 where an even speed would give 5.
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<double>("x");
        QTest::newRow("start: just left of the bar") << 0 << -60.0;
        QTest::newRow("half way") << 700 << 70.0;
        QTest::newRow("end: just right of it") << 1400 << 200.0;
        QTest::newRow("a quarter (eased)") << 350 << 0.125 * 260 - 60;
    }
    void sweepSegment()
    {
        QFETCH(int, elapsed);
        QFETCH(double, x);
        const QRectF segment = xui::ProgressBar::sweepSegment(200, 4, elapsed, 1400);
        QCOMPARE(segment.x(), x);
        QCOMPARE(segment.width(), 60.0);
        QCOMPARE(segment.height(), 4.0);
    }

    void theSweepMovesAndRestartsFromTheLeft()
    {
        xui::ProgressBar bar;
        bar.setColor(QColor(0, 0, 220));
        bar.resize(200, 4);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTimer *sweep = timerOf(bar, "sweepTimer");
        QVERIFY(sweep->isActive());
        // The real timer ran while the window came up; hiding and showing starts over.
        bar.hide();
        // The elapsed time is compared right after this call, with no wait in between, so a real
        // timeout has no chance to be delivered first.
        bar.show();
        QCOMPARE(bar.elapsedMs(), 0);
        // At the start of the period the segment lies wholly left of the bar.
        QVERIFY(!testsupport::showsColour(testsupport::paintedAlone(bar), QColor(0, 0, 220)));
        // 44 steps of 16 ms make 704 ms, about half of the 1400 ms period, which puts the segment
        // near the middle of the bar.
        tick(sweep, 44);
        QCOMPARE(bar.elapsedMs(), 44 * 16);
        QVERIFY(testsupport::showsColour(testsupport::paintedAlone(bar), QColor(0, 0, 220)));

        bar.hide();
        QVERIFY(!sweep->isActive());
        bar.show();
        QVERIFY(sweep->isActive());
        QCOMPARE(bar.elapsedMs(), 0);

        tick(sweep, 100);
        // 1600 ms run past the end of the period, and the remaining 200 ms carry over into the
        // next one instead of being dropped.
        QCOMPARE(bar.elapsedMs(), (100 * 16) % 1400);
    }

    void determinateStopsTheSweep()
    {
        xui::ProgressBar bar;
        // A new bar is indeterminate and its timer already runs, so the first check below sees a
        // real stop.
        QTimer *sweep = timerOf(bar, "sweepTimer");
        bar.setIndeterminate(false);
        QVERIFY(!sweep->isActive());
        // Not shown: switching back waits for a show.
        bar.setIndeterminate(true);
        QVERIFY(!sweep->isActive());
        bar.show();
        QVERIFY(sweep->isActive());
        bar.setIndeterminate(false);
        QVERIFY(!sweep->isActive());
        // Showing the bar restarts the sweep only in indeterminate mode; a determinate bar must
        // stay still.
        bar.hide();
        bar.show();
        QVERIFY(!sweep->isActive());
    }

    void customColourUntilReset()
    {
        xui::ProgressBar bar;
        bar.setIndeterminate(false);
        // A full bar has its fill at the sampled middle pixel (50, 2), so that pixel shows the bar
        // colour and not the track.
        bar.setValue(1);
        bar.resize(100, 4);
        bar.setColor(QColor(10, 200, 10));
        QVERIFY(nearColour(QColor::fromRgba(testsupport::paintedAlone(bar).pixel(50, 2)), QColor(10, 200, 10)));
        // A scheme change must not touch a colour set by hand. After resetColor(), the same kind
        // of change has to show.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Blue); }));
        QVERIFY(nearColour(QColor::fromRgba(testsupport::paintedAlone(bar).pixel(50, 2)), QColor(10, 200, 10)));
        bar.resetColor();
        QVERIFY(!bar.color().isValid());
        QVERIFY(nearColour(QColor::fromRgba(testsupport::paintedAlone(bar).pixel(50, 2)), testsupport::accentColour()));
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Coral); }));
        QVERIFY(nearColour(QColor::fromRgba(testsupport::paintedAlone(bar).pixel(50, 2)), testsupport::accentColour()));
    }

    void barsOnScreen()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        for (double value : {0.0, 0.25, 0.6, 1.0}) {
            auto *bar = new xui::ProgressBar(&page);
            bar->setIndeterminate(false);
            bar->setValue(value);
            column->addWidget(bar);
        }
        auto *thick = new xui::ProgressBar(&page);
        thick->setIndeterminate(false);
        thick->setThickness(8);
        thick->setValue(0.45);
        column->addWidget(thick);
        auto *sweeping = new xui::ProgressBar(&page);
        // 40 steps put the sweep at 640 of 1400 ms, where the segment is inside the bar. At 0 it
        // would lie wholly to the left.
        tick(timerOf(*sweeping, "sweepTimer"), 40);
        column->addWidget(sweeping);
        page.resize(240, page.sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("bars"));
        // The expected colours below come from the current theme, so it must be dark before they
        // are compared with the dark picture.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, testsupport::accentColour(), 6));
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->progressTrack), 6));
    }

    // ---- Now-playing indicator ------------------------------------------

    void indicatorDefaults()
    {
        xui::NowPlayingIndicator indicator;
        QCOMPARE(indicator.objectName(), QStringLiteral("NowPlayingIndicator"));
        QCOMPARE(indicator.sizeHint(), QSize(16, 11));
        QVERIFY(indicator.testAttribute(Qt::WA_TransparentForMouseEvents));
        // Active is only the wish to animate. The timer also needs the indicator to be shown,
        // which is why it is still stopped here.
        QVERIFY(indicator.isActive());
        QCOMPARE(indicator.phase(), 0.0);
        QTimer *timer = timerOf(indicator, "animationTimer");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 33);
        QVERIFY(!timer->isActive());
    }

    void thePhaseStepsAndWraps()
    {
        xui::NowPlayingIndicator indicator;
        QTimer *timer = timerOf(indicator, "animationTimer");
        const double step = 0.17278759594743862;
        tick(timer);
        QCOMPARE(indicator.phase(), step);
        // 36 steps reach about 6.2204, just below 2π (6.2832). The next makes 6.3931, which wraps
        // to about 0.1100. The tolerance of 1e-9 covers the rounding that builds up over the
        // additions.
        tick(timer, 35);
        QVERIFY(qAbs(indicator.phase() - 36 * step) < 1e-9);
        tick(timer); // 37 steps pass 2π
        QVERIFY(qAbs(indicator.phase() - (37 * step - 2 * std::numbers::pi)) < 1e-9);
    }

    void theTimerRunsOnlyWhileShownAndActive()
    {
        xui::NowPlayingIndicator indicator;
        QTimer *timer = timerOf(indicator, "animationTimer");
        indicator.setActive(false);
        indicator.setActive(true); // hidden: waits for a show
        QVERIFY(!timer->isActive());
        indicator.show();
        QVERIFY(timer->isActive());
        indicator.hide();
        QVERIFY(!timer->isActive());
        indicator.show();
        QVERIFY(timer->isActive());

        // Some steps first, so that the phase is not 0 and a reset on stopping would be noticed.
        // Pausing keeps the bars where they are.
        tick(timer, 3);
        const double phase = indicator.phase();
        indicator.setActive(false);
        QVERIFY(!timer->isActive());
        QCOMPARE(indicator.phase(), phase);
        indicator.resize(16, 11);
        QVERIFY(testsupport::ink(testsupport::paintedAlone(indicator)) != 0); // still drawn, standing still
        indicator.hide();
        indicator.show();
        QVERIFY(!timer->isActive());
    }

    void barsGeometry_data()
    {
        // The shares fit 0.65 + 0.35 * sin(phase + i * 2π / 3) for bar i. At phase 0 the second
        // bar gives 0.65 + 0.35 * 0.866 = 0.953, or 10.48 of 11; at π/2 the first reaches 1.0 and
        // the others 0.65 - 0.175 = 0.475.
        QTest::addColumn<double>("phase");
        QTest::addColumn<QList<double>>("heights"); // as shares of the rectangle's height
        // At phase 0: 7.15, 10.48 and 3.82 of 11.
        QTest::newRow("phase 0") << 0.0 << QList<double>{7.15 / 11, 10.48 / 11, 3.82 / 11};
        QTest::newRow("phase pi/2") << std::numbers::pi / 2 << QList<double>{1.0, 0.475, 0.475};
    }
    void barsGeometry()
    {
        QFETCH(double, phase);
        QFETCH(QList<double>, heights);
        // Drawn 100 times larger than the 16 x 11 indicator, so pixels measure finely.
        QImage image(1600, 1100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter's life before the image is read.
            QPainter painter(&image);
            xui::NowPlayingIndicator::paintBars(&painter, QRectF(0, 0, 1600, 1100), Qt::black, phase);
        }
        // Three bars and two gaps of 0.62 bar widths fill the width: 3 + 2 * 0.62 = 4.24. One bar
        // is thus about 377 px here, and the next starts 1.62 bar widths further on.
        const double bar = 1600 / 4.24; // about 3.77 px in the real indicator
        for (int i = 0; i < 3; ++i) {
            const double left = i * 1.62 * bar; // 0, about 6.11 and about 12.23 in the real one
            const int middle = int(left + bar / 2);
            // Measured down the middle of the bar, away from its side edges. Two pixels at this
            // scale are 0.02 px in the real indicator.
            QVERIFY2(qAbs(inkedHeight(image, middle) - heights.at(i) * 1100) <= 2,
                     qPrintable(QStringLiteral("bar %1: %2").arg(i).arg(inkedHeight(image, middle))));
            // The left edge: ink just inside, none just outside (at the bar's middle height).
            const int y = 1099 - int(heights.at(i) * 1100 / 2);
            // The first bar starts at column 0 and has nothing to its left, so the outside check
            // applies from the second bar on.
            QVERIFY(qAlpha(image.pixel(int(left) + 1, y)) > 127);
            if (i > 0)
                QCOMPARE(qAlpha(image.pixel(int(left) - 2, y)), 0);
        }
        QCOMPARE(qAlpha(image.pixel(int(2 * 1.62 * bar + bar) + 2, 1099)), 0);
    }

    void nothingForAnEmptyRectangleOrNoPainter()
    {
        QImage image(16, 11, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Zero width, negative height and a null painter must each be ignored without drawing. All
        // three calls share one image, so ink from one of them would show at the end.
        xui::NowPlayingIndicator::paintBars(&painter, QRectF(0, 0, 0, 11), Qt::black, 0);
        xui::NowPlayingIndicator::paintBars(&painter, QRectF(0, 0, 16, -1), Qt::black, 0);
        xui::NowPlayingIndicator::paintBars(nullptr, QRectF(0, 0, 16, 11), Qt::black, 0);
        // Ends painting before the image is examined.
        painter.end();
        QCOMPARE(testsupport::ink(image), QRgb(0));
    }

    void indicatorColours()
    {
        xui::NowPlayingIndicator indicator;
        indicator.resize(16, 11);
        QVERIFY(nearColour(QColor::fromRgba(testsupport::ink(testsupport::paintedAlone(indicator))),
                           testsupport::accentColour()));
        indicator.setColor(QColor(0, 120, 255));
        QVERIFY(
            nearColour(QColor::fromRgba(testsupport::ink(testsupport::paintedAlone(indicator))), QColor(0, 120, 255)));
        // An invalid colour drops the custom one, and the indicator follows the accent again, here
        // that of the dark theme.
        indicator.setColor(QColor());
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(nearColour(QColor::fromRgba(testsupport::ink(testsupport::paintedAlone(indicator))),
                           testsupport::accentColour()));
    }

    void indicatorOnScreen()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        for (double phase : {0.0, 1.0, 2.0, 3.0}) {
            auto *indicator = new xui::NowPlayingIndicator(&row);
            // Reaches a phase by whole steps, rounded down: 0, 5, 11 and 17 ticks give about 0,
            // 0.86, 1.90 and 2.94, so the four indicators show different bar heights side by side.
            tick(timerOf(*indicator, "animationTimer"), int(phase / 0.17278759594743862));
            layout->addWidget(indicator);
        }
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("now-playing"));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, testsupport::accentColour(), 6));
    }
};

QTEST_MAIN(TestProgressBar)

#include "tst_progressbar.moc"
