/*
 * Paints a row of equal segments and turns clicks into a selection that a pill marks. setSegments
 * measures natural widths for sizeHint, while relayoutSegments splits the real width evenly into
 * the rectangles that hit testing, anchors, painting and the pill share. Each change of selection
 * goes through updatePill, which either jumps or starts the animation that writes pillRect.
 * paintEvent draws the segments in idle colours, then again in active colours clipped to the pill.
 * A timer advances the bars' phase while the widget is visible and a segment other than the
 * selected one is marked.
 */
#include "xui/segmentedcontrol.h"

#include <cmath>
#include <numbers>

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/nowplayingindicator.h"

namespace xui {

namespace {

constexpr int kSegmentedControlGap = 2; // between segments and around them
constexpr int kNaturalWidth = 96;
constexpr int kSegmentedControlIconSide = 14;
constexpr int kIconRoom = 2; // before the text in the probe
constexpr int kIconGap = 6;  // between icon and text when painted
constexpr double kSegmentedControlRadius = 14;
constexpr int kPillMs = 240;
constexpr double kPillAlpha = 0.8;
constexpr double kDisabledOpacity = 0.55;
constexpr int kBarsIntervalMs = 33;
// One tick adds 0.055 pi, so the full 2 pi takes about 36.4 ticks of 33 ms, or 1.2 s.
constexpr double kBarsStep = 0.055 * std::numbers::pi;
constexpr double kBarsWidth = 0.84;
constexpr double kBarsHeight = 0.78;

QColor column(const char *text)
{
    return theme::parseColor(text);
}

QColor accentBase()
{
    return column(theme::current()->accent(theme::currentScheme()).base);
}

QString segmentButtonStyle()
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    return QStringLiteral("QPushButton { border: none; outline: none; margin: 0px; border-radius: 14px;"
                          " padding: 6px 20px; min-width: 96px; background: transparent; color: %1; }"
                          " QPushButton:hover:!checked { background: %2; color: %1; }"
                          " QPushButton:checked { background: %3; color: %4; }"
                          " QPushButton:disabled { color: %5; }")
        .arg(QLatin1String(t->textPrimary), QLatin1String(t->hoverOverlay), theme::rgba(accent.base, 0.78),
             QLatin1String(t->textOnAccent), QLatin1String(t->textDisabled));
}

void applySegmentButtonStyle(QPushButton *button)
{
    button->setCheckable(true);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFont(typography::bodyStrong());
    theme::bindStyleSheet(button, segmentButtonStyle);
}

QPixmap segmentedControlRenderIcon(const QString &path, const char *colour)
{
    return icons::pixmap(path, column(colour), QSize(kSegmentedControlIconSide, kSegmentedControlIconSide));
}

// Marks are matched by string form, so the number 1 and the string "1" share a key.
QString keyOf(const QVariant &value)
{
    return value.toString();
}

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::PointingHandCursor);
    setFont(typography::bodyStrong());
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    // The name must match the pillRect Q_PROPERTY: each animation step goes through setPillRect,
    // which repaints.
    m_pillAnimation = new QPropertyAnimation(this, "pillRect", this);
    m_pillAnimation->setObjectName(QStringLiteral("SegmentedPillAnimation"));
    m_pillAnimation->setDuration(kPillMs);
    QEasingCurve glide(QEasingCurve::BezierSpline);
    // The spline starts at (0, 0) by definition and must end at (1, 1) to land on the target.
    glide.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    m_pillAnimation->setEasingCurve(glide);
    connect(m_pillAnimation, &QPropertyAnimation::finished, this, [this] { update(); });

    m_nowPlayingTimer = new QTimer(this);
    m_nowPlayingTimer->setObjectName(QStringLiteral("nowPlayingTimer"));
    m_nowPlayingTimer->setInterval(kBarsIntervalMs);
    connect(m_nowPlayingTimer, &QTimer::timeout, this, &SegmentedControl::advanceBars);

    computeHoverColor();
    theme::onAppearanceChanged(this, [this] { applyAppearance(); });
}

void SegmentedControl::setSegments(const QStringList &labels, const QList<QVariant> &values,
                                   const QStringList &iconPaths)
{
    clearSegments();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        Segment segment;
        segment.label = labels.at(i);
        // QList::value gives a default past the end, so the labels alone set the count and surplus
        // values or icons are ignored.
        segment.value = values.value(i);
        segment.iconPath = iconPaths.value(i);
        segment.anchor = new QWidget(this);
        segment.anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        segment.anchor->setAttribute(Qt::WA_NoSystemBackground);
        segment.anchor->hide();
        m_segments.append(segment);
    }
    m_current = m_segments.isEmpty() ? -1 : 0;
    measureSegments();
    relayoutSegments();
    renderIcons();
    postPillPlacement();
    updateGeometry();
    update();
}

void SegmentedControl::setSegments(const QStringList &labels, const QList<QVariant> &values)
{
    setSegments(labels, values, QStringList());
}

void SegmentedControl::setValue(const QVariant &value)
{
    const int index = indexOf(value);
    if (index < 0 || index == m_current)
        return;
    m_current = index;
    updatePill(false);
    update();
    updateNowPlayingTimer();
}

QVariant SegmentedControl::value() const
{
    // m_current is 0 before the first setSegments and -1 after an empty one, so both bounds are
    // checked.
    if (m_current < 0 || m_current >= m_segments.size())
        return QVariant();
    return m_segments.at(m_current).value;
}

QWidget *SegmentedControl::segmentAnchor(const QVariant &value) const
{
    const int index = indexOf(value);
    return index < 0 ? nullptr : m_segments.at(index).anchor;
}

void SegmentedControl::setIconOffset(const QVariant &value, int px)
{
    const int index = indexOf(value);
    if (index >= 0)
        m_segments[index].iconOffset = px;
    update();
}

void SegmentedControl::setNowPlaying(const QVariant &value, bool playing)
{
    const QString key = keyOf(value);
    // A value with no string form, such as an invalid QVariant, cannot be marked; the second test
    // drops calls that change nothing.
    if (key.isEmpty() || m_nowPlaying.contains(key) == playing)
        return;
    if (playing)
        m_nowPlaying.insert(key);
    else
        m_nowPlaying.remove(key);
    qCDebug(logger::lcUi).noquote()
        << QStringLiteral("now-playing tab section=%1 playing=%2").arg(key).arg(playing ? 1 : 0);
    updateNowPlayingTimer();
    update();
}

void SegmentedControl::setPillRect(const QRect &rect)
{
    if (rect == m_pillRect)
        return;
    m_pillRect = rect;
    update();
}

void SegmentedControl::updatePill(bool animated)
{
    // Without a selection the rectangle is null, and a segment squeezed to zero width or height is
    // not valid either; both cases hide the pill.
    const QRect target = m_current >= 0 && m_current < m_segments.size() ? m_segments.at(m_current).rect : QRect();
    if (!target.isValid()) {
        m_pillVisible = false;
        m_pillRect = QRect();
        update();
        return;
    }
    m_pillVisible = true;
    if (animated && isVisible()) {
        m_pillAnimation->stop();
        if (m_pillRect != target) {
            // From where the pill is, so an interrupted glide stays smooth.
            m_pillAnimation->setStartValue(m_pillRect);
            m_pillAnimation->setEndValue(target);
            startAnimation(m_pillAnimation);
        } else {
            update();
        }
        return;
    }
    // Stopped first, or the next step of a running glide would overwrite m_pillRect.
    m_pillAnimation->stop();
    m_pillRect = target;
    update();
}

// Made on first use and reused by measureSegments and sizeHint, so whoever measures must set the
// text, icon and checked state it needs, as the last caller's remain.
QPushButton *SegmentedControl::ensureStyleProbe()
{
    if (m_styleProbe)
        return m_styleProbe;
    m_styleProbe = new QPushButton(this);
    m_styleProbe->hide();
    applySegmentButtonStyle(m_styleProbe);
    theme::restyle(m_styleProbe);
    return m_styleProbe;
}

QColor SegmentedControl::parseRgba(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([0-9.]+)\s*\))"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QColor();
    // A capture too long for an int reads as 0.
    const int red = match.capturedView(1).toInt();
    const int green = match.capturedView(2).toInt();
    const int blue = match.capturedView(3).toInt();
    // Alpha is a fraction scaled to 0..255 and rounded: 0.08 gives 20.4 and so 20, while 1.5 gives
    // 383 and is rejected below.
    const double alpha = std::round(match.capturedView(4).toDouble() * 255);
    const auto inRange = [](double component) { return component >= 0 && component <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue) || !inRange(alpha))
        return QColor();
    return QColor(red, green, blue, int(alpha));
}

QSize SegmentedControl::sizeHint() const
{
    QPushButton *probe = const_cast<SegmentedControl *>(this)->ensureStyleProbe();
    probe->setChecked(false);
    // A fixed text without an icon keeps the height the same whatever labels the segments have.
    probe->setText(QStringLiteral("Ag"));
    probe->setIcon(QIcon());
    probe->setIconSize(QSize(0, 0));
    const int height = probe->sizeHint().height() + 2 * kSegmentedControlGap;
    if (m_segments.isEmpty())
        return QSize(0, height);
    int width = 0;
    for (const Segment &segment : m_segments)
        width += segment.width;
    // One gap before each segment and one after the last: widths of 100, 120 and 140 give 360 + 6
    // + 2 = 368.
    return QSize(width + kSegmentedControlGap * int(m_segments.size()) + kSegmentedControlGap, height);
}

QSize SegmentedControl::minimumSizeHint() const
{
    return sizeHint();
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = segmentAt(event->position().toPoint());
    // A press in a gap gives -1 and, like one on the selected segment, is ignored.
    if (index < 0 || index == m_current)
        return;
    // Selection and pill change before the signal, so a slot that calls value() gets the new
    // value.
    m_current = index;
    updatePill(true);
    emit valueChanged(m_segments.at(index).value);
    update();
    updateNowPlayingTimer();
}

void SegmentedControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!isEnabled()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int index = segmentAt(event->position().toPoint());
    if (index != m_hover) {
        m_hover = index;
        update();
    }
}

void SegmentedControl::leaveEvent(QEvent *event)
{
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (!isEnabled())
        painter.setOpacity(kDisabledOpacity);

    // The selected segment gets no hover fill, though m_hover still records it.
    if (isEnabled() && m_hover >= 0 && m_hover < m_segments.size() && m_hover != m_current) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_hoverColor);
        painter.drawRoundedRect(m_segments.at(m_hover).rect, kSegmentedControlRadius, kSegmentedControlRadius);
    }
    for (int i = 0; i < m_segments.size(); ++i)
        paintSegment(painter, i, false);

    if (m_pillVisible && m_pillRect.isValid()) {
        painter.save();
        QPainterPath pill;
        pill.addRoundedRect(QRectF(m_pillRect), kSegmentedControlRadius, kSegmentedControlRadius);
        // The clip must be set before the second pass, whose segments are drawn whole and would
        // otherwise repaint the entire row in active colours.
        painter.setClipPath(pill, Qt::ReplaceClip);
        QColor fill = accentBase();
        fill.setAlphaF(kPillAlpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(pill);
        // Whatever lies under the pill, even mid-glide, shows in the active colours.
        for (int i = 0; i < m_segments.size(); ++i)
            paintSegment(painter, i, true);
        painter.restore();
    }
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The segments get their new rectangles first, as updatePill copies the selected one.
    relayoutSegments();
    if (m_pillAnimation->state() != QAbstractAnimation::Running)
        updatePill(false);
}

void SegmentedControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    postPillPlacement();
    // isVisible() is already true inside showEvent, so the timer can restart here after hideEvent
    // stopped it.
    updateNowPlayingTimer();
}

void SegmentedControl::hideEvent(QHideEvent *event)
{
    m_nowPlayingTimer->stop();
    QWidget::hideEvent(event);
}

void SegmentedControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

void SegmentedControl::clearSegments()
{
    // Stopped before m_pillRect is reset, since a running glide would write it again.
    m_pillAnimation->stop();
    // deleteLater leaves the old anchors alive until the event loop runs again; pointers from
    // segmentAnchor must not be kept beyond that.
    for (const Segment &segment : std::as_const(m_segments))
        segment.anchor->deleteLater();
    m_segments.clear();
    m_pillVisible = false;
    m_hover = -1;
    m_pillRect = QRect();
}

void SegmentedControl::measureSegments()
{
    QPushButton *probe = ensureStyleProbe();
    probe->setChecked(false);
    for (Segment &segment : m_segments) {
        probe->setText(segment.label);
        // Clears the icon of the previous segment, which would widen this one.
        probe->setIcon(QIcon());
        if (!segment.iconPath.isEmpty()) {
            const QPixmap icon = segmentedControlRenderIcon(segment.iconPath, theme::current()->textTertiary);
            if (!icon.isNull()) {
                // 2 px of room between the icon and the text.
                const QSizeF logical = icon.deviceIndependentSize() + QSizeF(kIconRoom, 0);
                // Pixels are logical size times the device pixel ratio: a 14 x 14 icon becomes 16
                // x 14, or 32 x 28 pixels at a ratio of 2.
                QPixmap wide((logical * icon.devicePixelRatio()).toSize());
                wide.setDevicePixelRatio(icon.devicePixelRatio());
                wide.fill(Qt::transparent);
                QPainter painter(&wide);
                painter.drawPixmap(QPointF(0, 0), icon);
                painter.end();
                probe->setIcon(QIcon(wide));
                probe->setIconSize(logical.toSize());
            } else {
                probe->setIcon(QIcon());
                probe->setIconSize(QSize(0, 0));
            }
        }
        segment.width = probe->sizeHint().width();
    }
}

void SegmentedControl::relayoutSegments()
{
    const int count = int(m_segments.size());
    if (count == 0)
        return;
    // The division rounds down and the rest stays at the right: for 3 segments in 300 px, (300 - 6
    // - 2) / 3 = 97, at x = 2, 101 and 200, with 1 px over. qMax keeps a too narrow control from
    // giving negative widths.
    const int segmentWidth = qMax(0, width() - kSegmentedControlGap * count - kSegmentedControlGap) / count;
    const int segmentHeight = qMax(0, height() - 2 * kSegmentedControlGap);
    for (int i = 0; i < count; ++i) {
        Segment &segment = m_segments[i];
        segment.rect = QRect(kSegmentedControlGap + i * (segmentWidth + kSegmentedControlGap), kSegmentedControlGap,
                             segmentWidth, segmentHeight);
        segment.anchor->setGeometry(segment.rect);
    }
}

void SegmentedControl::renderIcons()
{
    const theme::Theme *t = theme::current();
    for (Segment &segment : m_segments) {
        segment.icon = QPixmap();
        segment.iconActive = QPixmap();
        if (segment.iconPath.isEmpty())
            continue;
        // Both tints are made ahead, so a repaint picks a pixmap without rendering.
        segment.icon = segmentedControlRenderIcon(segment.iconPath, t->textTertiary);
        segment.iconActive = segmentedControlRenderIcon(segment.iconPath, t->textOnAccent);
    }
}

void SegmentedControl::computeHoverColor()
{
    const theme::Theme *t = theme::current();
    const QColor hover = parseRgba(QLatin1String(t->hoverOverlay));
    // parseRgba fails on a colour in another notation, such as hex; pressedOverlay then takes its
    // place.
    m_hoverColor = hover.isValid() ? hover : column(t->pressedOverlay);
}

void SegmentedControl::applyAppearance()
{
    computeHoverColor();
    // The probe takes the new style before measureSegments reads its size, and the layout hint is
    // renewed after that.
    if (m_styleProbe)
        theme::restyle(m_styleProbe);
    renderIcons();
    measureSegments();
    updateGeometry();
    relayoutSegments();
    update();
}

void SegmentedControl::updateNowPlayingTimer()
{
    bool marked = false;
    // The selected segment shows no bars, so a mark on it alone does not keep the timer running.
    for (int i = 0; i < m_segments.size() && !marked; ++i)
        marked = i != m_current && m_nowPlaying.contains(keyOf(m_segments.at(i).value));
    const bool run = isVisible() && !m_nowPlaying.isEmpty() && marked;
    if (run && !m_nowPlayingTimer->isActive())
        m_nowPlayingTimer->start();
    else if (!run && m_nowPlayingTimer->isActive())
        m_nowPlayingTimer->stop();
}

void SegmentedControl::advanceBars()
{
    m_phase += kBarsStep;
    // Taking off a full turn keeps the phase from growing without limit; one step is far below 2
    // pi, so a single subtraction is enough.
    if (m_phase > 2 * std::numbers::pi)
        m_phase -= 2 * std::numbers::pi;
    update();
}

// Passing this as context drops the call if the control is destroyed first.
void SegmentedControl::postPillPlacement()
{
    // After the pending layout has given the segments their rectangles.
    QTimer::singleShot(0, this, [this] { updatePill(false); });
}

int SegmentedControl::segmentAt(const QPoint &pos) const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i).rect.contains(pos))
            return i;
    }
    return -1;
}

int SegmentedControl::indexOf(const QVariant &value) const
{
    // With duplicate values the first segment wins, so a later one can be reached by a click but
    // not by value.
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments.at(i).value == value)
            return i;
    }
    return -1;
}

bool SegmentedControl::showsBars(int index) const
{
    return index != m_current && m_nowPlaying.contains(keyOf(m_segments.at(index).value));
}

void SegmentedControl::paintSegment(QPainter &painter, int index, bool active)
{
    const Segment &segment = m_segments.at(index);
    const theme::Theme *t = theme::current();
    const QColor text = column(active ? t->textOnAccent : isEnabled() ? t->textPrimary : t->textDisabled);
    const QPixmap &pixmap = active ? segment.iconActive : segment.icon;

    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(segment.label);
    const QSizeF iconSize = pixmap.isNull() ? QSizeF() : pixmap.deviceIndependentSize();
    const double contentWidth = pixmap.isNull() ? textWidth : textWidth + iconSize.width() + kIconGap;
    const QRectF rect(segment.rect);
    const double cy = rect.center().y();
    // Half the cap height below the centre puts capitals in the vertical middle: a cap height of
    // 10 around 16 gives a baseline at 21.
    const double baseline = cy + metrics.capHeight() / 2;
    // Icon, gap and text are centred as one block: with a 14 px icon and a 50 px text the block is
    // 70 wide, so around a centre of 100 the icon starts at 65 and the text at 85.
    double x = rect.center().x() - contentWidth / 2;

    // Bars take the icon's place, so a marked segment without an icon shows none.
    if (!pixmap.isNull()) {
        if (showsBars(index)) {
            // The bars stand on the text's baseline in place of the icon.
            const double barsWidth = iconSize.width() * kBarsWidth;
            const double barsHeight = iconSize.height() * kBarsHeight;
            // For a 14 px icon the bars are 11.76 wide and 10.92 high, with 1.12 left on each
            // side.
            const QRectF bars(x + (iconSize.width() - barsWidth) / 2, baseline - barsHeight, barsWidth, barsHeight);
            NowPlayingIndicator::paintBars(&painter, bars, accentBase(), m_phase);
        } else {
            painter.drawPixmap(QPointF(x, cy - iconSize.height() / 2 + segment.iconOffset), pixmap);
        }
        // Advances by the icon's width in both cases, so the label stays put when bars replace the
        // icon.
        x += iconSize.width() + kIconGap;
    }
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(QPointF(x, baseline), segment.label);
}

} // namespace xui
