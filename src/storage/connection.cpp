#include "storage/connection.h"

#include <algorithm>

#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "logger/logger.h"
#include "settings/settingsfile.h"
#include "storage/writefailure.h"

namespace storage {
namespace {

// Steps of SQLite's machine between two questions whether the job was stopped:
// a few microseconds of work, so a stop ends even one long statement at once.
constexpr int kStepsBetweenStopChecks = 1000;
// A wait for another writer's lock sleeps in slices this long.
constexpr int kBusySliceMs = 5;
// The driver of a watched connection carries its StopCheck under this name,
// so that whoever reads a statement's failure can ask whether a stop ended it.
constexpr char kStopCheckProperty[] = "storageStopCheck";

sqlite3 *handleOf(const QSqlDriver *driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return handleOf(db.driver());
}

const StopCheck *stopCheckOf(const QSqlDriver *driver)
{
    return driver ? static_cast<const StopCheck *>(driver->property(kStopCheckProperty).value<void *>()) : nullptr;
}

bool isStopCode(int extendedCode)
{
    return extendedCode == SQLITE_INTERRUPT || extendedCode == SQLITE_CONSTRAINT_COMMITHOOK;
}

// "database is locked" from a wait for another writer's lock that the stop of
// the running job ended, not from the busy time-out.
bool isStoppedWait(const QSqlDriver *driver, int extendedCode)
{
    if ((extendedCode & 0xff) != SQLITE_BUSY)
        return false;
    const StopCheck *check = stopCheckOf(driver);
    return check && check->waitStopped && check->stopped && check->stopped();
}

int stopRequested(void *context)
{
    const auto *check = static_cast<const StopCheck *>(context);
    return check->stopped && check->stopped() ? 1 : 0;
}

// No commit of a stopped job: an explicit one, nor the implicit one of a
// statement that ran on after an interrupt had rolled the transaction back.
// Non-zero turns the commit into a rollback.
int refuseCommit(void *context)
{
    return stopRequested(context);
}

// The busy time-out's wait, cut short by a stop: true (1) tries the lock again.
int waitForLock(void *context, int attempts)
{
    auto *check = static_cast<StopCheck *>(context);
    if (attempts == 0) {
        check->busySince.start();
        check->waitStopped = false;
    }
    if (stopRequested(context)) {
        check->waitStopped = true;
        return 0;
    }
    const qint64 left = check->busyTimeoutMs - check->busySince.elapsed();
    if (left <= 0)
        return 0;
    sqlite3_sleep(int(std::min<qint64>(left, kBusySliceMs)));
    return 1;
}

} // namespace

QString connectionName(const char *base, const QString &key, const void *owner)
{
    return QStringLiteral("%1_%2_%3")
        .arg(QString::fromUtf8(base), key, QString::number(static_cast<quintptr>(reinterpret_cast<quintptr>(owner))));
}

const QStringList &connectionPragmas()
{
    static const QStringList pragmas = {
        QStringLiteral("PRAGMA foreign_keys = ON"),   QStringLiteral("PRAGMA journal_mode = WAL"),
        QStringLiteral("PRAGMA busy_timeout = 5000"), QStringLiteral("PRAGMA synchronous = NORMAL"),
        QStringLiteral("PRAGMA temp_store = MEMORY"),
    };
    return pragmas;
}

bool applyConnectionPragmas(const QSqlDatabase &db, QSqlError *failed)
{
    QSqlQuery query(db);
    for (const QString &pragma : connectionPragmas()) {
        if (!query.exec(pragma)) {
            if (failed)
                *failed = query.lastError();
            const QString message =
                QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, query.lastError().text());
            // The journal mode may wait for another writer's lock, which a
            // stop of the job that opens the connection ends.
            if (wasStopped(query))
                qCDebug(logger::lcDatabase).noquote() << QStringLiteral("step stopped: %1").arg(message);
            else
                qCCritical(logger::lcDatabase).noquote() << message;
            return false;
        }
    }
    return true;
}

bool preparePrivateDatabaseFile(const QString &path)
{
    bool narrowed = settings::ensurePrivateFile(path);
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString sideFile = path + QLatin1String(suffix);
        if (QFileInfo::exists(sideFile))
            narrowed = settings::ensurePrivateFile(sideFile) && narrowed;
    }
    if (!narrowed) {
        qCWarning(logger::lcDatabase).noquote() << QStringLiteral("private file mode not set path=\"%1\"").arg(path);
    }
    return narrowed;
}

bool openToRead(QSqlDatabase &db, const QString &path, const QString &options, bool *immutable)
{
    const QString extra = options.isEmpty() ? QString() : QLatin1Char(';') + options;
    // The file's first page and the log's index are read at once, not at the
    // caller's first statement, where a failure would look like a bad query.
    const auto readable = [&db](WriteFailure *failure) {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && probe.next())
            return true;
        if (failure)
            *failure = WriteFailure::fromSqlError(probe.lastError());
        return false;
    };
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY") + extra);
    db.setDatabaseName(path);
    if (db.open()) {
        WriteFailure failure;
        if (readable(&failure)) {
            if (immutable)
                *immutable = false;
            return true;
        }
        db.close();
        if (failure.cause == WriteFailure::Cause::Busy)
            return false;
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI") + extra);
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    if (db.open()) {
        if (readable(nullptr)) {
            if (immutable)
                *immutable = true;
            return true;
        }
        db.close();
    }
    return false;
}

void watchForStop(const QSqlDatabase &db, StopCheck *check)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return;
    db.driver()->setProperty(kStopCheckProperty, QVariant::fromValue(static_cast<void *>(check)));
    if (!check) {
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_commit_hook(handle, nullptr, nullptr);
        sqlite3_busy_timeout(handle, StopCheck().busyTimeoutMs);
        return;
    }
    check->waitStopped = false;
    sqlite3_progress_handler(handle, kStepsBetweenStopChecks, &stopRequested, check);
    sqlite3_commit_hook(handle, &refuseCommit, check);
    sqlite3_busy_handler(handle, &waitForLock, check);
}

void endLockWaitsWhen(const QSqlDatabase &db, StopCheck *check)
{
    sqlite3 *handle = handleOf(db);
    if (!handle || !check)
        return;
    db.driver()->setProperty(kStopCheckProperty, QVariant::fromValue(static_cast<void *>(check)));
    check->waitStopped = false;
    sqlite3_busy_handler(handle, &waitForLock, check);
}

void stopWaitingForLocks(const QSqlDatabase &db)
{
    if (sqlite3 *handle = handleOf(db))
        sqlite3_busy_timeout(handle, 0);
}

NoLockWait::NoLockWait(const QSqlDatabase &db)
    : m_db(db)
{
    stopWaitingForLocks(db);
}

NoLockWait::~NoLockWait()
{
    if (sqlite3 *handle = handleOf(m_db))
        sqlite3_busy_timeout(handle, StopCheck().busyTimeoutMs);
}

void leaveCheckpointsToOthers(const QSqlDatabase &db)
{
    if (sqlite3 *handle = handleOf(db))
        sqlite3_wal_autocheckpoint(handle, 0);
}

void leaveLogOnClose(const QSqlDatabase &db)
{
    if (sqlite3 *handle = handleOf(db))
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool wasStopped(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric && isStopCode(code);
}

bool wasStopped(const QSqlQuery &query)
{
    bool numeric = false;
    int code = query.lastError().nativeErrorCode().toInt(&numeric);
    if (!numeric) {
        sqlite3 *handle = handleOf(query.driver());
        if (!handle)
            return false;
        code = sqlite3_extended_errcode(handle);
    }
    return isStopCode(code) || isStoppedWait(query.driver(), code);
}

QString fileOf(const QSqlQuery &query)
{
    sqlite3 *handle = handleOf(query.driver());
    const char *file = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    return file ? QString::fromUtf8(file) : QString();
}

bool wasStopped(const QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return false;
    const int code = sqlite3_extended_errcode(handle);
    return isStopCode(code) || isStoppedWait(db.driver(), code);
}

} // namespace storage
