#pragma once

#include <atomic>
#include <cstdarg>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

class QThread;
class QTimer;

// libVLC's opaque handles; their definitions stay inside libVLC.
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;
struct vlc_log_t;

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
    void setRate(float rate);
    void prepareDestroy();

private:
    void ensureSwapThread();
    void swapMediaOnWorker(const QString &url, const QStringList &mediaOptions, quint64 generation);
    void finishMediaSwap(libvlc_media_t *media, quint64 generation);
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

    std::unique_ptr<LibVlcApi> m_api;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_player = nullptr;
    libvlc_media_t *m_media = nullptr;
    QString m_url;
    QStringList m_mediaOptions;
    std::unique_ptr<QThread> m_swapThread;
    std::unique_ptr<QObject> m_swapWorker;
    std::atomic<quint64> m_generation{0};
    std::atomic<bool> m_destroying{false};
    int m_volume = 100;
    bool m_castDiscoveryEnabled = true;
    bool m_muted = false;
    bool m_paused = true;
    QTimer *m_statsTimer = nullptr;
    QTimer *m_delayTimer = nullptr;
    QTimer *m_trackRefreshTimer = nullptr;
    float m_bufferingPercent = 100.0f;
    bool m_buffering = false;
};

} // namespace player
