// The player's cards and plain overlays (one card at a time), the track
// lists and statistics, the action menu, the episode controls with the
// automatic next episode, and the live video settings of the scope.

#include "player/ui/player.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/mediasettings.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playerchrome.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playerendedoverlay.h"
#include "player/ui/playeridlelogo.h"
#include "player/ui/playernoticeoverlay.h"
#include "player/ui/playeroverlayhost.h"
#include "player/ui/playerposteroverlay.h"
#include "player/ui/playertrackoverlay.h"
#include "player/ui/trackrow.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"

namespace player {

namespace {

// Both the next-episode prompt and the automatic advance need a duration strictly above this, so a
// 120-second clip gets neither while a 121-second one qualifies.
constexpr int kAutoNextMinDurationSec = 120;
// Seconds before the end within which the prompt may show. The automatic advance measures against
// m_autoNextLeadSec instead, so the two moments are independent of each other.
constexpr int kAutoNextPromptSec = 60;
// Pixel width at which the labels of the previous and next buttons are elided. It limits the text
// alone, not the button around it.
constexpr int kRowButtonTextWidth = 150;

} // namespace

// ---- One card at a time ---------------------------------------------------------------

void Player::closeOverlaysExcept(QWidget *keep)
{
    m_overlays->closeAllExcept(keep);
    // Emitted on each call, even when no card was open. It carries no argument, so listeners
    // cannot tell which card is being kept.
    emit auxiliaryOverlaysShouldClose();
}

void Player::closeOverlays()
{
    closeOverlaysExcept(nullptr);
}

// ---- Poster, idle logo, notice, ended ---------------------------------------------------

void Player::setPosterImage(const QImage &image)
{
    // The poster is optional. Without it the image is dropped, and neither the layout nor the idle
    // logo is touched.
    if (!m_overlays->poster())
        return;
    m_overlays->poster()->setBusy(false);
    m_overlays->poster()->setPoster(image);
    // The image is handed over in any state, but only Idle brings the poster up. An image that
    // arrives late, once playback has begun, must not cover the video.
    if (state() == PlaybackState::Idle) {
        m_overlays->poster()->show();
        hideChrome();
    }
    layoutOverlays();
    updateIdleLogo();
}

void Player::hidePoster()
{
    if (m_overlays->poster())
        m_overlays->poster()->hide();
    updateIdleLogo();
}

// Idle, Stopped and Ended ask for the logo, but Error does not. Whether a cast device is active
// goes to the host as a separate input, and the layout is redone only when the host answers true,
// which keeps frequent calls cheap.
void Player::updateIdleLogo()
{
    const bool idle =
        state() == PlaybackState::Idle || state() == PlaybackState::Stopped || state() == PlaybackState::Ended;
    if (m_overlays->updateIdleLogo(idle, !castingDevice().isEmpty()))
        layoutOverlays();
}

void Player::showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor)
{
    if (!m_overlays->noticeCard())
        return;
    // The texts are set before the layout runs, so placement works with the new content. Other
    // cards are not closed on this path.
    m_overlays->noticeCard()->showNotice(iconPath, title, message, iconColor);
    layoutOverlays();
    hideChrome();
}

// A changed value is evaluated at once, without waiting for a state change: lifting the
// suppression while the state is still Ended can bring the card up, unless it was dismissed
// before.
void Player::setEndedOverlaySuppressed(bool suppressed)
{
    if (suppressed == m_endedOverlaySuppressed)
        return;
    m_endedOverlaySuppressed = suppressed;
    updateEndedOverlay();
}

// Derives the card's visibility from the present state alone, so it can be called after a change
// to any of its inputs. The isVisible check keeps repeated calls from logging and signalling again
// while the card is already up.
void Player::updateEndedOverlay()
{
    PlayerEndedOverlay *card = m_overlays->endedCard();
    if (!card)
        return;
    // Ended is necessary but not sufficient: a live presentation, the suppression, an earlier
    // dismissal and presentation mode 0 each veto the card.
    const bool wanted = state() == PlaybackState::Ended && !isLivePresentation() && !m_endedOverlaySuppressed
                        && !m_endedOverlayDismissed && m_presentationMode != 0;
    if (wanted && !card->isVisible()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("vod/series ended, showing replay overlay");
        m_overlays->showEndedCard(true);
        emit auxiliaryOverlaysShouldClose();
        hideChrome();
    } else if (!wanted) {
        m_overlays->showEndedCard(false);
    }
}

// Hides the card without setting m_endedOverlayDismissed, so it can come up again when the
// restarted playback ends. The restart itself is left to the receiver of the signal.
void Player::onEndedReplay()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("replay requested from ended overlay");
    m_overlays->endedCard()->hide();
    emit restartRequested();
}

void Player::onEndedDismissed()
{
    // The state is still Ended at this point, so without this flag the next updateEndedOverlay
    // would bring the card straight back.
    m_endedOverlayDismissed = true;
    // The chrome was hidden when the card came up and has to be brought back by hand, except in
    // presentation mode 0.
    if (m_presentationMode != 0) {
        showChrome();
        restartChromeHideTimer();
    }
}

// ---- Tracks and statistics -----------------------------------------------------------

void Player::onAudioTracksChanged(const QList<AudioTrack> &tracks)
{
    // The control bar and the track card are updated independently, since either can be absent. An
    // empty list is passed to the card as well, so it does not keep the tracks of an earlier
    // stream.
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setAudioTracksAvailable(!tracks.isEmpty());
    if (m_overlays->trackCard())
        m_overlays->trackCard()->setAudioTracks(tracks);
}

void Player::onSubtitleTracksChanged(const QList<SubtitleTrack> &tracks)
{
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setSubtitlesAvailable(!tracks.isEmpty());
    if (m_overlays->trackCard())
        m_overlays->trackCard()->setSubtitleTracks(tracks);
}

// Audio and subtitle tracks share one card, and the argument of open picks the list: 0 here, 1 in
// onSubtitleTracksClicked. With no tracks the click does nothing, and other open cards stay as
// they are.
void Player::onAudioTracksClicked()
{
    if (!m_overlays->trackCard() || m_playback->audioTracks().isEmpty())
        return;
    closeOverlaysExcept(m_overlays->trackCard());
    m_overlays->place(m_overlays->trackCard());
    m_overlays->trackCard()->open(0);
    hideChrome();
}

void Player::onSubtitleTracksClicked()
{
    if (!m_overlays->trackCard() || m_playback->subtitleTracks().isEmpty())
        return;
    // The shared card is the one spared, so going from the audio list to the subtitle list does
    // not close it in between.
    closeOverlaysExcept(m_overlays->trackCard());
    m_overlays->place(m_overlays->trackCard());
    m_overlays->trackCard()->open(1);
    hideChrome();
}

void Player::onTrackDetailsChanged(const StreamTracks &tracks)
{
    // Details that arrive while the card is hidden can be skipped, because onInfoClicked fetches
    // the current ones from the controller when it opens the card.
    if (m_overlays->streamInfoCard() && m_overlays->streamInfoCard()->isVisible())
        m_overlays->streamInfoCard()->setTrackDetails(tracks);
}

// The controller's figure counts only while Buffering; in other states the card reads full. A
// figure of 40 left over from a stall therefore shows as 100 once the state is Playing.
float Player::cardBufferingPercent() const
{
    return state() == PlaybackState::Buffering ? m_playback->bufferingPercent() : 100.0f;
}

void Player::onStatsChanged(const StatsSnapshot &stats)
{
    if (m_overlays->streamInfoCard() && m_overlays->streamInfoCard()->isVisible()) {
        m_overlays->streamInfoCard()->setStats(stats);
        m_overlays->streamInfoCard()->setBufferingPercent(cardBufferingPercent());
    }
}

// Works as a toggle. On opening, the card is filled from the controller first, because the change
// handlers skip a hidden card and its contents may be out of date.
void Player::onInfoClicked()
{
    if (!m_overlays->streamInfoCard())
        return;
    if (m_overlays->streamInfoCard()->isVisible()) {
        m_overlays->streamInfoCard()->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("stream info shown");
    closeOverlaysExcept(m_overlays->streamInfoCard());
    // Asks the surface for fresh figures before lastStats is read below. After shutdown, or
    // without a surface, the last snapshot is used as it stands.
    if (!isShutDown() && m_surface)
        m_surface->refreshStreamStats();
    m_overlays->streamInfoCard()->setTrackDetails(m_playback->trackDetails());
    m_overlays->streamInfoCard()->setStats(m_playback->lastStats());
    m_overlays->streamInfoCard()->setBufferingPercent(cardBufferingPercent());
    const int shownState = int(state());
    // The card gets the numeric state only within 1 to 7, and anything else as 0, so a state of 8
    // arrives as 0. onStreamInfoStateChanged applies the same range, and the two must be changed
    // together.
    m_overlays->streamInfoCard()->setPlaybackState(shownState >= 1 && shownState <= 7 ? shownState : 0);
    m_overlays->streamInfoCard()->open();
    m_overlays->place(m_overlays->streamInfoCard());
    hideChrome();
}

void Player::onStreamInfoStateChanged(PlaybackState state)
{
    if (!m_overlays->streamInfoCard() || !m_overlays->streamInfoCard()->isVisible())
        return;
    // The number comes from the parameter, while cardBufferingPercent reads the player's own
    // state(). The two agree only if the new state is already in place when this runs.
    const int value = int(state);
    if (value >= 1 && value <= 7) {
        m_overlays->streamInfoCard()->setPlaybackState(value);
        m_overlays->streamInfoCard()->setBufferingPercent(cardBufferingPercent());
    } else {
        m_overlays->streamInfoCard()->setPlaybackState(0);
        m_overlays->streamInfoCard()->setBufferingPercent(100.0f);
    }
}

// ---- Action menu ---------------------------------------------------------------------

void Player::openActionMenu()
{
    // The conditions are tested here and not just at the callers, since maybeReturnToActionMenu
    // arrives through a timer and playback may have become inactive in the meantime.
    if (!m_overlays->actionMenu() || isInactive() || m_presentationMode == 0)
        return;
    closeOverlaysExcept(m_overlays->actionMenu());
    // Rate and delays are read afresh at each opening. The speed control depends on a finite
    // presentation, which showSeekPresentation also keeps current if the kind of presentation
    // changes later.
    m_overlays->actionMenu()->setPlaybackRate(playbackRate());
    m_overlays->actionMenu()->setPlaybackSpeedEnabled(m_playback->finitePresentation());
    m_overlays->actionMenu()->setTrackDelayEnabled(true);
    TrackDelayStore *store = TrackDelayStore::instance();
    // Delays are looked up by the URL of the current context, so the menu shows the values that
    // belong to this stream.
    m_overlays->actionMenu()->setTrackDelays(store->audioDelayMs(currentContext().url),
                                             store->subtitleDelayMs(currentContext().url));
    m_overlays->place(m_overlays->actionMenu());
    m_overlays->actionMenu()->open();
}

void Player::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    // Cleared before the menu is scheduled, which makes the return a one-time affair: the next
    // card to close does not reopen the menu.
    m_returnToActionMenu = false;
    // The zero timer lets the current event finish before openActionMenu starts closing other
    // cards. Passing this as the context drops the call if the player is destroyed first.
    QTimer::singleShot(0, this, &Player::openActionMenu);
}

void Player::onRateSelected(float rate)
{
    m_playback->setPlaybackRate(rate);
    // Six significant digits hide the noise of widening a float to double: 1.1f is logged as 1.1x,
    // not as 1.10000002384.
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("playback rate %1x").arg(QString::number(double(rate), 'g', 6));
}

// ---- Episodes ---------------------------------------------------------------------------

void Player::setEpisodePlaylist(const QList<EpisodeSeason> &seasons)
{
    // Seasons without episodes do not count. Two seasons that are both empty give false, and the
    // picker then receives an empty list instead of two bare seasons.
    bool available = false;
    for (const EpisodeSeason &season : seasons)
        available = available || !season.episodes.isEmpty();
    m_episodesAvailable = available;
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setEpisodeListAvailable(available);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                              .arg(seasons.size())
                                              .arg(QLatin1String(available ? "true" : "false"));
    // The picker is updated before the episode row and the prompt, because both ask it for the
    // neighbouring episodes.
    if (m_overlays->episodePicker()) {
        m_overlays->episodePicker()->setSeasons(available ? seasons : QList<EpisodeSeason>());
        if (!available)
            m_overlays->episodePicker()->dismiss();
    }
    if (m_chrome->episodeRow()) {
        // The row needs episodes as well as the fullscreen appearance; a playlist alone does not
        // bring it up.
        m_chrome->setEpisodeRowVisible(available && m_fullscreenAppearance);
        updateEpisodeRow();
    }
    updateAutoNextPrompt();
}

void Player::setCurrentEpisode(int episodeId)
{
    // The picker must learn the id first. The row and the prompt derive their neighbours from it
    // and would otherwise still offer those of the previous episode.
    if (m_overlays->episodePicker())
        m_overlays->episodePicker()->setCurrentEpisode(episodeId);
    updateEpisodeRow();
    updateAutoNextPrompt();
}

void Player::updateEpisodeRow()
{
    if (!m_overlays->episodePicker())
        return;
    const std::pair<QPushButton *, int> buttons[] = {{m_chrome->episodeButton(-1), -1},
                                                     {m_chrome->episodeButton(+1), +1}};
    for (const auto &[button, offset] : buttons) {
        if (!button)
            continue;
        // Without a neighbour in this direction the button is hidden and its old text left alone,
        // since nobody sees it.
        const std::optional<EpisodeEntry> episode = m_overlays->episodePicker()->adjacentEpisode(offset);
        button->setVisible(episode.has_value());
        if (!episode)
            continue;
        // A number of 0 or below counts as unknown, and the title stands in for it: 5 gives
        // "Episode 5", 0 gives the title.
        const QString text = episode->episodeNumber > 0 ? tr("Episode %1").arg(episode->episodeNumber) : episode->title;
        button->setText(QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, kRowButtonTextWidth));
        button->setToolTip(episode->title.toHtmlEscaped());
    }
    // Runs after the loop because visibility and text of both buttons must be settled before they
    // are positioned.
    m_chrome->positionEpisodeRowButtons();
}

// Only announces the choice. Neither the picker nor playback moves here; the picker learns the new
// episode through setCurrentEpisode. Ids of 0 and below mean there is nothing to step to.
void Player::stepEpisode(int direction)
{
    if (!m_overlays->episodePicker())
        return;
    const int id = m_overlays->episodePicker()->adjacentEpisodeId(direction);
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote()
        << (direction < 0 ? QStringLiteral("previous episode id=%1") : QStringLiteral("next episode id=%1")).arg(id);
    emit episodeSelected(id);
}

void Player::toggleEpisodePicker()
{
    // setEpisodePlaylist hands the picker an empty list when there is nothing to play, so a season
    // count of 0 makes the toggle inert.
    if (!m_overlays->episodePicker() || m_overlays->episodePicker()->seasonCount() == 0)
        return;
    if (m_overlays->episodePicker()->isOpen()) {
        m_overlays->episodePicker()->dismiss();
        return;
    }
    closeOverlaysExcept(m_overlays->episodePicker());
    m_overlays->episodePicker()->open();
    hideChrome();
}

void Player::onEpisodePickerClosed()
{
    // The chrome comes back only when playback is active and no other overlay or resume card is
    // open; otherwise the controls would appear alongside that card.
    if (isInactive() || anyOverlayOrResumeOpen())
        return;
    showChrome();
    restartChromeHideTimer();
}

// Runs on each position update and on playlist or episode changes, but acts only when the wanted
// visibility differs from the present one. Repeated updates therefore do not restart the showing
// or the fading.
void Player::updateAutoNextPrompt()
{
    if (!m_chrome->autoNextButton())
        return;
    const double remaining = durationSecs() - positionSecs();
    EpisodePickerOverlay *picker = m_overlays->episodePicker();
    const std::optional<EpisodeEntry> next = picker ? picker->adjacentEpisode(+1) : std::optional<EpisodeEntry>();
    // The prompt gives way to the chrome once that is more than half opaque. Paused and Buffering
    // keep it, whereas maybeAutoAdvance insists on Playing. For a duration of 1500, position 1439
    // leaves 61 and shows nothing, 1440 leaves 60 and shows the prompt, and 1500 leaves 0 and ends
    // it.
    const bool wanted = picker && m_episodesAvailable && m_fullscreenAppearance && m_chrome->opacity() <= 0.5
                        && (state() == PlaybackState::Playing || state() == PlaybackState::Paused
                            || state() == PlaybackState::Buffering)
                        && durationSecs() > kAutoNextMinDurationSec && remaining > 0 && remaining <= kAutoNextPromptSec
                        && next.has_value();
    if (wanted == m_chrome->autoNextShown())
        return;
    if (wanted) {
        // Reading next is valid here because wanted includes has_value. Without a positive number
        // the label stays general, while the title is passed along in both cases.
        m_chrome->showAutoNext(next->episodeNumber > 0 ? tr("Next episode %1").arg(next->episodeNumber)
                                                       : tr("Next episode"),
                               next->title.toHtmlEscaped());
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("auto-next prompt shown label=\"%1\"").arg(m_chrome->autoNextButton()->text());
        return;
    }
    m_chrome->fadeAutoNextOut();
}

void Player::onAutoNextClicked()
{
    if (!m_overlays->episodePicker())
        return;
    // The neighbour is looked up again at the click instead of being remembered from the prompt,
    // so a playlist that changed in between is respected.
    const int id = m_overlays->episodePicker()->adjacentEpisodeId(+1);
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-next accepted id=%1").arg(id);
    m_chrome->hideAutoNext();
    emit episodeSelected(id);
}

// Called for each position update, and able to select an episode only while m_autoAdvanced is
// unset. The prompt plays no part in it: the advance works without fullscreen appearance and
// whatever the chrome's opacity.
void Player::maybeAutoAdvance()
{
    if (!m_autoPlayNextEpisode || m_autoAdvanced || state() != PlaybackState::Playing || !m_overlays->episodePicker()
        || !m_episodesAvailable || durationSecs() <= kAutoNextMinDurationSec)
        return;
    const double remaining = durationSecs() - positionSecs();
    // With a lead of 10 and a duration of 1500, position 1489 leaves 11 and returns, while 1490
    // goes on. A remainder of 0 or less, as when the position passes the reported duration, never
    // advances.
    if (remaining <= 0 || remaining > m_autoNextLeadSec)
        return;
    const int id = m_overlays->episodePicker()->adjacentEpisodeId(+1);
    // Leaving here keeps the latch open, so a later position update tries again if a next episode
    // has turned up by then.
    if (id <= 0)
        return;
    // Set before the signal, so neither the following position updates in the same window nor a
    // call made while the receivers run can select a second episode.
    m_autoAdvanced = true;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("auto-advance to next episode id=%1 lead=%2s").arg(id).arg(m_autoNextLeadSec);
    emit episodeSelected(id);
}

// ---- Video settings --------------------------------------------------------------------

void Player::setSettingsScope(const QString &scope)
{
    // Setting the same scope again must not reload, since that would overwrite unsaved edits with
    // the stored values.
    if (scope == m_settingsScope)
        return;
    m_settingsScope = scope;
    // Replaces the live values in the members only. The engine keeps its former settings until
    // applyMediaSettingsToEngine runs.
    loadMediaSettings();
    if (m_overlays->videoSettingsCard() && m_overlays->videoSettingsCard()->isVisible())
        syncVideoSettingsOverlay();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings scope set scope=\"%1\"").arg(scope);
}

void Player::loadMediaSettings()
{
    // The qualifier selects the free function of the namespace. Without it the name would resolve
    // to this member, which takes no argument.
    setLiveMediaSettings(player::loadMediaSettings(m_settingsScope));
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings loaded scope=\"%1\"").arg(m_settingsScope);
}

// Fills the members without informing the engine or the settings card; callers follow up with
// applyMediaSettingsToEngine and syncVideoSettingsOverlay where needed. A new setting has to be
// added both here and in currentMediaSettings, or it is lost on saving.
void Player::setLiveMediaSettings(const MediaSettings &settings)
{
    m_aspectRatio = settings.aspectRatio;
    m_videoAdjustEnabled = settings.adjustEnabled;
    m_videoAdjust = settings.adjust;
    m_deinterlaceMode = settings.deinterlaceMode;
    m_deinterlaceState = settings.deinterlaceState;
    m_equalizerEnabled = settings.equalizerEnabled;
    m_equalizerPreset = settings.equalizerPreset;
    m_equalizerPreamp = settings.equalizerPreamp;
    m_equalizerBands = settings.equalizerBands;
}

// Built from the live members and not from the engine, so it also works without a surface.
MediaSettings Player::currentMediaSettings() const
{
    MediaSettings current;
    current.aspectRatio = m_aspectRatio;
    current.adjustEnabled = m_videoAdjustEnabled;
    current.adjust = m_videoAdjust;
    current.deinterlaceMode = m_deinterlaceMode;
    current.deinterlaceState = m_deinterlaceState;
    current.equalizerEnabled = m_equalizerEnabled;
    current.equalizerPreset = m_equalizerPreset;
    current.equalizerPreamp = m_equalizerPreamp;
    current.equalizerBands = m_equalizerBands;
    return current;
}

QStringList Player::deinterlaceMediaOptions() const
{
    // An empty mode is spelled out as auto, so the option always has a value: state 1 without a
    // mode gives ":deinterlace=1" and ":deinterlace-mode=auto".
    return {QStringLiteral(":deinterlace=%1").arg(m_deinterlaceState),
            QStringLiteral(":deinterlace-mode=%1")
                .arg(m_deinterlaceMode.isEmpty() ? QStringLiteral("auto") : m_deinterlaceMode)};
}

void Player::applyMediaSettingsToEngine()
{
    if (!m_surface)
        return;
    m_surface->setRate(playbackRate());
    m_surface->setAspectRatio(m_aspectRatio);
    m_surface->setVideoAdjustEnabled(m_videoAdjustEnabled);
    // An option with no stored value is sent as 1.0 instead of being skipped, so a value from
    // earlier settings does not linger in the engine.
    for (const int option : {2, 1, 4, 5})
        m_surface->setVideoAdjust(option, m_videoAdjust.value(option, 1.0));
    m_surface->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    applyEqualizerToEngine();
    // The curve of a preset above 0 comes from the engine, so it is read back into the members
    // after it has been applied. Preset 0 and hand-made curves need no reading back.
    if (m_equalizerEnabled && m_equalizerPreset > 0)
        syncEqualizerFromEngine();
}

void Player::syncEqualizerFromEngine()
{
    if (!m_surface)
        return;
    // No bands means there is nothing to read. Returning before the list is cleared keeps the
    // stored curve.
    const int bands = int(m_surface->equalizerBandFrequencies().size());
    if (bands < 1)
        return;
    m_equalizerPreamp = m_surface->equalizerPreamp();
    m_equalizerBands.clear();
    for (int i = 0; i < bands; ++i)
        m_equalizerBands.append(m_surface->equalizerBandAmp(i));
}

// Choosing a preset also switches the equalizer on, even if it was off.
void Player::onEqualizerPresetSelected(int index)
{
    if (!m_overlays->videoSettingsCard())
        return;
    m_equalizerPreset = index;
    m_equalizerEnabled = true;
    if (index != 0) {
        // Applying has to come before reading back; in the other order the card would show the
        // curve of the former preset.
        applyEqualizerToEngine();
        if (m_surface && !m_surface->equalizerBandFrequencies().isEmpty())
            syncEqualizerFromEngine();
    } else {
        // Preset 0 is the flat curve, so it is written here instead of being read back. Ten engine
        // bands give ten zeros; without a surface the stored number of bands is kept.
        m_equalizerPreamp = 0.0f;
        const qsizetype count = m_surface ? m_surface->equalizerBandFrequencies().size() : m_equalizerBands.size();
        m_equalizerBands = QList<float>(count, 0.0f);
        applyEqualizerToEngine();
    }
    m_overlays->videoSettingsCard()->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_overlays->videoSettingsCard()->setEqualizerPreset(m_equalizerPreset);
    m_overlays->videoSettingsCard()->setEqualizerEnabled(m_equalizerEnabled);
}

void Player::onSettingsClicked()
{
    if (!m_overlays->videoSettingsCard())
        return;
    if (m_overlays->videoSettingsCard()->isVisible()) {
        m_overlays->videoSettingsCard()->dismiss();
        return;
    }
    closeOverlaysExcept(m_overlays->videoSettingsCard());
    // Filled before it is shown, because a scope change refreshes only a visible card and a hidden
    // one may still hold the values of another scope.
    syncVideoSettingsOverlay();
    m_overlays->place(m_overlays->videoSettingsCard());
    m_overlays->videoSettingsCard()->show();
    m_overlays->videoSettingsCard()->raise();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings overlay shown");
    hideChrome();
}

void Player::syncVideoSettingsOverlay()
{
    if (!m_overlays->videoSettingsCard())
        return;
    m_overlays->videoSettingsCard()->setAspectRatio(m_aspectRatio);
    m_overlays->videoSettingsCard()->setVideoAdjust(m_videoAdjust);
    m_overlays->videoSettingsCard()->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    refreshEqualizerPanel();
}

void Player::refreshEqualizerPanel()
{
    if (!m_overlays->videoSettingsCard())
        return;
    QStringList names;
    QList<int> frequencies;
    if (m_surface) {
        // The query is prepared before names and bands are asked for. Without a surface both lists
        // stay empty and the card is given empty lists.
        m_surface->prepareEqualizerQuery();
        names = m_surface->equalizerPresetNames();
        frequencies = m_surface->equalizerBandFrequencies();
        // Entry 0 is the flat preset of onEqualizerPresetSelected and gets a translated name. The
        // check is needed because indexing an empty list is out of range.
        if (!names.isEmpty())
            names[0] = tr("Default");
    }
    // Names and bands go first, so that the band values and the selected index refer to entries
    // the card already has.
    m_overlays->videoSettingsCard()->setEqualizerPresets(names);
    m_overlays->videoSettingsCard()->setEqualizerBands(frequencies);
    m_overlays->videoSettingsCard()->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_overlays->videoSettingsCard()->setEqualizerPreset(m_equalizerPreset);
}

void Player::onSaveMediaSettings()
{
    // Without a scope there is nothing to store the settings under, so edits stay in the live
    // members and no hint is shown.
    if (m_settingsScope.isEmpty())
        return;
    saveMediaSettings(m_settingsScope, currentMediaSettings());
    m_overlays->videoSettingsCard()->showAppliedHint();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings saved scope=\"%1\"").arg(m_settingsScope);
}

void Player::onRestoreMediaDefaults()
{
    const MediaSettings defaults;
    setLiveMediaSettings(defaults);
    // The card is synced after the engine, because applying can read band values back and the card
    // should show the result.
    applyMediaSettingsToEngine();
    syncVideoSettingsOverlay();
    // With a scope the defaults overwrite the stored values, so the reset survives the next load.
    // Without one it affects the live settings alone.
    if (!m_settingsScope.isEmpty()) {
        saveMediaSettings(m_settingsScope, defaults);
        m_overlays->videoSettingsCard()->showAppliedHint();
    }
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("media settings restored to defaults scope=\"%1\"").arg(m_settingsScope);
}

} // namespace player
