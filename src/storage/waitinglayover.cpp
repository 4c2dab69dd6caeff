/*
 * Replays the list of waiting changes over a stored answer, from first to last, so a later change
 * overrides an earlier one. The functions that return an optional start from nothing and report
 * only what the list itself decides, which leaves the caller to fall back on the stored value. The
 * others edit a container or place in place, so the caller must load it from the file before the
 * call. No state is kept between calls, and a change that has no bearing on a read falls through
 * to a plain break.
 */
#include "storage/waitinglayover.h"

// Every switch here names every kind of change and has no default: a kind
// added later stops the build until each read says what it does with it.
#pragma GCC diagnostic error "-Wswitch"

namespace storage::layover {
namespace {

using namespace Qt::StringLiterals;
using Kind = PersonalChange::Kind;

} // namespace

std::optional<QString> meta(const QList<PersonalChange> &waiting, const QString &key)
{
    // Empty means no waiting change touched the key, which differs from a change that set it to an
    // empty string. The loop runs to the end instead of stopping at the first match, because the
    // last setting wins.
    std::optional<QString> value;
    for (const PersonalChange &change : waiting) {
        switch (change.kind) {
        case Kind::SetMeta:
            if (change.key == key)
                value = change.value;
            break;
        case Kind::AddFavorite:
        case Kind::RemoveFavorite:
        case Kind::ClearFavorites:
        case Kind::SaveProgress:
        case Kind::ClearProgress:
        case Kind::ClearSeriesProgress:
        case Kind::ClearAllProgress: break;
        }
    }
    return value;
}

std::optional<bool> isFavorite(const QList<PersonalChange> &waiting, const QString &type, int id)
{
    std::optional<bool> favourite;
    for (const PersonalChange &change : waiting) {
        switch (change.kind) {
        case Kind::AddFavorite:
            // An addition carries its identity inside `row`, while a removal carries it in the
            // change's own `type` and `id`.
            if (change.row.type == type && change.row.xtreamId == id)
                favourite = true;
            break;
        case Kind::RemoveFavorite:
            if (change.type == type && change.id == id)
                favourite = false;
            break;
        // This is a definite no, not a reset: an empty result would send the caller back to the
        // file, which may still list the favourite.
        case Kind::ClearFavorites: favourite = false; break;
        case Kind::SetMeta:
        case Kind::SaveProgress:
        case Kind::ClearProgress:
        case Kind::ClearSeriesProgress:
        case Kind::ClearAllProgress: break;
        }
    }
    return favourite;
}

void favoriteKeys(const QList<PersonalChange> &waiting, const QString &type, QSet<int> &keys)
{
    for (const PersonalChange &change : waiting) {
        switch (change.kind) {
        case Kind::AddFavorite:
            if (change.row.type == type)
                keys.insert(change.row.xtreamId);
            break;
        case Kind::RemoveFavorite:
            if (change.type == type)
                keys.remove(change.id);
            break;
        // A clear names no type, so it empties the set whichever type is being read.
        case Kind::ClearFavorites: keys.clear(); break;
        case Kind::SetMeta:
        case Kind::SaveProgress:
        case Kind::ClearProgress:
        case Kind::ClearSeriesProgress:
        case Kind::ClearAllProgress: break;
        }
    }
}

void favorites(const QList<PersonalChange> &waiting, const QString &type, QList<ContentRow> &rows,
               const FavoriteAsListed &asListed)
{
    // With nothing waiting, the rows keep the ids they came with; otherwise they are all
    // renumbered below.
    if (waiting.isEmpty())
        return;
    const auto drop = [&rows, &type](int id) {
        rows.removeIf([&](const ContentRow &row) { return row.type == type && row.xtreamId == id; });
    };
    for (const PersonalChange &change : waiting) {
        switch (change.kind) {
        case Kind::AddFavorite: {
            if (change.row.type != type)
                break;
            // Dropping comes before the category check, so an item marked again moves to the front
            // instead of appearing twice, and one the filter leaves out loses its old row as well.
            drop(change.row.xtreamId);
            ContentRow row;
            row.type = change.row.type;
            row.xtreamId = change.row.xtreamId;
            row.seriesId = row.type == "series"_L1 ? row.xtreamId : 0;
            row.name = change.row.name;
            row.iconUrl = change.row.iconUrl;
            row.url = change.row.url;
            row.added = change.madeAt;
            // The file keeps no category of its own for a favourite: it lists
            // the one of the item's category, and none of a hidden or locked
            // category, whatever the row it was marked from said.
            const std::optional<QString> category = asListed(row);
            if (!category)
                break;
            row.categoryName = *category;
            rows.prepend(row); // the newest first, as the file lists them
            break;
        }
        case Kind::RemoveFavorite:
            if (change.type == type)
                drop(change.id);
            break;
        case Kind::ClearFavorites: rows.clear(); break;
        case Kind::SetMeta:
        case Kind::SaveProgress:
        case Kind::ClearProgress:
        case Kind::ClearSeriesProgress:
        case Kind::ClearAllProgress: break;
        }
    }
    // Prepending and dropping leave the ids out of step with the positions. With A, B from the
    // file and waiting additions of C and then A, the list goes C, A, B and then A, C, B, numbered
    // 1, 2, 3.
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].id = int(i) + 1;
}

std::optional<QString> favoriteUrl(const QList<PersonalChange> &waiting, const QString &type, int id)
{
    // A later removal or clear doesn't take the address back, so a value here does not mean the
    // item is still a favourite; isFavorite answers that.
    std::optional<QString> url;
    for (const PersonalChange &change : waiting) {
        switch (change.kind) {
        case Kind::AddFavorite:
            if (change.row.type == type && change.row.xtreamId == id)
                url = change.row.url;
            break;
        case Kind::RemoveFavorite:
        case Kind::ClearFavorites:
        case Kind::SetMeta:
        case Kind::SaveProgress:
        case Kind::ClearProgress:
        case Kind::ClearSeriesProgress:
        case Kind::ClearAllProgress: break;
        }
    }
    return url;
}

void watchProgress(const QList<PersonalChange> &waiting, const QString &type, int id, std::optional<Place> &place)
{
    for (const PersonalChange &change : waiting) {
        // Only the two kinds that name a single item use this; the wider clears below ignore it.
        const bool same = change.type == type && change.id == id;
        switch (change.kind) {
        case Kind::SaveProgress:
            if (same)
                place = Place{change.positionSecs, change.durationSecs, change.seriesId};
            break;
        case Kind::ClearProgress:
            if (same)
                place.reset();
            break;
        case Kind::ClearSeriesProgress:
            // The series compared is that of the place as it stands at this point in the replay.
            // If the file has series 5 and a waiting save gives 7, a later clear of series 5
            // leaves the place alone.
            if (place && place->seriesId == change.seriesId)
                place.reset();
            break;
        case Kind::ClearAllProgress: place.reset(); break;
        case Kind::SetMeta:
        case Kind::AddFavorite:
        case Kind::RemoveFavorite:
        case Kind::ClearFavorites: break;
        }
    }
}

void watchProgressForSeries(const QList<PersonalChange> &waiting, int seriesId, QHash<int, Place> &places)
{
    for (const PersonalChange &change : waiting) {
        const bool episode = change.type == "episode"_L1;
        switch (change.kind) {
        case Kind::SaveProgress:
            // When reading series 5, a save of episode 12 under series 5 adds or overwrites entry
            // 12, while a later save of it under series 7 takes the entry out.
            if (episode && change.seriesId == seriesId)
                places.insert(change.id, Place{change.positionSecs, change.durationSecs, change.seriesId});
            else if (episode)
                places.remove(change.id); // moved to another series
            break;
        case Kind::ClearProgress:
            if (episode)
                places.remove(change.id);
            break;
        case Kind::ClearSeriesProgress:
            // The map holds places of this one series only, so clearing the series empties it
            // whole.
            if (change.seriesId == seriesId)
                places.clear();
            break;
        case Kind::ClearAllProgress: places.clear(); break;
        case Kind::SetMeta:
        case Kind::AddFavorite:
        case Kind::RemoveFavorite:
        case Kind::ClearFavorites: break;
        }
    }
}

} // namespace storage::layover
