#pragma once

#include <QElapsedTimer>
#include <QString>

#include "storage/playlistdb.h"
#include "storage/syncchanges.h"

namespace app {

// What the catalogue holds after a load that ended with its summary.
enum class LoadOutcome {
    Updated,            // what the load downloaded
    TakenUnconfirmed,   // nothing was stored: the one copy that came, which no second download confirmed
    TakenChanged,       // two downloads of a list that changed between them: the one taken, unconfirmed
    KeptRefusedCheck,   // the stored catalogue: the provider refused the download that confirms a list
    KeptCopiesDiffered, // the stored catalogue: two downloads of the list differed
    KeptSecondCut,      // the stored catalogue: the download that confirms a list was cut
    KeptUpdateFailed,   // the stored catalogue: the update failed (network, provider, disk or file)
    KeptDamaged,        // the stored catalogue, not updated: its file is damaged (the reason says where)
    UpdateUnfinished,   // the update failed after some of its lists were stored: the others are the stored ones
};

// What one load of a playlist found and did, for the summary that ends it: the
// counts it began with, the changes it stored, whether any of its lists was
// stored, how it ended and why, and how long its sync took. Every load that
// reaches the catalogue begins one (begin()); it is kept until the next.
struct LoadRecord {
    storage::PlaylistDb::ContentCountsByType countsBefore;
    storage::SyncContentDiff diff;
    LoadOutcome outcome = LoadOutcome::Updated;
    // Whether a list of this load has been stored: an Xtream Codes sync stores
    // each list on its own, so one that fails later leaves earlier lists new.
    bool listsStored = false;
    // Why the update of a kept catalogue failed, in words for the user, and its
    // technical detail (SQLite's or the server's text); empty after an update.
    QString reason;
    QString detail;
    QElapsedTimer syncTimer; // started with the sync's first request; invalid without a sync

    // A fresh record of a load over a catalogue that holds `before`.
    void begin(const storage::PlaylistDb::ContentCountsByType &before)
    {
        *this = LoadRecord();
        countsBefore = before;
    }
};

} // namespace app
