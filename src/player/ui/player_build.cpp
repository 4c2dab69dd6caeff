// The player's children as they are built: the chrome's groups and the overlay
// host's, in the order they stack, each wired to the player once.

#include "player/ui/player.h"

#include <QPushButton>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playerchrome.h"
#include "player/ui/playerendedoverlay.h"
#include "player/ui/playeroverlayhost.h"
#include "player/ui/playerposteroverlay.h"
#include "player/ui/playertrackoverlay.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/trackrow.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"

namespace player {

// Wires each child right after the step that builds it, because the getters and the connects need
// the child to exist. m_chrome, m_overlays and m_playback have to be set before the call. The
// connects are plain ones, so a second call on the same children would attach the handlers again
// and one click would act twice.
void Player::buildChrome()
{
    // 1-5: the top chrome with title, badge and close button.
    m_chrome->buildTopChrome();
    connect(m_chrome, &PlayerChrome::closeClicked, this, &Player::onCloseButtonClicked);

    // 6: the control bar and its seek tooltip.
    m_chrome->buildControlBar();
    // The bar is optional: when controlBar() gives null, the whole block of wiring is skipped.
    if (PlayerControlBar *bar = m_chrome->controlBar()) {
        connect(bar, &PlayerControlBar::playPauseClicked, this, &Player::onPlayPauseClicked);
        // Mute and volume go straight to the playback controller, while play/pause passes through
        // the Player method that the Space and K keys call as well.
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
        // The argument is a direction, -1 for the previous episode and +1 for the next. The
        // episode row wired further down ends in the same method.
        connect(bar, &PlayerControlBar::previousClicked, this, [this] { stepEpisode(-1); });
        connect(bar, &PlayerControlBar::nextClicked, this, [this] { stepEpisode(+1); });
        connect(bar, &PlayerControlBar::audioTracksClicked, this, &Player::onAudioTracksClicked);
        connect(bar, &PlayerControlBar::subtitleTracksClicked, this, &Player::onSubtitleTracksClicked);
        connect(bar, &PlayerControlBar::castClicked, this, &Player::onCastClicked);
        // The action menu sets this flag to true before it calls onInfoClicked(), so the flag
        // records where the card was opened from. It has to be cleared here, or a value left by
        // the menu would still stand.
        connect(bar, &PlayerControlBar::infoClicked, this, [this] {
            m_returnToActionMenu = false;
            onInfoClicked();
        });
        // One button serves two lists: with episodeControls set it toggles the picker inside the
        // player, otherwise the request leaves as a signal.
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
        // In this wiring a drag only feeds the tooltip; the player itself hears of the new
        // position on release.
        connect(bar, &PlayerControlBar::seekMoved, m_chrome, &PlayerChrome::showSeekTooltip);
        connect(bar, &PlayerControlBar::seekReleased, this, &Player::onSeekReleased);
        connect(bar, &PlayerControlBar::goLiveClicked, this, [this] {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr go live button");
            emit goLiveRequested();
        });
        if (bar->settingsButton()) {
            connect(bar, &PlayerControlBar::settingsClicked, this, [this] {
                // Makes the button a toggle. The return matters, since the code below would
                // otherwise open the menu again right after it was dismissed.
                if (m_overlays->actionMenu() && m_overlays->actionMenu()->isVisible()) {
                    m_overlays->actionMenu()->dismiss();
                    return;
                }
                m_returnToActionMenu = false;
                openActionMenu();
            });
        }
    }

    // 7: the buffering spinner and its hide delay.
    m_overlays->buildSpinner();

    // 8-10: poster, idle logo, play/pause flash.
    m_overlays->buildBackdrops();
    // poster() is used without a null check, so this line has to stay after buildBackdrops().
    connect(m_overlays->poster(), &PlayerPosterOverlay::playClicked, this, &Player::playRequested);

    // 11: the seek-skip buttons.
    m_chrome->buildSkipButtons();
    connect(m_chrome, &PlayerChrome::skipRequested, this, &Player::skipBy);

    // 12: the action menu.
    m_overlays->buildActionMenu();
    // The filter lets eventFilter() see the menu come and go: on Show it turns the settings icon
    // to 38 and fades the chrome out, on Hide it turns the icon back to 0.
    m_overlays->actionMenu()->installEventFilter(this);
    connect(m_overlays->actionMenu(), &PlayerActionMenu::statsRequested, this, [this] {
        // Set before the card opens, so that closing the card can lead back to the menu:
        // eventFilter() calls maybeReturnToActionMenu() when the card hides.
        m_returnToActionMenu = true;
        onInfoClicked();
    });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::settingsRequested, this, [this] {
        m_returnToActionMenu = true;
        onSettingsClicked();
    });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::rateSelected, this, &Player::onRateSelected);
    // The URL is looked up when the delay changes, not when the connection is made, so the value
    // is filed under the context that is current at that moment. The subtitle delay works the same
    // way.
    connect(m_overlays->actionMenu(), &PlayerActionMenu::audioDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setAudioDelayMs(currentContext().url, ms); });
    connect(m_overlays->actionMenu(), &PlayerActionMenu::subtitleDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setSubtitleDelayMs(currentContext().url, ms); });
    // 13-14: the settings icon's turn, the skip timers and the chrome's own.
    m_chrome->buildTimers();

    // 15-18: error, notice, tracks, video settings, stream information.
    // 19-22: casting, resume, ended and the episode picker come with them.
    m_overlays->buildCards();
    // A choice may still arrive once the player is shut down or has no surface, so both are tested
    // before the pointer is used.
    connect(m_overlays->trackCard(), &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
        if (!isShutDown() && m_surface)
            m_surface->setAudioTrack(id);
    });
    connect(m_overlays->trackCard(), &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
        if (!isShutDown() && m_surface)
            m_surface->setSubtitleTrack(id);
    });

    // eventFilter() waits for this card's Hide to offer the way back to the action menu; it does
    // nothing on its Show.
    m_overlays->videoSettingsCard()->installEventFilter(this);
    VideoSettingsOverlay *vs = m_overlays->videoSettingsCard();
    // The choice is kept in the player as well as sent to the surface, so the two stay in step.
    // The adjust and deinterlace handlers below keep the same order, member first and then
    // surface.
    connect(vs, &VideoSettingsOverlay::aspectRatioSelected, this, [this](const QString &ratio) {
        m_aspectRatio = ratio;
        m_surface->setAspectRatio(ratio);
    });
    // Repeated requests stop at the flag, so the surface is told to enable adjustment once for as
    // long as the flag stays set.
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

    // Both events of this card matter to eventFilter(): Show drops the chrome at once and Hide
    // brings it back.
    m_overlays->streamInfoCard()->installEventFilter(this);
    connect(this, &Player::playbackStateChanged, this, &Player::onStreamInfoStateChanged);

    // The cast card, the ended card and the picker may be null and are tested. The resume card is
    // not, so buildCards() must have made it.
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

    if (EpisodePickerOverlay *picker = m_overlays->episodePicker()) {
        // Only the id is passed on; the picker's choice leaves the player as a signal and nothing
        // is switched here.
        connect(picker, &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
            emit episodeSelected(id);
        });
        connect(picker, &EpisodePickerOverlay::closed, this, &Player::onEpisodePickerClosed);
    }

    // 23: the episode row and the automatic next episode.
    m_chrome->buildEpisodeRow();
    connect(m_chrome, &PlayerChrome::episodeStepRequested, this, &Player::stepEpisode);
    connect(m_chrome, &PlayerChrome::autoNextClicked, this, &Player::onAutoNextClicked);

    // The spinner makes way for every card over the video and comes back when it goes.
    m_overlays->finishBuild();

    updateIdleLogo();
    // 24: texts, now and on every language change.
    retranslateChrome();
    i18n::onLanguageChanged(this, [this] { retranslateChrome(); });
}

// Sets the tooltip itself and has the update methods renew their own strings, so one call covers
// both the first texts and a language switch. A new translated text in the chrome has to be
// refreshed from here too, or it would stay in the old language.
void Player::retranslateChrome()
{
    // The close button reads Restore in picture-in-picture. setPipMode() chooses between the same
    // two texts, so a change to one place belongs in the other.
    m_chrome->setCloseToolTip(m_pipMode ? tr("Restore") : tr("Close player"));
    updateEpisodeRow();
    updateAutoNextPrompt();
    updateCastStatusText();
    refreshErrorOverlay();
}

} // namespace player
