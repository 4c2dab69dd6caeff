/*
 * Builds the video player widget around one VideoSurface and runs its playback state machine. A
 * play call resets what the last stream left, enters Connecting and hands the stream to the
 * surface after a short delay; the surface's signals then report what happens. setState() is the
 * hub from which the screen saver, connect watchdog, overlays and control bar follow the state,
 * and an inactive state also wipes the session. A generation counter lets a newer play or a stop
 * make delayed work stale. After shutdownEngine() has set its flag, play, stop and close do
 * nothing.
 */
#include "player/ui/player.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QMetaEnum>
#include <QPropertyAnimation>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "logger/logger.h"
#include "platform/platform.h"
#include "player/ui/bufferingoverlay.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playerendedoverlay.h"
#include "player/ui/playererroroverlay.h"
#include "player/ui/playernoticeoverlay.h"
#include "player/ui/playerposteroverlay.h"
#include "player/ui/playertrackoverlay.h"
#include "player/ui/trackrow.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/seekskipbutton.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"
#include "xui/text.h"

namespace player {

namespace {

// Wait between a play call and the surface's start. A newer play or a stop within it takes over
// before the surface hears of the old stream.
constexpr int kDispatchDelayMs = 50;
constexpr int kConnectWatchdogMs = 12000;
constexpr int kCastTransitionMs = 10000;
constexpr int kCursorPollMs = 90;
constexpr int kPresentationFallbackMs = 1500;
constexpr int kLiveTickMs = 1000;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The presets share everything but what tells the three hosts apart.
PlayerControlBar::Config controlBarPreset(bool restartButton, bool restart, bool cast, bool settings, bool channelList,
                                          bool episodeList, bool pip, bool timeline)
{
    // The eight flags are positional and all of one type, so a swapped pair still compiles. The
    // live pane's call reads: no restart button, play/pause restarts, cast, settings, channel
    // list, no episodes, picture-in-picture, timeline.
    PlayerControlBar::Config bar;
    bar.showPreviousNext = false;
    bar.showPlayPause = true;
    bar.showRestart = restartButton;
    bar.showStop = true;
    // Also decides whether setState() tells the bar that playback has ended.
    bar.playPauseRestarts = restart;
    bar.showMute = true;
    bar.showVolume = true;
    bar.showAudioTracks = true;
    bar.showSubtitles = true;
    bar.showCast = cast;
    bar.showInfo = true;
    bar.showSettings = settings;
    bar.showChannelList = channelList;
    bar.listShowsEpisodes = episodeList;
    bar.showPip = pip;
    bar.showFullscreen = true;
    bar.showTimeline = timeline;
    bar.backgroundAlpha = 235;
    bar.fullscreenBackgroundAlpha = 235;
    return bar;
}

} // namespace

Player::Config Player::livePaneConfig()
{
    Config config;
    config.showTopChrome = false;
    config.showTitleBadge = false;
    config.topScrimAlpha = 255;
    config.controlBar = controlBarPreset(false, true, true, true, true, false, true, true);
    config.episodeControls = false;
    config.showEndedOverlay = false;
    config.showIdleLogo = true;
    // Makes setState() stop the hide timer and show the chrome while nothing plays.
    config.keepChromeWhileInactive = true;
    config.castDiscovery = true;
    return config;
}

Player::Config Player::multiScreenConfig()
{
    Config config;
    config.showTopChrome = true;
    config.showTitleBadge = true;
    config.topScrimAlpha = 235;
    // Casting is off here, so connectSurface() leaves out the cast signals. Restarting has a
    // button of its own instead of sharing play/pause.
    config.controlBar = controlBarPreset(true, false, false, false, false, false, false, false);
    config.episodeControls = false;
    config.showEndedOverlay = false;
    config.showIdleLogo = false;
    config.keepChromeWhileInactive = false;
    config.castDiscovery = false;
    return config;
}

Player::Config Player::detailPageConfig()
{
    Config config;
    config.showTopChrome = false;
    config.showTitleBadge = false;
    config.topScrimAlpha = 255;
    // Differs from the live pane's bar in its list: episodes instead of channels.
    config.controlBar = controlBarPreset(false, true, true, true, false, true, true, true);
    config.episodeControls = true;
    config.showEndedOverlay = true;
    config.showIdleLogo = true;
    config.keepChromeWhileInactive = false;
    config.castDiscovery = true;
    return config;
}

Player::Player(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("Player"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(m_config.keyboardControls ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_surface = new VideoSurface(this);
    m_surface->setCastDiscoveryEnabled(m_config.castDiscovery);
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    // The surface may draw into a widget of its own. That widget then receives the mouse over the
    // picture, so it needs the same tracking and event filter as the surface.
    if (QWidget *video = m_surface->videoWidget()) {
        video->setMouseTracking(true);
        video->installEventFilter(this);
        m_videoWidget = video;
    }
    connectSurface();
    buildChrome();
    // Writes the stored volume into the control bar if there is one, so it has to come after the
    // bar is built.
    restoreVolume();
    createTimers();

    // The property is found by this string at run time; it must match the declared property name,
    // or the fade has nothing to animate.
    m_chromeAnimation = new QPropertyAnimation(this, "chromeOpacity", this);
    m_chromeAnimation->setObjectName(QLatin1String(playertimers::kChromeAnimation));
    m_chromeAnimation->setDuration(m_config.chromeFadeMs);
    m_chromeAnimation->setEasingCurve(QEasingCurve::OutQuad);
    setChromeOpacity(1.0);

    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("constructed top=%1 bar=%2 autoHide=%3 scrim=%4")
                                              .arg(QLatin1String(boolText(m_config.showTopChrome)),
                                                   QLatin1String(boolText(m_config.showControlBar)),
                                                   QLatin1String(boolText(m_config.autoHideChrome)),
                                                   QLatin1String(boolText(m_config.scrimBackground)));
}

Player::~Player()
{
    // Override cursors form an application-wide stack. One left behind would stay after this
    // widget is gone.
    if (m_overrideCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    // Listeners are cut off before the engine stops, so that nothing emitted during the shutdown
    // reaches them from a player half destroyed.
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_screenSaverHeld) {
        platform::releaseScreenSaver();
        m_screenSaverHeld = false;
    }
    shutdownEngine();
    QCoreApplication::removePostedEvents(this);
    // The episode row has no parent until a control bar adopts it.
    if (m_playlistRow && !m_playlistRow->parent())
        delete m_playlistRow;
}

void Player::connectSurface()
{
    VideoSurface *s = m_surface;
    connect(s, &VideoSurface::framePresented, this, &Player::onFramePresented);
    // Connected before onEngineError(), so listeners get the message before the player handles the
    // error itself.
    connect(s, &VideoSurface::errorMessage, this, &Player::errorMessage);
    connect(s, &VideoSurface::errorMessage, this, &Player::onEngineError);
    connect(s, &VideoSurface::streamEndReached, this, &Player::onStreamEndReached);
    connect(s, &VideoSurface::streamStopped, this, &Player::onStreamStopped);
    connect(s, &VideoSurface::pausedChanged, this, &Player::onPausedChanged);
    connect(s, &VideoSurface::mutedChanged, this, &Player::onMutedChanged);
    connect(s, &VideoSurface::bufferingChanged, this, &Player::onBufferingChanged);
    connect(s, &VideoSurface::bufferingPercentChanged, this, &Player::onBufferingPercentChanged);
    connect(s, &VideoSurface::playingStarted, this, &Player::onPlayingStarted);
    connect(s, &VideoSurface::seekableChanged, this, &Player::onSeekableChanged);
    if (m_config.controlBar.showCast) {
        connect(s, &VideoSurface::renderersChanged, this, &Player::onRenderersChanged);
        connect(s, &VideoSurface::castingChanged, this, &Player::onCastingChanged);
    }
    connect(s, &VideoSurface::positionChanged, this, &Player::onPositionChanged);
    connect(s, &VideoSurface::durationChanged, this, &Player::onDurationChanged);
    connect(s, &VideoSurface::audioTracksChanged, this, &Player::onAudioTracksChanged);
    connect(s, &VideoSurface::subtitleTracksChanged, this, &Player::onSubtitleTracksChanged);
    connect(s, &VideoSurface::statsChanged, this, &Player::onStatsChanged);
    connect(s, &VideoSurface::trackDetailsChanged, this, &Player::onTrackDetailsChanged);
}

void Player::restoreVolume()
{
    // A value that is no number reads as 0: muted, with full volume to restore.
    const int stored = QSettings().value(QLatin1String(playerkeys::kVolume), 100).toInt();
    // Volume may go above 100, up to 125.
    m_volumePercent = qBound(0, stored, 125);
    // The level to return to after unmuting. A stored 60 gives volume 60 and remembers 60; a
    // stored 0 gives volume 0, muted, and remembers 100, so that unmuting does not lead back to
    // silence.
    m_rememberedVolume = stored > 0 ? m_volumePercent : 100;
    m_muted = stored <= 0;
    if (m_controlBar) {
        m_controlBar->setVolume(m_volumePercent);
        m_controlBar->setMuted(m_muted);
    }
}

void Player::createTimers()
{
    // Each timer is a child of the player and carries an object name by which it can be found.
    // None is started here.
    auto make = [this](const char *name, int intervalMs, bool singleShot) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(intervalMs);
        timer->setSingleShot(singleShot);
        return timer;
    };
    m_chromeHideTimer = make(playertimers::kChromeHide, m_config.autoHideDelayMs, true);
    connect(m_chromeHideTimer, &QTimer::timeout, this, &Player::onChromeHideTimeout);
    m_castTransitionTimer = make(playertimers::kCastTransition, kCastTransitionMs, true);
    connect(m_castTransitionTimer, &QTimer::timeout, this, &Player::onCastTransitionTimeout);
    m_cursorPollTimer = make(playertimers::kCursorPoll, kCursorPollMs, false);
    connect(m_cursorPollTimer, &QTimer::timeout, this, &Player::onCursorPoll);
    // If the kind of seek bar is still undecided when this fires, the stream is presented as live.
    // The flag is checked again because the decision may have come in the meantime.
    m_presentationFallbackTimer = make(playertimers::kPresentationFallback, kPresentationFallbackMs, true);
    connect(m_presentationFallbackTimer, &QTimer::timeout, this, [this] {
        if (!m_seekPresentationSet)
            presentLiveSeek();
    });
    m_liveTick = make(playertimers::kLiveTick, kLiveTickMs, false);
    connect(m_liveTick, &QTimer::timeout, this, &Player::onLiveTick);
    m_connectWatchdog = make(playertimers::kConnectWatchdog, kConnectWatchdogMs, true);
    connect(m_connectWatchdog, &QTimer::timeout, this, &Player::onConnectWatchdog);
    m_reconnectTimer = make(playertimers::kReconnect, 0, true);
    connect(m_reconnectTimer, &QTimer::timeout, this, &Player::reconnect);
}

// ---- Queries ------------------------------------------------------------

bool Player::isInactive() const
{
    // Connecting, Buffering, Playing and Paused count as active, because a session exists that
    // must be kept.
    return m_state == PlaybackState::Idle || m_state == PlaybackState::Stopped || m_state == PlaybackState::Ended
           || m_state == PlaybackState::Error;
}

QString Player::stateName(int state)
{
    const QMetaEnum meta = QMetaEnum::fromType<PlaybackState>();
    // A number outside the enum has no key and is shown as it is, for example "state42".
    if (const char *key = meta.valueToKey(state))
        return QLatin1String(key);
    return QStringLiteral("state%1").arg(state);
}

// ---- Play ---------------------------------------------------------------

void Player::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    // An empty URL would leave the old stream running behind a "connecting"
    // player until the watchdog gave up; it is refused as the context play does.
    if (url.isEmpty()) {
        if (!m_shutDown)
            qCWarning(logger::lcPlayer).noquote() << QStringLiteral("play ignored empty url name=\"%1\"").arg(title);
        return;
    }
    playInternal(url, title, mediaOptions);
}

void Player::play(const QString &url, const QString &title)
{
    play(url, title, QStringList());
}

void Player::play(const QString &url)
{
    play(url, QString(), QStringList());
}

void Player::play(const PlaybackContext &context)
{
    if (m_shutDown)
        return;
    if (context.url.isEmpty()) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("play ignored empty url name=\"%1\"").arg(context.title);
        return;
    }
    // The context is taken over before playInternal(), which reads its kind, and before the
    // signals below, so listeners that ask the player see the new stream.
    endCastTransition();
    // Compared before m_context is overwritten. Playing the same URL again keeps the chosen
    // playback rate; a new URL goes back to normal speed.
    const bool sameUrl = context.url == m_context.url;
    m_context = context;
    if (!sameUrl) {
        m_playbackRate = 1.0f;
        if (m_actionMenu)
            m_actionMenu->setPlaybackRate(1.0f);
        emit playbackRateChanged(1.0f);
        emit streamKeyChanged(context.url);
    }
    m_reconnectAttempts = 0;
    setSettingsScope(context.settingsScope);

    // Only films and episodes resume. With position 120 and automatic resume, 120 becomes the
    // pending seek and nothing is offered; without automatic resume, no seek is pending and the
    // offer is raised instead.
    const bool resumable = context.resumePositionSec > 0
                           && (context.kind == PlaybackContext::Movie || context.kind == PlaybackContext::Episode);
    if (resumable && context.autoResume) {
        m_pendingSeekSec = context.resumePositionSec;
        m_resumeOfferPending = false;
    } else {
        m_pendingSeekSec = -1;
        m_resumeOfferPending = resumable;
    }
    if (m_resumeOverlay)
        m_resumeOverlay->hide();

    // The pending seek and the offer set above survive this call, because Connecting is not an
    // inactive state and so does not clear the session.
    playInternal(context.url, context.title, context.mediaOptions);
    if (m_presentationMode == 0)
        setPresentationMode(1);
}

void Player::playInternal(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    // Shared by the play overloads. Everything the previous stream left is reset first, then the
    // state changes, and the surface is asked last, in dispatch().
    if (m_shutDown || !m_surface)
        return;
    setVideoHidden(true);

    m_titleText->setText(title);
    if (m_noticeOverlay)
        m_noticeOverlay->clearNotice();
    if (m_posterOverlay)
        m_posterOverlay->setBusy(true);
    if (m_endedOverlay)
        m_endedOverlay->hide();

    m_endedOverlayDismissed = false;
    // Has to be cleared before the delayed start, since dispatch() drops its stream while a stop
    // is requested.
    m_stopRequested = false;
    m_endReached = false;
    m_autoAdvanced = false;

    QSettings settings;
    m_autoPlayNextEpisode = settings.value(QLatin1String(playerkeys::kAutoPlayNextEpisode), false).toBool();
    // The lead time is kept between 1 and 10 seconds: a stored 0 becomes 1, a stored 30 becomes
    // 10.
    m_autoNextLeadSec = qBound(1, settings.value(QLatin1String(playerkeys::kAutoNextLeadSecs), 1).toInt(), 10);

    m_reconnectPending = false;
    m_awaitingFirstFrame = true;
    m_engineBuffering = false;
    m_enginePaused = false;
    m_openingPhase = true;
    m_playbackProgressed = false;
    m_framesFlowing = false;

    clearTrackData();
    if (m_streamInfoOverlay) {
        const int kind = m_context.kind;
        // A kind outside 1 to 3 is passed on as 0.
        m_streamInfoOverlay->setStream(kind >= 1 && kind <= 3 ? kind : 0, title, url);
    }
    if (m_controlBar) {
        m_controlBar->setAudioTracksAvailable(false);
        m_controlBar->setSubtitlesAvailable(false);
    }
    resetSeekPresentation();
    if (m_trackOverlay) {
        m_trackOverlay->setAudioTracks({});
        m_trackOverlay->setSubtitleTracks({});
        m_trackOverlay->dismiss();
    }
    if (m_errorOverlay)
        m_errorOverlay->clearError();
    m_errorKind = 0;
    m_errorDetail.clear();
    if (m_bufferingOverlay)
        m_bufferingOverlay->stopSpinner();
    m_skipArmTimer->stop();
    m_skipArmed = false;

    updateBufferingIndicator();
    setState(PlaybackState::Connecting);
    // Started explicitly because setState() returns early when the player is already connecting. A
    // second play in that state would otherwise inherit what is left of the first one's time.
    m_connectWatchdog->start();

    if (chromeAutoHides()) {
        showChrome();
        restartChromeHideTimer();
    }

    // The URL goes to the log only through redactUrl().
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("play title=\"%1\" url=%2").arg(title, logger::redactUrl(QUrl(url, QUrl::TolerantMode)));

    // The delayed call keeps the number it was queued with. If one play takes 5 and another
    // follows within 50 ms, the counter stands at 6; the first call finds 5 and gives up, and only
    // the second stream starts.
    ++m_dispatchGeneration;
    m_dispatchPending = true;
    const quint64 token = m_dispatchGeneration;
    // The deinterlace options are read at the time of the play call and follow the caller's own.
    const QStringList options = mediaOptions + deinterlaceMediaOptions();
    QTimer::singleShot(kDispatchDelayMs, this,
                       [this, token, url, title, options] { dispatch(token, url, title, options); });

    applyVolumeToEngine();
    QTimer::singleShot(0, this, [this] { applyVolumeToEngine(); });
}

void Player::dispatch(quint64 token, const QString &url, const QString &title, const QStringList &options)
{
    // Shutdown may have come during the delay, so the conditions of playInternal() are checked
    // again.
    if (m_shutDown || !m_surface)
        return;
    if (token != m_dispatchGeneration || m_stopRequested) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("play dispatch superseded title=\"%1\"").arg(title);
        return;
    }
    m_dispatchPending = false;
    m_openLatencyTimer.start();
    // The hint is set before play() so that the surface has it when it opens the stream.
    m_surface->setLiveHint(isLivePresentation());
    m_surface->play(url, title, options);
}

// ---- State machine ----------------------------------------------------------

void Player::setState(PlaybackState state)
{
    // Repeating the current state has no effect: it restarts no timer and emits nothing.
    if (state == m_state)
        return;
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("state %1 to %2").arg(stateName(int(m_state)), stateName(int(state)));
    m_state = state;

    if (state == PlaybackState::Ended && !isLivePresentation())
        hideVideo();
    updateIdleLogo();
    if (m_actionMenu)
        m_actionMenu->setTrackDelayEnabled(!isInactive());
    // For hosts that keep the chrome while nothing plays, the hide timer is stopped before the
    // chrome is shown, so a running countdown cannot hide it again.
    if (m_config.keepChromeWhileInactive) {
        if (isInactive()) {
            m_chromeHideTimer->stop();
            showChrome();
        } else {
            restartChromeHideTimer();
        }
    }

    // The flag pairs each inhibit with one release. Any state but Playing lets the screen saver
    // go, Paused included, and the destructor gives back a hold that is left.
    if (state == PlaybackState::Playing && !m_screenSaverHeld) {
        platform::inhibitScreenSaver();
        m_screenSaverHeld = true;
    } else if (state != PlaybackState::Playing && m_screenSaverHeld) {
        platform::releaseScreenSaver();
        m_screenSaverHeld = false;
    }

    if (state == PlaybackState::Playing || state == PlaybackState::Stopped || state == PlaybackState::Ended
        || state == PlaybackState::Error) {
        // Read before hidePoster(), which would make the answer false. The chrome comes up only
        // when playback replaces a visible poster, not on every return from a pause.
        const bool posterWasVisible = m_posterOverlay && m_posterOverlay->isVisible();
        hidePoster();
        if (posterWasVisible && state == PlaybackState::Playing) {
            showChrome();
            restartChromeHideTimer();
        }
    }

    // Each change into one of these two states gives the stream a full 12 seconds again; going
    // from Connecting to Buffering restarts the count.
    if (state == PlaybackState::Connecting || state == PlaybackState::Buffering)
        m_connectWatchdog->start();
    else
        m_connectWatchdog->stop();

    if (state == PlaybackState::Playing) {
        // Armed once per session: resuming after a pause neither restarts a running timer nor arms
        // again.
        if (!m_skipArmed && !m_skipArmTimer->isActive())
            m_skipArmTimer->start();
        m_playbackProgressed = true;
        completeOpeningPhase();
    }
    // Runs before the signal below, so listeners told of an inactive state find position and
    // duration already at 0.
    if (isInactive())
        clearPlaybackSession();
    updateEndedOverlay();
    // The bar follows the state, not only the engine's pause changes: a player
    // released while it played would otherwise offer "pause" with nothing to pause.
    if (m_controlBar) {
        if (isInactive() || state == PlaybackState::Paused)
            m_controlBar->setPaused(true);
        else if (state == PlaybackState::Playing)
            m_controlBar->setPaused(false);
    }
    if (m_controlBar && m_config.controlBar.playPauseRestarts)
        m_controlBar->setEnded(state == PlaybackState::Stopped || state == PlaybackState::Ended
                               || state == PlaybackState::Error);
    // Emitted last, when the overlays, timers and bar already match the new state.
    emit playbackStateChanged(state);
}

void Player::clearTrackData()
{
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    m_trackDetails.clear();
    m_lastStats = StatsSnapshot();
    // A default snapshot is adjusted to read as fully buffered, not as stalled.
    m_lastStats.bufferingPercent = 100.0f;
}

// Returns position, tracks, seek mode and skip state to their empty values for every inactive
// state. It may run more than once in a row, as when close() passes through Stopped to Idle.
void Player::clearPlaybackSession()
{
    m_seekPresentationSet = false;
    m_finitePresentation = false;
    m_dvrWindowActive = false;
    m_autoNextShown = false;
    if (m_autoNextButton) {
        // Both animations are stopped before the button is hidden, so they do not go on changing a
        // hidden button.
        m_autoNextFadeAnimation->stop();
        m_autoNextSlideAnimation->stop();
        m_autoNextButton->hide();
    }
    m_positionSec = 0;
    m_durationSec = 0;
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    if (m_controlBar)
        m_controlBar->resetTimeline();
    m_skipArmTimer->stop();
    m_skipArmed = false;
    updateSkipButtons();
    if (m_resumeOverlay)
        m_resumeOverlay->hide();
    m_resumeOfferPending = false;
    // -1 stands for no pending seek, since 0 is a valid position.
    m_pendingSeekSec = -1;
    clearTrackData();
    m_awaitingFirstFrame = false;
    m_bufferingPercent = 100.0f;
    m_engineBuffering = false;
    m_openingPhase = false;
    m_playbackProgressed = false;
    updateBufferingIndicator();
    if (m_controlBar) {
        m_controlBar->setAudioTracksAvailable(false);
        m_controlBar->setSubtitlesAvailable(false);
    }
    if (m_trackOverlay) {
        m_trackOverlay->setAudioTracks({});
        m_trackOverlay->setSubtitleTracks({});
        m_trackOverlay->dismiss();
    }
    if (m_streamInfoOverlay)
        m_streamInfoOverlay->clearDetails();
}

// ---- Stop, close, reset, shutdown ---------------------------------------------

void Player::stop()
{
    if (m_shutDown || !m_surface)
        return;
    ++m_dispatchGeneration; // a pending dispatch or reconnect is stale now
    // Kept until the next playInternal(), so dispatch() also refuses on this flag, not only on the
    // counter.
    m_stopRequested = true;
    m_awaitingFirstFrame = false;
    m_dispatchPending = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    m_enginePaused = false;
    m_openLatencyTimer.invalidate();
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    if (m_errorOverlay)
        m_errorOverlay->clearError();
    updateBufferingIndicator();
    m_surface->stop();
    // An idle player has nothing to stop, and a failed one stays in Error so that its state still
    // tells what happened.
    if (m_state != PlaybackState::Idle && m_state != PlaybackState::Error)
        setState(PlaybackState::Stopped);
}

void Player::close()
{
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("close requested");
    if (m_errorOverlay)
        m_errorOverlay->clearError();
    if (m_endedOverlay)
        m_endedOverlay->hide();
    hideVideo();
    // A playing player passes through Stopped here and reaches Idle below, so listeners see both
    // changes before closeRequested(). The signal is also emitted when the player was idle
    // already.
    stop();
    m_chromeHideTimer->stop();
    setPresentationMode(0);
    setState(PlaybackState::Idle);
    emit closeRequested();
}

void Player::onCloseButtonClicked()
{
    // The button leaves the innermost mode first: picture-in-picture, then fullscreen, and only
    // then the stream. In the first two cases the host is asked and playback goes on.
    if (m_pipMode)
        emit pipRequested();
    else if (m_fullscreenAppearance)
        emit fullscreenToggleRequested();
    else
        close();
}

void Player::resetToIdle()
{
    // Unlike close(), this keeps the presentation mode and emits no closeRequested(): the player
    // stays where it is, with its overlays put away.
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("reset to idle");
    m_returnToActionMenu = false;
    stop();
    if (m_trackOverlay)
        m_trackOverlay->hide();
    if (m_streamInfoOverlay) {
        m_streamInfoOverlay->reset();
        m_streamInfoOverlay->hide();
    }
    if (m_castOverlay)
        m_castOverlay->hide();
    if (m_castStatus)
        m_castStatus->hide();
    if (m_actionMenu)
        m_actionMenu->hide();
    if (m_videoSettingsOverlay)
        m_videoSettingsOverlay->hide();
    if (m_episodePicker)
        m_episodePicker->hide();
    if (m_noticeOverlay)
        m_noticeOverlay->clearNotice();
    if (m_resumeOverlay)
        m_resumeOverlay->hide();
    if (m_endedOverlay)
        m_endedOverlay->hide();
    if (m_errorOverlay)
        m_errorOverlay->clearError();
    setState(PlaybackState::Idle);
}

void Player::prepareForShutdown()
{
    if (m_shutDown || !m_surface)
        return;
    // Set before the repaint at the end, so the flag is already up when the widget paints.
    m_closingForShutdown = true;
    m_topChrome->hide();
    if (m_controlBar)
        m_controlBar->hide();
    if (m_bufferingOverlay)
        m_bufferingOverlay->hide();
    hideVideo();
    raise();
    update();
    // repaint() paints before it returns, while update() waits for the event loop, which may not
    // get its turn soon during a shutdown.
    repaint();
}

void Player::shutdownEngine()
{
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer).noquote().nospace() << "shutdown engine " << this;
    // Set first, so that calls arriving while the engine goes down are refused. It also makes a
    // second call return at once, as when the destructor follows an explicit shutdown.
    m_shutDown = true;
    for (QTimer *timer :
         {m_chromeHideTimer, m_connectWatchdog, m_castTransitionTimer, m_cursorPollTimer, m_skipBurstTimer,
          m_skipArmTimer, m_spinnerDelayTimer, m_presentationFallbackTimer, m_liveTick, m_reconnectTimer}) {
        // Not every timer in this list comes from createTimers(), so each is checked for null.
        if (timer)
            timer->stop();
    }
    if (m_surface) {
        // The surface is disconnected before it is forced down; its last signals would otherwise
        // drive the state machine of a player that is shut down.
        disconnect(m_surface, nullptr, this, nullptr);
        m_surface->forceShutdown();
    }
}

// ---- Surface wrappers -----------------------------------------------------------

void Player::togglePause()
{
    // This and the next wrappers only pass the call on. Pause and mute reach the control bar
    // later, through the surface's own change signals.
    if (!m_shutDown && m_surface)
        m_surface->togglePause();
}

void Player::setVolume(int percent)
{
    if (!m_shutDown && m_surface)
        m_surface->setVolume(percent);
}

void Player::setMuted(bool muted)
{
    if (!m_shutDown && m_surface)
        m_surface->setMuted(muted);
}

void Player::setVideoHidden(bool hidden)
{
    if (!m_shutDown && m_surface)
        m_surface->setVideoHidden(hidden);
}

void Player::hideVideo()
{
    if (!m_shutDown && m_surface)
        m_surface->hideVideo();
}

void Player::repaintVideo()
{
    if (!m_shutDown && m_surface)
        m_surface->repaintVideo();
}

void Player::reattachVideo()
{
    if (!m_shutDown && m_surface)
        m_surface->reattachRender();
}

void Player::stopForShutdown()
{
    // Stops the surface only; the shutdown flag stays unset, so shutdownEngine() still has its
    // full work to do.
    if (!m_shutDown && m_surface)
        m_surface->stopForShutdown();
}

void Player::warmup()
{
    if (m_surface)
        m_surface->warmup();
}

void Player::applyTopChromeMetrics()
{
    if (!m_topChrome)
        return;
    // Fullscreen has its own scrim strength and wider side margins. The bottom margin is 112 in
    // both cases, so only the top and sides of the row shift on a switch.
    m_topChrome->setGradientAlpha(m_fullscreenAppearance ? m_config.topScrimAlphaFullscreen : m_config.topScrimAlpha);
    if (QLayout *row = m_topChrome->layout()) {
        if (m_fullscreenAppearance)
            row->setContentsMargins(52, 14, 44, 112);
        else
            row->setContentsMargins(20, 0, 12, 112);
    }
}

} // namespace player
