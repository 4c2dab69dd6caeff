/*
 * Builds the demo's clips with ffmpeg and turns them into HTTP answers. The recipe functions give
 * the ffmpeg arguments, fileName derives a cache name from them, and prepare makes what the cache
 * folder lacks and loads the clips into memory. The answer methods work from those bytes, so
 * prepare has to succeed first; until then the ones that send a clip answer 503. Clips are picked
 * by a number modulo the list size, so the order of the recipe lists decides which item shows
 * which picture.
 */
#include "tools/demo/demomedia.h"

#include <memory>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include "support/clipmaker.h"
#include "support/transportstreamloop.h"

namespace testsupport {

namespace {

// Splits at spaces, so it suits only options whose values hold none; an argument with a space in
// it has to be added to the list by itself.
QStringList words(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A picture source and a tone of one length, encoded as a player expects from a
// provider: H.264 without B-frames, a key frame every second. Live clips carry MPEG
// audio, whose frames fill the clip exactly, so the loop has no seam (see
// TransportStreamLoop); files carry AAC.
QStringList clipArguments(const QString &video, int frequency, int seconds, const QString &format)
{
    const QString length = QString::number(seconds);
    QStringList arguments = {
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        video,
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(frequency).arg(length)};
    // The -t limit also ends a picture source that sets no duration, as live-life does. A key
    // frame distance of 25 is one second only at 25 frames a second, so the sources passed in must
    // use that rate; -sc_threshold 0 keeps scene cuts from adding key frames in between.
    arguments += words(QStringLiteral("-t %1 -threads 2 -c:v libx264 -preset veryfast -bf 0 -g 25 -keyint_min 25 "
                                      "-sc_threshold 0 -pix_fmt yuv420p -ac 2")
                           .arg(length));
    // Any format but "ts" becomes MP4. There +faststart puts the index ahead of the media data, so
    // a player can begin before it has the end of the file.
    if (format == QLatin1String("ts"))
        arguments += words(QStringLiteral("-b:v 900k -maxrate 900k -bufsize 1800k -c:a mp2 -b:a 128k -f mpegts"));
    else
        arguments += words(QStringLiteral("-crf 26 -c:a aac -b:a 96k -movflags +faststart -f mp4"));
    return arguments;
}

DemoMedia::Recipe recipe(const QString &name, const QString &extension, const QString &video, int frequency,
                         int seconds)
{
    return {name, extension, clipArguments(video, frequency, seconds, extension)};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The position in this list is what liveStream and liveSegment pick by: with four clips, number
// 1001 gives 1001 % 4 = 1, live-bars. Inserting or moving a recipe changes the picture of existing
// channels.
QList<DemoMedia::Recipe> DemoMedia::liveRecipes()
{
    const QString size = QStringLiteral("640x360");
    const QString rate = QStringLiteral("25");
    const int s = kLiveSeconds;
    return {
        recipe(QStringLiteral("live-pattern"), QStringLiteral("ts"),
               QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3").arg(size, rate).arg(s), 440, s),
        recipe(QStringLiteral("live-bars"), QStringLiteral("ts"),
               QStringLiteral("smptehdbars=size=%1:rate=%2:duration=%3").arg(size, rate).arg(s), 523, s),
        recipe(QStringLiteral("live-counter"), QStringLiteral("ts"),
               QStringLiteral("testsrc=size=%1:rate=%2:duration=%3").arg(size, rate).arg(s), 660, s),
        recipe(QStringLiteral("live-life"), QStringLiteral("ts"),
               QStringLiteral("life=size=%1:rate=%2:random_seed=7:ratio=0.2:mold=10:life_color=#40C0A0:"
                              "death_color=#182838:mold_color=#305070")
                   .arg(size, rate),
               330, s),
    };
}

// Both sources run at 25 frames a second to suit the key frame distance in clipArguments. With two
// clips, even numbers play vod-gradients and odd ones vod-pattern.
QList<DemoMedia::Recipe> DemoMedia::vodRecipes()
{
    const QString size = QStringLiteral("640x360");
    const int s = kVodSeconds;
    return {
        recipe(QStringLiteral("vod-gradients"), QStringLiteral("mp4"),
               QStringLiteral("gradients=size=%1:rate=25:duration=%2:speed=0.03:seed=11").arg(size).arg(s), 392, s),
        recipe(QStringLiteral("vod-pattern"), QStringLiteral("mp4"),
               QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(s), 294, s),
    };
}

DemoMedia::Recipe DemoMedia::longVodRecipe()
{
    // A quarter of the pixels and fewer frames than the short clips, so that three
    // minutes take a few seconds to make and a few megabytes to keep.
    const int s = kLongVodSeconds;
    const QString length = QString::number(s);
    QStringList arguments = {
        QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x180:rate=15:duration=%1").arg(s),
        QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), QStringLiteral("sine=frequency=349:sample_rate=48000:duration=%1").arg(s)};
    // Here -g 15 goes with the 15 frames a second of the source, which keeps one key frame a
    // second for seeking.
    arguments += words(QStringLiteral("-t %1 -threads 2 -c:v libx264 -preset veryfast -bf 0 -g 15 -keyint_min 15 "
                                      "-sc_threshold 0 -pix_fmt yuv420p -ac 2 -crf 32 -c:a aac -b:a 48k "
                                      "-movflags +faststart -f mp4")
                           .arg(length));
    return {QStringLiteral("vod-long"), QStringLiteral("mp4"), arguments};
}

QString DemoMedia::fileName(const Recipe &recipe)
{
    // The line feeds keep the boundaries between arguments in the key, so shifting text from one
    // argument to the next changes the hash too. The name is left out because it stands in the
    // file name itself.
    const QByteArray key = (recipe.extension + QLatin1Char('\n') + recipe.arguments.join(QLatin1Char('\n'))).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1-%2.%3").arg(recipe.name, QString::fromLatin1(hash), recipe.extension);
}

bool DemoMedia::prepare(const QString &folder, QString *error)
{
    // Emptying the lists here, and again on the failures below, keeps isReady false after a failed
    // call even when an earlier one had succeeded.
    m_folder = folder;
    m_live.clear();
    m_vod.clear();
    m_longVod.clear();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the media folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    const QList<Recipe> live = liveRecipes();
    const QList<Recipe> vod = vodRecipes();
    const Recipe longVod = longVodRecipe();
    QList<Recipe> missing;
    for (const Recipe &r : live + vod + QList<Recipe>{longVod}) {
        if (!dir.exists(fileName(r)))
            missing.append(r);
    }

    // Each clip is made under a name of this process and renamed when whole, so a
    // run that stops half-way or a second service at the same time never leaves a
    // broken clip behind under the final name.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // Runs on the global thread pool and waits for all clips, so capturing the locals by reference
    // holds. The results keep the order of missing, and the first one that is not empty becomes
    // the reported failure. Clips that were finished stay in the folder for the next call.
    const QStringList failures = QtConcurrent::blockingMapped(missing, [&dir, &pid](const Recipe &r) {
        const QString partial = QStringLiteral("%1.%2.partial.%3").arg(r.name, pid, r.extension);
        // A partial file can be left from an earlier process that had the same id.
        QFile::remove(dir.filePath(partial));
        QString why;
        const QString made = makeClip(dir.path(), partial, r.arguments, &why);
        if (made.isEmpty())
            return QStringLiteral("ffmpeg could not make %1: %2").arg(fileName(r), why.trimmed());
        if (!QFile::rename(made, dir.filePath(fileName(r))))
            QFile::remove(made); // made by another service meanwhile
        return QString();
    });
    for (const QString &failure : failures) {
        if (!failure.isEmpty()) {
            if (error)
                *error = failure;
            return false;
        }
    }

    for (const Recipe &r : live) {
        const QByteArray clip = readFile(dir.filePath(fileName(r)));
        if (!TransportStreamLoop::isTransportStream(clip)) {
            if (error)
                *error = QStringLiteral("%1 is not a transport stream").arg(dir.filePath(fileName(r)));
            m_live.clear();
            return false;
        }
        m_live.append(clip);
    }
    for (const Recipe &r : vod) {
        const QByteArray clip = readFile(dir.filePath(fileName(r)));
        if (clip.isEmpty()) {
            if (error)
                *error = QStringLiteral("cannot read %1").arg(dir.filePath(fileName(r)));
            m_live.clear();
            m_vod.clear();
            return false;
        }
        m_vod.append(clip);
    }
    m_longVod = readFile(dir.filePath(fileName(longVod)));
    if (m_longVod.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(dir.filePath(fileName(longVod)));
        m_live.clear();
        m_vod.clear();
        return false;
    }
    return true;
}

HttpResponse DemoMedia::liveStream(int number) const
{
    if (m_live.isEmpty())
        return HttpResponse::text("no media", "text/plain", 503);
    HttpResponse response = HttpResponse::text(QByteArray(), "video/mp2t");
    response.endless = true;
    // The shared pointer lets copies of the source function advance one common position and keeps
    // the loop alive with them. A new loop for each call means that a client starts at the
    // beginning of the clip, whatever others are watching.
    auto loop = std::make_shared<TransportStreamLoop>(m_live.at(number % m_live.size()),
                                                      kLiveSeconds * TransportStreamLoop::kClockHz);
    response.endlessSource = [loop] { return loop->next(); };
    return response;
}

HttpResponse DemoMedia::livePlaylist(const QString &segmentStem, qint64 nowSecs) const
{
    constexpr int kWindow = 3;
    // Whole clips since the epoch, less the window: at 600 s it is 600 / 6 - 3 = 97, so 97, 98 and
    // 99 are listed and 100, still running, is not; at 606 s the list moves on by one. The clock
    // alone decides this, so no state is kept between requests.
    const qint64 first = qMax<qint64>(0, nowSecs / kLiveSeconds - kWindow);
    QString text = QStringLiteral("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:%1\n#EXT-X-MEDIA-SEQUENCE:%2\n")
                       .arg(kLiveSeconds)
                       .arg(first);
    // The addresses are relative, so a player resolves them against the playlist's own. No end tag
    // follows the segments, which tells players to load the playlist again.
    for (qint64 sequence = first; sequence < first + kWindow; ++sequence)
        text += QStringLiteral("#EXTINF:%1.000,\n%2/%3.ts\n").arg(kLiveSeconds).arg(segmentStem).arg(sequence);
    return HttpResponse::text(text.toUtf8(), "application/vnd.apple.mpegurl");
}

HttpResponse DemoMedia::liveSegment(int number, qint64 sequence) const
{
    if (m_live.isEmpty())
        return HttpResponse::text("no media", "text/plain", 503);
    // The same choice of clip as in liveStream, so a channel shows one picture in both forms. The
    // pass to produce comes from the sequence number alone, so segments can be asked for in any
    // order.
    const TransportStreamLoop loop(m_live.at(number % m_live.size()), kLiveSeconds * TransportStreamLoop::kClockHz);
    return HttpResponse::text(loop.repeat(sequence), "video/mp2t");
}

HttpResponse DemoMedia::vodFile(int number, const HttpRequest &request) const
{
    if (m_vod.isEmpty())
        return HttpResponse::text("no media", "text/plain", 503);
    return HttpResponse::ranged(request, m_vod.at(number % m_vod.size()), "video/mp4");
}

HttpResponse DemoMedia::longVodFile(const HttpRequest &request) const
{
    if (m_longVod.isEmpty())
        return HttpResponse::text("no media", "text/plain", 503);
    return HttpResponse::ranged(request, m_longVod, "video/mp4");
}

} // namespace testsupport
