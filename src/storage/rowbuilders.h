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

// The longest texts a catalogue stores. A provider's list can hold one name of
// twenty megabytes; every list that shows the row, every search and every
// change summary would carry it. Longer texts are cut at import, with a warning
// in the log.
inline constexpr int kMaxNameChars = 1024;      // names, titles, groups and other short fields
inline constexpr int kMaxUrlChars = 16384;      // addresses of streams and pictures
inline constexpr int kMaxLongTextChars = 65536; // descriptions, credits, extra attributes

// text cut to at most limit characters (never inside a surrogate pair); field
// names the column in the log line.
QString capText(const QString &text, int limit, const char *field);
std::optional<QString> capText(const std::optional<QString> &text, int limit, const char *field);

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item);
VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item);
SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item);
M3uChannelRow toM3uChannelRow(int categoryId, int sortIndex, const playlist::Entry &entry);

// Compact JSON array of the ids ("[12,7]"); absent for an absent or empty list.
std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids);
// Compact JSON object with string values and sorted keys; a null text for an empty map.
QString stringMapJson(const QHash<QString, QString> &map);

} // namespace storage
