#include "media/scenesheetworker.h"

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QList>
#include <QRandomGenerator64>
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

void SceneSheetWorker::cancel()
{
    m_cancelled.store(1, std::memory_order_relaxed);
}

void SceneSheetWorker::run()
{
    ensureFfmpegInitialized();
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
            if (format->duration > 0) {
                durationMs = format->duration / 1000;
                span = durationMs > 0 ? durationMs : kDefaultSpanMs;
            }

            QList<qint64> positions;
            positions.reserve(m_count);
            const qint64 step = span / m_count;
            for (int i = 0; i < m_count; ++i) {
                const qint64 base = qint64(i) * span / m_count;
                const quint64 bound = quint64(std::max<qint64>(1, step));
                positions.append(base + qint64(QRandomGenerator64::global()->bounded(bound)));
            }
            emit started(m_count, durationMs);

            QList<int> order(m_count);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return positions[a] < positions[b]; });

            AVPacket *packet = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            for (const int index : std::as_const(order)) {
                if (m_cancelled.load(std::memory_order_relaxed))
                    break;
                const qint64 planned = positions[index];
                decoder.seekTo(planned);
                if (!decoder.decodeNext(packet, frame)) {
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
