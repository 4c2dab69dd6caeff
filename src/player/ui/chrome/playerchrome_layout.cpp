// The chrome's parts: the top chrome's frame and the "next episode" pill, the
// seek-skip buttons and their bursts, the seek tooltip, the episode row, the
// title and badge, and where each sits over the video.

#include <algorithm>
#include <array>
#include <cmath>

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPropertyAnimation>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/chrome/chromeframes.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/chrome/seekskipbutton.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/text.h"

namespace player {

using namespace chromeparts;

namespace {

// Longest gap between two presses that still count as one burst. The step logic compares
// timestamps against it, and the timer that clears the button labels runs for the same time, so
// label and step reset together.
constexpr qint64 kSkipBurstMs = 1500;
// Seconds per skip, one entry for every three presses of a burst. nextSkipStep relies on the
// length of 7, so changing the table means changing its limit of 21 too.
constexpr std::array<int, 7> kSkipSteps = {10, 20, 60, 120, 180, 240, 300};

} // namespace

// ---- The top chrome's frame and the pill ------------------------------------------

TopChromeFrame::TopChromeFrame(QWidget *parent)
    : QFrame(parent)
{
}

void TopChromeFrame::setGradientAlpha(int alpha)
{
    // Layout code may set the same value again, so an unchanged alpha returns before it costs a
    // repaint.
    if (alpha == m_gradientAlpha)
        return;
    m_gradientAlpha = alpha;
    update();
}

void TopChromeFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor base = themeColour(&theme::Theme::playerSurface);
    // The fade runs down the whole frame, from m_gradientAlpha at the top edge to fully
    // transparent at the bottom.
    QLinearGradient gradient(0, 0, 0, height() - 1);
    constexpr int kSteps = 28;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        QColor stop = base;
        // The power of 1.9 makes the scrim drop quickly below the top edge and then tail off
        // softly, which a plain two-stop gradient can't do. With an alpha of 200, the halfway stop
        // gets 200 * 0.5^1.9, about 54, instead of 100.
        stop.setAlpha(int(std::lround(m_gradientAlpha * std::pow(1.0 - t, 1.9))));
        gradient.setColorAt(t, stop);
    }
    painter.fillRect(rect(), gradient);
}

AutoNextButton::AutoNextButton(QWidget *parent)
    : QPushButton(parent)
    , m_pulseTimer(new QTimer(this))
{
    // Started here so that elapsed() is valid even if a paint comes before the first showEvent.
    m_pulseClock.start();
    m_pulseTimer->setObjectName(QStringLiteral("pulseTimer"));
    m_pulseTimer->setInterval(33);
    connect(m_pulseTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void AutoNextButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // Restarting puts the sine at 0, so each showing begins at the middle of the pulse (p = 0.5)
    // and not at a random phase.
    m_pulseClock.restart();
    m_pulseTimer->start();
}

void AutoNextButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    // A hidden pill needs no repaints; showEvent starts the timer again.
    m_pulseTimer->stop();
}

// Draws the pulsing pill itself, then lets QPushButton paint on top of it. The inner block
// matters: it ends the local painter before the base class opens its own on the same widget, as Qt
// allows one active painter per device.
void AutoNextButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // p swings between 0 and 1, with a full cycle of 2π * 760 ms, about 4.8 s. It drives both
        // the colour mix, 22% to 52% of the accent over the shadow colour, and the opacity, 0.72
        // to 0.82.
        const double p = (std::sin(double(m_pulseClock.elapsed()) / 760.0) + 1.0) * 0.5;
        const double t = 0.22 + 0.3 * p;
        const QColor from = themeColour(&theme::Theme::playerShadow);
        const QColor to = accentBase();
        QColor fill = QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                                       float(from.greenF() + (to.greenF() - from.greenF()) * t),
                                       float(from.blueF() + (to.blueF() - from.blueF()) * t));
        fill.setAlphaF(float(0.72 + 0.1 * p));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        const double radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    }
    QPushButton::paintEvent(event);
}

// ---- Seek-skip ------------------------------------------------------------------------------

void PlayerChrome::disarmSkip()
{
    // Stopping the timer as well keeps an arming that is already pending from undoing this call.
    m_skipArmTimer->stop();
    m_skipArmed = false;
}

void PlayerChrome::armSkipSoon()
{
    // A running timer is left alone, so repeated calls, for instance during pointer movement,
    // don't keep pushing the arming back.
    if (!m_skipArmed && !m_skipArmTimer->isActive())
        m_skipArmTimer->start();
}

// Works out the buttons' visibility afresh from the playback, arming, fade and overlay state. It
// must be called after a change to one of these; disarmSkip, for one, only clears the flag and
// leaves the buttons as they are.
void PlayerChrome::updateSkipButtons()
{
    if (!m_skipBack || !m_skipForward)
        return;
    const bool wanted = m_playback->finitePresentation() && m_playback->durationSecs() > 1.0 && m_skipArmed
                        && m_frame->presentationMode() != 0 && m_opacity > kOpacityEpsilon
                        && !m_frame->anyOverlayOrResumeOpen()
                        && !(m_overlays->actionMenu() && m_overlays->actionMenu()->isVisible());
    m_skipBack->setVisible(wanted);
    m_skipForward->setVisible(wanted);
    if (wanted) {
        m_skipBack->raise();
        m_skipForward->raise();
    }
}

// Advances the burst on every call, so call it once per press. Presses 1 to 3 in one direction
// give 10 s, 4 to 6 give 20 s, 7 to 9 give 60 s, and from the 19th on it stays at 300 s. A change
// of direction or a gap above kSkipBurstMs starts over at 10 s.
int PlayerChrome::nextSkipStep(int direction)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int step = kSkipSteps.front();
    if (direction == m_skipDirection && now - m_skipLastMs <= kSkipBurstMs) {
        const int before = m_skipBurstCount;
        m_skipBurstCount = before + 1;
        // Uses the count before this press: before = 3, the fourth press, gives index 1, or 20 s.
        // At before = 21 the index would be 7, past the end of the table, so the last entry is
        // used from there on.
        step = m_skipBurstCount > 21 ? kSkipSteps.back() : kSkipSteps[size_t(before / 3)];
    } else {
        m_skipDirection = direction;
        m_skipBurstCount = 1;
    }
    m_skipLastMs = now;
    return step;
}

void PlayerChrome::markSkip(int direction, int step)
{
    SeekSkipButton *pressed = direction < 0 ? m_skipBack : m_skipForward;
    SeekSkipButton *other = direction < 0 ? m_skipForward : m_skipBack;
    pressed->setSeconds(step);
    other->setSeconds(10);
    // Starting a running timer restarts it, so the labels last until kSkipBurstMs after the latest
    // press.
    m_skipBurstTimer->start(int(kSkipBurstMs));
}

void PlayerChrome::onSkipBurstTimeout()
{
    // Direction 0 matches neither button, so the next press takes the branch that also resets the
    // burst count.
    m_skipDirection = 0;
    m_skipBack->setSeconds(10);
    m_skipForward->setSeconds(10);
}

// ---- Seek tooltip ----------------------------------------------------------------------------

void PlayerChrome::showSeekTooltip(double seconds)
{
    if (!m_seekTooltip || !m_controlBar)
        return;
    VlcSeekBar *seekBar = m_controlBar->seekBar();
    // Written as !(duration > 0) so that a NaN duration is rejected along with zero and negative
    // ones.
    if (!seekBar || !seekBar->isVisible() || !(seekBar->duration() > 0))
        return;
    QFont font = typography::caption();
    // pixelSize() is -1 for a font sized in points, and such a font is left unscaled.
    if (m_frame->isFullscreenAppearance() && font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * 1.1));
    m_seekTooltip->setFont(font);
    m_seekTooltip->setText(m_controlBar->timeText(seconds));
    // Must follow the font and text, since the placement below uses the resulting size.
    m_seekTooltip->adjustSize();
    const QPoint anchor = seekBar->mapTo(m_view, QPoint(seekBar->positionToX(seconds), 0));
    const int tw = m_seekTooltip->width();
    const int th = m_seekTooltip->height();
    const int maxX = m_view->width() - tw - 4;
    // Centres the tooltip on the position but keeps 4 px to the view's sides. In a view 800 wide,
    // a 60 px tooltip for x = 790 would start at 760 and is held at 736. When the view is too
    // narrow for both margins, the left one wins, which also keeps qBound's limits in order.
    const int x = maxX > 4 ? qBound(4, anchor.x() - tw / 2, maxX) : 4;
    m_seekTooltip->move(x, anchor.y() - th - 8);
    m_seekTooltip->show();
    m_seekTooltip->raise();
}

void PlayerChrome::hideSeekTooltip()
{
    if (m_seekTooltip)
        m_seekTooltip->hide();
}

void PlayerChrome::onSeekInteractionChanged(bool active)
{
    m_seekInteraction = active;
    if (active) {
        // Keeps the chrome from timing out while the user is still seeking; the countdown resumes
        // when the interaction ends.
        m_hideTimer->stop();
        show();
        return;
    }
    hideSeekTooltip();
    if (autoHides())
        restartHideTimer();
}

// ---- Episode row and next-episode pill ----------------------------------------------------------

void PlayerChrome::setEpisodeRowVisible(bool on)
{
    if (m_episodeRow)
        m_episodeRow->setVisible(on);
}

void PlayerChrome::positionEpisodeRowButtons()
{
    if (!m_episodeRow)
        return;
    const int rw = m_episodeRow->width();
    const int rh = m_episodeRow->height();
    // Both buttons sit 8% of the row's width in from its edges: in a row 1000 wide, the previous
    // button starts at 80 and the next one ends at 920.
    const int off = int(0.08 * rw);
    if (m_previousEpisode) {
        m_previousEpisode->adjustSize();
        m_previousEpisode->move(off, (rh - m_previousEpisode->height()) / 2);
    }
    if (m_nextEpisode) {
        m_nextEpisode->adjustSize();
        m_nextEpisode->move(rw - off - m_nextEpisode->width(), (rh - m_nextEpisode->height()) / 2);
    }
}

void PlayerChrome::showAutoNext(const QString &text, const QString &toolTip)
{
    m_autoNextShown = true;
    m_autoNext->setText(text);
    m_autoNext->setToolTip(toolTip);
    // Placed first, because the position read next is the resting place where the slide ends; the
    // slide starts 12 px below it.
    positionAutoNextButton();
    const QPoint p = m_autoNext->pos();
    m_autoNext->show();
    m_autoNext->raise();
    m_autoNextSlide->stop();
    m_autoNextSlide->setStartValue(p + QPoint(0, 12));
    m_autoNextSlide->setEndValue(p);
    xui::startAnimation(m_autoNextSlide);
    m_autoNextFade->stop();
    // Starting from the current opacity lets a pill caught halfway through fading out come back
    // without a jump.
    m_autoNextFade->setStartValue(m_autoNextEffect->opacity());
    m_autoNextFade->setEndValue(1.0);
    xui::startAnimation(m_autoNextFade);
}

void PlayerChrome::fadeAutoNextOut()
{
    // Cleared at once, so autoNextShown() is already false while the pill is still fading.
    m_autoNextShown = false;
    m_autoNextSlide->stop();
    m_autoNextFade->stop();
    m_autoNextFade->setStartValue(m_autoNextEffect ? m_autoNextEffect->opacity() : 1.0);
    m_autoNextFade->setEndValue(0.0);
    xui::startAnimation(m_autoNextFade);
}

void PlayerChrome::hideAutoNext()
{
    m_autoNextShown = false;
    if (!m_autoNext)
        return;
    // Both animations are stopped so that neither goes on changing the pill after it is hidden.
    m_autoNextFade->stop();
    m_autoNextSlide->stop();
    m_autoNext->hide();
}

void PlayerChrome::positionAutoNextButton()
{
    if (!m_autoNext || !m_config.showControlBar)
        return;
    m_autoNext->adjustSize();
    const int W = m_view->width();
    const int H = m_view->height();
    // Right edge 5% of the width in, bottom edge 60 px up. In a 1000 x 600 view, a 160 x 40 pill
    // lands at (790, 500).
    m_autoNext->move(W - int(0.05 * W) - m_autoNext->width(), H - 60 - m_autoNext->height());
    if (m_autoNext->isVisible())
        m_autoNext->raise();
}

// ---- Title, badge, appearance -------------------------------------------------------------------

void PlayerChrome::setTitle(const QString &text)
{
    m_titleText->setText(text);
}

void PlayerChrome::setBadgeText(const QString &text)
{
    m_topBadge->setText(text);
    // An empty badge is hidden, even when the configuration allows one.
    m_topBadge->setVisible(m_config.showTitleBadge && !text.isEmpty());
}

void PlayerChrome::setCloseToolTip(const QString &text)
{
    m_closeButton->setToolTip(text);
}

void PlayerChrome::applyTopChromeMetrics()
{
    if (!m_topChrome)
        return;
    const bool fullscreen = m_frame->isFullscreenAppearance();
    m_topChrome->setGradientAlpha(fullscreen ? m_config.topScrimAlphaFullscreen : m_config.topScrimAlpha);
    if (QLayout *row = m_topChrome->layout()) {
        // The bottom margin of 112 keeps the title row in the upper part of the frame and leaves
        // the rest to the gradient. topReach() subtracts this same margin.
        if (fullscreen)
            row->setContentsMargins(52, 14, 44, 112);
        else
            row->setContentsMargins(20, 0, 12, 112);
    }
}

void PlayerChrome::applyFullscreenFonts(bool fullscreen)
{
    m_titleText->setFont(fullscreen ? scaledFont(typography::bold16(), 1.25) : typography::bold16());
    const int side = fullscreen ? 45 : 36;
    const int iconSide = fullscreen ? 25 : 20;
    m_closeButton->setButtonSize(side);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), iconSide,
                              [] { return themeColour(&theme::Theme::playerIcon); });
    const QFont caption = fullscreen ? scaledFont(typography::captionStrong(), 1.25) : typography::captionStrong();
    // The casts give the list a single element type. Buttons that haven't been built are null and
    // skipped, whereas the title and close button above must exist.
    for (QWidget *widget : {static_cast<QWidget *>(m_previousEpisode), static_cast<QWidget *>(m_nextEpisode),
                            static_cast<QWidget *>(m_autoNext)}) {
        if (widget)
            widget->setFont(caption);
    }
}

// ---- Layout ------------------------------------------------------------------------------------

void PlayerChrome::layoutSkipButtons(int inset, int width, int height)
{
    if (!m_skipBack || !m_skipForward)
        return;
    const int m = inset;
    const int aw = width - 2 * m;
    const int ah = height - 2 * m;
    // The size is 14% of the shorter side, held between 56 and 96 px. For 1280 x 720 without
    // inset, 14% of 720 is 100, so the buttons are 96, placed at x = 64 and x = 1120.
    const int s = qBound(56, int(0.14 * (width >= height ? ah : aw)), 96);
    const int x = std::max(int(0.05 * aw), m + 8);
    // Raised above the vertical centre by 8% of the height: in the 720 px case, 312 - 57 = 255.
    const int y = m + (ah - s) / 2 - int(0.08 * ah);
    m_skipBack->setFixedSize(s, s);
    m_skipForward->setFixedSize(s, s);
    m_skipBack->move(m + x, y);
    m_skipForward->move(m + aw - x - s, y);
    m_skipBack->raise();
    m_skipForward->raise();
}

int PlayerChrome::topReach() const
{
    if (!m_topChrome || !(m_frame->isFullscreenAppearance() || m_config.showTopChrome || m_frame->isPipMode()))
        return 0;
    const QLayout *row = m_topChrome->layout();
    // With the 164 px frame from layoutBars and a bottom margin of 112, this gives 52. The result
    // depends on both having been applied.
    return std::max(0, m_topChrome->height() - (row ? row->contentsMargins().bottom() : 0));
}

int PlayerChrome::bottomReach() const
{
    return m_controlBar ? m_controlBar->controlsHeight() : 0;
}

void PlayerChrome::layoutBars(int inset, int width, int height)
{
    const int aw = width - 2 * inset;
    m_topChrome->setGeometry(inset, inset, aw, 164);
    m_topChrome->raise();
    if (m_controlBar) {
        // The bar's height differs between appearances, so this layout has to run again after a
        // switch to keep the bar on the bottom edge.
        const int h = PlayerControlBar::preferredHeight(m_config.controlBar, m_frame->isFullscreenAppearance());
        m_controlBar->setGeometry(inset, height - inset - h, aw, h);
        m_controlBar->raise();
    }
}

} // namespace player
