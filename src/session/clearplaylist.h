#pragma once

#include <QFuture>
#include <QString>

// Clearing what this computer keeps for one playlist, without a session. The
// caller first has the playlist page release the playlist if it is the open one,
// so that no other connection holds its database. Both run on the calling thread
// with a database connection of their own, closed before they return, and return
// true when every database step succeeded. A public identifier that is empty or
// not [A-Za-z0-9_-]+ returns false at once: nothing is removed or logged.
namespace app {

// Empties the catalogue (and, unless keepEpg, the guide with its status), resets
// the last full sync time and removes the playlist's refresh settings. Favourites,
// watch history and every other setting stay.
//
// A damaged catalogue file (SQLite's quick check finds fault with it, it is no
// database SQLite can read, or emptying it fails on damage) is not emptied in
// place: a fresh catalogue takes its place with the favourites, watch progress
// and state that could be read from it (storage::CatalogueSalvage), and the
// damaged file is kept beside as "<file>.broken". That counts as cleared, and
// setAside, when given, says it happened.
bool clearPlaylistCache(int playlistId, const QString &publicId, bool keepEpg, bool *setAside = nullptr);

// Clears favourites and watch history and removes the playlist's connection,
// guide, video, parental-lock and hidden-category settings. The catalogue, the
// guide and the refresh settings stay. The settings go even when the database
// cannot be opened. A file whose favourites or watch history cannot be cleared
// for damage is replaced by a fresh one without them, which counts as cleared.
bool clearPlaylistSettings(int playlistId, const QString &publicId);

// The same two, with the catalogue's part run where the window's changes to
// the file wait (storage::CatalogueWriter), after those made before: emptying
// a large catalogue takes seconds that the window does not wait for. The
// settings go at once, on the calling thread. The future answers as the
// functions above do.
struct CacheCleared {
    bool cleared = false;
    // The file was damaged: a fresh one took its place with what could be
    // read of it, and the damaged one was kept aside as "<file>.broken".
    bool setAside = false;
    // Of a damaged file, what could not be read whole: some or all of it is
    // gone. The playlist's state is what it remembered (the last tab and
    // categories, the guide's status).
    bool favouritesLost = false;
    bool watchProgressLost = false;
    bool playlistStateLost = false;
};
QFuture<CacheCleared> clearPlaylistCacheLater(int playlistId, const QString &publicId, bool keepEpg);
QFuture<bool> clearPlaylistSettingsLater(int playlistId, const QString &publicId);

} // namespace app
