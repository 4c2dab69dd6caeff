#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A playlist's picture and equalizer choices, kept in the settings file under
// "ombrix/playlist/<public id>/videosettings" so that the player can restore them
// for every stream of that playlist. The functions hold no state: each call opens
// the settings file afresh. A scope that is empty or not [A-Za-z0-9_-]+ addresses
// no playlist: loading gives the default record, saving and removing do nothing.
namespace player {

struct MediaSettings {
    MediaSettings() = default;

    // "w:h" as the video settings card offers it; anything else is the frame's own.
    QString aspectRatio;
    bool adjustEnabled = false;
    // Picture-adjust factor per engine option (1 contrast, 2 brightness,
    // 4 saturation, 5 gamma); a missing option reads as the neutral 1.0.
    QHash<int, double> adjust;
    // Empty lets the engine choose its own deinterlace filter.
    QString deinterlaceMode;
    int deinterlaceState = -1; // -1 automatic, 0 off, 1 on
    bool equalizerEnabled = false;
    int equalizerPreset = 0;      // negative for hand-set bands
    float equalizerPreamp = 0.0f; // dB
    QList<float> equalizerBands;  // dB per band, in band order

    friend bool operator==(const MediaSettings &, const MediaSettings &) = default;
};

// "ombrix/playlist/<scope>/videosettings/<key>", the key taken as Latin-1.
QString mediaSettingsKey(const QString &scope, const char *key);

MediaSettings loadMediaSettings(const QString &scope);
void saveMediaSettings(const QString &scope, const MediaSettings &settings);
void removeMediaSettings(const QString &playlistId);

} // namespace player
