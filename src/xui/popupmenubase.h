#pragma once

#include <QFrame>
#include <QString>

#include "xui/menuitembutton.h"

class QPoint;
class QPushButton;
class QVBoxLayout;

namespace xui {

// The base of the small popup menus: a frameless, translucent popup window
// that paints its own soft shadow and a rounded panel (where no compositor
// runs, only a square panel; see cutPopupToPanel), and stacks its rows
// (item buttons, dividers, gaps, or a subclass's own widgets) in a vertical
// layout. Subclasses build their rows in their constructors and connect the
// items' clicked signals; item handlers close the menu after acting.
//
// Closes on a click outside and on Escape. The arrow keys (and Home, End)
// move a highlight over the enabled items; Return, Enter and Space click it.
class PopupMenuBase : public QFrame {
    Q_OBJECT

public:
    // `width` is the content width the rows need; the window is 16 px wider
    // (the shadow margins).
    PopupMenuBase(const QString &name, int width, QWidget *parent = nullptr);

    QPushButton *addItem(const QString &iconPath, const QString &text,
                         MenuItemButton::Kind kind = MenuItemButton::Normal);
    QPushButton *addAccentItem(const QString &iconPath, const QString &text);
    // A one-pixel line across the content width.
    void addDivider();
    // 4 px of empty space.
    void addSpacing();

    // Opens the menu with its top-left corner (the shadow margin; the panel
    // starts 8 px further right and down) at the global point. A menu that
    // would run past the screen's right edge moves left, one that would run
    // past the bottom opens above the point; it never leaves the screen's
    // available area where it fits.
    void popupAt(const QPoint &globalPos);

protected:
    QVBoxLayout *contentLayout() const { return m_contentLayout; }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect panelRect() const;

    QVBoxLayout *m_contentLayout = nullptr;
    // No compositor: the window is cut to the panel, which is painted opaque
    // and square, without the shadow.
    bool m_flat = false;
};

} // namespace xui
