// The player types the live pane and the browser hand on: the playback context a
// channel plays with, and the player itself, whose state type cannot be declared ahead.
#pragma once

#include "records/playbackcontext.h"
#include "player/ui/core/player.h"
