#pragma once

#include <limits>

#include <QString>

#include "settings/keys.h"

// The per-playlist settings groups under "ombrix/playlist/<public id>/". Every call
// opens the settings file afresh on the calling thread; nothing is kept between
// calls. An empty or malformed public identifier addresses no playlist: reads give
// the defaults (or the caller's fallback), writes and removals do nothing.
namespace settings {

// The stored value meaning "follow the system time zone".
inline constexpr int kEpgOffsetUnset = std::numeric_limits<int>::min();

struct EpgSettings {
    QString source = QString::fromLatin1(keys::epg::kDefaultSource);
    QString url;
    int refreshHours = keys::epg::kDefaultRefreshHours;
    int shiftHours = keys::epg::kDefaultShiftHours;
    bool enabled = keys::epg::kDefaultEnabled;
    bool showOnCards = keys::epg::kDefaultShowOnCards;
    int tzOffsetMinutes = kEpgOffsetUnset;

    friend bool operator==(const EpgSettings &, const EpgSettings &) = default;
};

struct ConnectionSettings {
    QString streamFormat = QString::fromLatin1(keys::connection::kDefaultStreamFormat);
    QString hostSource = QString::fromLatin1(keys::connection::kDefaultHostSource);
    QString uaXtream;
    QString uaEpg;
    QString uaImages;
    QString uaPlayer;
    int timeoutXtream = 0; // seconds; 0 = the request kind's default
    int timeoutEpg = 0;
    int timeoutImages = 0;

    friend bool operator==(const ConnectionSettings &, const ConnectionSettings &) = default;
};

struct CacheSettings {
    int refreshHours = keys::cache::kDefaultRefreshHours; // -1 = never
    bool refreshOnEveryOpen = keys::cache::kDefaultRefreshOnEveryOpen;
    bool silentSync = keys::cache::kDefaultSilentSync;

    friend bool operator==(const CacheSettings &, const CacheSettings &) = default;
};

QString epgKey(const QString &publicId, const QString &name);
QString connectionKey(const QString &publicId, const QString &name);
QString cacheKey(const QString &publicId, const QString &name);
QString apiSupportKey(const QString &publicId);

EpgSettings loadEpg(const QString &publicId);
// Returns stored values where present, the defaults elsewhere, and writes every
// absent key with its default so that the group is complete afterwards.
EpgSettings seedEpg(const QString &publicId, const EpgSettings &defaults);
// False when the settings file could not be written.
bool saveEpg(const QString &publicId, const EpgSettings &epg);
void removeEpg(const QString &publicId);

// Safe to call on any thread (request options are built on worker threads too).
ConnectionSettings loadConnection(const QString &publicId);
// Seeds only the stream format and host source; user agents and time-outs are read
// as stored and never written.
ConnectionSettings seedConnection(const QString &publicId, const ConnectionSettings &defaults);
// The keys of one card of the connections screen, so that saving one card never
// writes what another card (or another window) changed meanwhile.
enum ConnectionPart {
    ConnectionStreaming = 0x1,  // stream format and host source
    ConnectionUserAgents = 0x2, // of the provider's API, the guide and images
    ConnectionTimeouts = 0x4,
    ConnectionPlayerUserAgent = 0x8,
    ConnectionAll = 0xF,
};
// User agents are stored when not empty (unchanged, not trimmed) and removed when
// empty; time-outs are stored when 1 or more and removed otherwise. Only the keys of
// parts are written. False when the settings file could not be written.
bool saveConnection(const QString &publicId, const ConnectionSettings &connection, int parts = ConnectionAll);
void removeConnection(const QString &publicId);

CacheSettings loadCache(const QString &publicId);
CacheSettings seedCache(const QString &publicId, const CacheSettings &defaults);
// False when the settings file could not be written.
bool saveCache(const QString &publicId, const CacheSettings &cache);
void removeCache(const QString &publicId);

// The stored flag; when none is stored yet, the fallback is stored and returned,
// so the first caller's fallback becomes the playlist's lasting value.
bool apiSupport(const QString &publicId, bool fallback);
void setApiSupport(const QString &publicId, bool flag);

// Whether watch positions of the playlist's movies and episodes are tracked and
// offered. An empty or malformed identifier reads the default (true).
bool watchResumeEnabled(const QString &publicId);

} // namespace settings
