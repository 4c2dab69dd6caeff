#pragma once

#include <cstdarg>
#include <functional>
#include <mutex>

#include <QList>
#include <QString>
#include <QStringList>

#include "logger/knowncredentials.h"

namespace player {

// libVLC's printf-style message as text: at most 1023 bytes of it, decoded as UTF-8 and
// trimmed.
QString formatVlcLogMessage(const char *format, va_list args);

// Writes one line of libVLC's log into the program's log: up to libVLC's notice level as
// information, above it as a warning.
void writeVlcLogLine(int level, const QString &line);

// libVLC repeats some complaints many times a second (a missing audio device, pictures
// too late), which would bury everything else in the log; several such messages often
// take turns (the audio output's retry writes five different lines each time). A line
// seen again within a short window of its last sighting belongs to the same run,
// whatever came between: the first is written, its count follows as
// "<line> repeated N times" after the 10th, 100th, 1000th... repeat and once the run
// ends (nothing of it for the window's length, or flush), so the log grows with the
// logarithm of a run, never with its length. Any thread may write.
class VlcLogRepeats {
public:
    using Writer = void (*)(int level, const QString &line);
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kWindowMs = 10000;

    // Without a clock the monotonic clock of the process is used.
    explicit VlcLogRepeats(Writer writer = &writeVlcLogLine, Clock clock = {});

    void write(int level, const QString &line);
    // Ends every run in progress and writes the counts not written yet.
    void flush();

private:
    struct Run {
        int level = 0;
        QString line;
        qint64 lastSeenMs = 0;
        qint64 repeats = 0;
        qint64 countedRepeats = 0;
        qint64 nextCount = 10;
    };

    void writeCount(Run &run);
    void endRunsBefore(qint64 nowMs);

    std::mutex m_mutex;
    Writer m_writer;
    Clock m_clock;
    // The runs seen within the window, oldest sighting first.
    QList<Run> m_runs;
};

// The way from libVLC's log callback into the program's log: masks what could name
// the provider's account (the credentials of the streams it was told about wherever
// they stand, since libVLC also names a stream without its scheme, by its request path
// or in quotes, then URLs through the program's sanitiser), formats the line and
// collapses repeats. Any thread may forward.
class VlcLogForwarder {
public:
    explicit VlcLogForwarder(VlcLogRepeats::Writer writer = &writeVlcLogLine, VlcLogRepeats::Clock clock = {});

    // The stream about to play: its credentials are masked in every line from now on
    // (those of the streams before stay masked too, as libVLC may still be closing them).
    void setStreamUrl(const QString &url) { m_credentials.addStreamUrl(url); }
    void forward(int level, const QString &module, const QString &message);
    void flush() { m_repeats.flush(); }

private:
    logger::KnownCredentials m_credentials;
    VlcLogRepeats m_repeats;
};

} // namespace player
