#pragma once

#include <QList>
#include <QString>

#include "storage/playlistdb.h"

namespace storage {

// Runs count queries over a read-only connection of its own to a catalogue file,
// for a thread other than the catalogue's: made, used and destroyed on that one
// thread. The connection opens on the first count, as the window's reads open
// the file (openToRead), stays open while the file stays the same, and closes
// with the reader.
class CountReader {
public:
    CountReader() = default;
    ~CountReader();
    CountReader(const CountReader &) = delete;
    CountReader &operator=(const CountReader &) = delete;

    // One total per query on the file at `path`, -1 for one that failed (all of
    // them when the file cannot be opened).
    QList<int> count(const QString &path, const QList<PlaylistDb::CountQuery> &queries);

private:
    bool useFile(const QString &path);
    void closeConnection();

    QString m_path;
    QString m_connection;
};

} // namespace storage
