// The player's chrome as it is built: the top chrome, the control bar and
// every card and button over the video, created and wired once.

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

// ---- TopChromeFrame and AutoNextButton ------------------------------------------

TopChromeFrame::TopChromeFrame(QWidget *parent)
    : QFrame(parent)
{
}

void TopChromeFrame::setGradientAlpha(int alpha)
{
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
    QLinearGradient gradient(0, 0, 0, height() - 1);
    constexpr int kSteps = 28;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        QColor stop = base;
        stop.setAlpha(int(std::lround(m_gradientAlpha * std::pow(1.0 - t, 1.9))));
        gradient.setColorAt(t, stop);
    }
    painter.fillRect(rect(), gradient);
}

AutoNextButton::AutoNextButton(QWidget *parent)
    : QPushButton(parent)
    , m_pulseTimer(new QTimer(this))
{
    m_pulseClock.start();
    m_pulseTimer->setObjectName(QStringLiteral("pulseTimer"));
    m_pulseTimer->setInterval(33);
    connect(m_pulseTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void AutoNextButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    m_pulseClock.restart();
    m_pulseTimer->start();
}

void AutoNextButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    m_pulseTimer->stop();
}

void AutoNextButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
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

// ---- buildChrome ------------------------------------------------------------------

QString Player::badgeStyleSheet() const
{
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

void Player::buildChrome()
{
    // 1-5: the top chrome with title, badge and close button.
    m_topChrome = new TopChromeFrame(this);
    m_topChrome->setAttribute(Qt::WA_StyledBackground, false);
    m_topChrome->setAutoFillBackground(false);
    m_topChrome->setObjectName(QStringLiteral("PlayerTopChrome"));
    m_topChrome->setMouseTracking(true);
    m_topChrome->installEventFilter(this);
    applyTopChromeMetrics();
    auto *row = new QHBoxLayout(m_topChrome);
    row->setContentsMargins(20, 0, 12, 112);
    row->setSpacing(12);

    m_titleText = new xui::Text(m_topChrome);
    m_titleText->setRole(xui::Text::Subtitle);
    m_titleText->setTone(xui::Text::Inverse);
    m_titleText->setFont(typography::bold16());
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
    titleColour();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, m_titleText, titleColour);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, m_titleText, titleColour);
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
    m_closeButton->setChromeVariant(xui::IconButton::Overlay);
    m_closeButton->setButtonSize(36);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 20,
                              [] { return themeColour(&theme::Theme::playerIcon); });
    row->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &Player::onCloseButtonClicked);

    m_topChromeEffect = new QGraphicsOpacityEffect(m_topChrome);
    m_topChromeEffect->setOpacity(1.0);
    m_topChrome->setGraphicsEffect(m_topChromeEffect);
    m_topChrome->setVisible(m_config.showTopChrome);

    // 6: the control bar and its seek tooltip.
    if (m_config.showControlBar) {
        m_controlBar = new PlayerControlBar(m_config.controlBar, this);
        m_controlBar->setMouseTracking(true);
        m_controlBar->installEventFilter(this);
        m_controlBarEffect = new QGraphicsOpacityEffect(m_controlBar);
        m_controlBarEffect->setOpacity(1.0);
        m_controlBar->setGraphicsEffect(m_controlBarEffect);

        PlayerControlBar *bar = m_controlBar;
        connect(bar, &PlayerControlBar::playPauseClicked, this, &Player::onPlayPauseClicked);
        connect(bar, &PlayerControlBar::muteToggled, m_playback, &PlaybackController::toggleMute);
        connect(bar, &PlayerControlBar::volumeChanged, m_playback, &PlaybackController::setVolumeLevel);
        connect(bar, &PlayerControlBar::fullscreenToggled, this, &Player::fullscreenToggleRequested);
        connect(bar, &PlayerControlBar::restartClicked, this, [this] {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("restart requested");
            emit restartRequested();
        });
        connect(bar, &PlayerControlBar::stopClicked, this, [this] {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("stop requested");
            hideVideo();
            stop();
        });
        connect(bar, &PlayerControlBar::previousClicked, this, [this] { stepEpisode(-1); });
        connect(bar, &PlayerControlBar::nextClicked, this, [this] { stepEpisode(+1); });
        connect(bar, &PlayerControlBar::audioTracksClicked, this, &Player::onAudioTracksClicked);
        connect(bar, &PlayerControlBar::subtitleTracksClicked, this, &Player::onSubtitleTracksClicked);
        connect(bar, &PlayerControlBar::castClicked, this, &Player::onCastClicked);
        connect(bar, &PlayerControlBar::infoClicked, this, [this] {
            m_returnToActionMenu = false;
            onInfoClicked();
        });
        connect(bar, &PlayerControlBar::channelListClicked, this, [this] {
            if (m_config.episodeControls) {
                toggleEpisodePicker();
                return;
            }
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("channel list requested");
            emit channelListRequested();
        });
        connect(bar, &PlayerControlBar::pipClicked, this, [this] {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("pip requested");
            emit pipRequested();
        });
        connect(bar, &PlayerControlBar::seekMoved, this, &Player::showSeekTooltip);
        connect(bar, &PlayerControlBar::seekReleased, this, &Player::onSeekReleased);
        connect(bar, &PlayerControlBar::goLiveClicked, this, [this] {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr go live button");
            emit goLiveRequested();
        });
        if (bar->settingsButton()) {
            connect(bar, &PlayerControlBar::settingsClicked, this, [this] {
                if (m_overlays->actionMenu() && m_overlays->actionMenu()->isVisible()) {
                    m_overlays->actionMenu()->dismiss();
                    return;
                }
                m_returnToActionMenu = false;
                openActionMenu();
            });
        }
        bar->setAudioTracksAvailable(false);
        bar->setSubtitlesAvailable(false);
        if (VlcSeekBar *seekBar = bar->seekBar()) {
            seekBar->installEventFilter(this);
            connect(seekBar, &VlcSeekBar::interactionChanged, this, &Player::onSeekInteractionChanged);
        }

        m_seekTooltip = new QLabel(this);
        m_seekTooltip->setObjectName(QStringLiteral("PlayerSeekTooltip"));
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

    // 7: the buffering spinner and its hide delay.
    m_overlays->buildSpinner();

    // 8-10: poster, idle logo, play/pause flash.
    m_overlays->buildBackdrops();
    connect(m_overlays->poster(), &PlayerPosterOverlay::playClicked, this, &Player::playRequested);

    // 11: the seek-skip buttons.
    m_skipBackButton = new SeekSkipButton(0, this);
    m_skipForwardButton = new SeekSkipButton(1, this);
    m_skipBackEffect = new QGraphicsOpacityEffect(m_skipBackButton);
    m_skipBackEffect->setOpacity(1.0);
    m_skipBackButton->setGraphicsEffect(m_skipBackEffect);
    m_skipForwardEffect = new QGraphicsOpacityEffect(m_skipForwardButton);
    m_skipForwardEffect->setOpacity(1.0);
    m_skipForwardButton->setGraphicsEffect(m_skipForwardEffect);
    for (SeekSkipButton *button : {m_skipBackButton, m_skipForwardButton}) {
        button->hide();
        button->installEventFilter(this);
    }
    connect(m_skipBackButton, &SeekSkipButton::clicked, this, [this] { skipBy(-1); });
    connect(m_skipForwardButton, &SeekSkipButton::clicked, this, [this] { skipBy(+1); });

    // 12-13: the action menu and the settings icon's turn.
    m_overlays->buildActionMenu();
    m_overlays->actionMenu()->installEventFilter(this);
    connect(m_overlays->actionMenu(), &PlayerActionMenu::statsRequested, this, [this] {
        m_returnToActionMenu = true;
        onInfoClicked();
    });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::settingsRequested, this, [this] {
        m_returnToActionMenu = true;
        onSettingsClicked();
    });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::rateSelected, this, &Player::onRateSelected);
    connect(m_overlays->actionMenu(), &PlayerActionMenu::audioDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setAudioDelayMs(currentContext().url, ms); });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::subtitleDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setSubtitleDelayMs(currentContext().url, ms); });
    if (m_controlBar && m_controlBar->settingsButton()) {
        m_settingsIconAnimation = new QPropertyAnimation(m_controlBar->settingsButton(), "iconRotation", this);
        m_settingsIconAnimation->setDuration(220);
        m_settingsIconAnimation->setEasingCurve(QEasingCurve::OutBack);
    }

    // 14: the skip timers.
    m_skipBurstTimer = new QTimer(this);
    m_skipBurstTimer->setObjectName(QLatin1String(playertimers::kSkipBurst));
    m_skipBurstTimer->setSingleShot(true);
    m_skipBurstTimer->setInterval(1500);
    connect(m_skipBurstTimer, &QTimer::timeout, this, &Player::onSkipBurstTimeout);
    m_skipArmTimer = new QTimer(this);
    m_skipArmTimer->setObjectName(QLatin1String(playertimers::kSkipArm));
    m_skipArmTimer->setSingleShot(true);
    m_skipArmTimer->setInterval(1000);
    connect(m_skipArmTimer, &QTimer::timeout, this, [this] {
        m_skipArmed = true;
        updateSkipButtons();
    });

    // 15-18: error, notice, tracks, video settings, stream information.
    // 19-22: casting, resume, ended and the episode picker come with them.
    m_overlays->buildCards();
    connect(m_overlays->trackCard(), &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
        if (!isShutDown() && m_surface)
            m_surface->setAudioTrack(id);
    });
    connect(m_overlays->trackCard(), &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
        if (!isShutDown() && m_surface)
            m_surface->setSubtitleTrack(id);
    });

    m_overlays->videoSettingsCard()->installEventFilter(this);
    VideoSettingsOverlay *vs = m_overlays->videoSettingsCard();
    connect(vs, &VideoSettingsOverlay::aspectRatioSelected, this, [this](const QString &ratio) {
        m_aspectRatio = ratio;
        m_surface->setAspectRatio(ratio);
    });
    connect(vs, &VideoSettingsOverlay::adjustEnabledRequested, this, [this] {
        if (m_videoAdjustEnabled)
            return;
        m_videoAdjustEnabled = true;
        m_surface->setVideoAdjustEnabled(true);
    });
    connect(vs, &VideoSettingsOverlay::videoAdjustChanged, this, [this](int option, double value) {
        m_videoAdjust.insert(option, value);
        m_surface->setVideoAdjust(option, value);
    });
    connect(vs, &VideoSettingsOverlay::deinterlaceChanged, this, [this](int state, const QString &mode) {
        m_deinterlaceState = state;
        m_deinterlaceMode = mode;
        m_surface->setDeinterlace(state, mode);
    });
    connect(vs, &VideoSettingsOverlay::equalizerEnabledToggled, this, &Player::onEqualizerEnabledToggled);
    connect(vs, &VideoSettingsOverlay::equalizerPresetSelected, this, &Player::onEqualizerPresetSelected);
    connect(vs, &VideoSettingsOverlay::equalizerPreampChanged, this, &Player::onEqualizerPreampChanged);
    connect(vs, &VideoSettingsOverlay::equalizerBandChanged, this, &Player::onEqualizerBandChanged);
    connect(vs, &VideoSettingsOverlay::saveRequested, this, &Player::onSaveMediaSettings);
    connect(vs, &VideoSettingsOverlay::restoreDefaultsRequested, this, &Player::onRestoreMediaDefaults);

    m_overlays->streamInfoCard()->installEventFilter(this);
    connect(this, &Player::playbackStateChanged, this, &Player::onStreamInfoStateChanged);

    if (m_overlays->castCard()) {
        connect(m_overlays->castCard(), &CastOverlay::deviceSelected, m_playback, &PlaybackController::castTo);
        connect(m_overlays->castCard(), &CastOverlay::disconnectRequested, m_playback,
                &PlaybackController::stopCasting);
    }
    connect(m_overlays->resumeCard(), &ResumeOverlay::continueRequested, this, &Player::onResumeContinue);
    connect(m_overlays->resumeCard(), &ResumeOverlay::dismissed, this, &Player::onResumeDismissed);
    if (m_overlays->endedCard()) {
        connect(m_overlays->endedCard(), &PlayerEndedOverlay::replayRequested, this, &Player::onEndedReplay);
        connect(m_overlays->endedCard(), &PlayerEndedOverlay::dismissed, this, &Player::onEndedDismissed);
    }

    // 23: the episode row and the automatic next episode.
    if (m_config.episodeControls) {
        connect(m_overlays->episodePicker(), &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
            emit episodeSelected(id);
        });
        connect(m_overlays->episodePicker(), &EpisodePickerOverlay::closed, this, &Player::onEpisodePickerClosed);

        m_playlistRow = new QWidget;
        m_playlistRow->setObjectName(QStringLiteral("PlayerPlaylistRow"));
        m_playlistRow->setAttribute(Qt::WA_TranslucentBackground);
        m_playlistRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_playlistRow->setFixedHeight(26);
        m_playlistRow->installEventFilter(this);
        auto makeEpisodeButton = [this](const QString &icon, const QString &name) {
            auto *button = new QPushButton(m_playlistRow);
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
        m_previousEpisodeButton =
            makeEpisodeButton(QStringLiteral(":/icons/vidstack/previous.svg"), QStringLiteral("PreviousEpisode"));
        m_nextEpisodeButton =
            makeEpisodeButton(QStringLiteral(":/icons/vidstack/next.svg"), QStringLiteral("NextEpisode"));
        applyPlaylistRowStyle();
        theme::onAppearanceChanged(m_playlistRow, [this] { applyPlaylistRowStyle(); });
        m_playlistRow->hide();
        if (m_controlBar)
            m_controlBar->addAccessoryWidget(m_playlistRow);
        m_playlistRow->hide();
        connect(m_previousEpisodeButton, &QPushButton::clicked, this, [this] { stepEpisode(-1); });
        connect(m_nextEpisodeButton, &QPushButton::clicked, this, [this] { stepEpisode(+1); });

        m_autoNextButton = new AutoNextButton(this);
        m_autoNextButton->setObjectName(QStringLiteral("AutoNextButton"));
        m_autoNextButton->setCursor(Qt::PointingHandCursor);
        m_autoNextButton->setFocusPolicy(Qt::NoFocus);
        m_autoNextButton->setFont(typography::captionStrong());
        m_autoNextButton->setFixedHeight(32);
        m_autoNextButton->setIcon(icons::pixmap(QStringLiteral(":/icons/vidstack/next.svg"),
                                                themeColour(&theme::Theme::textOnAccent), QSize(16, 16)));
        m_autoNextButton->setIconSize(QSize(16, 16));
        auto styleAutoNext = [this] {
            m_autoNextButton->setStyleSheet(
                QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 %1px;  color: %2;}")
                    .arg(12)
                    .arg(themeColour(&theme::Theme::textOnAccent).name(QColor::HexRgb)));
        };
        styleAutoNext();
        theme::onAppearanceChanged(m_autoNextButton, styleAutoNext);
        m_autoNextEffect = new QGraphicsOpacityEffect(m_autoNextButton);
        m_autoNextEffect->setOpacity(0.0);
        m_autoNextButton->setGraphicsEffect(m_autoNextEffect);
        m_autoNextFadeAnimation = new QPropertyAnimation(m_autoNextEffect, "opacity", m_autoNextButton);
        m_autoNextFadeAnimation->setDuration(220);
        m_autoNextFadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_autoNextFadeAnimation, &QPropertyAnimation::finished, this, [this] {
            if (!m_autoNextShown)
                m_autoNextButton->hide();
        });
        m_autoNextSlideAnimation = new QPropertyAnimation(m_autoNextButton, "pos", m_autoNextButton);
        m_autoNextSlideAnimation->setDuration(260);
        m_autoNextSlideAnimation->setEasingCurve(QEasingCurve::OutCubic);
        m_autoNextButton->hide();
        connect(m_autoNextButton, &QPushButton::clicked, this, &Player::onAutoNextClicked);
    }

    // The spinner makes way for every card over the video and comes back when it goes.
    m_overlays->finishBuild();

    updateIdleLogo();
    // 24: texts, now and on every language change.
    retranslateChrome();
    i18n::onLanguageChanged(this, [this] { retranslateChrome(); });
}

void Player::applyPlaylistRowStyle()
{
    const QColor accent = accentBase();
    const QString sheet =
        QStringLiteral("QPushButton {  background: rgba(%1,%2,%3,0.320);  border: none;  border-radius: %4px;  "
                       "padding: 0 %5px;  color: %6;}QPushButton:hover { background: rgba(%1,%2,%3,0.480); }")
            .arg(accent.red())
            .arg(accent.green())
            .arg(accent.blue())
            .arg(13)
            .arg(12)
            .arg(QLatin1String(theme::current()->overlayText));
    m_previousEpisodeButton->setStyleSheet(sheet);
    m_nextEpisodeButton->setStyleSheet(sheet);
}

void Player::retranslateChrome()
{
    m_closeButton->setToolTip(m_pipMode ? tr("Restore") : tr("Close player"));
    updateEpisodeRow();
    updateAutoNextPrompt();
    updateCastStatusText();
    refreshErrorOverlay();
}

} // namespace player
