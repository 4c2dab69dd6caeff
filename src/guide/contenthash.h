#pragma once

#include <functional>
#include <optional>

#include <QByteArray>

namespace guide {

// SHA-256 of data as 64 lower-case hexadecimal digits, read a block at a time so
// that a worker being shut down never sits on a huge body; nothing when cancelled.
std::optional<QByteArray> contentHashHex(const QByteArray &data, const std::function<bool()> &isCancelled);

} // namespace guide
