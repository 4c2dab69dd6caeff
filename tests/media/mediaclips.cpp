/*
 * Builds short test clips by passing ffmpeg argument lists to testsupport::makeClip, and offers
 * helpers to serve a clip over HTTP and to name a picture's colour. Most clip functions turn an
 * option string into a list with words() and hand it to make(), which returns the clip's path, or
 * an empty string after a warning. Callers must therefore check for an empty path before they use
 * a clip. The tests rely on the exact sizes, durations and colours set here, so a changed option
 * can break expectations elsewhere.
 */
#include "mediaclips.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "support/clipmaker.h"
#include "support/localhttpserver.h"

namespace mediaclips {

namespace {

// Splits at each space without regard to quotes, so an argument that itself holds a space must be
// appended separately, as twoVideos does with its path.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString make(const QString &folder, const char *name, const QStringList &arguments)
{
    QString error;
    const QString path = testsupport::makeClip(folder, QString::fromLatin1(name), arguments, &error);
    if (path.isEmpty())
        qWarning("ffmpeg could not make %s: %s", name, qPrintable(error));
    return path;
}

// Each colour gives 2 s * 25 fps = 50 frames, so the changes fall at 2000 and 4000 ms of a 6000 ms
// clip. A position of 4500 ms is thus blue.
const char kThirds[] = "color=c=red:s=160x120:r=25:d=2[a];color=c=green:s=160x120:r=25:d=2[b];"
                       "color=c=blue:s=160x120:r=25:d=2[c];[a][b][c]concat=n=3[out0]";

} // namespace

QString patternMp4(const QString &folder)
{
    return testsupport::makeTestPatternClip(folder, QStringLiteral("pattern.mp4"), 2, QStringLiteral("320x240"));
}

QString fixedTs(const QString &folder)
{
    // The -streamid numbers follow output order, which the two -map options set: video is stream
    // 0, audio stream 1. Swapping the maps would swap the PIDs.
    return make(folder, "fixed.ts",
                words("-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi "
                      "-i sine=frequency=440:duration=2:sample_rate=48000 -map 0:v -map 1:a "
                      "-c:v mpeg2video -c:a mp2 -ac 2 -streamid 0:256 -streamid 1:257 "
                      "-metadata:s:a:0 language=eng -metadata:s:a:0 title=Main -fflags +bitexact "
                      "-flags:v +bitexact -flags:a +bitexact -threads 1 -f mpegts"));
}

QString audioOnly(const QString &folder)
{
    return make(folder, "tone.m4a", words("-f lavfi -i sine=frequency=440:duration=2 -c:a aac"));
}

QString twoVideos(const QString &folder)
{
    // The subtitle file is written before ffmpeg runs, so the folder has to exist by now.
    QDir().mkpath(folder);
    const QString subtitles = QDir(folder).filePath(QStringLiteral("two.srt"));
    QFile srt(subtitles);
    if (srt.open(QIODevice::WriteOnly | QIODevice::Truncate))
        srt.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n\n");
    // Closing flushes the text to disk, where ffmpeg reads it twice: as input 2 and as the
    // attachment.
    srt.close();
    QStringList arguments = words("-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi "
                                  "-i testsrc=size=160x120:rate=10:duration=2 -i");
    // The list so far ends in -i, which takes this path as its value; the second append does the
    // same for -attach. As a list item of its own, the path stays whole even if the folder has
    // spaces.
    arguments << subtitles;
    arguments << words("-map 0:v -map 1:v -map 2:s -c:v mpeg4 -c:s srt -attach");
    arguments << subtitles;
    arguments << words("-metadata:s:t mimetype=text/plain -metadata title=Sampler -metadata:s:s:0 language=fre "
                       "-metadata:s:s:0 title=Signs -disposition:s:0 default+forced "
                       "-disposition:v:1 comment+hearing_impaired");
    return make(folder, "two.mkv", arguments);
}

QString colourThirds(const QString &folder, bool transportStreamWithOffset)
{
    QStringList arguments = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QString::fromLatin1(kThirds)};
    if (transportStreamWithOffset) {
        arguments << words("-c:v mpeg2video -g 1 -output_ts_offset 10000 -f mpegts");
        return make(folder, "thirds-offset.ts", arguments);
    }
    // The self-test matches h264 and yuv420p in the program's report, so both options matter
    // beyond this clip.
    arguments << words("-c:v libx264 -pix_fmt yuv420p -g 1");
    return make(folder, "thirds.mp4", arguments);
}

QString sparseKeyFrames(const QString &folder)
{
    // At 25 fps, 250 frames are 10 s, which puts key frames at 0, 10 and 20 s. The minimum
    // interval and the disabled scene-cut detection keep the encoder from adding others.
    return make(folder, "sparse-keys.mp4",
                words("-f lavfi -i testsrc=s=160x120:r=25:d=30 -c:v libx264 -pix_fmt yuv420p -g 250 -keyint_min 250 "
                      "-sc_threshold 0"));
}

QString threeFrames(const QString &folder)
{
    // At 10 fps, 0.1 s is a single frame, so red and green give one each. Blue would give ten, and
    // -frames:v 3 stops after its first.
    return make(folder, "three.mkv",
                words("-f lavfi -i color=c=red:s=64x48:r=10:d=0.1[a];color=c=green:s=64x48:r=10:d=0.1[b];"
                      "color=c=blue:s=64x48:r=10:d=1[c];[a][b][c]concat=n=3[out0] -frames:v 3 -c:v ffv1"));
}

void routeLiveStream(testsupport::LocalHttpServer &server, const QString &path, const QString &clip)
{
    QFile file(clip);
    // An unreadable clip only causes a warning; the route is still set, with an empty body.
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read %s", qPrintable(clip));
    testsupport::HttpResponse live = testsupport::HttpResponse::text(file.readAll(), "video/mp2t");
    live.endless = true;
    live.noContentLength = true;
    server.route("GET", path, live);
}

void routeSilence(testsupport::LocalHttpServer &server, const QString &path)
{
    testsupport::HttpResponse silence;
    silence.neverAnswer = true;
    server.route("GET", path, silence);
}

// Looks at the centre pixel only, so it suits pictures of one plain colour. A null image and any
// colour outside the three ranges, such as mid grey, give black.
Qt::GlobalColor dominantColour(const QImage &image)
{
    if (image.isNull())
        return Qt::black;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
        return Qt::red;
    // The limit is lower than for red and blue because ffmpeg's "green" is the half-bright
    // 0,128,0, which a limit of 150 would reject.
    if (c.green() > 80 && c.red() < 100 && c.blue() < 100)
        return Qt::green;
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
        return Qt::blue;
    return Qt::black;
}

} // namespace mediaclips
