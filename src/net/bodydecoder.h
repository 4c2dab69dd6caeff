#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

struct z_stream_s;

// Turning a downloaded body into the text it carries: how it was compressed,
// read from its Content-Encoding and its first bytes in one place, and the
// inflating, which stops early when asked to, so that a thread being shut down
// never sits on a huge body. The guide and the M3U download both read their
// bodies through here.
namespace net {

enum class Compression {
    Gzip,    // one or more gzip members (a zlib stream is recognised as well)
    Deflate, // "Content-Encoding: deflate": a zlib stream, or raw deflate data
};

// How a body came. The label alone never refuses a body: one that names no
// compression ("identity", "none", "utf-8", an unknown word) means a plain
// body, and where the label and the bytes disagree, the first bytes decide
// (gzip's magic, a zlib header, or the start of a playlist or an XML document,
// also behind comment lines, XML comments and processing instructions of plain
// text). Only bytes that are compressed in a form that is not read are refused.
struct BodyCoding {
    enum class Form {
        Plain,
        Gzip,
        Deflate,
        Unreadable, // compressed in a form this program cannot inflate
    };
    Form form = Form::Plain;
    // The Content-Encoding as sent, trimmed and in lower case; empty when none.
    QByteArray label;

    // The compression to inflate; nothing for a plain or an unreadable body.
    std::optional<Compression> compression() const;

    // The bytes at the front of a body that are read to tell how it came: a body
    // may be hundreds of megabytes, and text shows itself within its first lines.
    static constexpr qsizetype kHeadBytes = 16 * 1024;

    static BodyCoding of(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body);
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
    bool truncated = false; // Failed because the data stopped before its end
};

// True for a body of two bytes or more that starts with the gzip magic 0x1f 0x8b.
bool hasGzipMagic(QByteArrayView body);

// Inflates in into out. maxBytes <= 0: no limit. isCancelled may be empty; it is
// asked after every block of output. Members that follow the first gzip member
// are inflated too (a gzip file may be several members); other bytes after the
// end of the data are ignored. The output grows in place, never held twice, so
// that inflating up to the limit takes about the limit.
InflateResult inflateBody(const QByteArray &in, Compression compression, qint64 maxBytes,
                          const std::function<bool()> &isCancelled, QByteArray *out);

// A compressed body inflated as it is read: a sequential, read-only device that
// produces the text block by block on each read, so a body of any size passes
// through the caller's buffer only. Reading ends (read() returns 0 or less) at
// the end of the data or at the first failure; result() then says which, with
// the same outcomes and texts as inflateBody. isCancelled is asked on every read.
class InflatingDevice : public QIODevice {
public:
    InflatingDevice(const QByteArray &in, Compression compression, qint64 maxBytes, std::function<bool()> isCancelled);
    ~InflatingDevice() override;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_finished; }

    // Ok once the whole stream was read; Failed while reading is still under way.
    const InflateResult &result() const { return m_result; }
    bool finishedWell() const { return m_finished && m_result.outcome == InflateResult::Outcome::Ok; }
    qint64 inflatedBytes() const { return m_produced; }
    // The compressed bytes taken so far, for a reader that reports how far it is.
    qint64 consumedInput() const;
    // Every inflated byte also goes into hash from here on.
    void hashInto(QCryptographicHash *hash) { m_hash = hash; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void feed();
    qint64 inputRemaining() const;
    qint64 fail(InflateResult::Outcome outcome, const QString &text);
    qint64 failTruncated();

    QByteArray m_in;
    Compression m_compression;
    qint64 m_limit;
    std::function<bool()> m_isCancelled;
    std::unique_ptr<z_stream_s> m_stream;
    bool m_initialised = false;
    bool m_finished = false;
    qint64 m_inputLeft = 0; // not yet handed to zlib
    qint64 m_produced = 0;
    QCryptographicHash *m_hash = nullptr;
    InflateResult m_result;
};

} // namespace net
