#pragma once

// The provider's catalogue records, shared by the mapping that fills them and
// the catalogue that stores them.

#include <optional>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace xtreamcodes {

// One element of "get_series". The release date comes from "release_date",
// "releaseDate" or "releasedate", whichever comes first.
struct SeriesItem {
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> stream_type;
    std::optional<int> series_id;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> last_modified;
    std::optional<double> rating;
    std::optional<double> rating_5based;
    std::optional<QStringList> backdrop_path;
    std::optional<QString> youtube_trailer;
    std::optional<int> episode_run_time;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;

    bool operator==(const SeriesItem &other) const = default;
};

// The "info" object of "get_series_info".
struct SeriesDetails {
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> last_modified;
    std::optional<double> rating;
    std::optional<double> rating_5based;
    std::optional<QStringList> backdrop_path;
    std::optional<QString> youtube_trailer;
    std::optional<int> episode_run_time;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;

    bool operator==(const SeriesDetails &other) const = default;
};

// One element of the "seasons" list of "get_series_info".
struct Season {
    std::optional<QDateTime> air_date;
    std::optional<int> episode_count;
    std::optional<int> id;
    std::optional<QString> name;
    std::optional<QString> overview;
    std::optional<int> season_number;
    std::optional<double> vote_average;
    std::optional<QString> cover;
    std::optional<QString> cover_big;

    bool operator==(const Season &other) const = default;
};

// An episode's "info" object.
struct EpisodeDetails {
    struct Video {
        std::optional<int> width;
        std::optional<int> height;

        bool operator==(const Video &other) const = default;
    };

    std::optional<int> tmdb_id;
    std::optional<QDateTime> releaseDate;
    std::optional<QString> plot;
    std::optional<int> duration_secs;
    std::optional<QString> duration;
    std::optional<QString> movie_image;
    std::optional<int> bitrate;
    std::optional<double> rating;
    std::optional<int> season;
    Video video;

    bool operator==(const EpisodeDetails &other) const = default;
};

// One episode of a season. `container_extension` has no default here; the
// stream URL builders turn an empty one into "mp4". `subtitles` come from the
// episode itself, not from its "info".
struct Episode {
    std::optional<int> id;
    std::optional<int> episode_num;
    std::optional<QString> title;
    std::optional<QString> container_extension;
    EpisodeDetails info;
    std::optional<QStringList> subtitles;
    std::optional<QString> custom_sid;
    std::optional<QDateTime> added;
    std::optional<int> season;
    std::optional<QString> direct_source;

    bool operator==(const Episode &other) const = default;
};

// The whole "get_series_info" answer. The mapper always sets `seasons` and
// `episodes` (possibly empty); `episodes` is keyed by the reply's season keys.
struct SeriesInfo {
    std::optional<QList<Season>> seasons;
    SeriesDetails info;
    std::optional<QHash<QString, QList<Episode>>> episodes;

    bool operator==(const SeriesInfo &other) const = default;
};

} // namespace xtreamcodes

Q_DECLARE_METATYPE(xtreamcodes::Episode)
