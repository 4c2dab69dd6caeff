/*
 * Checks the helpers that turn raw numbers and provider data into the texts of the detail pages,
 * along with a line-height helper, a tool tip helper and the opacity curve of a wash. Most checks
 * are table driven: a slot ending in _data fills rows, and Qt Test then runs the slot of the same
 * name once per row, where QFETCH reads the columns back by name. The column names and types in
 * the two slots must therefore agree. The rows sit mostly on boundaries, so a shifted threshold or
 * another way of rounding fails a named row.
 */
#include <QFontMetricsF>
#include <QTest>
#include <QtMath>
#include <QTextDocument>

#include "detailfixtures.h"
#include "pages/detail/detailtext.h"
#include "pages/detail/detailwash.h"
#include "support/testenvironment.h"
#include "xui/plaintooltip.h"

using namespace xui::detail;

// The display texts of the detail pages, as tables.
class TestDetailText : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Seconds are cut off, not rounded: 3599 s stays "59m", and 5430 s (1 h, 30 min, 30 s) reads
    // the same as 5400 s. Zero and negative lengths give an empty text, while 45 s is a known
    // length and gives "0m". Minutes are padded to two digits only behind an hour, as in 3900 s =
    // 3600 + 300, "1h 05m".
    void runtime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -5 << QString();
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("59 s is no whole minute") << 59 << QStringLiteral("0m");
        QTest::newRow("45 s") << 45 << QStringLiteral("0m");
        QTest::newRow("last minute of the hour") << 3599 << QStringLiteral("59m");
        QTest::newRow("one hour") << 3600 << QStringLiteral("1h 00m");
        QTest::newRow("padded minutes") << 3900 << QStringLiteral("1h 05m");
        QTest::newRow("half past") << 5430 << QStringLiteral("1h 30m");
        QTest::newRow("5400") << 5400 << QStringLiteral("1h 30m");
        QTest::newRow("long") << 36000 + 59 * 60 << QStringLiteral("10h 59m");
    }
    void runtime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatRuntime(seconds), text);
    }

    // The labels are ranges, not exact heights. 2000 is the lowest height called 4K, since 1999
    // already falls back to "1080p", and 450 is the lowest called 480p. Below that the height
    // itself is printed, so 449 gives "449p".
    void resolution_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::newRow("2160") << 2160 << QStringLiteral("4K");
        QTest::newRow("2000") << 2000 << QStringLiteral("4K");
        QTest::newRow("1999") << 1999 << QStringLiteral("1080p");
        QTest::newRow("1080") << 1080 << QStringLiteral("1080p");
        QTest::newRow("720") << 720 << QStringLiteral("720p");
        QTest::newRow("699") << 699 << QStringLiteral("480p");
        QTest::newRow("576") << 576 << QStringLiteral("480p");
        QTest::newRow("450") << 450 << QStringLiteral("480p");
        QTest::newRow("449") << 449 << QStringLiteral("449p");
        QTest::newRow("360") << 360 << QStringLiteral("360p");
    }
    void resolution()
    {
        QFETCH(int, height);
        QFETCH(QString, text);
        QCOMPARE(resolutionLabel(height), text);
    }

    // The helpers are called right here while the table is built, so one pair of text columns can
    // cover functions with different parameters. A crash in a helper would show up in this slot,
    // not in the comparing one.
    void episodeAndSeasonNames_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code 0") << episodeCode(0) << QStringLiteral("E00");
        QTest::newRow("code 7") << episodeCode(7) << QStringLiteral("E07");
        QTest::newRow("code 123") << episodeCode(123) << QStringLiteral("E123");
        QTest::newRow("label") << episodeLabel(3) << QStringLiteral("Episode 3");
        QTest::newRow("label 0") << episodeLabel(0) << QStringLiteral("Episode 0");
        // A name of blanks only counts as no name, so the numbered label takes over; a real name
        // replaces the number entirely and loses its outer white space.
        QTest::newRow("season blank name") << seasonLabel(3, QStringLiteral("   ")) << QStringLiteral("Season 3");
        QTest::newRow("season empty name") << seasonLabel(0, QString()) << QStringLiteral("Season 0");
        QTest::newRow("season name trimmed")
            << seasonLabel(3, QStringLiteral("  Winter \t")) << QStringLiteral("Winter");
        QTest::newRow("minutes") << formatMinutes(45) << QStringLiteral("45 min");
        QTest::newRow("bitrate") << formatBitrate(4500) << QStringLiteral("4500 kbps");
        QTest::newRow("untitled") << untitledText() << QStringLiteral("Untitled");
    }
    void episodeAndSeasonNames()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The line joins up to four parts in a fixed order: duration, resolution, year, bitrate.
    // Unknown parts vanish together with their separator, so no row expects a leading or doubled
    // dot. Numbers may arrive as JSON strings, and the date under either of two keys.
    void metaLine_data()
    {
        QTest::addColumn<QByteArray>("episode");
        QTest::addColumn<QString>("line");
        const QString dot = QStringLiteral("  \u00B7  ");
        QTest::newRow("duration text when no seconds")
            << QByteArray(R"({"info": {"duration_secs": 0, "duration": "00:42:10"}})") << QStringLiteral("00:42:10");
        // Minutes are rounded here, unlike in formatRuntime: 2550 / 60 = 42.5 gives 43, and 2669 /
        // 60 is about 44.48 and gives 44. Halves go up, also from an even number, as 2670 / 60 =
        // 44.5 gives 45.
        QTest::newRow("seconds win over the text")
            << QByteArray(R"({"info": {"duration_secs": 2550, "duration": "00:42:10"}})") << QStringLiteral("43 min");
        QTest::newRow("89 s rounds down")
            << QByteArray(R"({"info": {"duration_secs": 89}})") << QStringLiteral("1 min");
        QTest::newRow("90 s rounds up") << QByteArray(R"({"info": {"duration_secs": 90}})") << QStringLiteral("2 min");
        QTest::newRow("2670 s") << QByteArray(R"({"info": {"duration_secs": "2670"}})") << QStringLiteral("45 min");
        QTest::newRow("2669 s") << QByteArray(R"({"info": {"duration_secs": 2669}})") << QStringLiteral("44 min");
        QTest::newRow("no duration, three parts")
            << QByteArray(R"({"info": {"video": {"height": 1080}, "releasedate": "2019-05-02", "bitrate": 4500}})")
            << QStringLiteral("1080p") + dot + QStringLiteral("2019") + dot + QStringLiteral("4500 kbps");
        QTest::newRow("all four") << QByteArray(
            R"({"info": {"duration_secs": 1500, "video": {"height": 2160}, "release_date": "2020-01-01", "bitrate": "12000"}})")
                                  << QStringLiteral("25 min") + dot + QStringLiteral("4K") + dot
                                         + QStringLiteral("2020") + dot + QStringLiteral("12000 kbps");
        QTest::newRow("nothing known") << QByteArray(R"({"info": {}})") << QString();
        QTest::newRow("zeros and blanks") << QByteArray(
            R"({"info": {"duration_secs": 0, "duration": "", "video": {"height": 0}, "bitrate": 0, "releasedate": "not a date"}})")
                                          << QString();
        QTest::newRow("no info object") << QByteArray(R"({"id": 4})") << QString();
    }
    void metaLine()
    {
        QFETCH(QByteArray, episode);
        QFETCH(QString, line);
        QCOMPARE(episodeMetaLine(detailtest::episode(episode)), line);
    }

    // Keys are sorted by their value as an int, but returned unchanged, so "03" keeps its zero.
    // Text order would put "10" before "2". 99999999999 is above the int maximum of 2147483647, so
    // it ranks as 0, in front of "1".
    void seasonKeysOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("numbers, not text")
            << QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1")}
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")};
        QTest::newRow("a word counts as 0") << QStringList{QStringLiteral("1"), QStringLiteral("specials")}
                                            << QStringList{QStringLiteral("specials"), QStringLiteral("1")};
        QTest::newRow("leading zero") << QStringList{QStringLiteral("03"), QStringLiteral("2")}
                                      << QStringList{QStringLiteral("2"), QStringLiteral("03")};
        QTest::newRow("beyond int counts as 0") << QStringList{QStringLiteral("1"), QStringLiteral("99999999999")}
                                                << QStringList{QStringLiteral("99999999999"), QStringLiteral("1")};
    }
    void seasonKeysOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, ordered);
        QCOMPARE(orderedSeasonKeys(keys), ordered);
    }

    // Provider text never turns into markup in a tool tip: what the person
    // reads is exactly what the provider sent.
    void toolTipsShowTheTextItself_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << QStringLiteral("<b>Bold</b> <img src=x>");
        QTest::newRow("entities") << QStringLiteral("Tom &amp; Jerry & friends");
        QTest::newRow("plain") << QStringLiteral("Simply a title");
    }
    void toolTipsShowTheTextItself()
    {
        QFETCH(QString, text);
        const QString tip = xui::plainToolTip(text);
        // Qt tool tips choose between plain and rich display with this same test. The tip must
        // count as rich even for the row without tags, so that escaped characters are decoded
        // again on display. Reading it back through a QTextDocument then has to give the original
        // text.
        QVERIFY(Qt::mightBeRichText(tip));
        QTextDocument document;
        document.setHtml(tip);
        QCOMPARE(document.toPlainText(), text);
        // An empty text must stay empty instead of becoming empty markup, because Qt shows no tool
        // tip for an empty string.
        QVERIFY(xui::plainToolTip(QString()).isEmpty());
    }

    // Lines stand at the font's exact spacing: a block of them must not be
    // cut short by the rounded one.
    void textHeightHoldsEveryLine()
    {
        QFont font;
        font.setPixelSize(15);
        const QFontMetricsF metrics(font);
        QCOMPARE(textHeight(font, 0), 0);
        // One line needs the font's height, rounded up to whole pixels; each further line adds one
        // line spacing. Rounding the spacing first would add up: a spacing of 17.4 taken as 17
        // loses 7.6 pixels over the 19 gaps of 20 lines.
        QCOMPARE(textHeight(font, 1), qCeil(metrics.height()));
        for (int lines : {2, 6, 20})
            QVERIFY(textHeight(font, lines) >= (lines - 1) * metrics.lineSpacing() + metrics.height());
    }

    // The expected curve rises to 0.1 at a quarter of the band, holds there at 60 %, and falls
    // towards 0 at the end. Row 12 of 320 gives 0.0375 * 0.4 = 0.015, and row 300 gives 0.0625 /
    // 0.4 * 0.1 = 0.015625. The decimal points in 12.0 and 300.0 matter, since 12 / 320 in
    // integers is 0.
    void washFadesInAndOut_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("alpha");
        QTest::newRow("first row nearly transparent") << 12 << 320 << 12.0 / 320 * 0.4;
        QTest::newRow("quarter") << 80 << 320 << 0.1;
        QTest::newRow("middle") << 156 << 320 << 0.1;
        QTest::newRow("60 %") << 192 << 320 << 0.1;
        QTest::newRow("fading out") << 300 << 320 << (1 - 300.0 / 320) / 0.4 * 0.1;
    }
    void washFadesInAndOut()
    {
        QFETCH(int, y);
        QFETCH(int, band);
        QFETCH(double, alpha);
        QVERIFY2(qAbs(washAlpha(y, band) - alpha) < 1e-9, qPrintable(QString::number(washAlpha(y, band))));
    }
};

// Font metrics need a running application object, which the main function from this macro creates.
// The moc include after it has to stay, because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDetailText)
#include "tst_detailtext.moc"
