/*
 * Draws a round skip button from its hover, press and pulse state, and reports clicks through a
 * signal without seeking itself. The mouse and enter/leave handlers change the flags and ask for a
 * repaint; painting then works everything out afresh from the current size, theme and state. A
 * click inside the button restarts the pulse animation, which writes through setPulse() and so
 * repaints as it runs. When the animation finishes, the pulse returns to 0, its resting value.
 */
#include "player/ui/chrome/seekskipbutton.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"

namespace player {

namespace {

constexpr int kPulseMs = 360;
constexpr double kRestStrength = 0.18;
constexpr double kHoverStrength = 0.3;
constexpr double kPressedStrength = 0.4;
constexpr double kDiscAlpha = 0.7;
constexpr double kInkAlpha = 0.45;
constexpr double kRingAlpha = 0.35;
constexpr int kForward = 1;

// The alpha is clamped to the 0..1 range that QColor accepts, and it replaces whatever alpha the
// parsed colour had.
QColor withAlpha(const char *text, double alpha)
{
    QColor result = theme::parseColor(text);
    result.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

} // namespace

SeekSkipButton::SeekSkipButton(int direction, QWidget *parent)
    : QWidget(parent)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("SeekSkipButton"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    m_pulseAnimation = new QPropertyAnimation(this, "pulse", this);
    m_pulseAnimation->setObjectName(QStringLiteral("SeekSkipPulse"));
    m_pulseAnimation->setStartValue(0.0);
    m_pulseAnimation->setEndValue(1.0);
    m_pulseAnimation->setDuration(kPulseMs);
    m_pulseAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Stopping an animation early does not emit finished, so this reset runs only after a full
    // pulse and cannot disturb one that was just restarted.
    connect(m_pulseAnimation, &QAbstractAnimation::finished, this, [this] { setPulse(0.0); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void SeekSkipButton::setSeconds(int seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    update();
}

void SeekSkipButton::setPulse(double pulse)
{
    m_pulse = pulse;
    update();
}

double SeekSkipButton::wave() const
{
    return m_pulse > 0 ? std::sin(M_PI * std::min(m_pulse, 1.0)) : 0.0;
}

double SeekSkipButton::discStrength() const
{
    // Press wins over hover. Taking the larger value, not the sum, lets a pulse lift a resting
    // disc from 0.18 to 0.3 at its peak while a hovered or pressed disc stays as it is.
    double strength = m_pressed ? kPressedStrength : (m_hovered ? kHoverStrength : kRestStrength);
    return std::max(strength, kHoverStrength * wave());
}

void SeekSkipButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    const double s = std::min(width(), height());
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double d = m_direction == kForward ? 1.0 : -1.0;
    const double w = wave();

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(t->playerShadow, kDiscAlpha * discStrength()));
    painter.drawEllipse(centre, s / 2, s / 2);

    if (w > 0.01) {
        painter.setPen(QPen(withAlpha(t->playerIcon, kRingAlpha * (1.0 - m_pulse)), 2));
        painter.setBrush(Qt::NoBrush);
        const double ring = s / 2 + 0.1 * s * w;
        painter.drawEllipse(centre, ring, ring);
    }

    const double h = 0.12 * s;
    const double y0 = centre.y() - h;
    // Both step and k carry the direction's sign, so one path serves both ways. With s = 100 and d
    // = -1, k is -8.5: each stroke starts 8.5 right of x and its tip lies 8.5 left of it.
    const double step = 0.11 * s * d;
    const double k = 0.085 * s * d;
    const double x0 = centre.x() + 0.1 * s * w * d;
    const QColor ink = withAlpha(t->playerIcon, kInkAlpha);
    painter.setPen(QPen(ink, std::max(1.6, 0.038 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double x = x0 - step / 2 + i * step;
        QPainterPath chevron(QPointF(x - k, y0 - h));
        chevron.lineTo(x + k, y0);
        chevron.lineTo(x - k, y0 + h);
        painter.drawPath(chevron);
    }

    painter.setFont(typography::font(std::max(9, int(0.17 * s)), typography::Semibold, typography::Ui));
    painter.setPen(ink);
    const QRectF label(0, centre.y() + 0.1 * s, width(), 0.3 * s);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, tr("%1s").arg(m_seconds));
}

void SeekSkipButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void SeekSkipButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    // Letting go outside the button cancels the click: no pulse and no signal.
    if (rect().contains(event->position().toPoint())) {
        // Start has no effect on a running QPropertyAnimation, so it is stopped first to let a
        // quick second click replay the pulse.
        m_pulseAnimation->stop();
        xui::startAnimation(m_pulseAnimation);
        emit clicked();
    }
    event->accept();
}

void SeekSkipButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SeekSkipButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    // The press look ends with the hover, so the disc falls back to its resting strength once the
    // pointer has left.
    m_pressed = false;
    update();
}

} // namespace player
