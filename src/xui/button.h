#pragma once

#include <QPushButton>

namespace xui {

class Spinner;

// The text button of every screen. Its look is a style variant and a size fixed
// at construction, plus a pill flag; the style sheet follows every theme and
// accent switch. In the loading state a small spinner turns at the left of the
// content and the button takes no clicks. Connect to QPushButton::clicked.
class Button : public QPushButton {
    Q_OBJECT

public:
    // Any other value looks like Primary.
    enum Variant : int {
        Primary = 0, // filled with the accent
        Outline = 1, // transparent with a 1 px border
        Ghost = 2,   // transparent, no border
        Tonal = 3,   // pale accent tint, accent text
    };
    // Any other value takes Medium's metrics and leaves the font alone.
    enum Size : int {
        Small = 0,
        Medium = 1,
        Large = 2,
    };

    Button(const QString &text, Variant variant = Primary, Size size = Medium, QWidget *parent = nullptr);

    Variant variant() const { return Variant(m_variant); }
    Size buttonSize() const { return Size(m_size); }
    bool isPill() const { return m_pill; }
    bool isLoading() const { return m_loading; }
    // Null until the first switch into loading.
    Spinner *spinner() const { return m_spinner; }

    // 8, or half the minimum height for a pill.
    int cornerRadius() const;
    int horizontalPadding() const;

    // Sets the size's metrics and font and binds the variant's style sheet.
    void applyStyle();
    void setPill(bool pill);
    // On: shows the spinner and disables the button, remembering whether it was
    // enabled; off: hides the spinner and restores that.
    void setLoading(bool loading);
    // At the left padding, centred vertically.
    void positionSpinner();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_variant = Primary;
    int m_size = Medium;
    bool m_pill = false;
    bool m_loading = false;
    bool m_enabledBeforeLoading = true;
    Spinner *m_spinner = nullptr;
};

} // namespace xui
