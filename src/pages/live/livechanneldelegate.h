#pragma once

#include <QCache>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QAbstractItemView>
#include <QStyledItemDelegate>

class QTimer;

namespace xui {

// Paints the rows of the live channel lists (the live pane's and the channel
// overlay's): a round logo or a television placeholder, a favourite heart, the
// name and, when the guide knows it, the programme on air with its progress.
// The playing channel's row gets an accent wash, an accent bar and a state
// indicator. Everything comes from the item's data roles and from the three
// values its owner pushes in (pressed row, active stream, its state).
class LiveChannelDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The item data roles both channel lists write.
    enum DataRole : int {
        LogoImageRole = Qt::UserRole + 10,    // QImage
        FavoriteRole = Qt::UserRole + 11,     // bool
        RowNumberRole = Qt::UserRole + 12,    // int, running number of the row
        LogoKeyRole = Qt::UserRole + 13,      // QString, icon URL
        NowTitleRole = Qt::UserRole + 14,     // QString
        NowStartRole = Qt::UserRole + 15,     // qint64, UTC seconds
        NowStopRole = Qt::UserRole + 16,      // qint64, UTC seconds; 0 without a stop
        HasNowRole = Qt::UserRole + 17,       // bool, two-line layout
        EpgChannelRole = Qt::UserRole + 18,   // QString
        StreamIdRole = Qt::UserRole + 19,     // int, Xtream Codes identifier
        DirectSourceRole = Qt::UserRole + 21, // bool
    };

    // The playing channel's state, as the owners derive it from the player.
    enum RowState : int {
        None = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Error = 6,
    };

    // One small dot at a row's top right.
    struct MarkerDot {
        QRectF rect; // view coordinates
        QColor color;
        QString toolTip; // empty unless asked for
    };

    static constexpr int kRowHeight = 62;
    static constexpr int kAnimationIntervalMs = 33;
    static constexpr int kLogoCacheKiB = 16384;

    explicit LiveChannelDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    void setPressedRow(int row);
    void setActiveStream(int streamId, int state);
    void clearActiveStream();
    QList<MarkerDot> markersFor(const QModelIndex &index, const QRect &rowRect, bool withToolTips) const;

    int pressedRow() const { return m_pressedRow; }
    int activeStreamId() const { return m_activeStreamId; }
    int activeState() const { return m_activeState; }
    // Null until the first animated state.
    QTimer *animationTimer() const { return m_animationTimer; }
    int cachedLogoCount() const { return int(m_logoCache.count()); }

    // The list whose viewport repaints; set by the owner after construction.
    void setView(QAbstractItemView *view) { m_view = view; }
    QAbstractItemView *view() const { return m_view; }
    // Paints with the player overlay's colours (the channel overlay only).
    void setOverlayStyle(bool on) { m_overlayStyle = on; }
    bool overlayStyle() const { return m_overlayStyle; }

private:
    struct RowPaint;
    void paintBackground(const RowPaint &row, const QStyleOptionViewItem &option) const;
    void paintLogo(const RowPaint &row) const;
    int paintStateIndicator(const RowPaint &row) const;
    void paintTexts(const RowPaint &row, int reserve) const;
    void paintDivider(const RowPaint &row) const;
    void updateAnimation();
    bool shouldAnimate() const;
    void repaintView() const;
    QPixmap scaledLogo(const QImage &image, const QString &key) const;

    QPointer<QAbstractItemView> m_view;
    bool m_overlayStyle = false;
    int m_pressedRow = -1;
    int m_activeStreamId = -1;
    int m_activeState = None;
    QTimer *m_animationTimer = nullptr;
    QElapsedTimer m_animationClock;
    mutable QCache<QString, QPixmap> m_logoCache;
};

} // namespace xui
