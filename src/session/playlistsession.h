#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "account/apiclient.h"
#include "guide/epgmanager.h"
#include "net/networkthread.h"
#include "net/requestoptions.h"
#include "playlist/entry.h"
#include "session/loadrecord.h"
#include "session/m3ucopy.h"
#include "session/m3uevidence.h"
#include "storage/contentrow.h"
#include "storage/playlistdb.h"
#include "storage/syncchanges.h"
#include "storage/syncworker.h"
#include "xtreamcodes/apiresult.h"
#include "xtreamcodes/streamurls.h"

class QTimer;

namespace net {
enum class Compression;
}

namespace playlist {
class EntryBatches;
}

namespace xtreamcodes {
class Client;
struct ReplyWatch;
} // namespace xtreamcodes

namespace app {

class PlaybackSource;

// The object behind one playlist page: it opens one playlist at a time on its
// catalogue database, decides between the stored catalogue, a silent sync
// behind it and a blocking sync, loads the playlist into the database and
// reports progress, failures and the changes of each sync through its signals.
//
// Every step of a load carries the load generation current when the load
// began. `open`, `reset` and the end of a load (its one final signal) move the
// generation on, so a late answer of an older load writes nothing and emits
// nothing.
class PlaylistSession : public QObject {
    Q_OBJECT

public:
    // The sentence for a catalogue write that failed for `failure`.
    static QString localFailureText(const QString &lead, const storage::WriteFailure &failure, const QString &fallback);
    // The sentence for a catalogue file whose `tables` (PlaylistDb's table
    // names; "" for the content tables) are damaged: what is damaged, in
    // plain words, and that Reload cache starts a fresh cache.
    static QString damageText(const QStringList &tables, bool xtream);
    // Pauses and time-outs of a load. The defaults are the program's; tests
    // shorten them.
    struct Config {
        int phasePauseMs = 800; // between the steps of a load
        int watchdogMs = 30000; // longest silence of the server during a sync request
        // The slowest a sync request or a playlist download may arrive, averaged
        // over each watchdogMs: a server that drips a byte now and then is not
        // silent, yet never finishes.
        qint64 minBytesPerSecond = net::kApiMinBytesPerSecond;
        qint64 serverInfoReuseMs = 30000; // account information younger than this is reused
        // Monotonic milliseconds that age the account information; empty: the steady
        // clock. Tests pass a clock they set.
        std::function<qint64()> clockMs;
        // Download limits of an M3U playlist: a URL that turns out to be an
        // endless live stream fails at the cap instead of filling memory.
        qint64 m3uMaxBodyBytes = net::kApiMaxBodyBytes;
        qint64 m3uDeadlineMs = net::kApiDeadlineMs;
        storage::SyncWorker::Timing workerTiming;
        guide::EpgManager::Config guideConfig;
    };

    // Object name of the server-response watchdog timer.
    static constexpr char kWatchdogName[] = "syncWatchdog";

    PlaylistSession(ApiClient *api, QObject *parent);
    PlaylistSession(ApiClient *api, const Config &config, QObject *parent);
    ~PlaylistSession() override;
    PlaylistSession(const PlaylistSession &) = delete;
    PlaylistSession &operator=(const PlaylistSession &) = delete;

    void open(const ApiClient::Playlist &playlist, bool apiSupport);
    void reset();
    // The first step of leaving the playlist (a switch, the dashboard, signing
    // out, quitting): the sync's writes end at their next step, rolled back,
    // and the guide's store at its next batch, so that the file is free for
    // the person's last changes before anything waits for it. The load ends
    // with them: it reports nothing more, and its later answers are dropped as
    // a stop's, never told as failures. reset() follows.
    void stopWrites();
    void setPrevalidatedServerInfo(const xtreamcodes::GeneralInformation &info);

    storage::PlaylistDb *database() const { return m_db; }
    guide::EpgManager *epgManager() const { return m_epg; }
    xtreamcodes::Client *client() const { return m_client; }
    const ApiClient::Playlist &playlist() const { return m_playlist; }
    bool apiSupport() const { return m_apiSupport; }
    bool isXtreamKind() const { return m_isXtreamKind; }
    const xtreamcodes::GeneralInformation &serverInfo() const { return m_serverInfo; }
    const QElapsedTimer &parseTimer() const { return m_parseTimer; }
    qint64 parseBytes() const { return m_parseBytes; }

    // What a row is played as, which decides the address built for it.
    enum class StreamKind : int {
        Live,
        Movie,
        Episode
    };

    // The URL to play for a catalogue row of the open playlist; empty when none
    // can be built.
    QString streamUrlFor(const storage::ContentRow &row, StreamKind kind) const;
    // The open playlist's credentials with the stream host its settings choose.
    xtreamcodes::StreamEndpoint streamEndpoint() const;
    // The libVLC media options of the open playlist.
    QStringList playerMediaOptions() const;
    // What the players of the open playlist are given for its rows.
    const PlaybackSource *playbackSource() const { return m_playbackSource.get(); }

    // What the catalogue holds after a load that ended with `finished`. Set
    // before `finished` is emitted, kept until the next `open`.
    using Outcome = LoadOutcome;
    Outcome outcome() const { return m_load.outcome; }
    // Why the update of a kept catalogue failed, in words for the user, and its
    // technical detail (SQLite's or the server's text); empty after an update.
    const QString &outcomeReason() const { return m_load.reason; }
    const QString &outcomeDetail() const { return m_load.detail; }
    // The cause of the last load's failure on this computer, where one is
    // known (a damaged, full or read-only catalogue); Unknown otherwise. A
    // damaged catalogue is mended by Reload cache, never by trying again.
    storage::WriteFailure::Cause failureCause() const { return m_failureCause; }

signals:
    void loadStarted();
    void phaseTitleChanged(QString title);
    void progressIndeterminate(QString subtitle = QString());
    void progressDeterminate(int current, int total, QString subtitle);
    void parseStarted(qlonglong bytes);
    void parseFinished();
    void readyToBrowse();
    void syncStarting();
    void finished(storage::PlaylistDb::ContentCountsByType before, storage::PlaylistDb::ContentCountsByType after,
                  storage::SyncContentDiff diff, qlonglong elapsedMs, bool isXtreamKind, QString playlistName);
    void failed(QString message, QString technical = QString());
    void silentSyncStarted();
    void silentSyncFinished(storage::SyncContentDiff diff);
    void syncProgress(QString phase, int current, int total);
    void workerPhaseChanged(QString title);
    void epgChanged(bool changed);
    // The open catalogue's file was found damaged after its load ended: by a
    // read (the browser's, a pool thread's) or by a silent sync's write.
    // `message` names what is damaged and leads to Reload cache; `technical`
    // is SQLite's text.
    void catalogueDamaged(QString message, QString technical);

private:
    using Generation = unsigned long long;
    using Phase = void (PlaylistSession::*)(Generation);

    // Cache decision shared by both load paths. True when the path goes on with
    // a sync; false when the load ended (cached catalogue served, or failed).
    // `freshLine` is the path's log line for a fresh cache, with %1 the name.
    bool decideSync(const QString &freshLine);
    // The rest of open() once the sync worker made the catalogue file ready
    // (`prepared` false: it could not be opened or migrated).
    void openPrepared(const storage::FilePreparation &preparation);
    // The load after the catalogue is open and holds this playlist's identity.
    void beginLoad(bool xtream);
    // What every load that reaches the catalogue starts from: its kind and a
    // fresh record over the catalogue's counts.
    void beginRecord(bool xtream);
    // The playlist is the current one (settings, image cache) and its load has
    // started (loadStarted).
    void announceLoad();
    // The load of a catalogue opened read-only: the stored channels, no sync.
    void openStoredOnly(bool xtream, const storage::WriteFailure &failure);
    // The load of a catalogue whose small tables the preparation found
    // damaged: no sync and no guide update write into it; the stored
    // catalogue opens as kept, or the load fails where nothing is stored.
    void openDamaged(bool xtream, const QStringList &tables);
    // Damage a read found in the open catalogue, told by its PlaylistDb.
    void onReadDamage(const QString &table, const storage::WriteFailure &failure);
    bool isCurrent(Generation generation) const { return generation == m_generation; }
    // Ends the running load: later steps of it are dropped.
    void endLoad();
    // Ends the running load with `failed`.
    void failLoad(const QString &message, const QString &technical = QString());
    // Ends an update that failed. Over a stored catalogue a blocking load ends
    // on it, as after a sync, with the reason kept for the summary
    // (KeptUpdateFailed); otherwise, and behind the browser, with `failed`.
    void failUpdate(const QString &message, const QString &technical = QString());
    // The same for a write of the sync worker that failed: the words name its
    // cause, the failure that came with the job's result. `lead` says what
    // could not be done ("Couldn't save Movies to the cache"); `fallback` is
    // the sentence for a cause the error does not tell.
    void failWrite(Generation generation, const QString &lead, const QString &fallback,
                   const storage::WriteFailure &failure);
    bool hasStoredCatalogue() const;
    QString nameForLog() const;
    void releaseClient();

    // Xtream Codes road.
    void startXtreamLoad();
    bool mayReuseServerInfo() const;
    qint64 nowMs() const;
    void onCredentialsChecked(Generation generation, bool accepted);
    void beginCategoryPhases(Generation generation);
    void syncLiveCategories(Generation generation);
    void syncLiveItems(Generation generation);
    void syncVodCategories(Generation generation);
    void syncVodItems(Generation generation);
    void syncSeriesCategories(Generation generation);
    void syncSeriesItems(Generation generation);
    bool enterPhase(Generation generation, const char *logName, const QString &title, const QString &subtitle);
    void runCategoriesPhase(Generation generation,
                            QFuture<xtreamcodes::ApiResult<QList<xtreamcodes::Category>>> request,
                            const QString &typeKey, const QString &label, Phase next);
    // What differs between the three item phases.
    template <typename Item, typename Row>
    struct ItemPhase {
        const char *action;
        bool (*hasId)(const Item &);
        Row (*build)(const Item &);
        QFuture<storage::SyncWriteResult> (storage::SyncWorker::*write)(QList<Row>);
        storage::SyncTypeDiff storage::SyncContentDiff::*diffPart;
        const char *saveLog;
        QString failLead;    // what could not be done, for the words of a known cause
        QString failMessage; // the words where the cause is not known
        Phase next;
    };
    template <typename Item, typename Row>
    void runItemsPhase(Generation generation, QFuture<xtreamcodes::ApiResult<QList<Item>>> request,
                       const ItemPhase<Item, Row> &phase);
    template <typename Item, typename Row>
    void writeItems(Generation generation, const ItemPhase<Item, Row> &phase, QList<Row> rows);
    void pauseThen(Generation generation, Phase next);
    void failSync(const std::exception &error);
    void startWatchdog();
    void stopWatchdog();
    void onWatchdogTimeout();
    // What a sync request tells the watchdog while its reply arrives.
    xtreamcodes::ReplyWatch watchReply(Generation generation);
    // The rate floor of the load's downloads, over the watchdog's interval.
    net::RateFloor downloadRateFloor() const;

    // M3U road.
    // What the parse of a copy gives.
    struct M3uRead;
    // What is kept of a first copy while a second one downloads to confirm it.
    struct M3uFirstCopy;
    void startM3uLoad();
    // `first`: set for the second download of a list that nothing showed whole.
    void downloadM3u(std::shared_ptr<M3uFirstCopy> first = {});
    void onM3uDownloadProgress(qint64 received, qint64 total);
    void onM3uDownloaded(const QFuture<net::FetchResult> &finished, Generation generation,
                         std::shared_ptr<M3uFirstCopy> first);
    void abortM3uDownload();
    // A download that brought no list: the load fails, unless it was the second
    // download of a list, whose first copy is then judged without it.
    void failM3uDownload(const std::shared_ptr<M3uFirstCopy> &first, const QString &message,
                         const QString &technical = QString());
    // A list that was cut: the stored catalogue stays, and the next open downloads
    // again. A cut second copy refutes the first.
    void refuseCut(const std::shared_ptr<M3uFirstCopy> &first, const M3uEvidence::Judgement &judgement, qint64 received,
                   const QString &detail);
    void inflateM3uBody(QByteArray body, net::Compression compression, Generation generation, M3uEvidence evidence,
                        std::shared_ptr<M3uFirstCopy> first);
    void parseM3uBody(QByteArray body, Generation generation, M3uEvidence evidence,
                      std::shared_ptr<M3uFirstCopy> first);
    void onM3uParsed(M3uRead read, Generation generation, M3uEvidence evidence, std::shared_ptr<M3uFirstCopy> first);
    // The second download brought no copy: the first is taken where nothing is
    // stored, else the stored catalogue is kept.
    void m3uCheckFailed(const std::shared_ptr<M3uFirstCopy> &first, Generation generation, const QString &why);
    // The second copy refuted the first, or was cut: neither is taken. A stored
    // catalogue is kept; without one the load fails with `message`.
    void m3uCheckRefuted(const std::shared_ptr<M3uFirstCopy> &first, Outcome outcome, const QString &message,
                         const QString &why);
    // Ends the load on the stored catalogue.
    void keepStoredCatalogue(const std::shared_ptr<M3uFirstCopy> &first, Outcome outcome, const QString &message,
                             const QString &why);
    // Does what `judgement` says of the copy that waits for confirmation, at
    // once: forgets it, or puts the load's `first` copy or this one (`self`)
    // in its place. One settled by the copy taken goes once that is imported.
    void settleWaitingCopy(const M3uEvidence::Judgement &judgement, const M3uCopy *first, const M3uCopy *self = nullptr,
                           const std::optional<M3uCopy> &waiting = std::nullopt);
    // Imports the entries of `copy`. A copy that waits for confirmation stays
    // unless `settlesWaiting` (it is this one, confirmed).
    void importM3uCopy(playlist::EntryBatches entries, const M3uCopy &copy, Generation generation, bool settlesWaiting);
    void importM3uEntries(playlist::EntryBatches entries, const M3uCopy &copy, Generation generation,
                          bool settlesWaiting);

    // Completion.
    void syncFinish(Generation generation);
    void reportSyncSummary();

    Config m_config;
    ApiClient *m_api = nullptr;
    storage::PlaylistDb *m_db = nullptr;
    storage::SyncWorker *m_worker = nullptr;
    guide::EpgManager *m_epg = nullptr;
    xtreamcodes::Client *m_client = nullptr;
    net::FetchHandle m_m3uDownload; // the running M3U download; empty otherwise
    Generation m_generation = 0;
    ApiClient::Playlist m_playlist;
    bool m_apiSupport = true;
    bool m_isXtreamKind = false;
    bool m_silent = false;
    xtreamcodes::GeneralInformation m_serverInfo;
    std::optional<qint64> m_serverInfoAtMs; // on the monotonic clock (nowMs)
    LoadRecord m_load;
    QElapsedTimer m_parseTimer;
    qint64 m_parseBytes = 0;
    QTimer *m_watchdog = nullptr;
    std::unique_ptr<PlaybackSource> m_playbackSource;
    storage::WriteFailure::Cause m_failureCause = storage::WriteFailure::Cause::Unknown;
};

} // namespace app
