#pragma once

#include <QFrame>
#include <QString>

class QAbstractButton;
class QLabel;

namespace xui {

// The small explanatory bubble of an info button: a translucent popup with a
// soft shadow and one word-wrapped, selectable text, centred under the anchor
// (above it when there is no room below). Closes on an outside click or
// Escape. Owners normally call attach() once and never see the bubble.
class InfoPopover : public QFrame {
    Q_OBJECT

public:
    explicit InfoPopover(QWidget *parent = nullptr);

    // The text, trimmed of surrounding white space, as plain text.
    void setText(const QString &text);
    QString text() const;
    void setMaximumTextWidth(int width);
    // Places the bubble against the anchor and shows it; a null anchor does nothing.
    void showFor(QWidget *anchor);

    // Makes every click of the button open a fresh bubble with the text,
    // deleted when it closes. Calling it again only replaces the text; a blank
    // text makes clicks open nothing. A null button does nothing.
    static void attach(QAbstractButton *button, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect bubbleRect() const;

    QLabel *m_label = nullptr;
    int m_maximumTextWidth = 320;
    // No compositor: cut to the bubble, painted opaque and square without the shadow.
    bool m_flat = false;
};

} // namespace xui
