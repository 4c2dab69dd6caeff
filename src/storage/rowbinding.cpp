/*
 * Fills the positional placeholders of a write query from one row struct; preparing and executing
 * it stay with the caller. Each bind function starts at index 0 and advances it with every bound
 * value, so the order of the statements is the column order. Adding, removing or swapping one
 * shifts what lands in the columns after it, and the SQL text has to change with it. The folded
 * name is computed here from the row's name and bound last.
 */
#include "storage/rowbinding.h"

#include <QSqlQuery>

#include "storage/playlistdb.h"
#include "storage/sqlsupport.h"

namespace storage::rowbinding {
namespace {

// A missing name is folded as a null QString, so the last placeholder still gets a value.
QString foldedOf(const std::optional<QString> &name)
{
    return PlaylistDb::foldName(name.value_or(QString()));
}

} // namespace

// Binds 14 values, indexes 0 to 13. The category_ids list is not among them; only its JSON text
// is, at index 8.
void bindLiveStreamRow(QSqlQuery &q, const LiveStreamRow &r)
{
    int i = 0;
    q.bindValue(i++, r.stream_id);
    q.bindValue(i++, sql::bindable(r.num));
    q.bindValue(i++, sql::bindable(r.name));
    q.bindValue(i++, sql::bindable(r.stream_type));
    q.bindValue(i++, sql::bindable(r.stream_icon));
    q.bindValue(i++, sql::bindable(r.epg_channel_id));
    q.bindValue(i++, sql::bindable(r.added));
    q.bindValue(i++, sql::bindable(r.category_id));
    q.bindValue(i++, sql::bindable(r.category_ids_json));
    q.bindValue(i++, sql::bindable(r.custom_sid));
    q.bindValue(i++, sql::bindable(r.tv_archive));
    q.bindValue(i++, sql::bindable(r.direct_source));
    q.bindValue(i++, sql::bindable(r.tv_archive_duration));
    q.bindValue(i++, foldedOf(r.name));
}

// Binds 16 values, indexes 0 to 15, the folded name at 15.
void bindVodStreamRow(QSqlQuery &q, const VodStreamRow &r)
{
    int i = 0;
    q.bindValue(i++, r.stream_id);
    q.bindValue(i++, sql::bindable(r.num));
    q.bindValue(i++, sql::bindable(r.name));
    q.bindValue(i++, sql::bindable(r.title));
    q.bindValue(i++, sql::bindable(r.year));
    q.bindValue(i++, sql::bindable(r.stream_type));
    q.bindValue(i++, sql::bindable(r.stream_icon));
    q.bindValue(i++, sql::bindable(r.rating));
    q.bindValue(i++, sql::bindable(r.rating_5based));
    q.bindValue(i++, sql::bindable(r.added));
    q.bindValue(i++, sql::bindable(r.category_id));
    q.bindValue(i++, sql::bindable(r.category_ids_json));
    q.bindValue(i++, sql::bindable(r.container_extension));
    q.bindValue(i++, sql::bindable(r.custom_sid));
    q.bindValue(i++, sql::bindable(r.direct_source));
    q.bindValue(i++, foldedOf(r.name));
}

// Binds 20 values, indexes 0 to 19. Unlike the live and VOD rows, no JSON text of the category ids
// is bound here.
void bindSeriesRow(QSqlQuery &q, const SeriesRow &r)
{
    int i = 0;
    q.bindValue(i++, r.series_id);
    q.bindValue(i++, sql::bindable(r.num));
    q.bindValue(i++, sql::bindable(r.name));
    q.bindValue(i++, sql::bindable(r.title));
    q.bindValue(i++, sql::bindable(r.year));
    q.bindValue(i++, sql::bindable(r.stream_type));
    q.bindValue(i++, sql::bindable(r.cover));
    q.bindValue(i++, sql::bindable(r.plot));
    q.bindValue(i++, sql::bindable(r.cast));
    q.bindValue(i++, sql::bindable(r.director));
    q.bindValue(i++, sql::bindable(r.genre));
    q.bindValue(i++, sql::bindable(r.release_date));
    q.bindValue(i++, sql::bindable(r.last_modified));
    q.bindValue(i++, sql::bindable(r.rating));
    q.bindValue(i++, sql::bindable(r.rating_5based));
    q.bindValue(i++, sql::bindable(r.backdrop_paths_json));
    q.bindValue(i++, sql::bindable(r.youtube_trailer));
    q.bindValue(i++, sql::bindable(r.episode_run_time));
    q.bindValue(i++, sql::bindable(r.category_id));
    q.bindValue(i++, foldedOf(r.name));
}

// Binds 25 values, indexes 0 to 24.
void bindM3uChannelRow(QSqlQuery &q, const M3uChannelRow &r)
{
    int i = 0;
    q.bindValue(i++, sql::nonZeroOrNull(r.category_id));
    // Sort index and duration are bound as they are, so a zero, such as the index of a first
    // entry, stays a zero and does not become NULL.
    q.bindValue(i++, r.sort_index);
    q.bindValue(i++, r.duration);
    for (const QString *text : {&r.name, &r.url, &r.kind})
        q.bindValue(i++, sql::textOrNull(*text));
    q.bindValue(i++, sql::nonZeroOrNull(r.season_number));
    q.bindValue(i++, sql::nonZeroOrNull(r.episode_number));
    // These 16 texts take indexes 8 to 23; the order in the braces is the column order.
    for (const QString *text :
         {&r.tvg_id, &r.tvg_name, &r.tvg_logo, &r.tvg_chno, &r.tvg_shift, &r.tvg_language, &r.tvg_country, &r.tvg_url,
          &r.group_title, &r.ext_grp, &r.extras_json, &r.http_user_agent, &r.http_referrer, &r.http_cookie,
          &r.http_headers_json, &r.kodi_props_json}) {
        q.bindValue(i++, sql::textOrNull(*text));
    }
    q.bindValue(i++, PlaylistDb::foldName(r.name));
}

// A non-empty list wins even if it lacks the single id: {5, 7} with 9 gives {5, 7}, an empty list
// with 9 gives {9}, and an empty list with 0 gives nothing.
QList<int> linkedCategoryIds(const std::optional<QList<int>> &ids, std::optional<int> id)
{
    if (ids && !ids->isEmpty())
        return *ids;
    if (id && *id > 0)
        return {*id};
    return {};
}

} // namespace storage::rowbinding
