#pragma once

#include <QString>
#include <QStringList>

class QLayout;
class QNetworkReply;

// Short texts the interface shows for technical values.
namespace human {

QString bytes(qint64 bytes);
QString duration(qint64 seconds);
QString redactCredentials(const QString &text);
QString httpStatusMessage(int status);
QString networkErrorMessage(const QNetworkReply *reply);
void clearLayout(QLayout *layout);
QString joinNonEmpty(const QStringList &texts, const QString &separator);

} // namespace human
