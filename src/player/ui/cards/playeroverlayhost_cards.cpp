// What the host shows from the playback it follows: the poster, the idle logo,
// the notice, the error and the play/pause flash; and how an owner of a family
// of cards opens one of them.

#include "player/ui/cards/playeroverlayhost.h"

#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/playerposteroverlay.h"
#include "player/ui/cards/playpauseflash.h"
#include "util/human.h"

namespace player {

namespace {

using State = PlaybackController::State;

} // namespace

// The pointers are kept as given, with no ownership taken. setPosterImage, updateIdleLogo,
// showNotice and refreshErrorCard use them without a null check, so attach has to come before any
// of these.
void PlayerOverlayHost::attach(PlayerFrame *frame, PlaybackController *playback)
{
    m_frame = frame;
    m_playback = playback;
}

// ---- Opening a card, a new play, the spinner ------------------------------------------------

void PlayerOverlayHost::closeCardsExcept(QWidget *keep)
{
    // The host's own cards close first; the signal then lets its receivers close the overlays the
    // host does not know of.
    closeAllExcept(keep);
    emit auxiliaryOverlaysShouldClose();
}

void PlayerOverlayHost::prepareForPlay()
{
    // The overlays are null until their group is built, or for good when left out, so each use
    // here is guarded.
    if (m_notice)
        m_notice->clearNotice();
    // A busy poster draws no play button and ignores clicks, so a second click cannot ask for
    // playback again while the stream starts. It stays busy until a picture is set or the poster
    // hides.
    if (m_poster)
        m_poster->setBusy(true);
}

void PlayerOverlayHost::stopSpinner()
{
    // This leaves the delay timer alone; a pending delay is ended by stopSpinnerDelay.
    if (m_spinner)
        m_spinner->stopSpinner();
}

void PlayerOverlayHost::hideSpinner()
{
    if (m_spinner)
        m_spinner->hide();
}

void PlayerOverlayHost::stopSpinnerDelay()
{
    if (m_spinnerDelay)
        m_spinnerDelay->stop();
}

// ---- Poster, idle logo, notice, error, flash -----------------------------------------------

bool PlayerOverlayHost::posterShown() const
{
    // Qt reports a widget as visible only when its ancestors are too, so this is false while the
    // view itself is hidden.
    return m_poster && m_poster->isVisible();
}

void PlayerOverlayHost::setPosterImage(const QImage &image)
{
    if (!m_poster)
        return;
    // A new picture makes the poster clickable again, even if prepareForPlay had turned it busy.
    m_poster->setBusy(false);
    m_poster->setPoster(image);
    // Only an idle player brings the poster up. In any other state the picture is stored and the
    // visibility stays as it was, so a picture that arrives late does not cover a running video.
    if (m_playback->state() == State::Idle) {
        m_poster->show();
        m_frame->hideChrome();
    }
    m_frame->layoutOverlays();
    // Comes last, once the poster's picture and visibility are settled, because the logo must not
    // show together with a poster.
    updateIdleLogo();
}

void PlayerOverlayHost::hidePoster()
{
    if (m_poster)
        m_poster->hide();
    // The poster is gone by now, so the logo may take its place if the player rests.
    updateIdleLogo();
}

void PlayerOverlayHost::updateIdleLogo()
{
    const State state = m_playback->state();
    // Stopped and Ended count as idle too: the logo is not limited to a player that has not played
    // yet.
    const bool idle = state == State::Idle || state == State::Stopped || state == State::Ended;
    // A non-empty device name means casting. The overload with two arguments decides and returns
    // whether the logo shows; only then is a new layout needed.
    if (updateIdleLogo(idle, !m_playback->castingDevice().isEmpty()))
        m_frame->layoutOverlays();
}

void PlayerOverlayHost::showNotice(const QString &iconPath, const QString &title, const QString &message,
                                   const QColor &iconColor)
{
    // Without a notice card the chrome must stay, so nothing below may run.
    if (!m_notice)
        return;
    // The texts go in before the layout pass, so that the pass works with the new content.
    m_notice->showNotice(iconPath, title, message, iconColor);
    m_frame->layoutOverlays();
    m_frame->hideChrome();
}

// The texts keep the player's translation context: the catalogs know them there.
void PlayerOverlayHost::refreshErrorCard()
{
    if (!m_error)
        return;
    switch (m_playback->errorKind()) {
    case PlaybackController::EngineError:
        // The heading is translated, while the detail is passed on just as the playback recorded
        // it.
        m_error->showError(QCoreApplication::translate("player::Player", "Could not play stream"),
                           m_playback->errorDetail());
        break;
    case PlaybackController::StartTimeout:
        m_error->showError(QCoreApplication::translate("player::Player", "Stream did not start"),
                           QCoreApplication::translate("player::Player", "Timed out waiting for the stream"));
        break;
    case PlaybackController::LiveSourceClosed:
        m_error->showError(QCoreApplication::translate("player::Player", "Could not play stream"),
                           QCoreApplication::translate("player::Player", "The live source closed the connection."));
        break;
    case PlaybackController::NoPlayableMedia:
        m_error->showError(QCoreApplication::translate("player::Player", "Could not play stream"),
                           QCoreApplication::translate("player::Player",
                                                       "The stream ended without any picture or sound. It may be "
                                                       "damaged or in a format that cannot be played. Try again "
                                                       "later or ask your provider."));
        break;
    case PlaybackController::StoppedEarly: {
        // A stream sent to a place (a resume) that stopped on its way there
        // played nothing of it: it is named as the place it did not reach.
        const PlaybackController::StopPoint &stop = m_playback->stopPoint();
        // Both sentences take the position as %1 and the length as %2, so the one arg call below
        // serves either. A translation may swap the two but has to keep both.
        const QString detail =
            stop.placeReached
                ? QCoreApplication::translate("player::Player",
                                              "The stream stopped at %1 of %2, before its end. The "
                                              "connection may have dropped or the file may be incomplete. "
                                              "Try again to continue watching.")
                : QCoreApplication::translate("player::Player",
                                              "The stream stopped before it reached %1 of %2. The "
                                              "connection may have dropped or the file may be incomplete. "
                                              "Try again to continue watching.");
        // The casts drop fractions of a second: a position of 754.9 would be formatted from 754.
        m_error->showError(
            QCoreApplication::translate("player::Player", "Stream stopped early"),
            detail.arg(human::duration(qint64(stop.positionSec)), human::duration(qint64(stop.lengthSec))));
        break;
    }
    // Other kinds leave the card as it is. This method only fills the card; taking an error down
    // is left to clearError.
    default: break;
    }
}

void PlayerOverlayHost::clearError()
{
    if (m_error)
        m_error->clearError();
}

void PlayerOverlayHost::flashPlayPause(bool playing, bool fullscreen)
{
    if (!m_flash)
        return;
    // Look and position are set before the flash starts, so it begins in the right place and
    // style.
    m_flash->setFullscreenAppearance(fullscreen);
    center(m_flash);
    m_flash->flash(playing);
}

} // namespace player
