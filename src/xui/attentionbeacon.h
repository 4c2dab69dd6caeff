#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A softly breathing accent disc with three rings that expand from its edge and
// fade, over and over, to draw a first-time user's eye to a control. Its owner
// places, shows, starts and stops it; mouse events pass through.
class AttentionBeacon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double phase READ phase WRITE setPhase)

public:
    explicit AttentionBeacon(QWidget *parent = nullptr);

    // The position in the pulse cycle, 0 to 1.
    double phase() const { return m_phase; }
    void setPhase(double phase);
    int diameter() const { return m_diameter; }
    int haloMargin() const { return m_haloMargin; }

    // Starts the endless pulse unless it runs.
    void start();
    // Stops the pulse and rewinds to phase 0; the next repaint shows it.
    void stop();
    // The core's diameter (negative counts as 0); the widget becomes a square
    // with room for the rings around the core.
    void setDiameter(int diameter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_phase = 0;
    int m_diameter = 52;
    int m_haloMargin = 29;
    QPropertyAnimation *m_pulseAnimation = nullptr;
};

} // namespace xui
