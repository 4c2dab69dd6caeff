/*
 * Joins https, the service domain and a path with its leading slash.
 */
#include "app/sitelinks.h"

#include "logger/logger.h"

namespace app {

QUrl websiteUrl(const QString &path)
{
    return QUrl(QStringLiteral("https://") + QLatin1String(logger::kServiceDomain) + path);
}

} // namespace app
