#pragma once

#include <functional>
#include <utility>

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace storage {

// One item that a sync added or removed. `detail` is the group title of an M3U
// channel and empty for everything else.
struct SyncChangeEntry {
    QString name;
    QString detail;
};

// What one table gained and lost in a sync, each list sorted by name.
struct SyncTypeDiff {
    QList<SyncChangeEntry> added;
    QList<SyncChangeEntry> removed;
};

// The changes of one whole sync. An Xtream Codes sync fills the first three
// members, an M3U import the last two.
struct SyncContentDiff {
    SyncTypeDiff live;
    SyncTypeDiff movies;
    SyncTypeDiff series;
    SyncTypeDiff m3uChannels;
    SyncTypeDiff m3uCategories;

    int totalChanges() const;
    bool hasChanges() const;
    // Up to this many changes are listed one by one; above it only a count is shown.
    static constexpr int kListableLimit = 2000;
    bool isListable() const;
};

// Added = keys of `after` missing from `before`; removed = the reverse. Only keys
// decide: an item whose label changed under the same key is in neither list.
// A `stopped` that answers true cuts the sorting short, leaving the lists in no
// particular order: a writer that was stopped throws them away.
SyncTypeDiff buildChangeEntries(const QHash<int, QString> &before, const QHash<int, QString> &after,
                                const std::function<bool()> &stopped = {});
SyncTypeDiff buildChangeEntries(const QSet<QString> &before, const QSet<QString> &after);
SyncTypeDiff buildChangeEntries(const QHash<QString, std::pair<QString, QString>> &before,
                                const QHash<QString, std::pair<QString, QString>> &after);

// Sorts by name with the default locale's collator in numeric mode, so that
// "Channel 2" comes before "Channel 10". Where `stopped` answers true the sort
// ends early (a hundred thousand names take a while) and leaves the entries in
// no particular order.
void sortChangeEntries(QList<SyncChangeEntry> &entries, const std::function<bool()> &stopped = {});

} // namespace storage

Q_DECLARE_METATYPE(storage::SyncContentDiff)
