#pragma once

class QFrame;
class QWidget;

namespace xui {

// Gives the current theme's colour text for one column, at each call.
using ThemeColour = const char *(*)();

// A QFrame card with a themed background, a 1 px themed border and rounded
// corners, restyled on every appearance change. With an object name the rule's
// selector is "QFrame#<name>"; without one it is "QFrame", which then also
// matches the card's frame-derived children, labels included.
QFrame *makeCard(QWidget *parent, const char *objectName, ThemeColour background, int radius, ThemeColour border);

} // namespace xui
