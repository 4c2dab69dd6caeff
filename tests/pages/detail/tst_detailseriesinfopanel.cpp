/*
 * Drives a series detail block through its row, its details and its season picture, and reads back
 * label texts, heights and poster pixels. Most tests put the block in a shown host and call setRow
 * first, then setSeriesInfo, then showSeasonPoster, since a later call overrides or falls back on
 * what an earlier one left. Poster pictures come from one local server that lives as long as the
 * test object, so request counts and cached pictures carry over between tests and each scenario
 * uses paths of its own. Answers from that server arrive through the event loop, which is why
 * poster checks wait with a timeout unless the picture was cached beforehand.
 */
#include <memory>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "detailfixtures.h"
#include "imagecache/service.h"
#include "pages/detail/detailseriesinfopanel.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/favoritebutton.h"
#include "xui/ratingbadge.h"
#include "xui/text.h"

using xui::DetailSeriesInfoPanel;

namespace {

// The id is the same for each row, so two rows differ by name and icon alone. Without an icon the
// row offers no poster to fall back on.
storage::ContentRow seriesRow(const QString &name, const QString &icon = QString())
{
    storage::ContentRow row;
    row.type = QStringLiteral("series");
    row.seriesId = 501;
    row.name = name;
    row.iconUrl = icon;
    return row;
}

// A block inside a shown host, as in the page (a window would take its
// layout's minimum size).
struct Hosted {
    // Must stay declared before the panel: members are built in order, and the panel takes the
    // host as its parent. The host then deletes the panel, so nothing here does.
    QWidget host;
    DetailSeriesInfoPanel *panel = new DetailSeriesInfoPanel(&host);

    explicit Hosted(int width)
    {
        panel->resize(width, 300);
        // The host is far taller than the panel's starting 300, which leaves the panel room to
        // take a height of its own.
        host.resize(width, 900);
        host.show();
        // Delivers the pending layout events now, so that a test can measure sizes right after
        // construction without running an event loop.
        QCoreApplication::sendPostedEvents();
    }
};

// Renders the placeholder again at 148 by 222 with a radius of 12 and the panel's pixel ratio,
// then compares whole images. A different size, radius or ratio here would fail the comparison
// even with the right picture on the label.
bool detailseriesinfopanelShowsPlaceholder(const DetailSeriesInfoPanel &panel)
{
    const QImage expected =
        shadow::roundedImage(xui::DetailInfoPanelBase::placeholderImage(), 148, 222, 12, panel.devicePixelRatioF())
            .toImage();
    return panel.posterLabel()->pixmap().toImage() == expected;
}

// Compares one colour from the poster's centre, away from its rounded corners. That is enough
// because the test pictures are made from a single colour.
bool showsColour(const DetailSeriesInfoPanel &panel, const QColor &colour)
{
    return testsupport::nearColour(detailtest::centreColour(panel.posterLabel()), colour);
}

} // namespace

// The series head block: its texts, its own height, and its poster's chain
// from the season's picture to the series' cover to the placeholder.
class TestDetailSeriesInfoPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Shared by the whole run. A path used twice would already be cached or have a request count
    // above zero, which would upset the exact counts below.
    detailtest::PictureServer m_pictures;

    QString base() const { return m_pictures.base(); }
    QString url(const QString &path) const { return m_pictures.url(path); }
    void cachePoster(const QString &path, const QColor &colour) const { m_pictures.cachePoster(path, colour); }

private slots:
    void initTestCase()
    {
        // Theme and instant animations are set before the first panel exists, so no check catches
        // a colour or size halfway through a transition.
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_pictures.start());
    }
    void cleanupTestCase() { m_pictures.stop(); }

    void construction()
    {
        // This panel is never shown, so the checks below ask isHidden(), which tells whether a
        // widget itself was hidden. isVisible() would be false for every child here and prove
        // nothing.
        DetailSeriesInfoPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("DetailSeriesInfoPanel"));
        for (const char *name :
             {"DetailSeriesCover", "DetailSeriesInfo", "DetailSeriesTitleRow", "DetailSeriesDetails",
              "DetailSeriesMetaPrimary", "DetailSeriesGenre", "DetailSeriesPlot", "DetailSeriesCredits"})
            QVERIFY2(panel.findChild<QWidget *>(QLatin1String(name)), name);
        QVERIFY(testsupport::named<QWidget>(&panel, "DetailSeriesDetails")->isHidden());
        QVERIFY(panel.favoriteButton()->isHidden());
    }

    void filledFromTheDetails()
    {
        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row Name")));
        // Until the details arrive the title comes from the row; the check after setSeriesInfo
        // shows that the details replace it.
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Row Name"));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Harbour Lights"));
        QCOMPARE(testsupport::named<xui::RatingBadge>(panel, "DetailSeriesRating")->text(), QStringLiteral("★ 8.1"));
        QCOMPARE(testsupport::named<xui::Badge>(panel, "DetailSeriesYear")->text(), QStringLiteral("2018"));
        QCOMPARE(testsupport::named<xui::Badge>(panel, "DetailSeriesDuration")->text(), QStringLiteral("42 min/ep"));
        QCOMPARE(panel->genreText(), QStringLiteral("Drama"));
        QCOMPARE(testsupport::named<xui::Text>(panel, "DetailSeriesDirector")->text(),
                 QStringLiteral("Director: Kari Moe"));
        QCOMPARE(testsupport::named<xui::Text>(panel, "DetailSeriesCast")->text(),
                 QStringLiteral("Cast: Lena Ford, Arne Vik"));
        QVERIFY(panel->plotHeight() > 0);
        QVERIFY(!testsupport::named<QWidget>(panel, "DetailSeriesDetails")->isHidden());
        QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel)); // the details leave the poster alone
        // Plain text matters because these strings come from the provider: with automatic
        // detection, a title holding markup would be rendered instead of shown as written. The
        // casts give the list one element type.
        for (const QLabel *label :
             {static_cast<QLabel *>(panel->titleLabel()), static_cast<QLabel *>(panel->plotLabel()),
              static_cast<QLabel *>(testsupport::named<xui::Text>(panel, "DetailSeriesCast"))})
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void oddFields()
    {
        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row Name")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_odd.json"), base()));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Odd Keys")); // title when there is no name
        QCOMPARE(testsupport::named<xui::RatingBadge>(panel, "DetailSeriesRating")->text(),
                 QStringLiteral("★ 4.2"));                                                  // the five-based rating
        QVERIFY(testsupport::named<xui::Badge>(panel, "DetailSeriesDuration")->isHidden()); // run time 0
        QVERIFY(panel->plotLabel()->isHidden());
        QCOMPARE(panel->plotHeight(), 0);
    }

    // What counts is whether the name key is present, not whether it holds text: an empty name
    // gives an empty title and does not move on to "T". With neither key the row's "Row" stays.
    void title_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("title");
        QTest::newRow("name") << QByteArray(R"({"name": "N", "title": "T"})") << QStringLiteral("N");
        QTest::newRow("empty name") << QByteArray(R"({"name": "", "title": "T"})") << QString();
        QTest::newRow("title") << QByteArray(R"({"title": "T"})") << QStringLiteral("T");
        QTest::newRow("neither") << QByteArray(R"({"plot": "p"})") << QStringLiteral("Row");
    }
    void title()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, title);
        DetailSeriesInfoPanel panel;
        panel.setRow(seriesRow(QStringLiteral("Row")));
        // Wraps the row's object into a full answer, for example {"info": {"title": "T"}}.
        panel.setSeriesInfo(detailtest::seriesInfoJson("{\"info\": " + info + "}"));
        QCOMPARE(panel.titleLabel()->text(), title);
    }

    // An empty badge column means that the badge must be hidden. Zero, negative and absent run
    // times all end there, while 42 gives "42 min/ep".
    void runTime_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("badge");
        QTest::newRow("42") << QByteArray(R"({"episode_run_time": 42})") << QStringLiteral("42 min/ep");
        QTest::newRow("0") << QByteArray(R"({"episode_run_time": 0})") << QString();
        QTest::newRow("negative") << QByteArray(R"({"episode_run_time": -3})") << QString();
        QTest::newRow("absent") << QByteArray(R"({})") << QString();
    }
    void runTime()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, badge);
        DetailSeriesInfoPanel panel;
        panel.setRow(seriesRow(QStringLiteral("Row")));
        panel.setSeriesInfo(detailtest::seriesInfoJson("{\"info\": " + info + "}"));
        QCOMPARE(testsupport::named<xui::Badge>(&panel, "DetailSeriesDuration")->isHidden(), badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(testsupport::named<xui::Badge>(&panel, "DetailSeriesDuration")->text(), badge);
    }

    void heightFollowsTheContent()
    {
        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Short")));
        // The poster's 222 is the floor: a block with a short title and no details is no lower
        // than its picture. The maximum is checked too, so a layout cannot stretch the block.
        QCOMPARE(panel->height(), 222);
        QCOMPARE(panel->maximumHeight(), 222);

        QString plot;
        for (int i = 0; i < 40; ++i)
            plot += QStringLiteral("A long plot goes on and on through the harbour town. ");
        // Starts from the full fixture so that meta, genre and credits are filled, then swaps in a
        // plot long enough to push the text past the poster's height.
        xtreamcodes::SeriesInfo info = detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base());
        info.info.plot = plot;
        panel->setSeriesInfo(info);
        QCoreApplication::sendPostedEvents();
        // The text column is what remains beside the poster: 720 - 164 = 556.
        const int column = 720 - 164;
        const int expected = panel->heightForColumnWidth(column);
        QVERIFY(expected > 222);
        QCOMPARE(panel->height(), expected);
        // Title row, 12 px, then meta, genre, plot and credits 12 px apart.
        const int titleRow = qMax(32, panel->titleLabel()->heightForWidth(column - 32 - 8));
        // Director and cast are two texts that wrap on their own, with a 12 px gap between them.
        // Together with the four gaps in the sum below that makes five.
        const int credits = testsupport::named<xui::Text>(panel, "DetailSeriesDirector")->heightForWidth(column) + 12
                            + testsupport::named<xui::Text>(panel, "DetailSeriesCast")->heightForWidth(column);
        QCOMPARE(expected, titleRow + 12
                               + testsupport::named<QWidget>(panel, "DetailSeriesMetaPrimary")->sizeHint().height() + 12
                               + testsupport::named<QWidget>(panel, "DetailSeriesGenre")->sizeHint().height() + 12
                               + panel->plotHeight() + 12 + credits);

        // Narrow blocks have no column: exactly the poster's height.
        for (int width : {1, 100, 164}) {
            // Passes the current height on, so the first round hands over the tall height from the
            // long plot and the panel itself has to come back to 222. At 164 the column is exactly
            // 0 wide, the edge of the rule.
            panel->resize(width, panel->height());
            QCOMPARE(panel->height(), 222);
        }
    }

    void rowNeverShowsACachedPoster()
    {
        // Caching the picture first makes the test strict: it could be shown at once, so a
        // placeholder after setRow means that the panel held it back, not that it was still
        // loading.
        cachePoster(QStringLiteral("/posters/series-row.png"), QColor(40, 40, 200));
        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row"), url(QStringLiteral("/posters/series-row.png"))));
        QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel));
        QVERIFY(panel->posterUrl().isEmpty());
        // No season picture and no details yet: the row's poster.
        panel->showSeasonPoster(QString());
        QCOMPARE(panel->posterUrl(), url(QStringLiteral("/posters/series-row.png")));
        QVERIFY(showsColour(*panel, QColor(40, 40, 200)));
    }

    void seasonPosterFallsBack_data()
    {
        QTest::addColumn<QString>("season"); // empty: no season picture
        QTest::addColumn<bool>("seasonServed");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("coverServed");
        QTest::addColumn<QString>("shown"); // empty: the placeholder
        QTest::newRow("season picture") << QStringLiteral("/chain/a/season.png") << true
                                        << QStringLiteral("/chain/a/cover.png") << true
                                        << QStringLiteral("/chain/a/season.png");
        QTest::newRow("no season picture") << QString() << false << QStringLiteral("/chain/b/cover.png") << true
                                           << QStringLiteral("/chain/b/cover.png");
        QTest::newRow("season 404") << QStringLiteral("/chain/c/season.png") << false
                                    << QStringLiteral("/chain/c/cover.png") << true
                                    << QStringLiteral("/chain/c/cover.png");
        QTest::newRow("both 404") << QStringLiteral("/chain/d/season.png") << false
                                  << QStringLiteral("/chain/d/cover.png") << false << QString();
    }
    void seasonPosterFallsBack()
    {
        QFETCH(QString, season);
        QFETCH(bool, seasonServed);
        QFETCH(QString, cover);
        QFETCH(bool, coverServed);
        QFETCH(QString, shown);
        if (seasonServed)
            detailtest::servePng(*m_pictures.server, season, detailtest::pngOf(QColor(20, 160, 60)));
        if (coverServed)
            detailtest::servePng(*m_pictures.server, cover, detailtest::pngOf(QColor(200, 40, 40)));

        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row")));
        xtreamcodes::SeriesInfo info = detailtest::seriesInfoJson(R"({"info": {"name": "Chain"}})");
        // Blanks around the address are deliberate. The check at the end compares posterUrl() with
        // the bare address, so the panel has to trim both cover and season picture.
        info.info.cover = QStringLiteral("  ") + url(cover) + QStringLiteral(" ");
        panel->setSeriesInfo(info);
        panel->showSeasonPoster(season.isEmpty() ? QString() : QStringLiteral(" ") + url(season));

        if (shown.isEmpty()) {
            // Waiting for the cover's request first proves that the chain went past the failed
            // season picture. The placeholder alone would not, as it also shows while pictures
            // load.
            QTRY_VERIFY_WITH_TIMEOUT(m_pictures.server->requestCount(cover) >= 1, testsupport::workWaitMs());
            QTRY_VERIFY_WITH_TIMEOUT(panel->posterUrl().isEmpty(), testsupport::workWaitMs());
            QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel));
        } else {
            // Each source has its own colour, so the pixel tells which one won: in "season 404"
            // the shown path is the cover, hence 200, 40, 40.
            const QColor colour = shown == season ? QColor(20, 160, 60) : QColor(200, 40, 40);
            QTRY_VERIFY_WITH_TIMEOUT(showsColour(*panel, colour), testsupport::workWaitMs());
            QCOMPARE(panel->posterUrl(), url(shown));
        }
    }

    void neverAnsweringSeasonPictureFallsBackAtItsDeadline()
    {
        const QString silent = QStringLiteral("/chain/silent/season.png");
        detailtest::serveSilence(*m_pictures.server, silent);
        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row")));
        panel->setSeriesInfo(detailtest::seriesInfoJson(R"({"info": {"name": "Silent"}})"));
        panel->showSeasonPoster(url(silent));
        // The request has to reach the server before it is cancelled, otherwise the test would not
        // cover a picture that is under way.
        QTRY_COMPARE_WITH_TIMEOUT(m_pictures.server->requestCount(silent), 1, testsupport::workWaitMs());
        QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel));
        imagecache::Service::instance()->cancelAll(); // the deadline, reached at once
        // The placeholder was already up during loading, so the emptied address is the sign that
        // the failure was handled. These details have no cover and the row no icon, so nothing is
        // left to try.
        QTRY_VERIFY_WITH_TIMEOUT(panel->posterUrl().isEmpty(), testsupport::workWaitMs());
        QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel));
    }

    // Answers for an earlier season or series change nothing.
    void lateAnswersAreDropped()
    {
        const QString slow = QStringLiteral("/late/slow.png");
        const QString failing = QStringLiteral("/late/failing.png");
        detailtest::servePng(*m_pictures.server, slow, detailtest::pngOf(QColor(230, 200, 20)), 150);
        m_pictures.server->route("GET", failing, testsupport::HttpResponse::text("gone", "text/plain", 404));
        cachePoster(QStringLiteral("/late/now.png"), QColor(120, 20, 160));
        imagecache::Service *service = imagecache::Service::instance();
        // The panel gives no sign when it ignores an answer, so the test watches the service
        // itself to know that the answers came in. The spies are set up before the first request
        // to miss none.
        QSignalSpy ready(service, &imagecache::Service::imageReady);
        QSignalSpy failed(service, &imagecache::Service::imageFailed);

        Hosted hosted(720);
        DetailSeriesInfoPanel *panel = hosted.panel;
        panel->setRow(seriesRow(QStringLiteral("Row")));
        panel->setSeriesInfo(detailtest::seriesInfoJson(R"({"info": {"name": "Late"}})"));
        panel->showSeasonPoster(url(slow));
        // Replaced by the next call before its failure arrives. If that failure still counted, the
        // panel would go on to the fallback address, which the request count of 0 below rules out.
        panel->loadPoster(url(failing), url(QStringLiteral("/late/never-asked.png")));
        panel->showSeasonPoster(url(QStringLiteral("/late/now.png")));
        QVERIFY(showsColour(*panel, QColor(120, 20, 160)));
        QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty() && ready.last().at(0).toString() == url(slow),
                                 testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() && failed.last().at(0).toString() == url(failing),
                                 testsupport::workWaitMs());
        // Lets work queued by the two answers run before looking again; without it a late change
        // of poster could slip in after the check.
        QCoreApplication::processEvents();
        QVERIFY(showsColour(*panel, QColor(120, 20, 160)));
        QCOMPARE(panel->posterUrl(), url(QStringLiteral("/late/now.png")));
        QCOMPARE(m_pictures.server->requestCount(QStringLiteral("/late/never-asked.png")), 0);

        // A new series while a season picture is on its way.
        const QString slow2 = QStringLiteral("/late/slow2.png");
        detailtest::servePng(*m_pictures.server, slow2, detailtest::pngOf(QColor(20, 200, 230)), 150);
        panel->showSeasonPoster(url(slow2));
        panel->setRow(seriesRow(QStringLiteral("Other")));
        // The list still ends with the first slow picture here, so the wait holds until the second
        // one is reported. It cannot be empty, which makes last() valid without a check.
        QTRY_VERIFY_WITH_TIMEOUT(ready.last().at(0).toString() == url(slow2), testsupport::workWaitMs());
        QCoreApplication::processEvents();
        QVERIFY(detailseriesinfopanelShowsPlaceholder(*panel));
    }
};

QTEST_MAIN(TestDetailSeriesInfoPanel)
#include "tst_detailseriesinfopanel.moc"
