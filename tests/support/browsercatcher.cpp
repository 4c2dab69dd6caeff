/*
 * Registers one slot as the QDesktopServices handler for http and https, and keeps the URLs it
 * receives.
 */
#include "support/browsercatcher.h"

#include <QDesktopServices>

namespace testsupport {

BrowserCatcher::BrowserCatcher()
{
    // Qt finds the slot by this name at run time, so renaming it would not fail to compile.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

BrowserCatcher::~BrowserCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserCatcher::open(const QUrl &url)
{
    m_opened.append(url);
}

} // namespace testsupport
