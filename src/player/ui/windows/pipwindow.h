#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace player {

// The small frameless picture-in-picture window that floats above all others
// and hosts one player. The user drags it by the video, resizes it from its
// edges (keeping its aspect ratio) and double-clicks it to ask for fullscreen;
// on release it snaps to nearby screen edges and remembers its place in
// "pip/size" and "pip/pos". It never closes itself, and never reparents the
// hosted widget: its owner moves the player in and out.
class PipWindow : public QWidget {
    Q_OBJECT

public:
    // Grab flags of a point, as the hit test gives them.
    enum Edge : int {
        LeftEdge = 1,
        RightEdge = 2,
        TopEdge = 4,
        BottomEdge = 8,
        Interior = 16,
    };

    static constexpr int kMinimumWidth = 448;
    static constexpr int kEdgeGrab = 8;
    static constexpr int kSnapDistance = 20;
    static constexpr int kVisibleSideways = 96;
    static constexpr int kVisibleAtBottom = 48;
    static constexpr int kCornerGap = 32;
    static constexpr double kDefaultAspectRatio = 16.0 / 9.0;

    explicit PipWindow(QWidget *parent = nullptr);
    ~PipWindow() override;

    // Hosts the widget over the window's full rectangle and follows its mouse;
    // null detaches the one hosted before.
    void setContent(QWidget *widget);
    QWidget *content() const { return m_content; }
    // Applies the saved size and position (bottom-right corner of the
    // cursor's screen when there is no usable saved position).
    void restoreSavedGeometry();

    double aspectRatio() const { return m_aspectRatio; }
    bool isDragging() const { return m_dragging; }
    // Grab flags of a point in window coordinates.
    int hitTest(const QPoint &pos) const;
    static Qt::CursorShape cursorForEdges(int flags);

signals:
    void closeRequested();
    void fullscreenRequested();
    void escapePressed();
    void edgeCursorChanged(Qt::CursorShape shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void updateEdgeCursor(const QPoint &pos);
    void beginPress(const QPoint &globalPos);
    void moveTo(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    void snapToScreenEdges();
    void saveGeometryToSettings() const;

    QPointer<QWidget> m_content;
    int m_edgeFlags = 0;
    bool m_dragging = false;
    bool m_closing = false;
    QPoint m_pressPoint;
    QRect m_startGeometry;
    double m_aspectRatio = kDefaultAspectRatio;
    Qt::CursorShape m_edgeCursor = Qt::ArrowCursor;
};

} // namespace player
