#pragma once

// The provider's catalogue records, shared by the mapping that fills them and
// the catalogue that stores them.

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

namespace xtreamcodes {

// One channel of "get_live_streams". `custom_sid` is text, as for movies and
// episodes: panels put satellite service references there
// (":0:1:12C4:7E9:2:11A0000:0:0:0:") as often as numbers; `tv_archive` is the
// panel's integer, not a flag.
struct LiveStreamItem {
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> stream_type;
    std::optional<int> stream_id;
    std::optional<QString> stream_icon;
    std::optional<QString> epg_channel_id;
    std::optional<QDateTime> added;
    std::optional<QString> custom_sid;
    std::optional<int> tv_archive;
    std::optional<QString> direct_source;
    std::optional<int> tv_archive_duration;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;

    bool operator==(const LiveStreamItem &other) const = default;
};

} // namespace xtreamcodes
