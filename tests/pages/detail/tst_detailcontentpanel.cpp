/*
 * Tests the content panel from outside: rows and parsed details go in through showItem(),
 * setVodInfo() and setSeriesInfo(), and the checks read the row, signals, covers and child widgets
 * that result. The pictures come from a local server that initTestCase() fills once for the whole
 * class. Tests that need layout, clicks or pixels put the panel in a shown Page, the others use a
 * bare panel. Where a test feeds details, showItem() comes first, because it selects the side and
 * sets the row that the details then add to.
 */
#include <memory>

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "detailfixtures.h"
#include "imagecache/service.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailepisodecard.h"
#include "pages/detail/detailmovieinfopanel.h"
#include "pages/detail/detailmoviepanel.h"
#include "pages/detail/detailseriesinfopanel.h"
#include "pages/detail/detailseriespanel.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/favoritebutton.h"
#include "xui/watchprogresschip.h"

using xui::DetailContentPanel;

namespace {

// 42 is the list id and 501 the series id, which stays 0 for a movie, so mixing up the two shows.
// The "mp4" set here is what remains in detailsSetTheContainer() when the details name no
// container.
storage::ContentRow row(const QString &type, const QString &name, const QString &icon = QString())
{
    storage::ContentRow r;
    r.type = type;
    r.xtreamId = 42;
    r.seriesId = type == QLatin1String("series") ? 501 : 0;
    r.name = name;
    r.iconUrl = icon;
    r.containerExtension = QStringLiteral("mp4");
    return r;
}

// The panel on the page's background, as the detail page shows it.
struct Page {
    QWidget host;
    // Created without a parent; addWidget() in the constructor hands it to host, which then
    // deletes it.
    DetailContentPanel *panel = new DetailContentPanel;

    explicit Page(QSize size)
    {
        host.setObjectName(QStringLiteral("GrabHost"));
        host.setAttribute(Qt::WA_StyledBackground);
        // The colour is read inside the function and not captured, so a later run of it gives the
        // background of the theme current at that moment.
        theme::bindStyleSheet(&host, [] {
            return QStringLiteral("QWidget#GrabHost { background: %1; }")
                .arg(QLatin1String(theme::current()->windowBg));
        });
        auto *layout = new QVBoxLayout(&host);
        // 24 on the left and 8 on the right take 32 pixels: a host 760 wide leaves the panel 728.
        layout->setContentsMargins(24, 16, 8, 0);
        layout->addWidget(panel);
        host.resize(size);
        host.show();
        detailtest::settle();
    }
};

} // namespace

// The content column of the detail page: switching between a movie and a
// series, what it hands on to its sides, and how both look.
class TestDetailContentPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    detailtest::PictureServer m_pictures;

    QString base() const { return m_pictures.base(); }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_pictures.start());
        // The colour halfway between these two is what grabsOfAMovie() waits for: (32 + 214) / 2 =
        // 123, (58 + 140) / 2 = 99, (96 + 72) / 2 = 84. A change to either colour has to be made
        // there too.
        detailtest::servePng(*m_pictures.server, QStringLiteral("/posters/long-night.png"),
                             detailtest::posterPng(QColor(32, 58, 96), QColor(214, 140, 72)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/seasons/one.png"),
                             detailtest::posterPng(QColor(20, 84, 92), QColor(180, 210, 200)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/seasons/two.png"),
                             detailtest::posterPng(QColor(70, 40, 110), QColor(230, 180, 200)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/series/harbour.png"),
                             detailtest::posterPng(QColor(40, 40, 40), QColor(200, 200, 200)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/stills/101.png"),
                             detailtest::posterPng(QColor(60, 110, 150), QColor(230, 200, 120), QSize(320, 180)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/stills/102.png"),
                             detailtest::posterPng(QColor(120, 60, 50), QColor(240, 220, 180), QSize(320, 180)));
        detailtest::servePng(*m_pictures.server, QStringLiteral("/stills/201.png"),
                             detailtest::posterPng(QColor(30, 30, 60), QColor(160, 170, 220), QSize(320, 180)));
    }
    void cleanupTestCase() { m_pictures.stop(); }
    // Runs after each test and each data row, also after a failed one, so a changed theme does not
    // reach the next.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // Pins the object names, the stack order and the scroll areas' settings. A new panel is on the
    // movie side with an empty row before showItem() has been called.
    void construction()
    {
        DetailContentPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("DetailContentPanel"));
        QCOMPARE(panel.mode(), 0);
        QCOMPARE(panel.stack()->objectName(), QStringLiteral("DetailViewStack"));
        QCOMPARE(panel.stack()->currentWidget(), panel.movieScroll());
        QCOMPARE(panel.stack()->indexOf(panel.seriesScroll()), 1);
        QCOMPARE(panel.currentScrollArea(), panel.movieScroll());
        for (QScrollArea *area : {panel.movieScroll(), panel.seriesScroll()}) {
            QVERIFY(area->widgetResizable());
            QCOMPARE(area->frameShape(), QFrame::NoFrame);
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QVERIFY(!area->viewport()->autoFillBackground());
            QVERIFY(area->styleSheet().contains(QStringLiteral("background: transparent")));
        }
        QCOMPARE(panel.movieScroll()->objectName(), QStringLiteral("DetailMovieScroll"));
        QCOMPARE(panel.seriesScroll()->objectName(), QStringLiteral("DetailSeriesScroll"));
        QCOMPARE(panel.movieScroll()->widget(), panel.moviePanel());
        QCOMPARE(panel.seriesScroll()->widget(), panel.seriesPanel());
        QCOMPARE(panel.seriesPanel()->scrollArea(), panel.seriesScroll());
        // Compares addresses, so currentRow() has to return a reference to the side's own row and
        // not a copy.
        QCOMPARE(&panel.currentRow(), &panel.moviePanel()->row());
        QVERIFY(panel.currentRow().name.isEmpty());
        QVERIFY(panel.movieFavoriteButton());
        QVERIFY(panel.seriesFavoriteButton());
        QVERIFY(!panel.firstEpisodeOfShownSeason());
    }

    // Shows a movie, a series and a movie again. Each side holds its own row, so showing one
    // leaves the other's as it was, while currentRow() follows the side on show.
    void switchingSides()
    {
        DetailContentPanel panel;
        QSignalSpy trailer(&panel, &DetailContentPanel::trailerChanged);
        panel.showItem(false, row(QStringLiteral("movie"), QStringLiteral("A Movie")));
        panel.showItem(true, row(QStringLiteral("series"), QStringLiteral("A Series")));
        QCOMPARE(panel.mode(), 1);
        QCOMPARE(panel.stack()->currentWidget(), panel.seriesScroll());
        QCOMPARE(panel.currentScrollArea(), panel.seriesScroll());
        QCOMPARE(&panel.currentRow(), &panel.seriesPanel()->row());
        QCOMPARE(panel.currentRow().name, QStringLiteral("A Series"));
        QCOMPARE(panel.moviePanel()->row().name, QStringLiteral("A Movie")); // the other side keeps its row
        // Two calls, two signals: showItem() reports the trailer even when it is empty, so a
        // listener can drop the one of the item before.
        QCOMPARE(trailer.count(), 2);
        QVERIFY(trailer.at(1).at(0).toString().isEmpty());

        panel.showItem(false, row(QStringLiteral("movie"), QStringLiteral("Back")));
        QCOMPARE(panel.mode(), 0);
        QCOMPARE(panel.stack()->currentWidget(), panel.movieScroll());
        QCOMPARE(panel.currentRow().name, QStringLiteral("Back"));
        QCOMPARE(panel.seriesPanel()->row().name, QStringLiteral("A Series"));
    }

    // The signal comes once from showItem() with an empty text and once from setVodInfo() with the
    // fixture's trailer. Details without a trailer clear it again, and the series side reports
    // through the same signal.
    void trailerOfAMovie()
    {
        DetailContentPanel panel;
        QSignalSpy trailer(&panel, &DetailContentPanel::trailerChanged);
        panel.showItem(false, row(QStringLiteral("movie"), QStringLiteral("Movie")));
        panel.setVodInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        QCOMPARE(trailer.count(), 2);
        QCOMPARE(trailer.at(0).at(0).toString(), QString());
        QCOMPARE(trailer.at(1).at(0).toString(), QStringLiteral(" dQw4w9WgXcQ ")); // untrimmed: the page trims
        panel.setVodInfo(detailtest::vodInfo(QStringLiteral("movie_empty_fields.json")));
        QCOMPARE(trailer.last().at(0).toString(), QString());

        panel.showItem(true, row(QStringLiteral("series"), QStringLiteral("Series")));
        panel.setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        QCOMPARE(trailer.last().at(0).toString(), QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
    }

    // A container in the details replaces the row's "mp4" even when it is an empty text. Where the
    // details do not report one, "mp4" stays.
    void detailsSetTheContainer_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("extension");
        QTest::newRow("reported") << QStringLiteral("movie_full.json") << QStringLiteral("mkv");
        QTest::newRow("reported empty") << QStringLiteral("movie_empty_fields.json") << QString();
        QTest::newRow("not reported") << QStringLiteral("movie_bare.json") << QStringLiteral("mp4");
    }
    void detailsSetTheContainer()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, extension);
        DetailContentPanel panel;
        panel.showItem(false, row(QStringLiteral("movie"), QStringLiteral("Movie")));
        panel.setVodInfo(detailtest::vodInfo(fixture, base()));
        QCOMPARE(panel.currentRow().containerExtension, extension);
    }

    // Goes through the calls that the panel passes on, first with a movie and then with a series,
    // and reads their effect from the child panels.
    void forwardsToTheSides()
    {
        Page page(QSize(900, 700));
        DetailContentPanel *panel = page.panel;
        QSignalSpy play(panel, &DetailContentPanel::playEpisodeRequested);

        panel->showItem(false, row(QStringLiteral("movie"), QStringLiteral("Movie")));
        panel->setVodInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        QCOMPARE(panel->movieCoverUrl(), base() + QStringLiteral("/posters/long-night.png"));
        panel->setMovieWatchProgress(600, 5430);
        xui::WatchProgressChip *chip = panel->moviePanel()->infoPanel()->progressChip();
        QVERIFY(!chip->isHidden());
        panel->setWatchProgressEnabled(false);
        QVERIFY(chip->isHidden());
        QVERIFY(!panel->firstEpisodeOfShownSeason());

        panel->showItem(true, row(QStringLiteral("series"), QStringLiteral("Series")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        // The cover reported is a season's picture, although one for the series is served as well.
        QCOMPARE(panel->seriesCoverUrl(), base() + QStringLiteral("/seasons/one.png"));
        QCOMPARE(panel->firstEpisodeOfShownSeason()->id, 101);
        // The map is keyed by episode id and holds position and duration. The update that follows
        // adds 102 beside 101, so two entries remain; if it replaced the map there would be one.
        panel->setEpisodeWatchProgress({{101, qMakePair(qint64(600), qint64(2580))}});
        panel->updateEpisodeWatchProgress(102, 120, 2700);
        QCOMPARE(panel->seriesPanel()->progress().size(), 2);
        panel->setPlayingEpisode(102, true);
        QCOMPARE(panel->seriesPanel()->currentEpisodeId(), 102);

        const QList<xui::DetailEpisodeCard *> cards = panel->seriesPanel()->currentCards();
        // Episode 102 is the current one, yet the click lands on the first card, so the signal
        // must carry 101: the card clicked decides, not the episode playing.
        QTest::mouseClick(cards.first(), Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().first().value<xtreamcodes::Episode>().id, 101);

        // A new item starts at the top.
        panel->seriesPanel()->selectSeason(QStringLiteral("2"));
        // The new season's cards need their layout before the scroll bar has its range; setValue()
        // cuts a value off at the maximum.
        detailtest::settle();
        panel->seriesScroll()->verticalScrollBar()->setValue(200);
        // Proves that the panel was really scrolled. Without this the 0 at the end could mean that
        // it had not moved at all.
        QVERIFY(panel->seriesScroll()->verticalScrollBar()->value() > 0);
        panel->showItem(true, row(QStringLiteral("series"), QStringLiteral("Other")));
        QCOMPARE(panel->seriesScroll()->verticalScrollBar()->value(), 0);
    }

    void dottedWashBehindTheMovie()
    {
        Page page(QSize(760, 600));
        DetailContentPanel *panel = page.panel;
        panel->showItem(false, row(QStringLiteral("movie"), QStringLiteral("Wash")));
        detailtest::settle();
        xui::DetailMoviePanel *movie = panel->moviePanel();
        const QImage grab = page.host.grab().toImage();
        const QPoint origin = movie->mapTo(&page.host, QPoint(0, 0));
        // Row y = 108 lies in the band's middle, an even row: dots at x = 12 + 24k.
        const int x = 12 + 24 * ((movie->width() - 40) / 24);
        // The integer division picks a dot 28 to 51 pixels from the right edge. For a panel 728
        // wide, (728 - 40) / 24 gives 28, and x becomes 12 + 24 * 28 = 684.
        const QColor dot = grab.pixelColor(origin + QPoint(x, 108));
        // Dots are 24 apart, so 12 to the left is the middle of a gap. This colour is the
        // reference for both checks: the dot must differ from it, and the point far below must
        // match it.
        const QColor between = grab.pixelColor(origin + QPoint(x - 12, 108));
        QVERIFY(!testsupport::nearColour(dot, between, 2));
        // Below the band nothing is drawn.
        QVERIFY(testsupport::nearColour(grab.pixelColor(origin + QPoint(x, 420)), between, 2));
    }

    void grabsOfAMovie_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(460, 640);
        QTest::newRow("wide") << QSize(980, 640);
    }
    void grabsOfAMovie()
    {
        QFETCH(QSize, size);
        Page page(size);
        DetailContentPanel *panel = page.panel;
        panel->showItem(false, row(QStringLiteral("movie"), QStringLiteral("The Long Night")));
        panel->setVodInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // 2710 of 5430 is just under half, so the grab shows a partly filled progress.
        panel->setMovieWatchProgress(2710, 5430);
        xui::DetailMovieInfoPanel *info = panel->moviePanel()->infoPanel();
        // The poster's gradient, halfway: the picture has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::nearColour(detailtest::centreColour(info->posterLabel()), QColor(123, 99, 84), 30),
            testsupport::workWaitMs());
        detailtest::settle();
        const testsupport::Grabs grabs =
            testsupport::saveGrabs(&page.host, QStringLiteral("movie-") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(!grabs.light.isNull());
        QVERIFY(grabs.light != grabs.dark);
    }

    // scroll is a switch, not a distance: 1 makes the test pick the second season and scroll. That
    // window is 560 high instead of 760, which leaves more to scroll.
    void grabsOfASeries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scroll"); // past the seasons row: the sticky bar
        QTest::newRow("narrow") << QSize(460, 760) << 0;
        QTest::newRow("wide") << QSize(980, 760) << 0;
        QTest::newRow("wide-scrolled") << QSize(980, 560) << 1;
    }
    void grabsOfASeries()
    {
        QFETCH(QSize, size);
        QFETCH(int, scroll);
        Page page(size);
        DetailContentPanel *panel = page.panel;
        panel->showItem(true, row(QStringLiteral("series"), QStringLiteral("Harbour Lights")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        // Episode 101 is exactly half watched, 1290 of 2580, and 102 becomes the playing one
        // below, so a single grab holds both marks.
        panel->setEpisodeWatchProgress({{101, qMakePair(qint64(1290), qint64(2580))}});
        panel->setPlayingEpisode(102, false);
        xui::DetailSeriesPanel *series = panel->seriesPanel();
        // The pictures load independently of each other, so each is waited for; an earlier grab
        // could show placeholders.
        QTRY_VERIFY_WITH_TIMEOUT(series->currentCards().at(0)->thumbnailLoaded(), testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(series->currentCards().at(1)->thumbnailLoaded(), testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()
                 ->cachedImage(base() + QStringLiteral("/seasons/one.png"), imagecache::Kind::Poster)
                 .isNull(),
            testsupport::workWaitMs());
        detailtest::settle();
        if (scroll) {
            series->selectSeason(QStringLiteral("2"));
            detailtest::settle();
            QScrollBar *bar = panel->seriesScroll()->verticalScrollBar();
            // Scrolls to 60 pixels past the top of the seasons row, measured inside the series
            // panel. The row has then left the view, which is when the panel has to report itself
            // stuck.
            bar->setValue(testsupport::named<QWidget>(series, "DetailSeasonsRow")->mapTo(series, QPoint(0, 0)).y()
                          + 60);
            QVERIFY(series->isStuck());
        }
        detailtest::settle();
        const testsupport::Grabs grabs =
            testsupport::saveGrabs(&page.host, QStringLiteral("series-") + QLatin1String(QTest::currentDataTag()));
        QVERIFY(!grabs.light.isNull());
        QVERIFY(grabs.light != grabs.dark);
    }
};

// The test class is declared in a .cpp file, so its moc output is included after it; without that
// include the class would have no meta-object and the link would fail.
QTEST_MAIN(TestDetailContentPanel)
#include "tst_detailcontentpanel.moc"
