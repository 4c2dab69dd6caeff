// M3U import: the whole M3U catalogue replaced in one transaction, with group
// categories, live favourites re-pointed by URL and the change lists by URL and
// group name. Also the plain append of ready channel rows.
#include "storage/syncworker.h"

#include <algorithm>
#include <utility>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include "logger/logger.h"
#include "storage/categoryrow.h"
#include "storage/rowbinding.h"
#include "storage/rowbuilders.h"
#include "storage/schema.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

using ChannelMap = QHash<QString, std::pair<QString, QString>>; // URL to (name, group)

constexpr int kChannelReportInterval = 50;
constexpr int kManyCategories = 80;
constexpr int kCategoryReports = 40;

const char kChannelInsert[] = "INSERT INTO m3u_channels (category_id, sort_index, duration, name, url, kind, "
                              "season_number, episode_number, tvg_id, tvg_name, tvg_logo, tvg_chno, tvg_shift, "
                              "tvg_language, tvg_country, tvg_url, group_title, ext_grp, extras_json, "
                              "http_user_agent, http_referrer, http_cookie, http_headers_json, kodi_props_json, "
                              "folded_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?)";

// Tables the import empties, children before parents.
const char *const kWipedTables[] = {"content_categories", "live_streams", "vod_streams", "series",
                                    "m3u_channels",       "categories"};

// Two live favourites of one URL would both take the new row's id, which the
// unique (type, xtream_id) forbids: the re-pointing would fail as a whole and
// every favourite would keep a stale id. Only the newest of each such URL stays.
const char kFavoriteDedupe[] = R"(
                DELETE FROM favorites
                 WHERE type = 'live' AND url <> ''
                   AND EXISTS (SELECT 1 FROM m3u_channels c
                                WHERE c.url = favorites.url)
                   AND EXISTS (SELECT 1 FROM favorites newer
                                WHERE newer.type = 'live' AND newer.url = favorites.url
                                  AND (newer.added_at > favorites.added_at
                                       OR (newer.added_at = favorites.added_at
                                           AND newer.id > favorites.id)))
            )";

const char kFavoriteRemap[] = R"(
                UPDATE favorites
                   SET xtream_id = (SELECT c.id FROM m3u_channels c
                                     WHERE c.url = favorites.url)
                 WHERE type = 'live' AND url <> ''
                   AND EXISTS (SELECT 1 FROM m3u_channels c
                                WHERE c.url = favorites.url)
            )";

QString groupKeyOf(const playlist::Entry &entry)
{
    // Cut as the channel row's group is, so the category and its channels agree.
    return entry.groupTitle.isEmpty() ? QString::fromLatin1(kUncategorizedGroup)
                                      : capText(entry.groupTitle, kMaxNameChars, "group_title");
}

void logWarning(const QString &message)
{
    qCWarning(logger::lcDatabase).noquote() << message;
}

ChannelMap readStoredChannels(const QSqlDatabase &db)
{
    ChannelMap channels;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT url, name, group_title FROM m3u_channels"_s)) {
        logWarning(QStringLiteral("m3u identity read failed error=\"%1\"").arg(query.lastError().text()));
        return channels;
    }
    while (query.next()) {
        const QString url = query.value(0).toString().trimmed();
        if (url.isEmpty())
            continue;
        QString name = query.value(1).toString().trimmed();
        if (name.isEmpty())
            name = url;
        channels.insert(url, {name, query.value(2).toString().trimmed()});
    }
    return channels;
}

QSet<QString> readStoredLiveCategories(const QSqlDatabase &db)
{
    QSet<QString> names;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(u"SELECT name FROM categories WHERE type = ?"_s);
    query.addBindValue(u"live"_s);
    if (!query.exec()) {
        logWarning(QStringLiteral("category read failed error=\"%1\"").arg(query.lastError().text()));
        return names;
    }
    while (query.next()) {
        const QString name = query.value(0).toString().trimmed();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

int channelReportInterval(int total)
{
    return total >= sql::kLargeListRows ? total / 100 : kChannelReportInterval;
}

// What the entries bring, by the keys the change lists compare: the channels
// by URL and the groups, in the order they first appear.
struct ImportedItems {
    // The index of the entry that stands for each URL (of a URL given twice,
    // the later entry), sorted by URL. A map of URLs to names and groups
    // would take about as much memory again as the entries' own texts, on
    // top of them, at the moment the import needs the most.
    struct Channel {
        QString url;
        qsizetype entry;
    };
    QList<Channel> channels;
    QStringList groupOrder;
    QSet<QString> groups;

    bool hasUrl(const QString &url) const
    {
        const auto found =
            std::lower_bound(channels.cbegin(), channels.cend(), url,
                             [](const Channel &channel, const QString &key) { return channel.url < key; });
        return found != channels.cend() && found->url == url;
    }
};

ImportedItems importedItemsOf(const QList<playlist::Entry> &entries)
{
    ImportedItems items;
    items.channels.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const playlist::Entry &entry = entries.at(i);
        QString url = capText(entry.url.trimmed(), kMaxUrlChars, "url");
        if (url.isEmpty())
            continue;
        items.channels.append({std::move(url), i});
        const QString group = groupKeyOf(entry);
        if (!items.groups.contains(group)) {
            items.groups.insert(group);
            items.groupOrder.append(group);
        }
    }
    // Equal URLs in entry order, so the last of each run is the later entry;
    // a sort that keeps order by itself would take a buffer of half the list.
    std::sort(items.channels.begin(), items.channels.end(),
              [](const ImportedItems::Channel &a, const ImportedItems::Channel &b) {
                  const int order = a.url.compare(b.url);
                  return order < 0 || (order == 0 && a.entry < b.entry);
              });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < items.channels.size(); ++i) {
        if (i + 1 < items.channels.size() && items.channels.at(i + 1).url == items.channels.at(i).url)
            continue;
        if (kept != i)
            items.channels[kept] = std::move(items.channels[i]);
        ++kept;
    }
    items.channels.resize(kept);
    return items;
}

// The channel of an entry as the change lists show it: its name (its URL when
// it has none) and its group.
SyncChangeEntry changeEntryOf(const playlist::Entry &entry, const QString &url)
{
    QString name = capText(entry.name, kMaxNameChars, "name").trimmed();
    if (name.isEmpty())
        name = url;
    return {name, groupKeyOf(entry)};
}

// The channels added and removed: the stored ones against the imported ones,
// by URL, each list sorted by name.
SyncTypeDiff channelChanges(const ChannelMap &before, const ImportedItems &items, const QList<playlist::Entry> &entries)
{
    SyncTypeDiff diff;
    qsizetype added = 0;
    for (const ImportedItems::Channel &channel : items.channels)
        added += before.contains(channel.url) ? 0 : 1;
    diff.added.reserve(added);
    for (const ImportedItems::Channel &channel : items.channels) {
        if (!before.contains(channel.url))
            diff.added.append(changeEntryOf(entries.at(channel.entry), channel.url));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!items.hasUrl(it.key()))
            diff.removed.append({it.value().first, it.value().second});
    }
    sortChangeEntries(diff.added);
    sortChangeEntries(diff.removed);
    return diff;
}

// The change lists of the import: the stored channels and categories against
// the imported ones.
void fillChanges(M3uImportResult &result, const ChannelMap &beforeChannels, const QSet<QString> &beforeCategories,
                 const ImportedItems &items, const QList<playlist::Entry> &entries)
{
    SyncTypeDiff channels = channelChanges(beforeChannels, items, entries);
    SyncTypeDiff categories = buildChangeEntries(beforeCategories, items.groups);
    result.channelsAdded = std::move(channels.added);
    result.channelsRemoved = std::move(channels.removed);
    result.categoriesAdded = std::move(categories.added);
    result.categoriesRemoved = std::move(categories.removed);
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 "
                          "categoriesRemoved=%4")
               .arg(result.channelsAdded.size())
               .arg(result.channelsRemoved.size())
               .arg(result.categoriesAdded.size())
               .arg(result.categoriesRemoved.size());
}

bool wipeCatalogue(const QSqlDatabase &db)
{
    QSqlQuery wipe(db);
    for (const char *table : kWipedTables) {
        const QString name = QString::fromLatin1(table);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(name))) {
            sql::logCritical(
                QStringLiteral("wipe failed table=\"%1\" error=\"%2\"").arg(name, wipe.lastError().text()));
            return false;
        }
    }
    return true;
}

// The wipe emptied every content table: each search index follows.
bool refreshSearchIndexes(QSqlDatabase &db)
{
    for (const char *table : schema::kFoldedTables) {
        if (!searchindex::refresh(db, QString::fromLatin1(table)))
            return false;
    }
    return true;
}

// Live favourites follow their URL to the new rows. A failure here is logged
// and leaves the favourites as they were; the import goes on.
void repointLiveFavorites(const QSqlDatabase &db)
{
    QSqlQuery favorites(db);
    if (!favorites.exec(QString::fromLatin1(kFavoriteDedupe))) {
        logWarning(QStringLiteral("favorites dedupe failed error=\"%1\"").arg(favorites.lastError().text()));
    }
    if (!favorites.exec(QString::fromLatin1(kFavoriteRemap))) {
        logWarning(QStringLiteral("favorites remap failed error=\"%1\"").arg(favorites.lastError().text()));
    }
    if (!favorites.exec(u"DELETE FROM favorites WHERE type = 'live' AND url = ''"_s)) {
        logWarning(QStringLiteral("favorites legacy prune failed error=\"%1\"").arg(favorites.lastError().text()));
    }
}

} // namespace

M3uImportResult SyncWorker::runImportM3u(const QList<playlist::Entry> &entries)
{
    M3uImportResult result;
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("importing m3u channels count=%1").arg(entries.size());
    if (!ensureOpen())
        return result;
    QSqlDatabase db = connection();

    QStringList groupOrder;
    {
        // The before side, read outside the write transaction. The channel
        // maps are only needed for the change lists and go before the write.
        const ChannelMap beforeChannels = readStoredChannels(db);
        const QSet<QString> beforeCategories = readStoredLiveCategories(db);
        ImportedItems items = importedItemsOf(entries);
        fillChanges(result, beforeChannels, beforeCategories, items, entries);
        groupOrder = std::move(items.groupOrder);
    }

    if (!db.transaction()) {
        sql::logCritical(
            QStringLiteral("begin transaction failed op=importM3uPlaylist error=\"%1\"").arg(db.lastError().text()));
        return result;
    }
    // Every failure in the write rolls the whole import back: the previous
    // catalogue and the favourites stay as they were.
    if (!writeM3uCatalogue(db, entries, groupOrder)) {
        db.rollback();
        shrinkLogAfterFailure();
        return result;
    }
    result.success = sql::commitOrRollback(db, "importM3uPlaylist"_L1);
    if (!result.success)
        shrinkLogAfterFailure();
    return result;
}

bool SyncWorker::writeM3uCatalogue(QSqlDatabase &db, const QList<playlist::Entry> &entries,
                                   const QStringList &groupOrder)
{
    emit phaseChanged(tr("Clearing old cache"));
    if (m_timing.clearPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_timing.clearPauseMs));
    if (!wipeCatalogue(db))
        return false;

    emit phaseChanged(tr("Saving categories"));
    QHash<QString, int> categoryIds;
    if (!writeM3uCategories(db, groupOrder, categoryIds))
        return false;

    emit phaseChanged(tr("Saving channels"));
    if (!writeM3uChannels(db, entries, categoryIds) || !refreshSearchIndexes(db))
        return false;
    repointLiveFavorites(db);
    return true;
}

bool SyncWorker::writeM3uCategories(const QSqlDatabase &db, const QStringList &groupOrder,
                                    QHash<QString, int> &categoryIds)
{
    const int categoryCount = static_cast<int>(groupOrder.size());
    const int categoryStep = categoryCount < kManyCategories ? 1 : categoryCount / kCategoryReports;
    const int categoryPause =
        categoryCount <= 1 ? m_timing.categoryPauseBudgetMs : m_timing.categoryPauseBudgetMs / categoryCount;
    emit progress(u"cats"_s, 0, categoryCount);
    categoryIds.reserve(categoryCount);
    QSqlQuery insert(db);
    insert.prepare(u"\n                INSERT INTO categories (type, name, sort_index)\n"
                   "                VALUES (?, ?, ?)\n            "_s);
    for (int i = 0; i < categoryCount; ++i) {
        const QString &group = groupOrder.at(i);
        insert.bindValue(0, u"live"_s);
        insert.bindValue(1, group);
        insert.bindValue(2, i);
        if (!insert.exec()) {
            sql::criticalFailed("upsert category"_L1, insert);
            return false;
        }
        categoryIds.insert(group, insert.lastInsertId().toInt());
        const int done = i + 1;
        if (done % categoryStep == 0 || done == categoryCount)
            emit progress(u"cats"_s, done, categoryCount);
        if (categoryPause > 0)
            QThread::msleep(static_cast<unsigned long>(categoryPause));
    }
    return true;
}

bool SyncWorker::writeM3uChannels(const QSqlDatabase &db, const QList<playlist::Entry> &entries,
                                  const QHash<QString, int> &categoryIds)
{
    const int total = static_cast<int>(entries.size());
    const int step = channelReportInterval(total);
    emit progress(u"m3u"_s, 0, total);
    QSqlQuery insert(db);
    insert.prepare(QString::fromLatin1(kChannelInsert));
    M3uChannelRowBuilder rows;
    int position = 0;
    for (const playlist::Entry &entry : entries) {
        ++position;
        // Entries without a URL still get their group's category when
        // another entry of that group created it.
        const int categoryId = categoryIds.value(groupKeyOf(entry), 0);
        rowbinding::bindM3uChannelRow(insert, rows.build(categoryId, position, entry));
        if (!insert.exec()) {
            sql::logCritical(
                QStringLiteral("insert failed table=m3u_channels error=\"%1\"").arg(insert.lastError().text()));
            return false;
        }
        if (position % step == 0)
            emit progress(u"m3u"_s, position, total);
    }
    emit progress(u"m3u"_s, total, total);
    return true;
}

bool SyncWorker::runInsertM3uChannels(const QList<M3uChannelRow> &rows)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("storing m3u channels count=%1").arg(rows.size());
    if (!ensureOpen())
        return false;
    if (rows.isEmpty()) {
        emit progress(u"m3u"_s, 0, 0);
        return true;
    }
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        sql::logCritical(
            QStringLiteral("begin transaction failed op=insertM3uChannels error=\"%1\"").arg(db.lastError().text()));
        return false;
    }
    const int total = static_cast<int>(rows.size());
    const int step = channelReportInterval(total);
    bool ok = true;
    {
        QSqlQuery insert(db);
        insert.prepare(QString::fromLatin1(kChannelInsert));
        emit progress(u"m3u"_s, 0, total);
        int position = 0;
        for (const M3uChannelRow &row : rows) {
            ++position;
            rowbinding::bindM3uChannelRow(insert, row);
            if (!insert.exec()) {
                sql::logCritical(
                    QStringLiteral("insert failed table=m3u_channels error=\"%1\"").arg(insert.lastError().text()));
                ok = false;
                break;
            }
            if (position % step == 0)
                emit progress(u"m3u"_s, position, total);
        }
    }
    if (!ok || !searchindex::refresh(db, u"m3u_channels"_s)) {
        db.rollback();
        return false;
    }
    emit progress(u"m3u"_s, total, total);
    return sql::commitOrRollback(db, "insertM3uChannels"_L1);
}

} // namespace storage
