/*
 * Finds and opens the video stream of an input, seeks in it, decodes pictures and converts them to
 * QImage. A VideoDecoder must be opened successfully before seeking or decoding, since those calls
 * use the stream and codec context that open() stores. The input context stays the caller's and
 * must outlive that use. Packets and frames are also the caller's, so one pair can serve many
 * calls.
 */
#include "media/ffmpegdecode.h"

#include <algorithm>
#include <atomic>

extern "C" {
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace media::detail {

namespace {

constexpr int kErrorTextBytes = 256;

} // namespace

QString errorText(int code)
{
    char buffer[kErrorTextBytes] = {};
    av_strerror(code, buffer, sizeof buffer);
    buffer[kErrorTextBytes - 1] = '\0';
    return QString::fromUtf8(buffer);
}

// A null flag never aborts. Relaxed order is enough because only the flag's own value is read
// here.
int cancelFlagInterrupt(void *flag)
{
    return flag && static_cast<std::atomic_int *>(flag)->load(std::memory_order_relaxed) != 0 ? 1 : 0;
}

VideoDecoder::~VideoDecoder()
{
    // Also correct after a failed open(), as the call accepts a null context.
    avcodec_free_context(&m_codec);
}

VideoDecoder::OpenError VideoDecoder::open(AVFormatContext *format, int *ffmpegError)
{
    m_format = format;
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return OpenError::NoVideoStream;
    m_streamIndex = index;
    m_stream = format->streams[index];
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec)
        return OpenError::AllocContext;
    avcodec_parameters_to_context(m_codec, m_stream->codecpar);
    // 0 lets FFmpeg choose the number of threads; it must be set before avcodec_open2.
    m_codec->thread_count = 0;
    const int opened = avcodec_open2(m_codec, decoder, nullptr);
    if (opened < 0) {
        if (ffmpegError)
            *ffmpegError = opened;
        avcodec_free_context(&m_codec);
        return OpenError::OpenDecoder;
    }
    return OpenError::None;
}

namespace {

// Transport streams and many live sources start their clock far from zero;
// positions the program deals in are counted from the stream's first timestamp.
int64_t startTimestamp(const AVStream *stream)
{
    return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

} // namespace

bool VideoDecoder::seekTo(qint64 positionMs)
{
    if (positionMs <= 0 || m_stream->time_base.den <= 0)
        return true;
    // With a time base of 1/90000 and a first timestamp of 900000, 2000 ms becomes 180000 + 900000
    // = 1080000.
    const int64_t timestamp =
        av_rescale_q(positionMs, AVRational{1, 1000}, m_stream->time_base) + startTimestamp(m_stream);
    const int sought = av_seek_frame(m_format, m_streamIndex, timestamp, AVSEEK_FLAG_BACKWARD);
    // Pictures buffered from before the jump would otherwise come out as if they followed it.
    avcodec_flush_buffers(m_codec);
    return sought >= 0;
}

bool VideoDecoder::decodeNext(AVPacket *packet, AVFrame *frame)
{
    for (;;) {
        // A picture the decoder already holds comes first; asking before every
        // read also keeps the decoder from refusing input while output waits.
        if (avcodec_receive_frame(m_codec, frame) == 0)
            return true;
        if (av_read_frame(m_format, packet) < 0)
            break;
        if (packet->stream_index == m_streamIndex)
            avcodec_send_packet(m_codec, packet);
        av_packet_unref(packet);
    }
    // A null packet starts draining; later calls then fetch the remaining delayed pictures one at
    // a time.
    avcodec_send_packet(m_codec, nullptr);
    return avcodec_receive_frame(m_codec, frame) == 0;
}

bool VideoDecoder::decodeUntil(AVPacket *packet, AVFrame *frame, qint64 positionMs, const std::atomic_int *cancelled)
{
    AVFrame *previous = av_frame_alloc();
    if (!previous)
        return decodeNext(packet, frame);
    bool decoded = false;
    for (;;) {
        if (!decodeNext(packet, frame)) {
            // The failed decode left frame empty, so the last picture kept is handed back instead.
            if (decoded)
                av_frame_move_ref(frame, previous);
            break;
        }
        decoded = true;
        // A picture without a timestamp takes positionMs as its position and so ends the search.
        if (positionOf(frame, positionMs) >= positionMs
            || (cancelled && cancelled->load(std::memory_order_relaxed) != 0))
            break;
        // av_frame_move_ref overwrites its target without releasing it, so the older picture must
        // be dropped first.
        av_frame_unref(previous);
        av_frame_move_ref(previous, frame);
    }
    av_frame_free(&previous);
    return decoded;
}

qint64 VideoDecoder::positionOf(const AVFrame *frame, qint64 fallback) const
{
    const int64_t timestamp = frame->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE || m_stream->time_base.den <= 0)
        return fallback;
    return av_rescale_q(timestamp - startTimestamp(m_stream), m_stream->time_base, AVRational{1, 1000});
}

QImage frameToImage(const AVFrame *frame, int maxWidth)
{
    if (frame->width < 1 || frame->height < 1)
        return {};
    int width = frame->width;
    int height = frame->height;
    if (maxWidth > 0 && maxWidth < frame->width) {
        width = maxWidth;
        // Keeps the aspect ratio: 1920x1080 with maxWidth 320 gives 1080 * 320 / 1920 = 180. A
        // very flat picture such as 4000x2 would round to 0, hence the minimum of 1.
        height = int(std::max<qint64>(1, qint64(frame->height) * maxWidth / frame->width));
    }
    SwsContext *scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), width, height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull()) {
        sws_freeContext(scaler);
        return {};
    }
    uint8_t *planes[1] = {image.bits()};
    // Rows are spaced by QImage's own line length, which may include padding.
    const int strides[1] = {int(image.bytesPerLine())};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(scaler);
    return image;
}

} // namespace media::detail
