#pragma once

// Internal to the guide worker's sources.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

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
// large, unreadable, empty of programmes); empty after any other outcome. Such a
// guide is not fetched again before the refresh interval has passed, since the
// same document would be refused again at the same cost.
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

// The encodings the guide request offers; the body processing inflates both.
inline constexpr char kAcceptEncoding[] = "gzip, deflate";

// The reply's error text (or the reason its download limits ended it) with every
// form of its URL replaced by the sanitised one and credential query values
// masked, so that it may be logged, stored and shown.
QString replyErrorText(const QNetworkReply *reply);

} // namespace guide::epgworker
