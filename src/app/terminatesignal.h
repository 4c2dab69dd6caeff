#pragma once

#include <functional>

class QObject;

namespace app {

// A request to end the process (SIGTERM: the session ending, `kill`) calls `quit`
// on the context's thread, from its event loop, instead of ending the process on
// the spot: the program then quits the way the tray's Quit does. Call once, on
// the context's thread; the handling lives as long as the context.
void quitOnTerminateSignal(QObject *context, std::function<void()> quit);

} // namespace app
