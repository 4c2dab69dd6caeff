/*
 * Runs catalogue reads on the work pool and returns their futures. The lambdas capture the path
 * and type by value, so a read does not depend on the caller's arguments still existing when a
 * pool thread reaches it.
 */
#include "storage/poolreads.h"

#include <QtConcurrent/QtConcurrentRun>

#include "util/handoff.h"

namespace storage {

QFuture<PlaylistDb::GuideCounts> storedGuideCountsInPool(const QString &path)
{
    return QtConcurrent::run(util::workPool(), util::handOver([path] { return PlaylistDb::storedGuideCounts(path); }));
}

QFuture<PlaylistDb::CategoryList> storedCategoriesInPool(const QString &path, const QString &type)
{
    return QtConcurrent::run(util::workPool(),
                             util::handOver([path, type] { return PlaylistDb::storedCategories(path, type); }));
}

PlaylistDb::CategoryList storedCategoriesLedBy(const QString &path, const QString &type, const CategoryRow &leading)
{
    PlaylistDb::CategoryList list = PlaylistDb::storedCategories(path, type);
    if (list.rows.isEmpty())
        return list;
    // The rows go into a list reserved for one more, so putting the leading row first needs a
    // single allocation.
    QList<CategoryRow> rows;
    rows.reserve(list.rows.size() + 1);
    rows.append(leading);
    rows.append(std::move(list.rows));
    list.rows = std::move(rows);
    return list;
}

} // namespace storage
