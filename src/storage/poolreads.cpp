#include "storage/poolreads.h"

#include <QtConcurrent/QtConcurrentRun>

#include "util/handoff.h"

namespace storage {

QFuture<PlaylistDb::GuideCounts> storedGuideCountsInPool(const QString &path)
{
    return QtConcurrent::run(util::handOver([path] { return PlaylistDb::storedGuideCounts(path); }));
}

QFuture<PlaylistDb::CategoryList> storedCategoriesInPool(const QString &path, const QString &type)
{
    return QtConcurrent::run(util::handOver([path, type] { return PlaylistDb::storedCategories(path, type); }));
}

} // namespace storage
