/*
 * Links the track card and the action menu to playback. Choices made on the two cards go to the
 * video surface, the playback controller or the per-URL delay store, while the menu's statistics
 * and video-settings entries leave as signals. Card pointers stay null until connectCards() has
 * run, and the calls that feed or open a card do nothing before that. A flag remembers that the
 * menu opened another card, so that the menu can return when that card closes.
 */
#include "player/ui/cards/trackcards.h"

#include <QTimer>

#include "logger/logger.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/trackrow.h"

namespace player {

TrackCards::TrackCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface,
                       QObject *parent)
    : CardFamily(host, frame, playback, surface, parent)
{
}

// Must run once, after the host has built both cards. A second call would add a second set of
// connections, and a menu entry would then emit its request twice.
void TrackCards::connectCards()
{
    m_tracks = m_host->trackCard();
    m_actionMenu = m_host->actionMenu();

    // The flag is set before the signal goes out, because directly connected receivers run inside
    // the emit and must already find it set.
    connect(m_actionMenu, &PlayerActionMenu::statsRequested, this, [this] {
        m_returnToActionMenu = true;
        emit streamInfoRequested();
    });
    connect(m_actionMenu, &PlayerActionMenu::settingsRequested, this, [this] {
        m_returnToActionMenu = true;
        emit videoSettingsRequested();
    });
    connect(m_actionMenu, &PlayerActionMenu::rateSelected, this, &TrackCards::onRateSelected);
    // The URL is read when the delay changes, not when the connection is made, so the delay is
    // filed under the stream playing at that moment.
    connect(m_actionMenu, &PlayerActionMenu::audioDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setAudioDelayMs(m_playback->context().url, ms); });
    connect(m_actionMenu, &PlayerActionMenu::subtitleDelayChanged, this,
            [this](int ms) { TrackDelayStore::instance()->setSubtitleDelayMs(m_playback->context().url, ms); });

    connect(m_tracks, &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
        if (!m_playback->isShutDown() && m_surface)
            m_surface->setAudioTrack(id);
    });
    connect(m_tracks, &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
        if (!m_playback->isShutDown() && m_surface)
            m_surface->setSubtitleTrack(id);
    });
}

// ---- Tracks ------------------------------------------------------------------------------------

void TrackCards::setAudioTracks(const QList<AudioTrack> &tracks)
{
    if (m_tracks)
        m_tracks->setAudioTracks(tracks);
}

void TrackCards::setSubtitleTracks(const QList<SubtitleTrack> &tracks)
{
    if (m_tracks)
        m_tracks->setSubtitleTracks(tracks);
}

// Tab 0 checks the audio tracks and any other value the subtitle tracks. With an empty list the
// card stays closed and the other cards are left alone.
void TrackCards::openTrackCard(int tab)
{
    const bool none = tab == 0 ? m_playback->audioTracks().isEmpty() : m_playback->subtitleTracks().isEmpty();
    if (!m_tracks || none)
        return;
    m_host->closeCardsExcept(m_tracks);
    m_host->place(m_tracks);
    m_tracks->open(tab);
    m_frame->hideChrome();
}

void TrackCards::forgetTracks()
{
    if (m_tracks) {
        m_tracks->setAudioTracks({});
        m_tracks->setSubtitleTracks({});
        m_tracks->dismiss();
    }
}

// ---- Action menu ------------------------------------------------------------------------------

void TrackCards::openActionMenu()
{
    if (!m_actionMenu || m_playback->isInactive() || m_frame->presentationMode() == 0)
        return;
    m_host->closeCardsExcept(m_actionMenu);
    // Rate, speed switch and delays are refreshed before the menu opens, since they may have
    // changed while it was closed.
    m_actionMenu->setPlaybackRate(m_playback->playbackRate());
    m_actionMenu->setPlaybackSpeedEnabled(m_playback->finitePresentation());
    m_actionMenu->setTrackDelayEnabled(true);
    TrackDelayStore *store = TrackDelayStore::instance();
    const QString url = m_playback->context().url;
    m_actionMenu->setTrackDelays(store->audioDelayMs(url), store->subtitleDelayMs(url));
    m_host->place(m_actionMenu);
    m_actionMenu->open();
}

void TrackCards::toggleActionMenu()
{
    if (m_actionMenu && m_actionMenu->isVisible()) {
        m_actionMenu->dismiss();
        return;
    }
    // Opening by hand starts afresh: a return still pending from an earlier card must not bring
    // the menu back later.
    m_returnToActionMenu = false;
    openActionMenu();
}

void TrackCards::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    m_returnToActionMenu = false;
    // The zero timer opens the menu on a later pass of the event loop, after the closing card's
    // own handling has returned. openActionMenu() checks its conditions again then, and the timer
    // is dropped if this object is gone.
    QTimer::singleShot(0, this, &TrackCards::openActionMenu);
}

void TrackCards::onRateSelected(float rate)
{
    m_playback->setPlaybackRate(rate);
    // Six significant digits hide the float's rounding: 1.1f is logged as "1.1x".
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("playback rate %1x").arg(QString::number(double(rate), 'g', 6));
}

// Touches the rate shown in the menu and leaves the playback controller alone.
void TrackCards::resetPlaybackRate()
{
    if (m_actionMenu)
        m_actionMenu->setPlaybackRate(1.0f);
}

void TrackCards::setPlaybackSpeedEnabled(bool on)
{
    if (m_actionMenu)
        m_actionMenu->setPlaybackSpeedEnabled(on);
}

void TrackCards::setTrackDelayEnabled(bool on)
{
    if (m_actionMenu)
        m_actionMenu->setTrackDelayEnabled(on);
}

} // namespace player
