#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// Soft drop shadows blurred once into pixmaps, and image and text helpers.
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
// The text cut to what one row can ever show, an ellipsis where it was cut
// (none for ElideNone): measuring or eliding a text lays out the whole of it,
// and a stored name may be a million characters long.
QString rowText(const QString &text, Qt::TextElideMode mode);
// The text of one row elided to `width`, as QFontMetrics::elidedText does, from
// its rowText.
QString elideRow(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width);

} // namespace shadow
