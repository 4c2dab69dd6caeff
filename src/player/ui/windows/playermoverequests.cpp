#include "player/ui/windows/playermoverequests.h"

namespace player {

// Out of line, so that the type information lives in this library only.
PlayerMoveRequests::~PlayerMoveRequests() = default;

} // namespace player
