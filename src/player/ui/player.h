#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "player/engine/tracktypes.h"
#include "player/ui/playbackcontroller.h"
#include "player/ui/episodelist.h"
#include "records/playbackcontext.h"
#include "player/ui/playercontrolbar.h"
#include "xui/playerview.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace xui {
class IconButton;
class Text;
} // namespace xui

namespace player {

struct MediaSettings;
class PlayerChrome;
class PlayerOverlayHost;
class VideoSurface;

// The playback widget every screen plays through: the live pane, the detail
// page, the fullscreen, picture-in-picture and multi-screen windows. It owns
// one VideoSurface (which owns the engine) and one PlaybackController (the
// playback state machine, which follows the engine), and hosts the chrome (title bar, control bar, seek-skip buttons)
// and, through its PlayerOverlayHost, the overlay cards over the video. Requests to its owner leave as signals.
//
// Toolkit widgets below the player's library (the slide-over drawer) see it as
// an xui::PlayerView.
class Player : public QWidget, public xui::PlayerView {
    Q_OBJECT
    Q_PROPERTY(double chromeOpacity READ chromeOpacity WRITE setChromeOpacity)

public:
    enum class PlaybackState : int {
        Idle = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Ended = 6,
        Error = 7,
    };
    Q_ENUM(PlaybackState)

    // What a player has and how it behaves; copied at construction.
    struct Config {
        bool showTopChrome = false;
        bool showTitleBadge = false;
        int topScrimAlpha = 255;
        int topScrimAlphaFullscreen = 245;
        bool showControlBar = true;
        PlayerControlBar::Config controlBar;
        bool autoHideChrome = true;
        int autoHideDelayMs = 2500;
        int chromeFadeMs = 180;
        bool scrimBackground = false;
        int scrimAlpha = 200;
        int overlayInset = 0;
        bool keyboardControls = false;
        bool doubleClickFullscreen = true;
        bool wheelVolume = true;
        bool showBufferingSpinner = true;
        bool fillParent = false;
        bool episodeControls = false;
        bool showEndedOverlay = false;
        bool showIdleLogo = true;
        bool keepChromeWhileInactive = false;
        bool castDiscovery = true;
    };

    static Config livePaneConfig();
    static Config multiScreenConfig();
    static Config detailPageConfig();

    explicit Player(const Config &config, QWidget *parent = nullptr);
    ~Player() override;

    // ---- Playback core -------------------------------------------------
    PlaybackState state() const { return PlaybackState(int(m_playback->state())); }
    bool isInactive() const { return m_playback->isInactive(); }
    bool isPlaybackActive() const override { return !isInactive(); }
    // "Idle", "Connecting", ...; "state%1" for a number that is no state.
    static QString stateName(int state);
    const PlaybackContext &currentContext() const { return m_playback->context(); }
    PlaybackController *playback() const { return m_playback; }
    const Config &config() const { return m_config; }
    // Whether the construction options give the player keyboard focus.
    bool acceptsKeyboardFocus() const { return m_config.keyboardControls; }
    VideoSurface *surface() const { return m_surface; }
    bool isShutDown() const { return m_playback->isShutDown(); }
    // Whether the current stream counts as live (decides reconnects).
    bool isLivePresentation() const { return m_playback->isLivePresentation(); }
    float playbackRate() const { return m_playback->playbackRate(); }
    double pendingSeekSec() const { return m_playback->pendingSeekSec(); }
    bool resumeOfferPending() const { return m_playback->resumeOfferPending(); }
    int reconnectAttempts() const { return m_playback->reconnectAttempts(); }
    // Position and duration as the engine last reported them (0 when unknown),
    // and whether it reported the end of the stream since the last play.
    double positionSecs() const { return m_playback->positionSecs(); }
    double durationSecs() const { return m_playback->durationSecs(); }
    bool reachedEnd() const { return m_playback->reachedEnd(); }
    // The key of the stream's track delays: its URL.
    QString streamKey() const { return m_playback->context().url; }

    // Stops, closes every card and moves to Idle; the player stays visible.
    void resetToIdle();
    // Thin wrappers over the surface for moves between windows and shutdown.
    void setVideoHidden(bool hidden);
    void hideVideo();
    void repaintVideo() override;
    void reattachVideo();
    void stopForShutdown();
    void warmup();
    // First step of the application's shutdown: hides the chrome and the
    // picture so nothing stale shows while the engines go down.
    void prepareForShutdown();
    // Once only; afterwards every operation does nothing.
    void shutdownEngine();
    void applyTopChromeMetrics();
    // Checks 350 ms later whether the position moved, and if so ends the
    // opening phase (the detail page calls it after giving the picture back).
    void scheduleProgressCheck();

    // ---- Volume ----------------------------------------------------------
    int volume() const { return m_playback->volume(); }
    int rememberedVolume() const { return m_playback->rememberedVolume(); }
    bool isMuted() const { return m_playback->isMuted(); }
    QString castingDevice() const { return m_playback->castingDevice(); }

    // ---- Chrome and layout ----------------------------------------------
    double chromeOpacity() const;
    void setChromeOpacity(double opacity);
    void setTitle(const QString &text);
    void setBadgeText(const QString &text);
    void setFullscreenAppearance(bool on);
    bool isFullscreenAppearance() const { return m_fullscreenAppearance; }
    void setPipMode(bool on);
    bool isPipMode() const { return m_pipMode; }
    void setChromeSuppressed(bool on);
    void setLayoutSuspended(bool on);
    void refreshLayout();
    void setEdgeCursor(int shape);
    void setPresentationMode(int mode);
    int presentationMode() const { return m_presentationMode; }
    void showChrome();
    void hideChrome();
    void restartChromeHideTimer();
    bool chromeAutoHides() const;
    void layoutOverlays();
    void applyOverlayScale();
    void updateSkipButtons();
    void centerOverlay(QWidget *widget);
    bool anyOverlayCardOpen() const;
    bool anyOverlayOrResumeOpen() const;

    // ---- Overlays ----------------------------------------------------------
    void closeOverlaysExcept(QWidget *keep);
    void closeOverlays();
    void setPosterImage(const QImage &image);
    void hidePoster();
    void showNotice(const QString &iconPath, const QString &title, const QString &message,
                    const QColor &iconColor = QColor());
    void setEndedOverlaySuppressed(bool suppressed);
    void updateEndedOverlay();
    void updateIdleLogo();

    // ---- Episodes ----------------------------------------------------------
    void setEpisodePlaylist(const QList<player::EpisodeSeason> &seasons);
    void setCurrentEpisode(int episodeId);
    void updateEpisodeRow();
    void updateAutoNextPrompt();
    void toggleEpisodePicker();

    // ---- Video settings ------------------------------------------------------
    void setSettingsScope(const QString &scope);
    QString settingsScope() const { return m_settingsScope; }
    void applyMediaSettingsToEngine();
    QStringList deinterlaceMediaOptions() const;

    // ---- Input ---------------------------------------------------------------
    // One seek-skip step back (-1) or forward (+1), accelerating in bursts.
    void skipBy(int direction);

public slots:
    void play(const QString &url, const QString &title, const QStringList &mediaOptions);
    void play(const QString &url, const QString &title);
    void play(const QString &url);
    void play(const player::PlaybackContext &context);
    void close();
    void stop();
    void togglePause();
    // Straight to the engine; the player's own volume and the control bar stay.
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    // The last statistics as one log-friendly line.
    QString statsSummary() const;

signals:
    void playbackStateChanged(player::Player::PlaybackState state);
    void playbackRateChanged(float rate);
    void streamKeyChanged(const QString &key);
    void closeRequested();
    void pipRequested();
    void fullscreenToggleRequested();
    void errorMessage(const QString &message);
    void framePresented();
    void restartRequested();
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void userSeeked(double positionSec);
    void bufferingPercentChanged(float percent);
    void openLatencyMeasured(qlonglong ms);
    void auxiliaryOverlaysShouldClose();
    void playRequested();
    void resumeDeclined();
    void episodeSelected(int episodeId);
    void channelListRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onMutedChanged(bool muted);
    void onAudioTracksChanged(const QList<player::AudioTrack> &tracks);
    void onSubtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void onStatsChanged(const player::StatsSnapshot &stats);
    void onTrackDetailsChanged(const player::StreamTracks &tracks);
    void onAudioTracksClicked();
    void onSubtitleTracksClicked();
    void onInfoClicked();
    void onSettingsClicked();
    void openActionMenu();
    void maybeReturnToActionMenu();

private:
    // Construction and chrome.
    void connectPlayback();
    void buildChrome();
    void retranslateChrome();

    // What the screen shows of the playback record.
    void playInternal(const QString &url, const QString &title, const QStringList &mediaOptions);
    void onStateChanged(PlaybackController::State state);
    void onSessionCleared();
    void onCloseButtonClicked();
    void onFramePresented();
    void updateBufferingIndicator();
    void forgetTracks();
    void refreshErrorOverlay();
    void onErrorRaised();
    void onBufferingPercentChanged(float percent);
    void onPauseReported(bool paused);

    // Seeking, DVR, resume.
    void showSeekPresentation();
    void updateDvrDisplay();
    void onLiveTicked();
    void onPositionUpdated(double seconds);
    void onDurationUpdated(double seconds);
    void onSeekReleased(double seconds);
    void onPlayPauseClicked();
    void offerResume();
    void onResumeContinue();
    void onResumeDismissed();

    // Casting, volume, equalizer.
    void onCastClicked();
    void onRenderersUpdated(const QStringList &deviceNames);
    void onCastingUpdated(const QString &deviceName);
    void updateCastStatusText();
    void showCastNotice(const QString &title, const QString &message);
    void showVolumeState();
    void applyEqualizerToEngine();
    void onEqualizerEnabledToggled(bool on);
    void onEqualizerPreampChanged(float db);
    void onEqualizerBandChanged(int band, float db);
    void switchEqualizerOnForEdit();

    int currentOverlayInset() const;

    // Overlays.
    void onRateSelected(float rate);
    void onStreamInfoStateChanged(PlaybackState state);
    void onEndedReplay();
    void onEndedDismissed();
    float cardBufferingPercent() const;

    // Episodes.
    void stepEpisode(int direction);
    void onAutoNextClicked();
    void maybeAutoAdvance();
    void onEpisodePickerClosed();

    // Video settings.
    void loadMediaSettings();
    void setLiveMediaSettings(const MediaSettings &settings);
    MediaSettings currentMediaSettings() const;
    void syncVideoSettingsOverlay();
    void refreshEqualizerPanel();
    void syncEqualizerFromEngine();
    void onEqualizerPresetSelected(int index);
    void onSaveMediaSettings();
    void onRestoreMediaDefaults();

    Config m_config;

    // Children.
    VideoSurface *m_surface = nullptr;
    PlaybackController *m_playback = nullptr;
    QPointer<QWidget> m_videoWidget;
    PlayerOverlayHost *m_overlays = nullptr;
    PlayerChrome *m_chrome = nullptr;

    // What the player itself keeps of the playback.
    bool m_closingForShutdown = false;

    // Appearance.
    bool m_fullscreenAppearance = false;
    bool m_pipMode = false;
    bool m_chromeSuppressed = false;
    int m_presentationMode = 0;
    bool m_layoutSuspended = false;

    // Overlays.
    bool m_returnToActionMenu = false;
    bool m_endedOverlaySuppressed = false;
    bool m_endedOverlayDismissed = false;

    // Episodes.
    bool m_episodesAvailable = false;
    bool m_autoPlayNextEpisode = false;
    int m_autoNextLeadSec = 1;
    bool m_autoAdvanced = false;

    // Video settings (the live copy of the scope's stored settings).
    QString m_settingsScope;
    QString m_aspectRatio;
    bool m_videoAdjustEnabled = false;
    QHash<int, double> m_videoAdjust;
    QString m_deinterlaceMode;
    int m_deinterlaceState = -1;
    bool m_equalizerEnabled = false;
    int m_equalizerPreset = 0;
    float m_equalizerPreamp = 0.0f;
    QList<float> m_equalizerBands;
};

} // namespace player
