#pragma once

#include <QString>

namespace theme {

struct Theme;

// Applies the saved theme once at start-up: style, settings, the desktop
// colour-scheme hook and the palette. Call after the application object exists
// and before any widget is built.
void init();

// Reads "ui/theme" (migrating the older "ui/theme_mode") into the selected id.
void loadThemeSetting();

// Resolves the selected id to a light or dark record and installs its palette.
void applyPalette();

// "system" or the id of a built-in record.
QString currentThemeId();

// The record in force; never null.
const Theme *current();

// Whether the record in force is a dark one.
bool isDark();

} // namespace theme
