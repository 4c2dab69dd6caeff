/*
 * Filters the viewport's wheel events and turns them into an animation of the scroll bar's value.
 * m_target holds where the bar is heading, not where it is, so further notches and scrollTo() set
 * a new end while a glide runs. m_animating spans a glide and its restarts; while it is set, hover
 * and mouse moves are kept from the viewport.
 */
#include "xui/smoothscroller.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QWheelEvent>

#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kNotch = 120; // eighths of a degree in one wheel notch
constexpr int kPixelsPerNotch = 90;
constexpr int kGlideMs = 220;

} // namespace

SmoothScroller::SmoothScroller(QAbstractScrollArea *area)
    : QObject(area)
    , m_viewport(area->viewport())
    , m_scrollBar(area->verticalScrollBar())
{
    m_animation = new QPropertyAnimation(m_scrollBar.data(), QByteArrayLiteral("value"), this);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_target = m_scrollBar->value();
    // Dragging, keys and code move the target along while no glide runs.
    connect(m_scrollBar.data(), &QScrollBar::valueChanged, this, [this](int value) {
        // During a glide the animation itself changes the value; without this test m_target would
        // fall back to the position in passing and quick notches would lose distance.
        if (m_animation->state() != QAbstractAnimation::Running)
            m_target = value;
    });
    connect(m_animation, &QPropertyAnimation::finished, this, [this] { setAnimating(false); });
    m_viewport->installEventFilter(this);
}

SmoothScroller *SmoothScroller::install(QAbstractScrollArea *area)
{
    return area ? new SmoothScroller(area) : nullptr;
}

void SmoothScroller::scrollArea(QAbstractScrollArea *area, int value, int duration)
{
    if (!area)
        return;
    // Direct children only, so that the scroller of an area nested inside this one is not picked.
    if (auto *scroller = area->findChild<SmoothScroller *>(QString(), Qt::FindDirectChildrenOnly)) {
        scroller->scrollTo(value, duration);
        return;
    }
    if (QScrollBar *bar = area->verticalScrollBar())
        bar->setValue(value);
}

void SmoothScroller::scrollTo(int value, int duration)
{
    if (!m_scrollBar)
        return;
    const int clamped = qBound(m_scrollBar->minimum(), value, m_scrollBar->maximum());
    if (clamped == m_scrollBar->value()) {
        m_target = clamped;
        return;
    }
    m_animation->stop();
    m_animation->setDuration(duration);
    m_animation->setStartValue(m_scrollBar->value());
    m_animation->setEndValue(clamped);
    m_target = clamped;
    setAnimating(true);
    startAnimation(m_animation);
}

bool SmoothScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_viewport || watched != m_viewport)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int dy = wheel->angleDelta().y();
        // Pixel deltas and purely horizontal turns go on to the viewport.
        if (!wheel->pixelDelta().isNull() || dy == 0 || !m_scrollBar)
            break;
        // A wheel turned away from the user (positive) scrolls up; the step
        // adds to the target, so quick notches accumulate.
        const int target =
            qBound(m_scrollBar->minimum(), m_target - dy * kPixelsPerNotch / kNotch, m_scrollBar->maximum());
        // One notch is 120, so a target of 300 becomes 210 on a notch up, and a second notch at
        // once makes it 120. Multiplying before dividing keeps partial notches: 30 gives 22, not
        // 0. At the end of the range the target stays put and no glide starts.
        if (target != m_target) {
            m_target = target;
            m_animation->stop();
            m_animation->setDuration(kGlideMs);
            m_animation->setStartValue(m_scrollBar->value());
            m_animation->setEndValue(target);
            setAnimating(true);
            startAnimation(m_animation);
        }
        // Consumed even at the end of the range, so the wheel does not go on to scroll an outer
        // area.
        wheel->accept();
        return true;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
        if (m_animating)
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void SmoothScroller::setAnimating(bool on)
{
    // Restarting a glide stops it without finished(), so the flag stays set and a run of quick
    // notches sends only one Leave.
    if (on == m_animating)
        return;
    m_animating = on;
    if (on && m_viewport) {
        // Clears the hover highlight of the row under the pointer.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_viewport, &leave);
    }
}

} // namespace xui
