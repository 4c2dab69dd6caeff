#include "xui/rotatingicon.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kPeriodMs = 900;

} // namespace

RotatingIcon::RotatingIcon(QWidget *parent, int size)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation = new QPropertyAnimation(this, "angle", this);
    m_animation->setDuration(kPeriodMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(360.0);
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(QEasingCurve::Linear);
}

void RotatingIcon::start()
{
    if (isRunning())
        return;
    startAnimation(m_animation);
}

void RotatingIcon::stop()
{
    m_animation->stop();
}

bool RotatingIcon::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

int RotatingIcon::period() const
{
    return m_animation->duration();
}

void RotatingIcon::setPeriod(int ms)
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

void RotatingIcon::setAngle(double degrees)
{
    if (qFuzzyCompare(degrees, m_angle))
        return;
    m_angle = degrees;
    update();
}

void RotatingIcon::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void RotatingIcon::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double ratio = m_pixmap.devicePixelRatio();
    const QSizeF logical(m_pixmap.width() / ratio, m_pixmap.height() / ratio);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.drawPixmap(QRectF(QPointF(-logical.width() / 2, -logical.height() / 2), logical), m_pixmap,
                       QRectF(m_pixmap.rect()));
}

} // namespace xui
