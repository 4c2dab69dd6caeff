// The player's cards and plain overlays (one card at a time), the track
// lists and statistics, the action menu, the episode controls with the
// automatic next episode, and the live video settings of the scope.

#include "player/ui/player.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/mediasettings.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/castoverlay.h"
#include "player/ui/episodepickeroverlay.h"
#include "player/ui/episoderow.h"
#include "player/ui/player_p.h"
#include "player/ui/playeractionmenu.h"
#include "player/ui/playerendedoverlay.h"
#include "player/ui/playeridlelogo.h"
#include "player/ui/playernoticeoverlay.h"
#include "player/ui/playerposteroverlay.h"
#include "player/ui/playertrackoverlay.h"
#include "player/ui/trackrow.h"
#include "player/ui/resumeoverlay.h"
#include "player/ui/streaminfooverlay.h"
#include "player/ui/videosettingsoverlay.h"
#include "player/ui/videosurface.h"
#include "xui/animations.h"

namespace player {

namespace {

constexpr int kAutoNextMinDurationSec = 120;
constexpr int kAutoNextPromptSec = 60;
constexpr int kRowButtonTextWidth = 150;

QSize insetArea(const QWidget *player, int inset)
{
    return QSize(player->width() - 2 * inset, player->height() - 2 * inset);
}

} // namespace

// ---- One card at a time ---------------------------------------------------------------

void Player::closeOverlaysExcept(QWidget *keep)
{
    for (OverlayCard *card :
         {static_cast<OverlayCard *>(m_trackOverlay), static_cast<OverlayCard *>(m_streamInfoOverlay),
          static_cast<OverlayCard *>(m_castOverlay), static_cast<OverlayCard *>(m_videoSettingsOverlay),
          static_cast<OverlayCard *>(m_episodePicker)}) {
        if (card && card != keep)
            card->dismiss();
    }
    if (m_resumeOverlay && m_resumeOverlay != keep)
        m_resumeOverlay->hide();
    if (m_noticeOverlay && m_noticeOverlay != keep)
        m_noticeOverlay->clearNotice();
    if (m_endedOverlay && m_endedOverlay != keep)
        m_endedOverlay->hide();
    if (m_actionMenu && m_actionMenu != keep)
        m_actionMenu->dismiss();
    emit auxiliaryOverlaysShouldClose();
}

void Player::closeOverlays()
{
    closeOverlaysExcept(nullptr);
}

// ---- Poster, idle logo, notice, ended ---------------------------------------------------

void Player::setPosterImage(const QImage &image)
{
    if (!m_posterOverlay)
        return;
    m_posterOverlay->setBusy(false);
    m_posterOverlay->setPoster(image);
    if (state() == PlaybackState::Idle) {
        m_posterOverlay->show();
        hideChrome();
    }
    layoutOverlays();
    updateIdleLogo();
}

void Player::hidePoster()
{
    if (m_posterOverlay)
        m_posterOverlay->hide();
    updateIdleLogo();
}

void Player::updateIdleLogo()
{
    if (!m_idleLogo)
        return;
    const bool idleState =
        state() == PlaybackState::Idle || state() == PlaybackState::Stopped || state() == PlaybackState::Ended;
    // Whether the poster is shown, not whether it is on screen now: a poster
    // set while the player sits on a hidden page must keep the logo away too.
    const bool wanted = m_config.showIdleLogo && idleState && castingDevice().isEmpty()
                        && !(m_posterOverlay && !m_posterOverlay->isHidden());
    if (wanted) {
        m_idleLogo->show();
        layoutOverlays();
    } else {
        m_idleLogo->hide();
    }
}

void Player::showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor)
{
    if (!m_noticeOverlay)
        return;
    m_noticeOverlay->showNotice(iconPath, title, message, iconColor);
    layoutOverlays();
    hideChrome();
}

void Player::setEndedOverlaySuppressed(bool suppressed)
{
    if (suppressed == m_endedOverlaySuppressed)
        return;
    m_endedOverlaySuppressed = suppressed;
    updateEndedOverlay();
}

void Player::updateEndedOverlay()
{
    if (!m_endedOverlay)
        return;
    const bool wanted = state() == PlaybackState::Ended && !isLivePresentation() && !m_endedOverlaySuppressed
                        && !m_endedOverlayDismissed && m_presentationMode != 0;
    if (wanted) {
        if (m_endedOverlay->isVisible())
            return;
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("vod/series ended, showing replay overlay");
        closeOverlaysExcept(m_endedOverlay);
        m_endedOverlay->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
        centerOverlay(m_endedOverlay);
        m_endedOverlay->show();
        m_endedOverlay->raise();
        hideChrome();
    } else if (m_endedOverlay->isVisible()) {
        m_endedOverlay->hide();
    }
}

void Player::onEndedReplay()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("replay requested from ended overlay");
    m_endedOverlay->hide();
    emit restartRequested();
}

void Player::onEndedDismissed()
{
    m_endedOverlayDismissed = true;
    if (m_presentationMode != 0) {
        showChrome();
        restartChromeHideTimer();
    }
}

// ---- Tracks and statistics -----------------------------------------------------------

void Player::onAudioTracksChanged(const QList<AudioTrack> &tracks)
{
    if (m_controlBar)
        m_controlBar->setAudioTracksAvailable(!tracks.isEmpty());
    if (m_trackOverlay)
        m_trackOverlay->setAudioTracks(tracks);
}

void Player::onSubtitleTracksChanged(const QList<SubtitleTrack> &tracks)
{
    if (m_controlBar)
        m_controlBar->setSubtitlesAvailable(!tracks.isEmpty());
    if (m_trackOverlay)
        m_trackOverlay->setSubtitleTracks(tracks);
}

void Player::onAudioTracksClicked()
{
    if (!m_trackOverlay || m_playback->audioTracks().isEmpty())
        return;
    closeOverlaysExcept(m_trackOverlay);
    m_trackOverlay->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
    centerOverlay(m_trackOverlay);
    m_trackOverlay->open(0);
    hideChrome();
}

void Player::onSubtitleTracksClicked()
{
    if (!m_trackOverlay || m_playback->subtitleTracks().isEmpty())
        return;
    closeOverlaysExcept(m_trackOverlay);
    m_trackOverlay->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
    centerOverlay(m_trackOverlay);
    m_trackOverlay->open(1);
    hideChrome();
}

void Player::onTrackDetailsChanged(const StreamTracks &tracks)
{
    if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible())
        m_streamInfoOverlay->setTrackDetails(tracks);
}

float Player::cardBufferingPercent() const
{
    return state() == PlaybackState::Buffering ? m_playback->bufferingPercent() : 100.0f;
}

void Player::onStatsChanged(const StatsSnapshot &stats)
{
    if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible()) {
        m_streamInfoOverlay->setStats(stats);
        m_streamInfoOverlay->setBufferingPercent(cardBufferingPercent());
    }
}

void Player::onInfoClicked()
{
    if (!m_streamInfoOverlay)
        return;
    if (m_streamInfoOverlay->isVisible()) {
        m_streamInfoOverlay->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("stream info shown");
    closeOverlaysExcept(m_streamInfoOverlay);
    if (!isShutDown() && m_surface)
        m_surface->refreshStreamStats();
    m_streamInfoOverlay->setTrackDetails(m_playback->trackDetails());
    m_streamInfoOverlay->setStats(m_playback->lastStats());
    m_streamInfoOverlay->setBufferingPercent(cardBufferingPercent());
    const int shownState = int(state());
    m_streamInfoOverlay->setPlaybackState(shownState >= 1 && shownState <= 7 ? shownState : 0);
    m_streamInfoOverlay->open();
    m_streamInfoOverlay->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
    centerOverlay(m_streamInfoOverlay);
    hideChrome();
}

void Player::onStreamInfoStateChanged(PlaybackState state)
{
    if (!m_streamInfoOverlay || !m_streamInfoOverlay->isVisible())
        return;
    const int value = int(state);
    if (value >= 1 && value <= 7) {
        m_streamInfoOverlay->setPlaybackState(value);
        m_streamInfoOverlay->setBufferingPercent(cardBufferingPercent());
    } else {
        m_streamInfoOverlay->setPlaybackState(0);
        m_streamInfoOverlay->setBufferingPercent(100.0f);
    }
}

// ---- Action menu ---------------------------------------------------------------------

void Player::openActionMenu()
{
    if (!m_actionMenu || isInactive() || m_presentationMode == 0)
        return;
    closeOverlaysExcept(m_actionMenu);
    m_actionMenu->setPlaybackRate(playbackRate());
    m_actionMenu->setPlaybackSpeedEnabled(m_playback->finitePresentation());
    m_actionMenu->setTrackDelayEnabled(true);
    TrackDelayStore *store = TrackDelayStore::instance();
    m_actionMenu->setTrackDelays(store->audioDelayMs(currentContext().url),
                                 store->subtitleDelayMs(currentContext().url));
    m_actionMenu->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
    centerOverlay(m_actionMenu);
    m_actionMenu->open();
}

void Player::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    m_returnToActionMenu = false;
    QTimer::singleShot(0, this, &Player::openActionMenu);
}

void Player::onRateSelected(float rate)
{
    m_playback->setPlaybackRate(rate);
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("playback rate %1x").arg(QString::number(double(rate), 'g', 6));
}

// ---- Episodes ---------------------------------------------------------------------------

void Player::setEpisodePlaylist(const QList<EpisodeSeason> &seasons)
{
    bool available = false;
    for (const EpisodeSeason &season : seasons)
        available = available || !season.episodes.isEmpty();
    m_episodesAvailable = available;
    if (m_controlBar)
        m_controlBar->setEpisodeListAvailable(available);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                              .arg(seasons.size())
                                              .arg(QLatin1String(available ? "true" : "false"));
    if (m_episodePicker) {
        m_episodePicker->setSeasons(available ? seasons : QList<EpisodeSeason>());
        if (!available)
            m_episodePicker->dismiss();
    }
    if (m_playlistRow) {
        m_playlistRow->setVisible(available && m_fullscreenAppearance);
        updateEpisodeRow();
    }
    updateAutoNextPrompt();
}

void Player::setCurrentEpisode(int episodeId)
{
    if (m_episodePicker)
        m_episodePicker->setCurrentEpisode(episodeId);
    updateEpisodeRow();
    updateAutoNextPrompt();
}

void Player::updateEpisodeRow()
{
    if (!m_episodePicker)
        return;
    const std::pair<QPushButton *, int> buttons[] = {{m_previousEpisodeButton, -1}, {m_nextEpisodeButton, +1}};
    for (const auto &[button, offset] : buttons) {
        if (!button)
            continue;
        const std::optional<EpisodeEntry> episode = m_episodePicker->adjacentEpisode(offset);
        button->setVisible(episode.has_value());
        if (!episode)
            continue;
        const QString text = episode->episodeNumber > 0 ? tr("Episode %1").arg(episode->episodeNumber) : episode->title;
        button->setText(QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, kRowButtonTextWidth));
        button->setToolTip(episode->title.toHtmlEscaped());
    }
    positionPlaylistRowButtons();
}

void Player::positionPlaylistRowButtons()
{
    if (!m_playlistRow)
        return;
    const int rw = m_playlistRow->width();
    const int rh = m_playlistRow->height();
    const int off = int(0.08 * rw);
    if (m_previousEpisodeButton) {
        m_previousEpisodeButton->adjustSize();
        m_previousEpisodeButton->move(off, (rh - m_previousEpisodeButton->height()) / 2);
    }
    if (m_nextEpisodeButton) {
        m_nextEpisodeButton->adjustSize();
        m_nextEpisodeButton->move(rw - off - m_nextEpisodeButton->width(), (rh - m_nextEpisodeButton->height()) / 2);
    }
}

void Player::stepEpisode(int direction)
{
    if (!m_episodePicker)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(direction);
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote()
        << (direction < 0 ? QStringLiteral("previous episode id=%1") : QStringLiteral("next episode id=%1")).arg(id);
    emit episodeSelected(id);
}

void Player::toggleEpisodePicker()
{
    if (!m_episodePicker || m_episodePicker->seasonCount() == 0)
        return;
    if (m_episodePicker->isOpen()) {
        m_episodePicker->dismiss();
        return;
    }
    closeOverlaysExcept(m_episodePicker);
    m_episodePicker->open();
    hideChrome();
}

void Player::onEpisodePickerClosed()
{
    if (isInactive() || anyOverlayOrResumeOpen())
        return;
    showChrome();
    restartChromeHideTimer();
}

void Player::updateAutoNextPrompt()
{
    if (!m_autoNextButton)
        return;
    const double remaining = durationSecs() - positionSecs();
    const std::optional<EpisodeEntry> next =
        m_episodePicker ? m_episodePicker->adjacentEpisode(+1) : std::optional<EpisodeEntry>();
    const bool wanted = m_episodePicker && m_episodesAvailable && m_fullscreenAppearance && m_chromeOpacity <= 0.5
                        && (state() == PlaybackState::Playing || state() == PlaybackState::Paused
                            || state() == PlaybackState::Buffering)
                        && durationSecs() > kAutoNextMinDurationSec && remaining > 0 && remaining <= kAutoNextPromptSec
                        && next.has_value();
    if (wanted == m_autoNextShown)
        return;
    if (wanted) {
        m_autoNextShown = true;
        m_autoNextButton->setText(next->episodeNumber > 0 ? tr("Next episode %1").arg(next->episodeNumber)
                                                          : tr("Next episode"));
        m_autoNextButton->setToolTip(next->title.toHtmlEscaped());
        positionAutoNextButton();
        const QPoint p = m_autoNextButton->pos();
        m_autoNextButton->show();
        m_autoNextButton->raise();
        m_autoNextSlideAnimation->stop();
        m_autoNextSlideAnimation->setStartValue(p + QPoint(0, 12));
        m_autoNextSlideAnimation->setEndValue(p);
        xui::startAnimation(m_autoNextSlideAnimation);
        m_autoNextFadeAnimation->stop();
        m_autoNextFadeAnimation->setStartValue(m_autoNextEffect->opacity());
        m_autoNextFadeAnimation->setEndValue(1.0);
        xui::startAnimation(m_autoNextFadeAnimation);
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("auto-next prompt shown label=\"%1\"").arg(m_autoNextButton->text());
        return;
    }
    m_autoNextShown = false;
    m_autoNextSlideAnimation->stop();
    m_autoNextFadeAnimation->stop();
    m_autoNextFadeAnimation->setStartValue(m_autoNextEffect ? m_autoNextEffect->opacity() : 1.0);
    m_autoNextFadeAnimation->setEndValue(0.0);
    xui::startAnimation(m_autoNextFadeAnimation);
}

void Player::onAutoNextClicked()
{
    if (!m_episodePicker)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(+1);
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-next accepted id=%1").arg(id);
    m_autoNextShown = false;
    m_autoNextFadeAnimation->stop();
    m_autoNextSlideAnimation->stop();
    m_autoNextButton->hide();
    emit episodeSelected(id);
}

void Player::maybeAutoAdvance()
{
    if (!m_autoPlayNextEpisode || m_autoAdvanced || state() != PlaybackState::Playing || !m_episodePicker
        || !m_episodesAvailable || durationSecs() <= kAutoNextMinDurationSec)
        return;
    const double remaining = durationSecs() - positionSecs();
    if (remaining <= 0 || remaining > m_autoNextLeadSec)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(+1);
    if (id <= 0)
        return;
    m_autoAdvanced = true;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("auto-advance to next episode id=%1 lead=%2s").arg(id).arg(m_autoNextLeadSec);
    emit episodeSelected(id);
}

// ---- Video settings --------------------------------------------------------------------

void Player::setSettingsScope(const QString &scope)
{
    if (scope == m_settingsScope)
        return;
    m_settingsScope = scope;
    loadMediaSettings();
    if (m_videoSettingsOverlay && m_videoSettingsOverlay->isVisible())
        syncVideoSettingsOverlay();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings scope set scope=\"%1\"").arg(scope);
}

void Player::loadMediaSettings()
{
    setLiveMediaSettings(player::loadMediaSettings(m_settingsScope));
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings loaded scope=\"%1\"").arg(m_settingsScope);
}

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
    for (const int option : {2, 1, 4, 5})
        m_surface->setVideoAdjust(option, m_videoAdjust.value(option, 1.0));
    m_surface->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    applyEqualizerToEngine();
    if (m_equalizerEnabled && m_equalizerPreset > 0)
        syncEqualizerFromEngine();
}

void Player::syncEqualizerFromEngine()
{
    if (!m_surface)
        return;
    const int bands = int(m_surface->equalizerBandFrequencies().size());
    if (bands < 1)
        return;
    m_equalizerPreamp = m_surface->equalizerPreamp();
    m_equalizerBands.clear();
    for (int i = 0; i < bands; ++i)
        m_equalizerBands.append(m_surface->equalizerBandAmp(i));
}

void Player::onEqualizerPresetSelected(int index)
{
    if (!m_videoSettingsOverlay)
        return;
    m_equalizerPreset = index;
    m_equalizerEnabled = true;
    if (index != 0) {
        applyEqualizerToEngine();
        if (m_surface && !m_surface->equalizerBandFrequencies().isEmpty())
            syncEqualizerFromEngine();
    } else {
        m_equalizerPreamp = 0.0f;
        const qsizetype count = m_surface ? m_surface->equalizerBandFrequencies().size() : m_equalizerBands.size();
        m_equalizerBands = QList<float>(count, 0.0f);
        applyEqualizerToEngine();
    }
    m_videoSettingsOverlay->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_videoSettingsOverlay->setEqualizerPreset(m_equalizerPreset);
    m_videoSettingsOverlay->setEqualizerEnabled(m_equalizerEnabled);
}

void Player::onSettingsClicked()
{
    if (!m_videoSettingsOverlay)
        return;
    if (m_videoSettingsOverlay->isVisible()) {
        m_videoSettingsOverlay->dismiss();
        return;
    }
    closeOverlaysExcept(m_videoSettingsOverlay);
    syncVideoSettingsOverlay();
    m_videoSettingsOverlay->fitToSize(insetArea(this, m_fullscreenAppearance ? 0 : m_config.overlayInset));
    centerOverlay(m_videoSettingsOverlay);
    m_videoSettingsOverlay->show();
    m_videoSettingsOverlay->raise();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings overlay shown");
    hideChrome();
}

void Player::syncVideoSettingsOverlay()
{
    if (!m_videoSettingsOverlay)
        return;
    m_videoSettingsOverlay->setAspectRatio(m_aspectRatio);
    m_videoSettingsOverlay->setVideoAdjust(m_videoAdjust);
    m_videoSettingsOverlay->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    refreshEqualizerPanel();
}

void Player::refreshEqualizerPanel()
{
    if (!m_videoSettingsOverlay)
        return;
    QStringList names;
    QList<int> frequencies;
    if (m_surface) {
        m_surface->prepareEqualizerQuery();
        names = m_surface->equalizerPresetNames();
        frequencies = m_surface->equalizerBandFrequencies();
        if (!names.isEmpty())
            names[0] = tr("Default");
    }
    m_videoSettingsOverlay->setEqualizerPresets(names);
    m_videoSettingsOverlay->setEqualizerBands(frequencies);
    m_videoSettingsOverlay->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_videoSettingsOverlay->setEqualizerPreset(m_equalizerPreset);
}

void Player::onSaveMediaSettings()
{
    if (m_settingsScope.isEmpty())
        return;
    saveMediaSettings(m_settingsScope, currentMediaSettings());
    m_videoSettingsOverlay->showAppliedHint();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings saved scope=\"%1\"").arg(m_settingsScope);
}

void Player::onRestoreMediaDefaults()
{
    const MediaSettings defaults;
    setLiveMediaSettings(defaults);
    applyMediaSettingsToEngine();
    syncVideoSettingsOverlay();
    if (!m_settingsScope.isEmpty()) {
        saveMediaSettings(m_settingsScope, defaults);
        m_videoSettingsOverlay->showAppliedHint();
    }
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("media settings restored to defaults scope=\"%1\"").arg(m_settingsScope);
}

} // namespace player
