// What the player's chrome shows of its playback record: the seek
// presentations with DVR, the control bar's position, pause and volume, and
// casting. The record itself is the PlaybackController's; the cards follow it
// through the overlay host.

#include "player/ui/core/player.h"

#include <QDateTime>

#include "logger/logger.h"
#include "player/ui/cards/castinfocards.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/cards/trackcards.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"

namespace player {

namespace {

// Distance behind live, in seconds, under which a released DVR seek counts as going live. The test
// is strict: 29.9 seconds behind goes live, exactly 30 still asks for a timeshift.
constexpr double kDvrLiveEdgeSec = 30.0;

} // namespace

void Player::onFramePresented()
{
    // The first presented frame ends the closing state, and update() schedules a repaint without
    // it.
    if (m_closingForShutdown) {
        m_closingForShutdown = false;
        update();
    }
    emit framePresented();
}

// ---- Seek presentation ---------------------------------------------------------------------

void Player::showSeekPresentation()
{
    // Shows the record's mode as it stands, so it can run again after a change. Each bar call is
    // guarded because a player may have no bar; the track cards and skip buttons are reached
    // without one.
    const PlaybackController *p = m_playback;
    PlayerControlBar *bar = m_chrome->controlBar();
    if (!p->seekPresentationSet()) {
        if (bar)
            bar->setSeekPresentation(PlayerControlBar::FiniteMedia);
    } else if (p->finitePresentation()) {
        m_trackCards->setPlaybackSpeedEnabled(true);
        if (bar) {
            bar->setSeekPresentation(PlayerControlBar::FiniteMedia);
            bar->setDuration(p->timelineLengthSec());
            bar->setPosition(p->positionSecs());
        }
    } else {
        // A live stream has no speed control, with or without a DVR window.
        m_trackCards->setPlaybackSpeedEnabled(false);
        if (p->dvrWindowActive()) {
            if (bar)
                bar->setSeekPresentation(PlayerControlBar::LiveWithDvr);
            updateDvrDisplay();
        } else if (bar) {
            bar->setSeekPresentation(PlayerControlBar::Live);
            bar->showElapsed(0);
        }
    }
    updateSkipButtons();
}

void Player::updateDvrDisplay()
{
    // Outside DVR this does nothing, so callers need not check the mode first.
    if (!m_chrome->controlBar() || !m_playback->dvrWindowActive())
        return;
    m_chrome->controlBar()->setDvrWindow(m_playback->dvrWindowSec(), m_playback->dvrBehindSec(),
                                         m_playback->liveElapsedSec());
}

void Player::onLiveTicked()
{
    if (!m_chrome->controlBar())
        return;
    // With a DVR window the whole window is refreshed on a tick; plain live shows only the elapsed
    // time.
    if (m_playback->dvrWindowActive())
        updateDvrDisplay();
    else
        m_chrome->controlBar()->showElapsed(m_playback->liveElapsedSec());
}

void Player::onPositionUpdated(double seconds)
{
    // Only finite media moves the bar from here; live streams follow onLiveTicked(). The two calls
    // below run in either case.
    if (m_chrome->controlBar() && m_playback->finitePresentation())
        m_chrome->controlBar()->setPosition(seconds);
    updateAutoNextPrompt();
    m_episodeCards->maybeAutoAdvance();
}

void Player::onDurationUpdated(double seconds)
{
    // The bar takes the record's timeline length, while the resume card gets the duration as
    // reported.
    if (m_chrome->controlBar() && m_playback->finitePresentation())
        m_chrome->controlBar()->setDuration(m_playback->timelineLengthSec());
    m_resumeEndedCards->setResumeDuration(seconds);
    updateSkipButtons();
}

void Player::onSeekReleased(double seconds)
{
    m_chrome->hideSeekTooltip();
    if (m_playback->dvrWindowActive()) {
        // In DVR the slider counts from the start of the window, so the distance to its end is the
        // delay behind live. With a 3600 s window, a release at 3000 is 600 s behind and asks for
        // now minus 600; one at 3580 is 20 s behind and goes live.
        const double behind = m_playback->dvrWindowSec() - seconds;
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
    // Plain live matches neither branch: a release there only hides the tooltip.
    if (m_playback->finitePresentation()) {
        m_resumeEndedCards->dismissResume();
        m_playback->seekTo(seconds);
        emit userSeeked(seconds);
    }
}

void Player::onPlayPauseClicked()
{
    // Where the host allows it, the button starts a finished or failed stream again instead of
    // toggling a pause.
    if (m_config.controlBar.playPauseRestarts
        && (state() == PlaybackState::Stopped || state() == PlaybackState::Ended || state() == PlaybackState::Error)) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("restart requested");
        emit restartRequested();
        return;
    }
    // The flash comes before the toggle, so the state passed is the one being left: Playing means
    // the click pauses.
    if (!m_pipMode && !anyOverlayOrResumeOpen()
        && (state() == PlaybackState::Playing || state() == PlaybackState::Paused))
        m_overlays->flashPlayPause(state() == PlaybackState::Playing, m_fullscreenAppearance);
    togglePause();
}

// ---- Casting and volume ------------------------------------------------------------------------

void Player::onCastingUpdated(const QString &deviceName)
{
    m_castInfoCards->setCastingDevice(deviceName);
    // An empty device name means that nothing is being cast.
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setCasting(!deviceName.isEmpty());
    if (!deviceName.isEmpty())
        m_castInfoCards->updateCastStatusText();
    m_overlays->showCastStatus(!deviceName.isEmpty());
    updateIdleLogo();
}

void Player::showVolumeState()
{
    if (m_chrome->controlBar()) {
        m_chrome->controlBar()->setVolume(m_playback->volume());
        m_chrome->controlBar()->setMuted(m_playback->isMuted());
    }
}

} // namespace player
