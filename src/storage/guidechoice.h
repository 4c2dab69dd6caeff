#pragma once

#include <QtGlobal>

#include "storage/epgprogrammerow.h"

namespace storage {

// The two places of a channel's guide that the screens show: the programme on
// now and the one after it.
enum class GuideSlot {
    Now,
    Next
};

// The one rule by which every screen (the channel lists, the channel card, the
// player's now-and-next strip, the guide drawer) picks what is on now and what
// comes next, so that they never disagree, however a provider's programmes
// overlap.
//
// Now: a programme on air at t (its start at or before t, and no stop or a stop
// after t). Of several, the one that began last: a programme laid over a long
// one (a filler that runs for years, a programme without a stop) is the one on
// screen. Next: a programme that starts after t and ends after it starts; of
// several, the one that begins first. Programmes that begin together are told
// apart by their stops (the one that ends first; no stop counts as last), then
// by title and description, so that every read picks the same one. Next is
// thereby the programme that will be the one on now when it begins.
//
// True when `candidate` fits the slot at t and is to be shown there rather
// than `held`, the programme chosen so far (null: none yet). Callers offer
// their rows one by one, in any order, and keep each one this takes.
bool takesGuideSlot(GuideSlot slot, const EpgProgrammeRow &candidate, const EpgProgrammeRow *held, qint64 t);

} // namespace storage
