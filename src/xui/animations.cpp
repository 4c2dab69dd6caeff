#include "xui/animations.h"

namespace xui {

namespace {

bool &instantFlag()
{
    static bool instant = false;
    return instant;
}

} // namespace

void setAnimationsInstant(bool instant)
{
    instantFlag() = instant;
}

bool animationsInstant()
{
    return instantFlag();
}

void startAnimation(QAbstractAnimation *animation, QAbstractAnimation::DeletionPolicy policy)
{
    if (!animation)
        return;
    animation->start(policy);
    const int total = animation->totalDuration();
    if (!instantFlag() || total < 0 || animation->state() != QAbstractAnimation::Running)
        return;
    // Reaching the end while running stops the animation the ordinary way.
    animation->setCurrentTime(animation->direction() == QAbstractAnimation::Forward ? total : 0);
}

} // namespace xui
