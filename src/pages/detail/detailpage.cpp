#include "pages/detail/detailpage.h"

#include "player/engine/player.h"

// STAND-IN: see the header.

namespace xui {

DetailPage::DetailPage(QWidget *parent)
    : QWidget(parent)
    , m_player(new player::Player(this))
{
}

void DetailPage::setSession(app::PlaylistSession *) {}

void DetailPage::openMovie(const storage::ContentRow &)
{
    m_series = false;
}

void DetailPage::openSeries(const storage::ContentRow &)
{
    m_series = true;
}

void DetailPage::setMinimized(bool minimized)
{
    m_minimized = minimized;
}

void DetailPage::stopPlayback()
{
    m_player->stop();
}

} // namespace xui
