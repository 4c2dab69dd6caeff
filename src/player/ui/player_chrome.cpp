// The player's chrome at run time: the fade and auto-hide of the title and
// control bars, the cursor, and the layout of every child over the video.

#include "player/ui/player.h"

#include <cmath>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/bufferingoverlay.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playerendedoverlay.h"
#include "player/ui/playererroroverlay.h"
#include "player/ui/playeridlelogo.h"
#include "player/ui/playernoticeoverlay.h"
#include "player/ui/playeroverlayhost.h"
#include "player/ui/playerposteroverlay.h"
#include "player/ui/playertrackoverlay.h"
#include "player/ui/trackrow.h"
#include "player/ui/playpauseflash.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/seekskipbutton.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"
#include "player/ui/vlcseekbar.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/text.h"

namespace player {

using namespace chromeparts;

// ---- Predicates -------------------------------------------------------------------

bool Player::chromeAutoHides() const
{
    // Fullscreen overrides the setting: there the chrome hides even with autoHideChrome off.
    return m_fullscreenAppearance || m_config.autoHideChrome;
}

int Player::chromeHideDelayMs() const
{
    // In milliseconds, so fullscreen waits a fixed 2 seconds whatever the configured delay is.
    return m_fullscreenAppearance ? 2000 : m_config.autoHideDelayMs;
}

int Player::currentOverlayInset() const
{
    return m_overlays->inset();
}

namespace {
// Takes null as not shown, so optional children can be passed without a test. isVisible() is also
// false while a parent is hidden.
bool shown(const QWidget *widget)
{
    return widget && widget->isVisible();
}
} // namespace

// Suppression counts as an open card, so setChromeSuppressed() can keep the bars away through the
// same test with no card on screen.
bool Player::anyOverlayCardOpen() const
{
    return m_chromeSuppressed || m_overlays->anyCardOpen();
}

// Adds the resume card to the test. Left click, double click, wheel, playback keys and skip
// buttons use this wider form, while the title and control bars go by the narrower one.
bool Player::anyOverlayOrResumeOpen() const
{
    return anyOverlayCardOpen() || shown(m_overlays->resumeCard());
}

bool Player::topChromeAllowed() const
{
    // Fullscreen and picture-in-picture allow the title bar even with showTopChrome off, but an
    // open card overrides all three.
    if (m_fullscreenAppearance || m_config.showTopChrome || m_pipMode)
        return !anyOverlayCardOpen();
    return false;
}

// Compares in global coordinates, so the answer does not depend on which widget got the last mouse
// event. Missing and hidden parts do not count.
bool Player::cursorOverChrome() const
{
    const QPoint pos = QCursor::pos();
    const QWidget *widgets[] = {m_topChrome, m_controlBar, m_skipBackButton, m_skipForwardButton, m_autoNextButton};
    for (const QWidget *widget : widgets) {
        if (shown(widget) && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(pos))
            return true;
    }
    return false;
}

// False only while the cursor is hidden and still at the point last noted; with a visible cursor
// it is true even without movement. This keeps a move event that carries no real movement from
// bringing the chrome back.
bool Player::cursorMoved() const
{
    return !(m_cursorMode == 1 && QCursor::pos() == m_lastCursorPos);
}

// ---- Opacity, show, hide -------------------------------------------------------------

void Player::setChromeOpacity(double opacity)
{
    // Stored before anything else, because updateSkipButtons() reads the member to decide whether
    // its buttons show.
    m_chromeOpacity = opacity;
    for (QGraphicsOpacityEffect *effect :
         {m_topChromeEffect, m_controlBarEffect, m_skipBackEffect, m_skipForwardEffect}) {
        if (effect)
            effect->setOpacity(opacity);
    }
    // Near zero the bars are really hidden, since a widget that is merely transparent would still
    // take the mouse. An open card hides them at any opacity.
    if (opacity > kOpacityEpsilon && !anyOverlayCardOpen()) {
        if (m_topChrome)
            m_topChrome->setVisible(topChromeAllowed());
        if (m_controlBar)
            m_controlBar->show();
    } else {
        if (m_topChrome)
            m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
    }
    updateSkipButtons();
    updateAutoNextPrompt();
}

void Player::fadeChromeTo(double target)
{
    m_chromeAnimation->stop();
    m_chromeAnimation->setStartValue(m_chromeOpacity);
    m_chromeAnimation->setEndValue(target);
    xui::startAnimation(m_chromeAnimation);
}

// Brings the chrome up but leaves the hide timer alone; callers that want it to go away again call
// restartChromeHideTimer() afterwards. The cursor is restored ahead of the early returns, so it
// does not stay blank under a menu or card.
void Player::showChrome()
{
    if (m_cursorMode == 1)
        setCursorMode(0);
    // The chrome fades out when the menu opens, and without this return the next mouse move would
    // bring it back.
    if (shown(m_overlays->actionMenu()))
        return;
    if (anyOverlayCardOpen()) {
        m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
        return;
    }
    m_topChrome->setVisible(topChromeAllowed());
    if (m_controlBar && m_controlBar->isHidden())
        m_controlBar->show();
    updateSkipButtons();
    // These two tests leave a finished or running fade-in alone. Otherwise each mouse move would
    // start the fade again from its current value and stretch it out.
    if (qFuzzyCompare(m_chromeOpacity, 1.0))
        return;
    if (m_chromeAnimation->state() == QAbstractAnimation::Running
        && qFuzzyCompare(m_chromeAnimation->endValue().toDouble(), 1.0))
        return;
    fadeChromeTo(1.0);
}

// The immediate counterpart of fading to 0. Timer and animation are stopped first, so neither is
// left to act after the opacity has been set.
void Player::hideChrome()
{
    m_chromeHideTimer->stop();
    m_chromeAnimation->stop();
    setChromeOpacity(0.0);
}

// Starting a running timer begins its countdown afresh, so each call that gets through puts the
// hiding off by the full delay. The early returns do not stop a countdown already running; code
// that needs it stopped does so itself.
void Player::restartChromeHideTimer()
{
    if (m_config.keepChromeWhileInactive && isInactive())
        return;
    if (!chromeAutoHides() || m_seekInteraction || shown(m_overlays->actionMenu()) || shown(m_overlays->resumeCard()))
        return;
    m_chromeHideTimer->start(chromeHideDelayMs());
}

void Player::onChromeHideTimeout()
{
    if (!chromeAutoHides() || m_seekInteraction)
        return;
    if (m_chromeOpacity <= 0.0)
        return;
    // A cursor resting on a visible bar or button buys another full delay, but only after real
    // activity. setFullscreenAppearance() clears the flag, so a cursor that merely happens to lie
    // there does not hold the chrome.
    if (m_userActivity && cursorOverChrome()) {
        restartChromeHideTimer();
        return;
    }
    // A fade to 0 is already on its way and is left to finish. qFuzzyIsNull() is used because
    // qFuzzyCompare() does not work against zero.
    if (m_chromeAnimation->state() == QAbstractAnimation::Running
        && qFuzzyIsNull(m_chromeAnimation->endValue().toDouble()))
        return;
    // Only fullscreen hides the cursor; in a window the bars fade and the pointer stays.
    if (m_fullscreenAppearance && m_cursorMode != 1)
        setCursorMode(1);
    fadeChromeTo(0.0);
}

// ---- Cursor ---------------------------------------------------------------------------

void Player::setCursorMode(int mode, int shape)
{
    // Mode 1 hides the cursor, mode 2 uses the given shape and any other value gives the arrow.
    // The shape is ignored outside mode 2.
    m_cursorMode = mode;
    if (mode == 1) {
        // Qt stacks override cursors, and each one set needs its own restore. The flag lets one
        // through at a time, or a repeated call would leave a blank cursor behind after the single
        // restore below.
        if (!m_overrideCursorSet) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_overrideCursorSet = true;
        }
        // The point of hiding becomes the reference against which cursorMoved() and onCursorPoll()
        // look for movement.
        m_lastCursorPos = QCursor::pos();
        m_cursorPollTimer->start();
        return;
    }
    if (m_overrideCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    m_cursorPollTimer->stop();
    const QCursor cursor(mode == 2 ? Qt::CursorShape(shape) : Qt::ArrowCursor);
    setCursor(cursor);
    // The surface and the video widget are set as well, because a cursor of their own would win
    // over the player's.
    if (m_surface)
        m_surface->setCursor(cursor);
    if (m_videoWidget)
        m_videoWidget->setCursor(cursor);
}

// Runs while the cursor is hidden and compares positions, so movement is noticed even when no move
// event reaches the player. It then reacts as mouseMoveEvent() does.
void Player::onCursorPoll()
{
    if (m_cursorMode != 1) {
        m_cursorPollTimer->stop();
        return;
    }
    const QPoint pos = QCursor::pos();
    if (pos == m_lastCursorPos)
        return;
    m_lastCursorPos = pos;
    m_userActivity = true;
    showChrome();
    restartChromeHideTimer();
}

// Shape 0 stands for no edge and returns to the plain arrow.
void Player::setEdgeCursor(int shape)
{
    if (shape != 0)
        setCursorMode(2, shape);
    else
        setCursorMode(0);
}

// ---- Layout ---------------------------------------------------------------------------

void Player::layoutOverlays()
{
    if (!m_surface)
        return;
    const int m = currentOverlayInset();
    const int W = width();
    const int H = height();
    const int aw = W - 2 * m;
    const int ah = H - 2 * m;

    m_surface->setGeometry(m, m, aw, ah);
    // Goes to the bottom so that everything else lies above it. From here on the order of the
    // calls sets the stacking, so moving a block changes what covers what.
    m_surface->lower();
    // The chrome stacks between the overlay host's layers: over the poster and
    // the action menu, under the spinner and the cards.
    m_overlays->layoutBackdrops();
    if (m_skipBackButton && m_skipForwardButton) {
        // At 1280 by 720 with no inset, 0.14 of 720 gives 100, which the limit cuts to 96. x is 64
        // and y is 312 - 57 = 255, a little above the middle; the forward button lands at 1280 -
        // 64 - 96 = 1120. A player taller than wide takes its size from the width.
        const int s = qBound(56, int(0.14 * (W >= H ? ah : aw)), 96);
        const int x = std::max(int(0.05 * aw), m + 8);
        const int y = m + (ah - s) / 2 - int(0.08 * ah);
        m_skipBackButton->setFixedSize(s, s);
        m_skipForwardButton->setFixedSize(s, s);
        m_skipBackButton->move(m + x, y);
        m_skipForwardButton->move(m + aw - x - s, y);
        m_skipBackButton->raise();
        m_skipForwardButton->raise();
    }
    m_overlays->layoutActionMenu();
    m_topChrome->setGeometry(m, m, aw, 164);
    m_topChrome->raise();
    if (m_controlBar) {
        const int h = PlayerControlBar::preferredHeight(m_config.controlBar, m_fullscreenAppearance);
        m_controlBar->setGeometry(m, H - m - h, aw, h);
        m_controlBar->raise();
    }
    m_overlays->layoutMessages();
    positionAutoNextButton();
    m_overlays->layoutCards();
}

void Player::centerOverlay(QWidget *widget)
{
    m_overlays->center(widget);
}

void Player::positionAutoNextButton()
{
    if (!m_autoNextButton || !m_config.showControlBar)
        return;
    // Sized to its text first, since the move needs the final width and height. In a player 1280
    // wide the right margin is 64.
    m_autoNextButton->adjustSize();
    const int W = width();
    const int H = height();
    m_autoNextButton->move(W - int(0.05 * W) - m_autoNextButton->width(), H - 60 - m_autoNextButton->height());
    if (m_autoNextButton->isVisible())
        m_autoNextButton->raise();
}

void Player::applyOverlayScale()
{
    m_overlays->setScale(m_fullscreenAppearance ? 1.1 : 1.0);
}

void Player::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize during suspension is not laid out here; setLayoutSuspended(false) makes up for it.
    if (!m_layoutSuspended)
        layoutOverlays();
}

void Player::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor fill = themeColour(&theme::Theme::videoBg);
    // The scrim applies only outside fullscreen and not while closing; otherwise the video
    // background colour is used as it is.
    if (!m_closingForShutdown && !m_fullscreenAppearance && m_config.scrimBackground) {
        fill = themeColour(&theme::Theme::playerShadow);
        fill.setAlpha(m_config.scrimAlpha);
    }
    painter.fillRect(rect(), fill);
}

// ---- Skip buttons --------------------------------------------------------------------

void Player::updateSkipButtons()
{
    if (!m_skipBackButton || !m_skipForwardButton)
        return;
    // The opacity test makes the buttons come and go with the bars, and the duration test leaves
    // out streams of a second or less, which skipBy() refuses too.
    const bool wanted = m_playback->finitePresentation() && durationSecs() > 1.0 && m_skipArmed
                        && m_presentationMode != 0 && m_chromeOpacity > kOpacityEpsilon && !anyOverlayOrResumeOpen()
                        && !shown(m_overlays->actionMenu());
    m_skipBackButton->setVisible(wanted);
    m_skipForwardButton->setVisible(wanted);
    if (wanted) {
        m_skipBackButton->raise();
        m_skipForwardButton->raise();
    }
}

// ---- Title, badge, appearance -----------------------------------------------------------

void Player::setTitle(const QString &text)
{
    m_titleText->setText(text);
}

void Player::setBadgeText(const QString &text)
{
    m_topBadge->setText(text);
    m_topBadge->setVisible(m_config.showTitleBadge && !text.isEmpty());
}

void Player::setFullscreenAppearance(bool on)
{
    if (on == m_fullscreenAppearance)
        return;
    // Changed before the rest, because the updates below and restartChromeHideTimer() read the new
    // value.
    m_fullscreenAppearance = on;
    m_overlays->setInset(on ? 0 : m_config.overlayInset);
    if (!on) {
        emit auxiliaryOverlaysShouldClose();
        if (m_overlays->episodePicker())
            m_overlays->episodePicker()->hide();
        m_titleText->setFont(typography::bold16());
    } else {
        m_titleText->setFont(scaledFont(typography::bold16(), 1.25));
    }
    const int side = on ? 45 : 36;
    const int iconSide = on ? 25 : 20;
    m_closeButton->setButtonSize(side);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), iconSide,
                              [] { return themeColour(&theme::Theme::playerIcon); });
    const QFont caption = on ? scaledFont(typography::captionStrong(), 1.25) : typography::captionStrong();
    for (QWidget *widget : {static_cast<QWidget *>(m_previousEpisodeButton),
                            static_cast<QWidget *>(m_nextEpisodeButton), static_cast<QWidget *>(m_autoNextButton)}) {
        if (widget)
            widget->setFont(caption);
    }
    if (m_playlistRow)
        m_playlistRow->setVisible(on && m_episodesAvailable);
    updateEpisodeRow();
    updateAutoNextPrompt();
    applyTopChromeMetrics();
    if (m_controlBar)
        m_controlBar->setFullscreenAppearance(on);

    // Each switch starts with the chrome fully visible and without the old fade or countdown. The
    // effects are set directly, because visibility is decided separately just below.
    m_chromeAnimation->stop();
    m_chromeHideTimer->stop();
    m_chromeOpacity = 1.0;
    m_topChromeEffect->setOpacity(1.0);
    if (m_controlBarEffect)
        m_controlBarEffect->setOpacity(1.0);
    setCursorMode(0);
    m_userActivity = false;
    // A window follows the configuration, while fullscreen shows both bars whatever it says and
    // starts the countdown to hide them.
    if (!on) {
        m_topChrome->setVisible(m_config.showTopChrome);
        if (m_controlBar)
            m_controlBar->setVisible(m_config.showControlBar);
    } else {
        m_topChrome->show();
        if (m_controlBar)
            m_controlBar->show();
        restartChromeHideTimer();
    }
    if (!m_layoutSuspended) {
        applyOverlayScale();
        layoutOverlays();
    }
    update();
}

void Player::setPipMode(bool on)
{
    // Set before showChrome(), which asks topChromeAllowed() and so depends on this flag.
    m_pipMode = on;
    setCursorMode(0);
    if (m_controlBar) {
        m_controlBar->setCompactMode(on);
        m_controlBar->setPictureInPicture(on);
    }
    if (m_playlistRow)
        m_playlistRow->setVisible(m_episodesAvailable && m_fullscreenAppearance);
    updateAutoNextPrompt();
    m_closeButton->setToolTip(on ? tr("Restore") : tr("Close player"));
    showChrome();
    if (on && chromeAutoHides())
        restartChromeHideTimer();
}

void Player::setChromeSuppressed(bool on)
{
    if (on == m_chromeSuppressed)
        return;
    // Has to change before the calls below: with the flag still set, showChrome() would take it
    // for an open card and hide the bars.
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
    // However many resizes came in between, one layout at the end works from the final size.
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

void Player::setPresentationMode(int mode)
{
    if (mode == m_presentationMode)
        return;
    m_presentationMode = mode;
    // Mode 0 puts the player away; any other value shows it, always starting from the windowed
    // appearance.
    if (mode == 0) {
        if (m_overlays->endedCard())
            m_overlays->endedCard()->hide();
        hide();
        return;
    }
    setVideoHidden(false);
    setFullscreenAppearance(false);
    // The geometry comes before layoutOverlays(), which places the children by the player's width
    // and height.
    if (m_config.fillParent && parentWidget())
        setGeometry(parentWidget()->rect());
    layoutOverlays();
    show();
    raise();
    if (m_config.keyboardControls)
        setFocus();
    update();
    repaintVideo();
}

void Player::onMutedChanged(bool muted)
{
    // The button shows muted if either the signal or the player's own state says so.
    if (m_controlBar)
        m_controlBar->setMuted(muted || isMuted());
}

} // namespace player
