#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// One selectable audio track. libVLC gives one description text, which fills both
// `language` and `title`.
struct AudioTrack {
    int id = -1; // libVLC's track identifier, the value setAudioTrack takes
    QString language;
    QString title;
    bool selected = false;
};

// One selectable subtitle track; fields as for audio.
struct SubtitleTrack {
    int id = -1; // the value setSubtitleTrack takes
    QString language;
    QString title;
    bool selected = false;
};

// The details of one elementary stream. Fields that do not apply to its type stay 0/empty.
struct TrackInfo {
    int type = -1; // 0 audio, 1 video, 2 text, -1 undetermined
    QString codec;
    int width = 0;
    int height = 0;
    int sarNum = 0;
    int sarDen = 0;
    int frameRateNum = 0;
    int frameRateDen = 0;
    int channels = 0;
    int rate = 0;
    int bitrate = 0;
    QString language;
};

// Every elementary stream of the current media, in libVLC's order.
using StreamTracks = QList<TrackInfo>;

// One reading of libVLC's input statistics, in libVLC's own units.
struct StatsSnapshot {
    bool valid = false;
    float inputBitrate = 0;
    float demuxBitrate = 0;
    qint64 readBytes = 0;
    qint64 demuxReadBytes = 0;
    int decodedVideo = 0;
    int decodedAudio = 0;
    int displayedPictures = 0;
    int lostPictures = 0;
    int playedAudioBuffers = 0;
    int lostAudioBuffers = 0;
    int demuxCorrupted = 0;
    int demuxDiscontinuity = 0;
    float bufferingPercent = 0;
};

// Registers the types under their own names for queued connections and QVariant.
void registerTrackMetaTypes();

} // namespace player

Q_DECLARE_METATYPE(player::AudioTrack)
Q_DECLARE_METATYPE(player::SubtitleTrack)
Q_DECLARE_METATYPE(player::TrackInfo)
Q_DECLARE_METATYPE(player::StatsSnapshot)
