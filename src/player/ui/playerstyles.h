#pragma once

#include <QString>

// Style sheets that several player controls share.
namespace player::styles {

// A push button filled with the current accent (lighter on hover), its text
// in the theme's textOnAccent, with the corner radius and side padding.
QString accentPill(int radius, int padding);

} // namespace player::styles
