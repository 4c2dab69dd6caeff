#pragma once

#include <functional>

#include <QImage>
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

// build/test-output/<test>, made on demand.
QString grabOutputDir();

} // namespace testsupport
