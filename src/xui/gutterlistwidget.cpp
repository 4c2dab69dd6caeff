/*
 * Passes the parent on to QListWidget and sets nothing else.
 */
#include "xui/gutterlistwidget.h"

namespace xui::pane_chrome {

GutterListWidget::GutterListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

} // namespace xui::pane_chrome
