#pragma once

#include <QColor>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// The standard busy indicator: a quarter-circle arc that runs clockwise round
// a circle, optionally over a full-circle track. It does not start by itself.
class Spinner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    explicit Spinner(QWidget *parent = nullptr, int diameter = 36);

    // A running spinner is not restarted.
    void start();
    // The arc stays where it stopped.
    void stop();
    bool isRunning() const;

    // Ignored for 0 or less.
    void setDiameter(int diameter);
    // 0 or less means automatic: width / 12, at least 1.5.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    // The pen width painting uses.
    double penWidth() const;

    bool isTrackVisible() const { return m_trackVisible; }
    void setTrackVisible(bool visible);
    // Invalid colours mean the theme's: borderStrong for the track, the accent for the arc.
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &colour);
    QColor color() const { return m_color; }
    void setColor(const QColor &colour);

    int period() const;
    // Ignored for 0 or less; a running turn restarts at once with the new period.
    void setPeriod(int ms);

    double angle() const { return m_angle; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    double m_lineWidth = 0.0;
    bool m_trackVisible = false;
    QColor m_trackColor;
    QColor m_color;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
