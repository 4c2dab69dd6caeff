#include "xui/spinner.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kPeriodMs = 900;
constexpr double kMinAutoWidth = 1.5;
constexpr double kAutoWidthDivisor = 12.0;
constexpr int kSixteenths = 16;
constexpr int kQuarterSpan = -90 * kSixteenths; // clockwise

} // namespace

Spinner::Spinner(QWidget *parent, int diameter)
    : QWidget(parent)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation = new QPropertyAnimation(this, "angle", this);
    m_animation->setDuration(kPeriodMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(360.0);
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void Spinner::start()
{
    if (m_animation->state() == QAbstractAnimation::Running)
        return;
    startAnimation(m_animation);
}

void Spinner::stop()
{
    m_animation->stop();
}

bool Spinner::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void Spinner::setDiameter(int diameter)
{
    if (diameter <= 0 || diameter == width())
        return;
    setFixedSize(diameter, diameter);
    update();
}

void Spinner::setLineWidth(double width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = qMax(width, 0.0);
    update();
}

double Spinner::penWidth() const
{
    if (m_lineWidth > 0)
        return m_lineWidth;
    return qMax(kMinAutoWidth, width() / kAutoWidthDivisor);
}

void Spinner::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void Spinner::setTrackColor(const QColor &colour)
{
    m_trackColor = colour;
    update();
}

void Spinner::setColor(const QColor &colour)
{
    m_color = colour;
    update();
}

int Spinner::period() const
{
    return m_animation->duration();
}

void Spinner::setPeriod(int ms)
{
    if (ms <= 0)
        return;
    const bool running = isRunning();
    if (running)
        m_animation->stop();
    m_animation->setDuration(ms);
    if (running)
        startAnimation(m_animation);
}

void Spinner::setAngle(double degrees)
{
    if (qFuzzyCompare(degrees, m_angle))
        return;
    m_angle = degrees;
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double pen = penWidth();
    const QRectF box(pen / 2, pen / 2, width() - pen, height() - pen);
    painter.setBrush(Qt::NoBrush);
    const theme::Theme *t = theme::current();
    if (m_trackVisible) {
        const QColor track = m_trackColor.isValid() ? m_trackColor : theme::parseColor(t->borderStrong);
        painter.setPen(QPen(track, pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(box);
    }
    const QColor arc = m_color.isValid() ? m_color : theme::parseColor(t->accent(theme::currentScheme()).base);
    painter.setPen(QPen(arc, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(box, int((90.0 - m_angle) * kSixteenths), kQuarterSpan);
}

} // namespace xui
