// Pointer, wheel and keyboard input of the player, the event filter on its
// children (the chrome follows them) and the seek-skip steps.

#include "player/ui/core/player.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "logger/logger.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackcards.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"

namespace player {

namespace {

// One wheel event or one press of Up or Down moves the volume by this much, within 0 to 125.
constexpr int kVolumeStep = 5;

} // namespace

// ---- Mouse and wheel --------------------------------------------------------------

void Player::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_config.doubleClickFullscreen && event->button() == Qt::LeftButton && m_surface && !anyOverlayOrResumeOpen()) {
        // Mapped into the surface so that the margin around it does not count as video: with an
        // inset of 8, a double click at (3, 3) becomes (-5, -5) and goes to QWidget.
        const QPoint inSurface = m_surface->mapFrom(this, event->position().toPoint());
        if (m_surface->rect().contains(inSurface)) {
            emit fullscreenToggleRequested();
            event->accept();
            return;
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

void Player::mousePressEvent(QMouseEvent *event)
{
    // The right button acts in fullscreen only: a live presentation asks for the channel list, any
    // other toggles the episode picker, each if it is on offer. Otherwise QWidget gets the press
    // and ignores it, which lets it travel on to the parent.
    if (event->button() == Qt::RightButton) {
        if (m_fullscreenAppearance) {
            const bool live = isLivePresentation();
            if (live && m_config.controlBar.showChannelList) {
                emit channelListRequested();
                event->accept();
                return;
            }
            if (!live && m_config.episodeControls && m_episodeCards->episodePickerOffered()) {
                toggleEpisodePicker();
                event->accept();
                return;
            }
        }
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton && m_surface && !m_pipMode && !anyOverlayOrResumeOpen()
        && m_surface->rect().contains(m_surface->mapFrom(this, event->position().toPoint()))) {
        // A click on the video reveals the chrome; it does not pause.
        if (chromeAutoHides()) {
            showChrome();
            restartChromeHideTimer();
        }
        // Accepted even when the chrome does not hide by itself, so a click on the video never
        // reaches the parent widget.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Player::mouseMoveEvent(QMouseEvent *event)
{
    if (chromeAutoHides() && m_chrome->cursorMoved()) {
        m_chrome->setUserActivity(true);
        // At full opacity and outside cursor mode 1 there is nothing to bring back, so most moves
        // only restart the hide timer.
        if (!qFuzzyCompare(m_chrome->opacity(), 1.0) || m_chrome->cursorMode() == 1)
            showChrome();
        restartChromeHideTimer();
    }
    QWidget::mouseMoveEvent(event);
}

void Player::wheelEvent(QWheelEvent *event)
{
    // Only the sign of the vertical delta counts: 15 and 120 both give one step. A purely
    // horizontal scroll has 0 here and goes to QWidget.
    const int delta = event->angleDelta().y();
    if (m_config.wheelVolume && !anyOverlayOrResumeOpen() && delta != 0) {
        // The bound cuts the last step short: 123 plus 5 gives 125, and 3 minus 5 gives 0.
        m_playback->setVolumeLevel(qBound(0, volume() + (delta > 0 ? kVolumeStep : -kVolumeStep), 125));
        if (chromeAutoHides()) {
            showChrome();
            restartChromeHideTimer();
        }
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

// ---- Keyboard -----------------------------------------------------------------------

void Player::keyPressEvent(QKeyEvent *event)
{
    // In a window the keys work only if the configuration allows them; in fullscreen they always
    // do, so Escape can lead out.
    if (!m_fullscreenAppearance && !m_config.keyboardControls) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Held down, these toggles would flip back and forth, so their repeats are swallowed. The
    // arrow keys are not listed and go on stepping while held.
    if (event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_F || key == Qt::Key_K || key == Qt::Key_M)) {
        event->accept();
        return;
    }
    // Escape and F come before the test for open cards, so they also work with a card on screen;
    // the keys further down do not.
    if (key == Qt::Key_Escape) {
        if (m_fullscreenAppearance)
            emit fullscreenToggleRequested();
        else
            close();
        event->accept();
        return;
    }
    if (key == Qt::Key_F) {
        emit fullscreenToggleRequested();
        event->accept();
        return;
    }
    if (!anyOverlayOrResumeOpen()) {
        switch (key) {
        case Qt::Key_Space:
        case Qt::Key_K:
            onPlayPauseClicked();
            event->accept();
            return;
        case Qt::Key_M:
            m_playback->toggleMute();
            event->accept();
            return;
        case Qt::Key_Up:
            m_playback->setVolumeLevel(std::min(volume() + kVolumeStep, 125));
            event->accept();
            return;
        case Qt::Key_Down:
            m_playback->setVolumeLevel(std::max(volume() - kVolumeStep, 0));
            event->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Without a finite presentation there is nothing to skip in, and the key goes on to
            // QWidget.
            if (m_playback->finitePresentation()) {
                skipBy(key == Qt::Key_Left ? -1 : +1);
                event->accept();
                return;
            }
            break;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

// ---- Event filter -------------------------------------------------------------------

bool Player::eventFilter(QObject *watched, QEvent *event)
{
    // The chrome sees every event first, whatever the object. The filter itself consumes nothing
    // and returns the base class's answer.
    m_chrome->observe(watched, event);
    // Only a card closed in sight leads back to the menu. A card that goes out of sight
    // with the player (a tab switched, the window minimised) is still open and comes
    // back with it, and one that closes meanwhile (the video settings' time-out) leaves
    // nothing behind: a menu opened out of sight would come back by itself.
    if (event->type() == QEvent::Hide
        && (watched == m_overlays->streamInfoCard() || watched == m_overlays->videoSettingsCard())
        && static_cast<QWidget *>(watched)->isHidden()) {
        // The isHidden() test above holds only for a card that was itself hidden, not for one
        // whose parent went away. isVisible() here also needs every ancestor of the player to be
        // shown.
        if (isVisible())
            m_trackCards->maybeReturnToActionMenu();
        else
            m_trackCards->forgetActionMenuReturn();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Seek-skip ------------------------------------------------------------------------

void Player::skipBy(int direction)
{
    // Buttons and arrow keys both end up here, so the conditions are checked again for all
    // callers. Above one second of duration the bound below has a usable range.
    if (!(m_playback->finitePresentation()) || durationSecs() <= 1.0 || !m_surface)
        return;
    m_resumeEndedCards->dismissResume();

    const int step = m_chrome->nextSkipStep(direction);

    // Direction is -1 or +1 and gives the step its sign. At 4 seconds, a step of 10 back is
    // bounded to 0, and near the end the target stops at the duration.
    const double target = qBound(0.0, positionSecs() + direction * step, durationSecs());
    m_playback->skipTo(target);
    emit userSeeked(target);
    // The bar moves to the target at once instead of waiting for playback to report the new
    // position.
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setPosition(target);
    // The chrome is told the full step, not the distance left after the bound: 10 in the example
    // above, though only 4 seconds were skipped.
    m_chrome->markSkip(direction, step);
    if (chromeAutoHides()) {
        showChrome();
        restartChromeHideTimer();
    }
}

} // namespace player
