#pragma once

#include <QString>

// Log helpers and units shared by the parts of the image cache service. Every line goes to
// the "network" category with URLs passed through the sanitiser; trace lines only
// while backend tracing is on.
namespace imagecache::detail {

bool traceEnabled();
void trace(const QString &line);
// The URL as it may appear in a log line.
QString loggedUrl(const QString &url);
// Writes format with the logged URL in place of %1, when tracing is on.
void traceUrl(const char *format, const QString &url);

// Sizes are set and reported in megabytes of this many bytes.
inline constexpr qint64 kBytesPerMb = 1048576;

} // namespace imagecache::detail
