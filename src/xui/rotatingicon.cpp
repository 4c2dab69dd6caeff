/*
 * Paints a pixmap turned by m_angle, which the animation from turn drives through setAngle while
 * it runs.
 */
#include "xui/rotatingicon.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "xui/turn.h"

namespace xui {

RotatingIcon::RotatingIcon(QWidget *parent, int size)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    // The name must match the angle Q_PROPERTY, since the animation writes through that to
    // setAngle.
    m_animation = turn::makeAnimation(this, "angle");
}

void RotatingIcon::start()
{
    turn::start(m_animation);
}

void RotatingIcon::stop()
{
    m_animation->stop();
}

bool RotatingIcon::isRunning() const
{
    return turn::isRunning(m_animation);
}

int RotatingIcon::period() const
{
    return m_animation->duration();
}

void RotatingIcon::setPeriod(int ms)
{
    turn::setPeriod(m_animation, ms);
}

void RotatingIcon::setAngle(double degrees)
{
    // The comparison is relative, so any step away from exactly 0 counts as a change, however
    // small, while values that barely differ cost no repaint.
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
    turn::drawTurned(&painter, size(), m_pixmap, m_angle);
}

} // namespace xui
