#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

class QAbstractScrollArea;
class QPropertyAnimation;

namespace xui {

// Turns the notches of a mouse wheel over a scroll area into a short eased
// glide of its vertical scroll bar, and keeps hover effects from flickering
// under the pointer while the content slides. A child of the area; filters the
// events of its viewport. Touchpad (pixel-delta) scrolling passes untouched.
class SmoothScroller : public QObject {
    Q_OBJECT

public:
    // `area` must not be null.
    explicit SmoothScroller(QAbstractScrollArea *area);

    // A scroller for the area; null for a null area.
    static SmoothScroller *install(QAbstractScrollArea *area);
    // Scrolls any area to the value: animated when it has a scroller, at once
    // otherwise. A null area does nothing.
    static void scrollArea(QAbstractScrollArea *area, int value, int duration);

    // An animated scroll to the value (clamped to the scroll bar's range).
    void scrollTo(int value, int duration);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setAnimating(bool on);

    // The filtered viewport, kept from the start: the filter sees events while
    // the area is being destroyed, when it must no longer be called.
    QPointer<QWidget> m_viewport;
    // Guarded: an area may replace (and delete) its scroll bar.
    QPointer<QScrollBar> m_scrollBar;
    QPropertyAnimation *m_animation = nullptr;
    int m_target = 0;
    bool m_animating = false;
};

} // namespace xui
