#pragma once

namespace app {

// The windowless media self-test selected by OMBRIX_FFMPEG_SELFTEST: probes a
// stream, grabs frames into the temporary folder, writes its report and returns
// the process exit code.
int runMediaSelfTest();

} // namespace app
