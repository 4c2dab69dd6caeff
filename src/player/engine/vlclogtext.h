#pragma once

#include <cstdarg>

#include <QString>

namespace player {

// libVLC's printf-style message as text: at most 1023 bytes of it, decoded as UTF-8 and
// trimmed.
QString formatVlcLogMessage(const char *format, va_list args);

// The text with every scheme://… URL in it, and every URL piece without a scheme (an item
// name with its query, a request path), passed through the log sanitiser, so that stream
// credentials and tokens never reach the log.
QString redactUrlsInText(const QString &text);

} // namespace player
