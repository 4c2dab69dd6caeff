#include "player/engine/vlclogtext.h"

#include <cstdio>

#include <vlc/vlc.h>

#include "logger/logger.h"

namespace player {

namespace {

constexpr int kMessageBufferBytes = 1024;
// libVLC's notice level; messages above it are warnings and errors.
constexpr int kVlcNoticeLevel = LIBVLC_NOTICE;
constexpr qint64 kFirstCount = 10;

} // namespace

QString formatVlcLogMessage(const char *format, va_list args)
{
    if (!format)
        return QString();
    char buffer[kMessageBufferBytes];
    buffer[0] = '\0';
    va_list copy;
    va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(buffer, sizeof buffer, format, copy);
#pragma GCC diagnostic pop
    va_end(copy);
    return QString::fromUtf8(buffer).trimmed();
}

void writeVlcLogLine(int level, const QString &line)
{
    if (level <= kVlcNoticeLevel)
        qCInfo(logger::lcPlayer).noquote() << line;
    else
        qCWarning(logger::lcPlayer).noquote() << line;
}

VlcLogRepeats::VlcLogRepeats(Writer writer)
    : m_writer(writer)
{
}

void VlcLogRepeats::write(int level, const QString &line)
{
    // The lines are written under the lock, so they keep the order of the messages.
    const std::lock_guard lock(m_mutex);
    if (level == m_level && line == m_line && !m_line.isEmpty()) {
        ++m_repeats;
        if (m_repeats == m_nextCount) {
            writeCount();
            m_nextCount *= 10;
        }
        return;
    }
    writeCount();
    m_level = level;
    m_line = line;
    m_repeats = 0;
    m_countedRepeats = 0;
    m_nextCount = kFirstCount;
    m_writer(level, line);
}

void VlcLogRepeats::flush()
{
    const std::lock_guard lock(m_mutex);
    writeCount();
    m_line.clear();
    m_repeats = 0;
    m_countedRepeats = 0;
}

void VlcLogRepeats::writeCount()
{
    if (m_repeats == m_countedRepeats)
        return;
    // One repeat reads best as the line itself.
    if (m_repeats == 1)
        m_writer(m_level, m_line);
    else
        m_writer(m_level, QStringLiteral("%1 repeated %2 times").arg(m_line).arg(m_repeats));
    m_countedRepeats = m_repeats;
}

} // namespace player
