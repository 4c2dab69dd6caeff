#include "support/grabwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "support/testname.h"
#include "theme/theme.h"

namespace testsupport {

namespace {

QImage grabIn(QWidget *widget, const QString &themeId, const QString &path,
              const std::function<QImage(QWidget *)> &grab)
{
    theme::applyTheme(themeId);
    // Deferred re-layouts and polish run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = grab ? grab(widget) : widget->grab().toImage();
    image.save(path);
    return image;
}

} // namespace

QString grabOutputDir()
{
    const QString test = testName();
    const QString dir = QStringLiteral(OMBRIX_TEST_OUTPUT_DIR "/") + test;
    QDir().mkpath(dir);
    return dir;
}

Grabs saveGrabs(QWidget *widget, const QString &name, const std::function<QImage(QWidget *)> &grab)
{
    if (!widget)
        return {};
    widget->ensurePolished();
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    const QString previous = theme::currentThemeId();
    const QString base = grabOutputDir() + QLatin1Char('/') + name;
    Grabs grabs;
    grabs.light = grabIn(widget, QStringLiteral("light"), base + QStringLiteral("-light.png"), grab);
    grabs.dark = grabIn(widget, QStringLiteral("dark"), base + QStringLiteral("-dark.png"), grab);
    theme::applyTheme(previous);
    return grabs;
}

} // namespace testsupport
