#pragma once

#include <cstdarg>
#include <mutex>

#include <QString>

namespace player {

// libVLC's printf-style message as text: at most 1023 bytes of it, decoded as UTF-8 and
// trimmed.
QString formatVlcLogMessage(const char *format, va_list args);

// Writes one line of libVLC's log into the program's log: up to libVLC's notice level as
// information, above it as a warning.
void writeVlcLogLine(int level, const QString &line);

// libVLC repeats some complaints many times a second (a missing audio device, pictures
// too late), which would bury everything else in the log. A run of identical
// consecutive lines is written once; its count follows as "<line> repeated N times"
// after the 10th, 100th, 1000th... repeat and when the run ends, so the log grows with
// the logarithm of a run, never with its length. Any thread may write.
class VlcLogRepeats {
public:
    using Writer = void (*)(int level, const QString &line);

    explicit VlcLogRepeats(Writer writer = &writeVlcLogLine);

    void write(int level, const QString &line);
    // Ends the run in progress and writes its count when that is not written yet.
    void flush();

private:
    void writeCount();

    std::mutex m_mutex;
    Writer m_writer;
    int m_level = 0;
    QString m_line;
    qint64 m_repeats = 0;
    qint64 m_countedRepeats = 0;
    qint64 m_nextCount = 10;
};

} // namespace player
