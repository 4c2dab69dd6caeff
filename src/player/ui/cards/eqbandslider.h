#pragma once

#include <QRect>
#include <QWidget>

namespace player {

// One vertical dB slider of the equalizer panel: a thin track with an accent fill
// that grows from the 0 dB line towards the round handle, up for a boost and
// down for a cut. Dragging is continuous; the wheel steps in whole dB. Setters
// are silent; only the user's own presses, drags and wheel turns emit.
class EqBandSlider : public QWidget {
    Q_OBJECT

public:
    explicit EqBandSlider(QWidget *parent = nullptr);

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    float value() const { return m_value; }

    // Keeps the value inside the new bounds.
    void setRange(float min, float max);
    // Clamped into the bounds; a value fuzzy-equal to the current one changes nothing.
    void setValue(float v);

    // The track's pixels: 4 wide, centred, rows 9 to height - 10.
    QRect trackRect() const;
    // The row of a value and the value of a row on the track.
    int valueToY(float v) const;
    float yToValue(int y) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(float v);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float clampValue(float v) const;
    // Takes the value under the row as the user's choice.
    void setValueFromY(int y);
    void commitUserValue(float v);

    float m_minimum = -20.0f;
    float m_maximum = 20.0f;
    float m_value = 0.0f;
};

} // namespace player
