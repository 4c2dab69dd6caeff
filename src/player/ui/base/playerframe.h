#pragma once

namespace player {

// What the chrome and the overlay host may ask of the player they sit in: how
// it appears, whether a card holds the video, and the reactions of the chrome
// and the layout that a card asks for. The player implements it; neither part
// sees the player's class, so what a card's button does lives in the host and
// what the chrome does in the chrome.
class PlayerFrame {
public:
    virtual bool isFullscreenAppearance() const = 0;
    virtual bool isPipMode() const = 0;
    // 1 while the player shows, 0 while it is hidden.
    virtual int presentationMode() const = 0;
    // A card that keeps the chrome away is open (any card that takes the
    // pointer but the "Finished" card), or the owner suppressed the chrome.
    virtual bool anyOverlayCardOpen() const = 0;
    // A card that takes the pointer is open, the "Finished" card included, or
    // the resume offer shows, or the owner suppressed the chrome.
    virtual bool anyOverlayOrResumeOpen() const = 0;

    virtual void showChrome() = 0;
    virtual void hideChrome() = 0;
    virtual void restartChromeHideTimer() = 0;
    virtual void layoutOverlays() = 0;
    // The "next episode" pill follows the chrome's opacity and the playback.
    virtual void updateAutoNextPrompt() = 0;

protected:
    PlayerFrame() = default;
    PlayerFrame(const PlayerFrame &) = default;
    PlayerFrame &operator=(const PlayerFrame &) = default;
    ~PlayerFrame() = default;
};

} // namespace player
