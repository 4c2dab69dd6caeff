#pragma once

#include <QtGlobal>

#include "net/networkthread.h"

namespace app {

// What one download of an M3U playlist showed of its end, and what is known
// beside it: the only input of the judgement whether the list came whole, which
// copy is taken, and which copy waits for a later download to confirm it.
//
// A cut is told by the transfer where it marks the body's end (a length not
// reached, chunks without their last one, a compressed stream without its
// trailer), and by the text where it breaks off inside an entry or inside an
// address. Where nothing marks the end (a body that ends with its connection,
// compressed or not: a gzip body cut between two members has every trailer
// whole), a cut at a line end looks like a whole list: a second download
// tells, compared by what a cut changes.
//
// Two copies that are equal confirm each other. Two that differ are weighed by
// how they differ:
// - one goes on past the other (the same entries, then more; or the same ones
//   with the last address going on), or both have as many entries: they are two
//   states of one list that changed between the requests (mirrors behind a
//   balancer a channel apart, a list that grows, one whose last name or order
//   changes), since a cut leaves a copy the beginning of the list, and two
//   copies that differ but are as long cannot both be cut in the same place.
//   The longer copy (the first, where they are as long) is taken without
//   confirmation where it ends after a whole entry, unless the stored catalogue
//   has more channels than it brings: a cut list never replaces a longer one;
// - otherwise (a provider's short answer of its own, another list) the second
//   copy only refutes the first: it is never taken in its place.
//
// Across loads, one copy may wait in the catalogue file for confirmation: the
// one a load could not confirm and did not show cut, or the one it took
// unconfirmed. Only a later copy equal to it confirms it, and any later
// download that goes on past it shows it cut (or the list changed): it is
// forgotten then, so that no copy cut alike confirms it. Where a list is taken
// meanwhile that is not the waiting one, the waiting one stays: a provider's
// short answer looks like a list that shrank.
struct M3uEvidence {
    enum class Verdict {
        Whole,           // import the copy `taken` names
        Cut,             // refuse it: the transfer or the text shows a cut
        DownloadAgain,   // nothing tells yet: a second copy decides
        Differed,        // the second copy refuted the first: keep the stored catalogue, else refuse it
        FirstCut,        // the second copy went on past the first's end, but is cut itself: as Differed
        TakeUnconfirmed, // no second copy came, and nothing is stored to keep: import this one
        KeepStored,      // no second copy came: keep the stored catalogue
        TakeChanged,     // the copies are two states of a list that changed: import `taken`, unconfirmed
    };
    enum class Reason {
        BrokeOff,         // the network layer reported the transfer cut
        TrailerMissing,   // a compressed stream stopped before its end
        PartialAddress,   // the text stops inside its last address
        InsideEntry,      // the text stops inside an entry, with nothing to mark its end
        Marked,           // a length reached, or the last chunk after a line end (of this copy)
        Confirmed,        // a second copy gave the same entries
        ConfirmedEarlier, // the copy waiting from an earlier load gave the same entries
        NoEndMarked,      // the connection's end was the body's
        EndsOddly,        // the last chunk came, but the text ends inside an entry or a line
        WentOn,           // a second copy went on past the first one's end
        StoppedShort,     // the first copy went on past the second one's end
        Rearranged,       // the copies have as many entries, named or ordered otherwise
        StoredLonger,     // the copy to take has fewer entries than the stored catalogue has channels
    };
    // Of the copies a judgement weighs.
    enum class Copy {
        None,
        First, // the load's first
        This,  // the copy this evidence tells of
    };
    // What becomes of the copy that waits from an earlier load.
    enum class Waiting {
        Stays,     // it stays as it is (or there is none)
        Forgotten, // this copy went on past it
        Settled,   // it is the copy taken: it waits no more once imported
        First,     // the load's first copy waits in its place
        This,      // this copy waits in its place
    };
    struct Judgement {
        Verdict verdict;
        Reason reason;
        Copy taken = Copy::None; // the copy imported, where the verdict imports one
        Waiting waiting = Waiting::Stays;
        bool operator==(const Judgement &) const = default;
    };
    // This copy, the second of a load, against the first.
    enum class Copies {
        None, // no other copy yet
        Same,
        Different,
        // This copy goes on where the first stopped: it has the first one's
        // entries and more, or the same ones with the last address going on
        // past where the first one's ended. The first was cut, or the list grew
        // at its end between the two.
        Extends,
        // The first goes on where this one stopped: this one was cut, or the
        // list lost entries at its end between the two.
        FallsShort,
        // As many entries, with other names or in another order: the list
        // changed between the two.
        Rearranged,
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
    qsizetype entries = 0; // the entries the text holds
    // Other copies.
    bool check = false; // this copy is a load's second, downloaded to confirm the first
    Copies copies = Copies::None;
    qsizetype firstEntries = 0;
    bool firstEndsInsideEntry = false; // the first copy's text ends inside an entry (its chunks said it ended)
    bool rememberedCopyAgrees = false; // the copy waiting from an earlier load gave the same entries
    bool wentPastRemembered = false;   // this copy goes on past the copy waiting from an earlier load
    bool checkFailed = false;          // the second download brought no copy to compare
    bool catalogueStored = false;      // there is a stored catalogue to keep
    qsizetype storedChannels = 0;      // the M3U channels it holds

    Judgement judge() const;
};

} // namespace app
