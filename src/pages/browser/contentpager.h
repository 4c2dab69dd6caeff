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
// the rows PlaylistDb::contentFor gives for (offset, limit). A page that starts
// where the one before it ended is read from that page's last row on, so a
// page costs the same at offset 100,000 as at 0 and no page waits for the rest
// of the category; any other page (the first, a jump, or one whose last row
// left the catalogue meanwhile) is read by its offset. Copies share where the
// last page ended.
class ContentPager {
public:
    ContentPager(storage::PlaylistDb *db, int categoryId, const QString &type, int sort);

    QList<storage::ContentRow> operator()(int offset, int limit) const;

private:
    struct End {
        int offset = -1; // where the last page read ended
        int lastId = 0;  // the xtreamId of its last row
    };

    storage::PlaylistDb *m_db = nullptr;
    int m_categoryId = 0;
    QString m_type;
    int m_sort = 0;
    std::shared_ptr<End> m_end;
};

} // namespace xui
