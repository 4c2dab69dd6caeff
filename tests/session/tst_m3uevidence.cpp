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

} // namespace

class TstM3uEvidence : public QObject {
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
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
    // however its own end came: whole, cut inside an entry or inside an address.
    const auto extends = [](M3uEvidence &e) { e.copies = Copies::Extends; };
    QTest::newRow("close, the second copy goes on past the first")
        << with(evidence(BodyEnd::Close, End::LineBreak), extends) << Verdict::FirstCut << Reason::WentOn;
    QTest::newRow("length, the second copy goes on past the first")
        << with(evidence(BodyEnd::Length, End::WholeAddress), extends) << Verdict::FirstCut << Reason::WentOn;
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

QTEST_GUILESS_MAIN(TstM3uEvidence)
#include "tst_m3uevidence.moc"
