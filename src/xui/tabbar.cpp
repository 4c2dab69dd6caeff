/*
 * Paints a row of text tabs and moves a two-pixel indicator under the current one. Tab geometry
 * comes from tabRect(), which painting, hit testing and the indicator share, so a label, its click
 * area and its underline agree. A press or setCurrentIndex() stores the index, starts the slide
 * and then emits currentChanged. The slide animates the indicatorRect property, so its steps pass
 * through setIndicatorRect() and repaint. Changes to tabs, sizing or height stop a slide first and
 * then place the indicator directly.
 */
#include "xui/tabbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kSlideMs = 220;
constexpr int kTabPadding = 36;  // added to a label's advance
constexpr int kLabelMargin = 18; // a label is elided to the tab width less this
constexpr int kIndicatorHeight = 2;
constexpr double kIndicatorRadius = 1;
constexpr int kPlayerLabelAlpha = 166;
constexpr int kPlayerBaselineAlpha = 22;

// Keeps the theme colour's red, green and blue but replaces its alpha, on a scale of 0 to 255: 166
// is about 65% opaque.
QColor withAlpha(const char *colour, int alpha)
{
    QColor c = theme::parseColor(colour);
    c.setAlpha(alpha);
    return c;
}

} // namespace

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // highlight a tab.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // tabRect(), sizeHint() and paintEvent() all measure with font(), so the widths follow
    // whatever font is set here.
    setFont(typography::bodyStrong());
    setFixedHeight(m_tabHeight);
    m_indicatorAnimation = new QPropertyAnimation(this, "indicatorRect", this);
    m_indicatorAnimation->setDuration(kSlideMs);
    QEasingCurve easing(QEasingCurve::BezierSpline);
    // A spline easing has to end at (1, 1); the first two points are the curve's control points.
    easing.addCubicBezierSegment(QPointF(0.4, 0), QPointF(0.2, 1), QPointF(1, 1));
    m_indicatorAnimation->setEasingCurve(easing);
    // Colours are looked up in paintEvent() and not cached, so a repaint is all a theme or accent
    // switch needs.
    const auto repaint = [this] { update(); };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, repaint);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, repaint);
}

void TabBar::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    m_hoveredIndex = -1;
    m_currentIndex = tabs.isEmpty() ? -1 : 0;
    // A slide still running would go on writing rectangles measured for the old tabs over the new
    // position.
    m_indicatorAnimation->stop();
    updateIndicator(false);
    updateGeometry();
    update();
}

void TabBar::setCurrentIndex(int index, bool animate)
{
    if (index < 0 || index >= count() || index == m_currentIndex)
        return;
    // The index is stored before the signal goes out, so a slot that reads currentIndex() gets the
    // new tab.
    m_currentIndex = index;
    updateIndicator(animate);
    emit currentChanged(index);
    update();
}

void TabBar::setVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    update();
}

void TabBar::setSizingMode(int mode)
{
    if (mode == m_sizingMode)
        return;
    m_sizingMode = mode;
    m_indicatorAnimation->stop();
    updateIndicator(false);
    updateGeometry();
    update();
}

void TabBar::setTabHeight(int px)
{
    if (px == m_tabHeight)
        return;
    m_tabHeight = px;
    setFixedHeight(px);
    // The running slide's end rectangle holds the old height: the indicator's top is 34 in a
    // 36-pixel bar but 46 in a 48-pixel one.
    m_indicatorAnimation->stop();
    updateIndicator(false);
    updateGeometry();
    update();
}

QRect TabBar::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (m_sizingMode == EqualWidths) {
        const int each = width() / count();
        const int x = index * each;
        // The last tab takes the pixels lost to integer division. With a width of 100 and three
        // tabs, each is 33 wide and the last starts at 66 with a width of 34.
        const int w = index == count() - 1 ? width() - x : each;
        return QRect(x, 0, w, m_tabHeight);
    }
    const QFontMetrics metrics(font());
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += metrics.horizontalAdvance(m_tabs.at(i)) + kTabPadding;
    return QRect(x, 0, metrics.horizontalAdvance(m_tabs.at(index)) + kTabPadding, m_tabHeight);
}

// Neighbouring tabs share their boundary and the first match wins, so a point on it belongs to the
// left tab: with tabs 33 wide, x = 33 gives index 0.
int TabBar::tabAt(const QPoint &point) const
{
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        // Right and bottom edges count as inside.
        if (point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top()
            && point.y() <= r.top() + r.height())
            return i;
    }
    return -1;
}

void TabBar::updateIndicator(bool animate)
{
    if (m_currentIndex < 0 || m_currentIndex >= count()) {
        m_indicatorRect = QRect();
        update();
        return;
    }
    const QRect target = indicatorFor(m_currentIndex);
    if (!animate) {
        setIndicatorRect(target);
        return;
    }
    if (target.isNull())
        return;
    // A slide needs a visible starting place. It begins at the rectangle now shown, so choosing
    // another tab in mid-slide carries on from there without a jump.
    if (m_indicatorRect.isValid() && m_indicatorRect != target) {
        m_indicatorAnimation->stop();
        m_indicatorAnimation->setStartValue(m_indicatorRect);
        m_indicatorAnimation->setEndValue(target);
        startAnimation(m_indicatorAnimation);
        return;
    }
    setIndicatorRect(target);
}

// Also the animation's write function; the equality check spares a repaint when a step rounds to
// the same whole pixels.
void TabBar::setIndicatorRect(const QRect &rect)
{
    if (rect == m_indicatorRect)
        return;
    m_indicatorRect = rect;
    update();
}

QSize TabBar::sizeHint() const
{
    // The content widths are summed in both sizing modes, so equal-width tabs also ask for room
    // for their labels.
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString &tab : m_tabs)
        width += metrics.horizontalAdvance(tab) + kTabPadding;
    return QSize(width, m_tabHeight);
}

void TabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index < 0 || index == m_currentIndex)
        return;
    m_currentIndex = index;
    updateIndicator(true);
    emit currentChanged(index);
    update();
}

void TabBar::mouseMoveEvent(QMouseEvent *event)
{
    setHoveredIndex(tabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TabBar::leaveEvent(QEvent *event)
{
    setHoveredIndex(-1);
    QWidget::leaveEvent(event);
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    const bool player = m_variant == PlayerColours;
    const QColor plain = player ? withAlpha(t->playerIcon, kPlayerLabelAlpha) : theme::parseColor(t->textTertiary);
    const QColor hovered = theme::parseColor(player ? t->overlayText : t->textPrimary);
    const QColor current = player ? theme::parseColor(t->overlayText) : accent;
    const QColor baseline = player ? withAlpha(t->sliderTrack, kPlayerBaselineAlpha) : theme::parseColor(t->border);

    // Through the middle of the bottom pixel row, so antialiasing keeps it one row thick.
    painter.setPen(QPen(baseline, 1));
    painter.drawLine(QPointF(0, m_tabHeight - 0.5), QPointF(width(), m_tabHeight - 0.5));

    if (m_indicatorRect.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(m_indicatorRect, kIndicatorRadius, kIndicatorRadius);
    }

    const QFontMetrics metrics(font());
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        painter.setPen(i == m_currentIndex ? current : i == m_hoveredIndex ? hovered : plain);
        // A content-sized tab has room to spare: an advance of 50 gives a tab of 86 and a limit of
        // 68. Shortening therefore concerns equal-width tabs, whose width ignores the label.
        const QString label = metrics.elidedText(m_tabs.at(i), Qt::ElideRight, r.width() - kLabelMargin);
        painter.drawText(r, Qt::AlignCenter, label);
    }
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_indicatorAnimation->state() != QAbstractAnimation::Running)
        updateIndicator(false);
}

QRect TabBar::indicatorFor(int index) const
{
    const QRect tab = tabRect(index);
    if (tab.isNull())
        return {};
    return QRect(tab.x(), m_tabHeight - kIndicatorHeight, tab.width(), kIndicatorHeight);
}

void TabBar::setHoveredIndex(int index)
{
    if (index == m_hoveredIndex)
        return;
    // Mouse moves come in quickly; the bar repaints only when the pointer crosses into another tab
    // or leaves them.
    m_hoveredIndex = index;
    update();
}

} // namespace xui
