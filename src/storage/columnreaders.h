#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

class QSqlQuery;

namespace storage {

// Column readers of a positioned query: absent when the value is SQL NULL.
std::optional<int> readOptionalInt(const QSqlQuery &query, int column);
std::optional<qint64> readOptionalInt64(const QSqlQuery &query, int column);
std::optional<double> readOptionalDouble(const QSqlQuery &query, int column);
std::optional<QString> readOptionalText(const QSqlQuery &query, int column);

} // namespace storage
