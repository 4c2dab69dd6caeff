#pragma once

#include <memory>

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QUrl>

#include "net/networkthread.h"
#include "xtreamcodes/rawresponse.h"

namespace xtreamcodes {

// The HTTP GETs of one client, sent on the process-wide network thread with the
// playlist's provider-API options (user agent, time-out, size cap, deadline), so
// that the large bodies of a full sync are received and read out there rather
// than on the caller's thread. A future ends with the response (status 200, no
// error), with a RequestError whose message shows the URL masked, or cancelled
// when the fetcher goes before its download finished. Destroying the fetcher
// does not abort downloads.
class HttpFetcher : public QObject {
    Q_OBJECT
public:
    explicit HttpFetcher(QString playlistId, QObject *parent = nullptr);
    ~HttpFetcher() override;

    // onProgress, when set, hears of the reply's bytes as they arrive, on this
    // object's thread (see net::NetworkThread::get). A set rate floor replaces
    // the one of the provider-API options.
    QFuture<RawResponse> fetch(const QUrl &url, net::NetworkThread::ProgressCallback onProgress = {},
                               const net::RateFloor &rateFloor = {});
    // Aborts every running download (each fails its future).
    void abortAll();

private:
    struct Pending {
        net::FetchHandle download;
        std::shared_ptr<QPromise<RawResponse>> promise;
        bool aborted = false;
    };

    // `aborted`: abortAll ended the download.
    void onFetched(const net::FetchResult &result, const QUrl &url, bool aborted, QPromise<RawResponse> &promise);

    QString m_playlistId;
    QList<Pending> m_pending;
};

} // namespace xtreamcodes
