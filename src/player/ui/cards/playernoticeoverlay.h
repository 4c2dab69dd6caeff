#pragma once

#include <QColor>
#include <QString>

#include "player/ui/cards/overlaycard.h"

class QLabel;
class QTimer;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

// The card that tells the user about something that happened to playback (a
// stop by the sleep timer, a failed cast): an icon, a bold title and an
// optional message, with a close button in its corner. It closes on the
// button, Escape, a press outside it, and after 10 s without activity.
class PlayerNoticeOverlay : public OverlayCard {
    Q_OBJECT

public:
    static constexpr const char *kHideTimerName = "hideTimer";

    explicit PlayerNoticeOverlay(QWidget *parent = nullptr);

    // An invalid colour gives the icon the theme's info colour. The texts are
    // shown as they are, as plain text.
    void showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor);
    // Hides the card and empties its texts; the icon stays.
    void clearNotice();
    void fitToSize(const QSize &available) override;

    void dismiss() override;

    QString iconPath() const { return m_iconPath; }
    QColor iconColor() const { return m_iconColor; }
    int cardWidth() const { return m_cardWidth; }

protected:
    void onShown() override;
    void onHidden() override;
    void onUserActivity() override;
    void onMetricsChanged() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderIcon();
    // The height the texts need at the card's width.
    void fitHeight();

    QString m_iconPath;
    QColor m_iconColor;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QTimer *m_hideTimer = nullptr;
    int m_cardWidth = 320;
};

} // namespace player
