#include "media/ffmpeginit.h"

#include <cstdarg>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QString>

#include "logger/logger.h"

namespace media {

namespace {

constexpr int kLogLineBytes = 1024;

// Runs on whichever thread FFmpeg logs from (decoder threads included); keeps
// nothing but locals and hands the line to the thread-safe logger.
void forwardFfmpegLog(void *context, int level, const char *format, va_list args)
{
    if (av_log_get_level() < level)
        return;
    char buffer[kLogLineBytes];
    buffer[0] = '\0';
    int printPrefix = 1;
    av_log_format_line2(context, level, format, args, buffer, kLogLineBytes, &printPrefix);
    qsizetype length = 0;
    while (length < kLogLineBytes && buffer[length] != '\0')
        ++length;
    const QString line = logger::redactUrlsInText(QString::fromUtf8(buffer, length).trimmed());
    if (line.isEmpty())
        return;
    if (level <= AV_LOG_WARNING)
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("ffmpeg %1").arg(line);
    else
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("ffmpeg %1").arg(line);
}

} // namespace

void ensureFfmpegInitialized()
{
    // A function-local static: concurrent first callers wait for the one inside.
    static const bool initialized = [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(forwardFfmpegLog);
        avformat_network_init();
        return true;
    }();
    Q_UNUSED(initialized);
}

} // namespace media
