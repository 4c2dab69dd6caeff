#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerconfig.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/cards/episodelist.h"
#include "records/playbackcontext.h"
#include "xui/playerview.h"

namespace player {

class CastInfoCards;
class EpisodeCards;
class PlayerChrome;
class PlayerControlBar;
class PlayerOverlayHost;
class ResumeEndedCards;
class SettingsCards;
class TrackCards;
class VideoSurface;

// The playback widget every screen plays through: the live pane, the detail
// page, the fullscreen, picture-in-picture and multi-screen windows. It owns
// one VideoSurface (which owns the engine) and one PlaybackController (the
// playback state machine, which follows the engine), its PlayerChrome (title
// bar, control bar, seek-skip buttons, episode row), its PlayerOverlayHost
// (the overlay cards over the video, which it places and stacks) and the
// owners of what each family of cards does (tracks and the action menu,
// episodes, resume and ended, video settings, cast and statistics). It wires
// them and keeps its public operations; they see it only as a PlayerFrame.
// Requests to its owner leave as signals.
//
// Toolkit widgets below the player's library (the slide-over drawer) see it as
// an xui::PlayerView.
class Player : public QWidget, public xui::PlayerView, public PlayerFrame {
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
    using Config = PlayerConfig;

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
    const Config &config() const { return m_config; }
    // Whether the construction options give the player keyboard focus.
    bool acceptsKeyboardFocus() const { return m_config.keyboardControls; }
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
    // The length a film or an episode is known to have: its stream's own, else
    // its catalogue's (0 when neither is known).
    double timelineLengthSec() const { return m_playback->timelineLengthSec(); }
    bool reachedEnd() const { return m_playback->reachedEnd(); }
    // Where the last stream stood when playback became inactive, until the next play.
    const PlaybackController::StopPoint &stopPoint() const { return m_playback->stopPoint(); }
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
    // As stopForShutdown, the engine's stop off the GUI thread; `done` runs on the GUI
    // thread afterwards, and the player keeps its picture's widget until then.
    void stopInBackground(QObject *context, std::function<void()> done);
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
    bool isFullscreenAppearance() const override { return m_fullscreenAppearance; }
    void setPipMode(bool on);
    bool isPipMode() const override { return m_pipMode; }
    void setChromeSuppressed(bool on);
    void setLayoutSuspended(bool on);
    void refreshLayout();
    void setEdgeCursor(int shape);
    void setPresentationMode(int mode);
    int presentationMode() const override { return m_presentationMode; }
    void showChrome() override;
    void hideChrome() override;
    void restartChromeHideTimer() override;
    bool chromeAutoHides() const;
    void layoutOverlays() override;
    void applyOverlayScale();
    void updateSkipButtons();
    void centerOverlay(QWidget *widget);
    bool anyOverlayCardOpen() const override;
    bool anyOverlayOrResumeOpen() const override;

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
    void updateAutoNextPrompt() override;
    void toggleEpisodePicker();

    // ---- Video settings ------------------------------------------------------
    void setSettingsScope(const QString &scope);
    QString settingsScope() const;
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

private:
    // Construction: the playback's signals, then the chrome's and the host's
    // groups in stacking order, each wired once.
    void connectPlayback();
    void buildChrome();
    void buildTopChrome();
    void buildControlBar();
    void connectControlBar(PlayerControlBar *bar);
    void buildMiddleLayers();
    void buildCards();
    void buildEpisodeRow();
    void retranslateChrome();

    // What the screen shows of the playback record.
    void playInternal(const QString &url, const QString &title, const QStringList &mediaOptions);
    void onStateChanged(PlaybackController::State state);
    void onSessionCleared();
    void onCloseButtonClicked();
    void onFramePresented();
    void forgetTracks();

    // Seeking, DVR, casting.
    void showSeekPresentation();
    void updateDvrDisplay();
    void onLiveTicked();
    void onPositionUpdated(double seconds);
    void onDurationUpdated(double seconds);
    void onSeekReleased(double seconds);
    void onPlayPauseClicked();
    void onCastingUpdated(const QString &deviceName);
    void showVolumeState();

    Config m_config;

    // Children.
    VideoSurface *m_surface = nullptr;
    PlaybackController *m_playback = nullptr;
    QPointer<QWidget> m_videoWidget;
    PlayerOverlayHost *m_overlays = nullptr;
    // The owners of what the card families do.
    TrackCards *m_trackCards = nullptr;
    EpisodeCards *m_episodeCards = nullptr;
    ResumeEndedCards *m_resumeEndedCards = nullptr;
    SettingsCards *m_settingsCards = nullptr;
    CastInfoCards *m_castInfoCards = nullptr;
    PlayerChrome *m_chrome = nullptr;

    // What the player itself keeps of the playback.
    bool m_closingForShutdown = false;

    // Appearance.
    bool m_fullscreenAppearance = false;
    bool m_pipMode = false;
    bool m_chromeSuppressed = false;
    int m_presentationMode = 0;
    bool m_layoutSuspended = false;
};

} // namespace player
