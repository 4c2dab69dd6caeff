/*
 * Keeps the programme guide of one playlist up to date by driving a worker on a thread of its own.
 * attach() loads the settings but starts nothing; start() brings the worker up when the guide is
 * enabled and has a source, and two timers then ask for freshness checks. Requests travel to the
 * worker as posted calls, and its answers come back as signals that count only while that worker
 * is the current one. The in-flight flag holds back overlapping requests, and a cancel flag made
 * for each worker lets this side stop it. A change of source replaces the worker instead of
 * redirecting it.
 */
#include "guide/epgmanager.h"

#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "guide/epgworker.h"
#include "logger/logger.h"
#include "util/handoff.h"

namespace guide {

namespace {

constexpr qint64 kSecondsPerHour = 3600;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Every failure the worker stores in English; "%1" stands for a detail inserted as is.
constexpr const char *kFailureTexts[] = {
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Invalid EPG URL."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Could not open local cache."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Could not update local cache."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Could not process the program guide."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Empty EPG response."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "The program guide contains no programmes."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "The program guide could not be read completely (%1)."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Database transaction failed to start."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Meta write failed."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Empty gzip body."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Gzip stream truncated."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Gzip decompression failed: %1"),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "The program guide is larger than the allowed %1 once decompressed."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "The program guide came compressed in a form this program cannot read (%1)."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "The last guide update was interrupted."),
    QT_TRANSLATE_NOOP("guide::EpgWorker",
                      "Could not save the program guide: the disk is full. Free some disk space, then try again."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Could not save the program guide: the cache file is read-only. Make the "
                                          "program's data folder writable, then try again."),
    QT_TRANSLATE_NOOP("guide::EpgWorker", "Could not save the program guide: the local cache for this playlist is "
                                          "damaged. Use Reload cache or Delete cache to start a fresh one."),
    QT_TRANSLATE_NOOP("guide::EpgWorker",
                      "Could not save the program guide: the disk reported an error. Check the disk, then try again."),
    QT_TRANSLATE_NOOP("guide::EpgWorker",
                      "Could not save the program guide: another task held the cache file for too long."),
};

} // namespace

// Turns an error stored in English into the user's language. Texts without a slot must match
// exactly; for the others the parts before and after "%1" are matched and what lies between is
// carried over untranslated. "Gzip decompression failed: invalid block type" gives the detail
// "invalid block type". A text that matches no entry comes back unchanged, so rewording a message
// where it is produced, as in the body decoder, means changing the table too.
QString failureText(const QString &stored)
{
    for (const char *text : kFailureTexts) {
        const QString source = QString::fromUtf8(text);
        const qsizetype slot = source.indexOf(QLatin1String("%1"));
        if (slot < 0) {
            if (stored == source)
                return QCoreApplication::translate("guide::EpgWorker", text);
            continue;
        }
        const QString head = source.left(slot);
        const QString tail = source.mid(slot + 2);
        // The length check keeps head and tail from matching the same characters, which would make
        // the length of the detail negative.
        if (stored.size() >= head.size() + tail.size() && stored.startsWith(head) && stored.endsWith(tail)) {
            const QString detail = stored.mid(head.size(), stored.size() - head.size() - tail.size());
            return QCoreApplication::translate("guide::EpgWorker", text).arg(detail);
        }
    }
    return stored;
}

EpgManager::EpgManager(QObject *parent)
    : EpgManager(Config(), parent)
{
}

EpgManager::EpgManager(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    // A placeholder until attach() puts the playlist's own settings in its place.
    m_settings.source = QStringLiteral("internal");
}

EpgManager::~EpgManager()
{
    detach();
}

// Takes over a playlist and its settings without touching the network or the database; the worker
// appears only with start(). The database path is just remembered here and handed to each worker
// that startWorker() creates.
void EpgManager::attach(const AccountPlaylist &playlist, const QString &databasePath)
{
    if (m_attached) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("detaching previous playlist before attach");
        // The old worker has to go before m_playlist changes, since stopping it and the log lines
        // still refer to the playlist it served.
        detach();
    }
    m_playlist = playlist;

    settings::EpgSettings defaults;
    // A playlist with API support can derive its guide address from its own URL; any other needs
    // an address typed in by the user, so it begins as external with no URL and therefore no
    // usable source.
    defaults.source = playlist.api_support ? QStringLiteral("internal") : QStringLiteral("external");
    defaults.url.clear();
    defaults.refreshHours = 6;
    defaults.shiftHours = 0;
    defaults.enabled = true;
    defaults.showOnCards = true;
    defaults.tzOffsetMinutes = settings::kEpgOffsetUnset;
    m_settings = settings::seedEpg(playlist.public_id, defaults);

    m_databasePath = databasePath;
    m_attached = true;
    qCDebug(logger::lcEpg).noquote()
        << QStringLiteral("attach name=\"%1\" enabled=%2 source=%3 customUrl=%4 refresh=%5h shift=%6h")
               .arg(m_playlist.name, boolText(m_settings.enabled), m_settings.source,
                    boolText(!m_settings.url.isEmpty()))
               .arg(m_settings.refreshHours)
               .arg(m_settings.shiftHours);
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("start deferred waiting for content sync");
}

// Call after attach(), once the content sync is done. The worker gets a delayed first check rather
// than an immediate one. With the guide disabled or no source nothing starts, and reloadSettings()
// can bring the worker up later.
void EpgManager::start()
{
    if (!m_attached) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("start ignored no playlist attached");
        return;
    }
    if (!m_settings.enabled) {
        qCInfo(logger::lcEpg).noquote()
            << QStringLiteral("disabled name=\"%1\" worker not started").arg(m_playlist.name);
        return;
    }
    if (hasUsableSource()) {
        startWorker(true);
        return;
    }
    qCInfo(logger::lcEpg).noquote()
        << QStringLiteral("no source configured name=\"%1\" worker not started").arg(m_playlist.name);
}

// Stops the worker but leaves m_playlist and m_settings in place, so reloadSettings() still
// refreshes the settings in memory afterwards. A second call does nothing.
void EpgManager::detach()
{
    if (!m_attached)
        return;
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("detaching name=\"%1\"").arg(m_playlist.name);
    stopWorker();
    m_attached = false;
}

// ---------------------------------------------------------------------------
// Sources

EpgManager::SourceKind EpgManager::sourceKind() const
{
    // Decides which source counts, not just which one is stored. "internal" holds only for a
    // playlist with API support; without it the choice falls through to the custom URL, so
    // "internal" with no API support and an empty URL gives None.
    QString source = m_settings.source;
    if (source.isEmpty())
        source = m_playlist.api_support ? QStringLiteral("internal") : QStringLiteral("external");
    if (m_playlist.api_support && source == QLatin1String("internal"))
        return SourceKind::Internal;
    return m_settings.url.isEmpty() ? SourceKind::None : SourceKind::External;
}

// Derives the guide address from the playlist's own URL: scheme, host and port stay, while path
// and query are replaced. An empty result means that the user name or the password is absent. The
// result carries both, so it must go through redactUrl() before it is logged.
QString EpgManager::internalEpgUrl() const
{
    QUrl url(m_playlist.url, QUrl::TolerantMode);
    const QUrlQuery query(url);
    const QString username = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    const QString password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    if (username.isEmpty() || password.isEmpty())
        return QString();
    url.setPath(QStringLiteral("/xmltv.php"), QUrl::DecodedMode);
    // The values were decoded above and are encoded again one by one, so that a character such as
    // "&" inside a password becomes %26 instead of starting a new query item. StrictMode then
    // takes the query as already encoded.
    const QByteArray encoded =
        "username=" + QUrl::toPercentEncoding(username) + "&password=" + QUrl::toPercentEncoding(password);
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url.toString();
}

QString EpgManager::internalSourceUrl() const
{
    return m_playlist.api_support ? internalEpgUrl() : QString();
}

// An empty string stands for "no usable source", and hasUsableSource() relies on that. An internal
// source without credentials ends there too; it does not fall back to a custom URL.
QString EpgManager::effectiveUrl() const
{
    switch (sourceKind()) {
    case SourceKind::Internal: {
        const QString url = internalEpgUrl();
        if (url.isEmpty())
            qCWarning(logger::lcEpg).noquote()
                << QStringLiteral("epg source unavailable: playlist url has no credentials");
        return url;
    }
    case SourceKind::External: return m_settings.url;
    case SourceKind::None: break;
    }
    return QString();
}

// Names the source a fetch belongs to and goes to the worker with each request. An external
// signature contains the URL, so a new address gives a new signature; the internal one is constant
// and stays the same when the playlist's credentials change.
QString EpgManager::sourceSignature() const
{
    switch (sourceKind()) {
    case SourceKind::Internal: return QStringLiteral("internal|");
    case SourceKind::External: return QStringLiteral("external|") + m_settings.url;
    case SourceKind::None: break;
    }
    return QStringLiteral("none|");
}

bool EpgManager::hasUsableSource() const
{
    return !effectiveUrl().isEmpty();
}

// ---------------------------------------------------------------------------
// Worker lifecycle

void EpgManager::startWorker(bool validateSoon)
{
    // One worker at a time: a second one would work on the same database path.
    if (m_worker) {
        qCDebug(logger::lcEpg).noquote()
            << QStringLiteral("worker already running name=\"%1\" skipping startup").arg(m_playlist.name);
        return;
    }
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("starting worker name=\"%1\"").arg(m_playlist.name);
    // Each worker gets a new flag. Clearing it for a new request therefore cannot withdraw the
    // cancellation given to an earlier worker that is still on its way out.
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);

    m_thread = util::makeOwnedThread(QStringLiteral("EpgWorker"));
    // Set up while the object still belongs to this thread, so these setters can be called
    // directly. After the move, work reaches the worker through posted calls.
    m_worker = new EpgWorker;
    m_worker->setDatabasePath(m_databasePath);
    m_worker->setPublicId(m_playlist.public_id);
    m_worker->setCancelFlag(m_cancelFlag);
    util::moveToOwnedThread(m_worker, m_thread);

    // A worker that was let go still answers on its way out (a cancelled
    // fetch): those answers are dropped here, so that they never count for
    // the worker that came after it.
    const quint64 generation = ++m_workerGeneration;
    // Captures the number by value: a worker started as 1 is stopped at 2 and its successor starts
    // as 3, so a late answer from the first compares 1 with 3 and is dropped.
    const auto current = [this, generation] { return generation == m_workerGeneration; };
    // With this as the context object, the handlers run on the manager's thread and may touch its
    // members without a lock. They are connected before the thread starts, so no answer is missed.
    connect(m_worker, &EpgWorker::started, this, [this, current] {
        if (current())
            onWorkerStarted();
    });
    connect(m_worker, &EpgWorker::completed, this, [this, current](bool contentChanged) {
        if (current())
            onWorkerCompleted(contentChanged);
    });
    connect(m_worker, &EpgWorker::refused, this, [this, current](qlonglong refusedAtSecs) {
        if (current())
            onWorkerRefused(refusedAtSecs);
    });
    connect(m_worker, &EpgWorker::failed, this, [this, current](const QString &errorMessage) {
        if (current())
            onWorkerFailed(errorMessage);
    });
    connect(m_worker, &EpgWorker::canceled, this, [this, current] {
        if (current())
            onWorkerCanceled();
    });
    connect(m_worker, &EpgWorker::progress, this, [this, current](qlonglong received, qlonglong total) {
        if (current())
            emit progress(received, total);
    });
    connect(m_worker, &EpgWorker::saveProgress, this, [this, current](int done, int total) {
        if (current())
            emit saveProgress(done, total);
    });
    m_thread->start(QThread::InheritPriority);

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("worker started cleaning leftover transaction");
    // Posted before any check can be, so that a transaction left over from an earlier run is dealt
    // with before a new fetch begins.
    util::post(m_worker, [worker = m_worker] { worker->cleanIfDirty(); });

    // The timers are created with the first worker and then kept: stopWorker() only stops them,
    // and the next worker starts them again with the same intervals.
    if (!m_firstValidationTimer) {
        m_firstValidationTimer = new QTimer(this);
        m_firstValidationTimer->setObjectName(QLatin1String(kFirstValidationTimerName));
        m_firstValidationTimer->setSingleShot(true);
        m_firstValidationTimer->setInterval(m_config.firstValidationMs);
        connect(m_firstValidationTimer, &QTimer::timeout, this, &EpgManager::onDebounceFired);
    }
    if (!m_periodicTimer) {
        m_periodicTimer = new QTimer(this);
        m_periodicTimer->setObjectName(QLatin1String(kPeriodicTimerName));
        m_periodicTimer->setInterval(m_config.periodicCheckMs);
        connect(m_periodicTimer, &QTimer::timeout, this, &EpgManager::onPeriodicTimeout);
    }
    qCInfo(logger::lcEpg).noquote()
        << QStringLiteral("worker ready name=\"%1\" firstValidation=%2s periodicCheck=%3s cacheFresh=%4h")
               .arg(m_playlist.name)
               .arg(m_config.firstValidationMs / 1000)
               .arg(m_config.periodicCheckMs / 1000)
               .arg(m_settings.refreshHours);
    // Callers that send a request of their own right away, recycleWorker() and forceRefresh(),
    // pass false so that no delayed check follows it.
    if (validateSoon) {
        qCDebug(logger::lcEpg).noquote()
            << QStringLiteral("first validation timer armed delay=%1s").arg(m_config.firstValidationMs / 1000);
        m_firstValidationTimer->start();
    } else {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("worker recycled skipping initial validation");
    }
    m_periodicTimer->start();
}

// Lets the worker go without waiting for it. The order matters: the timers stop first so that no
// new check is posted, then the cancel flag is raised for work in progress, then the generation
// moves on, and only then is the thread told to end.
void EpgManager::stopWorker()
{
    if (!m_worker && !m_thread && !m_firstValidationTimer && !m_periodicTimer)
        return;
    qCDebug(logger::lcEpg).noquote()
        << QStringLiteral("stopping worker name=\"%1\" inFlight=%2").arg(m_playlist.name, boolText(m_fetchInFlight));
    if (m_firstValidationTimer)
        m_firstValidationTimer->stop();
    if (m_periodicTimer)
        m_periodicTimer->stop();
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    // Moving on here, and not only in startWorker(), also drops answers that arrive while no
    // worker has followed.
    ++m_workerGeneration;
    if (m_worker && m_thread && m_thread->isRunning()) {
        // The window's thread waits for no worker: the worker aborts its
        // request, ends a wait for a lock at once (another process may hold
        // the file for long) and closes its connection on its own thread,
        // which then ends; the application's end waits for it if need be.
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("asking worker to shut down on its own thread");
        // Called directly instead of posted, because a posted call would wait until the worker is
        // back in its event loop.
        m_worker->leave();
        // Captures the pointer itself, since m_worker is cleared below before this runs. quit()
        // comes after shutdown() so that the cleanup finishes while the thread's event loop is
        // still there.
        util::post(m_worker, [worker = m_worker] {
            worker->shutdown();
            QThread::currentThread()->quit();
        });
        util::letEnd(std::move(m_thread));
    }
    // After the move above this is already empty; it matters for a thread that was not running.
    m_thread.reset();
    m_worker = nullptr;
    m_cancelFlag.reset();
    // The old worker's final answer will be dropped, so nothing else would lower this flag, and
    // the next worker's checks would be ignored as overlapping.
    m_fetchInFlight = false;
    m_heldBackSince = 0;
}

// Used when the source changes under a running worker. Replacing the worker also cancels a fetch
// from the old source and shuts out its answers. Without a usable new source the worker stays
// down.
void EpgManager::recycleWorker()
{
    qCInfo(logger::lcEpg).noquote() << QStringLiteral(
                                           "recycling worker name=\"%1\" tearing down old thread and starting fresh")
                                           .arg(m_playlist.name);
    stopWorker();
    if (hasUsableSource()) {
        startWorker(false);
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("source changed validating cache immediately");
        // Needed because startWorker(false) arms no first check; otherwise the new source would
        // wait for a whole periodic interval.
        checkFreshness();
        return;
    }
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("no source after recycle worker stays down");
}

// ---------------------------------------------------------------------------
// Checks and requests

void EpgManager::onDebounceFired()
{
    qCDebug(logger::lcEpg).noquote()
        << QStringLiteral("debounce elapsed running first validation name=\"%1\"").arg(m_playlist.name);
    checkFreshness();
}

void EpgManager::onPeriodicTimeout()
{
    // Sent on each tick, even during a fetch. The state is tested after it, since a listener may
    // have detached the playlist meanwhile.
    emit periodicTick();
    if (m_attached && !m_fetchInFlight)
        checkFreshness();
}

// Shared by the first-validation timer, the periodic timer and recycleWorker(). It only asks: the
// worker receives the lifetime and compares the cache with it on its own thread. Unlike
// forceRefresh(), it never creates a missing worker.
void EpgManager::checkFreshness()
{
    if (!m_attached || !hasUsableSource()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("refresh request ignored not attached or no source");
        return;
    }
    if (!m_settings.enabled || !m_worker) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("refresh request ignored disabled or worker missing");
        return;
    }
    if (m_fetchInFlight) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("refresh request ignored fetch already in flight");
        return;
    }
    // cancel() leaves the flag raised, so each new request has to lower it or the worker would
    // take the request as already cancelled.
    m_cancelFlag->store(false);
    const QString url = effectiveUrl();
    const QString signature = sourceSignature();
    // The hours are read afresh for each check, so a changed interval needs no restart: 6 hours
    // gives 21600 seconds.
    const qint64 lifetime = qint64(m_settings.refreshHours) * kSecondsPerHour;
    if (logger::backendTraceEnabled() && logger::lcEpg().isDebugEnabled()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("checking cache freshness lifetime=%1s source=\"%2\"")
                                                .arg(lifetime)
                                                .arg(logger::redactUrl(QUrl(url, QUrl::TolerantMode)));
    }
    // URL, signature and lifetime are worked out here and captured by value, so the worker's
    // thread never reads this object's members.
    util::post(m_worker,
               [worker = m_worker, url, signature, lifetime] { worker->checkAndFetch(url, signature, lifetime); });
}

// The manual refresh: it passes no lifetime, so the age of the cache plays no part in the request.
// It brings up a missing worker, but not for a disabled guide, and it does not interrupt a fetch
// that is already running.
void EpgManager::forceRefresh()
{
    if (!m_attached || !hasUsableSource()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("manual refresh ignored not attached or no source");
        return;
    }
    if (!m_settings.enabled) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("manual refresh ignored disabled for this playlist");
        return;
    }
    if (!m_worker) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("manual refresh asked but worker missing bringing it up");
        startWorker(false);
        if (!m_worker)
            return;
    }
    if (m_fetchInFlight) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("manual refresh ignored another fetch in flight");
        return;
    }
    // A pending first check would only repeat this request. The timer exists whenever a worker
    // does, because startWorker() creates both in one call.
    m_firstValidationTimer->stop();
    m_cancelFlag->store(false);
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("manual refresh requested name=\"%1\"").arg(m_playlist.name);
    util::post(m_worker, [worker = m_worker, url = effectiveUrl(), signature = sourceSignature()] {
        worker->forceFetch(url, signature);
    });
}

// Stops the current operation but keeps the worker and its timers, so later checks go on.
// m_fetchInFlight stays up until the worker's own answer lowers it.
void EpgManager::cancel()
{
    if (!m_attached || !m_worker)
        return;
    qCInfo(logger::lcEpg).noquote()
        << QStringLiteral("cancelling in-flight operation name=\"%1\"").arg(m_playlist.name);
    // The flag can be seen by code that is busy on the worker's thread; the posted call runs once
    // that thread is back in its event loop.
    m_cancelFlag->store(true);
    util::post(m_worker, [worker = m_worker] { worker->cancelInFlight(); });
}

// Compares the stored settings with the ones in use and does the least that the difference calls
// for: a new worker for another source, a stop when disabled, a start when enabled. It works on
// the same playlist; switching playlists is the task of attach().
void EpgManager::reloadSettings()
{
    if (m_playlist.public_id.isEmpty())
        return;
    const settings::EpgSettings old = m_settings;
    m_settings = settings::loadEpg(m_playlist.public_id);
    const bool urlChanged = m_settings.url != old.url;
    qCDebug(logger::lcEpg).noquote()
        << QStringLiteral(
               "settings reloaded name=\"%1\" enabled=%2 to %3 source=%4 to %5 urlChanged=%6 refresh=%7h to %8h")
               .arg(m_playlist.name, boolText(old.enabled), boolText(m_settings.enabled), old.source, m_settings.source,
                    boolText(urlChanged))
               .arg(old.refreshHours)
               .arg(m_settings.refreshHours);
    if (!m_attached) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("not attached settings stored in memory");
        return;
    }

    // A changed URL counts even while the internal source is selected, so it recycles the worker
    // in that case too.
    const bool sameSource = old.source == m_settings.source && !urlChanged;
    if (old.enabled && m_settings.enabled) {
        if (!sameSource) {
            qCInfo(logger::lcEpg).noquote()
                << QStringLiteral("user changed source name=\"%1\" source=%2 to %3 urlChanged=%4 recycling worker")
                       .arg(m_playlist.name, old.source, m_settings.source, boolText(urlChanged));
            // m_settings already holds the new values, so the new worker is judged by the new
            // source.
            recycleWorker();
        } else if (old.refreshHours != m_settings.refreshHours) {
            qCInfo(logger::lcEpg).noquote()
                << QStringLiteral("user changed cache freshness window name=\"%1\" refresh=%2h to %3h")
                       .arg(m_playlist.name)
                       .arg(old.refreshHours)
                       .arg(m_settings.refreshHours);
        } else {
            qCDebug(logger::lcEpg).noquote() << QStringLiteral("settings reload had no effect on worker lifecycle");
        }
    } else if (old.enabled) {
        qCInfo(logger::lcEpg).noquote()
            << QStringLiteral("user disabled fetching name=\"%1\" stopping worker").arg(m_playlist.name);
        // Disabling also cancels a running fetch, and its late answer is dropped.
        stopWorker();
    } else if (m_settings.enabled) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("user enabled fetching name=\"%1\"").arg(m_playlist.name);
        if (hasUsableSource())
            startWorker(true);
        else
            qCInfo(logger::lcEpg).noquote() << QStringLiteral("no source configured yet worker stays down");
    } else {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("settings reload had no effect on worker lifecycle");
    }
}

// ---------------------------------------------------------------------------
// Worker answers

void EpgManager::onWorkerStarted()
{
    if (sender() != m_worker)
        return; // an answer of a worker stopped since
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("fetch started");
    // Raised by the worker's report, not when a request is posted, so between the two a further
    // request is still accepted.
    m_fetchInFlight = true;
    m_heldBackSince = 0;
    emit started();
}

void EpgManager::onWorkerCompleted(bool contentChanged)
{
    if (sender() != m_worker)
        return; // an answer of a worker stopped since
    m_fetchInFlight = false;
    m_heldBackSince = 0;
    if (contentChanged)
        qCInfo(logger::lcEpg).noquote()
            << QStringLiteral("fetch complete name=\"%1\" updated=true").arg(m_playlist.name);
    else
        qCDebug(logger::lcEpg).noquote()
            << QStringLiteral("fetch complete name=\"%1\" updated=false").arg(m_playlist.name);
    // Sent after the state is settled, so a listener that asks for a refresh at once is not turned
    // away as overlapping.
    emit completed(contentChanged);
}

void EpgManager::onWorkerRefused(qlonglong refusedAtSecs)
{
    if (sender() != m_worker)
        return; // an answer of a worker stopped since
    // Only noted here; the failure report that follows turns it into the hold-back time.
    m_refusedAt = refusedAtSecs;
}

void EpgManager::onWorkerFailed(const QString &errorMessage)
{
    if (sender() != m_worker)
        return; // an answer of a worker stopped since
    m_fetchInFlight = false;
    // Takes the noted time and clears it in one step, so that a later ordinary failure is not
    // mistaken for a refusal. Zero means that the guide was not refused.
    m_heldBackSince = std::exchange(m_refusedAt, 0);
    if (const qint64 refusedAt = m_heldBackSince; refusedAt > 0) {
        // A refused guide is not fetched at the next check but once the refresh
        // interval has passed, the time the guide settings show as the next try.
        const QDateTime retry =
            QDateTime::fromSecsSinceEpoch(refusedAt + qint64(m_settings.refreshHours) * kSecondsPerHour);
        // The time is worked out for the log alone: refused at second 1000000 with 6 hours between
        // refreshes gives 1021600. checkFreshness() does not consult it.
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("fetch failed name=\"%1\" error=\"%2\" retry at %3")
                                                  .arg(m_playlist.name, errorMessage, retry.toString(Qt::ISODate));
    } else {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("fetch failed name=\"%1\" error=\"%2\" retry on next periodic check")
                   .arg(m_playlist.name, errorMessage);
    }
    emit failed(errorMessage);
}

void EpgManager::onWorkerCanceled()
{
    if (sender() != m_worker)
        return; // an answer of a worker stopped since
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("fetch cancelled");
    m_fetchInFlight = false;
    // A cancel has its own signal and sends no failed(), so listeners can tell it from an error.
    emit canceled();
}

} // namespace guide
