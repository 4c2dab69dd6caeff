#pragma once

#include <QByteArray>
#include <QFuture>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include "net/requestoptions.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

// The value of HttpClient::fetch.
struct Response {
    QByteArray body;
    int status = 0;
    qint64 durationMs = 0;
    QUrl url;
};

// Applies options to request in place (User-Agent only when the request has none,
// transfer time-out when > 0, redirect policy, TLS verification off when asked,
// download limits) and returns a copy of it.
QNetworkRequest applyRequestOptions(QNetworkRequest &request, const RequestOptions &options);
QNetworkRequest makeRequest(const QUrl &url, const RequestOptions &options);

// One client, and one network access manager, per thread, created on the thread's
// first request and deleted when the thread ends. Replies belong to the manager;
// callers connect to finished and deleteLater each reply. The manager enforces the
// download limits that makeRequest puts on a request.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    static HttpClient *instance();
    QNetworkAccessManager *manager() const;

    QNetworkReply *get(const QUrl &url, const RequestOptions &options);
    QNetworkReply *post(const QUrl &url, const QByteArray &body, const QByteArray &contentType,
                        const RequestOptions &options);
    // A logged GET answering a Response on status 200, or failing with the reason.
    QFuture<Response> fetch(const QUrl &url, const RequestOptions &options);

private:
    QNetworkAccessManager *m_manager = nullptr;
};

} // namespace net
