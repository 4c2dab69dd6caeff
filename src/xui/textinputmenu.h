#pragma once

namespace xui {

// Installs the application-wide filter for the context menus of text inputs
// (exactly once, however often it is called) and switches every existing line
// edit, text edit and plain text edit to the default context-menu policy.
void installTextInputMenu();

} // namespace xui
