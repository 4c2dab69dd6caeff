// What the player's cards do once the host follows a playback: they open one
// at a time, fill themselves from the playback record and carry out their
// buttons; the poster, the idle logo, the notice, the ended card and the
// episode list with the automatic next episode.

#include "player/ui/cards/playeroverlayhost.h"

#include <QCoreApplication>
#include <QImage>
#include <QSettings>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/enginekeys.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/castoverlay.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/playerposteroverlay.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/playpauseflash.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackrow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

using State = PlaybackController::State;

constexpr int kAutoNextMinDurationSec = 120;

} // namespace

void PlayerOverlayHost::attach(PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface)
{
    m_frame = frame;
    m_playback = playback;
    m_surface = surface;
}

int PlayerOverlayHost::playbackState() const
{
    return int(m_playback->state());
}

void PlayerOverlayHost::connectCards()
{
    connect(m_poster, &PlayerPosterOverlay::playClicked, this, &PlayerOverlayHost::playRequested);

    connect(m_actionMenu, &PlayerActionMenu::statsRequested, this, [this] { toggleStreamInfo(true); });
    connect(m_actionMenu, &PlayerActionMenu::settingsRequested, this, [this] { toggleVideoSettings(true); });
    connect(m_actionMenu, &PlayerActionMenu::rateSelected, this, &PlayerOverlayHost::onRateSelected);
    connect(m_actionMenu, &PlayerActionMenu::audioDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setAudioDelayMs(m_playback->context().url, ms); });
    connect(m_actionMenu, &PlayerActionMenu::subtitleDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setSubtitleDelayMs(m_playback->context().url, ms); });

    connect(m_tracks, &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
        if (!m_playback->isShutDown() && m_surface)
            m_surface->setAudioTrack(id);
    });
    connect(m_tracks, &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
        if (!m_playback->isShutDown() && m_surface)
            m_surface->setSubtitleTrack(id);
    });
    connectVideoSettings();

    if (m_cast) {
        connect(m_cast, &CastOverlay::deviceSelected, m_playback, &PlaybackController::castTo);
        connect(m_cast, &CastOverlay::disconnectRequested, m_playback, &PlaybackController::stopCasting);
    }
    connect(m_resume, &ResumeOverlay::continueRequested, this, &PlayerOverlayHost::onResumeContinue);
    connect(m_resume, &ResumeOverlay::dismissed, this, &PlayerOverlayHost::onResumeDismissed);
    if (m_ended) {
        connect(m_ended, &PlayerEndedOverlay::replayRequested, this, &PlayerOverlayHost::onEndedReplay);
        connect(m_ended, &PlayerEndedOverlay::dismissed, this, &PlayerOverlayHost::onEndedDismissed);
    }
    if (m_episodePicker) {
        connect(m_episodePicker, &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
            emit episodeSelected(id);
        });
        connect(m_episodePicker, &EpisodePickerOverlay::closed, this, &PlayerOverlayHost::onEpisodePickerClosed);
    }
}

// ---- One card at a time -------------------------------------------------------------------

void PlayerOverlayHost::closeCardsExcept(QWidget *keep)
{
    closeAllExcept(keep);
    emit auxiliaryOverlaysShouldClose();
}

void PlayerOverlayHost::prepareForPlay(const QString &url, const QString &title)
{
    if (m_notice)
        m_notice->clearNotice();
    if (m_poster)
        m_poster->setBusy(true);
    if (m_ended)
        m_ended->hide();

    m_endedDismissed = false;
    m_autoAdvanced = false;

    QSettings settings;
    m_autoPlayNextEpisode = settings.value(QLatin1String(playerkeys::kAutoPlayNextEpisode), false).toBool();
    m_autoNextLeadSec = qBound(1, settings.value(QLatin1String(playerkeys::kAutoNextLeadSecs), 1).toInt(), 10);

    if (m_streamInfo) {
        const int kind = m_playback->context().kind;
        m_streamInfo->setStream(kind >= 1 && kind <= 3 ? kind : 0, title, url);
    }
}

void PlayerOverlayHost::forgetTracks()
{
    if (m_tracks) {
        m_tracks->setAudioTracks({});
        m_tracks->setSubtitleTracks({});
        m_tracks->dismiss();
    }
}

void PlayerOverlayHost::clearStreamDetails()
{
    if (m_streamInfo)
        m_streamInfo->clearDetails();
}

void PlayerOverlayHost::stopSpinner()
{
    if (m_spinner)
        m_spinner->stopSpinner();
}

void PlayerOverlayHost::hideSpinner()
{
    if (m_spinner)
        m_spinner->hide();
}

void PlayerOverlayHost::stopSpinnerDelay()
{
    if (m_spinnerDelay)
        m_spinnerDelay->stop();
}

// ---- Poster, idle logo, notice, ended, error ----------------------------------------------

bool PlayerOverlayHost::posterShown() const
{
    return m_poster && m_poster->isVisible();
}

void PlayerOverlayHost::hideEndedCard()
{
    if (m_ended)
        m_ended->hide();
}

void PlayerOverlayHost::setPosterImage(const QImage &image)
{
    if (!m_poster)
        return;
    m_poster->setBusy(false);
    m_poster->setPoster(image);
    if (m_playback->state() == State::Idle) {
        m_poster->show();
        m_frame->hideChrome();
    }
    m_frame->layoutOverlays();
    updateIdleLogo();
}

void PlayerOverlayHost::hidePoster()
{
    if (m_poster)
        m_poster->hide();
    updateIdleLogo();
}

void PlayerOverlayHost::updateIdleLogo()
{
    const State state = m_playback->state();
    const bool idle = state == State::Idle || state == State::Stopped || state == State::Ended;
    if (updateIdleLogo(idle, !m_playback->castingDevice().isEmpty()))
        m_frame->layoutOverlays();
}

void PlayerOverlayHost::showNotice(const QString &iconPath, const QString &title, const QString &message,
                                   const QColor &iconColor)
{
    if (!m_notice)
        return;
    m_notice->showNotice(iconPath, title, message, iconColor);
    m_frame->layoutOverlays();
    m_frame->hideChrome();
}

void PlayerOverlayHost::setEndedSuppressed(bool suppressed)
{
    if (suppressed == m_endedSuppressed)
        return;
    m_endedSuppressed = suppressed;
    updateEndedCard();
}

void PlayerOverlayHost::updateEndedCard()
{
    if (!m_ended)
        return;
    const bool wanted = m_playback->state() == State::Ended && !m_playback->isLivePresentation() && !m_endedSuppressed
                        && !m_endedDismissed && m_frame->presentationMode() != 0;
    if (wanted && !m_ended->isVisible()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("vod/series ended, showing replay overlay");
        showEndedCard(true);
        emit auxiliaryOverlaysShouldClose();
        m_frame->hideChrome();
    } else if (!wanted) {
        showEndedCard(false);
    }
}

void PlayerOverlayHost::onEndedReplay()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("replay requested from ended overlay");
    m_ended->hide();
    emit restartRequested();
}

void PlayerOverlayHost::onEndedDismissed()
{
    m_endedDismissed = true;
    if (m_frame->presentationMode() != 0) {
        m_frame->showChrome();
        m_frame->restartChromeHideTimer();
    }
}

// The texts keep the player's translation context: the catalogs know them there.
void PlayerOverlayHost::refreshErrorCard()
{
    if (!m_error)
        return;
    switch (m_playback->errorKind()) {
    case PlaybackController::EngineError:
        m_error->showError(QCoreApplication::translate("player::Player", "Could not play stream"),
                           m_playback->errorDetail());
        break;
    case PlaybackController::StartTimeout:
        m_error->showError(QCoreApplication::translate("player::Player", "Stream did not start"),
                           QCoreApplication::translate("player::Player", "Timed out waiting for the stream"));
        break;
    case PlaybackController::LiveSourceClosed:
        m_error->showError(QCoreApplication::translate("player::Player", "Could not play stream"),
                           QCoreApplication::translate("player::Player", "The live source closed the connection."));
        break;
    default: break;
    }
}

void PlayerOverlayHost::clearError()
{
    if (m_error)
        m_error->clearError();
}

// ---- Tracks and statistics ------------------------------------------------------------------

void PlayerOverlayHost::setAudioTracks(const QList<AudioTrack> &tracks)
{
    if (m_tracks)
        m_tracks->setAudioTracks(tracks);
}

void PlayerOverlayHost::setSubtitleTracks(const QList<SubtitleTrack> &tracks)
{
    if (m_tracks)
        m_tracks->setSubtitleTracks(tracks);
}

void PlayerOverlayHost::openTrackCard(int tab)
{
    const bool none = tab == 0 ? m_playback->audioTracks().isEmpty() : m_playback->subtitleTracks().isEmpty();
    if (!m_tracks || none)
        return;
    closeCardsExcept(m_tracks);
    place(m_tracks);
    m_tracks->open(tab);
    m_frame->hideChrome();
}

void PlayerOverlayHost::setTrackDetails(const StreamTracks &tracks)
{
    if (m_streamInfo && m_streamInfo->isVisible())
        m_streamInfo->setTrackDetails(tracks);
}

float PlayerOverlayHost::cardBufferingPercent() const
{
    return m_playback->state() == State::Buffering ? m_playback->bufferingPercent() : 100.0f;
}

void PlayerOverlayHost::setStats(const StatsSnapshot &stats)
{
    if (m_streamInfo && m_streamInfo->isVisible()) {
        m_streamInfo->setStats(stats);
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
    }
}

void PlayerOverlayHost::refreshBufferingPercent()
{
    if (m_streamInfo && m_streamInfo->isVisible())
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
}

void PlayerOverlayHost::toggleStreamInfo(bool fromMenu)
{
    m_returnToActionMenu = fromMenu;
    if (!m_streamInfo)
        return;
    if (m_streamInfo->isVisible()) {
        m_streamInfo->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("stream info shown");
    closeCardsExcept(m_streamInfo);
    if (!m_playback->isShutDown() && m_surface)
        m_surface->refreshStreamStats();
    m_streamInfo->setTrackDetails(m_playback->trackDetails());
    m_streamInfo->setStats(m_playback->lastStats());
    m_streamInfo->setBufferingPercent(cardBufferingPercent());
    const int shownState = playbackState();
    m_streamInfo->setPlaybackState(shownState >= 1 && shownState <= 7 ? shownState : 0);
    m_streamInfo->open();
    place(m_streamInfo);
    m_frame->hideChrome();
}

void PlayerOverlayHost::followState(int state)
{
    if (!m_streamInfo || !m_streamInfo->isVisible())
        return;
    if (state >= 1 && state <= 7) {
        m_streamInfo->setPlaybackState(state);
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
    } else {
        m_streamInfo->setPlaybackState(0);
        m_streamInfo->setBufferingPercent(100.0f);
    }
}

// ---- Action menu ------------------------------------------------------------------------------

void PlayerOverlayHost::openActionMenu()
{
    if (!m_actionMenu || m_playback->isInactive() || m_frame->presentationMode() == 0)
        return;
    closeCardsExcept(m_actionMenu);
    m_actionMenu->setPlaybackRate(m_playback->playbackRate());
    m_actionMenu->setPlaybackSpeedEnabled(m_playback->finitePresentation());
    m_actionMenu->setTrackDelayEnabled(true);
    TrackDelayStore *store = TrackDelayStore::instance();
    const QString url = m_playback->context().url;
    m_actionMenu->setTrackDelays(store->audioDelayMs(url), store->subtitleDelayMs(url));
    place(m_actionMenu);
    m_actionMenu->open();
}

void PlayerOverlayHost::toggleActionMenu()
{
    if (m_actionMenu && m_actionMenu->isVisible()) {
        m_actionMenu->dismiss();
        return;
    }
    m_returnToActionMenu = false;
    openActionMenu();
}

void PlayerOverlayHost::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    m_returnToActionMenu = false;
    QTimer::singleShot(0, this, &PlayerOverlayHost::openActionMenu);
}

void PlayerOverlayHost::onRateSelected(float rate)
{
    m_playback->setPlaybackRate(rate);
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("playback rate %1x").arg(QString::number(double(rate), 'g', 6));
}

void PlayerOverlayHost::resetPlaybackRate()
{
    if (m_actionMenu)
        m_actionMenu->setPlaybackRate(1.0f);
}

void PlayerOverlayHost::setPlaybackSpeedEnabled(bool on)
{
    if (m_actionMenu)
        m_actionMenu->setPlaybackSpeedEnabled(on);
}

void PlayerOverlayHost::setTrackDelayEnabled(bool on)
{
    if (m_actionMenu)
        m_actionMenu->setTrackDelayEnabled(on);
}

// ---- Casting -----------------------------------------------------------------------------------

void PlayerOverlayHost::showCastNotice(const QString &title, const QString &message)
{
    showNotice(QStringLiteral(":/icons/cast.svg"), title, message,
               theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
}

void PlayerOverlayHost::openCastCard()
{
    QSettings settings;
    if (!m_surface->supportsCasting()) {
        if (settings.value(QLatin1String(playerkeys::kUseVlc4), false).toBool())
            showCastNotice(QCoreApplication::translate("player::Player", "Casting unavailable"),
                           QCoreApplication::translate(
                               "player::Player",
                               "Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. "
                               "This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support "
                               "will return with its stable release."));
        else
            showCastNotice(QCoreApplication::translate("player::Player", "Casting unavailable"),
                           QCoreApplication::translate(
                               "player::Player",
                               "Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in "
                               "Settings to cast."));
        return;
    }
    if (!settings.value(keys::kCastEnabled, false).toBool()) {
        showCastNotice(
            QCoreApplication::translate("player::Player", "Casting is off"),
            QCoreApplication::translate("player::Player", "Turn on Chromecast in Settings, then restart the app."));
        return;
    }
    if (m_playback->isInactive()) {
        showCastNotice(QCoreApplication::translate("player::Player", "Start playback first"),
                       QCoreApplication::translate(
                           "player::Player", "Casting sends what you're watching to your TV. Open a channel or video "
                                             "first, then cast it. Devices on your network are discovered once "
                                             "playback starts."));
        return;
    }
    if (!m_cast)
        return;
    if (m_cast->isVisible()) {
        m_cast->dismiss();
        return;
    }
    closeCardsExcept(m_cast);
    m_cast->setDevices(m_playback->rendererNames());
    m_cast->setActiveDevice(m_playback->castingDevice());
    place(m_cast);
    m_cast->open();
    m_frame->hideChrome();
}

void PlayerOverlayHost::setRenderers(const QStringList &deviceNames)
{
    if (m_cast && m_cast->isVisible())
        m_cast->setDevices(deviceNames);
}

void PlayerOverlayHost::setCastingDevice(const QString &deviceName)
{
    if (m_cast)
        m_cast->setActiveDevice(deviceName);
}

void PlayerOverlayHost::updateCastStatusText()
{
    const QString device = m_playback->castingDevice();
    if (!device.isEmpty())
        setCastStatusText(QCoreApplication::translate("player::Player", "Casting to %1").arg(device));
}

// ---- Resume and the play/pause flash ------------------------------------------------------------

void PlayerOverlayHost::offerResume()
{
    if (!m_playback->resumeOfferPending() || !m_resume)
        return;
    m_playback->takeResumeOffer();
    if (m_episodePicker && m_episodePicker->isOpen()) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume prompt skipped while episode picker open");
        return;
    }
    const double position = m_playback->context().resumePositionSec;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("resume offering position seconds=%1").arg(QString::number(position, 'g', 15));
    closeCardsExcept(m_resume);
    place(m_resume);
    m_resume->offer(position, m_playback->durationSecs());
    updateSpinner();
    m_frame->showChrome();
}

void PlayerOverlayHost::onResumeContinue()
{
    double target = m_playback->context().resumePositionSec;
    const double duration = m_playback->durationSecs();
    if (duration > 1.0)
        target = std::min(target, duration - 1.0);
    if (target > 0)
        m_playback->seekOrDefer(target);
    m_resume->dismiss();
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void PlayerOverlayHost::onResumeDismissed()
{
    if (!m_playback->isInactive())
        emit resumeDeclined();
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void PlayerOverlayHost::hideResume()
{
    if (m_resume)
        m_resume->hide();
}

void PlayerOverlayHost::dismissResume()
{
    if (m_resume && m_resume->isVisible())
        m_resume->dismiss();
}

void PlayerOverlayHost::setResumeDuration(double seconds)
{
    if (m_resume && m_resume->isVisible())
        m_resume->setDuration(seconds);
}

void PlayerOverlayHost::flashPlayPause(bool playing, bool fullscreen)
{
    if (!m_flash)
        return;
    m_flash->setFullscreenAppearance(fullscreen);
    center(m_flash);
    m_flash->flash(playing);
}

// ---- Episodes ------------------------------------------------------------------------------------

void PlayerOverlayHost::setEpisodes(const QList<EpisodeSeason> &seasons)
{
    bool available = false;
    for (const EpisodeSeason &season : seasons)
        available = available || !season.episodes.isEmpty();
    m_episodesAvailable = available;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                              .arg(seasons.size())
                                              .arg(QLatin1String(available ? "true" : "false"));
    if (m_episodePicker) {
        m_episodePicker->setSeasons(available ? seasons : QList<EpisodeSeason>());
        if (!available)
            m_episodePicker->dismiss();
    }
}

void PlayerOverlayHost::setCurrentEpisode(int episodeId)
{
    if (m_episodePicker)
        m_episodePicker->setCurrentEpisode(episodeId);
}

std::optional<EpisodeEntry> PlayerOverlayHost::adjacentEpisode(int offset) const
{
    if (!m_episodePicker)
        return std::nullopt;
    return m_episodePicker->adjacentEpisode(offset);
}

void PlayerOverlayHost::stepEpisode(int direction)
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

bool PlayerOverlayHost::episodePickerOffered() const
{
    return m_episodePicker && m_episodePicker->seasonCount() > 0;
}

bool PlayerOverlayHost::episodePickerOpen() const
{
    return m_episodePicker && m_episodePicker->isOpen();
}

void PlayerOverlayHost::hideEpisodePicker()
{
    if (m_episodePicker)
        m_episodePicker->hide();
}

void PlayerOverlayHost::toggleEpisodePicker()
{
    if (!episodePickerOffered())
        return;
    if (m_episodePicker->isOpen()) {
        m_episodePicker->dismiss();
        return;
    }
    closeCardsExcept(m_episodePicker);
    m_episodePicker->open();
    m_frame->hideChrome();
}

void PlayerOverlayHost::onEpisodePickerClosed()
{
    if (m_playback->isInactive() || m_frame->anyOverlayOrResumeOpen())
        return;
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void PlayerOverlayHost::acceptAutoNext()
{
    if (!m_episodePicker)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(+1);
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-next accepted id=%1").arg(id);
    emit autoNextAccepted();
    emit episodeSelected(id);
}

void PlayerOverlayHost::maybeAutoAdvance()
{
    const double duration = m_playback->durationSecs();
    if (!m_autoPlayNextEpisode || m_autoAdvanced || m_playback->state() != State::Playing || !m_episodePicker
        || !m_episodesAvailable || duration <= kAutoNextMinDurationSec)
        return;
    const double remaining = duration - m_playback->positionSecs();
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

} // namespace player
