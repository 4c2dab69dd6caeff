#pragma once

#include <array>
#include <functional>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QImage;
class QLabel;
class QTimer;
class QWidget;

namespace player {

class PlaybackController;
class PlayerFrame;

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
// Once attached to a player's playback (attach) the host also fills the
// backdrops and messages it shows from the playback record: the poster, the
// idle logo, the notice, the error and the play/pause flash. What each family
// of cards does belongs to its owner (TrackCards, EpisodeCards,
// ResumeEndedCards, SettingsCards, CastInfoCards), which the player makes
// beside the host: an owner opens its cards through the host, so that one card
// shows at a time, and fills them and carries out their buttons itself.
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

    // The playback whose backdrops and messages these are, and the frame they sit in.
    void attach(PlayerFrame *frame, PlaybackController *playback);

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
    PlayerTrackOverlay *trackCard() const { return m_tracks; }
    CastOverlay *castCard() const { return m_cast; }
    PlayerEndedOverlay *endedCard() const { return m_ended; }
    EpisodePickerOverlay *episodePicker() const { return m_episodePicker; }

    // ---- Which one shows ---------------------------------------------------
    // Closes every card but `keep` (the error card and the spinner stay).
    void closeAllExcept(QWidget *keep);
    // Hides every card and the casting backdrop, clears the notice and the error.
    void closeAll();
    // A card that takes the pointer is open (the error card does not count).
    bool anyCardOpen() const;
    // The same, but for the "Finished" card, which lets the chrome come back
    // beside it: at the end of a film or an episode the bar and its episode
    // chips are the way on.
    bool cardKeepsChromeAway() const;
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

    // ---- What the host shows from the playback (attached) ------------------------
    // closeAllExcept, and the player's owner closes its own overlays too: how
    // an owner opens its card.
    void closeCardsExcept(QWidget *keep);
    // A new play: no notice of the stream before, and the poster turns busy.
    void prepareForPlay();
    void stopSpinner();
    void hideSpinner();
    void stopSpinnerDelay();
    bool posterShown() const;
    void setPosterImage(const QImage &image);
    void hidePoster();
    // The idle logo from the playback's state and casting.
    void updateIdleLogo();
    void showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor);
    void refreshErrorCard();
    void clearError();
    void flashPlayPause(bool playing, bool fullscreen);

    // ---- Layout ------------------------------------------------------------
    // The inset of the overlays from the view's edges.
    void setInset(int inset) { m_inset = inset; }
    int inset() const { return m_inset; }
    // How far the chrome's title row (from the top) and controls (from the
    // bottom) reach into the area: the error card stays between them, clear of
    // the timeline and the buttons.
    void setChromeReach(int top, int bottom)
    {
        m_topReach = top;
        m_bottomReach = bottom;
    }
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QWidget *, 10> cardsOverVideo() const;

    Config m_config;
    QWidget *m_view = nullptr;
    QWidget *m_video = nullptr;
    QPointer<QWidget> m_picture;
    std::function<bool()> m_stallProbe;
    int m_inset = 0;
    int m_topReach = 0;
    int m_bottomReach = 0;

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

    // The playback the host follows, once attached.
    PlayerFrame *m_frame = nullptr;
    PlaybackController *m_playback = nullptr;
};

} // namespace player
