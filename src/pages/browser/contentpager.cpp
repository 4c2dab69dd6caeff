/*
 * Answers each page request with one of two catalogue queries and remembers where the page ended
 * for the next call.
 */
#include "pages/browser/contentpager.h"

#include "storage/playlistdb.h"

namespace xui {

ContentPager::ContentPager(storage::PlaylistDb *db, int categoryId, const QString &type, int sort)
    : m_db(db)
    , m_categoryId(categoryId)
    , m_type(type)
    , m_sort(sort)
    , m_end(std::make_shared<End>())
{
}

QList<storage::ContentRow> ContentPager::operator()(int offset, int limit) const
{
    if (!m_db || limit <= 0)
        return {};
    std::optional<QList<storage::ContentRow>> rows;
    // After 40 rows from offset 0 the stored end is 40, so a call with offset 40 goes on from that
    // row's id.
    if (offset > 0 && offset == m_end->offset)
        rows = m_db->contentAfter(m_categoryId, m_type, m_sort, m_end->lastId, limit, offset + 1);
    if (!rows)
        rows = m_db->contentFor(m_categoryId, m_type, m_sort, offset, limit);
    *m_end = rows->isEmpty() ? End() : End{offset + int(rows->size()), rows->last().xtreamId};
    return *rows;
}

} // namespace xui
