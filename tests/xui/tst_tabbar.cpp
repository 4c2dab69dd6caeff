/*
 * Checks the tab bar: its tab geometry, current and hovered tab, sliding indicator and colours.
 * Tests set the labels, change the bar from code or by mouse events sent to it, then compare
 * tabRect, indicatorRect and the currentChanged count. The slide is reached through the bar's
 * child animation and moved by setting its time, so no test waits for it to play. One test shows
 * the bar because it needs resize events; the others work on a hidden one. Theme and instant
 * switch are global, so cleanup resets both after each test.
 */
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/tabbar.h"

using testsupport::nearColour;

namespace {

// The labels differ in length, so content-sized tabs get different widths, while the count of
// three makes uneven splits easy to test.
const QStringList kThree = {QStringLiteral("Added"), QStringLiteral("Removed"), QStringLiteral("Unchanged")};

using testsupport::c;

// Stands beside the one-argument c from testsupport and replaces the alpha of the parsed colour,
// on a scale of 0 to 255.
QColor c(const char *text, int alpha)
{
    QColor colour = theme::parseColor(text);
    colour.setAlpha(alpha);
    return colour;
}

// The animation is found as a child object of the bar. findChild gives null when there is none,
// and the callers use the result without a check.
QPropertyAnimation *slideOf(xui::TabBar &bar)
{
    return bar.findChild<QPropertyAnimation *>();
}

QRect indicatorUnder(const QRect &tab)
{
    // The indicator is the lowest 2 px of a tab, so for a height of 36 it starts at y 34. Using
    // the height as a position works because tabs start at y 0.
    return QRect(tab.x(), tab.height() - 2, tab.width(), 2);
}

void tabbarPress(xui::TabBar &bar, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&bar, button, Qt::NoModifier, at);
    QTest::mouseRelease(&bar, button, Qt::NoModifier, at);
}

void moveTo(xui::TabBar &bar, const QPointF &at)
{
    // The event goes straight to the bar, so the real pointer plays no part, and the position may
    // be fractional or outside the widget.
    QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
}

// The pixel of a rectangle that differs most from the background: where a glyph is solid.
QColor tabbarInkIn(const QImage &image, const QRect &rect, const QColor &background)
{
    QColor best = background;
    int bestDistance = -1;
    // QRect's right() and bottom() are the last pixels inside, so both loops include them.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixel(x, y);
            const int distance = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                                 + qAbs(pixel.blue() - background.blue());
            if (distance > bestDistance) {
                bestDistance = distance;
                best = pixel;
            }
        }
    return best;
}

} // namespace

class TestTabBar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup()
    {
        // Both settings outlive a test, and cleanup runs after a failed one too, so an instant
        // switch left on cannot make later slides end at once.
        xui::setAnimationsInstant(false);
        theme::applyTheme(QStringLiteral("light"));
    }

    void aNewBar()
    {
        xui::TabBar bar;
        // A bar that has had no tabs set says 0, whereas one whose tabs were taken away by an
        // empty list says -1.
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(bar.count(), 0);
        QCOMPARE(bar.hoveredIndex(), -1);
        QCOMPARE(bar.tabHeight(), 36);
        QCOMPARE(bar.height(), 36);
        QCOMPARE(bar.maximumHeight(), 36);
        QCOMPARE(bar.font(), typography::bodyStrong());
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(bar.testAttribute(Qt::WA_Hover));
        QVERIFY(bar.hasMouseTracking());
        QVERIFY(bar.indicatorRect().isNull());
        QPropertyAnimation *slide = slideOf(bar);
        QCOMPARE(slide->propertyName(), QByteArray("indicatorRect"));
        QCOMPARE(slide->duration(), 220);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::BezierSpline);
        // Slow at the start, quick in the middle, gentle at the end.
        QVERIFY(slide->easingCurve().valueForProgress(0.5) > 0.75);

        QSignalSpy changed(&bar, &xui::TabBar::currentChanged);
        // With no tabs neither index names one, so both calls are ignored and send no signal.
        bar.setCurrentIndex(0, true);
        bar.setCurrentIndex(1, true);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(bar.currentIndex(), 0);
        QVERIFY(bar.tabRect(0).isNull());
    }

    void setTabsSelectsTheFirstSilently()
    {
        xui::TabBar bar;
        QSignalSpy changed(&bar, &xui::TabBar::currentChanged);
        bar.setTabs(kThree);
        QCOMPARE(bar.tabs(), kThree);
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(bar.indicatorRect(), indicatorUnder(bar.tabRect(0)));

        bar.setCurrentIndex(2, false);
        QCOMPARE(changed.count(), 1);
        // Setting tabs, even the same ones, goes back from tab 2 to tab 0 without a signal, so the
        // count stays at the 1 from setCurrentIndex.
        bar.setTabs(kThree);
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(changed.count(), 1);

        bar.setTabs({});
        QCOMPARE(bar.currentIndex(), -1);
        QVERIFY(bar.indicatorRect().isNull());
        QCOMPARE(changed.count(), 1);
    }

    void aPressSlidesTheIndicator()
    {
        xui::TabBar bar;
        bar.setTabs(kThree);
        bar.resize(bar.sizeHint());
        QSignalSpy changed(&bar, &xui::TabBar::currentChanged);
        // Taken before the press, since the slide has to start where the indicator stood.
        const QRect from = bar.indicatorRect();
        tabbarPress(bar, bar.tabRect(2).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(bar.currentIndex(), 2);
        QPropertyAnimation *slide = slideOf(bar);
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->startValue().toRect(), from);
        // Setting the time by hand moves the indicator at once to its place at half time, so the
        // check does not depend on the clock. At the full 220 ms the animation stops by itself.
        slide->setCurrentTime(110);
        const QRect halfway = bar.indicatorRect();
        QVERIFY(halfway.x() > from.x() && halfway.x() < bar.tabRect(2).x());
        slide->setCurrentTime(220);
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
        QCOMPARE(bar.indicatorRect(), indicatorUnder(bar.tabRect(2)));

        // Pressing the tab that is already current sends no signal and starts no slide.
        tabbarPress(bar, bar.tabRect(2).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
    }

    void theInstantSwitchEndsTheSlide()
    {
        xui::setAnimationsInstant(true);
        xui::TabBar bar;
        bar.setTabs(kThree);
        // A slide is asked for, yet the indicator is expected at its end as soon as the call
        // returns.
        bar.setCurrentIndex(1, true);
        QCOMPARE(bar.indicatorRect(), indicatorUnder(bar.tabRect(1)));
    }

    void otherButtonsAndEmptySpaceChangeNothing()
    {
        xui::TabBar bar;
        bar.setTabs(kThree);
        // The extra 100 px leave room to the right of the last tab, where the third press lands.
        bar.resize(bar.sizeHint().width() + 100, 36);
        QSignalSpy changed(&bar, &xui::TabBar::currentChanged);
        tabbarPress(bar, bar.tabRect(1).center(), Qt::RightButton);
        tabbarPress(bar, bar.tabRect(1).center(), Qt::MiddleButton);
        tabbarPress(bar, QPoint(bar.width() - 10, 10)); // beyond the last tab
        QCOMPARE(changed.count(), 0);
        QCOMPARE(bar.currentIndex(), 0);
    }

    void equalWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QList<int>>("widths");
        // Each tab gets the whole-number share and the last one also takes the remainder: 100 / 3
        // gives 33, 33 and 33 + 1. For 10 / 4 the share is 2 and the last tab gets 2 + 2.
        QTest::newRow("100 / 3") << 100 << 3 << QList<int>{33, 33, 34};
        QTest::newRow("200 / 3") << 200 << 3 << QList<int>{66, 66, 68};
        QTest::newRow("10 / 4") << 10 << 4 << QList<int>{2, 2, 2, 4};
        QTest::newRow("90 / 3") << 90 << 3 << QList<int>{30, 30, 30};
        QTest::newRow("7 / 1") << 7 << 1 << QList<int>{7};
    }
    void equalWidths()
    {
        QFETCH(int, width);
        QFETCH(int, tabs);
        QFETCH(QList<int>, widths);
        xui::TabBar bar;
        // Sizing mode 1 splits the bar's width equally, where the default sizes each tab by its
        // label.
        bar.setSizingMode(1);
        QStringList labels;
        for (int i = 0; i < tabs; ++i)
            labels << QStringLiteral("Tab %1").arg(i);
        bar.setTabs(labels);
        bar.resize(width, 36);
        int x = 0;
        for (int i = 0; i < tabs; ++i) {
            QCOMPARE(bar.tabRect(i), QRect(x, 0, widths.at(i), 36));
            x += widths.at(i);
        }
        // The tabs together fill the bar, with no gap or overlap left by the rounding.
        QCOMPARE(x, width);
        QVERIFY(bar.tabRect(tabs).isNull());
        QVERIFY(bar.tabRect(-1).isNull());
    }

    void contentSizedTabs()
    {
        xui::TabBar bar;
        const QStringList labels = {QStringLiteral("Audio"), QStringLiteral("Subtitles"), QStringLiteral("Video")};
        bar.setTabs(labels);
        const QFontMetrics metrics(bar.font());
        int x = 0;
        int total = 0;
        for (int i = 0; i < labels.size(); ++i) {
            // A content-sized tab is the label's advance in the bar's own font plus 36 px.
            const int width = metrics.horizontalAdvance(labels.at(i)) + 36;
            QCOMPARE(bar.tabRect(i), QRect(x, 0, width, 36));
            x += width;
            total += width;
        }
        QCOMPARE(bar.sizeHint(), QSize(total, 36));
        // Tabs may reach past a narrow bar; nothing wraps.
        bar.resize(50, 36);
        // The tabs keep their full widths in a 50 px bar. The last pixel is total - 1 because
        // right() lies inside the rectangle.
        QCOMPARE(bar.tabRect(2).right(), total - 1);
        QCOMPARE(bar.indicatorRect(), QRect(0, 34, metrics.horizontalAdvance(labels.at(0)) + 36, 2));
        // Equal widths keep the same size hint.
        bar.setSizingMode(1);
        QCOMPARE(bar.sizeHint(), QSize(total, 36));
    }

    void aFortyPixelLabelMakesASeventySixPixelTab()
    {
        xui::TabBar bar;
        QFont font = bar.font();
        // Find a label with an advance of exactly 40 in the bar's font.
        QString label;
        // Widths depend on the font in use, so rows of 1 to 39 narrow letters are tried with a few
        // different endings. If none measures 40, the test is skipped rather than failed.
        for (int n = 1; n < 40 && label.isEmpty(); ++n) {
            const QString candidate(n, QLatin1Char('i'));
            for (const QString &tail : {QString(), QStringLiteral("l"), QStringLiteral("m"), QStringLiteral("n")})
                if (QFontMetrics(font).horizontalAdvance(candidate + tail) == 40)
                    label = candidate + tail;
        }
        if (label.isEmpty())
            QSKIP("no label of exactly 40 px in this font");
        bar.setTabs({label, QStringLiteral("Other")});
        QCOMPARE(bar.tabRect(0).width(), 76);
        QCOMPARE(bar.indicatorRect(), QRect(0, 34, 76, 2));
    }

    void tabAtIncludesTheEdges()
    {
        xui::TabBar bar;
        bar.setSizingMode(1);
        bar.setTabs(kThree);
        bar.resize(100, 36);
        QCOMPARE(bar.tabAt(QPoint(0, 0)), 0);
        // The first tab covers x 0 to 32 and y 0 to 35, so this point is one past it both ways. At
        // x 33, where two tabs meet, the left one wins.
        QCOMPARE(bar.tabAt(QPoint(33, 36)), 0); // the right and bottom edges of the first tab
        QCOMPARE(bar.tabAt(QPoint(34, 10)), 1);
        // The last tab ends at pixel 99, and 100 still counts as its edge, while 101 is outside.
        QCOMPARE(bar.tabAt(QPoint(100, 10)), 2);
        QCOMPARE(bar.tabAt(QPoint(101, 10)), -1);
        QCOMPARE(bar.tabAt(QPoint(50, 37)), -1);
        QCOMPARE(bar.tabAt(QPoint(-1, 10)), -1);
    }

    void resizingMovesTheIndicatorWithItsTab()
    {
        xui::TabBar bar;
        bar.setSizingMode(1);
        bar.setTabs(kThree);
        bar.resize(300, 36);
        // Qt holds back the resize event of a hidden widget until it is shown, so the bar has to
        // be visible for the resizes below to take effect at once.
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.setCurrentIndex(1, false);
        QCOMPARE(bar.indicatorRect(), QRect(100, 34, 100, 2));
        bar.resize(150, 36);
        QCOMPARE(slideOf(bar)->state(), QAbstractAnimation::Stopped);
        // At 150 px the tabs are 50 wide, so the indicator jumps with its tab from 100 to 50
        // without a slide.
        QCOMPARE(bar.indicatorRect(), QRect(50, 34, 50, 2));

        // A slide under way is left to finish.
        bar.setCurrentIndex(2, true);
        QPropertyAnimation *slide = slideOf(bar);
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        bar.resize(300, 36);
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        slide->setCurrentTime(220);
        // The slide keeps the end it was given at a width of 150, x 100 and 50 wide, although the
        // third tab has since moved to x 200.
        QCOMPARE(bar.indicatorRect(), QRect(100, 34, 50, 2));
    }

    void modeAndHeightChangesJump()
    {
        xui::TabBar bar;
        bar.setTabs(kThree);
        bar.resize(300, 36);
        bar.setCurrentIndex(2, true);
        QCOMPARE(slideOf(bar)->state(), QAbstractAnimation::Running);
        // Unlike a resize, a change of mode or height ends a running slide and puts the indicator
        // straight under its tab, here at 2 * 100.
        bar.setSizingMode(1);
        QCOMPARE(slideOf(bar)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(bar.indicatorRect(), QRect(200, 34, 100, 2));

        bar.setCurrentIndex(0, true);
        bar.setTabHeight(44);
        QCOMPARE(slideOf(bar)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(bar.height(), 44);
        QCOMPARE(bar.sizeHint().height(), 44);
        QCOMPARE(bar.tabRect(0).height(), 44);
        // The indicator stays at the bottom of the taller tab: 44 - 2 is 42.
        QCOMPARE(bar.indicatorRect(), QRect(0, 42, 100, 2));
    }

    void hoverFollowsThePointer()
    {
        xui::TabBar bar;
        bar.setTabs(kThree);
        bar.resize(bar.sizeHint());
        moveTo(bar, QPointF(bar.tabRect(1).center()) + QPointF(0.4, 0));
        QCOMPARE(bar.hoveredIndex(), 1);
        moveTo(bar, QPointF(bar.width() + 5, 10));
        QCOMPARE(bar.hoveredIndex(), -1);
        // The pointer goes back onto a tab first, so the leave event has a hover to clear.
        moveTo(bar, QPointF(bar.tabRect(2).center()));
        QCOMPARE(bar.hoveredIndex(), 2);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&bar, &leave);
        QCOMPARE(bar.hoveredIndex(), -1);
        bar.setTabs(kThree);
        QCOMPARE(bar.hoveredIndex(), -1);
    }

    void colours_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("theme") << 0;
        QTest::newRow("player") << 1;
        QTest::newRow("unknown paints like theme") << 4;
    }
    void colours()
    {
        QFETCH(int, variant);
        // Full block characters fill their cells, so there are solid pixels to compare and not
        // just the blended edges of thin strokes.
        const QString block = QStringLiteral("\u2588\u2588\u2588");
        xui::TabBar bar;
        bar.setVariant(variant);
        bar.setSizingMode(1);
        bar.setTabs({block, block, block});
        bar.resize(300, 36);
        bar.setCurrentIndex(1, false);
        // The point lies in the third tab, from 200 to 299. With tab 1 current, one picture shows
        // a plain, a current and a hovered tab.
        moveTo(bar, QPointF(250, 10));
        // On an opaque ground that none of the colours match.
        const QColor ground(128, 0, 128);
        for (const char *id : {"light", "dark"}) {
            // The same bar is painted under both themes, so colours kept from the first round
            // would fail in the second.
            theme::applyTheme(QLatin1String(id));
            const theme::Theme *t = theme::current();
            const bool player = variant == 1;
            const QImage image = testsupport::paintedAlone(bar, ground);
            // The label area of the first tab, rows 4 to 29, stops above the indicator and
            // baseline, whose colours could otherwise be picked as the ink. Shifting it by 100
            // gives the next tab.
            const QRect labels(0, 4, 100, 26);
            const QColor plain = player ? c(t->playerIcon, 166) : c(t->textTertiary);
            const QColor current = player ? c(t->overlayText) : testsupport::accentColour();
            const QColor hovered = player ? c(t->overlayText) : c(t->textPrimary);
            // Glyphs blend a translucent pen a little differently from a fill.
            QVERIFY(nearColour(tabbarInkIn(image, labels, ground), testsupport::over(ground, plain), 18));
            QVERIFY(nearColour(tabbarInkIn(image, labels.translated(100, 0), ground), current));
            QVERIFY(nearColour(tabbarInkIn(image, labels.translated(200, 0), ground), hovered));
            // The indicator under the current tab, the baseline under the others.
            QVERIFY(nearColour(image.pixel(150, 35), testsupport::accentColour()));
            QVERIFY(nearColour(image.pixel(150, 34), testsupport::accentColour()));
            const QColor baseline = player ? testsupport::over(ground, c(t->sliderTrack, 22)) : c(t->border);
            // Under the other tabs there is a baseline on row 35, and row 33 still shows the bare
            // ground.
            QVERIFY(nearColour(image.pixel(50, 35), baseline));
            QCOMPARE(QColor(image.pixel(50, 33)), ground);
        }
    }

    void longLabelsAreElided()
    {
        xui::TabBar bar;
        bar.setSizingMode(1);
        bar.setTabs({QStringLiteral("A very long label that cannot fit"), QStringLiteral("B")});
        bar.resize(160, 36);
        const QImage image = testsupport::paintedAlone(bar);
        // Nothing is drawn within 9 px of the tab's sides.
        for (int y = 0; y < 33; ++y) {
            QCOMPARE(qAlpha(image.pixel(2, y)), 0);
            QCOMPARE(qAlpha(image.pixel(77, y)), 0);
        }
    }

    // Saves light and dark pictures of a bar in the default look and one in the player look on a
    // card.
    void gallery()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(16);
        auto *plain = new xui::TabBar(&page);
        plain->setTabs({QStringLiteral("General"), QStringLiteral("Playback"), QStringLiteral("Parental control")});
        plain->setCurrentIndex(1, false);
        column->addWidget(plain);

        auto *surface = new QWidget(&page);
        surface->setAttribute(Qt::WA_StyledBackground);
        // The function reads the current theme whenever it is called, so the card's colour is not
        // fixed to the theme in use here.
        theme::bindStyleSheet(surface, [] {
            return QStringLiteral("QWidget { background: %1; border-radius: 8px; }")
                .arg(QLatin1String(theme::current()->overlayCardBg));
        });
        auto *inside = new QVBoxLayout(surface);
        auto *player = new xui::TabBar(surface);
        player->setVariant(1);
        player->setSizingMode(1);
        player->setTabs({QStringLiteral("Audio"), QStringLiteral("Subtitles"), QStringLiteral("Video")});
        player->setCurrentIndex(2, false);
        inside->addWidget(player);
        column->addWidget(surface);
        page.resize(360, page.sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("tabs"));
        // The dark theme is applied before accentColour is read, so the colour looked for matches
        // the dark picture. cleanup goes back to light.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, testsupport::accentColour()));
    }
};

QTEST_MAIN(TestTabBar)

#include "tst_tabbar.moc"
