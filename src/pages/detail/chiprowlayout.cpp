/*
 * Lays out items in a row at their natural width and parks those that do not fit outside the
 * visible part of the parent. The layout owns the items in its list until takeAt hands one out.
 * sizeHint and setGeometry skip the same empty items and use the same gap, so a row given its
 * hinted width has room for every shown item.
 */
#include "pages/detail/chiprowlayout.h"

#include <algorithm>

#include <QWidget>

namespace xui {

ChipRowLayout::ChipRowLayout(QWidget *parent)
    : QLayout(parent)
{
}

ChipRowLayout::~ChipRowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting an item leaves its
    // widget alive.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ChipRowLayout::insertWidget(int index, QWidget *widget)
{
    addChildWidget(widget);
    auto *item = new QWidgetItemV2(widget);
    if (index < 0 || index > m_items.size())
        m_items.append(item);
    else
        m_items.insert(index, item);
    invalidate();
}

void ChipRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *ChipRowLayout::itemAt(int index) const
{
    // An index out of range gives null, by which Qt's walks over a layout find the end.
    return m_items.value(index);
}

QLayoutItem *ChipRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int ChipRowLayout::count() const
{
    return int(m_items.size());
}

int ChipRowLayout::gap() const
{
    // spacing() may be negative when none is set; a negative gap would make chips overlap.
    return std::max(spacing(), 0);
}

QSize ChipRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * gap();
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize ChipRowLayout::minimumSize() const
{
    // Chips that do not fit are left out, so any width will do.
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right(), sizeHint().height());
}

Qt::Orientations ChipRowLayout::expandingDirections() const
{
    return {};
}

void ChipRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    // Past the parent's right edge: clipped whole, and never under the pointer.
    int outside = area.right() + 1;
    if (const QWidget *parent = parentWidget())
        outside = std::max(outside, parent->width());
    int x = area.left();
    bool full = false;
    m_fitting = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const int height = std::min(hint.height(), area.height());
        const int y = area.top() + (area.height() - height) / 2;
        // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 with width 100
        // and gap 8, chips of 48 and 44 both fit: the second starts at 56 and ends at exactly 100.
        if (!full && x + hint.width() <= area.right() + 1) {
            item->setGeometry(QRect(x, y, hint.width(), height));
            x += hint.width() + gap();
            ++m_fitting;
        } else {
            // Stays set for the rest of the row, so a narrow chip further on cannot slip into the
            // room a wider one did not fit.
            full = true;
            item->setGeometry(QRect(outside, y, hint.width(), height));
        }
    }
}

} // namespace xui
