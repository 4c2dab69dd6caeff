#pragma once

namespace media {

// One-time process set-up of FFmpeg: warning log level, FFmpeg's own messages
// forwarded into the program's log, network layer started. Idempotent and safe
// to call from any thread; every FFmpeg user calls it first.
void ensureFfmpegInitialized();

} // namespace media
