#pragma once

#include <QWidget>

namespace xui {

// A 1 px hairline, horizontal or vertical, in one of three theme colours,
// optionally shortened at both ends. Transparent for the mouse.
class Divider : public QWidget {
    Q_OBJECT

public:
    enum Orientation : int {
        Horizontal = 0,
        Vertical = 1, // and any other non-zero value
    };
    // Any other value paints like DividerTone.
    enum Tone : int {
        DividerTone = 0, // the theme's divider colour
        BorderTone = 1,
        SubtleTone = 2, // subtleFill
    };

    explicit Divider(QWidget *parent = nullptr);
    Divider(int orientation, QWidget *parent = nullptr);

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int tone() const { return m_tone; }
    void setTone(int tone);
    // Pixels left empty at each end of the line.
    int inset() const { return m_inset; }
    void setInset(int px);

    // The tone's colour in the current theme.
    static QColor colorFor(int tone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyConstraints();

    int m_orientation = Horizontal;
    int m_tone = DividerTone;
    int m_inset = 0;
};

} // namespace xui
