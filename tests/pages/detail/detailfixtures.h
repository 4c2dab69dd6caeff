#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include "imagecache/service.h"
#include "support/localhttpserver.h"
#include "support/pictures.h"
#include "support/waitbounds.h"
#include "xtreamcodes/mapping/parsecontext.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

// What the detail tests share: provider replies from the fixtures folder,
// mapped by the program's own mappers, and solid-coloured pictures served by a
// local server, whose colour tells which picture a label shows.
namespace detailtest {

// The fixture's JSON object; "{{server}}" in it becomes the server's base URL.
inline QJsonObject fixtureObject(const QString &name, const QString &server = QString())
{
    QFile file(QStringLiteral(OMBRIX_DETAIL_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    QByteArray json = file.readAll();
    json.replace("{{server}}", server.toUtf8());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(error.errorString()));
    return document.object();
}

inline xtreamcodes::VodInfo vodInfo(const QString &name, const QString &server = QString())
{
    xtreamcodes::ParseContext context;
    return xtreamcodes::mapVodInfo(fixtureObject(name, server), context, QStringLiteral("$"));
}

inline xtreamcodes::SeriesInfo seriesInfo(const QString &name, const QString &server = QString())
{
    xtreamcodes::ParseContext context;
    return xtreamcodes::mapSeriesInfo(fixtureObject(name, server), context, QStringLiteral("$"));
}

inline xtreamcodes::SeriesInfo seriesInfoJson(const QByteArray &json)
{
    xtreamcodes::ParseContext context;
    return xtreamcodes::mapSeriesInfo(QJsonDocument::fromJson(json).object(), context, QStringLiteral("$"));
}

inline xtreamcodes::VodInfo vodInfoJson(const QByteArray &json)
{
    xtreamcodes::ParseContext context;
    return xtreamcodes::mapVodInfo(QJsonDocument::fromJson(json).object(), context, QStringLiteral("$"));
}

// One episode object of a provider's reply, mapped as part of a series.
inline xtreamcodes::Episode episode(const QByteArray &object)
{
    const xtreamcodes::SeriesInfo info =
        seriesInfoJson(QByteArrayLiteral("{\"info\": {}, \"episodes\": {\"1\": [") + object + "]}}");
    return info.episodes->value(QStringLiteral("1")).value(0);
}

using testsupport::pngOf;

// A poster whose halves differ, so that grabs show a picture, not a swatch.
inline QByteArray posterPng(const QColor &top, const QColor &bottom, QSize size = QSize(300, 450))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const double t = double(y) / size.height();
        const QColor colour = QColor::fromRgbF(float(top.redF() * (1 - t) + bottom.redF() * t),
                                               float(top.greenF() * (1 - t) + bottom.greenF() * t),
                                               float(top.blueF() * (1 - t) + bottom.blueF() * t));
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colour);
    }
    return testsupport::encodedImage(image, "PNG");
}

inline void servePng(testsupport::LocalHttpServer &server, const QString &path, const QByteArray &png, int delayMs = 0)
{
    testsupport::HttpResponse response = testsupport::HttpResponse::text(png, "image/png");
    response.delayMs = delayMs;
    server.route("GET", path, response);
}

inline void serveSilence(testsupport::LocalHttpServer &server, const QString &path)
{
    testsupport::HttpResponse silent;
    silent.neverAnswer = true;
    server.route("GET", path, silent);
}

// The colour at the centre of the label's picture.
inline QColor centreColour(const QLabel *label)
{
    const QImage image = label->pixmap().toImage();
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Lets layouts, deferred updates and queued answers run.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// How many lines the text wraps into at the width, as the panels wrap it.
inline int lineCount(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The local server the pictures come from, for one test class.
struct PictureServer : testsupport::PictureServer {
    // Puts a poster into the memory cache, as the grid had loaded it before.
    void cachePoster(const QString &path, const QColor &colour) const
    {
        serve(path, pngOf(colour));
        imagecache::Service::instance()->fetch(url(path), imagecache::Kind::Poster);
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()->cachedImage(url(path), imagecache::Kind::Poster).isNull(),
            testsupport::workWaitMs());
    }
};

} // namespace detailtest
