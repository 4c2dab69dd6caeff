#pragma once

class QWidget;

// The title bar after the theme: the platform sets the dark or light variant of a
// window's title bar (platform::applyTitleBarTheme); these pass it the current
// theme's mode. Windows call them where they would call the platform.
namespace theme {

// platform::applyTitleBarTheme with the current theme's mode. A null widget does nothing.
void applyTitleBarTheme(QWidget *widget);

// Makes the widget's top-level window native, applies its title-bar variant now and
// again after every theme mode change (the window as the connection's context).
// A null widget does nothing.
void installTitleBarTheme(QWidget *widget);

} // namespace theme
