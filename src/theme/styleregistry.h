#pragma once

#include <functional>
#include <memory>

class QWidget;

// The style-sheet registry and the appearance hooks (theme::bindStyleSheet,
// theme::onAppearanceChanged) follow every switch. A switch brings the widgets
// on screen up to date at once and leaves each widget hidden in a window on
// screen (a page or panel put away) for its next show, where its sheet and
// then its hooks run before it paints: the cost of a switch follows what is
// on screen, not every page built so far. Windows off screen are brought up
// to date at once.
namespace theme {

// Runs now what switches left for the next show of the widget, its ancestors
// and everything inside it: for a picture of a widget that is not on screen.
void catchUp(QWidget *root);
// How many widgets wait for their next show to take the current appearance.
int waitingForShow();
// For a widget that follows modeChanged or schemeChanged itself: runs `work`
// now, or, when a switch under way leaves the widget for its next show, once
// then (the same work left again for the widget is not added twice).
void runOrWait(QWidget *widget, const std::shared_ptr<const std::function<void()>> &work);

} // namespace theme
