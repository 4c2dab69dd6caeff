// The Xtream Codes road of a playlist session: the account check and the six
// content phases, each one request for the provider's whole list written as one
// job of the sync worker, with a pause between phases and a watchdog on every
// request.

#include "session/playlistsession.h"

#include <chrono>
#include <stdexcept>

#include <QCoreApplication>
#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>
#include <QUrl>

#include "session/sessionsteps.h"
#include "logger/logger.h"
#include "storage/rowbuilders.h"
#include "util/handoff.h"
#include "util/workpool.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/mapping/parseissue.h"
#include "xtreamcodes/playlistclient.h"

namespace app {

namespace {

const QString kTypeLive = QStringLiteral("live");
const QString kTypeVod = QStringLiteral("vod");
const QString kTypeSeries = QStringLiteral("series");
const QString kRootPath = QStringLiteral("$");
const QString kUserInfoKey = QStringLiteral("user_info");

// A list reply that could not be read arrives from the lenient mapping as an
// empty (or made-up) list with an issue at the root: not JSON, not a list, or an
// object standing in for the list. An account answer ("user_info") in place of
// a list is what a panel sends for a refused account. Such a reply must never
// replace a stored table, so it fails the phase. A readable "[]" passes.
void requireReadableList(const QList<xtreamcodes::ParseIssue> &issues, const char *action)
{
    using namespace xtreamcodes::issuecode;
    for (const xtreamcodes::ParseIssue &issue : issues) {
        if (issue.path != kRootPath)
            continue;
        bool unreadable = issue.code == kInvalidJson || issue.code == kInvalidList;
        if (!unreadable && (issue.code == kMapValuesListNormalized || issue.code == kSingleObjectListNormalized))
            unreadable = issue.value.toMap().contains(kUserInfoKey);
        if (unreadable)
            throw std::runtime_error(
                QCoreApplication::translate("app::PlaylistSession", "The reply to %1 is not a readable list (%2).")
                    .arg(QLatin1String(action), issue.code)
                    .toStdString());
    }
}

} // namespace

void PlaylistSession::setPrevalidatedServerInfo(const xtreamcodes::GeneralInformation &info)
{
    m_serverInfo = info;
    m_serverInfoAtMs.reset();
    if (info.user_info.username.has_value())
        m_serverInfoAtMs = nowMs();
}

bool PlaylistSession::mayReuseServerInfo() const
{
    // Only an answer that accepted the account may stand in for a new check: a
    // refused one must be asked again, not waved through.
    if (!m_serverInfo.user_info.username.has_value() || m_serverInfo.user_info.auth != true)
        return false;
    if (!m_serverInfoAtMs)
        return false;
    return nowMs() - *m_serverInfoAtMs < m_config.serverInfoReuseMs;
}

qint64 PlaylistSession::nowMs() const
{
    if (m_config.clockMs)
        return m_config.clockMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PlaylistSession::startXtreamLoad()
{
    const QUrl url(m_playlist.url, QUrl::TolerantMode);
    if (!url.isValid() || url.host(QUrl::FullyDecoded).isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("xtream load failed reason=invalid-url name=\"%1\"").arg(m_playlist.name);
        failLoad(tr("This playlist URL is not valid."));
        return;
    }
    m_client = xtreamcodes::clientFor(m_playlist, this);

    if (!decideSync(QStringLiteral("cache fresh skipping sync name=\"%1\"")))
        return;

    const Generation generation = m_generation;
    if (mayReuseServerInfo()) {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("reusing prevalidated session name=\"%1\"").arg(m_playlist.name);
        beginCategoryPhases(generation);
        return;
    }

    emit progressIndeterminate(tr("Connecting to server…"));
    sessionsteps::whenDone(
        m_client->serverInformation(), this,
        [this, generation](const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result) {
            if (!isCurrent(generation))
                return;
            m_serverInfo = result.data;
            m_serverInfoAtMs = nowMs();
            onCredentialsChecked(generation, m_serverInfo.user_info.auth.value_or(false));
        },
        [this, generation](const std::exception &error) {
            if (isCurrent(generation))
                failSync(error);
        });
}

void PlaylistSession::onCredentialsChecked(Generation generation, bool accepted)
{
    if (accepted) {
        beginCategoryPhases(generation);
        return;
    }
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("auth rejected name=\"%1\"").arg(m_playlist.name);
    failUpdate(tr("The server rejected the credentials for this playlist."));
}

void PlaylistSession::beginCategoryPhases(Generation generation)
{
    // Each phase commits on its own: until the last one has, the stored
    // catalogue may mix this sync's lists with older ones. The mark goes
    // ahead of the lists in the writer's queue.
    m_worker->attach(m_db->databasePath());
    sessionsteps::whenDone(
        m_worker->markSyncStarted(), this,
        [name = m_playlist.name](bool marked) {
            if (!marked) {
                qCWarning(logger::lcDatabase()).noquote()
                    << QStringLiteral("could not record sync start name=\"%1\"").arg(name);
            }
        },
        [](const std::exception &) {});
    m_load.syncTimer.start();
    syncLiveCategories(generation);
}

bool PlaylistSession::enterPhase(Generation generation, const char *logName, const QString &title,
                                 const QString &subtitle)
{
    if (!m_client || !isCurrent(generation))
        return false;
    qCDebug(logger::lcPlaylists()).noquote()
        << QStringLiteral("sync phase=%1 name=\"%2\"").arg(QLatin1String(logName), m_playlist.name);
    emit phaseTitleChanged(title);
    emit progressIndeterminate(subtitle);
    startWatchdog();
    return true;
}

void PlaylistSession::pauseThen(Generation generation, Phase next)
{
    QTimer::singleShot(m_config.phasePauseMs, this, [this, generation, next] {
        if (isCurrent(generation))
            (this->*next)(generation);
    });
}

void PlaylistSession::runCategoriesPhase(Generation generation,
                                         QFuture<xtreamcodes::ApiResult<QList<xtreamcodes::Category>>> request,
                                         const QString &typeKey, const QString &label, Phase next)
{
    sessionsteps::whenDone(
        request, this,
        [this, generation, typeKey, label, next](const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result) {
            if (!isCurrent(generation))
                return;
            stopWatchdog();
            requireReadableList(result.warnings, "categories");

            QList<storage::CategoryRow> rows;
            rows.reserve(result.data.size());
            for (const xtreamcodes::Category &category : result.data) {
                if (!category.category_name || category.category_name->isEmpty())
                    continue;
                storage::CategoryRow row;
                row.xtreamId = category.category_id.value_or(0);
                row.type = typeKey;
                row.name = storage::capText(*category.category_name, storage::kMaxNameChars, "category_name");
                row.sortIndex = int(rows.size());
                rows.append(std::move(row));
            }
            emit progressIndeterminate(tr("Saving %L1 categories").arg(rows.size()));

            const auto saveFailed = [this, generation, label](const storage::WriteFailure &failure) {
                if (!isCurrent(generation))
                    return;
                qCCritical(logger::lcDatabase()).noquote()
                    << QStringLiteral("category save failed type=\"%1\" name=\"%2\"").arg(label, m_playlist.name);
                failWrite(generation, tr("Couldn't save %1 categories to the cache").arg(label),
                          tr("Couldn't save %1 categories to the cache.").arg(label), failure);
            };
            sessionsteps::whenDone(
                m_worker->replaceCategoriesForType(typeKey, std::move(rows)), this,
                [this, generation, next, saveFailed](const storage::SyncStepResult &saved) {
                    if (!isCurrent(generation))
                        return;
                    if (!saved.success) {
                        saveFailed(saved.failure);
                        return;
                    }
                    m_load.listsStored = true;
                    pauseThen(generation, next);
                },
                [saveFailed](const std::exception &) { saveFailed(storage::WriteFailure()); });
        },
        [this, generation](const std::exception &error) {
            if (isCurrent(generation))
                failSync(error);
        });
}

void PlaylistSession::syncLiveCategories(Generation generation)
{
    if (!enterPhase(generation, "live-categories", tr("Loading Live TV"), tr("GET get_live_categories")))
        return;
    runCategoriesPhase(generation, m_client->liveStreamCategories(watchReply(generation)), kTypeLive, tr("Live TV"),
                       &PlaylistSession::syncLiveItems);
}

void PlaylistSession::syncLiveItems(Generation generation)
{
    if (!enterPhase(generation, "live-items", tr("Loading channels"), tr("GET get_live_streams")))
        return;
    ItemPhase<xtreamcodes::LiveStreamItem, storage::LiveStreamRow> phase{
        "get_live_streams",
        [](const xtreamcodes::LiveStreamItem &item) { return item.stream_id.has_value(); },
        &storage::toLiveStreamRow,
        &storage::SyncWorker::insertLiveStreams,
        &storage::SyncContentDiff::live,
        "live",
        tr("Couldn't save Live TV channels to the cache"),
        tr("Couldn't save Live TV channels to the cache. The cache file may be locked."),
        &PlaylistSession::syncVodCategories};
    runItemsPhase(generation, m_client->liveStreamItems(std::nullopt, watchReply(generation)), phase);
}

void PlaylistSession::syncVodCategories(Generation generation)
{
    if (!enterPhase(generation, "vod-categories", tr("Loading Movies"), tr("GET get_vod_categories")))
        return;
    runCategoriesPhase(generation, m_client->vodCategories(watchReply(generation)), kTypeVod, tr("Movies"),
                       &PlaylistSession::syncVodItems);
}

void PlaylistSession::syncVodItems(Generation generation)
{
    if (!enterPhase(generation, "vod-items", tr("Loading movies"), tr("GET get_vod_streams")))
        return;
    ItemPhase<xtreamcodes::VodItem, storage::VodStreamRow> phase{
        "get_vod_streams",
        [](const xtreamcodes::VodItem &item) { return item.stream_id.has_value(); },
        &storage::toVodStreamRow,
        &storage::SyncWorker::insertVodStreams,
        &storage::SyncContentDiff::movies,
        "movies",
        tr("Couldn't save Movies to the cache"),
        tr("Couldn't save Movies to the cache. The cache file may be locked."),
        &PlaylistSession::syncSeriesCategories};
    runItemsPhase(generation, m_client->vodItems(std::nullopt, watchReply(generation)), phase);
}

void PlaylistSession::syncSeriesCategories(Generation generation)
{
    if (!enterPhase(generation, "series-categories", tr("Loading Series"), tr("GET get_series_categories")))
        return;
    runCategoriesPhase(generation, m_client->seriesCategories(watchReply(generation)), kTypeSeries, tr("Series"),
                       &PlaylistSession::syncSeriesItems);
}

void PlaylistSession::syncSeriesItems(Generation generation)
{
    if (!enterPhase(generation, "series-items", tr("Loading series"), tr("GET get_series")))
        return;
    ItemPhase<xtreamcodes::SeriesItem, storage::SeriesRow> phase{
        "get_series",
        [](const xtreamcodes::SeriesItem &item) { return item.series_id.has_value(); },
        &storage::toSeriesRow,
        &storage::SyncWorker::insertSeries,
        &storage::SyncContentDiff::series,
        "series",
        tr("Couldn't save Series to the cache"),
        tr("Couldn't save Series to the cache. The cache file may be locked."),
        &PlaylistSession::syncFinish};
    runItemsPhase(generation, m_client->seriesItems(std::nullopt, watchReply(generation)), phase);
}

template <typename Item, typename Row>
void PlaylistSession::runItemsPhase(Generation generation, QFuture<xtreamcodes::ApiResult<QList<Item>>> request,
                                    const ItemPhase<Item, Row> &phase)
{
    sessionsteps::whenDone(
        request, this,
        [this, generation, phase](xtreamcodes::ApiResult<QList<Item>> result) {
            if (!isCurrent(generation))
                return;
            stopWatchdog();
            requireReadableList(result.warnings, phase.action);

            // A provider's whole list can hold a hundred thousand items: their
            // conversion, and the release of the mapped list, run on the
            // work pool so that the window keeps responding.
            QFuture<QList<Row>> converted = QtConcurrent::run(
                util::workPool(),
                util::handOver([items = std::move(result.data), hasId = phase.hasId, build = phase.build]() mutable {
                    QList<Row> rows;
                    rows.reserve(items.size());
                    for (const Item &item : std::as_const(items)) {
                        if (hasId(item))
                            rows.append(build(item));
                    }
                    items = QList<Item>();
                    return rows;
                }));
            sessionsteps::whenDone(
                converted, this,
                [this, generation, phase](QList<Row> rows) { writeItems(generation, phase, std::move(rows)); },
                [this, generation](const std::exception &error) {
                    if (isCurrent(generation))
                        failSync(error);
                });
        },
        [this, generation](const std::exception &error) {
            if (isCurrent(generation))
                failSync(error);
        });
}

template <typename Item, typename Row>
void PlaylistSession::writeItems(Generation generation, const ItemPhase<Item, Row> &phase, QList<Row> rows)
{
    if (!isCurrent(generation))
        return;
    const int total = int(rows.size());
    emit progressDeterminate(0, total, tr("0 / %L1  ·  0%").arg(total));

    const auto saveFailed = [this, generation, phase](const storage::WriteFailure &failure) {
        if (!isCurrent(generation))
            return;
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("%1 save failed name=\"%2\"").arg(QLatin1String(phase.saveLog), m_playlist.name);
        failWrite(generation, phase.failLead, phase.failMessage, failure);
    };
    sessionsteps::whenDone((m_worker->*phase.write)(std::move(rows)), this,
                           [this, generation, phase, saveFailed](const storage::SyncWriteResult &written) {
                               if (!isCurrent(generation))
                                   return;
                               if (!written.success) {
                                   saveFailed(written.failure);
                                   return;
                               }
                               m_load.listsStored = true;
                               storage::SyncTypeDiff &part = m_load.diff.*phase.diffPart;
                               part.added = written.added;
                               part.removed = written.removed;
                               pauseThen(generation, phase.next);
                           },
                           [saveFailed](const std::exception &) { saveFailed(storage::WriteFailure()); });
}

void PlaylistSession::failSync(const std::exception &error)
{
    const QString text = QString::fromUtf8(error.what());
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("sync failed name=\"%1\" error=%2").arg(m_playlist.name, text);
    // A server that went silent, or a download ended by its limits, returned no
    // error: the words say what happened.
    const auto *request = dynamic_cast<const xtreamcodes::RequestError *>(&error);
    using Cause = xtreamcodes::RequestError::Cause;
    if (request && request->cause == Cause::Silent) {
        const int seconds = (request->silentMs + 999) / 1000;
        failUpdate(tr("The server went silent for %n seconds while syncing. Check your connection or try again.",
                      nullptr, seconds),
                   text);
        return;
    }
    if (request && request->cause == Cause::Limit && !request->reason.isEmpty()) {
        failUpdate(request->reason, text);
        return;
    }
    failUpdate(tr("The server returned an error while syncing."), text);
}

net::RateFloor PlaylistSession::downloadRateFloor() const
{
    return net::RateFloor{m_config.minBytesPerSecond, m_config.watchdogMs};
}

xtreamcodes::ReplyWatch PlaylistSession::watchReply(Generation generation)
{
    // The watchdog counts the server's silence, not the length of a phase: a
    // catalogue of a hundred thousand items may take minutes to arrive on a slow
    // link, and its reading and writing are the program's time, not the server's.
    // So every piece of the reply starts the watchdog afresh, and the whole reply
    // stops it.
    xtreamcodes::ReplyWatch watch;
    // A server that drips a byte now and then restarts the watchdog each time: the
    // reply must also keep a rate floor over the watchdog's interval.
    watch.rateFloor = downloadRateFloor();
    watch.bytesArrived = [this, generation] {
        if (isCurrent(generation) && m_watchdog && m_watchdog->isActive())
            m_watchdog->start();
    };
    watch.replyComplete = [this, generation] {
        if (isCurrent(generation))
            stopWatchdog();
    };
    return watch;
}

void PlaylistSession::onWatchdogTimeout()
{
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("sync phase timed out name=\"%1\"").arg(m_playlist.name);
    // The load ends here: an answer that still arrives is dropped, so the load
    // reports once and never writes after its failure. The request goes too: a
    // server that stalls would otherwise hold its download and connection for
    // the network layer's own, much longer, time-out.
    const int seconds = (m_config.watchdogMs + 999) / 1000;
    failUpdate(
        tr("The server didn't respond within %n seconds. Check your connection or try again.", nullptr, seconds));
    if (m_client)
        m_client->abortAll();
}

} // namespace app
