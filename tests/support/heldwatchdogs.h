#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include "player/ui/base/playerparts.h"

namespace testsupport {

// While it lives, no player's connect watchdog ends a start: a player on real
// libVLC that shows no picture within 12 s gives up with "Stream did not
// start", and on a loaded machine that happens to streams that start a few
// seconds later. A test that waits for real playback keeps one; its own wait
// bound (workWaitMs) still ends a stream that never starts. The watchdog's
// timer runs on, only its time-outs go unanswered.
class HeldConnectWatchdogs : public QObject {
public:
    HeldConnectWatchdogs() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer
               && watched->objectName() == QLatin1String(player::playertimers::kConnectWatchdog)
               && qobject_cast<QTimer *>(watched);
    }
};

} // namespace testsupport
