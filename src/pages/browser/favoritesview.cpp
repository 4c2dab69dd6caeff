#include "pages/browser/favoritesview.h"

namespace xui {

FavoritesView::FavoritesView(storage::PlaylistDb* db, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
{
}

FavoritesView::~FavoritesView() = default;

void FavoritesView::reload()
{
}

void FavoritesView::setXtreamKind(bool xtream)
{
    if (xtream == m_xtream)
        return;
    m_xtream = xtream;
    reload();
}

} // namespace xui
