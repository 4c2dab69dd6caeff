#include "net/bodydecoder.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

#include "net/bodybuffer.h"
#include "util/human.h"

namespace net {

namespace {

constexpr int kOutputBlock = 65536;
constexpr int kGzipOrZlibWindow = 47; // 32 KiB window, gzip or zlib header recognised
constexpr int kZlibWindow = 15;
constexpr int kRawDeflateWindow = -15;
// Never feed zlib more than its 32-bit counters hold at once.
constexpr qsizetype kMaxInputBlock = qsizetype(1) << 30;
// The first guess of a body's inflated size, as a multiple of its compressed
// size: text compresses about this well. Growing past it costs no copy.
constexpr qint64 kLikelyRatio = 4;

bool looksLikeZlibHeader(QByteArrayView in)
{
    if (in.size() < 2)
        return false;
    const auto cmf = static_cast<unsigned char>(in.at(0));
    const auto flg = static_cast<unsigned char>(in.at(1));
    return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Comment text: no control bytes but white space. Bytes from 0x80 up are let
// through, as UTF-8 or a one-byte code page would carry them.
bool isCommentText(QByteArrayView text, bool lineBreaks)
{
    return std::all_of(text.begin(), text.end(), [lineBreaks](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x7f)
            return false;
        return byte >= 0x20 || c == '\t' || (lineBreaks && (c == '\r' || c == '\n'));
    });
}

// The length of the comment at the front of text, with its end; 0 where text
// opens with no comment, or with one that does not end within text or is no
// text: an M3U comment line ("#" up to its line feed), an XML comment ("<!--"
// up to "-->") or an XML processing instruction ("<?" up to "?>").
qsizetype commentLength(QByteArrayView text)
{
    qsizetype opening = 0;
    QByteArrayView closing;
    if (text.startsWith('#')) {
        opening = 1;
        closing = "\n";
    } else if (text.startsWith("<!--")) {
        opening = 4;
        closing = "-->";
    } else if (text.startsWith("<?")) {
        opening = 2;
        closing = "?>";
    } else {
        return 0;
    }
    const qsizetype end = text.indexOf(closing, opening);
    if (end < 0)
        return 0;
    QByteArrayView inside = text.sliced(opening, end - opening);
    // A comment line may end in a carriage return; an XML comment may span lines.
    const bool line = opening == 1;
    if (line && inside.endsWith('\r'))
        inside.chop(1);
    return isCommentText(inside, !line) ? end + closing.size() : 0;
}

// The head of a text the program reads as it came: a byte-order mark, or (after
// white space, comment lines, XML comments and processing instructions) the
// start of an M3U playlist, an XML document or an HTML page. Compressed data
// never starts so: its first bytes are no text, and a text that opens with
// comments is known by the first line after them. Only the head of the body is
// read, so that a body of any size is told at the same cost.
bool looksLikeText(QByteArrayView body)
{
    if (body.startsWith("\xef\xbb\xbf") || body.startsWith("\xff\xfe") || body.startsWith("\xfe\xff"))
        return true;
    const QByteArrayView head = body.first(std::min(body.size(), BodyCoding::kHeadBytes));
    qsizetype at = 0;
    for (;;) {
        while (at < head.size() && isWhiteSpace(head.at(at)))
            ++at;
        const QByteArrayView rest = head.sliced(at);
        for (const char *opening : {"#extm3u", "#extinf", "<?xml", "<tv", "<!doctype", "<html"}) {
            const QByteArrayView prefix(opening);
            if (rest.size() >= prefix.size() && rest.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
                return true;
        }
        const qsizetype comment = commentLength(rest);
        if (comment == 0)
            return false;
        at += comment;
    }
}

// The magic numbers of compressed forms that are not inflated here.
bool hasUnreadableMagic(QByteArrayView body)
{
    return body.startsWith("\x28\xb5\x2f\xfd") // zstd
           || body.startsWith(QByteArrayView("\xfd"
                                             "7zXZ\0",
                                             6)); // xz
}

// Content codings of compressed forms that are not inflated here.
bool namesUnreadableCompression(QByteArrayView coding)
{
    for (const char *name : {"br", "compress", "x-compress", "zstd", "bzip2", "x-bzip2", "lzma", "xz", "lz4", "exi",
                             "pack200-gzip", "aes128gcm", "dcb", "dcz"}) {
        if (coding == QByteArrayView(name))
            return true;
    }
    return false;
}

InflateResult failure(InflateResult::Outcome outcome, const QString &text)
{
    InflateResult result;
    result.outcome = outcome;
    result.error = text;
    return result;
}

QString zlibError(const z_stream &stream)
{
    return QStringLiteral("Gzip decompression failed: %1")
        .arg(stream.msg ? QString::fromLatin1(stream.msg) : QStringLiteral("unknown zlib error"));
}

} // namespace

std::optional<Compression> BodyCoding::compression() const
{
    switch (form) {
    case Form::Gzip: return Compression::Gzip;
    case Form::Deflate: return Compression::Deflate;
    case Form::Plain:
    case Form::Unreadable: break;
    }
    return std::nullopt;
}

BodyCoding BodyCoding::of(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body)
{
    BodyCoding coding;
    bool gzip = false;
    bool deflate = false;
    bool unreadable = false;
    for (const auto &[name, value] : headers) {
        if (name.compare("content-encoding", Qt::CaseInsensitive) != 0)
            continue;
        coding.label = value.trimmed().toLower();
        for (const QByteArray &part : coding.label.split(',')) {
            const QByteArray token = part.trimmed();
            gzip = gzip || token == "gzip" || token == "x-gzip";
            deflate = deflate || token == "deflate";
            unreadable = unreadable || namesUnreadableCompression(token);
        }
    }
    // The bytes first: what they show is what came, whatever the label says.
    if (body.isEmpty())
        return coding;
    if (hasGzipMagic(body))
        coding.form = Form::Gzip;
    else if (looksLikeText(body))
        coding.form = Form::Plain;
    else if (hasUnreadableMagic(body))
        coding.form = Form::Unreadable;
    else if (gzip)
        coding.form = Form::Gzip;
    else if (deflate || looksLikeZlibHeader(body))
        coding.form = Form::Deflate;
    else if (unreadable)
        coding.form = Form::Unreadable;
    return coding;
}

bool hasGzipMagic(QByteArrayView body)
{
    return body.size() > 1 && static_cast<unsigned char>(body.at(0)) == 0x1f
           && static_cast<unsigned char>(body.at(1)) == 0x8b;
}

InflatingDevice::InflatingDevice(const QByteArray &in, Compression compression, qint64 maxBytes,
                                 std::function<bool()> isCancelled)
    : m_in(in)
    , m_compression(compression)
    , m_limit(maxBytes > 0 ? maxBytes : std::numeric_limits<qint64>::max())
    , m_isCancelled(std::move(isCancelled))
    , m_stream(std::make_unique<z_stream>())
    , m_inputLeft(in.size())
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (in.isEmpty()) {
        fail(InflateResult::Outcome::Failed, QStringLiteral("Empty gzip body."));
        return;
    }
    int windowBits = kGzipOrZlibWindow;
    if (compression == Compression::Deflate)
        windowBits = looksLikeZlibHeader(in) ? kZlibWindow : kRawDeflateWindow;
    if (inflateInit2(m_stream.get(), windowBits) != Z_OK) {
        fail(InflateResult::Outcome::Failed, QStringLiteral("zlib init failed."));
        return;
    }
    m_initialised = true;
}

InflatingDevice::~InflatingDevice()
{
    if (m_initialised)
        inflateEnd(m_stream.get());
}

qint64 InflatingDevice::consumedInput() const
{
    return m_in.size() - inputRemaining();
}

void InflatingDevice::feed()
{
    if (m_stream->avail_in == 0 && m_inputLeft > 0) {
        const qint64 block = std::min<qint64>(m_inputLeft, kMaxInputBlock);
        m_stream->next_in =
            reinterpret_cast<Bytef *>(const_cast<char *>(m_in.constData()) + (m_in.size() - m_inputLeft));
        m_stream->avail_in = static_cast<uInt>(block);
        m_inputLeft -= block;
    }
}

qint64 InflatingDevice::inputRemaining() const
{
    return qint64(m_stream->avail_in) + m_inputLeft;
}

qint64 InflatingDevice::fail(InflateResult::Outcome outcome, const QString &text)
{
    m_result = failure(outcome, text);
    m_finished = true;
    return -1;
}

qint64 InflatingDevice::failTruncated()
{
    fail(InflateResult::Outcome::Failed, QStringLiteral("Gzip stream truncated."));
    m_result.truncated = true;
    return -1;
}

qint64 InflatingDevice::readData(char *data, qint64 maxSize)
{
    if (m_finished)
        return m_result.outcome == InflateResult::Outcome::Ok ? 0 : -1;
    if (maxSize <= 0)
        return 0;
    const uInt room = static_cast<uInt>(std::min<qint64>(maxSize, kOutputBlock));
    for (;;) {
        feed();
        m_stream->next_out = reinterpret_cast<Bytef *>(data);
        m_stream->avail_out = room;
        const int ret = inflate(m_stream.get(), Z_NO_FLUSH);
        if (ret == Z_BUF_ERROR && inputRemaining() == 0)
            return failTruncated();
        if (ret != Z_OK && ret != Z_STREAM_END)
            return fail(InflateResult::Outcome::Failed, zlibError(*m_stream));

        const qint64 produced = room - m_stream->avail_out;
        if (m_produced + produced > m_limit) {
            return fail(InflateResult::Outcome::TooLarge,
                        QStringLiteral("The inflated body is larger than the allowed %1.").arg(human::bytes(m_limit)));
        }
        m_produced += produced;
        if (m_hash && produced > 0)
            m_hash->addData(QByteArrayView(data, produced));
        if (m_isCancelled && m_isCancelled())
            return fail(InflateResult::Outcome::Cancelled, QString());

        if (ret == Z_STREAM_END) {
            // Another gzip member may follow; anything else after the data is ignored,
            // but not the first byte of a member whose second never came.
            feed();
            const qint64 offset = m_in.size() - inputRemaining();
            const QByteArrayView rest = QByteArrayView(m_in).sliced(offset);
            if (m_compression == Compression::Gzip && hasGzipMagic(rest)) {
                if (inflateReset(m_stream.get()) != Z_OK)
                    return fail(InflateResult::Outcome::Failed, zlibError(*m_stream));
                if (produced > 0)
                    return produced;
                continue;
            }
            if (m_compression == Compression::Gzip && rest.size() == 1
                && static_cast<unsigned char>(rest.at(0)) == 0x1f)
                return failTruncated();
            m_finished = true;
            m_result = InflateResult();
            m_result.outcome = InflateResult::Outcome::Ok;
            return produced;
        }
        if (inputRemaining() == 0 && m_stream->avail_out != 0)
            return failTruncated();
        if (produced > 0)
            return produced;
    }
}

InflateResult inflateBody(const QByteArray &in, Compression compression, qint64 maxBytes,
                          const std::function<bool()> &isCancelled, QByteArray *out)
{
    out->clear();
    InflatingDevice device(in, compression, maxBytes, isCancelled);
    if (device.atEnd())
        return device.result();
    // Inflated straight into the output, which grows by reallocating: a block
    // of several megabytes is a mapping whose pages move, never a copy, so the
    // output stands in memory once even as it nears the limit.
    const qint64 likely = std::min<qint64>(in.size() * kLikelyRatio, maxBytes > 0 ? maxBytes : kMaxInputBlock);
    out->reserve(qsizetype(std::max<qint64>(likely, kOutputBlock)));
    qint64 read = 0;
    do {
        const qsizetype size = out->size();
        reserveFor(*out, size + kOutputBlock, maxBytes > 0 ? maxBytes + kOutputBlock : 0);
        out->resize(size + kOutputBlock);
        read = device.read(out->data() + size, kOutputBlock);
        out->resize(size + std::max<qint64>(read, 0));
    } while (read > 0);
    if (!device.finishedWell()) {
        *out = QByteArray();
    } else if (out->capacity() > out->size()) {
        out->squeeze();
    }
    return device.result();
}

} // namespace net
