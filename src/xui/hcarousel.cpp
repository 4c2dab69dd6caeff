/*
 * Shows a row of widgets in a scroll area without visible bars, moved by two arrow buttons, by
 * dragging and by ensureVisible. The hidden horizontal scroll bar holds the position: arrow steps
 * and ensureVisible animate its value, and its signals bring the arrows' enabled state up to date.
 * The items lie in a track widget whose layout ends in a stretch. When that layout asks for a new
 * size, the event filter resizes the track, and the bar's range follows.
 */
#include "xui/hcarousel.h"

#include <algorithm>

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

namespace xui {

namespace {

constexpr int kHCarouselSpacing = 8;
constexpr int kTrackVerticalMargin = 2;
constexpr int kHCarouselArrowSize = 32;
constexpr int kArrowIcon = 14;
constexpr int kBorderedChrome = 2;
constexpr int kScrollMs = 170;
constexpr int kVisibleMargin = 8;
constexpr int kEdgeSlack = 7;

} // namespace

HCarousel::HCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HCarousel"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kHCarouselSpacing);

    m_leftArrow = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_leftArrow->setObjectName(QStringLiteral("HCarouselLeft"));
    m_rightArrow = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));
    m_rightArrow->setObjectName(QStringLiteral("HCarouselRight"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("HCarouselScroll"));
    // The area leaves the track's size alone, so the track can be wider than the viewport;
    // eventFilter does the sizing.
    m_scrollArea->setWidgetResizable(false);
    // Hides the bar only: its range and value still work and carry the scroll position.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setMinimumWidth(0);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    // Only the area, its viewport and the track: the items keep their own looks.
    theme::bindStyleSheet(m_scrollArea, [] {
        return QStringLiteral("QScrollArea#HCarouselScroll { background: transparent; border: none; }"
                              " QScrollArea#HCarouselScroll > QWidget#qt_scrollarea_viewport"
                              " { background: transparent; border: none; }"
                              " QWidget#HCarouselTrack { background: transparent; border: none; }");
    });

    // Made without a parent, since setWidget below hands it to the scroll area.
    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("HCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    m_trackLayout = new QHBoxLayout(m_track);
    m_trackLayout->setContentsMargins(0, kTrackVerticalMargin, 0, kTrackVerticalMargin);
    m_trackLayout->setSpacing(kHCarouselSpacing);
    // The stretch stays the last entry of the track's layout; addItem counts on it and clear puts
    // it back.
    m_trackLayout->addStretch();
    m_track->installEventFilter(this);
    m_scrollArea->setWidget(m_track);

    // The strip follows the pointer and stops where it is released: no flick,
    // no coasting, no overshoot.
    QWidget *viewport = m_scrollArea->viewport();
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(viewport)->scrollerProperties();
    const QVariant overshootOff = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, overshootOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, overshootOff);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    // The properties above are a copy, so the changes take effect only once they are set back.
    QScroller::scroller(viewport)->setScrollerProperties(properties);

    layout->addWidget(m_leftArrow, 0);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_rightArrow, 0);
    m_leftArrow->raise();
    m_rightArrow->raise();

    // The animation writes the bar's value, so valueChanged keeps the arrows right at each step of
    // a move.
    m_scrollAnimation = new QPropertyAnimation(scrollBar(), "value", this);
    m_scrollAnimation->setObjectName(QStringLiteral("HCarouselScrollAnimation"));
    m_scrollAnimation->setDuration(kScrollMs);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);

    // The step is read at each click, so setScrollStep works at once without connecting again.
    connect(m_leftArrow, &QPushButton::clicked, this, [this] { scrollBy(-m_scrollStep); });
    connect(m_rightArrow, &QPushButton::clicked, this, [this] { scrollBy(m_scrollStep); });
    connect(scrollBar(), &QScrollBar::valueChanged, this, &HCarousel::updateArrows);
    connect(scrollBar(), &QScrollBar::rangeChanged, this, &HCarousel::updateArrows);

    // No signal of the bar has set the arrows yet, so their first state is set here.
    updateArrows();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

QScrollBar *HCarousel::scrollBar() const
{
    return m_scrollArea->horizontalScrollBar();
}

IconButton *HCarousel::makeArrowButton(const QString &iconPath)
{
    auto *button = new IconButton(this);
    button->setButtonSize(kHCarouselArrowSize);
    button->setChromeVariant(kBorderedChrome);
    // The colour is given as a function that reads the current theme, not as a fixed value.
    button->setSvgIcon(iconPath, kArrowIcon, [] { return theme::parseColor(theme::current()->textTertiary); });
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void HCarousel::setScrollStep(int px)
{
    m_scrollStep = px;
}

void HCarousel::setRightMargin(int px)
{
    QMargins margins = layout()->contentsMargins();
    margins.setRight(px);
    layout()->setContentsMargins(margins);
}

void HCarousel::addItem(QWidget *item)
{
    if (!item)
        return;
    // Goes in just before the closing stretch: with two items and the stretch the count is 3, so
    // the new item takes index 2. The qMax keeps the index at 0 should the layout be empty.
    m_trackLayout->insertWidget(qMax(m_trackLayout->count() - 1, 0), item, 0);
}

void HCarousel::clear()
{
    // Taking the first entry until none is left removes the closing stretch too, which is why it
    // is added again after the loop.
    while (QLayoutItem *item = m_trackLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Out of sight at once; gone from the event loop.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands over the layout item, which the caller must delete. That does not delete
        // the widget, so the widget is dealt with above.
        delete item;
    }
    m_trackLayout->addStretch();
    scrollBar()->setValue(0);
    updateArrows();
}

void HCarousel::scrollBy(int delta)
{
    // With a step of 200, a second click at 130 on the way from 0 to 200 aims at 400, not at 330.
    // The target is held within the bar's range, so a step past an end stops at that end.
    QScrollBar *bar = scrollBar();
    // Repeated clicks during a step add up.
    const qint64 base = m_scrollAnimation->state() == QAbstractAnimation::Running
                            ? m_scrollAnimation->endValue().toInt()
                            : bar->value();
    // In 64 bits: the step is taken as given.
    const int target = int(std::max<qint64>(std::min<qint64>(base + delta, bar->maximum()), bar->minimum()));
    if (target == bar->value())
        return;
    animateTo(target);
}

void HCarousel::ensureVisible(QWidget *widget)
{
    // mapTo below needs the track to be an ancestor of the widget, so a null or foreign widget is
    // turned away first.
    if (!widget || !m_track->isAncestorOf(widget))
        return;
    QScrollBar *bar = scrollBar();
    const int position = bar->value();
    const int viewportWidth = m_scrollArea->viewport()->width();
    // Positions in the track and the bar's value share one scale: the value is the track's x at
    // the viewport's left edge.
    const int left = widget->mapTo(m_track, QPoint(0, 0)).x();
    const int right = left + widget->width();
    // An edge within 7 px of the viewport's side counts as not in view, and the left edge is
    // tested first. At position 100 with a viewport of 400, a widget from 460 to 560 passes the
    // limit of 493 and gives 560 + 8 - 400 = 168. The margin of 8 is larger than the slack of 7,
    // so a widget just brought in does not trigger another move.
    int target = position;
    if (left <= position + kEdgeSlack)
        target = left - kVisibleMargin;
    else if (right >= position + viewportWidth - kEdgeSlack)
        target = right + kVisibleMargin - viewportWidth;
    else
        return;
    // Near the ends the margin would lead out of the range: a widget at 0 gives -8, which is held
    // at the bar's minimum.
    target = std::max(std::min(target, bar->maximum()), bar->minimum());
    if (target == position)
        return;
    animateTo(target);
}

void HCarousel::scrollToStart()
{
    // A running animation would go on writing its own values and undo the jump.
    m_scrollAnimation->stop();
    scrollBar()->setValue(scrollBar()->minimum());
    // The bar emits valueChanged only when its value changes, so the arrows are also set directly.
    updateArrows();
}

void HCarousel::updateArrows()
{
    QScrollBar *bar = scrollBar();
    // Both arrows stay in the layout and are only disabled at an end, so the viewport keeps its
    // width and the items do not shift.
    m_leftArrow->show();
    m_rightArrow->show();
    const bool scrollable = bar->minimum() < bar->maximum();
    m_leftArrow->setEnabled(scrollable && bar->value() > bar->minimum());
    m_rightArrow->setEnabled(scrollable && bar->value() < bar->maximum());
}

void HCarousel::retranslate()
{
    m_leftArrow->setToolTip(tr("Scroll left"));
    m_rightArrow->setToolTip(tr("Scroll right"));
}

bool HCarousel::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the track at its size hint as items come, go or change size.
    if (watched == m_track && event->type() == QEvent::LayoutRequest) {
        // The new size changes how far the strip can scroll, so the arrows are checked right after
        // it.
        m_track->adjustSize();
        updateArrows();
    }
    return QWidget::eventFilter(watched, event);
}

void HCarousel::animateTo(int target)
{
    m_scrollAnimation->stop();
    // Starting from the bar's present value lets a new target take over in the middle of a move
    // without a jump.
    m_scrollAnimation->setStartValue(scrollBar()->value());
    m_scrollAnimation->setEndValue(target);
    startAnimation(m_scrollAnimation);
}

} // namespace xui
