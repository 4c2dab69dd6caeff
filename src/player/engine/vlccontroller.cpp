#include "player/engine/vlccontroller.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <vlc/vlc.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "player/engine/enginekeys.h"
#include "player/engine/libvlcapi.h"
#include "player/engine/trackdelaystore.h"
#include "player/engine/vlclogtext.h"
#include "util/handoff.h"

namespace player {

namespace {

constexpr int kStatsIntervalMs = 1000;
constexpr int kDelayApplyMs = 1000;
constexpr int kTrackRefreshMs = 250;
constexpr int kMaxVolume = 150;

constexpr int kThreadEndPollMs = 1;

int clampedVolume(int percent)
{
    return std::clamp(percent, 0, kMaxVolume);
}

std::function<void()> &afterBackgroundStop()
{
    static std::function<void()> work;
    return work;
}

// Runs `done` on the GUI thread, unless `context` is gone, once `thread` has ended
// (or is gone), looking again every millisecond meanwhile: its last clean-up runs
// after it has quit, and stopping it before that ends would wait for it.
void whenEnded(const QPointer<QThread> &thread, const QPointer<QObject> &context, const std::function<void()> &done)
{
    if (!context)
        return;
    if (thread && !util::hasEnded(thread)) {
        QTimer::singleShot(kThreadEndPollMs, QCoreApplication::instance(),
                           [thread, context, done] { whenEnded(thread, context, done); });
        return;
    }
    done();
}

} // namespace

VlcController::VlcController(QObject *parent)
    : QObject(parent)
{
    registerTrackMetaTypes();

    m_statsTimer = new QTimer(this);
    m_statsTimer->setObjectName(QStringLiteral("vlcStatsTimer"));
    m_statsTimer->setInterval(kStatsIntervalMs);
    connect(m_statsTimer, &QTimer::timeout, this, &VlcController::refreshStats);

    m_delayTimer = new QTimer(this);
    m_delayTimer->setObjectName(QStringLiteral("vlcDelayTimer"));
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setInterval(kDelayApplyMs);
    connect(m_delayTimer, &QTimer::timeout, this, [this] {
        applyAudioDelayFromSettings();
        applySubtitleDelayFromSettings();
    });

    // Elementary-stream changes come in bursts; the tracks are read once after the last.
    m_trackRefreshTimer = new QTimer(this);
    m_trackRefreshTimer->setObjectName(QStringLiteral("vlcTrackRefreshTimer"));
    m_trackRefreshTimer->setSingleShot(true);
    m_trackRefreshTimer->setInterval(kTrackRefreshMs);
    connect(m_trackRefreshTimer, &QTimer::timeout, this, [this] {
        if (m_destroying.load())
            return;
        refreshAudioTracks();
        refreshSubtitleTracks();
        refreshTrackDetails();
    });

    connect(TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        if (key == m_url)
            m_delayTimer->start();
    });
}

VlcController::~VlcController()
{
    prepareDestroy();
    if (m_api) {
        if (m_equalizer && m_api->libvlc_audio_equalizer_release)
            m_api->libvlc_audio_equalizer_release(m_equalizer);
        m_equalizer = nullptr;
        libvlc_media_t *media = nullptr;
        {
            const std::lock_guard lock(m_mediaMutex);
            std::swap(media, m_media);
        }
        if (media)
            m_api->libvlc_media_release(media);
        if (m_player) {
            m_api->libvlc_media_player_release(m_player);
            m_player = nullptr;
        }
        if (m_instance) {
            if (m_api->libvlc_log_unset)
                m_api->libvlc_log_unset(m_instance);
            m_api->libvlc_release(m_instance);
            m_instance = nullptr;
        }
    }
    m_log.flush();
    // The libraries themselves stay loaded until the process ends.
    m_api.reset();
}

void VlcController::discardApi()
{
    m_api.reset();
}

bool VlcController::initialize()
{
    if (m_instance)
        return true;

    const QString folder = currentEngineDir();
    qputenv("VLC_PLUGIN_PATH", currentEnginePluginDir().toUtf8());

    if (!m_api) {
        auto api = std::make_unique<LibVlcApi>();
        if (!loadLibVlc(*api, folder.toUtf8().toStdString())) {
            qCCritical(logger::lcSystem).noquote() << QStringLiteral("libvlc load failed engineDir=\"%1\"").arg(folder);
            emit initializationFailed(tr("Could not load libvlc from %1").arg(folder));
            return false;
        }
        m_api = std::move(api);
    }

    QStringList arguments = vlcInstanceArguments();
    const bool hasHwChoice = std::any_of(arguments.cbegin(), arguments.cend(), [](const QString &argument) {
        return argument.startsWith(QStringLiteral("--avcodec-hw"));
    });
    if (!hasHwChoice)
        arguments << QStringLiteral("--avcodec-hw=none");
#if defined(__SANITIZE_THREAD__)
    // FFmpeg's frame threads hand decoded pictures back to libVLC with FFmpeg's own
    // atomics, which ThreadSanitizer cannot see: its builds decode on libVLC's own
    // thread, whose hand-overs to the video output it sees. First, so that the
    // user's own settings still win.
    arguments.prepend(QStringLiteral("--avcodec-threads=1"));
#endif

    std::vector<QByteArray> encoded;
    encoded.reserve(size_t(arguments.size()));
    std::vector<const char *> argv;
    argv.reserve(size_t(arguments.size()));
    for (const QString &argument : std::as_const(arguments)) {
        encoded.push_back(argument.toUtf8());
        argv.push_back(encoded.back().constData());
    }

    // Global parameters are typed by the user and may name a proxy or referrer with
    // credentials in it.
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("instance args=\"%1\"").arg(logger::redactUrlsInText(arguments.join(QLatin1Char(' '))));

    m_instance = m_api->libvlc_new(int(argv.size()), argv.data());
    m_instanceHardwareDecoding = hardwareDecodingChosen(arguments, true);
    if (!m_instance) {
        m_instanceHardwareDecoding = true;
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("libvlc_new failed with full args (engine may reject newer options), retrying minimal");
        const char *const minimal[] = {"--intf=dummy"};
        m_instance = m_api->libvlc_new(1, minimal);
        if (!m_instance) {
            emit initializationFailed(tr("libvlc_new returned null"));
            discardApi();
            return false;
        }
    }

    m_player = m_api->libvlc_media_player_new(m_instance);
    if (!m_player) {
        emit initializationFailed(tr("libvlc_media_player_new returned null"));
        m_api->libvlc_release(m_instance);
        m_instance = nullptr;
        discardApi();
        return false;
    }

    if (m_api->libvlc_log_set)
        m_api->libvlc_log_set(m_instance, &VlcController::onVlcLog, this);
    attachEvents();

    if (m_castDiscoveryEnabled && QSettings().value(keys::kCastEnabled, keys::kDefaultCastEnabled).toBool())
        startRendererDiscovery();

    const QString version = m_api->libvlc_get_version ? QString::fromUtf8(m_api->libvlc_get_version()) : QString();
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("initialized libvlc=%1 version=%2").arg(version, engineVersion());
    return true;
}

bool VlcController::loadApiForIdleQuery()
{
    if (m_api)
        return true;
    if (m_destroying.load())
        return false;
    auto api = std::make_unique<LibVlcApi>();
    if (!loadLibVlc(*api, currentEngineDir().toUtf8().toStdString())) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("equalizer query lib load failed");
        return false;
    }
    m_api = std::move(api);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("equalizer lib loaded for idle query");
    return true;
}

bool VlcController::isPlaying() const
{
    if (!m_api || !m_player || !m_api->libvlc_media_player_is_playing)
        return false;
    return m_api->libvlc_media_player_is_playing(m_player) != 0;
}

bool VlcController::hardwareDecodingPossible(const QStringList &mediaOptions) const
{
    return hardwareDecodingChosen(mediaOptions, m_instanceHardwareDecoding);
}

void VlcController::openUrl(const QString &url)
{
    openUrl(url, QStringList());
}

void VlcController::openUrl(const QString &url, const QStringList &mediaOptions)
{
    if (m_destroying.load())
        return;
    m_url = url;
    m_mediaOptions = mediaOptions;
    m_log.setStreamUrl(url);
    // The new stream starts on the swap thread; its events, the first of them a buffering
    // one, are the only ones that count from here on.
    m_buffering = false;
    const quint64 generation = m_generation.fetch_add(1) + 1;
    // Before initialize() there is nothing to play, and the swap thread must not
    // read the engine's handles while initialize() is still making them.
    if (!m_player)
        return;
    ensureSwapThread();
    util::post(m_swapWorker.get(),
               [this, url, mediaOptions, generation] { swapMediaOnWorker(url, mediaOptions, generation); });
}

void VlcController::ensureSwapThread()
{
    if (m_swapThread)
        return;
    m_swapThread = util::makeOwnedThread(QStringLiteral("vlc-media-swap"));
    m_swapWorker = std::make_unique<QObject>();
    m_swapWorker->moveToThread(m_swapThread.get());
    m_swapThread->start();
}

// Runs on the swap thread. Setting a media may block while libVLC closes the previous
// stream, which is why it is not done on the GUI thread. The new stream is made current
// and started here too: a hop to the GUI thread first would add whatever that thread is
// busy with (a repaint of the window, under load tens of milliseconds) to every opening.
void VlcController::swapMediaOnWorker(const QString &url, const QStringList &mediaOptions, quint64 generation)
{
    if (m_destroying.load() || generation != m_generation.load())
        return;
    // A background stop takes the player from the GUI thread, and releases it on this
    // thread once this work has ended.
    libvlc_media_player_t *const player = m_player;
    if (!m_api || !m_instance || !player)
        return;

    QPointer<VlcController> guard(this);
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        util::post(QCoreApplication::instance(), [guard] {
            if (guard)
                emit guard->errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        });
        return;
    }
    for (const QString &option : mediaOptions)
        m_api->libvlc_media_add_option(media, option.toUtf8().constData());

    if (generation != m_generation.load() || m_destroying.load()) {
        m_api->libvlc_media_release(media);
        return;
    }
    m_api->libvlc_media_player_set_media(player, media);
    // Setting the media closed the previous stream: every event from now on is this one's.
    m_playerGeneration.store(generation);
    // Current before the stream starts: the video output asks for its geometry as its
    // first picture comes.
    makeMediaCurrent(media);
    // A newer request queued meanwhile replaces this media at once; starting it would only
    // open a stream to close it again. After a stop the player stays stopped.
    {
        const std::lock_guard lock(m_startMutex);
        if (generation == m_generation.load() && generation != m_stoppedGeneration && !m_destroying.load())
            m_api->libvlc_media_player_play(player);
    }

    util::post(QCoreApplication::instance(), [guard, generation] {
        if (guard)
            guard->finishMediaSwap(generation);
    });
}

void VlcController::finishMediaSwap(quint64 generation)
{
    if (!m_api || m_destroying.load() || generation != m_generation.load())
        return;
    logLoadedMedia();
    if (m_player) {
        applyVolumeAndMute();
        pushEqualizer();
    }
}

void VlcController::reloadMedia(const QString &url, const QStringList &mediaOptions)
{
    if (!m_api || !m_instance || !m_player || m_destroying.load())
        return;
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        emit errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        return;
    }
    for (const QString &option : mediaOptions)
        m_api->libvlc_media_add_option(media, option.toUtf8().constData());
    m_api->libvlc_media_player_set_media(m_player, media);
    m_playerGeneration.store(m_generation.load());
    makeMediaCurrent(media);
    m_buffering = false;
    logLoadedMedia();
}

void VlcController::makeMediaCurrent(libvlc_media_t *media)
{
    libvlc_media_t *previous = media;
    {
        const std::lock_guard lock(m_mediaMutex);
        std::swap(previous, m_media);
    }
    // Released outside the lock: releasing may wait for libVLC's threads.
    if (previous)
        m_api->libvlc_media_release(previous);
}

void VlcController::logLoadedMedia() const
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("load media url=%1 mediaOpts=%2")
                                              .arg(logger::redactUrl(QUrl(m_url, QUrl::TolerantMode)),
                                                   logger::redactUrlsInText(m_mediaOptions.join(QLatin1Char(' '))));
}

void VlcController::applyVolumeAndMute()
{
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_player, clampedVolume(m_volume));
    if (m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_player, m_muted ? 1 : 0);
}

void VlcController::play()
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    {
        const std::lock_guard lock(m_startMutex);
        m_stoppedGeneration = 0;
    }
    m_api->libvlc_media_player_play(m_player);
    applyVolumeAndMute();
    pushEqualizer();
}

void VlcController::togglePause()
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    if (m_api->libvlc_media_player_pause)
        m_api->libvlc_media_player_pause(m_player);
    else if (m_api->libvlc_media_player_set_pause)
        m_api->libvlc_media_player_set_pause(m_player, m_paused ? 0 : 1);
}

void VlcController::stop()
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    // Under the lock the swap thread starts a stream with: it either started it before,
    // and the stop ends it, or sees the stop and leaves it.
    const std::lock_guard lock(m_startMutex);
    m_stoppedGeneration = m_generation.load();
    m_api->libvlc_media_player_stop(m_player);
}

void VlcController::setVolume(int percent)
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_player, clampedVolume(percent));
    m_volume = percent;
}

void VlcController::setMuted(bool muted)
{
    if (m_destroying.load() || muted == m_muted)
        return;
    m_muted = muted;
    if (m_api && m_player && m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_player, muted ? 1 : 0);
    emit mutedChanged(muted);
}

void VlcController::toggleMute()
{
    setMuted(!m_muted);
}

void VlcController::applySubtitleDelayFromSettings()
{
    if (!m_api || !m_player || !m_api->libvlc_video_set_spu_delay || m_destroying.load())
        return;
    const int ms = TrackDelayStore::instance()->subtitleDelayMs(m_url);
    m_api->libvlc_video_set_spu_delay(m_player, qint64(ms) * 1000);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("subtitle delay=%1ms").arg(ms);
}

void VlcController::applyAudioDelayFromSettings()
{
    if (!m_api || !m_player || !m_api->libvlc_audio_set_delay || m_destroying.load())
        return;
    const int ms = TrackDelayStore::instance()->audioDelayMs(m_url);
    m_api->libvlc_audio_set_delay(m_player, qint64(ms) * 1000);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("audio delay=%1ms").arg(ms);
}

void VlcController::setPosition(double seconds)
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    if (!std::isfinite(seconds) || seconds < 0)
        return;
    if (m_api->libvlc_media_player_set_time)
        m_api->libvlc_media_player_set_time(m_player, libvlc_time_t(seconds * 1000));
}

double VlcController::positionShare() const
{
    if (!m_api || !m_player || m_destroying.load() || !m_api->libvlc_media_player_get_position)
        return -1.0;
    const float share = m_api->libvlc_media_player_get_position(m_player);
    return std::isfinite(share) && share >= 0.0f ? double(share) : -1.0;
}

void VlcController::setPositionShare(double share)
{
    if (!m_api || !m_player || m_destroying.load() || !m_api->libvlc_media_player_set_position)
        return;
    if (!std::isfinite(share) || share < 0 || share > 1)
        return;
    m_api->libvlc_media_player_set_position(m_player, float(share));
}

void VlcController::setRate(float rate)
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    if (m_api->libvlc_media_player_set_rate)
        m_api->libvlc_media_player_set_rate(m_player, rate);
}

void VlcController::setAfterBackgroundStop(std::function<void()> work)
{
    afterBackgroundStop() = std::move(work);
}

void VlcController::stopInBackground(QObject *context, std::function<void()> done)
{
    const QPointer<QObject> guard(context);
    if (m_destroying.exchange(true) || !m_api || !m_player) {
        util::post(QCoreApplication::instance(), [guard, done = std::move(done)] {
            if (guard)
                done();
        });
        return;
    }
    m_statsTimer->stop();
    detachEvents();
    stopRendererDiscovery();
    releaseRenderers();
    // The player, its media and the instance go with the stop: releasing them waits for
    // libVLC's threads too. The controller keeps none of them from here on, and lives on
    // until the work has ended (its destructor waits for the thread), since libVLC's log
    // still reaches it meanwhile.
    libvlc_media_t *media = nullptr;
    {
        const std::lock_guard lock(m_mediaMutex);
        std::swap(media, m_media);
    }
    const LibVlcApi &api = *m_api;
    const auto release = [stop = api.libvlc_media_player_stop, releasePlayer = api.libvlc_media_player_release,
                          releaseMedia = api.libvlc_media_release, unsetLog = api.libvlc_log_unset,
                          releaseInstance = api.libvlc_release, mediaPlayer = std::exchange(m_player, nullptr), media,
                          instance = std::exchange(m_instance, nullptr)] {
        stop(mediaPlayer);
        releasePlayer(mediaPlayer);
        if (media)
            releaseMedia(media);
        if (instance) {
            if (unsetLog)
                unsetLog(instance);
            releaseInstance(instance);
        }
    };
    // The swap thread runs its work in order: a swap under way ends before the stop, and
    // those still queued see the controller going and do nothing. The thread ends with
    // the stop, and `done` comes once it has: the controller's destruction, which stops
    // the thread, then finds nothing to wait for.
    ensureSwapThread();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("player stop in background");
    const QPointer<QThread> thread(m_swapThread.get());
    util::post(m_swapWorker.get(), [release, after = afterBackgroundStop(), thread, guard, done = std::move(done)] {
        release();
        util::post(QCoreApplication::instance(), [thread, guard, done] { whenEnded(thread, guard, done); });
        // A test holds the thread here, past the report, as a slow end of the thread would.
        if (after)
            after();
        QThread::currentThread()->quit();
    });
}

void VlcController::prepareDestroy()
{
    if (std::exchange(m_destroyPrepared, true))
        return;
    m_destroying.store(true);
    // Waits for a swap in progress; the worker object goes once its thread has ended.
    m_swapThread.reset();
    m_swapWorker.reset();
    m_statsTimer->stop();
    if (m_api && m_player) {
        detachEvents();
        m_api->libvlc_media_player_stop(m_player);
    }
    stopRendererDiscovery();
    releaseRenderers();
}

} // namespace player
