#pragma once

#include <QObject>

namespace player {

class Player;

// Where the pages send their players' moves: into fullscreen and back, into
// picture-in-picture, and out of it again. The main window's player moves
// implement it; the window hands it to the playlist page once, which hands it
// on to the panes and detail pages it builds, so that a player's request goes
// straight to the moves instead of climbing through every page above it.
// A QObject, so that a page may hold it guarded: the window may go first.
class PlayerMoveRequests : public QObject {
    Q_OBJECT

public:
    ~PlayerMoveRequests() override;

public slots:
    // Into fullscreen, or back from it when the player is there.
    virtual void onInlinePlayerFullscreenToggleRequested(player::Player *player) = 0;
    virtual void onPipRequested(player::Player *player) = 0;
    // Closes the picture-in-picture window when it shows this player.
    virtual void onPipDismissRequested(player::Player *player) = 0;
    // Closes the picture-in-picture window unless it shows keep.
    virtual void onPipDismissExceptRequested(player::Player *keep) = 0;

protected:
    explicit PlayerMoveRequests(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace player
