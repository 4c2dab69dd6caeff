#pragma once

#include <QString>

namespace storage {

// The kinds of content a row can be, as ContentRow::type, the catalogue's reads
// and the favourites name them.
inline constexpr QLatin1StringView kLiveType("live");
inline constexpr QLatin1StringView kMovieType("movie");
inline constexpr QLatin1StringView kSeriesType("series");

} // namespace storage
