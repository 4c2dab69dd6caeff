/*
 * Draws a round gauge with a 270 degree arc, a number and a unit, and eases it towards the latest
 * reading. setReading() stores targets and starts a timer; tick() moves the shown values closer
 * and stops the timer once they arrive. paintEvent() reads the shown values, not the targets.
 * showDone() freezes the easing and swaps the number for a full arc with a check mark, until
 * reset() or setReading() clears that state.
 */
#include "pages/sidedialogs/speedgauge.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QTimer>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kTickMs = 16;
// Share of the remaining gap covered per tick. From 0 towards 100 the shown value goes to 12, then
// 22.56, and comes within 0.05 after 60 steps, about one second at 16 ms each.
constexpr double kEase = 0.12;
constexpr double kValueSettle = 0.05;
constexpr double kFractionSettle = 0.002;
constexpr double kInset = 13.0;
// QPainter counts arc angles in sixteenths of a degree, from three o'clock, with positive values
// running counter-clockwise; hence the factor 16 and the negative span.
constexpr int kArcStart = 225 * 16; // lower left
constexpr int kArcSpan = -270 * 16; // clockwise over the top
constexpr double kTrackWidth = 14.0;
constexpr double kCheckWidth = 11.0;
// At or below this value the gauge shows a muted dash and no unit. numberText(), unitShown() and
// paintEvent() share it so that they switch together.
constexpr double kNoNumber = 0.05;

QColor speedGaugeAccentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

SpeedGauge::SpeedGauge(QWidget *parent)
    : QWidget(parent)
    , m_colour(speedGaugeAccentBase())
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("speedGaugeEasing"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &SpeedGauge::tick);
}

void SpeedGauge::setColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

// Jumps to zero without easing. Colour and unit are kept, but the unit stays hidden while the
// shown value is zero.
void SpeedGauge::reset()
{
    m_done = false;
    m_targetValue = m_shownValue = 0;
    m_targetFraction = m_shownFraction = 0;
    m_timer->stop();
    update();
}

// Sets new targets and leaves the shown values alone, so a reading that arrives during easing
// bends the movement instead of restarting it. The fraction is clamped to 0 to 1, the value is
// not. The repaint comes from the next tick.
void SpeedGauge::setReading(const QString &unit, double value, double fraction)
{
    m_done = false;
    m_targetValue = value;
    m_targetFraction = std::clamp(fraction, 0.0, 1.0);
    m_unit = unit;
    if (!m_timer->isActive())
        m_timer->start();
}

void SpeedGauge::showDone(const QColor &colour)
{
    m_timer->stop();
    m_done = true;
    m_colour = colour;
    update();
}

QSize SpeedGauge::sizeHint() const
{
    return QSize(224, 224);
}

void SpeedGauge::tick()
{
    const double dv = m_targetValue - m_shownValue;
    const double df = m_targetFraction - m_shownFraction;
    // Both gaps must be small before the timer stops. Easing alone only approaches the target, so
    // the last step copies it exactly.
    if (std::abs(dv) < kValueSettle && std::abs(df) < kFractionSettle) {
        m_shownValue = m_targetValue;
        m_shownFraction = m_targetFraction;
        m_timer->stop();
    } else {
        m_shownValue += kEase * dv;
        m_shownFraction += kEase * df;
    }
    update();
}

// Centres a square in the widget and insets it, because the pen reaches half its 14 px width
// beyond the arc. At 224 by 224 this gives a 198 px square at (13, 13), with 6 px left outside the
// stroke.
QRectF SpeedGauge::arcRect() const
{
    const double side = std::min(width(), height());
    return QRectF((width() - side) / 2.0 + kInset, (height() - side) / 2.0 + kInset, side - 2 * kInset,
                  side - 2 * kInset);
}

QString SpeedGauge::numberText() const
{
    const double v = m_shownValue;
    if (v <= kNoNumber)
        return QStringLiteral("\u2014");
    // One decimal below 100 and none from there on: 42.34 becomes "42.3" and 123.4 becomes "123".
    return QString::number(v, 'f', v >= 100 ? 0 : 1);
}

bool SpeedGauge::unitShown() const
{
    return !m_done && !m_unit.isEmpty() && m_shownValue > kNoNumber;
}

void SpeedGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const theme::Theme *t = theme::current();
    const QRectF r = arcRect();
    const double w = r.width();
    const double h = r.height();
    const QPointF c = r.center();
    const double f = std::clamp(m_shownFraction, 0.0, 1.0);

    // The empty track in the theme's track colour: the inset colour equals the
    // window's in light themes, which left the track invisible on the dialog.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QBrush(theme::parseColor(t->progressTrack)), kTrackWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawArc(r, kArcStart, kArcSpan);

    const QPen fillPen(QBrush(m_colour), kTrackWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    if (m_done) {
        painter.setPen(fillPen);
        painter.drawArc(r, kArcStart, kArcSpan);
        // The check mark's points are offsets from the centre in shares of the arc's size, so it
        // scales with the gauge.
        const QPointF check[] = {QPointF(c.x() - 0.17 * w, c.y() + 0.02 * h),
                                 QPointF(c.x() - 0.04 * w, c.y() + 0.15 * h),
                                 QPointF(c.x() + 0.20 * w, c.y() - 0.16 * h)};
        painter.setPen(QPen(QBrush(m_colour), kCheckWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(check, 3);
        return;
    }
    if (f > 0) {
        painter.setPen(fillPen);
        // The negative span keeps the fill clockwise: a fraction of 0.5 gives -2160, or 135
        // degrees, and ends at the top.
        painter.drawArc(r, kArcStart, int(f * kArcSpan));
    }

    QFont numberFont = font();
    numberFont.setPointSizeF(34);
    numberFont.setWeight(QFont::DemiBold);
    painter.setFont(numberFont);
    const double v = m_shownValue;
    QColor numberColour = theme::parseColor(v <= kNoNumber ? t->textMuted : t->textPrimary);
    if (v <= kNoNumber)
        numberColour.setAlpha(150);
    painter.setPen(numberColour);
    const QRectF numberRect(r.left(), r.top() + 0.26 * h, w, 0.44 * h);
    painter.drawText(numberRect, Qt::AlignCenter, numberText());

    if (unitShown()) {
        QFont unitFont = font();
        unitFont.setPointSizeF(12);
        painter.setFont(unitFont);
        painter.setPen(theme::parseColor(t->textTertiary));
        painter.drawText(QRectF(r.left(), numberRect.bottom() + 2, w, 22), Qt::AlignHCenter | Qt::AlignTop, m_unit);
    }
}

} // namespace xui
