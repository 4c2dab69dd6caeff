#pragma once

#include <optional>

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

// One programme of a channel's short guide ("get_short_epg"). `end` takes the
// first of "end", "stop", "stop_timestamp"; `stop` the first of "stop", "end",
// "stop_timestamp"; so with one of the two keys both hold the same moment.
struct EpgListing {
    std::optional<int> id;
    std::optional<int> epg_id;
    std::optional<QString> title;
    std::optional<QString> lang;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QString> description;
    std::optional<QString> channel_id;
    std::optional<QDateTime> start_timestamp;
    std::optional<QDateTime> stop_timestamp;
    std::optional<QDateTime> stop;

    bool operator==(const EpgListing &other) const = default;
};

// One programme of a channel's guide table ("get_simple_data_table").
struct EpgTableListing {
    std::optional<int> id;
    std::optional<int> epg_id;
    std::optional<QString> title;
    std::optional<QString> lang;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QString> description;
    std::optional<QString> channel_id;
    std::optional<QDateTime> start_timestamp;
    std::optional<QDateTime> stop_timestamp;
    std::optional<bool> now_playing;
    std::optional<bool> has_archive;

    bool operator==(const EpgTableListing &other) const = default;
};

// The mappers always set `epg_listings`, empty when the reply has none.
struct ChannelEpg {
    std::optional<QList<EpgListing>> epg_listings;

    bool operator==(const ChannelEpg &other) const = default;
};

struct ChannelEpgTable {
    std::optional<QList<EpgTableListing>> epg_listings;

    bool operator==(const ChannelEpgTable &other) const = default;
};

// "end", "stop", "stop_timestamp": the keys of a programme's end, by priority.
QStringList epgEndAliases();

ChannelEpg mapChannelEpg(const QJsonObject &object, ParseContext &context, const QString &path);
ChannelEpgTable mapChannelEpgTable(const QJsonObject &object, ParseContext &context, const QString &path);

} // namespace xtreamcodes
