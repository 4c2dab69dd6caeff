// Category filter, browse pages, favourites as rows, counts and content clearing.
#include "storage/playlistdb.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "logger/logger.h"
#include "storage/columnreaders.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Where an item's category is looked up through its links rather than its
// primary category: one template per link type, with its table alias.
QString categoryJoin(const char *linkType, const char *idColumn)
{
    return QStringLiteral("\n            INNER JOIN content_categories cc\n"
                          "                ON cc.type = '%1' AND cc.xtream_id = %2\n"
                          "            WHERE cc.category_id = (SELECT xtream_id FROM categories "
                          "WHERE id = ?)\n        ")
        .arg(QString::fromUtf8(linkType), QString::fromUtf8(idColumn));
}

// ORDER BY of the movie and series pages. `prefix` is the table alias; the
// time expression differs between the two tables.
QString sortOrder(int sort, const QString &prefix, const QString &timeExpression)
{
    switch (sort) {
    case 1:
        return QStringLiteral(" ORDER BY %1 DESC, %2.num, %2.name").arg(timeExpression, prefix);
    case 2:
        return QStringLiteral(" ORDER BY %1 ASC, %2.num, %2.name").arg(timeExpression, prefix);
    case 3:
        return QStringLiteral(" ORDER BY COALESCE(%1.rating, 0) DESC, %1.num, %1.name").arg(prefix);
    case 4:
        return QStringLiteral(" ORDER BY COALESCE(%1.rating, 0) ASC, %1.num, %1.name").arg(prefix);
    case 5:
        return QStringLiteral(" ORDER BY %1.name ASC, %1.num").arg(prefix);
    case 6:
        return QStringLiteral(" ORDER BY %1.name DESC, %1.num").arg(prefix);
    default:
        return QStringLiteral(" ORDER BY %1.num, %1.name").arg(prefix);
    }
}

void appendPaging(QString &statement, int limit)
{
    if (limit > 0)
        statement += QStringLiteral(" LIMIT ? OFFSET ?");
}

void bindPage(QSqlQuery &query, int categoryId, int offset, int limit)
{
    if (categoryId > 0)
        query.addBindValue(categoryId);
    if (limit > 0) {
        query.addBindValue(limit);
        query.addBindValue(qMax(offset, 0));
    }
}

void appendCondition(QString &statement, const QString &joiner, const QString &clause)
{
    if (!clause.isEmpty())
        statement += joiner + clause;
}

} // namespace

// ---- category filter ---------------------------------------------------------------

QString PlaylistDb::joinIds(const QSet<int> &ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const int id : ids)
        texts << QString::number(id);
    return texts.join(u',');
}

QString PlaylistDb::linkExclusionClause(const QString &linkType, const QString &idColumn) const
{
    const CategoryFilter &f = m_categoryFilter;
    if (!f.isXtreamKind || !sql::isLinkType(linkType))
        return {};
    QSet<int> excluded;
    if (linkType == "live"_L1)
        excluded = f.lockedLive | f.hiddenLive;
    else if (linkType == "movie"_L1)
        excluded = f.lockedVod | f.hiddenVod;
    else
        excluded = f.lockedSeries | f.hiddenSeries;
    if (excluded.isEmpty())
        return {};
    return QStringLiteral("%1 NOT IN (SELECT xtream_id FROM content_categories WHERE type = '%2' "
                          "AND category_id IN (%3))")
        .arg(idColumn, linkType, joinIds(excluded));
}

QString PlaylistDb::categoryExclusionClause(const QString &categoryColumn) const
{
    const CategoryFilter &f = m_categoryFilter;
    if (f.isXtreamKind)
        return {};
    const QSet<int> excluded = f.lockedM3u | f.hiddenM3u;
    if (excluded.isEmpty())
        return {};
    // NOT IN yields no true result for NULL, so while a locked or hidden group is in
    // force, channels without a group are left out of the listings and the search too.
    return QStringLiteral("%1 NOT IN (%2)").arg(categoryColumn, joinIds(excluded));
}

bool PlaylistDb::isM3uPlaylist() const
{
    return meta(QStringLiteral("kind")) == "m3u"_L1;
}

// ---- categories -------------------------------------------------------------------------

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &type) const
{
    QList<CategoryRow> rows;
    if (!isOpen())
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, xtream_id, type, name, sort_index FROM categories "
                                 "WHERE type = ? ORDER BY sort_index, name"));
    query.addBindValue(type);
    if (!query.exec()) {
        sql::warnFailed("categoriesFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        CategoryRow row;
        row.id = query.value(0).toInt();
        row.xtreamId = query.value(1).toInt();
        row.type = query.value(2).toString();
        row.name = query.value(3).toString();
        row.sortIndex = query.value(4).toInt();
        rows << row;
    }
    return rows;
}

// ---- typed pages -----------------------------------------------------------------------

QList<LiveStreamRow> PlaylistDb::liveStreamsFor(int categoryId, int offset, int limit) const
{
    QList<LiveStreamRow> rows;
    if (!isOpen())
        return rows;
    QString statement = QStringLiteral(
        "\n        SELECT ls.stream_id, ls.num, ls.name, ls.stream_type, ls.stream_icon,\n"
        "               ls.epg_channel_id, ls.added, ls.category_id, ls.category_ids_json,\n"
        "               ls.custom_sid, ls.tv_archive, ls.direct_source,\n"
        "               ls.tv_archive_duration\n"
        "        FROM live_streams ls\n    ");
    if (categoryId > 0)
        statement += categoryJoin("live", "ls.stream_id");
    else
        appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"live"_s, u"ls.stream_id"_s));
    statement += QStringLiteral(" ORDER BY ls.num, ls.name");
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed("liveStreamsFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        LiveStreamRow r;
        r.stream_id = query.value(0).toInt();
        r.num = readOptionalInt(query, 1);
        r.name = readOptionalText(query, 2);
        r.stream_type = readOptionalText(query, 3);
        r.stream_icon = readOptionalText(query, 4);
        r.epg_channel_id = readOptionalText(query, 5);
        r.added = readOptionalInt64(query, 6);
        r.category_id = readOptionalInt(query, 7);
        r.category_ids_json = readOptionalText(query, 8);
        r.custom_sid = readOptionalInt(query, 9);
        r.tv_archive = readOptionalInt(query, 10);
        r.direct_source = readOptionalText(query, 11);
        r.tv_archive_duration = readOptionalInt(query, 12);
        rows << r;
    }
    return rows;
}

QList<VodStreamRow> PlaylistDb::vodStreamsFor(int categoryId, int sort, int offset,
                                              int limit) const
{
    QList<VodStreamRow> rows;
    if (!isOpen())
        return rows;
    QString statement = QStringLiteral(
        "\n        SELECT vs.stream_id, vs.num, vs.name, vs.title, vs.year, vs.stream_type,\n"
        "               vs.stream_icon, vs.rating, vs.rating_5based, vs.added,\n"
        "               vs.category_id, vs.category_ids_json, vs.container_extension,\n"
        "               vs.custom_sid, vs.direct_source\n"
        "        FROM vod_streams vs\n    ");
    if (categoryId > 0)
        statement += categoryJoin("movie", "vs.stream_id");
    else
        appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"movie"_s, u"vs.stream_id"_s));
    statement += sortOrder(sort, u"vs"_s, u"COALESCE(vs.added, 0)"_s);
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed("vodStreamsFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        VodStreamRow r;
        r.stream_id = query.value(0).toInt();
        r.num = readOptionalInt(query, 1);
        r.name = readOptionalText(query, 2);
        r.title = readOptionalText(query, 3);
        r.year = readOptionalText(query, 4);
        r.stream_type = readOptionalText(query, 5);
        r.stream_icon = readOptionalText(query, 6);
        r.rating = readOptionalDouble(query, 7);
        r.rating_5based = readOptionalDouble(query, 8);
        r.added = readOptionalInt64(query, 9);
        r.category_id = readOptionalInt(query, 10);
        r.category_ids_json = readOptionalText(query, 11);
        r.container_extension = readOptionalText(query, 12);
        r.custom_sid = readOptionalText(query, 13);
        r.direct_source = readOptionalText(query, 14);
        rows << r;
    }
    return rows;
}

QList<SeriesRow> PlaylistDb::seriesFor(int categoryId, int sort, int offset, int limit) const
{
    QList<SeriesRow> rows;
    if (!isOpen())
        return rows;
    QString statement = QStringLiteral(
        "\n        SELECT s.series_id, s.num, s.name, s.title, s.year, s.stream_type,\n"
        "               s.cover, s.plot, s.cast, s.director, s.genre, s.release_date,\n"
        "               s.last_modified, s.rating, s.rating_5based, s.backdrop_paths_json,\n"
        "               s.youtube_trailer, s.episode_run_time, s.category_id\n"
        "        FROM series s\n    ");
    if (categoryId > 0)
        statement += categoryJoin("series", "s.series_id");
    else
        appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"series"_s, u"s.series_id"_s));
    statement += sortOrder(sort, u"s"_s, u"COALESCE(s.last_modified, s.release_date, 0)"_s);
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed("seriesFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        SeriesRow r;
        r.series_id = query.value(0).toInt();
        r.num = readOptionalInt(query, 1);
        r.name = readOptionalText(query, 2);
        r.title = readOptionalText(query, 3);
        r.year = readOptionalText(query, 4);
        r.stream_type = readOptionalText(query, 5);
        r.cover = readOptionalText(query, 6);
        r.plot = readOptionalText(query, 7);
        r.cast = readOptionalText(query, 8);
        r.director = readOptionalText(query, 9);
        r.genre = readOptionalText(query, 10);
        r.release_date = readOptionalInt64(query, 11);
        r.last_modified = readOptionalInt64(query, 12);
        r.rating = readOptionalDouble(query, 13);
        r.rating_5based = readOptionalDouble(query, 14);
        r.backdrop_paths_json = readOptionalText(query, 15);
        r.youtube_trailer = readOptionalText(query, 16);
        r.episode_run_time = readOptionalInt(query, 17);
        r.category_id = readOptionalInt(query, 18);
        rows << r;
    }
    return rows;
}

QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int offset, int limit) const
{
    QList<M3uChannelRow> rows;
    if (!isOpen())
        return rows;
    QString statement = QStringLiteral(
        "\n        SELECT id, category_id, sort_index, duration, name, url, kind,\n"
        "               season_number, episode_number, tvg_id, tvg_name, tvg_logo,\n"
        "               tvg_chno, tvg_shift, tvg_language, tvg_country, tvg_url,\n"
        "               group_title, ext_grp, extras_json, http_user_agent,\n"
        "               http_referrer, http_cookie, http_headers_json, kodi_props_json\n"
        "        FROM m3u_channels\n    ");
    if (categoryId > 0)
        statement += QStringLiteral(" WHERE category_id = ?");
    else
        appendCondition(statement, u" WHERE "_s, categoryExclusionClause(u"category_id"_s));
    statement += QStringLiteral(" ORDER BY sort_index, name");
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed("m3uChannelsFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        M3uChannelRow r;
        int i = 0;
        r.id = query.value(i++).toInt();
        r.category_id = query.value(i++).toInt();
        r.sort_index = query.value(i++).toInt();
        r.duration = query.value(i++).toDouble();
        for (QString *text : {&r.name, &r.url, &r.kind})
            *text = query.value(i++).toString();
        r.season_number = query.value(i++).toInt();
        r.episode_number = query.value(i++).toInt();
        for (QString *text :
             {&r.tvg_id, &r.tvg_name, &r.tvg_logo, &r.tvg_chno, &r.tvg_shift, &r.tvg_language,
              &r.tvg_country, &r.tvg_url, &r.group_title, &r.ext_grp, &r.extras_json,
              &r.http_user_agent, &r.http_referrer, &r.http_cookie, &r.http_headers_json,
              &r.kodi_props_json}) {
            *text = query.value(i++).toString();
        }
        rows << r;
    }
    return rows;
}

// ---- content rows -------------------------------------------------------------------------

QList<ContentRow> PlaylistDb::contentFor(int categoryId, const QString &type, int sort,
                                         int offset, int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen())
        return rows;

    if (isM3uPlaylist()) {
        const QList<M3uChannelRow> channels = m3uChannelsFor(categoryId, offset, limit);
        rows.reserve(channels.size());
        for (const M3uChannelRow &c : channels) {
            ContentRow row;
            row.id = c.id;
            row.categoryId = c.category_id;
            row.type = QStringLiteral("live");
            row.xtreamId = c.id;
            row.name = c.name;
            row.url = c.url;
            row.iconUrl = c.tvg_logo;
            row.epgChannelId = c.tvg_id;
            rows << row;
        }
        return rows;
    }

    auto base = [&](qsizetype index, const char *rowType) {
        ContentRow row;
        row.id = static_cast<int>(offset + index + 1);
        row.categoryId = categoryId;
        row.type = QString::fromLatin1(rowType);
        return row;
    };

    if (type == "live"_L1) {
        const QList<LiveStreamRow> items = liveStreamsFor(categoryId, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const LiveStreamRow &s = items.at(i);
            ContentRow row = base(i, "live");
            row.xtreamId = s.stream_id;
            row.name = s.name.value_or(QString());
            row.iconUrl = s.stream_icon.value_or(QString());
            row.epgChannelId = s.epg_channel_id.value_or(QString());
            row.catchup = s.tv_archive && *s.tv_archive > 0;
            row.catchupDays = s.tv_archive_duration.value_or(0);
            row.directSource = s.direct_source;
            rows << row;
        }
    } else if (type == "movie"_L1) {
        const QList<VodStreamRow> items = vodStreamsFor(categoryId, sort, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const VodStreamRow &s = items.at(i);
            ContentRow row = base(i, "movie");
            row.xtreamId = s.stream_id;
            row.name = s.name.value_or(QString());
            row.iconUrl = s.stream_icon.value_or(QString());
            row.containerExtension = s.container_extension.value_or(QString());
            row.rating = s.rating.value_or(0.0);
            row.added = s.added.value_or(0);
            row.directSource = s.direct_source;
            rows << row;
        }
    } else if (type == "series"_L1) {
        const QList<SeriesRow> items = seriesFor(categoryId, sort, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const SeriesRow &s = items.at(i);
            ContentRow row = base(i, "series");
            row.xtreamId = s.series_id;
            row.seriesId = s.series_id;
            row.name = s.name.value_or(QString());
            row.iconUrl = s.cover.value_or(QString());
            row.rating = s.rating.value_or(0.0);
            row.added = s.last_modified ? *s.last_modified : s.release_date.value_or(0);
            rows << row;
        }
    }
    return rows;
}

QList<ContentRow> PlaylistDb::favoritesFor(const QString &type) const
{
    QList<ContentRow> rows;
    // Only the three known words reach the statement text; no other type can
    // have favourites (the table's CHECK constraint), so nothing is lost.
    if (!isOpen() || !sql::isLinkType(type))
        return rows;

    const QString categoryType =
        QStringLiteral("(CASE %1").arg(u"f.type"_s)
        + QStringLiteral(" WHEN '%1' THEN '%2'").arg(u"movie"_s, u"vod"_s)
        + QStringLiteral(" ELSE %1 END)").arg(u"f.type"_s);
    QString statement =
        QStringLiteral("\n        SELECT f.type, f.xtream_id, f.name, f.icon_url, f.url, f.added_at,\n"
                       "            (SELECT cat.name FROM content_categories cc\n"
                       "                INNER JOIN categories cat\n"
                       "                    ON cat.xtream_id = cc.category_id\n"
                       "                       AND cat.type = %1\n"
                       "                WHERE cc.type = f.type AND cc.xtream_id = f.xtream_id\n"
                       "                LIMIT 1) AS cat_name\n"
                       "        FROM favorites f\n"
                       "        WHERE f.type = ?\n    ")
            .arg(categoryType);
    appendCondition(statement, u" AND "_s, linkExclusionClause(type, u"f.xtream_id"_s));
    statement += QStringLiteral(" ORDER BY f.added_at DESC");

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    query.addBindValue(type);
    if (!query.exec()) {
        sql::warnFailed("favoritesFor"_L1, query);
        return rows;
    }
    while (query.next()) {
        ContentRow row;
        row.id = static_cast<int>(rows.size()) + 1;
        row.type = query.value(0).toString();
        row.xtreamId = query.value(1).toInt();
        row.seriesId = row.type == "series"_L1 ? row.xtreamId : 0;
        row.name = query.value(2).toString();
        row.iconUrl = query.value(3).toString();
        row.url = query.value(4).toString();
        row.added = query.value(5).toLongLong();
        row.categoryName = query.value(6).toString();
        rows << row;
    }
    return rows;
}

// ---- counts -------------------------------------------------------------------------------

int PlaylistDb::contentCountFor(int categoryId, const QString &type) const
{
    if (!isOpen())
        return 0;
    QString statement;
    if (isM3uPlaylist()) {
        statement = QStringLiteral("SELECT COUNT(*) FROM m3u_channels");
        if (categoryId > 0)
            statement += QStringLiteral(" WHERE category_id = ?");
        else
            appendCondition(statement, u" WHERE "_s, categoryExclusionClause(u"category_id"_s));
    } else {
        QString table;
        QString idColumn;
        if (type == "live"_L1) {
            table = u"live_streams ls"_s;
            idColumn = u"ls.stream_id"_s;
        } else if (type == "movie"_L1) {
            table = u"vod_streams vs"_s;
            idColumn = u"vs.stream_id"_s;
        } else if (type == "series"_L1) {
            table = u"series s"_s;
            idColumn = u"s.series_id"_s;
        } else {
            return 0;
        }
        statement = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
        if (categoryId > 0) {
            statement += QStringLiteral(
                             " INNER JOIN content_categories cc ON cc.type = '%1' AND "
                             "cc.xtream_id = %2 WHERE cc.category_id = (SELECT xtream_id FROM "
                             "categories WHERE id = ?)")
                             .arg(type, idColumn);
        } else {
            appendCondition(statement, u" WHERE "_s, linkExclusionClause(type, idColumn));
        }
    }

    QSqlQuery query(m_db);
    query.prepare(statement);
    if (categoryId > 0)
        query.addBindValue(categoryId);
    if (!query.exec()) {
        sql::warnFailed("contentCountFor"_L1, query);
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

QHash<int, int> PlaylistDb::categoryContentCountsFor(const QString &type) const
{
    QHash<int, int> counts;
    if (!isOpen() || type.isEmpty())
        return counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (isM3uPlaylist()) {
        if (!query.exec(QStringLiteral(
                "SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id"))) {
            sql::warnFailed("categoryContentCountsFor(m3u)"_L1, query);
            return counts;
        }
    } else {
        QString linkType;
        if (type == "live"_L1)
            linkType = u"live"_s;
        else if (type == "vod"_L1)
            linkType = u"movie"_s;
        else if (type == "series"_L1)
            linkType = u"series"_s;
        else
            return counts;
        query.prepare(QStringLiteral(
            "SELECT c.id, COUNT(*) FROM content_categories cc INNER JOIN categories c   "
            "ON c.xtream_id = cc.category_id AND c.type = ? WHERE cc.type = ? GROUP BY c.id"));
        query.addBindValue(type);
        query.addBindValue(linkType);
        if (!query.exec()) {
            sql::warnFailed("categoryContentCountsFor"_L1, query);
            return counts;
        }
    }
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

// ---- clearing -------------------------------------------------------------------------------

bool PlaylistDb::clearContent(bool includeGuide)
{
    if (!isOpen() || !m_db.transaction())
        return false;
    QStringList tables = {u"content_categories"_s, u"live_streams"_s, u"vod_streams"_s,
                          u"series"_s,             u"m3u_channels"_s, u"categories"_s};
    if (includeGuide)
        tables << u"epg_programmes"_s;
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            qCCritical(logger::lcDatabase).noquote()
                << QStringLiteral("clear failed table=\"%1\" error=\"%2\"")
                       .arg(table, query.lastError().text());
            m_db.rollback();
            return false;
        }
    }
    // Emptied content must not keep a sync time or a guide status that claims
    // otherwise: a failed reset undoes the whole clearing.
    bool reset = setMeta(u"last_full_sync_at"_s, QString());
    if (includeGuide) {
        for (const char *key : {"epg_status", "epg_content_hash", "epg_content_length",
                                "epg_last_updated_at", "epg_last_error", "epg_source_signature"}) {
            reset = setMeta(QString::fromLatin1(key), QString()) && reset;
        }
    }
    if (!reset) {
        m_db.rollback();
        return false;
    }
    return sql::commitOrRollback(m_db, "clearContent"_L1);
}

} // namespace storage
