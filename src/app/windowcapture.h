#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QRegion>
#include <QString>

class QWidget;

namespace app {

// The window as it shows. The picture of every visible video widget is read
// from the widget itself (its frame buffer) and laid in where nothing covers it,
// so the video is in the picture whatever the platform's grab gives for an
// OpenGL child; the player's overlays above it stay on top. A window that
// cannot be grabbed gives a null pixmap.
QPixmap grabWindowWithVideo(QWidget *window);

// The part of the widget's rectangle, in the window's coordinates, that is
// neither cut off by its ancestors nor covered by visible widgets stacked above
// it. Children that are OpenGL canvases count as the widget itself.
QRegion uncoveredRegion(QWidget *widget, QWidget *window);

// Where screenshots go: "/OmbrixPlayer" under the pictures folder, or under the
// desktop folder when there is no pictures folder.
QString screenshotFolder(const QString &picturesLocation, const QString &desktopLocation);
// "<folder>/OmbrixPlayer_yyyyMMdd_HHmmss.png" for the moment; when that file
// exists already (two shots within one second) the first free of "_2", "_3", …
// goes before ".png", so no screenshot ever replaces another.
QString screenshotPath(const QString &folder, const QDateTime &moment);

} // namespace app
