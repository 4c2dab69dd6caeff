#include "player/engine/vlclogtext.h"

#include <cstdio>


namespace player {

namespace {

constexpr int kMessageBufferBytes = 1024;

} // namespace

QString formatVlcLogMessage(const char *format, va_list args)
{
    if (!format)
        return QString();
    char buffer[kMessageBufferBytes];
    buffer[0] = '\0';
    va_list copy;
    va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(buffer, sizeof buffer, format, copy);
#pragma GCC diagnostic pop
    va_end(copy);
    return QString::fromUtf8(buffer).trimmed();
}

} // namespace player
