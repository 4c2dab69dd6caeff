// The chrome as it is built, and its fade, auto-hide and pointer at run time.

#include "player/ui/chrome/playerchrome.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/chrome/chromeframes.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/chrome/seekskipbutton.h"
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

namespace {

// Builds the bars, skip buttons, episode controls and timers that lie over the video, then decides
// when they are seen. Pointer events reach observe(), which calls show() and restartHideTimer();
// when that timer runs out, onHideTimeout() fades the chrome away and in fullscreen blanks the
// cursor. A blanked cursor is polled, and a change of position brings everything back. Fades
// animate the view's "chromeOpacity" property, and setOpacity() turns an opacity into effects and
// widget visibility. buildControlBar() has to run before buildTimers() and buildEpisodeRow(),
// since both look for the control bar and leave out what depends on it when it is null.
constexpr int kCursorPollMs = 90;
constexpr qint64 kSkipBurstMs = 1500;

// Null counts as not shown, so parts that the configuration leaves out can be passed without a
// check.
bool shown(const QWidget *widget)
{
    return widget && widget->isVisible();
}

} // namespace

// Only stores its arguments; the widgets and timers come from the build methods. The frame,
// playback and overlays pointers are later used without a null check, so they must stay valid
// while events and timers can still arrive. The view is the QObject parent and so deletes this
// object.
PlayerChrome::PlayerChrome(const PlayerConfig &config, QWidget *view, PlayerFrame *frame,
                           const PlaybackController *playback, PlayerOverlayHost *overlays)
    : QObject(view)
    , m_config(config)
    , m_view(view)
    , m_frame(frame)
    , m_playback(playback)
    , m_overlays(overlays)
{
    setObjectName(QStringLiteral("PlayerChrome"));
}

PlayerChrome::~PlayerChrome()
{
    // Override cursors form an application-wide stack. One left behind would keep the pointer
    // blank over every window after the player is gone.
    if (m_overrideCursorSet)
        QGuiApplication::restoreOverrideCursor();
    // The episode row has no parent until a control bar adopts it.
    if (m_episodeRow && !m_episodeRow->parent())
        delete m_episodeRow;
}

// ---- Building -------------------------------------------------------------------------

QString PlayerChrome::badgeStyleSheet() const
{
    // The radius of 11 is half the badge's fixed height of 22, which gives a pill. An accent of
    // red 10, green 20, blue 30 yields "rgba(10,20,30,0.60)".
    const QColor accent = accentBase();
    return QStringLiteral("QLabel#PlayerTopBadge {  color: %1;  background: rgba(%2,%3,%4,0.60);  border: none;  "
                          "border-radius: %5px;  padding: 0 %6px;}")
        .arg(QLatin1String(theme::current()->overlayText))
        .arg(accent.red())
        .arg(accent.green())
        .arg(accent.blue())
        .arg(11)
        .arg(8);
}

void PlayerChrome::buildTopChrome()
{
    m_topChrome = new TopChromeFrame(m_view);
    // The frame paints its own gradient, so neither a style sheet background nor an automatic fill
    // may be drawn beneath it.
    m_topChrome->setAttribute(Qt::WA_StyledBackground, false);
    m_topChrome->setAutoFillBackground(false);
    m_topChrome->setObjectName(QStringLiteral("PlayerTopChrome"));
    m_topChrome->setMouseTracking(true);
    // The view is the filter, not this object. observe() takes the same pair of watched object and
    // event that a filter receives.
    m_topChrome->installEventFilter(m_view);
    applyTopChromeMetrics();
    auto *row = new QHBoxLayout(m_topChrome);
    // The bottom margin of 112 keeps title, badge and close button in the upper part of the frame,
    // with the fading end of the gradient below them.
    row->setContentsMargins(20, 0, 12, 112);
    row->setSpacing(12);

    m_titleText = new xui::Text(m_topChrome);
    m_titleText->setObjectName(QStringLiteral("PlayerTitle"));
    m_titleText->setRole(xui::Text::Subtitle);
    m_titleText->setTone(xui::Text::Inverse);
    m_titleText->setFont(typography::bold16());
    // Plain text keeps a title that contains "<" or "&" from being read as markup.
    m_titleText->setTextFormat(Qt::PlainText);
    // The inverse tone is dark in the dark themes, but the title always sits on
    // the dark video gradient: it takes the overlay text colour, after the
    // tone's own re-styling on every appearance change.
    auto titleColour = [this] {
        theme::bindStyleSheet(m_titleText, [] {
            return QStringLiteral("QLabel { color: %1; background: transparent; }")
                .arg(QLatin1String(theme::current()->overlayText));
        });
    };
    // The direct call sets the first colour, since the two signals only report later changes. With
    // the title as context object, the connections end when it is destroyed.
    titleColour();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, m_titleText, titleColour);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, m_titleText, titleColour);
    // Stretch 1 gives the title all the spare width, which pushes the badge and the close button
    // to the right edge.
    row->addWidget(m_titleText, 1);

    m_topBadge = new QLabel(m_topChrome);
    m_topBadge->setObjectName(QStringLiteral("PlayerTopBadge"));
    m_topBadge->setFont(typography::captionStrong());
    m_topBadge->setFixedHeight(22);
    m_topBadge->setAlignment(Qt::AlignCenter);
    m_topBadge->setTextFormat(Qt::PlainText);
    theme::bindStyleSheet(m_topBadge, [this] { return badgeStyleSheet(); });
    m_topBadge->hide();
    row->addWidget(m_topBadge, 0, Qt::AlignVCenter);

    m_closeButton = new xui::IconButton(m_topChrome);
    m_closeButton->setObjectName(QStringLiteral("PlayerCloseButton"));
    m_closeButton->setChromeVariant(xui::IconButton::Overlay);
    m_closeButton->setButtonSize(36);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 20,
                              [] { return themeColour(&theme::Theme::playerIcon); });
    row->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &PlayerChrome::closeClicked);

    m_topChromeEffect = new QGraphicsOpacityEffect(m_topChrome);
    m_topChromeEffect->setOpacity(1.0);
    m_topChrome->setGraphicsEffect(m_topChromeEffect);
    m_topChrome->setVisible(m_config.showTopChrome);
}

// Leaves m_controlBar, its effect and the seek tooltip null when the configuration has no control
// bar. That is why the other methods test m_controlBar before they use it.
void PlayerChrome::buildControlBar()
{
    if (!m_config.showControlBar)
        return;
    m_controlBar = new PlayerControlBar(m_config.controlBar, m_view);
    m_controlBar->setMouseTracking(true);
    m_controlBar->installEventFilter(m_view);
    m_controlBarEffect = new QGraphicsOpacityEffect(m_controlBar);
    m_controlBarEffect->setOpacity(1.0);
    m_controlBar->setGraphicsEffect(m_controlBarEffect);
    // Audio track and subtitle controls start as unavailable and have to be enabled once tracks
    // are known.
    m_controlBar->setAudioTracksAvailable(false);
    m_controlBar->setSubtitlesAvailable(false);
    if (VlcSeekBar *seekBar = m_controlBar->seekBar()) {
        // The seek bar needs its own filter because a child's mouse events go to the child first;
        // observe() also treats it differently from the bar around it.
        seekBar->installEventFilter(m_view);
        connect(seekBar, &VlcSeekBar::interactionChanged, this, &PlayerChrome::onSeekInteractionChanged);
    }

    m_seekTooltip = new QLabel(m_view);
    m_seekTooltip->setObjectName(QStringLiteral("PlayerSeekTooltip"));
    // Without this the label would take the mouse events from whatever lies below it when it
    // appears under the pointer.
    m_seekTooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_seekTooltip->setAlignment(Qt::AlignCenter);
    m_seekTooltip->setFont(typography::caption());
    theme::bindStyleSheet(m_seekTooltip, [] {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(QLatin1String(theme::current()->playerBarBg), QLatin1String(theme::current()->overlayText))
            .arg(4)
            .arg(2)
            .arg(8);
    });
    m_seekTooltip->hide();
}

void PlayerChrome::buildSkipButtons()
{
    m_skipBack = new SeekSkipButton(0, m_view);
    m_skipForward = new SeekSkipButton(1, m_view);
    // Each button needs its own effect, because Qt lets a graphics effect belong to one widget at
    // a time and takes it away from the previous one.
    m_skipBackEffect = new QGraphicsOpacityEffect(m_skipBack);
    m_skipBackEffect->setOpacity(1.0);
    m_skipBack->setGraphicsEffect(m_skipBackEffect);
    m_skipForwardEffect = new QGraphicsOpacityEffect(m_skipForward);
    m_skipForwardEffect->setOpacity(1.0);
    m_skipForward->setGraphicsEffect(m_skipForwardEffect);
    for (SeekSkipButton *button : {m_skipBack, m_skipForward}) {
        button->hide();
        button->installEventFilter(m_view);
    }
    // The sign is the direction: -1 for back, +1 for forward. The length of the skip is not
    // decided here.
    connect(m_skipBack, &SeekSkipButton::clicked, this, [this] { emit skipRequested(-1); });
    connect(m_skipForward, &SeekSkipButton::clicked, this, [this] { emit skipRequested(+1); });
}

void PlayerChrome::buildTimers()
{
    // Without a settings button no animation is created, and animateSettingsIcon() then does
    // nothing.
    if (m_controlBar && m_controlBar->settingsButton()) {
        m_settingsIconAnimation = new QPropertyAnimation(m_controlBar->settingsButton(), "iconRotation", this);
        m_settingsIconAnimation->setDuration(220);
        m_settingsIconAnimation->setEasingCurve(QEasingCurve::OutBack);
    }
    m_skipBurstTimer = new QTimer(this);
    m_skipBurstTimer->setObjectName(QLatin1String(playertimers::kSkipBurst));
    m_skipBurstTimer->setSingleShot(true);
    m_skipBurstTimer->setInterval(int(kSkipBurstMs));
    connect(m_skipBurstTimer, &QTimer::timeout, this, &PlayerChrome::onSkipBurstTimeout);
    m_skipArmTimer = new QTimer(this);
    m_skipArmTimer->setObjectName(QLatin1String(playertimers::kSkipArm));
    m_skipArmTimer->setSingleShot(true);
    m_skipArmTimer->setInterval(1000);
    // Skip buttons are armed one second after this timer starts; updateSkipButtons() then applies
    // the new state.
    connect(m_skipArmTimer, &QTimer::timeout, this, [this] {
        m_skipArmed = true;
        updateSkipButtons();
    });

    m_hideTimer = new QTimer(this);
    m_hideTimer->setObjectName(QLatin1String(playertimers::kChromeHide));
    // This is only a starting value: restartHideTimer() passes the delay on each start, as
    // fullscreen uses another one.
    m_hideTimer->setInterval(m_config.autoHideDelayMs);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &PlayerChrome::onHideTimeout);
    m_cursorPollTimer = new QTimer(this);
    m_cursorPollTimer->setObjectName(QLatin1String(playertimers::kCursorPoll));
    m_cursorPollTimer->setInterval(kCursorPollMs);
    connect(m_cursorPollTimer, &QTimer::timeout, this, &PlayerChrome::onCursorPoll);

    // The target is the view's property, not a member of this object, so the view has to declare
    // "chromeOpacity" and pass its value on for a fade to be seen.
    m_animation = new QPropertyAnimation(m_view, "chromeOpacity", this);
    m_animation->setObjectName(QLatin1String(playertimers::kChromeAnimation));
    m_animation->setDuration(m_config.chromeFadeMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
}

void PlayerChrome::buildEpisodeRow()
{
    if (!m_config.episodeControls)
        return;
    // Created without a parent, so until the control bar takes it nothing but the destructor would
    // delete it.
    m_episodeRow = new QWidget;
    m_episodeRow->setObjectName(QStringLiteral("PlayerPlaylistRow"));
    m_episodeRow->setAttribute(Qt::WA_TranslucentBackground);
    m_episodeRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_episodeRow->setFixedHeight(26);
    m_episodeRow->installEventFilter(m_view);
    auto makeEpisodeButton = [this](const QString &icon, const QString &name) {
        auto *button = new QPushButton(m_episodeRow);
        button->setObjectName(name);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::captionStrong());
        button->setFixedHeight(26);
        button->setIcon(icons::pixmap(icon, themeColour(&theme::Theme::playerIcon), QSize(14, 14)));
        button->setIconSize(QSize(14, 14));
        button->hide();
        return button;
    };
    m_previousEpisode =
        makeEpisodeButton(QStringLiteral(":/icons/vidstack/previous.svg"), QStringLiteral("PreviousEpisode"));
    m_nextEpisode = makeEpisodeButton(QStringLiteral(":/icons/vidstack/next.svg"), QStringLiteral("NextEpisode"));
    // Both buttons must exist by now, as applyEpisodeRowStyle() uses them without a null check.
    applyEpisodeRowStyle();
    theme::onAppearanceChanged(m_episodeRow, [this] { applyEpisodeRowStyle(); });
    m_episodeRow->hide();
    if (m_controlBar)
        m_controlBar->addAccessoryWidget(m_episodeRow);
    // Hidden a second time so that the row stays out of sight whatever its adoption by the bar did
    // to its visibility.
    m_episodeRow->hide();
    connect(m_previousEpisode, &QPushButton::clicked, this, [this] { emit episodeStepRequested(-1); });
    connect(m_nextEpisode, &QPushButton::clicked, this, [this] { emit episodeStepRequested(+1); });

    m_autoNext = new AutoNextButton(m_view);
    m_autoNext->setObjectName(QStringLiteral("AutoNextButton"));
    m_autoNext->setCursor(Qt::PointingHandCursor);
    m_autoNext->setFocusPolicy(Qt::NoFocus);
    m_autoNext->setFont(typography::captionStrong());
    m_autoNext->setFixedHeight(32);
    m_autoNext->setIcon(icons::pixmap(QStringLiteral(":/icons/vidstack/next.svg"),
                                      themeColour(&theme::Theme::textOnAccent), QSize(16, 16)));
    m_autoNext->setIconSize(QSize(16, 16));
    auto styleAutoNext = [this] {
        // The button paints its pulsing pill itself, so the style sheet leaves the background
        // transparent and sets only padding and text colour.
        m_autoNext->setStyleSheet(
            QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 %1px;  color: %2;}")
                .arg(12)
                .arg(themeColour(&theme::Theme::textOnAccent).name(QColor::HexRgb)));
    };
    styleAutoNext();
    theme::onAppearanceChanged(m_autoNext, styleAutoNext);
    m_autoNextEffect = new QGraphicsOpacityEffect(m_autoNext);
    m_autoNextEffect->setOpacity(0.0);
    m_autoNext->setGraphicsEffect(m_autoNextEffect);
    m_autoNextFade = new QPropertyAnimation(m_autoNextEffect, "opacity", m_autoNext);
    m_autoNextFade->setDuration(220);
    m_autoNextFade->setEasingCurve(QEasingCurve::OutCubic);
    // At opacity 0 the button would still be a visible widget that takes clicks, so it is hidden
    // when a fade ends. The flag is tested at that moment because a fade-in ends here too and must
    // leave the button shown.
    connect(m_autoNextFade, &QPropertyAnimation::finished, this, [this] {
        if (!m_autoNextShown)
            m_autoNext->hide();
    });
    m_autoNextSlide = new QPropertyAnimation(m_autoNext, "pos", m_autoNext);
    m_autoNextSlide->setDuration(260);
    m_autoNextSlide->setEasingCurve(QEasingCurve::OutCubic);
    m_autoNext->hide();
    connect(m_autoNext, &QPushButton::clicked, this, &PlayerChrome::autoNextClicked);
}

void PlayerChrome::applyEpisodeRowStyle()
{
    const QColor accent = accentBase();
    // The first three placeholders occur twice, and arg() replaces every occurrence, so one accent
    // serves both the normal and the hover rule. Radius 13 is half the button height of 26.
    const QString sheet =
        QStringLiteral("QPushButton {  background: rgba(%1,%2,%3,0.320);  border: none;  border-radius: %4px;  "
                       "padding: 0 %5px;  color: %6;}QPushButton:hover { background: rgba(%1,%2,%3,0.480); }")
            .arg(accent.red())
            .arg(accent.green())
            .arg(accent.blue())
            .arg(13)
            .arg(12)
            .arg(QLatin1String(theme::current()->overlayText));
    m_previousEpisode->setStyleSheet(sheet);
    m_nextEpisode->setStyleSheet(sheet);
}

// ---- Predicates ---------------------------------------------------------------------------

bool PlayerChrome::autoHides() const
{
    // Fullscreen hides the chrome even when the configuration turns auto-hide off.
    return m_frame->isFullscreenAppearance() || m_config.autoHideChrome;
}

int PlayerChrome::hideDelayMs() const
{
    // Fullscreen uses a fixed delay of 2 s; otherwise the configured one applies.
    return m_frame->isFullscreenAppearance() ? 2000 : m_config.autoHideDelayMs;
}

bool PlayerChrome::topChromeAllowed() const
{
    // Fullscreen and picture-in-picture allow the top chrome even if the configuration turns it
    // off, but an open overlay card rules it out in every mode.
    if (m_frame->isFullscreenAppearance() || m_config.showTopChrome || m_frame->isPipMode())
        return !m_frame->anyOverlayCardOpen();
    return false;
}

// Compares in global coordinates and skips hidden parts. A widget at (100, 50) of 400 × 60 covers
// x from 100 to 499 and y from 50 to 109.
bool PlayerChrome::cursorOverChrome() const
{
    const QPoint pos = QCursor::pos();
    const QWidget *widgets[] = {m_topChrome, m_controlBar, m_skipBack, m_skipForward, m_autoNext};
    for (const QWidget *widget : widgets) {
        if (shown(widget) && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(pos))
            return true;
    }
    return false;
}

bool PlayerChrome::cursorMoved() const
{
    // Showing or hiding widgets can cause enter and move events under a pointer that rests. While
    // the cursor is blank, an unchanged position therefore does not count as movement; otherwise
    // the chrome would come back as soon as it had gone.
    return !(m_cursorMode == 1 && QCursor::pos() == m_lastCursorPos);
}

// ---- Opacity, show, hide -------------------------------------------------------------------

void PlayerChrome::setOpacity(double opacity)
{
    m_opacity = opacity;
    for (QGraphicsOpacityEffect *effect :
         {m_topChromeEffect, m_controlBarEffect, m_skipBackEffect, m_skipForwardEffect}) {
        // An effect is null when its part was not built.
        if (effect)
            effect->setOpacity(opacity);
    }
    // Near zero, or with an overlay card open, the bars are really hidden, because a transparent
    // widget would still catch the mouse. Above the threshold they are shown again, so a fade-in
    // makes them visible from its first steps.
    if (opacity > kOpacityEpsilon && !m_frame->anyOverlayCardOpen()) {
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
    // Skip buttons and the auto-next prompt depend on the chrome's state, so they are brought up
    // to date at every step of a fade.
    updateSkipButtons();
    m_frame->updateAutoNextPrompt();
}

void PlayerChrome::fadeTo(double target)
{
    m_animation->stop();
    // Starting from the current opacity avoids a jump when a fade is reversed: a fade-out stopped
    // at 0.4 turns into a fade-in from 0.4 to 1.0, still over the full duration.
    m_animation->setStartValue(m_opacity);
    m_animation->setEndValue(target);
    xui::startAnimation(m_animation);
}

void PlayerChrome::show()
{
    // The cursor comes back before the early returns below, so it is visible even when a menu or
    // card keeps the chrome away.
    if (m_cursorMode == 1)
        setCursorMode(0);
    if (shown(m_overlays->actionMenu()))
        return;
    if (m_frame->anyOverlayCardOpen()) {
        m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
        return;
    }
    m_topChrome->setVisible(topChromeAllowed());
    if (m_controlBar && m_controlBar->isHidden())
        m_controlBar->show();
    updateSkipButtons();
    if (qFuzzyCompare(m_opacity, 1.0))
        return;
    // Every pointer movement calls show(). Without this test each one would restart the fade-in,
    // which would then hardly advance while the mouse moves.
    if (m_animation->state() == QAbstractAnimation::Running && qFuzzyCompare(m_animation->endValue().toDouble(), 1.0))
        return;
    fadeTo(1.0);
}

// Hides at once, without a fade. Timer and animation are stopped first, as a running fade would
// overwrite the zero with its next step. The cursor mode stays as it is.
void PlayerChrome::hide()
{
    m_hideTimer->stop();
    m_animation->stop();
    setOpacity(0.0);
}

// Starts the countdown, or starts it afresh if it is running. When a condition forbids hiding, it
// returns without stopping a countdown already under way, so callers that need it stopped do that
// themselves.
void PlayerChrome::restartHideTimer()
{
    if (m_config.keepChromeWhileInactive && m_playback->isInactive())
        return;
    if (!autoHides() || m_seekInteraction || shown(m_overlays->actionMenu()) || shown(m_overlays->resumeCard()))
        return;
    m_hideTimer->start(hideDelayMs());
}

void PlayerChrome::onHideTimeout()
{
    // Conditions may have changed since the timer was started, so they are tested again.
    if (!autoHides() || m_seekInteraction)
        return;
    if (m_opacity <= 0.0)
        return;
    // A pointer resting on a control after real use keeps the chrome for another round. Without
    // earlier activity, a pointer that merely happens to lie there does not.
    if (m_userActivity && cursorOverChrome()) {
        restartHideTimer();
        return;
    }
    // A fade-out already under way is left to finish. qFuzzyIsNull() is used because
    // qFuzzyCompare() is unsuitable for comparing with zero.
    if (m_animation->state() == QAbstractAnimation::Running && qFuzzyIsNull(m_animation->endValue().toDouble()))
        return;
    // Blanking the cursor also records its position and starts the poll, which then notices the
    // next movement.
    if (m_frame->isFullscreenAppearance() && m_cursorMode != 1)
        setCursorMode(1);
    fadeTo(0.0);
}

void PlayerChrome::resetForAppearance(bool fullscreen)
{
    m_animation->stop();
    m_hideTimer->stop();
    // Set directly rather than through setOpacity(), because visibility follows other rules here:
    // the configuration in a window, always shown on entering fullscreen.
    m_opacity = 1.0;
    m_topChromeEffect->setOpacity(1.0);
    if (m_controlBarEffect)
        m_controlBarEffect->setOpacity(1.0);
    setCursorMode(0);
    // Until the user really moves or clicks, an enter event on the controls no longer counts as a
    // reason to keep them.
    m_userActivity = false;
    if (!fullscreen) {
        m_topChrome->setVisible(m_config.showTopChrome);
        if (m_controlBar)
            m_controlBar->setVisible(m_config.showControlBar);
    } else {
        m_topChrome->show();
        if (m_controlBar)
            m_controlBar->show();
        restartHideTimer();
    }
}

void PlayerChrome::stop()
{
    for (QTimer *timer : {m_hideTimer, m_cursorPollTimer, m_skipBurstTimer, m_skipArmTimer}) {
        // The timers are null until buildTimers() has run, so stop() can be called before it.
        if (timer)
            timer->stop();
    }
}

// ---- Pointer --------------------------------------------------------------------------------

void PlayerChrome::setCursorMode(int mode, int shape)
{
    // Mode 1 blanks the cursor, mode 2 uses the given shape, and other values give the arrow. The
    // shape is ignored outside mode 2.
    m_cursorMode = mode;
    if (mode == 1) {
        // The flag keeps pushes and pops on the override stack in balance. A second call with mode
        // 1 pushes nothing and only takes a new reference position.
        if (!m_overrideCursorSet) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_overrideCursorSet = true;
        }
        m_lastCursorPos = QCursor::pos();
        m_cursorPollTimer->start();
        return;
    }
    // The override has to go first, since it takes precedence over the cursors set on the widgets
    // below.
    if (m_overrideCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    m_cursorPollTimer->stop();
    const QCursor cursor(mode == 2 ? Qt::CursorShape(shape) : Qt::ArrowCursor);
    m_view->setCursor(cursor);
    if (QWidget *surface = m_surface)
        surface->setCursor(cursor);
    if (m_video)
        m_video->setCursor(cursor);
}

void PlayerChrome::onCursorPoll()
{
    if (m_cursorMode != 1) {
        m_cursorPollTimer->stop();
        return;
    }
    const QPoint pos = QCursor::pos();
    // Polling catches movement even when no mouse event arrives. While the pointer rests, the
    // chrome and its countdown are left alone.
    if (pos == m_lastCursorPos)
        return;
    m_lastCursorPos = pos;
    m_userActivity = true;
    // show() leaves mode 1, which also stops this poll; the hide countdown then starts anew.
    show();
    restartHideTimer();
}

void PlayerChrome::animateSettingsIcon(double target)
{
    if (!m_settingsIconAnimation)
        return;
    m_settingsIconAnimation->stop();
    // Starts at the present angle, so opening and closing the menu in quick succession turns the
    // icon back without a jump.
    m_settingsIconAnimation->setStartValue(m_controlBar->settingsButton()->iconRotation());
    m_settingsIconAnimation->setEndValue(target);
    xui::startAnimation(m_settingsIconAnimation);
}

void PlayerChrome::observe(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_episodeRow && type == QEvent::Resize)
        positionEpisodeRowButtons();
    // The reactions to the stream info card and the action menu come before the auto-hide test
    // below, so they also apply in a window whose chrome never hides by itself.
    if (watched == m_overlays->streamInfoCard()) {
        if (type == QEvent::Show) {
            m_hideTimer->stop();
            // The info card removes the chrome at once, while the action menu further down lets it
            // fade.
            setOpacity(0.0);
        } else if (type == QEvent::Hide) {
            show();
            if (autoHides())
                restartHideTimer();
        }
    }
    if (watched == m_overlays->actionMenu()) {
        if (type == QEvent::Show) {
            animateSettingsIcon(38.0);
            m_hideTimer->stop();
            fadeTo(0.0);
        } else if (type == QEvent::Hide) {
            animateSettingsIcon(0.0);
        }
    }
    if (!autoHides())
        return;
    const bool chromePart =
        watched == m_topChrome || watched == m_controlBar || watched == m_skipBack || watched == m_skipForward;
    const VlcSeekBar *seekBar = m_controlBar ? m_controlBar->seekBar() : nullptr;
    const QWidget *surface = m_surface;
    if (chromePart) {
        // Enter alone is no proof of use, as a bar can appear beneath a still pointer. It holds
        // the chrome only after real activity.
        if (type == QEvent::Enter && m_userActivity) {
            m_hideTimer->stop();
            show();
        } else if (type == QEvent::Leave && !m_seekInteraction && !shown(m_overlays->actionMenu())) {
            auto *widget = qobject_cast<QWidget *>(watched);
            // A leave event can arrive while the pointer is still within the widget's rectangle,
            // for instance when something opens on top of it. The position decides whether the
            // countdown starts.
            const bool stillInside = widget && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
            if (!stillInside)
                restartHideTimer();
        }
    } else if (seekBar && watched == seekBar) {
        const bool activity = (type == QEvent::MouseMove && cursorMoved()) || type == QEvent::MouseButtonPress
                              || type == QEvent::MouseButtonRelease || (type == QEvent::Enter && m_userActivity);
        // The countdown is stopped and not restarted, so the chrome stays while the pointer is on
        // the seek bar. Leaving the surrounding control bar starts it again.
        if (activity) {
            m_userActivity = true;
            m_hideTimer->stop();
            show();
        }
    } else if (watched == surface || (m_video && watched == m_video)) {
        // A click always counts, while move and enter events count only if the pointer has really
        // moved. Here the countdown restarts at once, because resting on the picture should let
        // the chrome go.
        const bool activity =
            type == QEvent::MouseButtonPress || ((type == QEvent::MouseMove || type == QEvent::Enter) && cursorMoved());
        if (activity) {
            m_userActivity = true;
            show();
            restartHideTimer();
        }
    }
}

} // namespace player
