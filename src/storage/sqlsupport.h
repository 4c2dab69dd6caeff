#pragma once

// Small helpers shared by the catalogue's statements. Internal to the library.

#include <optional>

#include <QLatin1StringView>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "logger/logger.h"

namespace storage::sql {

// Type words that may appear in statement text. Everything else is bound.
inline bool isLinkType(const QString &type)
{
    return type == QLatin1StringView("live") || type == QLatin1StringView("movie")
           || type == QLatin1StringView("series");
}

inline bool isCategoryType(const QString &type)
{
    return type == QLatin1StringView("live") || type == QLatin1StringView("vod")
           || type == QLatin1StringView("series");
}

// "<operation> failed error="<last error>"" as a warning in the database category.
inline void warnFailed(QLatin1StringView operation, const QSqlQuery &query)
{
    qCWarning(logger::lcDatabase).noquote()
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

} // namespace storage::sql
