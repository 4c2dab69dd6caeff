#pragma once

// STAND-IN: the multi-screen window is built with the player's windows. This
// keeps only the two static calls the playlist page makes and their answers
// (no window is shown); the real class replaces this file when it lands.

#include <QString>
#include <QStringList>

namespace player {

// A stream handed to the multi-screen window.
struct MultiScreenRequest {
    QString url;
    QString name;
    QString playlistName;
    QString settingsScope;
    QStringList mediaOptions;
};

class MultiScreenWindow {
public:
    static constexpr int kMaxTiles = 4;

    // 0 added, 1 a stream of that name is already there, 2 full.
    static int addStream(const MultiScreenRequest &request);
    // Tiles of the existing window, 0 when there is none.
    static int streamCount();
    // Closes the window and its tiles.
    static void closeAll();
    // The window's own entries: show it (nothing to show yet) and shut it down.
    static void showInstance() {}
    static void shutdown() { closeAll(); }
};

} // namespace player
