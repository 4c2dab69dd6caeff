// M3U import: the whole M3U catalogue replaced in one transaction, with group
// categories, live favourites re-pointed by URL and the change lists by URL and
// group name. Also the plain append of ready channel rows.
#include "storage/syncworker.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include "logger/logger.h"
#include "storage/categoryrow.h"
#include "storage/connection.h"
#include "storage/m3uentrysource.h"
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
// Entries read for the change lists between two questions whether the import was stopped.
constexpr qint32 kEntriesBetweenStopChecks = 1024;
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

ChannelMap readStoredChannels(const QSqlDatabase &db)
{
    ChannelMap channels;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT url, name, group_title FROM m3u_channels"_s)) {
        sql::logWarning(QStringLiteral("m3u identity read failed error=\"%1\"").arg(query.lastError().text()), query);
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
        sql::logWarning(QStringLiteral("category read failed error=\"%1\"").arg(query.lastError().text()), query);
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

// Texts kept compactly while an import gathers them: copied into large
// blocks, a character a byte where every character is Latin-1 (nearly every
// URL), else as UTF-16. Compared as QString compares (by UTF-16 code units).
class CompactTexts {
public:
    struct Text {
        const void *data = nullptr;
        qsizetype size = 0;
        bool wide = false;

        char16_t at(qsizetype i) const
        {
            return wide ? static_cast<const char16_t *>(data)[i] : char16_t(static_cast<const uchar *>(data)[i]);
        }

        QString toString() const
        {
            QString text(size, Qt::Uninitialized);
            for (qsizetype i = 0; i < size; ++i)
                text[i] = QChar(at(i));
            return text;
        }
    };

    Text add(QStringView text)
    {
        bool wide = false;
        for (const QChar c : text) {
            if (c.unicode() > 0xff) {
                wide = true;
                break;
            }
        }
        const qsizetype bytes = wide ? text.size() * qsizetype(sizeof(char16_t)) : text.size();
        char *place = room(bytes, wide);
        if (wide) {
            std::copy_n(text.utf16(), text.size(), reinterpret_cast<char16_t *>(place));
        } else {
            for (qsizetype i = 0; i < text.size(); ++i)
                place[i] = char(uchar(text.at(i).unicode()));
        }
        return {place, text.size(), wide};
    }

    static int compare(const Text &a, const Text &b)
    {
        const qsizetype common = std::min(a.size, b.size);
        if (!a.wide && !b.wide) {
            const int order = common > 0 ? std::memcmp(a.data, b.data, size_t(common)) : 0;
            if (order != 0)
                return order;
        } else {
            for (qsizetype i = 0; i < common; ++i) {
                if (a.at(i) != b.at(i))
                    return a.at(i) < b.at(i) ? -1 : 1;
            }
        }
        return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
    }

    static int compare(const Text &a, QStringView b)
    {
        const qsizetype common = std::min(a.size, b.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (a.at(i) != b.at(i).unicode())
                return a.at(i) < b.at(i).unicode() ? -1 : 1;
        }
        return a.size == b.size() ? 0 : (a.size < b.size() ? -1 : 1);
    }

private:
    static constexpr qsizetype kBlockBytes = 1 << 20;

    char *room(qsizetype bytes, bool wide)
    {
        if (wide)
            m_free += (quintptr(m_free) & 1); // UTF-16 starts on an even address
        if (m_blocks.empty() || m_end - m_free < bytes) {
            const qsizetype size = std::max(kBlockBytes, bytes);
            m_blocks.emplace_back(new char[size_t(size)]);
            m_free = m_blocks.back().get();
            m_end = m_free + size;
        }
        char *place = m_free;
        m_free += bytes;
        return place;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_free = nullptr;
    char *m_end = nullptr;
};

// What the entries bring, by the keys the change lists compare: the channels
// by URL and the groups, in the order they first appear.
struct ImportedItems {
    // The index of the entry that stands for each URL (of a URL given twice,
    // the later entry), sorted by URL. The URLs are kept compactly: beside
    // the playlist's own text, a list of them as strings would take about
    // half as much memory again at the moment the import needs the most.
    struct Channel {
        const void *url;
        quint32 urlSize : 31; // URLs are cut to kMaxUrlChars
        quint32 urlWide : 1;
        qint32 entry;

        CompactTexts::Text text() const { return {url, qsizetype(urlSize), urlWide != 0}; }
    };
    CompactTexts urls;
    QList<Channel> channels;
    QStringList groupOrder;
    QSet<QString> groups;
    // The name and group of entries that may be added and carry a text too
    // long for the change lists, which are cut (and logged) in URL order.
    QHash<qint32, std::pair<QString, QString>> oversized;

    bool hasUrl(const QString &url) const
    {
        const auto found =
            std::lower_bound(channels.cbegin(), channels.cend(), url, [](const Channel &channel, const QString &key) {
                return CompactTexts::compare(channel.text(), key) < 0;
            });
        return found != channels.cend() && CompactTexts::compare(found->text(), url) == 0;
    }
};

bool isOversized(const playlist::Entry &entry)
{
    return entry.textView(playlist::Entry::Text::Name).size() > kMaxNameChars
           || entry.groupTitle.size() > kMaxNameChars;
}

// One reading of the entries gathers their URLs and groups; a stop ends it early.
void gatherImportedItems(M3uEntrySource &entries, const ChannelMap &before, ImportedItems &items,
                         const std::function<bool()> &stopped)
{
    items.channels.reserve(entries.size());
    qint32 index = 0;
    entries.forEach(
        [&](const QList<playlist::Entry> &batch) {
            for (const playlist::Entry &entry : batch) {
                if (index % kEntriesBetweenStopChecks == 0 && stopped())
                    return false;
                const qint32 i = index++;
                const QString url = capText(entry.url().trimmed(), kMaxUrlChars, "url");
                if (url.isEmpty())
                    continue;
                const CompactTexts::Text text = items.urls.add(url);
                items.channels.append({text.data, quint32(text.size), text.wide ? 1u : 0u, i});
                if (isOversized(entry) && !before.contains(url))
                    items.oversized.insert(i, {entry.name(), entry.groupTitle});
                const QString group = groupKeyOf(entry);
                if (!items.groups.contains(group)) {
                    items.groups.insert(group);
                    items.groupOrder.append(group);
                }
            }
            return true;
        },
        false);
}

// Equal URLs in entry order, so the last of each run is the later entry;
// a sort that keeps order by itself would take a buffer of half the list.
void keepLaterOfEachUrl(ImportedItems &items)
{
    std::sort(items.channels.begin(), items.channels.end(),
              [](const ImportedItems::Channel &a, const ImportedItems::Channel &b) {
                  const int order = CompactTexts::compare(a.text(), b.text());
                  return order < 0 || (order == 0 && a.entry < b.entry);
              });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < items.channels.size(); ++i) {
        if (i + 1 < items.channels.size()
            && CompactTexts::compare(items.channels.at(i + 1).text(), items.channels.at(i).text()) == 0)
            continue;
        if (kept != i)
            items.channels[kept] = items.channels[i];
        ++kept;
    }
    items.channels.resize(kept);
}

// A text of its own, not a part of the block of texts it was read into: the
// change lists outlive the entries, and must not keep their blocks.
QString ownCopy(const QString &text)
{
    return text.isEmpty() ? text : QString(text.constData(), text.size());
}

// The channel of an entry as the change lists show it: its name (its URL when
// it has none) and its group.
SyncChangeEntry changeEntryOf(const playlist::Entry &entry, const QString &url)
{
    QString name = capText(entry.name(), kMaxNameChars, "name").trimmed();
    if (name.isEmpty())
        name = url;
    return {name, groupKeyOf(entry)};
}

// The channels added, named as the entries are read again: each added
// channel has its place in URL order, which the sort by name starts from.
class AddedChannels {
public:
    // The channels of `items` that `before` lacks; of those with an oversized
    // text the change entry is made here, logging its cut.
    AddedChannels(const ChannelMap &before, const ImportedItems &items)
        : m_groups(items.groups)
    {
        for (const ImportedItems::Channel &channel : items.channels) {
            if (!before.isEmpty() && before.contains(channel.text().toString()))
                continue;
            const qint32 place = qint32(m_size++);
            const auto oversized = items.oversized.constFind(channel.entry);
            if (oversized != items.oversized.cend()) {
                playlist::Entry entry;
                entry.setName(oversized->first);
                entry.groupTitle = oversized->second;
                m_made.append({place, changeEntryOf(entry, channel.text().toString())});
            } else {
                m_places.append({channel.entry, place});
            }
        }
        m_places.squeeze();
        std::sort(m_places.begin(), m_places.end(), [](const Place &a, const Place &b) { return a.entry < b.entry; });
    }

    // Shown every entry in list order, from the first one on.
    void see(const playlist::Entry &entry)
    {
        const qint32 index = m_seen++;
        if (m_named.size() >= m_places.size() || m_places.at(m_named.size()).entry != index)
            return;
        if (m_named.isEmpty())
            m_named.reserve(m_places.size());
        const QString url = cutText(entry.url().trimmed(), kMaxUrlChars);
        const QString name = cutText(entry.name(), kMaxNameChars).trimmed();
        const QString group = entry.groupTitle.isEmpty() ? QString::fromLatin1(kUncategorizedGroup) : entry.groupTitle;
        const auto known = m_groups.constFind(group);
        m_named.append({ownCopy(name.isEmpty() ? url : name), known != m_groups.cend() ? *known : ownCopy(group)});
    }

    bool complete() const { return m_named.size() == m_places.size(); }
    qint32 seen() const { return m_seen; }
    qsizetype size() const { return m_size; }

    // The list in URL order, then sorted by name (unsorted where `stopped` cut the sort short).
    QList<SyncChangeEntry> take(const std::function<bool()> &stopped)
    {
        QList<SyncChangeEntry> added(m_size);
        for (qsizetype i = 0; i < m_named.size(); ++i)
            added[m_places.at(i).place] = std::move(m_named[i]);
        for (std::pair<qint32, SyncChangeEntry> &made : m_made)
            added[made.first] = std::move(made.second);
        m_named = {};
        m_made = {};
        sortChangeEntries(added, stopped);
        return added;
    }

private:
    struct Place {
        qint32 entry;
        qint32 place;
    };

    QSet<QString> m_groups;
    qsizetype m_size = 0;
    QList<Place> m_places;          // by entry
    QList<SyncChangeEntry> m_named; // in the order of m_places
    QList<std::pair<qint32, SyncChangeEntry>> m_made;
    qint32 m_seen = 0;
};

// The channels removed: the stored ones whose URL the import lacks, sorted by
// name (unsorted where `stopped` cut the sort short).
QList<SyncChangeEntry> removedChannels(const ChannelMap &before, const ImportedItems &items,
                                       const std::function<bool()> &stopped)
{
    QList<SyncChangeEntry> removed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!items.hasUrl(it.key()))
            removed.append({it.value().first, it.value().second});
    }
    sortChangeEntries(removed, stopped);
    return removed;
}

bool wipeCatalogue(const QSqlDatabase &db)
{
    QSqlQuery wipe(db);
    for (const char *table : kWipedTables) {
        const QString name = QString::fromLatin1(table);
        if (!wipe.exec(QStringLiteral("DELETE FROM %1").arg(name))) {
            sql::logCritical(QStringLiteral("wipe failed table=\"%1\" error=\"%2\"").arg(name, wipe.lastError().text()),
                             wipe);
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
        sql::logWarning(QStringLiteral("favorites dedupe failed error=\"%1\"").arg(favorites.lastError().text()),
                        favorites);
    }
    if (!favorites.exec(QString::fromLatin1(kFavoriteRemap))) {
        sql::logWarning(QStringLiteral("favorites remap failed error=\"%1\"").arg(favorites.lastError().text()),
                        favorites);
    }
    if (!favorites.exec(u"DELETE FROM favorites WHERE type = 'live' AND url = ''"_s)) {
        sql::logWarning(QStringLiteral("favorites legacy prune failed error=\"%1\"").arg(favorites.lastError().text()),
                        favorites);
    }
}

} // namespace

M3uImportResult SyncWorker::runImportM3u(M3uEntrySource &entries)
{
    M3uImportResult result;
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("importing m3u channels count=%1").arg(entries.size());
    if (!ensureOpen())
        return result;
    QSqlDatabase db = connection();

    const std::function<bool()> &stopped = m_stopCheck.stopped;
    QStringList groupOrder;
    std::optional<AddedChannels> added;
    {
        // The before side, read outside the write transaction. The channel
        // maps are only needed for the change lists and go before the write.
        // A stop on the way leaves them short: the import ends before it
        // writes anything.
        const ChannelMap beforeChannels = readStoredChannels(db);
        const QSet<QString> beforeCategories = readStoredLiveCategories(db);
        if (stopped())
            return result;
        ImportedItems items;
        gatherImportedItems(entries, beforeChannels, items, stopped);
        if (stopped())
            return result;
        keepLaterOfEachUrl(items);
        added.emplace(beforeChannels, items);
        result.channelsRemoved = removedChannels(beforeChannels, items, stopped);
        if (stopped())
            return result;
        SyncTypeDiff categories = buildChangeEntries(beforeCategories, items.groups);
        result.categoriesAdded = std::move(categories.added);
        result.categoriesRemoved = std::move(categories.removed);
        qCInfo(logger::lcPlaylists).noquote()
            << QStringLiteral("m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 "
                              "categoriesRemoved=%4")
                   .arg(added->size())
                   .arg(result.channelsRemoved.size())
                   .arg(result.categoriesAdded.size())
                   .arg(result.categoriesRemoved.size());
        groupOrder = std::move(items.groupOrder);
    }
    const M3uEntrySeen see = [&added](const playlist::Entry &entry) { added->see(entry); };
    // The added channels are named as the write reads the entries; where the
    // write ends early, the rest are read for the list alone.
    const auto finishAdded = [&] {
        if (stopped()) // nobody waits for the lists
            return;
        if (!added->complete()) {
            const qint32 skipped = added->seen();
            qint32 index = 0;
            entries.forEach(
                [&](const QList<playlist::Entry> &batch) {
                    for (const playlist::Entry &entry : batch) {
                        if (index++ >= skipped)
                            added->see(entry);
                    }
                    return !added->complete();
                },
                true);
        }
        result.channelsAdded = added->take(stopped);
    };

    if (!db.transaction()) {
        sql::logCritical(
            QStringLiteral("begin transaction failed op=importM3uPlaylist error=\"%1\"").arg(db.lastError().text()),
            db);
        finishAdded();
        return result;
    }
    // Every failure in the write rolls the whole import back: the previous
    // catalogue and the favourites stay as they were.
    if (!writeM3uCatalogue(db, entries, groupOrder, see)) {
        db.rollback();
        finishAdded();
        if (stopped())
            letGoLater(std::move(added));
        else
            shrinkLogAfterFailure();
        return result;
    }
    finishAdded();
    if (rolledBackForStop(db))
        return result;
    result.success = sql::commitOrRollback(db, "importM3uPlaylist"_L1);
    if (!result.success)
        shrinkLogAfterFailure();
    return result;
}

bool SyncWorker::writeM3uCatalogue(QSqlDatabase &db, M3uEntrySource &entries, const QStringList &groupOrder,
                                   const M3uEntrySeen &seen)
{
    emit phaseChanged(tr("Clearing old cache"));
    pause(m_timing.clearPauseMs);
    if (stopRequested() || !wipeCatalogue(db))
        return false;

    emit phaseChanged(tr("Saving categories"));
    QHash<QString, int> categoryIds;
    if (!writeM3uCategories(db, groupOrder, categoryIds))
        return false;

    emit phaseChanged(tr("Saving channels"));
    if (!writeM3uChannels(db, entries, categoryIds, seen) || !refreshSearchIndexes(db) || stopRequested())
        return false;
    repointLiveFavorites(db);
    return !stopRequested();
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
        if (stopRequested())
            return false;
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
        pause(categoryPause);
    }
    return true;
}

bool SyncWorker::writeM3uChannels(const QSqlDatabase &db, M3uEntrySource &entries,
                                  const QHash<QString, int> &categoryIds, const M3uEntrySeen &seen)
{
    const int total = static_cast<int>(entries.size());
    const int step = channelReportInterval(total);
    emit progress(u"m3u"_s, 0, total);
    QSqlQuery insert(db);
    insert.prepare(QString::fromLatin1(kChannelInsert));
    M3uChannelRowBuilder rows;
    int position = 0;
    bool written = true;
    // The last reading of the entries: where it fails, the rest are still
    // shown to `seen` for the change lists, without being written.
    entries.forEach(
        [&](const QList<playlist::Entry> &batch) {
            for (const playlist::Entry &entry : batch) {
                // Stopped: nothing of the import is kept, nor its change lists.
                if (stopRequested())
                    return false;
                seen(entry);
                if (!written)
                    continue;
                ++position;
                // Entries without a URL still get their group's category when
                // another entry of that group created it.
                const int categoryId = categoryIds.value(groupKeyOf(entry), 0);
                rowbinding::bindM3uChannelRow(insert, rows.build(categoryId, position, entry));
                if (!insert.exec()) {
                    if (stopRequested())
                        return false;
                    sql::logCritical(
                        QStringLiteral("insert failed table=m3u_channels error=\"%1\"").arg(insert.lastError().text()),
                        insert);
                    written = false;
                    continue;
                }
                if (position % step == 0)
                    emit progress(u"m3u"_s, position, total);
            }
            return true;
        },
        true);
    if (!written || stopRequested())
        return false;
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
            QStringLiteral("begin transaction failed op=insertM3uChannels error=\"%1\"").arg(db.lastError().text()),
            db);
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
            if (stopRequested()) {
                ok = false;
                break;
            }
            rowbinding::bindM3uChannelRow(insert, row);
            if (!insert.exec()) {
                sql::logCritical(
                    QStringLiteral("insert failed table=m3u_channels error=\"%1\"").arg(insert.lastError().text()),
                    insert);
                ok = false;
                break;
            }
            if (position % step == 0)
                emit progress(u"m3u"_s, position, total);
        }
    }
    if (!ok || !searchindex::refresh(db, u"m3u_channels"_s) || stopRequested()) {
        db.rollback();
        return false;
    }
    emit progress(u"m3u"_s, total, total);
    return sql::commitOrRollback(db, "insertM3uChannels"_L1);
}

} // namespace storage
