// How the player follows the engine after a dispatched play: the opening
// phase, buffering, errors, the live reconnect; the seek presentations with
// DVR and resume; casting, volume, mute and the live equalizer.

#include "player/ui/player.h"

#include <QDateTime>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "player/engine/enginekeys.h"
#include "player/ui/bufferingoverlay.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playererroroverlay.h"
#include "player/ui/playpauseflash.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

constexpr double kAdvancedSec = 0.05;
constexpr int kProgressCheckMs = 350;
constexpr qint64 kStablePlaybackMs = 10000;
constexpr double kDvrLiveEdgeSec = 30.0;

// The shortest decimal form: 1.5 stays 1.5, 2.0 becomes 2.
QString shortNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// ---- Opening phase ----------------------------------------------------------------

void Player::completeOpeningPhase()
{
    if (!m_openingPhase || m_awaitingFirstFrame || m_engineBuffering || !m_playbackProgressed)
        return;
    m_openingPhase = false;
    if (m_openLatencyTimer.isValid()) {
        const qint64 ms = m_openLatencyTimer.elapsed();
        m_openLatencyTimer.invalidate();
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("opening phase complete latency=%1ms").arg(ms);
        emit openLatencyMeasured(ms);
    } else {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("opening phase complete");
    }
    updateBufferingIndicator();
}

void Player::onFramePresented()
{
    if (m_dispatchPending)
        return; // a frame of the stream before
    if (m_closingForShutdown) {
        m_closingForShutdown = false;
        update();
    }
    markLiveRecovered();
    onFirstFramePresented();
    if (!m_framesFlowing) {
        m_framesFlowing = true;
        updateBufferingIndicator();
    }
    emit framePresented();
}

void Player::onFirstFramePresented()
{
    if (!m_awaitingFirstFrame)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("first frame presented");
    m_awaitingFirstFrame = false;
    m_reconnectPending = false;
    m_stableTimer.start();
    completeOpeningPhase();
    updateBufferingIndicator();
    applyVolumeToEngine();
}

void Player::scheduleProgressCheck()
{
    if (m_shutDown)
        return;
    const double remembered = m_positionSec;
    QTimer::singleShot(kProgressCheckMs, this, [this, remembered] {
        if (m_shutDown || !(m_positionSec > remembered + kAdvancedSec))
            return;
        if (m_awaitingFirstFrame) {
            m_awaitingFirstFrame = false;
            m_engineBuffering = false;
        } else if (m_engineBuffering) {
            m_engineBuffering = false;
        } else if (m_playbackProgressed) {
            return;
        }
        m_playbackProgressed = true;
        completeOpeningPhase();
        updateBufferingIndicator();
    });
}

// ---- Buffering spinner --------------------------------------------------------------

// The spinner turns while the stream opens, buffers or stalls. It gives way to
// the picture as soon as frames come, and to any card over the video.
bool Player::spinnerWanted() const
{
    return !cardOverVideo() && !m_framesFlowing && (m_engineBuffering || m_awaitingFirstFrame || m_openingPhase);
}

void Player::updateBufferingIndicator()
{
    if (!m_bufferingOverlay)
        return;
    if (spinnerWanted()) {
        m_spinnerDelayTimer->stop();
        m_bufferingOverlay->show();
        m_bufferingOverlay->raise();
        return;
    }
    if (m_bufferingOverlay->isHidden())
        return;
    if (cardOverVideo()) {
        // Not even for the hide delay: the spinner would show through the card.
        m_spinnerDelayTimer->stop();
        reevaluateSpinner();
        return;
    }
    if (!m_spinnerDelayTimer->isActive())
        m_spinnerDelayTimer->start();
}

void Player::reevaluateSpinner()
{
    if (!m_bufferingOverlay)
        return;
    if (spinnerWanted()) {
        m_bufferingOverlay->show();
        m_bufferingOverlay->raise();
        return;
    }
    const bool wasVisible = m_bufferingOverlay->isVisible();
    m_bufferingOverlay->hide();
    if (wasVisible && m_surface) {
        // No trace of the spinner may stay on the video.
        const QRect covered = m_bufferingOverlay->geometry();
        m_surface->update(QRect(m_surface->mapFrom(this, covered.topLeft()), covered.size()));
        if (m_videoWidget)
            m_videoWidget->update(QRect(m_videoWidget->mapFrom(this, covered.topLeft()), covered.size()));
    }
}

// ---- Engine state signals ----------------------------------------------------------------

void Player::onBufferingChanged(bool buffering)
{
    if (m_dispatchPending)
        return;
    if (buffering && !m_engineBuffering)
        m_framesFlowing = false; // a stall shows the spinner until the picture moves again
    m_engineBuffering = buffering;
    if (buffering) {
        updateBufferingIndicator();
        if (m_state == PlaybackState::Playing || m_state == PlaybackState::Paused)
            setState(PlaybackState::Buffering);
        return;
    }
    completeOpeningPhase();
    updateBufferingIndicator();
    if (m_state == PlaybackState::Buffering)
        setState(m_enginePaused ? PlaybackState::Paused : PlaybackState::Playing);
}

void Player::onBufferingPercentChanged(float percent)
{
    m_bufferingPercent = percent;
    emit bufferingPercentChanged(percent);
    if (percent < 100.0f && (m_state == PlaybackState::Playing || m_state == PlaybackState::Paused))
        setState(PlaybackState::Buffering);
    if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible())
        m_streamInfoOverlay->setBufferingPercent(cardBufferingPercent());
}

void Player::onPausedChanged(bool paused)
{
    switch (m_state) {
    case PlaybackState::Idle:
    case PlaybackState::Stopped:
    case PlaybackState::Ended:
    case PlaybackState::Error: return; // the bar shows "play" while nothing plays
    case PlaybackState::Connecting:
        if (m_controlBar)
            m_controlBar->setPaused(paused);
        return;
    default: break;
    }
    if (m_controlBar)
        m_controlBar->setPaused(paused);
    m_enginePaused = paused;
    if (paused) {
        if (m_state == PlaybackState::Playing || m_state == PlaybackState::Buffering)
            setState(PlaybackState::Paused);
    } else if (m_state == PlaybackState::Paused) {
        setState(m_engineBuffering ? PlaybackState::Buffering : PlaybackState::Playing);
    }
}

void Player::onPlayingStarted()
{
    markLiveRecovered();
    resolvePlayingState();
    applyVolumeToEngine();
    applyMediaSettingsToEngine();
    if (m_castTransitionPending) {
        endCastTransition();
        m_resumeOfferPending = false;
    } else {
        autoResumeCasting();
    }
    if (!m_castTransitionPending)
        offerResume();
}

void Player::resolvePlayingState()
{
    if (m_state != PlaybackState::Connecting && m_state != PlaybackState::Buffering)
        return;
    if (m_engineBuffering)
        setState(PlaybackState::Buffering);
    else
        setState(m_enginePaused ? PlaybackState::Paused : PlaybackState::Playing);
}

void Player::markLiveRecovered()
{
    if (m_stopRequested || m_endReached || !isLivePresentation())
        return;
    if (m_state != PlaybackState::Stopped && m_state != PlaybackState::Ended)
        return;
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("live stream recovered state=%1").arg(stateName(int(m_state)));
    setState(m_enginePaused ? PlaybackState::Paused : PlaybackState::Playing);
}

// ---- Errors --------------------------------------------------------------------------

void Player::refreshErrorOverlay()
{
    if (!m_errorOverlay)
        return;
    if (m_errorKind == 1)
        m_errorOverlay->showError(tr("Could not play stream"), m_errorDetail);
    else if (m_errorKind == 2)
        m_errorOverlay->showError(tr("Stream did not start"), tr("Timed out waiting for the stream"));
}

void Player::onEngineError(const QString &message)
{
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("playback error detail=\"%1\" %2").arg(message, statsSummary());
    if (m_errorOverlay) {
        m_errorKind = 1;
        m_errorDetail = message;
        refreshErrorOverlay();
        layoutOverlays();
    }
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    updateBufferingIndicator();
    setState(PlaybackState::Error);
}

void Player::onConnectWatchdog()
{
    if (m_state != PlaybackState::Connecting && m_state != PlaybackState::Buffering)
        return;
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("connect watchdog tripped state=%1 %2").arg(stateName(int(m_state)), statsSummary());
    if (m_errorOverlay) {
        m_errorKind = 2;
        m_errorDetail.clear();
        refreshErrorOverlay();
        layoutOverlays();
    }
    m_awaitingFirstFrame = false;
    m_engineBuffering = false;
    // The opening phase is over too: otherwise the spinner would stay above the error card.
    m_openingPhase = false;
    updateBufferingIndicator();
    m_surface->stop();
    setState(PlaybackState::Error);
}

void Player::showLiveSourceClosedError()
{
    m_awaitingFirstFrame = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    if (m_errorOverlay) {
        m_errorKind = 1;
        m_errorDetail = tr("The live source closed the connection.");
        refreshErrorOverlay();
        layoutOverlays();
    }
    updateBufferingIndicator();
    m_surface->stop();
    setState(PlaybackState::Error);
}

QString Player::statsSummary() const
{
    const StatsSnapshot &s = m_lastStats;
    return QStringLiteral("readBytes=%1 inBitrate=%2 decodedV=%3 decodedA=%4 lostV=%5 corrupted=%6 discont=%7")
        .arg(s.readBytes)
        .arg(double(s.inputBitrate), 0, 'f', 1)
        .arg(s.decodedVideo)
        .arg(s.decodedAudio)
        .arg(s.lostPictures)
        .arg(s.demuxCorrupted)
        .arg(s.demuxDiscontinuity);
}

// ---- Live interruption and reconnect ----------------------------------------------------

void Player::handleLiveInterruption()
{
    if (m_shutDown || m_stopRequested || !isLivePresentation() || m_reconnectPending || m_awaitingFirstFrame
        || m_state == PlaybackState::Error || m_context.url.isEmpty())
        return;
    const LiveReconnectSettings settings = loadLiveReconnectSettings();
    if (!settings.enabled) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("live source interrupted, auto-reconnect disabled");
        showLiveSourceClosedError();
        return;
    }
    if (m_reconnectAttempts >= settings.maxAttempts) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("live reconnect exhausted attempts=%1").arg(m_reconnectAttempts);
        showLiveSourceClosedError();
        return;
    }
    m_reconnectPending = true;
    ++m_reconnectAttempts;
    qCWarning(logger::lcPlayer).noquote()
        << QStringLiteral("live source interrupted, reconnecting attempt=%1 max=%2 delay=%3ms")
               .arg(m_reconnectAttempts)
               .arg(settings.maxAttempts)
               .arg(settings.delayMs);
    m_awaitingFirstFrame = true;
    m_openingPhase = true;
    m_framesFlowing = false;
    setState(PlaybackState::Buffering);
    updateBufferingIndicator();
    m_reconnectToken = m_dispatchGeneration;
    m_reconnectRequest = m_context;
    m_reconnectTimer->start(settings.delayMs);
}

void Player::reconnect()
{
    if (m_shutDown || m_stopRequested || m_reconnectToken != m_dispatchGeneration || !isLivePresentation())
        return;
    playInternal(m_reconnectRequest.url, m_reconnectRequest.title, m_reconnectRequest.mediaOptions);
}

void Player::onLiveTick()
{
    if (m_reconnectAttempts > 0 && m_state == PlaybackState::Playing && m_stableTimer.isValid()
        && m_stableTimer.elapsed() > kStablePlaybackMs) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("live playback stable, reconnect budget reset");
        m_reconnectAttempts = 0;
    }
    if (!m_controlBar || !m_seekPresentationSet || m_finitePresentation)
        return;
    if (m_dvrWindowActive)
        updateDvrDisplay();
    else
        m_controlBar->showElapsed(double(QDateTime::currentMSecsSinceEpoch() - m_livePresentationStartMs) / 1000.0);
}

void Player::onStreamStopped()
{
    if (m_castTransitionPending) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped during cast transition; engine restart handles it");
        return;
    }
    const bool live = isLivePresentation();
    const QLatin1String liveText(live ? "true" : "false");
    if (m_stopRequested) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped reason=user state=%1 live=%2").arg(stateName(int(m_state)), liveText);
    } else if (m_state == PlaybackState::Ended || m_state == PlaybackState::Error) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped reason=%1 state=%2 live=%3")
                   .arg(QLatin1String(m_state == PlaybackState::Ended ? "ended" : "error"), stateName(int(m_state)),
                        liveText);
    } else {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("stream stopped unexpectedly state=%1 live=%2 %3")
                                                     .arg(stateName(int(m_state)), liveText, statsSummary());
    }
    if (live && !m_endReached) {
        const bool enginePlaying = m_surface && m_surface->isPlaying();
        if (!enginePlaying && !m_stopRequested && m_state != PlaybackState::Error)
            handleLiveInterruption();
        return;
    }
    if (m_state == PlaybackState::Playing || m_state == PlaybackState::Paused || m_state == PlaybackState::Buffering)
        setState(PlaybackState::Ended);
}

void Player::onStreamEndReached()
{
    if (isLivePresentation()) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("live stream end reached, source closed state=%1 %2")
                                                     .arg(stateName(int(m_state)), statsSummary());
        handleLiveInterruption();
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("stream ended state=%1").arg(stateName(int(m_state)));
    if (m_state == PlaybackState::Playing || m_state == PlaybackState::Paused || m_state == PlaybackState::Buffering) {
        m_endReached = true;
        setState(PlaybackState::Ended);
    }
}

// ---- Seek presentation ---------------------------------------------------------------------

bool Player::isLivePresentation() const
{
    if (m_context.m3uSource) {
        if (m_seekPresentationSet)
            return !m_finitePresentation;
        if (m_durationSec > 1.0)
            return false;
    }
    return m_context.kind == PlaybackContext::Live;
}

void Player::resetSeekPresentation()
{
    m_seekPresentationSet = false;
    m_finitePresentation = false;
    m_dvrWindowActive = false;
    m_seekable = false;
    m_positionSec = 0;
    m_durationSec = 0;
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    if (m_controlBar)
        m_controlBar->resetTimeline();
    switch (m_context.kind) {
    case PlaybackContext::Movie:
    case PlaybackContext::Episode: presentFiniteSeek(); break;
    case PlaybackContext::Timeshift: presentLiveSeek(); break;
    default:
        if (m_controlBar)
            m_controlBar->setSeekPresentation(PlayerControlBar::FiniteMedia);
        m_presentationFallbackTimer->start();
        break;
    }
    updateSkipButtons();
}

void Player::presentFiniteSeek()
{
    if (m_seekPresentationSet && m_finitePresentation)
        return;
    m_dvrWindowActive = false;
    m_seekPresentationSet = true;
    m_finitePresentation = true;
    if (m_actionMenu)
        m_actionMenu->setPlaybackSpeedEnabled(true);
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    if (m_controlBar) {
        m_controlBar->setSeekPresentation(PlayerControlBar::FiniteMedia);
        m_controlBar->setDuration(m_durationSec);
        m_controlBar->setPosition(m_positionSec);
    }
    updateSkipButtons();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("seek presentation finite duration=%1").arg(shortNumber(m_durationSec));
}

void Player::presentLiveSeek()
{
    if (m_seekPresentationSet && !m_finitePresentation)
        return;
    m_seekPresentationSet = true;
    m_finitePresentation = false;
    if (m_actionMenu)
        m_actionMenu->setPlaybackSpeedEnabled(false);
    m_presentationFallbackTimer->stop();
    m_livePresentationStartMs = QDateTime::currentMSecsSinceEpoch();
    m_dvrWindowActive = m_context.dvrAvailable;
    if (m_dvrWindowActive) {
        // One day whatever the archive's length.
        m_dvrWindowSec = m_context.archiveDays > 0 ? std::min(m_context.archiveDays * 86400.0, 86400.0) : 86400.0;
        if (m_controlBar)
            m_controlBar->setSeekPresentation(PlayerControlBar::LiveWithDvr);
        updateDvrDisplay();
    } else if (m_controlBar) {
        m_controlBar->setSeekPresentation(PlayerControlBar::Live);
        m_controlBar->showElapsed(0);
    }
    m_liveTick->start();
    updateSkipButtons();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("seek presentation kind=%1").arg(QLatin1String(m_dvrWindowActive ? "live-dvr" : "live"));
}

void Player::updateDvrDisplay()
{
    if (!m_controlBar || !m_dvrWindowActive)
        return;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    double behind = 0;
    if (m_context.kind == PlaybackContext::Timeshift && m_context.timeshiftStartUtc > 0) {
        behind = double(nowMs / 1000) - (double(m_context.timeshiftStartUtc) + m_positionSec);
        behind = qBound(0.0, behind, m_dvrWindowSec);
    }
    m_controlBar->setDvrWindow(m_dvrWindowSec, behind, double(nowMs - m_livePresentationStartMs) / 1000.0);
}

void Player::onPositionChanged(double seconds)
{
    if (m_dispatchPending)
        return;
    const bool advanced = seconds > kAdvancedSec;
    if (m_awaitingFirstFrame && advanced)
        onFirstFramePresented();
    if (!m_playbackProgressed && advanced) {
        m_playbackProgressed = true;
        completeOpeningPhase();
    }
    m_positionSec = seconds;
    if (m_controlBar && m_finitePresentation)
        m_controlBar->setPosition(seconds);
    updateAutoNextPrompt();
    maybeAutoAdvance();
}

void Player::onDurationChanged(double seconds)
{
    if (m_dispatchPending)
        return;
    m_durationSec = seconds;
    // An M3U channel that turns out to have a duration becomes finite, even
    // after it was presented as live.
    if (seconds > 1.0 && (!isLivePresentation() || m_context.m3uSource))
        presentFiniteSeek();
    if (m_controlBar && m_finitePresentation)
        m_controlBar->setDuration(seconds);
    if (m_resumeOverlay && m_resumeOverlay->isVisible())
        m_resumeOverlay->setDuration(seconds);
    updateSkipButtons();
}

void Player::onSeekableChanged(bool seekable)
{
    if (m_dispatchPending)
        return;
    m_seekable = seekable;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seekable changed seekable=%1 duration=%2")
                                               .arg(QLatin1String(seekable ? "true" : "false"),
                                                    shortNumber(m_durationSec));
    if (!seekable)
        return;
    if (m_durationSec > 1.0 && (!isLivePresentation() || m_context.m3uSource))
        presentFiniteSeek();
    if (m_pendingSeekSec >= 0 && m_surface) {
        const double target = m_pendingSeekSec;
        m_pendingSeekSec = -1;
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("scene jump seeking seconds=%1").arg(shortNumber(target));
        m_surface->setPosition(target);
        if (m_controlBar)
            m_controlBar->setPosition(target);
    }
}

void Player::onSeekReleased(double seconds)
{
    if (m_seekTooltip)
        m_seekTooltip->hide();
    if (m_dvrWindowActive) {
        const double behind = m_dvrWindowSec - seconds;
        if (behind < kDvrLiveEdgeSec) {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr seek to live");
            emit goLiveRequested();
            return;
        }
        const qlonglong target = QDateTime::currentSecsSinceEpoch() - qlonglong(behind);
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr timeshift seek targetUtc=%1").arg(target);
        emit timeshiftSeekRequested(target);
        return;
    }
    if (m_surface && m_finitePresentation) {
        if (m_resumeOverlay && m_resumeOverlay->isVisible())
            m_resumeOverlay->dismiss();
        m_surface->setPosition(seconds);
        emit userSeeked(seconds);
    }
}

void Player::onPlayPauseClicked()
{
    if (m_config.controlBar.playPauseRestarts
        && (m_state == PlaybackState::Stopped || m_state == PlaybackState::Ended || m_state == PlaybackState::Error)) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("restart requested");
        emit restartRequested();
        return;
    }
    if (m_playPauseFlash && !m_pipMode && !anyOverlayOrResumeOpen()
        && (m_state == PlaybackState::Playing || m_state == PlaybackState::Paused)) {
        m_playPauseFlash->setFullscreenAppearance(m_fullscreenAppearance);
        centerOverlay(m_playPauseFlash);
        m_playPauseFlash->flash(m_state == PlaybackState::Playing);
    }
    togglePause();
}

// ---- Resume -----------------------------------------------------------------------------

void Player::offerResume()
{
    if (!m_resumeOfferPending || !m_resumeOverlay)
        return;
    m_resumeOfferPending = false;
    if (m_episodePicker && m_episodePicker->isOpen()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume prompt skipped while episode picker open");
        return;
    }
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("resume offering position seconds=%1").arg(shortNumber(m_context.resumePositionSec));
    closeOverlaysExcept(m_resumeOverlay);
    m_resumeOverlay->fitToSize(QSize(width() - 2 * currentOverlayInset(), height() - 2 * currentOverlayInset()));
    centerOverlay(m_resumeOverlay);
    m_resumeOverlay->offer(m_context.resumePositionSec, m_durationSec);
    updateBufferingIndicator();
    showChrome();
}

void Player::onResumeContinue()
{
    double target = m_context.resumePositionSec;
    if (m_durationSec > 1.0)
        target = std::min(target, m_durationSec - 1.0);
    if (target > 0) {
        if (m_seekable) {
            qCInfo(logger::lcPlayer).noquote()
                << QStringLiteral("resume seeking to seconds=%1").arg(shortNumber(target));
            m_surface->setPosition(target);
            if (m_controlBar)
                m_controlBar->setPosition(target);
        } else {
            qCInfo(logger::lcPlayer).noquote()
                << QStringLiteral("resume deferred until seekable seconds=%1").arg(shortNumber(target));
            m_pendingSeekSec = target;
        }
    }
    m_resumeOverlay->dismiss();
    showChrome();
    restartChromeHideTimer();
}

void Player::onResumeDismissed()
{
    if (!isInactive())
        emit resumeDeclined();
    showChrome();
    restartChromeHideTimer();
}

// ---- Casting -----------------------------------------------------------------------------

namespace {
// The device the last cast went to, shared by every player of the process.
QString &rememberedCastDevice()
{
    static QString device;
    return device;
}
} // namespace

void Player::beginCastTransition()
{
    m_castTransitionPending = true;
    m_castTransitionTimer->start();
}

void Player::endCastTransition()
{
    m_castTransitionPending = false;
    m_castTransitionTimer->stop();
}

void Player::showCastNotice(const QString &title, const QString &message)
{
    showNotice(QStringLiteral(":/icons/cast.svg"), title, message,
               theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
}

void Player::onCastClicked()
{
    QSettings settings;
    if (!m_surface || !m_surface->supportsCasting()) {
        if (settings.value(QLatin1String(playerkeys::kUseVlc4), false).toBool())
            showCastNotice(tr("Casting unavailable"),
                           tr("Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. "
                              "This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support "
                              "will return with its stable release."));
        else
            showCastNotice(tr("Casting unavailable"),
                           tr("Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in "
                              "Settings to cast."));
        return;
    }
    if (!settings.value(keys::kCastEnabled, false).toBool()) {
        showCastNotice(tr("Casting is off"), tr("Turn on Chromecast in Settings, then restart the app."));
        return;
    }
    if (isInactive()) {
        showCastNotice(tr("Start playback first"),
                       tr("Casting sends what you're watching to your TV. Open a channel or video first, then cast "
                          "it. Devices on your network are discovered once playback starts."));
        return;
    }
    if (!m_castOverlay)
        return;
    if (m_castOverlay->isVisible()) {
        m_castOverlay->dismiss();
        return;
    }
    closeOverlaysExcept(m_castOverlay);
    m_castOverlay->setDevices(m_rendererNames);
    m_castOverlay->setActiveDevice(m_castingDevice);
    m_castOverlay->fitToSize(QSize(width() - 2 * currentOverlayInset(), height() - 2 * currentOverlayInset()));
    centerOverlay(m_castOverlay);
    m_castOverlay->open();
    hideChrome();
}

void Player::onCastDeviceSelected(const QString &name)
{
    if (!isLivePresentation() && m_positionSec > 0)
        m_pendingSeekSec = m_positionSec;
    beginCastTransition();
    m_surface->castToRenderer(name);
}

void Player::onCastDisconnect()
{
    rememberedCastDevice().clear();
    beginCastTransition();
    m_surface->stopCasting();
}

void Player::onRenderersChanged(const QStringList &deviceNames)
{
    m_rendererNames = deviceNames;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("cast devices count=%1 names=\"%2\"")
                                               .arg(deviceNames.size())
                                               .arg(deviceNames.join(QStringLiteral(", ")));
    if (m_castOverlay && m_castOverlay->isVisible())
        m_castOverlay->setDevices(deviceNames);
    autoResumeCasting();
}

void Player::autoResumeCasting()
{
    if (m_shutDown || !m_surface)
        return;
    const QString device = rememberedCastDevice();
    if (device.isEmpty() || device == m_castingDevice || !m_rendererNames.contains(device) || isInactive())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-resuming cast device=\"%1\"").arg(device);
    beginCastTransition();
    m_surface->castToRenderer(device);
}

void Player::onCastingChanged(const QString &deviceName)
{
    m_castingDevice = deviceName;
    if (deviceName.isEmpty()) {
        // The engine reloads the stream locally; the transition ends when it plays.
        beginCastTransition();
        if (!isLivePresentation() && m_positionSec > 0)
            m_pendingSeekSec = m_positionSec;
    } else {
        rememberedCastDevice() = deviceName;
    }
    if (m_castOverlay)
        m_castOverlay->setActiveDevice(deviceName);
    if (m_controlBar)
        m_controlBar->setCasting(!deviceName.isEmpty());
    if (m_castStatus) {
        if (deviceName.isEmpty()) {
            m_castStatus->hide();
        } else {
            updateCastStatusText();
            m_castStatus->setGeometry(m_surface->rect());
            m_castStatus->show();
            m_castStatus->raise();
        }
    }
    updateIdleLogo();
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("casting target=\"%1\"").arg(deviceName.isEmpty() ? QStringLiteral("local") : deviceName);
}

void Player::updateCastStatusText()
{
    if (m_castStatusLabel && !m_castingDevice.isEmpty())
        m_castStatusLabel->setText(tr("Casting to %1").arg(m_castingDevice));
}

void Player::onCastTransitionTimeout()
{
    if (!m_castTransitionPending)
        return;
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("cast transition timed out; reverting to local");
    endCastTransition();
    m_surface->stopCasting();
    showCastNotice(tr("Casting failed"), tr("Couldn't reach the device. Back to local playback."));
}

// ---- Volume and mute ---------------------------------------------------------------------

void Player::applyVolumeToEngine()
{
    if (!m_surface)
        return;
    if (m_controlBar) {
        m_controlBar->setVolume(m_volumePercent);
        m_controlBar->setMuted(m_muted);
    }
    setVolume(m_volumePercent);
    setMuted(m_muted);
}

void Player::onVolumeSliderChanged(int percent)
{
    percent = std::min(percent, 125);
    if (percent < 1) {
        // Muting keeps the last audible level stored and remembered.
        m_volumePercent = 0;
        m_muted = true;
    } else {
        m_volumePercent = percent;
        m_rememberedVolume = percent;
        QSettings().setValue(QLatin1String(playerkeys::kVolume), percent);
        m_muted = false;
    }
    if (m_controlBar) {
        m_controlBar->setVolume(m_volumePercent);
        m_controlBar->setMuted(m_muted);
    }
    setVolume(m_volumePercent);
    setMuted(m_muted);
}

void Player::onMuteToggleClicked()
{
    if (m_shutDown)
        return;
    if (m_muted || m_volumePercent == 0) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("unmute restoring volume=%1").arg(m_rememberedVolume);
        onVolumeSliderChanged(m_rememberedVolume < 1 ? 100 : m_rememberedVolume);
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("mute remembering volume=%1").arg(m_volumePercent);
    m_rememberedVolume = m_volumePercent;
    onVolumeSliderChanged(0);
}

void Player::toggleMute()
{
    onMuteToggleClicked();
}

// ---- Live equalizer ------------------------------------------------------------------------

void Player::applyEqualizerToEngine()
{
    if (!m_surface)
        return;
    if (!m_equalizerEnabled) {
        m_surface->applyEqualizerState(false, -1, m_equalizerPreamp, m_equalizerBands);
    } else if (m_equalizerPreset == 0) {
        const QList<float> flat(m_surface->equalizerBandFrequencies().size(), 0.0f);
        m_surface->applyEqualizerState(true, -1, 0.0f, flat);
    } else if (m_equalizerPreset > 0) {
        m_surface->applyEqualizerState(true, m_equalizerPreset, m_equalizerPreamp, m_equalizerBands);
    } else {
        m_surface->applyEqualizerState(true, -1, m_equalizerPreamp, m_equalizerBands);
    }
}

void Player::onEqualizerEnabledToggled(bool on)
{
    m_equalizerEnabled = on;
    applyEqualizerToEngine();
}

void Player::switchEqualizerOnForEdit()
{
    m_equalizerPreset = -1;
    if (!m_equalizerEnabled) {
        m_equalizerEnabled = true;
        m_videoSettingsOverlay->setEqualizerEnabled(true);
    }
    applyEqualizerToEngine();
    m_videoSettingsOverlay->setEqualizerPreset(-1);
}

void Player::onEqualizerPreampChanged(float db)
{
    if (!m_videoSettingsOverlay)
        return;
    m_equalizerPreamp = db;
    switchEqualizerOnForEdit();
}

void Player::onEqualizerBandChanged(int band, float db)
{
    if (!m_videoSettingsOverlay || band < 0)
        return;
    while (m_equalizerBands.size() <= band)
        m_equalizerBands.append(0.0f);
    m_equalizerBands[band] = db;
    switchEqualizerOnForEdit();
}

} // namespace player
