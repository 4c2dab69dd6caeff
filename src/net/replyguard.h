#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

class QNetworkReply;

// Download limits on a reply: the size cap and the overall deadline that the
// request options put on its request (as the two attributes below). The per-thread
// client's manager guards every reply it creates; code that sends through a
// manager of its own calls guardReply right after sending, before connecting.
namespace net {

// qint64 values; absent or 0 or less: no limit.
inline constexpr auto kMaxBodyBytesAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b1);
inline constexpr auto kDeadlineMsAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 0x0b2);

// Going over the cap ends the reply with QNetworkReply::UnknownContentError, the
// deadline with QNetworkReply::TimeoutError; errorString() and limitError() then
// give the reason in words, and the body is not delivered.
void guardReply(QNetworkReply *reply);
// The reason a guarded reply was ended by its limits; empty when it was not.
QString limitError(const QNetworkReply *reply);

// The rest of the reply's body in an array of exactly its size. readAll()
// grows its array to the next power of two, which for a large catalogue or
// guide keeps up to as much again alive for as long as the body lives.
QByteArray readWholeBody(QNetworkReply *reply);

} // namespace net
