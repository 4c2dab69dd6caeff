#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

namespace xui {

// A thin rounded bar: a fill from the left for a value from 0 to 1, or, when
// indeterminate (the default), a segment that sweeps across over and over.
// The sweep's timer (object name "sweepTimer") stops while the bar is hidden.
class ProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    double value() const { return m_value; }
    // Clamped to 0..1.
    void setValue(double value);
    int thickness() const { return m_thickness; }
    // The bar's fixed height; 0 or less gives 1.
    void setThickness(int px);
    bool isTrackVisible() const { return m_trackVisible; }
    void setTrackVisible(bool visible);
    // Invalid (the default) means the current accent.
    QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    void resetColor();
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

    // Position in the sweep, 0 to 1399 ms.
    int elapsedMs() const { return m_elapsedMs; }
    // Where the sweep segment lies in a bar of that width at a point of the period.
    static QRectF sweepSegment(double width, double height, int elapsedMs, int periodMs);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startSweep();
    void stopSweep();

    QTimer *m_sweepTimer = nullptr;
    int m_elapsedMs = 0;
    int m_periodMs = 1400;
    int m_thickness = 4;
    double m_value = 0;
    bool m_indeterminate = true;
    bool m_trackVisible = true;
    QColor m_color;
};

} // namespace xui
