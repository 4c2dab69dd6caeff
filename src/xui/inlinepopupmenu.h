#pragma once

#include "xui/popupmenubase.h"

namespace xui {

// The plain popup menu of small context menus: its owner adds the rows and
// connects their clicks; nothing of its own beyond the base.
class InlinePopupMenu : public PopupMenuBase {
    Q_OBJECT

public:
    InlinePopupMenu(const QString &name, int width, QWidget *parent = nullptr);
};

} // namespace xui
