/*
 * Copies a stream request into a frame around one embedded player, and turns the player's close
 * and fullscreen requests into signals that carry the tile. Two flags order the teardown:
 * m_shutDown marks the stop as begun and blocks play, while m_engineDown marks the engine
 * shutdown, which may follow a background stop.
 */
#include "player/ui/windows/multiscreentile.h"

#include <utility>

#include <QTimer>
#include <QVBoxLayout>

#include "logger/logger.h"
#include "player/ui/base/playerstyles.h"
#include "player/ui/core/player.h"
#include "records/playbackcontext.h"
#include "theme/theme.h"

namespace player {

MultiScreenTile::MultiScreenTile(const MultiScreenRequest &request, QWidget *parent)
    : QFrame(parent)
    , m_url(request.url)
    , m_name(request.name)
    , m_playlistName(request.playlistName)
    , m_settingsScope(request.settingsScope)
    , m_mediaOptions(request.mediaOptions)
{
    setObjectName(QStringLiteral("MultiScreenTile"));
    styles::fillWithVideoBackground(this);
    theme::onAppearanceChanged(this, [this] { styles::fillWithVideoBackground(this); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_player = new Player(Player::multiScreenConfig(), this);
    m_player->setTitle(m_name);
    m_player->setBadgeText(m_playlistName);
    layout->addWidget(m_player);

    connect(m_player, &Player::closeRequested, this, [this] { emit removeRequested(this); });
    connect(m_player, &Player::fullscreenToggleRequested, this, [this] { emit fullscreenRequested(this); });
    connect(m_player, &Player::restartRequested, this, [this] {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("tile restart name=\"%1\"").arg(m_name);
        play();
    });
}

MultiScreenTile::~MultiScreenTile() = default;

void MultiScreenTile::play()
{
    // A restart request may still arrive once the stop has begun; it must not start the stream
    // again.
    if (m_shutDown)
        return;
    PlaybackContext context;
    context.url = m_url;
    context.title = m_name;
    context.kind = PlaybackContext::Live;
    context.settingsScope = m_settingsScope;
    context.mediaOptions = m_mediaOptions;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("tile play name=\"%1\" playlist=\"%2\"").arg(m_name, m_playlistName);
    m_player->play(context);
}

void MultiScreenTile::shutdownPlayer()
{
    if (std::exchange(m_engineDown, true))
        return;
    // After a background stop m_shutDown is already true, so only the engine shutdown below is
    // left; a direct call does both.
    if (!std::exchange(m_shutDown, true)) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("tile shutdown name=\"%1\"").arg(m_name);
        m_player->stopForShutdown();
    }
    m_player->shutdownEngine();
}

void MultiScreenTile::shutdownPlayerInBackground(std::function<void()> done)
{
    if (std::exchange(m_shutDown, true)) {
        // The callback still runs, but from the event loop and not inside this call; with the tile
        // as context, it is dropped if the tile is deleted first.
        QTimer::singleShot(0, this, std::move(done));
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("tile shutdown name=\"%1\"").arg(m_name);
    m_player->stopInBackground(this, std::move(done));
}

} // namespace player
