#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

namespace xui {

// The dim layer under an open drawer; a child of the drawer's host. Paints the
// theme's scrim colour with its alpha scaled by the opacity.
class DrawerScrim : public QWidget {
public:
    explicit DrawerScrim(QWidget *host);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity) { m_opacity = opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_opacity = 0.0;
};

// A panel that slides in over its host (the parent widget) from the right or
// the left edge, full host height, and vanishes at once when closed. While it
// is open the host is dimmed by a scrim (a click there closes the drawer) or,
// with the scrim off, any mouse press outside the drawer closes it. Escape
// closes it too. Subclasses fill contentLayout().
//
// Video players in the host that are playing stay above the scrim. The drawer
// sits below the player library, so it knows them only as xui::PlayerView: the
// visible ones whose playback is active are raised and repainted. See
// activePlayers().
class SlideOverDrawer : public QFrame {
    Q_OBJECT

public:
    enum Edge : int {
        RightEdge = 0,
        LeftEdge = 1,
    };

    explicit SlideOverDrawer(QWidget *host);

    // 0 right, 1 left; lays the drawer out again at once.
    void setEdge(int edge);
    int edge() const { return m_edge; }
    // Stored as max(0, px).
    void setMinimumDrawerWidth(int px);
    int minimumDrawerWidth() const { return m_minimumWidth; }
    // Stored clamped to 0.1..1.
    void setWidthFraction(double fraction);
    double widthFraction() const { return m_widthFraction; }
    // Stored as max(0, ms).
    void setOpenDuration(int ms);
    int openDuration() const { return m_openDuration; }
    // Takes effect at the next openDrawer().
    void setScrimEnabled(bool enabled);
    bool isScrimEnabled() const { return m_scrimEnabled; }
    // Switched off, the shadow strip hides at once.
    void setEdgeShadowEnabled(bool enabled);
    bool isEdgeShadowEnabled() const { return m_edgeShadowEnabled; }

    bool isOpen() const { return m_open; }
    // max(minimum width, host width x fraction).
    int drawerWidthFor(int hostWidth) const;

    QWidget *contentWidget() const { return m_content; }
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    QPropertyAnimation *slideAnimation() const { return m_slide; }

    // The visible players among the host's descendants that are connecting,
    // playing, paused or buffering.
    static QList<QWidget *> activePlayers(QWidget *host);

public slots:
    void openDrawer();
    void closeDrawer();

signals:
    void opened();
    void closed();
    void aboutToClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *host() const { return parentWidget(); }
    void relayout();
    void placeEdgeShadow();
    void renderEdgeShadow(int height);
    void onSlideValue(const QVariant &value);
    void onSlideFinished();
    void removeOutsideFilter();
    static void raisePlayersAboveScrim(QWidget *host, QWidget *scrim);
    static void repaintActivePlayers(QWidget *host);

    DrawerScrim *m_scrim = nullptr;
    QLabel *m_edgeShadow = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    int m_shadowHeight = 0;
    int m_openDuration = 200;
    double m_widthFraction = 0.5;
    int m_minimumWidth = 360;
    int m_edge = RightEdge;
    bool m_open = false;
    bool m_scrimEnabled = false;
    bool m_edgeShadowEnabled = true;
    bool m_outsideFilterInstalled = false;
};

} // namespace xui
