/*
 * Drives the movie head block through its public calls and checks what it leaves on show: child
 * widgets looked up by object name, their texts and widths, and the poster's pixels. The usual
 * path is setRow with a catalogue row, then setMovieInfo with parsed details, with
 * setWatchProgress or loadPoster added where a case needs them. Poster cases go through the shared
 * imagecache::Service, fed either by pictures put in its cache beforehand or by a local picture
 * server that lives as long as the test object. Service and server outlast a single case while the
 * panels do not, so downloads are cancelled between cases. Cases with a "_data" partner run once
 * for each row of its table.
 */
#include <memory>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "detailfixtures.h"
#include "i18n/languagenotifier.h"
#include "imagecache/service.h"
#include "pages/detail/detailmovieinfopanel.h"
#include "pages/detail/detailtext.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/favoritebutton.h"
#include "xui/ratingbadge.h"
#include "xui/text.h"
#include "xui/watchprogresschip.h"

using xui::DetailMovieInfoPanel;

namespace {

// Rows built here share one id and differ only in name and icon, so a second setRow has to reset
// the panel even though the id stays the same. Without an icon argument the row has no poster
// address.
storage::ContentRow movieRow(const QString &name, const QString &icon = QString())
{
    storage::ContentRow row;
    row.type = QStringLiteral("movie");
    row.xtreamId = 9001;
    row.name = name;
    row.iconUrl = icon;
    return row;
}

// Returns a panel shown as a window of its own, owned by the caller. Sending the posted events
// delivers the layout requests queued by show(), so the case starts with a settled geometry.
std::unique_ptr<DetailMovieInfoPanel> shownPanel(int width = 720)
{
    auto panel = std::make_unique<DetailMovieInfoPanel>();
    panel->resize(width, 400);
    panel->show();
    QCoreApplication::sendPostedEvents();
    return panel;
}

// Renders the expected placeholder through shadow::roundedImage at 148 by 222, the cover size that
// construction() checks. The ratio must be the panel's own: on a scaled screen the pixmap holds
// more pixels, and an image made for ratio 1 would not compare equal.
QImage placeholderPoster(const QWidget *panel)
{
    return shadow::roundedImage(xui::DetailInfoPanelBase::placeholderImage(), 148, 222, 12, panel->devicePixelRatioF())
        .toImage();
}

// Compares whole images, so size, format and pixels must match. A near miss, such as the right
// picture at another size, counts as not showing the placeholder.
bool showsPlaceholder(const DetailMovieInfoPanel &panel)
{
    return panel.posterLabel()->pixmap().toImage() == placeholderPoster(&panel);
}

} // namespace

// The movie head block: what a catalogue row and the provider's details show,
// which sections hide, the watch-progress chip, and the poster from a server.
class TestDetailMovieInfoPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared after the environment, so it is built once that is in place and destroyed before
    // it.
    detailtest::PictureServer m_pictures;

    // Handed to vodInfo so that the cover address in the parsed details points at the local
    // server; rowThenDetails checks the resulting posterUrl.
    QString base() const { return m_pictures.base(); }
    QString url(const QString &path) const { return m_pictures.url(path); }
    // For cases that need the picture on show as soon as setRow or loadPoster returns, with no
    // turn of the event loop in between.
    void cachePoster(const QString &path, const QColor &colour) const { m_pictures.cachePoster(path, colour); }

private slots:
    // Runs once before the first case. If the server does not start, the failed check here makes
    // Qt Test skip the cases, so they do not each wait for pictures that cannot come.
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Cases read visibility and pixels straight after a call, which a running animation would
        // leave at some value in between.
        xui::setAnimationsInstant(true);
        QVERIFY(m_pictures.start());
    }
    void cleanupTestCase() { m_pictures.stop(); }
    // A download a case left running would take in the next case's request for
    // the same picture: the pictures' server answers on this thread, so on a busy
    // machine such a download can run out of its time-out while a case runs, and
    // the next case's poster would fail with it.
    void cleanup() { imagecache::Service::instance()->cancelAll(); }

    // The state before any row is set: no poster address, and progress switched on, so that
    // setWatchProgress works without an enabling call first.
    void construction()
    {
        DetailMovieInfoPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("DetailMovieInfoPanel"));
        const QWidget *cover = panel.findChild<QWidget *>(QStringLiteral("DetailMovieCover"));
        QVERIFY(cover);
        QCOMPARE(cover->size(), QSize(148, 222));
        // These names are what the other cases use to find the children, so renaming one in the
        // panel breaks them too. The name is passed as the failure message to tell which child is
        // missing.
        for (const char *name : {"DetailMovieInfo", "DetailMovieTitleRow", "DetailMovieDetails",
                                 "DetailMovieMetaPrimary", "DetailMovieGenre", "DetailMoviePlot", "DetailMovieCredits"})
            QVERIFY2(panel.findChild<QWidget *>(QLatin1String(name)), name);
        QVERIFY(testsupport::named<QWidget>(&panel, "DetailMovieDetails")->isHidden());
        QVERIFY(panel.favoriteButton()->isHidden());
        QCOMPARE(panel.favoriteButton()->size(), QSize(32, 32));
        QVERIFY(panel.progressChip()->isHidden());
        QVERIFY(panel.isWatchProgressEnabled());
        QVERIFY(panel.posterUrl().isEmpty());
        QCOMPARE(testsupport::named<xui::Badge>(&panel, "DetailMovieYear")->font().pixelSize(), 12);
    }

    // Follows one panel through row, details and next row, to show what each step adds and that
    // the last one leaves nothing behind.
    void rowThenDetails()
    {
        const auto panel = shownPanel();
        // The row's icon was never put in the cache. A row's poster is taken only when it is
        // already cached, so the address stays empty here; cachedRowPosterThenEmptyCover has the
        // opposite case.
        panel->setRow(movieRow(QStringLiteral("Row Name"), url(QStringLiteral("/posters/unknown-row.png"))));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Row Name"));
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        QVERIFY(showsPlaceholder(*panel));
        QVERIFY(panel->posterUrl().isEmpty()); // no fetch for the row's poster
        QVERIFY(!panel->details());

        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // The title from the details replaces the row's name. It holds tags and an ampersand on
        // purpose, but text() returns the same string whether or not the label renders markup, so
        // the text format is checked separately below.
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("The <b>Long</b> Night & Day"));
        QVERIFY(!testsupport::named<xui::RatingBadge>(panel.get(), "DetailMovieRating")->isHidden());
        QCOMPARE(testsupport::named<xui::RatingBadge>(panel.get(), "DetailMovieRating")->text(),
                 QStringLiteral("★ 7.8"));
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieYear")->text(),
                 QStringLiteral("2021")); // the release date before the year
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieDuration")->text(), QStringLiteral("1h 30m"));
        QVERIFY(!testsupport::named<xui::Badge>(panel.get(), "DetailMovieGenreBadge")->isHidden());
        // genreText() is the full list; the badge itself may show a shortened form when the panel
        // is narrow.
        QCOMPARE(panel->genreText(), QStringLiteral("Drama, Mystery, Thriller"));
        // plotText() is the plot as one piece, while the label's own text can carry line breaks
        // put in to fit the width.
        QVERIFY(panel->plotText().startsWith(QStringLiteral("A lighthouse keeper")));
        QVERIFY(panel->plotText().endsWith(QStringLiteral("believed.")));
        QCOMPARE(testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->text(),
                 QStringLiteral("Cast: Mira Solberg, <i>Tomas</i> Reyes, Ines Kovac"));
        QCOMPARE(testsupport::named<xui::Text>(panel.get(), "DetailMovieDirector")->text(),
                 QStringLiteral("Director: Ada Lindqvist"));
        // isHidden() tells of the widget itself and not of its ancestors, so the outer box and the
        // rows inside it are checked one by one.
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieMetaPrimary")->isHidden());
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieCredits")->isHidden());
        QCOMPARE(panel->posterUrl(), url(QStringLiteral("/posters/long-night.png")));

        // Titles, plots and credits from the provider are never markup.
        for (const QLabel *label :
             {static_cast<QLabel *>(panel->titleLabel()), static_cast<QLabel *>(panel->plotLabel()),
              static_cast<QLabel *>(testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")),
              static_cast<QLabel *>(testsupport::named<xui::Text>(panel.get(), "DetailMovieDirector"))})
            QCOMPARE(label->textFormat(), Qt::PlainText);

        // A new row drops everything the details brought.
        panel->setRow(movieRow(QStringLiteral("Next")));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Next"));
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        QVERIFY(panel->plotLabel()->isHidden());
        QVERIFY(panel->castText().isEmpty());
        QVERIFY(!panel->details());
    }

    // Details that bring nothing to show leave the row's name as the title and keep the details
    // box hidden, although details were set.
    void movieWithoutDetails()
    {
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Bare Movie")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_bare.json")));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Bare Movie"));
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        QVERIFY(testsupport::named<xui::RatingBadge>(panel.get(), "DetailMovieRating")->isHidden());
        QVERIFY(showsPlaceholder(*panel));
        QVERIFY(panel->posterUrl().isEmpty());
    }

    // Fields that are present but empty or blank are not treated like missing ones: an empty title
    // replaces the row's name, whereas movieWithoutDetails keeps it, and a blank plot does not
    // fall back to the description.
    void emptyFields()
    {
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row Name")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_empty_fields.json")));
        QCOMPARE(panel->titleLabel()->text(), QString()); // present but empty
        QVERIFY(testsupport::named<xui::RatingBadge>(panel.get(), "DetailMovieRating")->isHidden());
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieYear")->text(),
                 QStringLiteral("2019")); // unreadable date: the year
        // A duration given as text is shown as it stands, leading zero included, and not turned
        // into the hours and minutes form.
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieDuration")->text(),
                 QStringLiteral("01:42:00"));
        QVERIFY(testsupport::named<xui::Badge>(panel.get(), "DetailMovieGenreBadge")->isHidden()); // blank
        QVERIFY(panel->plotLabel()->isHidden()); // blank plot, the description is not used
        QVERIFY(testsupport::named<xui::Text>(panel.get(), "DetailMovieDirector")->isHidden()); // "-"
        QVERIFY(!testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->isHidden());
        // The dash is handled differently in the two credits: it hides the director but is shown
        // as the cast.
        QCOMPARE(testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->text(), QStringLiteral("Cast: -"));
    }

    // With the first-choice keys missing altogether, the second choices step in: description for
    // the plot, trimmed at both ends, actors for the cast, and the row's name for the title.
    void plotAndCastFallbacks()
    {
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->setMovieInfo(detailtest::vodInfoJson(
            R"({"info": {"description": "  From the description.  ", "actors": "Only Actors"}, "movie_data": {}})"));
        QCOMPARE(panel->plotText(), QStringLiteral("From the description."));
        QCOMPARE(testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->text(),
                 QStringLiteral("Cast: Only Actors"));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Row"));
    }

    // Seconds are cut down to whole minutes, and minutes get two digits once there is an hour. An
    // expected text that is empty stands for a hidden badge.
    void duration_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("badge"); // empty: hidden
        // 45 / 60 is 0 whole minutes, yet the badge shows, because hiding depends on the seconds
        // not being positive and not on the minutes.
        QTest::newRow("45 s") << QByteArray(R"({"duration_secs": 45})") << QStringLiteral("0m");
        // One second short of the hour: 3599 / 60 gives 59 with 59 seconds dropped, so nothing is
        // rounded up.
        QTest::newRow("3599 s") << QByteArray(R"({"duration_secs": 3599})") << QStringLiteral("59m");
        QTest::newRow("3600 s") << QByteArray(R"({"duration_secs": 3600})") << QStringLiteral("1h 00m");
        // 5400 s is 90 minutes, split into 1 hour and 30 minutes.
        QTest::newRow("5400 s") << QByteArray(R"({"duration_secs": 5400})") << QStringLiteral("1h 30m");
        QTest::newRow("0 s") << QByteArray(R"({"duration_secs": 0})") << QString();
        QTest::newRow("negative") << QByteArray(R"({"duration_secs": -20})") << QString();
        // A duration text that is not empty goes first, even beside a number of seconds that would
        // hide the badge on its own.
        QTest::newRow("text wins") << QByteArray(R"({"duration_secs": 0, "duration": "1:42:00"})")
                                   << QStringLiteral("1:42:00");
        // An empty text does not count as a duration, so the seconds are used: 600 / 60 = 10.
        QTest::newRow("empty text") << QByteArray(R"({"duration_secs": 600, "duration": ""})") << QStringLiteral("10m");
        QTest::newRow("neither") << QByteArray(R"({})") << QString();
    }
    void duration()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, badge);
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        // Puts the fragment into a full answer, for example {"info": {"duration_secs": 45},
        // "movie_data": {}}, so the duration is the only thing the details can show.
        panel->setMovieInfo(detailtest::vodInfoJson("{\"info\": " + info + ", \"movie_data\": {}}"));
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieDuration")->isHidden(), badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieDuration")->text(), badge);
        // With no other field set, the details box must come and go with the badge.
        QCOMPARE(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden(), badge.isEmpty());
    }

    // The text column is the panel's width less 164, of which the cover takes 148. At 160 that is
    // -4, so there is no column and the plot stays unwrapped. At 170 it is 6: the plot wraps, but
    // the genre is left whole. At 260 it is 96, and the plot wraps and the genre is elided.
    void narrowPanels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("plotWrapped");
        QTest::addColumn<bool>("genreElided");
        QTest::newRow("160") << 160 << false << false;
        QTest::newRow("170") << 170 << true << false;
        QTest::newRow("260") << 260 << true << true;
    }
    void narrowPanels()
    {
        QFETCH(int, width);
        QFETCH(bool, plotWrapped);
        QFETCH(bool, genreElided);
        // A child, as in the page: a window would take its layout's minimum.
        QWidget host;
        DetailMovieInfoPanel panel(&host);
        panel.setRow(movieRow(QStringLiteral("Row")));
        panel.setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // The width comes after the texts, so wrapping and eliding have to follow from the resize
        // or the show and not only from setMovieInfo.
        panel.resize(width, 600);
        host.show();
        QCOMPARE(panel.width(), width);
        QCOMPARE(panel.plotLabel()->text().contains(QLatin1Char('\n')), plotWrapped);
        if (!plotWrapped)
            QCOMPARE(panel.plotLabel()->text(), panel.plotText());
        // A badge text that differs from the full genre list means it was elided.
        QCOMPARE(testsupport::named<xui::Badge>(&panel, "DetailMovieGenreBadge")->text() != panel.genreText(),
                 genreElided);
        // Checked at each width, elided or not, so the full list can be read even where the badge
        // cuts it.
        QVERIFY(testsupport::named<xui::Badge>(&panel, "DetailMovieGenreBadge")
                    ->toolTip()
                    .contains(QStringLiteral("Drama, Mystery, Thriller")));
        if (plotWrapped) {
            const QFontMetrics metrics(panel.plotLabel()->font());
            // The wrapped plot carries its breaks as newlines in the text, so there is one line
            // more than there are newlines.
            const int lines = int(panel.plotLabel()->text().count(QLatin1Char('\n'))) + 1;
            // The label must be as tall as its wrapped lines need; a height left from another
            // width would cut the plot off or leave a gap.
            QCOMPARE(panel.plotLabel()->height(), xui::detail::textHeight(panel.plotLabel()->font(), lines));
            // At 260 a line may take up 260 - 164 = 96 pixels. Lines are trimmed before measuring
            // so that a space left at a break does not count.
            const QStringList wrapped = panel.plotLabel()->text().split(QLatin1Char('\n'));
            // Words wider than a 6 px column stand alone on their lines.
            for (const QString &line : wrapped)
                QVERIFY(width < 200 || metrics.horizontalAdvance(line.trimmed()) <= width - 164);
        }
    }

    // A narrower window lets the block narrow too: the hand-wrapped plot and
    // the elided genre never hold the width they were laid out for.
    void narrowsAgainInsideALayout()
    {
        QWidget host;
        auto *layout = new QHBoxLayout(&host);
        // Without margins the panel is as wide as the host, so the widths can be compared
        // directly.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *panel = new DetailMovieInfoPanel;
        layout->addWidget(panel);
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        host.resize(1000, 600);
        host.show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(panel->width(), 1000);
        // The layout does not let a window go below its minimum, so this must be under the 420
        // asked for next, even though the texts were just laid out for 1000.
        QVERIFY(host.minimumSizeHint().width() < 400);
        host.resize(420, 600);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(panel->width(), 420);
    }

    // The meta chips keep their natural width at any width: each is seen
    // whole inside its row or not at all, and the ones left out are the last
    // ones, from the first that does not fit.
    void metaChipsKeepTheirWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("allShown");
        QTest::newRow("1000: all four") << 1000 << true;
        QTest::newRow("420") << 420 << false;
        QTest::newRow("330") << 330 << false;
        QTest::newRow("256, the narrowest") << 256 << false;
    }
    // Reads the chips' places from their geometry, since a chip left out for lack of room is not
    // hidden but lies outside the row.
    void metaChipsKeepTheirWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, allShown);
        QWidget host;
        auto *layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *panel = new DetailMovieInfoPanel;
        layout->addWidget(panel);
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // Position and duration are both above zero, so the progress chip joins the three that the
        // details bring.
        panel->setWatchProgress(4000, 5430);
        host.resize(width, 600);
        host.show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(panel->width(), width);

        const QWidget *row = testsupport::named<QWidget>(panel, "DetailMovieMetaPrimary");
        // Must list the chips in their order along the row, because the loop below compares
        // positions in this list with the number seen so far.
        const QList<QWidget *> chips{testsupport::named<xui::RatingBadge>(panel, "DetailMovieRating"),
                                     testsupport::named<xui::Badge>(panel, "DetailMovieYear"),
                                     testsupport::named<xui::Badge>(panel, "DetailMovieDuration"),
                                     panel->progressChip()};
        // Counts the chips seen whole, and so is also the index of the first one left out once the
        // loop is done.
        int shown = 0;
        // Right edge of the last whole chip; -1 makes right + 1 come to 0, the start of the row,
        // while none has been seen.
        int right = -1;
        for (const QWidget *chip : chips) {
            QVERIFY(!chip->isHidden());
            const QRect place = chip->geometry();
            const bool whole = row->rect().contains(place);
            // A chip cut by the row's edge is neither contained nor clear of it, and fails here.
            QVERIFY2(whole || !row->rect().intersects(place), qPrintable(QString::number(shown)));
            // Applies to the chips left out as well: none is squeezed to make it fit.
            QCOMPARE(place.size().width(), chip->sizeHint().width());
            if (whole) {
                // If chip 1 were left out and chip 2 shown, shown would be 1 at index 2, and the
                // comparison would fail.
                QCOMPARE(shown, int(chips.indexOf(chip))); // nothing left out before it
                // QRect::right() is the last column inside the rectangle: a chip 50 wide at x = 0
                // ends at 49. The next chip would therefore start at right + 1 plus the gap of 8,
                // here 58, which is the sum checked after the loop.
                right = place.right();
                ++shown;
            }
        }
        QCOMPARE(shown == int(chips.size()), allShown);
        // As many as fit: the first one left out would have run past the edge.
        if (!allShown)
            QVERIFY(right + 1 + 8 + chips.at(shown)->sizeHint().width() > row->width());
        // Guards against a row that leaves out each chip, which the checks inside the loop would
        // let pass.
        QVERIFY(shown > 0);
    }

    // The chip needs a position and a duration that are both above zero, and progress to be
    // enabled. No details are set, so the chip alone decides whether the box around it shows.
    void watchProgress()
    {
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        // A duration of zero gives no fraction to show; the next call tries the other half, a
        // known duration with nothing watched.
        panel->setWatchProgress(120, 0);
        QVERIFY(panel->progressChip()->isHidden());
        panel->setWatchProgress(0, 5400);
        QVERIFY(panel->progressChip()->isHidden());
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());

        // Only the chip: the meta row and the details box show to hold it.
        panel->setWatchProgress(600, 5400);
        QVERIFY(!panel->progressChip()->isHidden());
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieMetaPrimary")->isHidden());
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        QVERIFY(testsupport::named<xui::RatingBadge>(panel.get(), "DetailMovieRating")->isHidden());
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieGenre")->isHidden());
        // The position over the duration, 600 / 5400, or about 0.11: a fraction and not a
        // percentage.
        QCOMPARE(panel->progressChip()->progress(), 600.0 / 5400.0);

        // Switching off takes effect at once, and the box closes too, since the chip was all it
        // held.
        panel->setWatchProgressEnabled(false);
        QVERIFY(panel->progressChip()->isHidden());
        QVERIFY(testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
        // While switched off, even values that showed the chip before do not bring it back.
        panel->setWatchProgress(600, 5400);
        QVERIFY(panel->progressChip()->isHidden());
        panel->setWatchProgressEnabled(true); // only the next call shows it
        QVERIFY(panel->progressChip()->isHidden());
        panel->setWatchProgress(700, 5400);
        QVERIFY(!panel->progressChip()->isHidden());

        // Progress belongs to the movie, so a new row drops it as it drops the details.
        panel->setRow(movieRow(QStringLiteral("Other")));
        QVERIFY(panel->progressChip()->isHidden());
    }

    // Takes a poster the whole way, from the address in the details through the download to the
    // label.
    void posterFromTheServer()
    {
        detailtest::servePng(*m_pictures.server, QStringLiteral("/posters/long-night.png"),
                             detailtest::pngOf(QColor(200, 40, 40)));
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // The server answers on this thread, so the picture cannot arrive before events run. This
        // also relies on the picture not being cached yet, as a cached one would show at once.
        QVERIFY(showsPlaceholder(*panel)); // until the picture arrives
        // Polls while running the event loop, which both the server and the download need in order
        // to get on. The centre is compared because it lies away from the rounded corners.
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::nearColour(detailtest::centreColour(panel->posterLabel()), QColor(200, 40, 40)),
            testsupport::workWaitMs());
    }

    // Goes through the sources of a poster in turn: the row's cached picture, an empty cover in
    // the details, then details without any cover.
    void cachedRowPosterThenEmptyCover()
    {
        cachePoster(QStringLiteral("/posters/row-cached.png"), QColor(40, 40, 200));
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row"), url(QStringLiteral("/posters/row-cached.png"))));
        // The row's address is taken up this time because its picture is in the cache.
        QCOMPARE(panel->posterUrl(), url(QStringLiteral("/posters/row-cached.png")));
        QVERIFY(testsupport::nearColour(detailtest::centreColour(panel->posterLabel()), QColor(40, 40, 200)));

        // Details whose cover_big is present but empty: the placeholder.
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_empty_fields.json")));
        QVERIFY(panel->posterUrl().isEmpty());
        QVERIFY(showsPlaceholder(*panel));

        // Without cover_big the row's poster is loaded again.
        panel->setMovieInfo(detailtest::vodInfoJson(R"({"info": {}, "movie_data": {}})"));
        QCOMPARE(panel->posterUrl(), url(QStringLiteral("/posters/row-cached.png")));
        QVERIFY(testsupport::nearColour(detailtest::centreColour(panel->posterLabel()), QColor(40, 40, 200)));

        // Loading the current poster again must end at the same picture, not at the placeholder.
        panel->refreshPoster();
        QVERIFY(testsupport::nearColour(detailtest::centreColour(panel->posterLabel()), QColor(40, 40, 200)));
    }

    // Two ways for a download to fail: the server refuses it, or gives no answer until the
    // download is cancelled.
    void failingPosterKeepsWhatIsShown_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("silent");
        QTest::newRow("404") << QStringLiteral("/posters/missing.png") << false;
        QTest::newRow("never answers") << QStringLiteral("/posters/silent.png") << true;
    }
    void failingPosterKeepsWhatIsShown()
    {
        QFETCH(QString, path);
        QFETCH(bool, silent);
        if (silent)
            detailtest::serveSilence(*m_pictures.server, path);
        imagecache::Service *service = imagecache::Service::instance();
        // Set up before the load, so that a failure reported early is still counted.
        QSignalSpy failed(service, &imagecache::Service::imageFailed);
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->loadPoster(url(path));
        // The address is taken up as soon as the load is asked for, before it is known whether the
        // picture can be had.
        QCOMPARE(panel->posterUrl(), url(path));
        QVERIFY(showsPlaceholder(*panel));
        if (silent) {
            // Waits until the request has reached the server, so that the cancelling below ends a
            // download under way and not one still to start.
            QTRY_COMPARE_WITH_TIMEOUT(m_pictures.server->requestCount(path), 1, testsupport::workWaitMs());
            QVERIFY(showsPlaceholder(*panel));
            service->cancelAll(); // the download's deadline, reached at once
        }
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
        // Lets whatever the failure left in the event queue reach the panel before the poster is
        // looked at again.
        QCoreApplication::processEvents();
        QVERIFY(showsPlaceholder(*panel));
    }

    // The answer for a movie the panel no longer shows changes nothing.
    void lateImageForAnEarlierItemIsDropped()
    {
        const QString slow = QStringLiteral("/posters/slow.png");
        detailtest::servePng(*m_pictures.server, slow, detailtest::pngOf(QColor(230, 200, 20)), 150);
        QSignalSpy ready(imagecache::Service::instance(), &imagecache::Service::imageReady);
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("First")));
        panel->loadPoster(url(slow));
        panel->setRow(movieRow(QStringLiteral("Second")));
        // The service still reports the picture after the row has changed, so it is for the panel
        // to tell that the answer is no longer wanted.
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() >= 1, testsupport::workWaitMs());
        QCOMPARE(ready.last().at(0).toString(), url(slow));
        QCoreApplication::processEvents();
        QVERIFY(showsPlaceholder(*panel));
        QVERIFY(panel->posterUrl().isEmpty());

        // Likewise for a later loadPoster of another picture.
        const QString slow2 = QStringLiteral("/posters/slow2.png");
        detailtest::servePng(*m_pictures.server, slow2, detailtest::pngOf(QColor(20, 200, 230)), 150);
        cachePoster(QStringLiteral("/posters/now.png"), QColor(120, 20, 160));
        panel->loadPoster(url(slow2));
        // This picture is cached, so it is on show before the slow answer comes and would be
        // overwritten if that answer were accepted.
        panel->loadPoster(url(QStringLiteral("/posters/now.png")));
        // Compares the address and not a count, as the spy still holds the signals from the first
        // part. Those also make last() valid here, since the list cannot be empty.
        QTRY_VERIFY_WITH_TIMEOUT(ready.last().at(0).toString() == url(slow2), testsupport::workWaitMs());
        QCoreApplication::processEvents();
        QVERIFY(testsupport::nearColour(detailtest::centreColour(panel->posterLabel()), QColor(120, 20, 160)));
    }

    void languageSwitchKeepsTheBlock()
    {
        const auto panel = shownPanel();
        panel->setRow(movieRow(QStringLiteral("Row")));
        panel->setMovieInfo(detailtest::vodInfo(QStringLiteral("movie_full.json"), base()));
        // Plants a wrong text first. Without it the final comparison would pass even if the panel
        // ignored the signal, as the language stays the same and the text would simply be
        // unchanged.
        testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->setText(QStringLiteral("stale"));
        // The signal alone is sent, with no other language chosen, so the texts must come back in
        // the same words, rebuilt from the details the panel kept.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<xui::Text>(panel.get(), "DetailMovieCast")->text(),
                 QStringLiteral("Cast: Mira Solberg, <i>Tomas</i> Reyes, Ines Kovac"));
        QCOMPARE(testsupport::named<xui::Badge>(panel.get(), "DetailMovieDuration")->text(), QStringLiteral("1h 30m"));
        QVERIFY(!testsupport::named<QWidget>(panel.get(), "DetailMovieDetails")->isHidden());
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it for the slots to be found and run.
QTEST_MAIN(TestDetailMovieInfoPanel)
#include "tst_detailmovieinfopanel.moc"
