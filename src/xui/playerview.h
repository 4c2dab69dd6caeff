#pragma once

namespace xui {

// A video player as the toolkit sees it. The toolkit sits below the player's
// library, yet some of its widgets treat a playing video differently: the
// slide-over drawer keeps active players above its scrim and repaints them.
// player::Player implements this; the toolkit finds players among a widget's
// descendants by a dynamic_cast to it.
class PlayerView {
public:
    virtual ~PlayerView();

    // Connecting, playing, paused or buffering: every state but the inactive ones.
    virtual bool isPlaybackActive() const = 0;
    // Draws the current video frame again (after a widget above it moved away).
    virtual void repaintVideo() = 0;

protected:
    PlayerView() = default;
    PlayerView(const PlayerView &) = default;
    PlayerView &operator=(const PlayerView &) = default;
};

} // namespace xui
