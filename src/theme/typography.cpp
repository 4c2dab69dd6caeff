#include "theme/typography.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "platform/platform.h"

namespace typography {

namespace {

constexpr char kAppFontResource[] = ":/fonts/OpenSans.ttf";
constexpr int kBodyPixelSize = 13;

} // namespace

void ensureAppFont()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A missing or unreadable font leaves the system font in place.
    QFontDatabase::addApplicationFont(QLatin1String(kAppFontResource));

    QFont body;
    QStringList families{platform::uiFontFamily()};
    families += platform::uiFallbackFamilies();
    body.setFamilies(families);
    body.setPixelSize(kBodyPixelSize);
    body.setWeight(QFont::Normal);
    QApplication::setFont(body);
}

} // namespace typography
