#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Painting shared by the fading hairlines of the dividers and the search field.
namespace xui::hairline {

// The theme's border colour, read afresh.
QColor borderColour();

// Fills `rect` with `colour` along the line from `from` to `to`, fading to
// transparent at both ends: over the outer 15 % each (a plateau), or towards a
// single peak in the middle. Antialiased; the painter's state is kept.
void fillPlateau(QPainter *painter, const QRectF &rect, const QColor &colour, QPointF from, QPointF to);
void fillPeak(QPainter *painter, const QRectF &rect, const QColor &colour, QPointF from, QPointF to);

} // namespace xui::hairline
