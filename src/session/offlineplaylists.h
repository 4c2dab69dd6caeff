#pragma once

#include <QList>
#include <QString>

#include "account/apiclient.h"

// The account's playlist list kept on disk, so that the dashboard can show the
// playlists and the session can open their cached catalogues while the account
// service cannot be reached. The file holds provider URLs and lock passwords:
// it is written atomically and readable by its owner only.
namespace app {

// The file's full path; creates the application data folder when missing.
QString offlinePlaylistsPath();
bool hasOfflinePlaylists();
// Replaces the file with the list; false when it could not be written, and then
// the previous file stays as it was.
bool saveOfflinePlaylists(const QList<ApiClient::Playlist> &playlists);
// The saved list; empty when the file is missing or cannot be read. Never fails
// on bad content: unreadable values take their defaults. A file that is not a
// list at all is moved aside (kept beside as "<file>.broken") with a warning in
// the log, and unreadable, when given, says so.
QList<ApiClient::Playlist> loadOfflinePlaylists(bool *unreadable = nullptr);
void removeOfflinePlaylists();

} // namespace app
