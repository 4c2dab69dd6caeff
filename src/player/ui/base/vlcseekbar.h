#pragma once

#include <functional>

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace player {

// The player's clock: "mm:ss" below an hour, "h:mm:ss" from an hour on;
// negative and non-finite values read "00:00".
QString formatClock(double seconds);

// The player's hand-painted slider. In its seek mode (the default) it is the
// timeline: position and duration in seconds, chapter marks, a live look and a
// handle that fades in while the pointer is over it. In its level mode it is a
// plain value slider with a fixed range that the wheel also steps. The groove
// thickens and the handle shows while the pointer is over the bar or it is
// dragged; every interaction start and end is reported through
// interactionChanged so that the player can keep its chrome up.
//
// The hover timer is named "hoverTimer"; the two animations run through
// xui::startAnimation, so tests reach both.
class VlcSeekBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double trackThickness READ trackThickness WRITE setTrackThickness)
    Q_PROPERTY(double handleOpacity READ handleOpacity WRITE setHandleOpacity)

public:
    explicit VlcSeekBar(QWidget *parent = nullptr);
    ~VlcSeekBar() override;

    double position() const { return m_position; }
    double duration() const { return m_duration; }
    bool isLive() const { return m_live; }
    bool isDragging() const { return m_dragging; }
    bool isHovered() const { return m_hovered; }
    // -1 while the pointer is outside the bar.
    int hoverX() const { return m_hoverX; }
    QList<double> chapters() const { return m_chapters; }
    // 0 seek mode, 1 level mode.
    int mode() const { return m_mode; }

    double trackThickness() const { return m_trackThickness; }
    void setTrackThickness(double thickness);
    double handleOpacity() const { return m_handleOpacity; }
    void setHandleOpacity(double opacity);

    // Switches to the level mode for good, with the range 0..maximum (at least 1).
    void setLevelRange(int maximum, int value);
    // The x of a value inside the groove; the handle never leaves the groove.
    int positionToX(double value) const;
    // The value under an x of the bar.
    double valueForX(double x) const;

    // The text of the time tip shown while the pointer hovers the timeline;
    // formatClock unless the owner gives its own.
    void setHoverTextProvider(std::function<QString(double)> provider);
    // The tip's text while it shows, else empty.
    QString hoverTipText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sliderMoved(double seconds);
    void sliderReleased(double seconds);
    void interactionChanged(bool active);

public slots:
    void setPosition(double seconds);
    void setDuration(double seconds);
    void setLive(bool live);
    void resetPlayback();
    void setChapters(QList<double> positionsSeconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int handleRadius() const;
    QRect grooveRect() const;
    void reportInteraction(bool active);
    void animateTo(QPropertyAnimation *animation, double target);
    void settle();
    void updateHoverTip();
    void hideHoverTip();

    double m_position = 0.0;
    double m_duration = 0.0;
    bool m_live = false;
    bool m_dragging = false;
    double m_dragValue = 0.0;
    bool m_hovered = false;
    bool m_interacting = false;
    int m_hoverX = -1;
    double m_trackThickness = 5.0;
    double m_handleOpacity = 0.0;
    QList<double> m_chapters;
    int m_mode = 0;
    QPropertyAnimation *m_thicknessAnimation = nullptr;
    QPropertyAnimation *m_opacityAnimation = nullptr;
    QTimer *m_hoverTimer = nullptr;
    std::function<QString(double)> m_hoverText;
    // Lives in the bar's window, above the bar, so that it is not clipped by
    // the bar's low height.
    QPointer<QLabel> m_hoverTip;
};

} // namespace player
