#pragma once

#include <QRectF>

class QPainter;

namespace xui {

// The soft shadow of the floating popups (menus, info bubbles): `layers`
// rounded rectangles around the panel, outermost first, each `n` px larger
// than the panel with corner radius `radius` + n/2, in the theme's shadow
// colour at maxAlpha x (1 - n/layers)², rounded; layers that round to 0 are
// skipped. The layers overlap, so the shadow darkens towards the panel.
// Leaves the painter's pen cleared.
void paintPopupShadow(QPainter *painter, const QRectF &panel, double radius, int layers, double maxAlpha);

} // namespace xui
