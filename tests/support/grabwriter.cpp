/*
 * Pictures a widget under the light and dark themes, saves both files, and checks colours in the
 * pictures afterwards. saveGrabs() makes the pair through grabIn(); the checks go through
 * inBothThemes(), which selects each picture's theme again so that the colour callback answers
 * from the theme the picture was taken in. The selected theme is shared by the whole application,
 * so both paths read the current one first and put it back at the end.
 */
#include "support/grabwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "support/pixels.h"
#include "support/testname.h"
#include "theme/styleregistry.h"
#include "theme/theme.h"

namespace testsupport {

namespace {

QImage grabIn(QWidget *widget, const QString &themeId, const QString &path,
              const std::function<QImage(QWidget *)> &grab)
{
    theme::applyTheme(themeId);
    // A widget off screen takes the theme's sheets when shown; the picture
    // shows it as it would be.
    theme::catchUp(widget);
    // Deferred re-layouts and polish run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = grab ? grab(widget) : widget->grab().toImage();
    image.save(path);
    return image;
}

// Runs the check on each grab under its own theme.
bool inBothThemes(const Grabs &grabs, const std::function<bool(const QImage &, const QString &)> &check)
{
    const QString previous = theme::currentThemeId();
    bool ok = true;
    for (const QString &id : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::applyTheme(id);
        // The widgets' palettes follow the theme through the event loop.
        QCoreApplication::processEvents();
        // The check stands left of the &&, so the dark picture is still checked, and its mismatch
        // written out, after the light one has failed.
        ok = check(id == QLatin1String("light") ? grabs.light : grabs.dark, id) && ok;
    }
    theme::applyTheme(previous);
    return ok;
}

} // namespace

bool grabsShowAt(const Grabs &grabs, QPoint at, const std::function<QColor()> &expected, int tolerance)
{
    return inBothThemes(grabs, [&](const QImage &image, const QString &id) {
        const QColor want = expected();
        // A point outside the picture, or a null picture, gives an invalid colour and so counts as
        // a mismatch.
        const QColor seen = image.valid(at) ? image.pixelColor(at) : QColor();
        if (seen.isValid() && nearColour(seen, want, tolerance))
            return true;
        qWarning("%s grab at (%d, %d) shows %s, expected %s", qPrintable(id), at.x(), at.y(),
                 qPrintable(seen.name(QColor::HexArgb)), qPrintable(want.name(QColor::HexArgb)));
        return false;
    });
}

bool grabsShowIn(const Grabs &grabs, const QRect &area, const std::function<QColor()> &expected, int tolerance)
{
    return inBothThemes(grabs, [&](const QImage &image, const QString &id) {
        const QColor want = expected();
        if (showsColour(image.copy(area), want, tolerance))
            return true;
        qWarning("%s grab shows no %s in (%d, %d %dx%d)", qPrintable(id), qPrintable(want.name(QColor::HexArgb)),
                 area.x(), area.y(), area.width(), area.height());
        return false;
    });
}

bool grabsLackIn(const Grabs &grabs, const QRect &area, const std::function<QColor()> &colour, int tolerance)
{
    return inBothThemes(grabs, [&](const QImage &image, const QString &id) {
        const QColor unwanted = colour();
        if (!showsColour(image.copy(area), unwanted, tolerance))
            return true;
        qWarning("%s grab shows %s in (%d, %d %dx%d)", qPrintable(id), qPrintable(unwanted.name(QColor::HexArgb)),
                 area.x(), area.y(), area.width(), area.height());
        return false;
    });
}

QString grabOutputDir()
{
    const QString test = testName();
    // The macro has to be a string literal: it is joined with "/" at compile time.
    const QString dir = QStringLiteral(OMBRIX_TEST_OUTPUT_DIR "/") + test;
    QDir().mkpath(dir);
    return dir;
}

Grabs saveGrabs(QWidget *widget, const QString &name, const std::function<QImage(QWidget *)> &grab)
{
    // No widget gives two null images and writes no file; grabsShowAt() then fails on them.
    if (!widget)
        return {};
    // Polishing comes before the sizing because style and font can change the size hint
    // adjustSize() works from.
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
