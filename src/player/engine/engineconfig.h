#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The playback engine's configuration in the settings file: the engine folder to load,
// libVLC's log level, the instance arguments, each playlist's media parameters with the
// player's user agent, and live reconnect. Every function opens its own QSettings.
namespace player {

// One libVLC option as the user sees it: a name with or without leading "--" or ":", and a
// value that is empty for a flag.
struct VlcParam {
    QString key;
    QString value;

    friend bool operator==(const VlcParam &, const VlcParam &) = default;
};

using VlcParamList = QList<VlcParam>;

struct LiveReconnectSettings {
    bool enabled = true;
    int maxAttempts = 3; // 1..10
    int delayMs = 1500;  // 500..10000
};

// Engine folders and versions.
QString engineRootDir();
QString engineDir(const QString &version);
QString enginePluginDir(const QString &version);
QString currentEngineDir();
QString currentEnginePluginDir();
QString engineVersion();
void setEngineVersion(const QString &version);
QStringList installedEngineVersions();
// The same listing for an engine root of the caller's choice.
QStringList installedEngineVersions(const QString &engineRoot);

// libVLC's log.
int vlcLogLevel();
void setVlcLogLevel(int level);
// The lowest libVLC message level (debug 0, notice 2, warning 3, error 4) that is logged.
// Safe to call from any thread.
int vlcLogThreshold();

// Parameter lists.
QString normalizeVlcOptionName(const QString &name);
QString formatVlcOption(const QString &prefix, const VlcParam &param);
VlcParamList readVlcParams(const QString &arrayKey);
void writeVlcParams(const QString &arrayKey, const VlcParamList &params);
VlcParamList defaultInstanceParams();
VlcParamList defaultMediaParams();
VlcParamList globalVlcParams();
void saveGlobalVlcParams(const VlcParamList &params);
QStringList vlcInstanceArguments();
// Whether libVLC may decode into hardware surfaces with these options ("--avcodec-hw=…"
// instance arguments or ":avcodec-hw=…" media options, the last one naming it winning;
// "--avcodec-hw" "value" as two arguments counts too): true unless the choice is "none".
// `otherwise` answers for options that do not name it.
bool hardwareDecodingChosen(const QStringList &options, bool otherwise);
VlcParamList playlistVlcParams(const QString &playlistId);
void savePlaylistVlcParams(const QString &playlistId, const VlcParamList &params);
QStringList playlistMediaOptions(const QString &playlistId);

// Live reconnect.
LiveReconnectSettings loadLiveReconnectSettings();
void saveLiveReconnectSettings(const LiveReconnectSettings &settings);

} // namespace player
