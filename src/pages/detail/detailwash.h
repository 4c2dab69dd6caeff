#pragma once

class QWidget;

// The dotted wash behind the head block of a movie's or a series' detail
// column: a staggered grid of small dots that fades in at the top of its band
// and out towards its bottom.
namespace xui::detail {

// The band height used when the block's bottom edge is not known.
inline constexpr int kWashFallbackHeight = 320;

// The alpha of the dot row at y in a band of the given height: rising over the
// first quarter, 0.1 up to 60 %, then falling.
double washAlpha(int y, int bandHeight);
// Paints the dots of a band of that height across the widget's width, in the
// theme's detailWash colour. Nothing for a widget without width.
void paintDotWash(QWidget *widget, int bandHeight);

} // namespace xui::detail
