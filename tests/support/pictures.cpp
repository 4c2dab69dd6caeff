/*
 * Encodes images in memory and answers them from a local HTTP server. start() comes first, because
 * base(), serve() and requestsFor() reach through the pointer it fills. After stop() that pointer
 * is null again, so addresses and request counts have to be read before it.
 */
#include "support/pictures.h"

#include <QBuffer>
#include <QUrl>

#include "imagecache/service.h"

namespace testsupport {

QByteArray encodedImage(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngOf(const QColor &colour, QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(colour);
    return encodedImage(image, "PNG");
}

bool PictureServer::start()
{
    server = std::make_unique<LocalHttpServer>();
    if (!server->listen())
        return false;
    server->routePrefix("GET", QStringLiteral("/missing/"),
                        [](const HttpRequest &) { return HttpResponse::text("gone", "text/plain", 404); });
    server->routePrefix("GET", QStringLiteral("/junk/"),
                        [](const HttpRequest &) { return HttpResponse::text("certainly not a picture", "image/png"); });
    server->routePrefix("GET", QStringLiteral("/silent/"), [](const HttpRequest &) {
        HttpResponse silent;
        silent.neverAnswer = true;
        return silent;
    });
    return true;
}

void PictureServer::stop()
{
    imagecache::Service::instance()->cancelAll();
    server.reset();
}

QString PictureServer::base() const
{
    // The root URL ends in a slash; it is cut because url() appends paths that bring their own, so
    // "/a.png" does not end up behind a double slash.
    return server->url(QStringLiteral("/")).toString().chopped(1);
}

QString PictureServer::url(const QString &path) const
{
    return base() + path;
}

QString PictureServer::serve(const QString &path, const QByteArray &png, int delayMs) const
{
    HttpResponse response = HttpResponse::text(png, "image/png");
    response.delayMs = delayMs;
    server->route("GET", path, response);
    return url(path);
}

int PictureServer::requestsFor(const QString &pathOrUrl) const
{
    // QUrl leaves a bare path as it is and reduces a full URL to its path, so both spellings count
    // the same requests.
    return int(server->requests(QUrl(pathOrUrl).path()).size());
}

} // namespace testsupport
