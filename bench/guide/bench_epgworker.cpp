// A whole guide refresh as the program runs it: the manager on this (GUI) thread,
// the worker on its thread, a gzip guide served from 127.0.0.1 by a server on a
// third thread. Reports the time from the first validation to the commit, split
// into download, hash of the body, and the read that inflates, parses and
// inserts in batches (taken from the worker's own log lines), the peak memory
// of the refresh, and the longest stall of this thread's event loop meanwhile
// (bench/common/stallprobe.h).
//
// Then guides of the given sizes (MiB inflated) are generated from fixed seeds,
// streamed into gzip files on disk, and each is refreshed in a fresh child
// process that holds nothing else: its peak memory above its start must stay
// under a bound whatever the guide's size.
//
//   bench_epgworker [programmes=500000] [MiB inflated ...]
//   bench_epgworker --refresh URL   (the child: one refresh, prints its figures)

#include <cstdio>
#include <random>

#include <zlib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QXmlStreamReader>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"

#include "guide/epgmanager.h"
#include "guidedocument.h"
#include "records/accountplaylist.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"

namespace {

// The stages of the refresh may take at most these multiples of their baselines.
constexpr double kMaxGuiStallMs = 100.0;
// The peak memory of a refresh above its start, whatever the guide's size.
constexpr double kMaxRefreshPeakMiB = 300.0;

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

// Writes a guide of about `mib` MiB (inflated) straight into a gzip file, a
// programme at a time: 500 channels of half-hour programmes, each with a title
// of a series and a description of its own, about 330 bytes a programme. Fixed
// seed: the same size gives the same file. Returns the number of programmes.
qint64 writeGzipGuide(const QString &path, qint64 mib)
{
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb6");
    if (!out)
        return -1;
    std::mt19937 random(20250101u + quint32(mib));
    static const char *const kWords[] = {"a",       "the",    "team",    "city",   "finds",   "night",   "old",
                                         "secret",  "family", "returns", "after",  "storm",   "journey", "new",
                                         "friends", "race",   "against", "time",   "house",   "island",  "music",
                                         "chef",    "match",  "final",   "begins", "history", "world",   "wild"};
    const qint64 target = mib * 1024 * 1024;
    qint64 written = 0;
    auto put = [&](const QByteArray &text) {
        gzwrite(out, text.constData(), unsigned(text.size()));
        written += text.size();
    };
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"bench\">\n");
    constexpr int kChannels = 500;
    for (int c = 0; c < kChannels; ++c)
        put("  <channel id=\"ch" + QByteArray::number(c) + ".example\"><display-name>Channel " + QByteArray::number(c)
            + "</display-name></channel>\n");
    qint64 programmes = 0;
    QByteArray block;
    while (written + block.size() < target) {
        const int channel = int(programmes % kChannels);
        const qint64 minute = (programmes / kChannels) * 30;
        QByteArray desc;
        for (int w = 0; w < 28; ++w)
            desc += QByteArray(kWords[random() % std::size(kWords)]) + ' ';
        block += "  <programme start=\"" + benchguide::stamp(minute) + " +0100\" stop=\""
                 + benchguide::stamp(minute + 30) + " +0100\" channel=\"ch" + QByteArray::number(channel)
                 + ".example\">\n    <title lang=\"en\">Series " + QByteArray::number(random() % 5000)
                 + "</title>\n    <desc lang=\"en\">" + desc.trimmed() + " (" + QByteArray::number(programmes)
                 + ")</desc>\n  </programme>\n";
        ++programmes;
        if (block.size() > (1 << 20)) {
            put(block);
            block.clear();
        }
    }
    put(block);
    put("</tv>\n");
    return gzclose(out) == Z_OK ? programmes : -1;
}

// The child: one refresh of the guide at url into a fresh database, nothing
// else in the process. Prints "refresh ok=1 rows=N ms=T peak=P" (P in MiB above
// the start of the refresh).
int refreshChild(QCoreApplication &app, const QString &url)
{
    const QString publicId = QStringLiteral("benchsize");
    storage::PlaylistDb db;
    if (!db.open(1, publicId))
        return 1;
    settings::EpgSettings epg;
    epg.source = QStringLiteral("external");
    epg.url = url;
    settings::saveEpg(publicId, epg);
    AccountPlaylist playlist;
    playlist.public_id = publicId;
    playlist.name = QStringLiteral("Bench");
    playlist.api_support = false;

    qInstallMessageHandler(handler);
    guide::EpgManager manager({0, 3600000}, nullptr);
    bool ok = false;
    QObject::connect(&manager, &guide::EpgManager::completed, &app, [&](bool changed) {
        ok = changed;
        app.quit();
    });
    QObject::connect(&manager, &guide::EpgManager::failed, &app, [&](const QString &error) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));
        app.quit();
    });
    const double start = statusMiB("VmRSS");
    clearPeak();
    QElapsedTimer clock;
    clock.start();
    manager.attach(playlist, db.databasePath());
    manager.start();
    app.exec();
    const qint64 ms = clock.elapsed();
    const double peak = statusMiB("VmHWM");
    manager.detach();
    std::printf("refresh ok=%d rows=%d ms=%lld peak=%.1f\n", ok ? 1 : 0, db.epgProgrammeCount(), ms, peak - start);
    return ok ? 0 : 1;
}

// Generates a guide of `mib` MiB, serves it and refreshes it in a child
// process; emits the peak memory figure.
void refreshBySize(qint64 mib)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/bench_epgworker_XXXXXX.xml.gz"));
    if (!benchfigure::check(file.open(), QStringLiteral("cannot create the gzip file")))
        return;
    QElapsedTimer clock;
    clock.start();
    const qint64 programmes = writeGzipGuide(file.fileName(), mib);
    if (!benchfigure::check(programmes > 0, QStringLiteral("cannot write the %1 MiB guide").arg(mib)))
        return;
    file.seek(0);
    QByteArray wire = file.readAll();
    std::printf("guide of %lld MiB: %lld programmes, %.1f MiB gzip, written in %lld ms\n", mib, programmes,
                wire.size() / 1048576.0, clock.elapsed());
    file.remove();

    QThread serverThread;
    auto *server = new testsupport::LocalHttpServer;
    server->route("GET", QStringLiteral("/big.xml.gz"), testsupport::HttpResponse::text(wire, "application/gzip"));
    const double wireMiB = wire.size() / 1048576.0;
    wire = QByteArray();
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
    QString line;
    if (benchfigure::check(listening, QStringLiteral("server did not start"))) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--refresh"), server->url(QStringLiteral("/big.xml.gz")).toString()});
        // The server answers on its own thread while this one waits.
        child.waitForFinished(-1);
        line = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
        std::printf("  child: %s\n", qPrintable(line));
    }
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    QHash<QString, QString> values;
    for (const QString &pair : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    const bool ok = values.value(QStringLiteral("ok")) == QLatin1String("1")
                    && values.value(QStringLiteral("rows")).toLongLong() == programmes;
    benchfigure::check(ok,
                       QStringLiteral("the %1 MiB refresh failed or stored the wrong count: %2").arg(mib).arg(line));
    const QString what =
        QStringLiteral("%1 MiB inflated, %2 programmes, %3 MiB gzip").arg(mib).arg(programmes).arg(wireMiB, 0, 'f', 1);
    benchfigure::emitTime(QStringLiteral("epgworker.size%1.total").arg(mib),
                          QStringLiteral("guide refresh in a fresh process, ") + what,
                          values.value(QStringLiteral("ms")).toDouble());
    // The bound is on the peak itself, whatever the guide's size; the size is
    // shown beside it.
    benchfigure::Figure peak{QStringLiteral("epgworker.size%1.peak").arg(mib),
                             QStringLiteral("peak memory above the start of the refresh, ") + what,
                             values.value(QStringLiteral("peak")).toDouble(),
                             QStringLiteral("MiB"),
                             double(mib),
                             QStringLiteral("inflated document size"),
                             kMaxRefreshPeakMiB};
    peak.limitOnValue = true;
    benchfigure::emitFigure(peak);
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--refresh") == 0)
        return refreshChild(app, QString::fromLocal8Bit(argv[2]));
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
    // Every pass of the event loop from the start to the end of the refresh, as
    // a stall: its wall time less the GUI thread's waits for a processor.
    benchprobe::StallProbe probe;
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
    probe.start();
    manager.attach(playlist, db.databasePath());
    manager.start();
    app.exec();
    const qint64 total = g_clock.elapsed();
    probe.stopMs();
    const double peak = statusMiB("VmHWM");
    manager.detach();

    const int storedRows = db.epgProgrammeCount();
    std::printf("stored: %s, %d rows of the %d served\n", ok ? "yes" : "no", storedRows, programmes);
    // Every programme of the served guide has a time with a zone and a channel:
    // each must be a row.
    benchfigure::check(
        storedRows == programmes,
        QStringLiteral("the refresh stored %1 rows of the %2 programmes served").arg(storedRows).arg(programmes));
    std::printf("total from first validation to commit: %lld ms\n", total);
    std::printf("  download %lld ms, hash of the body %lld ms, inflate, parse and insert %lld ms\n",
                span("downloading program guide", "downloaded size="), span("hashing body", "content hash differs"),
                span("parsing xmltv body", "program guide saved"));
    std::printf("peak memory: %.0f MiB (%.0f MiB above the %.0f MiB before the refresh)\n", peak, peak - baseline,
                baseline);
    std::printf("longest GUI-thread stall: %.1f ms (%lld passes of the event loop; the longest in CPU %.1f ms, "
                "in wall time %.1f ms)\n",
                probe.longestStallMs(), qlonglong(probe.passes().size()), probe.longestCpuMs(), probe.longestWallMs());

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
    stage(QStringLiteral("epgworker.hash"), QStringLiteral("hash of the guide body as it came"), "hashing body",
          "content hash differs");
    // Inflating, parsing and inserting run together, a batch at a time.
    stage(QStringLiteral("epgworker.store"), QStringLiteral("guide inflate, parse and insert in batches, and commit"),
          "parsing xmltv body", "program guide saved",
          zcatMs > 0 && walkMs > 0 ? std::optional<double>(zcatMs + walkMs) : std::nullopt,
          QStringLiteral("zcat of the same body plus a bare QXmlStreamReader walk"));
    benchfigure::emitTime(QStringLiteral("epgworker.stall"),
                          QStringLiteral("longest GUI-thread stall during the guide refresh: the longest pass of the "
                                         "event loop, wall time less the thread's waits for a processor"),
                          probe.longestStallMs(), {}, {}, kMaxGuiStallMs, probe.summary());
    benchfigure::emitMemory(QStringLiteral("epgworker.peak"),
                            QStringLiteral("peak memory above the start of the refresh"), peak - baseline,
                            inflatedSize / 1048576.0, QStringLiteral("inflated document size"));

    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    for (int i = 2; i < argc; ++i)
        refreshBySize(QByteArray(argv[i]).toLongLong());
    benchfigure::check(ok && missing.isEmpty(), QStringLiteral("the refresh failed or a stage had no time"));
    return benchfigure::exitStatus();
}
