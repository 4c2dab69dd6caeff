/*
 * Paints a line as a rectangle filled with a linear gradient, the two public fills differing only
 * in their stops. The gradient's axis is given apart from the rectangle, so the caller decides
 * which way the line fades.
 */
#include "xui/hairline.h"

#include <initializer_list>
#include <utility>

#include <QLinearGradient>
#include <QPainter>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui::hairline {

namespace {

// Stops as (position, opaque): the colour itself or its transparent twin.
void fill(QPainter *painter, const QRectF &rect, const QColor &colour, QPointF from, QPointF to,
          std::initializer_list<std::pair<double, bool>> stops)
{
    // The clear end keeps the red, green and blue of the colour, so that only the opacity changes
    // along the line.
    QColor clear = colour;
    clear.setAlpha(0);
    QLinearGradient gradient(from, to);
    for (const auto &[position, opaque] : stops)
        gradient.setColorAt(position, opaque ? colour : clear);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, gradient);
    painter->restore();
}

} // namespace

QColor borderColour()
{
    return theme::parseColor(theme::current()->border);
}

void fillPlateau(QPainter *painter, const QRectF &rect, const QColor &colour, QPointF from, QPointF to)
{
    // On a 200 px line the colour is full from 30 to 170.
    fill(painter, rect, colour, from, to, {{0, false}, {0.15, true}, {0.85, true}, {1, false}});
}

void fillPeak(QPainter *painter, const QRectF &rect, const QColor &colour, QPointF from, QPointF to)
{
    // On a 200 px line the colour is full at 100 only and half opaque at 50 and 150.
    fill(painter, rect, colour, from, to, {{0, false}, {0.5, true}, {1, false}});
}

} // namespace xui::hairline
