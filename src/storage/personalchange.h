#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include "storage/contentrow.h"
#include "storage/writefailure.h"

class QSqlDatabase;

namespace storage {

// One change the person makes to a playlist's catalogue: a favourite, a watch
// place, a remembered tab or category, the playlist's own meta. It is a value,
// so that it can be written at once, or wait for the file while a sync or the
// guide holds it, and be shown meanwhile as if written (PlaylistDb's reads lay
// the waiting changes over what the file holds).
struct PersonalChange {
    enum class Kind {
        SetMeta,             // key, value (a null value stores NULL)
        AddFavorite,         // row (type, xtreamId, name, iconUrl, url, categoryName)
        RemoveFavorite,      // type, id; url: the favourite's address where it had one
        ClearFavorites,      // every favourite of every type
        SaveProgress,        // type, id, seriesId, positionSecs, durationSecs
        ClearProgress,       // type, id
        ClearSeriesProgress, // seriesId
        ClearAllProgress,
    };

    Kind kind = Kind::SetMeta;
    QString key;
    QString value;
    QString type;
    int id = 0;
    int seriesId = 0;
    qint64 positionSecs = 0;
    qint64 durationSecs = 0;
    ContentRow row;
    QString url;
    qint64 madeAt = 0; // ms since the epoch: when the person made it (added_at, updated_at)

    // The operation's name in log lines ("addFavorite", "saveWatchProgress", ...).
    QLatin1StringView operation() const;
};

// How writing one change went.
struct ChangeOutcome {
    enum class State {
        Written,
        Busy,   // another connection holds the file's write lock: try again later
        Failed, // anything else (a full disk, a read-only file, a damaged one)
    };
    State state = State::Failed;
    WriteFailure failure;
};

// Writes `change` to `db` in a transaction of its own. `late` is for a change
// that waited for the file: a sync may have renumbered an M3U playlist's
// channels meanwhile, so a live favourite follows its address to the channel's
// row as the import's own re-pointing does. The caller decides how long a lock
// held by another connection is waited for (the connection's busy handler).
ChangeOutcome writeChange(const QSqlDatabase &db, const PersonalChange &change, bool late);

} // namespace storage
