#include "pages/browser/postergridview.h"

#include <climits>

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include "pages/browser/posterdelegate.h"
#include "theme/theme.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kRightMargin = 8;
constexpr int kColumnWidth = 180; // a 168 px poster and its 12 px gap
constexpr int kGap = 12;
constexpr int kSingleColumnLimit = 347;
constexpr int kPrefetchIntervalMs = 40;
constexpr int kPrefetchReach = 900;
constexpr double kFetchMoreAt = 0.9;
constexpr int kHoverDurationMs = 360;
constexpr double kPosterGridViewHoverEpsilon = 0.001;
constexpr double kWheelFactor = 0.65;
// Poster scaling in one paint or prefetch pass, so that a frame stays short
// when a whole new screen of posters has arrived at once.
constexpr int kScalingPerPassMs = 6;

} // namespace

PosterGridView::PosterGridView(QWidget *parent)
    : QListView(parent)
{
    // List mode with wrapping lays the cells out on the grid by arithmetic; icon
    // mode would also file every item in its spatial tree on each layout, which
    // every page appended to a category of 200,000 starts again from the top.
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);

    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);

    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);

    theme::bindStyleSheet(this, []() -> QString {
        return QStringLiteral("QListView { background: transparent; border: none; outline: none; }")
               + theme::subtleScrollBarStyleSheet();
    });

    m_prefetchTimer = new QTimer(this);
    m_prefetchTimer->setObjectName(QStringLiteral("posterPrefetchTimer"));
    m_prefetchTimer->setSingleShot(true);
    m_prefetchTimer->setInterval(kPrefetchIntervalMs);
    connect(m_prefetchTimer, &QTimer::timeout, this, &PosterGridView::prefetchVisible);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PosterGridView::schedulePrefetch);
}

void PosterGridView::setPosterDelegate(PosterDelegate *delegate)
{
    m_delegate = delegate;
    setItemDelegate(delegate);
}

void PosterGridView::setModel(QAbstractItemModel *model)
{
    if (m_watchedModel)
        disconnect(m_watchedModel, nullptr, this, nullptr);
    // Hover records are keyed by persistent indexes, which a reset invalidates.
    for (const HoverState &state : std::as_const(m_hoverStates)) {
        state.animation->stop();
        state.animation->deleteLater();
    }
    m_hoverStates.clear();
    m_hovered = QPersistentModelIndex();
    m_pressed = QPersistentModelIndex();
    QListView::setModel(model);
    m_watchedModel = model;
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &PosterGridView::schedulePrefetch);
        connect(model, &QAbstractItemModel::rowsInserted, this, &PosterGridView::schedulePrefetch);
        connect(model, &QAbstractItemModel::layoutChanged, this, &PosterGridView::schedulePrefetch);
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            for (auto it = m_hoverStates.cbegin(); it != m_hoverStates.cend(); ++it) {
                it->animation->stop();
                it->animation->deleteLater();
                if (m_delegate)
                    m_delegate->setHoverProgress(it.key(), 0.0);
            }
            m_hoverStates.clear();
            m_hovered = QPersistentModelIndex();
            m_pressed = QPersistentModelIndex();
        });
    }
    schedulePrefetch();
}

void PosterGridView::updateGridSize()
{
    const QMargins current = viewportMargins();
    const int fullWidth = viewport()->width() + current.left() + current.right();
    if (fullWidth <= 0)
        return;
    const int available = fullWidth - kRightMargin;
    QSize poster(1, 1);
    int left = 0;
    if (available > 1) {
        const int columns = available <= kSingleColumnLimit ? 1 : (available + kGap) / kColumnWidth;
        int cell = available / columns;
        if (available % columns == 0 && cell > 1)
            --cell;
        const int posterWidth = qMax(1, cell - kGap);
        poster = QSize(posterWidth, posterWidth * 252 / 168);
        const int remainder = available - columns * cell;
        left = remainder == 0 ? 0 : remainder - 1;
    }
    setCellMetrics(poster, QSize(kGap, 16));
    if (current.left() != left || current.right() != kRightMargin)
        setViewportMargins(left, 0, kRightMargin, 0);
}

void PosterGridView::setCellMetrics(QSize posterSize, QSize spacing)
{
    // The first layout applies its metrics even when they equal the initial
    // ones, so the list view and the delegate always get a cell.
    if (m_metricsApplied && posterSize == m_posterSize && spacing == m_spacing)
        return;
    m_metricsApplied = true;
    m_posterSize = posterSize;
    m_spacing = spacing;
    const QSize cell = posterSize + spacing;
    if (m_delegate) {
        m_delegate->setCellSize(cell);
        m_delegate->setSpacing(spacing);
    }
    setGridSize(cell);
    setSpacing(0);
    schedulePrefetch();
}

QSize PosterGridView::cellSize() const
{
    const QSize grid = gridSize();
    return grid.isValid() && !grid.isEmpty() ? grid : m_posterSize + m_spacing;
}

// As many cells as fit the viewport's width, which the grid size leaves one
// pixel wider than a whole number of cells.
int PosterGridView::columnCount() const
{
    const int cell = cellSize().width();
    return cell > 0 ? qMax(1, viewport()->width() / cell) : 1;
}

int PosterGridView::rowCount() const
{
    const QAbstractItemModel *source = model();
    return source ? source->rowCount(rootIndex()) : 0;
}

QRect PosterGridView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()
        || index.column() != modelColumn())
        return {};
    const QSize cell = cellSize();
    const int columns = columnCount();
    return QRect(QPoint((index.row() % columns) * cell.width() - horizontalOffset(),
                        (index.row() / columns) * cell.height() - verticalOffset()),
                 cell);
}

QModelIndex PosterGridView::indexAt(const QPoint &point) const
{
    QAbstractItemModel *source = model();
    const QSize cell = cellSize();
    const int x = point.x() + horizontalOffset();
    const int y = point.y() + verticalOffset();
    if (!source || x < 0 || y < 0 || cell.isEmpty())
        return {};
    const int column = x / cell.width();
    const int columns = columnCount();
    if (column >= columns)
        return {};
    const qint64 row = qint64(y / cell.height()) * columns + column;
    if (row >= rowCount())
        return {};
    return source->index(int(row), modelColumn(), rootIndex());
}

void PosterGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    QScrollBar *bar = verticalScrollBar();
    const int height = viewport()->height();
    const int top = rect.top() + bar->value();
    int value = bar->value();
    switch (hint) {
    case PositionAtTop: value = top; break;
    case PositionAtBottom: value = top + rect.height() - height; break;
    case PositionAtCenter: value = top - (height - rect.height()) / 2; break;
    case EnsureVisible:
        if (rect.top() < 0 || rect.height() > height)
            value = top;
        else if (rect.bottom() >= height)
            value = top + rect.height() - height;
        break;
    }
    bar->setValue(value);
}

// Nothing to lay out: the cells follow from the rows. The list view's own
// layout would place every row again.
void PosterGridView::doItemsLayout()
{
    QAbstractItemView::doItemsLayout();
}

void PosterGridView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    const QSize cell = cellSize();
    const int rows = rowCount();
    if (geometry().isEmpty() || rows <= 0 || cell.isEmpty()) {
        bar->setRange(0, 0);
    } else {
        const int columns = columnCount();
        const qint64 lines = (qint64(rows) + columns - 1) / columns;
        bar->setSingleStep(cell.height());
        bar->setPageStep(viewport()->height());
        bar->setRange(0, int(qBound(qint64(0), lines * cell.height() - viewport()->height(), qint64(INT_MAX))));
    }
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

// Rows appended to the model take the next cells; those before them stay.
void PosterGridView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    updateGeometries();
    viewport()->update();
}

// The list view scrolls its contents from the segments of its own layout,
// which this view never makes: left to it, a scroll would move the scroll bar
// and leave the old tiles on the screen. The shown pixels move with the scroll
// and the strip it exposes is painted, as any scroll area does.
void PosterGridView::scrollContentsBy(int dx, int dy)
{
    scrollDirtyRegion(dx, dy);
    viewport()->scroll(dx, dy);
}

// The list view asks the model for more rows by itself when the bar reaches
// its end; the prefetch pass asks from 90 % of the way on, so the two together
// loaded two pages in one frame at the end of the bar. Only the pass asks: its
// other work here, the list view's own hover tracking, this view does not use.
void PosterGridView::verticalScrollbarValueChanged(int value)
{
    const QAbstractItemModel *source = model();
    if (source && value == verticalScrollBar()->maximum() && source->canFetchMore(rootIndex()))
        return;
    QListView::verticalScrollbarValueChanged(value);
}

int PosterGridView::horizontalOffset() const
{
    return 0;
}

int PosterGridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

// The cells the area touches, each handed to the delegate as the list view
// does (the delegate paints the whole cell; the view's background is clear).
void PosterGridView::paintEvent(QPaintEvent *event)
{
    QAbstractItemModel *source = model();
    const int rows = rowCount();
    const QSize cell = cellSize();
    if (!source || rows <= 0 || cell.isEmpty())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const QItemSelectionModel *selections = selectionModel();
    // Posters left unscaled by the bound show their placeholder in this frame
    // and come in the next ones.
    if (m_delegate)
        m_delegate->limitScaling(kScalingPerPassMs);
    const auto lift = qScopeGuard([this] {
        if (!m_delegate)
            return;
        if (m_delegate->scalingDeferred())
            QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
        m_delegate->limitScaling(-1);
    });
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int columns = columnCount();
    const int offset = verticalOffset();
    const int firstLine = qMax(0, (area.top() + offset) / cell.height());
    const int lastLine = (area.bottom() + offset) / cell.height();
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int column = 0; column < columns; ++column) {
            const qint64 row = qint64(line) * columns + column;
            if (row >= rows)
                return;
            const QModelIndex index = source->index(int(row), modelColumn(), rootIndex());
            option.rect = visualRect(index);
            if (!option.rect.intersects(area))
                continue;
            option.state = state;
            if (selections && selections->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (enabled) {
                const bool itemEnabled = source->flags(index) & Qt::ItemIsEnabled;
                option.state.setFlag(QStyle::State_Enabled, itemEnabled);
                option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
            }
            option.state.setFlag(QStyle::State_MouseOver, index == m_hovered);
            if (QAbstractItemDelegate *delegate = itemDelegateForIndex(index))
                delegate->paint(&painter, option, index);
        }
    }
}

void PosterGridView::schedulePrefetch()
{
    m_prefetchTimer->start();
}

void PosterGridView::prefetchVisible()
{
    QAbstractItemModel *source = model();
    if (!m_delegate || !source)
        return;
    const QScrollBar *bar = verticalScrollBar();
    if (source->canFetchMore(QModelIndex()) && bar && bar->maximum() > 0
        && double(bar->value()) / bar->maximum() >= kFetchMoreAt)
        source->fetchMore(QModelIndex());
    const int rows = source->rowCount();
    if (rows <= 0)
        return;
    const QSize cell = m_posterSize + m_spacing;
    const int viewportWidth = viewport()->width();
    const int viewportHeight = viewport()->height();
    if (viewportWidth <= 0 || viewportHeight <= 0 || cell.width() <= 0 || cell.height() <= 0)
        return;
    const int columns = qMax(1, viewportWidth / cell.width());
    const int value = bar ? bar->value() : 0;
    const int first = value > kPrefetchReach ? ((value - kPrefetchReach) / cell.height()) * columns : 0;
    const int end = ((value + kPrefetchReach + viewportHeight) / cell.height() + 1) * columns;
    const int last = qMin(end, rows) - 1;
    // What the bound leaves is scaled in the next pass.
    m_delegate->limitScaling(kScalingPerPassMs);
    for (int row = first; row <= last; ++row)
        m_delegate->prefetch(source->index(row, 0));
    if (m_delegate->scalingDeferred())
        schedulePrefetch();
    m_delegate->limitScaling(-1);
}

QVariantAnimation *PosterGridView::hoverAnimation(const QModelIndex &index) const
{
    const auto found = m_hoverStates.constFind(QPersistentModelIndex(index));
    return found == m_hoverStates.constEnd() ? nullptr : found->animation;
}

void PosterGridView::setHoveredIndex(const QModelIndex &index)
{
    if (m_hovered == index)
        return;
    const QPersistentModelIndex old = m_hovered;
    m_hovered = index;
    if (old.isValid())
        animateHover(old, 0.0);
    if (m_hovered.isValid())
        animateHover(m_hovered, 1.0);
}

void PosterGridView::clearHover()
{
    setHoveredIndex(QModelIndex());
}

void PosterGridView::animateHover(const QPersistentModelIndex &index, double target)
{
    if (!index.isValid())
        return;
    auto found = m_hoverStates.find(index);
    if (found == m_hoverStates.end()) {
        HoverState state;
        state.animation = new QVariantAnimation(this);
        state.animation->setDuration(kHoverDurationMs);
        state.animation->setEasingCurve(QEasingCurve::OutCubic);
        QVariantAnimation *animation = state.animation;
        connect(animation, &QVariantAnimation::valueChanged, this, [this, index](const QVariant &value) {
            const auto at = m_hoverStates.find(index);
            if (at == m_hoverStates.end())
                return;
            at->progress = value.toReal();
            if (m_delegate)
                m_delegate->setHoverProgress(index, at->progress);
            viewport()->update(visualRect(index));
        });
        connect(animation, &QVariantAnimation::finished, this, [this, index] {
            const auto at = m_hoverStates.find(index);
            if (at == m_hoverStates.end() || at->progress > kPosterGridViewHoverEpsilon)
                return;
            if (m_delegate)
                m_delegate->setHoverProgress(index, 0.0);
            at->animation->deleteLater();
            m_hoverStates.erase(at);
        });
        found = m_hoverStates.insert(index, state);
    }
    QVariantAnimation *animation = found->animation;
    animation->stop();
    animation->setStartValue(found->progress);
    animation->setEndValue(target);
    startAnimation(animation, QAbstractAnimation::KeepWhenStopped);
}

void PosterGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            m_pressed = index;
    }
    QListView::mousePressEvent(event);
}

void PosterGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed.isValid()) {
        const QPersistentModelIndex pressed = m_pressed;
        m_pressed = QPersistentModelIndex();
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && index == pressed)
            emit itemActivated(index);
    }
    QListView::mouseReleaseEvent(event);
}

void PosterGridView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setHoveredIndex(index);
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        clearHover();
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QListView::mouseMoveEvent(event);
}

void PosterGridView::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    QScrollBar *bar = verticalScrollBar();
    if (dy != 0 && bar) {
        bar->setValue(bar->value() - int(dy * kWheelFactor));
        event->accept();
        return;
    }
    QListView::wheelEvent(event);
}

void PosterGridView::leaveEvent(QEvent *event)
{
    clearHover();
    viewport()->setCursor(Qt::ArrowCursor);
    QListView::leaveEvent(event);
}

void PosterGridView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    updateGridSize();
    schedulePrefetch();
}

void PosterGridView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    updateGridSize();
}

} // namespace xui
