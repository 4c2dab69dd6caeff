#pragma once

#include <QObject>

namespace player {

class PlaybackController;
class PlayerFrame;
class PlayerOverlayHost;
class VideoSurface;

// What the owner of a family of cards works with: the host that builds its
// cards and opens them one at a time, the frame the player shows them in, the
// playback record they fill from and the surface that carries out their
// picture and sound settings (null for a family that needs none).
class CardFamily : public QObject {
    Q_OBJECT

protected:
    CardFamily(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface,
               QObject *parent)
        : QObject(parent)
        , m_host(host)
        , m_frame(frame)
        , m_playback(playback)
        , m_surface(surface)
    {
    }

    PlayerOverlayHost *const m_host;
    PlayerFrame *const m_frame;
    PlaybackController *const m_playback;
    VideoSurface *const m_surface;
};

} // namespace player
