/*
 * Paints and handles a horizontal bar that is either a timeline in seconds or a level from 0 to a
 * maximum; m_duration holds the upper end in both. A press starts a drag whose value lives in
 * m_dragValue, moves report it, and the release commits it to m_position, so positions set
 * meanwhile do not disturb the drag. Painting and pointer handling share the geometry of
 * grooveRect. Two animations thicken the groove and fade the handle, and a tip placed in the
 * window shows the time under the pointer. After setLevelRange, setDuration and resetPlayback are
 * ignored.
 */
#include "player/ui/base/vlcseekbar.h"

#include <algorithm>
#include <cmath>

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"

namespace player {

namespace {

constexpr double kRestThickness = 5.0;
constexpr double kActiveThickness = 8.0;
constexpr int kThicknessMs = 160;
constexpr int kOpacityMs = 280;
constexpr int kHoverHoldMs = 1200;
constexpr int kBaseHandleRadius = 7;
constexpr int kMinHandleRadius = 4;
constexpr int kLevelMargin = 3;
// Far beyond any real media; keeps the conversion to whole seconds defined.
constexpr double kLongestClock = 1e12;
constexpr int kRestGrooveAlpha = 28;
constexpr int kChapterAlpha = 90;
constexpr int kChapterHeight = 2;
constexpr double kWheelStep = 2.0;
constexpr int kSeekMode = 0;
constexpr int kLevelMode = 1;

// The time tip's box around its text, and its place above the groove.
constexpr int kTipPadX = 12;
constexpr int kTipPadY = 6;
constexpr int kTipGap = 14;
constexpr int kTipEdge = 2;
constexpr int kTipRadius = 4;
constexpr int kTipBorderAlpha = 40;

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

// Falls back to white at alpha 51 of 255, one fifth opaque, when the theme's text does not parse
// as a colour.
QColor grooveColour()
{
    QColor track = colour(theme::current()->sliderTrack);
    if (!track.isValid())
        track = QColor(255, 255, 255, 51);
    return track;
}

// A value that cannot be placed on the bar counts as 0.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The time under the pointer, drawn as the bar's own tip: a dark box with a
// faint outline and the time centred in it.
class HoverTip : public QLabel {
public:
    explicit HoverTip(QWidget *parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("SeekHoverTip"));
        // Otherwise the pointer could enter the tip and the bar would get a leave event, which
        // hides the tip again.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFont(typography::caption());
        setTextFormat(Qt::PlainText);
    }

    // The paddings are totals for both sides: 12 and 6 leave 6 pixels left and right of the text
    // and 3 above and below it.
    QSize boxSize() const
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + kTipPadX, metrics.height() + kTipPadY};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const theme::Theme *t = theme::current();
        QColor border = grooveColour();
        border.setAlpha(kTipBorderAlpha);
        painter.setPen(border);
        painter.setBrush(colour(t->playerBarBg));
        // Half a pixel inwards on each side, so the one-pixel outline is not cut at the widget's
        // edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kTipRadius, kTipRadius);
        painter.setPen(colour(t->playerIcon));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

// Adding 0.5 before the cut to whole seconds rounds to the nearest, and the split comes afterwards
// so that a carry reaches the minutes and hours: 59.5 gives 01:00, 3599.6 gives 1:00:00 and 3725
// gives 1:02:05. Negative, infinite and NaN input gives 00:00.
QString formatClock(double seconds)
{
    qint64 s = 0;
    if (std::isfinite(seconds) && seconds >= 0)
        s = qint64(std::min(seconds, kLongestClock) + 0.5);
    const qint64 minutes = s / 60 % 60;
    const qint64 rest = s % 60;
    if (s >= 3600) {
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

VlcSeekBar::VlcSeekBar(QWidget *parent)
    : QWidget(parent)
{
    // Moves without a pressed button must arrive too, for the hover tip.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(16);
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);

    m_thicknessAnimation = new QPropertyAnimation(this, "trackThickness", this);
    m_thicknessAnimation->setDuration(kThicknessMs);
    m_thicknessAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_opacityAnimation = new QPropertyAnimation(this, "handleOpacity", this);
    m_opacityAnimation->setDuration(kOpacityMs);
    m_opacityAnimation->setEasingCurve(QEasingCurve::OutCubic);

    // Started by settle and stopped by an enter, a press or resetPlayback; the handle fades only
    // when it runs out.
    m_hoverTimer = new QTimer(this);
    m_hoverTimer->setObjectName(QStringLiteral("hoverTimer"));
    m_hoverTimer->setSingleShot(true);
    m_hoverTimer->setInterval(kHoverHoldMs);
    connect(m_hoverTimer, &QTimer::timeout, this, [this] { animateTo(m_opacityAnimation, 0.0); });

    // The timeline waits for a duration.
    setEnabled(false);
    // Colours are looked up at each paint, so a repaint is enough. The tip is a child of the
    // window, not of the bar, and needs its own.
    theme::onAppearanceChanged(this, [this] {
        update();
        if (m_hoverTip)
            m_hoverTip->update();
    });
}

VlcSeekBar::~VlcSeekBar()
{
    // The tip lives in the window, which may outlast the bar.
    delete m_hoverTip;
}

void VlcSeekBar::setTrackThickness(double thickness)
{
    if (qFuzzyCompare(thickness, m_trackThickness))
        return;
    m_trackThickness = thickness;
    update();
}

void VlcSeekBar::setHandleOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_handleOpacity))
        return;
    m_handleOpacity = opacity;
    update();
}

// The upper limit applies only once a duration is known; a position that comes earlier is kept as
// it is.
void VlcSeekBar::setPosition(double seconds)
{
    double value = std::max(finiteOrZero(seconds), 0.0);
    if (m_duration > 0 && value > m_duration)
        value = m_duration;
    // With a zero on either side qFuzzyCompare holds only for exact equality, so a first small
    // step away from 0 is not lost.
    if (qFuzzyCompare(value, m_position))
        return;
    m_position = value;
    update();
}

// A duration that is zero, negative or not finite disables the timeline. The position is not
// limited again here; the drawing code cuts it to the groove.
void VlcSeekBar::setDuration(double seconds)
{
    if (m_mode == kLevelMode)
        return;
    const double value = std::max(finiteOrZero(seconds), 0.0);
    if (qFuzzyCompare(value, m_duration))
        return;
    m_duration = value;
    setEnabled(m_duration > 0);
    if (m_duration <= 0)
        hideHoverTip();
    update();
}

// Changes only the cursor and the strength of the groove; presses and drags go by the duration.
void VlcSeekBar::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    setCursor(live ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

// A running drag ends without sliderReleased: when the button comes up, m_dragging is already
// false and the event passes to the base class. Chapters and the live mark stay.
void VlcSeekBar::resetPlayback()
{
    if (m_mode == kLevelMode)
        return;
    m_dragging = false;
    m_dragValue = 0.0;
    m_hoverX = -1;
    m_position = 0.0;
    m_duration = 0.0;
    m_hoverTimer->stop();
    setEnabled(false);
    hideHoverTip();
    update();
}

void VlcSeekBar::setChapters(QList<double> positionsSeconds)
{
    m_chapters = std::move(positionsSeconds);
    update();
}

// The maximum is at least 1, so later divisions by m_duration hold, and it is set before the value
// is clamped to it: maximum 100 and value 130 give 100. Neither sliderMoved nor sliderReleased is
// emitted, so setting a level does not look like a user's change.
void VlcSeekBar::setLevelRange(int maximum, int value)
{
    m_mode = kLevelMode;
    m_chapters.clear();
    m_dragging = false;
    m_hoverX = -1;
    m_duration = std::max(maximum, 1);
    m_position = std::clamp(double(value), 0.0, m_duration);
    setEnabled(true);
    hideHoverTip();
    update();
}

// Grows with the handle's opacity: 7 when hidden, 7 * 16 / 14 = 8 when fully shown.
int VlcSeekBar::handleRadius() const
{
    const long radius = std::lround(kBaseHandleRadius * (1.0 + m_handleOpacity * 2.0 / 14.0));
    return std::max(kMinHandleRadius, int(radius));
}

// The timeline leaves room for the handle at both ends. That margin follows handleRadius, so a bar
// 200 pixels wide has a groove of 182 with the handle hidden (margin 9) and of 180 with it fully
// shown (margin 10).
QRect VlcSeekBar::grooveRect() const
{
    const int thickness = std::max(1, int(std::lround(m_trackThickness)));
    const int margin = m_mode == kSeekMode ? handleRadius() + 2 : kLevelMargin;
    return {margin, (height() - thickness) / 2, std::max(0, width() - 2 * margin), thickness};
}

// The handle's centre, held one radius inside the groove so that the circle does not stick out.
// With a groove from 10, 180 wide, and radius 8, half the duration gives 100, but 0 gives 18 and
// the end gives 182. In a groove narrower than the handle the left limit wins, being applied last.
int VlcSeekBar::positionToX(double value) const
{
    const QRect groove = grooveRect();
    if (m_duration <= 0 || groove.width() <= 0)
        return groove.left();
    const int r = handleRadius();
    int x = groove.left() + int(value / m_duration * groove.width() + 0.5);
    x = std::min(x, groove.left() + groove.width() - r);
    return std::max(x, groove.left() + r);
}

// Takes the plain proportion, without the inset of positionToX: in a groove from 10, 180 wide, x =
// 55 gives 45 / 180, a quarter of the duration. Places outside the groove give 0 or the full
// duration, so a drag may leave the bar.
double VlcSeekBar::valueForX(double x) const
{
    const QRect groove = grooveRect();
    if (m_duration <= 0 || groove.width() <= 0)
        return 0.0;
    const double t = std::clamp((x - groove.left()) / groove.width(), 0.0, 1.0);
    return t * m_duration;
}

void VlcSeekBar::setHoverTextProvider(std::function<QString(double)> provider)
{
    m_hoverText = std::move(provider);
}

QString VlcSeekBar::hoverTipText() const
{
    return m_hoverTip && m_hoverTip->isVisible() ? m_hoverTip->text() : QString();
}

QSize VlcSeekBar::sizeHint() const
{
    return {200, 20};
}

QSize VlcSeekBar::minimumSizeHint() const
{
    return {100, 16};
}

void VlcSeekBar::paintEvent(QPaintEvent *)
{
    const QRect groove = grooveRect();
    if (groove.width() <= 0 || groove.height() <= 0)
        return;
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const theme::Theme *t = theme::current();
    const double value = m_dragging ? m_dragValue : m_position;
    const double d = m_duration;
    const double corner = std::min(3.0, groove.height() / 2.0);

    QColor track = grooveColour();
    if (!m_live && (d <= 0 || value <= 0))
        track.setAlpha(kRestGrooveAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(groove, corner, corner);

    if (d > 0) {
        if (value > 0) {
            // The position can exceed a duration that was lowered after it, so the fill is cut to
            // the groove. Less than half a pixel draws nothing.
            const int fill = std::min(groove.width(), int(value / d * groove.width() + 0.5));
            if (fill > 0) {
                painter.setBrush(colour(t->accent(theme::currentScheme()).base));
                painter.drawRoundedRect(QRect(groove.left(), groove.top(), fill, groove.height()), corner, corner);
            }
        }
        if (m_mode == kSeekMode && !m_chapters.isEmpty()) {
            QColor mark = grooveColour();
            mark.setAlpha(kChapterAlpha);
            painter.setPen(mark);
            for (const double chapter : std::as_const(m_chapters)) {
                const int x = groove.left() + int(groove.width() * chapter / d);
                painter.drawLine(x, groove.bottom(), x, groove.bottom() - kChapterHeight);
            }
            // Back to no pen, or the handle would get an outline in the chapter colour.
            painter.setPen(Qt::NoPen);
        }
        if (m_handleOpacity > 0.01) {
            const int r = handleRadius();
            const QRect handle(positionToX(value) - r, (height() - 2 * r) / 2, 2 * r, 2 * r);
            painter.setOpacity(m_handleOpacity);
            painter.setBrush(colour(t->sliderHandleShadow));
            painter.drawEllipse(handle.translated(0, 1));
            painter.setBrush(colour(t->sliderHandle));
            painter.drawEllipse(handle);
        }
    }
    painter.restore();
}

// Enter and press both report true; sending the signal only on a change gives listeners one start
// and one end.
void VlcSeekBar::reportInteraction(bool active)
{
    if (active == m_interacting)
        return;
    m_interacting = active;
    emit interactionChanged(active);
}

// Starts from the value the property has now, so an animation interrupted half way turns round
// without a jump.
void VlcSeekBar::animateTo(QPropertyAnimation *animation, double target)
{
    animation->stop();
    animation->setStartValue(property(animation->propertyName().constData()).toDouble());
    animation->setEndValue(target);
    xui::startAnimation(animation);
}

// The end of an interaction: the groove thins and the handle stays a while.
void VlcSeekBar::settle()
{
    reportInteraction(false);
    animateTo(m_thicknessAnimation, kRestThickness);
    m_hoverTimer->start();
}

void VlcSeekBar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    m_hoverTimer->stop();
    reportInteraction(true);
    animateTo(m_thicknessAnimation, kActiveThickness);
    animateTo(m_opacityAnimation, 1.0);
}

void VlcSeekBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_hoverX = -1;
    hideHoverTip();
    // During a drag the groove stays thick and the handle visible; mouseReleaseEvent settles them
    // instead.
    if (!m_dragging)
        settle();
    update();
}

// The press itself already reports a value, so a click without movement takes the bar to the
// pointer.
void VlcSeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_duration <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_dragValue = valueForX(std::round(event->position().x()));
    m_hoverTimer->stop();
    hideHoverTip();
    reportInteraction(true);
    animateTo(m_thicknessAnimation, kActiveThickness);
    animateTo(m_opacityAnimation, 1.0);
    emit sliderMoved(m_dragValue);
    update();
    event->accept();
}

void VlcSeekBar::mouseMoveEvent(QMouseEvent *event)
{
    m_hoverX = int(std::round(event->position().x()));
    if (m_dragging) {
        m_dragValue = valueForX(m_hoverX);
        emit sliderMoved(m_dragValue);
    } else {
        updateHoverTip();
    }
    update();
}

void VlcSeekBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the position is set and the signal sent, so slots meet a finished drag and a
    // bar that already holds the released value.
    m_dragging = false;
    const double value = m_dragValue;
    setPosition(value);
    emit sliderReleased(value);
    // With the pointer still over the bar nothing settles yet; leaveEvent does it later.
    const bool over = m_hovered && rect().contains(event->position().toPoint());
    if (!over)
        settle();
    update();
    event->accept();
}

// Only the wheel's direction counts: each accepted event moves the level by kWheelStep, cut at the
// ends, so 99 of 100 goes to 100. It sends both signals, being a move and a release at once. A
// timeline ignores the wheel, which leaves the event to the parent.
void VlcSeekBar::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A sideways scroll has no vertical delta and leaves the level alone.
    if (m_mode != kLevelMode || m_duration <= 0 || delta == 0) {
        event->ignore();
        return;
    }
    const double value = std::clamp(m_position + (delta > 0 ? kWheelStep : -kWheelStep), 0.0, m_duration);
    setPosition(value);
    emit sliderMoved(value);
    emit sliderReleased(value);
    event->accept();
}

// The tip is not a child of the bar and would stay visible without it.
void VlcSeekBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    hideHoverTip();
}

void VlcSeekBar::updateHoverTip()
{
    QWidget *host = window();
    if (m_mode != kSeekMode || !m_hovered || m_dragging || m_duration <= 0 || m_hoverX < 0 || !isVisible() || !host) {
        hideHoverTip();
        return;
    }
    if (!m_hoverTip)
        m_hoverTip = new HoverTip(host);
    else if (m_hoverTip->parentWidget() != host)
        m_hoverTip->setParent(host);
    auto *tip = static_cast<HoverTip *>(m_hoverTip.data());

    const double value = valueForX(m_hoverX);
    tip->setText(m_hoverText ? m_hoverText(value) : formatClock(value));
    const QSize box = tip->boxSize();
    const int fontHeight = QFontMetrics(tip->font()).height();
    // Centred on the handle's place for that value, then held 2 pixels inside the bar: on a bar
    // 200 wide, a box 50 wide starts at 75 for x = 100 and at 148 at the most. A box wider than
    // the bar starts at 2.
    const int left =
        std::max(kTipEdge, std::min(positionToX(value) - box.width() / 2, width() - box.width() - kTipEdge));
    // The box is the font height plus 6, so a gap of 14 leaves its lower edge 8 pixels above the
    // groove.
    const int top = grooveRect().top() - fontHeight - kTipGap;
    QPoint place = host == this ? QPoint(left, top) : mapTo(host, QPoint(left, top));
    // Kept inside the window when the bar sits at its very top.
    place.setX(std::clamp(place.x(), 0, std::max(0, host->width() - box.width())));
    // The inner max keeps the upper bound from falling below 0 in a window smaller than the box,
    // as std::clamp needs ordered bounds.
    place.setY(std::clamp(place.y(), 0, std::max(0, host->height() - box.height())));
    tip->setGeometry(QRect(place, box));
    tip->show();
    tip->raise();
    tip->update();
}

void VlcSeekBar::hideHoverTip()
{
    if (m_hoverTip)
        m_hoverTip->hide();
}

} // namespace player
