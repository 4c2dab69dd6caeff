// Reading how a downloaded body came (its Content-Encoding and its first bytes)
// and inflating it: gzip, zlib and raw deflate, several members, damaged or cut
// data, the size limit and cancellation.

#include <zlib.h>

#include <QTest>

#include "net/bodydecoder.h"
#include "support/localhttpserver.h"

using net::BodyCoding;
using net::Compression;
using net::InflateResult;
using Outcome = net::InflateResult::Outcome;
using Form = net::BodyCoding::Form;

// The tests' data tables store these enums by meta-type, and the macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(net::Compression)
Q_DECLARE_METATYPE(net::InflateResult::Outcome)
Q_DECLARE_METATYPE(net::BodyCoding::Form)

namespace {

// Gives the same playlist of about 220 KB on each call, so a row's input and its expected output
// can be built from separate calls.
QByteArray text()
{
    // The lambda runs once, on the first call; later calls return the stored array, which Qt
    // shares until somebody changes it.
    static const QByteArray list = [] {
        QByteArray body = "#EXTM3U\n";
        // The running number makes each entry differ, so lost, repeated or swapped entries would
        // show up in a comparison.
        for (int i = 0; i < 3000; ++i)
            body += "#EXTINF:-1 group-title=\"News\",Channel " + QByteArray::number(i) + "\nhttp://streams.example/"
                    + QByteArray::number(i) + ".ts\n";
        return body;
    }();
    return list;
}

// A zlib stream (windowBits 15) or raw deflate data (-15).
QByteArray deflated(const QByteArray &data, bool raw)
{
    // Zeroed members leave the allocator hooks null, which zlib reads as a request for its default
    // allocator; they must be set before deflateInit2.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream and gives an upper bound for output made in one
    // call. The array may stay uninitialised because deflate writes it and the unused end is cut
    // off below.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    // zlib declares its input pointer without const although deflate only reads from it, so the
    // cast does not put the caller's array at risk.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // All input is present and the output has room for the worst case, so one call with Z_FINISH
    // writes the complete stream.
    deflate(&stream, Z_FINISH);
    // Cuts the array from the upper bound to the bytes written; otherwise the sample would end in
    // uninitialised data.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row; the two
// slots without a table run once.
class TstBodyDecoder : public QObject {
    Q_OBJECT

private slots:
    void coding_data();
    void coding();
    void inflate_data();
    void inflate();
    void limitStopsEarly();
    void cancelStopsInflating();
};

// Each row gives a label, a body and the form expected from the two together. The rows go from
// labels without meaning, through labels that contradict the bytes, to text hidden behind
// comments.
void TstBodyDecoder::coding_data()
{
    QTest::addColumn<QByteArray>("label"); // null: no Content-Encoding
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Form>("form");

    // The same text in three wrappings: gzip and zlib start with recognisable bytes, raw deflate
    // has no header at all. Rows that differ only in the wrapping therefore test the recognition
    // alone.
    const QByteArray gz = testsupport::gzipCompress(text());
    const QByteArray zlib = deflated(text(), false);
    const QByteArray raw = deflated(text(), true);
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<tv></tv>\n";

    // A label that names no compression means a plain body.
    QTest::newRow("no label") << QByteArray() << text() << Form::Plain;
    for (const char *label : {"", "identity", "none", "utf-8", "Binary"})
        QTest::addRow("'%s' over a playlist", label) << QByteArray(label) << text() << Form::Plain;
    // Raw deflate has no signature, so nothing contradicts the label and the body stays plain.
    // Under the label "deflate" the same bytes are expected as Deflate further down.
    QTest::newRow("unknown word over binary") << QByteArray("none") << raw << Form::Plain;
    // Where label and bytes disagree, the first bytes decide.
    QTest::newRow("gzip over a playlist") << QByteArray("gzip") << text() << Form::Plain;
    QTest::newRow("deflate over a playlist") << QByteArray("deflate") << text() << Form::Plain;
    QTest::newRow("br over a playlist") << QByteArray("br") << text() << Form::Plain;
    // The line break and blanks before the first "<" have to be skipped before the body can be
    // recognised as text.
    QTest::newRow("gzip over a guide after white space") << QByteArray("gzip") << "\r\n  " + xml << Form::Plain;
    QTest::newRow("gzip over a byte-order mark")
        << QByteArray("x-gzip") << QByteArray("\xef\xbb\xbf#EXTM3U\n") << Form::Plain;
    // The explicit length keeps the zero bytes of the UTF-16 text; without it the array would end
    // after three bytes, at the first zero.
    QTest::newRow("deflate over utf-16") << QByteArray("deflate") << QByteArray("\xff\xfe#\0E\0", 6) << Form::Plain;
    QTest::newRow("no label over gzip") << QByteArray() << gz << Form::Gzip;
    QTest::newRow("br over gzip") << QByteArray("br") << gz << Form::Gzip;
    QTest::newRow("deflate over gzip") << QByteArray("deflate") << gz << Form::Gzip;
    // Blanks and capitals around the label must not matter; coding() also expects the label back
    // trimmed and in lower case.
    QTest::newRow("gzip over gzip, in capitals") << QByteArray(" GZIP ") << gz << Form::Gzip;
    QTest::newRow("no label over zlib") << QByteArray() << zlib << Form::Deflate;
    QTest::newRow("none over zlib") << QByteArray("none") << zlib << Form::Deflate;
    // The form stays Gzip although the bytes are a zlib stream. That works because inflating as
    // gzip accepts zlib streams too, which the row "zlib stream as gzip" in inflate_data() checks.
    QTest::newRow("gzip over zlib") << QByteArray("gzip") << zlib << Form::Gzip;
    QTest::newRow("deflate over raw deflate") << QByteArray("deflate") << raw << Form::Deflate;
    // Bytes that start like nothing known go by the label: a body that claims to
    // be compressed and is not fails as damaged data.
    QTest::newRow("deflate over unknown text")
        << QByteArray("deflate") << QByteArray("not deflate at all") << Form::Deflate;
    // Compressed in a form that is not read.
    QTest::newRow("br over binary") << QByteArray("br") << raw << Form::Unreadable;
    // The label may be a list of codings: the harmless "identity" in front must not hide the
    // "zstd" behind it.
    QTest::newRow("identity, zstd over binary") << QByteArray("identity, zstd") << raw << Form::Unreadable;
    // The length is given because the fifth byte is zero and would otherwise end the array right
    // after the four magic bytes.
    QTest::newRow("zstd magic without a label")
        << QByteArray() << QByteArray("\x28\xb5\x2f\xfd\x00\x58\x61\x00", 8) << Form::Unreadable;
    // The zstd signature outweighs a label that names a readable form, so the body is not handed
    // to the gzip inflater.
    QTest::newRow("gzip over zstd magic")
        << QByteArray("gzip") << QByteArray("\x28\xb5\x2f\xfd\x00\x58", 6) << Form::Unreadable;
    // With no bytes there is nothing to inflate, so even a label naming an unreadable form gives a
    // plain body.
    QTest::newRow("empty body") << QByteArray("br") << QByteArray() << Form::Plain;

    // Text that opens with comments before its first line (a list's comment
    // lines, an XML comment or processing instruction) is text all the same,
    // whatever the label says.
    const QByteArray commentedList = "# Channels of the week\r\n#\tupdated daily\n\n" + text();
    // The comment runs over two lines and a DOCTYPE follows it, so skipping to the end of the
    // first line would not be enough.
    const QByteArray commentedGuide = "<!-- Generated by grab-week\n\tfor 7 days -->\r\n"
                                      "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv></tv>\n";
    for (const char *label : {"gzip", "deflate", "br"}) {
        QTest::addRow("%s over a list opening with comment lines", label)
            << QByteArray(label) << commentedList << Form::Plain;
        QTest::addRow("%s over a guide opening with an XML comment", label)
            << QByteArray(label) << commentedGuide << Form::Plain;
    }
    // Cutting from the first "#EXTINF" drops the eight bytes of "#EXTM3U" and its line break, so
    // the list must be recognised without its header.
    QTest::newRow("gzip over a list without a header, after a comment line")
        << QByteArray("gzip") << "# note\n" + text().mid(text().indexOf("#EXTINF")) << Form::Plain;
    // Two constructs follow each other here and the second is an empty comment, so skipping has to
    // repeat and cope with no content.
    QTest::newRow("gzip over a guide after a processing instruction and a comment")
        << QByteArray("gzip") << QByteArray("<?tv-grabber name=\"week\"?>\n<!---->\n<tv></tv>\n") << Form::Plain;
    QTest::newRow("gzip over a byte-order mark and a comment")
        << QByteArray("gzip") << QByteArray("\xef\xbb\xbf<!-- week -->\n<tv></tv>\n") << Form::Plain;
    QTest::newRow("gzip over an error page behind a comment")
        << QByteArray("gzip") << QByteArray("<!-- upstream -->\n<html><body>Bad gateway</body></html>\n")
        << Form::Plain;

    // Comments before bytes that are no text, or comments that are no text
    // themselves, are no text: the label decides, and damaged data fails.
    QTest::newRow("gzip over a comment line, then gzip data without its magic")
        << QByteArray("gzip") << "# Channels of the week\n" + gz.mid(2) << Form::Gzip;
    QTest::newRow("deflate over an XML comment, then raw deflate")
        << QByteArray("deflate") << "<!-- week -->\n" + raw << Form::Deflate;
    QTest::newRow("br over a comment line, then binary") << QByteArray("br") << "#\n" + raw << Form::Unreadable;
    QTest::newRow("gzip over a comment line with control bytes")
        << QByteArray("gzip") << QByteArray("#\x01\x02\x03\x04\n#EXTM3U\n") << Form::Gzip;
    QTest::newRow("gzip over an XML comment with control bytes")
        << QByteArray("gzip") << QByteArray("<!--\x01\x02\x1b-->\n<tv></tv>\n") << Form::Gzip;
    // The 18 bytes are counted out because of the zero byte inside the instruction, which would
    // otherwise end the array after four.
    QTest::newRow("gzip over a processing instruction with a nul byte")
        << QByteArray("gzip") << QByteArray("<?a \0?>\n<tv></tv>\n", 18) << Form::Gzip;
    // The comment closes with "--" and a line break instead of "-->", so its end is never found
    // and the markup after it does not count.
    QTest::newRow("deflate over an XML comment that never ends")
        << QByteArray("deflate") << QByteArray("<!-- week --\n<tv></tv>\n") << Form::Deflate;
    QTest::newRow("gzip over a comment line that never ends")
        << QByteArray("gzip") << QByteArray("# Channels of the week") << Form::Gzip;
    // Only the head of a body is read, however long its comments.
    const QByteArray commentLine = "# " + QByteArray(77, 'c') + '\n';
    // A comment line is 2 + 77 + 1 = 80 bytes, and the division rounds down to the whole lines
    // that fit. With a head of 1000 bytes that would be 12: 13 lines (1040 bytes) push the
    // playlist out of the head, while 11 (880 bytes) leave its start visible.
    const qsizetype linesInHead = BodyCoding::kHeadBytes / commentLine.size();
    QTest::newRow("gzip over comment lines longer than the head")
        << QByteArray("gzip") << commentLine.repeated(linesInHead + 1) + text() << Form::Gzip;
    QTest::newRow("gzip over comment lines that end inside the head")
        << QByteArray("gzip") << commentLine.repeated(linesInHead - 1) + text() << Form::Plain;
}

void TstBodyDecoder::coding()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, body);
    QFETCH(Form, form);
    // The unrelated first header makes the lookup search by name, and the lower-case spelling
    // below must be found as well.
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "audio/x-mpegurl"}};
    if (!label.isNull())
        headers.append({"content-encoding", label});
    // Only a null label leaves the header out; a label that is empty but not null is still sent as
    // a header.
    const BodyCoding coding = BodyCoding::of(headers, body);
    QCOMPARE(coding.form, form);
    QCOMPARE(coding.label, label.trimmed().toLower());
    // Just the two inflatable forms name a compression; Plain and Unreadable both give none, so
    // callers have to look at the form to tell these apart.
    QCOMPARE(coding.compression().has_value(), form == Form::Gzip || form == Form::Deflate);
}

// Each failing row expects an empty output and the beginning of its error text; successful rows
// leave the error empty.
void TstBodyDecoder::inflate_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Compression>("compression");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("error");

    const QByteArray gz = testsupport::gzipCompress(text());
    // Both halves are cut at the same index, so joined they give the whole text even if its size
    // is odd.
    const QByteArray half = text().left(text().size() / 2);
    const QByteArray rest = text().mid(text().size() / 2);
    const QByteArray twoMembers = testsupport::gzipCompress(half) + testsupport::gzipCompress(rest);
    QTest::newRow("gzip") << gz << Compression::Gzip << Outcome::Ok << text() << QString();
    QTest::newRow("zlib stream as gzip") << deflated(text(), false) << Compression::Gzip << Outcome::Ok << text()
                                         << QString();
    QTest::newRow("two members") << twoMembers << Compression::Gzip << Outcome::Ok << text() << QString();
    QTest::newRow("trailing bytes ignored")
        << gz + QByteArray(16, '\0') << Compression::Gzip << Outcome::Ok << text() << QString();
    QTest::newRow("deflate zlib") << deflated(text(), false) << Compression::Deflate << Outcome::Ok << text()
                                  << QString();
    QTest::newRow("deflate raw") << deflated(text(), true) << Compression::Deflate << Outcome::Ok << text()
                                 << QString();
    // A gzip trailer takes 8 bytes, so cutting 12 also removes the last 4 bytes of compressed
    // data. Nearly all of the text could be inflated by then, yet no output is expected.
    QTest::newRow("truncated") << gz.left(gz.size() - 12) << Compression::Gzip << Outcome::Failed << QByteArray()
                               << "Gzip stream truncated.";
    QTest::newRow("header only") << gz.left(10) << Compression::Gzip << Outcome::Failed << QByteArray()
                                 << "Gzip stream truncated.";
    // Cut right after a member: the next member's first byte alone is no end.
    const qsizetype firstMember = testsupport::gzipCompress(half).size();
    // Compressing the same half again gives the same size, so firstMember is the exact boundary
    // between the two members.
    QTest::newRow("cut one byte into the second member") << twoMembers.left(firstMember + 1) << Compression::Gzip
                                                         << Outcome::Failed << QByteArray() << "Gzip stream truncated.";
    QTest::newRow("cut inside the second member's header")
        << twoMembers.left(firstMember + 5) << Compression::Gzip << Outcome::Failed << QByteArray()
        << "Gzip stream truncated.";
    // The header is valid, but the first data byte 0xff announces a block of type 3, which deflate
    // reserves, so the error comes from zlib. The expected text stops at the colon because zlib's
    // own message follows.
    QTest::newRow("corrupt") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff\xff\xff", 14)
                             << Compression::Gzip << Outcome::Failed << QByteArray() << "Gzip decompression failed: ";
    QTest::newRow("empty") << QByteArray() << Compression::Gzip << Outcome::Failed << QByteArray()
                           << "Empty gzip body.";
}

void TstBodyDecoder::inflate()
{
    QFETCH(QByteArray, input);
    QFETCH(Compression, compression);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArray, expected);
    QFETCH(QString, error);

    // The old content proves that the call replaces the output on success and empties it on
    // failure.
    QByteArray out("stale");
    // A limit of 0 means no limit, and the empty function means that nobody can cancel.
    const InflateResult result = net::inflateBody(input, compression, 0, {}, &out);
    QCOMPARE(result.outcome, outcome);
    // An empty expected error is a prefix of any text, so this line tests only the failing rows.
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    // Data that stopped early is told from damaged data.
    QCOMPARE(result.truncated, error == QLatin1String("Gzip stream truncated."));
    QCOMPARE(out, outcome == Outcome::Ok ? expected : QByteArray());

    // Read as a device, a block at a time, it comes to the same.
    net::InflatingDevice device(input, compression, 0, {});
    QByteArray read;
    // A block is much smaller than the text of about 220 KB, so the device has to keep its state
    // over more than fifty reads.
    QByteArray block(4096, Qt::Uninitialized);
    qint64 got = 0;
    // The loop ends both at the end of the data (0) and on an error (-1); only the device's result
    // tells which it was.
    while ((got = device.read(block.data(), block.size())) > 0)
        read.append(block.constData(), got);
    QCOMPARE(device.result().outcome, outcome);
    // Blocks read before the damage was noticed stay in the array, so after a failure its content
    // says nothing.
    if (outcome == Outcome::Ok)
        QCOMPARE(read, expected);
}

void TstBodyDecoder::limitStopsEarly()
{
    // Zeros compress to a few kilobytes, far below the limit of 1 MB, so the limit can only be hit
    // if it counts inflated bytes.
    const QByteArray zeros(8 * 1024 * 1024, '\0');
    const QByteArray gz = testsupport::gzipCompress(zeros);
    QByteArray out;
    InflateResult result = net::inflateBody(gz, Compression::Gzip, 1024 * 1024, {}, &out);
    QCOMPARE(result.outcome, Outcome::TooLarge);
    QVERIFY2(result.error.contains(QStringLiteral("1.0 MB")), qPrintable(result.error));
    QVERIFY(out.isEmpty());

    // Exactly at the limit is still fine, and the text comes in an array of its size.
    result = net::inflateBody(gz, Compression::Gzip, zeros.size(), {}, &out);
    QCOMPARE(result.outcome, Outcome::Ok);
    QCOMPARE(out, zeros);
    // Growing an array step by step usually leaves spare capacity; equal numbers show that none is
    // kept for the life of a large body.
    QCOMPARE(out.capacity(), out.size());
}

void TstBodyDecoder::cancelStopsInflating()
{
    const QByteArray gz = testsupport::gzipCompress(QByteArray(8 * 1024 * 1024, 'x'));
    // The function answers true at its third call only. Had inflating gone on and asked again, the
    // count would be 4 and the check below would fail.
    int asked = 0;
    QByteArray out;
    const InflateResult result = net::inflateBody(
        gz, Compression::Gzip, 0, [&asked] { return ++asked == 3; }, &out);
    QCOMPARE(result.outcome, Outcome::Cancelled);
    QCOMPARE(asked, 3);
    // What was inflated before the cancellation is dropped, as after a failure.
    QVERIFY(out.isEmpty());
}

QTEST_GUILESS_MAIN(TstBodyDecoder)
#include "tst_bodydecoder.moc"
