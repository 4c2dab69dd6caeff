#pragma once

#include <QList>

#include "player/engine/tracktypes.h"
#include "player/ui/cards/cardfamily.h"

namespace player {

class PlayerActionMenu;
class PlayerTrackOverlay;

// What the track card and the action menu do: the audio and subtitle tracks
// the card offers and picks on the surface, and the menu's speed and track
// delays. The menu's statistics and video-settings entries leave as signals;
// when the card they open closes, the menu comes back.
class TrackCards : public CardFamily {
    Q_OBJECT

public:
    TrackCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface,
               QObject *parent = nullptr);

    // Wires the host's track card and action menu (once they are built).
    void connectCards();

    void setAudioTracks(const QList<player::AudioTrack> &tracks);
    void setSubtitleTracks(const QList<player::SubtitleTrack> &tracks);
    // The track card on its audio (0) or subtitle (1) tab.
    void openTrackCard(int tab);
    // Forgets the stream's tracks (a cleared session).
    void forgetTracks();

    void openActionMenu();
    // The control bar's settings button: the action menu opens, or closes when open.
    void toggleActionMenu();
    // A card the menu opened has closed: the menu comes back.
    void maybeReturnToActionMenu();
    void forgetActionMenuReturn() { m_returnToActionMenu = false; }
    // The playback rate of a new URL starts at 1.
    void resetPlaybackRate();
    void setPlaybackSpeedEnabled(bool on);
    void setTrackDelayEnabled(bool on);

signals:
    void streamInfoRequested();
    void videoSettingsRequested();

private:
    void onRateSelected(float rate);

    PlayerTrackOverlay *m_tracks = nullptr;
    PlayerActionMenu *m_actionMenu = nullptr;
    bool m_returnToActionMenu = false;
};

} // namespace player
