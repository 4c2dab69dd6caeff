#pragma once

namespace typography {

// Once per process: registers the bundled application font and installs the
// body font (13 px, regular) as the application's default font.
void ensureAppFont();

} // namespace typography
