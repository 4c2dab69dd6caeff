#pragma once

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A pixmap that turns endlessly about its centre while something is under
// way. Its owner supplies (and re-renders) the pixmap.
class RotatingIcon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    explicit RotatingIcon(QWidget *parent = nullptr, int size = 16);

    // A running icon is not restarted.
    void start();
    // The pixmap stays at the angle it reached.
    void stop();
    bool isRunning() const;
    int period() const;
    // Ignored for 0 or less; a running turn restarts at once with the new period.
    void setPeriod(int ms);

    double angle() const { return m_angle; }
    void setAngle(double degrees);
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    QPixmap m_pixmap;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
