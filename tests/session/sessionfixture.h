#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "storage/playlistdb.h"
#include "support/xtreampaneldouble.h"

namespace sessiontest {

inline const QString kServerError = QStringLiteral("The server returned an error while syncing.");
inline const QString kTimeout =
    QStringLiteral("The server didn't respond within 30 seconds. Check your connection or try again.");

// The request routes of the six phases, in sync order.
inline const QStringList kPhaseRoutes{QStringLiteral("get_live_categories"),   QStringLiteral("get_live_streams"),
                                      QStringLiteral("get_vod_categories"),    QStringLiteral("get_vod_streams"),
                                      QStringLiteral("get_series_categories"), QStringLiteral("get_series")};

// A public identifier made from a data tag, so each row has a database of its own.
inline QString idFor(const QString &tag)
{
    QString id;
    for (const QChar c : tag)
        id.append(c.isLetterOrNumber() ? c : QLatin1Char('_'));
    return id;
}

inline QJsonArray firstOf(const QJsonArray &array, int count)
{
    QJsonArray head;
    for (int i = 0; i < count && i < array.size(); ++i)
        head.append(array.at(i));
    return head;
}

// Short pauses and time-outs, so a whole sync runs in a fraction of a second;
// the guide never reaches its first check inside a test.
inline app::PlaylistSession::Config fastConfig()
{
    app::PlaylistSession::Config config;
    config.phasePauseMs = 5;
    // The program's own watchdog: a loaded machine never reaches it. Tests of the
    // watchdog fire it themselves (fireWatchdog).
    config.watchdogMs = 30000;
    config.workerTiming.clearPauseMs = 0;
    config.workerTiming.categoryPauseBudgetMs = 0;
    config.guideConfig.firstValidationMs = 600000;
    config.guideConfig.periodicCheckMs = 600000;
    return config;
}

// Fires the session's server-response watchdog now, as if its time had run out.
inline void fireWatchdog(app::PlaylistSession &session)
{
    auto *watchdog = session.findChild<QTimer *>(QLatin1String(app::PlaylistSession::kWatchdogName));
    QVERIFY(watchdog);
    QVERIFY(watchdog->isActive());
    watchdog->setInterval(0);
    watchdog->start();
}

inline ApiClient::Playlist panelPlaylist(const testsupport::XtreamPanelDouble &panel, const QString &publicId,
                                         int id = 1)
{
    ApiClient::Playlist playlist;
    playlist.id = id;
    playlist.public_id = publicId;
    playlist.name = QStringLiteral("Panel %1").arg(publicId);
    playlist.url = panel.playlistUrl().toString();
    playlist.api_support = true;
    return playlist;
}

// Every signal of a session in arrival order, by name ("failed", "finished", ...).
class SignalLog : public QObject {
public:
    explicit SignalLog(app::PlaylistSession *session)
    {
        using S = app::PlaylistSession;
        auto add = [this](const char *name) { return [this, name] { names.append(QLatin1String(name)); }; };
        connect(session, &S::loadStarted, this, add("loadStarted"));
        connect(session, &S::phaseTitleChanged, this, [this](const QString &title) {
            names.append(QStringLiteral("phaseTitleChanged"));
            titles.append(title);
        });
        connect(session, &S::progressIndeterminate, this, [this](const QString &subtitle) {
            names.append(QStringLiteral("progressIndeterminate"));
            subtitles.append(subtitle);
        });
        connect(session, &S::progressDeterminate, this, [this](int, int total, const QString &subtitle) {
            names.append(QStringLiteral("progressDeterminate"));
            subtitles.append(subtitle);
            totals.append(total);
        });
        connect(session, &S::readyToBrowse, this, add("readyToBrowse"));
        connect(session, &S::syncStarting, this, add("syncStarting"));
        connect(session, &S::finished, this,
                [this, session](storage::PlaylistDb::ContentCountsByType before,
                                storage::PlaylistDb::ContentCountsByType after, const storage::SyncContentDiff &diff,
                                qlonglong elapsedMs, bool xtream, const QString &) {
                    names.append(QStringLiteral("finished"));
                    // An update that failed over the stored catalogue ends on it:
                    // its words count among the failures all the same.
                    if (session->outcome() == S::Outcome::KeptUpdateFailed
                        || session->outcome() == S::Outcome::UpdateUnfinished) {
                        failures.append(session->outcomeReason());
                        technicals.append(session->outcomeDetail());
                    }
                    countsBefore = before;
                    countsAfter = after;
                    lastDiff = diff;
                    lastElapsedMs = elapsedMs;
                    lastXtream = xtream;
                });
        connect(session, &S::failed, this, [this](const QString &message, const QString &technical) {
            names.append(QStringLiteral("failed"));
            failures.append(message);
            technicals.append(technical);
        });
        connect(session, &S::silentSyncStarted, this, add("silentSyncStarted"));
        connect(session, &S::silentSyncFinished, this, [this](const storage::SyncContentDiff &diff) {
            names.append(QStringLiteral("silentSyncFinished"));
            lastDiff = diff;
        });
    }

    // The final signals of a load: every load ends in exactly one of them.
    int finals() const
    {
        return int(names.count(QStringLiteral("failed")) + names.count(QStringLiteral("finished"))
                   + names.count(QStringLiteral("silentSyncFinished")));
    }
    void clear()
    {
        names.clear();
        titles.clear();
        subtitles.clear();
        totals.clear();
        failures.clear();
        technicals.clear();
    }

    QStringList names;
    QStringList titles;
    QStringList subtitles;
    QList<int> totals;
    QStringList failures;   // with `failed`, and the reasons of stored catalogues kept
    QStringList technicals; // their technical texts
    storage::PlaylistDb::ContentCountsByType countsBefore;
    storage::PlaylistDb::ContentCountsByType countsAfter;
    storage::SyncContentDiff lastDiff;
    qlonglong lastElapsedMs = -1;
    bool lastXtream = false;
};

inline bool sameCounts(const storage::PlaylistDb::ContentCountsByType &a,
                       const storage::PlaylistDb::ContentCountsByType &b)
{
    return a.liveStreams == b.liveStreams && a.vodStreams == b.vodStreams && a.series == b.series
           && a.m3uChannels == b.m3uChannels && a.liveCategories == b.liveCategories
           && a.vodCategories == b.vodCategories && a.seriesCategories == b.seriesCategories;
}

inline QString describe(const storage::PlaylistDb::ContentCountsByType &c)
{
    return QStringLiteral("live=%1 vod=%2 series=%3 m3u=%4 cats=%5/%6/%7")
        .arg(c.liveStreams)
        .arg(c.vodStreams)
        .arg(c.series)
        .arg(c.m3uChannels)
        .arg(c.liveCategories)
        .arg(c.vodCategories)
        .arg(c.seriesCategories);
}

// The counts stored in a playlist's file, read over a connection of the test's own.
inline storage::PlaylistDb::ContentCountsByType storedCounts(int id, const QString &publicId)
{
    storage::PlaylistDb db;
    if (!db.open(id, publicId))
        return {};
    return db.contentCounts();
}

// Puts a file that is no database where a playlist's cache lives, as a damaged
// disk or a stray copy leaves one.
inline bool spoilCacheFile(const QString &publicId)
{
    const QString path = storage::PlaylistDb::databasePathFor(publicId);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray("not a catalogue at all\n").repeated(300)) > 0;
}

} // namespace sessiontest
