#pragma once

#include <memory>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThreadPool>
#include <QCoreApplication>

#include "imagecache/service.h"
#include "support/localhttpserver.h"
#include "support/pictures.h"
#include "util/workpool.h"

// What the image cache tests share: pictures in memory, a capture of the cache's
// log lines, waiting for the thread pool's work to come home, and a service with
// a server to download from.
namespace imagetest {

// A picture of the given size and format; with alpha, its left half is fully
// transparent and its right half opaque.
inline QImage picture(QSize size, bool alpha = false)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    if (alpha) {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixelColor(x, y, QColor(0, 0, 0, 0));
    }
    return image;
}

using testsupport::encodedImage;

inline QByteArray png(QSize size, bool alpha = false)
{
    return encodedImage(picture(size, alpha), "PNG");
}

inline QByteArray jpeg(QSize size)
{
    return encodedImage(picture(size), "JPEG");
}

// Trace lines need the backend trace switch, which is read once per process.
inline void enableBackendTrace()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings settings;
    settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
}

inline QString diskRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

// Lets pool tasks finish and their queued completions run, until nothing moves.
inline void settle()
{
    for (int round = 0; round < 5; ++round) {
        util::workPool()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Records the lines of the "network" category while it exists; other messages
// pass on to the test's own handler.
class NetworkLog {
public:
    NetworkLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&NetworkLog::handle);
    }
    ~NetworkLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    NetworkLog(const NetworkLog &) = delete;
    NetworkLog &operator=(const NetworkLog &) = delete;

    QStringList lines(const QString &fragment = QString()) const
    {
        QMutexLocker lock(&m_mutex);
        return fragment.isEmpty() ? m_lines : m_lines.filter(fragment);
    }
    int count(const QString &fragment) const { return int(lines(fragment).size()); }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        NetworkLog *self = s_current;
        if (self && qstrcmp(context.category, "network") == 0) {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines.append(text);
            return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, text);
    }

    static inline NetworkLog *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// One service, a server for it and the log, made afresh for every test function.
struct Rig {
    std::unique_ptr<NetworkLog> log;
    std::unique_ptr<testsupport::LocalHttpServer> server;
    std::unique_ptr<imagecache::Service> service;

    bool start()
    {
        log = std::make_unique<NetworkLog>();
        server = std::make_unique<testsupport::LocalHttpServer>();
        service = std::make_unique<imagecache::Service>();
        return server->listen();
    }

    void stop()
    {
        if (service)
            service->cancelAll();
        service.reset();
        settle();
        server.reset();
        QDir(diskRoot()).removeRecursively();
        log.reset();
    }

    QString url(const QString &path) const { return server->url(path).toString(); }

    // Requests below prefix get no answer at all.
    void hangUnder(const QString &prefix)
    {
        testsupport::HttpResponse silent;
        silent.neverAnswer = true;
        server->routePrefix("GET", prefix, [silent](const testsupport::HttpRequest &) { return silent; });
    }
};

} // namespace imagetest
