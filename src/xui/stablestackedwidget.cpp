/*
 * Reports the largest size hint over the pages of a stack, through one helper that is told which
 * hint to ask for.
 */
#include "xui/stablestackedwidget.h"

namespace xui {

namespace {

// (-1, -1) for an empty stack.
template <typename Hint>
QSize largest(const QStackedWidget *stack, Hint hint)
{
    QSize result(-1, -1);
    for (int index = 0; index < stack->count(); ++index) {
        const QWidget *page = stack->widget(index);
        if (!page)
            continue;
        const QSize size = hint(page);
        // Each side grows on its own: pages of 200x100 and 150x300 give 200x300.
        result.setWidth(qMax(result.width(), size.width()));
        result.setHeight(qMax(result.height(), size.height()));
    }
    return result;
}

} // namespace

QSize StableStackedWidget::sizeHint() const
{
    return largest(this, [](const QWidget *page) { return page->sizeHint(); });
}

QSize StableStackedWidget::minimumSizeHint() const
{
    return largest(this, [](const QWidget *page) { return page->minimumSizeHint(); });
}

} // namespace xui
