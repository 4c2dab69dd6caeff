// Plays a 1080p60 clip (made with ffmpeg) into the video widget for ten seconds and
// reports frames displayed and lost, the process's CPU time per second of playback
// beside libVLC's own X11 output (--vout=xcb_x11) in a window of the same size on the
// same display and beside libVLC decoding to no output (--vout=dummy), and the GUI
// thread's CPU time per presented frame, which a playing video must leave small enough
// for the window to stay responsive. Needs an X server with OpenGL, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_videoplayback

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <optional>

#include <vlc/vlc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLWidget>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "../common/enginefolder.h"
#include "../common/barelibvlc.h"
#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "player/engine/engineconfig.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlcvideowidget.h"

namespace {

constexpr int kPlaySeconds = 10;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// GUI-thread CPU per presented frame: a 60 fps picture must leave most of each
// 16.7 ms frame to the rest of the window.
constexpr double kGuiPerFrameLimitMs = 3.0;
// One paint of the picture: a frame at 60 frames a second.
constexpr double kPaintLimitMs = 16.0;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU time of the calling thread.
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

// libVLC playing the same clip by itself, with one of its own video outputs: into
// a plain native window of the widget's size (xcb_x11), or into none (dummy).
// The library is the one the engine loaded; it is opened here directly because
// the program's table of entry points has no use for an X window.
struct Baseline {
    double cpuPerSecond = 0; // CPU seconds of the process per second of playback
    qint64 displayed = 0;
    qint64 lost = 0;
};

std::optional<Baseline> playWithLibVlc(const QString &clip, const char *vout, bool window)
{
    const benchengine::BareLibVlc vlc;
    if (!vlc.loaded)
        return std::nullopt;

    const QByteArray voutArgument = QByteArray("--vout=") + vout;
    const char *const arguments[] = {voutArgument.constData(), "--aout=adummy", "--avcodec-hw=none",
                                     "--no-video-title-show", "--quiet"};
    libvlc_instance_t *instance = vlc.libvlc_new(int(std::size(arguments)), arguments);
    if (!instance)
        return std::nullopt;
    libvlc_media_t *media = vlc.libvlc_media_new_path(instance, QFile::encodeName(clip).constData());
    libvlc_media_player_t *mediaPlayer = vlc.libvlc_media_player_new_from_media(media);
    QWidget surface;
    if (window) {
        surface.setAttribute(Qt::WA_NativeWindow);
        surface.resize(kWidth, kHeight);
        surface.show();
        waitMs(200);
        vlc.libvlc_media_player_set_xwindow(mediaPlayer, uint32_t(surface.winId()));
    }
    vlc.libvlc_media_player_play(mediaPlayer);
    std::optional<Baseline> result;
    QElapsedTimer waited;
    waited.start();
    while (vlc.libvlc_media_player_get_state(mediaPlayer) != libvlc_Playing && waited.elapsed() < 20000)
        waitMs(20);
    if (vlc.libvlc_media_player_get_state(mediaPlayer) == libvlc_Playing) {
        const double cpuAtStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        waitMs(kPlaySeconds * 1000);
        const double seconds = double(wall.elapsed()) / 1000.0;
        Baseline baseline;
        baseline.cpuPerSecond = (cpuSeconds() - cpuAtStart) / seconds;
        libvlc_media_stats_t stats{};
        if (vlc.libvlc_media_get_stats(media, &stats)) {
            baseline.displayed = stats.i_displayed_pictures;
            baseline.lost = stats.i_lost_pictures;
        }
        result = baseline;
    }
    vlc.libvlc_media_player_stop(mediaPlayer);
    vlc.libvlc_media_player_release(mediaPlayer);
    vlc.libvlc_media_release(media);
    vlc.libvlc_release(instance);
    return result;
}

// Times every paint event that reaches the OpenGL canvas on the GUI thread.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    QObject *canvas = nullptr;
    QList<double> paintMs;
    QList<double> paintCpuMs;   // the GUI thread's CPU in each paint
    QList<double> paintStallMs; // the same as a stall (bench/common/stallprobe.h)

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver != canvas || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuSeconds();
        const double stall = benchprobe::stallClockMs();
        const bool handled = QApplication::notify(receiver, event);
        paintMs << double(timer.nsecsElapsed()) / 1e6;
        paintCpuMs << (threadCpuSeconds() - cpu) * 1000.0;
        paintStallMs << benchprobe::stallClockMs() - stall;
        return handled;
    }
};

} // namespace

int main(int argc, char **argv)
{
    TimingApplication app(argc, argv);
    benchprobe::stallClockMs(); // the event loop's wait is watched from here on
    QTextStream out(stdout);
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("1080p60.mp4"));

    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("testsrc2=s=1920x1080:r=60:d=%1").arg(kPlaySeconds + 2),
                  QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), clip});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) {
        out << "ffmpeg failed: " << ffmpeg.readAllStandardError() << Qt::endl;
        return 1;
    }

    benchengine::borrowEngineFolder();

    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    player::saveGlobalVlcParams(params);

    QWidget window;
    window.resize(kWidth, kHeight);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    player::Vlc3Engine engine(&window);
    engine.setCastDiscoveryEnabled(false);
    layout->addWidget(engine.videoWidget());
    window.show();
    if (!engine.initialize()) {
        out << "engine failed to start" << Qt::endl;
        return 1;
    }
    app.canvas = engine.vlcVideoWidget()->findChild<QOpenGLWidget *>();
    if (!app.canvas)
        out << "no OpenGL: paint times are not measured" << Qt::endl;

    int presented = 0;
    bool started = false;
    // The paint that draws the first picture: the next one after it is presented.
    qsizetype firstPicturePaint = -1;
    QObject::connect(&engine, &player::IVideoEngine::framePresented, &app, [&] {
        ++presented;
        if (started && firstPicturePaint < 0)
            firstPicturePaint = app.paintCpuMs.size();
    });
    player::StatsSnapshot last;
    QObject::connect(&engine, &player::IVideoEngine::statsChanged, &app,
                     [&last](const player::StatsSnapshot &stats) { last = stats; });

    double cpuAtStart = 0;
    double guiCpuAtStart = 0;
    double guiCpu = 0;
    int presentedAtStart = 0;
    QElapsedTimer wall;
    QObject::connect(&engine, &player::IVideoEngine::playingStarted, &app, [&] {
        cpuAtStart = cpuSeconds();
        guiCpuAtStart = threadCpuSeconds();
        presentedAtStart = presented;
        started = true;
        app.paintMs.clear();
        app.paintCpuMs.clear();
        app.paintStallMs.clear();
        wall.start();
        QTimer::singleShot(kPlaySeconds * 1000, &app, [&] {
            guiCpu = threadCpuSeconds() - guiCpuAtStart;
            engine.refreshStats();
            app.quit();
        });
    });
    engine.play(QUrl::fromLocalFile(clip).toString(), {});
    app.exec();

    const double cpu = cpuSeconds() - cpuAtStart;
    const double seconds = double(wall.elapsed()) / 1000.0;
    QList<double> paints = app.paintMs;
    std::sort(paints.begin(), paints.end());
    const auto at = [&paints](double q) { return paints.isEmpty() ? 0.0 : paints.at(int(q * (paints.size() - 1))); };

    const int frames = presented - presentedAtStart;
    double paintTotal = 0;
    for (const double ms : std::as_const(paints))
        paintTotal += ms;
    out << "played " << seconds << " s of 1920x1080 at 60 fps in a " << kWidth << "x" << kHeight << " widget"
        << Qt::endl;
    out << "frames presented to the widget: " << frames << " (" << frames / seconds << " per second)" << Qt::endl;
    out << "libVLC displayed " << last.displayedPictures << ", lost " << last.lostPictures << ", decoded "
        << last.decodedVideo << Qt::endl;
    out << "process CPU time: " << cpu << " s (" << 100.0 * cpu / seconds << "% of one core)" << Qt::endl;
    out << "GUI-thread CPU time: " << guiCpu << " s, " << (frames ? 1000.0 * guiCpu / frames : 0.0)
        << " ms per presented frame" << Qt::endl;
    out << "GUI-thread paints: " << paints.size() << ", median " << at(0.5) << " ms, 95th percentile " << at(0.95)
        << " ms, max " << (paints.isEmpty() ? 0.0 : paints.last()) << " ms, " << (frames ? paintTotal / frames : 0.0)
        << " ms per presented frame" << Qt::endl;
    engine.shutdown();
    waitMs(500);

    // libVLC by itself on the same display, one output after the other.
    const std::optional<Baseline> x11 = playWithLibVlc(clip, "xcb_x11", true);
    const std::optional<Baseline> dummy = playWithLibVlc(clip, "dummy", false);
    const auto describe = [&out](const char *what, const std::optional<Baseline> &baseline) {
        if (!baseline) {
            out << "libVLC with " << what << ": did not play" << Qt::endl;
            return;
        }
        out << "libVLC with " << what << ": " << 100.0 * baseline->cpuPerSecond << "% of one core, displayed "
            << baseline->displayed << ", lost " << baseline->lost << Qt::endl;
    };
    describe("--vout=xcb_x11 in a 1280x720 window", x11);
    describe("--vout=dummy", dummy);

    // CPU figures are milliseconds of CPU time per second of playback.
    const double cpuMsPerSecond = 1000.0 * cpu / seconds;
    QString played = QStringLiteral("%1 frames presented, libVLC displayed %2 and lost %3")
                         .arg(frames)
                         .arg(last.displayedPictures)
                         .arg(last.lostPictures);
    if (x11) {
        played += QStringLiteral("; its X11 output displayed %1 and lost %2").arg(x11->displayed).arg(x11->lost);
    }
    const auto baselineMs = [](const std::optional<Baseline> &baseline) -> std::optional<double> {
        if (!baseline)
            return std::nullopt;
        return 1000.0 * baseline->cpuPerSecond;
    };
    benchfigure::emitFigure({QStringLiteral("videoplayback.cpu"),
                             QStringLiteral("process CPU per second of 1080p60 playback in the %1x%2 video widget")
                                 .arg(kWidth)
                                 .arg(kHeight),
                             cpuMsPerSecond,
                             QStringLiteral("ms/s"),
                             baselineMs(x11),
                             QStringLiteral("libVLC's own X11 output (--vout=xcb_x11), same window size and display"),
                             {},
                             played});
    benchfigure::emitFigure({QStringLiteral("videoplayback.cpu_vs_decode"),
                             QStringLiteral("the same playback against decoding alone"),
                             cpuMsPerSecond,
                             QStringLiteral("ms/s"),
                             baselineMs(dummy),
                             QStringLiteral("libVLC decoding to no output (--vout=dummy)"),
                             {},
                             {}});
    benchfigure::emitTime(QStringLiteral("videoplayback.gui_per_frame"),
                          QStringLiteral("GUI-thread CPU per presented frame at 1080p60"),
                          frames ? 1000.0 * guiCpu / frames : 0.0, {}, {}, kGuiPerFrameLimitMs,
                          QStringLiteral("%1 frames per second presented, %2 paints of the picture")
                              .arg(frames / seconds, 0, 'f', 1)
                              .arg(paints.size()));
    benchfigure::emitTime(QStringLiteral("videoplayback.paint_per_frame"),
                          QStringLiteral("GUI-thread paint time of the picture per presented frame"),
                          frames ? paintTotal / frames : 0.0, {}, {}, {},
                          QStringLiteral("%1 paints, median %2 ms, 95th percentile %3 ms")
                              .arg(paints.size())
                              .arg(at(0.5), 0, 'f', 2)
                              .arg(at(0.95), 0, 'f', 2));
    // The first picture's paint makes the textures for the frame's size and draws with
    // the shaders for the first time (the software OpenGL of a CI machine compiles its
    // drawing code then): once a stream, reported on its own. Every later paint of the
    // picture is held to a frame at 60 fps as a GUI-thread stall (a busy machine
    // stretches the wall time of one with its waits for a processor), the median
    // beside it.
    QList<double> laterPaints = app.paintStallMs;
    QList<double> laterPaintsCpu = app.paintCpuMs;
    const bool firstPainted = firstPicturePaint >= 0 && firstPicturePaint < laterPaints.size();
    benchfigure::check(firstPainted, QStringLiteral("the first picture was not painted"));
    const double firstPaintMs = firstPainted ? laterPaints.takeAt(firstPicturePaint) : 0.0;
    if (firstPainted)
        laterPaintsCpu.removeAt(firstPicturePaint);
    benchfigure::emitTime(QStringLiteral("videoplayback.first_paint"),
                          QStringLiteral("the first picture's paint at 1080p60 (textures made, first upload and "
                                         "draw), GUI-thread stall"),
                          firstPaintMs);
    benchfigure::emitFigure(benchfigure::worstOf(
        QStringLiteral("videoplayback.paint_worst"),
        QStringLiteral("slowest paint of the picture at 1080p60 after the first picture, GUI-thread stall"),
        laterPaints, QStringLiteral("ms"), kPaintLimitMs,
        QStringLiteral("%1 paints; slowest in GUI-thread CPU %2 ms; slowest in wall time, the first included, %3 ms")
            .arg(laterPaints.size())
            .arg(benchfigure::worst(laterPaintsCpu), 0, 'f', 2)
            .arg(paints.isEmpty() ? 0.0 : paints.last(), 0, 'f', 2)));
    benchfigure::check(frames > 0, QStringLiteral("no frame was presented"));
    benchfigure::check(x11.has_value(), QStringLiteral("libVLC's X11 output did not play"));
    return benchfigure::exitStatus();
}
