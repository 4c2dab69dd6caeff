#pragma once

#include <QPushButton>
#include <QString>

namespace xui {

// A flat button with a back chevron for sub-pages: text and chevron in the
// theme's tertiary text colour, a soft wash on hover. Never takes keyboard
// focus and never grows wider than its content.
class BackButton : public QPushButton {
    Q_OBJECT

public:
    explicit BackButton(const QString &text, QWidget *parent = nullptr);

    // Binds the button's style sheet to the theme.
    void applyStyle();

private:
    void renderChevron();
};

} // namespace xui
