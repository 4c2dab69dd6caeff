#pragma once

// The guess of what kind of stream an entry is: radio by its group or a
// radio attribute, a series episode by an "S01E02" mark in its name, else
// live or movie by its URL. Each rule reads its text once in place, ASCII
// without lower-cased copies and eight characters at a time where it looks
// for one letter; the verdicts on groups beyond ASCII are kept, as a
// playlist repeats its few groups.

#include <utility>

#include <QHash>
#include <QString>
#include <QtGlobal>

#include "playlist/entry.h"

namespace playlist::detail {

// The radio rule for groups. Other groups go through toLower, which costs
// more than the rest of an entry; a playlist repeats its few groups, so the
// verdict is kept for the next entry of the same group.
class RadioGroups {
public:
    bool namesRadio(const QString &group);

private:
    static constexpr qsizetype kMaxVerdicts = 1024;

    QHash<size_t, std::pair<QString, bool>> m_verdicts;
};

void guessKind(Entry &entry, RadioGroups &radioGroups);

} // namespace playlist::detail
