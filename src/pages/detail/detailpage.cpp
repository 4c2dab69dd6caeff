#include "pages/detail/detailpage.h"

// STAND-IN: see the header.

namespace xui {

DetailPage::DetailPage(QWidget *parent)
    : QWidget(parent)
    , m_player(new player::Player(player::Player::detailPageConfig(), this))
{
    connect(m_player, &player::Player::fullscreenToggleRequested, this,
            [this] { emit fullscreenToggleRequested(m_player); });
    connect(m_player, &player::Player::pipRequested, this, [this] { emit pipRequested(m_player); });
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
