// The player's children as they are built: the chrome's groups and the overlay
// host's, in the order they stack, each wired to the player once.

#include "player/ui/core/player.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/castinfocards.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/cards/settingscards.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackcards.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"

namespace player {

void Player::buildChrome()
{
    buildTopChrome();
    buildControlBar();
    buildMiddleLayers();
    buildCards();
    buildEpisodeRow();
    // The spinner makes way for every card over the video and comes back when it goes.
    m_overlays->finishBuild();

    updateIdleLogo();
    // Texts, now and on every language change.
    retranslateChrome();
    i18n::onLanguageChanged(this, [this] { retranslateChrome(); });
}

// The top chrome with title, badge and close button.
void Player::buildTopChrome()
{
    m_chrome->buildTopChrome();
    connect(m_chrome, &PlayerChrome::closeClicked, this, &Player::onCloseButtonClicked);
}

// The control bar and its seek tooltip.
void Player::buildControlBar()
{
    m_chrome->buildControlBar();
    if (PlayerControlBar *bar = m_chrome->controlBar())
        connectControlBar(bar);
}

void Player::connectControlBar(PlayerControlBar *bar)
{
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
    connect(bar, &PlayerControlBar::previousClicked, m_episodeCards, [this] { m_episodeCards->stepEpisode(-1); });
    connect(bar, &PlayerControlBar::nextClicked, m_episodeCards, [this] { m_episodeCards->stepEpisode(+1); });
    connect(bar, &PlayerControlBar::audioTracksClicked, m_trackCards, [this] { m_trackCards->openTrackCard(0); });
    connect(bar, &PlayerControlBar::subtitleTracksClicked, m_trackCards, [this] { m_trackCards->openTrackCard(1); });
    connect(bar, &PlayerControlBar::castClicked, m_castInfoCards, &CastInfoCards::openCastCard);
    // The info button's card does not return to the menu: connected in this order.
    connect(bar, &PlayerControlBar::infoClicked, m_trackCards, &TrackCards::forgetActionMenuReturn);
    connect(bar, &PlayerControlBar::infoClicked, m_castInfoCards, &CastInfoCards::toggleStreamInfo);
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
    connect(bar, &PlayerControlBar::seekMoved, m_chrome, &PlayerChrome::showSeekTooltip);
    connect(bar, &PlayerControlBar::seekReleased, this, &Player::onSeekReleased);
    connect(bar, &PlayerControlBar::goLiveClicked, this, [this] {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr go live button");
        emit goLiveRequested();
    });
    if (bar->settingsButton())
        connect(bar, &PlayerControlBar::settingsClicked, m_trackCards, &TrackCards::toggleActionMenu);
}

// Between the control bar and the cards: the spinner, the poster, the idle
// logo and the play/pause flash, the seek-skip buttons, the action menu, and
// the chrome's timers.
void Player::buildMiddleLayers()
{
    m_overlays->buildSpinner();
    m_overlays->buildBackdrops();
    m_chrome->buildSkipButtons();
    connect(m_chrome, &PlayerChrome::skipRequested, this, &Player::skipBy);
    m_overlays->buildActionMenu();
    m_overlays->actionMenu()->installEventFilter(this);
    m_chrome->buildTimers();
}

// Error, notice, tracks, video settings, stream information, casting, resume,
// ended and the episode picker; the owner of each family carries out what its
// cards ask.
void Player::buildCards()
{
    m_overlays->buildCards();
    m_overlays->videoSettingsCard()->installEventFilter(this);
    m_overlays->streamInfoCard()->installEventFilter(this);
    m_trackCards->connectCards();
    m_settingsCards->connectCards();
    m_castInfoCards->connectCards();
    m_resumeEndedCards->connectCards();
    m_episodeCards->connectCards();
    // The action menu's entries open the statistics and the video settings;
    // the menu comes back when they close.
    connect(m_trackCards, &TrackCards::streamInfoRequested, m_castInfoCards, &CastInfoCards::toggleStreamInfo);
    connect(m_trackCards, &TrackCards::videoSettingsRequested, m_settingsCards, &SettingsCards::toggleVideoSettings);
    connect(this, &Player::playbackStateChanged, m_castInfoCards,
            [this](PlaybackState state) { m_castInfoCards->followState(int(state)); });
    connect(m_overlays, &PlayerOverlayHost::auxiliaryOverlaysShouldClose, this, &Player::auxiliaryOverlaysShouldClose);
    connect(m_resumeEndedCards, &ResumeEndedCards::auxiliaryOverlaysShouldClose, this,
            &Player::auxiliaryOverlaysShouldClose);
    connect(m_overlays, &PlayerOverlayHost::playRequested, this, &Player::playRequested);
    connect(m_resumeEndedCards, &ResumeEndedCards::restartRequested, this, &Player::restartRequested);
    connect(m_resumeEndedCards, &ResumeEndedCards::resumeDeclined, this, &Player::resumeDeclined);
    connect(m_episodeCards, &EpisodeCards::episodeSelected, this, &Player::episodeSelected);
}

// The episode row and the automatic next episode.
void Player::buildEpisodeRow()
{
    m_chrome->buildEpisodeRow();
    connect(m_chrome, &PlayerChrome::episodeStepRequested, m_episodeCards, &EpisodeCards::stepEpisode);
    connect(m_chrome, &PlayerChrome::autoNextClicked, m_episodeCards, &EpisodeCards::acceptAutoNext);
    connect(m_episodeCards, &EpisodeCards::autoNextAccepted, m_chrome, &PlayerChrome::hideAutoNext);
}

void Player::retranslateChrome()
{
    m_chrome->setCloseToolTip(m_pipMode ? tr("Restore") : tr("Close player"));
    updateEpisodeRow();
    updateAutoNextPrompt();
    m_castInfoCards->updateCastStatusText();
    m_overlays->refreshErrorCard();
}

} // namespace player
