#pragma once

#include <QObject>

#include "records/accountplaylist.h"
#include "xtreamcodes/client.h"

// The provider client of an account playlist: the one reading of a playlist's
// URL into a client, shared by the dashboard's account check and the session.
namespace xtreamcodes {

// From the playlist's URL: its scheme and host as the server, its port when it
// names one above 0 (else none), the "username" and "password" query items
// fully decoded (empty when absent; credentials in the path are not read); the
// playlist's public identifier; the default parse options and script paths.
// Callers check the URL and the credentials themselves.
Client::Config clientConfigFor(const AccountPlaylist &playlist);

// A client with that configuration.
Client *clientFor(const AccountPlaylist &playlist, QObject *parent);

} // namespace xtreamcodes
