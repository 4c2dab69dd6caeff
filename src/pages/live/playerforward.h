// The player types the live pane and the browser hand on: the pane's signals carry
// the player by pointer, which the meta-type system needs complete.
#pragma once

#include "player/ui/playbackcontext.h"
#include "player/ui/player.h"
