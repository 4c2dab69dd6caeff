// Pointer, wheel and keyboard input of the player, the event filter on its
// children, the accelerating seek-skip steps and the seek tooltip.

#include "player/ui/player.h"

#include <algorithm>
#include <array>

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include "logger/logger.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playeroverlayhost.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/seekskipbutton.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"
#include "player/ui/vlcseekbar.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

// Used by the wheel and the Up and Down keys, which all keep the result within 0 to 125.
constexpr int kVolumeStep = 5;
// Two skips the same way belong to one burst when they are at most this far apart. The same span
// runs the timer that resets the button labels.
constexpr qint64 kSkipBurstMs = 1500;
// Seconds per skip, each entry serving three presses of a burst. The limit of 21 in skipBy() is
// these 7 entries times 3, so the two have to change together.
constexpr std::array<int, 7> kSkipSteps = {10, 20, 60, 120, 180, 240, 300};

} // namespace

// ---- Mouse and wheel --------------------------------------------------------------

void Player::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_config.doubleClickFullscreen && event->button() == Qt::LeftButton && m_surface && !anyOverlayOrResumeOpen()) {
        // Mapped into the surface, so a double click on the inset around the video does not toggle
        // fullscreen.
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
    if (event->button() == Qt::RightButton) {
        // In fullscreen the right button opens the list that fits the stream: channels when live,
        // episodes otherwise. If neither applies, the event goes to the base class.
        if (m_fullscreenAppearance) {
            const bool live = isLivePresentation();
            if (live && m_config.controlBar.showChannelList) {
                emit channelListRequested();
                event->accept();
                return;
            }
            // The picker must hold at least one season, so a right click does not open an empty
            // one.
            if (!live && m_config.episodeControls && m_overlays->episodePicker()
                && m_overlays->episodePicker()->seasonCount() > 0) {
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
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Player::mouseMoveEvent(QMouseEvent *event)
{
    // Skips move events without movement while the cursor is hidden; they would otherwise keep the
    // chrome from staying away.
    if (chromeAutoHides() && cursorMoved()) {
        m_userActivity = true;
        // With the chrome fully visible and the cursor showing, only the countdown is restarted.
        if (!qFuzzyCompare(m_chromeOpacity, 1.0) || m_cursorMode == 1)
            showChrome();
        restartChromeHideTimer();
    }
    QWidget::mouseMoveEvent(event);
}

void Player::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (m_config.wheelVolume && !anyOverlayOrResumeOpen() && delta != 0) {
        // One event is one step of 5 whatever the size of delta; only its sign counts. From 123 an
        // upward turn gives 128, which is cut to 125.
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
    // Fullscreen takes the keys even when keyboardControls is off.
    if (!m_fullscreenAppearance && !m_config.keyboardControls) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // A held key would flip these toggles back and forth, so its repeats are accepted and dropped.
    // The arrow keys are not listed and do repeat, which is how holding one builds up a skip
    // burst.
    if (event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_F || key == Qt::Key_K || key == Qt::Key_M)) {
        event->accept();
        return;
    }
    // Escape and F come before the overlay test, so an open card does not block them. Escape
    // leaves fullscreen first and closes the player only from the windowed state.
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
            // Without a finite stream the arrow is not accepted and passes on to the base class.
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

void Player::animateSettingsIcon(double target)
{
    if (!m_settingsIconAnimation)
        return;
    m_settingsIconAnimation->stop();
    // Starts from the angle the icon has now, so a menu closed during the turn sends it back from
    // there.
    m_settingsIconAnimation->setStartValue(m_controlBar->settingsButton()->iconRotation());
    m_settingsIconAnimation->setEndValue(target);
    xui::startAnimation(m_settingsIconAnimation);
}

bool Player::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_playlistRow && type == QEvent::Resize)
        positionPlaylistRowButtons();

    // The chrome drops at once for this card instead of fading, and the timer is stopped first. On
    // Hide the chrome returns before the action menu gets its chance to reopen.
    if (watched == m_overlays->streamInfoCard()) {
        if (type == QEvent::Show) {
            m_chromeHideTimer->stop();
            setChromeOpacity(0.0);
        } else if (type == QEvent::Hide) {
            showChrome();
            if (chromeAutoHides())
                restartChromeHideTimer();
            maybeReturnToActionMenu();
        }
    }
    if (watched == m_overlays->videoSettingsCard() && type == QEvent::Hide)
        maybeReturnToActionMenu();
    if (watched == m_overlays->actionMenu()) {
        if (type == QEvent::Show) {
            animateSettingsIcon(38.0);
            m_chromeHideTimer->stop();
            // Unlike the stream information card, the menu lets the chrome fade out from its
            // present opacity.
            fadeChromeTo(0.0);
        } else if (type == QEvent::Hide) {
            animateSettingsIcon(0.0);
        }
    }

    // From here on the events only serve auto-hiding; the card and menu handling above runs
    // whether the chrome hides or not.
    if (chromeAutoHides()) {
        const bool chromePart = watched == m_topChrome || watched == m_controlBar || watched == m_skipBackButton
                                || watched == m_skipForwardButton;
        const VlcSeekBar *seekBar = m_controlBar ? m_controlBar->seekBar() : nullptr;
        if (chromePart) {
            // Enter counts only after real activity, so a bar that appears under a resting cursor
            // does not stop its own countdown.
            if (type == QEvent::Enter && m_userActivity) {
                m_chromeHideTimer->stop();
                showChrome();
            } else if (type == QEvent::Leave && !m_seekInteraction
                       && !(m_overlays->actionMenu() && m_overlays->actionMenu()->isVisible())) {
                auto *widget = qobject_cast<QWidget *>(watched);
                // The position is checked again because a Leave can arrive while the pointer is
                // still within the widget's rectangle.
                const bool stillInside = widget && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
                if (!stillInside)
                    restartChromeHideTimer();
            }
        } else if (seekBar && watched == seekBar) {
            // On the seek bar the countdown is stopped and not restarted; leaving the control bar
            // or ending a seek starts it again.
            const bool activity = (type == QEvent::MouseMove && cursorMoved()) || type == QEvent::MouseButtonPress
                                  || type == QEvent::MouseButtonRelease || (type == QEvent::Enter && m_userActivity);
            if (activity) {
                m_userActivity = true;
                m_chromeHideTimer->stop();
                showChrome();
            }
        } else if (watched == m_surface || (m_videoWidget && watched == m_videoWidget)) {
            // A press counts even if the pointer has not moved, while Move and Enter need real
            // movement once the cursor is hidden.
            const bool activity = type == QEvent::MouseButtonPress
                                  || ((type == QEvent::MouseMove || type == QEvent::Enter) && cursorMoved());
            if (activity) {
                m_userActivity = true;
                showChrome();
                restartChromeHideTimer();
            }
        }
    }
    // The filter only observes: nothing above returns early, so the watched widget still gets its
    // event.
    return QWidget::eventFilter(watched, event);
}

// ---- Seek-skip ------------------------------------------------------------------------

void Player::skipBy(int direction)
{
    // Needs a finite stream longer than one second and a surface; otherwise the skip is dropped
    // without touching the burst state.
    if (!(m_playback->finitePresentation()) || durationSecs() <= 1.0 || !m_surface)
        return;
    if (m_overlays->resumeCard() && m_overlays->resumeCard()->isVisible())
        m_overlays->resumeCard()->dismiss();

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int step = kSkipSteps.front();
    if (direction == m_skipDirection && now - m_skipLastMs <= kSkipBurstMs) {
        const int before = m_skipBurstCount;
        m_skipBurstCount = before + 1;
        // The count from before this press picks the step. Presses 1 to 3 skip 10 seconds, the
        // fourth has before = 3 and takes entry 1, which is 20, and the 19th has before = 18 and
        // takes entry 6, which is 300. From the 22nd on the last entry is used directly, as the
        // division would run past the table.
        step = m_skipBurstCount > 21 ? kSkipSteps.back() : kSkipSteps[size_t(before / 3)];
    } else {
        // A change of direction or a pause longer than the burst span starts over at 10 seconds.
        m_skipDirection = direction;
        m_skipBurstCount = 1;
    }
    m_skipLastMs = now;

    // Kept within the stream: at position 5 a skip back of 10 lands on 0, not -5.
    const double target = qBound(0.0, positionSecs() + direction * step, durationSecs());
    m_playback->skipTo(target);
    emit userSeeked(target);
    // Moves the bar straight to the target instead of waiting for playback to report it.
    if (m_controlBar)
        m_controlBar->setPosition(target);
    SeekSkipButton *pressed = direction < 0 ? m_skipBackButton : m_skipForwardButton;
    SeekSkipButton *other = direction < 0 ? m_skipForwardButton : m_skipBackButton;
    pressed->setSeconds(step);
    // The opposite button falls back to 10, which is what turning round would skip.
    other->setSeconds(10);
    m_skipBurstTimer->start(int(kSkipBurstMs));
    if (chromeAutoHides()) {
        showChrome();
        restartChromeHideTimer();
    }
}

void Player::onSkipBurstTimeout()
{
    // With no direction stored, the next skip either way begins a new burst. The labels go back to
    // 10 to match.
    m_skipDirection = 0;
    m_skipBackButton->setSeconds(10);
    m_skipForwardButton->setSeconds(10);
}

// ---- Seek tooltip ---------------------------------------------------------------------

void Player::showSeekTooltip(double seconds)
{
    if (!m_seekTooltip || !m_controlBar)
        return;
    VlcSeekBar *seekBar = m_controlBar->seekBar();
    if (!seekBar || !seekBar->isVisible() || !(seekBar->duration() > 0))
        return;
    QFont font = typography::caption();
    // pixelSize() is -1 for a font set in points, so only a font with a pixel size is enlarged.
    if (m_fullscreenAppearance && font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * 1.1));
    m_seekTooltip->setFont(font);
    m_seekTooltip->setText(m_controlBar->timeText(seconds));
    // The new font and text must be in place before this, since the position below is worked out
    // from the resulting size.
    m_seekTooltip->adjustSize();
    const QPoint anchor = seekBar->mapTo(this, QPoint(seekBar->positionToX(seconds), 0));
    const int tw = m_seekTooltip->width();
    const int th = m_seekTooltip->height();
    const int maxX = width() - tw - 4;
    // Centred over the seek position but kept 4 pixels off either edge. With a player 640 wide and
    // a tooltip of 50, maxX is 586; an anchor at 10 would give -15 and is moved to 4. If the
    // tooltip hardly fits, it stays at 4.
    const int x = maxX > 4 ? qBound(4, anchor.x() - tw / 2, maxX) : 4;
    m_seekTooltip->move(x, anchor.y() - th - 8);
    m_seekTooltip->show();
    m_seekTooltip->raise();
}

void Player::onSeekInteractionChanged(bool active)
{
    // While this is set, restartChromeHideTimer() and onChromeHideTimeout() return early, so the
    // bar does not vanish during a drag. It must be cleared before the restart below, or that call
    // would do nothing.
    m_seekInteraction = active;
    if (active) {
        m_chromeHideTimer->stop();
        showChrome();
        return;
    }
    if (m_seekTooltip)
        m_seekTooltip->hide();
    if (chromeAutoHides())
        restartChromeHideTimer();
}

} // namespace player
