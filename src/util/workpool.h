#pragma once

class QThreadPool;

namespace util {

// The pool the program's own background work runs on: parses, image reads,
// decodes and prunes, catalogue reads, start-up diagnostics. Never Qt's global
// pool: Qt 6.4's raster painting splits a large fill over the global pool and
// waits on the window's thread until every piece has run, so a long task
// queued there (on a machine with one core, the pool's only thread) would hold
// every paint of the window until it ended. The global pool stays Qt's own.
//
// As many threads as the global pool (one per core). Made on first use; while
// an application object exists, its end waits for the work under way, as it
// does for the global pool.
QThreadPool *workPool();

} // namespace util
