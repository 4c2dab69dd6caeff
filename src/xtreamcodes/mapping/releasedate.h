#pragma once

// Internal to the mapping: the release date of series, episodes and movies.

#include <QJsonValue>

#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes::detail {

// The release date value chosen among its aliases over the whole object.
inline QJsonValue releaseDateValue(const ObjectReader &reader)
{
    using namespace Qt::Literals::StringLiterals;
    return reader.resolveAlias({"release_date"_L1, "releaseDate"_L1, "releasedate"_L1});
}

// The chosen value as a time, reported at path.releaseDate whichever key held it.
inline std::optional<QDateTime> releaseDate(const ObjectReader &reader, const QJsonValue &value)
{
    using namespace Qt::Literals::StringLiterals;
    return reader.dateTimeAt(value, "releaseDate"_L1);
}

} // namespace xtreamcodes::detail
