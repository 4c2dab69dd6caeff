#pragma once

// Small helpers shared by the catalogue's statements. Internal to the library.

#include <optional>

#include <QLatin1StringView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "logger/logger.h"
#include "storage/connection.h"
#include "storage/writefailure.h"

namespace storage::sql {

// Type words that may appear in statement text. Everything else is bound.
inline bool isLinkType(const QString &type)
{
    return type == QLatin1StringView("live") || type == QLatin1StringView("movie")
           || type == QLatin1StringView("series");
}

inline bool isCategoryType(const QString &type)
{
    return type == QLatin1StringView("live") || type == QLatin1StringView("vod") || type == QLatin1StringView("series");
}

// The helpers below that log a failed statement or transaction tell a stop of
// the running job (storage::wasStopped: interrupted, its commit refused, or a
// lock wait the stop ended) from a failure themselves: nobody waits for a
// stopped job, so its failed step is no failure to report and names no cause.
// It is logged at debug level as a stopped step. A new job needs no guard of
// its own to keep its stop out of the warnings; a check of the stop stays
// where it changes what the job does next.

inline void logStoppedStep(const QString &message)
{
    qCDebug(logger::lcDatabase).noquote() << QStringLiteral("step stopped: %1").arg(message);
}

// `message` at `level` in the database category, or as a stopped step.
// True when it was a stop.
inline bool logUnlessStopped(QtMsgType level, const QString &message, bool stopped)
{
    if (stopped) {
        logStoppedStep(message);
        return true;
    }
    if (level == QtCriticalMsg)
        qCCritical(logger::lcDatabase).noquote() << message;
    else
        qCWarning(logger::lcDatabase).noquote() << message;
    return false;
}

inline QString failedLine(QLatin1StringView operation, const QSqlQuery &query)
{
    return QStringLiteral("%1 failed error=\"%2\"").arg(operation, query.lastError().text());
}

// A read of `operation` that failed on `query` because the file is damaged
// tells the catalogue open on that file (PlaylistDb::tellDamage), so that the
// person learns why a list stays empty; any other failure tells nothing.
void tellIfDamaged(QLatin1StringView operation, const QSqlQuery &query);

// "<operation> failed error="<last error>"" as a warning in the database category.
inline void warnFailed(QLatin1StringView operation, const QSqlQuery &query)
{
    if (!logUnlessStopped(QtWarningMsg, failedLine(operation, query), wasStopped(query))) {
        WriteFailure::note(query.lastError());
        tellIfDamaged(operation, query);
    }
}

// query.next() for a read. A row that cannot be read ends the rows as the end
// of the list would (SQLite gives no more once a step failed), and is logged
// and told as a failed read is: a list of a damaged table that stops part-way
// says why instead of passing for a shorter one.
inline bool nextRow(QLatin1StringView operation, QSqlQuery &query)
{
    if (query.next())
        return true;
    if (query.lastError().type() != QSqlError::NoError)
        warnFailed(operation, query);
    return false;
}

// The same at critical level, for failures that abort a write: the error is
// noted, so the words shown for the failed write can name its cause.
inline void criticalFailed(QLatin1StringView operation, const QSqlQuery &query)
{
    if (!logUnlessStopped(QtCriticalMsg, failedLine(operation, query), wasStopped(query)))
        WriteFailure::note(query.lastError());
}

// A plain message at critical level in the database category.
inline void logCritical(const QString &message)
{
    qCCritical(logger::lcDatabase).noquote() << message;
}

// The same for a failure of `query` that aborts a write: its error is noted,
// so the words shown for the failed write can name its cause.
inline void logCritical(const QString &message, const QSqlQuery &query)
{
    if (!logUnlessStopped(QtCriticalMsg, message, wasStopped(query)))
        WriteFailure::note(query.lastError());
}

// The same for a transaction of `db` that could not begin or commit.
inline void logCritical(const QString &message, const QSqlDatabase &db)
{
    if (!logUnlessStopped(QtCriticalMsg, message, wasStopped(db)))
        WriteFailure::note(db.lastError());
}

// A failure of `query` that the write survives (a pragma, a read for the
// change lists, a step that is tried again later), as a warning; nothing noted.
inline void logWarning(const QString &message, const QSqlQuery &query)
{
    logUnlessStopped(QtWarningMsg, message, wasStopped(query));
}

// From this many rows on, a long write reports progress every hundredth of its
// rows instead of at a fixed interval.
inline constexpr int kLargeListRows = 5100;

template <typename T>
QVariant nullOf()
{
    return QVariant(QMetaType::fromType<T>());
}

// An absent member binds SQL NULL; a present text binds its value, empty included.
template <typename T>
QVariant bindable(const std::optional<T> &value)
{
    if (!value)
        return nullOf<T>();
    if constexpr (std::is_same_v<T, QString>) {
        if (value->isNull())
            return QVariant(QStringLiteral(""));
    }
    return QVariant::fromValue(*value);
}

// Empty text binds NULL (M3U rows keep every member plain).
inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? nullOf<QString>() : QVariant(text);
}

inline QVariant nonZeroOrNull(int value)
{
    return value == 0 ? nullOf<int>() : QVariant(value);
}

// Commits the open transaction. A COMMIT that fails (a deferred constraint, a
// full disk) leaves SQLite's transaction open and its write lock held, so it is
// rolled back here: a long-lived connection must never keep a half-open
// transaction. Logs "commit failed op=<op> error=..." at critical level, or as
// a stopped step for a commit that a stop refused.
inline bool commitOrRollback(QSqlDatabase &db, QLatin1StringView operation)
{
    if (db.commit())
        return true;
    logCritical(QStringLiteral("commit failed op=%1 error=\"%2\"").arg(operation, db.lastError().text()), db);
    db.rollback();
    return false;
}

} // namespace storage::sql
