#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "player/ui/windows/playermoverequests.h"

class QBoxLayout;
class QLayout;
class QWidget;

namespace player {
class FullscreenWindow;
class PipWindow;
class Player;
} // namespace player

namespace app {

// A guarded pointer that also keeps its target's address as a plain QObject. An
// object that announces its destruction is already only part of its class: it
// is recognised by its address, never read as its class (which QPointer's data()
// would do).
template <typename T>
class GuardedObject {
public:
    GuardedObject &operator=(T *object)
    {
        m_pointer = object;
        m_object = object;
        return *this;
    }
    operator T *() const { return m_pointer; }
    T *operator->() const { return m_pointer; }
    T *data() const { return m_pointer; }
    bool isNull() const { return m_pointer.isNull(); }
    // Whether the guard still holds this object; reads neither of them as a T.
    bool holds(const QObject *object) const { return object && !m_pointer.isNull() && m_object == object; }

private:
    QPointer<T> m_pointer;
    const QObject *m_object = nullptr;
};

// Moves a playing player out of its page into the fullscreen window or the
// picture-in-picture window, between the two, and back to exactly where it
// was: same parent, same layout index and alignment, same size limits. A
// placeholder keeps its place in the page meanwhile. At most one player is in
// fullscreen and one in picture-in-picture, never two different players at
// once. The main window owns one and hands it to the pages, whose players'
// requests come straight here.
class PlayerMoves : public player::PlayerMoveRequests {
    Q_OBJECT

public:
    // What the main window and the pages contribute; every hook may stay unset.
    struct Hooks {
        // Brings the main window to the front; unset: AppWindow::bringToFront.
        std::function<void()> bringToFront;
        // Whether the quit under way was asked for from the tray menu; no cover
        // window is shown then.
        std::function<bool()> quitRequestedFromTray;
        // Called for the returning player's ancestors, nearest first, until it
        // answers true: the live pane re-lays its player
        // (xui::LivePane::relayoutPlayer), the detail page its player host
        // (xui::DetailPage::updatePlayerHostGeometry).
        std::function<bool(QWidget *ancestor)> relayoutPlayerHost;
    };

    // The object name of the window that covers a returning player's place.
    static constexpr const char *kCoverName = "PlayerReturnCover";
    // Timer on the cover that hides it when no frame came first.
    static constexpr const char *kCoverTimerName = "PlayerReturnCoverTimer";
    static constexpr int kCoverTimeoutMs = 240;

    explicit PlayerMoves(QWidget *window, Hooks hooks = {});
    ~PlayerMoves() override;

    bool isInlineFullscreenActive() const { return m_inlineFullscreenActive; }
    bool isPipActive() const { return m_pipActive; }
    bool returnToPipOnExit() const { return m_returnToPipOnExit; }
    void setReturnToPipOnExit(bool on) { m_returnToPipOnExit = on; }
    player::Player *fullscreenPlayer() const;
    player::Player *pipPlayer() const;
    player::FullscreenWindow *fullscreenWindow() const;
    player::PipWindow *pipWindow() const;
    QWidget *inlinePlaceholder() const { return m_fullscreenPlace.placeholder; }
    QWidget *pipPlaceholder() const { return m_pipPlace.placeholder; }

    void enterInlineFullscreen(player::Player *player);
    void exitInlineFullscreen();
    void enterPip(player::Player *player);
    void exitPip();
    void pipToFullscreen(player::Player *player);
    void fullscreenToPip(player::Player *player);
    // The full geometry of the main window's screen, else of the primary
    // screen, else the main window's own geometry.
    QRect fullscreenScreenGeometry() const;
    // Moves the cursor one pixel and back so the widgets under it refresh
    // their hover state.
    static void nudgeCursor();

    bool eventFilter(QObject *watched, QEvent *event) override;

    void onInlinePlayerFullscreenToggleRequested(player::Player *player) override;
    void onPipRequested(player::Player *player) override;
    void onPipDismissRequested(player::Player *player) override;
    void onPipDismissExceptRequested(player::Player *keep) override;

private:
    // Where a player stood in its page, and the placeholder standing there now.
    struct Place {
        QPointer<QWidget> parent;
        QPointer<QLayout> layout; // null when the parent had none
        QPointer<QWidget> placeholder;
        int index = -1; // -1 when the player was in no layout
        int alignment = 0;
        QSize minSize;
        QSize maxSize;
    };

    static Place placeOf(player::Player *player);
    // Puts the placeholder where the player stood, when that place is in a box layout.
    static void holdPlace(Place &place, QWidget *placeholder, player::Player *player);
    static QBoxLayout *boxOf(const Place &place);
    void attachToFullscreenWindow(player::Player *player, bool fromPip);
    void attachToPipWindow(player::Player *player);
    void showReturnCover();
    void relayoutAncestors(player::Player *player) const;
    void watchPlayer(player::Player *player);
    void watchWindow(QWidget *window);
    void onPlayerDestroyed(QObject *player);
    void dropFullscreen();
    void dropPip();
    bool quitRequestedFromTray() const;
    void setEscapeFilterInstalled(bool on);

    QWidget *m_window = nullptr;
    Hooks m_hooks;

    GuardedObject<player::Player> m_fullscreenPlayer;
    Place m_fullscreenPlace;
    bool m_inlineFullscreenActive = false;
    bool m_returnToPipOnExit = false;
    GuardedObject<player::PipWindow> m_pipWindow;
    GuardedObject<player::FullscreenWindow> m_fullscreenWindow;
    GuardedObject<player::Player> m_pipPlayer;
    Place m_pipPlace;
    bool m_pipActive = false;
    bool m_filterInstalled = false;
    QList<QPointer<QObject>> m_playerWatches;
};

} // namespace app
