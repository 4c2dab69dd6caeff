/*
 * Turns presses, drags and wheel turns into a dB value and paints the matching track, fill and
 * handle. Mouse input goes from a pixel row through yToValue() to commitUserValue(), the one place
 * that emits; the wheel clamps its step and ends there too. setRange() and setValue() only store
 * and repaint. valueToY() and yToValue() divide by the same track height, so the painted handle
 * and a press on its centre agree to within rounding.
 */
#include "player/ui/cards/eqbandslider.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

constexpr int kTrackWidth = 4;
constexpr int kTrackTop = 9;
constexpr int kTrackBottomInset = 10;
constexpr int kTrackAlpha = 38;
constexpr int kTickAlpha = 70;
constexpr int kTickHalfWidth = 5;
constexpr double kTrackRadius = 2.0;
constexpr float kWheelStepDb = 1.0f;

// Equal in the sense of qFuzzyCompare: a zero is equal only to itself.
bool sameValue(float a, float b)
{
    return qFuzzyCompare(a, b);
}

int saturatedRow(double y)
{
    // std::clamp passes NaN through, so it is caught first; the bounds then keep the result of
    // lround within int.
    if (std::isnan(y))
        return 0;
    return int(std::lround(std::clamp(y, double(INT_MIN), double(INT_MAX))));
}

QColor themeColour(const char *text)
{
    return theme::parseColor(text);
}

} // namespace

EqBandSlider::EqBandSlider(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    theme::onAppearanceChanged(this, [this] { update(); });
}

// Not std::clamp, which is undefined for reversed bounds; here such a range still yields one of
// its two ends.
float EqBandSlider::clampValue(float v) const
{
    return v < m_minimum ? m_minimum : std::min(v, m_maximum);
}

void EqBandSlider::setRange(float min, float max)
{
    m_minimum = min;
    m_maximum = max;
    m_value = clampValue(m_value);
    update();
}

void EqBandSlider::setValue(float v)
{
    const float clamped = clampValue(v);
    if (sameValue(clamped, m_value))
        return;
    m_value = clamped;
    update();
}

QRect EqBandSlider::trackRect() const
{
    const int left = (width() - kTrackWidth) / 2;
    const int bottom = height() - kTrackBottomInset;
    return QRect(QPoint(left, kTrackTop), QPoint(left + kTrackWidth - 1, bottom));
}

// A height of 150 gives rows 9 to 140, 132 in all. In a range of -20 to 20 the value 0 lands on
// 140 - 66 = 74, and 20 on row 8, one above the track. An empty range would divide by zero, so it
// maps to the middle.
int EqBandSlider::valueToY(float v) const
{
    const QRect track = trackRect();
    const int top = track.top();
    const int bottom = track.bottom();
    if (m_maximum <= m_minimum)
        return (top + bottom) / 2;
    const float frac = (v - m_minimum) / (m_maximum - m_minimum);
    return bottom - int(float(bottom + 1 - top) * frac + 0.5f);
}

float EqBandSlider::yToValue(int y) const
{
    const QRect track = trackRect();
    const int n = track.bottom() + 1 - track.top();
    // The track has height - 18 rows, so a widget 18 px high or lower has none to divide by.
    if (n <= 0)
        return 0.0f;
    // In 64 bits: a saturated row far outside the track must not overflow.
    const float f = std::clamp(float(qint64(track.bottom()) - qint64(y)) / float(n), 0.0f, 1.0f);
    return m_minimum + (m_maximum - m_minimum) * f;
}

// Expects a value already within the range. It is stored before the signal, so a receiver that
// hands the same value back to setValue() changes nothing.
void EqBandSlider::commitUserValue(float v)
{
    if (sameValue(v, m_value))
        return;
    m_value = v;
    update();
    emit valueChanged(v);
}

void EqBandSlider::setValueFromY(int y)
{
    commitUserValue(yToValue(y));
}

QSize EqBandSlider::sizeHint() const
{
    return {26, 150};
}

QSize EqBandSlider::minimumSizeHint() const
{
    return {18, 90};
}

void EqBandSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setValueFromY(saturatedRow(event->position().y()));
    event->accept();
}

void EqBandSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Without the left button held a move means nothing here.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    setValueFromY(saturatedRow(event->position().y()));
    event->accept();
}

void EqBandSlider::wheelEvent(QWheelEvent *event)
{
    const float step = event->angleDelta().y() > 0 ? kWheelStepDb : -kWheelStepDb;
    // At a bound the clamped step equals the current value and nothing is emitted: 19.5 goes up to
    // 20, and the next turn up stops there.
    commitUserValue(clampValue(m_value + step));
    event->accept();
}

void EqBandSlider::paintEvent(QPaintEvent *)
{
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    const QPainter::RenderHints previous = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const QRect track = trackRect();
    QColor trackColour = themeColour(t->sliderTrack);
    trackColour.setAlpha(kTrackAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, kTrackRadius, kTrackRadius);

    const int vy = valueToY(m_value);
    const int zy = valueToY(0.0f);
    // The fill spans the rows between value and zero, whichever is higher: in a 150 px widget 10
    // dB is row 41 and zero row 74, so it is 33 high.
    if (vy != zy) {
        painter.setBrush(themeColour(t->accent(theme::currentScheme()).base));
        painter.drawRoundedRect(
            QRect(track.left(), std::min(vy, zy), track.width(), std::max(vy, zy) - std::min(vy, zy)), kTrackRadius,
            kTrackRadius);
    }

    const int cx = (track.left() + track.right()) / 2;
    QColor tick = themeColour(t->sliderTrack);
    tick.setAlpha(kTickAlpha);
    painter.setPen(tick);
    painter.drawLine(cx - kTickHalfWidth, zy, cx + kTickHalfWidth, zy);

    painter.setPen(Qt::NoPen);
    painter.setBrush(themeColour(t->sliderHandleShadow));
    painter.drawEllipse(QRect(QPoint(cx - 6, vy - 5), QPoint(cx + 5, vy + 6)));
    painter.setBrush(themeColour(t->sliderHandle));
    painter.drawEllipse(QRect(QPoint(cx - 6, vy - 6), QPoint(cx + 5, vy + 5)));

    painter.setRenderHints(painter.renderHints() & ~previous, false);
}

} // namespace player
