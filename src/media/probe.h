#pragma once

#include <QString>
#include <QtGlobal>

namespace media {

// What a probe learnt about a stream's container and its first streams.
struct ProbeResult {
    bool ok = false;
    QString error;
    QString container; // the input format's descriptive name
    qint64 durationMs = -1;
    qint64 bitrate = 0;
    bool hasVideo = false;
    QString videoCodec;
    int width = 0;
    int height = 0;
    double fps = 0;
    QString pixelFormat;
    bool hasAudio = false;
    QString audioCodec;
    int channels = 0;
    int sampleRate = 0;
    int videoStreams = 0;
    int audioStreams = 0;
    int subtitleStreams = 0;
};

// One deadline covers opening the input and reading its stream information.
inline constexpr int kProbeTimeoutMs = 15000;

// Opens the URL with FFmpeg, reads its stream information and closes it again.
// Blocks; safe on any thread. Failures give ok false and the reason in error.
ProbeResult probe(const QString &url);
ProbeResult probe(const QString &url, int timeoutMs);

} // namespace media
