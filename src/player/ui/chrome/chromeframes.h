#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPushButton>

class QTimer;

namespace player {

// The top chrome's background: a gradient in the player surface colour,
// strongest at the top edge and transparent at the bottom.
class TopChromeFrame : public QFrame {
    Q_OBJECT

public:
    explicit TopChromeFrame(QWidget *parent = nullptr);

    int gradientAlpha() const { return m_gradientAlpha; }
    // Repaints when the value changes.
    void setGradientAlpha(int alpha);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_gradientAlpha = 255;
};

// The "next episode" prompt: a pill whose background pulses between the
// player shadow and the accent while it is visible.
class AutoNextButton : public QPushButton {
    Q_OBJECT

public:
    explicit AutoNextButton(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QElapsedTimer m_pulseClock;
    QTimer *m_pulseTimer = nullptr;
};

} // namespace player
