#include "session/playlistsession.h"

#include <functional>

#include <QDateTime>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "session/playbacksource.h"
#include "session/offlinemode.h"
#include "session/sessionsteps.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "settings/epgtime.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "util/futures.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/playlistclient.h"
#include "xtreamcodes/streamurls.h"

namespace app {

namespace {

const QString kKindXtream = QStringLiteral("xtream");
const QString kKindM3u = QStringLiteral("m3u");

constexpr qint64 kHourMs = 3600000;

} // namespace

PlaylistSession::PlaylistSession(ApiClient *api, QObject *parent)
    : PlaylistSession(api, Config(), parent)
{
}

PlaylistSession::PlaylistSession(ApiClient *api, const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_api(api)
    , m_playbackSource(std::make_unique<PlaybackSource>(this))
{
    m_db = new storage::PlaylistDb(this);
    m_db->setDamageNotice(
        [this](const QString &table, const storage::WriteFailure &failure) { onReadDamage(table, failure); });
    // The worker moves itself to its own thread, so it takes no parent; the
    // destructor deletes it first.
    m_worker = new storage::SyncWorker(m_config.workerTiming);
    m_epg = new guide::EpgManager(m_config.guideConfig, this);

    m_watchdog = new QTimer(this);
    m_watchdog->setObjectName(QLatin1String(kWatchdogName));

    connect(m_worker, &storage::SyncWorker::progress, this, &PlaylistSession::syncProgress);
    connect(m_worker, &storage::SyncWorker::phaseChanged, this, &PlaylistSession::workerPhaseChanged);

    connect(m_epg, &guide::EpgManager::started, this,
            [] { qCDebug(logger::lcEpg()).noquote() << QStringLiteral("fetch started"); });
    connect(m_epg, &guide::EpgManager::completed, this, [this](bool contentChanged) {
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("fetch completed changed=%1")
                   .arg(contentChanged ? QStringLiteral("true") : QStringLiteral("false"));
        emit epgChanged(contentChanged);
    });
    connect(m_epg, &guide::EpgManager::failed, this, [](const QString &errorMessage) {
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("fetch failed error=\"%1\"").arg(errorMessage);
    });

    m_watchdog->setSingleShot(true);
    m_watchdog->setInterval(m_config.watchdogMs);
    connect(m_watchdog, &QTimer::timeout, this, &PlaylistSession::onWatchdogTimeout);
}

PlaylistSession::~PlaylistSession()
{
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("session destroyed name=\"%1\"").arg(nameForLog());
    abortM3uDownload();
    // Nobody waits for the load any more: its jobs end at their next step, so
    // the window that goes is not held up by them, and the log is left as in
    // reset().
    m_worker->stopPostedJobs();
    m_db->close();
    m_worker->release(storage::SyncWorker::Checkpoint::Later);
    delete m_worker;
    m_worker = nullptr;
}

QString PlaylistSession::nameForLog() const
{
    return m_playlist.name.isEmpty() ? QStringLiteral("(none)") : m_playlist.name;
}

void PlaylistSession::open(const ApiClient::Playlist &playlist, bool apiSupport)
{
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("opening name=\"%1\" kind=%2").arg(playlist.name, apiSupport ? kKindXtream : kKindM3u);

    m_playlist = playlist;
    ++m_generation;
    m_apiSupport = apiSupport;
    m_failureCause = storage::WriteFailure::Cause::Unknown;
    abortM3uDownload();
    releaseClient();
    // A watchdog of the load left behind would report against this one.
    stopWatchdog();

    if (playlist.public_id.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("open failed reason=missing-publicId name=\"%1\"").arg(playlist.name);
        failLoad(tr("This playlist is missing a public identifier from the server. Refresh the playlists list and "
                    "try again."));
        return;
    }
    // A new catalogue's tables and indexes are made, and an older file migrated,
    // on the catalogue's writer: tens of statements and their disk writes that
    // the window would otherwise wait for. The open that follows finds them
    // done. Another playlist's catalogue is let go at once, as opening would.
    if (m_db->publicId() != playlist.public_id)
        m_db->close();
    // What the replaced load still had the writer do is written for nobody.
    m_worker->stopPostedJobs();
    const Generation generation = m_generation;
    util::thenOn(m_worker->prepareFile(playlist.id, playlist.public_id), this,
                 [this, generation](const storage::FilePreparation &preparation) {
                     if (isCurrent(generation))
                         openPrepared(preparation);
                 });
}

void PlaylistSession::openPrepared(const storage::FilePreparation &preparation)
{
    const bool prepared = preparation.prepared;
    const ApiClient::Playlist &playlist = m_playlist;
    const bool xtream =
        m_apiSupport && xtreamcodes::playlistCredentials(QUrl(playlist.url, QUrl::TolerantMode)).isComplete();
    const QString kind = xtream ? kKindXtream : kKindM3u;

    // A preparation that failed is tried again here, where the failure's cause
    // can be read.
    if (!m_db->open(playlist.id, playlist.public_id)) {
        const storage::WriteFailure failure = m_db->openFailure();
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("open failed reason=cache-unavailable cause=%1 prepared=%2 name=\"%3\"")
                   .arg(storage::WriteFailure::logKey(failure.cause),
                        prepared ? QStringLiteral("true") : QStringLiteral("false"), playlist.name);
        // Trying again cannot help a damaged file; clearing replaces it.
        if (storage::PlaylistDb::isUnreadableFile(storage::PlaylistDb::databasePathFor(playlist.public_id))) {
            m_failureCause = storage::WriteFailure::Cause::Damaged;
            failLoad(tr("The local cache for this playlist could not be read. Use Reload cache or Delete cache to "
                        "start a fresh one."));
            return;
        }
        // No room or no permission for the catalogue's journal files: what is
        // stored is read as it stands, and the page says why it is not updated.
        using Cause = storage::WriteFailure::Cause;
        if ((failure.cause == Cause::DiskFull || failure.cause == Cause::ReadOnly || failure.cause == Cause::DiskError)
            && m_db->openReadOnly(playlist.id, playlist.public_id)) {
            openStoredOnly(xtream, failure);
            return;
        }
        m_failureCause = failure.cause;
        failLoad(localFailureText(tr("Could not open the local cache for this playlist"), failure,
                                  tr("Could not open the local cache for this playlist.")),
                 failure.technical);
        return;
    }

    // A file whose small tables are damaged is neither synced nor wiped: each
    // would write into the damaged pages. What can be read opens as it is.
    if (!preparation.damagedTables.isEmpty()) {
        openDamaged(xtream, preparation.damagedTables);
        return;
    }

    const storage::PlaylistDb::PlaylistMeta stored = m_db->playlistMeta();
    QString reason;
    if (!stored.kind.isEmpty() && stored.kind != kind)
        reason = QStringLiteral("type");
    else if (!stored.url.isEmpty() && stored.url != playlist.url)
        reason = QStringLiteral("url");
    if (reason.isEmpty()) {
        beginLoad(xtream);
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("metadata changed reason=%1 name=\"%2\" wiping content epg favorites settings")
               .arg(reason, playlist.name);
    // Emptying a large catalogue takes seconds: it runs where the window's
    // other writes to the file wait, not on the window's thread.
    struct Wipe {
        bool cleared = false;
        storage::WriteFailure failure;
    };
    const int playlistId = playlist.id;
    const QString publicId = playlist.public_id;
    const Generation generation = m_generation;
    QFuture<Wipe> wiped = storage::CatalogueWriter::instance()->run<Wipe>(
        m_db->databasePath(), std::function<Wipe()>([playlistId, publicId] {
            Wipe wipe;
            storage::WriteFailure::takeNoted();
            storage::PlaylistDb db;
            wipe.cleared = db.open(playlistId, publicId) && db.clearContent(true) && db.clearFavorites()
                           && db.setLastFullSyncAt(0);
            wipe.failure = storage::WriteFailure::takeNoted();
            return wipe;
        }));
    const auto failed = [this, generation](const storage::WriteFailure &failure) {
        if (!isCurrent(generation))
            return;
        // The stored channels belong to the earlier address or type: the new
        // identity is not stored over them, so the next open clears again.
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("metadata changed wipe failed cause=%1 error=\"%2\" name=\"%3\"")
                   .arg(storage::WriteFailure::logKey(failure.cause), failure.technical, m_playlist.name);
        failLoad(localFailureText(tr("The playlist's address or type changed, but its stored channels couldn't "
                                     "be cleared"),
                                  failure,
                                  tr("The playlist's address or type changed, but its stored channels couldn't "
                                     "be cleared. Open the playlist again to retry.")),
                 failure.technical);
    };
    sessionsteps::whenDone(
        wiped, this,
        [this, generation, xtream, failed](const Wipe &wipe) {
            if (!isCurrent(generation))
                return;
            if (!wipe.cleared) {
                failed(wipe.failure);
                return;
            }
            settings::removeEpg(m_playlist.public_id);
            settings::removeCache(m_playlist.public_id);
            settings::removeConnection(m_playlist.public_id);
            beginLoad(xtream);
        },
        [failed](const std::exception &) { failed(storage::WriteFailure()); });
}

void PlaylistSession::openStoredOnly(bool xtream, const storage::WriteFailure &failure)
{
    beginRecord(xtream);
    m_failureCause = failure.cause;
    const QString message = localFailureText(tr("Couldn't open the local cache for writing"), failure,
                                             tr("Couldn't open the local cache for writing."));
    if (!hasStoredCatalogue()) {
        m_db->close();
        failLoad(message, failure.technical);
        return;
    }
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("stored catalogue opened read-only cause=%1 name=\"%2\"")
               .arg(storage::WriteFailure::logKey(failure.cause), m_playlist.name);
    // The provider still answers what is read, not stored: a film's or a
    // series' details and the streams' addresses need its client.
    const QUrl url(m_playlist.url, QUrl::TolerantMode);
    if (xtream && url.isValid() && !url.host(QUrl::FullyDecoded).isEmpty())
        m_client = xtreamcodes::clientFor(m_playlist, this);
    // No sync and no guide update: neither could store anything.
    announceLoad();
    failUpdate(message, failure.technical);
}

void PlaylistSession::openDamaged(bool xtream, const QStringList &tables)
{
    beginRecord(xtream);
    m_failureCause = storage::WriteFailure::Cause::Damaged;
    // The guide would write into the file too.
    m_epg->detach();
    const QString message = damageText(tables, xtream);
    qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("catalogue damaged not syncing tables=%1 name=\"%2\"")
                                                      .arg(tables.join(QLatin1Char(',')), m_playlist.name);
    if (!hasStoredCatalogue()) {
        m_db->close();
        failLoad(message);
        return;
    }
    announceLoad();
    m_load.outcome = Outcome::KeptDamaged;
    m_load.reason = message;
    reportSyncSummary();
}

void PlaylistSession::onReadDamage(const QString &table, const storage::WriteFailure &failure)
{
    if (m_playlist.public_id.isEmpty() || !m_db->isOpen())
        return;
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("catalogue damage found by a read table=%1 name=\"%2\"")
               .arg(table.isEmpty() ? QStringLiteral("content") : table, m_playlist.name);
    emit catalogueDamaged(damageText({table}, m_isXtreamKind), failure.technical);
}

void PlaylistSession::beginLoad(bool xtream)
{
    const ApiClient::Playlist &playlist = m_playlist;
    const QString kind = xtream ? kKindXtream : kKindM3u;
    storage::PlaylistDb::PlaylistMeta identity;
    identity.name = playlist.name;
    identity.url = playlist.url;
    identity.kind = kind;
    m_db->setPlaylistMeta(identity);

    beginRecord(xtream);
    m_epg->attach(playlist, m_db->databasePath());
    announceLoad();
    if (xtream)
        startXtreamLoad();
    else
        startM3uLoad();
}

void PlaylistSession::beginRecord(bool xtream)
{
    m_isXtreamKind = xtream;
    m_load.begin(m_db->contentCounts());
}

void PlaylistSession::announceLoad()
{
    settings::setCurrentPlaylistId(m_playlist.public_id);
    imagecache::Service::instance()->setPlaylistId(m_playlist.public_id);
    emit loadStarted();
}

bool PlaylistSession::decideSync(const QString &freshLine)
{
    const QString publicId = m_playlist.public_id;
    const int total = m_db->totalContentCount();

    if (OfflineMode::instance()->isActive()) {
        if (total < 1) {
            failLoad(tr("This playlist has no offline content yet.\nConnect once to download it, then it will be "
                        "available offline."));
            return false;
        }
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline mode serving cached content name=\"%1\"").arg(m_playlist.name);
        endLoad();
        m_epg->start();
        emit readyToBrowse();
        return false;
    }

    const settings::CacheSettings cache = settings::loadCache(publicId);
    // A sync that ended before its last step left lists of two catalogues side
    // by side: neither fresh nor fit to serve while a silent sync runs.
    if (m_db->isSyncUnfinished()) {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("previous sync unfinished syncing again name=\"%1\"").arg(m_playlist.name);
        m_silent = false;
        emit syncStarting();
        return true;
    }
    if (cache.refreshOnEveryOpen) {
        m_silent = false;
        emit syncStarting();
        return true;
    }

    const qint64 lastSync = m_db->lastFullSyncAt();
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - lastSync;
    const bool fresh =
        lastSync > 0 && total > 0 && (cache.refreshHours < 0 || age < qMax(cache.refreshHours, 1) * kHourMs);
    if (fresh) {
        qCInfo(logger::lcPlaylists()).noquote() << freshLine.arg(m_playlist.name);
        endLoad();
        m_epg->start();
        emit readyToBrowse();
        return false;
    }

    if (cache.silentSync && lastSync > 0 && total > 0) {
        m_silent = true;
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("silent sync serving cache updating in background name=\"%1\"").arg(m_playlist.name);
        m_epg->start();
        emit readyToBrowse();
        emit silentSyncStarted();
        return true;
    }
    m_silent = false;
    emit syncStarting();
    return true;
}

void PlaylistSession::endLoad()
{
    ++m_generation;
    stopWatchdog();
}

void PlaylistSession::failLoad(const QString &message, const QString &technical)
{
    endLoad();
    emit failed(message, technical);
}

void PlaylistSession::reset()
{
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("reset name=\"%1\"").arg(nameForLog());
    ++m_generation;
    m_silent = false;

    abortM3uDownload();
    stopWatchdog();
    releaseClient();
    m_epg->detach();
    settings::clearCurrentPlaylistId();
    imagecache::Service::instance()->setPlaylistId(QString());

    if (m_worker) {
        qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("reset releasing sync worker connection");
        // Nothing here waits for the writer: the left playlist's running job
        // ends at its next step, rolled back, those queued behind it do not
        // run, and the release lets go of the file after them. Whatever comes
        // to this worker next (the next playlist's preparation) runs after the
        // release; another connection that needs the file's lock meanwhile
        // waits for it within its busy time-out. Neither connection folds the
        // write-ahead log into the file: the catalogue connection closes
        // first, so it is not the last one, and the release leaves the log for
        // the file's next opening.
        m_worker->stopPostedJobs();
        m_worker->attach(QString());
        if (m_db->isOpen())
            m_db->close();
        m_worker->release(storage::SyncWorker::Checkpoint::Later);
    }
    if (m_db->isOpen())
        m_db->close();
    m_playlist = ApiClient::Playlist();
}

void PlaylistSession::stopWrites()
{
    if (m_worker)
        m_worker->stopPostedJobs();
    m_epg->cancel();
    // A stop is not a failure: the load ends with it, unreported, and what its
    // stopped jobs still answer (a write rolled back, an import refused) is
    // dropped, since the person is leaving and nothing waits for it. The
    // window may turn the event loop before reset() (its players settle).
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("load stopped name=\"%1\"").arg(nameForLog());
    abortM3uDownload();
    endLoad();
}

void PlaylistSession::releaseClient()
{
    if (!m_client)
        return;
    // A client that goes does not end its requests by itself: a request that
    // never answers would hold one of the host's few connections until its
    // time-out and hold up the next playlist's requests. The load that sent
    // them has already moved its generation on, so their failures are dropped.
    m_client->abortAll();
    m_client->deleteLater();
    m_client = nullptr;
}

void PlaylistSession::startWatchdog()
{
    if (m_watchdog)
        m_watchdog->start();
}

void PlaylistSession::stopWatchdog()
{
    if (m_watchdog)
        m_watchdog->stop();
}

} // namespace app
