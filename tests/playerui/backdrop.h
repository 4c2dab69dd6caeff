#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QWidget>

// A stand-in for a video frame behind the player's translucent controls in
// grabs: a dusk sky over dark hills, bright at the top and dark at the
// bottom, as pictures usually are.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0.0, QColor(0x3a, 0x6e, 0xa5));
        sky.setColorAt(0.55, QColor(0xe0, 0x8a, 0x5a));
        sky.setColorAt(1.0, QColor(0x2b, 0x1d, 0x2e));
        painter.fillRect(rect(), sky);
        QRadialGradient sun(width() * 0.7, height() * 0.5, height() * 0.25);
        sun.setColorAt(0.0, QColor(255, 236, 180));
        sun.setColorAt(1.0, QColor(255, 236, 180, 0));
        painter.fillRect(rect(), sun);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1b, 0x22, 0x1c));
        QPolygonF hills;
        hills << QPointF(0, height()) << QPointF(0, height() * 0.62) << QPointF(width() * 0.3, height() * 0.52)
              << QPointF(width() * 0.55, height() * 0.66) << QPointF(width() * 0.8, height() * 0.56)
              << QPointF(width(), height() * 0.64) << QPointF(width(), height());
        painter.drawPolygon(hills);
    }
};

// What a backdrop of the size paints at the point, with nothing over it: what
// shows through a translucent control laid over the point.
inline QColor backdropAt(QSize size, QPoint at)
{
    Backdrop plain;
    plain.resize(size);
    return plain.grab().toImage().pixelColor(at);
}
