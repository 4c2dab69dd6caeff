// What the player shows of its playback record: the buffering spinner, the
// error card, the seek presentations with DVR and resume, casting, volume and
// the live equalizer. The record itself is the PlaybackController's.

#include "player/ui/player.h"

#include <QLabel>
#include <QSettings>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/enginekeys.h"
#include "player/ui/bufferingoverlay.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/player_p.h"
#include "player/ui/playerchrome.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playeroverlayhost.h"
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

// A DVR seek that lands less than this many seconds behind the end of the window goes to live. The
// comparison is strict, so exactly 30 still seeks into the window.
constexpr double kDvrLiveEdgeSec = 30.0;

} // namespace

// ---- Buffering spinner --------------------------------------------------------------

void Player::updateBufferingIndicator()
{
    m_overlays->updateSpinner();
}

// ---- Engine state shown --------------------------------------------------------------

void Player::onBufferingPercentChanged(float percent)
{
    // The signal carries the reported percentage unchanged, while the card gets the value from
    // cardBufferingPercent, which is 100 outside Buffering.
    emit bufferingPercentChanged(percent);
    if (m_overlays->streamInfoCard() && m_overlays->streamInfoCard()->isVisible())
        m_overlays->streamInfoCard()->setBufferingPercent(cardBufferingPercent());
}

void Player::onPauseReported(bool paused)
{
    // The button follows what is reported here and not the click itself, since onPlayPauseClicked
    // merely asks for the toggle.
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setPaused(paused);
}

void Player::onFramePresented()
{
    // The first frame after a closing for shutdown ends that phase and asks for one repaint. Later
    // frames find the flag cleared and only pass the signal on.
    if (m_closingForShutdown) {
        m_closingForShutdown = false;
        update();
    }
    emit framePresented();
}

// ---- Errors --------------------------------------------------------------------------

void Player::refreshErrorOverlay()
{
    // Rebuilds the card from the stored error kind, so it can be repeated without a new error.
    // Only EngineError shows the controller's detail; the other two kinds have fixed texts. An
    // unlisted kind leaves the card as it was and does not hide it.
    if (!m_overlays->errorCard())
        return;
    switch (m_playback->errorKind()) {
    case PlaybackController::EngineError:
        m_overlays->errorCard()->showError(tr("Could not play stream"), m_playback->errorDetail());
        break;
    case PlaybackController::StartTimeout:
        m_overlays->errorCard()->showError(tr("Stream did not start"), tr("Timed out waiting for the stream"));
        break;
    case PlaybackController::LiveSourceClosed:
        m_overlays->errorCard()->showError(tr("Could not play stream"), tr("The live source closed the connection."));
        break;
    default: break;
    }
}

void Player::onErrorRaised()
{
    refreshErrorOverlay();
    // The layout follows the new texts, which may need a different amount of room.
    layoutOverlays();
}

// ---- Seek presentation ---------------------------------------------------------------------

void Player::showSeekPresentation()
{
    const PlaybackController *p = m_playback;
    // As long as the kind of presentation is undecided, the bar takes the finite look without a
    // duration or position, and the menu's speed control is left as it is.
    if (!p->seekPresentationSet()) {
        if (m_chrome->controlBar())
            m_chrome->controlBar()->setSeekPresentation(PlayerControlBar::FiniteMedia);
    } else if (p->finitePresentation()) {
        if (m_overlays->actionMenu())
            m_overlays->actionMenu()->setPlaybackSpeedEnabled(true);
        if (m_chrome->controlBar()) {
            // onDurationUpdated and onPositionUpdated skip the bar while the presentation is not
            // finite, so values that came in before the decision are filled in here, after the
            // mode.
            m_chrome->controlBar()->setSeekPresentation(PlayerControlBar::FiniteMedia);
            m_chrome->controlBar()->setDuration(p->durationSecs());
            m_chrome->controlBar()->setPosition(p->positionSecs());
        }
    } else {
        // A live stream cannot be played faster than it arrives, so the speed control goes off,
        // with a DVR window as well.
        if (m_overlays->actionMenu())
            m_overlays->actionMenu()->setPlaybackSpeedEnabled(false);
        if (p->dvrWindowActive()) {
            if (m_chrome->controlBar())
                m_chrome->controlBar()->setSeekPresentation(PlayerControlBar::LiveWithDvr);
            // Fills the new window at once instead of leaving the bar without figures until the
            // next live tick.
            updateDvrDisplay();
        } else if (m_chrome->controlBar()) {
            m_chrome->controlBar()->setSeekPresentation(PlayerControlBar::Live);
            m_chrome->controlBar()->showElapsed(0);
        }
    }
    updateSkipButtons();
}

void Player::updateDvrDisplay()
{
    if (!m_chrome->controlBar() || !m_playback->dvrWindowActive())
        return;
    m_chrome->controlBar()->setDvrWindow(m_playback->dvrWindowSec(), m_playback->dvrBehindSec(),
                                         m_playback->liveElapsedSec());
}

void Player::onLiveTicked()
{
    if (!m_chrome->controlBar())
        return;
    // With a DVR window the elapsed time travels inside the window update; without one it is sent
    // on its own.
    if (m_playback->dvrWindowActive())
        updateDvrDisplay();
    else
        m_chrome->controlBar()->showElapsed(m_playback->liveElapsedSec());
}

void Player::onPositionUpdated(double seconds)
{
    if (m_chrome->controlBar() && m_playback->finitePresentation())
        m_chrome->controlBar()->setPosition(seconds);
    // Both calls run for all presentations and rely on their own conditions. The advance comes
    // last because its signal can set off a change of episode.
    updateAutoNextPrompt();
    maybeAutoAdvance();
}

void Player::onDurationUpdated(double seconds)
{
    if (m_chrome->controlBar() && m_playback->finitePresentation())
        m_chrome->controlBar()->setDuration(seconds);
    // offerResume passes on the duration known at that moment, which may still be missing, so an
    // open card is corrected once the length arrives.
    if (m_overlays->resumeCard() && m_overlays->resumeCard()->isVisible())
        m_overlays->resumeCard()->setDuration(seconds);
    updateSkipButtons();
}

// The DVR window is tested first and always returns, leaving the direct seek to finite media. On a
// live stream without a window, releasing the slider has no effect beyond hiding the tooltip.
void Player::onSeekReleased(double seconds)
{
    m_chrome->hideSeekTooltip();
    if (m_playback->dvrWindowActive()) {
        // Here seconds counts from the start of the window. With a window of 3600, a release at
        // 3580 is 20 behind and goes live, while one at 3000 is 600 behind and becomes a timeshift
        // seek.
        const double behind = m_playback->dvrWindowSec() - seconds;
        if (behind < kDvrLiveEdgeSec) {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr seek to live");
            emit goLiveRequested();
            return;
        }
        // The target is an absolute time in whole seconds since the epoch. The fraction is cut
        // off, so 600.9 behind means now minus 600.
        const qlonglong target = QDateTime::currentSecsSinceEpoch() - qlonglong(behind);
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr timeshift seek targetUtc=%1").arg(target);
        emit timeshiftSeekRequested(target);
        return;
    }
    if (m_playback->finitePresentation()) {
        // The user has just chosen a position, which settles the question the resume card was
        // asking.
        if (m_overlays->resumeCard() && m_overlays->resumeCard()->isVisible())
            m_overlays->resumeCard()->dismiss();
        m_playback->seekTo(seconds);
        emit userSeeked(seconds);
    }
}

void Player::onPlayPauseClicked()
{
    // In these three states there is no running playback to toggle, so the click becomes a restart
    // if the configuration allows it. Otherwise it falls through to togglePause.
    if (m_config.controlBar.playPauseRestarts
        && (state() == PlaybackState::Stopped || state() == PlaybackState::Ended || state() == PlaybackState::Error)) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("restart requested");
        emit restartRequested();
        return;
    }
    if (m_overlays->flash() && !m_pipMode && !anyOverlayOrResumeOpen()
        && (state() == PlaybackState::Playing || state() == PlaybackState::Paused)) {
        m_overlays->flash()->setFullscreenAppearance(m_fullscreenAppearance);
        centerOverlay(m_overlays->flash());
        // Must run before togglePause: the argument reflects the state at the time of the click,
        // so true means playback is about to pause. After the toggle it could come out reversed.
        // The flash is left out in picture-in-picture mode and while a card is open.
        m_overlays->flash()->flash(state() == PlaybackState::Playing);
    }
    togglePause();
}

// ---- Resume -----------------------------------------------------------------------------

void Player::offerResume()
{
    if (!m_playback->resumeOfferPending() || !m_overlays->resumeCard())
        return;
    // The offer is consumed before the picker is checked, so a prompt skipped for an open picker
    // is dropped and not held back for later.
    m_playback->takeResumeOffer();
    if (m_overlays->episodePicker() && m_overlays->episodePicker()->isOpen()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume prompt skipped while episode picker open");
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume offering position seconds=%1")
                                              .arg(QString::number(currentContext().resumePositionSec, 'g', 15));
    closeOverlaysExcept(m_overlays->resumeCard());
    m_overlays->place(m_overlays->resumeCard());
    m_overlays->resumeCard()->offer(currentContext().resumePositionSec, durationSecs());
    updateBufferingIndicator();
    showChrome();
}

void Player::onResumeContinue()
{
    double target = currentContext().resumePositionSec;
    // Stops one second short of the end, so that resuming does not finish at once: a saved 1500 of
    // 1500 becomes 1499. A duration of 1 or less, including a still unknown 0, skips the limit, as
    // it would push the target to 0 or below.
    if (durationSecs() > 1.0)
        target = std::min(target, durationSecs() - 1.0);
    // A position of 0 or less needs no seek, since playback starts at the beginning anyway.
    if (target > 0)
        m_playback->seekOrDefer(target);
    m_overlays->resumeCard()->dismiss();
    showChrome();
    restartChromeHideTimer();
}

void Player::onResumeDismissed()
{
    // A card that closes when playback is already inactive is not reported as a refusal.
    if (!isInactive())
        emit resumeDeclined();
    showChrome();
    restartChromeHideTimer();
}

// ---- Casting -----------------------------------------------------------------------------

void Player::showCastNotice(const QString &title, const QString &message)
{
    // The colour is taken from the current theme and scheme at each call, so a notice shown after
    // a theme change has the new accent.
    showNotice(QStringLiteral(":/icons/cast.svg"), title, message,
               theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
}

void Player::onCastClicked()
{
    QSettings settings;
    // The obstacles are tested in a fixed order: engine, setting, running playback. Each one
    // returns, so the user is told about the first and not about a setting that would not help
    // with this engine.
    if (!m_surface->supportsCasting()) {
        // The stored engine choice only decides the wording here; whether casting works was
        // already answered by the surface.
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
    // A key that was never written counts as off.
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
    if (!m_overlays->castCard())
        return;
    if (m_overlays->castCard()->isVisible()) {
        m_overlays->castCard()->dismiss();
        return;
    }
    closeOverlaysExcept(m_overlays->castCard());
    // Names and active device are loaded before opening, because onRenderersUpdated skips a hidden
    // card and its list may be old.
    m_overlays->castCard()->setDevices(m_playback->rendererNames());
    m_overlays->castCard()->setActiveDevice(castingDevice());
    m_overlays->place(m_overlays->castCard());
    m_overlays->castCard()->open();
    hideChrome();
}

void Player::onRenderersUpdated(const QStringList &deviceNames)
{
    if (m_overlays->castCard() && m_overlays->castCard()->isVisible())
        m_overlays->castCard()->setDevices(deviceNames);
}

// An empty name means casting has stopped. The card is given the active device even while hidden,
// unlike the list of renderers.
void Player::onCastingUpdated(const QString &deviceName)
{
    if (m_overlays->castCard())
        m_overlays->castCard()->setActiveDevice(deviceName);
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setCasting(!deviceName.isEmpty());
    if (!deviceName.isEmpty())
        updateCastStatusText();
    m_overlays->showCastStatus(!deviceName.isEmpty());
    updateIdleLogo();
}

void Player::updateCastStatusText()
{
    if (!castingDevice().isEmpty())
        m_overlays->setCastStatusText(tr("Casting to %1").arg(castingDevice()));
}

// ---- Volume and mute ---------------------------------------------------------------------

void Player::showVolumeState()
{
    if (m_chrome->controlBar()) {
        // Level and mute are passed as two separate values, so the bar can keep the level while
        // muted.
        m_chrome->controlBar()->setVolume(m_playback->volume());
        m_chrome->controlBar()->setMuted(m_playback->isMuted());
    }
}

// ---- Live equalizer ------------------------------------------------------------------------

void Player::applyEqualizerToEngine()
{
    // The preset has three ranges: 0 is flat, above 0 is a preset of the engine, and below 0 is a
    // curve set by hand. A preset argument of -1 is used whenever the engine should go by the
    // given bands instead of a preset.
    if (!m_surface)
        return;
    if (!m_equalizerEnabled) {
        m_surface->applyEqualizerState(false, -1, m_equalizerPreamp, m_equalizerBands);
    } else if (m_equalizerPreset == 0) {
        // Preset 0 is sent as zeros for as many bands as the engine reports, with a preamp of 0.
        // The stored members are neither used nor changed.
        const QList<float> flat(m_surface->equalizerBandFrequencies().size(), 0.0f);
        m_surface->applyEqualizerState(true, -1, 0.0f, flat);
    } else if (m_equalizerPreset > 0) {
        // The bands sent along may still belong to the former preset. onEqualizerPresetSelected
        // and applyMediaSettingsToEngine read the engine's own values back afterwards.
        m_surface->applyEqualizerState(true, m_equalizerPreset, m_equalizerPreamp, m_equalizerBands);
    } else {
        m_surface->applyEqualizerState(true, -1, m_equalizerPreamp, m_equalizerBands);
    }
}

void Player::onEqualizerEnabledToggled(bool on)
{
    // Preset and curve are left alone, so switching off and on again returns to the same settings.
    m_equalizerEnabled = on;
    applyEqualizerToEngine();
}

void Player::switchEqualizerOnForEdit()
{
    // An edit turns the curve into a hand-made one. This has to precede the applying: with preset
    // 0 still set, zeros would be sent in place of the edit. Callers check that the settings card
    // exists, as it is used here without a test.
    m_equalizerPreset = -1;
    if (!m_equalizerEnabled) {
        m_equalizerEnabled = true;
        m_overlays->videoSettingsCard()->setEqualizerEnabled(true);
    }
    applyEqualizerToEngine();
    m_overlays->videoSettingsCard()->setEqualizerPreset(-1);
}

void Player::onEqualizerPreampChanged(float db)
{
    if (!m_overlays->videoSettingsCard())
        return;
    // Stored before the call below, which sends the members to the engine and takes no value
    // itself.
    m_equalizerPreamp = db;
    switchEqualizerOnForEdit();
}

void Player::onEqualizerBandChanged(int band, float db)
{
    // A negative band would index outside the list, so it is rejected before anything changes.
    if (!m_overlays->videoSettingsCard() || band < 0)
        return;
    // The list can be shorter than the edited band, for instance when no curve was stored. Editing
    // band 3 of an empty list first grows it to four zeros and then sets the last one.
    while (m_equalizerBands.size() <= band)
        m_equalizerBands.append(0.0f);
    m_equalizerBands[band] = db;
    switchEqualizerOnForEdit();
}

} // namespace player
