// Opening a live channel, as a person switching channels meets it: twenty switches
// between two endless MPEG-TS channels served over HTTP on 127.0.0.1, each made
// while the previous channel plays, with the playlist's own media options (its
// caching). Timed from play to the first picture on the screen, the same way for
// both: through the real player (its play call until its window shows the new
// channel) and, in the same run, through a bare libVLC player with the same
// instance and media options and libVLC's own video output in a native X window
// (set_media and play until its window shows the new channel). The channels
// differ in the colour of a square in the middle of the picture, and a thread of
// its own reads that pixel of the screen every millisecond. The player's first
// presented frame (handed to its video widget, before the paint) is reported
// beside. The two take turns in blocks of five switches, so that both meet the
// same load. The channels are served by this program started with --serve, so
// that serving them is no work of the player's GUI thread (the bare player's
// output needs no GUI thread to show a picture, the player's does), and the
// process has the program's allocator set-up. Needs an X server, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_openlatency

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include <vlc/vlc.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include "../common/enginefolder.h"
#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/servingchild.h"
#include "player/engine/engineconfig.h"
#include "player/ui/core/player.h"
#include "support/clipmaker.h"
#include "support/localhttpserver.h"
#include "support/transportstreamloop.h"
#include "util/allocator.h"

namespace {

constexpr int kSwitches = 20;
constexpr int kBlock = 5;
constexpr int kOpenTimeoutMs = 30000;
// Each switch is made while the previous channel plays.
constexpr int kWatchMs = 1000;
constexpr double kMedianLimit = 1.2;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One steady clock for both players; libVLC's threads read it too.
qint64 nowNs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed();
}

bool waitFor(const std::atomic<qint64> &stamp)
{
    QElapsedTimer waited;
    waited.start();
    while (stamp.load() < 0 && waited.elapsed() < kOpenTimeoutMs)
        waitMs(2);
    return stamp.load() >= 0;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// The colour of the square in the middle of each channel's picture.
enum class Mark {
    Red,
    Blue
};

// Reads the pixel of the screen in the middle of a window on an X connection of its
// own, every millisecond while armed, and notes when it first shows the awaited mark.
class MarkWatcher {
public:
    MarkWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        m_thread = std::thread([this] { run(); });
    }
    ~MarkWatcher()
    {
        m_running.store(false);
        m_thread.join();
        xcb_disconnect(m_connection);
    }
    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }
    bool watching() const { return connected() && m_window.load() != 0; }

    // The screen is read, not the window: libVLC draws into a child window of its
    // own, whose pixels a read of the parent need not include.
    void watch(uint32_t window, int width, int height)
    {
        if (!connected())
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_translate_coordinates_reply_t *middle = xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, window, screen->root, int16_t(width / 2), int16_t(height / 2)),
            nullptr);
        if (!middle)
            return;
        m_x.store(middle->dst_x);
        m_y.store(middle->dst_y);
        free(middle);
        m_window.store(screen->root);
    }
    void arm(Mark mark)
    {
        m_seenNs.store(-1);
        m_mark.store(mark);
        m_armed.store(true);
    }
    void disarm() { m_armed.store(false); }
    const std::atomic<qint64> &seenNs() const { return m_seenNs; }

private:
    void run()
    {
        while (m_running.load()) {
            if (m_armed.load() && connected() && m_window.load() != 0 && shows(m_mark.load())) {
                qint64 unset = -1;
                m_seenNs.compare_exchange_strong(unset, nowNs());
                m_armed.store(false);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool shows(Mark mark)
    {
        const xcb_get_image_cookie_t cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window.load(),
                                                            int16_t(m_x.load()), int16_t(m_y.load()), 1, 1, ~0u);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(m_connection, cookie, nullptr);
        if (!reply)
            return false;
        bool shown = false;
        if (xcb_get_image_data_length(reply) >= 3) {
            // Depth 24 in 32-bit pixels: blue, green, red, padding.
            const uint8_t *pixel = xcb_get_image_data(reply);
            const int blue = pixel[0];
            const int green = pixel[1];
            const int red = pixel[2];
            shown = mark == Mark::Red ? red > 160 && green < 96 && blue < 96 : blue > 160 && green < 96 && red < 96;
        }
        free(reply);
        return shown;
    }

    xcb_connection_t *m_connection = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_armed{false};
    std::atomic<Mark> m_mark{Mark::Red};
    std::atomic<uint32_t> m_window{0};
    std::atomic<int> m_x{0};
    std::atomic<int> m_y{0};
    std::atomic<qint64> m_seenNs{-1};
};

// libVLC by itself, opened from the library the engine loads; the program's table of
// entry points has no use for an X window, so the few calls are looked up here.
class BarePlayer {
public:
    bool open(const QStringList &instanceArguments)
    {
        const QByteArray library = (player::currentEngineDir() + QStringLiteral("/libvlc.so.5")).toUtf8();
        m_handle = dlopen(library.constData(), RTLD_NOW | RTLD_GLOBAL);
        if (!m_handle)
            m_handle = dlopen("libvlc.so.5", RTLD_NOW | RTLD_GLOBAL);
        if (!m_handle)
            return false;
        const auto find = [this](auto &entry, const char *name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(m_handle, name));
            return entry != nullptr;
        };
        if (!find(m_new, "libvlc_new") || !find(m_release, "libvlc_release")
            || !find(m_mediaNew, "libvlc_media_new_location") || !find(m_mediaOption, "libvlc_media_add_option")
            || !find(m_mediaRelease, "libvlc_media_release") || !find(m_playerNew, "libvlc_media_player_new")
            || !find(m_playerRelease, "libvlc_media_player_release")
            || !find(m_setMedia, "libvlc_media_player_set_media") || !find(m_play, "libvlc_media_player_play")
            || !find(m_stop, "libvlc_media_player_stop") || !find(m_setXWindow, "libvlc_media_player_set_xwindow"))
            return false;

        QList<QByteArray> encoded;
        for (const QString &argument : instanceArguments)
            encoded << argument.toUtf8();
        // Decoding as the engine does it. The output is libVLC's own choice for a native
        // window: handing it the window resets any "--vout" to its automatic pick.
        if (!std::any_of(instanceArguments.cbegin(), instanceArguments.cend(),
                         [](const QString &argument) { return argument.startsWith(QLatin1String("--avcodec-hw")); }))
            encoded << QByteArrayLiteral("--avcodec-hw=none");
        std::vector<const char *> argv;
        for (const QByteArray &argument : std::as_const(encoded))
            argv.push_back(argument.constData());
        m_instance = m_new(int(argv.size()), argv.data());
        if (!m_instance)
            return false;
        m_player = m_playerNew(m_instance);
        if (!m_player)
            return false;
        m_surface.setAttribute(Qt::WA_NativeWindow);
        m_surface.resize(kWidth, kHeight);
        m_surface.show();
        waitMs(200);
        m_setXWindow(m_player, uint32_t(m_surface.winId()));
        m_watcher.watch(uint32_t(m_surface.winId()), kWidth, kHeight);
        return m_watcher.watching();
    }

    ~BarePlayer()
    {
        if (m_player) {
            m_stop(m_player);
            m_playerRelease(m_player);
        }
        if (m_instance)
            m_release(m_instance);
    }

    // Milliseconds from the switch to the window showing the new stream; negative
    // when it never did.
    double switchTo(const QString &url, const QStringList &mediaOptions, Mark mark)
    {
        m_watcher.arm(mark);
        const qint64 startNs = nowNs();
        libvlc_media_t *media = m_mediaNew(m_instance, url.toUtf8().constData());
        for (const QString &option : mediaOptions)
            m_mediaOption(media, option.toUtf8().constData());
        // Closes the previous stream, as the player's switch does.
        m_setMedia(m_player, media);
        m_mediaRelease(media);
        m_play(m_player);
        const bool shown = waitFor(m_watcher.seenNs());
        m_watcher.disarm();
        return shown ? double(m_watcher.seenNs().load() - startNs) / 1e6 : -1;
    }

    void stop() { m_stop(m_player); }
    // Both players' windows stand in the same place; the one measured is on top.
    void raise() { m_surface.raise(); }

private:
    void *m_handle = nullptr;
    decltype(&libvlc_new) m_new = nullptr;
    decltype(&libvlc_release) m_release = nullptr;
    decltype(&libvlc_media_new_location) m_mediaNew = nullptr;
    decltype(&libvlc_media_add_option) m_mediaOption = nullptr;
    decltype(&libvlc_media_release) m_mediaRelease = nullptr;
    decltype(&libvlc_media_player_new) m_playerNew = nullptr;
    decltype(&libvlc_media_player_release) m_playerRelease = nullptr;
    decltype(&libvlc_media_player_set_media) m_setMedia = nullptr;
    decltype(&libvlc_media_player_play) m_play = nullptr;
    decltype(&libvlc_media_player_stop) m_stop = nullptr;
    decltype(&libvlc_media_player_set_xwindow) m_setXWindow = nullptr;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_player = nullptr;
    QWidget m_surface;
    MarkWatcher m_watcher;
};

// The program's player in a window of the same size, its screen watched as the
// bare player's is.
class RealPlayer {
public:
    bool open()
    {
        m_window.resize(kWidth, kHeight);
        m_player = new player::Player(player::Player::livePaneConfig(), &m_window);
        m_player->resize(kWidth, kHeight);
        // A planted fault (benchplant.h): the first picture of each switch
        // waits a second on the GUI thread before it is painted.
        const bool lateFirstPicture = benchplant::planted("openlatency_late_picture");
        QObject::connect(m_player, &player::Player::framePresented, &m_window, [this, lateFirstPicture] {
            qint64 unset = -1;
            if (m_armed && m_firstFrameNs.compare_exchange_strong(unset, nowNs()) && lateFirstPicture)
                QThread::msleep(1000);
        });
        QObject::connect(m_player, &player::Player::openLatencyMeasured, &m_window,
                         [this](qlonglong ms) { m_ownLatencies << double(ms); });
        m_window.show();
        waitMs(200);
        m_watcher.watch(uint32_t(m_window.winId()), kWidth, kHeight);
        return m_watcher.watching();
    }

    // Milliseconds from the play call to the window showing the new stream, and to
    // the first frame the player presented; negative when it never did.
    struct Switch {
        double shownMs = -1;
        double presentedMs = -1;
    };
    Switch switchTo(const QString &url, const QStringList &mediaOptions, const QString &title, Mark mark)
    {
        player::PlaybackContext context;
        context.url = url;
        context.title = title;
        context.kind = player::PlaybackContext::Live;
        context.mediaOptions = mediaOptions;
        m_firstFrameNs.store(-1);
        m_watcher.arm(mark);
        m_armed = true;
        const qint64 startNs = nowNs();
        m_player->play(context);
        const bool shown = waitFor(m_watcher.seenNs());
        m_watcher.disarm();
        m_armed = false;
        Switch result;
        if (shown)
            result.shownMs = double(m_watcher.seenNs().load() - startNs) / 1e6;
        if (m_firstFrameNs.load() >= 0)
            result.presentedMs = double(m_firstFrameNs.load() - startNs) / 1e6;
        return result;
    }

    void stop() { m_player->stop(); }
    void raise() { m_window.raise(); }
    const QList<double> &ownLatencies() const { return m_ownLatencies; }

private:
    QWidget m_window;
    player::Player *m_player = nullptr;
    bool m_armed = false;
    std::atomic<qint64> m_firstFrameNs{-1};
    QList<double> m_ownLatencies;
    MarkWatcher m_watcher;
};

// The child: serves each clip of the arguments as an endless live channel at
// /live/u/p/N.ts (N from 1), prints the server's URL on a line and ends when
// its standard input closes.
int serve(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::LocalHttpServer server;
    for (int channel = 1; channel + 1 < argc; ++channel) {
        QFile file(QString::fromLocal8Bit(argv[channel + 1]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        server.route("GET", QStringLiteral("/live/u/p/%1.ts").arg(channel), [bytes](const testsupport::HttpRequest &) {
            auto loop = std::make_shared<testsupport::TransportStreamLoop>(
                bytes, 3 * testsupport::TransportStreamLoop::kClockHz);
            testsupport::HttpResponse response;
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
            response.endless = true;
            response.endlessSource = [loop] { return loop->next(); };
            response.noContentLength = true;
            return response;
        });
    }
    if (!server.listen())
        return 1;
    return servingchild::serveUntilInputCloses(app, {server.url(QStringLiteral("/")).toEncoded()});
}

} // namespace

int main(int argc, char **argv)
{
    // The program's allocator set-up (app::prepareProcess), before anything else.
    util::keepLargeBuffersInHeap();
    if (argc > 1 && QByteArray(argv[1]) == "--serve")
        return serve(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    qputenv("HOME", folder.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_openlatency"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QTextStream out(stdout);

    benchengine::borrowEngineFolder();

    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    player::saveGlobalVlcParams(params);
    // A playlist with nothing of its own set: the caching and user agent every
    // playlist starts with.
    const QStringList mediaOptions = player::playlistMediaOptions(QStringLiteral("0123456789abcdef"));

    // Two channels alike but for the colour of the square in the middle.
    QStringList channels;
    for (const char *colour : {"red", "blue"}) {
        QString error;
        const QString clip = testsupport::makeClip(
            folder.path(), QStringLiteral("live-%1.ts").arg(QLatin1String(colour)),
            QString::fromLatin1("-f lavfi -i testsrc2=size=1280x720:rate=25,drawbox=x=560:y=280:w=160:h=160:color=%1:"
                                "t=fill -f lavfi -i sine=frequency=440:sample_rate=48000 -t 3 -c:v libx264 -preset "
                                "veryfast -bf 0 -g 25 -pix_fmt yuv420p -c:a mp2 -b:a 128k -ac 2 -f mpegts")
                .arg(QLatin1String(colour))
                .split(QLatin1Char(' ')),
            &error);
        if (clip.isEmpty() || !QFileInfo(clip).isFile()) {
            out << "ffmpeg made no clip: " << error << Qt::endl;
            return 1;
        }
        channels << clip;
    }

    servingchild::Child server(channels);
    const QList<QByteArray> announced = server.announced(1, 60000);
    const QUrl base = announced.isEmpty() ? QUrl() : QUrl::fromEncoded(announced.first());
    if (!base.isValid() || base.port() <= 0) {
        out << "the channels are not served" << Qt::endl;
        return 1;
    }
    const auto channelUrl = [&base](int i) {
        return base.resolved(QUrl(QStringLiteral("/live/u/p/%1.ts").arg(1 + i % 2))).toString();
    };

    BarePlayer bare;
    if (!bare.open(player::vlcInstanceArguments())) {
        out << "libVLC could not be opened by itself, or its window not be watched" << Qt::endl;
        return 1;
    }
    RealPlayer real;
    if (!real.open()) {
        out << "the player's window could not be watched" << Qt::endl;
        return 1;
    }

    QList<double> bareMs;
    QList<double> playerMs;
    QList<double> presentedMs;
    for (int block = 0; block < kSwitches / kBlock; ++block) {
        bare.raise();
        waitMs(100);
        for (int i = 0; i < kBlock; ++i) {
            const int n = block * kBlock + i;
            const double ms = bare.switchTo(channelUrl(n), mediaOptions, n % 2 ? Mark::Blue : Mark::Red);
            if (ms < 0) {
                out << "the bare libVLC player's window never showed the new channel" << Qt::endl;
                return 1;
            }
            bareMs << ms;
            waitMs(kWatchMs);
        }
        bare.stop();
        real.raise();
        waitMs(100);
        for (int i = 0; i < kBlock; ++i) {
            const int n = block * kBlock + i;
            const RealPlayer::Switch shown =
                real.switchTo(channelUrl(n), mediaOptions, QStringLiteral("Channel %1").arg(1 + n % 2),
                              n % 2 ? Mark::Blue : Mark::Red);
            if (shown.shownMs < 0) {
                out << "the player's window never showed the new channel" << Qt::endl;
                return 1;
            }
            playerMs << shown.shownMs;
            if (shown.presentedMs >= 0)
                presentedMs << shown.presentedMs;
            waitMs(kWatchMs);
        }
        real.stop();
        waitMs(200);
    }

    out << "play to first picture over " << kSwitches
        << " switches (media options: " << mediaOptions.join(QLatin1Char(' ')) << ")" << Qt::endl;
    out << "  player: median " << median(playerMs) << " ms, worst " << worst(playerMs) << " ms" << Qt::endl;
    out << "  bare libVLC: median " << median(bareMs) << " ms, worst " << worst(bareMs) << " ms" << Qt::endl;
    const auto list = [](const QList<double> &values) {
        QStringList texts;
        for (const double value : values)
            texts << QString::number(qRound(value));
        return texts.join(QLatin1Char(' '));
    };
    out << "  each switch, player: " << list(playerMs) << Qt::endl;
    out << "  each switch, bare libVLC: " << list(bareMs) << Qt::endl;
    out << "  the player's first presented frame (handed to its video widget): median " << median(presentedMs)
        << " ms, each switch: " << list(presentedMs) << Qt::endl;
    out << "  the player's own opening latency (dispatch to opening complete): median " << median(real.ownLatencies())
        << " ms over " << real.ownLatencies().size() << " openings" << Qt::endl;

    const QString bareTitle =
        QStringLiteral("bare libVLC player, same options, its own output (first picture on the screen in its window)");
    benchfigure::emitTime(
        QStringLiteral("openlatency.median"),
        QStringLiteral("Live channel switch, play to first picture on the screen: median of %1").arg(kSwitches),
        median(playerMs), median(bareMs), bareTitle, kMedianLimit);
    benchfigure::emitTime(
        QStringLiteral("openlatency.worst"),
        QStringLiteral("Live channel switch, play to first picture on the screen: worst of %1").arg(kSwitches),
        worst(playerMs), worst(bareMs), bareTitle);
    benchfigure::emitTime(QStringLiteral("openlatency.presented"),
                          QStringLiteral("Live channel switch, play to the player's first presented frame (handed "
                                         "to its video widget, before the paint): median of %1")
                              .arg(presentedMs.size()),
                          median(presentedMs));
    benchfigure::emitTime(QStringLiteral("openlatency.own"),
                          QStringLiteral("The player's own opening latency, dispatch to opening complete: median"),
                          median(real.ownLatencies()));
    return benchfigure::exitStatus();
}
