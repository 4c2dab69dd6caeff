#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include "player/engine/tracktypes.h"
#include "player/ui/cards/episodelist.h"

class QImage;
class QLabel;
class QTimer;
class QWidget;

namespace player {

struct MediaSettings;
class PlaybackController;
class PlayerFrame;
class VideoSurface;

class BufferingOverlay;
class CastOverlay;
class EpisodePickerOverlay;
class OverlayCard;
class PlayPauseFlash;
class PlayerActionMenu;
class PlayerEndedOverlay;
class PlayerErrorOverlay;
class PlayerIdleLogo;
class PlayerNoticeOverlay;
class PlayerPosterOverlay;
class PlayerTrackOverlay;
class ResumeOverlay;
class StreamInfoOverlay;
class VideoSettingsOverlay;

// The cards and plain overlays a player shows over its video: the spinner,
// the poster, the idle logo, the play/pause flash, the action menu, the error,
// notice, track, video-settings, stream-information, cast, resume, ended and
// episode-picker cards, and the casting backdrop on the video. It decides
// which of them shows: one card at a time, the spinner never through a card,
// the idle logo never with a poster or while casting. The widgets are the
// view's children, so they stack with the view's chrome in build order; the
// player builds the host's groups between its own.
//
// Once attached to a player's playback (attach, connectCards) the host also
// owns what the cards do: it opens them, fills them from the playback record,
// carries out their buttons on the record and the surface, keeps the live
// video settings of the scope and the episode list, and asks the player's
// frame for the chrome's reactions. Requests to the player's owner leave as
// signals.
class PlayerOverlayHost : public QObject {
    Q_OBJECT

public:
    // Which of the optional overlays exist.
    struct Config {
        bool bufferingSpinner = true;
        bool cast = true;
        bool endedCard = false;
        bool episodePicker = false;
        bool idleLogo = true;
    };

    // `view` hosts the overlays; `video` is the video's widget inside it, under
    // every overlay (the casting backdrop covers it).
    PlayerOverlayHost(const Config &config, QWidget *view, QWidget *video, QObject *parent = nullptr);

    // The groups, built in the view's stacking order.
    void buildSpinner();
    void buildBackdrops();
    void buildActionMenu();
    void buildCards();
    // The spinner makes way for every card over the video once all exist.
    void finishBuild();
    // Stops following the cards, for the view's teardown.
    void detach();

    // The playback whose cards these are, the frame they sit in and the
    // surface that carries out their picture and sound settings.
    void attach(PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface);
    // Wires the cards' buttons to what they do (after attach and buildCards).
    void connectCards();

    // Whether the stream waits for pictures (opens, buffers or stalls); the
    // spinner turns while it does and no card covers the video.
    void setStallProbe(std::function<bool()> probe) { m_stallProbe = std::move(probe); }
    // The picture inside the video widget, repainted where the spinner was.
    void setPictureWidget(QWidget *picture) { m_picture = picture; }

    // ---- The overlays; those the configuration left out are null. --------
    PlayerActionMenu *actionMenu() const { return m_actionMenu; }
    VideoSettingsOverlay *videoSettingsCard() const { return m_videoSettings; }
    StreamInfoOverlay *streamInfoCard() const { return m_streamInfo; }
    ResumeOverlay *resumeCard() const { return m_resume; }

    // ---- Which one shows ---------------------------------------------------
    // Closes every card but `keep` (the error card and the spinner stay).
    void closeAllExcept(QWidget *keep);
    // Hides every card and the casting backdrop, clears the notice and the error.
    void closeAll();
    // A card that takes the pointer is open (the error card does not count).
    bool anyCardOpen() const;
    bool anyCardOrResumeOpen() const;
    // Any card drawn over the middle of the video, the error card included.
    bool cardOverVideo() const;
    void updateSpinner();
    void reevaluateSpinner();
    bool spinnerWanted() const;
    // The idle logo shows when the player idles, unless a poster is set, the
    // ended card is up or the picture goes to a cast device. Returns whether it shows.
    bool updateIdleLogo(bool idle, bool casting);
    // Shows the ended card over every other card, or hides it.
    void showEndedCard(bool wanted);
    // The casting backdrop over the video, and its text.
    void showCastStatus(bool on);
    void setCastStatusText(const QString &text);

    // ---- What the cards do (attached) ---------------------------------------
    // closeAllExcept, and the player's owner closes its own overlays too.
    void closeCardsExcept(QWidget *keep);
    // A new play: no notice, error, ended card or statistics of the stream
    // before; the poster turns busy and the settings of the next episode are read.
    void prepareForPlay(const QString &url, const QString &title);
    // Forgets the stream's tracks and statistics (a cleared session).
    void forgetTracks();
    void clearStreamDetails();
    void stopSpinner();
    void hideSpinner();
    void stopSpinnerDelay();
    bool posterShown() const;
    void hideEndedCard();
    void setPosterImage(const QImage &image);
    void hidePoster();
    // The idle logo from the playback's state and casting.
    void updateIdleLogo();
    void showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor);
    void setEndedSuppressed(bool suppressed);
    void updateEndedCard();
    void refreshErrorCard();
    void clearError();
    void setAudioTracks(const QList<player::AudioTrack> &tracks);
    void setSubtitleTracks(const QList<player::SubtitleTrack> &tracks);
    // The track card on its audio (0) or subtitle (1) tab.
    void openTrackCard(int tab);
    // Opens or closes the statistics card; `fromMenu` returns to the action menu when it closes.
    void toggleStreamInfo(bool fromMenu);
    void setStats(const player::StatsSnapshot &stats);
    void setTrackDetails(const player::StreamTracks &tracks);
    // The statistics card's fill level follows the buffering.
    void refreshBufferingPercent();
    void followState(int state);
    void openActionMenu();
    // The control bar's settings button: the action menu opens, or closes when open.
    void toggleActionMenu();
    void maybeReturnToActionMenu();
    void forgetActionMenuReturn() { m_returnToActionMenu = false; }
    // The playback rate of a new URL starts at 1.
    void resetPlaybackRate();
    void setPlaybackSpeedEnabled(bool on);
    void setTrackDelayEnabled(bool on);
    void toggleVideoSettings(bool fromMenu);
    void openCastCard();
    void setRenderers(const QStringList &deviceNames);
    void setCastingDevice(const QString &deviceName);
    void updateCastStatusText();
    void showCastNotice(const QString &title, const QString &message);
    void offerResume();
    void hideResume();
    void dismissResume();
    void setResumeDuration(double seconds);
    void flashPlayPause(bool playing, bool fullscreen);

    // ---- Episodes (attached) -------------------------------------------------
    void setEpisodes(const QList<player::EpisodeSeason> &seasons);
    bool episodesAvailable() const { return m_episodesAvailable; }
    void setCurrentEpisode(int episodeId);
    // The episode `offset` steps from the current one, if any.
    std::optional<EpisodeEntry> adjacentEpisode(int offset) const;
    void stepEpisode(int direction);
    void toggleEpisodePicker();
    bool episodePickerOffered() const;
    bool episodePickerOpen() const;
    void hideEpisodePicker();
    // The "next episode" pill was clicked.
    void acceptAutoNext();
    void maybeAutoAdvance();

    // ---- Video settings of the scope (attached) --------------------------------
    void setSettingsScope(const QString &scope);
    QString settingsScope() const { return m_settingsScope; }
    void applyMediaSettingsToEngine();
    QStringList deinterlaceMediaOptions() const;

    // ---- Layout ------------------------------------------------------------
    // The inset of the overlays from the view's edges.
    void setInset(int inset) { m_inset = inset; }
    int inset() const { return m_inset; }
    QSize area() const;
    // Fits a card into the area and centres it on top.
    void place(OverlayCard *card);
    void center(QWidget *widget);
    void setScale(double scale);
    // The layout in three steps, so the view's chrome stacks between them.
    void layoutBackdrops();
    void layoutActionMenu();
    void layoutMessages();
    void layoutCards();

signals:
    void auxiliaryOverlaysShouldClose();
    void playRequested();
    void restartRequested();
    void resumeDeclined();
    void episodeSelected(int episodeId);
    // The "next episode" pill was taken; the chrome hides it.
    void autoNextAccepted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QWidget *, 10> cardsOverVideo() const;
    int playbackState() const;
    float cardBufferingPercent() const;
    void connectVideoSettings();
    void onEndedReplay();
    void onEndedDismissed();
    void onResumeContinue();
    void onResumeDismissed();
    void onEpisodePickerClosed();
    void onRateSelected(float rate);

    // Video settings.
    void loadMediaSettings();
    void setLiveMediaSettings(const MediaSettings &settings);
    MediaSettings currentMediaSettings() const;
    void syncVideoSettingsCard();
    void refreshEqualizerPanel();
    void syncEqualizerFromEngine();
    void applyEqualizerToEngine();
    void switchEqualizerOnForEdit();
    void onEqualizerPresetSelected(int index);
    void onEqualizerPreampChanged(float db);
    void onEqualizerBandChanged(int band, float db);
    void onSaveMediaSettings();
    void onRestoreMediaDefaults();

    Config m_config;
    QWidget *m_view = nullptr;
    QWidget *m_video = nullptr;
    QPointer<QWidget> m_picture;
    std::function<bool()> m_stallProbe;
    int m_inset = 0;

    BufferingOverlay *m_spinner = nullptr;
    QTimer *m_spinnerDelay = nullptr;
    PlayerPosterOverlay *m_poster = nullptr;
    PlayerIdleLogo *m_idleLogo = nullptr;
    PlayPauseFlash *m_flash = nullptr;
    PlayerActionMenu *m_actionMenu = nullptr;
    PlayerErrorOverlay *m_error = nullptr;
    PlayerNoticeOverlay *m_notice = nullptr;
    PlayerTrackOverlay *m_tracks = nullptr;
    VideoSettingsOverlay *m_videoSettings = nullptr;
    StreamInfoOverlay *m_streamInfo = nullptr;
    CastOverlay *m_cast = nullptr;
    QWidget *m_castStatus = nullptr;
    QLabel *m_castStatusLabel = nullptr;
    ResumeOverlay *m_resume = nullptr;
    PlayerEndedOverlay *m_ended = nullptr;
    EpisodePickerOverlay *m_episodePicker = nullptr;

    // The playback the cards follow, once attached.
    PlayerFrame *m_frame = nullptr;
    PlaybackController *m_playback = nullptr;
    VideoSurface *m_surface = nullptr;

    bool m_returnToActionMenu = false;
    bool m_endedSuppressed = false;
    bool m_endedDismissed = false;

    bool m_episodesAvailable = false;
    bool m_autoPlayNextEpisode = false;
    int m_autoNextLeadSec = 1;
    bool m_autoAdvanced = false;

    // The live copy of the scope's stored video settings.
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
