#pragma once

#include <QtGlobal>

#include "net/networkthread.h"

namespace app {

// What one download of an M3U playlist showed of its end, and what is known
// beside it: the only input of the judgement whether the list came whole.
//
// A cut is told by the transfer where it marks the body's end (a length not
// reached, chunks without their last one, a compressed stream without its
// trailer), and by the text where it breaks off inside an entry or inside an
// address. Where nothing marks the end (a body that ends with its connection,
// compressed or not: a gzip body cut between two members has every trailer
// whole), a cut at a line end looks like a whole list: a second download
// tells, compared by what a cut changes. That second copy only confirms or
// refutes the first, whatever marked its own end; it is never taken instead.
// Where it goes on past the first one's end, it shows the first cut.
struct M3uEvidence {
    enum class Verdict {
        Whole,           // import it
        Cut,             // refuse it: the transfer or the text shows a cut
        DownloadAgain,   // nothing tells yet: a second copy decides
        Differed,        // the second copy refuted the first: keep the stored catalogue, else refuse it
        FirstCut,        // the second copy went on past the first's end: as Differed, and the first is cut
        TakeUnconfirmed, // no second copy came, and nothing is stored to keep: import it
        KeepStored,      // no second copy came: keep the stored catalogue, remember this copy
    };
    enum class Reason {
        BrokeOff,         // the network layer reported the transfer cut
        TrailerMissing,   // a compressed stream stopped before its end
        PartialAddress,   // the text stops inside its last address
        InsideEntry,      // the text stops inside an entry, with nothing to mark its end
        Marked,           // a length reached, or the last chunk after a line end (of this copy)
        Confirmed,        // a second copy gave the same entries
        ConfirmedEarlier, // a copy remembered from an earlier load gave the same entries
        NoEndMarked,      // the connection's end was the body's
        EndsOddly,        // the last chunk came, but the text ends inside an entry or a line
        WentOn,           // a second copy went on past the first one's end
    };
    struct Judgement {
        Verdict verdict;
        Reason reason;
        bool operator==(const Judgement &) const = default;
    };
    // This copy, the second of a load, against the first.
    enum class Copies {
        None, // no other copy yet
        Same,
        Different,
        // This copy goes on where the first stopped: it has the first one's
        // entries and more, or the same ones with the last address going on
        // past where the first one's ended. The first was cut (or the list grew
        // at its end between the two).
        Extends,
    };

    // The transfer.
    net::BodyEnd framing = net::BodyEnd::Close;
    bool brokeOff = false; // an error mid-body, or fewer bytes than the length announced
    bool compressed = false;
    bool trailerCame = true; // compressed: inflating reached the stream's end
    // How the text ends, as the playlist parser tells it.
    bool endsInsideEntry = false;
    bool endsMidLine = false;
    bool endsInPartialAddress = false;
    // Other copies.
    Copies copies = Copies::None;
    bool rememberedCopyAgrees = false; // a copy kept from an earlier load gave the same entries
    bool checkFailed = false;          // the second download brought no copy to compare
    bool catalogueStored = false;      // there is a stored catalogue to keep

    Judgement judge() const;
};

} // namespace app
