#pragma once

#include <QAbstractAnimation>

// The one switch through which tests finish the toolkit's animations at once.
// The program never sets it; every animated widget starts its animations
// through startAnimation so that the switch reaches it.
namespace xui {

void setAnimationsInstant(bool instant);
bool animationsInstant();

// Starts the animation; with instant animations one of finite length jumps to
// its end at once (end values set, finished() emitted, deleted if so asked).
// Endless animations run as usual either way.
void startAnimation(QAbstractAnimation *animation,
                    QAbstractAnimation::DeletionPolicy policy = QAbstractAnimation::KeepWhenStopped);

} // namespace xui
