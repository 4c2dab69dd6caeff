#pragma once

#include <functional>

#include <QFrame>
#include <QString>
#include <QStringList>

#include "player/ui/windows/multiscreenrequest.h"

namespace player {

class Player;

// One stream of the multi-screen window: a frame around its own player. The
// tile asks its window to remove it or to take it to fullscreen; it never
// closes itself. Its player never outlives it.
class MultiScreenTile : public QFrame {
    Q_OBJECT

public:
    MultiScreenTile(const MultiScreenRequest &request, QWidget *parent = nullptr);
    ~MultiScreenTile() override;

    QString url() const { return m_url; }
    QString name() const { return m_name; }
    QString playlistName() const { return m_playlistName; }
    Player *player() const { return m_player; }
    bool isShutDown() const { return m_shutDown; }

    // Starts (or restarts) the tile's stream.
    void play();
    // Stops the player and shuts its engine down; only the first call acts. After
    // shutdownPlayerInBackground it waits for the stop under way.
    void shutdownPlayer();
    // The stop alone, with libVLC's stop and release off the GUI thread: the tile counts
    // as shut down from the call on, and `done` runs once the stop has ended (not when the
    // tile is deleted first); shutdownPlayer then takes the engine down.
    void shutdownPlayerInBackground(std::function<void()> done);

signals:
    void removeRequested(player::MultiScreenTile *tile);
    void fullscreenRequested(player::MultiScreenTile *tile);

private:
    QString m_url;
    QString m_name;
    QString m_playlistName;
    QString m_settingsScope;
    QStringList m_mediaOptions;
    Player *m_player = nullptr;
    bool m_shutDown = false;
    bool m_engineDown = false;
};

} // namespace player
