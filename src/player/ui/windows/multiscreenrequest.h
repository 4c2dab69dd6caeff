#pragma once

#include <QString>
#include <QStringList>

namespace player {

// A live stream handed to the multi-screen window; copied into its tile.
struct MultiScreenRequest {
    QString url;           // the channel's stream URL, as the playlist session built it
    QString name;          // the channel's display name
    QString playlistName;  // shown as the player's badge
    QString settingsScope; // the playlist whose video settings apply
    QStringList mediaOptions;
};

} // namespace player
