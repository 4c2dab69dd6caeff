#include "app/appsettings.h"

#include <QSettings>

namespace app {

bool readSingleInstance(QSettings &settings)
{
    const QString key = QLatin1String(keys::kSingleInstance);
    if (settings.contains(key))
        return settings.value(key).toBool();
    QString reloaded = key;
    reloaded[0] = reloaded.at(0).toUpper();
    return settings.value(reloaded, keys::kSingleInstanceDefault).toBool();
}

} // namespace app
