#pragma once

#include <memory>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "support/localhttpserver.h"

// Pictures for tests of what downloads and shows images (posters, logos,
// avatars): encoded bytes, and a server on 127.0.0.1 that answers them.
namespace testsupport {

// The image's bytes in the format ("PNG", "JPEG").
QByteArray encodedImage(const QImage &image, const char *format);
// A PNG of the size, filled with the colour. RGB32 unless told otherwise;
// ARGB32 keeps an alpha channel in the file.
QByteArray pngOf(const QColor &colour, QSize size = QSize(300, 450), QImage::Format format = QImage::Format_RGB32);

// Pictures on 127.0.0.1: routes a test serves, and three fixed kinds of
// trouble: paths under "/missing/" answer 404, under "/junk/" bytes that decode
// to nothing, under "/silent/" never an answer. stop() cancels the image
// cache's downloads before the server goes, so none outlives its server.
struct PictureServer {
    std::unique_ptr<LocalHttpServer> server;

    bool start();
    void stop();
    // The base URL without a trailing slash.
    QString base() const;
    QString url(const QString &path) const;
    // Answers the path with the PNG bytes, after the delay; returns the URL.
    QString serve(const QString &path, const QByteArray &png, int delayMs = 0) const;
    // The requests for a path, or for the path of a URL.
    int requestsFor(const QString &pathOrUrl) const;
};

} // namespace testsupport
