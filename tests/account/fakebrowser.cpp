/*
 * Plays the browser's side of a sign-in: with follow set, open() loads either the URL itself or
 * the redirect a provider would send, then records the page when the reply finishes.
 */
#include "fakebrowser.h"

#include <QNetworkReply>
#include <QUrlQuery>

void FakeBrowser::open(const QUrl &url)
{
    BrowserCatcher::open(url);
    if (!follow)
        return;
    const QUrlQuery consent(url);
    QUrl target = url;
    if (consent.hasQueryItem(QStringLiteral("redirect_uri"))) {
        target = QUrl(consent.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery back;
        if (error.isEmpty()) {
            back.addQueryItem(QStringLiteral("code"), code);
        } else {
            back.addQueryItem(QStringLiteral("error"), error);
            if (!errorDescription.isEmpty())
                back.addQueryItem(QStringLiteral("error_description"), errorDescription);
        }
        // The state goes back with an error as well as with a code, so the flow can match either
        // answer.
        back.addQueryItem(QStringLiteral("state"), consent.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
        target.setQuery(back);
    }
    QNetworkReply *reply = m_manager.get(QNetworkRequest(target));
    // Failed loads also emit finished, so they count as pages too.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        lastPage = reply->readAll();
        ++pagesLoaded;
        reply->deleteLater();
    });
}
