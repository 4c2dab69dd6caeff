#include "xui/screenshotbus.h"

#include <QCoreApplication>
#include <QSettings>

#include "settings/settingsfile.h"

namespace xui {

ScreenshotBus::ScreenshotBus(QObject *parent)
    : QObject(parent)
{
}

ScreenshotBus *ScreenshotBus::instance()
{
    // A child of the application object, so it goes when the program ends.
    static ScreenshotBus *bus = new ScreenshotBus(QCoreApplication::instance());
    return bus;
}

bool ScreenshotBus::isEnabled()
{
    return QSettings().value(QLatin1String(kSettingKey), kDefaultEnabled).toBool();
}

void ScreenshotBus::setEnabled(bool on)
{
    settings::writeValue(QLatin1String(kSettingKey), on);
    emit instance()->enabledChanged(on);
}

} // namespace xui
