// A whole guide refresh as the program runs it: the manager on this (GUI) thread,
// the worker on its thread, a gzip guide served from 127.0.0.1 by a server on a
// third thread. Reports the time from the first validation to the commit, split
// into download, inflate, hash, parse and insert (taken from the worker's own log
// lines), the peak memory of the refresh, and the longest stall of a 10 ms timer
// on this thread meanwhile.
//
//   bench_epgworker [programmes=500000]

#include <cstdio>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include "../common/benchfigure.h"

#include "guide/epgmanager.h"
#include "guidedocument.h"
#include "records/accountplaylist.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"

namespace {

// The stages of the refresh may take at most these multiples of their baselines.
constexpr double kMaxParseRatio = 1.5;
constexpr double kMaxGuiStallMs = 100.0;

QElapsedTimer g_clock;
QMutex g_mutex;
QHash<QString, qint64> g_marks; // first time each worker line was seen, ms on g_clock

// The lines that open and close each stage, by their leading words.
const char *const kMarkers[] = {"downloading program guide", "downloaded size=",   "body gzip-compressed",
                                "gzip decompressed",         "hashing body",       "content hash differs",
                                "parsing xmltv body",        "parsed programmes=", "opening transaction",
                                "program guide saved"};

void handler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "epg") != 0)
        return;
    const qint64 now = g_clock.elapsed();
    QMutexLocker lock(&g_mutex);
    for (const char *marker : kMarkers) {
        const QString key = QString::fromLatin1(marker);
        if (message.startsWith(key) && !g_marks.contains(key))
            g_marks.insert(key, now);
    }
    if (message.contains(QLatin1String("failed")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

qint64 span(const char *from, const char *to)
{
    QMutexLocker lock(&g_mutex);
    const QString a = QString::fromLatin1(from);
    const QString b = QString::fromLatin1(to);
    return g_marks.contains(a) && g_marks.contains(b) ? g_marks.value(b) - g_marks.value(a) : -1;
}

// A field of /proc/self/status in MiB: "VmHWM" (the peak since clearPeak) or "VmRSS".
double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void clearPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    const int programmes = argc > 1 ? QByteArray(argv[1]).toInt() : 500000;

    QByteArray wire;
    qsizetype inflatedSize = 0;
    {
        const QByteArray xml = benchguide::makeGuide(programmes);
        inflatedSize = xml.size();
        wire = testsupport::gzipCompress(xml);
    }
    // The zcat baseline reads the same bytes from a file.
    QTemporaryFile gzipFile;
    if (!gzipFile.open() || gzipFile.write(wire) != wire.size() || !gzipFile.flush()) {
        std::fprintf(stderr, "cannot write the gzip file\n");
        return 1;
    }
    const qsizetype gzipSize = wire.size();
    std::printf("guide: %d programmes, %.1f MiB inflated, %.1f MiB gzip\n", programmes, inflatedSize / 1048576.0,
                wire.size() / 1048576.0);

    // The server answers from a thread of its own, so its writes never count as
    // stalls of this thread.
    QThread serverThread;
    auto *server = new testsupport::LocalHttpServer;
    testsupport::HttpResponse response = testsupport::HttpResponse::text(wire, "application/gzip");
    server->route("GET", QStringLiteral("/guide.xml.gz"), response);
    wire = QByteArray();
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }

    const QString publicId = QStringLiteral("bench");
    storage::PlaylistDb db;
    if (!db.open(1, publicId)) {
        std::fprintf(stderr, "database did not open\n");
        return 1;
    }
    settings::EpgSettings epg;
    epg.source = QStringLiteral("external");
    epg.url = server->url(QStringLiteral("/guide.xml.gz")).toString();
    settings::saveEpg(publicId, epg);

    AccountPlaylist playlist;
    playlist.public_id = publicId;
    playlist.name = QStringLiteral("Bench");
    playlist.api_support = false;

    qInstallMessageHandler(handler);
    guide::EpgManager manager({0, 600000}, nullptr);
    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        longestStall = std::max(longestStall, sinceTick.elapsed() - 10);
        sinceTick.restart();
    });
    bool ok = false;
    QObject::connect(&manager, &guide::EpgManager::completed, &app, [&](bool changed) {
        ok = changed;
        app.quit();
    });
    QObject::connect(&manager, &guide::EpgManager::failed, &app, [&](const QString &error) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));
        app.quit();
    });

    const double baseline = statusMiB("VmRSS");
    clearPeak();
    g_clock.start();
    sinceTick.start();
    probe.start();
    manager.attach(playlist, db.databasePath());
    manager.start();
    app.exec();
    const qint64 total = g_clock.elapsed();
    probe.stop();
    const double peak = statusMiB("VmHWM");
    manager.detach();

    std::printf("stored: %s, %d rows\n", ok ? "yes" : "no", db.epgProgrammeCount());
    std::printf("total from first validation to commit: %lld ms\n", total);
    std::printf("  download %lld ms, inflate %lld ms, hash %lld ms, parse %lld ms, insert and commit %lld ms\n",
                span("downloading program guide", "downloaded size="),
                span("body gzip-compressed", "gzip decompressed"), span("hashing body", "content hash differs"),
                span("parsing xmltv body", "parsed programmes="), span("opening transaction", "program guide saved"));
    std::printf("peak memory: %.0f MiB (%.0f MiB above the %.0f MiB before the refresh)\n", peak, peak - baseline,
                baseline);
    std::printf("longest stall of the 10 ms timer on the GUI thread: %lld ms\n", longestStall);

    // Baselines in the same run: zcat inflating the same body, and a bare walk
    // of the stream reader over the inflated document.
    double zcatMs = 0;
    {
        QProcess zcat;
        zcat.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        zcat.start(QStringLiteral("zcat"), {gzipFile.fileName()});
        if (zcat.waitForFinished(120000) && zcat.exitCode() == 0)
            zcatMs = timer.nsecsElapsed() / 1e6;
    }
    double walkMs = 0;
    {
        const QByteArray xml = benchguide::makeGuide(programmes);
        QElapsedTimer timer;
        timer.start();
        QBuffer device;
        device.setData(xml);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&device);
        while (!reader.atEnd())
            reader.readNext();
        walkMs = timer.nsecsElapsed() / 1e6;
    }
    std::printf("baselines: zcat %.0f ms, bare QXmlStreamReader walk %.0f ms\n", zcatMs, walkMs);
    const auto optional = [](double ms) { return ms > 0 ? std::optional<double>(ms) : std::nullopt; };
    const QString what =
        QStringLiteral("%1 programmes, %2 MiB gzip").arg(programmes).arg(gzipSize / 1048576.0, 0, 'f', 1);
    benchfigure::emitTime(QStringLiteral("epgworker.total"),
                          QStringLiteral("guide refresh, first validation to commit, ") + what, double(total), {}, {},
                          {}, ok ? QString() : QStringLiteral("the refresh failed"));
    // A stage is timed between two of the worker's log lines. When one of them
    // is missing (a line was reworded, or the refresh took another way) the
    // stage has no time: the run fails rather than reporting 0 ms.
    QStringList missing;
    const auto stage = [&](const QString &id, const QString &title, const char *from, const char *to,
                           std::optional<double> baselineMs = {}, const QString &baselineTitle = {},
                           std::optional<double> limit = {}) {
        const qint64 ms = span(from, to);
        if (ms < 0) {
            const QString text = QStringLiteral("%1: no time, the worker logged no line starting \"%2\" or \"%3\"")
                                     .arg(id, QLatin1String(from), QLatin1String(to));
            std::printf("%s\n", qPrintable(text));
            std::fprintf(stderr, "%s\n", qPrintable(text));
            missing << id;
            return;
        }
        benchfigure::emitTime(id, title, double(ms), baselineMs, baselineTitle, limit);
    };
    stage(QStringLiteral("epgworker.download"), QStringLiteral("guide download from 127.0.0.1"),
          "downloading program guide", "downloaded size=");
    stage(QStringLiteral("epgworker.inflate"), QStringLiteral("guide inflate in the worker"), "body gzip-compressed",
          "gzip decompressed", optional(zcatMs), QStringLiteral("zcat of the same body to /dev/null"));
    stage(QStringLiteral("epgworker.parse"), QStringLiteral("guide parse in the worker"), "parsing xmltv body",
          "parsed programmes=", optional(walkMs), QStringLiteral("bare QXmlStreamReader walk through a QBuffer"),
          kMaxParseRatio);
    stage(QStringLiteral("epgworker.insert"), QStringLiteral("guide insert and commit"), "opening transaction",
          "program guide saved");
    benchfigure::emitTime(QStringLiteral("epgworker.stall"),
                          QStringLiteral("longest GUI-thread stall during the guide refresh"), double(longestStall), {},
                          {}, kMaxGuiStallMs);
    benchfigure::emitMemory(QStringLiteral("epgworker.peak"),
                            QStringLiteral("peak memory above the start of the refresh"), peak - baseline,
                            inflatedSize / 1048576.0, QStringLiteral("inflated document size"));

    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return ok && missing.isEmpty() ? 0 : 1;
}
