/*
 * Both accessors return the same heap object, which no static destructor tears down.
 */
#include "theme/themenotifier.h"

namespace theme {

ThemeNotifier *ThemeNotifier::instance()
{
    static auto *notifier = new ThemeNotifier;
    return notifier;
}

ThemeNotifier *notifier()
{
    return ThemeNotifier::instance();
}

} // namespace theme
