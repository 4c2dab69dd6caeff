#include "player/engine/vlclogtext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <vlc/vlc.h>

#include <QUrl>

#include "logger/logger.h"

namespace player {

namespace {

constexpr int kMessageBufferBytes = 1024;
// libVLC's notice level; messages above it are warnings and errors.
constexpr int kVlcNoticeLevel = LIBVLC_NOTICE;
constexpr qint64 kFirstCount = 10;
// Runs followed at once; a line beyond them ends the run seen longest ago.
constexpr qsizetype kMaxRuns = 64;
// Credentials of the latest streams kept for masking.
constexpr qsizetype kMaxCredentials = 32;

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
           || c == QChar(0x2029);
}

// libVLC writes some messages over several lines (a sound device that cannot be
// used names the reason on the next one). The log holds one record per line, so
// each line break, with the blanks around it, becomes one space.
QString joinLines(const QString &message)
{
    if (std::none_of(message.cbegin(), message.cend(), isLineBreak))
        return message;
    QString joined;
    joined.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (!isLineBreak(message.at(i))) {
            joined += message.at(i);
            continue;
        }
        while (!joined.isEmpty() && joined.back().isSpace())
            joined.chop(1);
        while (i + 1 < message.size() && message.at(i + 1).isSpace())
            ++i;
        if (!joined.isEmpty() && i + 1 < message.size())
            joined += u' ';
    }
    return joined;
}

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

VlcLogRepeats::VlcLogRepeats(Writer writer, Clock clock)
    : m_writer(writer)
    , m_clock(std::move(clock))
{
    if (!m_clock) {
        m_clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

void VlcLogRepeats::write(int level, const QString &line)
{
    // The lines are written under the lock, so they keep the order of the messages.
    const std::lock_guard lock(m_mutex);
    const qint64 nowMs = m_clock();
    endRunsBefore(nowMs - kWindowMs);
    if (!line.isEmpty()) {
        for (qsizetype i = 0; i < m_runs.size(); ++i) {
            Run &run = m_runs[i];
            if (run.level != level || run.line != line)
                continue;
            ++run.repeats;
            run.lastSeenMs = nowMs;
            if (run.repeats == run.nextCount) {
                writeCount(run);
                run.nextCount *= 10;
            }
            m_runs.move(i, m_runs.size() - 1);
            return;
        }
    }
    // A burst of ever different lines (each with its own numbers) must not grow the
    // list without end: the run seen longest ago ends early.
    if (m_runs.size() >= kMaxRuns) {
        writeCount(m_runs.first());
        m_runs.removeFirst();
    }
    if (!line.isEmpty())
        m_runs.append(Run{level, line, nowMs, 0, 0, kFirstCount});
    m_writer(level, line);
}

void VlcLogRepeats::flush()
{
    const std::lock_guard lock(m_mutex);
    for (Run &run : m_runs)
        writeCount(run);
    m_runs.clear();
}

void VlcLogRepeats::endRunsBefore(qint64 limitMs)
{
    while (!m_runs.isEmpty() && m_runs.first().lastSeenMs < limitMs) {
        writeCount(m_runs.first());
        m_runs.removeFirst();
    }
}

void VlcLogRepeats::writeCount(Run &run)
{
    if (run.repeats == run.countedRepeats)
        return;
    // One repeat reads best as the line itself.
    if (run.repeats == 1)
        m_writer(run.level, run.line);
    else
        m_writer(run.level, QStringLiteral("%1 repeated %2 times").arg(run.line).arg(run.repeats));
    run.countedRepeats = run.repeats;
}

VlcLogForwarder::VlcLogForwarder(VlcLogRepeats::Writer writer, VlcLogRepeats::Clock clock)
    : m_repeats(writer, std::move(clock))
{
}

void VlcLogForwarder::setStreamUrl(const QString &url)
{
    const QStringList found = logger::urlCredentials(QUrl(url, QUrl::TolerantMode));
    if (found.isEmpty())
        return;
    const std::lock_guard lock(m_mutex);
    for (const QString &credential : found)
        m_credentials.removeAll(credential);
    m_credentials = found + m_credentials;
    if (m_credentials.size() > kMaxCredentials)
        m_credentials.resize(kMaxCredentials);
}

void VlcLogForwarder::forward(int level, const QString &module, const QString &message)
{
    QStringList credentials;
    {
        const std::lock_guard lock(m_mutex);
        credentials = m_credentials;
    }
    // URLs first, through the one sanitiser; then what it cannot recognise as part of
    // a URL ("location='host:8080/U/P/1.ts'", a request line, a file name).
    const QString masked = maskCredentials(logger::redactUrlsInText(joinLines(message)), credentials);
    m_repeats.write(level,
                    QStringLiteral("vlc lvl=%1 module=%2 msg=\"%3\"").arg(QString::number(level), module, masked));
}

QString VlcLogForwarder::maskCredentials(const QString &message, const QStringList &credentials)
{
    static const QString mask = QStringLiteral("***");
    // Longest first, so a credential holding another one is masked whole.
    QStringList ordered = credentials;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString text = message;
    for (const QString &credential : std::as_const(ordered)) {
        if (credential.isEmpty())
            continue;
        const bool wordStart = credential.front().isLetterOrNumber();
        const bool wordEnd = credential.back().isLetterOrNumber();
        QString out;
        qsizetype from = 0;
        qsizetype at = 0;
        while ((at = text.indexOf(credential, at, Qt::CaseInsensitive)) >= 0) {
            const qsizetype end = at + credential.size();
            const bool joinedBefore = wordStart && at > 0 && text.at(at - 1).isLetterOrNumber();
            const bool joinedAfter = wordEnd && end < text.size() && text.at(end).isLetterOrNumber();
            if (joinedBefore || joinedAfter) {
                ++at;
                continue;
            }
            out += QStringView(text).mid(from, at - from);
            out += mask;
            from = at = end;
        }
        if (from > 0) {
            out += QStringView(text).mid(from);
            text = out;
        }
    }
    return text;
}

} // namespace player
