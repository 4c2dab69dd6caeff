#pragma once

#include "xui/iconbutton.h"

namespace theme {
struct Theme;
}

namespace xui {

// Switches the interface to the next built-in theme on each click. It shows
// the icon of the theme a click selects, and names it in its tooltip.
class ThemeToggleButton : public IconButton {
    Q_OBJECT

public:
    struct Next {
        const theme::Theme *record = nullptr;
        int index = 0;
    };

    explicit ThemeToggleButton(QWidget *parent = nullptr, int buttonSize = 32, int iconSize = 18);

    // Icon and tooltip of the theme a click would switch to.
    void refresh();
    // The built-in record after the current one in registry order, wrapping
    // round; the second record when the current one is not found.
    static Next nextTheme();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iconSize = 18;
    bool m_hovered = false;
};

} // namespace xui
