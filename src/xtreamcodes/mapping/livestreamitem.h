#pragma once

#include <optional>

#include <QDateTime>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

// One channel of "get_live_streams". `custom_sid` is numeric here (text for
// movies and episodes); `tv_archive` is the panel's integer, not a flag.
struct LiveStreamItem {
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> stream_type;
    std::optional<int> stream_id;
    std::optional<QString> stream_icon;
    std::optional<QString> epg_channel_id;
    std::optional<QDateTime> added;
    std::optional<int> custom_sid;
    std::optional<int> tv_archive;
    std::optional<QString> direct_source;
    std::optional<int> tv_archive_duration;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;

    bool operator==(const LiveStreamItem &other) const = default;
};

LiveStreamItem mapLiveStreamItem(const QJsonObject &object, ParseContext &context, const QString &path);
// One record per object, in input order, each at path[i].
QList<LiveStreamItem> mapLiveStreamItems(const QList<QJsonObject> &objects, ParseContext &context,
                                         const QString &path);
// The list reply `body` at `path`, decoded and mapped as expectObjectList and
// mapLiveStreamItems would, without holding the whole document at once.
QList<LiveStreamItem> mapLiveStreamItemsJson(const QByteArray &body, ParseContext &context, const QString &path);

} // namespace xtreamcodes
