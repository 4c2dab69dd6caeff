/*
 * Builds the player's bottom control strip, sizes and tints its icons and paints the fading
 * backdrop behind them. The constructor creates the buttons and rows; restart and stop exist only
 * if the config asks for them, so code touching those two must expect null. Setters record the
 * player's state first and then redraw the icon or text that depends on it, while clicks and
 * slider moves leave as signals. Icon drawing ends in refreshButtonIcon(), which takes the
 * resource from the button itself and size and colour from the bar's state. Compact mode and
 * fullscreen both change visibility, and setControlVisible() keeps one from undoing the other.
 */
#include "player/ui/chrome/playercontrolbar.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "player/ui/base/vlcseekbar.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

// Height of the windowed bar with its timeline; preferredHeight() derives the other cases from it.
// The accessory row is counted in full, even when nothing stands in it.
constexpr int kTimelineHeight = 212;
// Of these 34 pixels the larger bottom margin takes 20 (38 instead of 18), the primary button 10
// (50 instead of 40) and the seek bar 2 (22 instead of 20), so a change to one of those sizes has
// to be weighed against this value.
constexpr int kFullscreenExtra = 34;
constexpr int kNoTimelineLess = 32;
constexpr int kAccessoryHeight = 112;
// The slider's range goes beyond 100 percent, so receivers of volumeChanged must expect larger
// values.
constexpr int kVolumeMaximum = 125;
// Has to agree with the initial m_volume in the header: setVolume() returns early on an equal
// value and would leave a slider that started elsewhere where it is.
constexpr int kVolumeStart = 100;
constexpr int kVolumeSliderWidth = 98;
constexpr int kVolumeSliderHeight = 20;
constexpr int kBubbleGap = 4;
constexpr int kGradientStops = 28;
constexpr double kGradientExponent = 1.9;
constexpr double kSideMarginShare = 0.08;
// Equal to the left and right values of kFullscreenMainMargins. updateControlsMargins() subtracts
// it because the main layout has already inset the row by that much, so the two must change
// together.
constexpr int kFullscreenSidePadding = 48;

const QMargins kMainMargins(16, 6, 16, 18);
const QMargins kFullscreenMainMargins(48, 6, 48, 38);

const QString kPlayIcon = QStringLiteral(":/icons/vidstack/play.svg");
const QString kPauseIcon = QStringLiteral(":/icons/vidstack/pause.svg");
const QString kReplayIcon = QStringLiteral(":/icons/vidstack/replay.svg");
const QString kMuteIcon = QStringLiteral(":/icons/vidstack/mute.svg");
const QString kVolumeIcon = QStringLiteral(":/icons/vidstack/volume-high.svg");
const QString kPipIcon = QStringLiteral(":/icons/picture-in-picture.svg");
const QString kPipExitIcon = QStringLiteral(":/icons/vidstack/picture-in-picture-exit.svg");
const QString kFullscreenIcon = QStringLiteral(":/icons/vidstack/fullscreen.svg");
const QString kFullscreenExitIcon = QStringLiteral(":/icons/vidstack/fullscreen-exit.svg");

// Names of the dynamic properties in which each button carries its own icon path and rank, so that
// it can be drawn again without a separate table.
const char kIconResource[] = "iconResource";
const char kIsPrimary[] = "isPrimary";

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

// Icon side and button side for one button in one appearance.
struct ButtonMetrics {
    int icon;
    int side;
};

// The icon size depends on which icon set the path belongs to, the button side does not, so
// buttons of both sets line up. In the window a plain button from the vidstack folder gets a 24
// pixel icon and any other a 20 pixel one, both on a 36 pixel side; in fullscreen that becomes 30
// and 25 on 45.
ButtonMetrics metricsFor(const QString &resource, bool primary, bool fullscreen)
{
    const bool media = resource.contains(QLatin1String("/vidstack/"));
    int icon = 0;
    if (media)
        icon = fullscreen ? (primary ? 35 : 30) : (primary ? 28 : 24);
    else
        icon = fullscreen ? (primary ? 30 : 25) : (primary ? 24 : 20);
    const int side = fullscreen ? (primary ? 50 : 45) : (primary ? 40 : 36);
    return {icon, side};
}

} // namespace

PlayerControlBar::PlayerControlBar(QWidget *parent)
    : PlayerControlBar(Config{}, parent)
{
}

// The order of the steps matters: rows appear in the order they are added to m_mainLayout, and the
// buttons must exist before refreshAllIcons() and retranslate() touch them. The bar starts in its
// windowed look.
PlayerControlBar::PlayerControlBar(const Config &config, QWidget *parent)
    : QFrame(parent)
    , m_config(config)
    , m_backgroundAlpha(config.backgroundAlpha)
{
    setObjectName(QStringLiteral("PlayerControlBar"));
    // Sets minimum and maximum height alike; controlsHeight() relies on that when it reads
    // maximumHeight().
    setFixedHeight(preferredHeight(m_config, false));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // No style sheet or palette background may be filled in, because the gradient from
    // paintEvent() is translucent and has to let the picture behind the bar through.
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(kMainMargins);
    m_mainLayout->setSpacing(4);

    m_accessoryRow = new QWidget(this);
    // The row keeps this height when it is empty, so the controls below do not move when an
    // accessory widget comes or goes.
    m_accessoryRow->setFixedHeight(kAccessoryHeight);
    m_accessoryRow->setAttribute(Qt::WA_TranslucentBackground);
    m_accessoryRow->setAutoFillBackground(false);
    m_accessoryLayout = new QHBoxLayout(m_accessoryRow);
    m_accessoryLayout->setContentsMargins(0, 0, 0, 8);
    m_accessoryLayout->setSpacing(0);
    m_accessoryLayout->setAlignment(Qt::AlignBottom);
    m_mainLayout->addWidget(m_accessoryRow);

    // buildTimeline() appends its row to m_mainLayout itself, so it has to run after the accessory
    // row is added and before the controls row is. When it is skipped, the timeline members stay
    // null, which is what the timeline methods test.
    if (m_config.showTimeline)
        buildTimeline();

    auto *controlsRow = new QWidget(this);
    m_controlsLayout = new QHBoxLayout(controlsRow);
    m_controlsLayout->setContentsMargins(0, 0, 0, 0);
    m_controlsLayout->setSpacing(0);

    m_previousButton = makeButton(QStringLiteral(":/icons/vidstack/previous.svg"), false);
    m_playPauseButton = makeButton(kPlayIcon, true);
    m_nextButton = makeButton(QStringLiteral(":/icons/vidstack/next.svg"), false);
    if (m_config.showRestart)
        m_restartButton = makeButton(kReplayIcon, false);
    if (m_config.showStop)
        m_stopButton = makeButton(QStringLiteral(":/icons/vidstack/stop.svg"), false);
    m_muteButton = makeButton(kVolumeIcon, false);

    m_volumeSlider = new VlcSeekBar(this);
    m_volumeSlider->setObjectName(QStringLiteral("PlayerVolumeSlider"));
    m_volumeSlider->setLevelRange(kVolumeMaximum, kVolumeStart);
    m_volumeSlider->setFixedSize(kVolumeSliderWidth, kVolumeSliderHeight);
    m_volumeSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The percentage bubble belongs to no layout, so that onVolumeMoved() can place it freely
    // above the slider.
    m_volumeLabel = new QLabel(this);
    m_volumeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_volumeLabel->setAlignment(Qt::AlignCenter);
    m_volumeLabel->setFont(typography::captionStrong());
    // The two-string arg() fills %1 and %2 in one pass, then each further arg() fills the lowest
    // marker left: a radius of 4px and a padding of 2px 8px. The theme is looked up inside the
    // lambda, so every run uses the current colours.
    theme::bindStyleSheet(m_volumeLabel, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(QLatin1String(t->playerBarBg), QLatin1String(t->overlayText))
            .arg(4)
            .arg(2)
            .arg(8);
    });
    m_volumeLabel->hide();

    m_audioButton = makeButton(QStringLiteral(":/icons/vidstack/language.svg"), false);
    m_subtitleButton = makeButton(QStringLiteral(":/icons/vidstack/subtitles.svg"), false);
    m_castButton = makeButton(QStringLiteral(":/icons/cast.svg"), false);
    m_speedButton = makeButton(QStringLiteral(":/icons/gauge.svg"), false);
    m_infoButton = makeButton(QStringLiteral(":/icons/vidstack/info.svg"), false);
    m_settingsButton = makeButton(QStringLiteral(":/icons/vidstack/settings.svg"), false);
    m_listButton = makeButton(QStringLiteral(":/icons/list-video.svg"), false);
    m_pipButton = makeButton(kPipIcon, false);
    m_fullscreenButton = makeButton(kFullscreenIcon, false);

    // The gaps are layout items of their own and not part of the buttons, so a control that is
    // hidden later leaves its gap in the row.
    QHBoxLayout *row = m_controlsLayout;
    row->addWidget(m_previousButton);
    row->addSpacing(8);
    if (m_restartButton) {
        row->addWidget(m_restartButton);
        row->addSpacing(8);
    }
    row->addWidget(m_playPauseButton);
    if (m_stopButton) {
        row->addSpacing(8);
        row->addWidget(m_stopButton);
    }
    row->addSpacing(8);
    row->addWidget(m_nextButton);
    row->addStretch(1);
    row->addWidget(m_muteButton);
    row->addSpacing(2);
    row->addWidget(m_volumeSlider);
    row->addSpacing(8);
    // The order of this list is the order on screen, from left to right, with fullscreen following
    // at the far end.
    const QList<xui::IconButton *> right{m_audioButton, m_subtitleButton, m_castButton,
                                         m_pipButton,   m_listButton,     m_settingsButton};
    for (xui::IconButton *button : right) {
        row->addWidget(button);
        row->addSpacing(4);
    }
    row->addWidget(m_fullscreenButton);

    connect(m_previousButton, &QPushButton::clicked, this, &PlayerControlBar::previousClicked);
    connect(m_playPauseButton, &QPushButton::clicked, this, &PlayerControlBar::playPauseClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &PlayerControlBar::nextClicked);
    if (m_restartButton)
        connect(m_restartButton, &QPushButton::clicked, this, &PlayerControlBar::restartClicked);
    if (m_stopButton)
        connect(m_stopButton, &QPushButton::clicked, this, &PlayerControlBar::stopClicked);
    connect(m_muteButton, &QPushButton::clicked, this, &PlayerControlBar::muteToggled);
    connect(m_audioButton, &QPushButton::clicked, this, &PlayerControlBar::audioTracksClicked);
    connect(m_subtitleButton, &QPushButton::clicked, this, &PlayerControlBar::subtitleTracksClicked);
    connect(m_castButton, &QPushButton::clicked, this, &PlayerControlBar::castClicked);
    connect(m_speedButton, &QPushButton::clicked, this, &PlayerControlBar::speedClicked);
    connect(m_infoButton, &QPushButton::clicked, this, &PlayerControlBar::infoClicked);
    connect(m_settingsButton, &QPushButton::clicked, this, &PlayerControlBar::settingsClicked);
    connect(m_listButton, &QPushButton::clicked, this, &PlayerControlBar::channelListClicked);
    connect(m_pipButton, &QPushButton::clicked, this, &PlayerControlBar::pipClicked);
    connect(m_fullscreenButton, &QPushButton::clicked, this, &PlayerControlBar::fullscreenToggled);
    // The slider's signals pass through handlers instead of going straight out, because the value
    // must be rounded to whole percent and the bubble shown or hidden.
    connect(m_volumeSlider, &VlcSeekBar::sliderMoved, this, &PlayerControlBar::onVolumeMoved);
    connect(m_volumeSlider, &VlcSeekBar::sliderReleased, this, &PlayerControlBar::onVolumeReleased);

    // Has to wait until the buttons exist: play/pause, mute, picture-in-picture and fullscreen are
    // handed on without a null check.
    refreshAllIcons();
    // These three appear only in the fullscreen look; setFullscreenAppearance() shows them when
    // the config allows it.
    m_previousButton->hide();
    m_nextButton->hide();
    m_listButton->hide();
    // A set flag does nothing here, since a child that is not hidden appears together with the
    // bar. Restart and stop are not listed because their flags already decided whether they were
    // created.
    const QList<QPair<QWidget *, bool>> flagged{
        {m_playPauseButton, m_config.showPlayPause},
        {m_muteButton, m_config.showMute},
        {m_volumeSlider, m_config.showVolume},
        {m_audioButton, m_config.showAudioTracks},
        {m_subtitleButton, m_config.showSubtitles},
        {m_castButton, m_config.showCast},
        {m_infoButton, m_config.showInfo},
        {m_settingsButton, m_config.showSettings},
        {m_pipButton, m_config.showPip},
        {m_fullscreenButton, m_config.showFullscreen},
    };
    for (const auto &[widget, shown] : flagged) {
        if (!shown)
            widget->hide();
    }
    m_speedButton->hide();
    m_infoButton->hide();

    m_mainLayout->addWidget(controlsRow);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// With a timeline the bar is 212 pixels high in the window and 212 + 34 = 246 in fullscreen;
// without one it is 180 and 214.
int PlayerControlBar::preferredHeight(const Config &config, bool fullscreen)
{
    const int height = kTimelineHeight + (fullscreen ? kFullscreenExtra : 0);
    return config.showTimeline ? height : height - kNoTimelineLess;
}

// Starts from the fixed height and takes away the top margin, the whole accessory row and one
// spacing, then adds back only what the accessory row really shows. With a timeline in the window
// that is 212 - 6 - 112 - 4 = 90; a visible accessory 40 pixels high adds 40 + 8 and makes it 138.
int PlayerControlBar::controlsHeight() const
{
    const int below =
        maximumHeight() - m_mainLayout->contentsMargins().top() - kAccessoryHeight - m_mainLayout->spacing();
    int accessory = 0;
    for (int i = 0; i < m_accessoryLayout->count(); ++i) {
        // Null for a layout item that is not a widget, such as a spacer.
        const QWidget *widget = m_accessoryLayout->itemAt(i)->widget();
        // isHidden() asks only about the widget's own state; isVisible() would also be false while
        // the bar itself is not on screen. The widgets stand side by side on the bottom edge, so
        // the tallest one counts, not their sum.
        if (widget && !widget->isHidden())
            accessory = std::max(accessory, std::max(widget->minimumHeight(), widget->sizeHint().height()));
    }
    // The gap below the accessory widgets counts only if there is one to stand above it.
    if (accessory > 0)
        accessory += m_accessoryLayout->contentsMargins().bottom();
    return std::max(0, below) + accessory;
}

// ---- Buttons ----------------------------------------------------------------

xui::IconButton *PlayerControlBar::makeButton(const QString &iconPath, bool primary)
{
    auto *button = new xui::IconButton(this);
    // The object name keeps the first icon path for good, while the icon property changes with the
    // state: the play button is still named after play.svg when it shows the pause icon.
    button->setObjectName(iconPath);
    button->setChromeVariant(xui::IconButton::Overlay);
    button->setProperty(kIconResource, iconPath);
    button->setProperty(kIsPrimary, primary);
    refreshButtonIcon(button);
    return button;
}

// Later checks override earlier ones, so a highlighted button shows its highlight colour even
// while it is disabled. During construction the members may still be null; the comparisons then
// simply fail.
QColor PlayerControlBar::iconColour(const xui::IconButton *button) const
{
    const theme::Theme *t = theme::current();
    QColor result = colour(button->isEnabled() ? t->playerIcon : t->playerIconDisabled);
    if (button == m_muteButton && m_muted)
        result = colour(t->playerIconActive);
    if ((button == m_castButton && m_casting) || (button == m_speedButton && m_speedHighlighted))
        result = colour(t->accent(theme::currentScheme()).base);
    return result;
}

void PlayerControlBar::refreshButtonIcon(xui::IconButton *button)
{
    // Lets refreshAllIcons() pass the restart and stop buttons without asking whether they were
    // created.
    if (!button)
        return;
    const QString resource = button->property(kIconResource).toString();
    if (resource.isEmpty())
        return;
    // Looked up at each refresh because both the path and m_fullscreen can change. Leaving
    // picture-in-picture swaps a vidstack icon of 24 pixels for one of 20, while the button stays
    // 36 wide.
    const ButtonMetrics metrics = metricsFor(resource, button->property(kIsPrimary).toBool(), m_fullscreen);
    button->setButtonSize(metrics.side);
    // The colour is worked out at every render, so an accent switch reaches
    // the cast and speed highlights too.
    button->setSvgIcon(resource, metrics.icon, [this, button] { return iconColour(button); });
}

// Use this when the icon itself changes, and refreshButtonIcon() when only colour or size does.
// The button must not be null.
void PlayerControlBar::setIconResource(xui::IconButton *button, const QString &iconPath)
{
    button->setProperty(kIconResource, iconPath);
    refreshButtonIcon(button);
}

void PlayerControlBar::refreshPlayPauseIcon()
{
    // Ended wins over paused, so a finished stream offers replay whatever the pause state says.
    setIconResource(m_playPauseButton, m_ended ? kReplayIcon : (m_paused ? kPlayIcon : kPauseIcon));
}

// Draws every button again, needed when m_fullscreen changes because all sizes depend on it.
// Buttons with one fixed icon reuse their stored path; the other four have theirs chosen anew from
// the state.
void PlayerControlBar::refreshAllIcons()
{
    const QList<xui::IconButton *> plain{m_previousButton, m_nextButton,     m_restartButton, m_stopButton,
                                         m_audioButton,    m_subtitleButton, m_castButton,    m_speedButton,
                                         m_infoButton,     m_settingsButton, m_listButton};
    for (xui::IconButton *button : plain)
        refreshButtonIcon(button);
    setIconResource(m_pipButton, m_pictureInPicture ? kPipExitIcon : kPipIcon);
    refreshPlayPauseIcon();
    setIconResource(m_muteButton, m_muted ? kMuteIcon : kVolumeIcon);
    setIconResource(m_fullscreenButton, m_fullscreen ? kFullscreenExitIcon : kFullscreenIcon);
}

// ---- Display state ----------------------------------------------------------

void PlayerControlBar::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    // Only the icon follows, because the tooltip reads "Play / Pause" in both states.
    m_paused = paused;
    refreshPlayPauseIcon();
}

void PlayerControlBar::setEnded(bool ended)
{
    if (ended == m_ended)
        return;
    m_ended = ended;
    refreshPlayPauseIcon();
    refreshPlayPauseText();
}

void PlayerControlBar::setRetries(bool retries)
{
    if (retries == m_retries)
        return;
    // Has no visible effect until the stream has ended, so it may be set before or after
    // setEnded().
    m_retries = retries;
    refreshPlayPauseText();
}

// The accessible name follows the tooltip, so a screen reader also learns that the button now
// restarts or tries again.
void PlayerControlBar::refreshPlayPauseText()
{
    const QString text = !m_ended ? tr("Play / Pause") : m_retries ? tr("Try again") : tr("Restart stream");
    m_playPauseButton->setToolTip(text);
    m_playPauseButton->setAccessibleName(text);
}

void PlayerControlBar::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    setIconResource(m_muteButton, muted ? kMuteIcon : kVolumeIcon);
}

// Moves the slider to a volume set by the player. The value is not clamped here.
void PlayerControlBar::setVolume(int percent)
{
    if (percent == m_volume)
        return;
    m_volume = percent;
    // Keeps the slider from reporting this move as the user's, which would send volumeChanged back
    // to the player that has just set the volume.
    const QSignalBlocker blocker(m_volumeSlider);
    m_volumeSlider->setPosition(percent);
}

void PlayerControlBar::setCasting(bool casting)
{
    if (casting == m_casting)
        return;
    m_casting = casting;
    refreshButtonIcon(m_castButton);
}

void PlayerControlBar::setSpeedHighlighted(bool highlighted)
{
    if (highlighted == m_speedHighlighted)
        return;
    m_speedHighlighted = highlighted;
    refreshButtonIcon(m_speedButton);
}

// The button's enabled flag is the only record of this state; retranslate() reads it back. The
// icon is refreshed after setEnabled() because iconColour() picks the disabled tint from that
// flag.
void PlayerControlBar::setAudioTracksAvailable(bool available)
{
    m_audioButton->setEnabled(available);
    refreshButtonIcon(m_audioButton);
    m_audioButton->setToolTip(available ? tr("Audio tracks") : tr("No audio tracks"));
}

void PlayerControlBar::setSubtitlesAvailable(bool available)
{
    m_subtitleButton->setEnabled(available);
    refreshButtonIcon(m_subtitleButton);
    m_subtitleButton->setToolTip(available ? tr("Subtitles") : tr("No subtitles"));
}

void PlayerControlBar::setEpisodeListAvailable(bool available)
{
    if (available == m_episodesAvailable)
        return;
    m_episodesAvailable = available;
    updateListButton();
}

void PlayerControlBar::setPictureInPicture(bool on)
{
    if (on == m_pictureInPicture)
        return;
    m_pictureInPicture = on;
    m_pipButton->setToolTip(on ? tr("Exit picture in picture") : tr("Picture in picture"));
    setIconResource(m_pipButton, on ? kPipExitIcon : kPipIcon);
}

// Episodes count only if the config makes this an episode list; a channel list needs no such news
// from the player. Either way the button is confined to fullscreen.
void PlayerControlBar::updateListButton()
{
    const bool wanted = m_config.showChannelList || (m_config.listShowsEpisodes && m_episodesAvailable);
    setControlVisible(m_listButton, wanted && m_fullscreen);
}

// Switches sizes, margins, backdrop and the fullscreen-only buttons together. It changes the look
// of the bar alone and does not touch the window.
void PlayerControlBar::setFullscreenAppearance(bool on)
{
    if (on == m_fullscreen)
        return;
    // Must come first: the icon sizes, the timeline, the list button and the side margins below
    // are all worked out from this member.
    m_fullscreen = on;
    refreshAllIcons();
    applyTimelineAppearance();
    setControlVisible(m_previousButton, m_config.showPreviousNext && on);
    setControlVisible(m_nextButton, m_config.showPreviousNext && on);
    updateListButton();
    m_backgroundAlpha = on ? m_config.fullscreenBackgroundAlpha : m_config.backgroundAlpha;
    m_mainLayout->setContentsMargins(on ? kFullscreenMainMargins : kMainMargins);
    setFixedHeight(preferredHeight(m_config, on));
    // Called here because the switch need not change the bar's width; a width that changes later
    // arrives through resizeEvent().
    updateControlsMargins();
    update();
}

// While the compact look hides a control, a change of its visibility is kept
// for the moment the look ends instead of showing it in the small window.
void PlayerControlBar::setControlVisible(QWidget *widget, bool visible)
{
    // Only widgets that compact mode has hidden are in the map; others, such as the list button,
    // change at once. If fullscreen begins during compact mode, the entry for "next" turns true
    // and the button appears when compact mode ends.
    if (m_compact && m_compactVisibility.contains(widget))
        m_compactVisibility[widget] = visible;
    else
        widget->setVisible(visible);
}

void PlayerControlBar::setCompactMode(bool on)
{
    if (on == m_compact)
        return;
    if (on) {
        const QList<QWidget *> hidden{m_previousButton, m_nextButton, m_infoButton, m_settingsButton,
                                      m_fullscreenButton};
        for (QWidget *widget : hidden) {
            // The state is noted before hide(), which would otherwise make every entry false.
            // Going by isHidden() gives the right answer even while the bar is not on screen.
            m_compactVisibility.insert(widget, !widget->isHidden());
            widget->hide();
        }
    } else {
        for (auto it = m_compactVisibility.cbegin(); it != m_compactVisibility.cend(); ++it)
            it.key()->setVisible(it.value());
        m_compactVisibility.clear();
    }
    m_compact = on;
}

// Insets the button row so that it starts at 8 percent of the width in fullscreen. At 1920 pixels
// that is 154 - 48 = 106 on top of the main margin; at 600 pixels and below nothing is left to add
// and the result stays 0.
void PlayerControlBar::updateControlsMargins()
{
    const int side =
        m_fullscreen ? std::max(0, int(std::lround(kSideMarginShare * width())) - kFullscreenSidePadding) : 0;
    // Spares a new layout pass on resizes that do not alter the margin. Left and right are set to
    // the same value here, so checking one side is enough.
    if (m_controlsLayout->contentsMargins().left() == side)
        return;
    m_controlsLayout->setContentsMargins(side, 0, side, 0);
}

// ---- Volume -------------------------------------------------------------------

void PlayerControlBar::onVolumeMoved(double value)
{
    // Stored before the signal goes out, so a receiver that answers with setVolume() and the same
    // value meets the early return. 72.6 is stored and sent as 73.
    m_volume = int(std::lround(value));
    emit volumeChanged(m_volume);
    m_volumeLabel->setText(tr("%1%").arg(m_volume));
    // The bubble has to take its new size first, because its height decides how far above the
    // slider it is placed.
    m_volumeLabel->adjustSize();
    // The slider sits inside the controls row while the bubble is a child of the bar, so the
    // position has to be converted to the bar's coordinates.
    const QPoint slider = m_volumeSlider->mapTo(this, QPoint(0, 0));
    m_volumeLabel->move(slider.x(), slider.y() - kBubbleGap - m_volumeLabel->height());
    m_volumeLabel->show();
    m_volumeLabel->raise();
}

// Reports the final value once more, even if the last move already sent it, and takes the bubble
// away.
void PlayerControlBar::onVolumeReleased(double value)
{
    m_volume = int(std::lround(value));
    m_volumeSlider->setPosition(value);
    emit volumeChanged(m_volume);
    m_volumeLabel->hide();
}

// ---- Accessory row, painting, texts --------------------------------------------

void PlayerControlBar::addAccessoryWidget(QWidget *widget)
{
    if (!widget)
        return;
    // From here on the bar owns the widget and deletes it with its other children.
    widget->setParent(m_accessoryRow);
    // Equal stretch lets several widgets share the width, while the alignment keeps each at its
    // own height on the row's bottom edge.
    m_accessoryLayout->addWidget(widget, 1, Qt::AlignBottom);
}

// The backdrop fades from clear at the top to m_backgroundAlpha at the bottom.
void PlayerControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor surface = colour(theme::current()->playerSurface);
    QLinearGradient gradient(0, 0, 0, height());
    for (int i = 0; i <= kGradientStops; ++i) {
        // The curve is approximated by 29 stops, since a gradient is linear between two of them.
        // The exponent keeps the upper part faint: with an alpha of 255 the middle stop, t = 0.5,
        // gets 68, where a straight fade would give 128.
        const double t = double(i) / kGradientStops;
        QColor stop = surface;
        stop.setAlpha(int(std::lround(m_backgroundAlpha * std::pow(t, kGradientExponent))));
        gradient.setColorAt(t, stop);
    }
    painter.fillRect(rect(), gradient);
}

void PlayerControlBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The fullscreen side margin is a share of the width, so it has to follow each resize.
    updateControlsMargins();
}

// Sets the texts for the current language, at the end of construction and again on each language
// change. Texts that depend on state are chosen from that state, so a language change does not
// reset them.
void PlayerControlBar::retranslate()
{
    m_previousButton->setToolTip(tr("Previous"));
    refreshPlayPauseText();
    m_nextButton->setToolTip(tr("Next"));
    if (m_restartButton)
        m_restartButton->setToolTip(tr("Restart stream"));
    if (m_stopButton)
        m_stopButton->setToolTip(tr("Stop"));
    m_muteButton->setToolTip(tr("Mute / Unmute"));
    m_castButton->setToolTip(tr("Cast to device"));
    m_speedButton->setToolTip(tr("Playback speed"));
    m_infoButton->setToolTip(tr("Stream info"));
    m_settingsButton->setToolTip(tr("Settings"));
    m_listButton->setToolTip(m_config.listShowsEpisodes ? tr("Episodes") : tr("Channel list"));
    m_fullscreenButton->setToolTip(tr("Toggle fullscreen"));
    // isEnabledTo(this) leaves the bar's own enabled state out. With isEnabled() a disabled bar
    // would claim that there are no tracks.
    m_audioButton->setToolTip(m_audioButton->isEnabledTo(this) ? tr("Audio tracks") : tr("No audio tracks"));
    m_subtitleButton->setToolTip(m_subtitleButton->isEnabledTo(this) ? tr("Subtitles") : tr("No subtitles"));
    m_pipButton->setToolTip(m_pictureInPicture ? tr("Exit picture in picture") : tr("Picture in picture"));
    if (m_goLiveButton)
        m_goLiveButton->setText(tr("Go Live"));
}

} // namespace player
