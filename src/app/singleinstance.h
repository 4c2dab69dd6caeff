#pragma once

#include <QString>

class QWidget;

// At most one interactive instance per user: a second start hands activation to
// the running one, a restarted process waits for the old one to let go.
namespace app {

// The listener's socket path: "OmbrixPlayer.Singleton" in the user's runtime
// folder, or in the temporary folder with the user id in the name, so that the
// copies of different users never meet.
QString singletonServerName();

// Restart hand-over: returns once nobody answers on the name (or after the last attempt).
void waitForSingletonRelease();

// Activation probe: true when a running instance accepted the connection and
// was sent "show".
bool forwardActivation();

// Listens on the name with window as parent; every non-empty read brings the
// window to the front. A failed listen is logged and leaves no guard.
void startSingletonListener(QWidget *window);

} // namespace app
