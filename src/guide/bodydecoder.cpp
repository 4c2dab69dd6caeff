/*
 * Inflates gzip and deflate bodies as a stream, and hashes content. InflatingDevice hands zlib the
 * input in blocks and gives the text out through readData(), which applies the size limit, the
 * running hash and the cancel check before a block is returned. A failure or the end of the data
 * sets m_finished together with m_result, and later reads only repeat that outcome. inflateBody()
 * drives the device until it gives no more.
 */
#include "guide/bodydecoder.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

#include <QCryptographicHash>

#include "util/human.h"

namespace guide {

namespace {

constexpr int kOutputBlock = 65536;
constexpr int kGzipOrZlibWindow = 47; // 32 KiB window, gzip or zlib header recognised
constexpr int kZlibWindow = 15;
constexpr int kRawDeflateWindow = -15;
constexpr qsizetype kHashBlock = 8 * 1024 * 1024;
// Never feed zlib more than its 32-bit counters hold at once.
constexpr qsizetype kMaxInputBlock = qsizetype(1) << 30;
// Reserve the likely inflated size up front, within reason; untouched pages of a
// large reservation cost no memory.
constexpr qsizetype kMaxReserve = qsizetype(1) << 30;

// Tells a zlib header from raw deflate data: method 8 in the low nibble, a window size of at most
// 7 in the high one, and both bytes read as one number divisible by 31. For 0x78 0x9c that number
// is 30876, which is 31 * 996.
bool looksLikeZlibHeader(const QByteArray &in)
{
    if (in.size() < 2)
        return false;
    const auto cmf = static_cast<unsigned char>(in.at(0));
    const auto flg = static_cast<unsigned char>(in.at(1));
    return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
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

bool hasGzipMagic(const QByteArray &body)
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
    // Unbuffered reads go straight to readData(), so no second copy of the text waits inside
    // QIODevice.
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
    // Only from here on is there zlib state to free; the destructor goes by this flag.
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
    // A new block is handed over only once zlib has used up the last one, so no unread input is
    // skipped. A 2.5 GiB body goes in as 1, 1 and 0.5 GiB.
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
        // No progress with no input left means the data stopped before the stream's end mark.
        if (ret == Z_BUF_ERROR && inputRemaining() == 0)
            return failTruncated();
        if (ret != Z_OK && ret != Z_STREAM_END)
            return fail(InflateResult::Outcome::Failed, zlibError(*m_stream));

        const qint64 produced = room - m_stream->avail_out;
        // Checked before the block is returned, so the caller never receives text past the limit;
        // exactly the limit is still allowed.
        if (m_produced + produced > m_limit) {
            return fail(InflateResult::Outcome::TooLarge,
                        QStringLiteral("The program guide is larger than the allowed %1 once decompressed.")
                            .arg(human::bytes(m_limit)));
        }
        m_produced += produced;
        if (m_hash && produced > 0)
            m_hash->addData(QByteArrayView(data, produced));
        if (m_isCancelled && m_isCancelled())
            return fail(InflateResult::Outcome::Cancelled, QString());

        if (ret == Z_STREAM_END) {
            // Another gzip member may follow; anything else after the data is ignored.
            feed();
            // The first byte zlib has not used, which is where a following member would start.
            const qint64 offset = m_in.size() - inputRemaining();
            if (m_compression == Compression::Gzip && hasGzipMagic(m_in.mid(offset, 2))) {
                if (inflateReset(m_stream.get()) != Z_OK)
                    return fail(InflateResult::Outcome::Failed, zlibError(*m_stream));
                if (produced > 0)
                    return produced;
                // An empty member gave no output. Returning 0 here would read as the end of the
                // data, so go on with the next member.
                continue;
            }
            m_finished = true;
            m_result = InflateResult();
            m_result.outcome = InflateResult::Outcome::Ok;
            return produced;
        }
        // Output space left over means zlib is holding nothing back, so with the input gone the
        // stream is cut short. A full buffer may hide pending output, which the next round
        // fetches.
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
    const qint64 limit = maxBytes > 0 ? maxBytes : std::numeric_limits<qint64>::max();
    // Guesses ten times the input: 5 MiB reserves 50 MiB, while 200 MiB stops at the 1 GiB cap, or
    // at the limit if that is lower.
    out->reserve(static_cast<qsizetype>(std::min<qint64>({in.size() * qint64(10), limit, kMaxReserve})));
    QByteArray buffer(kOutputBlock, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = device.read(buffer.data(), kOutputBlock)) > 0)
        out->append(buffer.constData(), qsizetype(read));
    // Partial text is dropped and its memory given back, so a caller cannot take it for a whole
    // guide.
    if (!device.finishedWell()) {
        out->clear();
        out->squeeze();
    }
    return device.result();
}

std::optional<QByteArray> contentHashHex(const QByteArray &data, const std::function<bool()> &isCancelled)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qsizetype offset = 0; offset < data.size(); offset += kHashBlock) {
        if (isCancelled && isCancelled())
            return std::nullopt;
        hash.addData(QByteArrayView(data.constData() + offset, std::min(kHashBlock, data.size() - offset)));
    }
    if (isCancelled && isCancelled())
        return std::nullopt;
    return hash.result().toHex();
}

} // namespace guide
