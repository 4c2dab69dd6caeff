/*
 * Turns catalogue items and playlist entries into the row structs that are bound for writing. On
 * the way capText shortens long texts, dropOversizedJson leaves out JSON that is too long, times
 * become milliseconds since the epoch, and lists and maps become compact JSON. Both kinds of size
 * limit report through logCap, whose counter is shared by the whole process. M3uChannelRowBuilder
 * also remembers the last JSON made for each of three maps, so it pays to use one builder for a
 * run of entries.
 */
#include "storage/rowbuilders.h"

#include <atomic>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "logger/logger.h"
#include "playlist/entry.h"
#include "records/livestreamitem.h"
#include "records/series.h"
#include "records/vod.h"

namespace storage {
namespace {

// The count is from 1970 in UTC, so the stored number does not depend on the time zone the
// QDateTime carries. An absent time stays absent rather than becoming 0.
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

// An absent list and an empty one both give no text, not "[]".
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
    // The cases repeat the numeric values of the entry kind, which build casts to int. Renumbering
    // that enum would change the stored words without a compile error.
    switch (kind) {
    case 1: return QStringLiteral("live");
    case 2: return QStringLiteral("movie");
    case 3: return QStringLiteral("series");
    case 4: return QStringLiteral("radio");
    default: return QStringLiteral("unknown");
    }
}

// A provider that sends one oversized field usually sends thousands: the first
// few are logged, then one line says that more follow unlogged.
constexpr int kLoggedCaps = 10;
// Not reset anywhere, so the allowance of log lines covers the life of the process, not one
// import. It is atomic so that concurrent callers each draw a different number.
std::atomic<int> g_capsLogged{0};

void logCap(const char *field, qsizetype length, int limit)
{
    // fetch_add returns the value before the increment: calls that see 0 to 9 log their field, the
    // one that sees 10 logs the closing notice, and 11 onwards are silent. Relaxed order is enough
    // because no other data depends on the counter.
    const int seen = g_capsLogged.fetch_add(1, std::memory_order_relaxed);
    if (seen < kLoggedCaps) {
        qCWarning(logger::lcDatabase).noquote() << QStringLiteral("oversized text cut field=%1 length=%2 limit=%3")
                                                       .arg(QLatin1String(field))
                                                       .arg(length)
                                                       .arg(limit);
    } else if (seen == kLoggedCaps) {
        qCWarning(logger::lcDatabase).noquote() << QStringLiteral("further oversized texts are cut without a log line");
    }
}

// A JSON text cannot be cut: one that long is left out.
std::optional<QString> dropOversizedJson(std::optional<QString> json, const char *field)
{
    if (json && json->size() > kMaxLongTextChars) {
        logCap(field, json->size(), kMaxLongTextChars);
        return std::nullopt;
    }
    return json;
}

// For members that are plain strings, an empty text stands for the dropped JSON; bindM3uChannelRow
// then binds it as NULL.
QString dropOversizedJson(QString json, const char *field)
{
    if (json.size() > kMaxLongTextChars) {
        logCap(field, json.size(), kMaxLongTextChars);
        return {};
    }
    return json;
}

} // namespace

QString cutText(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    // The limit counts UTF-16 units, and a character outside the basic plane takes two. If the
    // last kept unit is the first half of such a pair, it is dropped too: four letters and one
    // emoji are 6 units, and a limit of 5 keeps only the 4 letters. The test for keep > 0 stops a
    // limit of 0 from reading index -1.
    qsizetype keep = limit;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

// The size is tested here as well as in cutText, so that only a text that is really cut uses up a
// log line.
QString capText(const QString &text, int limit, const char *field)
{
    if (text.size() <= limit)
        return text;
    logCap(field, text.size(), limit);
    return cutText(text, limit);
}

// Absent stays absent and a present empty text stays present, so the two remain distinct in the
// row. The dereferenced value selects the plain QString overload above.
std::optional<QString> capText(const std::optional<QString> &text, int limit, const char *field)
{
    if (!text)
        return std::nullopt;
    return capText(*text, limit, field);
}

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item)
{
    LiveStreamRow row;
    // The row's id is not optional: a missing id becomes 0 and can no longer be told from a 0 that
    // was sent.
    row.stream_id = item.stream_id.value_or(0);
    row.num = item.num;
    row.name = capText(item.name, kMaxNameChars, "name");
    row.stream_type = capText(item.stream_type, kMaxNameChars, "stream_type");
    row.stream_icon = capText(item.stream_icon, kMaxUrlChars, "stream_icon");
    row.epg_channel_id = capText(item.epg_channel_id, kMaxNameChars, "epg_channel_id");
    row.added = msecsOf(item.added);
    row.category_id = item.category_id;
    // The category ids are kept in two forms: the JSON text is what bindLiveStreamRow binds, while
    // the list keeps the ids as numbers for linking the item to its categories.
    row.category_ids_json = categoryIdsJson(item.category_ids);
    row.category_ids = item.category_ids;
    row.custom_sid = item.custom_sid;
    row.tv_archive = item.tv_archive;
    row.direct_source = capText(item.direct_source, kMaxUrlChars, "direct_source");
    row.tv_archive_duration = item.tv_archive_duration;
    return row;
}

// Works like toLiveStreamRow: short labels are held to the name limit and addresses to the URL
// limit, while numbers are copied unchanged.
VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item)
{
    VodStreamRow row;
    row.stream_id = item.stream_id.value_or(0);
    row.num = item.num;
    row.name = capText(item.name, kMaxNameChars, "name");
    row.title = capText(item.title, kMaxNameChars, "title");
    row.year = capText(item.year, kMaxNameChars, "year");
    row.stream_type = capText(item.stream_type, kMaxNameChars, "stream_type");
    row.stream_icon = capText(item.stream_icon, kMaxUrlChars, "stream_icon");
    row.rating = item.rating;
    row.rating_5based = item.rating_5based;
    row.added = msecsOf(item.added);
    row.category_id = item.category_id;
    row.category_ids_json = categoryIdsJson(item.category_ids);
    row.category_ids = item.category_ids;
    row.container_extension = capText(item.container_extension, kMaxNameChars, "container_extension");
    row.custom_sid = capText(item.custom_sid, kMaxNameChars, "custom_sid");
    row.direct_source = capText(item.direct_source, kMaxUrlChars, "direct_source");
    return row;
}

SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item)
{
    SeriesRow row;
    row.series_id = item.series_id.value_or(0);
    row.num = item.num;
    row.name = capText(item.name, kMaxNameChars, "name");
    row.title = capText(item.title, kMaxNameChars, "title");
    row.year = capText(item.year, kMaxNameChars, "year");
    row.stream_type = capText(item.stream_type, kMaxNameChars, "stream_type");
    row.cover = capText(item.cover, kMaxUrlChars, "cover");
    // The descriptive texts, from plot to genre, get the long text limit, since the name limit is
    // meant for short labels.
    row.plot = capText(item.plot, kMaxLongTextChars, "plot");
    row.cast = capText(item.cast, kMaxLongTextChars, "cast");
    row.director = capText(item.director, kMaxLongTextChars, "director");
    row.genre = capText(item.genre, kMaxLongTextChars, "genre");
    row.release_date = msecsOf(item.releaseDate);
    row.last_modified = msecsOf(item.last_modified);
    row.rating = item.rating;
    row.rating_5based = item.rating_5based;
    // The image list is turned into JSON first and measured afterwards, so the limit applies to
    // the whole text with its quotes and commas. Past the limit the member is left without a
    // value.
    row.backdrop_paths_json = dropOversizedJson(stringArrayJson(item.backdrop_path), "backdrop_path");
    row.youtube_trailer = capText(item.youtube_trailer, kMaxUrlChars, "youtube_trailer");
    row.episode_run_time = item.episode_run_time;
    row.category_id = item.category_id;
    row.category_ids = item.category_ids;
    return row;
}

// Each call makes a fresh builder, so no JSON is reused between entries. Code that converts many
// entries should keep one M3uChannelRowBuilder and call build on it.
M3uChannelRow toM3uChannelRow(int categoryId, int sortIndex, const playlist::Entry &entry)
{
    return M3uChannelRowBuilder().build(categoryId, sortIndex, entry);
}

// Changes the builder's remembered maps, so one builder must not be used by two threads at once.
M3uChannelRow M3uChannelRowBuilder::build(int categoryId, int sortIndex, const playlist::Entry &entry)
{
    M3uChannelRow row;
    row.category_id = categoryId;
    row.sort_index = sortIndex;
    const playlist::EntryDetails &details = entry.details();
    row.duration = entry.duration;
    row.name = capText(entry.name(), kMaxNameChars, "name");
    row.url = capText(entry.url(), kMaxUrlChars, "url");
    row.kind = m3uKindText(static_cast<int>(entry.kind));
    row.season_number = entry.seasonNumber;
    row.episode_number = entry.episodeNumber;
    row.tvg_id = capText(entry.tvgId(), kMaxNameChars, "tvg_id");
    row.tvg_name = capText(entry.tvgName(), kMaxNameChars, "tvg_name");
    row.tvg_logo = capText(entry.tvgLogo(), kMaxUrlChars, "tvg_logo");
    row.tvg_chno = capText(entry.tvgChno(), kMaxNameChars, "tvg_chno");
    row.tvg_shift = capText(details.tvgShift, kMaxNameChars, "tvg_shift");
    row.tvg_language = capText(details.tvgLanguage, kMaxNameChars, "tvg_language");
    row.tvg_country = capText(details.tvgCountry, kMaxNameChars, "tvg_country");
    row.tvg_url = capText(details.tvgUrl, kMaxUrlChars, "tvg_url");
    row.group_title = capText(entry.groupTitle, kMaxNameChars, "group_title");
    row.ext_grp = capText(details.extGrp, kMaxNameChars, "ext_grp");
    // The three maps have separate memories; with a shared one, each call would overwrite what the
    // previous one left. dropOversizedJson takes its text by value, so dropping it leaves the
    // remembered JSON intact for the next entry.
    row.extras_json = dropOversizedJson(jsonOf(m_extras, entry.extras), "extras");
    row.http_user_agent = capText(details.httpUserAgent, kMaxNameChars, "http_user_agent");
    row.http_referrer = capText(details.httpReferrer, kMaxUrlChars, "http_referrer");
    row.http_cookie = capText(details.httpCookie, kMaxUrlChars, "http_cookie");
    row.http_headers_json = dropOversizedJson(jsonOf(m_httpHeaders, details.httpHeaders), "http_headers");
    row.kodi_props_json = dropOversizedJson(jsonOf(m_kodiProps, details.kodiProps), "kodi_props");
    return row;
}

// Remembers only the latest map: the sequence A, A, B, A is converted three times. The returned
// reference points into the slot, and its text changes when a later call brings a different map.
const QString &M3uChannelRowBuilder::jsonOf(MapText &last, const QHash<QString, QString> &map)
{
    // Maps the parser shares compare equal at once, without reading their pairs.
    if (!last.made || last.map != map) {
        last.map = map;
        last.json = stringMapJson(map);
        last.made = true;
    }
    return last.json;
}

// The ids 3 and 7 give "[3,7]"; an absent or empty list gives no value.
std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids)
{
    if (!ids || ids->isEmpty())
        return std::nullopt;
    QJsonArray array;
    for (const int id : *ids)
        array.append(QJsonValue(id));
    return compactText(QJsonDocument(array));
}

// An empty map gives an empty string rather than "{}", which lets the M3U binding store NULL.
// QJsonObject orders its keys, so the text does not follow the changing iteration order of the
// hash.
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
