// Stand-in until the player and its playback context land: the live pane and the
// browser hand a player on by pointer only, which the meta-type system must accept
// while the class is not defined. Delete with the stand-ins of this folder.
#pragma once

#include <QMetaType>

namespace player {
class Player;
struct PlaybackContext;
} // namespace player

Q_DECLARE_OPAQUE_POINTER(player::Player *)
