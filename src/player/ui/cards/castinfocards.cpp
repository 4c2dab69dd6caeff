/*
 * Connects the cast card and the statistics card to the playback. connectCards fetches both cards
 * from the host, and until then, or when the host has none, their pointers are null and the card
 * updates do nothing. Live updates of statistics, tracks and device names reach a card only while
 * it is visible; what a hidden card missed is read back from the playback record when
 * toggleStreamInfo or openCastCard opens it. Choices made on the cast card go straight to the
 * playback by signal.
 */
#include "player/ui/cards/castinfocards.h"

#include <QCoreApplication>
#include <QSettings>

#include "logger/logger.h"
#include "player/engine/enginekeys.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/castoverlay.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

CastInfoCards::CastInfoCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback,
                             VideoSurface *surface, QObject *parent)
    : CardFamily(host, frame, playback, surface, parent)
{
}

// Meant to run once: calling it again for the same card would connect the signals twice, and one
// selection would then call castTo twice.
void CastInfoCards::connectCards()
{
    m_streamInfo = m_host->streamInfoCard();
    m_cast = m_host->castCard();
    if (m_cast) {
        connect(m_cast, &CastOverlay::deviceSelected, m_playback, &PlaybackController::castTo);
        connect(m_cast, &CastOverlay::disconnectRequested, m_playback, &PlaybackController::stopCasting);
    }
}

// Works on a hidden card too, so the stream's name is in place before the card is first opened. A
// kind outside 1 to 3 is passed on as 0.
void CastInfoCards::prepareForPlay(const QString &url, const QString &title)
{
    if (m_streamInfo) {
        const int kind = m_playback->context().kind;
        m_streamInfo->setStream(kind >= 1 && kind <= 3 ? kind : 0, title, url);
    }
}

// ---- Statistics ---------------------------------------------------------------------------------

void CastInfoCards::clearStreamDetails()
{
    if (m_streamInfo)
        m_streamInfo->clearDetails();
}

// A hidden card skips this; toggleStreamInfo fetches trackDetails() when it opens the card.
void CastInfoCards::setTrackDetails(const StreamTracks &tracks)
{
    if (m_streamInfo && m_streamInfo->isVisible())
        m_streamInfo->setTrackDetails(tracks);
}

// Outside the Buffering state the level counts as full, whatever percentage was reported last: a
// leftover 40 reads as 100 once playback runs.
float CastInfoCards::cardBufferingPercent() const
{
    return m_playback->state() == PlaybackController::State::Buffering ? m_playback->bufferingPercent() : 100.0f;
}

void CastInfoCards::setStats(const StatsSnapshot &stats)
{
    if (m_streamInfo && m_streamInfo->isVisible()) {
        m_streamInfo->setStats(stats);
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
    }
}

void CastInfoCards::refreshBufferingPercent()
{
    if (m_streamInfo && m_streamInfo->isVisible())
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
}

// Fills the card while it is still hidden, so it does so directly: setStats and setTrackDetails of
// this class would return early.
void CastInfoCards::toggleStreamInfo()
{
    if (!m_streamInfo)
        return;
    if (m_streamInfo->isVisible()) {
        m_streamInfo->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("stream info shown");
    m_host->closeCardsExcept(m_streamInfo);
    // Comes before lastStats() is read below, so that whatever it records at once is already
    // included.
    if (!m_playback->isShutDown() && m_surface)
        m_surface->refreshStreamStats();
    m_streamInfo->setTrackDetails(m_playback->trackDetails());
    m_streamInfo->setStats(m_playback->lastStats());
    m_streamInfo->setBufferingPercent(cardBufferingPercent());
    // States 1 to 7 pass unchanged and others become 0, the same rule as in followState.
    const int shownState = int(m_playback->state());
    m_streamInfo->setPlaybackState(shownState >= 1 && shownState <= 7 ? shownState : 0);
    m_streamInfo->open();
    m_host->place(m_streamInfo);
    m_frame->hideChrome();
}

// Takes the state as a number. One outside 1 to 7, such as 8, is shown as 0 with a full level,
// without asking the playback for its percentage.
void CastInfoCards::followState(int state)
{
    if (!m_streamInfo || !m_streamInfo->isVisible())
        return;
    if (state >= 1 && state <= 7) {
        m_streamInfo->setPlaybackState(state);
        m_streamInfo->setBufferingPercent(cardBufferingPercent());
    } else {
        m_streamInfo->setPlaybackState(0);
        m_streamInfo->setBufferingPercent(100.0f);
    }
}

// ---- Casting -----------------------------------------------------------------------------------

void CastInfoCards::showCastNotice(const QString &title, const QString &message)
{
    m_host->showNotice(QStringLiteral(":/icons/cast.svg"), title, message,
                       theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
}

// Checks in turn that the engine can cast, that the setting is on and that something is playing;
// the first check that fails shows its notice and ends the call. The toggle comes after them, so
// an open card is closed by a second call only when all three hold.
void CastInfoCards::openCastCard()
{
    QSettings settings;
    if (!m_surface->supportsCasting()) {
        // This setting picks the wording only; whether casting is possible was decided by the
        // surface above.
        if (settings.value(QLatin1String(playerkeys::kUseVlc4), false).toBool())
            showCastNotice(QCoreApplication::translate("player::Player", "Casting unavailable"),
                           QCoreApplication::translate(
                               "player::Player",
                               "Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. "
                               "This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support "
                               "will return with its stable release."));
        else
            showCastNotice(QCoreApplication::translate("player::Player", "Casting unavailable"),
                           QCoreApplication::translate(
                               "player::Player",
                               "Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in "
                               "Settings to cast."));
        return;
    }
    // Read anew on each call; a missing key counts as off.
    if (!settings.value(keys::kCastEnabled, false).toBool()) {
        showCastNotice(
            QCoreApplication::translate("player::Player", "Casting is off"),
            QCoreApplication::translate("player::Player", "Turn on Chromecast in Settings, then restart the app."));
        return;
    }
    if (m_playback->isInactive()) {
        showCastNotice(QCoreApplication::translate("player::Player", "Start playback first"),
                       QCoreApplication::translate(
                           "player::Player", "Casting sends what you're watching to your TV. Open a channel or video "
                                             "first, then cast it. Devices on your network are discovered once "
                                             "playback starts."));
        return;
    }
    if (!m_cast)
        return;
    if (m_cast->isVisible()) {
        m_cast->dismiss();
        return;
    }
    m_host->closeCardsExcept(m_cast);
    // Reads the current names here, because setRenderers ignores changes while the card is hidden.
    m_cast->setDevices(m_playback->rendererNames());
    m_cast->setActiveDevice(m_playback->castingDevice());
    m_host->place(m_cast);
    m_cast->open();
    m_frame->hideChrome();
}

void CastInfoCards::setRenderers(const QStringList &deviceNames)
{
    if (m_cast && m_cast->isVisible())
        m_cast->setDevices(deviceNames);
}

// Unlike setRenderers, this also updates a hidden card.
void CastInfoCards::setCastingDevice(const QString &deviceName)
{
    if (m_cast)
        m_cast->setActiveDevice(deviceName);
}

// Without a device the previous text stays as it is.
void CastInfoCards::updateCastStatusText()
{
    const QString device = m_playback->castingDevice();
    if (!device.isEmpty())
        m_host->setCastStatusText(QCoreApplication::translate("player::Player", "Casting to %1").arg(device));
}

} // namespace player
