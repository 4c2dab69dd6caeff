#pragma once

namespace app {

// Before the application object exists: the platform's process hook, the
// allocator's thresholds (util::keepLargeBuffersInHeap), the display platform
// default ("xcb;wayland" when QT_QPA_PLATFORM is unset) and the C numeric locale.
void prepareProcess();

// Right after the application object exists: the numeric locale again (the
// application object resets it from the environment), identity, tray-friendly
// quitting, window icon and the INI settings format.
void setUpApplication();

} // namespace app
