// Category filter, browse pages, favourites as rows, counts and content clearing.
#include "storage/playlistdb.h"

#include <cmath>
#include <optional>
#include <utility>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "logger/logger.h"
#include "storage/columnreaders.h"
#include "storage/sqlsupport.h"
#include "storage/waitinglayover.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// A page of a category is read one of two ways. Walking the table in the page's
// order and keeping the category's rows stops at the page's end, after about
// (offset + limit) * rows / size rows of the table; reading the category's links
// and sorting them costs about size rows, each some 16 times a walked row. The
// walk is taken where it is the cheaper, that is where the category holds at
// least sqrt((offset + limit) * rows / 16) rows.
constexpr int kLinkedRowCost = 16;

// Where an item's category is looked up through its links rather than its
// primary category: one template per link type, with its table alias. `walk`
// makes the content table the outer loop of the join (see kLinkedRowCost).
// The categories of a type in their order; names null: all of them, else
// those whose names are among names (sent as one JSON array, however many).
QList<CategoryRow> selectCategories(const QSqlDatabase &db, const QString &type, const QStringList *names)
{
    QList<CategoryRow> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Named rows are looked up by name: ordered through the index on the order,
    // SQLite would walk every category of the type ("+" keeps it off that index).
    query.prepare(
        QStringLiteral("SELECT id, xtream_id, type, name, sort_index FROM categories WHERE type = ?%1 "
                       "ORDER BY %2sort_index, name")
            .arg(names ? u" AND name IN (SELECT value FROM json_each(?))"_s : QString(), names ? u"+"_s : QString()));
    query.addBindValue(type);
    if (names)
        query.addBindValue(
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(*names)).toJson(QJsonDocument::Compact)));
    if (!query.exec()) {
        sql::warnFailed(names ? "categoriesNamed"_L1 : "categoriesFor"_L1, query);
        return rows;
    }
    while (sql::nextRow("selectCategories"_L1, query)) {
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

QHash<int, int> selectContentCounts(const QSqlDatabase &db, const QString &type, bool m3u);

QString categoryJoin(const char *linkType, const char *idColumn, bool walk = false)
{
    return QStringLiteral("\n            %3 content_categories cc\n"
                          "                ON cc.type = '%1' AND cc.xtream_id = %2\n"
                          "            WHERE cc.category_id = (SELECT xtream_id FROM categories "
                          "WHERE id = ?)\n        ")
        .arg(QString::fromUtf8(linkType), QString::fromUtf8(idColumn), walk ? u"CROSS JOIN"_s : u"INNER JOIN"_s);
}

// One key of a listing's order, as the ORDER BY writes it; `nullable` where
// the value may be NULL, which sorts before every other value.
struct OrderKey {
    QString expression;
    QLatin1StringView direction; // "", " ASC" or " DESC"
    bool nullable = true;

    bool descending() const { return direction == " DESC"_L1; }
};

// The order of a listing: the keys of its sort code (the same for every type
// but movies and series), then the item's id. The sort codes leave rows with
// equal keys in the engine's order, which can differ from one plan to the next
// (a walk of an index, a sort of a category's links); with the id last, every
// page of a listing, whichever way it is read, continues exactly where the one
// before it ended. The indexes of the orders end in the id too.
QList<OrderKey> orderKeys(int sort, const QString &prefix, const QString &timeExpression, const QString &idColumn)
{
    const OrderKey num{prefix + ".num"_L1, {}, true};
    const OrderKey name{prefix + ".name"_L1, {}, true};
    const OrderKey id{idColumn, {}, false};
    const QString rating = QStringLiteral("COALESCE(%1.rating, 0)").arg(prefix);
    switch (sort) {
    case 1: return {{timeExpression, " DESC"_L1, false}, num, name, id};
    case 2: return {{timeExpression, " ASC"_L1, false}, num, name, id};
    case 3: return {{rating, " DESC"_L1, false}, num, name, id};
    case 4: return {{rating, " ASC"_L1, false}, num, name, id};
    case 5: return {{name.expression, " ASC"_L1, true}, num, id};
    case 6: return {{name.expression, " DESC"_L1, true}, num, id};
    default: return {num, name, id};
    }
}

QList<OrderKey> liveOrderKeys()
{
    return orderKeys(0, u"ls"_s, {}, u"ls.stream_id"_s);
}

QList<OrderKey> movieOrderKeys(int sort)
{
    return orderKeys(sort, u"vs"_s, u"COALESCE(vs.added, 0)"_s, u"vs.stream_id"_s);
}

QList<OrderKey> seriesOrderKeys(int sort)
{
    return orderKeys(sort, u"s"_s, u"COALESCE(s.last_modified, s.release_date, 0)"_s, u"s.series_id"_s);
}

QList<OrderKey> m3uOrderKeys()
{
    return {{u"sort_index"_s, {}, false}, {u"name"_s, {}, true}, {u"id"_s, {}, false}};
}

QString orderBy(const QList<OrderKey> &keys)
{
    QString text = u" ORDER BY "_s;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += u", "_s;
        text += keys.at(i).expression + keys.at(i).direction;
    }
    return text;
}

// The rows that follow a row whose keys hold `values`, as conditions to be read
// one after the other, each in the listing's order: first the rows that share
// every key with it but the last and follow on that one, then those that share
// one key less, and so on to the rows that follow on the first key. Each
// condition is a range of the order's index, so a page read this way costs the
// same at the end of a listing as at its start. NULL sorts first: it follows
// nothing ascending and precedes nothing descending. The keys a condition holds
// equal are left out of its order, which lets the engine read the index in
// order instead of sorting what the range holds.
struct AfterCondition {
    QString text;
    QVariantList values;
    qsizetype orderFrom = 0; // the first key of the order that still varies
};

QList<AfterCondition> afterConditions(const QList<OrderKey> &keys, const QVariantList &values)
{
    QList<AfterCondition> conditions;
    for (qsizetype last = keys.size() - 1; last >= 0; --last) {
        AfterCondition same;
        for (qsizetype i = 0; i < last; ++i) {
            if (!same.text.isEmpty())
                same.text += u" AND "_s;
            if (values.at(i).isNull()) {
                same.text += keys.at(i).expression + u" IS NULL"_s;
            } else {
                same.text += keys.at(i).expression + u" = ?"_s;
                same.values << values.at(i);
            }
        }
        const auto add = [&](const QString &test, const QVariant &value, qsizetype orderFrom) {
            AfterCondition condition = same;
            if (!condition.text.isEmpty())
                condition.text += u" AND "_s;
            condition.text += keys.at(last).expression + test;
            if (value.isValid())
                condition.values << value;
            condition.orderFrom = orderFrom;
            conditions << condition;
        };
        const OrderKey &key = keys.at(last);
        const QVariant &value = values.at(last);
        if (!key.descending()) {
            if (value.isNull())
                add(u" IS NOT NULL"_s, {}, last);
            else
                add(u" > ?"_s, value, last);
        } else if (!value.isNull()) {
            add(u" < ?"_s, value, last);
            if (key.nullable)
                add(u" IS NULL"_s, {}, last + 1);
        }
    }
    return conditions;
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

const char kLiveColumns[] = "\n        SELECT ls.stream_id, ls.num, ls.name, ls.stream_type, ls.stream_icon,\n"
                            "               ls.epg_channel_id, ls.added, ls.category_id, ls.category_ids_json,\n"
                            "               ls.custom_sid, ls.tv_archive, ls.direct_source,\n"
                            "               ls.tv_archive_duration\n"
                            "        FROM live_streams ls\n    ";
const char kVodColumns[] = "\n        SELECT vs.stream_id, vs.num, vs.name, vs.title, vs.year, vs.stream_type,\n"
                           "               vs.stream_icon, vs.rating, vs.rating_5based, vs.added,\n"
                           "               vs.category_id, vs.category_ids_json, vs.container_extension,\n"
                           "               vs.custom_sid, vs.direct_source\n"
                           "        FROM vod_streams vs\n    ";
const char kSeriesColumns[] = "\n        SELECT s.series_id, s.num, s.name, s.title, s.year, s.stream_type,\n"
                              "               s.cover, s.plot, s.cast, s.director, s.genre, s.release_date,\n"
                              "               s.last_modified, s.rating, s.rating_5based, s.backdrop_paths_json,\n"
                              "               s.youtube_trailer, s.episode_run_time, s.category_id\n"
                              "        FROM series s\n    ";
const char kM3uColumns[] = "\n        SELECT id, category_id, sort_index, duration, name, url, kind,\n"
                           "               season_number, episode_number, tvg_id, tvg_name, tvg_logo,\n"
                           "               tvg_chno, tvg_shift, tvg_language, tvg_country, tvg_url,\n"
                           "               group_title, ext_grp, extras_json, http_user_agent,\n"
                           "               http_referrer, http_cookie, http_headers_json, kodi_props_json\n"
                           "        FROM m3u_channels\n    ";

QList<LiveStreamRow> readLiveRows(QSqlQuery &query)
{
    QList<LiveStreamRow> rows;
    while (sql::nextRow("readLiveRows"_L1, query)) {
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
        r.custom_sid = readOptionalText(query, 9);
        r.tv_archive = readOptionalInt(query, 10);
        r.direct_source = readOptionalText(query, 11);
        r.tv_archive_duration = readOptionalInt(query, 12);
        rows << std::move(r);
    }
    return rows;
}

QList<VodStreamRow> readVodRows(QSqlQuery &query)
{
    QList<VodStreamRow> rows;
    while (sql::nextRow("readVodRows"_L1, query)) {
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
        rows << std::move(r);
    }
    return rows;
}

QList<SeriesRow> readSeriesRows(QSqlQuery &query)
{
    QList<SeriesRow> rows;
    while (sql::nextRow("readSeriesRows"_L1, query)) {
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
        rows << std::move(r);
    }
    return rows;
}

QList<M3uChannelRow> readM3uRows(QSqlQuery &query)
{
    QList<M3uChannelRow> rows;
    while (sql::nextRow("readM3uRows"_L1, query)) {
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
             {&r.tvg_id, &r.tvg_name, &r.tvg_logo, &r.tvg_chno, &r.tvg_shift, &r.tvg_language, &r.tvg_country,
              &r.tvg_url, &r.group_title, &r.ext_grp, &r.extras_json, &r.http_user_agent, &r.http_referrer,
              &r.http_cookie, &r.http_headers_json, &r.kodi_props_json}) {
            *text = query.value(i++).toString();
        }
        rows << std::move(r);
    }
    return rows;
}

// The interface's rows; `number` is the running number, `categoryId` the
// category the page was asked for.
ContentRow m3uContentRow(const M3uChannelRow &c)
{
    ContentRow row;
    row.id = c.id;
    row.categoryId = c.category_id;
    row.type = QStringLiteral("live");
    row.xtreamId = c.id;
    row.name = c.name;
    row.url = c.url;
    row.iconUrl = c.tvg_logo;
    row.epgChannelId = c.tvg_id;
    return row;
}

ContentRow liveContentRow(const LiveStreamRow &s, int number, int categoryId)
{
    ContentRow row;
    row.id = number;
    row.categoryId = categoryId;
    row.type = QStringLiteral("live");
    row.xtreamId = s.stream_id;
    row.name = s.name.value_or(QString());
    row.iconUrl = s.stream_icon.value_or(QString());
    row.epgChannelId = s.epg_channel_id.value_or(QString());
    row.catchup = s.tv_archive && *s.tv_archive > 0;
    row.catchupDays = s.tv_archive_duration.value_or(0);
    row.directSource = s.direct_source;
    return row;
}

ContentRow movieContentRow(const VodStreamRow &s, int number, int categoryId)
{
    ContentRow row;
    row.id = number;
    row.categoryId = categoryId;
    row.type = QStringLiteral("movie");
    row.xtreamId = s.stream_id;
    row.name = s.name.value_or(QString());
    row.iconUrl = s.stream_icon.value_or(QString());
    row.containerExtension = s.container_extension.value_or(QString());
    row.rating = s.rating.value_or(0.0);
    row.added = s.added.value_or(0);
    row.directSource = s.direct_source;
    return row;
}

ContentRow seriesContentRow(const SeriesRow &s, int number, int categoryId)
{
    ContentRow row;
    row.id = number;
    row.categoryId = categoryId;
    row.type = QStringLiteral("series");
    row.xtreamId = s.series_id;
    row.seriesId = s.series_id;
    row.name = s.name.value_or(QString());
    row.iconUrl = s.cover.value_or(QString());
    row.rating = s.rating.value_or(0.0);
    row.added = s.last_modified ? *s.last_modified : s.release_date.value_or(0);
    return row;
}

// "?, ?, ?" for n bound values.
QString placeholders(qsizetype n)
{
    QString text;
    text.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i)
        text += i ? u", ?"_s : u"?"_s;
    return text;
}

// The by-id reads bind at most this many ids per statement.
constexpr qsizetype kIdChunk = 500;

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

const PlaylistDb::CategoryFilter &PlaylistDb::resolvedCategoryFilter() const
{
    if (m_categoryFilter.resolveNames) {
        // Taken out first: it runs once, whatever it reads.
        const auto resolve = std::exchange(m_categoryFilter.resolveNames, nullptr);
        resolve(*this, m_categoryFilter);
    }
    return m_categoryFilter;
}

QString PlaylistDb::linkExclusionClause(const QString &linkType, const QString &idColumn) const
{
    const CategoryFilter &f = resolvedCategoryFilter();
    if (!f.isXtreamKind || !sql::isLinkType(linkType))
        return {};
    QSet<int> excluded;
    QString section;
    if (linkType == "live"_L1) {
        excluded = f.lockedLive | f.hiddenLive;
        section = u"live"_s;
    } else if (linkType == "movie"_L1) {
        excluded = f.lockedVod | f.hiddenVod;
        section = u"vod"_s;
    } else {
        excluded = f.lockedSeries | f.hiddenSeries;
        section = u"series"_s;
    }
    // Categories the browser keys by name (no provider id) arrive as row ids,
    // as M3U groups do; their links are found through the categories table.
    const QSet<int> rows = f.lockedM3u | f.hiddenM3u;
    QStringList clauses;
    if (!excluded.isEmpty()) {
        clauses << QStringLiteral("%1 NOT IN (SELECT xtream_id FROM content_categories WHERE type = '%2' "
                                  "AND category_id IN (%3))")
                       .arg(idColumn, linkType, joinIds(excluded));
    }
    if (!rows.isEmpty()) {
        clauses << QStringLiteral("%1 NOT IN (SELECT cc.xtream_id FROM content_categories cc INNER JOIN categories c "
                                  "ON c.xtream_id = cc.category_id AND c.type = '%2' WHERE cc.type = '%3' "
                                  "AND c.id IN (%4))")
                       .arg(idColumn, section, linkType, joinIds(rows));
    }
    return clauses.join(u" AND "_s);
}

QString PlaylistDb::categoryExclusionClause(const QString &categoryColumn) const
{
    const CategoryFilter &f = resolvedCategoryFilter();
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
    if (!isOpen())
        return false;
    // Asked on every search keystroke and every step of reading the channel
    // names ahead: the statement is kept.
    const KeptStatement kindKept = keptStatement(u"SELECT value FROM meta WHERE key = 'kind'"_s);
    QSqlQuery &kind = *kindKept;
    const bool m3u = kind.exec() && sql::nextRow("isM3uPlaylist"_L1, kind) && kind.value(0).toString() == "m3u"_L1;
    return m3u;
}

// ---- categories -------------------------------------------------------------------------

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &type) const
{
    if (!isOpen())
        return {};
    return selectCategories(m_db, type, nullptr);
}

QList<CategoryRow> PlaylistDb::categoriesNamed(const QString &type, const QStringList &names) const
{
    if (!isOpen() || names.isEmpty())
        return {};
    return selectCategories(m_db, type, &names);
}

int PlaylistDb::categoryCountFor(const QString &type, int atMost) const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (atMost > 0) {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM categories WHERE type = ? LIMIT ?)"));
        query.addBindValue(type);
        query.addBindValue(atMost);
    } else {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = ?"));
        query.addBindValue(type);
    }
    if (!query.exec() || !sql::nextRow("categoryCountFor"_L1, query)) {
        sql::warnFailed("categoryCountFor"_L1, query);
        return 0;
    }
    return query.value(0).toInt();
}

PlaylistDb::CategoryList PlaylistDb::storedCategories(const QString &path, const QString &type, bool withCounts)
{
    CategoryList list;
    withReadOnlyConnection(path, u"iptv_category_list"_s, [&](const QSqlDatabase &db) {
        list.rows = selectCategories(db, type, nullptr);
        if (withCounts) {
            QSqlQuery kind(db);
            const bool m3u = kind.exec(u"SELECT value FROM meta WHERE key = 'kind'"_s)
                             && sql::nextRow("storedCategories"_L1, kind) && kind.value(0).toString() == "m3u"_L1;
            kind.finish();
            list.counts = selectContentCounts(db, type, m3u);
        }
        list.read = true;
    });
    return list;
}

// ---- typed pages -----------------------------------------------------------------------

// Whether a page of the category (a row id of categories) is read sooner by
// walking the table (see kLinkedRowCost). Counts the category's links only up
// to the size that decides, and takes the table's size from the span of its
// ids, so the answer costs little whatever the sizes. All rows (a limit of 0 or
// less) are read from the links.
bool PlaylistDb::walksCategory(const char *linkType, const QString &table, int categoryId, int offset, int limit) const
{
    if (limit <= 0)
        return false;
    // Both statements are kept: every page the grid reads on asks again.
    // Each of min and max alone is read from the end of the table's key; the
    // two in one aggregate would read every row.
    const KeptStatement spanKept = keptStatement(
        QStringLiteral("SELECT COALESCE((SELECT max(id) FROM %1) - (SELECT min(id) FROM %1) + 1, 0)").arg(table));
    QSqlQuery &span = *spanKept;
    const bool spanRead = span.exec() && sql::nextRow("walksCategory"_L1, span);
    const qint64 spanRows = spanRead ? span.value(0).toLongLong() : 0;
    span.finish();
    if (!spanRead)
        return false;
    const double walked = double(qMax(0, offset) + limit) * double(spanRows);
    const qint64 share = qint64(std::ceil(std::sqrt(walked / kLinkedRowCost)));
    if (share <= 0)
        return true;
    const KeptStatement linksKept =
        keptStatement(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM content_categories WHERE type = '%1' "
                                     "AND category_id = (SELECT xtream_id FROM categories WHERE id = ?) LIMIT ?)")
                          .arg(QString::fromUtf8(linkType)));
    QSqlQuery &links = *linksKept;
    links.bindValue(0, categoryId);
    links.bindValue(1, share);
    const bool linksRead = links.exec() && sql::nextRow("walksCategory"_L1, links);
    const qint64 linked = linksRead ? links.value(0).toLongLong() : 0;
    return linksRead && linked >= share;
}

// What tells the provider's content tables apart in a page's statement.
struct PlaylistDb::TypedPage {
    const char *columns;  // the SELECT ... FROM of the table
    const char *linkType; // its type in content_categories
    const char *table;
    const char *idColumn; // the provider's id, as the statement names it
    const char *what;     // for the warning
};

std::optional<QSqlQuery> PlaylistDb::typedPage(const TypedPage &page, const QString &order, int categoryId, int offset,
                                               int limit) const
{
    if (!isOpen())
        return std::nullopt;
    const QString idColumn = QString::fromLatin1(page.idColumn);
    QString statement = QString::fromLatin1(page.columns);
    if (categoryId > 0)
        statement +=
            categoryJoin(page.linkType, page.idColumn,
                         walksCategory(page.linkType, QString::fromLatin1(page.table), categoryId, offset, limit));
    else
        appendCondition(statement, u" WHERE "_s, linkExclusionClause(QString::fromLatin1(page.linkType), idColumn));
    statement += order;
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed(QLatin1StringView(page.what), query);
        return std::nullopt;
    }
    return query;
}

QList<LiveStreamRow> PlaylistDb::liveStreamsFor(int categoryId, int offset, int limit) const
{
    static const TypedPage page{kLiveColumns, "live", "live_streams", "ls.stream_id", "liveStreamsFor"};
    std::optional<QSqlQuery> query = typedPage(page, orderBy(liveOrderKeys()), categoryId, offset, limit);
    return query ? readLiveRows(*query) : QList<LiveStreamRow>{};
}

QList<VodStreamRow> PlaylistDb::vodStreamsFor(int categoryId, int sort, int offset, int limit) const
{
    static const TypedPage page{kVodColumns, "movie", "vod_streams", "vs.stream_id", "vodStreamsFor"};
    std::optional<QSqlQuery> query = typedPage(page, orderBy(movieOrderKeys(sort)), categoryId, offset, limit);
    return query ? readVodRows(*query) : QList<VodStreamRow>{};
}

QList<SeriesRow> PlaylistDb::seriesFor(int categoryId, int sort, int offset, int limit) const
{
    static const TypedPage page{kSeriesColumns, "series", "series", "s.series_id", "seriesFor"};
    std::optional<QSqlQuery> query = typedPage(page, orderBy(seriesOrderKeys(sort)), categoryId, offset, limit);
    return query ? readSeriesRows(*query) : QList<SeriesRow>{};
}

QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int offset, int limit) const
{
    QList<M3uChannelRow> rows;
    if (!isOpen())
        return rows;
    QString statement = QString::fromLatin1(kM3uColumns);
    if (categoryId > 0)
        statement += QStringLiteral(" WHERE category_id = ?");
    else
        appendCondition(statement, u" WHERE "_s, categoryExclusionClause(u"category_id"_s));
    statement += orderBy(m3uOrderKeys());
    appendPaging(statement, limit);

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    bindPage(query, categoryId, offset, limit);
    if (!query.exec()) {
        sql::warnFailed("m3uChannelsFor"_L1, query);
        return rows;
    }
    return readM3uRows(query);
}

// ---- content rows -------------------------------------------------------------------------

QList<ContentRow> PlaylistDb::contentFor(int categoryId, const QString &type, int sort, int offset, int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen())
        return rows;

    // A page deep in a listing read with OFFSET reads every row before it.
    // The row just before the page is found on the order's index alone, which
    // holds the ids, and the page is read on from it by key.
    if (offset > 0 && limit > 0) {
        const char *linkType = type == "live"_L1 ? "live" : type == "movie"_L1 ? "movie" : "series";
        const QString table = type == "live"_L1    ? u"live_streams"_s
                              : type == "movie"_L1 ? u"vod_streams"_s
                                                   : u"series"_s;
        const bool walk = categoryId > 0 && !isM3uPlaylist() && walksCategory(linkType, table, categoryId, offset, 1);
        const QString statement = contentOrderStatement(categoryId, type, sort, walk);
        if (!statement.isEmpty()) {
            QSqlQuery before(m_db);
            before.setForwardOnly(true);
            before.prepare(statement + u" LIMIT 1 OFFSET ?"_s);
            if (categoryId > 0)
                before.addBindValue(categoryId);
            before.addBindValue(offset - 1);
            if (before.exec()) {
                // Nothing stands before the page: nothing stands in it either.
                if (!sql::nextRow("contentFor"_L1, before))
                    return rows;
                const std::optional<QList<ContentRow>> page =
                    contentAfter(categoryId, type, sort, before.value(0).toInt(), limit, offset + 1);
                if (page)
                    return *page;
            } else {
                sql::warnFailed("contentFor"_L1, before);
            }
        }
    }

    if (isM3uPlaylist()) {
        const QList<M3uChannelRow> channels = m3uChannelsFor(categoryId, offset, limit);
        rows.reserve(channels.size());
        for (const M3uChannelRow &c : channels)
            rows << m3uContentRow(c);
        return rows;
    }

    const auto number = [offset](qsizetype index) { return static_cast<int>(offset + index + 1); };
    if (type == "live"_L1) {
        const QList<LiveStreamRow> items = liveStreamsFor(categoryId, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i)
            rows << liveContentRow(items.at(i), number(i), categoryId);
    } else if (type == "movie"_L1) {
        const QList<VodStreamRow> items = vodStreamsFor(categoryId, sort, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i)
            rows << movieContentRow(items.at(i), number(i), categoryId);
    } else if (type == "series"_L1) {
        const QList<SeriesRow> items = seriesFor(categoryId, sort, offset, limit);
        for (qsizetype i = 0; i < items.size(); ++i)
            rows << seriesContentRow(items.at(i), number(i), categoryId);
    }
    return rows;
}

QString PlaylistDb::contentOrderStatement(int categoryId, const QString &type, int sort, bool walk) const
{
    QString statement;
    if (isM3uPlaylist()) {
        statement = QStringLiteral("SELECT id FROM m3u_channels");
        if (categoryId > 0)
            statement += QStringLiteral(" WHERE category_id = ?");
        else
            appendCondition(statement, u" WHERE "_s, categoryExclusionClause(u"category_id"_s));
        statement += orderBy(m3uOrderKeys());
    } else if (type == "live"_L1) {
        statement = QStringLiteral("SELECT ls.stream_id FROM live_streams ls");
        if (categoryId > 0)
            statement += categoryJoin("live", "ls.stream_id", walk);
        else
            appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"live"_s, u"ls.stream_id"_s));
        statement += orderBy(liveOrderKeys());
    } else if (type == "movie"_L1) {
        statement = QStringLiteral("SELECT vs.stream_id FROM vod_streams vs");
        if (categoryId > 0)
            statement += categoryJoin("movie", "vs.stream_id", walk);
        else
            appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"movie"_s, u"vs.stream_id"_s));
        statement += orderBy(movieOrderKeys(sort));
    } else if (type == "series"_L1) {
        statement = QStringLiteral("SELECT s.series_id FROM series s");
        if (categoryId > 0)
            statement += categoryJoin("series", "s.series_id", walk);
        else
            appendCondition(statement, u" WHERE "_s, linkExclusionClause(u"series"_s, u"s.series_id"_s));
        statement += orderBy(seriesOrderKeys(sort));
    }
    return statement;
}

// A deep page through OFFSET steps over every row before it, and an order
// without an index sorts the whole category for each page. A caller that pages
// through a large category reads the order once and then each page by its ids.
QList<int> PlaylistDb::contentOrderFor(int categoryId, const QString &type, int sort) const
{
    QList<int> ids;
    if (!isOpen())
        return ids;
    const QString statement = contentOrderStatement(categoryId, type, sort, false);
    if (statement.isEmpty())
        return ids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(statement);
    if (categoryId > 0)
        query.addBindValue(categoryId);
    if (!query.exec()) {
        sql::warnFailed("contentOrderFor"_L1, query);
        return ids;
    }
    while (sql::nextRow("contentOrderFor"_L1, query))
        ids << query.value(0).toInt();
    return ids;
}

QList<ContentRow> PlaylistDb::contentForIds(int categoryId, const QString &type, const QList<int> &ids,
                                            int firstNumber) const
{
    QList<ContentRow> rows;
    if (!isOpen() || ids.isEmpty())
        return rows;
    const bool m3u = isM3uPlaylist();
    const char *columns = nullptr;
    QString idColumn;
    if (m3u) {
        columns = kM3uColumns;
        idColumn = u"id"_s;
    } else if (type == "live"_L1) {
        columns = kLiveColumns;
        idColumn = u"ls.stream_id"_s;
    } else if (type == "movie"_L1) {
        columns = kVodColumns;
        idColumn = u"vs.stream_id"_s;
    } else if (type == "series"_L1) {
        columns = kSeriesColumns;
        idColumn = u"s.series_id"_s;
    } else {
        return rows;
    }

    QHash<int, ContentRow> found;
    for (qsizetype from = 0; from < ids.size(); from += kIdChunk) {
        const QList<int> chunk = ids.mid(from, kIdChunk);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QString::fromLatin1(columns)
                      + QStringLiteral(" WHERE %1 IN (%2)").arg(idColumn, placeholders(chunk.size())));
        for (const int id : chunk)
            query.addBindValue(id);
        if (!query.exec()) {
            sql::warnFailed("contentForIds"_L1, query);
            return {};
        }
        // Running numbers are set below, in the order asked for.
        if (m3u) {
            for (const M3uChannelRow &c : readM3uRows(query))
                found.insert(c.id, m3uContentRow(c));
        } else if (type == "live"_L1) {
            for (const LiveStreamRow &r : readLiveRows(query))
                found.insert(r.stream_id, liveContentRow(r, 0, categoryId));
        } else if (type == "movie"_L1) {
            for (const VodStreamRow &r : readVodRows(query))
                found.insert(r.stream_id, movieContentRow(r, 0, categoryId));
        } else {
            for (const SeriesRow &r : readSeriesRows(query))
                found.insert(r.series_id, seriesContentRow(r, 0, categoryId));
        }
    }
    rows.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto at = found.constFind(ids.at(i));
        if (at == found.constEnd())
            continue;
        ContentRow row = *at;
        if (!m3u)
            row.id = firstNumber + static_cast<int>(i);
        rows << row;
    }
    return rows;
}

QList<ContentRow> PlaylistDb::channelsForRowIds(const QList<int> &rowIds, int firstNumber) const
{
    // An M3U channel's id is its row id already.
    if (!isOpen() || rowIds.isEmpty() || isM3uPlaylist())
        return contentForIds(-1, u"live"_s, rowIds, firstNumber);
    QHash<int, int> streamIds;
    for (qsizetype from = 0; from < rowIds.size(); from += kIdChunk) {
        const QList<int> chunk = rowIds.mid(from, kIdChunk);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(u"SELECT id, stream_id FROM live_streams WHERE id IN (%1)"_s.arg(placeholders(chunk.size())));
        for (const int id : chunk)
            query.addBindValue(id);
        if (!query.exec()) {
            sql::warnFailed("channelsForRowIds"_L1, query);
            return {};
        }
        while (sql::nextRow("channelsForRowIds"_L1, query))
            streamIds.insert(query.value(0).toInt(), query.value(1).toInt());
    }
    // A row gone since stands as an id nothing has, so the rows after it keep
    // their numbers.
    QList<int> ids;
    ids.reserve(rowIds.size());
    for (const int id : rowIds)
        ids << streamIds.value(id, 0);
    return contentForIds(-1, u"live"_s, ids, firstNumber);
}

QList<ContentRow> PlaylistDb::channelsForRowIds(const QList<int> &rowIds, const QList<int> &numbers) const
{
    QList<ContentRow> rows = channelsForRowIds(rowIds, 1);
    // Where a channel has gone, which number each row stands for is not known;
    // the caller sees the short list. An M3U channel's number is its row id.
    if (rows.size() != rowIds.size() || numbers.size() != rowIds.size() || isM3uPlaylist())
        return rows;
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].id = numbers.at(i);
    return rows;
}

std::optional<QList<ContentRow>> PlaylistDb::contentAfter(int categoryId, const QString &type, int sort, int afterId,
                                                          int limit, int firstNumber) const
{
    QList<ContentRow> rows;
    if (!isOpen() || limit <= 0)
        return rows;
    const bool m3u = isM3uPlaylist();
    const char *columns = nullptr;
    const char *linkType = nullptr;
    QString table;
    QString idColumn;
    QList<OrderKey> keys;
    if (m3u) {
        columns = kM3uColumns;
        table = u"m3u_channels"_s;
        idColumn = u"id"_s;
        keys = m3uOrderKeys();
    } else if (type == "live"_L1) {
        columns = kLiveColumns;
        linkType = "live";
        table = u"live_streams"_s;
        idColumn = u"ls.stream_id"_s;
        keys = liveOrderKeys();
    } else if (type == "movie"_L1) {
        columns = kVodColumns;
        linkType = "movie";
        table = u"vod_streams"_s;
        idColumn = u"vs.stream_id"_s;
        keys = movieOrderKeys(sort);
    } else if (type == "series"_L1) {
        columns = kSeriesColumns;
        linkType = "series";
        table = u"series"_s;
        idColumn = u"s.series_id"_s;
        keys = seriesOrderKeys(sort);
    } else {
        return rows;
    }
    // The table as the statements name it, with the alias the keys use.
    const QString from = m3u ? table : table + u' ' + idColumn.section(u'.', 0, 0);

    // Where the row read last stands in the order. A row that left the
    // catalogue since has no place any more.
    // The statements of a page are kept: a grid reads on page after page with
    // the same few, and preparing them anew cost about as much as running them.
    QStringList keyColumns;
    for (const OrderKey &key : std::as_const(keys))
        keyColumns << key.expression;
    const KeptStatement anchorKept =
        keptStatement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(keyColumns.join(u", "_s), from, idColumn));
    QSqlQuery &anchor = *anchorKept;
    anchor.bindValue(0, afterId);
    if (!anchor.exec()) {
        sql::warnFailed("contentAfter"_L1, anchor);
        return std::nullopt;
    }
    if (!sql::nextRow("contentAfter"_L1, anchor))
        return std::nullopt;
    QVariantList values;
    for (qsizetype i = 0; i < keys.size(); ++i)
        values << anchor.value(int(i));
    anchor.finish();

    // The listing's statement as contentFor writes it, up to its order. The
    // walk of the order's index is weighed for one page from the start.
    QString base = QString::fromLatin1(columns);
    QString exclusion;
    if (m3u && categoryId > 0) {
        base += QStringLiteral(" WHERE category_id = ?");
    } else if (categoryId > 0) {
        base += categoryJoin(linkType, idColumn.toLatin1().constData(),
                             walksCategory(linkType, table, categoryId, 0, limit));
    } else {
        exclusion = m3u ? categoryExclusionClause(u"category_id"_s)
                        : linkExclusionClause(QString::fromLatin1(linkType), idColumn);
        appendCondition(base, u" WHERE "_s, exclusion);
    }
    const bool hasWhere = categoryId > 0 || !exclusion.isEmpty();

    for (const AfterCondition &condition : afterConditions(keys, values)) {
        if (rows.size() >= limit)
            break;
        const KeptStatement queryKept = keptStatement(base + (hasWhere ? u" AND ("_s : u" WHERE ("_s) + condition.text
                                                      + u')' + orderBy(keys.mid(condition.orderFrom)) + u" LIMIT ?"_s);
        QSqlQuery &query = *queryKept;
        int bound = 0;
        if (categoryId > 0)
            query.bindValue(bound++, categoryId);
        for (const QVariant &value : condition.values)
            query.bindValue(bound++, value);
        query.bindValue(bound, limit - int(rows.size()));
        if (!query.exec()) {
            sql::warnFailed("contentAfter"_L1, query);
            return std::nullopt;
        }
        const auto number = [&] { return firstNumber + int(rows.size()); };
        if (m3u) {
            for (const M3uChannelRow &c : readM3uRows(query))
                rows << m3uContentRow(c);
        } else if (type == "live"_L1) {
            for (const LiveStreamRow &r : readLiveRows(query))
                rows << liveContentRow(r, number(), categoryId);
        } else if (type == "movie"_L1) {
            for (const VodStreamRow &r : readVodRows(query))
                rows << movieContentRow(r, number(), categoryId);
        } else {
            for (const SeriesRow &r : readSeriesRows(query))
                rows << seriesContentRow(r, number(), categoryId);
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

    const QString categoryType = QStringLiteral("(CASE %1").arg(u"f.type"_s)
                                 + QStringLiteral(" WHEN '%1' THEN '%2'").arg(u"movie"_s, u"vod"_s)
                                 + QStringLiteral(" ELSE %1 END)").arg(u"f.type"_s);
    const QString categoryName =
        QStringLiteral("(SELECT cat.name FROM content_categories cc\n"
                       "                INNER JOIN categories cat\n"
                       "                    ON cat.xtream_id = cc.category_id\n"
                       "                       AND cat.type = %1\n"
                       "                WHERE cc.type = f.type AND cc.xtream_id = f.xtream_id\n"
                       "                LIMIT 1)")
            .arg(categoryType);
    QString filter;
    appendCondition(filter, u" AND "_s, linkExclusionClause(type, u"f.xtream_id"_s));
    // Added within one millisecond, the later addition (the higher id) comes first.
    const QString conditions = filter + QStringLiteral(" ORDER BY f.added_at DESC, f.id DESC");

    // The category names come from the catalogue's content: where a damaged
    // page makes them unreadable, the favourites are listed without them. The
    // filter stays (a locked category's favourites stay hidden); where it
    // cannot be applied either, nothing is listed.
    for (const QString &name : {categoryName, u"''"_s}) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT f.type, f.xtream_id, f.name, f.icon_url, f.url, f.added_at, %1 AS cat_name "
                           "FROM favorites f WHERE f.type = ?")
                .arg(name)
            + conditions);
        query.addBindValue(type);
        rows.clear();
        if (query.exec()) {
            while (sql::nextRow("favoritesFor"_L1, query)) {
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
        }
        if (query.lastError().type() == QSqlError::NoError)
            break;
        sql::warnFailed("favoritesFor"_L1, query);
        rows.clear();
    }
    // A favourite that waits for the file is listed as the file will list it:
    // the same category name, the same filter.
    layover::favorites(waitingChanges(), type, rows, [&](const ContentRow &row) -> std::optional<QString> {
        for (const QString &name : {categoryName, u"''"_s}) {
            QSqlQuery query(m_db);
            query.prepare(
                QStringLiteral("SELECT %1 FROM (SELECT ? AS type, ? AS xtream_id) f WHERE f.type = ?").arg(name)
                + filter);
            query.addBindValue(row.type);
            query.addBindValue(row.xtreamId);
            query.addBindValue(row.type);
            if (query.exec()) {
                if (!query.next())
                    return std::nullopt; // left out by the filter
                return query.value(0).toString();
            }
            sql::warnFailed("favoritesFor"_L1, query);
        }
        return std::nullopt;
    });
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
            statement += QStringLiteral(" INNER JOIN content_categories cc ON cc.type = '%1' AND "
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
    return sql::nextRow("contentCountFor"_L1, query) ? query.value(0).toInt() : 0;
}

QHash<int, int> PlaylistDb::categoryContentCountsFor(const QString &type) const
{
    if (!isOpen())
        return {};
    return selectContentCounts(m_db, type, isM3uPlaylist());
}

namespace {

QHash<int, int> selectContentCounts(const QSqlDatabase &db, const QString &type, bool m3u)
{
    QHash<int, int> counts;
    if (type.isEmpty())
        return counts;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (m3u) {
        if (!query.exec(QStringLiteral("SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id"))) {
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
        query.prepare(QStringLiteral("SELECT c.id, COUNT(*) FROM content_categories cc INNER JOIN categories c   "
                                     "ON c.xtream_id = cc.category_id AND c.type = ? WHERE cc.type = ? GROUP BY c.id"));
        query.addBindValue(type);
        query.addBindValue(linkType);
        if (!query.exec()) {
            sql::warnFailed("categoryContentCountsFor"_L1, query);
            return counts;
        }
    }
    while (sql::nextRow("selectContentCounts"_L1, query))
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

} // namespace

// ---- clearing -------------------------------------------------------------------------------

QStringList PlaylistDb::keysResetWithContent(bool includeGuide)
{
    QStringList keys = {u"last_full_sync_at"_s};
    if (includeGuide) {
        keys << u"epg_status"_s << u"epg_content_hash"_s << u"epg_content_length"_s << u"epg_last_updated_at"_s
             << u"epg_last_error"_s << u"epg_source_signature"_s;
    }
    return keys;
}

bool PlaylistDb::clearContent(bool includeGuide)
{
    if (!isOpen())
        return false;
    if (!m_db.transaction()) {
        WriteFailure::note(m_db.lastError());
        return false;
    }
    QStringList tables = {u"content_categories"_s, u"live_streams"_s, u"vod_streams"_s, u"series"_s,
                          u"m3u_channels"_s,       u"categories"_s};
    if (includeGuide)
        tables << u"epg_programmes"_s;
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            sql::logCritical(
                QStringLiteral("clear failed table=\"%1\" error=\"%2\"").arg(table, query.lastError().text()), query);
            m_db.rollback();
            return false;
        }
    }
    // Emptied content must not keep a sync time or a guide status that claims
    // otherwise: a failed reset undoes the whole clearing.
    bool reset = true;
    for (const QString &key : keysResetWithContent(includeGuide))
        reset = storeMeta(key, QString()) && reset;
    if (!reset) {
        m_db.rollback();
        return false;
    }
    return sql::commitOrRollback(m_db, "clearContent"_L1);
}

} // namespace storage
