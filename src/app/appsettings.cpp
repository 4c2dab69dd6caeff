/*
 * Forwards boolean reads to settings::readGeneralBool; readSingleInstance fills in its own key and
 * default, the other passes the caller's through.
 */
#include "app/appsettings.h"

#include <QSettings>

#include "settings/generalgroup.h"

namespace app {

bool readSingleInstance(QSettings &settings)
{
    return settings::readGeneralBool(settings, keys::kSingleInstance, keys::kSingleInstanceDefault);
}

bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue)
{
    return settings::readGeneralBool(settings, key, defaultValue);
}

} // namespace app
