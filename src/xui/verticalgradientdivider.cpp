/*
 * Draws a vertical line one pixel wide in the border colour, repainted on each appearance change,
 * that lets mouse events through to what lies below.
 */
#include "xui/verticalgradientdivider.h"

#include <QPainter>

#include "theme/theme.h"
#include "xui/hairline.h"

namespace xui {

namespace {

constexpr int kDefaultHeight = 320;

} // namespace

VerticalGradientDivider::VerticalGradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::onAppearanceChanged(this, [this] { update(); });
}

QSize VerticalGradientDivider::sizeHint() const
{
    return QSize(1, kDefaultHeight);
}

void VerticalGradientDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The two points span the full current height, so the fill follows a resize.
    hairline::fillPeak(&painter, rect(), hairline::borderColour(), QPointF(0, 0), QPointF(0, height()));
}

} // namespace xui
