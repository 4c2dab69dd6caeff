#pragma once

// Builders that turn mapped provider records and parsed M3U entries into write
// rows that are ready to bind. Pure functions, callable on any thread.

#include <optional>

#include <QHash>
#include <QList>
#include <QString>

#include "storage/writerows.h"

namespace playlist {
struct Entry;
}

namespace xtreamcodes {
struct LiveStreamItem;
struct VodItem;
struct SeriesItem;
} // namespace xtreamcodes

namespace storage {

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item);
VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item);
SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item);
M3uChannelRow toM3uChannelRow(int categoryId, int sortIndex, const playlist::Entry &entry);

// Compact JSON array of the ids ("[12,7]"); absent for an absent or empty list.
std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids);
// Compact JSON object with string values and sorted keys; a null text for an empty map.
QString stringMapJson(const QHash<QString, QString> &map);

} // namespace storage
