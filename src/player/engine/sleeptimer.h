#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QTimer;

namespace player {

// The one process-wide countdown after which playback stops. It knows nothing
// of players: it counts down, remembers the deadline and formats the time
// left; the pages that play stop their playback on fired(). GUI thread only.
class SleepTimer : public QObject {
    Q_OBJECT

public:
    // The longest countdown: its milliseconds must fit the int interval of a
    // QTimer. Longer durations are shortened to it.
    static constexpr int kMaxMinutes = 35791;

    struct Config {
        // Milliseconds since the epoch; empty means the system clock. Tests
        // pass a clock they set.
        std::function<qint64()> clockMs;
    };

    explicit SleepTimer(QObject *parent = nullptr, Config config = {});

    // Made on first use as a child of the application object.
    static SleepTimer *instance();

    // Starts the countdown, or restarts it from now when one runs; a duration
    // of 0 or less does nothing.
    void arm(int minutes);
    // Ends a running countdown without firing; nothing when none runs.
    void cancel();

    bool isActive() const { return m_active; }
    // Whole seconds to the deadline; 0 when not armed or past it.
    int remainingSeconds() const;
    // Milliseconds since the epoch; 0 when not armed.
    qint64 deadlineMs() const { return m_deadlineMs; }
    // The duration of the last arm (after shortening), kept after it ends.
    int minutes() const { return m_minutes; }

    // The time rounded up to whole minutes: "45m" up to 59 minutes, then
    // "2h 5m", or "3h" on whole hours. Not translated. Negative times read 0m.
    static QString formatRemaining(int seconds);

signals:
    // Armed, re-armed, cancelled or run out.
    void changed();
    // The countdown ran out; the timer is idle again.
    void fired();

private:
    void expire();
    qint64 nowMs() const;

    Config m_config;
    QTimer *m_timer = nullptr;
    qint64 m_deadlineMs = 0;
    int m_minutes = 0;
    bool m_active = false;
};

} // namespace player
