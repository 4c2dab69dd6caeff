#include "media/ffmpeginit.h"

#include <cstdarg>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include "logger/logger.h"

namespace media {

namespace {

constexpr int kLogLineBytes = 1024;

// FFmpeg names the URLs it works on in some warnings (segment and reconnect
// messages); they carry the same credentials as the stream URL.
QString redactUrlsIn(const QString &line)
{
    if (!line.contains(QLatin1String("://")))
        return line;
    // One per thread: FFmpeg logs from its decoder threads too.
    static thread_local const QRegularExpression urlPattern(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.-]*://[^\s'"<>]+)"));
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = urlPattern.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(line).mid(last, match.capturedStart() - last);
        result += logger::redactUrl(QUrl(match.captured(), QUrl::TolerantMode));
        last = match.capturedEnd();
    }
    result += QStringView(line).mid(last);
    return result;
}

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
    const QString line = redactUrlsIn(QString::fromUtf8(buffer, length).trimmed());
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
