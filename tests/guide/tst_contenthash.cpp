// The guide's content hash, read a block at a time and cancellable, and the
// failures the guide stores in English and shows translated.

#include <QTest>
#include <QTranslator>

#include "guide/contenthash.h"
#include "guide/epgmanager.h"
#include "guide/epgworkersupport.h"
#include "guidefixture.h"

namespace {

QByteArray text()
{
    static const QByteArray xml = guidefixture::guideXml(2000, QStringLiteral("Show"));
    return xml;
}

} // namespace

class TstContentHash : public QObject {
    Q_OBJECT

private slots:
    void hash();
    void failureShownTranslated_data();
    void failureShownTranslated();
    void unstoredGuideShownTranslated();
};

void TstContentHash::hash()
{
    QCOMPARE(guide::contentHashHex(text(), {}).value(), guidefixture::sha256Hex(text()));
    QCOMPARE(guide::contentHashHex(QByteArray(), {}).value(), guidefixture::sha256Hex(QByteArray()));
    QVERIFY(!guide::contentHashHex(text(), [] { return true; }).has_value());
}

// Brackets every guide text it is asked for, as a stand-in language.
class GuideMarking : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "guide::EpgWorker") == 0 ? QStringLiteral("[%1]").arg(QString::fromUtf8(source))
                                                         : QString();
    }
};

// The failures are stored in English; the settings show them in the reader's
// language, with the detail that was put in kept as it is.
void TstContentHash::failureShownTranslated_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("from the decoder") << "Gzip stream truncated."
                                      << "[Gzip stream truncated.]";
    QTest::newRow("compressed in a form not read")
        << "The program guide came compressed in a form this program cannot read (br)."
        << "[The program guide came compressed in a form this program cannot read (br).]";
    QTest::newRow("plain") << "Empty EPG response."
                           << "[Empty EPG response.]";
    QTest::newRow("detail at the end") << "Gzip decompression failed: invalid block type"
                                       << "[Gzip decompression failed: invalid block type]";
    QTest::newRow("detail inside") << "The program guide is larger than the allowed 256 MB once decompressed."
                                   << "[The program guide is larger than the allowed 256 MB once decompressed.]";
    QTest::newRow("detail with a percent") << "The program guide could not be read completely (%1 of 2)."
                                           << "[The program guide could not be read completely (%1 of 2).]";
    QTest::newRow("not a guide text") << "Connection refused"
                                      << "Connection refused";
    QTest::newRow("prefix only") << "Gzip decompression"
                                 << "Gzip decompression";
    QTest::newRow("empty") << ""
                           << "";
}

void TstContentHash::failureShownTranslated()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(guide::failureText(stored), stored);
    GuideMarking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    QCOMPARE(guide::failureText(stored), shown);
}

// A guide that could not be written names its cause in words, stored in
// English and shown in the reader's language; a cause SQLite did not name has
// no words of its own.
void TstContentHash::unstoredGuideShownTranslated()
{
    using Cause = storage::WriteFailure::Cause;
    QVERIFY(guide::epgworker::unstoredText(Cause::Unknown).isEmpty());
    GuideMarking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    for (const Cause cause : {Cause::DiskFull, Cause::ReadOnly, Cause::Damaged, Cause::DiskError, Cause::Busy}) {
        const QString stored = guide::epgworker::unstoredText(cause);
        QVERIFY(stored.startsWith(QStringLiteral("Could not save the program guide: ")));
        QCOMPARE(guide::failureText(stored), QStringLiteral("[%1]").arg(stored));
    }
}

QTEST_GUILESS_MAIN(TstContentHash)
#include "tst_contenthash.moc"
