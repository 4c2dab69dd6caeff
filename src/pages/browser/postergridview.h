#pragma once

#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>

class QTimer;
class QVariantAnimation;

namespace xui {

class PosterDelegate;

// The scrolling poster grid: a list view in icon mode that sizes its cells from
// its width, so that each row holds a whole number of equal posters. It animates
// a hover highlight per poster (painted by the delegate), prefetches the posters
// within 900 px of the visible area, asks the model for more rows near the end,
// and reports a left click on a poster as itemActivated. It paints nothing itself.
//
// Every cell has the same size, so a cell's place follows from its row by
// arithmetic: the view finds, paints and scrolls to cells without laying out
// the rows, where the list view would lay out every loaded row again each time
// a page is appended (a category of 200,000 rows grows by a page at a time).
class PosterGridView : public QListView {
    Q_OBJECT

public:
    explicit PosterGridView(QWidget *parent = nullptr);

    // Not owned; installed as the item delegate.
    void setPosterDelegate(PosterDelegate *delegate);
    void setModel(QAbstractItemModel *model) override;
    // Columns, poster size and left margin from the viewport's width.
    void updateGridSize();

    QSize posterSize() const { return m_posterSize; }
    QSize cellSpacing() const { return m_spacing; }
    QMargins margins() const { return viewportMargins(); }
    QPersistentModelIndex hoveredIndex() const { return m_hovered; }
    QPersistentModelIndex pressedIndex() const { return m_pressed; }
    int hoverStateCount() const { return int(m_hoverStates.size()); }
    // The running hover animation of a poster, or null.
    QVariantAnimation *hoverAnimation(const QModelIndex &index) const;
    // The prefetch pass, at once.
    void prefetchVisible();

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    void itemActivated(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void verticalScrollbarValueChanged(int value) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;

private:
    struct HoverState {
        double progress = 0.0;
        QVariantAnimation *animation = nullptr;
    };

    // One cell (poster and spacing), and the cells in each line of the grid.
    QSize cellSize() const;
    int columnCount() const;
    int rowCount() const;
    void schedulePrefetch();
    void setCellMetrics(QSize posterSize, QSize spacing);
    void setHoveredIndex(const QModelIndex &index);
    void clearHover();
    void animateHover(const QPersistentModelIndex &index, double target);

    PosterDelegate *m_delegate = nullptr;
    QSize m_posterSize{168, 252};
    QSize m_spacing{12, 16};
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_pressed;
    QHash<QPersistentModelIndex, HoverState> m_hoverStates;
    QTimer *m_prefetchTimer = nullptr;
    QPointer<QAbstractItemModel> m_watchedModel;
    bool m_metricsApplied = false;
};

} // namespace xui
