#pragma once

#include <QWidget>

class QSvgRenderer;

namespace player {

// The program's logo, drawn faintly a little above the middle of an empty
// player. Transparent for the mouse; the same logo in light and dark themes.
class PlayerIdleLogo : public QWidget {
    Q_OBJECT

public:
    explicit PlayerIdleLogo(QWidget *parent = nullptr);

    QSvgRenderer *renderer() const { return m_renderer; }
    // Where the logo goes in a widget of that size; empty when it cannot be drawn.
    QRectF logoRect(const QSizeF &widget) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer = nullptr;
};

} // namespace player
