#pragma once

#include <QString>

namespace settings {

// A playlist's public identifier becomes a settings group and a file name, so only
// [A-Za-z0-9_-]+ is accepted. Anything else is treated as no playlist at all:
// reads give defaults, writes and removals do nothing.
bool isValidPlaylistId(const QString &publicId);

} // namespace settings
