/*
 * Runs the player controller against the real libVLC with short clips made by ffmpeg and a local
 * HTTP server. Setup makes the clips once; a test then usually takes a started controller from
 * readyController(), opens a clip and judges the outcome by the signals, the log lines and the
 * player's own state. Much of this arrives from other threads through the event loop, so checks
 * either wait with a time limit or let a fixed time pass to show that nothing more comes. Engine
 * version, log level and delay store are process-wide, and cleanup() puts them back between tests.
 * The last tests need no player: they check the masking, cutting and collapsing of log text.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "support/logcapture.h"
#include "silentoutputs.h"
#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "player/engine/libvlcapi.h"
#include "player/engine/trackdelaystore.h"
#include "player/engine/vlccontroller.h"
#include "player/engine/vlclogtext.h"
#include "support/clipmaker.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::LogCapture;

using player::VlcController;
using testsupport::HttpResponse;

namespace {

// The resulting text serves both as the address to open and as the key of the delay store in
// trackDelaysFollowTheStore(), so the two have to be spelled alike.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// formatVlcLogMessage() takes a va_list, as a libVLC log callback receives it, and only a variadic
// function can make one; hence this wrapper. The list is used up by the call and ended before the
// text is returned.
QString vlccontrollerFormatted(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const QString text = player::formatVlcLogMessage(format, args);
    va_end(args);
    return text;
}

// Every signal of one controller, in arrival order, as short texts.
class SignalLog : public QObject {
public:
    // The log object is the context of each connection, so they end with it and it may go before
    // the controller does. A signal emitted on another thread is queued to this one; the order
    // kept is therefore that of delivery. Flags are written as 1 or 0.
    explicit SignalLog(VlcController *controller)
    {
        connect(controller, &VlcController::pausedChanged, this,
                [this](bool paused) { m_events << QStringLiteral("paused:%1").arg(paused); });
        connect(controller, &VlcController::bufferingChanged, this,
                [this](bool buffering) { m_events << QStringLiteral("buffering:%1").arg(buffering); });
        connect(controller, &VlcController::playingStarted, this, [this] { m_events << QStringLiteral("playing"); });
        connect(controller, &VlcController::streamEndReached, this, [this] { m_events << QStringLiteral("end"); });
        connect(controller, &VlcController::streamStopped, this, [this] { m_events << QStringLiteral("stopped"); });
        connect(controller, &VlcController::errorMessage, this,
                [this](const QString &message) { m_events << QStringLiteral("error:") + message; });
        connect(controller, &VlcController::mutedChanged, this,
                [this](bool muted) { m_events << QStringLiteral("muted:%1").arg(muted); });
        // The value goes into a list of its own and the event text stays without it, because a
        // clip's length is only near its nominal seconds and has to be compared with a tolerance.
        connect(controller, &VlcController::durationChanged, this, [this](double seconds) {
            m_durations << seconds;
            m_events << QStringLiteral("duration");
        });
        // Only the latest position is kept; the event text tells that one came, not which.
        connect(controller, &VlcController::positionChanged, this, [this](double seconds) {
            m_position = seconds;
            m_events << QStringLiteral("position");
        });
        // As a double in the default format a whole number has no decimals, so a full buffer reads
        // exactly "percent:100", the text the tests search for.
        connect(controller, &VlcController::bufferingPercentChanged, this,
                [this](float percent) { m_events << QStringLiteral("percent:%1").arg(double(percent)); });
        connect(controller, &VlcController::seekableChanged, this,
                [this](bool seekable) { m_events << QStringLiteral("seekable:%1").arg(seekable); });
    }

    QStringList events() const { return m_events; }
    QList<double> durations() const { return m_durations; }
    double position() const { return m_position; }
    void clear()
    {
        m_events.clear();
        m_durations.clear();
    }

private:
    QStringList m_events;
    QList<double> m_durations;
    // Below any real position, so a wait for a position cannot succeed before the first one has
    // arrived.
    double m_position = -1;
};

} // namespace

// The fixture holds what is costly to make: the clips and the server live for the whole run, while
// controllers belong to single tests. QtTest calls cleanup() after each test function and each
// data row, also when one has failed.
class TestVlcController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void callsBeforeInitializeDoNothingHarmful();
    void initializeFailsWithoutEngineThenRetries();
    void instanceArgumentsEndWithDecoderChoice_data();
    void instanceArgumentsEndWithDecoderChoice();
    void initializeTwiceKeepsThePlayer();

    void playsPausesSeeksAndEnds();
    void playsOverHttpWithMediaOptions();
    void newerOpenSupersedesOlder();
    void openingStartsWithoutTheGuiThread();
    void stopWhileOpeningKeepsThePlayerStopped();
    void volumeAndSeekOutOfRange();
    void muteSignalsOnlyOnChange();
    void trackDelaysFollowTheStore();
    void streamChangesRefreshTracksOnce();
    void playbackErrorIsReportedOnce();
    void nothingHappensAfterPrepareDestroy();

    void libVlcLogFollowsTheLevel();
    void libVlcLogHidesStreamCredentials();
    void redactUrlsInText_data();
    void redactUrlsInText();
    void longLogMessagesAreCut();
    void repeatedLogLinesCollapse_data();
    void repeatedLogLinesCollapse();
    void repeatedLogLinesFromManyThreads();

private:
    // Empty when the engine does not start. Callers check the pointer with QVERIFY before using
    // it, since that macro cannot leave a function that returns a value.
    std::unique_ptr<VlcController> readyController();
    bool waitForPlaying(VlcController *controller);

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    QString m_red;   // 3 s
    QString m_blue;  // 2 s
    QString m_short; // 1 s
    // The transport stream's bytes, read once in initTestCase() and sent as the answer to HTTP
    // requests.
    QByteArray m_stream;
};

void TestVlcController::initTestCase()
{
    useSilentOutputs(VideoOutput::Dummy);

    const QString folder = m_env.path(QStringLiteral("clips"));
    // Makes one clip with a colour picture and a tone, so that a playing clip brings both a video
    // and an audio stream. Tests rely on these properties: 160x120 is the geometry
    // openingStartsWithoutTheGuiThread() expects, and the different lengths let
    // newerOpenSupersedesOlder() tell which clip was played. Later options come from extra, for
    // example the container format.
    const auto clip = [&](const QString &name, const QString &colour, int seconds, const QStringList &extra = {}) {
        QString error;
        const QString d = QString::number(seconds);
        const QString path = testsupport::makeClip(
            folder, name,
            QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("color=c=%1:s=160x120:r=25:d=%2").arg(colour, d), QStringLiteral("-f"),
                        QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=%1").arg(d), QStringLiteral("-c:v"),
                        QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                        QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest")}
                + extra,
            &error);
        // Ends the whole program: without the clips the playback tests could only fail one after
        // the other, each after its full waiting time.
        if (path.isEmpty())
            qFatal("ffmpeg failed: %s", qPrintable(error));
        return path;
    };
    m_red = clip(QStringLiteral("red.mp4"), QStringLiteral("red"), 3);
    m_blue = clip(QStringLiteral("blue.mp4"), QStringLiteral("blue"), 2);
    m_short = clip(QStringLiteral("short.mp4"), QStringLiteral("green"), 1);
    const QString ts =
        clip(QStringLiteral("stream.ts"), QStringLiteral("gray"), 2, {QStringLiteral("-f"), QStringLiteral("mpegts")});
    QFile file(ts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_stream = file.readAll();

    QVERIFY(m_server.listen());
    // The prefix matches whatever path a test makes up, so each can choose the address it wants to
    // find again in the requests or in the log and still gets a playable stream.
    m_server.routePrefix("GET", QStringLiteral("/"), [this](const testsupport::HttpRequest &) {
        return HttpResponse::text(m_stream, "video/mp2t");
    });
}

void TestVlcController::cleanup()
{
    // Undoes what single tests change for the whole process: the log tests raise the level to 3,
    // the failed start selects a missing engine, and the delay test fills the store. Doing it here
    // rather than at the end of those tests also covers the ones that stop early at a failed
    // check.
    player::setVlcLogLevel(2);
    player::setEngineVersion(QStringLiteral("3.0.23"));
    player::TrackDelayStore::instance()->clearAll();
}

std::unique_ptr<VlcController> TestVlcController::readyController()
{
    auto controller = std::make_unique<VlcController>();
    // Set before initialize(), so that the start already finds cast discovery off.
    controller->setCastDiscoveryEnabled(false);
    if (!controller->initialize())
        return {};
    return controller;
}

// To be called directly after openUrl(), with no events handled in between: the spy sees signals
// only from its creation on. A start delivered earlier would be missed, and the call would use up
// its time limit and return false.
bool TestVlcController::waitForPlaying(VlcController *controller)
{
    QSignalSpy playing(controller, &VlcController::playingStarted);
    return playing.wait(testsupport::workWaitMs());
}

void TestVlcController::callsBeforeInitializeDoNothingHarmful()
{
    VlcController controller;
    QVERIFY(!controller.libVlcApi());
    QVERIFY(!controller.mediaPlayer());
    SignalLog log(&controller);

    // None of these calls may crash or signal anything without a player. The comparison below
    // proves the silence, as it allows the mute event as the only entry.
    controller.play();
    controller.togglePause();
    controller.stop();
    controller.setVolume(80);
    controller.setPosition(3.0);
    controller.setRate(2.0f);
    controller.applyAudioDelayFromSettings();
    controller.openUrl(fileUrl(m_short));
    QVERIFY(!controller.isPlaying());
    // The mute state needs no player; it is announced on change.
    controller.setMuted(true);
    QCOMPARE(log.events(), QStringList{QStringLiteral("muted:1")});

    // The swap asked for before the player existed is dropped, not played later.
    QVERIFY(controller.initialize());
    // Half a second is enough for a wrongly kept open to start, and the clip of 1 s would still be
    // running then, so isPlaying() would show it as well.
    QTest::qWait(500);
    QVERIFY(!log.events().contains(QStringLiteral("playing")));
    QVERIFY(!controller.isPlaying());
}

void TestVlcController::initializeFailsWithoutEngineThenRetries()
{
    // The version decides the engine folder, so the folder has to be read after this line to be
    // the one named in the messages below.
    player::setEngineVersion(QStringLiteral("0.0.0-missing"));
    const QString folder = player::currentEngineDir();
    LogCapture log;
    VlcController controller;
    QSignalSpy failed(&controller, &VlcController::initializationFailed);

    QVERIFY(!controller.initialize());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Could not load libvlc from %1").arg(folder));
    QCOMPARE(log.texts(QStringLiteral("system")),
             QStringList{QStringLiteral("libvlc load failed engineDir=\"%1\"").arg(folder)});
    QVERIFY(!controller.libVlcApi());
    // The plugin path is set in the environment even though loading fails. The second start has to
    // replace it, which the last check of this test verifies.
    QCOMPARE(qgetenv("VLC_PLUGIN_PATH"), (folder + QStringLiteral("/plugins")).toUtf8());

    // A failed start leaves nothing behind; the next one starts over.
    player::setEngineVersion(QStringLiteral("3.0.23"));
    QVERIFY(controller.initialize());
    QVERIFY(controller.mediaPlayer());
    QCOMPARE(qgetenv("VLC_PLUGIN_PATH"), player::currentEnginePluginDir().toUtf8());
}

void TestVlcController::instanceArgumentsEndWithDecoderChoice_data()
{
    QTest::addColumn<QString>("hwValue");
    QTest::addColumn<QString>("lastArgument");
    // With no decoder choice among the parameters the controller adds its own default as the last
    // argument.
    QTest::newRow("none chosen") << QString() << QStringLiteral("--avcodec-hw=none");
    // With a choice present nothing is added, so the list ends with the parameters' own last
    // entry.
    QTest::newRow("user's choice kept") << QStringLiteral("any") << QStringLiteral("--vout=dummy");
}

void TestVlcController::instanceArgumentsEndWithDecoderChoice()
{
    QFETCH(QString, hwValue);
    QFETCH(QString, lastArgument);

    const player::VlcParamList saved = player::globalVlcParams();
    player::VlcParamList params = saved;
    // Put in front, so that the user's choice cannot itself be the last argument and the row tells
    // apart a kept choice from an added default.
    if (!hwValue.isEmpty())
        params.prepend({QStringLiteral("avcodec-hw"), hwValue});
    player::saveGlobalVlcParams(params);

    LogCapture log;
    auto controller = readyController();
    // Restored before the first check: a failing QVERIFY returns at once, and cleanup() does not
    // touch these parameters, so later tests would start with the changed ones.
    player::saveGlobalVlcParams(saved);
    QVERIFY(controller);
    const QStringList lines = log.texts(QStringLiteral("player"), QStringLiteral("instance args="));
    QCOMPARE(lines.size(), 1);
    // The argument list is logged between quotes, so the closing quote directly after the expected
    // text proves that nothing follows it.
    QVERIFY2(lines.first().endsWith(lastArgument + QLatin1Char('"')), qPrintable(lines.first()));
    // Exactly one decoder argument: the default must not be added beside the user's own.
    QCOMPARE(lines.first().count(QStringLiteral("--avcodec-hw")), 1);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("initialized libvlc=3.")).size(), 1);
}

void TestVlcController::initializeTwiceKeepsThePlayer()
{
    auto controller = readyController();
    QVERIFY(controller);
    libvlc_media_player_t *const first = controller->mediaPlayer();
    const player::LibVlcApi *const api = controller->libVlcApi();
    QVERIFY(controller->initialize());
    // Equal pointers show that the second call neither rebuilt the player nor loaded the function
    // table again.
    QCOMPARE(controller->mediaPlayer(), first);
    QCOMPARE(controller->libVlcApi(), api);

    // A table loaded for queries before playback is reused by the start.
    VlcController idle;
    // Loads the libVLC functions without creating a player, for questions asked before any
    // playback.
    QVERIFY(idle.loadApiForIdleQuery());
    const player::LibVlcApi *const table = idle.libVlcApi();
    QVERIFY(table);
    QVERIFY(!idle.mediaPlayer());
    QVERIFY(idle.initialize());
    QCOMPARE(idle.libVlcApi(), table);
}

void TestVlcController::playsPausesSeeksAndEnds()
{
    auto controller = readyController();
    QVERIFY(controller);
    SignalLog log(controller.get());

    controller->openUrl(fileUrl(m_red));
    QVERIFY(waitForPlaying(controller.get()));
    QVERIFY(controller->isPlaying());
    // The playing event announces, in this order: not paused, not buffering, started.
    const QStringList events = log.events();
    // The first start is the one meant. The check below it also guards the slice that follows,
    // which reaches two entries back.
    const qsizetype playing = events.indexOf(QStringLiteral("playing"));
    QVERIFY(playing >= 2);
    QCOMPARE(events.mid(playing - 2, 3),
             (QStringList{QStringLiteral("paused:0"), QStringLiteral("buffering:0"), QStringLiteral("playing")}));
    // Buffering is announced on change only, its fill every time; a fill of 100 ends it.
    QCOMPARE(events.mid(0, playing - 2).count(QStringLiteral("buffering:1")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(log.events().contains(QStringLiteral("percent:100")), testsupport::workWaitMs());
    // The playing event has just announced the end of buffering, so the next fill announces
    // buffering once more. When the fill reaches 100, the end of buffering comes directly before
    // the percentage; the slice of two entries checks that neighbourhood.
    const QStringList later = log.events().mid(playing + 1);
    QCOMPARE(later.count(QStringLiteral("buffering:1")), 1);
    QCOMPARE(later.mid(later.indexOf(QStringLiteral("percent:100")) - 1, 2),
             (QStringList{QStringLiteral("buffering:0"), QStringLiteral("percent:100")}));
    QTRY_VERIFY_WITH_TIMEOUT(!log.durations().isEmpty(), testsupport::workWaitMs());
    QVERIFY(std::abs(log.durations().last() - 3.0) < 0.2);

    controller->togglePause();
    QTRY_VERIFY_WITH_TIMEOUT(log.events().contains(QStringLiteral("paused:1")), testsupport::workWaitMs());
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isPlaying(), testsupport::workWaitMs());
    controller->togglePause();
    // Two, because the start of playback has already announced the first "paused:0"; the second
    // belongs to this resume.
    QTRY_COMPARE_WITH_TIMEOUT(log.events().count(QStringLiteral("paused:0")), 2, testsupport::workWaitMs());

    // One second before the end of the 3 s clip, so the end follows soon. The wait accepts 1.9,
    // since a seek need not land exactly on the time asked for.
    controller->setPosition(2.0);
    QTRY_VERIFY_WITH_TIMEOUT(log.position() >= 1.9, testsupport::workWaitMs());
    QTRY_VERIFY_WITH_TIMEOUT(log.events().contains(QStringLiteral("end")), testsupport::workWaitMs());
    QVERIFY(!log.events().contains(QStringLiteral("error:VLC playback error")));
}

void TestVlcController::playsOverHttpWithMediaOptions()
{
    auto controller = readyController();
    QVERIFY(controller);
    // The server is shared by the tests, so earlier requests are dropped before this one is looked
    // for.
    m_server.clearRequests();

    // Options starting with a colon apply to this one media and not to the whole libVLC instance.
    controller->openUrl(m_server.url(QStringLiteral("/channel/1.ts")).toString(),
                        {QStringLiteral(":http-user-agent=OmbrixTest/1.0"), QStringLiteral(":network-caching=300")});
    QVERIFY(waitForPlaying(controller.get()));
    const auto requests = m_server.requests(QStringLiteral("/channel/1.ts"));
    // More than one request may arrive for a stream; the first is enough to show that the option
    // was in effect from the start.
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().header("user-agent"), QByteArray("OmbrixTest/1.0"));
}

void TestVlcController::newerOpenSupersedesOlder()
{
    auto controller = readyController();
    QVERIFY(controller);
    SignalLog signalLog(controller.get());
    LogCapture log;

    controller->openUrl(fileUrl(m_red));
    // No event is handled between the two opens, so the second arrives while the first is still
    // under way.
    controller->openUrl(fileUrl(m_blue));
    QVERIFY(waitForPlaying(controller.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!signalLog.durations().isEmpty(), testsupport::workWaitMs());
    // Leaves time for late signals of the first clip, which would show as a duration near 3
    // instead of 2 or as a second start.
    QTest::qWait(300);

    for (double seconds : signalLog.durations())
        QVERIFY2(std::abs(seconds - 2.0) < 0.2, qPrintable(QString::number(seconds)));
    const QStringList loads = log.texts(QStringLiteral("player"), QStringLiteral("load media url="));
    // A single load line, and that for the second clip: the superseded open does not reach the
    // point where its media is logged.
    QCOMPARE(loads.size(), 1);
    QVERIFY(loads.first().contains(QStringLiteral("blue.mp4")));
    QCOMPARE(signalLog.events().count(QStringLiteral("playing")), 1);
}

// The GUI thread may be busy for a while (a repaint of a large window, under load tens
// of milliseconds) when an open is asked for: the stream is started, and its media made
// the one whose geometry the video output reads, without waiting for that thread.
void TestVlcController::openingStartsWithoutTheGuiThread()
{
    auto controller = readyController();
    QVERIFY(controller);

    controller->openUrl(fileUrl(m_red));
    // No event of this thread is handled from here on.
    QDeadlineTimer deadline(testsupport::workWaitMs());
    VlcController::VideoGeometry geometry;
    // Sleeping instead of using a QTest wait is the point here: a QTest wait would handle events
    // and so hide a start that depends on this thread. Both conditions therefore have to become
    // true through work done on other threads.
    while (!(controller->isPlaying() && controller->currentVideoGeometry(geometry)) && !deadline.hasExpired())
        QThread::msleep(5);
    // Asked again because the loop also ends when the time is up.
    QVERIFY(controller->isPlaying());
    QVERIFY(controller->currentVideoGeometry(geometry));
    QCOMPARE(geometry.width, 160u);
    QCOMPARE(geometry.height, 120u);
}

// A stop right after an open, before the swap thread has set the new media, must not be
// undone by that swap starting the stream.
void TestVlcController::stopWhileOpeningKeepsThePlayerStopped()
{
    auto controller = readyController();
    QVERIFY(controller);
    LogCapture log;

    controller->openUrl(fileUrl(m_red));
    // Called with no events handled since the open, to hit the time in which the swap is still
    // under way.
    controller->stop();
    // The swap has ended once this thread logs its media.
    QTRY_VERIFY_WITH_TIMEOUT(!log.texts(QStringLiteral("player"), QStringLiteral("load media url=")).isEmpty(),
                             testsupport::workWaitMs());
    // A stream started by the swap would be opening or playing well within this.
    QTest::qWait(500);
    QVERIFY(!controller->isPlaying());
    const player::LibVlcApi *api = controller->libVlcApi();
    // The table's entries are function pointers, so this one is checked before it is called
    // directly.
    QVERIFY(api->libvlc_media_player_get_state);
    const libvlc_state_t state = api->libvlc_media_player_get_state(controller->mediaPlayer());
    // A player that has not been started reports the first state, one that was stopped the second.
    // Opening, playing or ended would each mean that the swap started the stream.
    QVERIFY2(state == libvlc_NothingSpecial || state == libvlc_Stopped, qPrintable(QString::number(int(state))));

    // The next open plays as usual.
    controller->openUrl(fileUrl(m_blue));
    QVERIFY(waitForPlaying(controller.get()));
}

void TestVlcController::volumeAndSeekOutOfRange()
{
    auto controller = readyController();
    QVERIFY(controller);
    SignalLog signalLog(controller.get());
    const player::LibVlcApi *api = controller->libVlcApi();
    libvlc_media_player_t *mp = controller->mediaPlayer();

    controller->openUrl(fileUrl(m_red));
    QVERIFY(waitForPlaying(controller.get()));
    // Volumes outside 0..150 are limited on the way to libVLC; playback goes on.
    controller->setVolume(200);
    controller->setVolume(-5);
    controller->setRate(1.0f);
    // Paused first, so that the clock stands still and a change of the time below can only come
    // from a seek.
    controller->togglePause();
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isPlaying(), testsupport::workWaitMs());

    const qint64 before = api->libvlc_media_player_get_time(mp);
    controller->setPosition(-1);
    // NaN compares false with everything, so a plain range check lets it through, and converting
    // NaN or an infinity to an integer is undefined in C++. Such positions are ignored altogether,
    // like the negative one: the player's time stays as it was.
    controller->setPosition(std::numeric_limits<double>::quiet_NaN());
    controller->setPosition(std::numeric_limits<double>::infinity());
    controller->setPosition(-std::numeric_limits<double>::infinity());
    // A seek takes effect with a delay; without the wait the comparison could pass before a
    // wrongly accepted one had shown.
    QTest::qWait(200);
    QCOMPARE(api->libvlc_media_player_get_time(mp), before);

    // Seconds become whole milliseconds.
    controller->setPosition(1.2345);
    // 1.2345 s is 1234 ms. The tolerance of 60 ms allows for a seek that lands on a neighbouring
    // picture, as pictures at 25 per second are 40 ms apart.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(api->libvlc_media_player_get_time(mp) - 1234) < 60, testsupport::workWaitMs());
    QVERIFY(!signalLog.events().contains(QStringLiteral("error:VLC playback error")));
}

void TestVlcController::muteSignalsOnlyOnChange()
{
    auto controller = readyController();
    QVERIFY(controller);
    QSignalSpy muted(controller.get(), &VlcController::mutedChanged);
    controller->setMuted(true);
    // Repeats the current state, so no second signal may follow; the toggle after it does change
    // the state and announces false.
    controller->setMuted(true);
    QCOMPARE(muted.count(), 1);
    controller->toggleMute();
    QCOMPARE(muted.count(), 2);
    QCOMPARE(muted.at(1).at(0).toBool(), false);
}

void TestVlcController::trackDelaysFollowTheStore()
{
    auto controller = readyController();
    QVERIFY(controller);
    // Found by its object name, which therefore is part of what this test depends on.
    auto *delayTimer = controller->findChild<QTimer *>(QStringLiteral("vlcDelayTimer"));
    QVERIFY(delayTimer);
    QCOMPARE(delayTimer->interval(), 1000);
    // The real interval has been checked above; the short one only saves waiting time.
    delayTimer->setInterval(50);

    const QString url = fileUrl(m_red);
    auto *store = player::TrackDelayStore::instance();
    // Stored before the stream opens, so that the start of playback has a delay to apply.
    store->setSubtitleDelayMs(url, 250);
    LogCapture log;
    controller->openUrl(url);
    QVERIFY(waitForPlaying(controller.get()));
    // At the start of playback the stored delays are applied, subtitles first.
    QTRY_COMPARE_WITH_TIMEOUT(log.texts(QStringLiteral("player"), QStringLiteral(" delay=")),
                              (QStringList{QStringLiteral("subtitle delay=250ms"), QStringLiteral("audio delay=0ms")}),
                              testsupport::workWaitMs());

    log.clear();
    // A change for a stream that is not playing must leave the timer alone.
    store->setAudioDelayMs(QStringLiteral("http://other/stream"), 100);
    QVERIFY(!delayTimer->isActive());
    store->setAudioDelayMs(url, -400);
    // Replaces the value set one line before. No events are handled between the two calls, so the
    // timer cannot fire on -400, and only 300 may appear in the log. After a change the audio
    // delay is logged first, the reverse of the order at the start.
    store->setAudioDelayMs(url, 300);
    QVERIFY(delayTimer->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(
        log.texts(QStringLiteral("player"), QStringLiteral(" delay=")),
        (QStringList{QStringLiteral("audio delay=300ms"), QStringLiteral("subtitle delay=250ms")}),
        testsupport::workWaitMs());
}

void TestVlcController::streamChangesRefreshTracksOnce()
{
    auto controller = readyController();
    QVERIFY(controller);
    auto *refresh = controller->findChild<QTimer *>(QStringLiteral("vlcTrackRefreshTimer"));
    QVERIFY(refresh);
    QVERIFY(refresh->isSingleShot());
    QCOMPARE(refresh->interval(), 250);
    // Each timeout is one refresh, so counting them shows whether the stream events were gathered
    // into one.
    QSignalSpy refreshed(refresh, &QTimer::timeout);

    // The clip brings an audio and a video stream: two events, one refresh.
    controller->openUrl(fileUrl(m_red));
    QVERIFY(waitForPlaying(controller.get()));
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, testsupport::workWaitMs());
    // Longer than the interval of 250 ms, so a second refresh started by a late event would have
    // fired by now.
    QTest::qWait(400);
    QCOMPARE(refreshed.count(), 1);
}

void TestVlcController::playbackErrorIsReportedOnce()
{
    auto controller = readyController();
    QVERIFY(controller);
    SignalLog signalLog(controller.get());
    LogCapture log;

    // A path in the test's own folder at which no file was made, so opening it fails without any
    // network.
    controller->openUrl(fileUrl(m_env.path(QStringLiteral("missing.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(signalLog.events().contains(QStringLiteral("error:VLC playback error")),
                             testsupport::workWaitMs());
    QTest::qWait(200);
    QCOMPARE(signalLog.events().count(QStringLiteral("error:VLC playback error")), 1);
    // libVLC's own errors reach the log as warnings at the default level.
    bool warned = false;
    // It is enough that one line of libVLC's error level was written as a warning; how many there
    // are is left to libVLC.
    for (const LogCapture::Message &message : log.entries())
        if (message.text.startsWith(QStringLiteral("vlc lvl=4 ")))
            warned = warned || message.type == QtWarningMsg;
    QVERIFY(warned);
}

void TestVlcController::nothingHappensAfterPrepareDestroy()
{
    auto controller = readyController();
    QVERIFY(controller);
    controller->openUrl(fileUrl(m_red));
    QVERIFY(waitForPlaying(controller.get()));

    controller->prepareDestroy();
    // A second call has to be harmless, as the first has already taken the player down.
    controller->prepareDestroy();
    QVERIFY(!controller->isPlaying());
    // Delivers what the teardown has left in the event queue before the signal log connects, so
    // that the log holds only what the calls below cause.
    QCoreApplication::processEvents();

    SignalLog signalLog(controller.get());
    controller->openUrl(fileUrl(m_blue));
    controller->play();
    controller->togglePause();
    // Silent as well, unlike before initialize(), where the mute state is still announced.
    controller->setMuted(true);
    controller->setVolume(10);
    controller->setPosition(1.0);
    QTest::qWait(500);
    QCOMPARE(signalLog.events(), QStringList());
    QVERIFY(!controller->isPlaying());
}

void TestVlcController::libVlcLogFollowsTheLevel()
{
    LogCapture log;
    {
        // The controller goes at the end of the block, so the lines of its teardown are captured
        // too, and the second half starts a new instance at the new level.
        auto controller = readyController();
        QVERIFY(controller);
        controller->openUrl(fileUrl(m_short));
        QVERIFY(waitForPlaying(controller.get()));
    }
    // The default level keeps warnings and errors only.
    for (const QString &line : log.texts(QStringLiteral("player"), QStringLiteral("vlc lvl=")))
        QVERIFY2(line.startsWith(QStringLiteral("vlc lvl=3 ")) || line.startsWith(QStringLiteral("vlc lvl=4 ")),
                 qPrintable(line));

    log.clear();
    // Level 3 adds libVLC's debug lines, which carry level 0 in the text and are written as
    // information.
    player::setVlcLogLevel(3);
    {
        auto controller = readyController();
        QVERIFY(controller);
        controller->openUrl(fileUrl(m_short));
        QVERIFY(waitForPlaying(controller.get()));
    }
    bool debugAsInfo = false;
    bool namedModule = false;
    for (const LogCapture::Message &message : log.entries()) {
        if (message.category != QLatin1String("player") || !message.text.startsWith(QStringLiteral("vlc lvl=0 ")))
            continue;
        debugAsInfo = debugAsInfo || message.type == QtInfoMsg;
        // At least one line has to name its module instead of showing the question mark.
        namedModule = namedModule || !message.text.startsWith(QStringLiteral("vlc lvl=0 module=? "));
    }
    QVERIFY(debugAsInfo);
    QVERIFY(namedModule);
}

void TestVlcController::libVlcLogHidesStreamCredentials()
{
    // The debug level is needed because libVLC then names the stream's address in its own lines,
    // which gives the masking something to work on.
    player::setVlcLogLevel(3);
    LogCapture log;
    {
        auto controller = readyController();
        QVERIFY(controller);
        // The credentials come in three places: as segments of the path, as query values, and
        // inside the address given in a media option.
        controller->openUrl(
            m_server.url(QStringLiteral("/live/viewer7/Pa55word/42.ts?password=hunter2&token=t0kenvalue")).toString(),
            {QStringLiteral(":http-referrer=http://panel.example/get.php?username=viewer7&password=hunter2")});
        QVERIFY(waitForPlaying(controller.get()));
    }

    // Counts libVLC's lines with the masked address. Without it the test would also pass if libVLC
    // had written no address at all.
    int vlcLinesWithUrl = 0;
    for (const LogCapture::Message &message : log.entries()) {
        QVERIFY2(!message.text.contains(QStringLiteral("Pa55word")), qPrintable(message.text));
        QVERIFY2(!message.text.contains(QStringLiteral("hunter2")), qPrintable(message.text));
        QVERIFY2(!message.text.contains(QStringLiteral("t0kenvalue")), qPrintable(message.text));
        if (message.text.startsWith(QStringLiteral("vlc lvl="))
            && message.text.contains(QStringLiteral("/live/***/***/42.ts")))
            ++vlcLinesWithUrl;
    }
    // libVLC does name the stream; the lines stay, masked.
    QVERIFY(vlcLinesWithUrl > 0);
    const QStringList loads = log.texts(QStringLiteral("player"), QStringLiteral("load media url="));
    QCOMPARE(loads.size(), 1);
    QVERIFY2(loads.first().contains(QStringLiteral("/live/***/***/42.ts?password=***&token=***")),
             qPrintable(loads.first()));
}

void TestVlcController::redactUrlsInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no url") << QStringLiteral("decoder ready") << QStringLiteral("decoder ready");
    QTest::newRow("quoted stream url")
        << QStringLiteral("`http://h.example:8080/live/bob/s3cret/1.ts' successfully opened")
        << QStringLiteral("`http://h.example:8080/live/***/***/1.ts' successfully opened");
    QTest::newRow("two urls")
        << QStringLiteral("from https://a.example/x?token=abc to http://b.example/movie/u/p/2.mkv")
        << QStringLiteral("from https://a.example/x?token=*** to http://b.example/movie/***/***/2.mkv");
    // The user info before the host is removed and not replaced by asterisks; host and port stay.
    QTest::newRow("user info") << QStringLiteral("proxy http://me:pw@proxy.example:3128 down")
                               << QStringLiteral("proxy http://proxy.example:3128 down");
    // Query values are masked even where the text has no scheme or host, as libVLC also logs the
    // bare last part of an address.
    QTest::newRow("item name with query") << QStringLiteral("Creating an input for '42.ts?password=hunter2&token=abc'")
                                          << QStringLiteral("Creating an input for '42.ts?password=***&token=***'");
    QTest::newRow("request path") << QStringLiteral("GET /live/bob/s3cret/7.ts HTTP/1.1")
                                  << QStringLiteral("GET /live/***/***/7.ts HTTP/1.1");
    // Slashes, a question mark and a percent sign alone do not make an address, so ordinary text
    // has to come through unchanged.
    QTest::newRow("harmless pieces kept")
        << QStringLiteral("read 1/2 of /tmp/a b?c 25%/s") << QStringLiteral("read 1/2 of /tmp/a b?c 25%/s");
    QTest::newRow("harmless url kept") << QStringLiteral("see https://example.org/help")
                                       << QStringLiteral("see https://example.org/help");
}

void TestVlcController::redactUrlsInText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(logger::redactUrlsInText(text), expected);
}

void TestVlcController::longLogMessagesAreCut()
{
    const QByteArray body(2000, 'x');
    // The full text would be 2 + 2000 + 2 = 2004 characters. The cut leaves the leading blanks and
    // 1021 letters; the trailing blanks lie beyond it, so only the leading ones are left to trim.
    const QString text = vlccontrollerFormatted("  %s  ", body.constData());
    QCOMPARE(text.size(), 1021); // 1023 bytes kept, the two leading blanks trimmed
    QCOMPARE(vlccontrollerFormatted("%d frames at %s", 12, "25 fps"), QStringLiteral("12 frames at 25 fps"));
}

// Each input entry is "level:line:times"; each expected entry "level:line".
void TestVlcController::repeatedLogLinesCollapse_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("lines");
    // The first line is written as it is, which leaves 9999 repeats. Counts are written at 10, 100
    // and 1000; 10000 is not reached, so the flush adds the final 9999.
    QTest::newRow("ten thousand identical")
        << QStringList{QStringLiteral("4:A:10000")}
        << QStringList{QStringLiteral("4:A"), QStringLiteral("4:A repeated 10 times"),
                       QStringLiteral("4:A repeated 100 times"), QStringLiteral("4:A repeated 1000 times"),
                       QStringLiteral("4:A repeated 9999 times")};
    // Another line between does not end a run (libVLC's complaints take turns); its
    // count follows when the run ends.
    QTest::newRow("a run goes on past another line")
        << QStringList{QStringLiteral("4:A:3"), QStringLiteral("4:B:1")}
        << QStringList{QStringLiteral("4:A"), QStringLiteral("4:B"), QStringLiteral("4:A repeated 2 times")};
    QTest::newRow("a single repeat is the line again")
        << QStringList{QStringLiteral("4:A:2")} << QStringList{QStringLiteral("4:A"), QStringLiteral("4:A")};
    // Eleven lines are one line and ten repeats. The count of 10 was written when it was reached,
    // so the end of the run has nothing to add.
    QTest::newRow("a count already written is not repeated")
        << QStringList{QStringLiteral("4:A:11"), QStringLiteral("4:B:1")}
        << QStringList{QStringLiteral("4:A"), QStringLiteral("4:A repeated 10 times"), QStringLiteral("4:B")};
    QTest::newRow("a single repeat past another line is the line again")
        << QStringList{QStringLiteral("4:A:1"), QStringLiteral("4:B:1"), QStringLiteral("4:A:1")}
        << QStringList{QStringLiteral("4:A"), QStringLiteral("4:B"), QStringLiteral("4:A")};
    // The level is part of what makes a line the same: the notice with equal text is written on
    // its own, and the run of errors still ends with its 2 repeats.
    QTest::newRow("another level is another line")
        << QStringList{QStringLiteral("4:A:3"), QStringLiteral("2:A:1")}
        << QStringList{QStringLiteral("4:A"), QStringLiteral("2:A"), QStringLiteral("4:A repeated 2 times")};
}

void TestVlcController::repeatedLogLinesCollapse()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, lines);
    const QString a = QStringLiteral("vlc lvl=4 module=alsa msg=\"cannot open device\"");
    // Puts the long message in place of the capital A, in the input and in the expected lines
    // alike, so the rows stay readable. B stays as it is.
    const auto expand = [&a](QString text) { return text.replace(QStringLiteral("A"), a); };
    LogCapture log;
    {
        player::VlcLogRepeats repeats;
        for (const QString &entry : input) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            for (int i = 0; i < parts.at(2).toInt(); ++i)
                repeats.write(parts.at(0).toInt(), expand(parts.at(1)));
        }
        repeats.flush();
        // The second flush must write nothing, since the first has already closed the runs. The
        // block ends before the comparison, so anything written on destruction would be noticed
        // too.
        repeats.flush();
    }
    QStringList expected;
    QList<QtMsgType> types;
    for (const QString &line : lines) {
        // Everything after the first colon is the line; the number before it is the level, from
        // which the expected message type follows.
        expected << expand(line.section(QLatin1Char(':'), 1));
        // libVLC's warnings and errors stay warnings, its notices information.
        types << (line.section(QLatin1Char(':'), 0, 0).toInt() > 2 ? QtWarningMsg : QtInfoMsg);
    }
    QCOMPARE(log.texts(QStringLiteral("player")), expected);
    // The types are collected in the order of writing, so each has to fit its own line and not
    // just the total.
    QList<QtMsgType> written;
    for (const LogCapture::Message &message : log.entries())
        if (message.category == QLatin1String("player"))
            written << message.type;
    QCOMPARE(written, types);
}

// libVLC logs from its own threads: whatever the order in which they arrive, a
// run of one line from all of them is counted whole.
void TestVlcController::repeatedLogLinesFromManyThreads()
{
    const QString line = QStringLiteral("vlc lvl=3 module=main msg=\"picture is too late to be displayed\"");
    LogCapture log;
    // One object is shared by the four threads, so its counting has to hold under simultaneous
    // writes.
    player::VlcLogRepeats repeats;
    std::vector<std::thread> threads;
    // Four threads with 2500 writes each make 10000 equal lines, hence the same five texts as in
    // the single-threaded row of ten thousand, whichever thread comes first.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&repeats, &line] {
            for (int i = 0; i < 2500; ++i)
                repeats.write(3, line);
        });
    // Joined before the flush, as a count taken while threads still write would be too low. The
    // threads also use the locals by reference and must end before those do.
    for (std::thread &thread : threads)
        thread.join();
    repeats.flush();
    QCOMPARE(
        log.texts(QStringLiteral("player")),
        QStringList({line, line + QStringLiteral(" repeated 10 times"), line + QStringLiteral(" repeated 100 times"),
                     line + QStringLiteral(" repeated 1000 times"), line + QStringLiteral(" repeated 9999 times")}));
}

// A core application is enough, as the pictures go to a dummy output. It still provides the event
// loop that timers and queued signals need.
QTEST_GUILESS_MAIN(TestVlcController)
#include "tst_vlccontroller.moc"
