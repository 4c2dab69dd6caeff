// Inflating guide bodies: gzip, zlib and raw deflate, several members, damaged
// data, the size limit and cancellation; and the cancellable content hash.

#include <QTest>
#include <QTranslator>

#include "guide/bodydecoder.h"
#include "guide/epgmanager.h"
#include "guidefixture.h"
#include "support/localhttpserver.h"

using guide::Compression;
using guide::InflateResult;
using Outcome = guide::InflateResult::Outcome;

// Lets the data tables carry these enums in a QVariant, as addColumn and QFETCH need. It must
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(guide::Compression)
Q_DECLARE_METATYPE(guide::InflateResult::Outcome)

namespace {

// Built once and then shared, since copies of a QByteArray share their data; the rows can ask for
// it repeatedly at little cost.
QByteArray text()
{
    static const QByteArray xml = guidefixture::guideXml(2000, QStringLiteral("Show"));
    return xml;
}

} // namespace

// Calls the decoder directly with bodies made in memory, with no worker or network. Each function
// named with _data fills the table for the test of the same name, which then runs once per row.
class TstBodyDecoder : public QObject {
    Q_OBJECT

private slots:
    void inflate_data();
    void inflate();
    void limitStopsEarly();
    void cancelStopsInflating();
    void hash();
    void gzipMagic_data();
    void gzipMagic();
    void failureShownTranslated_data();
    void failureShownTranslated();
};

void TstBodyDecoder::inflate_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Compression>("compression");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("error");

    const QByteArray gz = testsupport::gzipCompress(text());
    // The halves are compressed separately below, so only a decoder that goes on after the first
    // member's end returns the whole text.
    const QByteArray half = text().left(text().size() / 2);
    const QByteArray rest = text().mid(text().size() / 2);
    QTest::newRow("gzip") << gz << Compression::Gzip << Outcome::Ok << text() << QString();
    // A zlib stream has a different header from gzip, yet it must be read even when the caller
    // announced gzip.
    QTest::newRow("zlib stream as gzip") << guidefixture::deflateData(text(), false) << Compression::Gzip << Outcome::Ok
                                         << text() << QString();
    QTest::newRow("two members") << testsupport::gzipCompress(half) + testsupport::gzipCompress(rest)
                                 << Compression::Gzip << Outcome::Ok << text() << QString();
    // Zero bytes after the last member are padding, not the start of another member, and must not
    // turn a good body into a failure.
    QTest::newRow("trailing bytes ignored")
        << gz + QByteArray(16, '\0') << Compression::Gzip << Outcome::Ok << text() << QString();
    QTest::newRow("deflate zlib") << guidefixture::deflateData(text(), false) << Compression::Deflate << Outcome::Ok
                                  << text() << QString();
    // Raw data has no header to recognise it by, so the same Compression::Deflate has to cover
    // both this form and the zlib one above.
    QTest::newRow("deflate raw") << guidefixture::deflateData(text(), true) << Compression::Deflate << Outcome::Ok
                                 << text() << QString();
    // A gzip member ends with 8 bytes of checksum and length. Cutting 12 removes those and the
    // last 4 bytes of compressed data, so the end of the stream is never reached.
    QTest::newRow("truncated") << gz.left(gz.size() - 12) << Compression::Gzip << Outcome::Failed << QByteArray()
                               << "Gzip stream truncated.";
    // Ten bytes are the fixed gzip header, so the input ends before any compressed data.
    QTest::newRow("header only") << gz.left(10) << Compression::Gzip << Outcome::Failed << QByteArray()
                                 << "Gzip stream truncated.";
    // The length is given because the literal contains zero bytes; without it the array would end
    // after three bytes. The expected text is only the beginning, as zlib's own detail follows the
    // colon.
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

    // Starts with old content, so a decoder that appends to the output instead of replacing it
    // fails the comparison.
    QByteArray out("stale");
    // A limit of 0 means no limit, and an empty function means the work cannot be cancelled.
    const InflateResult result = guide::inflateBody(input, compression, 0, {}, &out);
    QCOMPARE(result.outcome, outcome);
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    // Data that stopped early is told from damaged data.
    QCOMPARE(result.truncated, error == QLatin1String("Gzip stream truncated."));
    // The output is compared for successful rows only; for a failure this test says nothing about
    // what out holds.
    if (outcome == Outcome::Ok)
        QCOMPARE(out, expected);
}

void TstBodyDecoder::limitStopsEarly()
{
    // Zeros compress to a tiny fraction of their 8 MiB, far below the 1 MiB limit, so the refusal
    // can only come from counting the decompressed bytes.
    const QByteArray zeros(8 * 1024 * 1024, '\0');
    const QByteArray gz = testsupport::gzipCompress(zeros);
    QByteArray out;
    InflateResult result = guide::inflateBody(gz, Compression::Gzip, 1024 * 1024, {}, &out);
    QCOMPARE(result.outcome, Outcome::TooLarge);
    QVERIFY2(result.error.contains(QStringLiteral("1.0 MB")), qPrintable(result.error));
    // What was inflated before the limit was reached must not be handed out as if it were a guide.
    QVERIFY(out.isEmpty());

    // Exactly at the limit is still fine.
    result = guide::inflateBody(gz, Compression::Gzip, zeros.size(), {}, &out);
    QCOMPARE(result.outcome, Outcome::Ok);
    QCOMPARE(out.size(), zeros.size());
}

void TstBodyDecoder::cancelStopsInflating()
{
    const QByteArray gz = testsupport::gzipCompress(QByteArray(8 * 1024 * 1024, 'x'));
    int asked = 0;
    QByteArray out;
    // The function answers yes on its third call. The count of exactly 3 shows that the decoder
    // asks repeatedly during the work and does not ask again once told to stop.
    const InflateResult result = guide::inflateBody(
        gz, Compression::Gzip, 0, [&asked] { return ++asked == 3; }, &out);
    QCOMPARE(result.outcome, Outcome::Cancelled);
    QCOMPARE(asked, 3);
    QVERIFY(out.isEmpty());
}

void TstBodyDecoder::hash()
{
    QCOMPARE(guide::contentHashHex(text(), {}).value(), guidefixture::sha256Hex(text()));
    QCOMPARE(guide::contentHashHex(QByteArray(), {}).value(), guidefixture::sha256Hex(QByteArray()));
    // A cancelled hash is an empty optional, never the hash of the part already read.
    QVERIFY(!guide::contentHashHex(text(), [] { return true; }).has_value());
}

void TstBodyDecoder::gzipMagic_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("gzip") << QByteArray("\x1f\x8b") << true;
    // A body shorter than the two magic bytes must give false without a read past its end.
    QTest::newRow("one byte") << QByteArray("\x1f") << false;
    QTest::newRow("xml") << QByteArray("<tv/>") << false;
}

void TstBodyDecoder::gzipMagic()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, gzip);
    QCOMPARE(guide::hasGzipMagic(body), gzip);
}

// Brackets every guide text it is asked for, as a stand-in language.
class GuideMarking : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Other contexts get a null string, which Qt takes as no translation, so the source text is
    // used. A placeholder inside the source survives, because arg does not look again at the text
    // it has put in.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "guide::EpgWorker") == 0 ? QStringLiteral("[%1]").arg(QString::fromUtf8(source))
                                                         : QString();
    }
};

// The failures are stored in English; the settings show them in the reader's
// language, with the detail that was put in kept as it is.
void TstBodyDecoder::failureShownTranslated_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QByteArray out;
    const QByteArray cut = testsupport::gzipCompress(text()).left(64);
    // Taken from the decoder itself instead of written out, so a change of its wording that
    // failureText does not follow fails this row.
    const QString truncated = guide::inflateBody(cut, Compression::Gzip, 0, {}, &out).error;
    QTest::newRow("from the decoder") << truncated << QStringLiteral("[%1]").arg(truncated);
    QTest::newRow("plain") << "Empty EPG response."
                           << "[Empty EPG response.]";
    QTest::newRow("detail at the end") << "Gzip decompression failed: invalid block type"
                                       << "[Gzip decompression failed: invalid block type]";
    QTest::newRow("detail inside") << "The program guide is larger than the allowed 256 MB once decompressed."
                                   << "[The program guide is larger than the allowed 256 MB once decompressed.]";
    // The detail itself looks like a placeholder, so it must be put in without being filled again.
    QTest::newRow("detail with a percent") << "The program guide could not be read completely (%1 of 2)."
                                           << "[The program guide could not be read completely (%1 of 2).]";
    QTest::newRow("not a guide text") << "Connection refused"
                                      << "Connection refused";
    // The beginning of a known failure is not enough; the whole pattern has to match, or the text
    // is shown unchanged.
    QTest::newRow("prefix only") << "Gzip decompression"
                                 << "Gzip decompression";
    QTest::newRow("empty") << ""
                           << "";
}

void TstBodyDecoder::failureShownTranslated()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // With no translator installed, taking the text apart and putting it together again must give
    // back exactly what was stored.
    QCOMPARE(guide::failureText(stored), stored);
    // A translator removes itself from the application when destroyed, so the next row starts
    // without one.
    GuideMarking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    QCOMPARE(guide::failureText(stored), shown);
}

// Creates a QCoreApplication without a GUI, which installTranslator needs.
QTEST_GUILESS_MAIN(TstBodyDecoder)
#include "tst_bodydecoder.moc"
