#pragma once

#include <QWidget>

class QLabel;

namespace xui {
class Text;
} // namespace xui

namespace player {

// The panel that keeps a player's place in its page while the player plays in
// the picture-in-picture window: a rounded muted panel with the
// picture-in-picture icon and a short line of text.
class PipPlaceholder : public QWidget {
    Q_OBJECT

public:
    explicit PipPlaceholder(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void renderIcon();

    QLabel *m_iconLabel = nullptr;
    xui::Text *m_text = nullptr;
};

} // namespace player
