#pragma once

#include <QList>

#include "player/ui/windows/playermoverequests.h"

namespace testsupport {

// Stands in for the window's player moves: records every request, in order,
// and moves nothing. For tests that link the player's widgets.
class RecordingPlayerMoves : public player::PlayerMoveRequests {
public:
    enum Kind {
        Fullscreen,
        Pip,
        PipDismiss,
        PipDismissExcept
    };
    struct Request {
        Kind kind;
        player::Player *player;
    };

    QList<Request> requests;

    int count(Kind kind) const
    {
        int n = 0;
        for (const Request &request : requests)
            n += request.kind == kind ? 1 : 0;
        return n;
    }

    void onInlinePlayerFullscreenToggleRequested(player::Player *player) override
    {
        requests.append({Fullscreen, player});
    }
    void onPipRequested(player::Player *player) override { requests.append({Pip, player}); }
    void onPipDismissRequested(player::Player *player) override { requests.append({PipDismiss, player}); }
    void onPipDismissExceptRequested(player::Player *keep) override { requests.append({PipDismissExcept, keep}); }
};

} // namespace testsupport
