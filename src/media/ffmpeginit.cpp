#include "media/ffmpeginit.h"

#include <cstdarg>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QString>

#include "logger/knowncredentials.h"
#include "logger/logger.h"

namespace media {

namespace {

constexpr int kLogLineBytes = 1024;

// Never destroyed: FFmpeg may log from its threads until the process ends.
logger::KnownCredentials &knownCredentials()
{
    static auto *const known = new logger::KnownCredentials;
    return *known;
}

// Runs on whichever thread FFmpeg logs from (decoder threads included); keeps
// nothing but locals, reads the known credentials under their lock and hands the
// line to the thread-safe logger.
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
    const QString line = knownCredentials().redact(QString::fromUtf8(buffer, length).trimmed());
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

void maskInFfmpegLog(const QString &url)
{
    knownCredentials().addStreamUrl(url);
}

} // namespace media
