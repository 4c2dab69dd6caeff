#pragma once

#include <memory>

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QUrl>

#include "xtreamcodes/rawresponse.h"

class QNetworkReply;

namespace xtreamcodes {

// The HTTP GETs of one client, sent through the calling thread's HTTP client
// with the playlist's provider-API options (user agent, time-out, size cap,
// deadline). A future ends with the response (status 200, no error), with a
// RequestError whose message shows the URL masked, or cancelled when the fetcher
// goes before its reply finished. Destroying the fetcher does not abort replies.
class HttpFetcher : public QObject {
    Q_OBJECT
public:
    explicit HttpFetcher(QString playlistId, QObject *parent = nullptr);
    ~HttpFetcher() override;

    QFuture<RawResponse> fetch(const QUrl &url);
    // Aborts every running reply (each fails its future) and forgets them all.
    void abortAll();

private:
    void onReplyFinished(QNetworkReply *reply, const QUrl &url,
                         const std::shared_ptr<QPromise<RawResponse>> &promise, qint64 started);

    QString m_playlistId;
    QList<QPointer<QNetworkReply>> m_replies;
};

} // namespace xtreamcodes
