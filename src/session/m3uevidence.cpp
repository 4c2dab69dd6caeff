#include "session/m3uevidence.h"

namespace app {

M3uEvidence::Judgement M3uEvidence::judge() const
{
    if (brokeOff)
        return {Verdict::Cut, Reason::BrokeOff};
    if (compressed && !trailerCame)
        return {Verdict::Cut, Reason::TrailerMissing};
    // Whatever framed it, an entry never keeps a fragment for its address: a
    // server that sent one with its length reached cut the list before sending it.
    if (endsInPartialAddress)
        return {Verdict::Cut, Reason::PartialAddress};

    Reason unconfirmed = Reason::NoEndMarked;
    switch (framing) {
    case net::BodyEnd::Length: return {Verdict::Whole, Reason::Marked};
    case net::BodyEnd::Chunks:
        // Qt 6.4 now and then reports chunks cut by a connection reset as ended;
        // a text that ends after a whole entry is taken at their word.
        if (!endsInsideEntry && !endsMidLine)
            return {Verdict::Whole, Reason::Marked};
        unconfirmed = Reason::EndsOddly;
        break;
    case net::BodyEnd::Close:
        if (endsInsideEntry)
            return {Verdict::Cut, Reason::InsideEntry};
        break;
    }

    if (copies == Copies::Same)
        return {Verdict::Whole, Reason::Confirmed};
    if (copies == Copies::Different)
        return {Verdict::Differed, unconfirmed};
    if (rememberedCopyAgrees)
        return {Verdict::Whole, Reason::ConfirmedEarlier};
    if (checkFailed)
        return {catalogueStored ? Verdict::KeepStored : Verdict::TakeUnconfirmed, unconfirmed};
    return {Verdict::DownloadAgain, unconfirmed};
}

} // namespace app
