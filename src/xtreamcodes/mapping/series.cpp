/*
 * Maps series replies to records: the entries of a series list, single seasons and details, and
 * the nested info reply that combines seasons, details and episodes. Each read function pulls
 * members through an ObjectReader, and the order of its reads decides the order of the issues.
 * mapSeriesInfo takes the longest route, from seasons to info to episodes grouped by season key.
 * Its JSON paths are chained by pointer, so every parent path has to stay alive while a path
 * derived from it is in use.
 */
#include "xtreamcodes/mapping/series.h"

#include "xtreamcodes/mapping/objectreader.h"
#include "xtreamcodes/mapping/releasedate.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

namespace {

using detail::JsonPath;
using detail::ObjectReader;

// Every key readSeriesItem asks for by name (the release date aliases are looked up apart).
constexpr QLatin1String kSeriesItemKeys[] = {
    "num"_L1,
    "name"_L1,
    "title"_L1,
    "year"_L1,
    "stream_type"_L1,
    "series_id"_L1,
    "cover"_L1,
    "plot"_L1,
    "cast"_L1,
    "director"_L1,
    "genre"_L1,
    "last_modified"_L1,
    "rating"_L1,
    "rating_5based"_L1,
    "backdrop_path"_L1,
    "youtube_trailer"_L1,
    "episode_run_time"_L1,
    "category_id"_L1,
    "category_ids"_L1,
};

// Fills the record in place, so the list forms can read straight into an element already in the
// list. A new key read by name also belongs in kSeriesItemKeys; without that it is looked up
// separately in every object and its values are not shared.
void readSeriesItem(const ObjectReader &reader, SeriesItem &item)
{
    // The alias is chosen before any field is read, so an issue from the choice comes first, while
    // one from converting the date comes between those of genre and last_modified.
    const QJsonValue released = detail::releaseDateValue(reader);
    item.num = reader.intField("num"_L1);
    item.name = reader.stringField("name"_L1);
    item.title = reader.stringField("title"_L1);
    // The repeated reads share storage only when the reader has a member index, as in the list
    // forms. A thousand entries with the year "2020" then refer to one string. After 256 distinct
    // values under a key, further new ones are kept unshared.
    item.year = reader.repeatedStringField("year"_L1);
    item.stream_type = reader.repeatedStringField("stream_type"_L1);
    item.series_id = reader.intField("series_id"_L1);
    item.cover = reader.stringField("cover"_L1);
    item.plot = reader.stringField("plot"_L1);
    item.cast = reader.stringField("cast"_L1);
    item.director = reader.stringField("director"_L1);
    item.genre = reader.repeatedStringField("genre"_L1);
    // A bad date held by "release_date" in the object at $[3] is reported at $[3].releaseDate.
    item.releaseDate = detail::releaseDate(reader, released);
    item.last_modified = reader.dateTimeField("last_modified"_L1);
    item.rating = reader.doubleField("rating"_L1);
    item.rating_5based = reader.doubleField("rating_5based"_L1);
    item.backdrop_path = reader.stringListField("backdrop_path"_L1);
    item.youtube_trailer = reader.stringField("youtube_trailer"_L1);
    item.episode_run_time = reader.intField("episode_run_time"_L1);
    item.category_id = reader.intField("category_id"_L1);
    item.category_ids = reader.repeatedIntListField("category_ids"_L1);
}

// Reads the same members as a list entry except num, stream_type and series_id. It uses the plain
// reads throughout, since a single details object has no neighbours to share values with.
SeriesDetails readSeriesDetails(const ObjectReader &reader)
{
    const QJsonValue released = detail::releaseDateValue(reader);
    SeriesDetails details;
    details.name = reader.stringField("name"_L1);
    details.title = reader.stringField("title"_L1);
    details.year = reader.stringField("year"_L1);
    details.cover = reader.stringField("cover"_L1);
    details.plot = reader.stringField("plot"_L1);
    details.cast = reader.stringField("cast"_L1);
    details.director = reader.stringField("director"_L1);
    details.genre = reader.stringField("genre"_L1);
    details.releaseDate = detail::releaseDate(reader, released);
    details.last_modified = reader.dateTimeField("last_modified"_L1);
    details.rating = reader.doubleField("rating"_L1);
    details.rating_5based = reader.doubleField("rating_5based"_L1);
    details.backdrop_path = reader.stringListField("backdrop_path"_L1);
    details.youtube_trailer = reader.stringField("youtube_trailer"_L1);
    details.episode_run_time = reader.intField("episode_run_time"_L1);
    details.category_id = reader.intField("category_id"_L1);
    details.category_ids = reader.intListField("category_ids"_L1);
    return details;
}

// Used without a key table, so each member is looked up directly. The season_number is stored as
// read and is not matched against the keys that group the episodes.
void readSeason(const ObjectReader &reader, Season &season)
{
    season.air_date = reader.dateTimeField("air_date"_L1);
    season.episode_count = reader.intField("episode_count"_L1);
    season.id = reader.intField("id"_L1);
    season.name = reader.stringField("name"_L1);
    season.overview = reader.stringField("overview"_L1);
    season.season_number = reader.intField("season_number"_L1);
    season.vote_average = reader.doubleField("vote_average"_L1);
    season.cover = reader.stringField("cover"_L1);
    season.cover_big = reader.stringField("cover_big"_L1);
}

// An episode at `path`: its "info" shape first, then its own members and the
// details, in the order the reply's issues are expected in.
Episode readEpisode(const QJsonObject &object, ParseContext &context, const JsonPath &path)
{
    // Kept as a local for the whole function, because the info reader and videoPath both refer to
    // it.
    const JsonPath infoPath = path.member("info"_L1);
    // When no object can be had from "info", an empty one takes its place, so the field reads
    // below need no special case and simply find no members.
    const QJsonObject infoObject =
        detail::coerceObject(object.value("info"_L1), context, infoPath).value_or(QJsonObject());

    const ObjectReader reader(object, context, path);
    Episode episode;
    episode.id = reader.intField("id"_L1);
    episode.episode_num = reader.intField("episode_num"_L1);
    episode.title = reader.stringField("title"_L1);
    episode.container_extension = reader.stringField("container_extension"_L1);

    const ObjectReader info(infoObject, context, infoPath);
    EpisodeDetails &details = episode.info;
    const QJsonValue released = detail::releaseDateValue(info);
    details.tmdb_id = info.intField("tmdb_id"_L1);
    details.releaseDate = detail::releaseDate(info, released);
    details.plot = info.stringField("plot"_L1);
    details.duration_secs = info.intField("duration_secs"_L1);
    details.duration = info.stringField("duration"_L1);
    details.movie_image = info.stringField("movie_image"_L1);
    details.bitrate = info.intField("bitrate"_L1);
    details.rating = info.doubleField("rating"_L1);
    details.season = info.intField("season"_L1);
    const JsonPath videoPath = infoPath.member("video"_L1);
    // Without a video object, width and height keep the values a new Episode starts with.
    if (const auto video = detail::coerceObject(infoObject.value("video"_L1), context, videoPath)) {
        const ObjectReader videoReader(*video, context, videoPath);
        details.video.width = videoReader.intField("width"_L1);
        details.video.height = videoReader.intField("height"_L1);
    }

    episode.subtitles = reader.stringListField("subtitles"_L1);
    episode.custom_sid = reader.stringField("custom_sid"_L1);
    episode.added = reader.dateTimeField("added"_L1);
    // The episode's own season, separate from details.season, which comes from "info"; the two are
    // not compared, so they may differ.
    episode.season = reader.intField("season"_L1);
    episode.direct_source = reader.stringField("direct_source"_L1);
    return episode;
}

} // namespace

// Repeats the keys and order that releaseDateValue uses. The two lists are independent, so a
// change to one has to be made in the other.
QStringList releaseDateAliases()
{
    return {QStringLiteral("release_date"), QStringLiteral("releaseDate"), QStringLiteral("releasedate")};
}

SeriesItem mapSeriesItem(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath objectPath(path);
    SeriesItem record;
    readSeriesItem(ObjectReader(object, context, objectPath), record);
    return record;
}

QList<SeriesItem> mapSeriesItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path)
{
    // The temporary JsonPath lives until the end of the full expression, which covers the whole
    // mapping. The element paths point at it.
    return detail::mapObjects<SeriesItem>(objects, context, detail::JsonPath(path), &readSeriesItem, kSeriesItemKeys);
}

QList<SeriesItem> mapSeriesItemsJson(const QByteArray &body, ParseContext &context, const QString &path)
{
    // Takes the path as text because mapObjectListBody builds the root path itself and also needs
    // the text if it falls back to decoding the whole body.
    return detail::mapObjectListBody<SeriesItem>(body, context, path, &readSeriesItem, kSeriesItemKeys);
}

Season mapSeason(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath objectPath(path);
    Season record;
    readSeason(ObjectReader(object, context, objectPath), record);
    return record;
}

SeriesDetails mapSeriesDetails(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath objectPath(path);
    return readSeriesDetails(ObjectReader(object, context, objectPath));
}

// Issues come out in reading order: seasons, then info, then episodes. With path "$", the cover of
// the second season is at $.seasons[1].cover.
SeriesInfo mapSeriesInfo(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const JsonPath rootPath(path);
    const ObjectReader root(object, context, rootPath);

    const JsonPath seasonsPath = rootPath.member("seasons"_L1);
    const QList<QJsonObject> seasonObjects = detail::coerceObjectList(object.value("seasons"_L1), context, seasonsPath);
    QList<Season> seasons = detail::mapObjects<Season>(seasonObjects, context, seasonsPath, &readSeason);

    // Returns a plain object rather than an optional, so the details are read in every case where
    // no exception is thrown.
    const QJsonObject infoObject = root.requireObject("info"_L1);
    const JsonPath infoPath = rootPath.member("info"_L1);
    SeriesDetails info = readSeriesDetails(ObjectReader(infoObject, context, infoPath));

    QHash<QString, QList<Episode>> episodes;
    const JsonPath episodesPath = rootPath.member("episodes"_L1);
    // If "episodes" yields no object, the hash stays empty and the seasons and details are still
    // returned.
    if (const auto episodesObject = detail::coerceObject(object.value("episodes"_L1), context, episodesPath)) {
        episodes.reserve(episodesObject->size());
        // QJsonObject iterates in string order of its keys, so season "10" is visited before "2",
        // and the issues follow that order.
        for (auto it = episodesObject->constBegin(); it != episodesObject->constEnd(); ++it) {
            // seasonPath stores a pointer to this string, and it.key() returns a temporary.
            // Passing the temporary directly would leave the path dangling by the next statement.
            const QString seasonKey = it.key();
            const JsonPath seasonPath = episodesPath.member(seasonKey);
            const QList<QJsonObject> episodeObjects = detail::coerceObjectList(it.value(), context, seasonPath);
            QList<Episode> seasonEpisodes;
            seasonEpisodes.reserve(episodeObjects.size());
            for (qsizetype k = 0; k < episodeObjects.size(); ++k) {
                // For season key "1" and k = 0 under "$" this is $.episodes.1[0]. The index counts
                // within the coerced list of that season.
                const JsonPath episodePath = seasonPath.element(int(k));
                seasonEpisodes.append(readEpisode(episodeObjects.at(k), context, episodePath));
            }
            // A season whose list is empty still gets an entry, so its key stays visible to the
            // caller.
            episodes.insert(seasonKey, std::move(seasonEpisodes));
        }
    }

    SeriesInfo result;
    result.seasons = std::move(seasons);
    result.info = std::move(info);
    result.episodes = std::move(episodes);
    return result;
}

} // namespace xtreamcodes
