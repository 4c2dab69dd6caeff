#pragma once

// Decoding steps shared by the frame grabber and the scene sheet worker. Internal
// to the media library: it carries FFmpeg types and is never included by users.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>

#include <QImage>
#include <QString>

namespace media::detail {

// FFmpeg's text for an error code.
QString errorText(int code);

// Interrupt callback for a cancel flag (a std::atomic_int): non-zero aborts.
int cancelFlagInterrupt(void *flag);

// The best video stream of an opened input with its opened decoder.
class VideoDecoder {
public:
    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    enum class OpenError {
        None,
        NoVideoStream,
        AllocContext,
        OpenDecoder
    };

    // On OpenDecoder, *ffmpegError holds FFmpeg's result code.
    OpenError open(AVFormatContext *format, int *ffmpegError);

    // Seeks backwards to a position counted from the stream's start and drops
    // what the decoder holds. Positions of 0 or less continue where decoding
    // stands. False when the input could not seek there.
    bool seekTo(qint64 positionMs);

    // Decodes the next picture into frame; drains the decoder at the end of input.
    bool decodeNext(AVPacket *packet, AVFrame *frame);

    // Decodes on to the first picture at or after positionMs, dropping those
    // before it (a backward seek lands on the key frame before the position).
    // At the end of the input, or once *cancelled is set, the last picture
    // decoded stands. False when no picture came at all.
    bool decodeUntil(AVPacket *packet, AVFrame *frame, qint64 positionMs, const std::atomic_int *cancelled);

    // A frame's position in ms from the stream's start, or fallback when unknown.
    qint64 positionOf(const AVFrame *frame, qint64 fallback) const;

private:
    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    AVCodecContext *m_codec = nullptr;
    int m_streamIndex = -1;
};

// The frame as an RGBA8888 picture no wider than maxWidth (0 or less: no limit),
// never enlarged. A null image when the frame is empty or cannot be converted.
QImage frameToImage(const AVFrame *frame, int maxWidth);

} // namespace media::detail
