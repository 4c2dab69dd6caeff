#pragma once

#include <QRect>
#include <QRectF>

class QPainter;
class QWidget;

namespace xui {

// The soft shadow of the floating popups (menus, info bubbles): `layers`
// rounded rectangles around the panel, outermost first, each `n` px larger
// than the panel with corner radius `radius` + n/2, in the theme's shadow
// colour at maxAlpha x (1 - n/layers)², rounded; layers that round to 0 are
// skipped. The layers overlap, so the shadow darkens towards the panel.
// Leaves the painter's pen cleared.
void paintPopupShadow(QPainter *painter, const QRectF &panel, double radius, int layers, double maxAlpha);

// A popup's shadow lies in a translucent margin around its panel, which only a
// compositor blends with what is below; without one its clear pixels show as a
// black frame. Where no compositor runs this cuts the popup window to its panel
// (the panel keeps its place on the screen) and returns true: the popup then
// paints flat, an opaque panel with square corners and no shadow, so that no
// pixel left in the window is translucent. Where one runs it lifts the cut and
// returns false. Popups call it when shown and resized.
bool cutPopupToPanel(QWidget *popup, const QRect &panel);

} // namespace xui
