#pragma once

#include <type_traits>
#include <utility>

#include <QFuture>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "storage/playlistdb.h"
#include "util/handoff.h"
#include "util/workpool.h"

namespace storage {

// Reads of a catalogue file made on a pool thread, over a read-only connection
// of that thread (PlaylistDb::storedGuideCounts, storedCategories): a screen
// continues with the result on its own thread (util::thenOn) instead of holding
// up the window while a large guide or a long list of groups is read.
//
// They run on the program's work pool (util/workpool.h), never on Qt's
// global one, whose threads the window's painting waits for.

QFuture<PlaylistDb::GuideCounts> storedGuideCountsInPool(const QString &path);
QFuture<PlaylistDb::CategoryList> storedCategoriesInPool(const QString &path, const QString &type);
// The categories of a type with `leading` put in front of the rows when there
// are any (the column's row for all categories): done on the pool thread, the
// window's thread does not move a long list into a fresh block of memory to
// make room for one row.
PlaylistDb::CategoryList storedCategoriesLedBy(const QString &path, const QString &type, const CategoryRow &leading);

// storedCategoriesLedBy on a pool thread, the list then handed to
// shape(list) there: what the screen works out from a list of 100,000 groups
// is ready with it. The future holds what shape returns.
template <typename Shape>
auto storedCategoriesInPool(const QString &path, const QString &type, const CategoryRow &leading, Shape shape)
{
    auto read = [path, type, leading, shape]() mutable { return shape(storedCategoriesLedBy(path, type, leading)); };
    return QtConcurrent::run(util::workPool(), util::handOver(std::move(read)));
}

// The categories of each type, without counts, read on a pool thread and
// shaped there by shape(type, rows): a list of 100,000 groups is neither read
// nor walked on the window's thread. The future holds one shaped value per
// type, in the order of types.
template <typename Shape>
auto categoryRowsInPool(const QString &path, const QStringList &types, Shape shape)
{
    using Shaped = std::invoke_result_t<Shape &, const QString &, const QList<CategoryRow> &>;
    auto read = [path, types, shape]() mutable {
        QList<Shaped> shaped;
        shaped.reserve(types.size());
        for (const QString &type : types)
            shaped.append(shape(type, PlaylistDb::storedCategories(path, type, false).rows));
        return shaped;
    };
    return QtConcurrent::run(util::workPool(), util::handOver(std::move(read)));
}

} // namespace storage
