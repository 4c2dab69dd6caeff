#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// Soft drop shadows blurred once into pixmaps, and two image and text helpers.
// Colours, sizes and radii come from the callers; nothing here reads the theme.
// GUI thread only.
namespace shadow {

// A rounded rectangle at `shapeRect` (moved down by `offsetY`), filled with
// `color` and blurred by `blurRadius`, cut to the canvas. The shape may lie
// partly or wholly outside the canvas: then only its halo shows.
QPixmap renderShadow(QSize canvasSize, QRect shapeRect, int radius, int blurRadius, int offsetY, QColor color);
// The shadow of a width x height box with a transparent margin around it: the
// box sits at (margin, margin) of a (width + 2 margin) x (height + 2 margin) canvas.
QPixmap boxShadow(int width, int height, int radius, int blurRadius, int offsetY, int margin, QColor color);
// The image filling width x height (logical) edge to edge, centre-cropped and
// clipped to a rounded rectangle, at the given device pixel ratio.
QPixmap roundedImage(const QImage &image, int width, int height, int radius, double devicePixelRatio);
// The text word-wrapped to `width`: at most maxLines whole lines joined by "\n",
// plus one line holding the rest elided on the right when there is more.
QString elideLines(const QString &text, const QFont &font, int width, int maxLines);

} // namespace shadow
