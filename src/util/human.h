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
QString networkErrorMessage(const QNetworkReply *reply);
// The same sentence from what a reply ended with, for replies gone by now;
// status 0 means no HTTP status arrived.
QString networkErrorMessage(int status, QNetworkReply::NetworkError error);
QString joinNonEmpty(const QStringList &texts, const QString &separator);
// human::clearLayout works on widgets and lives with them, in xui/clearlayout.h.

} // namespace human
