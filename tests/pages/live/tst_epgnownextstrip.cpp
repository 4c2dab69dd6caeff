// The now and next strip under the live preview: its heights, its bar that is
// as long as the title plus 50 px, the progress it paints, the next line, and
// retranslation.

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "livefixture.h"
#include "pages/live/epgnownextstrip.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

using xui::EpgNowNextStrip;
using Slot = xui::EpgNowNextStrip::Slot;

namespace {

// Offsets are seconds from the wall clock: slot("News", -60, 600) began a minute ago and ends in
// ten minutes. A stopOffset of 0 does not mean "ends now"; it leaves stopUtc at 0, the value for a
// missing stop time.
Slot slot(const QString &title, qint64 startOffset, qint64 stopOffset)
{
    // Read anew on each call, so two slots built in one statement can lie a second apart. The
    // tests therefore use offsets of at least a minute.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Slot s;
    s.valid = true;
    s.title = title;
    s.startUtc = now + startOffset;
    s.stopUtc = stopOffset == 0 ? 0 : now + stopOffset;
    return s;
}

// Looked up in the current theme on each call, so a theme has to be applied first; initTestCase()
// does that.
QColor accent()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

class TestEpgNowNextStrip : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void heightsFollowTheSlots()
    {
        QWidget host;
        EpgNowNextStrip strip(&host);
        // The host is never shown, so isVisible() would be false in any case. isHidden() tells
        // whether the strip hid itself.
        QVERIFY(strip.isHidden());
        QCOMPARE(strip.sizeHint(), QSize(0, 0));
        QVERIFY(strip.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(EpgNowNextStrip::maxHeight(), 54);

        strip.setProgrammes(slot(QStringLiteral("News"), -60, 600), Slot());
        QVERIFY(!strip.isHidden());
        QCOMPARE(strip.sizeHint(), QSize(0, 30));
        strip.setProgrammes(slot(QStringLiteral("News"), -60, 600), slot(QStringLiteral("Weather"), 600, 900));
        // The next line adds 24 px to the 30 px of the now line, which gives the 54 px that
        // maxHeight() promises.
        QCOMPARE(strip.sizeHint(), QSize(0, 54));
        // A next slot without a now slot shows nothing.
        strip.setProgrammes(Slot(), slot(QStringLiteral("Weather"), 600, 900));
        QVERIFY(strip.isHidden());
        QCOMPARE(strip.sizeHint().height(), 0);

        strip.setProgrammes(slot(QStringLiteral("News"), -60, 600), slot(QStringLiteral("Weather"), 600, 900));
        strip.clear();
        QVERIFY(strip.isHidden());
        QCOMPARE(strip.sizeHint(), QSize(0, 0));
        // clear() has to drop the stored programme as well, not just hide the strip.
        QVERIFY(!strip.nowSlot().valid && strip.nowSlot().title.isEmpty() && strip.nowSlot().startUtc == 0);
    }

    void barIsTitleWidthPlusFifty()
    {
        EpgNowNextStrip strip;
        strip.setProgrammes(slot(QStringLiteral("News"), -60, 600), Slot());
        // Measured with the body font, so the strip has to measure its title with the same font
        // for the sum to match.
        const int advance = QFontMetrics(typography::body()).horizontalAdvance(QStringLiteral("News"));
        QCOMPARE(strip.barWidth(500), advance + 50);
        strip.setProgrammes(slot(QString(200, QLatin1Char('M')), -60, 600), Slot());
        // Two hundred letters are far wider than 500 px, so the available width caps the bar.
        QCOMPARE(strip.barWidth(500), 500);
        // A negative width gives an empty bar, not a negative one.
        QCOMPARE(strip.barWidth(-5), 0);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("startOffset");
        QTest::addColumn<qint64>("stopOffset");
        QTest::addColumn<qint64>("behind"); // what plays lies this far behind the clock (catch-up)
        QTest::addColumn<bool>("fillAtStart");
        QTest::addColumn<bool>("fillAtEnd");
        QTest::newRow("half way") << qint64(-1800) << qint64(1800) << qint64(0) << true << false;
        QTest::newRow("in the future") << qint64(600) << qint64(1200) << qint64(0) << false << false;
        QTest::newRow("ended") << qint64(-3600) << qint64(-60) << qint64(0) << true << true;
        QTest::newRow("no stop time") << qint64(-60) << qint64(0) << qint64(0) << false << false;
        // The moment that plays is now - 5400, which is 1800 s into a programme of 3600 s: half
        // full, although by the clock it ended an hour ago.
        QTest::newRow("ended, half way in the archive")
            << qint64(-7200) << qint64(-3600) << qint64(5400) << true << false;
        // 7260 s behind the clock is a minute before the start at -7200, so nothing is filled yet.
        QTest::newRow("ended, its start in the archive")
            << qint64(-7200) << qint64(-3600) << qint64(7200 + 60) << false << false;
    }

    // The track is always drawn; the fill only from the start, never past the track,
    // at the moment that plays.
    void progress()
    {
        QFETCH(qint64, startOffset);
        QFETCH(qint64, stopOffset);
        QFETCH(qint64, behind);
        QFETCH(bool, fillAtStart);
        QFETCH(bool, fillAtEnd);
        EpgNowNextStrip strip;
        strip.resize(400, 30);
        strip.setProgrammes(slot(QStringLiteral("Morning News"), startOffset, stopOffset), Slot(), behind);
        const QImage image = testsupport::paintedAlone(strip, Qt::white);
        const int bar = strip.barWidth(400);
        // Blended over white, because the strip is painted on white and the pixels hold the mixed
        // colour.
        const QColor track = testsupport::over(Qt::white, theme::parseColor(theme::current()->progressTrack));
        // Half way, the fill ends about here, so the middle may show either colour; it only has to
        // belong to the bar.
        QVERIFY(testsupport::nearColour(image.pixelColor(bar / 2, 28), accent(), 30)
                || testsupport::nearColour(image.pixelColor(bar / 2, 28), track, 30));
        QCOMPARE(testsupport::nearColour(image.pixelColor(2, 28), accent(), 30), fillAtStart);
        QCOMPARE(testsupport::nearColour(image.pixelColor(bar - 3, 28), accent(), 30), fillAtEnd);
        // Nothing right of the bar.
        QCOMPARE(image.pixelColor(bar + 3, 28), QColor(Qt::white));
    }

    void nextLineShowsLabelTimeAndTitle()
    {
        EpgNowNextStrip strip;
        strip.resize(360, 54);
        // Far wider than the 360 px strip, so the title has to be elided.
        const Slot next = slot(QString(120, QLatin1Char('x')), 600, 900);
        strip.setProgrammes(slot(QStringLiteral("News"), -60, 600), next);
        const QImage image = testsupport::paintedAlone(strip, Qt::white);
        // "Next" in the accent at the left of the second line.
        QVERIFY(testsupport::showsColour(image.copy(0, 38, 30, 16), accent(), 60));
        // The long title is elided inside the strip: the last pixels stay empty.
        QCOMPARE(image.copy(355, 38, 5, 16), [] {
            // QImage's comparison covers the format too, so this patch has to use the format of
            // the painted image.
            QImage white(5, 16, QImage::Format_ARGB32);
            white.fill(Qt::white);
            return white;
        }());
        QVERIFY(testsupport::showsColour(image.copy(60, 38, 200, 16), theme::parseColor(theme::current()->textTertiary),
                                         60));
        testsupport::saveGrabs(&strip, QStringLiteral("now-and-next"));
    }

    void retranslatesNext()
    {
        EpgNowNextStrip strip;
        QCOMPARE(strip.nextLabel(), QStringLiteral("Next"));
        // The context is the class name with its namespace, under which tr() looks up the strip's
        // texts.
        testsupport::MarkingTranslator translator("xui::EpgNowNextStrip");
        translator.install();
        // Polled, because the label may only change once the event loop has delivered the language
        // change.
        QTRY_COMPARE_WITH_TIMEOUT(strip.nextLabel(), testsupport::MarkingTranslator::marked(QStringLiteral("Next")),
                                  livetest::kWaitMs);
    }
};

QTEST_MAIN(TestEpgNowNextStrip)
#include "tst_epgnownextstrip.moc"
