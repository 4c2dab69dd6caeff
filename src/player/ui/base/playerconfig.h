#pragma once

namespace player {

// The construction options of a player and of its control bar, apart from
// both widgets so that the player's parts read them without seeing the player
// (Player::Config and PlayerControlBar::Config name them).

// Which controls the player's control bar has, and the strength of its background gradient.
struct ControlBarConfig {
    bool showPreviousNext = true; // shown only in the fullscreen appearance
    bool showPlayPause = true;
    bool showRestart = false;
    bool showStop = false;
    bool playPauseRestarts = false; // read by the player, not by the bar
    bool showMute = true;
    bool showVolume = true;
    bool showAudioTracks = true;
    bool showSubtitles = true;
    bool showCast = false;
    bool showInfo = true; // the bar keeps the info button hidden in any case
    bool showSettings = true;
    bool showChannelList = false;
    bool listShowsEpisodes = false;
    bool showPip = false;
    bool showFullscreen = true;
    bool showTimeline = true;
    int backgroundAlpha = 255;
    int fullscreenBackgroundAlpha = 245;
};

// What a player has and how it behaves; copied at construction.
struct PlayerConfig {
    bool showTopChrome = false;
    bool showTitleBadge = false;
    int topScrimAlpha = 255;
    int topScrimAlphaFullscreen = 245;
    bool showControlBar = true;
    ControlBarConfig controlBar;
    bool autoHideChrome = true;
    int autoHideDelayMs = 2500;
    int chromeFadeMs = 180;
    bool scrimBackground = false;
    int scrimAlpha = 200;
    int overlayInset = 0;
    bool keyboardControls = false;
    bool doubleClickFullscreen = true;
    bool wheelVolume = true;
    bool showBufferingSpinner = true;
    bool fillParent = false;
    bool episodeControls = false;
    bool showEndedOverlay = false;
    bool showIdleLogo = true;
    bool keepChromeWhileInactive = false;
    bool castDiscovery = true;
};

} // namespace player
