/*
 * Paints a popup's soft shadow, or cuts its window to the panel where no compositor can blend one.
 * The result of cutPopupToPanel tells the popup which way to paint.
 */
#include "xui/popupshadow.h"

#include <cmath>

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/platform.h"
#include "theme/theme.h"

namespace xui {

void paintPopupShadow(QPainter *painter, const QRectF &panel, double radius, int layers, double maxAlpha)
{
    painter->setPen(Qt::NoPen);
    for (int n = layers; n >= 1; --n) {
        // With 8 layers and maxAlpha 18, n = 7 rounds to 0, n = 6 gives 1 and n = 1 gives 14.
        const double spread = 1.0 - double(n) / layers;
        const int alpha = int(std::lround(maxAlpha * spread * spread));
        if (alpha <= 0)
            continue;
        painter->setBrush(theme::shadowColor(alpha));
        painter->drawRoundedRect(panel.adjusted(-n, -n, n, n), radius + n / 2.0, radius + n / 2.0);
    }
}

bool cutPopupToPanel(QWidget *popup, const QRect &panel)
{
    if (platform::compositorRunning()) {
        if (!popup->mask().isEmpty())
            popup->clearMask();
        return false;
    }
    const QRegion cut(panel);
    if (popup->mask() != cut)
        popup->setMask(cut);
    return true;
}

} // namespace xui
