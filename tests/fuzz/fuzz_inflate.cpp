// Inflating gzip and deflate bodies under a cap: whatever the input, the output
// never passes the cap, an inflate that would is reported as too large, and a
// failure always says why. How the body came is read first, under each label:
// only from the body's head, and gzip's magic always wins.
//
// With bit 3 of the first byte set, the rest is a playlist's text instead,
// compressed in up to four gzip members and cut short anywhere: such a list is
// never judged whole. Where the connection's end was the body's it is at least
// downloaded again; where chunks framed it (and Qt took a reset for their end),
// only a cut exactly between two members can pass, since every trailer that
// came is whole there.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <zlib.h>

#include <QByteArray>
#include <QList>
#include <QPair>

#include "fuzzsupport.h"
#include "net/bodydecoder.h"
#include "playlist/playlist.h"
#include "session/m3uevidence.h"

namespace {

QByteArray gzipMember(const QByteArray &text)
{
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&zs, uLong(text.size()))) + 32, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    zs.avail_in = uInt(text.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.truncate(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

void readCoding(const QByteArray &body)
{
    const QByteArray head = body.first(std::min(body.size(), net::BodyCoding::kHeadBytes));
    for (const char *label : {"gzip", "deflate", "br", "identity"}) {
        const QList<QPair<QByteArray, QByteArray>> headers{{"Content-Encoding", label}};
        const net::BodyCoding coding = net::BodyCoding::of(headers, body);
        if (coding.form != net::BodyCoding::of(headers, head).form)
            fuzzsupport::fail("a body's coding read past its head");
        if (net::hasGzipMagic(body) && coding.form != net::BodyCoding::Form::Gzip)
            fuzzsupport::fail("gzip data not taken for gzip");
    }
}

void inflateAnything(fuzzsupport::Input &input, std::uint8_t mode)
{
    const net::Compression compression = (mode & 1) ? net::Compression::Deflate : net::Compression::Gzip;
    // Caps from one byte to a few megabytes, so that small caps are met often.
    const qint64 cap = (mode & 2) ? qint64(input.byte()) + 1 : (qint64(input.byte()) + 1) * 16 * 1024;
    // Cancelled after a number of output blocks, or never.
    const int cancelAfter = (mode & 4) ? int(input.byte() % 8) : -1;
    int asked = 0;
    const auto isCancelled = [&] { return cancelAfter >= 0 && asked++ >= cancelAfter; };
    const QByteArray body = input.rest();
    readCoding(body);

    QByteArray out;
    const net::InflateResult result = net::inflateBody(body, compression, cap, isCancelled, &out);
    using Outcome = net::InflateResult::Outcome;
    if (out.size() > cap)
        fuzzsupport::fail("more output than the cap");
    if ((result.outcome == Outcome::Failed || result.outcome == Outcome::TooLarge) && result.error.isEmpty())
        fuzzsupport::fail("a failure without its text");
    if (result.outcome == Outcome::Cancelled && cancelAfter < 0)
        fuzzsupport::fail("cancelled without being asked to");
}

void judgeCutList(fuzzsupport::Input &input, std::uint8_t mode)
{
    const bool chunks = mode & 0x10;
    const int members = 1 + input.byte() % 4;
    QList<std::uint8_t> splits;
    for (int i = 1; i < members; ++i)
        splits.append(input.byte());
    const int cutHigh = input.byte();
    const int cutLow = input.byte();
    const QByteArray text = input.rest();
    if (text.isEmpty())
        return;

    // The text in members, split where the choices put it.
    QByteArray stream;
    QList<qsizetype> boundaries; // the stream's offsets where a member ends
    qsizetype from = 0;
    for (int i = 0; i < members; ++i) {
        qsizetype to = text.size();
        if (i + 1 < members)
            to = std::max(from, qsizetype(text.size() * splits.at(i) / 256));
        stream += gzipMember(text.mid(from, to - from));
        boundaries.append(stream.size());
        from = to;
    }
    // Cut anywhere short of the end.
    const qsizetype cut = 1 + qsizetype((cutHigh << 8) | cutLow) % (stream.size() - 1);
    const QByteArray came = stream.left(cut);

    QByteArray inflated;
    const net::InflateResult result = net::inflateBody(came, net::Compression::Gzip, 64 << 20, {}, &inflated);
    if (result.outcome != net::InflateResult::Outcome::Ok && !result.truncated)
        return; // refused as damaged, never taken
    const playlist::Playlist parsed = playlist::Playlist::fromBytes(inflated);

    app::M3uEvidence evidence;
    evidence.framing = chunks ? net::BodyEnd::Chunks : net::BodyEnd::Close;
    evidence.compressed = true;
    evidence.trailerCame = result.outcome == net::InflateResult::Outcome::Ok;
    evidence.endsInsideEntry = parsed.endsInsideEntry;
    evidence.endsMidLine = parsed.endsMidLine;
    evidence.endsInPartialAddress = parsed.endsInPartialAddress();
    evidence.catalogueStored = mode & 0x20;
    if (evidence.judge().verdict != app::M3uEvidence::Verdict::Whole)
        return;
    if (!chunks)
        fuzzsupport::fail("a cut list that ended with its connection was taken without a second copy");
    if (!boundaries.contains(cut))
        fuzzsupport::fail("a list cut inside a gzip member was taken as whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    fuzzsupport::Input input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode & 8)
        judgeCutList(input, mode);
    else
        inflateAnything(input, mode);
    return 0;
}
