#include "pages/browser/categorybrowserview.h"

// STAND-IN: keeps what it is handed and shows nothing; see the header.

namespace xui {

CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *, QWidget *parent)
    : QWidget(parent)
{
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

void CategoryBrowserView::warmupLivePlayer() {}

void CategoryBrowserView::stopLivePreview() {}

void CategoryBrowserView::releaseLivePreview() {}

void CategoryBrowserView::clearContent()
{
    m_playlistId = 0;
    m_publicId.clear();
}

void CategoryBrowserView::refreshFavoriteState() {}

void CategoryBrowserView::refreshLiveEpg() {}

void CategoryBrowserView::playInlinePreview(const player::PlaybackContext &, const storage::ContentRow &)
{
    m_currentTab = Live;
}

} // namespace xui
