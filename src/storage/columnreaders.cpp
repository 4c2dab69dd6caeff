/*
 * Reads one column of a query's current row into an optional, so a stored 0 or '' stays distinct
 * from no value.
 */
#include "storage/columnreaders.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

std::optional<int> readOptionalInt(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    // An invalid variant is null too, so a column out of range also reads as absent.
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

std::optional<qint64> readOptionalInt64(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

std::optional<double> readOptionalDouble(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    // Text that is no number gives 0.0, not absent.
    return value.toDouble();
}

std::optional<QString> readOptionalText(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace storage
