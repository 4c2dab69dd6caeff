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

// "<operation> failed error="<last error>"" as a warning in the database category.
inline void warnFailed(QLatin1StringView operation, const QSqlQuery &query)
{
    WriteFailure::note(query.lastError());
    qCWarning(logger::lcDatabase).noquote()
        << QStringLiteral("%1 failed error=\"%2\"").arg(operation, query.lastError().text());
}

// A plain message at critical level in the database category.
inline void logCritical(const QString &message)
{
    qCCritical(logger::lcDatabase).noquote() << message;
}

// The same for a failure that aborts a write: its error is noted, so the words
// shown for the failed write can name its cause.
inline void logCritical(const QString &message, const QSqlError &error)
{
    WriteFailure::note(error);
    qCCritical(logger::lcDatabase).noquote() << message;
}

// From this many rows on, a long write reports progress every hundredth of its
// rows instead of at a fixed interval.
inline constexpr int kLargeListRows = 5100;

// The same at critical level, for failures that abort a write.
inline void criticalFailed(QLatin1StringView operation, const QSqlQuery &query)
{
    WriteFailure::note(query.lastError());
    qCCritical(logger::lcDatabase).noquote()
        << QStringLiteral("%1 failed error=\"%2\"").arg(operation, query.lastError().text());
}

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
// transaction. Logs "commit failed op=<op> error=..." at critical level.
// A commit that a stop refused (storage::watchForStop) is no failure to log.
inline bool commitOrRollback(QSqlDatabase &db, QLatin1StringView operation)
{
    if (db.commit())
        return true;
    if (!wasStopped(db)) {
        WriteFailure::note(db.lastError());
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("commit failed op=%1 error=\"%2\"").arg(operation, db.lastError().text());
    }
    db.rollback();
    return false;
}

} // namespace storage::sql
