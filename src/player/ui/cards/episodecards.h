#pragma once

#include <optional>

#include <QList>

#include "player/ui/cards/cardfamily.h"
#include "player/ui/cards/episodelist.h"

namespace player {

class EpisodePickerOverlay;

// What the episode picker does, and the automatic next episode: the list of
// seasons, the current episode, stepping to the one before or after, and the
// advance a little before the end when the person asked for it.
class EpisodeCards : public CardFamily {
    Q_OBJECT

public:
    EpisodeCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, QObject *parent = nullptr);

    // Wires the host's episode picker, if it has one (once it is built).
    void connectCards();
    // A new play: no advance yet, and the automatic next episode's settings are read.
    void prepareForPlay();

    void setEpisodes(const QList<player::EpisodeSeason> &seasons);
    bool episodesAvailable() const { return m_episodesAvailable; }
    void setCurrentEpisode(int episodeId);
    // The episode `offset` steps from the current one, if any.
    std::optional<EpisodeEntry> adjacentEpisode(int offset) const;
    void stepEpisode(int direction);
    void toggleEpisodePicker();
    bool episodePickerOffered() const;
    bool episodePickerOpen() const;
    void hideEpisodePicker();
    // The "next episode" pill was clicked.
    void acceptAutoNext();
    void maybeAutoAdvance();

signals:
    void episodeSelected(int episodeId);
    // The "next episode" pill was taken; the chrome hides it.
    void autoNextAccepted();

private:
    void onEpisodePickerClosed();

    EpisodePickerOverlay *m_episodePicker = nullptr;

    bool m_episodesAvailable = false;
    bool m_autoPlayNextEpisode = false;
    int m_autoNextLeadSec = 1;
    bool m_autoAdvanced = false;
};

} // namespace player
