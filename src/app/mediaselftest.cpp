/*
 * Probes one media address, grabs frames at spread-out positions and reports how both went and how
 * long they took. The address, the frame count and the maximum width come from environment
 * variables, with built-in defaults. Each step appends lines to one list, which at the end goes to
 * the log and to a text file in the temporary folder, next to the PNG files of the grabbed frames.
 * A failed probe doesn't stop the run: the grab then spreads its positions over a fallback
 * duration.
 */
#include "app/mediaselftest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>

#include "logger/logger.h"
#include "media/framegrabber.h"
#include "media/probe.h"

namespace app {

namespace {

// A short public H.264 sample (10 s, 720p, about 1 MB).
constexpr char kDefaultUrl[] =
    "https://test-videos.co.uk/vids/bigbuckbunny/mp4/h264/720/Big_Buck_Bunny_720_10s_1MB.mp4";
constexpr char kDefaultCount[] = "16";
constexpr char kDefaultWidth[] = "640";
// Spread used when the probe tells no duration.
constexpr qint64 kFallbackDurationMs = 600000;

constexpr char kReportFile[] = "ombrix_ffmpeg_selftest.txt";

// Pads the index to two digits, so index 3 gives "03" and the files sort by name; from 100 on the
// name just grows.
QString frameFileName(qsizetype index)
{
    return QStringLiteral("ombrix_ffmpeg_selftest_%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

// The fallback stands in only for a variable that is not set. One that is set but isn't a whole
// number, such as "abc", gives 0.
int intFromEnvironment(const char *name, const char *fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name, QString::fromLatin1(fallback)).toInt(&ok);
    return ok ? value : 0;
}

QString probeLine(const media::ProbeResult &probe, qint64 elapsedMs)
{
    // All values go into a single arg() call, which doesn't scan inserted text again, so a percent
    // sign in an error message can't be taken for a placeholder.
    if (!probe.ok)
        return QStringLiteral("probe FAILED %1ms err=\"%2\"").arg(QString::number(elapsedMs), probe.error);
    return QStringLiteral("probe OK %1ms container=\"%2\" durMs=%3 bitrate=%4 video=%5 %6x%7 fps=%8 pix=%9 "
                          "audio=%10 %11ch/%12Hz vStreams=%13 aStreams=%14 subs=%15")
        .arg(QString::number(elapsedMs), probe.container, QString::number(probe.durationMs),
             QString::number(probe.bitrate), probe.videoCodec, QString::number(probe.width),
             QString::number(probe.height), QString::number(probe.fps, 'f', 3), probe.pixelFormat, probe.audioCodec,
             QString::number(probe.channels), QString::number(probe.sampleRate), QString::number(probe.videoStreams),
             QString::number(probe.audioStreams), QString::number(probe.subtitleStreams));
}

} // namespace

int runMediaSelfTest()
{
    const QString url = qEnvironmentVariable("OMBRIX_FFMPEG_URL", QString::fromLatin1(kDefaultUrl));
    const int count = intFromEnvironment("OMBRIX_FFMPEG_COUNT", kDefaultCount);
    const int maxWidth = intFromEnvironment("OMBRIX_FFMPEG_WIDTH", kDefaultWidth);
    const QString tempPath = QDir::tempPath();
    const QDir tempDir(tempPath);

    QStringList lines;
    lines.append(
        QStringLiteral("url=%1 count=%2 maxWidth=%3")
            .arg(logger::redactUrl(QUrl(url, QUrl::TolerantMode)), QString::number(count), QString::number(maxWidth)));

    QElapsedTimer timer;
    timer.start();
    const media::ProbeResult probe = media::probe(url);
    lines.append(probeLine(probe, timer.elapsed()));

    const qint64 durationMs = probe.durationMs >= 1 ? probe.durationMs : kFallbackDurationMs;
    QList<qint64> positions;
    positions.reserve(std::max(0, count));
    if (count > 0) {
        // Each position is the start of its slice plus a random offset below the slice length, so
        // positions rise and stay inside the stream. With 10000 ms and 16 frames the step is 625,
        // and frame 3 falls between 1875 and 2499. With 5 ms the step would be 0, so the span is
        // raised to 1 and the offset is 0.
        const qint64 step = durationMs / count;
        const qint64 span = step >= 1 ? step : 1;
        for (int i = 0; i < count; ++i)
            positions.append(qint64(i) * durationMs / count + QRandomGenerator::global()->bounded(span));
    }

    timer.restart();
    const QList<media::GrabbedFrame> frames = media::grabFrames(url, positions, maxWidth);
    const qint64 grabMs = timer.elapsed();

    int okCount = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const media::GrabbedFrame &frame = frames.at(i);
        if (frame.ok) {
            ++okCount;
            frame.image.save(tempDir.filePath(frameFileName(i)), "PNG");
            lines.append(QStringLiteral("frame %1 posMs=%2 OK %3x%4")
                             .arg(QString::number(i), QString::number(positions.at(i)),
                                  QString::number(frame.image.width()), QString::number(frame.image.height())));
        } else {
            lines.append(QStringLiteral("frame %1 posMs=%2 FAILED err=\"%3\"")
                             .arg(QString::number(i), QString::number(positions.at(i)), frame.error));
        }
    }
    // The whole grab time is shared among the successful frames only: 1200 ms with 15 good frames
    // out of 16 gives 80.0. Without a good frame it stays 0.
    const double perFrame = okCount > 0 ? double(grabMs) / okCount : 0.0;
    lines.append(QStringLiteral("TOTAL grab %1 frames in %2ms (%3ms/frame) ok=%4/%5 dir=\"%6\"")
                     .arg(QString::number(count), QString::number(grabMs), QString::number(perFrame, 'f', 1),
                          QString::number(okCount), QString::number(count), tempPath));

    const QString report = lines.join(QLatin1Char('\n'));
    for (const QString &line : std::as_const(lines))
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("ffmpeg selftest ") + line;

    QFile file(tempDir.filePath(QString::fromLatin1(kReportFile)));
    // If the file can't be opened, the report is still in the log.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(report.toUtf8());

    // Comes after the last log line of the run.
    logger::shutdown();
    return 0;
}

} // namespace app
