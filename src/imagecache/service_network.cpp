// The network half of the image cache: download slots with a waiting queue, the
// decode-and-store task on the thread pool, and cancelling.

#include "imagecache/service.h"

#include <cmath>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "imagecache/servicelog.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "util/futures.h"
#include "util/workpool.h"

namespace imagecache {

namespace {

constexpr qsizetype kMaxDownloads = 6;
constexpr int kJpegQuality = 85;

// Writes through a save file, so that a crash or a full disk never leaves a
// half-written picture that would later load as garbage.
bool saveImage(const QImage &image, const QString &path, const char *format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

constexpr int kFirstHttpErrorStatus = 400;

// The reason a download failed, in words, fit for the log: the download limits give
// their own; an HTTP error is named by its status, since Qt's text for it quotes the
// whole URL with its user information and query; any other text passes the sanitiser.
QString failureText(const QNetworkReply *reply)
{
    const QString limit = net::limitError(reply);
    if (!limit.isEmpty())
        return limit;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= kFirstHttpErrorStatus)
        return QStringLiteral("HTTP %1").arg(status);
    return logger::redactUrlsInText(reply->errorString());
}

} // namespace

void Service::requestNetwork(const QString &url, Kind kind)
{
    const QString key = cacheKey(url, kind);
    if (m_replies.contains(key) || m_queuedKeys.contains(key))
        return;
    if (m_replies.size() >= kMaxDownloads) {
        detail::traceUrl("queued reason=concurrency-limit url=%1", url);
        m_queuedKeys.insert(key);
        m_queue.append(qMakePair(url, kind));
        return;
    }
    startFetch(url, kind);
}

void Service::startFetch(const QString &url, Kind kind)
{
    detail::traceUrl("fetch started url=%1", url);
    const net::RequestOptions options = net::imageRequestOptions(m_playlistId);
    QNetworkRequest request = net::makeRequest(QUrl(url, QUrl::TolerantMode), options);
    // Some artwork hosts refuse hot-linking by referrer; an empty one passes.
    request.setRawHeader(QByteArrayLiteral("Referer"), QByteArray(""));
    QNetworkReply *reply = net::HttpClient::instance()->manager()->get(request);

    const QString key = cacheKey(url, kind);
    m_replies.insert(key, reply);
    const std::shared_ptr<net::ReceivedBody> received = net::ReceivedBody::attach(reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, received, url, kind, key] { onReplyFinished(reply, *received, url, kind, key); });
}

void Service::onReplyFinished(QNetworkReply *reply, net::ReceivedBody &received, const QString &url, Kind kind,
                              const QString &key)
{
    m_replies.remove(key);
    reply->deleteLater();
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QByteArray body = ok ? received.take(reply) : QByteArray();

    // The freed slot goes to the next waiting download before this one is reported.
    startNextQueued();

    if (!ok) {
        qCWarning(logger::lcNetwork).noquote()
            << QStringLiteral("fetch failed url=%1 error=\"%2\"").arg(detail::loggedUrl(url), failureText(reply));
        emit imageFailed(url);
        return;
    }

    m_pending.insert(key);
    QFuture<QImage> decoded = QtConcurrent::run(
        util::workPool(),
        util::handOver([body, path = diskPath(url, kind), maxHeight = maxDecodedHeight(kind), png = storedAsPng(kind)] {
            return decodeAndStore(body, path, maxHeight, png);
        }));
    util::thenOn(decoded, this, [this, url, key](const QImage &image) { onDecoded(url, key, image); });
}

QImage Service::decodeAndStore(const QByteArray &bytes, const QString &path, int maxHeight, bool storeAsPng)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);

    // Scaling is asked of the reader before decoding, so formats that can decode at
    // a reduced size do. Pictures are never enlarged.
    const QSize size = reader.size();
    if (size.width() >= 0 && size.height() > maxHeight && maxHeight > 0) {
        const double width = double(size.width()) * maxHeight / size.height();
        reader.setScaledSize(QSize(qMax(1, int(std::lround(width))), maxHeight));
    }

    QImage image = reader.read();
    if (image.isNull())
        return image;

    bool saved = false;
    if (storeAsPng) {
        saved = saveImage(image, path, "PNG", -1);
    } else {
        if (image.hasAlphaChannel())
            image = image.convertToFormat(QImage::Format_RGB32);
        saved = saveImage(image, path, "JPEG", kJpegQuality);
    }
    if (!saved)
        qCWarning(logger::lcNetwork).noquote() << QStringLiteral("save failed path=\"%1\"").arg(path);
    return image;
}

void Service::onDecoded(const QString &url, const QString &key, const QImage &image)
{
    m_pending.remove(key);
    if (image.isNull()) {
        qCWarning(logger::lcNetwork).noquote() << QStringLiteral("decode failed url=%1").arg(detail::loggedUrl(url));
        emit imageFailed(url);
        return;
    }
    insertIntoRam(key, image);
    if (detail::traceEnabled())
        detail::trace(QStringLiteral("fetched url=%1 size=%2x%3")
                          .arg(detail::loggedUrl(url))
                          .arg(image.width())
                          .arg(image.height()));
    emit imageReady(url, image);
}

void Service::startNextQueued()
{
    while (!m_queue.isEmpty() && m_replies.size() < kMaxDownloads) {
        const auto [url, kind] = m_queue.takeFirst();
        const QString key = cacheKey(url, kind);
        m_queuedKeys.remove(key);
        if (m_ram.contains(key) || m_replies.contains(key) || m_pending.contains(key))
            continue;
        startFetch(url, kind);
    }
}

void Service::cancelAll()
{
    m_queue.clear();
    m_queuedKeys.clear();
    // Each abort finishes its reply at once, which takes it out of m_replies.
    const QList<QPointer<QNetworkReply>> running = m_replies.values();
    for (QNetworkReply *reply : running) {
        if (reply)
            reply->abort();
    }
}

} // namespace imagecache
