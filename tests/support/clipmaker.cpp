/*
 * Builds test media by running the ffmpeg command with synthetic lavfi sources. The two ready-made
 * recipes only assemble arguments; makeClip() runs the process, waits for it and turns the outcome
 * into a path or an empty text. The output file doubles as a cache between calls.
 */
#include "support/clipmaker.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {

QString makeClip(const QString &folder, const QString &fileName, const QStringList &arguments, QString *error)
{
    QDir().mkpath(folder);
    const QString out = QDir(folder).filePath(fileName);
    // The name alone decides reuse, not the arguments: two different recipes in one folder need
    // different file names.
    if (QFile::exists(out))
        return out;
    QProcess ffmpeg;
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-y")};
    args += arguments;
    args.append(out);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // Blocks for up to 120 s. A command that could not start also ends here, since
    // waitForFinished() then returns false.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        // A partial file left behind would pass the exists() check of the next call and be
        // returned as a finished clip.
        QFile::remove(out);
        return {};
    }
    return out;
}

QString makeTestPatternClip(const QString &folder, const QString &fileName, int seconds, const QString &size)
{
    const QString d = QString::number(seconds);
    return makeClip(folder, fileName,
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=%1:rate=25:duration=%2").arg(size, d), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:duration=%1").arg(d), QStringLiteral("-c:v"),
                     QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                     QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest")});
}

// Splitting at spaces means the picture source must not contain any. Both inputs are endless by
// themselves, so "-t 3" ends them: 3 s at 48 kHz is 144000 samples, exactly 125 MP2 frames of
// 1152.
QString makeLiveTransportStreamClip(const QString &folder, const QString &fileName, QString *error,
                                    const QString &picture)
{
    return makeClip(folder, fileName,
                    QString::fromLatin1("-f lavfi -i %1 -f lavfi -i "
                                        "sine=frequency=440:sample_rate=48000 -t 3 -c:v libx264 -preset veryfast -bf 0 "
                                        "-g 25 -pix_fmt yuv420p -c:a mp2 -b:a 128k -ac 2 -f mpegts")
                        .arg(picture)
                        .split(QLatin1Char(' ')),
                    error);
}

} // namespace testsupport
