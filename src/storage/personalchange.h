#pragma once

#include <optional>

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "storage/contentrow.h"
#include "storage/writefailure.h"

class QJsonObject;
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

    // The change as a record of its own, and back (the journal that keeps a
    // waiting change on disk): the fields its kind uses, under short names. A
    // record of no known operation gives nothing.
    QJsonObject toJson() const;
    static std::optional<PersonalChange> fromJson(const QJsonObject &record);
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
    bool alreadyWritten = false; // Written: an earlier run had written it (see JournalMark)
};

// Where a waiting change stands in the journal that keeps it on disk: the
// catalogue records the number of the last change it took from that journal
// under the journal's own meta key, in the change's own transaction. A change
// read back from the journal after a crash whose number the catalogue already
// holds was written then, and is not written again.
struct JournalMark {
    QString key;
    quint64 number = 0;
};

// Writes `change` to `db` in a transaction of its own. An import may have
// renumbered an M3U playlist's channels since the row the change was made from
// was read (while the change waited for the file, or just before the window
// read the new rows), so a live favourite follows its address to the channel's
// row as the import's own re-pointing does. The caller decides how long a lock
// held by another connection is waited for (the connection's busy handler).
// With a `mark`, a change the catalogue already took from its journal is not
// written again, and one it takes records its number there.
ChangeOutcome writeChange(const QSqlDatabase &db, const PersonalChange &change, const JournalMark *mark = nullptr);

// Takes the journal marks under `keys` out of the catalogue, once their
// journals are gone; the outcome says whether another connection's lock held
// them back (Busy).
ChangeOutcome forgetJournalMarks(const QSqlDatabase &db, const QStringList &keys);

} // namespace storage
