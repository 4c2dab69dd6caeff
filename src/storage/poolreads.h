#pragma once

#include <QFuture>
#include <QString>

#include "storage/playlistdb.h"

namespace storage {

// Reads of a catalogue file made on a pool thread, over a read-only connection
// of that thread (PlaylistDb::storedGuideCounts, storedCategories): a screen
// continues with the result on its own thread (util::thenOn) instead of holding
// up the window while a large guide or a long list of groups is read.
QFuture<PlaylistDb::GuideCounts> storedGuideCountsInPool(const QString &path);
QFuture<PlaylistDb::CategoryList> storedCategoriesInPool(const QString &path, const QString &type);

} // namespace storage
