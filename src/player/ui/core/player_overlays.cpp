// The player's public operations on its cards, which the overlay host carries
// out, and the episode controls of the chrome that follow the host's episode
// list: the episode row and the "next episode" pill.

#include "player/ui/core/player.h"

#include <QFontMetrics>
#include <QPushButton>

#include "logger/logger.h"
#include "player/ui/cards/episodecards.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/resumeendedcards.h"
#include "player/ui/cards/settingscards.h"
#include "player/ui/chrome/chromeframes.h"
#include "player/ui/chrome/playerchrome.h"
#include "player/ui/chrome/playercontrolbar.h"

namespace player {

namespace {

constexpr int kAutoNextMinDurationSec = 120;
// The limit is inclusive, while the minimum duration is not: a video of exactly 120 seconds gets
// no prompt, and one with exactly 60 seconds left does.
constexpr int kAutoNextPromptSec = 60;
constexpr int kRowButtonTextWidth = 150;

} // namespace

// ---- Cards --------------------------------------------------------------------------------

void Player::closeOverlaysExcept(QWidget *keep)
{
    m_overlays->closeCardsExcept(keep);
}

void Player::closeOverlays()
{
    closeOverlaysExcept(nullptr);
}

void Player::setPosterImage(const QImage &image)
{
    m_overlays->setPosterImage(image);
}

void Player::hidePoster()
{
    m_overlays->hidePoster();
}

void Player::updateIdleLogo()
{
    m_overlays->updateIdleLogo();
}

void Player::showNotice(const QString &iconPath, const QString &title, const QString &message, const QColor &iconColor)
{
    m_overlays->showNotice(iconPath, title, message, iconColor);
}

void Player::setEndedOverlaySuppressed(bool suppressed)
{
    m_resumeEndedCards->setEndedSuppressed(suppressed);
}

void Player::updateEndedOverlay()
{
    m_resumeEndedCards->updateEndedCard();
}

// ---- Video settings of the scope -------------------------------------------------------------

void Player::setSettingsScope(const QString &scope)
{
    m_settingsCards->setSettingsScope(scope);
}

QString Player::settingsScope() const
{
    return m_settingsCards->settingsScope();
}

void Player::applyMediaSettingsToEngine()
{
    m_settingsCards->applyMediaSettingsToEngine();
}

QStringList Player::deinterlaceMediaOptions() const
{
    return m_settingsCards->deinterlaceMediaOptions();
}

// ---- Episodes --------------------------------------------------------------------------------

void Player::setEpisodePlaylist(const QList<EpisodeSeason> &seasons)
{
    // The new list goes in first, since availability, the row and the prompt below are all worked
    // out from it.
    m_episodeCards->setEpisodes(seasons);
    const bool available = m_episodeCards->episodesAvailable();
    if (m_chrome->controlBar())
        m_chrome->controlBar()->setEpisodeListAvailable(available);
    if (m_chrome->episodeRow()) {
        m_chrome->setEpisodeRowVisible(available && m_fullscreenAppearance);
        updateEpisodeRow();
    }
    // Outside the check for the row, because the prompt has a button of its own and must follow
    // the list even without a row.
    updateAutoNextPrompt();
}

void Player::setCurrentEpisode(int episodeId)
{
    m_episodeCards->setCurrentEpisode(episodeId);
    // The neighbours are relative to the current episode, so the row and the prompt are refreshed
    // only after it has changed.
    updateEpisodeRow();
    updateAutoNextPrompt();
}

void Player::toggleEpisodePicker()
{
    m_episodeCards->toggleEpisodePicker();
}

// Gives the two buttons the neighbours of the current episode. Any change to the list, the current
// episode, the appearance or the language has to lead here, or the buttons keep old texts.
void Player::updateEpisodeRow()
{
    if (!m_config.episodeControls)
        return;
    const std::pair<QPushButton *, int> buttons[] = {{m_chrome->episodeButton(-1), -1},
                                                     {m_chrome->episodeButton(+1), +1}};
    for (const auto &[button, offset] : buttons) {
        if (!button)
            continue;
        const std::optional<EpisodeEntry> episode = m_episodeCards->adjacentEpisode(offset);
        // With no neighbour on that side, as before the first episode, the button is hidden and
        // its old text stays unseen.
        button->setVisible(episode.has_value());
        if (!episode)
            continue;
        // A number above 0 gives "Episode 4"; otherwise the title stands in. Either is cut with an
        // ellipsis at kRowButtonTextWidth pixels in the button's own font.
        const QString text = episode->episodeNumber > 0 ? tr("Episode %1").arg(episode->episodeNumber) : episode->title;
        button->setText(QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, kRowButtonTextWidth));
        // Qt tooltips show text that looks like HTML as rich text, so the title is escaped to keep
        // characters such as < as they are.
        button->setToolTip(episode->title.toHtmlEscaped());
    }
    // Comes last, when both buttons have their final text and visibility.
    m_chrome->positionEpisodeRowButtons();
}

// Works out from the present state whether the pill should be up and acts only on a difference, so
// it can be called as often as anything it depends on changes.
void Player::updateAutoNextPrompt()
{
    if (!m_chrome->autoNextButton())
        return;
    // With a duration of 1500 and a position of 1445, 55 seconds remain and the prompt may show.
    // At the very end 0 remain, and it goes.
    const double remaining = durationSecs() - positionSecs();
    const std::optional<EpisodeEntry> next = m_episodeCards->adjacentEpisode(+1);
    // All conditions must hold together. The opacity limit keeps the pill away while the chrome is
    // more than half visible, and an unknown duration of 0 fails the minimum.
    const bool wanted = m_config.episodeControls && m_episodeCards->episodesAvailable() && m_fullscreenAppearance
                        && m_chrome->opacity() <= 0.5
                        && (state() == PlaybackState::Playing || state() == PlaybackState::Paused
                            || state() == PlaybackState::Buffering)
                        && durationSecs() > kAutoNextMinDurationSec && remaining > 0 && remaining <= kAutoNextPromptSec
                        && next.has_value();
    // Without this, each call during the last minute would show the pill or start its fade again.
    if (wanted == m_chrome->autoNextShown())
        return;
    if (wanted) {
        // Reading next is allowed because wanted includes has_value(). Without an episode number
        // the label is the plain "Next episode", and the title goes along escaped.
        m_chrome->showAutoNext(next->episodeNumber > 0 ? tr("Next episode %1").arg(next->episodeNumber)
                                                       : tr("Next episode"),
                               next->title.toHtmlEscaped());
        // Logged after showAutoNext, as the label is read back from the button.
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("auto-next prompt shown label=\"%1\"").arg(m_chrome->autoNextButton()->text());
        return;
    }
    m_chrome->fadeAutoNextOut();
}

} // namespace player
