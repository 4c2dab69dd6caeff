#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace player {

// The small spinner over the video while a stream opens or buffers: a
// comet-shaped arc in the accent colour whose head runs clockwise from twelve
// o'clock. It turns only while visible; hiding pauses it where it stands.
class BufferingOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double spinAngle READ spinAngle WRITE setSpinAngle)

public:
    explicit BufferingOverlay(QWidget *parent = nullptr);

    double spinAngle() const { return m_spinAngle; }
    void setSpinAngle(double angle);
    // Stops turning and returns the head to twelve o'clock.
    void stopSpinner();
    QPropertyAnimation *animation() const { return m_animation; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    double m_spinAngle = 0.0;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace player
