/*
 * Hands name, width and parent on to the popup menu base.
 */
#include "xui/inlinepopupmenu.h"

namespace xui {

InlinePopupMenu::InlinePopupMenu(const QString &name, int width, QWidget *parent)
    : PopupMenuBase(name, width, parent)
{
}

} // namespace xui
