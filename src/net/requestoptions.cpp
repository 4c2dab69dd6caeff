/*
 * Builds the option sets that HTTP requests are sent with, one builder per request kind, and
 * settles the two values a playlist can override: the User-Agent and the time-out. For a provider
 * kind the User-Agent is the forced one from the preferences, else the playlist's own, else the
 * built-in default; the time-out is the playlist's or the default. The builders only fill in
 * values: enforcing the limits is left to whoever sends the request. Apart from the application's
 * User-Agent, cached at its first use, nothing is kept here between calls.
 */
#include "net/requestoptions.h"

#include <limits>

#include <QCoreApplication>

#include "logger/logger.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"

namespace net {

namespace {

// Not what the application's User-Agent carries: appUserAgent() takes the version set on
// QCoreApplication and falls back to kFallbackAppVersion.
constexpr char kAppVersion[] = "4.2.0";
constexpr char kPlatformName[] = "linux";
constexpr char kDeviceType[] = "desktop";
constexpr char kFallbackAppName[] = "OmbrixPlayer";
constexpr char kFallbackAppVersion[] = "1.0.0";

constexpr int kAppTimeoutMs = 30000;
constexpr int kApiTimeoutMs = 20000;
constexpr int kEpgTimeoutMs = 20000;
constexpr int kImagesTimeoutMs = 10000;
constexpr int kPlayerTimeoutMs = 0;

// Decides both whether a forced User-Agent is looked up and which default applies, so a new
// provider kind has to be added here as well as to the switches below.
bool isProviderKind(RequestKind kind)
{
    return kind == RequestKind::Api || kind == RequestKind::Epg || kind == RequestKind::Images
           || kind == RequestKind::Player;
}

QString fixedUserAgent()
{
    return QStringLiteral("Ombrix Player (%1)").arg(QLatin1String(logger::kServiceDomain));
}

// The kind's name as stored among the forced user agents; empty for kinds that
// have none.
QString forcedKindName(RequestKind kind)
{
    return isProviderKind(kind) ? requestKindName(kind) : QString();
}

// Empty means the playlist sets no agent of its own, and resolveUserAgent() then goes on to the
// default.
QString playlistUserAgent(RequestKind kind, const settings::ConnectionSettings &c)
{
    switch (kind) {
    case RequestKind::Api: return c.uaXtream;
    case RequestKind::Epg: return c.uaEpg;
    case RequestKind::Images: return c.uaImages;
    case RequestKind::Player: return c.uaPlayer;
    case RequestKind::App: break;
    }
    return QString();
}

// In whole seconds, unlike the defaults. The 0 for App and Player makes playlistTimeoutMs() use
// the kind's default, so a playlist can't change those two.
int playlistTimeoutSeconds(RequestKind kind, const settings::ConnectionSettings &c)
{
    switch (kind) {
    case RequestKind::Api: return c.timeoutXtream;
    case RequestKind::Epg: return c.timeoutEpg;
    case RequestKind::Images: return c.timeoutImages;
    case RequestKind::App:
    case RequestKind::Player: break;
    }
    return 0;
}

void traceResolved(const QString &line)
{
    if (logger::backendTraceEnabled())
        qCDebug(logger::lcNetwork).noquote() << line;
}

// The label is stored as a bare pointer, so it must outlive the options; the callers pass string
// literals. The rate floor and the inflated size stay unset here, for the builders that need them
// to add.
RequestOptions providerOptions(RequestKind kind, const QString &playlistId, const char *label, qint64 maxBodyBytes,
                               qint64 deadlineMs)
{
    RequestOptions options;
    options.kind = kind;
    options.userAgent = resolveUserAgent(kind, playlistId);
    options.timeoutMs = playlistTimeoutMs(kind, playlistId);
    options.label = label;
    options.skipPeerVerification = true;
    options.maxBodyBytes = maxBodyBytes;
    options.deadlineMs = deadlineMs;
    return options;
}

} // namespace

// These names are also the keys under which forced user agents are looked up, so changing one
// would orphan the values stored under it.
QString requestKindName(RequestKind kind)
{
    switch (kind) {
    case RequestKind::Api: return QStringLiteral("api");
    case RequestKind::Epg: return QStringLiteral("epg");
    case RequestKind::Images: return QStringLiteral("images");
    case RequestKind::Player: return QStringLiteral("player");
    case RequestKind::App: break;
    }
    return QStringLiteral("app");
}

// The name and version must be set on QCoreApplication before the first call, since later changes
// are not picked up.
QString appUserAgent()
{
    // Built once; a function-local static is safe even if several threads race to
    // the first use.
    static const QString agent = [] {
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QString::fromLatin1(kFallbackAppName);
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QString::fromLatin1(kFallbackAppVersion);
        // Name "Demo" and version "2.1" give "Demo/2.1 (linux; desktop)". Passing the parts to a
        // single arg() call keeps a "%1" inside the name from being replaced in turn.
        return QStringLiteral("%1/%2 (%3; %4)")
            .arg(name, version, QLatin1String(platformName()), QLatin1String(deviceType()));
    }();
    return agent;
}

QString defaultUserAgent(RequestKind kind)
{
    return isProviderKind(kind) ? fixedUserAgent() : appUserAgent();
}

// The first non-empty source wins, in the order forced, playlist, default. App requests return
// before the preferences are read, so a forced agent never reaches them.
QString resolveUserAgent(RequestKind kind, const QString &playlistId)
{
    if (kind == RequestKind::App)
        return defaultUserAgent(RequestKind::App);

    const QString name = requestKindName(kind);
    const QString forced = prefs::forcedUserAgent(forcedKindName(kind));
    if (!forced.isEmpty()) {
        traceResolved(QStringLiteral("user-agent resolved kind=%1 playlist=%2 source=forced value=\"%3\"")
                          .arg(name, playlistId, forced));
        return forced;
    }
    if (playlistId.isEmpty()) {
        const QString value = defaultUserAgent(kind);
        traceResolved(
            QStringLiteral("user-agent resolved kind=%1 playlist=none source=default value=\"%2\"").arg(name, value));
        return value;
    }
    // Reached only with a playlist id, so the connection settings are never loaded for an empty
    // one.
    const QString own = playlistUserAgent(kind, settings::loadConnection(playlistId));
    if (!own.isEmpty()) {
        traceResolved(QStringLiteral("user-agent resolved kind=%1 playlist=%2 source=user-override value=\"%3\"")
                          .arg(name, playlistId, own));
        return own;
    }
    const QString value = defaultUserAgent(kind);
    traceResolved(QStringLiteral("user-agent resolved kind=%1 playlist=%2 source=default value=\"%3\"")
                      .arg(name, playlistId, value));
    return value;
}

int defaultTimeoutMs(RequestKind kind)
{
    switch (kind) {
    case RequestKind::Api: return kApiTimeoutMs;
    case RequestKind::Epg: return kEpgTimeoutMs;
    case RequestKind::Images: return kImagesTimeoutMs;
    case RequestKind::Player: return kPlayerTimeoutMs;
    case RequestKind::App: break;
    }
    return kAppTimeoutMs;
}

// Zero or negative seconds count as not set. The product is formed in 64 bits and then capped: 25
// s gives 25000 ms, while 3000000 s would be 3000000000 ms, beyond an int, and becomes 2147483647.
int playlistTimeoutMs(RequestKind kind, const QString &playlistId)
{
    if (playlistId.isEmpty())
        return defaultTimeoutMs(kind);
    const int seconds = playlistTimeoutSeconds(kind, settings::loadConnection(playlistId));
    if (seconds > 0)
        return int(qMin<qint64>(qint64(seconds) * 1000, std::numeric_limits<int>::max()));
    return defaultTimeoutMs(kind);
}

RequestOptions appRequestOptions()
{
    RequestOptions options;
    options.kind = RequestKind::App;
    options.userAgent = resolveUserAgent(RequestKind::App, QString());
    options.timeoutMs = defaultTimeoutMs(RequestKind::App);
    options.label = "net.app";
    options.skipPeerVerification = false;
    options.maxBodyBytes = kAppMaxBodyBytes;
    options.deadlineMs = kAppDeadlineMs;
    return options;
}

RequestOptions xtreamRequestOptions(const QString &playlistId)
{
    RequestOptions options =
        providerOptions(RequestKind::Api, playlistId, "net.xtream", kApiMaxBodyBytes, kApiDeadlineMs);
    // Both values must be above 0 for the floor to count. 256 bytes per second over 30 s asks for
    // at least 7680 bytes in each window.
    options.rateFloor = RateFloor{kApiMinBytesPerSecond, kApiRateWindowMs};
    return options;
}

RequestOptions epgRequestOptions(const QString &playlistId)
{
    RequestOptions options = providerOptions(RequestKind::Epg, playlistId, "net.epg", kEpgMaxBodyBytes, kEpgDeadlineMs);
    // A second limit beside the 512 MiB on the transfer, since compressed XMLTV grows when
    // inflated: the caller that inflates it has to stop at 2048 MiB itself.
    options.maxInflatedBytes = kEpgMaxInflatedBytes;
    return options;
}

RequestOptions imageRequestOptions(const QString &playlistId)
{
    return providerOptions(RequestKind::Images, playlistId, "net.images", kImagesMaxBodyBytes, kImagesDeadlineMs);
}

// Sets no size cap and no deadline, as a stream may run for as long as it is watched. The time-out
// is the kind's default of 0, meaning none, whatever the playlist says.
RequestOptions playerRequestOptions(const QString &playlistId)
{
    RequestOptions options;
    options.kind = RequestKind::Player;
    options.userAgent = resolveUserAgent(RequestKind::Player, playlistId);
    options.timeoutMs = defaultTimeoutMs(RequestKind::Player);
    options.label = "net.player";
    options.skipPeerVerification = false;
    return options;
}

// Points to static storage, as the two functions below do: valid for the whole run and not to be
// freed.
const char *appVersion()
{
    return kAppVersion;
}

const char *platformName()
{
    return kPlatformName;
}

const char *deviceType()
{
    return kDeviceType;
}

} // namespace net
