/*
 * Decides when the resume prompt and the ended card appear and what their buttons do to playback.
 * Resume is a single offer taken from the playback controller; the ended card is instead
 * recomputed from playback state, presentation mode and two flags whenever updateEndedCard() runs.
 * connectCards() must come first, because the card pointers are null until then and the methods
 * that show or hide cards do nothing. prepareForPlay() clears the dismissal for the next play.
 */
#include "player/ui/cards/resumeendedcards.h"

#include <algorithm>

#include "logger/logger.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeoverlay.h"

namespace player {

ResumeEndedCards::ResumeEndedCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback,
                                   QObject *parent)
    : CardFamily(host, frame, playback, nullptr, parent)
{
}

void ResumeEndedCards::connectCards()
{
    m_resume = m_host->resumeCard();
    m_ended = m_host->endedCard();
    connect(m_resume, &ResumeOverlay::continueRequested, this, &ResumeEndedCards::onResumeContinue);
    connect(m_resume, &ResumeOverlay::dismissed, this, &ResumeEndedCards::onResumeDismissed);
    if (m_ended) {
        connect(m_ended, &PlayerEndedOverlay::replayRequested, this, &ResumeEndedCards::onEndedReplay);
        connect(m_ended, &PlayerEndedOverlay::dismissed, this, &ResumeEndedCards::onEndedDismissed);
    }
}

void ResumeEndedCards::prepareForPlay()
{
    if (m_ended)
        m_ended->hide();
    m_endedDismissed = false;
}

// ---- Resume ----------------------------------------------------------------------------------------

void ResumeEndedCards::offerResume()
{
    if (!m_playback->resumeOfferPending() || !m_resume)
        return;
    // The offer is taken before the picker is checked, so a prompt skipped for an open picker uses
    // it up too.
    m_playback->takeResumeOffer();
    if (EpisodePickerOverlay *picker = m_host->episodePicker(); picker && picker->isOpen()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume prompt skipped while episode picker open");
        return;
    }
    const double position = m_playback->context().resumePositionSec;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("resume offering position seconds=%1").arg(QString::number(position, 'g', 15));
    // Other cards close first, and the card is placed before it is offered the position and
    // duration.
    m_host->closeCardsExcept(m_resume);
    m_host->place(m_resume);
    m_resume->offer(position, m_playback->durationSecs());
    m_host->updateSpinner();
    m_frame->showChrome();
}

void ResumeEndedCards::onResumeContinue()
{
    double target = m_playback->context().resumePositionSec;
    const double duration = m_playback->durationSecs();
    // Stops at least one second short of the end: a saved 120 s in a 100 s stream becomes 99 s. A
    // duration of 1 s or less, such as 0, sets no limit and the saved position is used as it is.
    if (duration > 1.0)
        target = std::min(target, duration - 1.0);
    // A target of zero or below starts no seek; playback stays where it is.
    if (target > 0)
        m_playback->seekOrDefer(target);
    m_resume->dismiss();
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void ResumeEndedCards::onResumeDismissed()
{
    // A dismissal while the playback is inactive does not count as declining, though the chrome
    // still comes back.
    if (!m_playback->isInactive())
        emit resumeDeclined();
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void ResumeEndedCards::hideResume()
{
    if (m_resume)
        m_resume->hide();
}

void ResumeEndedCards::dismissResume()
{
    if (m_resume && m_resume->isVisible())
        m_resume->dismiss();
}

void ResumeEndedCards::setResumeDuration(double seconds)
{
    if (m_resume && m_resume->isVisible())
        m_resume->setDuration(seconds);
}

// ---- Ended --------------------------------------------------------------------------------------------

void ResumeEndedCards::hideEndedCard()
{
    if (m_ended)
        m_ended->hide();
}

void ResumeEndedCards::setEndedSuppressed(bool suppressed)
{
    if (suppressed == m_endedSuppressed)
        return;
    m_endedSuppressed = suppressed;
    // Applied at once: lifting the suppression while the playback is still in the Ended state can
    // bring the card up, and setting it takes the card down.
    updateEndedCard();
}

void ResumeEndedCards::updateEndedCard()
{
    if (!m_ended)
        return;
    // All conditions must hold together, so a live presentation or presentation mode 0 keeps the
    // card away even in the Ended state.
    const bool wanted = m_playback->state() == PlaybackController::State::Ended && !m_playback->isLivePresentation()
                        && !m_endedSuppressed && !m_endedDismissed && m_frame->presentationMode() != 0;
    // Only the change from hidden to shown logs, emits and hides the chrome; repeated calls while
    // the card is up do nothing.
    if (wanted && !m_ended->isVisible()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("vod/series ended, showing replay overlay");
        m_host->showEndedCard(true);
        emit auxiliaryOverlaysShouldClose();
        m_frame->hideChrome();
    } else if (!wanted) {
        m_host->showEndedCard(false);
    }
}

void ResumeEndedCards::onEndedReplay()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("replay requested from ended overlay");
    // Hidden without setting m_endedDismissed, so the card can return when the replay ends.
    m_ended->hide();
    emit restartRequested();
}

void ResumeEndedCards::onEndedDismissed()
{
    // Keeps later updateEndedCard() calls from reopening the card while the state is still Ended;
    // prepareForPlay() resets it.
    m_endedDismissed = true;
    if (m_frame->presentationMode() != 0) {
        m_frame->showChrome();
        m_frame->restartChromeHideTimer();
    }
}

} // namespace player
