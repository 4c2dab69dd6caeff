/*
 * Downloads one picture and reports it to a callback, either decoded or with the reason there is
 * none. The request takes its limits from the options, the reply is guarded and its body gathered
 * as it arrives, and the finished handler turns either outcome into an AvatarPhoto. The caller
 * gets the reply itself at once, ahead of the callback.
 */
#include "xui/avatarfetch.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "net/httpclient.h"
#include "net/replyguard.h"

namespace xui {

namespace {

// Qt's allocation limit stays as it is: it is what refuses a picture whose
// header claims dimensions that would need gigabytes.
QImage decode(const QByteArray &body)
{
    QBuffer buffer;
    buffer.setData(body);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

net::RequestOptions avatarRequestOptions()
{
    net::RequestOptions options = net::appRequestOptions();
    options.maxBodyBytes = net::kImagesMaxBodyBytes;
    options.deadlineMs = net::kImagesDeadlineMs;
    return options;
}

QNetworkReply *fetchAvatarImage(QNetworkAccessManager *manager, const QString &url, QObject *context,
                                std::function<void(const AvatarPhoto &photo)> done, const net::RequestOptions &options)
{
    if (!manager || !context)
        return nullptr;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    net::applyRequestOptions(request, options);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setRawHeader(QByteArrayLiteral("Referer"), QByteArray(""));

    QNetworkReply *reply = manager->get(request);
    net::guardReply(reply);
    const std::shared_ptr<net::ReceivedBody> received = net::ReceivedBody::attach(reply);
    // deleteLater() waits for the event loop, so a handler run directly by the same finished
    // signal can still read the reply.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // The captured pointer keeps the received body alive until the handler has taken it.
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, received, done = std::move(done)] {
        AvatarPhoto photo;
        if (reply->error() != QNetworkReply::NoError) {
            const QString limit = net::limitError(reply);
            photo.error = limit.isEmpty() ? reply->errorString() : limit;
        } else {
            photo.image = decode(received->take(reply));
            // An empty body without a network error also counts as a failed decode, and the error
            // text stays empty.
            photo.decodeFailed = photo.image.isNull();
        }
        if (done)
            done(photo);
    });
    return reply;
}

} // namespace xui
