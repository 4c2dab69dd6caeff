#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace player {

// What a player is asked to play: the stream, how to present it, where to
// resume it and whose video settings apply. Every field a caller leaves
// alone is zero or empty.
struct PlaybackContext {
    // Values of `kind`.
    enum Kind : int {
        Live = 0,
        Movie = 1,
        Episode = 2,
        Timeshift = 3, // a catch-up stream that starts at timeshiftStartUtc
    };

    QString url; // empty: nothing to play; also the stream's key (track delays)
    QString title;
    int kind = Live;
    bool m3uSource = false; // the playlist has no Xtream Codes API
    bool dvrAvailable = false;
    int archiveDays = 0;
    qint64 timeshiftStartUtc = 0;
    // Movies and episodes, and an M3U entry played with autoResume (a film in
    // the list that failed part-way); 0 or less for none.
    double resumePositionSec = 0;
    bool autoResume = false; // seek without asking
    // The length the catalogue gives for a film or an episode, in seconds (0 or
    // less for none): where the stream does not report its own, this decides
    // whether an end came before its time.
    double expectedDurationSec = 0;
    QString settingsScope;    // playlist whose video settings apply
    QStringList mediaOptions; // handed to the engine with the URL
};

} // namespace player

Q_DECLARE_METATYPE(player::PlaybackContext)
