/*
 * Hands the theme's current mode to the platform's title-bar call, once or again on each change.
 */
#include "theme/titlebartheme.h"

#include <QWidget>

#include "platform/platform.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"

namespace theme {

void applyTitleBarTheme(QWidget *widget)
{
    platform::applyTitleBarTheme(widget, isDark());
}

void installTitleBarTheme(QWidget *widget)
{
    if (!widget)
        return;
    QWidget *window = widget->window();
    platform::markNative(window);
    platform::nativeWindowId(window);
    applyTitleBarTheme(window);
    // With the window as context, the connection ends before the captured pointer can dangle.
    QObject::connect(notifier(), &ThemeNotifier::modeChanged, window, [window] { applyTitleBarTheme(window); });
}

} // namespace theme
