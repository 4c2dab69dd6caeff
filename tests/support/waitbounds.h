#pragma once

namespace testsupport {

// The bound of a wait on real work: a reply of a server double, a page that
// loads, a sync, playback by libVLC. Such work takes a fraction of a second on
// an idle machine and many times that on a loaded one (the suite at -j16 on two
// busy cores); the bound is far beyond both, so that a wait runs out only when
// the work never finishes. It grows with the suite's time-limit scale, as the
// sanitizer builds run slower. Waits on the test's own event loop alone (a
// queued call, a repaint) keep Qt Test's default.
int workWaitMs();

} // namespace testsupport
