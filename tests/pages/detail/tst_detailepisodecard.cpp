/*
 * Tests one episode card, built straight from a JSON record and examined through its accessors,
 * its painted pixels and the events sent to it. Most tests go through shownCard(), which parses a
 * record, sets a width and leaves the card laid out. Stills come from a local server, where a test
 * adds the route it needs before it builds the card, and the image cache service's signals or the
 * card's loaded flag tell when an answer has come. Animations are instant and the light theme
 * returns after each test, so colours can be compared at once.
 */
#include <memory>

#include <QEnterEvent>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "detailfixtures.h"
#include "i18n/languagenotifier.h"
#include "imagecache/service.h"
#include "pages/detail/detailepisodecard.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/nowplayingindicator.h"
#include "xui/text.h"
#include "xui/watchprogresschip.h"

using xui::DetailEpisodeCard;

namespace {

// The title and the plot are too long for a card 500 wide, and there are several facts beside
// them; the 2580 seconds are 43 minutes. The line breaks lie between JSON tokens, where they count
// as blank space.
const QByteArray kLongEpisode = R"({"id": "77", "episode_num": 4,
    "title": "A title long enough that no card of five hundred pixels could ever show it in one piece",
    "info": {"duration_secs": 2580, "video": {"height": 1080}, "releasedate": "2019-04-01", "bitrate": 4500,
             "plot": "One two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five twenty-six twenty-seven twenty-eight twenty-nine thirty."}})";

// A card at a width, shown, with its layout done.
std::unique_ptr<DetailEpisodeCard> shownCard(const QByteArray &episode, int width = 500,
                                             const QString &fallback = QString())
{
    auto card = std::make_unique<DetailEpisodeCard>(detailtest::episode(episode), fallback);
    // Changes only the width and keeps the height the card has given itself.
    card->resize(width, card->height());
    card->show();
    // Delivers the events already posted, so polishing and layout are done when the caller reads
    // geometry. It does not wait for a download, which lets a test look at the card before its
    // still arrives.
    QCoreApplication::sendPostedEvents();
    return card;
}

// The columns of the card in which its title label painted anything, as
// (first, last) in the card's coordinates; (-1, -1) when it painted nothing.
std::pair<int, int> titleInk(DetailEpisodeCard *card)
{
    xui::Text *label = card->titleLabel();
    // Starts out transparent, so a pixel with alpha above 0 was painted by the label.
    QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the image
    // and count as ink.
    label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    const int origin = label->mapTo(card, QPoint(0, 0)).x();
    int first = -1;
    int last = -1;
    // Goes from left to right and leaves a column at its first painted pixel. first is set once,
    // last moves on with each painted column: with the label at x = 200 and ink in its columns 3
    // to 50, the result is (203, 250).
    for (int x = 0; x < ink.width(); ++x) {
        for (int y = 0; y < ink.height(); ++y) {
            if (qAlpha(ink.pixel(x, y)) == 0)
                continue;
            if (first < 0)
                first = origin + x;
            last = origin + x;
            break;
        }
    }
    return {first, last};
}

} // namespace

// The episode card: its texts from the provider's record, eliding, progress
// and playing marks, clicks, and its still from a local server.
class TestDetailEpisodeCard : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // One server for the whole class: routes and request counts carry over from test to test,
    // hence the clearRequests() in placeholderWithoutAnyUrl() and a separate path for each case.
    detailtest::PictureServer m_pictures;

    QString url(const QString &path) const { return m_pictures.url(path); }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_pictures.start());
    }
    void cleanupTestCase() { m_pictures.stop(); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        DetailEpisodeCard card(detailtest::episode(R"({"id": "12", "episode_num": 1})"), QString());
        QCOMPARE(card.objectName(), QStringLiteral("DetailEpisodeCard"));
        QCOMPARE(card.episodeId(), 12);
        QCOMPARE(card.height(), 114);
        // A width of 0 leaves the width to the layout around the card, while the height stays at
        // 114.
        QCOMPARE(card.sizeHint(), QSize(0, 114));
        QCOMPARE(card.minimumSizeHint(), QSize(196, 114));
        QCOMPARE(card.thumbnail()->size(), QSize(160, 90));
        QCOMPARE(card.codeBadge()->pos(), QPoint(6, 6));
        // 138 + 16 = 154 and 73 + 11 = 84: in a still of 160 by 90 that leaves 6 pixels at the
        // right and at the bottom, the same distance as the badge keeps at the top left.
        QCOMPARE(card.playingIndicator()->geometry(), QRect(138, 73, 16, 11));
        QVERIFY(card.playingIndicator()->isHidden());
        // The chip is made with the first real progress; until then the accessor gives null.
        QVERIFY(!card.progressChip());
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
    }

    // The code has at least two digits: 3 gives E03 and 123 gives E123. A number of 0, here sent
    // as a string, still gives E00, but the title becomes "Untitled" and not "Episode 0". A
    // missing title is replaced, while an empty one is kept as it came.
    void titleAndCode_data()
    {
        QTest::addColumn<QByteArray>("episode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code"); // empty: no badge
        QTest::newRow("number, no title")
            << QByteArray(R"({"episode_num": 3})") << QStringLiteral("Episode 3") << QStringLiteral("E03");
        QTest::newRow("number 0, no title")
            << QByteArray(R"({"episode_num": "0"})") << QStringLiteral("Untitled") << QStringLiteral("E00");
        QTest::newRow("no number, no title") << QByteArray(R"({"id": 5})") << QStringLiteral("Untitled") << QString();
        QTest::newRow("empty title is kept")
            << QByteArray(R"({"episode_num": 2, "title": ""})") << QString() << QStringLiteral("E02");
        QTest::newRow("title") << QByteArray(R"({"episode_num": 123, "title": "Pilot"})") << QStringLiteral("Pilot")
                               << QStringLiteral("E123");
        QTest::newRow("markup stays text") << QByteArray(R"({"title": "<b>Loud</b> & <i>clear</i>"})")
                                           << QStringLiteral("<b>Loud</b> & <i>clear</i>") << QString();
    }
    void titleAndCode()
    {
        QFETCH(QByteArray, episode);
        QFETCH(QString, title);
        QFETCH(QString, code);
        // At 900 pixels these titles fit, so the label's text can be compared with the whole
        // title; on a narrow card it could be elided.
        const auto card = shownCard(episode, 900);
        QCOMPARE(card->titleText(), title);
        QCOMPARE(card->titleLabel()->text(), title);
        QCOMPARE(card->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(card->codeBadge()->isHidden(), code.isEmpty());
        if (!code.isEmpty()) {
            QCOMPARE(card->codeBadge()->text(), code);
            QCOMPARE(card->codeBadge()->size(), card->codeBadge()->sizeHint());
        }
    }

    void missingFactsAndPlotHide()
    {
        // A duration of 0 counts as unknown and gives no fact, so the line is empty and its label
        // hidden.
        const auto bare = shownCard(R"({"id": 1, "info": {"duration_secs": 0}})");
        QVERIFY(bare->metaText().isEmpty());
        QVERIFY(bare->metaLabel()->isHidden());
        QVERIFY(bare->plotLabel()->isHidden());

        const auto full = shownCard(kLongEpisode);
        QVERIFY(!full->metaLabel()->isHidden());
        QVERIFY(!full->plotLabel()->isHidden());
        QCOMPARE(full->plotLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(full->metaLabel()->textFormat(), Qt::PlainText);
    }

    // A card 500 wide gives its text 292 pixels. With a chip the title loses the chip's width and
    // a gap of 8: for a chip 60 wide, 292 - 60 - 8 = 224. The expected text is computed with the
    // label's own font, so the test does not depend on which font is installed.
    void titleElidesForTheWidthAndTheChip()
    {
        const auto card = shownCard(kLongEpisode, 500);
        const QFontMetrics metrics(card->titleLabel()->font());
        QCOMPARE(card->titleLabel()->text(), metrics.elidedText(card->titleText(), Qt::ElideRight, 292));
        QVERIFY(card->titleLabel()->text().endsWith(QChar(0x2026)));

        card->setWatchProgress(600, 3600);
        const int chip = card->progressChip()->width();
        QVERIFY(chip > 0);
        QCOMPARE(card->titleLabel()->text(), metrics.elidedText(card->titleText(), Qt::ElideRight, 292 - chip - 8));

        // A position of 0 hides the chip, and the title must get its 292 pixels back.
        card->setWatchProgress(0, 3600);
        QCOMPARE(card->titleLabel()->text(), metrics.elidedText(card->titleText(), Qt::ElideRight, 292));
    }

    // A provider's title in any script stays clear of the progress chip. A
    // right-to-left title lines up at the right of its box, so the box, not
    // only the elided text, ends before the chip; titles that start in a
    // left-to-right script keep their place at the left.
    void titleStaysClearOfTheChip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fromTheRight");
        QTest::newRow("arabic") << QStringLiteral("الحلقة الأولى: بداية الرحلة الطويلة عبر الصحراء") << true;
        QTest::newRow("hebrew") << QStringLiteral("פרק ראשון: תחילת המסע הארוך") << true;
        QTest::newRow("arabic, then latin") << QStringLiteral("الحلقة الثالثة — The Return") << true;
        // Short enough to need no eliding, so here the place of the label's box is what keeps the
        // ink off the chip.
        QTest::newRow("short arabic") << QStringLiteral("البداية") << true;
        QTest::newRow("latin, then arabic") << QStringLiteral("Episode 3 — العودة إلى البيت") << false;
        QTest::newRow("latin") << QStringLiteral("The Return of the Long Road Home Across the Desert") << false;
    }
    void titleStaysClearOfTheChip()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromTheRight);
        // The record is built as an object and serialised, which takes care of the quoting and of
        // UTF-8 for the Arabic and Hebrew titles.
        const QJsonObject record{{QStringLiteral("id"), 3}, {QStringLiteral("title"), title}};
        const auto card = shownCard(QJsonDocument(record).toJson(QJsonDocument::Compact), 500);
        card->setWatchProgress(600, 3600);
        const QRect chip = card->progressChip()->geometry();
        const auto [first, last] = titleInk(card.get());
        // Has to come first: a result of (-1, -1) would pass the next check.
        QVERIFY2(last >= 0, "the title painted nothing");
        // The box ends 8 pixels before the chip; the check lets glyphs reach a little past the
        // box, but not within 4 pixels of the chip.
        QVERIFY2(last < chip.left() - 4,
                 qPrintable(QStringLiteral("title ink up to x=%1, chip from x=%2").arg(last).arg(chip.left())));
        // Where the title starts: at the column's left, or ending at the chip.
        const int column = card->titleLabel()->mapTo(card.get(), QPoint(0, 0)).x();
        // Together with the check above this leaves a right-to-left title a narrow range: with the
        // chip at x = 420, its last ink lies between 401 and 415.
        if (fromTheRight)
            QVERIFY2(last > chip.left() - 8 - 12, qPrintable(QString::number(last)));
        else
            QVERIFY2(first < column + 4, qPrintable(QString::number(first)));
        // Without the chip the title has the column's width back.
        card->setWatchProgress(0, 3600);
        const int right = card->titleLabel()->mapTo(card.get(), QPoint(card->titleLabel()->width(), 0)).x();
        // chip still holds the old position, so ink beyond its left edge shows that the title has
        // moved into the space the chip gave up.
        if (fromTheRight)
            QVERIFY(titleInk(card.get()).second > chip.left());
        QVERIFY(titleInk(card.get()).second < right);
        // One data row is enough for the pictures. The chip is brought back first, as it was
        // hidden just above.
        if (qstrcmp(QTest::currentDataTag(), "arabic") == 0) {
            card->setWatchProgress(600, 3600);
            testsupport::saveGrabs(card.get(), QStringLiteral("episode-card-arabic-title"));
        }
    }

    void narrowCardKeepsFactsAndPlot()
    {
        const auto card = shownCard(kLongEpisode, 500);
        const QString meta = card->metaLabel()->text();
        const QString plot = card->plotLabel()->text();
        // A width of 500 leaves the text 292 pixels, so 208 go to the still and the margins, and a
        // card of 208 leaves the text nothing. Facts and plot must then keep the text they had
        // instead of being cut down to an ellipsis.
        card->relayoutText(208);
        QCOMPARE(card->metaLabel()->text(), meta);
        QCOMPARE(card->plotLabel()->text(), plot);
        card->relayoutText(0); // its own width again
        QCOMPARE(card->metaLabel()->text(), meta);
    }

    void longPlotShowsTwoLines()
    {
        const auto card = shownCard(kLongEpisode, 500);
        const QFont font = card->plotLabel()->font();
        // Proves that the plot needs cutting at all: at this width it would take five lines or
        // more.
        QVERIFY(detailtest::lineCount(card->plotText(), font, 292) >= 5);
        const QStringList lines = card->plotLabel()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // The card breaks the plot itself. The first line is an unchanged start of the plot; the
        // ellipsis belongs to the last one and has to fit into the 292 pixels with it.
        QVERIFY(card->plotText().startsWith(lines.first()));
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(lines.last()) <= 292);
        // The label has room for exactly the two lines.
        QCOMPARE(card->plotLabel()->height(), 2 * QFontMetrics(font).lineSpacing() + 4);

        const auto shortPlot = shownCard(R"({"info": {"plot": "Short and sweet."}})", 500);
        QCOMPARE(shortPlot->plotLabel()->text(), QStringLiteral("Short and sweet."));
    }

    // A position of 0 or below, or a duration of 0, is enough to leave the chip out; with no
    // duration there is no fraction to show.
    void progressChip_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing watched") << qint64(0) << qint64(3600) << false;
        QTest::newRow("no duration") << qint64(600) << qint64(0) << false;
        QTest::newRow("negative") << qint64(-1) << qint64(3600) << false;
        QTest::newRow("watched") << qint64(600) << qint64(3600) << true;
    }
    void progressChip()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(bool, shown);
        const auto card = shownCard(R"({"id": 3, "title": "Chip"})", 500);
        card->setWatchProgress(position, duration);
        QCOMPARE(card->progressChip() != nullptr, shown);
        if (!shown)
            return;
        QVERIFY(card->progressChip()->isVisible());
        // topRight() names the last column inside the rectangle, hence the extra 1: 500 - 12 - 1 =
        // 487 leaves a margin of 12. After the resize the chip follows the edge to 627.
        QCOMPARE(card->progressChip()->geometry().topRight(), QPoint(500 - 12 - 1, 12));
        QCOMPARE(card->progressChip()->progress(), 600.0 / 3600.0);
        card->resize(640, card->height());
        QCOMPARE(card->progressChip()->geometry().topRight(), QPoint(640 - 12 - 1, 12));
        card->setWatchProgress(0, 0);
        // Once made, the chip is hidden and not deleted, so the pointer can still be used here.
        QVERIFY(card->progressChip()->isHidden());
    }

    void playingMark()
    {
        const auto card = shownCard(R"({"id": 3, "title": "Playing"})", 500);
        // x = 490 lies in the right margin of 12 pixels, which begins at 488, and y = 57 is half
        // the height of 114. No text or still reaches there, so the pixel shows the card's own
        // fill.
        const QPoint probe(490, 57);
        const QColor idle = card->grab().toImage().pixelColor(probe);
        QVERIFY(testsupport::nearColour(idle, theme::parseColor(theme::current()->cardBg)));

        // The first argument marks the card, the second makes the indicator active: with false the
        // mark and the fill are there, but the indicator stands still.
        card->setPlaying(true, false);
        QVERIFY(card->isPlaying());
        QVERIFY(card->playingIndicator()->isVisible());
        QVERIFY(!card->playingIndicator()->isActive());
        const QColor playing = card->grab().toImage().pixelColor(probe);
        QVERIFY(!testsupport::nearColour(playing, idle, 3));

        card->setPlaying(true, true);
        QVERIFY(card->playingIndicator()->isActive());
        // The first argument wins: the indicator hides although the second is true.
        card->setPlaying(false, true);
        QVERIFY(card->playingIndicator()->isHidden());
        QVERIFY(testsupport::nearColour(card->grab().toImage().pixelColor(probe), idle));
    }

    // A left press and release inside the card run the action once and start a guard of 1000 ms,
    // during which further clicks are dropped. The guard is tested first, then the ways in which a
    // press ends without a click.
    void clicks()
    {
        const auto card = shownCard(R"({"id": 3, "title": "Click"})", 500);
        int runs = 0;
        card->setOnClicked([&runs] { ++runs; });
        const QPoint inside(250, 57);

        QTest::mouseClick(card.get(), Qt::LeftButton, {}, inside);
        QCOMPARE(runs, 1);
        QVERIFY(testsupport::named<QTimer>(card.get(), "clickGuardTimer")->isActive());
        // Read before the start(0) calls further down, which change the interval of this same
        // timer.
        QCOMPARE(testsupport::named<QTimer>(card.get(), "clickGuardTimer")->interval(), 1000);
        QVERIFY(testsupport::named<QTimer>(card.get(), "clickGuardTimer")->isSingleShot());
        QCOMPARE(testsupport::named<QTimer>(card.get(), "clickGuardTimer")->timerType(), Qt::PreciseTimer);
        // A second click while the guard runs (as 300 ms later) is swallowed.
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, inside);
        QCOMPARE(runs, 1);

        // The second is over: the test lets the guard run out now.
        testsupport::named<QTimer>(card.get(), "clickGuardTimer")->start(0);
        // start(0) restarts the card's own timer, so the guard ends through its normal timeout
        // without the test waiting a full second.
        QTRY_VERIFY(!testsupport::named<QTimer>(card.get(), "clickGuardTimer")->isActive());
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, inside);
        QCOMPARE(runs, 2);
        // The second run has armed the guard again. It has to be over before the checks below, or
        // it would swallow those clicks and hide a mistake in the press handling.
        testsupport::named<QTimer>(card.get(), "clickGuardTimer")->start(0);
        QTRY_VERIFY(!testsupport::named<QTimer>(card.get(), "clickGuardTimer")->isActive());

        // Right button, release outside, and press-leave-release run nothing.
        QTest::mouseClick(card.get(), Qt::RightButton, {}, inside);
        QTest::mousePress(card.get(), Qt::LeftButton, {}, inside);
        QVERIFY(card->isPressed());
        QTest::mouseRelease(card.get(), Qt::LeftButton, {}, QPoint(600, 57));
        QVERIFY(!card->isPressed());
        QTest::mousePress(card.get(), Qt::LeftButton, {}, inside);
        // Sent by hand, so the result does not depend on the real pointer. Leaving drops the
        // press, and the release that follows has nothing to complete.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card.get(), &leave);
        QVERIFY(!card->isPressed());
        QTest::mouseRelease(card.get(), Qt::LeftButton, {}, inside);
        QCOMPARE(runs, 2);
    }

    // Without an action the card still shows the press, but a click does not start the guard.
    void clickWithoutActionOnlyPresses()
    {
        const auto card = shownCard(R"({"id": 3})", 500);
        QTest::mousePress(card.get(), Qt::LeftButton, {}, QPoint(250, 57));
        QVERIFY(card->isPressed());
        QTest::mouseRelease(card.get(), Qt::LeftButton, {}, QPoint(250, 57));
        QVERIFY(!card->isPressed());
        QVERIFY(!testsupport::named<QTimer>(card.get(), "clickGuardTimer")->isActive());
    }

    // A click whose action ends the card (a new series replaces its cards).
    void actionMayDeleteTheCard()
    {
        // A plain pointer, because the action deletes the card; a unique_ptr would delete it a
        // second time.
        auto *card = new DetailEpisodeCard(detailtest::episode(R"({"id": 3})"), QString());
        card->resize(500, card->height());
        card->show();
        QPointer<DetailEpisodeCard> watch(card);
        // The card dies while it is still handling the release, so its handler may not touch the
        // card after running the action. Whatever else it has to do, such as starting the guard,
        // must come before.
        card->setOnClicked([card] { delete card; });
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(250, 57));
        QVERIFY(watch.isNull());
    }

    void placeholderWithoutAnyUrl()
    {
        m_pictures.server->clearRequests();
        const auto card = shownCard(R"({"id": 3, "info": {"movie_image": ""}})", 500, QString());
        QVERIFY(card->thumbnailUrl().isEmpty());
        QVERIFY(!card->thumbnailLoaded());
        QVERIFY(!card->thumbnail()->pixmap().isNull());
        // Over the placeholder the indicator has no colour of its own; stillFromTheServer() checks
        // the one it gets over a real still.
        QVERIFY(!card->playingIndicator()->color().isValid());
        // Gives a wrongly started request the chance to go out before the count is read.
        QCoreApplication::processEvents();
        QCOMPARE(m_pictures.server->requestCount(), 0);
    }

    // The server's address is known only at run time, so the rows hold {{url}} as a mark that the
    // test replaces. The episode's own still wins over the fallback, and an empty movie_image
    // counts as none.
    void stillFromTheServer_data()
    {
        QTest::addColumn<QByteArray>("episode");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own still") << QByteArray(R"({"id": 1, "info": {"movie_image": "{{url}}/stills/own.png"}})")
                                   << QStringLiteral("{{url}}/art/series.png") << QStringLiteral("/stills/own.png");
        QTest::newRow("series art") << QByteArray(R"({"id": 2, "info": {"movie_image": ""}})")
                                    << QStringLiteral("{{url}}/art/series.png") << QStringLiteral("/art/series.png");
    }
    void stillFromTheServer()
    {
        QFETCH(QByteArray, episode);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        const QString base = m_pictures.base();
        episode.replace("{{url}}", base.toUtf8());
        fallback.replace(QStringLiteral("{{url}}"), base);
        // The route has to exist before the card is built, because building the card starts the
        // request.
        detailtest::servePng(*m_pictures.server, expected, detailtest::pngOf(QColor(20, 160, 60)));

        const auto card = shownCard(episode, 500, fallback);
        QCOMPARE(card->thumbnailUrl(), base + expected);
        QVERIFY(!card->thumbnailLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(card->thumbnailLoaded(), testsupport::workWaitMs());
        QVERIFY(testsupport::nearColour(detailtest::centreColour(card->thumbnail()), QColor(20, 160, 60)));
        QCOMPARE(card->playingIndicator()->color(), QColor::fromString(QLatin1String(theme::current()->mediaText)));

        // A second card of the same still takes it from memory at once.
        const auto again = shownCard(episode, 500, fallback);
        // Checked without a wait, so the still must be in place by the time shownCard() returns.
        QVERIFY(again->thumbnailLoaded());
    }

    void failingStillKeepsThePlaceholder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind"); // 0 missing, 1 not a picture, 2 never answers
        QTest::newRow("404") << QStringLiteral("/stills/missing.png") << 0;
        QTest::newRow("not a picture") << QStringLiteral("/stills/garbage.png") << 1;
        QTest::newRow("never answers") << QStringLiteral("/stills/silent.png") << 2;
    }
    void failingStillKeepsThePlaceholder()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        if (kind == 1)
            m_pictures.server->route("GET", path, testsupport::HttpResponse::text("no picture", "image/png"));
        else if (kind == 2)
            detailtest::serveSilence(*m_pictures.server, path);
        imagecache::Service *service = imagecache::Service::instance();
        // Connected before the card exists, so a quick failure is counted too.
        QSignalSpy failed(service, &imagecache::Service::imageFailed);
        const auto card = shownCard(R"({"id": 9})", 500, url(path));
        const QImage placeholder = card->thumbnail()->pixmap().toImage();
        // The request has to reach the server first; cancelling earlier would not test a download
        // that is under way.
        if (kind == 2) {
            QTRY_COMPARE_WITH_TIMEOUT(m_pictures.server->requestCount(path), 1, testsupport::workWaitMs());
            // The download's deadline, reached at once.
            service->cancelAll();
        }
        // The three kinds end in the same single signal, so the checks after it serve them all.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
        QCoreApplication::processEvents();
        QVERIFY(!card->thumbnailLoaded());
        QCOMPARE(card->thumbnail()->pixmap().toImage(), placeholder);
    }

    void cardGoneBeforeTheStillArrives()
    {
        const QString path = QStringLiteral("/stills/late.png");
        detailtest::servePng(*m_pictures.server, path, detailtest::pngOf(Qt::blue), 200);
        QSignalSpy ready(imagecache::Service::instance(), &imagecache::Service::imageReady);
        {
            // The inner block destroys the card while its download is still under way. The service
            // carries on and reports the picture, and that report must not reach the deleted card.
            const auto card = shownCard(R"({"id": 9})", 500, url(path));
            QVERIFY(!card->thumbnailLoaded());
        }
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
        QCoreApplication::processEvents(); // the queued answer finds no card
    }

    void placeholderFollowsTheTheme()
    {
        // The same card is looked at twice, so the new colour has to come from the card changing
        // its placeholder and not from building it again.
        const auto card = shownCard(R"({"id": 3})", 500);
        const QColor light = detailtest::centreColour(card->thumbnail());
        theme::applyTheme(QStringLiteral("dark"));
        const QColor dark = detailtest::centreColour(card->thumbnail());
        QVERIFY(!testsupport::nearColour(light, dark));
    }

    // The still of an episode without a picture keeps its shape when the card
    // takes its hover colour (which is the still's own fill) or its pressed
    // colour, in every theme.
    void placeholderStandsOutOfTheHoveredCard_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("dracula") << QStringLiteral("dracula");
    }
    void placeholderStandsOutOfTheHoveredCard()
    {
        QFETCH(QString, themeId);
        theme::applyTheme(themeId);
        const auto card = shownCard(R"({"id": 3, "title": "No still"})", 500);
        QVERIFY(!card->thumbnailLoaded());
        // Sent by hand, so the hover does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(250, 57), QPointF(250, 57), QPointF(250, 57));
        QCoreApplication::sendEvent(card.get(), &enter);
        QVERIFY(card->isHovered());
        const QImage picture = card->grab().toImage();
        const theme::Theme *t = theme::current();
        const QColor hover = theme::parseColor(t->mutedBg);
        const QRect still = card->thumbnail()->geometry();
        // The still's edge, halfway along its top and its left side.
        for (const QPoint at : {QPoint(still.center().x(), still.top()), QPoint(still.left(), still.center().y())}) {
            // The still's fill equals the hover colour, so its middle would prove nothing; the
            // edge is what has to stand out.
            const QColor seen = picture.pixelColor(at);
            QVERIFY2(
                !testsupport::nearColour(seen, hover, 12),
                qPrintable(
                    QStringLiteral("%1 at (%2, %3) on %4").arg(seen.name()).arg(at.x()).arg(at.y()).arg(hover.name())));
        }
        // Ends the hover before the press, so the two states are looked at one after the other.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card.get(), &leave);
        QTest::mousePress(card.get(), Qt::LeftButton, {}, QPoint(250, 57));
        QVERIFY(card->isPressed());
        const QImage pressed = card->grab().toImage();
        QVERIFY(!testsupport::nearColour(pressed.pixelColor(still.center().x(), still.top() + 2),
                                         theme::parseColor(t->ghostPressedBg), 12));
        QTest::mouseRelease(card.get(), Qt::LeftButton, {}, QPoint(250, 57));
        // As a person meets it, the pointer resting on the card.
        QCoreApplication::sendEvent(card.get(), &enter);
        // A picture to look at, one for each theme; whether it could be saved does not decide the
        // test.
        card->grab().save(testsupport::grabOutputDir() + QStringLiteral("/episode-card-placeholder-hovered-") + themeId
                          + QStringLiteral(".png"));
    }

    void languageSwitchSetsTextsAgain()
    {
        const auto card = shownCard(R"({"episode_num": 3})", 900);
        // A wrong text is put in first. The signal is sent without changing the language, so
        // "Episode 3" comes back only if the card sets its texts again.
        card->titleLabel()->setText(QStringLiteral("stale"));
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("Episode 3"));
    }
};

// Creates the application object before the tests run; the widgets, the fonts and the event loop
// behind the waits need it.
QTEST_MAIN(TestDetailEpisodeCard)
#include "tst_detailepisodecard.moc"
