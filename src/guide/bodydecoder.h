#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Turning a downloaded guide body into the XMLTV text it carries, and its content
// hash. Both stop early when asked to, so a worker that is being shut down never
// sits on a huge body.
namespace guide {

enum class Compression {
    Gzip,    // one or more gzip members (a zlib stream is recognised as well)
    Deflate, // "Content-Encoding: deflate": a zlib stream, or raw deflate data
};

struct InflateResult {
    enum class Outcome {
        Ok,
        Failed,    // corrupt, truncated or unreadable data; error says which
        TooLarge,  // the inflated text would pass the limit; error says so
        Cancelled, // isCancelled answered true
    };
    Outcome outcome = Outcome::Failed;
    QString error;
};

// True for a body of two bytes or more that starts with the gzip magic 0x1f 0x8b.
bool hasGzipMagic(const QByteArray &body);

// Inflates in into out. maxBytes <= 0: no limit. isCancelled may be empty; it is
// asked after every block of output. Members that follow the first gzip member
// are inflated too (a gzip file may be several members); other bytes after the
// end of the data are ignored.
InflateResult inflateBody(const QByteArray &in, Compression compression, qint64 maxBytes,
                          const std::function<bool()> &isCancelled, QByteArray *out);

// SHA-256 of data as 64 lower-case hexadecimal digits; nothing when cancelled.
std::optional<QByteArray> contentHashHex(const QByteArray &data, const std::function<bool()> &isCancelled);

} // namespace guide
