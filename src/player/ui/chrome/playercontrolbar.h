#pragma once

#include <QFrame>
#include <QHash>

#include "player/ui/base/playerconfig.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

class VlcSeekBar;

// The strip of playback controls along the bottom of every player: play/pause
// and its companions on the left; volume, tracks, casting, picture-in-picture,
// the channel or episode list, settings and fullscreen on the right; above
// them the timeline row (elapsed time, seek bar, duration, "Go Live") and an
// accessory row. It holds no playback logic: the user's actions leave as
// signals and the player shows its state through the setters, none of which
// emits a signal.
class PlayerControlBar : public QFrame {
    Q_OBJECT

public:
    // Which controls the bar has, and the strength of its background gradient.
    using Config = ControlBarConfig;

    // Seek presentations of the timeline.
    enum SeekPresentation : int {
        FiniteMedia = 0,
        Live = 1,
        LiveWithDvr = 2,
    };

    explicit PlayerControlBar(const Config &config, QWidget *parent = nullptr);
    explicit PlayerControlBar(QWidget *parent = nullptr);

    static int preferredHeight(const Config &config, bool fullscreen);
    // How far up from its bottom edge the bar's controls reach: the buttons,
    // the time row and what stands in the accessory row. Above them the bar is
    // only its fading backdrop, over which the video's cards may sit.
    int controlsHeight() const;
    // The player's clock: "mm:ss" below an hour, "h:mm:ss" from an hour on;
    // negative and non-finite values read "00:00".
    static QString formatTime(double seconds);

    const Config &config() const { return m_config; }

    // ---- Display state, set by the player; no signal is emitted ----------
    void setPaused(bool paused);
    void setEnded(bool ended);
    // In an ended state: the stream is played again from where it stopped (a
    // failure), not from its start; the button says so.
    void setRetries(bool retries);
    void setMuted(bool muted);
    void setVolume(int percent);
    void setCasting(bool casting);
    void setSpeedHighlighted(bool highlighted);
    void setAudioTracksAvailable(bool available);
    void setSubtitlesAvailable(bool available);
    void setEpisodeListAvailable(bool available);
    void setPictureInPicture(bool on);
    void setFullscreenAppearance(bool on);
    void setCompactMode(bool on);

    bool isPaused() const { return m_paused; }
    bool isEnded() const { return m_ended; }
    bool isMuted() const { return m_muted; }
    int volume() const { return m_volume; }
    bool isFullscreenAppearance() const { return m_fullscreen; }
    bool isCompact() const { return m_compact; }
    int backgroundAlpha() const { return m_backgroundAlpha; }

    // ---- Timeline (absent without showTimeline; the calls then do nothing)
    void setSeekPresentation(int kind);
    int seekPresentation() const { return m_seekPresentation; }
    void setPosition(double seconds);
    void setDuration(double seconds);
    void showElapsed(double seconds);
    void setDvrWindow(double windowSec, double behindLiveSec, double elapsedSec);
    // The left label's text for a seek-bar position; the player's seek
    // preview shows the same.
    QString timeText(double seconds) const;
    void resetTimeline();

    // ---- Pieces --------------------------------------------------------
    // Reparents the widget into the accessory row above the timeline.
    void addAccessoryWidget(QWidget *widget);
    xui::IconButton *settingsButton() const { return m_settingsButton; }
    xui::IconButton *audioTracksButton() const { return m_audioButton; }
    xui::IconButton *subtitlesButton() const { return m_subtitleButton; }
    xui::IconButton *speedButton() const { return m_speedButton; }
    // Null without the timeline.
    VlcSeekBar *seekBar() const { return m_seekBar; }
    // Renders one button again from its "iconResource" and "isPrimary"
    // properties and the bar's state.
    void refreshButtonIcon(xui::IconButton *button);

signals:
    void playPauseClicked();
    void restartClicked();
    void stopClicked();
    void previousClicked();
    void nextClicked();
    void volumeChanged(int percent);
    void muteToggled();
    void audioTracksClicked();
    void subtitleTracksClicked();
    void castClicked();
    void speedClicked();
    void infoClicked();
    void settingsClicked();
    void channelListClicked();
    void pipClicked();
    void fullscreenToggled();
    void seekMoved(double seconds);
    void seekReleased(double seconds);
    void goLiveClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTimeline();
    void applyTimelineAppearance();
    xui::IconButton *makeButton(const QString &iconPath, bool primary);
    QColor iconColour(const xui::IconButton *button) const;
    void setIconResource(xui::IconButton *button, const QString &iconPath);
    void refreshAllIcons();
    void refreshPlayPauseIcon();
    void refreshPlayPauseText();
    void updateListButton();
    void updateControlsMargins();
    void setControlVisible(QWidget *widget, bool visible);
    void onVolumeMoved(double value);
    void onVolumeReleased(double value);
    void retranslate();

    QWidget *m_accessoryRow = nullptr;
    QHBoxLayout *m_accessoryLayout = nullptr;
    QWidget *m_timeRow = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    VlcSeekBar *m_seekBar = nullptr;
    QLabel *m_durationLabel = nullptr;
    QPushButton *m_goLiveButton = nullptr;
    xui::IconButton *m_previousButton = nullptr;
    xui::IconButton *m_restartButton = nullptr;
    xui::IconButton *m_playPauseButton = nullptr;
    xui::IconButton *m_stopButton = nullptr;
    xui::IconButton *m_nextButton = nullptr;
    xui::IconButton *m_muteButton = nullptr;
    VlcSeekBar *m_volumeSlider = nullptr;
    QLabel *m_volumeLabel = nullptr;
    xui::IconButton *m_audioButton = nullptr;
    xui::IconButton *m_subtitleButton = nullptr;
    xui::IconButton *m_castButton = nullptr;
    xui::IconButton *m_speedButton = nullptr;
    xui::IconButton *m_infoButton = nullptr;
    xui::IconButton *m_settingsButton = nullptr;
    xui::IconButton *m_listButton = nullptr;
    xui::IconButton *m_pipButton = nullptr;
    xui::IconButton *m_fullscreenButton = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_controlsLayout = nullptr;
    Config m_config;
    int m_backgroundAlpha = 255;
    bool m_paused = true;
    bool m_ended = false;
    bool m_retries = false;
    bool m_muted = false;
    bool m_fullscreen = false;
    bool m_episodesAvailable = true;
    int m_volume = 100;
    int m_seekPresentation = FiniteMedia;
    bool m_casting = false;
    bool m_speedHighlighted = false;
    bool m_compact = false;
    bool m_pictureInPicture = false;
    QHash<QWidget *, bool> m_compactVisibility;
};

} // namespace player
