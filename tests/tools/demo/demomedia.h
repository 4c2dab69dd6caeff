#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "support/localhttpserver.h"

namespace testsupport {

// The demo's playable media: a few short clips made with ffmpeg (test patterns with
// a tone) and kept in a cache folder under a name that holds a hash of the recipe,
// so they are made once and made again only when the recipe changes. Live channels
// get an endless MPEG transport stream that loops one clip with a running clock;
// movies and episodes an MP4 file with byte ranges, so players can seek. One
// longer clip, small and of low resolution, plays the few items that must last
// long enough for the player to keep their position and to move on to the next
// episode by itself.
class DemoMedia {
public:
    // A multiple of 3 s: whole MPEG audio frames at 48 kHz (see TransportStreamLoop).
    static constexpr int kLiveSeconds = 6;
    static constexpr int kVodSeconds = 30;
    static constexpr int kLongVodSeconds = 180;

    // One clip: its file name stem and the ffmpeg arguments before the output.
    struct Recipe {
        QString name;
        QString extension; // "ts" or "mp4"
        QStringList arguments;
    };

    static QList<Recipe> liveRecipes();
    static QList<Recipe> vodRecipes();
    static Recipe longVodRecipe();
    // The cache file of a recipe: "<name>-<hash of extension and arguments>.<extension>".
    static QString fileName(const Recipe &recipe);

    // Makes the missing clips in folder (several ffmpeg runs at once) and reads them
    // all. False, with the reason in *error, when ffmpeg is missing or fails.
    bool prepare(const QString &folder, QString *error = nullptr);
    bool isReady() const { return !m_live.isEmpty() && !m_vod.isEmpty() && !m_longVod.isEmpty(); }
    QString folder() const { return m_folder; }

    // The answers for the clip picked by number (any non-negative number).
    HttpResponse liveStream(int number) const;
    HttpResponse vodFile(int number, const HttpRequest &request) const;
    HttpResponse longVodFile(const HttpRequest &request) const;
    // The same live stream as HLS: a sliding playlist of the last three segments at
    // the time given (seconds since the epoch), each segment one loop of the clip
    // at "<segmentStem>/<sequence>.ts" beside the playlist.
    HttpResponse livePlaylist(const QString &segmentStem, qint64 nowSecs) const;
    HttpResponse liveSegment(int number, qint64 sequence) const;

private:
    QString m_folder;
    QList<QByteArray> m_live;
    QList<QByteArray> m_vod;
    QByteArray m_longVod;
};

} // namespace testsupport
