#pragma once

#include <cmath>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "support/grabwriter.h"
#include "support/widgetpixels.h"
#include "xui/badge.h"

namespace testsupport {

// Whether the grabs of `grabbed` show each shown badge whole: as wide as its
// pill needs, clear of the other badges, and filled with its variant's
// background (laid over what the grab shows at `ground`, a point beside the
// badges) just inside its top border. A failure is written to the test's output.
inline bool badgesShown(const Grabs &grabs, QWidget *grabbed, const QList<xui::Badge *> &badges, QPoint ground)
{
    QList<QRect> boxes;
    for (xui::Badge *badge : badges) {
        if (!badge->isVisibleTo(grabbed))
            continue;
        const QSizeF needs = xui::Badge::measure(badge->text(), badge->font(), !badge->iconPath().isEmpty());
        if (badge->width() < std::floor(needs.width())) {
            qWarning("badge \"%s\" needs %.1f px, has %d", qPrintable(badge->text()), needs.width(), badge->width());
            return false;
        }
        const QRect box(badge->mapTo(grabbed, QPoint()), badge->size());
        for (const QRect &other : boxes) {
            if (other.intersects(box)) {
                qWarning("badge \"%s\" overlaps another", qPrintable(badge->text()));
                return false;
            }
        }
        boxes << box;
        const xui::Badge::Variant variant = badge->variant();
        const bool filled = grabsShowAt(grabs, box.topLeft() + QPoint(box.width() / 2, 2), [&] {
            const QImage &image = theme::currentThemeId() == QLatin1String("light") ? grabs.light : grabs.dark;
            return over(image.pixelColor(ground), xui::Badge::colorsFor(variant).background);
        });
        if (!filled)
            return false;
    }
    return !boxes.isEmpty();
}

} // namespace testsupport
