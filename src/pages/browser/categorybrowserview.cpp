#include "pages/browser/categorybrowserview.h"

// STAND-IN: keeps what it is handed and plays previews in its one live player;
// see the header.

namespace xui {

CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *, QWidget *parent)
    : QWidget(parent)
    , m_livePlayer(new player::Player(player::Player::livePaneConfig(), this))
{
    using P = player::Player;
    connect(m_livePlayer, &P::fullscreenToggleRequested, this,
            [this] { emit inlineFullscreenToggleRequested(m_livePlayer); });
    connect(m_livePlayer, &P::pipRequested, this, [this] { emit pipRequested(m_livePlayer); });
    connect(m_livePlayer, &P::timeshiftSeekRequested, this, &CategoryBrowserView::timeshiftSeekRequested);
    connect(m_livePlayer, &P::goLiveRequested, this, &CategoryBrowserView::goLiveRequested);
}

void CategoryBrowserView::setXtreamClient(xtreamcodes::Client *) {}

void CategoryBrowserView::setXtreamKind(bool isXtream)
{
    m_isXtream = isXtream;
}

void CategoryBrowserView::setEpgManager(guide::EpgManager *, storage::PlaylistDb *) {}

void CategoryBrowserView::setPlaylistInfo(const QString &publicId, bool, const xtreamcodes::GeneralInformation &,
                                          const QString &)
{
    m_publicId = publicId;
}

void CategoryBrowserView::setEpgShiftHours(int) {}

void CategoryBrowserView::setSettingsScope(const QString &) {}

void CategoryBrowserView::restoreLastTab(int playlistId)
{
    m_playlistId = playlistId;
}

void CategoryBrowserView::reloadCurrentTab() {}

void CategoryBrowserView::flushPositions() {}

void CategoryBrowserView::ensureAccountView() {}

void CategoryBrowserView::setTabPlaying(Type, bool) {}

void CategoryBrowserView::warmupLivePlayer()
{
    m_livePlayer->warmup();
}

void CategoryBrowserView::stopLivePreview()
{
    m_livePlayer->stop();
}

void CategoryBrowserView::releaseLivePreview()
{
    m_livePlayer->stop();
}

void CategoryBrowserView::clearContent()
{
    m_playlistId = 0;
    m_publicId.clear();
}

void CategoryBrowserView::refreshFavoriteState() {}

void CategoryBrowserView::refreshLiveEpg() {}

void CategoryBrowserView::playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &)
{
    m_currentTab = Live;
    m_livePlayer->play(ctx);
}

} // namespace xui
