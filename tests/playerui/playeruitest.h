#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

// What the player controls' tests share.
namespace playeruitest {

// The player's controls look the same in every theme but for the accent;
// the tests run in the dark theme with animations that end at once, and
// drive an animation step by step where its course is the point.
inline void darkAndInstant()
{
    theme::applyTheme(QStringLiteral("dark"));
    xui::setAnimationsInstant(true);
}

// Moves the pointer away from every window, so that a window shown next is
// not entered before the test moves the pointer over it itself, and the
// test's first move is a real one (Qt drops a move to where the pointer is).
inline void parkPointer()
{
    QCursor::setPos(QPoint(-1000, -1000));
    QCoreApplication::processEvents();
}

inline QColor colour(const char *text)
{
    return theme::parseColor(text);
}

inline QColor accent()
{
    return colour(theme::current()->accent(theme::currentScheme()).base);
}

// The widget's own painting on a transparent picture, without the window
// background a top-level widget would get.
inline QImage paint(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The player under a control: counts what reaches it of the presses, wheel
// turns and keys its child did not take.
class InputRecorder : public QWidget {
public:
    int presses = 0;
    int wheels = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        event->accept();
    }
};

} // namespace playeruitest
