#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace xui {

// One row of a popup menu: a 16 px icon and a label in one of three kinds,
// painted by itself. Made only by PopupMenuBase::addItem and addAccentItem;
// the menus hand it out as a QPushButton. Never takes keyboard focus: the menu
// moves the highlight with the arrow keys instead.
class MenuItemButton : public QPushButton {
public:
    enum Kind : int {
        Normal = 0,
        Destructive = 1,
        Accent = 2, // marks the current entry of a choice; keeps the arrow cursor
    };

    MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *menu);

    Kind kind() const { return m_kind; }
    QString iconPath() const { return m_iconPath; }
    QPixmap iconPixmap() const { return m_iconPixmap; }

    // The highlighted row shows the hover background: the row under the
    // pointer, or the one the arrow keys moved to.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    // Of the icon and the label, in the current state and theme.
    QColor itemColor() const;
    // In the current state and theme; transparent for none.
    QColor backgroundColor() const;

    // At least as wide as the icon, the label on one line and the margins, so a
    // menu grows to its longest row instead of cutting it short.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void renderIcon();

    QString m_iconPath;
    Kind m_kind = Normal;
    QPixmap m_iconPixmap;
    bool m_highlighted = false;
};

} // namespace xui
