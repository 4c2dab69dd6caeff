// The player's side of its chrome: what it forwards to its PlayerChrome, its
// appearances (fullscreen, picture-in-picture, presentation) and the layout
// of the chrome and the overlay host's layers over the video.

#include "player/ui/core/player.h"

#include <QPainter>
#include <QResizeEvent>

#include "player/ui/base/playerparts.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/chrome/chromeframes.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

using namespace chromeparts;

// ---- Forwards to the chrome -----------------------------------------------------------

bool Player::chromeAutoHides() const
{
    return m_chrome->autoHides();
}

// Suppressed chrome counts as an open card here, so a caller gets the same answer whether a card
// keeps the chrome away or setChromeSuppressed does.
bool Player::anyOverlayCardOpen() const
{
    return m_chromeSuppressed || m_overlays->cardKeepsChromeAway();
}

// The wider test, which counts an open resume card too. The double click, the left click, the
// wheel and the playback keys ask it first and leave the event to QWidget while it is true.
bool Player::anyOverlayOrResumeOpen() const
{
    return m_chromeSuppressed || m_overlays->anyCardOrResumeOpen();
}

double Player::chromeOpacity() const
{
    return m_chrome->opacity();
}

void Player::setChromeOpacity(double opacity)
{
    m_chrome->setOpacity(opacity);
}

void Player::showChrome()
{
    m_chrome->show();
}

void Player::hideChrome()
{
    m_chrome->hide();
}

void Player::restartChromeHideTimer()
{
    m_chrome->restartHideTimer();
}

void Player::setEdgeCursor(int shape)
{
    // Shape 0 means no edge and puts the cursor back to mode 0. Qt::ArrowCursor is 0 as well, so
    // an arrow cannot be asked for through mode 2.
    if (shape != 0)
        m_chrome->setCursorMode(2, shape);
    else
        m_chrome->setCursorMode(0);
}

void Player::updateSkipButtons()
{
    m_chrome->updateSkipButtons();
}

void Player::applyTopChromeMetrics()
{
    m_chrome->applyTopChromeMetrics();
}

void Player::setTitle(const QString &text)
{
    m_chrome->setTitle(text);
}

void Player::setBadgeText(const QString &text)
{
    m_chrome->setBadgeText(text);
}

// ---- Layout ---------------------------------------------------------------------------

void Player::layoutOverlays()
{
    if (!m_surface)
        return;
    const int m = m_overlays->inset();
    // The inset is taken off every side: with m = 8, an 800 x 600 player gets a 784 x 584 surface
    // at (8, 8). With m = 0 the surface fills the player.
    m_surface->setGeometry(m, m, width() - 2 * m, height() - 2 * m);
    // The surface is a sibling of the chrome and the cards, so it goes to the bottom of the stack
    // on each layout, where it cannot cover them.
    m_surface->lower();
    // The chrome stacks between the overlay host's layers: over the poster and
    // the action menu, under the spinner and the cards.
    m_overlays->layoutBackdrops();
    m_chrome->layoutSkipButtons(m, width(), height());
    m_overlays->layoutActionMenu();
    m_chrome->layoutBars(m, width(), height());
    // The reaches are read once the bars are laid out and handed over before the messages and
    // cards are. Moved further up, this would pass on the reach of the previous layout.
    m_overlays->setChromeReach(m_chrome->topReach(), m_chrome->bottomReach());
    m_overlays->layoutMessages();
    m_chrome->positionAutoNextButton();
    m_overlays->layoutCards();
}

void Player::centerOverlay(QWidget *widget)
{
    m_overlays->center(widget);
}

void Player::applyOverlayScale()
{
    m_overlays->setScale(m_fullscreenAppearance ? 1.1 : 1.0);
}

void Player::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // While the layout is suspended a resize leaves the children where they are;
    // setLayoutSuspended(false) catches up with one layout at the final size.
    if (!m_layoutSuspended)
        layoutOverlays();
}

void Player::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor fill = themeColour(&theme::Theme::videoBg);
    // The translucent scrim is for the windowed player only. In fullscreen, or while closing for
    // shutdown, the fill stays the theme's video background whatever the configuration says.
    if (!m_closingForShutdown && !m_fullscreenAppearance && m_config.scrimBackground) {
        fill = themeColour(&theme::Theme::playerShadow);
        fill.setAlpha(m_config.scrimAlpha);
    }
    painter.fillRect(rect(), fill);
}

// ---- Appearances ------------------------------------------------------------------------

void Player::setFullscreenAppearance(bool on)
{
    // An unchanged value ends here, so setPresentationMode can pass false each time without
    // closing the auxiliary overlays again.
    if (on == m_fullscreenAppearance)
        return;
    // The flag has to change before the calls below: updateAutoNextPrompt, applyOverlayScale and
    // paintEvent read it rather than the argument.
    m_fullscreenAppearance = on;
    // Set ahead of layoutOverlays, which reads the inset back from the overlay host. Fullscreen
    // has no margin.
    m_overlays->setInset(on ? 0 : m_config.overlayInset);
    if (!on) {
        emit auxiliaryOverlaysShouldClose();
        m_episodeCards->hideEpisodePicker();
    }
    m_chrome->applyFullscreenFonts(on);
    m_chrome->setEpisodeRowVisible(on && m_episodeCards->episodesAvailable());
    updateEpisodeRow();
    updateAutoNextPrompt();
    applyTopChromeMetrics();
    if (PlayerControlBar *bar = m_chrome->controlBar())
        bar->setFullscreenAppearance(on);
    m_chrome->resetForAppearance(on);
    // Under suspension both calls are left out, and setLayoutSuspended(false) makes the same two
    // in the same order.
    if (!m_layoutSuspended) {
        applyOverlayScale();
        layoutOverlays();
    }
    update();
}

// There is no early return for an unchanged value: a repeated call applies everything again and
// shows the chrome once more.
void Player::setPipMode(bool on)
{
    // Stored for later readers too: retranslateChrome picks the close button's tooltip by it, and
    // mousePressEvent leaves left clicks to QWidget while it is set.
    m_pipMode = on;
    m_chrome->setCursorMode(0);
    if (PlayerControlBar *bar = m_chrome->controlBar()) {
        bar->setCompactMode(on);
        bar->setPictureInPicture(on);
    }
    // The row depends on the fullscreen appearance and not on the mode being switched, so a
    // windowed player keeps it hidden both on entering and on leaving.
    m_chrome->setEpisodeRowVisible(m_episodeCards->episodesAvailable() && m_fullscreenAppearance);
    updateAutoNextPrompt();
    m_chrome->setCloseToolTip(on ? tr("Restore") : tr("Close player"));
    showChrome();
    if (on && chromeAutoHides())
        restartChromeHideTimer();
}

void Player::setChromeSuppressed(bool on)
{
    if (on == m_chromeSuppressed)
        return;
    // Changed before the chrome is hidden or shown, so that anything asking anyOverlayCardOpen on
    // the way sees the new state.
    m_chromeSuppressed = on;
    if (on) {
        hideChrome();
    } else {
        showChrome();
        restartChromeHideTimer();
    }
}

void Player::setLayoutSuspended(bool on)
{
    if (on == m_layoutSuspended)
        return;
    m_layoutSuspended = on;
    if (!on) {
        applyOverlayScale();
        layoutOverlays();
    }
}

void Player::refreshLayout()
{
    layoutOverlays();
    updateEndedOverlay();
}

// Mode 0 hides the player. Any other value takes the one path below, which brings it up windowed;
// the number itself is only stored here.
void Player::setPresentationMode(int mode)
{
    if (mode == m_presentationMode)
        return;
    m_presentationMode = mode;
    if (mode == 0) {
        m_resumeEndedCards->hideEndedCard();
        hide();
        return;
    }
    setVideoHidden(false);
    setFullscreenAppearance(false);
    if (m_config.fillParent && parentWidget())
        setGeometry(parentWidget()->rect());
    // Called directly because setGeometry brings no resize event when the size is unchanged, and
    // on a hidden widget the event waits until it is shown. This also lays out while the layout is
    // suspended.
    layoutOverlays();
    show();
    raise();
    // Without the focus, keyPressEvent would not receive the keys that the configuration turns on.
    if (m_config.keyboardControls)
        setFocus();
    update();
    repaintVideo();
}

void Player::onMutedChanged(bool muted)
{
    // The button shows muted if either source says so: a false argument does not clear it while
    // isMuted() is still true.
    if (PlayerControlBar *bar = m_chrome->controlBar())
        bar->setMuted(muted || isMuted());
}

} // namespace player
