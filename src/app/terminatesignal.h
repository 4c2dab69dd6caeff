#pragma once

#include <functional>

class QObject;

namespace app {

// A request to end the process (SIGTERM: the session ending, `kill`) calls `quit`
// on the context's thread, from its event loop, instead of ending the process on
// the spot: the program then quits the way the tray's Quit does. The first SIGTERM
// alone is taken so: a process whose event loop no longer runs could not act on
// it, so the signal's default action comes back as the first is taken, and a
// second SIGTERM ends the process at once, as `kill` always did. Call once, on
// the context's thread; the handling lives as long as the context.
void quitOnTerminateSignal(QObject *context, std::function<void()> quit);

} // namespace app
