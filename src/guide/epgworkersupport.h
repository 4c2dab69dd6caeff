#pragma once

// Internal to the guide worker's sources.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "storage/writefailure.h"

class QNetworkReply;

namespace guide::epgworker {

// The six status keys of the meta table that only the guide worker writes.
namespace keys {
inline QString status()
{
    return QStringLiteral("epg_status");
}
inline QString contentHash()
{
    return QStringLiteral("epg_content_hash");
}
inline QString contentLength()
{
    return QStringLiteral("epg_content_length");
}
inline QString lastUpdatedAt()
{
    return QStringLiteral("epg_last_updated_at");
}
inline QString lastError()
{
    return QStringLiteral("epg_last_error");
}
inline QString sourceSignature()
{
    return QStringLiteral("epg_source_signature");
}
// The SHA-256 of the stored guide's body as it came (compressed), then ":" and
// the content hash it inflated to. A body with the same bytes is known unchanged
// without inflating it; the pair no longer matches once the content hash is
// replaced or cleared.
inline QString wireHash()
{
    return QStringLiteral("epg_wire_hash");
}
// Seconds since the epoch at which a guide was last refused for what it is (too
// large, unreadable, empty of programmes) or, downloaded whole, could not be
// stored (a full disk, a read-only or damaged file); empty after any other
// outcome. Such a guide is not fetched again before the refresh interval has
// passed, since the same document would fail again at the same cost; the
// person's refresh does not wait.
inline QString refusedAt()
{
    return QStringLiteral("epg_refused_at");
}
} // namespace keys

// The stored error of a fetch that a crash or kill cut short; the guide it
// would have replaced is kept. Stored in English, shown translated as every
// stored failure is (guide::failureText).
inline const QString kInterruptedText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("guide::EpgWorker", "The last guide update was interrupted."));

// Why the guide could not be written, in words, as the failure is stored (in
// English, shown translated through guide::failureText); empty when SQLite's
// error named no cause the person can act on.
inline QString unstoredText(storage::WriteFailure::Cause cause)
{
    using Cause = storage::WriteFailure::Cause;
    const char *text = nullptr;
    switch (cause) {
    case Cause::Unknown: break;
    case Cause::DiskFull:
        text = QT_TRANSLATE_NOOP("guide::EpgWorker",
                                 "Could not save the program guide: the disk is full. Free some disk space, then try "
                                 "again.");
        break;
    case Cause::ReadOnly:
        text = QT_TRANSLATE_NOOP("guide::EpgWorker",
                                 "Could not save the program guide: the cache file is read-only. Make the program's "
                                 "data folder writable, then try again.");
        break;
    case Cause::Damaged:
        text = QT_TRANSLATE_NOOP("guide::EpgWorker",
                                 "Could not save the program guide: the local cache for this playlist is damaged. Use "
                                 "Reload cache or Delete cache to start a fresh one.");
        break;
    case Cause::DiskError:
        text = QT_TRANSLATE_NOOP("guide::EpgWorker",
                                 "Could not save the program guide: the disk reported an error. Check the disk, then "
                                 "try again.");
        break;
    case Cause::Busy:
        text = QT_TRANSLATE_NOOP("guide::EpgWorker",
                                 "Could not save the program guide: another task held the cache file for too long.");
        break;
    }
    return text ? QString::fromUtf8(text) : QString();
}

// The encodings the guide request offers; the body processing inflates both.
inline constexpr char kAcceptEncoding[] = "gzip, deflate";

// The reply's error text (or the reason its download limits ended it) with every
// form of its URL replaced by the sanitised one and credential query values
// masked, so that it may be logged, stored and shown.
QString replyErrorText(const QNetworkReply *reply);

} // namespace guide::epgworker
