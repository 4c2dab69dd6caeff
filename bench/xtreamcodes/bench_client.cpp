// One catalogue request end to end: get_vod_streams with a large movie list
// served by the panel double on 127.0.0.1 (on its own thread), through the
// client's fetch, parse and delivery. For the inline and the thread-pool parse:
// wall time from the call to the typed result, the peak resident memory above
// the level before the call, and the longest stall of the client's thread as a
// 10 ms probe timer sees it.
//
// Usage: bench_client [movies] [runs]

#include <algorithm>
#include <cstdio>

#include <malloc.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "../common/benchfigure.h"
#include "support/xtreampaneldouble.h"
#include "xtreamcodes/client.h"

namespace {

qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Run {
    double wallMs = 0;
    double callMs = 0; // until the operation returned its future
    double stallMs = 0;
    qint64 peakKiB = 0;
    qsizetype items = 0;
    qsizetype warnings = 0;
};

Run runOnce(const xtreamcodes::Client::Config &config)
{
    xtreamcodes::Client client(config);
    resetPeak();
    const qint64 before = statusKiB("VmRSS:");

    QElapsedTimer probeClock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = probeClock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });

    QElapsedTimer wall;
    probeClock.start();
    probe.start();
    wall.start();
    auto future = client.vodItems();
    const double callMs = wall.nsecsElapsed() / 1e6;
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    Run run;
    run.callMs = callMs;
    run.wallMs = wall.nsecsElapsed() / 1e6;
    probe.stop();
    run.stallMs = double(std::max<qint64>(0, std::max(longestGap, probeClock.elapsed() - lastTick) - 10));
    run.peakKiB = statusKiB("VmHWM:") - before;
    const auto result = future.result();
    run.items = result.data.size();
    run.warnings = result.warnings.size();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int movies = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;

    // The panel answers from its own thread, so that serving the body does not
    // count as a stall of the client's thread.
    QThread serverThread;
    serverThread.start();
    testsupport::XtreamPanelDouble *panel = nullptr;
    QObject anchor;
    anchor.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            panel = new testsupport::XtreamPanelDouble;
            testsupport::PanelCatalogueSize size;
            size.categories = 40;
            size.live = 0;
            size.series = 0;
            size.movies = movies;
            panel->generateCatalogue(size);
            panel->listen();
        },
        Qt::BlockingQueuedConnection);

    xtreamcodes::Client::Config config;
    config.baseUrl = panel->baseUrl();
    config.username = panel->username();
    config.password = panel->password();

    // Warm-up: the double builds and keeps the body on its first answer.
    runOnce(config);

    for (const auto dispatch : {xtreamcodes::ParseDispatch::Inline, xtreamcodes::ParseDispatch::ThreadPool}) {
        const bool inlineParse = dispatch == xtreamcodes::ParseDispatch::Inline;
        config.parseOptions.dispatch = dispatch;
        Run best;
        best.wallMs = 1e300;
        double worstStall = 0;
        double worstCall = 0;
        qint64 peak = 0;
        for (int i = 0; i < runs; ++i) {
            const Run run = runOnce(config);
            best.wallMs = std::min(best.wallMs, run.wallMs);
            worstStall = std::max(worstStall, run.stallMs);
            worstCall = std::max(worstCall, run.callMs);
            peak = std::max(peak, run.peakKiB);
            best.items = run.items;
            best.warnings = run.warnings;
        }
        const QString path = inlineParse ? QStringLiteral("inline") : QStringLiteral("pool");
        std::printf("%s parse: %d movies, %lld mapped, %lld warnings: best %.1f ms, longest stall %.1f ms "
                    "(the call itself %.1f ms), peak +%.1f MiB\n",
                    qPrintable(path), movies, qlonglong(best.items), qlonglong(best.warnings), best.wallMs, worstStall,
                    worstCall, peak / 1024.0);
        const auto figure = [&path](const char *key, const QString &title, double value, const char *unit) {
            benchfigure::Figure f;
            f.id = QStringLiteral("client.vod_streams_%1_%2").arg(path, QLatin1String(key));
            f.title = title;
            f.value = value;
            f.unit = QLatin1String(unit);
            return f;
        };
        benchfigure::emitFigure(figure(
            "wall",
            QStringLiteral("get_vod_streams with %1 movies, %2 parse: call to typed result").arg(movies).arg(path),
            best.wallMs, "ms"));
        benchfigure::emitFigure(figure(
            "stall", QStringLiteral("longest stall of the client's thread, %1 parse").arg(path), worstStall, "ms"));
        benchfigure::Figure memory =
            figure("peak", QStringLiteral("peak resident memory above the start of the request, %1 parse").arg(path),
                   peak / 1024.0, "MiB");
        memory.note = QStringLiteral("includes the panel double's socket buffers");
        benchfigure::emitFigure(memory);
    }

    QMetaObject::invokeMethod(
        &anchor, [&] { delete panel; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
