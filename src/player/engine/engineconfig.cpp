/*
 * Translates between the settings file and what libVLC is given: engine folders, log threshold,
 * instance arguments and per-playlist media options. Parameter lists are stored as QSettings
 * arrays beside a "seeded" flag; until the flag is set, readers return built-in defaults, so a
 * saved empty list stays distinct from one never saved. Writers call settings::holdParsedFile
 * before opening QSettings and settings::commit after their changes. Apart from the cached log
 * threshold, no state is kept between calls.
 */
#include "player/engine/engineconfig.h"

#include <algorithm>
#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "logger/logger.h"
#include "net/requestoptions.h"
#include "player/engine/enginekeys.h"
#include "player/engine/subtitlestyle.h"
#include "settings/playlistid.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"

namespace player {

namespace {

constexpr int kMaxStoredParams = 20;
constexpr int kMaxLiveReconnectAttempts = 10;
constexpr int kMinLiveReconnectAttempts = 1;
constexpr int kMaxLiveReconnectDelayMs = 10000;
constexpr int kMinLiveReconnectDelayMs = 500;
constexpr int kMaxVlcLogLevel = 3;

const QString kIpv4TimeoutName = QStringLiteral("ipv4-timeout");
const QString kIpv4TimeoutDefault = QStringLiteral("5000");
const QString kUserAgentName = QStringLiteral("http-user-agent");
const QString kPlayerRequestKind = QStringLiteral("player");

// -1 until the first libVLC message asks for it; read on libVLC's threads.
std::atomic<int> g_logThreshold{-1};

// Turns the stored verbosity, which grows with detail, into a minimum message level, which shrinks
// with it. Level 2 gives 3, so warnings (3) and errors (4) pass while notices (2) do not; 99 lies
// above every libVLC level. Any value outside 0 to 2 logs everything.
int thresholdForLevel(int level)
{
    switch (level) {
    case 0: return 99; // nothing
    case 1: return 4;  // errors
    case 2: return 3;  // warnings and errors
    default: return 0; // everything
    }
}

QString playlistKey(QLatin1StringView pattern, const QString &playlistId)
{
    return QString(pattern).arg(playlistId);
}

// Expects a name already normalized; only the stored keys are normalized here, so "--ipv4-timeout"
// in the list matches "ipv4-timeout".
bool containsOption(const VlcParamList &params, const QString &name)
{
    return std::any_of(params.cbegin(), params.cend(),
                       [&](const VlcParam &p) { return normalizeVlcOptionName(p.key) == name; });
}

} // namespace

QString engineRootDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/engine");
}

// Only builds the path, for example "engine/vlc-3.0.20" below the application folder for "3.0.20";
// whether the folder exists is not checked.
QString engineDir(const QString &version)
{
    return engineRootDir() + QStringLiteral("/vlc-") + version;
}

QString enginePluginDir(const QString &version)
{
    return engineDir(version) + QStringLiteral("/plugins");
}

QString currentEngineDir()
{
    return engineDir(engineVersion());
}

QString currentEnginePluginDir()
{
    return enginePluginDir(engineVersion());
}

QString engineVersion()
{
    const QSettings settings;
    const QString version = settings.value(keys::kVlcVersion, QString(keys::kDefaultEngineVersion)).toString();
    // No version-4 engine is ever loaded; its interface differs from the table's.
    if (version.startsWith(QLatin1Char('4')))
        return QString(keys::kDefaultEngineVersion);
    return version;
}

void setEngineVersion(const QString &version)
{
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(keys::kVlcVersion, version);
    settings::commit(settings);
}

QStringList installedEngineVersions()
{
    return installedEngineVersions(engineRootDir());
}

QStringList installedEngineVersions(const QString &engineRoot)
{
    const QStringList folders =
        QDir(engineRoot).entryList({QStringLiteral("vlc-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList versions;
    // Cuts off the four characters of "vlc-", so "vlc-3.0.20" becomes "3.0.20".
    for (const QString &folder : folders)
        versions << folder.mid(4);
    // The configured version is listed even without a folder, so the current choice can always be
    // found in the list.
    const QString configured = engineVersion();
    if (!versions.contains(configured))
        versions << configured;
    // Plain descending text order, as the settings dialog lists them.
    std::sort(versions.begin(), versions.end(), std::greater<QString>());
    return versions;
}

int vlcLogLevel()
{
    const QSettings settings;
    return settings.value(keys::kVlcLogLevel, keys::kDefaultVlcLogLevel).toInt();
}

void setVlcLogLevel(int level)
{
    const int clamped = std::clamp(level, 0, kMaxVlcLogLevel);
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(keys::kVlcLogLevel, clamped);
    settings::commit(settings);
    // Refreshes the cached threshold as well, so libVLC's threads follow the new level without
    // reading the settings again.
    g_logThreshold.store(thresholdForLevel(clamped), std::memory_order_relaxed);
}

int vlcLogThreshold()
{
    // Real thresholds are 0 or more, so a negative value can only mean not loaded yet. Relaxed
    // order is enough because no other data is published along with this number.
    const int cached = g_logThreshold.load(std::memory_order_relaxed);
    if (cached >= 0)
        return cached;
    const int threshold = thresholdForLevel(vlcLogLevel());
    g_logThreshold.store(threshold, std::memory_order_relaxed);
    return threshold;
}

// Strips prefixes repeatedly, so ":--no-osd" loses ":" and then "--" and becomes "no-osd". A bare
// "--" becomes empty, which the list readers and writers treat as no option. Letter case is kept.
QString normalizeVlcOptionName(const QString &name)
{
    QString result = name.trimmed();
    for (;;) {
        if (result.startsWith(QStringLiteral("--")))
            result.remove(0, 2);
        else if (result.startsWith(QLatin1Char(':')))
            result.remove(0, 1);
        else
            return result;
    }
}

// With prefix ":", key "--network-caching" and value " 1500 " the result is
// ":network-caching=1500". An empty or blank value leaves out the "=", which is how flags are
// written.
QString formatVlcOption(const QString &prefix, const VlcParam &param)
{
    QString option = prefix + normalizeVlcOptionName(param.key);
    const QString value = param.value.trimmed();
    if (!value.isEmpty())
        option += QLatin1Char('=') + value;
    return option;
}

VlcParamList readVlcParams(const QString &arrayKey)
{
    QSettings settings;
    VlcParamList params;
    // The stored count comes from a file anyone may have edited: no more entries
    // are read than are ever written, and the rest is dropped with a warning.
    int size = settings.beginReadArray(arrayKey);
    if (size > kMaxStoredParams) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("engine parameters dropped key=\"%1\" stored=%2 kept=%3")
                   .arg(arrayKey)
                   .arg(size)
                   .arg(kMaxStoredParams);
        size = kMaxStoredParams;
    }
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        VlcParam param{settings.value(keys::kParamKey).toString(), settings.value(keys::kParamValue).toString()};
        // Nameless entries are skipped but still use up one of the slots read, so the result can
        // be shorter than the stored count.
        if (!normalizeVlcOptionName(param.key).isEmpty())
            params << param;
    }
    settings.endArray();
    return params;
}

void writeVlcParams(const QString &arrayKey, const VlcParamList &params)
{
    settings::holdParsedFile();
    QSettings settings;
    // Clears the old array first; otherwise a shorter list would leave entries of the longer one
    // behind in the file.
    settings.remove(arrayKey);
    settings.beginWriteArray(arrayKey);
    int written = 0;
    for (const VlcParam &param : params) {
        if (written == kMaxStoredParams)
            break;
        if (normalizeVlcOptionName(param.key).isEmpty())
            continue;
        // The index advances only for entries that are stored, so skipped ones leave no gap: with
        // the second of three nameless, the others land at 0 and 1. Entries past the limit are
        // dropped without a message.
        settings.setArrayIndex(written++);
        settings.setValue(keys::kParamKey, param.key.trimmed());
        settings.setValue(keys::kParamValue, param.value);
    }
    settings.endArray();
    settings::commit(settings);
}

VlcParamList defaultInstanceParams()
{
    return {
        {QStringLiteral("ignore-config"), QString()},
        {QStringLiteral("intf"), QStringLiteral("dummy")},
        {QStringLiteral("no-osd"), QString()},
        {QStringLiteral("no-video-title-show"), QString()},
        {QStringLiteral("no-sub-autodetect-file"), QString()},
        {QStringLiteral("no-lua"), QString()},
        {QStringLiteral("no-metadata-network-access"), QString()},
        {QStringLiteral("no-interact"), QString()},
        {QStringLiteral("no-snapshot-preview"), QString()},
        {QStringLiteral("no-http-reconnect"), QString()},
        {kIpv4TimeoutName, kIpv4TimeoutDefault},
    };
}

VlcParamList defaultMediaParams()
{
    return {
        {QStringLiteral("network-caching"), QStringLiteral("1500")},
        {QStringLiteral("live-caching"), QStringLiteral("1500")},
        {kUserAgentName, net::defaultUserAgent(net::RequestKind::Player)},
    };
}

VlcParamList globalVlcParams()
{
    settings::holdParsedFile();
    QSettings settings;
    // Defaults are returned without being written, so a user who never saved a list picks up
    // changed defaults.
    if (!settings.value(keys::kVlcGlobalSeeded, false).toBool())
        return defaultInstanceParams();
    VlcParamList params = readVlcParams(keys::kVlcGlobalParams);
    if (!settings.value(keys::kVlcGlobalIpv4Seeded, false).toBool()) {
        // Lists saved before the connect time-out default existed gain it once; a user who
        // removes it afterwards keeps it removed.
        if (!containsOption(params, kIpv4TimeoutName)) {
            params << VlcParam{kIpv4TimeoutName, kIpv4TimeoutDefault};
            writeVlcParams(keys::kVlcGlobalParams, params);
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("global params seeded ipv4-timeout=5000");
        }
        // Set after the list is written, and also when the list already had the option, so the
        // check is made once and a later removal stands.
        settings.setValue(keys::kVlcGlobalIpv4Seeded, true);
        settings::commit(settings);
    }
    return params;
}

void saveGlobalVlcParams(const VlcParamList &params)
{
    // The list is written before the flag, so the flag never announces a list that is not there
    // yet.
    writeVlcParams(keys::kVlcGlobalParams, params);
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(keys::kVlcGlobalSeeded, true);
    settings::commit(settings);
}

// Stored parameters come first and the subtitle style's options follow, all in the "--" form of
// instance arguments.
QStringList vlcInstanceArguments()
{
    QStringList arguments;
    const VlcParamList params = globalVlcParams();
    for (const VlcParam &param : params)
        arguments << formatVlcOption(QStringLiteral("--"), param);
    arguments << subtitleStyleVlcOptions(loadSubtitleStyle(), QStringLiteral("--"));
    return arguments;
}

// Scans all options and lets later ones overwrite the answer. For "--avcodec-hw=any",
// "--avcodec-hw", "none" it becomes true at the first, then takes "none" as the value of the
// second and ends false.
bool hardwareDecodingChosen(const QStringList &options, bool otherwise)
{
    static const QLatin1String name("avcodec-hw");
    bool chosen = otherwise;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString written = options.at(i).trimmed();
        // Anything else is the value of the option before it.
        if (!written.startsWith(QLatin1String("--")) && !written.startsWith(QLatin1Char(':')))
            continue;
        const QString normalized = normalizeVlcOptionName(written);
        if (!normalized.startsWith(name))
            continue;
        // What follows the name decides: "=" starts an inline value, nothing means the next
        // argument is the value, and other text belongs to a longer option name and is ignored. A
        // bare name at the end of the list has no value and changes nothing.
        const QStringView option = QStringView(normalized).mid(name.size());
        QStringView value;
        if (option.startsWith(QLatin1Char('=')))
            value = option.mid(1);
        else if (option.isEmpty() && i + 1 < options.size())
            value = QStringView(options.at(++i));
        else
            continue;
        chosen = value.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
    }
    return chosen;
}

// An invalid identifier never reaches a settings key and gets the defaults, as does a playlist
// without saved parameters. A list saved as empty is returned empty.
VlcParamList playlistVlcParams(const QString &playlistId)
{
    if (!settings::isValidPlaylistId(playlistId))
        return defaultMediaParams();
    const QSettings settings;
    if (!settings.value(playlistKey(keys::kPlaylistMediaSeeded, playlistId), false).toBool())
        return defaultMediaParams();
    return readVlcParams(playlistKey(keys::kPlaylistMediaParams, playlistId));
}

void savePlaylistVlcParams(const QString &playlistId, const VlcParamList &params)
{
    // Nothing is stored for an invalid identifier, and the caller is not told.
    if (!settings::isValidPlaylistId(playlistId))
        return;
    writeVlcParams(playlistKey(keys::kPlaylistMediaParams, playlistId), params);
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(playlistKey(keys::kPlaylistMediaSeeded, playlistId), true);
    settings::commit(settings);
}

QStringList playlistMediaOptions(const QString &playlistId)
{
    QStringList options;
    QString userAgent;
    const VlcParamList params = playlistVlcParams(playlistId);
    for (const VlcParam &param : params) {
        // User-agent entries are held back so that exactly one is added at the end. When several
        // exist the last wins, even if it is blank.
        if (normalizeVlcOptionName(param.key) == kUserAgentName)
            userAgent = param.value.trimmed();
        else
            options << formatVlcOption(QStringLiteral(":"), param);
    }

    QString source;
    // A forced agent beats the playlist's own, which beats the default; a blank one counts as not
    // given.
    QString chosen = prefs::forcedUserAgent(kPlayerRequestKind);
    if (!chosen.isEmpty()) {
        source = QStringLiteral("forced");
    } else if (!userAgent.isEmpty()) {
        chosen = userAgent;
        source = QStringLiteral("user-param");
    } else {
        chosen = net::defaultUserAgent(net::RequestKind::Player);
        source = QStringLiteral("default");
    }
    // Both values go into one arg() call, so a "%1" or "%2" inside the user agent is not replaced
    // in turn.
    options << QStringLiteral(":%1=%2").arg(kUserAgentName, chosen);
    qCDebug(logger::lcNetwork).noquote()
        << QStringLiteral("user-agent resolved playlist=%1 source=%2 value=\"%3\"").arg(playlistId, source, chosen);
    return options;
}

LiveReconnectSettings loadLiveReconnectSettings()
{
    const QSettings settings;
    LiveReconnectSettings result;
    result.enabled = settings.value(keys::kLiveReconnectEnabled, keys::kDefaultLiveReconnectEnabled).toBool();
    // Out-of-range values are pulled to the nearest limit: 0 attempts become 1, 50 become 10, and
    // a delay of 100 ms becomes 500. Text that is no number reads as 0 and so ends at the lower
    // limit.
    result.maxAttempts = std::max(
        std::min(settings.value(keys::kLiveReconnectMaxAttempts, keys::kDefaultLiveReconnectMaxAttempts).toInt(),
                 kMaxLiveReconnectAttempts),
        kMinLiveReconnectAttempts);
    result.delayMs =
        std::max(std::min(settings.value(keys::kLiveReconnectDelayMs, keys::kDefaultLiveReconnectDelayMs).toInt(),
                          kMaxLiveReconnectDelayMs),
                 kMinLiveReconnectDelayMs);
    return result;
}

// Values are stored as given; the limits are applied when loadLiveReconnectSettings reads them
// back.
void saveLiveReconnectSettings(const LiveReconnectSettings &reconnect)
{
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(keys::kLiveReconnectEnabled, reconnect.enabled);
    settings.setValue(keys::kLiveReconnectMaxAttempts, reconnect.maxAttempts);
    settings.setValue(keys::kLiveReconnectDelayMs, reconnect.delayMs);
    settings::commit(settings);
}

} // namespace player
