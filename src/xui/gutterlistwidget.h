#pragma once

#include <QListWidget>

namespace xui::pane_chrome {

// The list of the panes' side columns (categories, channels). A type of its own
// so that style sheets and tests can tell these lists from any other.
class GutterListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit GutterListWidget(QWidget *parent = nullptr);

    // Owners keep a gutter beside the scroll bar.
    using QListWidget::setViewportMargins;
    using QListWidget::viewportMargins;
};

} // namespace xui::pane_chrome
