/*
 * Turns live stream objects of a reply into LiveStreamItem records. The three entry points share
 * one field reader, whether they start from a single object, a decoded list or a raw body. The two
 * list forms also pass the key table, which lets each object's members be located from the layout
 * of the object before it and lets repeated values share one copy.
 */
#include "xtreamcodes/mapping/livestreamitem.h"

#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every key readLiveStreamItem asks for.
constexpr QLatin1String kLiveStreamItemKeys[] = {
    "num"_L1,
    "name"_L1,
    "stream_type"_L1,
    "stream_id"_L1,
    "stream_icon"_L1,
    "epg_channel_id"_L1,
    "added"_L1,
    "custom_sid"_L1,
    "tv_archive"_L1,
    "direct_source"_L1,
    "tv_archive_duration"_L1,
    "category_id"_L1,
    "category_ids"_L1,
};

// The order of these reads is the order in which their issues are reported. An absent member gives
// an empty optional and no issue. A key read here but left out of kLiveStreamItemKeys is still
// found, through a plain lookup and without sharing.
void readLiveStreamItem(const detail::ObjectReader &reader, LiveStreamItem &item)
{
    item.num = reader.intField("num"_L1);
    item.name = reader.stringField("name"_L1);
    item.stream_type = reader.repeatedStringField("stream_type"_L1);
    item.stream_id = reader.intField("stream_id"_L1);
    item.stream_icon = reader.stringField("stream_icon"_L1);
    item.epg_channel_id = reader.stringField("epg_channel_id"_L1);
    item.added = reader.dateTimeField("added"_L1);
    item.custom_sid = reader.stringField("custom_sid"_L1);
    item.tv_archive = reader.intField("tv_archive"_L1);
    item.direct_source = reader.stringField("direct_source"_L1);
    item.tv_archive_duration = reader.intField("tv_archive_duration"_L1);
    item.category_id = reader.intField("category_id"_L1);
    item.category_ids = reader.repeatedIntListField("category_ids"_L1);
}

} // namespace

LiveStreamItem mapLiveStreamItem(const QJsonObject &object, ParseContext &context, const QString &path)
{
    // ObjectReader keeps a reference to this path, which in turn points at the caller's string, so
    // both have to outlive the read.
    const detail::JsonPath objectPath(path);
    LiveStreamItem record;
    readLiveStreamItem(detail::ObjectReader(object, context, objectPath), record);
    return record;
}

QList<LiveStreamItem> mapLiveStreamItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path)
{
    return detail::mapObjects<LiveStreamItem>(objects, context, detail::JsonPath(path), &readLiveStreamItem,
                                              kLiveStreamItemKeys);
}

QList<LiveStreamItem> mapLiveStreamItemsJson(const QByteArray &body, ParseContext &context, const QString &path)
{
    return detail::mapObjectListBody<LiveStreamItem>(body, context, path, &readLiveStreamItem, kLiveStreamItemKeys);
}

} // namespace xtreamcodes
