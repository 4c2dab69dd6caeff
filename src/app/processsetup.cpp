#include "app/processsetup.h"

#include <clocale>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>

#include "logger/logger.h"
#include "platform/platform.h"
#include "settings/settingsfile.h"
#include "util/allocator.h"

namespace app {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kDefaultPlatforms[] = "xcb;wayland";
constexpr char kProcessSetupWindowIcon[] = ":/logos/app-icon.png";

// Numbers are written and read with a dot under any LANG, also by the C
// libraries the player hands option strings to.
void useCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

} // namespace

void prepareProcess()
{
    platform::initProcess();
    util::keepLargeBuffersInHeap();
    if (!qEnvironmentVariableIsSet(kPlatformVariable))
        qputenv(kPlatformVariable, kDefaultPlatforms);
    useCNumericLocale();
}

void setUpApplication()
{
    useCNumericLocale();
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setOrganizationDomain(QLatin1String(logger::kServiceDomain));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(QIcon(QLatin1String(kProcessSetupWindowIcon)));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The settings file exists with mode 0600 before anything can write to it.
    settings::holdParsedFile();
}

} // namespace app
