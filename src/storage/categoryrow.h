#pragma once

#include <QCoreApplication>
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

// The group given to M3U entries that name none. The catalogue stores and keys it in
// English, so locks, hidden lists and favourites survive a language switch; screens
// show it through shownCategoryName.
inline constexpr char kUncategorizedGroup[] = QT_TRANSLATE_NOOP("storage", "Uncategorized");

inline QString shownCategoryName(const QString &stored)
{
    if (stored == QLatin1String(kUncategorizedGroup))
        return QCoreApplication::translate("storage", kUncategorizedGroup);
    return stored;
}

} // namespace storage
