// The page's minimized face: the pill with its cover, title, time and
// progress, its drag and click handling, and the header's Minimize button.

#include "pages/detail/detailpage.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVariantAnimation>

#include "pages/detail/detailcontentpanel.h"
#include "util/human.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/nowplayingindicator.h"
#include "xui/progressbar.h"
#include "xui/text.h"

namespace xui {

namespace {

// Switches the detail page between its full layout and a compact pill that share one player.
// setMinimized swaps the two faces and fills the pill. From then on refreshPill and
// updatePillIndicator read the player's state and hide their widgets once the page is full again.
// The Minimize button slides and fades into a slot in the header, with m_minimizeRevealed
// recording that it is already out. handlePillMouse tells a click, which asks for a restore, from
// a drag, which moves the page inside its parent.
constexpr int kRevealMs = 200;
constexpr int kSlotHeight = 36;
constexpr int kSlideDistance = 48;
constexpr int kDragThreshold = 6; // a move of more than this many pixels (Manhattan) drags

int roundHalfAway(double value)
{
    return int(std::lround(value));
}

} // namespace

void DetailPage::setMinimized(bool minimized)
{
    if (minimized == m_minimized)
        return;
    // Set before anything else, because refreshPill and updatePillIndicator below read it to
    // decide whether to show or hide.
    m_minimized = minimized;
    if (m_player)
        m_player->setEndedOverlaySuppressed(minimized);
    applyPageStyle();
    m_headerBar->setVisible(!minimized);
    m_pageStack->setVisible(!minimized);
    m_compactHeader->setVisible(minimized);
    if (minimized)
        layout()->setContentsMargins(0, 0, 0, 0);
    else
        layout()->setContentsMargins(16, 12, 16, 16);
    // A player whose parent is not the host keeps its video as it is, both on minimizing and on
    // restoring.
    const bool docked = playerDocked();
    if (minimized) {
        // The item that plays names the pill, even when the panel has moved on to another row. The
        // title stays empty when nothing plays and there is no panel.
        QString title;
        if (playbackActive() && !m_playingTitle.isEmpty())
            title = m_playingTitle;
        else if (m_contentPanel)
            title = m_contentPanel->currentRow().name;
        m_compactTitle->setText(title);
        refreshCoverThumb();
        if (docked)
            m_player->setVideoHidden(true);
        refreshPill();
        updatePillIndicator();
        m_pillRefreshTimer->start();
        return;
    }
    m_pillRefreshTimer->stop();
    m_compactProgress->hide();
    m_pillIndicator->hide();
    if (docked) {
        m_player->setVideoHidden(false);
        m_player->reattachVideo();
        m_player->repaintVideo();
        m_player->scheduleProgressCheck();
    }
    updatePlayerHostGeometry();
    // The zero timer waits for the event loop, so the reveal starts after this call has finished
    // changing the layout. Playback may end in between, which is why replayMinimizeReveal checks
    // it again.
    if (playbackActive())
        QTimer::singleShot(0, this, [this] { replayMinimizeReveal(); });
}

void DetailPage::refreshCoverThumb()
{
    if (!m_contentPanel) {
        renderCoverThumb();
        return;
    }
    setCoverThumb(m_contentKind == 1 ? m_contentPanel->seriesCoverUrl() : m_contentPanel->movieCoverUrl());
}

void DetailPage::refreshPill()
{
    if (!m_compactProgress || !m_player)
        return;
    if (!m_minimized) {
        m_compactProgress->hide();
        m_compactSubtitle->hide();
        return;
    }
    // A finished item shows a full bar whatever position and duration the player still reports.
    if (m_player->state() == player::Player::PlaybackState::Ended) {
        m_compactProgress->setValue(1.0);
        m_compactProgress->show();
        m_compactSubtitle->setText(tr("Finished"));
        m_compactSubtitle->show();
        return;
    }
    const double position = m_player->positionSecs();
    const double duration = m_player->durationSecs();
    // An unknown duration of 0 gives an empty bar instead of a division by zero. A position of 90
    // in a duration of 60 is clamped to 1.0.
    m_compactProgress->setValue(duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 0.0);
    m_compactProgress->show();
    m_compactSubtitle->setText(human::duration(qint64(position)));
    m_compactSubtitle->show();
}

void DetailPage::updatePillIndicator()
{
    if (!m_pillIndicator || !m_player)
        return;
    const player::Player::PlaybackState state = m_player->state();
    if (!m_minimized || m_player->isInactive()) {
        m_pillIndicator->hide();
        return;
    }
    m_pillIndicator->show();
    // Only a pause stills the indicator; connecting and buffering keep it active.
    m_pillIndicator->setActive(state != player::Player::PlaybackState::Paused);
    m_pillIndicator->raise();
}

void DetailPage::setMinimizeButtonVisible(bool visible)
{
    if (!visible) {
        hideMinimizeButton();
        return;
    }
    // onPlaybackStateChanged calls this on each state change, so without this guard going from
    // Connecting to Playing would restart the animation.
    if (m_minimizeRevealed)
        return;
    m_minimizeRevealed = true;
    revealMinimizeButton();
}

void DetailPage::hideMinimizeButton()
{
    m_minimizeRevealed = false;
    // The animations stop before the reset below, since another tick would move the button and
    // reopen the slot.
    if (m_minimizeSlideAnimation && m_minimizeSlideAnimation->state() == QAbstractAnimation::Running)
        m_minimizeSlideAnimation->stop();
    if (m_minimizeFadeAnimation && m_minimizeFadeAnimation->state() == QAbstractAnimation::Running)
        m_minimizeFadeAnimation->stop();
    if (m_minimizeButton) {
        // The button goes back to its end position and full opacity; it is the slot, hidden and at
        // zero height, that takes the room out of the header.
        m_minimizeButton->move(0, 0);
        m_minimizeButton->show();
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect()))
            effect->setOpacity(1.0);
    }
    if (m_minimizeSlot) {
        m_minimizeSlot->hide();
        m_minimizeSlot->setFixedHeight(0);
    }
}

void DetailPage::revealMinimizeButton()
{
    if (!m_minimizeSlot || !m_minimizeButton)
        return;
    for (QAbstractAnimation *running : {static_cast<QAbstractAnimation *>(m_minimizeSlideAnimation),
                                        static_cast<QAbstractAnimation *>(m_minimizeFadeAnimation)}) {
        if (running && running->state() == QAbstractAnimation::Running)
            running->stop();
    }
    // Starting frame of the reveal: no slot height, the button 48 pixels above its place and,
    // below, fully transparent.
    m_minimizeSlot->setFixedHeight(0);
    m_minimizeSlot->show();
    m_minimizeButton->move(0, -kSlideDistance);
    m_minimizeButton->show();
    m_minimizeButton->raise();
    // An effect left from an earlier reveal is reused. A new one belongs to the button once it is
    // set.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_minimizeButton);
        m_minimizeButton->setGraphicsEffect(effect);
    }
    effect->setOpacity(0.0);

    // Each reveal has its animations of its own; the previous ones go.
    delete m_minimizeSlideAnimation;
    m_minimizeSlideAnimation = new QVariantAnimation(this);
    m_minimizeSlideAnimation->setDuration(kRevealMs);
    m_minimizeSlideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_minimizeSlideAnimation->setStartValue(0.0);
    m_minimizeSlideAnimation->setEndValue(1.0);
    connect(m_minimizeSlideAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (!m_minimizeSlot || !m_minimizeButton)
            return;
        const double v = value.toDouble();
        // Slot and button move on the same value: at 0.5 the slot is 18 pixels high and the button
        // sits at y = -24; at 1.0 they reach 36 and 0.
        m_minimizeSlot->setFixedHeight(roundHalfAway(v * kSlotHeight));
        m_minimizeButton->move(0, roundHalfAway((v - 1.0) * kSlideDistance));
        m_minimizeSlot->updateGeometry();
        // The header's layout caches its sizes, so it has to be told that the slot grew.
        if (m_headerBar && m_headerBar->layout())
            m_headerBar->layout()->invalidate();
    });
    startAnimation(m_minimizeSlideAnimation);

    delete m_minimizeFadeAnimation;
    m_minimizeFadeAnimation = new QPropertyAnimation(effect, "opacity", this);
    m_minimizeFadeAnimation->setDuration(kRevealMs);
    m_minimizeFadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_minimizeFadeAnimation->setStartValue(0.0);
    m_minimizeFadeAnimation->setEndValue(1.0);
    startAnimation(m_minimizeFadeAnimation);
}

void DetailPage::replayMinimizeReveal()
{
    if (!playbackActive())
        return;
    // Hiding first stops a running reveal and clears the flag. The reveal is then called directly,
    // as setMinimizeButtonVisible would skip it for a button already out.
    hideMinimizeButton();
    m_minimizeRevealed = true;
    revealMinimizeButton();
}

bool DetailPage::handlePillMouse(QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pillDragging = false;
        // Moves are measured from the press, not from the previous move, so a pill held at an edge
        // meets the cursor again when it comes back.
        m_pillPressPos = pos();
        m_pillPressGlobalPos = mouse->globalPosition().toPoint();
        return false;
    case QEvent::MouseMove: {
        QWidget *parent = parentWidget();
        if (!(mouse->buttons() & Qt::LeftButton) || !parent)
            return false;
        const QPoint delta = mouse->globalPosition().toPoint() - m_pillPressGlobalPos;
        if (!m_pillDragging) {
            // An offset of (3, 3) adds up to 6 and is still a click, while (4, 3) starts a drag.
            // Once started, the drag lasts until the release, even if the cursor returns to where
            // it began.
            if (delta.isNull() || delta.manhattanLength() <= kDragThreshold)
                return true;
            m_pillDragging = true;
        }
        QPoint target = m_pillPressPos + delta;
        const int maxX = parent->width() - width();
        const int maxY = parent->height() - height();
        // In a parent 800 wide, a pill 300 wide may stand at x from 0 to 500. A pill as wide as
        // its parent or wider is pinned to 0, which also keeps std::clamp from getting an upper
        // bound below its lower one.
        target.setX(maxX > 0 ? std::clamp(target.x(), 0, maxX) : 0);
        target.setY(maxY >= 1 ? std::clamp(target.y(), 0, maxY) : 0);
        move(target);
        emit pillMoved();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release that ends no drag counts as a click.
        if (!m_pillDragging)
            emit restoreRequested();
        m_pillDragging = false;
        return true;
    default: return false;
    }
}

} // namespace xui
