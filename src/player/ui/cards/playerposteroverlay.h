#pragma once

#include <QImage>
#include <QWidget>

namespace player {

// The poster picture that fills the video area before playback starts, dimmed,
// with a round play button in its centre. A click on it asks for playback;
// while a stream is starting ("busy") the button is gone and clicks do nothing.
// It takes every mouse event, so none reaches the player below.
class PlayerPosterOverlay : public QWidget {
    Q_OBJECT

public:
    explicit PlayerPosterOverlay(QWidget *parent = nullptr);

    QImage poster() const { return m_poster; }
    void setPoster(const QImage &image);
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }

    // The part of an image of that size that covers a widget of that size,
    // centred: the image is cropped, never letterboxed.
    static QRectF coverSource(const QSizeF &image, const QSizeF &widget);

signals:
    void playClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QImage m_poster;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_busy = false;
};

} // namespace player
