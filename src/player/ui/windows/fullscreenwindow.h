#pragma once

#include <QPointer>
#include <QWidget>

namespace player {

// A frameless top-level window that stays on top and shows one hosted widget,
// a player, over its whole area. It never closes itself: a close request from
// the window system only emits closeRequested, and the owner moves the player
// back and deletes the window. The window never reparents what it hosts.
class FullscreenWindow : public QWidget {
    Q_OBJECT

public:
    explicit FullscreenWindow(QWidget *parent = nullptr);

    // Hosts the widget over the window's full rectangle; null detaches it
    // without moving or hiding it.
    void setContent(QWidget *widget);
    QWidget *content() const { return m_content; }

signals:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<QWidget> m_content;
};

} // namespace player
