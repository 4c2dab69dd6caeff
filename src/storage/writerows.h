#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QtGlobal>

namespace storage {

// The write rows of the four content tables. Members carry their column's name
// and sit in the column order of the table's INSERT; an absent optional member is
// written as SQL NULL. The page queries read rows back into the same records.

struct LiveStreamRow {
    int stream_id = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> stream_type;
    std::optional<QString> stream_icon;
    std::optional<QString> epg_channel_id;
    std::optional<qint64> added;
    std::optional<int> category_id;
    std::optional<QString> category_ids_json;
    std::optional<QList<int>> category_ids; // no column: the category links
    std::optional<QString> custom_sid;
    std::optional<int> tv_archive;
    std::optional<QString> direct_source;
    std::optional<int> tv_archive_duration;
};

struct VodStreamRow {
    int stream_id = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> stream_type;
    std::optional<QString> stream_icon;
    std::optional<double> rating;
    std::optional<double> rating_5based;
    std::optional<qint64> added;
    std::optional<int> category_id;
    std::optional<QString> category_ids_json;
    std::optional<QList<int>> category_ids; // no column: the category links
    std::optional<QString> container_extension;
    std::optional<QString> custom_sid;
    std::optional<QString> direct_source;
};

struct SeriesRow {
    int series_id = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> stream_type;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<qint64> release_date;
    std::optional<qint64> last_modified;
    std::optional<double> rating;
    std::optional<double> rating_5based;
    std::optional<QString> backdrop_paths_json;
    std::optional<QString> youtube_trailer;
    std::optional<int> episode_run_time;
    std::optional<int> category_id;
    std::optional<QList<int>> category_ids; // no column: the category links
};

// One M3U entry. Every member is plain: the writer stores an empty text and a
// zero category, season or episode number as NULL, and a row read back gets 0 or
// empty text for NULL. `id` is the row id of a channel read back, 0 for writing.
struct M3uChannelRow {
    int id = 0;
    int category_id = 0;
    int sort_index = 0;
    double duration = -1.0;
    QString name;
    QString url;
    QString kind;
    int season_number = 0;
    int episode_number = 0;
    QString tvg_id;
    QString tvg_name;
    QString tvg_logo;
    QString tvg_chno;
    QString tvg_shift;
    QString tvg_language;
    QString tvg_country;
    QString tvg_url;
    QString group_title;
    QString ext_grp;
    QString extras_json;
    QString http_user_agent;
    QString http_referrer;
    QString http_cookie;
    QString http_headers_json;
    QString kodi_props_json;
};

} // namespace storage
