#include "playlist/utf8decode.h"

// Bytes in UTF-8 (with or without a byte-order mark), parsed as fromText parses
// their decoded text. Only a stretch of whole lines at a time is decoded, into
// one buffer used again for the next: the decoded copy of a whole body would
// take twice its size on top of it, and the entries take their own copies of
// their texts anyway. Well-formed bytes are decoded here sixteen at a time
// while they are ASCII, the line feeds noted on the way; any other bytes go
// to the library's decoder.

#include <algorithm>
#include <cstring>

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QtAlgorithms>
#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "playlist/textscan.h"

namespace playlist::detail {

namespace {

// Gives the pages of bytes that have been read back to the system; a later
// read of them would see zeros. Only whole pages inside the range go.
void discardPages(const char *begin, const char *end)
{
#if defined(Q_OS_LINUX) && defined(MADV_DONTNEED)
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(begin) + page - 1) & ~(page - 1);
    const quintptr last = quintptr(end) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
#else
    Q_UNUSED(begin);
    Q_UNUSED(end);
#endif
}

// Well-formed UTF-8 decoded as the library's decoder decodes it, sixteen bytes
// at a time while they are ASCII, with the positions of the line feeds noted
// on the way, so that the lines need no search of their own. A byte-order
// mark at the start of a text (`textStart`) is dropped, as the decoder drops
// it. Answers the number of characters written to `out`, which has room for
// one character per byte (no byte gives more), or -1 where the bytes are not
// well-formed: what such bytes become is the library decoder's to say.
qsizetype decodeWellFormedUtf8(QByteArrayView bytes, bool textStart, char16_t *out, QList<qsizetype> &feeds)
{
    const auto *src = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = src + bytes.size();
    char16_t *const first = out;
    if (textStart && bytes.startsWith("\xEF\xBB\xBF"))
        src += 3;
    const auto isContinuation = [](uchar b) { return (b & 0xC0) == 0x80; };
    while (src < end) {
#if defined(__SSE2__)
        if (end - src >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
            const uint beyondAscii = uint(_mm_movemask_epi8(chunk));
            // Widened whole: characters past the ASCII ones are written again
            // below, and sixteen bytes still to read leave room for sixteen.
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(chunk, zero));
            const uint ascii = beyondAscii == 0 ? 16 : qCountTrailingZeroBits(beyondAscii);
            uint lineFeeds = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
            lineFeeds &= ascii == 16 ? 0xFFFFu : (1u << ascii) - 1;
            for (; lineFeeds != 0; lineFeeds &= lineFeeds - 1)
                feeds.append(out - first + qCountTrailingZeroBits(lineFeeds));
            src += ascii;
            out += ascii;
            if (ascii == 16)
                continue;
        }
#endif
        const uchar lead = *src;
        if (lead < 0x80) {
            if (lead == '\n')
                feeds.append(out - first);
            *out++ = lead;
            ++src;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (end - src < 2 || !isContinuation(src[1]))
                return -1;
            *out++ = char16_t(((lead & 0x1F) << 6) | (src[1] & 0x3F));
            src += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong forms (E0 80-9F) and no surrogates (ED A0-BF).
            const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
            const uchar high = lead == 0xED ? 0x9F : 0xBF;
            if (end - src < 3 || src[1] < low || src[1] > high || !isContinuation(src[2]))
                return -1;
            *out++ = char16_t(((lead & 0x0F) << 12) | ((src[1] & 0x3F) << 6) | (src[2] & 0x3F));
            src += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // No overlong forms (F0 80-8F) and nothing beyond U+10FFFF.
            const uchar low = lead == 0xF0 ? 0x90 : 0x80;
            const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
            if (end - src < 4 || src[1] < low || src[1] > high || !isContinuation(src[2]) || !isContinuation(src[3]))
                return -1;
            const char32_t code =
                char32_t(((lead & 0x07) << 18) | ((src[1] & 0x3F) << 12) | ((src[2] & 0x3F) << 6) | (src[3] & 0x3F));
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
            src += 4;
        } else {
            return -1;
        }
    }
    return out - first;
}

} // namespace

// `bytes` own their data alone when `discardRead` is set: each stretch read
// is let go of at once, so that the body shrinks while the entries grow.
void feedUtf8(LineParser &parser, QByteArrayView bytes, bool discardRead)
{
    constexpr qsizetype kStretchBytes = 256 << 10;
    QString buffer;
    QList<qsizetype> feeds;
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype from = 0;
    while (from < size && !parser.stopped()) {
        // A stretch ends after its last line feed; a line longer than a stretch
        // makes one of its own.
        qsizetype end = std::min(from + kStretchBytes, size);
        if (end < size) {
            const QByteArrayView stretch(data + from, end - from);
            const qsizetype lastFeed = stretch.lastIndexOf('\n');
            if (lastFeed >= 0) {
                end = from + lastFeed + 1;
            } else {
                const void *next = std::memchr(data + end, '\n', size_t(size - end));
                end = next ? static_cast<const char *>(next) - data + 1 : size;
            }
        }
        // A NUL byte is a NUL character in UTF-8 and nothing else is: one look
        // through the bytes spares each line its own.
        parser.setNulFree(std::memchr(data + from, '\0', size_t(end - from)) == nullptr);
        // Each stretch ends after a line feed or at the end of the bytes, so
        // that no character runs from one into the next, and the decoder
        // can start afresh on each; only the first may drop a byte-order mark.
        const QByteArrayView stretch(data + from, end - from);
        const bool textStart = from == 0;
        // Stateless: bytes of a character cut off at the end of the body are
        // replaced as the whole text's decoder replaces them, not dropped.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                           | (textStart ? QStringConverter::Flag::Default
                                                                        : QStringConverter::Flag::ConvertInitialBom));
        const qsizetype needed = std::max(stretch.size(), decoder.requiredSpace(stretch.size()));
        if (buffer.size() < needed)
            buffer.resize(needed);
        char16_t *const begin = reinterpret_cast<char16_t *>(buffer.data());
        feeds.clear();
        qsizetype chars = decodeWellFormedUtf8(stretch, textStart, begin, feeds);
        if (chars < 0) {
            chars = reinterpret_cast<char16_t *>(decoder.appendToBuffer(buffer.data(), stretch)) - begin;
            feeds.clear();
            for (qsizetype feed = indexOfChar(QStringView(begin, chars), u'\n'); feed >= 0;
                 feed = indexOfChar(QStringView(begin, chars), u'\n', feed + 1)) {
                feeds.append(feed);
            }
        }
        const QStringView text(begin, chars);
        qsizetype lineStart = 0;
        for (const qsizetype feed : std::as_const(feeds)) {
            if (parser.stopped())
                break;
            parser.addLine(text.sliced(lineStart, feed - lineStart));
            lineStart = feed + 1;
        }
        // Only the last stretch can end without a line feed.
        if (lineStart < text.size() && !parser.stopped())
            parser.addUnendedLine(text.sliced(lineStart));
        // The next stretch is decoded into the same buffer.
        parser.linesGo();
        // The entries hold copies of their texts; the bytes are done with.
        if (discardRead)
            discardPages(data + from, data + end);
        from = end;
    }
}

Playlist parseUtf8(QByteArrayView bytes, bool discardRead)
{
    // The list grows as it fills: counting the entries first would take a
    // pass of its own over the bytes, while growing moves no entry (the
    // system remaps the pages of a large list) and leaves the room it has
    // not used untouched.
    LineParser parser(true);
    feedUtf8(parser, bytes, discardRead);
    return parser.finish();
}

} // namespace playlist::detail
