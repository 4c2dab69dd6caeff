/*
 * Opens one input on a worker thread and sends out stills taken at evenly spread moments. run
 * opens the input and the decoder, plans the positions from the duration, emits started, and then
 * reports position by position with frameReady or frameFailed until it is done or cancelled. The
 * atomic cancel flag is shared by cancel, FFmpeg's interrupt callback, decodeUntil and the loop. A
 * failure before the decoder is open sends finished with 0 pictures and no started.
 */
#include "media/scenesheetworker.h"

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QList>
#include <QUrl>

#include "logger/logger.h"
#include "media/ffmpegdecode.h"
#include "media/ffmpeginit.h"

namespace media {

namespace {

// Spread used when the input tells no duration (live streams).
constexpr qint64 kDefaultSpanMs = 600000;

} // namespace

SceneSheetWorker::SceneSheetWorker(const QString &url, int count, int maxWidth, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_count(std::max(1, count))
    , m_maxWidth(maxWidth)
{
}

// Relaxed order is enough because the flag stands alone and guards no other data.
void SceneSheetWorker::cancel()
{
    m_cancelled.store(1, std::memory_order_relaxed);
}

QList<qint64> SceneSheetWorker::plannedPositions(qint64 spanMs, int count)
{
    count = std::max(1, count);
    spanMs = std::max<qint64>(0, spanMs);
    const bool wholeSeconds = spanMs / count >= 1000;
    QList<qint64> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Middle of slice i, multiplied before dividing to keep precision. A 10000 ms span with 4
        // scenes gives 1250, 3750, 6250 and 8750, cut to 1000, 3000, 6000 and 8000. With a 2000 ms
        // span the slices are 500 ms, so 250, 750, 1250 and 1750 stay uncut; cutting would make
        // pairs equal.
        const qint64 middle = (2 * qint64(i) + 1) * spanMs / (2 * qint64(count));
        positions.append(wholeSeconds ? middle / 1000 * 1000 : middle);
    }
    return positions;
}

void SceneSheetWorker::run()
{
    ensureFfmpegInitialized();
    maskInFfmpegLog(m_url);
    const QByteArray encodedUrl = m_url.toUtf8();

    AVFormatContext *format = avformat_alloc_context();
    if (!format) {
        emit finished(0, m_count);
        return;
    }
    format->interrupt_callback.callback = detail::cancelFlagInterrupt;
    format->interrupt_callback.opaque = &m_cancelled;

    AVDictionary *options = nullptr;
    if (!m_protocols.isEmpty())
        av_dict_set(&options, "protocol_whitelist", m_protocols.constData(), 0);
    // On failure FFmpeg frees the context itself, so that path has no close call. The dictionary
    // comes back holding the options that were not used and is freed either way.
    const int opened = avformat_open_input(&format, encodedUrl.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("scene sheet open failed url=%1 err=\"%2\"")
                                                     .arg(logger::redactUrl(QUrl(m_url)), detail::errorText(opened));
        emit finished(0, m_count);
        return;
    }
    if (avformat_find_stream_info(format, nullptr) < 0 || m_cancelled.load(std::memory_order_relaxed)) {
        avformat_close_input(&format);
        emit finished(0, m_count);
        return;
    }

    int delivered = 0;
    {
        detail::VideoDecoder decoder;
        if (decoder.open(format, nullptr) == detail::VideoDecoder::OpenError::None) {
            qint64 durationMs = 0;
            qint64 span = kDefaultSpanMs;
            // An unknown duration, or one under a millisecond, leaves durationMs at 0 while the
            // scenes spread over the default span; that 0 also selects decodeNext below.
            if (format->duration > 0) {
                durationMs = format->duration / 1000;
                span = durationMs > 0 ? durationMs : kDefaultSpanMs;
            }

            const QList<qint64> positions = plannedPositions(span, m_count);
            emit started(m_count, durationMs);

            QList<int> order(m_count);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return positions[a] < positions[b]; });

            AVPacket *packet = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            for (const int index : std::as_const(order)) {
                // Leaving here still passes through the clean-up and finished, which then reports
                // the pictures delivered so far out of m_count.
                if (m_cancelled.load(std::memory_order_relaxed))
                    break;
                const qint64 planned = positions[index];
                // Decoding on from the key frame to the scene's own moment needs
                // a known end and a seek that worked: a live stream or an input
                // that cannot seek would be read on for minutes.
                const bool sought = decoder.seekTo(planned);
                const bool decoded = durationMs > 0 && sought
                                         ? decoder.decodeUntil(packet, frame, planned, &m_cancelled)
                                         : decoder.decodeNext(packet, frame);
                if (!decoded) {
                    emit frameFailed(index, planned);
                    continue;
                }
                const QImage picture = detail::frameToImage(frame, m_maxWidth);
                if (picture.isNull()) {
                    emit frameFailed(index, planned);
                } else {
                    ++delivered;
                    emit frameReady(index, decoder.positionOf(frame, planned), picture);
                }
                av_frame_unref(frame);
            }
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
    }
    avformat_close_input(&format);
    emit finished(delivered, m_count);
}

} // namespace media
