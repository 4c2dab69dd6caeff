/*
 * Holds what a provider says about films: a flat record for a film in the list, and a two-part
 * record for the answer about a single film. Each value is an optional, so one left out stays
 * distinct from zero or an empty string, and readers must test it before dereferencing. Equality
 * is memberwise throughout, so a field added later joins the comparison by itself.
 */
#pragma once

// The provider's catalogue records, shared by the mapping that fills them and
// the catalogue that stores them.

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace xtreamcodes {

// One element of "get_vod_streams". `custom_sid` is text.
struct VodItem {
    std::optional<int> stream_id;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> stream_type;
    std::optional<QString> stream_icon;
    std::optional<double> rating;
    std::optional<double> rating_5based;
    std::optional<QDateTime> added;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;
    std::optional<QString> container_extension;
    std::optional<QString> custom_sid;
    std::optional<QString> direct_source;

    // Unset equals only unset: a rating missing on one side and 0.0 on the other makes two items
    // differ. Lists compare in order, so category_ids {3, 5} and {5, 3} differ too.
    bool operator==(const VodItem &other) const = default;
};

// The "info" object of "get_vod_info".
struct VodDetails {
    std::optional<QString> kinopoisk_url;
    std::optional<int> tmdb_id;
    std::optional<QString> name;
    std::optional<QString> o_name;
    std::optional<QString> cover_big;
    std::optional<QString> movie_image;
    std::optional<QDateTime> releaseDate;
    std::optional<int> episode_run_time;
    std::optional<QString> youtube_trailer;
    std::optional<QString> director;
    std::optional<QString> actors;
    std::optional<QString> cast;
    std::optional<QString> description;
    std::optional<QString> plot;
    std::optional<QString> age;
    std::optional<QString> mpaa_rating;
    std::optional<int> rating_count_kinopoisk;
    std::optional<QString> country;
    std::optional<QString> genre;
    std::optional<QStringList> backdrop_path;
    // Nothing here derives this from `duration` or the reverse, so either may be set without the
    // other.
    std::optional<int> duration_secs;
    std::optional<QString> duration;
    std::optional<int> bitrate;
    std::optional<double> rating;
    std::optional<QStringList> subtitles;

    bool operator==(const VodDetails &other) const = default;
};

// The "movie_data" object of "get_vod_info".
struct VodMovieData {
    std::optional<int> stream_id;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QDateTime> added;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids;
    std::optional<QString> container_extension;
    std::optional<QString> custom_sid;
    std::optional<QString> direct_source;

    bool operator==(const VodMovieData &other) const = default;
};

// The whole "get_vod_info" answer; a missing half leaves its members unset.
struct VodInfo {
    // Held by value, not as an optional: an answer without "info" and one whose "info" sets no
    // field look the same here.
    VodDetails info;
    VodMovieData movie_data;

    bool operator==(const VodInfo &other) const = default;
};

} // namespace xtreamcodes
