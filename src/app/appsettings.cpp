#include "app/appsettings.h"

#include <QSettings>

namespace app {

bool readSingleInstance(QSettings &settings)
{
    return readGeneralBool(settings, keys::kSingleInstance, keys::kSingleInstanceDefault);
}

bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue)
{
    const QString name = QLatin1String(key);
    if (settings.contains(name))
        return settings.value(name).toBool();
    QString reloaded = name;
    reloaded[0] = reloaded.at(0).toUpper();
    return settings.value(reloaded, defaultValue).toBool();
}

} // namespace app
