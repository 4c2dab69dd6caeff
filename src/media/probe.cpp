/*
 * Opens an input just long enough to read its container and stream facts into a ProbeResult. probe
 * gives the FFmpeg context an interrupt callback tied to a local Deadline, so a stalled server
 * ends as an ordinary open or stream-info error. Once both steps succeed, the container fields are
 * copied first, readStreams fills in the rest, and ok is set after the context is closed.
 */
#include "media/probe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <QElapsedTimer>
#include <QUrl>

#include "logger/logger.h"
#include "media/ffmpegdecode.h"
#include "media/ffmpeginit.h"

namespace media {

namespace {

struct Deadline {
    QElapsedTimer timer;
    qint64 timeoutMs = kProbeTimeoutMs;
};

// FFmpeg polls this during blocking input, and a non-zero answer aborts the operation. The limit
// itself still passes: with 15000 ms, the abort starts at 15001.
int deadlineInterrupt(void *opaque)
{
    const auto *deadline = static_cast<const Deadline *>(opaque);
    return deadline && deadline->timer.elapsed() > deadline->timeoutMs ? 1 : 0;
}

QString codecName(AVCodecID id)
{
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(id);
    return descriptor && descriptor->name ? QString::fromUtf8(descriptor->name) : QString();
}

void readStreams(const AVFormatContext *context, ProbeResult &result)
{
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        const AVCodecParameters *parameters = stream->codecpar;
        switch (parameters->codec_type) {
        case AVMEDIA_TYPE_VIDEO:
            // Every video stream is counted, but only the first in stream order describes the
            // result; the audio case works the same way.
            if (result.videoStreams++ == 0) {
                result.hasVideo = true;
                result.videoCodec = codecName(parameters->codec_id);
                result.width = parameters->width;
                result.height = parameters->height;
                const char *pixelFormat = av_get_pix_fmt_name(AVPixelFormat(parameters->format));
                result.pixelFormat = pixelFormat ? QString::fromUtf8(pixelFormat) : QString();
                // A zero denominator means no known rate, so fps stays 0 instead of dividing by
                // zero; 30000/1001 gives about 29.97.
                if (stream->avg_frame_rate.den > 0)
                    result.fps = double(stream->avg_frame_rate.num) / double(stream->avg_frame_rate.den);
            }
            break;
        case AVMEDIA_TYPE_AUDIO:
            if (result.audioStreams++ == 0) {
                result.hasAudio = true;
                result.audioCodec = codecName(parameters->codec_id);
                result.channels = parameters->ch_layout.nb_channels;
                result.sampleRate = parameters->sample_rate;
            }
            break;
        case AVMEDIA_TYPE_SUBTITLE: ++result.subtitleStreams; break;
        default: break;
        }
    }
}

} // namespace

ProbeResult probe(const QString &url)
{
    return probe(url, kProbeTimeoutMs);
}

ProbeResult probe(const QString &url, int timeoutMs)
{
    ensureFfmpegInitialized();
    maskInFfmpegLog(url);
    ProbeResult result;
    const QByteArray encodedUrl = url.toUtf8();

    AVFormatContext *context = avformat_alloc_context();
    if (!context) {
        result.error = QStringLiteral("avformat_alloc_context failed");
        return result;
    }
    Deadline deadline;
    deadline.timeoutMs = timeoutMs;
    // The clock starts before the open and is not restarted, so a slow open leaves less time for
    // the stream information. The callback may point at this local because the context is gone on
    // each path before the function returns.
    deadline.timer.start();
    context->interrupt_callback.callback = deadlineInterrupt;
    context->interrupt_callback.opaque = &deadline;

    const int opened = avformat_open_input(&context, encodedUrl.constData(), nullptr, nullptr);
    if (opened < 0) {
        // FFmpeg frees the context when the open fails.
        result.error = detail::errorText(opened);
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("media probe open failed url=%1 err=\"%2\"")
                                                     .arg(logger::redactUrl(QUrl(url)), result.error);
        return result;
    }
    const int found = avformat_find_stream_info(context, nullptr);
    if (found < 0) {
        result.error = detail::errorText(found);
        avformat_close_input(&context);
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("media probe stream info failed url=%1 err=\"%2\"")
                                                     .arg(logger::redactUrl(QUrl(url)), result.error);
        return result;
    }

    if (context->iformat && context->iformat->long_name)
        result.container = QString::fromUtf8(context->iformat->long_name);
    // FFmpeg counts this duration in microseconds: 90500000 becomes 90500 ms. An unknown one is
    // not positive and leaves the default of -1.
    if (context->duration > 0)
        result.durationMs = context->duration / 1000;
    if (context->bit_rate > 0)
        result.bitrate = context->bit_rate;
    readStreams(context, result);

    avformat_close_input(&context);
    result.ok = true;
    return result;
}

} // namespace media
