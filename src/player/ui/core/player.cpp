/*
 * Builds the playback widget and carries each play, stop and shutdown through its parts. A play
 * first clears what the screen shows of the stream before, then hands the URL to the playback
 * controller, which signals the surface when to start. The controller's signals come back through
 * connectPlayback() and update the chrome, the overlay cards and the tracks; requests the player
 * cannot settle itself leave as its own signals. Shutdown is a one-way state held by the
 * controller, and most operations check it before they touch the surface.
 */
#include "player/ui/core/player.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTimer>

#include "logger/logger.h"
#include "util/human.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/castinfocards.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/cards/settingscards.h"
#include "player/ui/cards/trackcards.h"
#include "player/ui/chrome/chromeframes.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"

namespace player {

namespace {

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The presets share everything but what tells the three hosts apart.
PlayerControlBar::Config controlBarPreset(bool restartButton, bool restart, bool cast, bool settings, bool channelList,
                                          bool episodeList, bool pip, bool timeline)
{
    // Callers pass eight bare booleans in a row, so a change to the parameter order has to be
    // carried into all three presets below. playPauseRestarts is separate from the restart button:
    // the presets turn on one or the other.
    PlayerControlBar::Config bar;
    bar.showPreviousNext = false;
    bar.showPlayPause = true;
    bar.showRestart = restartButton;
    bar.showStop = true;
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

// The live pane pairs the channel list with a timeline and play/pause that restarts. It is the
// only preset that keeps the chrome up while nothing plays, which onStateChanged() acts on.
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
    config.keepChromeWhileInactive = true;
    config.castDiscovery = true;
    return config;
}

// The bar here has its own restart button, so play/pause does not restart and onStateChanged()
// leaves the bar's ended and retry marks alone. Casting is off both as a button and as discovery.
Player::Config Player::multiScreenConfig()
{
    Config config;
    config.showTopChrome = true;
    config.showTitleBadge = true;
    config.topScrimAlpha = 235;
    config.controlBar = controlBarPreset(true, false, false, false, false, false, false, false);
    config.episodeControls = false;
    config.showEndedOverlay = false;
    config.showIdleLogo = false;
    config.keepChromeWhileInactive = false;
    config.castDiscovery = false;
    return config;
}

// Differs from the live pane in that the list button stands for episodes, the episode controls and
// the ended card are on, and the chrome is not held while playback is inactive.
Player::Config Player::detailPageConfig()
{
    Config config;
    config.showTopChrome = false;
    config.showTitleBadge = false;
    config.topScrimAlpha = 255;
    config.controlBar = controlBarPreset(false, true, true, true, false, true, true, true);
    config.episodeControls = true;
    config.showEndedOverlay = true;
    config.showIdleLogo = true;
    config.keepChromeWhileInactive = false;
    config.castDiscovery = true;
    return config;
}

// The order of construction matters: the controller needs the surface's engine, the card owners
// need the overlay host and the controller, and connectPlayback() needs the card owners as
// receivers. The children are parented to the player, so Qt deletes them after the destructor's
// body has run.
Player::Player(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("Player"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(m_config.keyboardControls ? Qt::StrongFocus : Qt::NoFocus);
    // Mouse tracking applies to one widget at a time, so the surface and the video widget need it
    // too; otherwise moves over the picture arrive only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_surface = new VideoSurface(this);
    m_surface->setCastDiscoveryEnabled(m_config.castDiscovery);
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    // The video widget may be missing. When there is one, it gets its own event filter, because a
    // filter on the surface does not see events delivered to its child.
    if (QWidget *video = m_surface->videoWidget()) {
        video->setMouseTracking(true);
        video->installEventFilter(this);
        m_videoWidget = video;
    }
    m_playback = new PlaybackController(m_surface->engine(), m_config.controlBar.showCast, this);
    PlayerOverlayHost::Config overlays;
    overlays.bufferingSpinner = m_config.showBufferingSpinner;
    overlays.cast = m_config.controlBar.showCast;
    overlays.endedCard = m_config.showEndedOverlay;
    overlays.episodePicker = m_config.episodeControls;
    overlays.idleLogo = m_config.showIdleLogo;
    m_overlays = new PlayerOverlayHost(overlays, this, m_surface, this);
    m_overlays->setInset(m_config.overlayInset);
    m_overlays->setPictureWidget(m_videoWidget);
    // Reports a stall only when no frames flow and there is a reason to wait. An engine that says
    // it is buffering while frames still arrive gives false, and so does a picture without frames
    // outside buffering, opening and the wait for the first frame.
    m_overlays->setStallProbe([this] {
        const PlaybackController *p = m_playback;
        return !p->framesFlowing() && (p->engineBuffering() || p->awaitingFirstFrame() || p->inOpeningPhase());
    });
    m_overlays->attach(this, m_playback);
    // What each family of cards does; the host builds and stacks the cards.
    m_trackCards = new TrackCards(m_overlays, this, m_playback, m_surface, this);
    m_episodeCards = new EpisodeCards(m_overlays, this, m_playback, this);
    m_resumeEndedCards = new ResumeEndedCards(m_overlays, this, m_playback, this);
    m_settingsCards = new SettingsCards(m_overlays, this, m_playback, m_surface, this);
    m_castInfoCards = new CastInfoCards(m_overlays, this, m_playback, m_surface, this);
    m_chrome = new PlayerChrome(m_config, this, this, m_playback, m_overlays);
    m_chrome->setVideo(m_surface, m_videoWidget);
    connectPlayback();
    buildChrome();
    // Comes after the signals are connected and the chrome is built, so a volume change announced
    // here finds its receivers in place.
    m_playback->restoreVolume();
    setChromeOpacity(1.0);

    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("constructed top=%1 bar=%2 autoHide=%3 scrim=%4")
                                              .arg(QLatin1String(boolText(m_config.showTopChrome)),
                                                   QLatin1String(boolText(m_config.showControlBar)),
                                                   QLatin1String(boolText(m_config.autoHideChrome)),
                                                   QLatin1String(boolText(m_config.scrimBackground)));
}

// Outgoing connections are cut first, so nothing the shutdown emits reaches an owner that is
// letting go of the player. The overlay host is detached and the engine shut down while the
// children still exist, since QWidget's destructor deletes them only after this body.
// shutdownEngine() does nothing if the owner already called it.
Player::~Player()
{
    disconnect(this, nullptr, nullptr, nullptr);
    m_overlays->detach();
    shutdownEngine();
    QCoreApplication::removePostedEvents(this);
}

// Called once, before buildChrome(). The handlers that use the control bar therefore look it up
// when the signal arrives and check for null, instead of capturing a pointer here.
void Player::connectPlayback()
{
    PlaybackController *p = m_playback;
    using PC = PlaybackController;
    // The controller decides when a stream really starts: playInternal() only calls open(), and
    // the surface plays on this signal.
    connect(p, &PC::dispatchReady, m_surface, &VideoSurface::play);
    // A reopen takes the same path as a new play, so the cards, tracks and picture are cleared for
    // it as well.
    connect(p, &PC::reopenRequested, this, &Player::playInternal);
    connect(p, &PC::stateChanged, this, &Player::onStateChanged);
    connect(p, &PC::sessionCleared, this, &Player::onSessionCleared);
    connect(p, &PC::hideVideoRequested, this, &Player::hideVideo);
    connect(p, &PC::playbackRateChanged, this, &Player::playbackRateChanged);
    connect(p, &PC::streamKeyChanged, this, &Player::streamKeyChanged);
    connect(p, &PC::openLatencyMeasured, this, &Player::openLatencyMeasured);
    connect(p, &PC::framePresented, this, &Player::onFramePresented);
    connect(p, &PC::errorMessage, this, &Player::errorMessage);
    // The error card is refreshed before the layout runs, so the layout works with the card's new
    // content.
    connect(p, &PC::errorRaised, this, [this] {
        m_overlays->refreshErrorCard();
        layoutOverlays();
    });
    connect(p, &PC::bufferingIndicatorChanged, m_overlays, &PlayerOverlayHost::updateSpinner);
    connect(p, &PC::bufferingPercentChanged, this, [this](float percent) {
        emit bufferingPercentChanged(percent);
        m_castInfoCards->refreshBufferingPercent();
    });
    connect(p, &PC::pauseReported, this, [this](bool paused) {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->setPaused(paused);
    });
    connect(p, &PC::engineMutedChanged, this, &Player::onMutedChanged);
    connect(p, &PC::engineStarted, m_settingsCards, &SettingsCards::applyMediaSettingsToEngine);
    connect(p, &PC::resumeOfferDue, m_resumeEndedCards, &ResumeEndedCards::offerResume);
    connect(p, &PC::timelineReset, this, [this] {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->resetTimeline();
    });
    connect(p, &PC::seekPresentationChanged, this, &Player::showSeekPresentation);
    connect(p, &PC::liveTicked, this, &Player::onLiveTicked);
    connect(p, &PC::positionUpdated, this, &Player::onPositionUpdated);
    connect(p, &PC::durationUpdated, this, &Player::onDurationUpdated);
    // The whole seconds are kept and the fraction is dropped before the place is formatted, so
    // 95.8 is shown as the duration of 95 seconds.
    connect(p, &PC::placeUnreachable, this, [this](double seconds) {
        showNotice(QStringLiteral(":/icons/history.svg"), tr("Can't continue where you left off"),
                   tr("This stream cannot jump to %1, so it plays from the start. Your place is kept.")
                       .arg(human::duration(qint64(seconds))),
                   QColor());
    });
    // Moves the bar to the target as soon as a seek is issued, without waiting for the next
    // position report.
    connect(p, &PC::seekIssued, this, [this](double seconds) {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->setPosition(seconds);
    });
    // An empty list marks the button as unavailable but is still passed on, so the card owner also
    // learns that the tracks are gone.
    connect(p, &PC::audioTracksChanged, this, [this](const QList<AudioTrack> &tracks) {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->setAudioTracksAvailable(!tracks.isEmpty());
        m_trackCards->setAudioTracks(tracks);
    });
    connect(p, &PC::subtitleTracksChanged, this, [this](const QList<SubtitleTrack> &tracks) {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->setSubtitlesAvailable(!tracks.isEmpty());
        m_trackCards->setSubtitleTracks(tracks);
    });
    connect(p, &PC::trackDetailsChanged, m_castInfoCards, &CastInfoCards::setTrackDetails);
    connect(p, &PC::statsChanged, m_castInfoCards, &CastInfoCards::setStats);
    connect(p, &PC::volumeStateChanged, this, &Player::showVolumeState);
    connect(p, &PC::renderersUpdated, m_castInfoCards, &CastInfoCards::setRenderers);
    connect(p, &PC::castingUpdated, this, &Player::onCastingUpdated);
    connect(p, &PC::castFailed, this, [this] {
        m_castInfoCards->showCastNotice(tr("Casting failed"), tr("Couldn't reach the device. Back to local playback."));
    });
}

// ---- Queries ------------------------------------------------------------

QString Player::stateName(int state)
{
    const QMetaEnum meta = QMetaEnum::fromType<PlaybackState>();
    // valueToKey() returns null for a number outside the enum, so 3 gives "Paused" while 42 gives
    // "state42".
    if (const char *key = meta.valueToKey(state))
        return QLatin1String(key);
    return QStringLiteral("state%1").arg(state);
}

QString Player::statsSummary() const
{
    return m_playback->statsSummary();
}

// ---- Play ---------------------------------------------------------------

void Player::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    // An empty URL would leave the old stream running behind a "connecting"
    // player until the watchdog gave up; it is refused as the context play does.
    if (url.isEmpty()) {
        // After shutdown the call is dropped without a log line; before it, the warning names the
        // title so the caller can be found.
        if (!isShutDown())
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
    if (isShutDown())
        return;
    if (context.url.isEmpty()) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("play ignored empty url name=\"%1\"").arg(context.title);
        return;
    }
    // The comparison must come before setContext(), which replaces the context that
    // currentContext() returns. Playing the same URL again keeps the chosen rate; a different URL
    // resets it.
    if (context.url != currentContext().url)
        m_trackCards->resetPlaybackRate();
    m_playback->setContext(context);
    // Set before playInternal() collects deinterlaceMediaOptions(), so the options are read with
    // this context's scope in place.
    setSettingsScope(context.settingsScope);
    m_resumeEndedCards->hideResume();

    playInternal(context.url, context.title, context.mediaOptions);
    // Only a player in mode 0, where close() leaves it, is raised to mode 1; any other mode is
    // kept. The URL overloads do not change the mode.
    if (m_presentationMode == 0)
        setPresentationMode(1);
}

// The screen's part of a play (the record's part is the controller's open):
// no card, poster or picture of the stream before stays.
void Player::playInternal(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    if (isShutDown() || !m_surface)
        return;
    // The picture is hidden before anything else changes, so the last frame of the old stream does
    // not sit under the new title.
    setVideoHidden(true);

    m_chrome->setTitle(title);
    m_overlays->prepareForPlay();
    m_resumeEndedCards->prepareForPlay();
    m_episodeCards->prepareForPlay();
    m_castInfoCards->prepareForPlay(url, title);
    forgetTracks();
    m_overlays->clearError();
    m_overlays->stopSpinner();
    m_chrome->disarmSkip();

    // Opening comes after the clean-up because the controller's signals may arrive during this
    // call, and clearing afterwards would wipe what they had just shown. The deinterlace options
    // are appended behind the caller's own.
    m_playback->open(url, title, mediaOptions + deinterlaceMediaOptions());

    if (chromeAutoHides()) {
        showChrome();
        restartChromeHideTimer();
    }
}

// ---- State -------------------------------------------------------------------

void Player::onStateChanged(PlaybackController::State controllerState)
{
    // The cast relies on both enums giving the same number to the same state, so a state added to
    // one must be added to the other with an equal value.
    const auto state = PlaybackState(int(controllerState));
    updateIdleLogo();
    m_trackCards->setTrackDelayEnabled(!isInactive());
    // With this option the chrome stays up for as long as playback is inactive; the hide timer is
    // stopped first so that it cannot fire later and take the chrome away.
    if (m_config.keepChromeWhileInactive) {
        if (isInactive()) {
            m_chrome->hideTimer()->stop();
            showChrome();
        } else {
            restartChromeHideTimer();
        }
    }

    if (state == PlaybackState::Playing || state == PlaybackState::Stopped || state == PlaybackState::Ended
        || state == PlaybackState::Error) {
        // Read before hidePoster(), as the answer would be lost afterwards. The poster stays
        // through Connecting, Buffering and Paused, and when playback replaces it the chrome is
        // shown once with a fresh hide timer.
        const bool posterWasVisible = m_overlays->posterShown();
        hidePoster();
        if (posterWasVisible && state == PlaybackState::Playing) {
            showChrome();
            restartChromeHideTimer();
        }
    }

    if (state == PlaybackState::Playing)
        m_chrome->armSkipSoon();
    updateEndedOverlay();
    // The bar follows the state, not only the engine's pause changes: a player
    // released while it played would otherwise offer "pause" with nothing to pause.
    if (m_chrome->controlBar()) {
        // A state that matches neither branch, such as Buffering during active playback, leaves
        // the button as it was, so a short stall does not flip it.
        if (isInactive() || state == PlaybackState::Paused)
            m_chrome->controlBar()->setPaused(true);
        else if (state == PlaybackState::Playing)
            m_chrome->controlBar()->setPaused(false);
    }
    if (m_chrome->controlBar() && m_config.controlBar.playPauseRestarts) {
        // Idle does not count as ended. Both marks are set on every state change, so leaving Error
        // or Ended takes them back without a separate reset.
        m_chrome->controlBar()->setEnded(state == PlaybackState::Stopped || state == PlaybackState::Ended
                                         || state == PlaybackState::Error);
        // After a failure the owner plays the stream again from where it stopped.
        m_chrome->controlBar()->setRetries(state == PlaybackState::Error);
    }
    // A stream that stopped early keeps the place it got to and its length on
    // the timeline, as its card names them.
    if (state == PlaybackState::Error && m_playback->errorKind() == PlaybackController::StoppedEarly
        && m_chrome->controlBar()) {
        // The bar is put in its finite form with the stored length and position, which replaces
        // whatever the timeline showed when the stream broke off.
        const PlaybackController::StopPoint &stop = m_playback->stopPoint();
        PlayerControlBar *bar = m_chrome->controlBar();
        bar->setSeekPresentation(PlayerControlBar::FiniteMedia);
        bar->setDuration(stop.lengthSec);
        bar->setPosition(stop.positionSec);
    }
    // Sent last, so a slot that reads the player or starts another play from here finds this
    // state's chrome and cards already settled.
    emit playbackStateChanged(state);
}

// A new or ended session has no audio or subtitle tracks until the engine lists them.
void Player::forgetTracks()
{
    // Both the buttons and the card owner's lists are cleared, since a button left enabled would
    // offer the tracks of the stream before. The audioTracksChanged and subtitleTracksChanged
    // handlers enable the buttons again once there are tracks.
    if (m_chrome->controlBar()) {
        m_chrome->controlBar()->setAudioTracksAvailable(false);
        m_chrome->controlBar()->setSubtitlesAvailable(false);
    }
    m_trackCards->forgetTracks();
}

void Player::onSessionCleared()
{
    // Takes down what belonged to the session: the next-episode prompt, timeline, skip buttons,
    // resume offer, tracks and stream details. The title stays, as playInternal() sets it at the
    // next play.
    m_chrome->hideAutoNext();
    if (m_chrome->controlBar())
        m_chrome->controlBar()->resetTimeline();
    m_chrome->disarmSkip();
    updateSkipButtons();
    m_resumeEndedCards->hideResume();
    m_overlays->updateSpinner();
    forgetTracks();
    m_castInfoCards->clearStreamDetails();
}

// ---- Stop, close, reset, shutdown ---------------------------------------------

void Player::stop()
{
    if (isShutDown() || !m_surface)
        return;
    // Clears the error card even when nothing is playing, so stopping also dismisses a failure.
    // This method does not set Idle; close() and resetToIdle() do that themselves after calling
    // it.
    m_overlays->clearError();
    m_playback->stop();
}

// Ends playback and gives up the presentation. The picture is hidden before the stop, and Idle is
// set after it so that it is the final state. closeRequested comes last, when the owner can
// already see an idle player in mode 0.
void Player::close()
{
    if (isShutDown())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("close requested");
    m_overlays->clearError();
    m_resumeEndedCards->hideEndedCard();
    hideVideo();
    stop();
    m_chrome->hideTimer()->stop();
    setPresentationMode(0);
    m_playback->setState(PlaybackController::State::Idle);
    emit closeRequested();
}

// Picture-in-picture is checked before fullscreen, so it wins if both are set. In those two cases
// the stream keeps playing and the owner is only asked to change the window; otherwise the button
// closes the player.
void Player::onCloseButtonClicked()
{
    if (m_pipMode)
        emit pipRequested();
    else if (m_fullscreenAppearance)
        emit fullscreenToggleRequested();
    else
        close();
}

// Unlike close(), this keeps the presentation mode and does not emit closeRequested, so the owner
// is not asked to put the player away. Idle is set after stop() here too.
void Player::resetToIdle()
{
    if (isShutDown())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("reset to idle");
    m_trackCards->forgetActionMenuReturn();
    stop();
    m_overlays->closeAll();
    m_playback->setState(PlaybackController::State::Idle);
}

// Leaves the engine running; shutdownEngine() still has to follow.
void Player::prepareForShutdown()
{
    if (isShutDown() || !m_surface)
        return;
    m_closingForShutdown = true;
    m_chrome->topChrome()->hide();
    if (m_chrome->controlBar())
        m_chrome->controlBar()->hide();
    m_overlays->hideSpinner();
    hideVideo();
    raise();
    update();
    // update() only queues a paint, which would wait until control returns to the event loop.
    // repaint() draws at once, so the emptied player is on screen even if the caller goes straight
    // on to a blocking shutdown.
    repaint();
}

// The early return lets an owner call this before the destructor does. The surface is shut down
// directly here, because the guarded wrappers below do nothing once the controller reports that it
// is shut down.
void Player::shutdownEngine()
{
    if (isShutDown())
        return;
    qCInfo(logger::lcPlayer).noquote().nospace() << "shutdown engine " << this;
    m_playback->shutdown();
    m_chrome->stop();
    m_overlays->stopSpinnerDelay();
    if (m_surface)
        m_surface->forceShutdown();
}

void Player::scheduleProgressCheck()
{
    m_playback->scheduleProgressCheck();
}

// ---- Surface wrappers -----------------------------------------------------------

void Player::togglePause()
{
    // This check is repeated in the wrappers below, so a late call from a window or a shortcut
    // after shutdown is ignored and does not reach the engine.
    if (!isShutDown() && m_surface)
        m_surface->togglePause();
}

void Player::setVolume(int percent)
{
    if (!isShutDown() && m_surface)
        m_surface->setVolume(percent);
}

void Player::setMuted(bool muted)
{
    if (!isShutDown() && m_surface)
        m_surface->setMuted(muted);
}

// Goes through the controller, unlike setMuted(), which goes straight to the surface.
void Player::toggleMute()
{
    m_playback->toggleMute();
}

void Player::setVideoHidden(bool hidden)
{
    if (!isShutDown() && m_surface)
        m_surface->setVideoHidden(hidden);
}

void Player::hideVideo()
{
    if (!isShutDown() && m_surface)
        m_surface->hideVideo();
}

void Player::repaintVideo()
{
    if (!isShutDown() && m_surface)
        m_surface->repaintVideo();
}

void Player::reattachVideo()
{
    if (!isShutDown() && m_surface)
        m_surface->reattachRender();
}

void Player::stopForShutdown()
{
    if (!isShutDown() && m_surface)
        m_surface->stopForShutdown();
}

// The callback is delivered in both branches, so a caller may hang its next step on it even when
// there is nothing left to stop.
void Player::stopInBackground(QObject *context, std::function<void()> done)
{
    if (!isShutDown() && m_surface)
        m_surface->stopInBackground(context, std::move(done));
    else
        QTimer::singleShot(0, context, std::move(done));
}

void Player::warmup()
{
    if (m_surface)
        m_surface->warmup();
}

} // namespace player
