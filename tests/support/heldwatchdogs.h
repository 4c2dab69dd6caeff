#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QObject>
#include <QTimer>

#include "player/ui/base/playerparts.h"

namespace testsupport {

// While it lives, the time-outs of every QTimer of the given object name go
// unanswered; the timers run on, and answer again once it is gone.
class HeldTimers : public QObject {
public:
    explicit HeldTimers(const char *name)
        : m_name(name)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer && watched->objectName() == m_name && qobject_cast<QTimer *>(watched);
    }

private:
    QLatin1String m_name;
};

// While it lives, no player's connect watchdog ends a start: a player on real
// libVLC that shows no picture within 12 s gives up with "Stream did not
// start", and on a loaded machine that happens to streams that start a few
// seconds later. A test that waits for real playback keeps one; its own wait
// bound (workWaitMs) still ends a stream that never starts.
class HeldConnectWatchdogs : public HeldTimers {
public:
    HeldConnectWatchdogs()
        : HeldTimers(player::playertimers::kConnectWatchdog)
    {
    }
};

// While it lives, no player's chrome hides by itself. A fullscreen player's
// chrome fades two quiet seconds after it shows, and once faded only a move of
// the pointer brings it back: on a loaded machine one pass of the event loop
// outlasts those seconds, so a test that enters fullscreen and then looks for
// a button of the chrome keeps one while it looks.
class HeldChromeHide : public HeldTimers {
public:
    HeldChromeHide()
        : HeldTimers(player::playertimers::kChromeHide)
    {
    }
};

} // namespace testsupport
