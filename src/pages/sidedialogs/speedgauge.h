#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

namespace xui {

// The arc gauge of the speed test: a 270-degree arc open at the bottom, filled in
// proportion to a fraction, with the current number and its unit inside. Number
// and fill glide towards each new reading on a 16 ms timer that runs only while
// they move. It knows nothing of the test: its owner gives unit, value, fraction
// and colour.
class SpeedGauge : public QWidget {
    Q_OBJECT

public:
    explicit SpeedGauge(QWidget *parent = nullptr);

    void setColor(const QColor &colour);
    // Idle: empty track, no number; stops any easing at once.
    void reset();
    // Eases towards the reading; the fraction is clamped to 0..1. Leaves the done state.
    void setReading(const QString &unit, double value, double fraction);
    // The full arc with a check mark in the colour, no number.
    void showDone(const QColor &colour);

    QSize sizeHint() const override;

    // For tests: what is drawn now (the easing timer is named "speedGaugeEasing").
    double shownValue() const { return m_shownValue; }
    double shownFraction() const { return m_shownFraction; }
    double targetValue() const { return m_targetValue; }
    double targetFraction() const { return m_targetFraction; }
    bool isDone() const { return m_done; }
    QString unit() const { return m_unit; }
    QColor color() const { return m_colour; }
    // The square the arc is drawn in, for the widget's current size.
    QRectF arcRect() const;
    // The number as drawn (the dash when there is none yet) and whether the unit shows.
    QString numberText() const;
    bool unitShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    double m_targetValue = 0;
    double m_shownValue = 0;
    double m_targetFraction = 0;
    double m_shownFraction = 0;
    bool m_done = false;
    QString m_unit;
    QColor m_colour;
    QTimer *m_timer = nullptr;
};

} // namespace xui
