#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace testsupport {

// Delivers every event that is already due on the calling thread, the deferred
// deletions included, and what those post in turn (a few rounds). A test that
// checks that nothing more happens after an action drains instead of sleeping:
// what the action queued has run when this returns. Work of other threads is
// not waited for; wait on its signal instead.
inline void drainEvents(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace testsupport
