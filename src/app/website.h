#pragma once

#include <QString>
#include <QUrl>

namespace app {

// A page of the account service's web site, opened in the system browser: the
// site's root for an empty path, otherwise the path (with its leading "/") on it.
QUrl websiteUrl(const QString &path = QString());

} // namespace app
