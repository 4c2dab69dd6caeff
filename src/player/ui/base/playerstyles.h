#pragma once

#include <QString>

class QWidget;

// Style sheets that several player controls share.
namespace player::styles {

// A push button filled with the current accent (lighter on hover), its text
// in the theme's textOnAccent, with the corner radius and side padding.
QString accentPill(int radius, int padding);

// Makes the widget fill its background with the theme's video background
// (palette role Window, all groups), as the player's windows and the places
// they leave behind do, so no stale frame or page colour shows behind video.
void fillWithVideoBackground(QWidget *widget);

} // namespace player::styles
