#pragma once

#include <QString>

namespace storage {

// One category of the catalogue. `type` uses the category words "live", "vod"
// and "series"; `xtreamId` is 0 when the provider gave none.
struct CategoryRow {
    int id = 0;
    int xtreamId = 0;
    QString type;
    QString name;
    int sortIndex = 0;
};

} // namespace storage
