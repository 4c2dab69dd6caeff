#pragma once

// Positional binding of the write rows, shared by every writer of the content
// tables. Internal to the library. The column order is that of the INSERT
// statements: the row's members in order, the folded name last.

#include <optional>

#include <QList>

#include "storage/writerows.h"

class QSqlQuery;

namespace storage::rowbinding {

void bindLiveStreamRow(QSqlQuery &query, const LiveStreamRow &row);
void bindVodStreamRow(QSqlQuery &query, const VodStreamRow &row);
void bindSeriesRow(QSqlQuery &query, const SeriesRow &row);
// Empty texts and zero category, season and episode numbers bind as NULL.
void bindM3uChannelRow(QSqlQuery &query, const M3uChannelRow &row);

// The categories an item is linked under: its id list when it has elements
// (copied as is), else its single category when above 0, else none.
QList<int> linkedCategoryIds(const std::optional<QList<int>> &ids, std::optional<int> id);

} // namespace storage::rowbinding
