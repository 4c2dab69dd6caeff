/*
 * Remembers the credentials found in stream URLs and replaces them with asterisks in log lines.
 * Adding a URL and redacting a line share one list under the mutex, while the masking itself works
 * on a copy and needs no lock. Known credentials are masked before the URL sanitiser sees the
 * line.
 */
#include "logger/knowncredentials.h"

#include <algorithm>

#include <QUrl>

#include "logger/logger.h"

namespace logger {

void KnownCredentials::addStreamUrl(const QString &url)
{
    const QStringList found = urlCredentials(QUrl(url, QUrl::TolerantMode));
    if (found.isEmpty())
        return;
    const std::lock_guard lock(m_mutex);
    // Taken out first, so a stream opened again moves to the front without duplicates that would
    // push others past the limit.
    for (const QString &credential : found)
        m_credentials.removeAll(credential);
    m_credentials = found + m_credentials;
    if (m_credentials.size() > kMaxCredentials)
        m_credentials.resize(kMaxCredentials);
}

QString KnownCredentials::redact(const QString &line) const
{
    QStringList credentials;
    {
        const std::lock_guard lock(m_mutex);
        credentials = m_credentials;
    }
    return redactUrlsInText(mask(line, credentials));
}

QString KnownCredentials::mask(const QString &text, const QStringList &credentials)
{
    static const QString stars = QStringLiteral("***");
    QStringList ordered = credentials;
    // If "ab" went before "ab-cd", the longer one would be left as "***-cd".
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString masked = text;
    for (const QString &credential : std::as_const(ordered)) {
        if (credential.isEmpty())
            continue;
        // An edge that is itself punctuation needs no word boundary beside it.
        const bool wordStart = credential.front().isLetterOrNumber();
        const bool wordEnd = credential.back().isLetterOrNumber();
        QString out;
        qsizetype from = 0;
        qsizetype at = 0;
        while ((at = masked.indexOf(credential, at, Qt::CaseInsensitive)) >= 0) {
            const qsizetype end = at + credential.size();
            const bool joinedBefore = wordStart && at > 0 && masked.at(at - 1).isLetterOrNumber();
            const bool joinedAfter = wordEnd && end < masked.size() && masked.at(end).isLetterOrNumber();
            // One step on, not past the match, since a valid one may overlap it: "a-a" in "ba-a-a"
            // is refused at 1 and masked at 3.
            if (joinedBefore || joinedAfter) {
                ++at;
                continue;
            }
            out += QStringView(masked).mid(from, at - from);
            out += stars;
            from = at = end;
        }
        if (from > 0) {
            out += QStringView(masked).mid(from);
            masked = out;
        }
    }
    return masked;
}

} // namespace logger
