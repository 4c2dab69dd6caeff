#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

// Helpers for the pixel checks of painted widgets.
namespace testsupport {

// A translucent colour laid over an opaque one, as a painter blends a fill.
inline QColor over(const QColor &below, const QColor &colour)
{
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(below.redF() * (1 - a) + colour.redF() * a),
                            float(below.greenF() * (1 - a) + colour.greenF() * a),
                            float(below.blueF() * (1 - a) + colour.blueF() * a));
}

// The widget's own painting (and its children's) on a plain ground, without
// the window background a top-level widget would get.
inline QImage paintedAlone(QWidget &widget, const QColor &ground = Qt::transparent)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(ground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What the widget's window shows of the widget now: the window's backing store,
// where a scroll moves the pixels already painted and repaints only what it
// exposes. grab() cannot show a stale area, since it paints everything afresh.
inline QImage shownOnScreen(QWidget &widget)
{
    QWidget *window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .copy(area)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The same area as shownOnScreen, painted afresh by the whole window.
inline QImage paintedAfresh(QWidget &widget)
{
    QWidget *window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return window->grab().toImage().copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A colour of the theme's tables ("#rrggbb", "rgba(…)").
inline QColor c(const char *text)
{
    return theme::parseColor(text);
}

// The current accent's base colour.
inline QColor accentColour()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

// Runs a change (an accent switch arrives from the event loop) and waits for
// the one appearanceChanged it brings; false when none came.
inline bool awaitAppearance(const std::function<void()> &change)
{
    QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
    change();
    return QTest::qWaitFor([&appearance] { return appearance.count() == 1; });
}

// Whether both grabs of `grabbed` show a part (a footer, a card) in a colour of
// the theme 10 px in from its left edge, half way down, where parts of this
// kind hold no content. `colour` picks the colour from the theme.
inline bool showsFill(const Grabs &grabs, QWidget *grabbed, QWidget *part, const char *theme::Theme::*colour)
{
    return grabsShowAt(grabs, part->mapTo(grabbed, QPoint(10, part->height() / 2)),
                       [colour] { return c(theme::current()->*colour); });
}

// Whether both grabs of a drawer's host show the drawer open over a dimmed
// host: the window colour at a point of the drawer, and the theme's scrim laid
// over the host's own background at a point of the host outside the drawer.
inline bool showsOpenDrawer(const Grabs &grabs, QWidget *host, QPoint inDrawer, QPoint onHost)
{
    return grabsShowAt(grabs, inDrawer, [] { return c(theme::current()->windowBg); })
           && grabsShowAt(grabs, onHost,
                          [host] { return over(host->palette().color(QPalette::Window), c(theme::current()->scrim)); });
}

} // namespace testsupport
