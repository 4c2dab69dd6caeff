#pragma once

#include "player/ui/cards/overlaycard.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

// What the resume and the ended card share: a header with a bold title and a
// close button, a message line, and a row with one accent pill button at the
// right; the button's height and radius follow the card's scale.
class PromptCard : public OverlayCard {
public:
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QPushButton *button() const { return m_button; }
    xui::IconButton *closeButton() const { return m_closeButton; }

protected:
    // Builds the header and the message; the card adds what it shows between
    // message and button, then calls addButtonRow.
    PromptCard(QWidget *parent, bool wrapMessage);

    QVBoxLayout *cardLayout() const { return m_layout; }
    void addButtonRow(Qt::FocusPolicy buttonFocus);
    // The width: n × scale up to the available width less 48, but at least
    // low × scale or the whole available width when that is smaller.
    int widthFor(int available, int high, int low) const;
    void applyButtonMetrics();

    void onMetricsChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_button = nullptr;
};

} // namespace player
