/*
 * Maps the "epg_listings" of a guide reply to typed programmes, for the short guide and for the
 * guide table. mapListings obtains the objects, picks the end value of each and passes both to a
 * lambda of the listing kind, which calls readCommon and then reads what its own kind adds. Issues
 * go into the caller's ParseContext as the values are read.
 */
#include "xtreamcodes/mapping/channelepg.h"

#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

namespace {

using detail::JsonPath;
using detail::ObjectReader;

// Null counts as absent here, so {"stop": null, "end": "x"} gives "x". Nothing is compared or
// reported; a JSON null comes back when no key has a value.
QJsonValue firstPresent(const QJsonObject &object, std::initializer_list<QLatin1String> keys)
{
    for (const QLatin1String key : keys) {
        QJsonValue value = object.value(key);
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return QJsonValue(QJsonValue::Null);
}

// Members shared by both listing kinds, read in their declared order.
template <typename Listing>
void readCommon(Listing &listing, const ObjectReader &reader, const QJsonValue &endValue)
{
    listing.id = reader.intField("id"_L1);
    listing.epg_id = reader.intField("epg_id"_L1);
    listing.title = reader.stringField("title"_L1);
    listing.lang = reader.stringField("lang"_L1);
    listing.start = reader.dateTimeField("start"_L1);
    // Handed in rather than looked up, since it may stem from "stop" or "stop_timestamp"; it is
    // read under the key "end" whichever supplied it.
    listing.end = reader.dateTimeAt(endValue, "end"_L1);
    listing.description = reader.stringField("description"_L1);
    listing.channel_id = reader.stringField("channel_id"_L1);
    listing.start_timestamp = reader.dateTimeField("start_timestamp"_L1);
    listing.stop_timestamp = reader.dateTimeField("stop_timestamp"_L1);
}

template <typename Listing, typename ReadRest>
QList<Listing> mapListings(const QJsonObject &object, ParseContext &context, const QString &path, ReadRest readRest)
{
    const JsonPath rootPath(path);
    const JsonPath listPath = rootPath.member("epg_listings"_L1);
    const QJsonValue listValue = object.value("epg_listings"_L1);
    // A missing or null list gives no listings and no issue. Any other value goes to
    // coerceObjectList, which also takes a lone object or a map of objects.
    const QList<QJsonObject> objects = (listValue.isNull() || listValue.isUndefined())
                                           ? QList<QJsonObject>()
                                           : detail::coerceObjectList(listValue, context, listPath);

    QList<Listing> listings;
    listings.reserve(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QJsonObject &element = objects.at(i);
        // The index counts the objects kept, so a null or a non-object earlier in the reply does
        // not use up a number.
        const JsonPath elementPath = listPath.element(int(i));
        const ObjectReader reader(element, context, elementPath);
        const QJsonValue endValue = reader.resolveAlias({"end"_L1, "stop"_L1, "stop_timestamp"_L1});
        Listing listing;
        readRest(listing, element, reader, endValue);
        listings.append(std::move(listing));
    }
    return listings;
}

} // namespace

QStringList epgEndAliases()
{
    // The same keys in the same order are written out in mapListings; change both together.
    return {QStringLiteral("end"), QStringLiteral("stop"), QStringLiteral("stop_timestamp")};
}

ChannelEpg mapChannelEpg(const QJsonObject &object, ParseContext &context, const QString &path)
{
    ChannelEpg result;
    result.epg_listings = mapListings<EpgListing>(
        object, context, path,
        [](EpgListing &listing, const QJsonObject &element, const ObjectReader &reader, const QJsonValue &endValue) {
            // "stop" comes first here and "end" first for endValue: with "stop" 12:00 and "end"
            // 12:05, `stop` is 12:00 and `end` is 12:05.
            const QJsonValue stopValue = firstPresent(element, {"stop"_L1, "end"_L1, "stop_timestamp"_L1});
            readCommon(listing, reader, endValue);
            listing.stop = reader.dateTimeAt(stopValue, "stop"_L1);
        });
    return result;
}

ChannelEpgTable mapChannelEpgTable(const QJsonObject &object, ParseContext &context, const QString &path)
{
    ChannelEpgTable result;
    result.epg_listings = mapListings<EpgTableListing>(
        object, context, path,
        [](EpgTableListing &listing, const QJsonObject &, const ObjectReader &reader, const QJsonValue &endValue) {
            readCommon(listing, reader, endValue);
            listing.now_playing = reader.boolField("now_playing"_L1);
            listing.has_archive = reader.boolField("has_archive"_L1);
        });
    return result;
}

} // namespace xtreamcodes
