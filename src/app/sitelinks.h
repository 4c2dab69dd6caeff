#pragma once

#include <QString>
#include <QUrl>

namespace app {

// The maker's web site: its home page, or one of its pages by path ("/download").
QUrl websiteUrl(const QString &path = QString());

} // namespace app
