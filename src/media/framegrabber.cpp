/*
 * Takes still pictures from one media input in a single blocking call, opening the input once and
 * serving the positions with one decoder. grabFrames sets up FFmpeg, opens the input and the
 * decoder, then seeks and decodes position by position; grabFrame is the same path with a single
 * position. A failure before decoding is written to all entries by failAll, while a later one
 * touches just the entry concerned.
 */
#include "media/framegrabber.h"

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "media/ffmpegdecode.h"
#include "media/ffmpeginit.h"

namespace media {

namespace {

void failAll(QList<GrabbedFrame> &frames, const QString &error)
{
    for (GrabbedFrame &frame : frames)
        frame.error = error;
}

} // namespace

QList<GrabbedFrame> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth)
{
    ensureFfmpegInitialized();
    maskInFfmpegLog(url);
    QList<GrabbedFrame> frames(positionsMs.size());
    if (positionsMs.isEmpty())
        return frames;

    const QByteArray encodedUrl = url.toUtf8();
    AVFormatContext *format = nullptr;
    const int opened = avformat_open_input(&format, encodedUrl.constData(), nullptr, nullptr);
    if (opened < 0) {
        failAll(frames, detail::errorText(opened));
        return frames;
    }
    const int found = avformat_find_stream_info(format, nullptr);
    if (found < 0) {
        failAll(frames, detail::errorText(found));
        avformat_close_input(&format);
        return frames;
    }

    {
        // The inner block ends the decoder's life before avformat_close_input frees the context it
        // was opened on.
        detail::VideoDecoder decoder;
        int openError = 0;
        switch (decoder.open(format, &openError)) {
        case detail::VideoDecoder::OpenError::None: break;
        case detail::VideoDecoder::OpenError::NoVideoStream: failAll(frames, QStringLiteral("no video stream")); break;
        case detail::VideoDecoder::OpenError::AllocContext:
            failAll(frames, QStringLiteral("alloc codec context failed"));
            break;
        case detail::VideoDecoder::OpenError::OpenDecoder: failAll(frames, detail::errorText(openError)); break;
        }
        // A failed decoder open has given all entries the same error, so the first one speaks for
        // the whole list; the early return for an empty request guarantees that it exists.
        if (frames.constFirst().error.isEmpty()) {
            QList<qsizetype> order(positionsMs.size());
            std::iota(order.begin(), order.end(), 0);
            // Positions are visited in ascending time, yet each result goes to its request's own
            // slot: 5000, 1000, 3000 gives the order 1, 2, 0.
            std::stable_sort(order.begin(), order.end(),
                             [&](qsizetype a, qsizetype b) { return positionsMs[a] < positionsMs[b]; });

            AVPacket *packet = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            for (const qsizetype index : std::as_const(order)) {
                GrabbedFrame &result = frames[index];
                decoder.seekTo(positionsMs[index]);
                if (!decoder.decodeNext(packet, frame)) {
                    result.error = QStringLiteral("no frame decoded");
                    continue;
                }
                QImage picture = detail::frameToImage(frame, maxWidth);
                if (picture.isNull()) {
                    result.error = QStringLiteral("sws context failed");
                } else {
                    result.ok = true;
                    result.image = std::move(picture);
                }
                // Drops the picture's buffers so the same AVFrame can take the next one.
                av_frame_unref(frame);
            }
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
    }
    avformat_close_input(&format);
    return frames;
}

GrabbedFrame grabFrame(const QString &url, qint64 positionMs, int maxWidth)
{
    return grabFrames(url, {positionMs}, maxWidth).constFirst();
}

} // namespace media
