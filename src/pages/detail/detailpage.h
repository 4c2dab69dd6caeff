#pragma once

// STAND-IN: the movie and series detail page is built by a later change. This
// holds the calls and signals the playlist page uses, with the real class's
// names, and the real inline player (the detail page's configuration) whose
// full-screen and picture-in-picture requests it relays as the real page does.
// Nothing is fetched or shown; the real class replaces this file when it lands.

#include <QWidget>

#include "player/ui/player.h"
#include "storage/contentrow.h"

namespace app {
class PlaylistSession;
}

namespace xui {

class DetailPage : public QWidget {
    Q_OBJECT

public:
    explicit DetailPage(QWidget *parent = nullptr);

    void setSession(app::PlaylistSession *session);
    void openMovie(const storage::ContentRow &row);
    void openSeries(const storage::ContentRow &row);
    void setMinimized(bool minimized);
    void stopPlayback();

    player::Player *player() const { return m_player; }
    bool isSeriesMode() const { return m_series; }
    bool isMinimized() const { return m_minimized; }

signals:
    void backRequested();
    void minimizeRequested();
    void restoreRequested();
    void pillMoved();
    void playbackStarting();
    void fullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void favoritesChanged();

private:
    player::Player *m_player = nullptr;
    bool m_series = false;
    bool m_minimized = false;
};

} // namespace xui
