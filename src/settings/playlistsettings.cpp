/*
 * Loads, seeds, saves and removes one playlist's guide, connection and cache settings, plus two
 * single flags, as keys that carry the playlist's identifier. A call that touches the file checks
 * the identifier first, then calls holdParsedFile, and only then creates its own QSettings;
 * changes end with commit. Load and seed share one read function per group: load passes built-in
 * defaults as the fallback, seed passes the caller's and then writes the keys that are missing.
 */
#include "settings/playlistsettings.h"

#include <QSettings>
#include <QVariant>

#include "settings/playlistid.h"
#include "settings/settingsfile.h"

namespace settings {

namespace {

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// Both places are filled by a single arg call: kEpgKeyFormat with the identifier "a1" and the name
// "url" gives "ombrix/playlist/a1/epg/url".
QString fillKey(const char *format, const QString &publicId, const char *name)
{
    return latin(format).arg(publicId, latin(name));
}

QString groupPath(const char *format, const QString &publicId)
{
    return latin(format).arg(publicId);
}

// Writes key with value unless it is already stored; returns whether it wrote.
bool writeIfAbsent(QSettings &s, const QString &key, const QVariant &value)
{
    // Only the presence of the key counts, not its value: a stored empty url or a stored 0 is kept
    // and not replaced by a default.
    if (s.contains(key))
        return false;
    s.setValue(key, value);
    return true;
}

// Removing a group path drops every key below it, so the identifier has to be checked first: one
// with a slash in it would make the path point at a different group.
void removeGroup(const char *format, const QString &publicId)
{
    if (!isValidPlaylistId(publicId))
        return;
    holdParsedFile();
    QSettings s;
    s.remove(groupPath(format, publicId));
    commit(s);
}

} // namespace

// This and the next three functions only build the key and do not check the identifier, unlike the
// functions below that open the file.
QString epgKey(const QString &publicId, const QString &name)
{
    return latin(keys::kEpgKeyFormat).arg(publicId, name);
}

QString connectionKey(const QString &publicId, const QString &name)
{
    return latin(keys::kConnectionKeyFormat).arg(publicId, name);
}

QString cacheKey(const QString &publicId, const QString &name)
{
    return latin(keys::kCacheKeyFormat).arg(publicId, name);
}

QString apiSupportKey(const QString &publicId)
{
    return latin(keys::kApiSupportKeyFormat).arg(publicId);
}

// --- epg ------------------------------------------------------------------------

namespace {

using namespace keys::epg;

// Each key falls back on its own, so a partly stored group gives a mix of stored values and
// fallback. The fallback stands in for a missing key only; a stored text that is no number reads
// as 0 through toInt.
EpgSettings readEpg(QSettings &s, const QString &id, const EpgSettings &fallback)
{
    EpgSettings e;
    e.source = s.value(fillKey(keys::kEpgKeyFormat, id, kSource), fallback.source).toString();
    e.url = s.value(fillKey(keys::kEpgKeyFormat, id, kUrl), fallback.url).toString();
    e.refreshHours = s.value(fillKey(keys::kEpgKeyFormat, id, kRefreshHours), fallback.refreshHours).toInt();
    e.shiftHours = s.value(fillKey(keys::kEpgKeyFormat, id, kShiftHours), fallback.shiftHours).toInt();
    e.enabled = s.value(fillKey(keys::kEpgKeyFormat, id, kEnabled), fallback.enabled).toBool();
    e.showOnCards = s.value(fillKey(keys::kEpgKeyFormat, id, kShowOnCards), fallback.showOnCards).toBool();
    e.tzOffsetMinutes = s.value(fillKey(keys::kEpgKeyFormat, id, kTzOffsetMinutes), fallback.tzOffsetMinutes).toInt();
    return e;
}

} // namespace

EpgSettings loadEpg(const QString &publicId)
{
    if (!isValidPlaylistId(publicId))
        return {};
    holdParsedFile();
    QSettings s;
    return readEpg(s, publicId, EpgSettings{});
}

EpgSettings seedEpg(const QString &publicId, const EpgSettings &defaults)
{
    if (!isValidPlaylistId(publicId))
        return defaults;
    holdParsedFile();
    QSettings s;
    // The merged values are read before anything is written, so they serve both as the result and
    // as what fills the gaps. If only refresh_hours is stored, as 12, and the defaults say 6, the
    // result has 12 and the other six keys are written from the defaults.
    const EpgSettings e = readEpg(s, publicId, defaults);
    bool wrote = false;
    // The |= evaluates its right side every time. With a short-circuiting || the first key written
    // would stop the remaining ones from being filled in.
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kSource), e.source);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kUrl), e.url);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kRefreshHours), e.refreshHours);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kShiftHours), e.shiftHours);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kEnabled), e.enabled);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kShowOnCards), e.showOnCards);
    wrote |= writeIfAbsent(s, fillKey(keys::kEpgKeyFormat, publicId, kTzOffsetMinutes), e.tzOffsetMinutes);
    // A group that was complete already causes no commit.
    if (wrote)
        commit(s);
    return e;
}

// Writes all seven keys, changed or not, so fields the caller did not mean to change must hold the
// values loaded before. An invalid identifier also returns false, without opening the file.
bool saveEpg(const QString &publicId, const EpgSettings &epg)
{
    if (!isValidPlaylistId(publicId))
        return false;
    holdParsedFile();
    QSettings s;
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kSource), epg.source);
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kUrl), epg.url);
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kRefreshHours), epg.refreshHours);
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kShiftHours), epg.shiftHours);
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kEnabled), epg.enabled);
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kShowOnCards), epg.showOnCards);
    // An unset offset is stored as the number kEpgOffsetUnset itself rather than by removing the
    // key, and reads back as the same value.
    s.setValue(fillKey(keys::kEpgKeyFormat, publicId, kTzOffsetMinutes), epg.tzOffsetMinutes);
    return commit(s);
}

void removeEpg(const QString &publicId)
{
    removeGroup(keys::kEpgGroupFormat, publicId);
}

// --- connection -----------------------------------------------------------------

namespace {

using namespace keys::connection;

// The fallback serves the stream format and host source alone. User agents and time-outs that are
// not stored come back as an empty string and 0, whatever the fallback holds for them.
ConnectionSettings readConnection(QSettings &s, const QString &id, const ConnectionSettings &fallback)
{
    const auto key = [&id](const char *name) { return fillKey(keys::kConnectionKeyFormat, id, name); };
    ConnectionSettings c;
    c.streamFormat = s.value(key(kStreamFormat), fallback.streamFormat).toString();
    c.hostSource = s.value(key(kHostSource), fallback.hostSource).toString();
    c.uaXtream = s.value(key(kUaXtream)).toString();
    c.uaEpg = s.value(key(kUaEpg)).toString();
    c.uaImages = s.value(key(kUaImages)).toString();
    c.uaPlayer = s.value(key(kUaPlayer)).toString();
    c.timeoutXtream = s.value(key(kTimeoutXtream)).toInt();
    c.timeoutEpg = s.value(key(kTimeoutEpg)).toInt();
    c.timeoutImages = s.value(key(kTimeoutImages)).toInt();
    return c;
}

// Removing the key for an empty text loses nothing, because readConnection returns an empty string
// for an absent key.
void writeOrRemove(QSettings &s, const QString &key, const QString &text)
{
    if (text.isEmpty())
        s.remove(key);
    else
        s.setValue(key, text);
}

// The same round trip for seconds: 30 is stored, while 0 and -5 both remove the key and later read
// as 0.
void writeOrRemove(QSettings &s, const QString &key, int seconds)
{
    if (seconds >= 1)
        s.setValue(key, seconds);
    else
        s.remove(key);
}

} // namespace

ConnectionSettings loadConnection(const QString &publicId)
{
    if (!isValidPlaylistId(publicId))
        return {};
    holdParsedFile();
    QSettings s;
    return readConnection(s, publicId, ConnectionSettings{});
}

// For a valid identifier the user agents and time-outs in the result are the stored ones, even if
// defaults carries others; for an invalid one defaults comes back whole.
ConnectionSettings seedConnection(const QString &publicId, const ConnectionSettings &defaults)
{
    if (!isValidPlaylistId(publicId))
        return defaults;
    holdParsedFile();
    QSettings s;
    const ConnectionSettings c = readConnection(s, publicId, defaults);
    bool wrote = false;
    wrote |= writeIfAbsent(s, fillKey(keys::kConnectionKeyFormat, publicId, kStreamFormat), c.streamFormat);
    wrote |= writeIfAbsent(s, fillKey(keys::kConnectionKeyFormat, publicId, kHostSource), c.hostSource);
    if (wrote)
        commit(s);
    return c;
}

// Fields of connection outside parts are ignored and their keys stay as the file has them. With
// ConnectionUserAgents | ConnectionTimeouts, which is 0x6, six keys are written or removed, and
// the stream format, the host source and the player's user agent stay untouched.
bool saveConnection(const QString &publicId, const ConnectionSettings &connection, int parts)
{
    if (!isValidPlaylistId(publicId))
        return false;
    const auto key = [&publicId](const char *name) { return fillKey(keys::kConnectionKeyFormat, publicId, name); };
    holdParsedFile();
    QSettings s;
    if (parts & ConnectionStreaming) {
        s.setValue(key(kStreamFormat), connection.streamFormat);
        s.setValue(key(kHostSource), connection.hostSource);
    }
    if (parts & ConnectionUserAgents) {
        writeOrRemove(s, key(kUaXtream), connection.uaXtream);
        writeOrRemove(s, key(kUaEpg), connection.uaEpg);
        writeOrRemove(s, key(kUaImages), connection.uaImages);
    }
    // The player's user agent has its own bit, so saving with ConnectionUserAgents alone does not
    // touch it.
    if (parts & ConnectionPlayerUserAgent)
        writeOrRemove(s, key(kUaPlayer), connection.uaPlayer);
    if (parts & ConnectionTimeouts) {
        writeOrRemove(s, key(kTimeoutXtream), connection.timeoutXtream);
        writeOrRemove(s, key(kTimeoutEpg), connection.timeoutEpg);
        writeOrRemove(s, key(kTimeoutImages), connection.timeoutImages);
    }
    return commit(s);
}

void removeConnection(const QString &publicId)
{
    removeGroup(keys::kConnectionGroupFormat, publicId);
}

// --- cache ----------------------------------------------------------------------

namespace {

CacheSettings readCache(QSettings &s, const QString &id, const CacheSettings &fallback)
{
    const auto key = [&id](const char *name) { return fillKey(keys::kCacheKeyFormat, id, name); };
    CacheSettings c;
    // The names are qualified because keys::epg, opened above by a using directive, has a
    // kRefreshHours too; a second directive for keys::cache would make the plain name ambiguous.
    c.refreshHours = s.value(key(keys::cache::kRefreshHours), fallback.refreshHours).toInt();
    c.refreshOnEveryOpen = s.value(key(keys::cache::kRefreshOnEveryOpen), fallback.refreshOnEveryOpen).toBool();
    c.silentSync = s.value(key(keys::cache::kSilentSync), fallback.silentSync).toBool();
    return c;
}

} // namespace

CacheSettings loadCache(const QString &publicId)
{
    if (!isValidPlaylistId(publicId))
        return {};
    holdParsedFile();
    QSettings s;
    return readCache(s, publicId, CacheSettings{});
}

CacheSettings seedCache(const QString &publicId, const CacheSettings &defaults)
{
    if (!isValidPlaylistId(publicId))
        return defaults;
    holdParsedFile();
    QSettings s;
    // As in seedEpg, stored values win over defaults and only absent keys are written afterwards.
    const CacheSettings c = readCache(s, publicId, defaults);
    const auto key = [&publicId](const char *name) { return fillKey(keys::kCacheKeyFormat, publicId, name); };
    bool wrote = false;
    wrote |= writeIfAbsent(s, key(keys::cache::kRefreshHours), c.refreshHours);
    wrote |= writeIfAbsent(s, key(keys::cache::kRefreshOnEveryOpen), c.refreshOnEveryOpen);
    wrote |= writeIfAbsent(s, key(keys::cache::kSilentSync), c.silentSync);
    if (wrote)
        commit(s);
    return c;
}

// All three keys are written each time. False also stands for an invalid identifier, in which case
// nothing is opened or written.
bool saveCache(const QString &publicId, const CacheSettings &cache)
{
    if (!isValidPlaylistId(publicId))
        return false;
    const auto key = [&publicId](const char *name) { return fillKey(keys::kCacheKeyFormat, publicId, name); };
    holdParsedFile();
    QSettings s;
    s.setValue(key(keys::cache::kRefreshHours), cache.refreshHours);
    s.setValue(key(keys::cache::kRefreshOnEveryOpen), cache.refreshOnEveryOpen);
    s.setValue(key(keys::cache::kSilentSync), cache.silentSync);
    return commit(s);
}

void removeCache(const QString &publicId)
{
    removeGroup(keys::kCacheGroupFormat, publicId);
}

// --- api support ----------------------------------------------------------------

bool apiSupport(const QString &publicId, bool fallback)
{
    if (!isValidPlaylistId(publicId))
        return fallback;
    holdParsedFile();
    QSettings s;
    const QString key = apiSupportKey(publicId);
    // Presence is tested separately because a read with a default could not tell a stored flag
    // from an absent one, and only an absent one may be written.
    if (s.contains(key))
        return s.value(key).toBool();
    // This makes a read write to the file: after a first call with the fallback true, a later call
    // with false still returns true.
    s.setValue(key, fallback);
    commit(s);
    return fallback;
}

// Replaces whatever apiSupport stored from a fallback; later apiSupport calls then return this
// flag.
void setApiSupport(const QString &publicId, bool flag)
{
    if (!isValidPlaylistId(publicId))
        return;
    holdParsedFile();
    QSettings s;
    s.setValue(apiSupportKey(publicId), flag);
    commit(s);
}

// Unlike apiSupport, this stores nothing when the key is absent, so such a playlist keeps
// following kDefaultWatchResumeEnabled.
bool watchResumeEnabled(const QString &publicId)
{
    if (!isValidPlaylistId(publicId))
        return keys::kDefaultWatchResumeEnabled;
    holdParsedFile();
    QSettings s;
    return s.value(latin(keys::kWatchResumeKeyFormat).arg(publicId), keys::kDefaultWatchResumeEnabled).toBool();
}

} // namespace settings
