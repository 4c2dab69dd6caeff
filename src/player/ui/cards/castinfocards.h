#pragma once

#include <QString>
#include <QStringList>

#include "player/engine/tracktypes.h"
#include "player/ui/cards/cardfamily.h"

namespace player {

class CastOverlay;
class StreamInfoOverlay;

// What the cast card and the statistics card do: casting to a device (or the
// notice why it cannot), the casting backdrop's text, and the stream's
// statistics, tracks and fill level while the statistics card shows.
class CastInfoCards : public CardFamily {
    Q_OBJECT

public:
    CastInfoCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface,
                  QObject *parent = nullptr);

    // Wires the host's cast card, if it has one (once the cards are built).
    void connectCards();
    // A new play: the statistics card names the stream.
    void prepareForPlay(const QString &url, const QString &title);

    // ---- Statistics ----------------------------------------------------------
    // Opens or closes the statistics card.
    void toggleStreamInfo();
    // Forgets the statistics of the stream before (a cleared session).
    void clearStreamDetails();
    void setStats(const player::StatsSnapshot &stats);
    void setTrackDetails(const player::StreamTracks &tracks);
    // The statistics card's fill level follows the buffering.
    void refreshBufferingPercent();
    void followState(int state);

    // ---- Casting -------------------------------------------------------------
    void openCastCard();
    void setRenderers(const QStringList &deviceNames);
    void setCastingDevice(const QString &deviceName);
    void updateCastStatusText();
    void showCastNotice(const QString &title, const QString &message);

private:
    float cardBufferingPercent() const;

    StreamInfoOverlay *m_streamInfo = nullptr;
    CastOverlay *m_cast = nullptr;
};

} // namespace player
