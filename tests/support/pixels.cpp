/*
 * Scans images pixel by pixel and compares colours by simple arithmetic, with loops that stop
 * early where one match is enough.
 */
#include "support/pixels.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

QRgb ink(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Starts fully transparent, so an empty or invisible image gives 0; the strict comparison
    // keeps the first of equally opaque pixels.
    QRgb best = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > qAlpha(best))
                best = argb.pixel(x, y);
    return best;
}

QRgb ink(const QPixmap &pixmap)
{
    return ink(pixmap.toImage());
}

bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    // Differences of 3, 3 and 3 add up to 9 and still pass the default; alpha is not compared.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= tolerance;
}

bool showsColour(const QImage &image, const QColor &colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (nearColour(QColor(image.pixel(x, y)), colour, tolerance))
                return true;
    return false;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21; max and min make the argument order
    // irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testsupport
