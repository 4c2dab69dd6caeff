#pragma once

#include <QPointer>

#include "xui/popupmenubase.h"

namespace xui {

// The themed context menu of every text input (line edits, text edits and
// plain text edits): "Undo", "Cut", "Copy", "Paste", "Delete", "Select all",
// each enabled after the input's state at the moment the menu opens. A row
// acts on the input and closes the menu. A target of any other kind gets a
// menu without rows.
class TextInputMenu : public PopupMenuBase {
    Q_OBJECT

public:
    TextInputMenu(QWidget *target, QWidget *parent = nullptr);

private:
    QPointer<QWidget> m_target;
};

// Installs the application-wide filter that opens a TextInputMenu on every
// context-menu request of a text input (exactly once, however often it is
// called) and switches every existing input to the default context-menu
// policy. Inputs made later are switched when they are polished or added.
void installTextInputMenu();

// Switches `root` and every descendant that is a text input to the default
// context-menu policy; a null root does nothing.
void enableTextInputMenu(QWidget *root);

} // namespace xui
