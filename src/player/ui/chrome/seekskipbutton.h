#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace player {

// One of the two round buttons beside the centre of the picture that jump
// backwards or forwards: two chevrons over the current step ("10s"), a darker
// disc on hover and press, and a pulse that rings out when clicked.
class SeekSkipButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double pulse READ pulse WRITE setPulse)

public:
    // 1 forwards; any other direction backwards.
    explicit SeekSkipButton(int direction, QWidget *parent = nullptr);

    int direction() const { return m_direction; }
    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }

    double pulse() const { return m_pulse; }
    void setPulse(double pulse);

    // The disc's strength (0..1) in the present state.
    double discStrength() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    double wave() const;

    int m_direction = 0;
    int m_seconds = 10;
    bool m_hovered = false;
    bool m_pressed = false;
    double m_pulse = 0.0;
    QPropertyAnimation *m_pulseAnimation = nullptr;
};

} // namespace player
