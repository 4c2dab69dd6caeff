// Four 720p live channels in the multi-screen window on the real engine: the GUI
// thread's CPU time per second of playback, then the longest pass of the event
// loop while the closed window's players are shut down in the background, one
// per turn, and the longest the GUI thread sleeps in one pass meanwhile, waiting
// on another thread. The channels are ffmpeg-made transport streams served as
// endless live streams on 127.0.0.1. Needs an X server with OpenGL, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_multiscreen

#include <time.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "../common/enginefolder.h"
#include "../common/benchfigure.h"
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
// The GUI thread's CPU in the longest pass of the event loop: a budget, not a
// ratio. libVLC's own stop of one player on the GUI thread is no baseline to
// hold it to: it waits for the player's threads and read from 4 to 193 ms over
// eight runs of the same build. The wall time of the pass, beside it, waits for
// them too: on two cores that the other tiles' decoders keep busy it read from
// 50 to 170 ms where the CPU read from 11 to 26 ms.
constexpr double kDrainPassLimitMs = 100.0;
// A pass sleeps up to the timer's millisecond between two ticks; more is a wait on
// another thread.
constexpr double kDrainWaitLimitMs = 10.0;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// How long the calling thread has waited for a processor, in ms, from the scheduler's
// statistics (current while the thread runs); with its CPU time, what is left of the
// wall time it slept (on a lock, a thread it joins, a reply). Nothing where the kernel
// keeps no such statistics.
std::optional<double> threadRunDelayMs()
{
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    return fields.at(1).toDouble() / 1e6;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Measures the event loop's passes as the gaps between the ticks of a 1 ms
// timer: a pass that runs long holds the next tick back. The first gap runs
// from the clock's start, so that work done synchronously right after it (the
// close call) counts as a pass. Each gap in wall time, in the GUI thread's CPU
// time and in the time it slept (neither running nor waiting for a processor),
// and whether the window was still on screen as it ended.
class PassClock : public QObject {
public:
    explicit PassClock(const QWidget *window)
        : m_window(window)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_sinceTick.start();
        m_cpuAtTick = threadCpuSeconds();
        m_runDelayAtTick = threadRunDelayMs();
        m_timer.start();
    }
    // The gap up to now counts too.
    void stop()
    {
        m_timer.stop();
        tick();
    }
    const QList<double> &wallMs() const { return m_wallMs; }
    const QList<double> &cpuMs() const { return m_cpuMs; }
    // Empty where the kernel keeps no scheduler statistics.
    const QList<double> &sleptMs() const { return m_sleptMs; }
    // The longest sleep of the passes that ended with the window on screen, or hidden.
    double worstSleptMs(bool shown) const
    {
        double worst = 0;
        for (qsizetype i = 0; i < m_sleptMs.size(); ++i)
            if (m_shown.at(i) == shown)
                worst = std::max(worst, m_sleptMs.at(i));
        return worst;
    }

private:
    void tick()
    {
        const double cpu = threadCpuSeconds();
        const std::optional<double> runDelay = threadRunDelayMs();
        const double wall = double(m_sinceTick.nsecsElapsed()) / 1e6;
        const double cpuMs = (cpu - m_cpuAtTick) * 1000.0;
        m_wallMs << wall;
        m_cpuMs << cpuMs;
        if (runDelay && m_runDelayAtTick) {
            m_sleptMs << std::max(0.0, wall - cpuMs - (*runDelay - *m_runDelayAtTick));
            m_shown << m_window->isVisible();
        }
        m_sinceTick.start();
        m_cpuAtTick = cpu;
        m_runDelayAtTick = runDelay;
    }

    const QWidget *m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    double m_cpuAtTick = 0;
    std::optional<double> m_runDelayAtTick;
    QList<double> m_wallMs;
    QList<double> m_cpuMs;
    QList<double> m_sleptMs;
    QList<bool> m_shown;
};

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

    // Close: the standby, then the background drain, measured pass by pass.
    PassClock clock(window);
    window->close();
    QElapsedTimer draining;
    draining.start();
    const auto allGone = [&] {
        return std::all_of(tiles.cbegin(), tiles.cend(),
                           [](const QPointer<player::MultiScreenTile> &tile) { return tile.isNull(); });
    };
    while (!allGone() && draining.elapsed() < kStartTimeoutMs)
        waitMs(20);
    clock.stop();
    if (!allGone()) {
        out << "the closed window's players were not all shut down" << Qt::endl;
        return 1;
    }
    out << "longest event-loop pass from the close through the drain: " << benchfigure::worst(clock.wallMs())
        << " ms wall, " << benchfigure::worst(clock.cpuMs()) << " ms GUI-thread CPU" << Qt::endl;
    benchfigure::Figure pass;
    pass.id = QStringLiteral("multiscreen.drain_pass");
    pass.title = QStringLiteral(
        "Longest event-loop pass from the close through the drain of four tiles' players, GUI-thread CPU");
    pass.value = benchfigure::worst(clock.cpuMs());
    pass.unit = QStringLiteral("ms");
    pass.limit = kDrainPassLimitMs;
    pass.note = QStringLiteral("longest pass in wall time %1 ms").arg(benchfigure::worst(clock.wallMs()), 0, 'f', 1);
    benchfigure::emitFigure(pass);
    benchfigure::emitTime(QStringLiteral("multiscreen.drain_pass_wall"),
                          QStringLiteral("Longest event-loop pass from the close through the drain, wall time"),
                          benchfigure::worst(clock.wallMs()));
    benchfigure::check(!clock.sleptMs().isEmpty(),
                       QStringLiteral("the kernel keeps the GUI thread's scheduler statistics"));
    out << "longest GUI-thread sleep in a pass from the close through the drain: "
        << benchfigure::worst(clock.sleptMs()) << " ms (standby on screen " << clock.worstSleptMs(true)
        << " ms, after it " << clock.worstSleptMs(false) << " ms)" << Qt::endl;
    // The drain's passes, once the window is hidden, are held to the limit. The
    // standby's are not: its overlay is drawn through the window's OpenGL backing
    // store, whose buffer swap waits for the renderer (under Xvfb, Mesa's software
    // rasterizer's threads, on the two cores the still decoding tiles keep busy) as
    // a swap waits for the screen on real hardware; they stand in the note.
    benchfigure::Figure wait;
    wait.id = QStringLiteral("multiscreen.drain_wait");
    wait.title = QStringLiteral("Longest time the GUI thread sleeps (off a processor, not waiting for one) between two "
                                "ticks of a 1 ms timer in the drain, after the standby");
    wait.value = clock.worstSleptMs(false);
    wait.unit = QStringLiteral("ms");
    wait.limit = kDrainWaitLimitMs;
    wait.note = QStringLiteral("longest with the standby on screen %1 ms").arg(clock.worstSleptMs(true), 0, 'f', 1);
    benchfigure::emitFigure(wait);

    player::MultiScreenWindow::shutdown();
    delete window;
    return benchfigure::exitStatus();
}
