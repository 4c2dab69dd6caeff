#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "storage/categoryrow.h"
#include "storage/playlistdb.h"

namespace xui {

// What a playlist's lock and hidden lists (keys of prefs::categoryKey) say of
// one tab's categories: which rows are hidden or locked, the catalogue's
// category filter, and the tab's hidden keys that can name no category.
// Worked out from the lists and the rows alone, one pass over each, so that a
// long list of groups with a long hidden list can be marked on a pool thread
// while the window goes on.
struct CategoryMarks {
    enum Flag : quint8 {
        Hidden = 1,
        Locked = 2,
    };

    // The section the rows belong to ("live", "vod", "series"), and the lists
    // the marks were made from.
    QString section;
    bool isXtream = false;
    QStringList locks;
    QStringList hidden;
    // One entry of Flag bits per row, in the rows' order; the "All" row (id
    // -1) is never hidden nor locked.
    QList<quint8> rowFlags;
    // Rows other than "All" that are not hidden.
    int shown = 0;
    // Hidden keys of the section that no category's key can be (malformed, or
    // a provider id where the playlist keys by name), when there are rows
    // other than "All". Keys of categories the catalogue lacks are not among
    // them: those categories may come back.
    QStringList unmatchableHidden;
    // For the catalogue: provider ids from "x" keys of every section, row ids
    // of this section's categories keyed by name, and the look-up of the names
    // that other sections' keys carry, left to the first read that needs it.
    storage::PlaylistDb::CategoryFilter filter;

    bool isHidden(qsizetype row) const { return row < rowFlags.size() && (rowFlags.at(row) & Hidden); }
    bool isLocked(qsizetype row) const { return row < rowFlags.size() && (rowFlags.at(row) & Locked); }
    // Whether these marks still answer for a section's rows and the lists as
    // they are now. Lists read from the same stored value share their data
    // and compare at once.
    bool holdFor(const QString &rowsSection, qsizetype rows, bool xtream, const QStringList &lockKeys,
                 const QStringList &hiddenKeys) const
    {
        return section == rowsSection && rowFlags.size() == rows && isXtream == xtream && locks == lockKeys
               && hidden == hiddenKeys;
    }

    static CategoryMarks make(const QList<storage::CategoryRow> &rows, const QString &section, bool isXtream,
                              const QStringList &locks, const QStringList &hidden);
    // The filter alone, before the tab's rows are known: all of it, names and
    // provider ids, is worked out by the first read that applies it.
    static storage::PlaylistDb::CategoryFilter deferredFilter(bool isXtream, const QStringList &locks,
                                                              const QStringList &hidden);
};

} // namespace xui
