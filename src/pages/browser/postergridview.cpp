#include "pages/browser/postergridview.h"

#include <QMouseEvent>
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
constexpr double kHoverEpsilon = 0.001;
constexpr double kWheelFactor = 0.65;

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
    for (int row = first; row <= last; ++row)
        m_delegate->prefetch(source->index(row, 0));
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
            if (at == m_hoverStates.end() || at->progress > kHoverEpsilon)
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
