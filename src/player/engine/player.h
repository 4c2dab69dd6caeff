#pragma once

// STAND-IN, construct only: the player widget is built on its own branch. This
// holds only what the playlist page names (the playback record, the state
// signal, warm-up and play); the real class replaces this file when it lands.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace player {

// What to play.
struct PlaybackContext {
    QString url;
    QString title;
    int kind = 0; // 0 live, 1 movie, 2 episode, 3 time-shift
    bool m3uSource = false;
    bool dvrAvailable = false;
    int archiveDays = 0;
    qint64 timeshiftStartUtc = 0;
    double resumePositionSec = 0;
    bool autoResume = false;
    QString settingsScope;
    QStringList mediaOptions;
};

class Player : public QWidget {
    Q_OBJECT

public:
    enum class PlaybackState { Idle, Connecting, Playing, Paused, Buffering, Stopped, Ended, Error };
    Q_ENUM(PlaybackState)

    explicit Player(QWidget *parent = nullptr);

    void warmup();
    void play(const PlaybackContext &context);
    void stop();

signals:
    void playbackStateChanged(player::Player::PlaybackState state);
};

} // namespace player

Q_DECLARE_METATYPE(player::PlaybackContext)
