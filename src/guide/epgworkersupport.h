#pragma once

// Internal to the guide worker's sources.

#include <QByteArray>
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
} // namespace keys

// The encodings the guide request offers; the body processing inflates both.
inline constexpr char kAcceptEncoding[] = "gzip, deflate";

// The reply's error text (or the reason its download limits ended it) with every
// form of its URL replaced by the sanitised one and credential query values
// masked, so that it may be logged, stored and shown.
QString replyErrorText(const QNetworkReply *reply);

} // namespace guide::epgworker
