#pragma once

#include <QWidget>

namespace xui {

// A horizontal 1 px hairline in the theme's border colour that fades out over
// the outer 15 % at each end. The width follows the layout; mouse events pass
// through to whatever lies below.
class GradientDivider : public QWidget {
    Q_OBJECT

public:
    explicit GradientDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace xui
