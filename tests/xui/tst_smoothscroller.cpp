/*
 * Checks that SmoothScroller turns wheel notches on a list into a glide of its vertical scroll
 * bar, and leaves other input to the list. init() builds a fresh list of 100 rows and installs a
 * scroller on it; the wheel() and send() helpers deliver events to the viewport, where the
 * scroller filters them before the list sees them. Tests read the glide's start, end and duration
 * from its QPropertyAnimation and move it by setting the time, so they needn't wait for the clock.
 * The list notes the events that get through, which shows what the scroller held back.
 */
#include <QApplication>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "support/testenvironment.h"
#include "xui/animations.h"
#include "xui/smoothscroller.h"

namespace {

// 100 rows of 30 px make 3000 px of content in a list 300 px high, so there is ample room for the
// positions of up to 600 used below.
constexpr int kRows = 100;
constexpr int kRowHeight = 30;

// A list that records which viewport events reach it.
class List : public QListWidget {
public:
    // Event types in order of arrival. Tests clear it just before the step they look at, since
    // showing and laying out the list fill it too.
    QList<QEvent::Type> seen;

protected:
    // Notes the event and then handles it as usual, so the list still behaves like a plain one. An
    // event that the scroller consumes in its filter doesn't get here.
    bool viewportEvent(QEvent *event) override
    {
        seen.append(event->type());
        return QListWidget::viewportEvent(event);
    }
};

// Sends a wheel event to the viewport; true when something consumed it.
bool wheel(QAbstractScrollArea *area, QPoint angle, QPoint pixels = QPoint())
{
    // The angle is in eighths of a degree, so an ordinary notch of 15 degrees is 120; a negative y
    // scrolls down. The pixel delta is null unless a test imitates a touchpad.
    const QPointF pos(20, 20);
    QWheelEvent event(pos, area->viewport()->mapToGlobal(pos), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    const bool handled = QApplication::sendEvent(area->viewport(), &event);
    return handled && event.isAccepted();
}

// Builds the event class that fits the type, because handlers cast by type and would misread an
// object of another class. Types other than the three hover ones become mouse events without
// buttons, so pass mouse types there.
void send(QWidget *widget, QEvent::Type type)
{
    if (type == QEvent::HoverMove || type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
        QHoverEvent event(type, QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QApplication::sendEvent(widget, &event);
    } else {
        QMouseEvent event(type, QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace

class TestSmoothScroller : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owned by the fixture and replaced for each test. The scroller is its child, so deleting the
    // list deletes the scroller as well.
    List *m_list = nullptr;
    xui::SmoothScroller *m_scroller = nullptr;

    QScrollBar *bar() const { return m_list->verticalScrollBar(); }
    // The animation is found as a child of the scroller, so the tests need no accessor for it.
    QPropertyAnimation *animation() const { return m_scroller->findChild<QPropertyAnimation *>(); }
    // Reaching the end time of a running animation also stops it, so gliding() is false after
    // finishGlide().
    bool gliding() const { return animation()->state() == QAbstractAnimation::Running; }
    // Drives the running glide to its end.
    void finishGlide() const { animation()->setCurrentTime(animation()->duration()); }

private slots:
    void init()
    {
        m_list = new List;
        // Scroll bar values are then pixels. In the per-item mode they would be rows, and the
        // distances expected below would make no sense.
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_list->setUniformItemSizes(true);
        for (int i = 0; i < kRows; ++i) {
            auto *item = new QListWidgetItem(QStringLiteral("Channel %1").arg(i + 1), m_list);
            item->setSizeHint(QSize(100, kRowHeight));
        }
        m_list->resize(240, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        // Guards the tests that start at 500 or 600: with a shorter range their targets would be
        // clamped and fail for the wrong reason.
        QVERIFY(bar()->maximum() > 1000);
        m_scroller = xui::SmoothScroller::install(m_list);
        QVERIFY(m_scroller);
        QCOMPARE(m_scroller->parent(), m_list);
    }
    void cleanup()
    {
        delete m_list;
        m_list = nullptr;
        // Undoes instantAnimations(), which would otherwise leave later tests without a glide to
        // look at.
        xui::setAnimationsInstant(false);
    }

    void installOnNothing() { QVERIFY(!xui::SmoothScroller::install(nullptr)); }

    // Fixes the basic figures: one notch of 120 is 90 px, covered in 220 ms and slowing towards
    // the end.
    void oneNotchDownGlides()
    {
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        // Nothing moved yet: the view did not jump by itself.
        QCOMPARE(bar()->value(), 0);
        QVERIFY(gliding());
        QCOMPARE(animation()->targetObject(), bar());
        QCOMPARE(animation()->propertyName(), QByteArray("value"));
        QCOMPARE(animation()->duration(), 220);
        QCOMPARE(animation()->easingCurve().type(), QEasingCurve::OutCubic);
        QCOMPARE(animation()->startValue().toInt(), 0);
        QCOMPARE(animation()->endValue().toInt(), 90);
        // OutCubic at half the time is 1 - 0.5 cubed = 0.875, and 0.875 of 90 px is 78.75, hence
        // 79 give or take a pixel.
        animation()->setCurrentTime(110);
        QVERIFY(qAbs(bar()->value() - 79) <= 1); // 7/8 of the way half-way through
        finishGlide();
        QCOMPARE(bar()->value(), 90);
        QVERIFY(!gliding());
    }

    // Notches add up on the target and not on the position reached so far. Three from 100 give 100
    // + 3 * 90 = 370, although the second arrives when the bar is at about 140. Adding to the
    // position would lose the unfinished part of each glide.
    void quickNotchesAccumulate()
    {
        bar()->setValue(100);
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        animation()->setCurrentTime(40);
        const int between = bar()->value();
        QVERIFY(between > 100 && between < 190);
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        // Each notch restarts the glide from where the content is.
        QCOMPARE(animation()->startValue().toInt(), between);
        QCOMPARE(animation()->currentTime(), 0);
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        QCOMPARE(animation()->endValue().toInt(), 370);
        finishGlide();
        QCOMPARE(bar()->value(), 370);
    }

    void steps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("expected");
        QTest::newRow("half notch") << 0 << -60 << 45;
        QTest::newRow("a wheel turned away scrolls up") << 500 << 120 << 410;
        QTest::newRow("two notches in one event") << 0 << -240 << 180;
        // One unit is 0.75 px, which is cut to 0 in both directions. Rounding would move the bar
        // to 1, and cutting the position instead of the distance would turn 499.25 into 499 in the
        // next row.
        QTest::newRow("an eighth of a degree down") << 0 << -1 << 0;
        QTest::newRow("an eighth of a degree up") << 500 << 1 << 500;
        QTest::newRow("up at the top") << 0 << 120 << 0;
        QTest::newRow("down near the end") << -10 << -120 << -1;
    }
    void steps()
    {
        QFETCH(int, start);
        QFETCH(int, angle);
        QFETCH(int, expected);
        if (start < 0)
            start = bar()->maximum() + start;
        if (expected == -1)
            expected = bar()->maximum();
        bar()->setValue(start);
        // Consumed also when nothing moves.
        QVERIFY(wheel(m_list, QPoint(0, angle)));
        // A glide starts just when the target differs from the present value, so a notch at the
        // top or one too small to count starts none.
        QCOMPARE(gliding(), expected != start);
        if (gliding())
            finishGlide();
        QCOMPARE(bar()->value(), expected);
    }

    // Two kinds are left to the view: events with a pixel delta, as touchpads send them, and
    // events with no vertical angle.
    void otherWheelsPassToTheView_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");
        QTest::newRow("touchpad") << QPoint(0, -120) << QPoint(0, -40);
        QTest::newRow("horizontal only") << QPoint(-120, 0) << QPoint();
    }
    void otherWheelsPassToTheView()
    {
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        const QPointF pos(20, 20);
        QWheelEvent event(pos, m_list->viewport()->mapToGlobal(pos), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The filter is called directly, because its result says whether it took the event.
        // Sending the event would mix in the list's own reaction.
        QVERIFY(!m_scroller->eventFilter(m_list->viewport(), &event));
        QVERIFY(!gliding());
    }

    void touchpadScrollsTheUsualWay()
    {
        wheel(m_list, QPoint(0, -120), QPoint(0, -40));
        QVERIFY(!gliding());
        // The view scrolled at once, by itself.
        QVERIFY(bar()->value() > 0);
    }

    // While content glides under a resting pointer, hover events would light up one row after
    // another. Enter and move events are held back until the glide ends, but a leave still passes,
    // so that no highlight is left behind.
    void hoverIsHeldBackDuringAGlide()
    {
        QWidget *viewport = m_list->viewport();
        send(viewport, QEvent::HoverMove);
        QVERIFY(m_list->seen.contains(QEvent::HoverMove));
        m_list->seen.clear();

        QVERIFY(wheel(m_list, QPoint(0, -120)));
        // The row under the pointer loses its highlight as the glide starts.
        QVERIFY(m_list->seen.contains(QEvent::Leave));
        m_list->seen.clear();
        // 100 of 220 ms, so the glide is still running when the events are sent.
        animation()->setCurrentTime(100);
        for (const QEvent::Type type : {QEvent::HoverEnter, QEvent::HoverMove, QEvent::MouseMove})
            send(viewport, type);
        QCOMPARE(m_list->seen, QList<QEvent::Type>());
        send(viewport, QEvent::HoverLeave);
        QCOMPARE(m_list->seen, QList<QEvent::Type>{QEvent::HoverLeave});

        m_list->seen.clear();
        finishGlide();
        send(viewport, QEvent::HoverMove);
        QCOMPARE(m_list->seen, QList<QEvent::Type>{QEvent::HoverMove});
    }

    void aDraggedPositionIsTheNextStart()
    {
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        finishGlide();
        QCOMPARE(bar()->value(), 90);
        bar()->setValue(600); // as a drag of the handle does
        // The new glide counts from 600 and ends at 690. Had the old target of 90 been kept, it
        // would head for 180 and pull the content back.
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        QCOMPARE(animation()->startValue().toInt(), 600);
        QCOMPARE(animation()->endValue().toInt(), 690);
    }

    void scrollTo()
    {
        m_scroller->scrollTo(500, 300);
        QVERIFY(gliding());
        QCOMPARE(animation()->duration(), 300);
        QCOMPARE(animation()->endValue().toInt(), 500);
        // A notch during it adds to where the glide heads.
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        QCOMPARE(animation()->endValue().toInt(), 590);
        finishGlide();

        m_scroller->scrollTo(100000, 200);
        // Targets are limited to the bar's range before the glide starts, so the animation doesn't
        // spend its time heading for a place the bar can't reach.
        QCOMPARE(animation()->endValue().toInt(), bar()->maximum());
        finishGlide();
        QCOMPARE(bar()->value(), bar()->maximum());

        // To the current value: no glide, but the target follows.
        m_scroller->scrollTo(bar()->maximum() + 50, 200);
        QVERIFY(!gliding());
        QVERIFY(wheel(m_list, QPoint(0, 120)));
        // The stored target must be the limited one: from the maximum, one notch up gives maximum
        // - 90. If maximum + 50 had been stored, the result would be maximum - 40.
        QCOMPARE(animation()->endValue().toInt(), bar()->maximum() - 90);
    }

    void instantAnimations()
    {
        // Set after init() has installed the scroller, so this also shows that the setting is read
        // when a glide starts and not at installation.
        xui::setAnimationsInstant(true);
        QVERIFY(wheel(m_list, QPoint(0, -120)));
        QCOMPARE(bar()->value(), 90);
        QVERIFY(!gliding());
        // The glide is over, so hover works again.
        m_list->seen.clear();
        send(m_list->viewport(), QEvent::HoverMove);
        QCOMPARE(m_list->seen, QList<QEvent::Type>{QEvent::HoverMove});
    }

    void scrollAreaHelper()
    {
        // A null area is accepted and ignored; the call passes if it simply returns.
        xui::SmoothScroller::scrollArea(nullptr, 100, 200);
        xui::SmoothScroller::scrollArea(m_list, 400, 200);
        QVERIFY(gliding());
        finishGlide();
        QCOMPARE(bar()->value(), 400);

        // An area without a scroller jumps.
        QListWidget plain;
        for (int i = 0; i < kRows; ++i)
            (new QListWidgetItem(QStringLiteral("Row"), &plain))->setSizeHint(QSize(100, kRowHeight));
        // Needed for the value of 250 below: counted in rows, the range of 100 rows would end
        // before that.
        plain.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        plain.resize(240, 300);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        // The duration has no effect here, so the value can be checked straight after the call.
        xui::SmoothScroller::scrollArea(&plain, 250, 200);
        QCOMPARE(plain.verticalScrollBar()->value(), 250);
    }
};

QTEST_MAIN(TestSmoothScroller)

#include "tst_smoothscroller.moc"
