/*
 * Switches the page first and then runs one opacity effect, set on the whole stack, from 0 to 1.
 * The effect is turned on by fadeTo, and off by the animation's finished signal or by cutTo.
 */
#include "xui/fadingstack.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include "xui/animations.h"

namespace xui {

FadingStack::FadingStack(int fadeMs, QWidget *parent)
    : QStackedWidget(parent)
{
    m_fadeEffect = new QGraphicsOpacityEffect(this);
    m_fadeEffect->setOpacity(1.0);
    m_fadeEffect->setEnabled(false);
    setGraphicsEffect(m_fadeEffect);
    m_fadeAnimation = new QPropertyAnimation(m_fadeEffect, "opacity", this);
    m_fadeAnimation->setDuration(fadeMs);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, [this] { m_fadeEffect->setEnabled(false); });
}

void FadingStack::fadeTo(QWidget *page)
{
    if (currentWidget() == page)
        return;
    setCurrentWidget(page);
    m_fadeAnimation->stop();
    m_fadeEffect->setEnabled(true);
    m_fadeAnimation->setStartValue(0.0);
    m_fadeAnimation->setEndValue(1.0);
    startAnimation(m_fadeAnimation);
}

void FadingStack::cutTo(QWidget *page)
{
    m_fadeAnimation->stop();
    // Stopping the animation early emits no finished signal, so the effect has to be turned off by
    // hand here.
    m_fadeEffect->setEnabled(false);
    setCurrentWidget(page);
}

} // namespace xui
