// Four 720p live channels in the multi-screen window on the real engine: the GUI
// thread's CPU time per second of playback, then the longest stall of the event
// loop (bench/common/stallprobe.h) from the window's close, its standby
// included, while the closed window's players are shut down in the background,
// one per turn, and how long the GUI thread waits in the drain's passes in all
// (sleeping, blocking or polling), waiting on another thread. The channels are
// ffmpeg-made transport streams served as endless live streams on 127.0.0.1.
// Needs an X server with OpenGL, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_multiscreen

#include <time.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "../common/enginefolder.h"
#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "player/engine/engineconfig.h"
#include "player/ui/windows/multiscreentile.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "player/ui/core/player.h"
#include "support/clipmaker.h"
#include "support/localhttpserver.h"
#include "support/transportstreamloop.h"
#include "util/allocator.h"

namespace {

constexpr int kTiles = 4;
constexpr int kPlaySeconds = 10;
constexpr int kStartTimeoutMs = 60000;
// The longest stall of a pass of the event loop: a budget, not a ratio. libVLC's
// own stop of one player on the GUI thread is no baseline to hold it to: it waits
// for the player's threads and read from 4 to 193 ms over eight runs of the same
// build. The wall time of the pass, beside it, waits for a processor too: on two
// cores that the other tiles' decoders keep busy it read from 50 to 170 ms where
// the CPU read from 11 to 26 ms.
constexpr double kDrainPassLimitMs = 100.0;
// Once the standby is off the screen, the drain has nothing to wait for: its
// passes read from 0 to 3 ms of sleep in all (a round trip to the X server, which
// shares the busy cores). Four players stopped on the GUI thread in place of being
// handed to the background read from 8.4 to 19 ms in all, their longest pass
// from 4 to 13 ms.
constexpr double kDrainWaitLimitMs = 6.0;

// The X server's process, from the lock file it keeps for its display; 0 when
// there is none to read.
qint64 displayServer()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.indexOf(':');
    if (colon < 0)
        return 0;
    bool number = false;
    const int screen = display.mid(colon + 1).split('.').value(0).toInt(&number);
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(screen));
    return number && lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // The program's allocator set-up (app::prepareProcess), before anything else.
    util::keepLargeBuffersInHeap();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    qputenv("HOME", folder.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_multiscreen"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QTextStream out(stdout);

    benchengine::borrowEngineFolder();

    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    player::saveGlobalVlcParams(params);

    QString error;
    const QString clip = testsupport::makeClip(
        folder.path(), QStringLiteral("live720.ts"),
        QString::fromLatin1("-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i "
                            "sine=frequency=440:sample_rate=48000 -t 3 -c:v libx264 -preset veryfast -bf 0 "
                            "-g 25 -pix_fmt yuv420p -c:a mp2 -b:a 128k -ac 2 -f mpegts")
            .split(QLatin1Char(' ')),
        &error);
    if (clip.isEmpty()) {
        out << "ffmpeg made no clip: " << error << Qt::endl;
        return 1;
    }
    QFile file(clip);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();

    testsupport::LocalHttpServer server;
    if (!server.listen())
        return 1;
    for (int channel = 1; channel <= kTiles; ++channel) {
        server.route("GET", QStringLiteral("/live/u/p/%1.ts").arg(channel), [bytes](const testsupport::HttpRequest &) {
            auto loop = std::make_shared<testsupport::TransportStreamLoop>(
                bytes, 3 * testsupport::TransportStreamLoop::kClockHz);
            testsupport::HttpResponse response;
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
            response.endless = true;
            response.noContentLength = true;
            response.endlessSource = [loop] { return loop->next(); };
            return response;
        });
    }

    for (int channel = 1; channel <= kTiles; ++channel) {
        player::MultiScreenRequest request;
        request.url = server.url(QStringLiteral("/live/u/p/%1.ts").arg(channel)).toString();
        request.name = QStringLiteral("Channel %1").arg(channel);
        request.playlistName = QStringLiteral("Bench");
        player::MultiScreenWindow::addStream(request);
    }
    player::MultiScreenWindow *window = player::MultiScreenWindow::existing();
    window->resize(1600, 900);
    QList<QPointer<player::MultiScreenTile>> tiles;
    for (player::MultiScreenTile *tile : window->tiles())
        tiles << tile;

    QElapsedTimer started;
    started.start();
    const auto allPlaying = [&] {
        return std::all_of(tiles.cbegin(), tiles.cend(), [](const QPointer<player::MultiScreenTile> &tile) {
            return tile && tile->player()->state() == player::Player::PlaybackState::Playing;
        });
    };
    while (!allPlaying() && started.elapsed() < kStartTimeoutMs)
        waitMs(50);
    if (!allPlaying()) {
        out << "the four channels did not all start playing" << Qt::endl;
        return 1;
    }
    waitMs(1000); // past the first buffering

    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitMs(kPlaySeconds * 1000);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double guiCpuMsPerSecond = (threadCpuSeconds() - cpuBefore) * 1000.0 / seconds;
    out << "four 720p tiles: GUI thread " << guiCpuMsPerSecond << " ms CPU per second of playback" << Qt::endl;
    benchfigure::Figure cpu;
    cpu.id = QStringLiteral("multiscreen.gui_cpu");
    cpu.title = QStringLiteral("Four 720p tiles: GUI-thread CPU per second of playback");
    cpu.value = guiCpuMsPerSecond;
    cpu.unit = QStringLiteral("ms/s");
    benchfigure::emitFigure(cpu);

    // Planted faults (benchplant.h): each tile's going polls for 30 ms on the GUI
    // thread, as a wait for its player's stop written as a loop would; the
    // standby blocks the GUI thread for 150 ms once.
    if (benchplant::planted("multiscreen_drain_poll")) {
        for (const QPointer<player::MultiScreenTile> &tile : std::as_const(tiles))
            QObject::connect(tile.data(), &QObject::destroyed, [] { benchplant::pollMs(30); });
    }
    // Another: each tile's going waits 150 ms in a loop of its own, as a wait
    // for its player's stop written as a local event loop would.
    if (benchplant::planted("multiscreen_drain_nested")) {
        for (const QPointer<player::MultiScreenTile> &tile : std::as_const(tiles))
            QObject::connect(tile.data(), &QObject::destroyed, [] { waitMs(150); });
    }
    if (benchplant::planted("multiscreen_standby_block"))
        QTimer::singleShot(100, window, [window] {
            if (window->isVisible())
                QThread::msleep(150);
        });

    // Close: the standby, then the background drain, measured pass by pass, each
    // marked with whether the window was on screen as it began or as it ended.
    // The close call itself is the first pass. The pass that hides the window
    // (the standby's end, which hands the tiles to the drain) is the standby's:
    // the hide waits for the X server and the renderer as the standby's swaps
    // do, now and then for 5 to 14 ms on busy cores, and the drain has not
    // started in it.
    benchprobe::StallProbe clock;
    clock.setMarker([window] { return window->isVisible(); });
    // The standby's repaints wait in the OpenGL buffer swap for Mesa's software
    // rasterizer's threads, and for the X server that puts the picture on the
    // screen; on busy cores those wait for a processor themselves, which is the
    // machine's load and not the window's work.
    const qint64 xServer = displayServer();
    benchfigure::check(xServer > 0, QStringLiteral("the X server's process is known (its display's lock file)"));
    const benchprobe::ThreadWaits renderers({QByteArrayLiteral("llvmpipe-")}, {xServer});
    clock.setHelpers([&renderers] { return renderers.read(); });
    clock.start();
    window->close();
    QElapsedTimer draining;
    draining.start();
    const auto allGone = [&] {
        return std::all_of(tiles.cbegin(), tiles.cend(),
                           [](const QPointer<player::MultiScreenTile> &tile) { return tile.isNull(); });
    };
    while (!allGone() && draining.elapsed() < kStartTimeoutMs)
        waitMs(20);
    clock.stopMs();
    if (!allGone()) {
        out << "the closed window's players were not all shut down" << Qt::endl;
        return 1;
    }
    // What the renderer's waits for a processor took off the passes.
    double renderersTaken = 0;
    double longestBefore = 0;
    for (const benchprobe::StallProbe::Pass &each : clock.passes()) {
        renderersTaken = std::max(renderersTaken, each.helperWaitMs);
        longestBefore = std::max(longestBefore, each.stallMs + each.helperWaitMs);
    }
    out << "longest event-loop pass from the close through the drain: " << clock.longestStallMs()
        << " ms stall (standby " << clock.longestStallMs(true) << " ms, drain " << clock.longestStallMs(false)
        << " ms; " << longestBefore << " ms before the renderer's waits for a processor were taken off, up to "
        << renderersTaken << " ms in a pass), " << clock.longestWallMs() << " ms wall, " << clock.longestCpuMs()
        << " ms GUI-thread CPU over " << clock.passes().size() << " passes" << Qt::endl;
    // Every pass counts, the standby's with the drain's: a person meets both.
    benchfigure::Figure pass;
    pass.id = QStringLiteral("multiscreen.drain_pass");
    pass.title = QStringLiteral("Longest stall of an event-loop pass from the close, its standby included, through "
                                "the drain of four tiles' players (wall time less the GUI thread's waits for a "
                                "processor, and less the renderer's while the GUI thread was blocked on it)");
    pass.value = clock.longestStallMs();
    pass.unit = QStringLiteral("ms");
    pass.limit = kDrainPassLimitMs;
    pass.note = QStringLiteral("standby on screen %1 ms, drain %2 ms; %3 ms before the renderer's waits were taken "
                               "off (up to %4 ms in a pass); the longest pass in GUI-thread CPU %5 ms, in wall time "
                               "%6 ms")
                    .arg(clock.longestStallMs(true), 0, 'f', 1)
                    .arg(clock.longestStallMs(false), 0, 'f', 1)
                    .arg(longestBefore, 0, 'f', 1)
                    .arg(renderersTaken, 0, 'f', 1)
                    .arg(clock.longestCpuMs(), 0, 'f', 1)
                    .arg(clock.longestWallMs(), 0, 'f', 1);
    benchfigure::emitFigure(pass);
    benchfigure::emitTime(QStringLiteral("multiscreen.drain_pass_wall"),
                          QStringLiteral("Longest event-loop pass from the close through the drain, wall time"),
                          clock.longestWallMs());
    out << "GUI-thread waits from the close through the drain: the longest pass with the standby on screen "
        << clock.longestSleepMs(true) << " ms; after it " << clock.totalSleepMs(false) << " ms in all, "
        << clock.longestSleepMs(false) << " ms the longest pass" << Qt::endl;
    // Once the window is hidden, the drain waits on nothing: waits there that add
    // up to a few ms are players stopped on the GUI thread, whether it sleeps on
    // their threads or polls for them with sched_yield() (a polling loop is all
    // CPU on an idle machine and all waits for a processor on a busy one, and
    // the probe counts it apart). A pass the thread never gave up its processor
    // in counts for nothing, whatever the host took from it (see
    // StallProbe::longestSleepMs()). The standby's passes sleep in the buffer
    // swap of the window's OpenGL backing store, which waits for the renderer
    // (under Xvfb, Mesa's software rasterizer's threads, on the cores the still
    // decoding tiles keep busy, and the X server) as a swap waits for the screen
    // on real hardware: their sleeps are in the stall above, less the renderer's
    // waits for a processor, and in the note here.
    benchfigure::Figure wait;
    wait.id = QStringLiteral("multiscreen.drain_wait");
    wait.title = QStringLiteral("Time the GUI thread waits over the passes of the drain, after the standby: sleeping "
                                "or blocking (off a processor, not waiting for one), polling with sched_yield(), or "
                                "waiting in a nested event loop inside a pass");
    wait.value = clock.totalSleepMs(false) + clock.totalNestedWaitMs(false);
    wait.unit = QStringLiteral("ms");
    wait.limit = kDrainWaitLimitMs;
    wait.note = QStringLiteral("the longest pass of the drain %1 ms; the longest with the standby on screen %2 ms; in "
                               "nested loops %3 ms")
                    .arg(clock.longestSleepMs(false), 0, 'f', 1)
                    .arg(clock.longestSleepMs(true), 0, 'f', 1)
                    .arg(clock.totalNestedWaitMs(false), 0, 'f', 1);
    benchfigure::emitFigure(wait);

    player::MultiScreenWindow::shutdown();
    delete window;
    return benchfigure::exitStatus();
}
