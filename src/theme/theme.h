#pragma once

#include <functional>

#include <QColor>
#include <QString>

#include "theme/accent.h"
#include "theme/colorschemewatcher.h"
#include "theme/themenotifier.h"

class QAbstractScrollArea;
class QObject;
class QWidget;

// The process-wide appearance: the selected theme, the record in force and the
// accent scheme, with the switches that change them and the registry through
// which widgets re-style themselves. GUI thread only; nothing here is locked.
namespace theme {

struct Theme;

// ---- State --------------------------------------------------------------

// The record in force; never null ("light" until the palette is first applied).
const Theme *current();
// "system" or the id of a built-in record.
QString currentThemeId();
// The record's mode: 0 light, 1 dark.
int mode();
bool isDark();
scheme::Id currentScheme();
// The logo that reads on the current background: the light one on dark records.
QString logoPath();

// ---- Start-up and persistence -------------------------------------------

// Once, after the application object exists and before any widget is built:
// style, saved theme and accent, the desktop colour-scheme hook, the palette.
// Emits nothing.
void init();
// Reads "ui/theme" (migrating the older "ui/theme_mode") into the selected id.
void loadThemeSetting();
// Reads "ui/color_scheme" into the current scheme; unknown keys give coral.
void loadSchemeSetting();
// Switches and writes the selected id to "ui/theme", even when nothing changed.
void setTheme(const QString &id);
// Switches and writes the scheme's key to "ui/color_scheme", even when nothing changed.
void setScheme(scheme::Id id);

// ---- Switching without persistence --------------------------------------

// Emits modeChanged, then appearanceChanged, before it returns; a switch to the
// selected id does nothing. Unknown ids become "system".
void applyTheme(const QString &id);
// Emits schemeChanged, then appearanceChanged, from the event loop.
void applyScheme(scheme::Id id);
// Resolves the selected id to a record and installs its palette. Silent.
void applyPalette();

// Qt 6.4 has no colour-scheme hint with an override (QStyleHints::colorScheme and
// setColorScheme arrive in 6.5 and 6.8). These stand in for it: the override
// the selected theme asks for (Unknown under "system"), and the scheme a
// switch resolves "system" with: the override, else the desktop's preference.
ColorScheme colorSchemeOverride();
ColorScheme reportedColorScheme();
// The desktop's light or dark preference changed. The colour-scheme watcher
// reports here; tests call it to stand in for the desktop.
void setDesktopColorScheme(ColorScheme scheme);

// ---- Reacting to changes ------------------------------------------------

// A widget hidden in a window on screen takes a switch at its next show rather
// than at once (see styleregistry.h); everything else takes it at once.

// Runs `hook` on every appearanceChanged while `receiver` lives; not at once.
void onAppearanceChanged(QObject *receiver, std::function<void()> hook);
// Registers the widget's style sheet builder (replacing an earlier one) and
// applies it now and after every appearance change, calling setStyleSheet only
// when the text differs from the one applied last. Dropped with the widget.
void bindStyleSheet(QWidget *widget, std::function<QString()> builder);
// Runs the widget's registered builder now.
void restyle(QWidget *widget);
// Binds a scroll bar sheet (scrollBarStyleSheet and its kin) to the area's two
// scroll bars rather than to the area. A new sheet on a widget styles again
// everything inside it, so a sheet that follows the theme on an area of many
// rows would make every switch restyle each row; on the bars it restyles two.
void bindScrollBarStyleSheet(QAbstractScrollArea *area, std::function<QString()> builder);

// ---- Shared style sheets and colours (fresh from the current record) ----

// "rgba(r, g, b, a)" of a colour text, with the alpha in three decimals.
QString rgba(const char *colour, double alpha);
QString comboBoxStyleSheet();
QString scrollBarStyleSheet();
QString subtleScrollBarStyleSheet();
QString faintScrollBarStyleSheet();
QString flatButtonStyleSheet(int radius);
// The record's shadow colour with the alpha clamped to 0..255.
QColor shadowColor(int alpha);
QColor cardShadowColor();
QColor cardShadowHoverColor();
QColor floatingShadowColor();
QColor drawerShadowColor();

} // namespace theme
