/*
 * Creates, controls and draws an endless rotation. makeAnimation() builds a stopped animation that
 * start() sets going, and drawTurned() paints a pixmap at a given angle. The functions keep no
 * state of their own, and those that take an animation accept null.
 */
#include "xui/turn.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "xui/animations.h"

namespace xui::turn {

namespace {

constexpr int kPeriodMs = 900;
constexpr double kTurn = 360.0;

} // namespace

QPropertyAnimation *makeAnimation(QObject *target, const char *property)
{
    auto *animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(kPeriodMs);
    animation->setStartValue(0.0);
    animation->setEndValue(kTurn);
    // -1 repeats until stopped; 0 and 360 degrees look the same, so the wrap does not show.
    animation->setLoopCount(-1);
    animation->setEasingCurve(QEasingCurve::Linear);
    return animation;
}

bool isRunning(const QPropertyAnimation *animation)
{
    return animation && animation->state() == QAbstractAnimation::Running;
}

void start(QPropertyAnimation *animation)
{
    if (!animation || isRunning(animation))
        return;
    startAnimation(animation);
}

void setPeriod(QPropertyAnimation *animation, int ms)
{
    if (!animation || ms <= 0)
        return;
    const bool running = isRunning(animation);
    if (running)
        animation->stop();
    animation->setDuration(ms);
    if (running)
        startAnimation(animation);
}

void drawTurned(QPainter *painter, const QSizeF &area, const QPixmap &pixmap, double degrees)
{
    if (!painter || pixmap.isNull())
        return;
    // An 80 px wide pixmap at ratio 2 covers 40 logical units.
    const double ratio = pixmap.devicePixelRatio();
    const QSizeF logical(pixmap.width() / ratio, pixmap.height() / ratio);
    painter->save();
    // Moves the origin to the centre first, so that the rotation turns about it; the pixmap is
    // then drawn from minus half its size.
    painter->translate(area.width() / 2, area.height() / 2);
    painter->rotate(degrees);
    painter->drawPixmap(QRectF(QPointF(-logical.width() / 2, -logical.height() / 2), logical), pixmap,
                        QRectF(pixmap.rect()));
    painter->restore();
}

} // namespace xui::turn
