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
// The same cut without the log line, for a text whose cut was logged already.
QString cutText(const QString &text, int limit);
std::optional<QString> capText(const std::optional<QString> &text, int limit, const char *field);

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item);
VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item);
SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item);
M3uChannelRow toM3uChannelRow(int categoryId, int sortIndex, const playlist::Entry &entry);

// toM3uChannelRow for the entries of one playlist in a row. Entries mostly
// carry the same extras, headers and properties as the entry before them (the
// parser holds equal maps once), so the JSON text of each map is made again
// only when the map differs from the previous entry's.
class M3uChannelRowBuilder {
public:
    M3uChannelRow build(int categoryId, int sortIndex, const playlist::Entry &entry);

private:
    struct MapText {
        QHash<QString, QString> map;
        QString json;
        bool made = false;
    };
    static const QString &jsonOf(MapText &last, const QHash<QString, QString> &map);

    MapText m_extras;
    MapText m_httpHeaders;
    MapText m_kodiProps;
};

// Compact JSON array of the ids ("[12,7]"); absent for an absent or empty list.
std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids);
// Compact JSON object with string values and sorted keys; a null text for an empty map.
QString stringMapJson(const QHash<QString, QString> &map);

} // namespace storage
