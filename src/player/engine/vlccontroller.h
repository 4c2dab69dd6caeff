#pragma once

#include <atomic>
#include <cstdarg>
#include <functional>
#include <memory>
#include <mutex>

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "player/engine/tracktypes.h"
#include "player/engine/vlclogtext.h"
#include "util/ownedthread.h"

class QTimer;

// libVLC's opaque handles; their definitions stay inside libVLC.
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;
struct vlc_log_t;
struct libvlc_equalizer_t;
struct libvlc_renderer_discoverer_t;
struct libvlc_renderer_item_t;

namespace player {

struct LibVlcApi;

// Drives one libVLC instance and one media player. libVLC is loaded from the engine folder
// at `initialize`; URLs are opened on a "vlc-media-swap" thread of its own, where a newer
// request supersedes older ones; libVLC's events come back as signals on the GUI thread
// and its log goes into the program's log. The owner calls `prepareDestroy` before
// deleting it (the destructor does so too).
class VlcController : public QObject {
    Q_OBJECT
public:
    explicit VlcController(QObject *parent = nullptr);
    ~VlcController() override;

    // Set by the owner before `initialize`: whether casting devices may be looked for.
    void setCastDiscoveryEnabled(bool enabled) { m_castDiscoveryEnabled = enabled; }
    bool castDiscoveryEnabled() const { return m_castDiscoveryEnabled; }

    // Loads libVLC and creates the instance and the media player; true when ready.
    // Calling it again after success does nothing; after a failure it starts over.
    bool initialize();
    // Loads only the function table, for queries that need no player.
    bool loadApiForIdleQuery();
    bool isPlaying() const;

    // For the video widget, which installs its frame callbacks on the player.
    const LibVlcApi *libVlcApi() const { return m_api.get(); }
    libvlc_media_player_t *mediaPlayer() const { return m_player; }

    // The picture of the current media's first video track as its demultiplexer knows it:
    // visible size and sample aspect ratio. Safe from libVLC's video output thread; false
    // when no media or no video track with a size is known.
    struct VideoGeometry {
        unsigned width = 0;
        unsigned height = 0;
        unsigned sarNum = 0;
        unsigned sarDen = 0;
    };
    bool currentVideoGeometry(VideoGeometry &geometry) const;
    // Whether a stream opened with these media options may be decoded into hardware
    // surfaces, which the memory video output cannot show; false when the instance and the
    // options leave decoding to the CPU.
    bool hardwareDecodingPossible(const QStringList &mediaOptions) const;

    // Equalizer queries; they need only the function table (see loadApiForIdleQuery).
    QStringList equalizerPresetNames() const;
    QList<int> equalizerBandFrequencies() const;
    float equalizerPreamp() const;
    float equalizerBandAmp(int band) const;

    // A name for a newly found casting device that no device in `taken` has yet:
    // the device's own name, else "name (2)", "name (3)", ...
    static QString uniqueDeviceName(const QString &name, const QStringList &taken);

signals:
    void initializationFailed(const QString &reason);
    void durationChanged(double seconds);
    void positionChanged(double seconds);
    void pausedChanged(bool paused);
    void volumeChanged(int percent);
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void streamEndReached();
    void streamStopped();
    void errorMessage(const QString &message);
    void bufferingPercentChanged(float percent);
    void playingStarted();
    void seekableChanged(bool seekable);
    void audioTracksChanged(const QList<player::AudioTrack> &tracks);
    void subtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void statsChanged(const player::StatsSnapshot &stats);
    void trackDetailsChanged(const player::StreamTracks &tracks);
    void renderersChanged(const QStringList &deviceNames);
    void castingChanged(const QString &deviceName);

public slots:
    void openUrl(const QString &url, const QStringList &mediaOptions);
    void openUrl(const QString &url);
    void play();
    void togglePause();
    void stop();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void applySubtitleDelayFromSettings();
    void applyAudioDelayFromSettings();
    void setPosition(double seconds);
    // libVLC's position: the share of the stream played, by time, or by the bytes
    // read where the stream has no length of its own; -1 without a stream.
    double positionShare() const;
    void setPositionShare(double share);
    void setRate(float rate);
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void refreshStats();
    void setAspectRatio(const QString &ratio);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float value);
    void setEqualizerBand(int band, float value);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void castToRenderer(const QString &deviceName);
    void stopCasting();
    void prepareDestroy();

public:
    // Stops and releases the player, its media and the libVLC instance on the swap thread,
    // which then ends, and runs `done` on the GUI thread once it has, unless `context` is
    // gone by then. libVLC's stop and release wait for the stream's input, decoder and
    // output threads to end, hundreds of milliseconds that the GUI thread need not wait
    // through when a player is put away for good: from the call on the controller takes
    // no more requests and reports no more events, as once `prepareDestroy` has begun.
    // The player still hands frames to its video widget until the stop ends, so the
    // owner keeps that widget until `done`. The destructor waits for the work under way;
    // after `done` there is none, and nothing of the thread left to wait for.
    void stopInBackground(QObject *context, std::function<void()> done);
    // Tests only: work that each later background stop runs on the swap thread after the
    // release has been reported on its way, before the thread ends. The program sets none.
    static void setAfterBackgroundStop(std::function<void()> work);

private:
    void ensureSwapThread();
    void swapMediaOnWorker(const QString &url, const QStringList &mediaOptions, quint64 generation);
    void finishMediaSwap(quint64 generation);
    void reloadMedia(const QString &url, const QStringList &mediaOptions);
    void makeMediaCurrent(libvlc_media_t *media);
    void logLoadedMedia() const;
    void applyVolumeAndMute();
    void discardApi();

    void attachEvents();
    void detachEvents();
    static void onVlcEvent(const libvlc_event_t *event, void *data);
    static void onVlcLog(void *data, int level, const vlc_log_t *context, const char *format, va_list args);
    void handleBuffering(float percent, bool report);
    void handlePlaying();
    void handlePaused();
    void handleStopped();
    void handleEndReached();
    void handleError();
    void handleMuted(bool muted);
    void handleElementaryStreamsChanged();

    void refreshAudioTracks();
    void refreshSubtitleTracks();
    void refreshTrackDetails();

    void ensureEqualizer();
    void pushEqualizer();

    void startRendererDiscovery();
    void stopRendererDiscovery();
    void releaseRenderers();
    void onRendererAdded(libvlc_renderer_item_t *item, const QString &name, int flags);
    void onRendererRemoved(libvlc_renderer_item_t *item);

    std::unique_ptr<LibVlcApi> m_api;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_player = nullptr;
    libvlc_media_t *m_media = nullptr;
    // Guards `m_media`: the swap thread replaces it, the video output thread reads its
    // geometry and the GUI thread its tracks and statistics.
    mutable std::mutex m_mediaMutex;
    libvlc_equalizer_t *m_equalizer = nullptr;
    bool m_equalizerEnabled = false;
    libvlc_renderer_discoverer_t *m_discoverer = nullptr;
    QHash<QString, libvlc_renderer_item_t *> m_renderers;
    QString m_castTarget;
    QString m_url;
    QStringList m_mediaOptions;
    util::OwnedThread m_swapThread;
    std::unique_ptr<QObject> m_swapWorker;
    // The newest open request (GUI thread), and the request whose media libVLC's player
    // holds (set on the swap thread once the media is in): an event is tagged with the
    // latter where libVLC reports it and dropped on the GUI thread when a newer request
    // came meanwhile, so nothing of a stream left behind reaches the next opening.
    std::atomic<quint64> m_generation{0};
    std::atomic<quint64> m_playerGeneration{0};
    std::atomic<bool> m_destroying{false};
    // The request a stop came after (GUI thread writes, swap thread reads, both under
    // `m_startMutex`): the swap of that request sets its media but does not start it, so
    // that a stop while a stream opens keeps the player stopped.
    std::mutex m_startMutex;
    quint64 m_stoppedGeneration = 0;
    bool m_destroyPrepared = false;
    // Whether the controller's event callbacks are attached to the player: libVLC does
    // not take a detach of a callback it does not hold.
    bool m_eventsAttached = false;
    int m_volume = 100;
    bool m_castDiscoveryEnabled = true;
    // Whether the instance was made able to decode into hardware surfaces.
    bool m_instanceHardwareDecoding = true;
    bool m_muted = false;
    bool m_paused = true;
    QTimer *m_statsTimer = nullptr;
    QTimer *m_delayTimer = nullptr;
    QTimer *m_trackRefreshTimer = nullptr;
    float m_bufferingPercent = 100.0f;
    bool m_buffering = false;
    // libVLC's log, written from its threads: credentials masked, repeats collapsed.
    VlcLogForwarder m_log;
};

} // namespace player
