#pragma once

#include <QStackedWidget>

namespace xui {

// A stacked widget sized for its largest page, so that a dialog switching
// pages keeps its size. Width and height are maximised separately, over every
// page, shown or not.
class StableStackedWidget : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace xui
