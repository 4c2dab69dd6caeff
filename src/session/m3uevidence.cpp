#include "session/m3uevidence.h"

namespace app {

M3uEvidence::Judgement M3uEvidence::judge() const
{
    if (brokeOff)
        return {Verdict::Cut, Reason::BrokeOff};
    if (compressed && !trailerCame)
        return {Verdict::Cut, Reason::TrailerMissing};
    // A second copy that goes on past the first one's end shows the first cut,
    // however it ended itself.
    if (copies == Copies::Extends)
        return {Verdict::FirstCut, Reason::WentOn};
    // Whatever framed it, an entry never keeps a fragment for its address: a
    // server that sent one with its length reached cut the list before sending it.
    if (endsInPartialAddress)
        return {Verdict::Cut, Reason::PartialAddress};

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
            return {Verdict::Cut, Reason::InsideEntry};
        break;
    }

    // A second copy only confirms or refutes the first, however its own end was
    // marked: a provider that answers a second request within its period with a
    // short list (a length and all) has not sent the list again.
    if (copies == Copies::Same)
        return {Verdict::Whole, Reason::Confirmed};
    if (copies == Copies::Different)
        return {Verdict::Differed, end};
    if (end == Reason::Marked)
        return {Verdict::Whole, Reason::Marked};
    if (rememberedCopyAgrees)
        return {Verdict::Whole, Reason::ConfirmedEarlier};
    if (checkFailed)
        return {catalogueStored ? Verdict::KeepStored : Verdict::TakeUnconfirmed, end};
    return {Verdict::DownloadAgain, end};
}

} // namespace app
