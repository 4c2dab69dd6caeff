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

// Ends the stream whatever happens on the way out.
struct StreamGuard {
    z_stream *stream;
    ~StreamGuard() { inflateEnd(stream); }
};

} // namespace

bool hasGzipMagic(const QByteArray &body)
{
    return body.size() > 1 && static_cast<unsigned char>(body.at(0)) == 0x1f
           && static_cast<unsigned char>(body.at(1)) == 0x8b;
}

InflateResult inflateBody(const QByteArray &in, Compression compression, qint64 maxBytes,
                          const std::function<bool()> &isCancelled, QByteArray *out)
{
    out->clear();
    if (in.isEmpty())
        return failure(InflateResult::Outcome::Failed, QStringLiteral("Empty gzip body."));

    int windowBits = kGzipOrZlibWindow;
    if (compression == Compression::Deflate)
        windowBits = looksLikeZlibHeader(in) ? kZlibWindow : kRawDeflateWindow;

    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return failure(InflateResult::Outcome::Failed, QStringLiteral("zlib init failed."));
    StreamGuard guard{&stream};

    const qint64 limit = maxBytes > 0 ? maxBytes : std::numeric_limits<qint64>::max();
    out->reserve(static_cast<qsizetype>(std::min<qint64>({in.size() * qint64(10), limit, kMaxReserve})));

    const auto *input = reinterpret_cast<const Bytef *>(in.constData());
    qsizetype inputLeft = in.size();
    auto feed = [&] {
        if (stream.avail_in == 0 && inputLeft > 0) {
            const qsizetype block = std::min(inputLeft, kMaxInputBlock);
            stream.next_in = const_cast<Bytef *>(input + (in.size() - inputLeft));
            stream.avail_in = static_cast<uInt>(block);
            inputLeft -= block;
        }
    };
    auto inputRemaining = [&] { return qsizetype(stream.avail_in) + inputLeft; };

    QByteArray buffer(kOutputBlock, Qt::Uninitialized);
    for (;;) {
        feed();
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = kOutputBlock;
        const int ret = inflate(&stream, Z_NO_FLUSH);
        if (ret == Z_BUF_ERROR && inputRemaining() == 0)
            return failure(InflateResult::Outcome::Failed, QStringLiteral("Gzip stream truncated."));
        if (ret != Z_OK && ret != Z_STREAM_END)
            return failure(InflateResult::Outcome::Failed, zlibError(stream));

        const int produced = kOutputBlock - static_cast<int>(stream.avail_out);
        if (out->size() + qint64(produced) > limit) {
            out->clear();
            out->squeeze();
            return failure(InflateResult::Outcome::TooLarge,
                           QStringLiteral("The program guide is larger than the allowed %1 once decompressed.")
                               .arg(human::bytes(limit)));
        }
        out->append(buffer.constData(), produced);
        if (isCancelled && isCancelled()) {
            out->clear();
            out->squeeze();
            return failure(InflateResult::Outcome::Cancelled, QString());
        }

        if (ret == Z_STREAM_END) {
            // Another gzip member may follow; anything else after the data is ignored.
            feed();
            const qsizetype offset = in.size() - inputRemaining();
            if (compression == Compression::Gzip && hasGzipMagic(in.mid(offset, 2))) {
                if (inflateReset(&stream) != Z_OK)
                    return failure(InflateResult::Outcome::Failed, zlibError(stream));
                continue;
            }
            InflateResult result;
            result.outcome = InflateResult::Outcome::Ok;
            return result;
        }
        if (inputRemaining() == 0 && stream.avail_out != 0)
            return failure(InflateResult::Outcome::Failed, QStringLiteral("Gzip stream truncated."));
    }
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
