/*
 * Turns player events into requests for another episode, sent out as episodeSelected; nothing here
 * loads the episode itself. The season list and the current episode are kept by the host's episode
 * picker, so questions about neighbours go there, and without a picker these methods do nothing.
 * connectCards has to run first because it fetches that pointer, and prepareForPlay at each new
 * play because it rearms the automatic advance and rereads its settings.
 */
#include "player/ui/cards/episodecards.h"

#include <QSettings>

#include "logger/logger.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/playeroverlayhost.h"

namespace player {

namespace {

constexpr int kAutoNextMinDurationSec = 120;

} // namespace

EpisodeCards::EpisodeCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, QObject *parent)
    : CardFamily(host, frame, playback, nullptr, parent)
{
}

void EpisodeCards::connectCards()
{
    // Call this once: the connections are not unique, so a second call would emit every picked id
    // twice.
    m_episodePicker = m_host->episodePicker();
    if (!m_episodePicker)
        return;
    connect(m_episodePicker, &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
        emit episodeSelected(id);
    });
    connect(m_episodePicker, &EpisodePickerOverlay::closed, this, &EpisodeCards::onEpisodePickerClosed);
}

void EpisodeCards::prepareForPlay()
{
    m_autoAdvanced = false;
    QSettings settings;
    m_autoPlayNextEpisode = settings.value(QLatin1String(playerkeys::kAutoPlayNextEpisode), false).toBool();
    // The lead stays within 1 to 10 seconds whatever is stored: 45 becomes 10, and text that is no
    // number reads as 0 and becomes 1.
    m_autoNextLeadSec = qBound(1, settings.value(QLatin1String(playerkeys::kAutoNextLeadSecs), 1).toInt(), 10);
}

void EpisodeCards::setEpisodes(const QList<EpisodeSeason> &seasons)
{
    bool available = false;
    for (const EpisodeSeason &season : seasons)
        available = available || !season.episodes.isEmpty();
    m_episodesAvailable = available;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                              .arg(seasons.size())
                                              .arg(QLatin1String(available ? "true" : "false"));
    if (m_episodePicker) {
        // One season with episodes is enough to pass on the whole list, empty seasons included.
        // When none has any, the picker gets an empty list and is closed.
        m_episodePicker->setSeasons(available ? seasons : QList<EpisodeSeason>());
        if (!available)
            m_episodePicker->dismiss();
    }
}

void EpisodeCards::setCurrentEpisode(int episodeId)
{
    if (m_episodePicker)
        m_episodePicker->setCurrentEpisode(episodeId);
}

std::optional<EpisodeEntry> EpisodeCards::adjacentEpisode(int offset) const
{
    if (!m_episodePicker)
        return std::nullopt;
    return m_episodePicker->adjacentEpisode(offset);
}

void EpisodeCards::stepEpisode(int direction)
{
    if (!m_episodePicker)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(direction);
    // The picker answers 0 when there is no neighbour, as before the first episode of a season.
    if (id <= 0)
        return;
    qCInfo(logger::lcPlayer).noquote()
        << (direction < 0 ? QStringLiteral("previous episode id=%1") : QStringLiteral("next episode id=%1")).arg(id);
    emit episodeSelected(id);
}

bool EpisodeCards::episodePickerOffered() const
{
    return m_episodePicker && m_episodePicker->seasonCount() > 0;
}

bool EpisodeCards::episodePickerOpen() const
{
    return m_episodePicker && m_episodePicker->isOpen();
}

void EpisodeCards::hideEpisodePicker()
{
    if (m_episodePicker)
        m_episodePicker->hide();
}

void EpisodeCards::toggleEpisodePicker()
{
    if (!episodePickerOffered())
        return;
    if (m_episodePicker->isOpen()) {
        m_episodePicker->dismiss();
        return;
    }
    m_host->closeCardsExcept(m_episodePicker);
    m_episodePicker->open();
    m_frame->hideChrome();
}

void EpisodeCards::onEpisodePickerClosed()
{
    // The chrome stays hidden if playback is over or another card has taken this one's place.
    if (m_playback->isInactive() || m_frame->anyOverlayOrResumeOpen())
        return;
    m_frame->showChrome();
    m_frame->restartChromeHideTimer();
}

void EpisodeCards::acceptAutoNext()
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

void EpisodeCards::maybeAutoAdvance()
{
    const double duration = m_playback->durationSecs();
    if (!m_autoPlayNextEpisode || m_autoAdvanced || m_playback->state() != PlaybackController::State::Playing
        || !m_episodePicker || !m_episodesAvailable || duration <= kAutoNextMinDurationSec)
        return;
    const double remaining = duration - m_playback->positionSecs();
    // With a duration of 1500 s and a lead of 10 s, position 1485 leaves 15 s and waits, while
    // 1491 leaves 9 s and advances.
    if (remaining <= 0 || remaining > m_autoNextLeadSec)
        return;
    const int id = m_episodePicker->adjacentEpisodeId(+1);
    if (id <= 0)
        return;
    // Set only once a next episode is found, and before the signal, so later calls within the same
    // lead cannot request it again.
    m_autoAdvanced = true;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("auto-advance to next episode id=%1 lead=%2s").arg(id).arg(m_autoNextLeadSec);
    emit episodeSelected(id);
}

} // namespace player
