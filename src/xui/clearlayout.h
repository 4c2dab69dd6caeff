#pragma once

class QLayout;

// The layout-clearing helper of the human-readable texts' family; it works on
// widgets, so it lives with them.
namespace human {

// Empties the layout at once: its widgets go on the next event-loop pass
// (deleteLater), nested layouts are emptied the same way and deleted. A null
// layout does nothing. GUI thread only.
void clearLayout(QLayout *layout);

} // namespace human
