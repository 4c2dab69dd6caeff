// Posters served per second by the image cache from the network (a local server),
// from disk and from memory, the process's peak memory after each, and the time
// to prune a disk cache of 70,000 files.
#include <cstdio>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

#include "imagecache/service.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "util/workpool.h"

namespace {

constexpr int kPosters = 10000;
constexpr int kPruneFiles = 70000;

// The process's peak resident memory so far, in MiB.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QByteArray posterJpeg()
{
    QImage image(600, 900, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

struct Round {
    int ready = 0;
    int failed = 0;
    double seconds = 0;
};

// Asks for every URL at once and waits until each has its answer.
Round serveAll(imagecache::Service &service, const QStringList &urls)
{
    Round round;
    QEventLoop loop;
    auto done = [&] {
        if (round.ready + round.failed == urls.size())
            loop.quit();
    };
    const auto readyConnection = QObject::connect(&service, &imagecache::Service::imageReady, &loop, [&] {
        ++round.ready;
        done();
    });
    const auto failedConnection = QObject::connect(&service, &imagecache::Service::imageFailed, &loop, [&] {
        ++round.failed;
        done();
    });
    QElapsedTimer clock;
    clock.start();
    for (const QString &url : urls)
        service.fetch(url, imagecache::Kind::Poster);
    if (round.ready + round.failed < urls.size())
        loop.exec();
    round.seconds = double(clock.nsecsElapsed()) / 1e9;
    QObject::disconnect(readyConnection);
    QObject::disconnect(failedConnection);
    return round;
}

void report(const char *source, const Round &round)
{
    std::printf("%-8s %6d answered (%d failed) in %7.3f s: %9.0f posters/s, peak memory %.0f MiB\n", source,
                round.ready + round.failed, round.failed, round.seconds,
                double(round.ready + round.failed) / round.seconds, peakMemoryMb());
    std::fflush(stdout);
}

void benchPrune(const QString &root)
{
    QDir().mkpath(root);
    const QByteArray body(1024, 'p');
    const QDateTime epoch = QDateTime::currentDateTimeUtc().addDays(-30);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPruneFiles; ++i) {
        const QString folder = root + QLatin1Char('/') + QString::number(i % 4);
        if (i < 4)
            QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/%1.jpg").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(body);
        file.setFileTime(epoch.addSecs((i * 7919) % kPruneFiles), QFileDevice::FileModificationTime);
    }
    const double writeSeconds = double(clock.nsecsElapsed()) / 1e9;

    const qint64 total = qint64(kPruneFiles) * body.size();
    clock.restart();
    imagecache::Service::pruneDisk(root, total / 2);
    const double pruneSeconds = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    imagecache::Service::pruneDisk(root, total / 2); // nothing over the limit: the listing alone
    const double listSeconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf(
        "prune    %6d files of 1 KiB (written in %.1f s): half removed in %.3f s, a pass under the limit %.3f s\n",
        kPruneFiles, writeSeconds, pruneSeconds, listSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testsupport::TestEnvironment env;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The prune benchmark below measures its own pass; the service's must not
    // race it, and the network round must not be pruned from under the disk round.
    QSettings().setValue(QStringLiteral("cache/image_disk_mb"), 0);

    testsupport::LocalHttpServer server;
    if (!server.listen())
        return 1;
    const QByteArray poster = posterJpeg();
    server.routePrefix("GET", QStringLiteral("/poster/"), [poster](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::text(poster, "image/jpeg");
    });
    QStringList urls;
    for (int i = 0; i < kPosters; ++i)
        urls << server.url(QStringLiteral("/poster/%1.jpg").arg(i)).toString();
    std::printf("%d distinct posters of 600x900 (%lld bytes as JPEG), %d pool threads, peak memory at start %.0f MiB\n",
                kPosters, static_cast<long long>(poster.size()), util::workPool()->maxThreadCount(), peakMemoryMb());

    {
        imagecache::Service service;
        report("network", serveAll(service, urls));
    }
    util::workPool()->waitForDone();
    {
        imagecache::Service service; // an empty memory cache, the disk copies in place
        report("disk", serveAll(service, urls));
        // The memory cache holds the posters read last, as many as its limit allows.
        QStringList held;
        for (const QString &url : std::as_const(urls))
            if (!service.cachedImage(url, imagecache::Kind::Poster).isNull())
                held << url;
        QStringList repeated;
        while (repeated.size() < kPosters && !held.isEmpty())
            repeated += held.mid(0, kPosters - repeated.size());
        std::printf("memory   %d posters held within %d MB\n", int(held.size()), service.ramLimitMb());
        report("memory", serveAll(service, repeated));
    }

    benchPrune(env.path(QStringLiteral("prune")));
    return 0;
}
