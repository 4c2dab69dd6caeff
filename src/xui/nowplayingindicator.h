#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;
class QTimer;

namespace xui {

// Three small equaliser bars that mark the item that is playing. They move
// from a timer (object name "animationTimer") that runs only while the
// indicator is shown and active. paintBars draws the same bars inside other
// widgets' painting.
class NowPlayingIndicator : public QWidget {
public:
    explicit NowPlayingIndicator(QWidget *parent = nullptr);

    // Invalid (the default) means the current accent.
    QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    // Inactive bars stand still at the present phase; they are still drawn.
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // Radians, 0 to 2π; one cycle takes 1.2 s.
    double phase() const { return m_phase; }

    static void paintBars(QPainter *painter, const QRectF &rect, const QColor &color, double phase);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_animationTimer = nullptr;
    double m_phase = 0;
    bool m_active = true;
    QColor m_color;
};

} // namespace xui
