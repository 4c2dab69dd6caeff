#include "session/m3uevidence.h"

namespace app {

M3uEvidence::Judgement M3uEvidence::judge() const
{
    // Tests build a second copy's evidence by its comparison alone.
    const bool second = check || copies != Copies::None;
    // Unless a copy of this load takes its place, the copy that waits from an
    // earlier load stays, or is forgotten where this copy went on past it.
    const Waiting unchanged = wentPastRemembered ? Waiting::Forgotten : Waiting::Stays;
    // A second copy that shows only itself cut leaves the first as nothing
    // showed it: the first waits.
    const Waiting cutWaits = second ? Waiting::First : unchanged;

    if (brokeOff)
        return {Verdict::Cut, Reason::BrokeOff, Copy::None, cutWaits};
    if (compressed && !trailerCame)
        return {Verdict::Cut, Reason::TrailerMissing, Copy::None, cutWaits};
    // A copy that may be taken ends after a whole entry: not inside its last
    // address, nor inside an entry where only chunks or the connection's end
    // marked the end (a list sent with its length may end so).
    const bool endsWhole = !endsInPartialAddress && (!endsInsideEntry || framing == net::BodyEnd::Length);
    // A second copy that goes on past the first one's end shows the first cut
    // (or the list grew); cut itself, it is no copy to take either, and neither
    // waits.
    if (copies == Copies::Extends && !endsWhole)
        return {Verdict::FirstCut, Reason::WentOn, Copy::None, unchanged};
    // Whatever framed it, an entry never keeps a fragment for its address: a
    // server that sent one with its length reached cut the list before sending it.
    if (endsInPartialAddress)
        return {Verdict::Cut, Reason::PartialAddress, Copy::None, cutWaits};

    // How this copy's own end was marked.
    Reason end = Reason::NoEndMarked;
    switch (framing) {
    case net::BodyEnd::Length: end = Reason::Marked; break;
    case net::BodyEnd::Chunks:
        // Qt 6.4 now and then reports chunks cut by a connection reset as ended;
        // a text that ends after a whole entry is taken at their word.
        end = !endsInsideEntry && !endsMidLine ? Reason::Marked : Reason::EndsOddly;
        break;
    case net::BodyEnd::Close:
        if (endsInsideEntry)
            return {Verdict::Cut, Reason::InsideEntry, Copy::None, cutWaits};
        break;
    }

    if (!second) {
        if (end == Reason::Marked)
            return {Verdict::Whole, Reason::Marked, Copy::This, rememberedCopyAgrees ? Waiting::Settled : unchanged};
        if (rememberedCopyAgrees)
            return {Verdict::Whole, Reason::ConfirmedEarlier, Copy::This, Waiting::Settled};
        // The copy opened without confirmation waits for a later one equal to it.
        if (checkFailed)
            return catalogueStored ? Judgement{Verdict::KeepStored, end, Copy::None, Waiting::This}
                                   : Judgement{Verdict::TakeUnconfirmed, end, Copy::This, Waiting::This};
        return {Verdict::DownloadAgain, end, Copy::None, unchanged};
    }

    // A second copy confirms or refutes the first, however its own end was
    // marked: a provider that answers a second request within its period with a
    // short list (a length and all) has not sent the list again. Equal to the
    // copy that waits, it confirms that one.
    if (copies == Copies::Same)
        return {Verdict::Whole, Reason::Confirmed, Copy::First, unchanged};
    if (rememberedCopyAgrees)
        return {Verdict::Whole, Reason::ConfirmedEarlier, Copy::This, Waiting::Settled};
    switch (copies) {
    case Copies::Extends:
        if (storedChannels > entries)
            return {Verdict::Differed, Reason::StoredLonger, Copy::None, Waiting::This};
        return {Verdict::TakeChanged, Reason::WentOn, Copy::This, Waiting::This};
    case Copies::FallsShort:
        if (firstEndsInsideEntry)
            break;
        if (storedChannels > firstEntries)
            return {Verdict::Differed, Reason::StoredLonger, Copy::None, Waiting::First};
        return {Verdict::TakeChanged, Reason::StoppedShort, Copy::First, Waiting::First};
    case Copies::Rearranged:
        // Both end after a whole entry, so they are not both cut in one place.
        if (firstEndsInsideEntry || !endsWhole)
            break;
        return {Verdict::TakeChanged, Reason::Rearranged, Copy::First, Waiting::First};
    case Copies::None:
    case Copies::Same:
    case Copies::Different: break;
    }
    return {Verdict::Differed, end, Copy::None, Waiting::First};
}

} // namespace app
