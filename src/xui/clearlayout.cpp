/*
 * Drains a layout by taking its first item until none is left, descending into nested layouts.
 */
#include "xui/clearlayout.h"

#include <QLayout>
#include <QWidget>

namespace human {

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        if (QLayout *nested = item->layout())
            clearLayout(nested);
        // For a nested layout the item is the layout itself.
        delete item;
    }
}

} // namespace human
