#pragma once

#include <mutex>

#include <QString>
#include <QStringList>

namespace logger {

// The credentials of the streams a media engine (libVLC, FFmpeg) was handed, masked
// wherever they stand in the lines it logs. An engine names a stream in pieces and in
// quotes that no URL pattern reads whole ("MRL 'http://host/live/U/P/1.ts'", a request
// line, "location='host/U/P/1.ts'"), and a credential holding a quote, a space or a
// bracket would end such a URL inside itself, leaving its rest unmasked. So the known
// credentials go first, as whole words, and then every URL of the line passes the one
// sanitiser (redactUrlsInText). Nothing here writes a credential anywhere. Any thread.
class KnownCredentials {
public:
    // Credentials of the latest streams kept.
    static constexpr qsizetype kMaxCredentials = 32;

    // The stream about to be opened: its credentials (urlCredentials) are masked in
    // every line from now on, and those of the streams before stay masked too (an
    // engine may still be closing them), newest first up to kMaxCredentials.
    void addStreamUrl(const QString &url);
    // The line fit for the log.
    QString redact(const QString &line) const;

    // The text with every given credential masked where it stands as a word of its
    // own (not inside a longer word), in any letter case, the longest first so that a
    // credential holding another is masked whole.
    static QString mask(const QString &text, const QStringList &credentials);

private:
    mutable std::mutex m_mutex;
    QStringList m_credentials; // guarded by m_mutex
};

} // namespace logger
