#include "pages/browser/categorymarks.h"

#include <utility>

#include <QHash>
#include <QSet>

namespace xui {

namespace {

using Filter = storage::PlaylistDb::CategoryFilter;

// One list's keys, parsed once: those of the marked section by what a row's
// own key carries (its name, or its provider id when the playlist keys by
// id); the names of other sections' keys; provider ids of "x" keys of every
// section into the filter's sets.
struct ParsedKeys {
    QSet<QString> names;
    QSet<int> ids;
    // Keys of the section no category's key can be (malformed, or a provider
    // id where the playlist keys by name).
    QStringList unmatchable;
    QHash<QString, QStringList> otherNames;

    // Whether the row's key is among them.
    bool carries(const storage::CategoryRow &row, bool byId) const
    {
        return byId ? ids.contains(row.xtreamId) : names.contains(row.name);
    }
};

ParsedKeys parseKeys(const QStringList &keys, const QString &section, bool isXtream, QSet<int> &live, QSet<int> &vod,
                     QSet<int> &series)
{
    ParsedKeys parsed;
    for (const QString &key : keys) {
        const qsizetype bar = key.indexOf(QLatin1Char('|'));
        if (bar < 0)
            continue;
        const QStringView keySection = QStringView(key).left(bar);
        const QStringView rest = QStringView(key).mid(bar + 1);
        const bool marked = !section.isEmpty() && keySection == section;
        if (rest.startsWith(QLatin1Char('n'))) {
            if (marked)
                parsed.names.insert(rest.mid(1).toString());
            else
                parsed.otherNames[keySection.toString()].append(rest.mid(1).toString());
            continue;
        }
        bool ok = false;
        const int id = rest.startsWith(QLatin1Char('x')) ? rest.mid(1).toInt(&ok) : 0;
        const bool providerId = isXtream && ok && id > 0;
        if (providerId) {
            if (keySection == QLatin1String("live"))
                live.insert(id);
            else if (keySection == QLatin1String("vod"))
                vod.insert(id);
            else if (keySection == QLatin1String("series"))
                series.insert(id);
        }
        if (!marked)
            continue;
        // A category's own key writes its id plainly: "x007" is no category's.
        if (providerId && rest.mid(1) == QString::number(id))
            parsed.ids.insert(id);
        else
            parsed.unmatchable.append(key);
    }
    return parsed;
}

// The filter's row ids of the categories that other sections' name keys
// name, looked up in the catalogue when a read first needs them.
std::function<void(const storage::PlaylistDb &, Filter &)> nameLookUp(const QHash<QString, QStringList> &lockedNames,
                                                                      const QHash<QString, QStringList> &hiddenNames,
                                                                      bool isXtream)
{
    if (lockedNames.isEmpty() && hiddenNames.isEmpty())
        return nullptr;
    return [lockedNames, hiddenNames, isXtream](const storage::PlaylistDb &db, Filter &filter) {
        QSet<QString> sections;
        for (const QString &section : lockedNames.keys())
            sections.insert(section);
        for (const QString &section : hiddenNames.keys())
            sections.insert(section);
        for (const QString &section : std::as_const(sections)) {
            const QStringList locked = lockedNames.value(section);
            const QStringList hidden = hiddenNames.value(section);
            const QSet<QString> lockedSet(locked.cbegin(), locked.cend());
            const QSet<QString> hiddenSet(hidden.cbegin(), hidden.cend());
            for (const storage::CategoryRow &row : db.categoriesNamed(section, locked + hidden)) {
                // A category with a provider id is keyed by it, not by its name.
                if (isXtream && row.xtreamId > 0)
                    continue;
                if (lockedSet.contains(row.name))
                    filter.lockedM3u.insert(row.id);
                if (hiddenSet.contains(row.name))
                    filter.hiddenM3u.insert(row.id);
            }
        }
    };
}

} // namespace

CategoryMarks CategoryMarks::make(const QList<storage::CategoryRow> &rows, const QString &section, bool isXtream,
                                  const QStringList &locks, const QStringList &hidden)
{
    CategoryMarks marks;
    marks.section = section;
    marks.isXtream = isXtream;
    marks.locks = locks;
    marks.hidden = hidden;
    Filter &filter = marks.filter;
    filter.isXtreamKind = isXtream;
    filter.active = !locks.isEmpty() || !hidden.isEmpty();
    ParsedKeys locked = parseKeys(locks, section, isXtream, filter.lockedLive, filter.lockedVod, filter.lockedSeries);
    ParsedKeys hid = parseKeys(hidden, section, isXtream, filter.hiddenLive, filter.hiddenVod, filter.hiddenSeries);

    marks.rowFlags.resize(rows.size());
    bool anyListed = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const storage::CategoryRow &row = rows.at(i);
        if (row.id == -1)
            continue;
        anyListed = true;
        const bool byId = isXtream && row.xtreamId > 0;
        quint8 flags = 0;
        if (hid.carries(row, byId))
            flags |= Hidden;
        if (locked.carries(row, byId))
            flags |= Locked;
        marks.rowFlags[i] = flags;
        if (!(flags & Hidden))
            ++marks.shown;
        // Categories keyed by id leave the listings through the provider ids.
        if (!byId && (flags & Hidden))
            filter.hiddenM3u.insert(row.id);
        if (!byId && (flags & Locked))
            filter.lockedM3u.insert(row.id);
    }

    // The keys of categories that the catalogue lacks stay: a provider's list
    // that shrank for a while (a short answer it gives when asked too often)
    // brings them back, and they are to come back hidden.
    if (anyListed && !section.isEmpty())
        marks.unmatchableHidden = hid.unmatchable;
    filter.resolveNames = nameLookUp(locked.otherNames, hid.otherNames, isXtream);
    return marks;
}

storage::PlaylistDb::CategoryFilter CategoryMarks::deferredFilter(bool isXtream, const QStringList &locks,
                                                                  const QStringList &hidden)
{
    Filter filter;
    filter.isXtreamKind = isXtream;
    filter.active = !locks.isEmpty() || !hidden.isEmpty();
    if (!filter.active)
        return filter;
    filter.resolveNames = [isXtream, locks, hidden](const storage::PlaylistDb &db, Filter &into) {
        Filter made = make({}, QString(), isXtream, locks, hidden).filter;
        if (const auto lookUp = std::exchange(made.resolveNames, nullptr))
            lookUp(db, made);
        into = std::move(made);
    };
    return filter;
}

} // namespace xui
