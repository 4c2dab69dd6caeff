#pragma once

class QString;

namespace media {

// One-time process set-up of FFmpeg: warning log level, FFmpeg's own messages
// forwarded into the program's log, network layer started. Idempotent and safe
// to call from any thread; every FFmpeg user calls it first.
void ensureFfmpegInitialized();

// The stream FFmpeg is about to open: its credentials are masked in FFmpeg's log
// lines from now on, wherever a line names them (those of earlier streams stay
// masked too). Any thread.
void maskInFfmpegLog(const QString &url);

} // namespace media
