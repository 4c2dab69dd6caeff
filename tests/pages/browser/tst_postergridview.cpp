/*
 * Drives a real, shown poster grid through layout, scrolling, paging and the mouse, and checks
 * what its delegate, its model and its scroll bar hold afterwards. Posted events are delivered by
 * hand, and the prefetch pass is called directly instead of waiting for its timer, so results
 * don't depend on timing. Posters come from a local server that leaves the requests open, which
 * makes "in flight" a lasting state that can be counted. Tests force the item layout before they
 * set the scroll bar, because its range follows from the laid out lines, and take the model off
 * the view before the model is destroyed.
 */
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QVariantAnimation>
#include <QTest>

#include "browserfixture.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/posterdelegate.h"
#include "pages/browser/postergridview.h"
#include "support/eventdrain.h"
#include "support/paintcounter.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "support/named.h"

using xui::ContentModel;
using xui::PosterDelegate;
using xui::PosterGridView;

namespace {

// A shown grid view with its delegate.
struct Grid {
    // Declared before the view, so it is destroyed after it: the view holds a plain pointer to
    // this delegate for its whole life.
    PosterDelegate delegate;
    PosterGridView view;

    Grid()
    {
        view.setPosterDelegate(&delegate);
        view.resize(600, 600);
        view.show();
        // Delivers the events that showing and resizing posted, without running the event loop, so
        // no timer fires in between.
        QCoreApplication::sendPostedEvents();
    }

    // The width the view lays out from: its viewport and viewport margins.
    int layoutWidth() const
    {
        // The margins are taken out of the viewport, so the viewport alone would change with each
        // new left margin. The sum stays the same for a given view width.
        const QMargins m = view.margins();
        return view.viewport()->width() + m.left() + m.right();
    }
    // Resizes the view so that its layout width is `width`.
    void setLayoutWidth(int width, int height = 600)
    {
        // What the view's width has beyond the layout width, measured now and added back to the
        // wanted width. It has to stay the same across the resize for the result to be exact.
        const int chrome = view.width() - layoutWidth();
        view.resize(width + chrome, height);
        QCoreApplication::sendPostedEvents();
    }
};

// Sends a move straight to the viewport, so the real pointer plays no part. The position is in
// viewport coordinates, the same ones visualRect() returns, and no button is held, which makes it
// a hover and not a drag.
void moveMouse(QWidget *viewport, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

} // namespace

// The poster grid: cells from the width, prefetch window, more rows near the
// end, hover animation, clicks and the wheel.
class TestPosterGridView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    browsertest::PosterServer m_posters;

    // `n` items whose posters are never answered, so a request stays in flight.
    std::unique_ptr<QStandardItemModel> silentItems(int n, const QString &tag) const
    {
        auto model = std::make_unique<QStandardItemModel>();
        for (int i = 0; i < n; ++i) {
            auto *item = new QStandardItem(QStringLiteral("Item %1").arg(i));
            // The tag and the row make each address unique, so a request left by another test or
            // data row can't be mistaken for one of these.
            item->setData(m_posters.url(QStringLiteral("/silent/%1-%2.png").arg(tag).arg(i)), ContentModel::ImageRole);
            item->setData(item->text(), ContentModel::NameRole);
            model->appendRow(item);
        }
        // The caller owns the model, and the model owns the items appended to it.
        return model;
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // A failure here makes Qt Test skip the test functions, which would have no poster server.
        QVERIFY(m_posters.start());
    }
    void cleanupTestCase() { m_posters.stop(); }
    void cleanup()
    {
        xui::setAnimationsInstant(false);
        // The silent posters would otherwise stay in flight for good and carry over into the next
        // test.
        imagecache::Service::instance()->cancelAll();
    }

    void gridSizeFromTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("poster");
        QTest::addColumn<int>("left");
        // Too narrow for even one cell: the poster stops at 1 x 1 and doesn't become zero or
        // negative.
        QTest::newRow("9") << 9 << QSize(1, 1) << 0;
        QTest::newRow("100") << 100 << QSize(79, 118) << 0;
        // The last width with one column: 334 + 12 is a cell of 346, and with the right margin of
        // 8 and one spare pixel that makes 355. One pixel more gives two columns of 161 + 12.
        QTest::newRow("355") << 355 << QSize(334, 501) << 0;
        QTest::newRow("356") << 356 << QSize(161, 241) << 1;
        QTest::newRow("357") << 357 << QSize(162, 243) << 0;
        QTest::newRow("369") << 369 << QSize(168, 252) << 0;
        QTest::newRow("540") << 540 << QSize(165, 247) << 0;
        // Four cells of 167 + 12 take 716 of 728. The right margin takes 8, one pixel stays spare
        // and the remaining 3 become the left margin. Posters of 168 would need 4 x 180 + 9 = 729.
        // The height is one and a half times the width, rounded down: 250.5 gives 250.
        QTest::newRow("728") << 728 << QSize(167, 250) << 3;
        QTest::newRow("1000") << 1000 << QSize(186, 279) << 1;
        QTest::newRow("1920") << 1920 << QSize(179, 268) << 1;
    }
    void gridSizeFromTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QSize, poster);
        QFETCH(int, left);
        Grid grid;
        grid.setLayoutWidth(width);
        grid.view.updateGridSize();
        // The new margins have changed the viewport's width, but not the sum the layout starts
        // from.
        QCOMPARE(grid.layoutWidth(), width);
        QCOMPARE(grid.view.posterSize(), poster);
        QCOMPARE(grid.view.margins(), QMargins(left, 0, 8, 0));
        QCOMPARE(grid.view.gridSize(), poster + QSize(12, 16));
        QCOMPARE(grid.view.spacing(), 0);
        QCOMPARE(grid.delegate.cellSize(), poster + QSize(12, 16));
        QCOMPARE(grid.delegate.spacing(), QSize(12, 16));

        // The same width again changes nothing.
        testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->stop();
        // The timer was stopped just before, so if it ran now this second call would have started
        // it.
        grid.view.updateGridSize();
        QVERIFY(!testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->isActive());
        QCOMPARE(grid.view.margins(), QMargins(left, 0, 8, 0));
    }

    // Whole lines of posters within 900 px above and below the viewport.
    void prefetchWindow_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // 5 columns of 179 x 266 cells in a 600 px high viewport.
        QTest::newRow("top") << 100 << 0 << 0 << 29;
        QTest::newRow("2000") << 100 << 2000 << 20 << 69;
        // The window would reach item 29 as in the first row, but is cut at the last item there
        // is.
        QTest::newRow("few items") << 25 << 0 << 0 << 24;
    }
    void prefetchWindow()
    {
        QFETCH(int, items);
        QFETCH(int, scroll);
        QFETCH(int, first);
        QFETCH(int, last);
        Grid grid;
        grid.setLayoutWidth(908);
        QCOMPARE(grid.view.gridSize(), QSize(179, 266));
        const auto model = silentItems(items, QString::fromLatin1(QTest::currentDataTag()));
        grid.view.setModel(model.get());
        // Lays the items out at once. Without it the scroll bar could still have its old range and
        // clamp the value set next.
        grid.view.doItemsLayout();
        grid.view.verticalScrollBar()->setValue(scroll);
        // Shows that the bar took the value unclamped, since the expected rows are worked out from
        // it.
        QCOMPARE(grid.view.verticalScrollBar()->value(), scroll);
        // Setting the model and scrolling have scheduled a pass. It is stopped and the delegate's
        // cache cleared, so that the requests counted below come from the one direct call.
        testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->stop();
        grid.delegate.clearCache();
        grid.view.prefetchVisible();
        QList<int> inFlight;
        for (int row = 0; row < items; ++row) {
            if (grid.delegate.isInFlight(model->index(row, 0).data(ContentModel::ImageRole).toString()))
                inFlight << row;
        }
        // Rows are collected in rising order, so the right count with the right first and last row
        // also proves that there is no gap: 20 to 69 has to be 50 rows.
        QCOMPARE(inFlight.size(), last - first + 1);
        QCOMPARE(inFlight.first(), first);
        QCOMPARE(inFlight.last(), last);
        // Scrolling and model changes schedule the next pass.
        grid.view.verticalScrollBar()->setValue(scroll + 10);
        // The timer was stopped above, so it is this scroll of 10 px that started it.
        QVERIFY(testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->isActive());
        QCOMPARE(testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->interval(), 40);
        grid.view.setModel(nullptr);
    }

    // Near the end of what is loaded the model is asked for more, and paging
    // goes on to the last row as the person scrolls.
    void scrollingPagesToTheEnd()
    {
        Grid grid;
        grid.setLayoutWidth(908);
        ContentModel model;
        QList<storage::ContentRow> rows;
        for (int i = 1; i <= 400; ++i) {
            storage::ContentRow row;
            row.id = i;
            row.type = QStringLiteral("movie");
            row.name = QStringLiteral("Movie %1").arg(i);
            rows << row;
        }
        model.setRows(rows);
        grid.view.setModel(&model);
        grid.view.doItemsLayout();
        // The model holds 400 rows but shows only a first page of 40; the rest appears through
        // fetchMore().
        QCOMPARE(model.rowCount(), 40);
        grid.view.prefetchVisible();
        QCOMPARE(model.rowCount(), 40); // at the top nothing more is asked for
        QScrollBar *bar = grid.view.verticalScrollBar();
        // Forty items in five columns are 8 lines of 266 px, 2128 in all. Over a 600 px viewport
        // the bar ends near 1528, and 85 % of that is about 1298.
        bar->setValue(bar->maximum() * 85 / 100);
        grid.view.prefetchVisible();
        QCOMPARE(model.rowCount(), 40); // not yet near the end
        int guard = 0;
        // The counter ends the loop after 50 passes if paging never finishes; the row count after
        // the loop would then be wrong.
        while (model.canFetchMore(QModelIndex()) && guard++ < 50) {
            // The rows added by the last pass lengthen the bar only once they are laid out, and
            // the 90 % is taken from its maximum.
            grid.view.doItemsLayout();
            const int before = model.rowCount();
            // 90 % of the way down, short of the end where the list view asks by itself.
            bar->setValue((bar->maximum() * 9 + 9) / 10);
            // The 9 added before the division rounds up, so the position never falls just short of
            // 90 %: a maximum of 1528 gives 1376, not 1375. It still has to lie before the end, or
            // the list view's own fetching could hide a prefetch pass that does nothing.
            QVERIFY(bar->value() < bar->maximum());
            testsupport::named<QTimer>(&grid.view, "posterPrefetchTimer")->stop();
            grid.view.prefetchVisible();
            QVERIFY(model.rowCount() > before);
        }
        QCOMPARE(model.rowCount(), 400);
        grid.view.setModel(nullptr);
    }

    // Dragged to the end of the bar step by step, as a person reaches the end
    // of a long category again and again: each step loads one page, from the
    // prefetch pass (the list view also asked by itself at the end of the bar,
    // two pages in one frame once a page no longer moved the bar below 90 %).
    // At the end every row is there once, in its order, and the last rows are
    // what the scrolled viewport paints.
    void draggingToTheEndLoadsOnePagePerStep()
    {
        // Notes the row of each cell it is asked to paint and then paints it as usual, which shows
        // what a repaint really reached.
        struct Recording : PosterDelegate {
            // Mutable because paint() is const.
            mutable QList<int> painted;
            void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
            {
                painted << index.row();
                PosterDelegate::paint(painter, option, index);
            }
        } delegate;
        PosterGridView view;
        view.setPosterDelegate(&delegate);
        view.resize(916, 600);
        view.show();
        QList<storage::ContentRow> rows;
        for (int i = 1; i <= 2000; ++i) {
            storage::ContentRow row;
            row.id = i;
            row.xtreamId = i;
            row.type = QStringLiteral("movie");
            row.name = QStringLiteral("Movie %1").arg(i);
            rows << row;
        }
        ContentModel model;
        int pages = 0;
        // The fetcher refers to the local rows and counter, both declared before the model and so
        // destroyed after it. mid() shortens the last page by itself, and the total passed beside
        // it tells the model when to stop.
        model.setFetcher(
            [&rows, &pages](int offset, int limit) {
                ++pages;
                return rows.mid(offset, limit);
            },
            int(rows.size()));
        view.setModel(&model);
        testsupport::drainEvents();
        QScrollBar *bar = view.verticalScrollBar();
        testsupport::PaintCounter paints(view.viewport());
        int steps = 0;
        while (model.canFetchMore(QModelIndex()) && steps++ < 100) {
            view.doItemsLayout();
            // Read after the layout, so a page fetched by the layout itself isn't counted for this
            // step.
            const int before = pages;
            bar->setValue(bar->maximum());
            view.prefetchVisible();
            // Exactly one: none would mean that paging has stalled at the end of the bar, two that
            // both the view and the prefetch pass had asked.
            QCOMPARE(pages, before + 1);
            delegate.painted.clear();
            const int painted = paints.count;
            view.viewport()->repaint();
            // repaint() paints before it returns, so the counter has to have moved by one here,
            // with no wait.
            QCOMPARE(paints.count, painted + 1);
            QVERIFY(!delegate.painted.isEmpty());
        }
        QCOMPARE(model.rowCount(), 2000);
        // Ids start at 1, so row 0 has id 1. A page loaded twice, skipped or put in the wrong
        // place would shift the ids from there on.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.index(row, 0).data(ContentModel::IdRole).toInt(), row + 1);
        // The last page has moved the end of the bar, so it is laid out and the bar is set to its
        // new maximum.
        view.doItemsLayout();
        bar->setValue(bar->maximum());
        delegate.painted.clear();
        view.viewport()->repaint();
        QCOMPARE(delegate.painted.last(), 1999);
        QVERIFY(view.visualRect(model.index(1999, 0)).bottom() <= view.viewport()->height());
        view.setModel(nullptr);
    }

    void activation()
    {
        Grid grid;
        grid.setLayoutWidth(908);
        const auto model = silentItems(3, QStringLiteral("clicks"));
        grid.view.setModel(model.get());
        grid.view.doItemsLayout();
        QWidget *viewport = grid.view.viewport();
        const QPoint a = grid.view.visualRect(model->index(0, 0)).center();
        const QPoint b = grid.view.visualRect(model->index(1, 0)).center();
        // Three items fill one line of 266 px, so a point 5 px above the lower edge of the
        // viewport is below all cells. The check after it makes sure.
        const QPoint empty(viewport->width() / 2, viewport->height() - 5);
        QVERIFY(!grid.view.indexAt(empty).isValid());
        QSignalSpy activated(&grid.view, &PosterGridView::itemActivated);

        QTest::mouseClick(viewport, Qt::LeftButton, {}, a);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toModelIndex(), model->index(0, 0));
        // None of the next three gestures may activate: a release on another cell, a right click,
        // and a release on empty ground. Activation needs a left press and a release on the same
        // cell.
        QTest::mousePress(viewport, Qt::LeftButton, {}, a);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, b);
        QTest::mouseClick(viewport, Qt::RightButton, {}, a);
        QTest::mousePress(viewport, Qt::LeftButton, {}, a);
        QCOMPARE(grid.view.pressedIndex(), QPersistentModelIndex(model->index(0, 0)));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, empty);
        // A release clears the pressed cell even when it hits no cell, so a later release can't
        // pair with this old press.
        QVERIFY(!grid.view.pressedIndex().isValid());
        QCOMPARE(activated.size(), 1);
        grid.view.setModel(nullptr);
    }

    void wheel_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<int>("change");
        // One notch of 120 moves the bar by 78, which is 0.65 px per unit, with the opposite sign:
        // turning down raises the value.
        QTest::newRow("notch down") << QPoint(0, -120) << 78;
        QTest::newRow("notch up") << QPoint(0, 120) << -78;
        // 10 x 0.65 is 6.5 and the expected move is 6, so the fraction is dropped.
        QTest::newRow("fine") << QPoint(0, -10) << 6;
        QTest::newRow("horizontal only") << QPoint(-120, 0) << 0;
    }
    void wheel()
    {
        QFETCH(QPoint, delta);
        QFETCH(int, change);
        Grid grid;
        grid.setLayoutWidth(908);
        const auto model = silentItems(100, QStringLiteral("wheel"));
        grid.view.setModel(model.get());
        grid.view.doItemsLayout();
        // Far enough from both ends that neither direction is clamped.
        grid.view.verticalScrollBar()->setValue(1000);
        const QPoint at(100, 100);
        // The pixel delta is left null, so only the angle delta carries the movement.
        QWheelEvent event(at, grid.view.viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.view.viewport(), &event);
        QCOMPARE(grid.view.verticalScrollBar()->value(), 1000 + change);
        grid.view.setModel(nullptr);
    }

    // A scroll moves what the window shows and paints all that it brings into
    // view, so that the window shows what a fresh paint of the new position
    // shows: no tile stays where it was before the scroll.
    void scrollPaintsWhatItExposes_data()
    {
        QTest::addColumn<int>("fromLines");
        QTest::addColumn<int>("byLines");
        QTest::addColumn<int>("byPixels");
        QTest::newRow("one line down") << 0 << 1 << 0;
        QTest::newRow("one line up") << 3 << -1 << 0;
        QTest::newRow("part of a line down") << 1 << 0 << 100;
        QTest::newRow("two lines and a bit up") << 4 << -2 << -30;
    }
    void scrollPaintsWhatItExposes()
    {
        QFETCH(int, fromLines);
        QFETCH(int, byLines);
        QFETCH(int, byPixels);
        // In an opaque window, as in the program, so that what the window
        // shows is plain colour that a fresh paint can match pixel by pixel.
        QWidget window;
        window.setAutoFillBackground(true);
        PosterDelegate delegate;
        PosterGridView view(&window);
        view.setPosterDelegate(&delegate);
        view.setGeometry(0, 0, 916, 600);
        window.resize(916, 600);
        window.show();
        const auto model = silentItems(100, QStringLiteral("scroll"));
        view.setModel(model.get());
        testsupport::drainEvents();
        // With 12 x 16 of spacing this is the 179 x 266 cell, so a line is 266 px.
        QCOMPARE(view.posterSize(), QSize(167, 250)); // five columns
        QWidget *viewport = view.viewport();
        QScrollBar *bar = view.verticalScrollBar();
        const int line = view.gridSize().height();
        // "Two lines and a bit up" gives -2 x 266 - 30 = -562, from 1064 to 502. The distance has
        // to stay below the viewport's height, since the exposed strip is cut from the viewport.
        const int by = byLines * line + byPixels;
        bar->setValue(fromLines * line);
        viewport->update();
        testsupport::drainEvents();
        // The two pictures have to agree before the scroll, or a difference after it would prove
        // nothing.
        QCOMPARE(testsupport::shownOnScreen(*viewport), testsupport::paintedAfresh(*viewport));

        // Created only now, so the painted region it gathers holds nothing from before the scroll.
        testsupport::PaintCounter paints(viewport);
        bar->setValue(fromLines * line + by);
        QCOMPARE(bar->value(), fromLines * line + by);
        testsupport::drainEvents();
        // Scrolling down brings content in at the lower edge, scrolling up at the upper edge, in
        // both cases as high as the distance moved.
        const QRect exposed =
            by > 0 ? QRect(0, viewport->height() - by, viewport->width(), by) : QRect(0, 0, viewport->width(), -by);
        QVERIFY2((QRegion(exposed) - paints.painted).isEmpty(), "the exposed strip was not painted");
        QCOMPARE(testsupport::shownOnScreen(*viewport), testsupport::paintedAfresh(*viewport));
        view.setModel(nullptr);
    }

    // Moving from A to B runs both animations at once; turning back midway
    // starts from the progress reached.
    void hoverAnimations()
    {
        Grid grid;
        grid.setLayoutWidth(908);
        const auto model = silentItems(3, QStringLiteral("hover"));
        grid.view.setModel(model.get());
        grid.view.doItemsLayout();
        QWidget *viewport = grid.view.viewport();
        const QModelIndex a = model->index(0, 0);
        const QModelIndex b = model->index(1, 0);

        moveMouse(viewport, grid.view.visualRect(a).center());
        QCOMPARE(grid.view.hoveredIndex(), QPersistentModelIndex(a));
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QVariantAnimation *animationA = grid.view.hoverAnimation(a);
        QVERIFY(animationA);
        QCOMPARE(animationA->duration(), 360);
        QCOMPARE(animationA->easingCurve().type(), QEasingCurve::OutCubic);
        // Sets the clock by hand instead of waiting. From 0 to 1 the easing gives 1 - 0.5³ = 0.875
        // at half time, hence the bounds. No event loop runs until the next move, so the progress
        // can't advance in between.
        animationA->setCurrentTime(180);
        const double midway = grid.delegate.hoverProgress(a);
        QVERIFY(midway > 0.5 && midway < 1.0);

        moveMouse(viewport, grid.view.visualRect(b).center());
        QVariantAnimation *animationB = grid.view.hoverAnimation(b);
        QVERIFY(animationB);
        QCOMPARE(animationA->state(), QAbstractAnimation::Running);
        QCOMPARE(animationB->state(), QAbstractAnimation::Running);
        // Leaving A turns its running animation round from the progress reached, not from 1, which
        // would make the poster jump.
        QCOMPARE(animationA->startValue().toDouble(), midway);
        QCOMPARE(animationA->endValue().toDouble(), 0.0);
        QCOMPARE(animationB->endValue().toDouble(), 1.0);
        animationB->setCurrentTime(90);
        const double bProgress = grid.delegate.hoverProgress(b);

        moveMouse(viewport, grid.view.visualRect(a).center());
        // Coming back uses the same animation object again; a second one for the same cell would
        // write to the same progress.
        QCOMPARE(grid.view.hoverAnimation(a), animationA);
        QCOMPARE(animationB->startValue().toDouble(), bProgress);
        QCOMPARE(animationB->endValue().toDouble(), 0.0);
        QCOMPARE(animationA->endValue().toDouble(), 1.0);
        // Setting the time to the full duration finishes both animations, so each progress rests
        // exactly on its end value.
        animationA->setCurrentTime(360);
        animationB->setCurrentTime(360);
        QCOMPARE(grid.delegate.hoverProgress(a), 1.0);
        QCOMPARE(grid.delegate.hoverProgress(b), 0.0);
        testsupport::drainEvents();
        QCOMPARE(grid.view.hoverStateCount(), 1); // B's record went, A's stays

        QEvent leave(QEvent::Leave);
        // Sent to the view itself, not to the viewport that got the moves.
        QApplication::sendEvent(&grid.view, &leave);
        QVERIFY(!grid.view.hoveredIndex().isValid());
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        // Letting the last animation run out is what lets its record go: after this neither the
        // view nor the delegate may keep an entry, or entries would pile up as the mouse crosses
        // the grid.
        grid.view.hoverAnimation(a)->setCurrentTime(360);
        testsupport::drainEvents();
        QCOMPARE(grid.view.hoverStateCount(), 0);
        QCOMPARE(grid.delegate.hoverEntries(), 0);
        grid.view.setModel(nullptr);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include has to follow because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPosterGridView)
#include "tst_postergridview.moc"
