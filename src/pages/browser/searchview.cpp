#include "pages/browser/searchview.h"

namespace xui {

SearchView::SearchView(storage::PlaylistDb* db, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
{
}

SearchView::~SearchView() = default;

void SearchView::clearFieldFocus()
{
}

} // namespace xui
