// The judgement whether a downloaded M3U list came whole, from what its
// transfer, its text and its copies showed.

#include <utility>

#include <QTest>

#include "session/m3uevidence.h"

using app::M3uEvidence;
using Verdict = M3uEvidence::Verdict;
using Reason = M3uEvidence::Reason;
using Copies = M3uEvidence::Copies;
using net::BodyEnd;

Q_DECLARE_METATYPE(app::M3uEvidence)
Q_DECLARE_METATYPE(app::M3uEvidence::Verdict)
Q_DECLARE_METATYPE(app::M3uEvidence::Reason)
Q_DECLARE_METATYPE(app::M3uEvidence::Copy)
Q_DECLARE_METATYPE(app::M3uEvidence::Waiting)

namespace {

// How a text ends, as the parser tells it.
enum class End {
    LineBreak,      // after a whole entry and its line feed
    WholeAddress,   // inside no line break, after an address that is whole
    PartialAddress, // inside an address ("ht", "http://")
    InsideEntry,    // an "#EXTINF:" line still waiting for its address
};

M3uEvidence evidence(BodyEnd framing, End end, bool compressed = false)
{
    M3uEvidence e;
    e.framing = framing;
    e.compressed = compressed;
    e.endsMidLine = end == End::WholeAddress || end == End::PartialAddress;
    e.endsInPartialAddress = end == End::PartialAddress;
    e.endsInsideEntry = end == End::InsideEntry;
    return e;
}

template <typename Change>
M3uEvidence with(M3uEvidence e, Change change)
{
    change(e);
    return e;
}

// A load's second copy of `entries` entries, ending with a line break where
// nothing marked its end, against a first copy of `firstEntries`.
M3uEvidence second(M3uEvidence::Copies copies, qsizetype firstEntries, qsizetype entries, qsizetype stored = 0)
{
    M3uEvidence e = evidence(BodyEnd::Close, End::LineBreak);
    e.check = true;
    e.copies = copies;
    e.firstEntries = firstEntries;
    e.entries = entries;
    e.catalogueStored = stored > 0;
    e.storedChannels = stored;
    return e;
}

} // namespace

class TstM3uEvidence : public QObject {
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
    void takenAndWaiting_data();
    void takenAndWaiting();
};

void TstM3uEvidence::judge_data()
{
    QTest::addColumn<M3uEvidence>("evidence");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<Reason>("reason");

    // A length reached, or the last chunk after a whole entry: the transfer
    // marked the end, and a compressed body's trailer agrees.
    for (const bool compressed : {false, true}) {
        const char *form = compressed ? "gzip" : "plain";
        QTest::addRow("%s, length, line break", form)
            << evidence(BodyEnd::Length, End::LineBreak, compressed) << Verdict::Whole << Reason::Marked;
        QTest::addRow("%s, length, ends in a whole address", form)
            << evidence(BodyEnd::Length, End::WholeAddress, compressed) << Verdict::Whole << Reason::Marked;
        QTest::addRow("%s, length, ends inside an entry (sent so)", form)
            << evidence(BodyEnd::Length, End::InsideEntry, compressed) << Verdict::Whole << Reason::Marked;
        QTest::addRow("%s, chunks, line break", form)
            << evidence(BodyEnd::Chunks, End::LineBreak, compressed) << Verdict::Whole << Reason::Marked;
        // Chunks that end oddly, and anything that ends with the connection, are
        // downloaded again: a gzip body cut between members has whole trailers.
        QTest::addRow("%s, chunks, ends in a whole address", form)
            << evidence(BodyEnd::Chunks, End::WholeAddress, compressed) << Verdict::DownloadAgain << Reason::EndsOddly;
        QTest::addRow("%s, chunks, ends inside an entry", form)
            << evidence(BodyEnd::Chunks, End::InsideEntry, compressed) << Verdict::DownloadAgain << Reason::EndsOddly;
        QTest::addRow("%s, close, line break", form)
            << evidence(BodyEnd::Close, End::LineBreak, compressed) << Verdict::DownloadAgain << Reason::NoEndMarked;
        QTest::addRow("%s, close, ends in a whole address", form)
            << evidence(BodyEnd::Close, End::WholeAddress, compressed) << Verdict::DownloadAgain << Reason::NoEndMarked;
        // Only a cut ends so without a mark.
        QTest::addRow("%s, close, ends inside an entry", form)
            << evidence(BodyEnd::Close, End::InsideEntry, compressed) << Verdict::Cut << Reason::InsideEntry;
        // No entry keeps a fragment for its address, however the transfer framed it.
        for (const auto &[framing, name] : {std::pair{BodyEnd::Length, "length"}, std::pair{BodyEnd::Chunks, "chunks"},
                                            std::pair{BodyEnd::Close, "close"}}) {
            QTest::addRow("%s, %s, ends inside an address", form, name)
                << evidence(framing, End::PartialAddress, compressed) << Verdict::Cut << Reason::PartialAddress;
        }
    }

    // What the transfer saw of a cut wins over everything else.
    const auto brokeOff = [](M3uEvidence &e) { e.brokeOff = true; };
    const auto noTrailer = [](M3uEvidence &e) { e.trailerCame = false; };
    const auto same = [](M3uEvidence &e) { e.copies = Copies::Same; };
    QTest::newRow("length not reached") << with(evidence(BodyEnd::Length, End::LineBreak), brokeOff) << Verdict::Cut
                                        << Reason::BrokeOff;
    QTest::newRow("chunks broke off, copies agree")
        << with(with(evidence(BodyEnd::Chunks, End::LineBreak), brokeOff), same) << Verdict::Cut << Reason::BrokeOff;
    QTest::newRow("gzip without its trailer, length")
        << with(evidence(BodyEnd::Length, End::LineBreak, true), noTrailer) << Verdict::Cut << Reason::TrailerMissing;
    QTest::newRow("gzip without its trailer, close")
        << with(evidence(BodyEnd::Close, End::LineBreak, true), noTrailer) << Verdict::Cut << Reason::TrailerMissing;
    QTest::newRow("a plain body has no trailer to miss")
        << with(evidence(BodyEnd::Length, End::LineBreak), noTrailer) << Verdict::Whole << Reason::Marked;

    // A second copy decides where nothing marked the end.
    const auto different = [](M3uEvidence &e) { e.copies = Copies::Different; };
    QTest::newRow("close, copies agree") << with(evidence(BodyEnd::Close, End::LineBreak), same) << Verdict::Whole
                                         << Reason::Confirmed;
    QTest::newRow("close, copies differ")
        << with(evidence(BodyEnd::Close, End::LineBreak), different) << Verdict::Differed << Reason::NoEndMarked;
    QTest::newRow("chunks ending oddly, copies agree")
        << with(evidence(BodyEnd::Chunks, End::WholeAddress), same) << Verdict::Whole << Reason::Confirmed;
    QTest::newRow("chunks ending oddly, copies differ")
        << with(evidence(BodyEnd::Chunks, End::InsideEntry), different) << Verdict::Differed << Reason::EndsOddly;
    QTest::newRow("close, a cut second copy is still a cut")
        << with(evidence(BodyEnd::Close, End::InsideEntry), same) << Verdict::Cut << Reason::InsideEntry;
    // A second copy only confirms or refutes the first, however its own end was
    // marked: a short list sent with its length in answer to a second request is
    // no list to take in place of the first.
    QTest::newRow("length, copies differ: the second copy refutes the first")
        << with(evidence(BodyEnd::Length, End::LineBreak), different) << Verdict::Differed << Reason::Marked;
    QTest::newRow("chunks, line break, copies differ")
        << with(evidence(BodyEnd::Chunks, End::LineBreak, true), different) << Verdict::Differed << Reason::Marked;
    QTest::newRow("length, copies agree")
        << with(evidence(BodyEnd::Length, End::LineBreak), same) << Verdict::Whole << Reason::Confirmed;
    // A second copy that goes on past the first one's end shows the first cut,
    // or the list grown: ending after a whole entry, it is taken; cut inside an
    // entry or inside an address itself, neither is.
    const auto extends = [](M3uEvidence &e) { e.copies = Copies::Extends; };
    QTest::newRow("close, the second copy goes on past the first")
        << with(evidence(BodyEnd::Close, End::LineBreak), extends) << Verdict::TakeChanged << Reason::WentOn;
    QTest::newRow("length, the second copy goes on past the first")
        << with(evidence(BodyEnd::Length, End::WholeAddress), extends) << Verdict::TakeChanged << Reason::WentOn;
    QTest::newRow("chunks, the second copy goes on past the first, then ends inside an entry")
        << with(evidence(BodyEnd::Chunks, End::InsideEntry), extends) << Verdict::FirstCut << Reason::WentOn;
    QTest::newRow("close, the second copy goes on past the first, then ends inside an entry")
        << with(evidence(BodyEnd::Close, End::InsideEntry), extends) << Verdict::FirstCut << Reason::WentOn;
    QTest::newRow("close, the second copy goes on past the first, then ends inside an address")
        << with(evidence(BodyEnd::Close, End::PartialAddress), extends) << Verdict::FirstCut << Reason::WentOn;

    // A copy remembered from an earlier load confirms this one.
    const auto remembered = [](M3uEvidence &e) { e.rememberedCopyAgrees = true; };
    QTest::newRow("close, remembered copy agrees")
        << with(evidence(BodyEnd::Close, End::LineBreak), remembered) << Verdict::Whole << Reason::ConfirmedEarlier;
    QTest::newRow("close, inside an entry, remembered copy agrees")
        << with(evidence(BodyEnd::Close, End::InsideEntry), remembered) << Verdict::Cut << Reason::InsideEntry;

    // No second copy came.
    const auto checkFailed = [](M3uEvidence &e) { e.checkFailed = true; };
    const auto stored = [](M3uEvidence &e) { e.catalogueStored = true; };
    QTest::newRow("check failed, nothing stored") << with(evidence(BodyEnd::Close, End::LineBreak), checkFailed)
                                                  << Verdict::TakeUnconfirmed << Reason::NoEndMarked;
    QTest::newRow("check failed, catalogue stored")
        << with(with(evidence(BodyEnd::Close, End::WholeAddress), checkFailed), stored) << Verdict::KeepStored
        << Reason::NoEndMarked;
    QTest::newRow("chunks ending oddly, check failed, catalogue stored")
        << with(with(evidence(BodyEnd::Chunks, End::InsideEntry), checkFailed), stored) << Verdict::KeepStored
        << Reason::EndsOddly;
    QTest::newRow("check failed, but the copy is cut")
        << with(evidence(BodyEnd::Close, End::PartialAddress), checkFailed) << Verdict::Cut << Reason::PartialAddress;
    QTest::newRow("catalogue stored, no check yet")
        << with(evidence(BodyEnd::Close, End::LineBreak), stored) << Verdict::DownloadAgain << Reason::NoEndMarked;

    // Two copies that are two states of one list: one goes on past the other,
    // or both are as long. The longer (the first, where as long) is taken,
    // unless the stored catalogue has more channels than it brings.
    QTest::newRow("mirrors a channel apart, the longer second")
        << second(Copies::Extends, 300, 301) << Verdict::TakeChanged << Reason::WentOn;
    QTest::newRow("mirrors a channel apart, the longer first")
        << second(Copies::FallsShort, 301, 300) << Verdict::TakeChanged << Reason::StoppedShort;
    QTest::newRow("as long, renamed or reordered")
        << second(Copies::Rearranged, 300, 300) << Verdict::TakeChanged << Reason::Rearranged;
    QTest::newRow("as long, renamed or reordered, more stored")
        << second(Copies::Rearranged, 300, 300, 400) << Verdict::TakeChanged << Reason::Rearranged;
    QTest::newRow("the second longer, as many stored")
        << second(Copies::Extends, 26, 50, 50) << Verdict::TakeChanged << Reason::WentOn;
    QTest::newRow("the second longer, more stored")
        << second(Copies::Extends, 20, 30, 50) << Verdict::Differed << Reason::StoredLonger;
    QTest::newRow("the first longer, more stored")
        << second(Copies::FallsShort, 30, 26, 50) << Verdict::Differed << Reason::StoredLonger;
    // Only a copy that ends after a whole entry is taken: as long, both must.
    const auto firstInsideEntry = [](M3uEvidence &e) { e.firstEndsInsideEntry = true; };
    QTest::newRow("the first longer, but ending inside an entry")
        << with(second(Copies::FallsShort, 30, 26), firstInsideEntry) << Verdict::Differed << Reason::NoEndMarked;
    QTest::newRow("as long, the first ending inside an entry")
        << with(second(Copies::Rearranged, 30, 30), firstInsideEntry) << Verdict::Differed << Reason::NoEndMarked;
    const auto chunksInsideEntry = [](M3uEvidence &e) {
        e.framing = BodyEnd::Chunks;
        e.endsInsideEntry = true;
    };
    QTest::newRow("as long, the second's chunks ending inside an entry")
        << with(second(Copies::Rearranged, 30, 30), chunksInsideEntry) << Verdict::Differed << Reason::EndsOddly;
    // A provider's answer of its own, that begins no copy: it refutes the first.
    QTest::newRow("another list, shorter")
        << second(Copies::Different, 400, 1) << Verdict::Differed << Reason::NoEndMarked;
    // The copy that waits confirms a second copy equal to it.
    QTest::newRow("the second copy as the waiting one")
        << with(second(Copies::Extends, 300, 301), remembered) << Verdict::Whole << Reason::ConfirmedEarlier;
    QTest::newRow("the second copy cut, as the waiting one")
        << with(with(second(Copies::FallsShort, 300, 200), remembered), brokeOff) << Verdict::Cut << Reason::BrokeOff;
}

void TstM3uEvidence::judge()
{
    QFETCH(M3uEvidence, evidence);
    QFETCH(Verdict, verdict);
    QFETCH(Reason, reason);
    const M3uEvidence::Judgement judgement = evidence.judge();
    QCOMPARE(judgement.verdict, verdict);
    QCOMPARE(judgement.reason, reason);
}

// Which copy a judgement imports, and what becomes of the copy that waits from
// an earlier load: only a later copy equal to it confirms it, and one that went
// on past it shows it cut (or the list changed), so it is forgotten.
void TstM3uEvidence::takenAndWaiting_data()
{
    using Copy = M3uEvidence::Copy;
    using Waiting = M3uEvidence::Waiting;
    QTest::addColumn<M3uEvidence>("evidence");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<Copy>("taken");
    QTest::addColumn<Waiting>("waiting");

    const auto remembered = [](M3uEvidence &e) { e.rememberedCopyAgrees = true; };
    const auto wentPast = [](M3uEvidence &e) { e.wentPastRemembered = true; };
    const auto checkFailed = [](M3uEvidence &e) { e.checkFailed = true; };
    const auto stored = [](M3uEvidence &e) { e.catalogueStored = true; };
    const auto brokeOff = [](M3uEvidence &e) { e.brokeOff = true; };
    const M3uEvidence unmarked = evidence(BodyEnd::Close, End::LineBreak);
    const M3uEvidence marked = evidence(BodyEnd::Length, End::LineBreak);

    // A load's first copy.
    QTest::newRow("first, marked") << marked << Verdict::Whole << Copy::This << Waiting::Stays;
    QTest::newRow("first, marked, as the waiting one")
        << with(marked, remembered) << Verdict::Whole << Copy::This << Waiting::Settled;
    QTest::newRow("first, marked, past the waiting one")
        << with(marked, wentPast) << Verdict::Whole << Copy::This << Waiting::Forgotten;
    QTest::newRow("first, as the waiting one")
        << with(unmarked, remembered) << Verdict::Whole << Copy::This << Waiting::Settled;
    QTest::newRow("first, past the waiting one")
        << with(unmarked, wentPast) << Verdict::DownloadAgain << Copy::None << Waiting::Forgotten;
    QTest::newRow("first, cut inside an entry, past the waiting one")
        << with(evidence(BodyEnd::Close, End::InsideEntry), wentPast) << Verdict::Cut << Copy::None
        << Waiting::Forgotten;
    QTest::newRow("first, the check refused, nothing stored")
        << with(unmarked, checkFailed) << Verdict::TakeUnconfirmed << Copy::This << Waiting::This;
    QTest::newRow("first, the check refused, catalogue stored")
        << with(with(unmarked, checkFailed), stored) << Verdict::KeepStored << Copy::None << Waiting::This;

    // A load's second copy.
    QTest::newRow("second, the same") << second(Copies::Same, 50, 50) << Verdict::Whole << Copy::First
                                      << Waiting::Stays;
    QTest::newRow("second, the same, past the waiting one")
        << with(second(Copies::Same, 50, 50), wentPast) << Verdict::Whole << Copy::First << Waiting::Forgotten;
    QTest::newRow("second, as the waiting one")
        << with(second(Copies::Extends, 300, 301), remembered) << Verdict::Whole << Copy::This << Waiting::Settled;
    QTest::newRow("second, gone on past the first")
        << second(Copies::Extends, 26, 50) << Verdict::TakeChanged << Copy::This << Waiting::This;
    QTest::newRow("second, gone on past the first and the waiting one")
        << with(second(Copies::Extends, 26, 50), wentPast) << Verdict::TakeChanged << Copy::This << Waiting::This;
    QTest::newRow("second, gone on past the first, more stored")
        << second(Copies::Extends, 20, 30, 50) << Verdict::Differed << Copy::None << Waiting::This;
    QTest::newRow("second, stopped short of the first")
        << second(Copies::FallsShort, 301, 300) << Verdict::TakeChanged << Copy::First << Waiting::First;
    QTest::newRow("second, stopped short of the first, more stored")
        << second(Copies::FallsShort, 30, 26, 50) << Verdict::Differed << Copy::None << Waiting::First;
    QTest::newRow("second, rearranged") << second(Copies::Rearranged, 300, 300) << Verdict::TakeChanged << Copy::First
                                        << Waiting::First;
    QTest::newRow("second, another list")
        << second(Copies::Different, 400, 1) << Verdict::Differed << Copy::None << Waiting::First;
    QTest::newRow("second, cut itself") << with(second(Copies::None, 400, 0), brokeOff) << Verdict::Cut << Copy::None
                                        << Waiting::First;
    QTest::newRow("second, gone on past the first, cut itself, past the waiting one")
        << with(with(second(Copies::Extends, 26, 40), wentPast), [](M3uEvidence &e) { e.endsInsideEntry = true; })
        << Verdict::FirstCut << Copy::None << Waiting::Forgotten;
}

void TstM3uEvidence::takenAndWaiting()
{
    QFETCH(M3uEvidence, evidence);
    QFETCH(Verdict, verdict);
    QFETCH(M3uEvidence::Copy, taken);
    QFETCH(M3uEvidence::Waiting, waiting);
    const M3uEvidence::Judgement judgement = evidence.judge();
    QCOMPARE(judgement.verdict, verdict);
    QCOMPARE(judgement.taken, taken);
    QCOMPARE(judgement.waiting, waiting);
}

QTEST_GUILESS_MAIN(TstM3uEvidence)
#include "tst_m3uevidence.moc"
