/*
 * Switches off updates for the visible top-level windows on construction and switches them back on
 * in the destructor, so its scope must enclose the whole restyling.
 */
#include "theme/repaintfreeze.h"

#include <QApplication>

namespace theme {

RepaintFreeze::RepaintFreeze()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Recording only windows frozen here makes nesting work: an inner freeze finds updates
        // already off, records nothing, and leaves the thawing to the outer one.
        if (!window->isVisible() || !window->updatesEnabled())
            continue;
        window->setUpdatesEnabled(false);
        m_frozen.append(window);
    }
}

RepaintFreeze::~RepaintFreeze()
{
    for (const QPointer<QWidget> &window : std::as_const(m_frozen)) {
        // A window may be destroyed during the freeze; its QPointer is then null.
        if (!window)
            continue;
        window->setUpdatesEnabled(true);
        window->update();
    }
}

} // namespace theme
