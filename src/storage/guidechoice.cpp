#include "storage/guidechoice.h"

#include <limits>

namespace storage {
namespace {

qint64 stopOrLast(const EpgProgrammeRow &programme)
{
    return programme.stopUtc.value_or(std::numeric_limits<qint64>::max());
}

bool fits(GuideSlot slot, const EpgProgrammeRow &programme, qint64 t)
{
    // A stop at or before the start is no time on air at all. Guides hold such
    // programmes, and they are stored as given; they are never on now or next.
    if (programme.stopUtc && *programme.stopUtc <= programme.startUtc)
        return false;
    if (slot == GuideSlot::Now)
        return programme.startUtc <= t && (!programme.stopUtc || *programme.stopUtc > t);
    return programme.startUtc > t;
}

// Of two programmes that begin together: the one that ends first, then by
// title and description.
bool breaksTieBefore(const EpgProgrammeRow &a, const EpgProgrammeRow &b)
{
    const qint64 stopA = stopOrLast(a);
    const qint64 stopB = stopOrLast(b);
    if (stopA != stopB)
        return stopA < stopB;
    if (a.title != b.title)
        return a.title < b.title;
    return a.description < b.description;
}

} // namespace

bool takesGuideSlot(GuideSlot slot, const EpgProgrammeRow &candidate, const EpgProgrammeRow *held, qint64 t)
{
    if (!fits(slot, candidate, t))
        return false;
    if (!held)
        return true;
    if (candidate.startUtc != held->startUtc)
        return slot == GuideSlot::Now ? candidate.startUtc > held->startUtc : candidate.startUtc < held->startUtc;
    return breaksTieBefore(candidate, *held);
}

} // namespace storage
