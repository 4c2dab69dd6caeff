#pragma once

#include <optional>

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace storage {

// One browsable item as the interface shows it: a page row, a favourite or a
// search hit. Which fields are filled depends on the query that made it.
struct ContentRow {
    int id = 0; // 1-based position in the result, or an M3U channel's row id
    int categoryId = 0;
    QString categoryName;
    QString type; // "live", "movie" or "series"
    int xtreamId = 0;
    int seriesId = 0;
    QString name;
    QString url;
    QString iconUrl;
    QString epgChannelId;
    QString containerExtension;
    double rating = 0.0;
    qint64 added = 0;
    bool catchup = false;
    int catchupDays = 0;
    std::optional<QString> directSource;
};

} // namespace storage

// Every member moves by its bytes, so a list of rows grows in place of its old
// memory instead of copying each row into new memory: a grid's list of
// 200,000 rows would otherwise touch tens of megabytes afresh at each growth,
// a frame lost to page faults alone.
Q_DECLARE_TYPEINFO(storage::ContentRow, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(storage::ContentRow)
