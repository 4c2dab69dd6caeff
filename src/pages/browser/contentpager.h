#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "storage/contentrow.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

// The grid's page source over one category, type and sort of the catalogue:
// the rows PlaylistDb::contentFor gives for (offset, limit). The first page is
// read directly; before the first deeper page the category's order is read
// once, and every page after it is read by its ids, so a page costs the same at
// offset 100,000 as at 0. Copies share the order.
class ContentPager {
public:
    ContentPager(storage::PlaylistDb *db, int categoryId, const QString &type, int sort);

    QList<storage::ContentRow> operator()(int offset, int limit) const;

    // Whether the order has been read.
    bool hasOrder() const { return m_order->loaded; }

private:
    struct Order {
        bool loaded = false;
        QList<int> ids;
    };

    storage::PlaylistDb *m_db = nullptr;
    int m_categoryId = 0;
    QString m_type;
    int m_sort = 0;
    std::shared_ptr<Order> m_order;
};

} // namespace xui
