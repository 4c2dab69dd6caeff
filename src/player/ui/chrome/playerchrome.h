#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "player/ui/base/playerconfig.h"

class QEvent;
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

class AutoNextButton;
class PlaybackController;
class PlayerControlBar;
class PlayerFrame;
class PlayerOverlayHost;
class SeekSkipButton;
class TopChromeFrame;

// The player's chrome: the top bar with title, badge and close button, the
// control bar with its seek tooltip, the seek-skip buttons, the episode row
// and the "next episode" pill. It fades them in and out together, hides them
// after a time without use, hides the pointer in the fullscreen appearance and
// lays them out over the video. Its widgets are the view's children (the
// player's), so they stack with the overlay cards in build order; the player
// builds the groups between the host's, wires the controls and feeds the
// chrome its state. The chrome asks the player only through its PlayerFrame,
// and reads the playback record and which cards the host shows.
class PlayerChrome : public QObject {
    Q_OBJECT

public:
    // `view` is the player widget the chrome's widgets sit in; it carries the
    // "chromeOpacity" property the fade animates.
    PlayerChrome(const PlayerConfig &config, QWidget *view, PlayerFrame *frame, const PlaybackController *playback,
                 PlayerOverlayHost *overlays);
    ~PlayerChrome() override;

    // The player's video surface and the picture inside it: their pointer
    // follows the chrome's, and pointer activity over them reveals the chrome.
    void setVideo(QWidget *surface, QWidget *picture)
    {
        m_surface = surface;
        m_video = picture;
    }

    // The groups, built in the player's stacking order.
    void buildTopChrome();
    void buildControlBar();
    void buildSkipButtons();
    void buildTimers();
    void buildEpisodeRow();

    TopChromeFrame *topChrome() const { return m_topChrome; }
    PlayerControlBar *controlBar() const { return m_controlBar; }
    SeekSkipButton *skipButton(int direction) const { return direction < 0 ? m_skipBack : m_skipForward; }
    QWidget *episodeRow() const { return m_episodeRow; }
    QPushButton *episodeButton(int direction) const { return direction < 0 ? m_previousEpisode : m_nextEpisode; }
    AutoNextButton *autoNextButton() const { return m_autoNext; }
    QTimer *hideTimer() const { return m_hideTimer; }
    // How far the chrome's texts and controls reach into the picture: from the
    // top, the top chrome's title row where the appearance shows one; from the
    // bottom, the control bar's controls. The gradients beyond them are backdrop.
    int topReach() const;
    int bottomReach() const;

    // ---- Show and hide -------------------------------------------------------
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    void show();
    void hide();
    void restartHideTimer();
    void fadeTo(double target);
    bool autoHides() const;
    // Back to full opacity and the configured bars, after a change of appearance.
    void resetForAppearance(bool fullscreen);
    void stop();

    // ---- Pointer ---------------------------------------------------------------
    // 0 the arrow, 1 hidden until it moves, 2 an edge shape.
    void setCursorMode(int mode, int shape = Qt::ArrowCursor);
    int cursorMode() const { return m_cursorMode; }
    bool cursorMoved() const;
    bool userActivity() const { return m_userActivity; }
    void setUserActivity(bool on) { m_userActivity = on; }
    // What the chrome does with events on the widgets the player watches.
    void observe(QObject *watched, QEvent *event);

    // ---- Seek-skip -------------------------------------------------------------
    bool skipArmed() const { return m_skipArmed; }
    void disarmSkip();
    void armSkipSoon();
    void updateSkipButtons();
    // The step of a seek-skip in `direction`, accelerating in bursts, and its
    // mark on the pressed button until the burst ends.
    int nextSkipStep(int direction);
    void markSkip(int direction, int step);
    void showSeekTooltip(double seconds);
    void hideSeekTooltip();

    // ---- Episode row and next-episode pill -------------------------------------
    void positionEpisodeRowButtons();
    void setEpisodeRowVisible(bool on);
    bool autoNextShown() const { return m_autoNextShown; }
    void showAutoNext(const QString &text, const QString &toolTip);
    void fadeAutoNextOut();
    void hideAutoNext();
    void positionAutoNextButton();

    // ---- Appearance and layout ----------------------------------------------------
    void setTitle(const QString &text);
    void setBadgeText(const QString &text);
    void applyTopChromeMetrics();
    void applyFullscreenFonts(bool fullscreen);
    void setCloseToolTip(const QString &text);
    void layoutSkipButtons(int inset, int width, int height);
    void layoutBars(int inset, int width, int height);

signals:
    void closeClicked();
    void skipRequested(int direction);
    void episodeStepRequested(int direction);
    void autoNextClicked();

private:
    void onHideTimeout();
    void onCursorPoll();
    void onSeekInteractionChanged(bool active);
    void onSkipBurstTimeout();
    void animateSettingsIcon(double target);
    bool topChromeAllowed() const;
    bool cursorOverChrome() const;
    int hideDelayMs() const;
    QString badgeStyleSheet() const;
    void applyEpisodeRowStyle();

    PlayerConfig m_config;
    QWidget *m_view = nullptr;
    PlayerFrame *m_frame = nullptr;
    const PlaybackController *m_playback = nullptr;
    PlayerOverlayHost *m_overlays = nullptr;
    QWidget *m_surface = nullptr;
    QPointer<QWidget> m_video;

    TopChromeFrame *m_topChrome = nullptr;
    xui::Text *m_titleText = nullptr;
    QLabel *m_topBadge = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QGraphicsOpacityEffect *m_topChromeEffect = nullptr;
    PlayerControlBar *m_controlBar = nullptr;
    QGraphicsOpacityEffect *m_controlBarEffect = nullptr;
    QLabel *m_seekTooltip = nullptr;
    QPropertyAnimation *m_settingsIconAnimation = nullptr;
    SeekSkipButton *m_skipBack = nullptr;
    SeekSkipButton *m_skipForward = nullptr;
    QGraphicsOpacityEffect *m_skipBackEffect = nullptr;
    QGraphicsOpacityEffect *m_skipForwardEffect = nullptr;
    QWidget *m_episodeRow = nullptr; // owned by the control bar once adopted
    QPushButton *m_previousEpisode = nullptr;
    QPushButton *m_nextEpisode = nullptr;
    AutoNextButton *m_autoNext = nullptr;
    QGraphicsOpacityEffect *m_autoNextEffect = nullptr;
    QPropertyAnimation *m_autoNextFade = nullptr;
    QPropertyAnimation *m_autoNextSlide = nullptr;

    // Object names in base/playerparts.h.
    QTimer *m_hideTimer = nullptr;
    QTimer *m_cursorPollTimer = nullptr;
    QTimer *m_skipBurstTimer = nullptr;
    QTimer *m_skipArmTimer = nullptr;
    QPropertyAnimation *m_animation = nullptr;

    double m_opacity = 1.0;
    int m_cursorMode = 0;
    bool m_overrideCursorSet = false;
    QPoint m_lastCursorPos;
    bool m_userActivity = false;
    bool m_seekInteraction = false;
    bool m_skipArmed = false;
    int m_skipDirection = 0;
    int m_skipBurstCount = 0;
    qint64 m_skipLastMs = 0;
    bool m_autoNextShown = false;
};

} // namespace player
