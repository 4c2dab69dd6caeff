/*
 * Paints a label's text and a tinted icon with a painter the caller supplies. Both functions work
 * out the geometry themselves and draw nothing when the text or pixmap is empty.
 */
#include "xui/ownerpaint.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "theme/icons.h"

namespace xui::ownerpaint {

void text(QPainter &painter, const QLabel &label, const QColor &colour, Qt::LayoutDirection direction, int extraFlags)
{
    const QString shown = label.text();
    if (shown.isEmpty())
        return;
    // The forced direction keeps the text's own first letters from deciding its layout.
    int flags = int(QStyle::visualAlignment(direction, label.alignment()))
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft) | extraFlags;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const int m = label.margin();
    painter.setPen(colour);
    painter.drawText(label.contentsRect().adjusted(m, m, -m, -m), flags, shown);
}

void icon(QPainter &painter, const QString &path, const QColor &colour, int size, const QRect &area)
{
    const QPixmap pixmap = icons::pixmap(path, colour, QSize(size, size));
    if (pixmap.isNull())
        return;
    // Logical size, not device pixels: 36 device pixels at ratio 2 count as 18 when centring.
    const QSize shown = pixmap.deviceIndependentSize().toSize();
    const QPoint corner(area.x() + (area.width() - shown.width()) / 2, area.y() + (area.height() - shown.height()) / 2);
    painter.drawPixmap(QRect(corner, shown), pixmap);
}

} // namespace xui::ownerpaint
