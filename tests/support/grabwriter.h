#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace testsupport {

// A widget as a person meets it, light and dark.
struct Grabs {
    QImage light;
    QImage dark;
};

// Grabs the widget under the "light" and the "dark" theme and saves the two
// pictures as build/test-output/<test>/<name>-light.png and <name>-dark.png,
// where <test> is the test executable's name. The theme selected before is
// selected again afterwards. A widget that was never resized gets its size
// hint first. Returns the grabs for pixel checks. `grab` takes the picture
// (default: QWidget::grab()); a window with video passes its own.
Grabs saveGrabs(QWidget *widget, const QString &name, const std::function<QImage(QWidget *)> &grab = {});

// Checks of the two grabs against colours of the theme each was taken in:
// `expected` is asked once under "light" and once under "dark", and the theme
// selected before is selected again. A mismatch is written to the test's output.
// Whether the pixel at the point is within `tolerance` (summed over red, green
// and blue) of the colour.
bool grabsShowAt(const Grabs &grabs, QPoint at, const std::function<QColor()> &expected, int tolerance = 9);
// Whether some pixel of the area is near the colour: a text or icon drawn in it.
bool grabsShowIn(const Grabs &grabs, const QRect &area, const std::function<QColor()> &expected, int tolerance = 12);
// Whether no pixel of the area is near the colour.
bool grabsLackIn(const Grabs &grabs, const QRect &area, const std::function<QColor()> &colour, int tolerance = 12);

// build/test-output/<test>, made on demand.
QString grabOutputDir();

} // namespace testsupport
