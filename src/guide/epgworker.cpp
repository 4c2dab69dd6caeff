/*
 * Runs the guide fetching on the worker's thread and keeps its state in the meta table of a SQLite
 * database. checkAndFetch and forceFetch compare the stored status, times and source signature
 * with the request, then start either a HEAD probe or a full GET. Both share m_reply, so one
 * request is out at a time, and the finish handlers clear it before they go on. A download marks
 * the status "in_progress" before it is sent, and its end is recorded over that. m_retryDue and
 * m_heldBackAt carry a failure in memory when the disk refuses its record. shutdown drops the
 * request and closes the connection.
 */
#include "guide/epgworker.h"

#include <mutex>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "guide/epgmanager.h"
#include "guide/epgworkersupport.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "storage/connection.h"

namespace guide {

using namespace epgworker;

namespace {

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Meta values are stored as text, and a missing key reads as a null string. That gives 0 here,
// which the callers take as "no time" or "no length".
qint64 toInt64OrZero(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// A test's hook, set on its thread and run on the worker's.
std::mutex g_atShutdownMutex;
// Both hooks are copied under the mutex and called after it is released, so a hook that blocks or
// sets another hook does not deadlock.
std::function<void()> g_atShutdown;
std::function<void()> g_atDownloadProcessing; // under g_atShutdownMutex too

} // namespace

EpgWorker::EpgWorker(QObject *parent)
    : QObject(parent)
{
}

EpgWorker::~EpgWorker()
{
    // Does nothing after shutdown(), which has already cleared the connection name. It must run in
    // the destructor's body, while m_lockWaits, whose address the connection was given, still
    // exists.
    closeDatabase();
}

void EpgWorker::setDatabasePath(const QString &path)
{
    m_databasePath = path;
}

void EpgWorker::setPublicId(const QString &publicId)
{
    m_publicId = publicId;
}

void EpgWorker::setCancelFlag(std::shared_ptr<std::atomic<bool>> flag)
{
    // The flag is shared with whoever sets it, so it stays valid on both sides whichever lets go
    // first.
    m_cancelFlag = std::move(flag);
}

void EpgWorker::setMaxInflatedBytes(qint64 bytes)
{
    m_maxInflatedBytes = bytes;
}

void EpgWorker::setLongestToken(qint64 bytes)
{
    m_longestToken = bytes;
}

void EpgWorker::leave()
{
    // Seen by droppedForLeave, which then refuses writes, and by the lock wait's stop test, so a
    // statement waiting on a busy database gives up.
    m_leaving.store(true);
}

void EpgWorker::setAtShutdown(std::function<void()> work)
{
    const std::lock_guard lock(g_atShutdownMutex);
    g_atShutdown = std::move(work);
}

void EpgWorker::setAtDownloadProcessing(std::function<void()> work)
{
    const std::lock_guard lock(g_atShutdownMutex);
    g_atDownloadProcessing = std::move(work);
}

void EpgWorker::runAtDownloadProcessing()
{
    std::function<void()> work;
    {
        const std::lock_guard lock(g_atShutdownMutex);
        work = g_atDownloadProcessing;
    }
    if (work)
        work();
}

bool EpgWorker::droppedForLeave(const char *what) const
{
    // Asked before a write begins. A true answer means the caller must return without touching the
    // database.
    if (!m_leaving.load())
        return false;
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("worker let go, %1 not written").arg(QLatin1String(what));
    return true;
}

bool EpgWorker::isCancelRequested() const
{
    // Without a flag nothing counts as cancelled. Relaxed order is enough because only the flag's
    // own value is read, and no other data is handed over through it.
    return m_cancelFlag && m_cancelFlag->load(std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------
// Connection and status keys

bool EpgWorker::ensureOpen()
{
    // Must succeed before readMeta, writeMeta or a reset is used, since those look the connection
    // up by name and do not open it.
    if (m_databasePath.isEmpty())
        return false;
    // An open connection is reused only for the same path. After setDatabasePath with another
    // file, or after an open that failed, the old connection is removed and a new one is made.
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen() && db.databaseName() == m_databasePath)
            return true;
        closeDatabase();
    }

    // Qt's connection names are global to the process, so the file name and this object both go
    // into the name.
    m_connectionName =
        storage::connectionName(storage::kEpgWorkerConnectionBase, QFileInfo(m_databasePath).fileName(), this);
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("opening local database path=\"%1\"").arg(m_databasePath);
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_databasePath);
    // Comes before open(), because SQLite would otherwise create a missing file itself.
    storage::preparePrivateDatabaseFile(m_databasePath);
    if (!db.open()) {
        qCCritical(logger::lcEpg).noquote()
            << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(m_databasePath, db.lastError().text());
        // The name stays registered after a failed open; the next call finds the connection
        // closed, removes it and tries again.
        return false;
    }
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("database open connection=\"%1\"").arg(m_connectionName);
    QSqlQuery query(db);
    for (const QString &pragma : storage::connectionPragmas()) {
        if (!query.exec(pragma)) {
            qCWarning(logger::lcEpg).noquote()
                << QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, query.lastError().text());
        }
    }
    // The busy time-out's wait, which the manager's leave ends.
    m_lockWaits.stopped = [this] { return m_leaving.load(); };
    // The connection gets the address of a member, so it must be closed before this object's
    // members are destroyed.
    storage::endLockWaitsWhen(db, &m_lockWaits);
    return true;
}

void EpgWorker::closeDatabase()
{
    if (m_connectionName.isEmpty())
        return;
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("closing database connection=\"%1\"").arg(m_connectionName);
    {
        // The inner block ends the life of the handle and the query before removeDatabase, which
        // Qt requires: a connection removed while still referenced is reported as in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            // What the log lets fold now, without waiting for a lock another
            // connection holds (another process may hold it for long): the
            // rest is folded by the file's next connection to close last.
            storage::stopWaitingForLocks(db);
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            query.exec(QStringLiteral("PRAGMA optimize"));
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

// no
QString EpgWorker::readMeta(const QString &key)
{
    // A missing key, a stored NULL and a failed read all come back as a null string, so callers
    // cannot tell them apart; only the last is logged.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("meta read failed key=\"%1\" error=\"%2\"").arg(key, query.lastError().text());
        return QString();
    }
    if (!query.next())
        return QString();
    const QVariant value = query.value(0);
    return value.isNull() ? QString() : value.toString();
}

bool EpgWorker::writeMeta(const QString &key, const QString &value)
{
    if (droppedForLeave("status")) {
        // Clears the cause of an earlier failure, so that startDownload, which reads it after a
        // refused write, does not report an old one.
        m_lastWriteFailure = storage::WriteFailure();
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(key);
    // A null string is bound as SQL NULL, and an empty one stays an empty text. Passing QString()
    // is how the other methods clear a key.
    query.addBindValue(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
    if (!query.exec()) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("meta write failed key=\"%1\" error=\"%2\"").arg(key, query.lastError().text());
        m_lastWriteFailure = storage::WriteFailure::fromSqlError(query.lastError());
        return false;
    }
    return true;
}

bool EpgWorker::markInProgress()
{
    return writeMeta(keys::status(), QStringLiteral("in_progress"));
}

bool EpgWorker::markComplete(qint64 secs)
{
    // The time is written only once the status has been taken. Expiry needs both: a "complete"
    // status whose time is missing reads as updated at 0, and so as expired.
    if (!writeMeta(keys::status(), QStringLiteral("complete")))
        return false;
    return writeMeta(keys::lastUpdatedAt(), QString::number(secs));
}

bool EpgWorker::markFailed(const QString &message, Failure kind)
{
    // With no connection there is nowhere to record the failure, as when the database could not be
    // opened.
    if (m_connectionName.isEmpty())
        return false;
    // The result tells only whether the status was written. The error text and the time that
    // follow are not checked, which is why failWith reads the time back.
    if (!writeMeta(keys::status(), QStringLiteral("failed")))
        return false;
    writeMeta(keys::lastError(), message);
    // A transient failure clears the time, so an older refusal does not hold back its retry.
    writeMeta(keys::refusedAt(), kind != Failure::Transient ? QString::number(nowSecs()) : QString());
    return true;
}

void EpgWorker::markCanceled()
{
    // The rows stay as they are. The next check reads "none" as no cached guide and downloads in
    // full.
    writeMeta(keys::status(), QStringLiteral("none"));
    emit canceled();
}

void EpgWorker::failWith(const QString &stored, const QString &emitted, Failure kind)
{
    // The stored text is the English one and the emitted text is for the person. They are kept
    // apart so that the database does not depend on the current language.
    const bool marked = markFailed(stored, kind);
    if (kind == Failure::Transient) {
        // Tried again at the next check.
        announceFailure(emitted);
        return;
    }
    // A refused or unstored guide waits for the refresh interval from the time
    // stored, so the log and the settings name the same next try. A disk that
    // would not take that record either (a full one) does not make the wait
    // shorter: the time is kept here, and the next check still counts the
    // fetch as failed.
    qint64 at = marked ? toInt64OrZero(readMeta(keys::refusedAt())) : 0;
    const bool unrecorded = at <= 0;
    if (unrecorded)
        at = nowSecs();
    // Sent before the failure itself, so a listener already knows the time of the refusal when it
    // handles failed().
    emit refused(at);
    announceFailure(emitted, unrecorded);
    // Used by checkAndFetch together with the retry mark. With the time kept at 1000 and an
    // interval of 3600 s, a check at 2000 sees a failed fetch but still waits another 2600 s.
    m_heldBackAt = unrecorded ? at : 0;
}

void EpgWorker::failUnstored(const storage::WriteFailure &failure, const QString &fallback, Failure kind)
{
    qCWarning(logger::lcEpg).noquote() << QStringLiteral("guide not stored cause=%1 error=\"%2\"")
                                              .arg(storage::WriteFailure::logKey(failure.cause), failure.technical);
    // The words for the cause win; the caller's text is used only where the cause has none. Either
    // is stored as it is and passed through failureText for the person.
    const QString words = unstoredText(failure.cause);
    const QString text = words.isEmpty() ? fallback : words;
    failWith(text, failureText(text), kind);
}

// The guide settings tell the person that a failed fetch is tried again at the
// next periodic check; this makes it so, also where the stored status could
// not say that the fetch failed.
void EpgWorker::announceFailure(const QString &emitted, bool tryAgainAtNextCheck)
{
    // Set before the signal, so the mark already stands when a directly connected receiver runs.
    m_retryDue = tryAgainAtNextCheck;
    emit failed(emitted);
}

// Deletes every guide row and clears the hash, length, time and error keys in one
// transaction, with the status "none"; a signature, when given, is stored too.
// Nothing changes when the transaction cannot begin or the delete fails.
bool EpgWorker::resetStoredGuide(const std::optional<QString> &signature, const char *beginFailedLine,
                                 const char *deleteFailedLine)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Checked before the transaction begins, so leaving here has nothing to roll back.
    if (droppedForLeave("guide reset"))
        return false;
    if (!db.transaction()) {
        if (beginFailedLine) {
            qCCritical(logger::lcEpg).noquote()
                << QStringLiteral("%1 error=\"%2\"").arg(QLatin1String(beginFailedLine), db.lastError().text());
        }
        return false;
    }
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
            qCCritical(logger::lcEpg).noquote()
                << QStringLiteral("%1 error=\"%2\"").arg(QLatin1String(deleteFailedLine), query.lastError().text());
            // Ends the statement before the rollback, so that it is not still active on the
            // connection.
            query.finish();
            db.rollback();
            return false;
        }
    }
    writeMeta(keys::status(), QStringLiteral("none"));
    for (const QString &key : {keys::contentHash(), keys::contentLength(), keys::lastUpdatedAt(), keys::lastError(),
                               keys::refusedAt(), keys::wireHash()})
        writeMeta(key, QString());
    // Without a signature the stored one is left alone, which is what the startup cleanup relies
    // on.
    if (signature)
        writeMeta(keys::sourceSignature(), *signature);
    if (!db.commit())
        db.rollback();
    return true;
}

void EpgWorker::discardStaleCache(const QString &newSignature)
{
    // A reset that fails only leaves out the log line. Both callers go on to the download whatever
    // happened here.
    if (resetStoredGuide(newSignature, "transaction begin failed for stale cache discard",
                         "clear failed on source change"))
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("stale cache discarded after source change");
}

void EpgWorker::cleanIfDirty()
{
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("ensureOpen failed during startup cleanup");
        return;
    }
    // Meant to run before this worker starts a fetch: "in_progress" then can only be left from an
    // earlier run. Later the same value may stand for a request that is still out.
    const QString status = readMeta(keys::status());
    if (status != QLatin1String("in_progress")) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("startup cache state clean status=\"%1\"").arg(status);
        return;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("incomplete transaction from previous session, cleaning up");
    // The rows and their keys change only inside the one replace transaction, so
    // a run that ended before its commit left the last committed guide whole: it
    // stays, and the fetch that was cut short is made again at the next check.
    if (storedProgrammeCount() != 0) {
        if (markFailed(kInterruptedText))
            qCInfo(logger::lcEpg).noquote() << QStringLiteral("keeping stored guide, fetching again at the next check");
        return;
    }
    // The signature stays: a check with the same source then simply downloads.
    if (resetStoredGuide(std::nullopt, nullptr, "cleanup delete failed"))
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cleanup finished, cache ready for fresh fetch");
}

qint64 EpgWorker::storedProgrammeCount()
{
    // Only whether a guide is stored matters; counting millions of rows would
    // hold up the worker's start.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // EXISTS stops at the first row and yields 0 or 1. With the -1 below, a caller that tests for
    // "not 0" treats an unknown answer like a stored guide.
    if (!query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM epg_programmes)")) || !query.next()) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("programme count failed error=\"%1\"").arg(query.lastError().text());
        // Unknown: keep whatever is stored rather than delete a guide.
        return -1;
    }
    return query.value(0).toLongLong();
}

void EpgWorker::cancelInFlight()
{
    // Aborting makes the reply emit finished(), possibly before abort() returns, and the finish
    // handler then clears m_reply, so the member must not be used after the call. The cancel flag
    // has to be set beforehand: without it an aborted HEAD probe looks like a network error and
    // falls back to a full download.
    if (!m_reply) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("cancel requested but no request in flight, ignoring");
        return;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("aborting in-flight request");
    m_reply->abort();
}

void EpgWorker::shutdown()
{
    qCDebug(logger::lcEpg).noquote() << QStringLiteral(
        "worker shutting down, aborting in-flight request and closing database");
    std::function<void()> atShutdown;
    {
        const std::lock_guard lock(g_atShutdownMutex);
        atShutdown = g_atShutdown;
    }
    if (atShutdown)
        atShutdown();
    m_received.reset();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        // Comes before abort(), whose finished() signal would otherwise run the finish handlers
        // during shutdown, and a failed probe would start a new download.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        // Deleted through the event loop rather than at once, as the reply may still be on the
        // call stack.
        reply->deleteLater();
    }
    // Done here because a Qt SQL connection may be used only on the thread that created it.
    closeDatabase();
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("worker shutdown complete");
}

// ---------------------------------------------------------------------------
// Freshness check, probe and download

void EpgWorker::checkAndFetch(QString epgUrl, QString sourceSignature, qlonglong refreshIntervalSec)
{
    // The order of the tests decides the outcome: a changed source comes first, then no cache,
    // then a refusal still being waited out, then another failure, and last an expired guide. Only
    // the expired guide is probed; the other fetches download in full.
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("ensureOpen failed during freshness check");
        announceFailure(tr("Could not open local cache."));
        return;
    }
    if (isCancelRequested()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("freshness check aborted, cancel requested");
        return;
    }

    const QString status = readMeta(keys::status());
    const qint64 lastUpdated = toInt64OrZero(readMeta(keys::lastUpdatedAt()));
    const qint64 now = nowSecs();
    // An empty status means that nothing was ever recorded; "none" is left by a reset or a
    // cancelled fetch.
    const bool noCache = status.isEmpty() || status == QLatin1String("none");
    // "in_progress" while this worker has no request out: the fetch that wrote
    // it could not record its end (a full disk refuses that write as well), so
    // it counts as failed and is tried again, as the person was told. So does
    // a failure this worker announced whose record the disk refused, which
    // leaves the status from before the fetch.
    const bool unrecorded = !m_reply && (status == QLatin1String("in_progress") || m_retryDue);
    const bool lastFailed = status == QLatin1String("failed") || unrecorded;
    // The later of the recorded time and the one kept in memory counts. It is looked at only after
    // a failure, so an old refusal time beside a "complete" status holds nothing back.
    const qint64 refusedAt = lastFailed ? qMax(toInt64OrZero(readMeta(keys::refusedAt())), m_heldBackAt) : 0;
    // With a refusal at 10000 and an interval of 3600 s, a check at 13599 still waits, and one at
    // 13600 downloads.
    const bool refusedRecently = refusedAt > 0 && now - refusedAt < refreshIntervalSec;
    // The limit itself counts as expired: a guide updated at 10000 with an interval of 3600 s is
    // probed from 13600 on.
    const bool expired = status == QLatin1String("complete") && now - lastUpdated >= refreshIntervalSec;
    const QString storedSignature = readMeta(keys::sourceSignature());
    // An empty stored signature is not a change, so a first run does not go through the discard.
    const bool sourceChanged = !storedSignature.isEmpty() && storedSignature != sourceSignature;
    const bool trace = logger::backendTraceEnabled();

    if (!sourceChanged && trace) {
        if (noCache) {
            qCDebug(logger::lcEpg).noquote()
                << QStringLiteral("examining cache, no previous fetch on record window=%1 s").arg(refreshIntervalSec);
        } else {
            qCDebug(logger::lcEpg).noquote()
                << QStringLiteral("examining cache status=\"%1\" lastUpdated=%2 s ago window=%3 s")
                       .arg(status)
                       .arg(now - lastUpdated)
                       .arg(refreshIntervalSec);
        }
    }

    // Tested before the refusal, so a wait earned by the old source does not delay the new one.
    if (sourceChanged) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral(
            "source changed, discarding stale cache and downloading fresh");
        discardStaleCache(sourceSignature);
        startDownload(epgUrl, sourceSignature);
    } else if (noCache) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("no cached guide yet, downloading for the first time");
        startDownload(epgUrl, sourceSignature);
    } else if (lastFailed && refusedRecently) {
        if (trace) {
            qCDebug(logger::lcEpg).noquote() << QStringLiteral("previous guide was refused, next try in %1 s")
                                                    .arg(refusedAt + refreshIntervalSec - now);
        }
    } else if (lastFailed) {
        qCInfo(logger::lcEpg).noquote() << (unrecorded
                                                ? QStringLiteral("previous fetch did not record its end, retrying with "
                                                                 "full download")
                                                : QStringLiteral("previous fetch failed, retrying with full download"));
        startDownload(epgUrl, sourceSignature);
    } else if (expired) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cache window expired, validating with HEAD probe");
        sendHeadProbe(epgUrl, sourceSignature);
    } else if (trace) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("cache still fresh, no fetch this round");
    }
}

void EpgWorker::forceFetch(QString epgUrl, QString sourceSignature)
{
    // Looks at neither the status, the guide's age nor a recent refusal, so a manual refresh goes
    // ahead where checkAndFetch would wait.
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("ensureOpen failed during manual refresh");
        announceFailure(tr("Could not open local cache."));
        return;
    }
    if (isCancelRequested()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("manual refresh aborted, cancel requested");
        return;
    }
    const QString storedSignature = readMeta(keys::sourceSignature());
    if (!storedSignature.isEmpty() && storedSignature != sourceSignature) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral(
            "manual refresh after source change, discarding stale cache and downloading fresh");
        discardStaleCache(sourceSignature);
        startDownload(epgUrl, sourceSignature);
        return;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("manual refresh requested, running HEAD probe first");
    sendHeadProbe(epgUrl, sourceSignature);
}

bool EpgWorker::acceptUrl(const QString &epgUrl)
{
    const QUrl url(epgUrl, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return true;
    qCWarning(logger::lcEpg).noquote() << QStringLiteral("invalid url url=%1").arg(logger::redactUrl(url));
    markFailed(QStringLiteral("Invalid EPG URL."));
    announceFailure(tr("Invalid EPG URL."));
    return false;
}

void EpgWorker::sendHeadProbe(const QString &epgUrl, const QString &sourceSignature)
{
    if (epgUrl.isEmpty()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("HEAD probe skipped, empty url");
        return;
    }
    // A probe and a download share m_reply; a second request would overwrite the pointer and the
    // first would lose its handler's reply.
    if (m_reply) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("request already in flight, probe not sent");
        return;
    }
    const qint64 storedLength = toInt64OrZero(readMeta(keys::contentLength()));
    // Without an earlier size there is nothing to compare the answer with, so a probe would only
    // cost a round trip.
    if (storedLength < 1) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral(
            "no stored content length, downloading directly without HEAD probe");
        startDownload(epgUrl, sourceSignature);
        return;
    }
    if (!acceptUrl(epgUrl))
        return;
    const QUrl url(epgUrl, QUrl::TolerantMode);
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("sending HEAD probe storedSize=%1 bytes").arg(storedLength);
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("HEAD target url=%1").arg(logger::redactUrl(url));

    const QNetworkRequest request = net::makeRequest(url, net::epgRequestOptions(m_publicId));
    m_reply = net::HttpClient::instance()->manager()->head(request);
    // The stored length is captured by value, so the answer is compared with the size known when
    // the probe was sent.
    connect(m_reply, &QNetworkReply::finished, this,
            [this, epgUrl, sourceSignature, storedLength] { onHeadFinished(epgUrl, sourceSignature, storedLength); });
}

void EpgWorker::onHeadFinished(const QString &epgUrl, const QString &sourceSignature, qint64 storedLength)
{
    QNetworkReply *reply = m_reply;
    // Cleared first, because startDownload returns without doing anything while m_reply is set,
    // and most paths below end there.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    // Must come before the error test: an aborted reply also carries an error, and that branch
    // would start a full download after a cancel.
    if (isCancelRequested()) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("HEAD probe cancelled before response arrived");
        m_retryDue = false;
        emit canceled();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral(
                                                "HEAD probe failed error=\"%1\" falling back to full download")
                                                .arg(replyErrorText(reply));
        // A failed probe is not reported as a failed fetch, since a server may refuse HEAD and
        // still answer GET.
        startDownload(epgUrl, sourceSignature);
        return;
    }
    if (!reply->hasRawHeader("Content-Length")) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral(
            "HEAD response missing Content-Length, falling back to full download");
        startDownload(epgUrl, sourceSignature);
        return;
    }
    bool ok = false;
    qint64 remote = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    if (!ok)
        remote = 0;
    if (remote < 1) {
        qCDebug(logger::lcEpg).noquote()
            << QStringLiteral("HEAD reported unusable Content-Length contentLength=%1 falling back to full download")
                   .arg(remote);
        startDownload(epgUrl, sourceSignature);
        return;
    }
    // Equal size is taken as an unchanged guide. With 5000000 bytes stored, an answer of 5000000
    // only renews the timestamp, while 5000001 downloads the file again.
    if (remote == storedLength) {
        qCInfo(logger::lcEpg).noquote()
            << QStringLiteral("remote size unchanged bytes=%1 keeping cached guide and refreshing timestamp")
                   .arg(remote);
        if (markComplete(nowSecs())) {
            writeMeta(keys::sourceSignature(), sourceSignature);
            writeMeta(keys::lastError(), QString());
        }
        // Clears the in-memory failure too, or the next check would still see a fetch to retry
        // although the guide was just confirmed.
        m_retryDue = false;
        m_heldBackAt = 0;
        emit completed(false);
        return;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral(
                                           "remote size changed storedBytes=%1 remoteBytes=%2 downloading new file")
                                           .arg(storedLength)
                                           .arg(remote);
    startDownload(epgUrl, sourceSignature);
}

void EpgWorker::startDownload(const QString &epgUrl, const QString &sourceSignature)
{
    if (epgUrl.isEmpty()) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("download skipped, empty url");
        return;
    }
    if (m_reply) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("request already in flight, download not started");
        return;
    }
    if (!acceptUrl(epgUrl))
        return;
    // Written before the request goes out, so a run that ends midway leaves a trace for
    // cleanIfDirty to find at the next start. If even this write fails, the network is not used.
    if (!markInProgress()) {
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("could not flag cache in-progress, aborting fetch");
        // Nothing was downloaded: the next check may try again at no cost.
        const QString words = unstoredText(m_lastWriteFailure.cause);
        announceFailure(words.isEmpty() ? tr("Could not update local cache.") : failureText(words));
        return;
    }
    // This download is the retry; its own outcome decides whether another is due.
    m_retryDue = false;
    m_heldBackAt = 0;
    const QUrl url(epgUrl, QUrl::TolerantMode);
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("downloading program guide");
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("GET url=%1").arg(logger::redactUrl(url));

    m_downloadStartedMs = QDateTime::currentMSecsSinceEpoch();
    emit started();

    QNetworkRequest request = net::makeRequest(url, net::epgRequestOptions(m_publicId));
    // Naming the encodings here makes the network layer hand the body over as sent;
    // both are inflated by the body processing.
    request.setRawHeader("Accept-Encoding", kAcceptEncoding);
    m_reply = net::HttpClient::instance()->manager()->get(request);
    // Attached right after get(), before control returns to the event loop that delivers the body.
    m_received = net::ReceivedBody::attach(m_reply);
    // The signature travels with the request, so the result is handled under the source it was
    // asked from, even if the settings change meanwhile.
    connect(m_reply, &QNetworkReply::finished, this, [this, sourceSignature] { onDownloadFinished(sourceSignature); });
    // Qt reports a total of -1 when the server gives no length.
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { emit progress(received, total); });
}

void EpgWorker::onDownloadFinished(const QString &sourceSignature)
{
    QNetworkReply *reply = m_reply;
    // Cleared before the processing, so that m_reply means a request still out and not one being
    // processed.
    m_reply = nullptr;
    if (!reply) {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("download finished without active reply, nothing to do");
        return;
    }
    reply->deleteLater();
    const QString failure = QStringLiteral("Could not process the program guide.");
    // Qt does not support exceptions thrown out of a slot into its event loop, so whatever the
    // processing throws ends here as a failed fetch.
    try {
        processDownload(reply, sourceSignature);
    } catch (const std::exception &error) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("unexpected error processing guide error=%1").arg(QString::fromUtf8(error.what()));
        failWith(failure, tr("Could not process the program guide."));
    } catch (...) {
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("unknown error processing guide");
        failWith(failure, tr("Could not process the program guide."));
    }
    // The received body is needed until the processing ends. Both catch blocks fall through to
    // this line, so it is released after an exception as well.
    m_received.reset();
}

} // namespace guide
