#pragma once

#include <memory>

#include <QList>
#include <QPointer>
#include <QWidget>

#include "player/ui/windows/multiscreenrequest.h"

class QGridLayout;
class QStackedWidget;
class QTimer;

namespace xui {
class EmptyState;
} // namespace xui

namespace player {

class FullscreenWindow;
class MultiScreenTile;
class RepaintReserve;

// The window that plays up to four live streams side by side, one tile each.
// There is one per process: created on first use, then hidden and shown again,
// never destroyed while the program runs. Closing it with streams shows a short
// standby, hides it, and shuts the closed tiles' players down in the background:
// one starts per turn of the event loop, libVLC's stop runs off the GUI thread,
// and the tile goes once it has ended; shutdown() does all of that at once.
class MultiScreenWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxTiles = 4;
    static constexpr int kStandbyMs = 1500;
    // Object name of the timer that ends the standby.
    static constexpr const char *kStandbyTimerName = "MultiScreenStandbyTimer";

    // Results of addStream.
    enum AddResult : int {
        Added = 0,
        AlreadyPlaying = 1, // a tile plays the same URL
        Rejected = 2,       // four tiles are open, or the window is closing
    };

    // The window, created when there is none.
    static MultiScreenWindow *instance();
    // Presents the window.
    static void showInstance();
    // Adds a tile for the stream; unless rejected, presents the window.
    static int addStream(const MultiScreenRequest &request);
    // Tiles of the existing window; 0 without one (none is created).
    static int streamCount();
    // Finishes pending background shutdowns and closes every stream at once.
    static void shutdown();
    // The window when it exists, without creating it.
    static MultiScreenWindow *existing();
    // Tiles parked for the background shutdown that still exist: those whose players
    // are stopping, then those waiting for their turn.
    static QList<MultiScreenTile *> drainingTiles();

    ~MultiScreenWindow() override;

    QList<MultiScreenTile *> tiles() const { return m_tiles; }
    MultiScreenTile *fullscreenTile() const;
    FullscreenWindow *tileFullscreenWindow() const;
    bool isClosing() const { return m_closing; }
    // 0 the empty page, 1 the grid.
    int currentPage() const;
    QGridLayout *grid() const { return m_grid; }
    QWidget *standbyOverlay() const { return m_standbyOverlay; }

    void relayoutTiles();
    void exitTileFullscreen();
    void saveGeometry();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    MultiScreenWindow();

    void retranslate();
    void restoreGeometry();
    void present();
    int addTile(const MultiScreenRequest &request);
    void removeTile(MultiScreenTile *tile);
    void toggleFullscreen(MultiScreenTile *tile);
    void takeOutOfGrid(MultiScreenTile *tile);
    void holdRepaintReserve();

    void startStandbyClose();
    void finishStandbyClose();
    void hideToMainWindow();

    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_gridHost = nullptr;
    QGridLayout *m_grid = nullptr;
    xui::EmptyState *m_emptyState = nullptr;
    QWidget *m_standbyOverlay = nullptr;
    QTimer *m_standbyTimer = nullptr;
    bool m_closing = false;
    bool m_shownOnce = false;
    QList<MultiScreenTile *> m_tiles;
    QPointer<MultiScreenTile> m_fullscreenTile;
    QPointer<FullscreenWindow> m_tileFullscreenWindow;
    std::unique_ptr<RepaintReserve> m_repaintReserve;
};

} // namespace player
