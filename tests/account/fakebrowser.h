#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include "support/browsercatcher.h"

// The system browser for sign-in tests: takes every URL the program opens through
// QDesktopServices (http and https) and, when asked, plays the person's part. A
// consent URL that names a "redirect_uri" is answered by the identity provider's
// redirect to it (with the code, or an error, and the state it was given); any other
// URL is fetched as it is, redirects included, like a browser would. The page the
// loopback listener answers lands in lastPage.
class FakeBrowser : public testsupport::BrowserCatcher {
    Q_OBJECT
public:
    bool follow = false;
    // What the identity provider puts in the redirect.
    QString code = QStringLiteral("provider-code-1");
    QString error;
    QString errorDescription;
    QByteArray lastPage;
    int pagesLoaded = 0;

public slots:
    void open(const QUrl &url) override;

private:
    QNetworkAccessManager m_manager;
};
