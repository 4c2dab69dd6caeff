#pragma once

#include <QNetworkReply>
#include <QString>
#include <QStringList>

// Short texts the interface shows for technical values.
namespace human {

QString bytes(qint64 bytes);
QString duration(qint64 seconds);
QString redactCredentials(const QString &text);
QString httpStatusMessage(int status);
// A time-out is told with the reply's own transfer time-out: the silence that
// ended it.
QString networkErrorMessage(const QNetworkReply *reply);
// The same sentence from what a reply ended with, for replies gone by now;
// status 0 means no HTTP status arrived, and transferTimeoutMs is the transfer
// time-out the request was sent with (0 or less: none).
QString networkErrorMessage(int status, QNetworkReply::NetworkError error, int transferTimeoutMs);
QString joinNonEmpty(const QStringList &texts, const QString &separator);
// human::clearLayout works on widgets and lives with them, in xui/clearlayout.h.

} // namespace human
