#pragma once

#include <QPixmap>
#include <QSizeF>

class QObject;
class QPainter;
class QPropertyAnimation;

// What the toolkit's turning pieces share: an endless linear turn of a
// double property in degrees, and a pixmap drawn turned about its centre.
namespace xui::turn {

// 0 to 360 degrees in 900 ms, endlessly, linear; a child of the target.
QPropertyAnimation *makeAnimation(QObject *target, const char *property);
bool isRunning(const QPropertyAnimation *animation);
// Starts the animation unless it runs already.
void start(QPropertyAnimation *animation);
// Ignored for 0 or less; a running turn restarts from its start with the new period.
void setPeriod(QPropertyAnimation *animation, int ms);
// The pixmap at its logical size, centred in the area and turned clockwise.
void drawTurned(QPainter *painter, const QSizeF &area, const QPixmap &pixmap, double degrees);

} // namespace xui::turn
