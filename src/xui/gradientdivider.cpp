/*
 * Paints a one pixel high strip through hairline::fillPlateau, reading the border colour at each
 * paint, so that a repaint is enough to follow the theme.
 */
#include "xui/gradientdivider.h"

#include <QPainter>

#include "theme/theme.h"
#include "xui/hairline.h"

namespace xui {

GradientDivider::GradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void GradientDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    hairline::fillPlateau(&painter, rect(), hairline::borderColour(), QPointF(0, 0), QPointF(width(), 0));
}

} // namespace xui
