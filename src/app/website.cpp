/*
 * Builds an https URL from the logger's domain constant and a path beginning with "/".
 */
#include "app/website.h"

#include "logger/logger.h"

namespace app {

QUrl websiteUrl(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QLatin1String(logger::kServiceDomain));
    url.setPath(path.isEmpty() ? QStringLiteral("/") : path);
    return url;
}

} // namespace app
