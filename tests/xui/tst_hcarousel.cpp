/*
 * Checks a horizontal strip of widgets scrolled by two arrow buttons, by code, or by dragging. The
 * paths meet in one scroll bar, whose value is the position and whose range limits the steps; an
 * animation on that value carries a step to its target. Most tests build a Strip, move the bar to
 * a start, trigger a step, and end the animation by hand so as not to wait for real time. Layout
 * changes arrive as posted events, so these must be delivered before widths or the range are read.
 * The instant-animation switch and the theme are global and are reset after each test.
 */
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "i18n/languagenotifier.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/hcarousel.h"
#include "xui/iconbutton.h"
#include "xui/segmentedcontrol.h"

using testsupport::named;

using xui::HCarousel;

namespace {

constexpr int kItemWidth = 100;
// 480 less two arrows of 32 px and two gaps of 8 px leaves 400. If the arrow size or the spacing
// changes, kViewport has to change with it.
constexpr int kCarouselWidth = 480; // a 400 px viewport between the arrows
constexpr int kViewport = 400;

// A carousel of `count` items 100 px wide, laid out and shown.
struct Strip {
    HCarousel carousel;
    QList<QWidget *> items;

    explicit Strip(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Created without a parent: addItem() puts it into the track, and clear() later
            // deletes it, so the pointers kept in `items` do not outlive a clear.
            auto *item = new QWidget;
            item->setFixedSize(kItemWidth, 36);
            item->setObjectName(QStringLiteral("item%1").arg(i));
            carousel.addItem(item);
            items << item;
        }
        carousel.resize(kCarouselWidth, 44);
        carousel.show();
        // Delivers the pending layout requests, so the track has its full width and the bar its
        // range by the time the constructor returns.
        QCoreApplication::sendPostedEvents();
    }

    QScrollBar *bar() const { return carousel.scrollBar(); }
    int position() const { return bar()->value(); }
    int maximum() const { return bar()->maximum(); }
    QPropertyAnimation *animation() const { return named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation"); }
    // The test ends a running step at once.
    void finish() const
    {
        // Setting the time to the full duration writes the end value to the bar and stops the
        // animation, which gives the final position without waiting. When nothing runs, the call
        // does nothing.
        if (animation()->state() == QAbstractAnimation::Running)
            animation()->setCurrentTime(animation()->duration());
    }
    // The arrows stay visible at the ends and are disabled instead, so tests read the enabled
    // state to see where the strip thinks it is.
    bool leftEnabled() const { return named<xui::IconButton>(&carousel, "HCarouselLeft")->isEnabled(); }
    bool rightEnabled() const { return named<xui::IconButton>(&carousel, "HCarouselRight")->isEnabled(); }
};

} // namespace

class TestHCarousel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        // instantSteps() turns this on; left on, later tests would find no running animation to
        // inspect.
        xui::setAnimationsInstant(false);
    }

    void construction()
    {
        HCarousel carousel;
        QCOMPARE(carousel.objectName(), QStringLiteral("HCarousel"));
        QVERIFY(carousel.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(carousel.layout()->contentsMargins(), QMargins());
        QCOMPARE(carousel.layout()->spacing(), 8);
        QCOMPARE(carousel.layout()->indexOf(named<xui::IconButton>(&carousel, "HCarouselLeft")), 0);
        QCOMPARE(carousel.layout()->indexOf(named<QScrollArea>(&carousel, "HCarouselScroll")), 1);
        QCOMPARE(carousel.layout()->indexOf(named<xui::IconButton>(&carousel, "HCarouselRight")), 2);
        for (xui::IconButton *arrow : {named<xui::IconButton>(&carousel, "HCarouselLeft"),
                                       named<xui::IconButton>(&carousel, "HCarouselRight")}) {
            QCOMPARE(arrow->parentWidget(), &carousel);
            QCOMPARE(arrow->size(), QSize(32, 32));
            // Without a focus policy a click on an arrow does not take the keyboard focus away
            // from an item in the strip.
            QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
            QCOMPARE(arrow->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(arrow->styleSheet().contains(QStringLiteral("border-radius: 16px")));
        }
        QCOMPARE(named<xui::IconButton>(&carousel, "HCarouselLeft")->toolTip(), QStringLiteral("Scroll left"));
        QCOMPARE(named<xui::IconButton>(&carousel, "HCarouselRight")->toolTip(), QStringLiteral("Scroll right"));

        QScrollArea *area = named<QScrollArea>(&carousel, "HCarouselScroll");
        QCOMPARE(area->objectName(), QStringLiteral("HCarouselScroll"));
        // A resizable widget would be fitted to the viewport; off, the track keeps its own width
        // and the bar gets a range.
        QVERIFY(!area->widgetResizable());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
        QCOMPARE(area->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(!area->viewport()->autoFillBackground());
        QCOMPARE(area->widget(), named<QWidget>(&carousel, "HCarouselTrack"));
        QCOMPARE(named<QWidget>(&carousel, "HCarouselTrack")->objectName(), QStringLiteral("HCarouselTrack"));
        QCOMPARE(named<QWidget>(&carousel, "HCarouselTrack")->layout()->contentsMargins(), QMargins(0, 2, 0, 2));
        QCOMPARE(named<QWidget>(&carousel, "HCarouselTrack")->layout()->spacing(), 8);

        // Has to come before the next line: QScroller::scroller() creates a scroller when there is
        // none, so asking afterwards would prove nothing.
        QVERIFY(QScroller::hasScroller(area->viewport()));
        const QScrollerProperties properties = QScroller::scroller(area->viewport())->scrollerProperties();
        // With a maximum velocity of 0 a release has no speed to carry on with, so the strip stays
        // where it was let go.
        QCOMPARE(properties.scrollMetric(QScrollerProperties::MaximumVelocity).toDouble(), 0.0);
        QCOMPARE(properties.scrollMetric(QScrollerProperties::MinimumVelocity).toDouble(), 0.0);
        QCOMPARE(properties.scrollMetric(QScrollerProperties::DecelerationFactor).toDouble(), 1.0);
        QCOMPARE(properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy)
                     .value<QScrollerProperties::OvershootPolicy>(),
                 QScrollerProperties::OvershootAlwaysOff);
        QCOMPARE(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                     .value<QScrollerProperties::OvershootPolicy>(),
                 QScrollerProperties::OvershootAlwaysOff);

        // The animation drives the bar's own value, so position, arrow states and a running step
        // share one source.
        QCOMPARE(named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation")->targetObject(),
                 carousel.scrollBar());
        QCOMPARE(named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation")->propertyName(), QByteArray("value"));
        QCOMPARE(named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation")->duration(), 170);
        QCOMPARE(named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation")->easingCurve().type(),
                 QEasingCurve::OutCubic);
        QCOMPARE(carousel.scrollStep(), 240);
    }

    void itemsGoBeforeTheStretch()
    {
        Strip strip(3);
        // A null item is ignored; the count of 5 below is three items, `last` and the stretch.
        strip.carousel.addItem(nullptr);
        auto *last = new QWidget;
        last->setFixedSize(50, 36);
        strip.carousel.addItem(last);
        // The new item changes the track's size hint, and the width below is right only after the
        // layout has caught up.
        QCoreApplication::sendPostedEvents();
        QLayout *layout = named<QWidget>(&strip.carousel, "HCarouselTrack")->layout();
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(3)->widget(), last);
        QVERIFY(layout->itemAt(4)->spacerItem());
        // The track keeps its size hint as items come.
        QCOMPARE(named<QWidget>(&strip.carousel, "HCarouselTrack")->width(), 3 * 100 + 50 + 3 * 8);
        // Each earlier item takes 100 px and an 8 px gap, so the fourth starts at 324.
        QCOMPARE(last->x(), 3 * 108);
    }

    void narrowItemsDisableBothArrows()
    {
        Strip strip(2);
        QCOMPARE(named<QScrollArea>(&strip.carousel, "HCarouselScroll")->viewport()->width(), kViewport);
        // Two items take 208 px and fit into 400, so there is nothing to scroll.
        QCOMPARE(strip.maximum(), 0);
        QVERIFY(named<xui::IconButton>(&strip.carousel, "HCarouselLeft")->isVisible());
        QVERIFY(named<xui::IconButton>(&strip.carousel, "HCarouselRight")->isVisible());
        QVERIFY(!strip.leftEnabled());
        QVERIFY(!strip.rightEnabled());
    }

    void arrowsAtTheEnds_data()
    {
        QTest::addColumn<int>("position"); // -1 for the maximum
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("left end") << 0 << false << true;
        QTest::newRow("middle") << 300 << true << true;
        QTest::newRow("right end") << -1 << true << false;
    }
    void arrowsAtTheEnds()
    {
        QFETCH(int, position);
        QFETCH(bool, left);
        QFETCH(bool, right);
        Strip strip(10);
        QCOMPARE(named<QWidget>(&strip.carousel, "HCarouselTrack")->width(), 10 * 100 + 9 * 8);
        // Ten items and nine gaps make 1072 px; less the 400 px viewport, the last position is
        // 672. The figures in the tables below rest on this.
        QCOMPARE(strip.maximum(), 1072 - kViewport);
        // Moves the bar directly, with no animation, so this also shows that the arrows follow the
        // bar's value and not just their own clicks.
        strip.bar()->setValue(position < 0 ? strip.maximum() : position);
        QCOMPARE(strip.leftEnabled(), left);
        QCOMPARE(strip.rightEnabled(), right);
        QVERIFY(named<xui::IconButton>(&strip.carousel, "HCarouselLeft")->isVisible());
        QVERIFY(named<xui::IconButton>(&strip.carousel, "HCarouselRight")->isVisible());
    }

    // Arrow clicks page by the step within the range; the test ends each step.
    void paging_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("clicks"); // r or l each, a step finished after each
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("right from the start") << 240 << 0 << QStringLiteral("r") << QList<int>{240};
        QTest::newRow("right, right, left") << 240 << 0 << QStringLiteral("rrl") << QList<int>{240, 480, 240};
        // 600 + 240 would be 840, so the step is cut to 672.
        QTest::newRow("near the end stops at the maximum") << 240 << 600 << QStringLiteral("r") << QList<int>{672};
        QTest::newRow("near the start stops at 0") << 240 << 100 << QStringLiteral("l") << QList<int>{0};
        // The fourth click aims at 880 and ends at 672, a shorter last step of 12 px.
        QTest::newRow("guide drawer step") << 220 << 0 << QStringLiteral("rrrr") << QList<int>{220, 440, 660, 672};
        // 672 goes down to 492, 312 and 132; one more step would reach -48 and stops at 0.
        QTest::newRow("series panel step") << 180 << 672 << QStringLiteral("llll") << QList<int>{492, 312, 132, 0};
    }
    void paging()
    {
        QFETCH(int, step);
        QFETCH(int, start);
        QFETCH(QString, clicks);
        QFETCH(QList<int>, positions);
        Strip strip(10);
        strip.carousel.setScrollStep(step);
        strip.bar()->setValue(start);
        for (qsizetype i = 0; i < clicks.size(); ++i) {
            xui::IconButton *arrow = clicks.at(i) == QLatin1Char('r')
                                         ? named<xui::IconButton>(&strip.carousel, "HCarouselRight")
                                         : named<xui::IconButton>(&strip.carousel, "HCarouselLeft");
            // A disabled button swallows clicks, so a wrong arrow state is reported here and not
            // as a wrong position later.
            QVERIFY(arrow->isEnabled());
            QTest::mouseClick(arrow, Qt::LeftButton);
            QCOMPARE(strip.animation()->state(), QAbstractAnimation::Running);
            // The step is ended before the next click, so each click starts from a settled
            // position; overlapping steps are covered by quickClicksAddUp().
            strip.finish();
            QCOMPARE(strip.position(), positions.at(i));
        }
        QCOMPARE(strip.leftEnabled(), strip.position() > 0);
        QCOMPARE(strip.rightEnabled(), strip.position() < strip.maximum());
    }

    void quickClicksAddUp()
    {
        Strip strip(10);
        QTest::mouseClick(named<xui::IconButton>(&strip.carousel, "HCarouselRight"), Qt::LeftButton);
        // 60 ms into a step of 170 ms, so the strip is somewhere between 0 and 240. The exact
        // place depends on the easing curve, hence the range check.
        strip.animation()->setCurrentTime(60);
        const int midway = strip.position();
        QVERIFY(midway > 0 && midway < 240);
        QTest::mouseClick(named<xui::IconButton>(&strip.carousel, "HCarouselRight"), Qt::LeftButton);
        // The second step extends the first one's target and starts from here.
        QCOMPARE(strip.animation()->startValue().toInt(), midway);
        // 240 + 240: the sum uses the target of the running step. Adding to the visible position
        // would give midway + 240 and lose part of the first click.
        QCOMPARE(strip.animation()->endValue().toInt(), 480);
        strip.finish();
        QCOMPARE(strip.position(), 480);
    }

    void instantSteps()
    {
        xui::setAnimationsInstant(true);
        Strip strip(10);
        // 0 + 1000 is cut to the maximum of 672, and the position is right at once with no
        // animation to finish.
        strip.carousel.scrollBy(1000);
        QCOMPARE(strip.position(), strip.maximum());
        QVERIFY(!strip.rightEnabled());
        strip.carousel.scrollBy(-100);
        QCOMPARE(strip.position(), strip.maximum() - 100);
        // A step that cannot move starts nothing.
        strip.carousel.scrollToStart();
        // Already at 0, a step to the left has the current position as its clamped target.
        strip.carousel.scrollBy(-50);
        QCOMPARE(strip.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(strip.position(), 0);
        // Steps as large as an int stay within the range.
        strip.carousel.scrollBy(std::numeric_limits<int>::max());
        QCOMPARE(strip.position(), strip.maximum());
        // From 672 the largest negative step lands at 0. This value has no positive counterpart in
        // an int, so code that negates or adds it without care would overflow.
        strip.carousel.scrollBy(std::numeric_limits<int>::min());
        QCOMPARE(strip.position(), 0);
    }

    // Item 100 px wide at 108 × index in the track; a 400 px viewport.
    void ensureVisible_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("target"); // -1: no step
        QTest::newRow("fully visible") << 0 << 1 << -1;
        // Item 1 starts at 108, exactly 8 px right of position 100. The margin is met, so nothing
        // moves.
        QTest::newRow("fully visible, 8 px spare at the left") << 100 << 1 << -1;
        // One pixel further, 7 px are left, so the strip goes back to 108 - 8 = 100.
        QTest::newRow("within 7 px of the left edge") << 101 << 1 << 100;
        // Item 3 ends at 424; with 8 px spare its right edge fits at position 32.
        QTest::newRow("cut off at the right") << 0 << 3 << 424 + 8 - 400;
        QTest::newRow("within 7 px of the right edge") << 0 << 2 << 316 + 8 - 400;
        // Item 8 ends at 964, which gives 572: the strip moves just far enough and does not bring
        // the item to the left edge.
        QTest::newRow("beyond the right edge") << 0 << 8 << 964 + 8 - 400;
        // Item 2 starts at 216, left of position 300, so its left edge decides and the target is
        // 208.
        QTest::newRow("cut off at the left") << 300 << 2 << 216 - 8;
        // Item 0 starts at 0, and 0 - 8 is below the range.
        QTest::newRow("first item clamps to 0") << 50 << 0 << 0;
        // Item 9 ends at 1072; 1072 + 8 - 400 = 680 lies past the maximum, so the spare margin is
        // given up.
        QTest::newRow("last item clamps to the maximum") << 0 << 9 << 672;
        // The margin asks for 680, but clamping gives 672, the current position. The comparison
        // has to use the clamped value, or a step to nowhere would start.
        QTest::newRow("already at the clamped target") << 672 << 9 << -1;
    }
    void ensureVisible()
    {
        QFETCH(int, position);
        QFETCH(int, item);
        QFETCH(int, target);
        Strip strip(10);
        strip.bar()->setValue(position);
        strip.carousel.ensureVisible(strip.items.at(item));
        if (target < 0) {
            QCOMPARE(strip.animation()->state(), QAbstractAnimation::Stopped);
            QCOMPARE(strip.position(), position);
            return;
        }
        // Reveals are animated like arrow steps, so the move is seen running first and then ended
        // by hand.
        QCOMPARE(strip.animation()->state(), QAbstractAnimation::Running);
        QCOMPARE(strip.animation()->startValue().toInt(), position);
        strip.finish();
        QCOMPARE(strip.position(), target);
    }

    void ensureVisibleIgnoresOtherWidgets()
    {
        Strip strip(10);
        QWidget stranger;
        strip.carousel.ensureVisible(nullptr);
        strip.carousel.ensureVisible(&stranger);
        // The arrow belongs to the carousel but lies outside the track, and the track on the next
        // line is the container itself; neither has a place to scroll to.
        strip.carousel.ensureVisible(named<xui::IconButton>(&strip.carousel, "HCarouselLeft"));
        strip.carousel.ensureVisible(named<QWidget>(&strip.carousel, "HCarouselTrack"));
        QCOMPARE(strip.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(strip.position(), 0);
    }

    // A segmented control's anchor sits inside the control, inside the track.
    void ensureVisibleOfASegmentAnchor()
    {
        HCarousel carousel;
        auto *days = new xui::SegmentedControl;
        QStringList labels;
        QList<QVariant> values;
        for (int i = 0; i < 7; ++i) {
            labels << QStringLiteral("Day %1").arg(i);
            values << i;
        }
        days->setSegments(labels, values);
        carousel.addItem(days);
        carousel.resize(kCarouselWidth, 44);
        carousel.show();
        QCoreApplication::sendPostedEvents();
        // With no range every target would clamp to 0 and the comparison at the end would hold
        // without any scrolling.
        QVERIFY(carousel.scrollBar()->maximum() > 0);
        QWidget *anchor = days->segmentAnchor(6);
        carousel.ensureVisible(anchor);
        // 170 ms is the animation's full duration, so this jumps to the end value.
        named<QPropertyAnimation>(&carousel, "HCarouselScrollAnimation")->setCurrentTime(170);
        // The anchor's own x counts from the segmented control, so its right edge is mapped into
        // track coordinates, the ones the scroll position uses.
        const int right = anchor->mapTo(named<QWidget>(&carousel, "HCarouselTrack"), QPoint(anchor->width(), 0)).x();
        // For the last segment the 8 px margin can reach past the end of the track, so the smaller
        // of the two values is expected.
        QCOMPARE(carousel.scrollBar()->value(), qMin(right + 8 - kViewport, carousel.scrollBar()->maximum()));
    }

    void scrollToStart()
    {
        Strip strip(10);
        strip.carousel.scrollBy(480);
        // Leaves the step to 480 under way, so the call below interrupts a running animation.
        strip.animation()->setCurrentTime(50);
        strip.carousel.scrollToStart();
        // A step left running would write its next value to the bar and pull the strip away from
        // the start again.
        QCOMPARE(strip.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(strip.position(), 0);
        QVERIFY(!strip.leftEnabled());
        QVERIFY(strip.rightEnabled());
    }

    void clearDeletesLater()
    {
        Strip strip(10);
        // Starts away from 0, so the reset of the position by clear() can be seen.
        strip.bar()->setValue(300);
        // A QPointer turns null when its widget is destroyed, so the checks below do not touch
        // deleted items as the raw pointers would.
        QList<QPointer<QWidget>> items;
        for (QWidget *item : strip.items)
            items << item;
        strip.carousel.clear();
        QCOMPARE(strip.position(), 0);
        // The items survive the call itself, so an item whose own signal handler triggers clear()
        // is not destroyed while it is still running.
        for (const QPointer<QWidget> &item : items)
            QVERIFY(item);
        // Asks for the deferred deletions by type, so the items are gone before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget> &item : items)
            QVERIFY(!item);
        // The emptied track still has to be laid out; after that its range drops to 0 and both
        // arrows are disabled.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(strip.maximum(), 0);
        QVERIFY(!strip.leftEnabled());
        QVERIFY(!strip.rightEnabled());
        // Only the new stretch remains; items go before it again.
        QCOMPARE(named<QWidget>(&strip.carousel, "HCarouselTrack")->layout()->count(), 1);
        auto *item = new QWidget;
        strip.carousel.addItem(item);
        QCOMPARE(named<QWidget>(&strip.carousel, "HCarouselTrack")->layout()->itemAt(0)->widget(), item);
    }

    // A drag moves the strip with the pointer; a fast release does not fling it.
    void dragStopsWhereReleased()
    {
        Strip strip(10);
        // The scroller is attached to the viewport, so input has to go to that one and not to the
        // scroll area.
        QWidget *viewport = named<QScrollArea>(&strip.carousel, "HCarouselScroll")->viewport();
        QScroller *scroller = QScroller::scroller(viewport);
        const QPointF start(300, 20);
        // Input carries its own timestamps in milliseconds, so the speed of the drag does not
        // depend on how fast the test runs.
        qint64 time = 1000;
        scroller->handleInput(QScroller::InputPress, start, time);
        QCOMPARE(scroller->state(), QScroller::Pressed);
        // Ten moves of 20 px, 5 ms apart, make 200 px in 50 ms, fast enough to fling a strip that
        // allows it. Moving the pointer left raises the position.
        for (int dx = 20; dx <= 200; dx += 20)
            scroller->handleInput(QScroller::InputMove, start - QPointF(dx, 0), time += 5);
        // The scroller applies a drag on its next frame.
        QTRY_COMPARE(strip.position(), 200);
        scroller->handleInput(QScroller::InputRelease, start - QPointF(200, 0), time += 5);
        // Waits until the scroller has settled, so that movement after the release would show in
        // the position below.
        QTRY_COMPARE(scroller->state(), QScroller::Inactive);
        QCOMPARE(strip.position(), 200);
        QVERIFY(strip.leftEnabled());
    }

    void rightMargin()
    {
        HCarousel carousel;
        carousel.setRightMargin(8);
        QCOMPARE(carousel.layout()->contentsMargins(), QMargins(0, 0, 8, 0));
    }

    void languageChangeRetranslates()
    {
        HCarousel carousel;
        // Blanking the tooltips first proves that the texts below are set again by the language
        // change and are not left from construction.
        named<xui::IconButton>(&carousel, "HCarouselLeft")->setToolTip(QString());
        named<xui::IconButton>(&carousel, "HCarouselRight")->setToolTip(QString());
        // The signal is sent without loading a translation, so the source texts are expected back.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(named<xui::IconButton>(&carousel, "HCarouselLeft")->toolTip(), QStringLiteral("Scroll left"));
        QCOMPARE(named<xui::IconButton>(&carousel, "HCarouselRight")->toolTip(), QStringLiteral("Scroll right"));
    }

    // The guide drawer's day selector: 44 px high, scrolled part way.
    void grabs()
    {
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        const auto addDays = [&](int position) {
            auto *carousel = new HCarousel(&page);
            carousel->setFixedHeight(44);
            carousel->setScrollStep(220);
            auto *days = new xui::SegmentedControl;
            days->setSegments({QStringLiteral("Today"), QStringLiteral("Tomorrow"), QStringLiteral("Wed 12"),
                               QStringLiteral("Thu 13"), QStringLiteral("Fri 14"), QStringLiteral("Sat 15"),
                               QStringLiteral("Sun 16")},
                              {0, 1, 2, 3, 4, 5, 6});
            carousel->addItem(days);
            column->addWidget(carousel);
            // The position is handed back with the carousel, not applied here: before layout the
            // bar has no range and would cut 200 to 0.
            return std::make_pair(carousel, position);
        };
        const auto start = addDays(0);
        const auto middle = addDays(200);
        page.resize(520, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Delivers layout requests still pending after the show, so that the range is in place for
        // the next line.
        QCoreApplication::sendPostedEvents();
        middle.first->scrollBar()->setValue(middle.second);
        QVERIFY(!named<xui::IconButton>(start.first, "HCarouselLeft")->isEnabled());
        QVERIFY(named<xui::IconButton>(start.first, "HCarouselRight")->isEnabled());
        QVERIFY(named<xui::IconButton>(middle.first, "HCarouselLeft")->isEnabled());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("carousels"));
        // The chevrons in the tertiary text colour, in both themes.
        QVERIFY(testsupport::showsColour(grabs.light, theme::parseColor(theme::current()->textTertiary), 6));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, theme::parseColor(theme::current()->textTertiary), 6));
    }
};

QTEST_MAIN(TestHCarousel)

#include "tst_hcarousel.moc"
