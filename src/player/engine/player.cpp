#include "player/engine/player.h"

// STAND-IN: nothing plays; see the header.

namespace player {

Player::Player(QWidget *parent)
    : QWidget(parent)
{
}

void Player::warmup() {}

void Player::play(const PlaybackContext &) {}

void Player::stop() {}

} // namespace player
