#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include "tools/demo/demoartwork.h"

namespace testsupport {

// What the demo's two providers offer, made up from fixed word lists, so every run
// serves the same catalogue:
// - an Xtream Codes panel with live channels, movies and series in categories,
//   details of every movie and series (seasons and episodes), and a guide;
// - a separate M3U playlist of channels, movies and episodes with its own guide.
// Guides cover today and tomorrow (local time) of the day given, and the days
// before for channels with an archive. Every picture, stream and trailer address
// points at baseUrl, the server that serves both providers.
//
// Beside the 30-second items, a few show what short clips cannot: one film and
// the episodes of one series last three minutes (DemoMedia's long clip), two
// live channels keep an archive of three days whose past programmes play through
// the panel's "/timeshift/" addresses, and two films carry a trailer, a clip the
// server serves under "/trailers/".
class DemoCatalogue {
public:
    // Paths of the M3U provider on the server.
    static const QString kM3uPath;      // "/tv/playlist.m3u"
    static const QString kM3uGuidePath; // "/tv/guide.xml"
    static const QString kTrailersPath; // "/trailers/": "<movie id>.mp4"
    // "/timeshift/<username>/<password>/<minutes>/<yyyy-MM-dd:HH-mm>/<id>.<extension>"
    static const QString kTimeshiftPath;

    // One picture the server draws and serves at path.
    struct Picture {
        QString path;
        DemoArtwork::Shape shape = DemoArtwork::Shape::Logo;
        QString title;
        QString caption;
    };

    // How many of each the catalogue holds.
    struct Counts {
        int liveCategories = 0;
        int live = 0;
        int movieCategories = 0;
        int movies = 0;
        int seriesCategories = 0;
        int series = 0;
        int episodes = 0;
        int m3uGroups = 0;
        int m3uLive = 0;
        int m3uMovies = 0;
        int m3uEpisodes = 0;
        int m3uEntries() const { return m3uLive + m3uMovies + m3uEpisodes; }
    };

    // What a stream path of the server plays.
    enum class StreamKind {
        None,
        Live,
        Movie,
        Episode
    };

    DemoCatalogue(const QString &baseUrl, const QDate &today);

    Counts counts() const { return m_counts; }

    // The panel's lists and details, as its player API sends them.
    QJsonArray liveCategories() const { return m_liveCategories; }
    QJsonArray vodCategories() const { return m_vodCategories; }
    QJsonArray seriesCategories() const { return m_seriesCategories; }
    QJsonArray liveStreams() const { return m_liveStreams; }
    QJsonArray vodStreams() const { return m_vodStreams; }
    QJsonArray series() const { return m_series; }
    QHash<int, QJsonObject> vodInfo() const { return m_vodInfo; }
    QHash<int, QJsonObject> seriesInfo() const { return m_seriesInfo; }
    // The panel's XMLTV guide of its live channels.
    QByteArray xmltv() const;

    // The M3U provider's playlist and guide.
    QByteArray m3u() const;
    QByteArray m3uGuide() const;

    QList<Picture> pictures() const { return m_pictures; }
    QString avatarUrl() const;

    // The kind and a stable number (the clip is chosen by it) of a stream id of the
    // panel ("/live/...", "/movie/...", "/series/...") or of the M3U provider
    // ("/tv/live/<n>.ts", ...); None for an id the catalogue does not have.
    StreamKind panelStream(const QString &section, int id) const;
    StreamKind m3uStream(const QString &section, int number) const;

    // The panel's items that play the long clip (the long film and the long
    // series' episodes).
    bool isLong(int id) const;
    int longFilmId() const { return m_longFilmId; }
    int longSeriesId() const { return m_longSeriesId; }
    // The live channels with an archive, and whether a live id has one.
    QList<int> archiveChannelIds() const { return m_archiveChannelIds; }
    bool hasArchive(int id) const;
    // The films with a trailer, and the trailer's address of a film.
    QList<int> trailerFilmIds() const { return m_trailerFilmIds; }
    QString trailerUrl(int movieId) const;

    // First and last second (UTC) the guides cover: local midnight of today and of
    // the day after tomorrow.
    qint64 guideStartUtc() const { return m_guideStart; }
    qint64 guideEndUtc() const { return m_guideEnd; }

private:
    struct GuideChannel {
        QString id;
        QString name;
        int theme = 0; // picks the programme titles
        int archiveDays = 0;
    };
    struct M3uItem {
        QString name;
        QString tvgId;
        QString logo;
        QString group;
        QString url;
    };

    void makeLive();
    void makeMovies();
    void makeSeries();
    void makeM3u();
    QString imageUrl(const QString &path) const { return m_baseUrl + path; }
    QString addPicture(const QString &path, DemoArtwork::Shape shape, const QString &title,
                       const QString &caption = QString());
    QByteArray guide(const QList<GuideChannel> &channels, const QString &generator) const;

    QString m_baseUrl;
    qint64 m_guideStart = 0;
    qint64 m_guideEnd = 0;
    qint64 m_addedBase = 0;
    Counts m_counts;
    QJsonArray m_liveCategories;
    QJsonArray m_vodCategories;
    QJsonArray m_seriesCategories;
    QJsonArray m_liveStreams;
    QJsonArray m_vodStreams;
    QJsonArray m_series;
    QHash<int, QJsonObject> m_vodInfo;
    QHash<int, QJsonObject> m_seriesInfo;
    QHash<int, StreamKind> m_panelIds; // live, movie and episode ids
    QList<GuideChannel> m_panelChannels;
    QList<GuideChannel> m_m3uChannels;
    QList<M3uItem> m_m3uItems;
    QList<Picture> m_pictures;
    QSet<int> m_longIds;
    int m_longFilmId = 0;
    int m_longSeriesId = 0;
    QList<int> m_archiveChannelIds;
    QList<int> m_trailerFilmIds;
};

} // namespace testsupport
