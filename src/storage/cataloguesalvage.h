#pragma once

#include <functional>

#include <QFlags>
#include <QString>

namespace storage {

// A damaged catalogue file replaced by a fresh one that holds everything the
// person keeps and the old file still lets be read. The fresh file is built
// beside the old one as "<file>.new" (full schema, its own rollback journal,
// synchronous writes) and marked complete in the same transaction as the rows
// it took over; only then does the old file go aside as "<file>.broken" (one
// kept copy per playlist, with its journal files) and the new one take its
// place. A crash at any moment therefore leaves the old file, or a complete
// new one that the next open of the file puts in place (finishInterrupted).
// Runs on the catalogue writer's thread; nobody else may hold the file open.
class CatalogueSalvage {
public:
    // What the fresh file takes over besides the schema. The content (channels,
    // categories) never: the next open syncs it again.
    struct Keep {
        bool guide = true;    // the guide's programmes, when they read whole
        bool personal = true; // favourites and watch progress
    };

    // What the person keeps, by kind: the playlist's state is its meta (the
    // remembered tab and categories, the guide's status, its identity).
    enum class Kind {
        Favourites = 0x1,
        WatchProgress = 0x2,
        PlaylistState = 0x4,
    };
    Q_DECLARE_FLAGS(Kinds, Kind)

    struct Report {
        bool replaced = false; // the fresh file is in place, the old one aside
        Kinds partlyRead;      // a read broke off on damage: rows may be lost
        Kinds unread;          // nothing of it could be read
        int favourites = 0;    // rows taken over
        int watchPlaces = 0;
        bool guideKept = false; // the guide's programmes were taken over
        Kinds notReadWhole() const { return partlyRead | unread; }
    };

    // Replaces the playlist's catalogue file as described above. Nothing
    // changes (replaced false) where the fresh file could not be built or put
    // in place.
    static Report salvage(const QString &publicId, Keep keep);

    // Whether the file at `path` is damaged: SQLite's quick check finds fault
    // with it, or it is not a database SQLite can read. A file that is missing,
    // empty or busy is not shown to be damaged.
    static bool isDamaged(const QString &path);

    // Finishes or drops the replacement of the file at `path` that a crash
    // interrupted: a complete "<file>.new" takes the file's place (the old
    // file aside), an incomplete one is deleted (the old file was not touched
    // yet). Called before SQLite opens the file. Nothing happens while this
    // process is building that replacement.
    static void finishInterrupted(const QString &path);

    // The moments of a salvage at which a test stops the process, as a crash
    // would: in the middle of the rows the new file takes over, once it is
    // complete, once the old file went aside, once the new one is in place.
    enum class Step {
        CopyingRows,
        Completed,
        OldSetAside,
        Swapped,
    };
    // Called at each of them; set by tests only.
    static inline std::function<void(Step)> stepHook;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CatalogueSalvage::Kinds)

} // namespace storage
