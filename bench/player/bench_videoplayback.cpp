// Plays a 1080p60 clip (made with ffmpeg) into the video widget for ten seconds and
// reports frames displayed and lost, the process's CPU time, and the time the GUI thread
// spends painting the picture. Needs an X server with OpenGL, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_videoplayback

#include <sys/resource.h>

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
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

#include "player/engine/engineconfig.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlcvideowidget.h"

namespace {

constexpr int kPlaySeconds = 10;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Times every paint event that reaches the OpenGL canvas on the GUI thread.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    QObject *canvas = nullptr;
    QList<double> paintMs;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver != canvas || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        paintMs << double(timer.nsecsElapsed()) / 1e6;
        return handled;
    }
};

} // namespace

int main(int argc, char **argv)
{
    TimingApplication app(argc, argv);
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

    // Benchmarks live one folder beside the program's; borrow its engine folder.
    const QString engineLink = QCoreApplication::applicationDirPath() + QStringLiteral("/engine");
    if (!QFileInfo::exists(engineLink))
        QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/engine"), engineLink);

    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    player::saveGlobalVlcParams(params);

    QWidget window;
    window.resize(1280, 720);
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
    QObject::connect(&engine, &player::IVideoEngine::framePresented, &app, [&presented] { ++presented; });
    player::StatsSnapshot last;
    QObject::connect(&engine, &player::IVideoEngine::statsChanged, &app,
                     [&last](const player::StatsSnapshot &stats) { last = stats; });

    double cpuAtStart = 0;
    QElapsedTimer wall;
    QObject::connect(&engine, &player::IVideoEngine::playingStarted, &app, [&] {
        cpuAtStart = cpuSeconds();
        wall.start();
        QTimer::singleShot(kPlaySeconds * 1000, &app, [&] {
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

    out << "played " << seconds << " s of 1920x1080 at 60 fps in a 1280x720 widget" << Qt::endl;
    out << "frames presented to the widget: " << presented << " (" << presented / seconds << " per second)"
        << Qt::endl;
    out << "libVLC displayed " << last.displayedPictures << ", lost " << last.lostPictures << ", decoded "
        << last.decodedVideo << Qt::endl;
    out << "process CPU time: " << cpu << " s (" << 100.0 * cpu / seconds << "% of one core)" << Qt::endl;
    out << "GUI-thread paints: " << paints.size() << ", median " << at(0.5) << " ms, 95th percentile " << at(0.95)
        << " ms, max " << (paints.isEmpty() ? 0.0 : paints.last()) << " ms" << Qt::endl;
    engine.shutdown();
    return 0;
}
