#pragma once

class QSettings;
class QString;

namespace settings {

// The settings file holds the access token and the parental password, so it is
// readable by its owner only. Every write path ends with commit(): it flushes the
// object to disk and narrows the file to mode 0600.
void commit(QSettings &settings);

// Narrows (or creates empty) the file at path to mode 0600. Returns false when the
// file could not be created or its mode not set.
bool ensurePrivateFile(const QString &path);

} // namespace settings
