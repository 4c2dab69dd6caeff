#pragma once

#include "player/ui/cards/cardfamily.h"

namespace player {

class PlayerEndedOverlay;
class ResumeOverlay;

// What the resume offer and the ended card do: the offer to go on where the
// person left off, and the replay card when a film or an episode ends (unless
// the owner suppresses it or the person dismissed it).
class ResumeEndedCards : public CardFamily {
    Q_OBJECT

public:
    ResumeEndedCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback,
                     QObject *parent = nullptr);

    // Wires the host's resume and ended cards (once they are built).
    void connectCards();
    // A new play: no ended card, and a dismissed one may come again.
    void prepareForPlay();

    void offerResume();
    void hideResume();
    void dismissResume();
    void setResumeDuration(double seconds);

    void setEndedSuppressed(bool suppressed);
    void updateEndedCard();
    void hideEndedCard();

signals:
    void restartRequested();
    void resumeDeclined();
    // The ended card came up: the player's owner closes its own overlays.
    void auxiliaryOverlaysShouldClose();

private:
    void onResumeContinue();
    void onResumeDismissed();
    void onEndedReplay();
    void onEndedDismissed();

    ResumeOverlay *m_resume = nullptr;
    PlayerEndedOverlay *m_ended = nullptr;

    bool m_endedSuppressed = false;
    bool m_endedDismissed = false;
};

} // namespace player
