#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace xui {

// Paints each item of the movie and series grids as a poster card: the picture
// cropped to fill the card and zoomed while hovered, a dark gradient along the
// bottom, the title, a rating pill, a heart for favourites, a thin border ring
// and, while hovered, an accent ring. Pictures come from the image cache, which
// it asks for the missing ones; scaled posters and every decoration pixmap are
// kept in caches of its own, so that a scroll step scales nothing.
//
// A card fills its cell less the spacing: all the horizontal spacing lies left
// of it, the vertical spacing is split above and below.
class PosterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PosterDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A change empties every cache.
    void setCellSize(QSize size);
    void setSpacing(QSize spacing);
    // Clamped to 1; 0.001 or less removes the card's entry. Does not repaint.
    void setHoverProgress(const QPersistentModelIndex &index, double progress);
    // Makes sure the item's poster is on its way, or scaled and waiting.
    void prefetch(const QModelIndex &index);
    // Scaled posters, decoration pixmaps, requests in flight and failure counts.
    void clearCache();

    // Bounds the scaling of posters from now on to about `milliseconds` (at
    // least one poster is scaled); a poster beyond it is left for a later pass
    // and the card shows the placeholder meanwhile. A negative bound lifts it.
    // The grid bounds each paint and prefetch pass, so that the posters of a
    // whole new screen do not all scale within one frame.
    void limitScaling(int milliseconds);
    // Whether a poster was left unscaled since the bound was set.
    bool scalingDeferred() const { return m_scalingDeferred; }

    QSize cellSize() const { return m_cellSize; }
    QSize spacing() const { return m_spacing; }
    double hoverProgress(const QModelIndex &index) const;
    int hoverEntries() const { return int(m_hover.size()); }
    bool hasPoster(const QString &url) const { return m_posters.contains(url); }
    int posterCount() const { return int(m_posters.count()); }
    int posterCost() const { return int(m_posters.totalCost()); }
    int decorationCount() const { return int(m_placeholders.size() + m_gradients.size() + m_borders.size()); }
    bool isInFlight(const QString &url) const { return m_inFlight.contains(url); }
    int inFlightCount() const { return int(m_inFlight.size()); }
    int failureCount(const QString &url) const { return m_failures.value(url); }
    int failureEntries() const { return int(m_failures.size()); }

    // The image scaled to cover width x height logical pixels at the ratio,
    // cropped evenly on both sides of the longer dimension.
    static QPixmap coverPixmap(const QImage &image, int width, int height, double ratio);
    static double deviceRatio();

private:
    // Null when the image has not arrived, or (with *deferred set) when the
    // scaling bound leaves it for a later pass.
    QPixmap posterPixmap(const QString &url, bool *deferred = nullptr) const;
    void requestPoster(const QString &url) const;
    QPixmap placeholderPixmap(int width, int height) const;
    QPixmap gradientPixmap(int width, int height) const;
    QPixmap borderPixmap(int width, int height) const;
    QSize cardSize() const;

    QSize m_cellSize{168, 252};
    QSize m_spacing{0, 0};
    QHash<QPersistentModelIndex, double> m_hover;
    mutable QCache<QString, QPixmap> m_posters;
    mutable QHash<int, QPixmap> m_placeholders;
    mutable QHash<quint64, QPixmap> m_gradients;
    mutable QHash<quint64, QPixmap> m_borders;
    mutable QSet<QString> m_inFlight;
    QHash<QString, int> m_failures;
    QElapsedTimer m_scalingClock;
    int m_scalingLimitMs = -1;
    mutable bool m_scaledSinceLimit = false;
    mutable bool m_scalingDeferred = false;
};

} // namespace xui
