/*
 * Maps the JSON replies about films into records, reading fields by key through an ObjectReader
 * tied to one object, the caller's ParseContext and the object's path. readVodItem fills list
 * entries and serves the single, the object-list and the raw-body entry points alike, so a field
 * is mapped by the same code whichever one a caller uses. A detail reply is split into its info
 * and movie_data objects, which have separate reader functions and paths. Nothing is kept here
 * between calls; the caller's context is what links them.
 */
#include "xtreamcodes/mapping/vod.h"

#include "xtreamcodes/mapping/objectreader.h"
#include "xtreamcodes/mapping/releasedate.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

namespace {

using detail::JsonPath;
using detail::ObjectReader;

// Every key readVodItem asks for.
constexpr QLatin1String kVodItemKeys[] = {
    "stream_id"_L1,           "num"_L1,        "name"_L1,          "title"_L1, "year"_L1,        "stream_type"_L1,
    "stream_icon"_L1,         "rating"_L1,     "rating_5based"_L1, "added"_L1, "category_id"_L1, "category_ids"_L1,
    "container_extension"_L1, "custom_sid"_L1, "direct_source"_L1,
};

// Fills a record in place, so that mapObjects and mapObjectListBody can take this function next to
// kVodItemKeys. A key read here must also stand in that table. The fields year, stream_type,
// category_ids and container_extension use the repeated readers, while readVodMovieData reads
// year, category_ids and container_extension with the plain ones.
void readVodItem(const ObjectReader &reader, VodItem &item)
{
    item.stream_id = reader.intField("stream_id"_L1);
    item.num = reader.intField("num"_L1);
    item.name = reader.stringField("name"_L1);
    item.title = reader.stringField("title"_L1);
    item.year = reader.repeatedStringField("year"_L1);
    item.stream_type = reader.repeatedStringField("stream_type"_L1);
    item.stream_icon = reader.stringField("stream_icon"_L1);
    item.rating = reader.doubleField("rating"_L1);
    item.rating_5based = reader.doubleField("rating_5based"_L1);
    item.added = reader.dateTimeField("added"_L1);
    item.category_id = reader.intField("category_id"_L1);
    item.category_ids = reader.repeatedIntListField("category_ids"_L1);
    item.container_extension = reader.repeatedStringField("container_extension"_L1);
    item.custom_sid = reader.stringField("custom_sid"_L1);
    item.direct_source = reader.stringField("direct_source"_L1);
}

VodDetails readVodDetails(const ObjectReader &reader)
{
    // The raw release date is picked before the other fields are read and converted only when its
    // own field is filled. Keep the order of the reads: a strict parse fails at the first
    // irregularity, so the order can decide which one is reported.
    const QJsonValue released = detail::releaseDateValue(reader);
    VodDetails details;
    details.kinopoisk_url = reader.stringField("kinopoisk_url"_L1);
    details.tmdb_id = reader.intField("tmdb_id"_L1);
    details.name = reader.stringField("name"_L1);
    details.o_name = reader.stringField("o_name"_L1);
    details.cover_big = reader.stringField("cover_big"_L1);
    details.movie_image = reader.stringField("movie_image"_L1);
    details.releaseDate = detail::releaseDate(reader, released);
    details.episode_run_time = reader.intField("episode_run_time"_L1);
    details.youtube_trailer = reader.stringField("youtube_trailer"_L1);
    details.director = reader.stringField("director"_L1);
    details.actors = reader.stringField("actors"_L1);
    details.cast = reader.stringField("cast"_L1);
    details.description = reader.stringField("description"_L1);
    details.plot = reader.stringField("plot"_L1);
    details.age = reader.stringField("age"_L1);
    details.mpaa_rating = reader.stringField("mpaa_rating"_L1);
    details.rating_count_kinopoisk = reader.intField("rating_count_kinopoisk"_L1);
    details.country = reader.stringField("country"_L1);
    details.genre = reader.stringField("genre"_L1);
    details.backdrop_path = reader.stringListField("backdrop_path"_L1);
    details.duration_secs = reader.intField("duration_secs"_L1);
    details.duration = reader.stringField("duration"_L1);
    details.bitrate = reader.intField("bitrate"_L1);
    details.rating = reader.doubleField("rating"_L1);
    details.subtitles = reader.stringListField("subtitles"_L1);
    return details;
}

// Shares many keys with readVodItem but fills a different record, so a change to how such a key is
// read has to be considered in both.
VodMovieData readVodMovieData(const ObjectReader &reader)
{
    VodMovieData data;
    data.stream_id = reader.intField("stream_id"_L1);
    data.name = reader.stringField("name"_L1);
    data.title = reader.stringField("title"_L1);
    data.year = reader.stringField("year"_L1);
    data.added = reader.dateTimeField("added"_L1);
    data.category_id = reader.intField("category_id"_L1);
    data.category_ids = reader.intListField("category_ids"_L1);
    data.container_extension = reader.stringField("container_extension"_L1);
    data.custom_sid = reader.stringField("custom_sid"_L1);
    data.direct_source = reader.stringField("direct_source"_L1);
    return data;
}

} // namespace

VodItem mapVodItem(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath objectPath(path);
    VodItem record;
    readVodItem(ObjectReader(object, context, objectPath), record);
    return record;
}

QList<VodItem> mapVodItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path)
{
    return detail::mapObjects<VodItem>(objects, context, detail::JsonPath(path), &readVodItem, kVodItemKeys);
}

QList<VodItem> mapVodItemsJson(const QByteArray &body, ParseContext &context, const QString &path)
{
    return detail::mapObjectListBody<VodItem>(body, context, path, &readVodItem, kVodItemKeys);
}

VodDetails mapVodDetails(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath objectPath(path);
    return readVodDetails(ObjectReader(object, context, objectPath));
}

VodInfo mapVodInfo(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath rootPath(path);
    const ObjectReader root(object, context, rootPath);
    // Both required objects are fetched from the root before a field of either is read, so trouble
    // with movie_data itself comes up ahead of trouble inside info.
    const QJsonObject infoObject = root.requireObject("info"_L1);
    const QJsonObject movieObject = root.requireObject("movie_data"_L1);

    VodInfo result;
    // The child path is derived from the root path, so that an issue with a field is placed under
    // info and not at the top of the reply.
    const JsonPath infoPath = rootPath.member("info"_L1);
    result.info = readVodDetails(ObjectReader(infoObject, context, infoPath));
    const JsonPath moviePath = rootPath.member("movie_data"_L1);
    result.movie_data = readVodMovieData(ObjectReader(movieObject, context, moviePath));
    return result;
}

} // namespace xtreamcodes
