/*
 * Paints a staggered dot grid row by row, asking washAlpha for each row's opacity, so all dots in
 * a row share one brush.
 */
#include "pages/detail/detailwash.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui::detail {

namespace {

constexpr int kFirstRow = 12;
constexpr int kPitch = 24;
constexpr int kStagger = 12;
constexpr double kDotRadius = 1.6;
constexpr double kFullAlpha = 0.1;
constexpr double kFadeInEnd = 0.25;
constexpr double kFadeOutStart = 0.6;
constexpr double kFadeOutLength = 0.4;

} // namespace

double washAlpha(int y, int bandHeight)
{
    if (bandHeight <= 0)
        return 0.0;
    const double t = double(y) / double(bandHeight);
    // The factor 4 is 1 / kFadeInEnd, so the ramp reaches kFullAlpha exactly where the plateau
    // starts; change both together.
    if (t < kFadeInEnd)
        return t * 4 * kFullAlpha;
    // kFadeOutLength must stay 1 - kFadeOutStart to avoid a jump at 0.6. At t = 0.8 this gives 0.2
    // / 0.4 * 0.1 = 0.05.
    if (t > kFadeOutStart)
        return (1 - t) / kFadeOutLength * kFullAlpha;
    return kFullAlpha;
}

void paintDotWash(QWidget *widget, int bandHeight)
{
    const int width = widget->width();
    if (width <= 0)
        return;
    QPainter painter(widget);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    QColor colour = QColor::fromString(QLatin1String(theme::current()->detailWash));
    for (int y = kFirstRow; y < bandHeight; y += kPitch) {
        colour.setAlphaF(float(washAlpha(y, bandHeight)));
        painter.setBrush(colour);
        // Every second row shifts by half a pitch: y = 12 starts at x = 12, y = 36 at 24, y = 60
        // at 12 again.
        const int start = (y / kPitch) % 2 == 0 ? kFirstRow : kFirstRow + kStagger;
        for (int x = start; x < width; x += kPitch)
            painter.drawEllipse(QRectF(x - kDotRadius, y - kDotRadius, 2 * kDotRadius, 2 * kDotRadius));
    }
}

} // namespace xui::detail
