/*
 * Compares two snapshots of stored items and gives what the newer one gained and lost, as lists
 * sorted for reading. Hash snapshots go through one shared template, with an overload per value
 * type turning a key and its value into an entry; sets of names are compared directly. Either way
 * the lists are sorted last, because hash order is arbitrary. The counts over a whole sync are
 * summed from those lists on each call, so they hold no state of their own.
 */
#include "storage/syncchanges.h"

#include <algorithm>
#include <functional>

#include <QCollator>
#include <QLocale>

namespace storage {
namespace {

SyncChangeEntry entryOf(int, const QString &label)
{
    return {label, QString()};
}

SyncChangeEntry entryOf(const QString &key, const std::pair<QString, QString> &texts)
{
    Q_UNUSED(key);
    return {texts.first, texts.second};
}

// Two passes of hash lookups, one per direction. With before {1: A, 2: B} and after {2: C, 3: D},
// added is D and removed is A; key 2 is in neither. The passes themselves never ask `stopped`,
// only the two sorts do.
template <typename Map>
SyncTypeDiff diffMaps(const Map &before, const Map &after, const std::function<bool()> &stopped = {})
{
    SyncTypeDiff diff;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append(entryOf(it.key(), it.value()));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append(entryOf(it.key(), it.value()));
    }
    sortChangeEntries(diff.added, stopped);
    sortChangeEntries(diff.removed, stopped);
    return diff;
}

// Thrown by the comparison of a sort whose writer was stopped, caught around the sort.
struct SortStopped {};

int lengthOf(const SyncTypeDiff &diff)
{
    return static_cast<int>(diff.added.size() + diff.removed.size());
}

} // namespace

int SyncContentDiff::totalChanges() const
{
    return lengthOf(live) + lengthOf(movies) + lengthOf(series) + lengthOf(m3uChannels) + lengthOf(m3uCategories);
}

bool SyncContentDiff::hasChanges() const
{
    return totalChanges() > 0;
}

// No changes gives false, as does a total above the limit: 1 and 2000 are listable, 0 and 2001 are
// not.
bool SyncContentDiff::isListable() const
{
    const int total = totalChanges();
    return total >= 1 && total <= kListableLimit;
}

SyncTypeDiff buildChangeEntries(const QHash<int, QString> &before, const QHash<int, QString> &after,
                                const std::function<bool()> &stopped)
{
    return diffMaps(before, after, stopped);
}

SyncTypeDiff buildChangeEntries(const QHash<QString, std::pair<QString, QString>> &before,
                                const QHash<QString, std::pair<QString, QString>> &after)
{
    return diffMaps(before, after);
}

SyncTypeDiff buildChangeEntries(const QSet<QString> &before, const QSet<QString> &after)
{
    SyncTypeDiff diff;
    for (const QString &name : after) {
        if (!before.contains(name))
            diff.added.append({name, QString()});
    }
    for (const QString &name : before) {
        if (!after.contains(name))
            diff.removed.append({name, QString()});
    }
    sortChangeEntries(diff.added);
    sortChangeEntries(diff.removed);
    return diff;
}

// Entries whose names compare equal end up in no fixed order, as std::sort is not stable.
void sortChangeEntries(QList<SyncChangeEntry> &entries, const std::function<bool()> &stopped)
{
    if (entries.size() < 2)
        return;
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    // An empty std::function throws when called, so the comparison that asks it is used only when
    // one was given.
    if (!stopped) {
        std::sort(entries.begin(), entries.end(), [&collator](const SyncChangeEntry &a, const SyncChangeEntry &b) {
            return collator.compare(a.name, b.name) < 0;
        });
        return;
    }
    // Asked every few thousand comparisons: each costs a collation, and a
    // hundred thousand names take nearly two million of them.
    constexpr unsigned kComparisonsBetweenChecks = 4096;
    // Counts for this call alone: a sort with fewer than 4096 comparisons never asks.
    unsigned comparisons = 0;
    try {
        std::sort(entries.begin(), entries.end(), [&](const SyncChangeEntry &a, const SyncChangeEntry &b) {
            // std::sort has no way to end early, so only an exception gets out of it.
            if (++comparisons % kComparisonsBetweenChecks == 0 && stopped())
                throw SortStopped{};
            return collator.compare(a.name, b.name) < 0;
        });
    } catch (const SortStopped &) {
        // The entries are still valid values, though the one the sort held
        // may have been left empty: a stopped writer throws the list away.
    }
}

} // namespace storage
