#include "settings/prefs.h"

#include <memory>

#include <QSet>
#include <QSettings>
#include <QVariant>

#include "logger/logger.h"
#include "settings/keys.h"
#include "settings/playlistid.h"
#include "settings/settingsfile.h"

namespace prefs {

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

QString listKey(const char *group, const QString &playlistId, bool isApi)
{
    return latin(keys::kListKeyFormat)
        .arg(latin(group), playlistId, latin(isApi ? keys::kListKindApi : keys::kListKindM3u));
}

bool listContains(const char *group, const QString &playlistId, bool isApi, const QString &categoryKey)
{
    if (!settings::isValidPlaylistId(playlistId) || categoryKey.isEmpty())
        return false;
    settings::holdParsedFile();
    QSettings s;
    return s.value(listKey(group, playlistId, isApi)).toStringList().contains(categoryKey, Qt::CaseSensitive);
}

// How a changed list reaches the disk. The lock lists are written before the
// call returns. The hidden lists are read back at once from memory and written
// by the settings writer: hiding a whole column of 100,000 groups stores a list
// whose encoding and disk write would hold the window (settings::commitInBackground).
enum class Commit {
    Now,
    InBackground
};

Commit commitOf(const char *group)
{
    return qstrcmp(group, keys::kHiddenCategoriesGroup) == 0 ? Commit::InBackground : Commit::Now;
}

// Stores `list` under `key` of `s` (an emptied list removes the key) and commits.
void storeList(std::unique_ptr<QSettings> s, const QString &key, const QStringList &list, Commit how)
{
    if (list.isEmpty())
        s->remove(key);
    else
        s->setValue(key, list);
    if (how == Commit::InBackground)
        settings::commitInBackground(s.release());
    else
        settings::commit(*s);
}

void setInList(const char *group, const QString &playlistId, bool isApi, const QString &categoryKey, bool on)
{
    if (!settings::isValidPlaylistId(playlistId) || categoryKey.isEmpty())
        return;
    settings::holdParsedFile();
    auto s = std::make_unique<QSettings>();
    const QString key = listKey(group, playlistId, isApi);
    QStringList list = s->value(key).toStringList();
    const bool contained = list.contains(categoryKey, Qt::CaseSensitive);
    if (contained == on)
        return; // already as asked: nothing written
    if (on)
        list.append(categoryKey);
    else
        list.removeAll(categoryKey);
    storeList(std::move(s), key, list, commitOf(group));
}

// `keys` and the keys of `list` that `keys` lacks. The keys are taken as
// given, the caller's distinct keys (a column's); a key repeated there would
// only be stored twice, and readers take the list as a set. No set of the
// keys is built: for a whole column of 100,000 groups hidden at once, that
// set would be most of the work.
QStringList withKeys(const QStringList &list, const QStringList &keys)
{
    if (keys.contains(QString())) {
        QStringList named = keys;
        named.removeAll(QString());
        return withKeys(list, named);
    }
    // The stored keys none of `keys` names, found with a set of the list.
    QSet<QString> kept(list.cbegin(), list.cend());
    qsizetype held = 0; // keys the list holds already
    for (const QString &key : keys) {
        if (kept.isEmpty())
            break;
        if (kept.remove(key))
            ++held;
    }
    if (held == keys.size())
        return list;
    // Usually the list held none of the column or only some of it: the
    // caller's list itself then, not a copy of 100,000 keys.
    if (kept.isEmpty())
        return keys;
    QStringList out = keys;
    for (const QString &stored : list) {
        if (kept.contains(stored))
            out.append(stored);
    }
    return out;
}

// `list` without any of `keys`. One set, of the shorter of the two: a whole
// column of groups shown again compares lists of 100,000 keys.
QStringList withoutKeys(const QStringList &list, const QStringList &keys)
{
    // Showing the very keys a bulk hide stored: nothing stays.
    if (list == keys)
        return {};
    QStringList out = list;
    if (list.size() <= keys.size()) {
        // The stored keys that none of `keys` names; each key names all its
        // copies in the list.
        QSet<QString> staying(list.cbegin(), list.cend());
        const qsizetype stored = staying.size();
        for (const QString &key : keys) {
            if (staying.remove(key) && staying.isEmpty())
                return {};
        }
        if (staying.size() == stored)
            return list;
        out.removeIf([&staying](const QString &k) { return !staying.contains(k); });
    } else {
        const QSet<QString> leaving(keys.cbegin(), keys.cend());
        out.removeIf([&leaving](const QString &k) { return leaving.contains(k); });
    }
    return out;
}

// The many-keys form of setInList: one read, one write, whatever the number of keys.
void setManyInList(const char *group, const QString &playlistId, bool isApi, const QStringList &categoryKeys, bool on)
{
    if (!settings::isValidPlaylistId(playlistId) || categoryKeys.isEmpty())
        return;
    settings::holdParsedFile();
    auto s = std::make_unique<QSettings>();
    const QString key = listKey(group, playlistId, isApi);
    const QStringList before = s->value(key).toStringList();
    const QStringList list = on ? withKeys(before, categoryKeys) : withoutKeys(before, categoryKeys);
    if (list == before)
        return; // already as asked: nothing written
    storeList(std::move(s), key, list, commitOf(group));
}

QStringList readList(const char *group, const QString &playlistId, bool isApi)
{
    if (!settings::isValidPlaylistId(playlistId))
        return {};
    settings::holdParsedFile();
    QSettings s;
    return s.value(listKey(group, playlistId, isApi)).toStringList();
}

bool removePath(const QString &path)
{
    return settings::removeKey(path);
}

// A failed write leaves the change in this process's copy of the file, where later
// reads would see it and the next successful write of any key would store it: the
// value before is put back, so that what the program reads matches the disk.
bool commitOrRestore(QSettings &s, const QString &key, const QVariant &before)
{
    if (settings::commit(s))
        return true;
    if (before.isValid())
        s.setValue(key, before);
    else
        s.remove(key);
    return false;
}

void removePlaylistLists(const char *group, const QString &playlistId)
{
    if (!settings::isValidPlaylistId(playlistId))
        return;
    removePath(latin(group) + QLatin1Char('/') + playlistId);
}

} // namespace

QString categoryKey(const QString &section, int categoryId, const QString &name, bool useIds)
{
    const QString tail =
        (categoryId > 0 && useIds) ? QLatin1Char('x') + QString::number(categoryId) : QLatin1Char('n') + name;
    return section + QLatin1Char('|') + tail;
}

QString parentalPassword()
{
    settings::holdParsedFile();
    QSettings s;
    return s.value(latin(keys::kParentalPassword)).toString();
}

bool hasParentalPassword()
{
    return !parentalPassword().isEmpty();
}

bool checkParentalPassword(const QString &text)
{
    const QString stored = parentalPassword();
    return !stored.isEmpty() && stored.compare(text, Qt::CaseSensitive) == 0;
}

bool setParentalPassword(const QString &text)
{
    settings::holdParsedFile();
    QSettings s;
    const QString key = latin(keys::kParentalPassword);
    const QVariant before = s.value(key);
    if (text.isEmpty())
        s.remove(key);
    else
        s.setValue(key, text);
    return commitOrRestore(s, key, before);
}

bool clearParentalPassword()
{
    return setParentalPassword(QString());
}

QString parentalLocksKey(const QString &playlistId, bool isApi)
{
    return listKey(keys::kParentalLocksGroup, playlistId, isApi);
}

bool isCategoryLocked(const QString &playlistId, bool isApi, const QString &categoryKey)
{
    return listContains(keys::kParentalLocksGroup, playlistId, isApi, categoryKey);
}

void setCategoryLocked(const QString &playlistId, bool isApi, const QString &categoryKey, bool locked)
{
    setInList(keys::kParentalLocksGroup, playlistId, isApi, categoryKey, locked);
}

QStringList lockedCategories(const QString &playlistId, bool isApi)
{
    return readList(keys::kParentalLocksGroup, playlistId, isApi);
}

void clearAllParentalLocks()
{
    removePath(latin(keys::kParentalLocksGroup));
}

void removeParentalLocks(const QString &playlistId)
{
    removePlaylistLists(keys::kParentalLocksGroup, playlistId);
}

QString hiddenCategoriesKey(const QString &playlistId, bool isApi)
{
    return listKey(keys::kHiddenCategoriesGroup, playlistId, isApi);
}

bool isCategoryHidden(const QString &playlistId, bool isApi, const QString &categoryKey)
{
    return listContains(keys::kHiddenCategoriesGroup, playlistId, isApi, categoryKey);
}

void setCategoryHidden(const QString &playlistId, bool isApi, const QString &categoryKey, bool hidden)
{
    setInList(keys::kHiddenCategoriesGroup, playlistId, isApi, categoryKey, hidden);
}

void setCategoriesHidden(const QString &playlistId, bool isApi, const QStringList &categoryKeys, bool hidden)
{
    setManyInList(keys::kHiddenCategoriesGroup, playlistId, isApi, categoryKeys, hidden);
}

QStringList hiddenCategories(const QString &playlistId, bool isApi)
{
    return readList(keys::kHiddenCategoriesGroup, playlistId, isApi);
}

void clearAllHiddenCategories()
{
    removePath(latin(keys::kHiddenCategoriesGroup));
}

void removeHiddenCategories(const QString &playlistId)
{
    removePlaylistLists(keys::kHiddenCategoriesGroup, playlistId);
}

QString storeForcedUserAgent(QSettings &settings, const QString &kind, const QString &value)
{
    const QString key = latin(keys::kForcedUserAgentKeyFormat).arg(kind);
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        settings.remove(key);
        return QStringLiteral("%1=<none>").arg(kind);
    }
    settings.setValue(key, trimmed);
    return QStringLiteral("%1=\"%2\"").arg(kind, trimmed);
}

void storeForcedUserAgents(const QString &api, const QString &epg, const QString &images, const QString &player)
{
    settings::holdParsedFile();
    QSettings s;
    const QString apiPart = storeForcedUserAgent(s, QStringLiteral("api"), api);
    const QString epgPart = storeForcedUserAgent(s, QStringLiteral("epg"), epg);
    const QString imagesPart = storeForcedUserAgent(s, QStringLiteral("images"), images);
    const QString playerPart = storeForcedUserAgent(s, QStringLiteral("player"), player);
    settings::commit(s);
    if (logger::backendTraceEnabled() && logger::lcNetwork().isDebugEnabled()) {
        qCDebug(logger::lcNetwork).noquote()
            << QStringLiteral("forced user-agents stored %1 %2 %3 %4").arg(apiPart, epgPart, imagesPart, playerPart);
    }
}

QString forcedUserAgent(const QString &kind)
{
    if (kind.isEmpty())
        return QString();
    settings::holdParsedFile();
    QSettings s;
    return s.value(latin(keys::kForcedUserAgentKeyFormat).arg(kind)).toString();
}

void clearForcedUserAgents()
{
    removePath(latin(keys::kForcedUserAgentGroup));
}

} // namespace prefs
