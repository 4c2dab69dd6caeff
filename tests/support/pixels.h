#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// Pixel checks for widget and icon tests, where colour is the point.
namespace testsupport {

// The most opaque pixel: the colour an icon or a glyph is drawn in.
QRgb ink(const QImage &image);
QRgb ink(const QPixmap &pixmap);
// Whether two colours differ by at most `tolerance` summed over red, green and blue.
bool nearColour(const QColor &a, const QColor &b, int tolerance = 9);
// Whether any pixel of the image is near the colour.
bool showsColour(const QImage &image, const QColor &colour, int tolerance = 12);
// The contrast ratio of two opaque colours as WCAG defines it: 1 for equal
// colours, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

} // namespace testsupport
