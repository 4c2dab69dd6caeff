/*
 * Turns an opened input into a plain-text report and hands it over with one signal. run opens the
 * input, gathers stream information and passes the context to buildReport, which writes the
 * container part and then calls streamSection for each stream; that adds videoLines or audioLines
 * by type. The helpers only read FFmpeg's structures and return text, so the context must stay
 * open until the report is built. The cancel flag reaches FFmpeg through the interrupt callback.
 */
#include "media/streaminfoworker.h"

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

#include <QUrl>

#include "logger/logger.h"
#include "media/ffmpegdecode.h"
#include "media/ffmpeginit.h"

namespace media {

namespace {

constexpr int kChannelLayoutBytes = 128;
constexpr int kLevelUnknown = -99;
// Largest numerator or denominator av_reduce may produce; a ratio with no exact form within it is
// approximated.
constexpr int kAspectLimit = 1024 * 1024;

// Puts "?" in place of the null that FFmpeg's name lookups return for values they do not know.
QString orUnknown(const char *text)
{
    return text ? QString::fromUtf8(text) : QStringLiteral("?");
}

// Pads the label to 15 characters so that the values line up: "Codec:" gets nine spaces. A longer
// label would push its value to the right, not be cut.
QString line(const char *label, const QString &value)
{
    return QString::fromLatin1(label).leftJustified(15) + value + QLatin1Char('\n');
}

QString metadataLines(const AVDictionary *dictionary)
{
    QString text;
    const AVDictionaryEntry *entry = nullptr;
    // Passing the previous entry back makes the search go on after it, until null ends the loop.
    // No entries give an empty text, which the callers use to leave out the heading.
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX)))
        text += QStringLiteral("  ") + orUnknown(entry->key) + QStringLiteral(": ") + orUnknown(entry->value)
                + QLatin1Char('\n');
    return text;
}

QString durationText(int64_t durationUs)
{
    // Catches zero as well as FFmpeg's negative mark for an unknown duration.
    if (durationUs < 1)
        return QStringLiteral("live / unknown");
    const double seconds = double(durationUs) / 1000000.0;
    const int whole = int(seconds);
    const int hours = whole / 3600;
    const int minutes = (whole % 3600) / 60;
    // Hours and minutes come from the whole seconds, while the fraction survives in rest:
    // 5025500000 microseconds is 5025.5 s, so 1 hour, 23 minutes and 45.5 s, printed as
    // 01:23:45.500.
    const double rest = seconds - 3600.0 * hours - 60.0 * minutes;
    return QString::asprintf("%02d:%02d:%06.3f", hours, minutes, rest);
}

QString dispositionText(int disposition)
{
    static const struct {
        int flag;
        const char *name;
    } kNames[] = {
        {AV_DISPOSITION_DEFAULT, "default"},
        {AV_DISPOSITION_FORCED, "forced"},
        {AV_DISPOSITION_HEARING_IMPAIRED, "hearing impaired"},
        {AV_DISPOSITION_VISUAL_IMPAIRED, "visual impaired"},
        {AV_DISPOSITION_COMMENT, "comment"},
        {AV_DISPOSITION_LYRICS, "lyrics"},
        {AV_DISPOSITION_KARAOKE, "karaoke"},
    };
    QStringList names;
    for (const auto &entry : kNames) {
        // Disposition is a bit set, so several names can apply: default and forced together give
        // "default, forced", in table order. Bits without a table entry add nothing.
        if (disposition & entry.flag)
            names.append(QString::fromLatin1(entry.name));
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

QString videoLines(const AVStream *stream)
{
    const AVCodecParameters *p = stream->codecpar;
    QString text = line("Resolution:", QString::number(p->width) + QLatin1Char('x') + QString::number(p->height));
    const AVRational sar = p->sample_aspect_ratio;
    // A zero numerator means the sample aspect ratio is unknown, and the line is left out.
    if (sar.num > 0) {
        int darNum = 0;
        int darDen = 0;
        // The display ratio is the picture size times the sample ratio, reduced: 720x576 with SAR
        // 16:15 gives 11520:8640, shown as 4:3. Widening to 64 bits before multiplying keeps large
        // sizes from overflowing int.
        av_reduce(&darNum, &darDen, int64_t(p->width) * sar.num, int64_t(p->height) * sar.den, kAspectLimit);
        text += line("Aspect ratio:", QString::number(darNum) + QLatin1Char(':') + QString::number(darDen)
                                          + QStringLiteral("  (SAR ") + QString::number(sar.num) + QLatin1Char(':')
                                          + QString::number(sar.den) + QLatin1Char(')'));
    }
    text += line("Pixel format:", orUnknown(av_get_pix_fmt_name(AVPixelFormat(p->format))));
    const AVRational avg = stream->avg_frame_rate;
    if (avg.num > 0 && avg.den > 0) {
        const double average = double(avg.num) / double(avg.den);
        QString rate = QString::number(average, 'f', 3) + QStringLiteral(" fps");
        const AVRational raw = stream->r_frame_rate;
        if (raw.num > 0 && raw.den > 0) {
            const double rawRate = double(raw.num) / double(raw.den);
            // The raw rate is added only where it really differs: 25 against 50 prints both, while
            // tiny rounding differences stay hidden.
            if (std::abs(rawRate - average) > 0.01)
                rate += QStringLiteral("  (raw ") + QString::number(rawRate, 'f', 3) + QStringLiteral(" fps)");
        }
        text += line("Frame rate:", rate);
    }
    const char *space = av_color_space_name(p->color_space);
    const char *primaries = av_color_primaries_name(p->color_primaries);
    const char *transfer = av_color_transfer_name(p->color_trc);
    // One known name is enough for the line; a missing one appears as "?".
    if (space || primaries || transfer) {
        text += line("Color:", orUnknown(space) + QStringLiteral(" / ") + orUnknown(primaries) + QStringLiteral(" / ")
                                   + orUnknown(transfer) + QStringLiteral(" (")
                                   + orUnknown(av_color_range_name(p->color_range)) + QLatin1Char(')'));
    }
    return text;
}

QString audioLines(const AVStream *stream)
{
    const AVCodecParameters *p = stream->codecpar;
    char layout[kChannelLayoutBytes] = {};
    if (av_channel_layout_describe(&p->ch_layout, layout, sizeof layout) < 0)
        layout[0] = '\0';
    // A layout longer than the buffer is cut, not reported as a negative result, so the last byte
    // is forced to zero before the text is read as a C string.
    layout[kChannelLayoutBytes - 1] = '\0';
    QString text = line("Channels:", QString::number(p->ch_layout.nb_channels) + QStringLiteral(" (")
                                         + QString::fromUtf8(layout) + QLatin1Char(')'));
    text += line("Sample rate:", QString::number(p->sample_rate) + QStringLiteral(" Hz"));
    if (const char *format = av_get_sample_fmt_name(AVSampleFormat(p->format)))
        text += line("Sample format:", QString::fromUtf8(format));
    return text;
}

QString streamSection(const AVStream *stream, int index)
{
    const AVCodecParameters *p = stream->codecpar;
    QString text = QStringLiteral("\n---- Stream #") + QString::number(index) + QStringLiteral(" : ")
                   + orUnknown(av_get_media_type_string(p->codec_type)).toUpper();
    // Id 257 is shown as 0x101; the unsigned cast keeps a negative id from printing with a minus
    // sign.
    if (stream->id != 0)
        text += QStringLiteral("  (id 0x") + QString::number(uint(stream->id), 16) + QLatin1Char(')');
    text += QStringLiteral(" ----\n");

    QString codec = orUnknown(avcodec_get_name(p->codec_id));
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(p->codec_id);
    if (descriptor && descriptor->long_name)
        codec += QStringLiteral(" [") + QString::fromUtf8(descriptor->long_name) + QLatin1Char(']');
    if (const char *profile = avcodec_profile_name(p->codec_id, p->profile))
        codec += QStringLiteral(" (profile ") + QString::fromUtf8(profile) + QLatin1Char(')');
    text += line("Codec:", codec);
    if (p->level != kLevelUnknown)
        text += line("Level:", QString::number(p->level));

    if (p->codec_type == AVMEDIA_TYPE_VIDEO)
        text += videoLines(stream);
    else if (p->codec_type == AVMEDIA_TYPE_AUDIO)
        text += audioLines(stream);

    if (p->bit_rate > 0)
        text += line("Bitrate:", QString::number(p->bit_rate / 1000) + QStringLiteral(" kb/s"));
    // Language and title get lines of their own and appear again in the Metadata block, which
    // lists the whole dictionary.
    if (const AVDictionaryEntry *language = av_dict_get(stream->metadata, "language", nullptr, 0))
        text += line("Language:", orUnknown(language->value));
    if (const AVDictionaryEntry *title = av_dict_get(stream->metadata, "title", nullptr, 0))
        text += line("Title:", orUnknown(title->value));
    text += line("Disposition:", dispositionText(stream->disposition));
    const QString metadata = metadataLines(stream->metadata);
    if (!metadata.isEmpty())
        text += QStringLiteral("Metadata:\n") + metadata;
    return text;
}

} // namespace

StreamInfoWorker::StreamInfoWorker(const QString &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{
}

void StreamInfoWorker::cancel()
{
    m_cancelled.store(1, std::memory_order_relaxed);
}

QString StreamInfoWorker::buildReport(const AVFormatContext *context, const QString &url)
{
    QString text = QStringLiteral("Stream information\n==================\n");
    text += line("URL:", logger::redactUrl(QUrl(url)));
    if (const AVInputFormat *format = context->iformat)
        text += line("Container:",
                     orUnknown(format->long_name) + QStringLiteral(" (") + orUnknown(format->name) + QLatin1Char(')'));
    text += line("Duration:", durationText(context->duration));
    // Both zero and unset are left out; start_time is in microseconds, so 1400000 reads 1.400 s.
    if (context->start_time != 0 && context->start_time != AV_NOPTS_VALUE)
        text += line("Start time:",
                     QString::number(double(context->start_time) / 1000000.0, 'f', 3) + QStringLiteral(" s"));
    if (context->bit_rate > 0)
        text += line("Overall rate:", QString::number(context->bit_rate / 1000) + QStringLiteral(" kb/s"));
    text += line("Streams:", QString::number(context->nb_streams));
    const QString metadata = metadataLines(context->metadata);
    if (!metadata.isEmpty())
        text += QStringLiteral("\nFormat metadata:\n") + metadata;
    for (unsigned i = 0; i < context->nb_streams; ++i)
        text += streamSection(context->streams[i], int(i));
    return text;
}

void StreamInfoWorker::run()
{
    ensureFfmpegInitialized();
    maskInFfmpegLog(m_url);
    const QByteArray encodedUrl = m_url.toUtf8();

    AVFormatContext *context = avformat_alloc_context();
    if (!context) {
        emit ready(QString(), false);
        return;
    }
    context->interrupt_callback.callback = detail::cancelFlagInterrupt;
    context->interrupt_callback.opaque = &m_cancelled;

    AVDictionary *options = nullptr;
    if (!m_protocols.isEmpty())
        av_dict_set(&options, "protocol_whitelist", m_protocols.constData(), 0);
    const int opened = avformat_open_input(&context, encodedUrl.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("stream info open failed url=%1 err=\"%2\"")
                                                     .arg(logger::redactUrl(QUrl(m_url)), detail::errorText(opened));
        emit ready(QString(), false);
        return;
    }
    const int found = avformat_find_stream_info(context, nullptr);
    // Tested before found, because cancelling can also make the call above fail, and a run
    // cancelled by now ends with ok false rather than a partial report. A cancel after this point
    // no longer changes the outcome.
    if (m_cancelled.load(std::memory_order_relaxed)) {
        avformat_close_input(&context);
        emit ready(QString(), false);
        return;
    }
    // Missing stream details are not fatal: the open gave a usable context, so the report is built
    // from what is known and still sent with ok true.
    if (found < 0)
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("stream info find_stream_info degraded err=\"%1\"").arg(detail::errorText(found));

    const QString report = buildReport(context, m_url);
    avformat_close_input(&context);
    emit ready(report, true);
}

} // namespace media
