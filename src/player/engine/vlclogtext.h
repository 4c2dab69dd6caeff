#pragma once

#include <cstdarg>

#include <QString>

namespace player {

// libVLC's printf-style message as text: at most 1023 bytes of it, decoded as UTF-8 and
// trimmed.
QString formatVlcLogMessage(const char *format, va_list args);

} // namespace player
