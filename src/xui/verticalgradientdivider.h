#pragma once

#include <QWidget>

namespace xui {

// A vertical 1 px hairline in the theme's border colour, strongest in the middle
// and fading to nothing at both ends; 320 px tall unless its owner says otherwise.
// Mouse events pass through.
class VerticalGradientDivider : public QWidget {
    Q_OBJECT

public:
    explicit VerticalGradientDivider(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace xui
