#include "storage/rowbuilders.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "playlist/entry.h"
#include "records/livestreamitem.h"
#include "records/series.h"
#include "records/vod.h"

namespace storage {
namespace {

std::optional<qint64> msecsOf(const std::optional<QDateTime> &time)
{
    if (!time)
        return std::nullopt;
    return time->toMSecsSinceEpoch();
}

QString compactText(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

std::optional<QString> stringArrayJson(const std::optional<QStringList> &texts)
{
    if (!texts || texts->isEmpty())
        return std::nullopt;
    QJsonArray array;
    for (const QString &text : *texts)
        array.append(QJsonValue(text));
    return compactText(QJsonDocument(array));
}

// The kind column's word for an entry kind; values outside the enum are "unknown".
QString m3uKindText(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("live");
    case 2: return QStringLiteral("movie");
    case 3: return QStringLiteral("series");
    case 4: return QStringLiteral("radio");
    default: return QStringLiteral("unknown");
    }
}

} // namespace

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item)
{
    LiveStreamRow row;
    row.stream_id = item.stream_id.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.stream_type = item.stream_type;
    row.stream_icon = item.stream_icon;
    row.epg_channel_id = item.epg_channel_id;
    row.added = msecsOf(item.added);
    row.category_id = item.category_id;
    row.category_ids_json = categoryIdsJson(item.category_ids);
    row.category_ids = item.category_ids;
    row.custom_sid = item.custom_sid;
    row.tv_archive = item.tv_archive;
    row.direct_source = item.direct_source;
    row.tv_archive_duration = item.tv_archive_duration;
    return row;
}

VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item)
{
    VodStreamRow row;
    row.stream_id = item.stream_id.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.stream_type = item.stream_type;
    row.stream_icon = item.stream_icon;
    row.rating = item.rating;
    row.rating_5based = item.rating_5based;
    row.added = msecsOf(item.added);
    row.category_id = item.category_id;
    row.category_ids_json = categoryIdsJson(item.category_ids);
    row.category_ids = item.category_ids;
    row.container_extension = item.container_extension;
    row.custom_sid = item.custom_sid;
    row.direct_source = item.direct_source;
    return row;
}

SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item)
{
    SeriesRow row;
    row.series_id = item.series_id.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.stream_type = item.stream_type;
    row.cover = item.cover;
    row.plot = item.plot;
    row.cast = item.cast;
    row.director = item.director;
    row.genre = item.genre;
    row.release_date = msecsOf(item.releaseDate);
    row.last_modified = msecsOf(item.last_modified);
    row.rating = item.rating;
    row.rating_5based = item.rating_5based;
    row.backdrop_paths_json = stringArrayJson(item.backdrop_path);
    row.youtube_trailer = item.youtube_trailer;
    row.episode_run_time = item.episode_run_time;
    row.category_id = item.category_id;
    row.category_ids = item.category_ids;
    return row;
}

M3uChannelRow toM3uChannelRow(int categoryId, int sortIndex, const playlist::Entry &entry)
{
    M3uChannelRow row;
    row.category_id = categoryId;
    row.sort_index = sortIndex;
    row.duration = entry.duration;
    row.name = entry.name;
    row.url = entry.url;
    row.kind = m3uKindText(static_cast<int>(entry.kind));
    row.season_number = entry.seasonNumber;
    row.episode_number = entry.episodeNumber;
    row.tvg_id = entry.tvgId;
    row.tvg_name = entry.tvgName;
    row.tvg_logo = entry.tvgLogo;
    row.tvg_chno = entry.tvgChno;
    row.tvg_shift = entry.tvgShift;
    row.tvg_language = entry.tvgLanguage;
    row.tvg_country = entry.tvgCountry;
    row.tvg_url = entry.tvgUrl;
    row.group_title = entry.groupTitle;
    row.ext_grp = entry.extGrp;
    row.extras_json = stringMapJson(entry.extras);
    row.http_user_agent = entry.httpUserAgent;
    row.http_referrer = entry.httpReferrer;
    row.http_cookie = entry.httpCookie;
    row.http_headers_json = stringMapJson(entry.httpHeaders);
    row.kodi_props_json = stringMapJson(entry.kodiProps);
    return row;
}

std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids)
{
    if (!ids || ids->isEmpty())
        return std::nullopt;
    QJsonArray array;
    for (const int id : *ids)
        array.append(QJsonValue(id));
    return compactText(QJsonDocument(array));
}

QString stringMapJson(const QHash<QString, QString> &map)
{
    if (map.isEmpty())
        return {};
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), QJsonValue(it.value()));
    return compactText(QJsonDocument(object));
}

} // namespace storage
