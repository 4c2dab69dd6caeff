#include "pages/browser/contentpager.h"

#include "storage/playlistdb.h"

namespace xui {

ContentPager::ContentPager(storage::PlaylistDb *db, int categoryId, const QString &type, int sort)
    : m_db(db)
    , m_categoryId(categoryId)
    , m_type(type)
    , m_sort(sort)
    , m_order(std::make_shared<Order>())
{
}

QList<storage::ContentRow> ContentPager::operator()(int offset, int limit) const
{
    if (!m_db || limit <= 0)
        return {};
    if (offset <= 0 && !m_order->loaded)
        return m_db->contentFor(m_categoryId, m_type, m_sort, 0, limit);
    if (!m_order->loaded) {
        m_order->ids = m_db->contentOrderFor(m_categoryId, m_type, m_sort);
        m_order->loaded = true;
    }
    const QList<int> ids = m_order->ids.mid(offset, limit);
    return m_db->contentForIds(m_categoryId, m_type, ids, offset + 1);
}

} // namespace xui
