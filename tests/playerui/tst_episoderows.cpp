/*
 * Checks the player's two clickable list rows, EpisodeRow and SeasonRow: their heights at two
 * scales, the rectangles they divide themselves into, their click signals and their painted
 * colours. The geometry tests give a row a fixed size first, because its rectangles follow from
 * that size, and work out text widths from the theme's fonts instead of writing them down. The
 * paint tests render a row to an image and probe pixels inside those same rectangles. The final
 * test stacks five rows over a backdrop and checks saved grabs of them. The theme is global state
 * shared by the tests, so it is set again before each one.
 */
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/seasonrow.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/nowplayingindicator.h"

using player::EpisodeRow;
using player::SeasonRow;
using playeruitest::colour;
using testsupport::nearColour;

namespace {

// findChildren() still lists a widget that deleteLater() has merely scheduled for deletion, so the
// count is taken after settle(). The pointers belong to the row and must not be kept across a
// setCurrent() call.
QList<xui::NowPlayingIndicator *> indicators(const EpisodeRow &row)
{
    cardstest::settle();
    return row.findChildren<xui::NowPlayingIndicator *>();
}

// Text widths depend on the fonts of the machine, so expected box widths are built from this
// measure plus fixed padding.
int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row. The environment is a member, so it exists
// before the first test and outlives the last.
class TestEpisodeRows : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }
    // Runs before each test and each table row, which undoes the switch to the light theme made by
    // aThemeChangeRecoloursTheIndicator().
    void init() { theme::applyTheme(QStringLiteral("dark")); }

    // Scaled sizes are rounded to the nearest pixel. At 1.1 the badge's 18 px become 19.8 and must
    // give 20, which rules out cutting off; the row's 42 px become 46.2 and must give 46, which
    // rules out rounding up.
    void rowsOfEachScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("episodeHeight");
        QTest::addColumn<int>("badgeHeight");
        QTest::addColumn<int>("seasonHeight");
        QTest::newRow("1.0") << 1.0 << 42 << 18 << 44;
        QTest::newRow("1.1") << 1.1 << 46 << 20 << 48;
    }
    void rowsOfEachScale()
    {
        QFETCH(double, scale);
        QFETCH(int, episodeHeight);
        QFETCH(int, badgeHeight);
        QFETCH(int, seasonHeight);
        EpisodeRow episode(11, QStringLiteral("E01"), QStringLiteral("Pilot"), scale);
        QCOMPARE(episode.minimumHeight(), episodeHeight);
        // The hint's width is 0: a row asks for a height and takes whatever width its container
        // gives it.
        QCOMPARE(episode.sizeHint(), QSize(0, episodeHeight));
        episode.resize(360, episodeHeight);
        QCOMPARE(episode.badgeRect().height(), badgeHeight);
        // The badge is centred vertically: (42 - 18) / 2 = 12 at scale 1.0 and (46 - 20) / 2 = 13
        // at 1.1.
        QCOMPARE(episode.badgeRect().top(), (episodeHeight - badgeHeight) / 2);
        QCOMPARE(episode.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(episode.focusPolicy(), Qt::NoFocus);
        QVERIFY(episode.testAttribute(Qt::WA_Hover));
        SeasonRow season(0, QStringLiteral("Season 1"), QStringLiteral("10"), scale);
        QCOMPARE(season.minimumHeight(), seasonHeight);
        QCOMPARE(season.sizeHint(), QSize(0, seasonHeight));
        // A season row has no child widgets to place, so it carries no layout; an episode row does
        // have one, for its indicator.
        QVERIFY(season.layout() == nullptr);
    }

    void thePlayingEpisodeHasOneIndicator()
    {
        EpisodeRow row(11, QStringLiteral("E01"), QStringLiteral("Pilot"), 1.0);
        row.resize(360, 42);
        row.show();
        // Measured before there is an indicator, as the reference for both the narrowed title and
        // the restored one.
        const QRect plainTitle = row.titleRect();
        row.setCurrent(true);
        QCOMPARE(indicators(row).size(), 1);
        xui::NowPlayingIndicator *indicator = row.indicator();
        QCOMPARE(indicator->size(), indicator->sizeHint());
        QCOMPARE(indicator->color(), colour(theme::current()->playerIcon));
        // Setting the same state again must neither add a second indicator nor replace the first,
        // hence the pointer comparison below.
        row.setCurrent(true);
        QCOMPARE(indicators(row).size(), 1);
        QCOMPARE(row.indicator(), indicator);
        // It sits 10 px from the right edge; the title keeps 8 px off it.
        row.layout()->activate();
        // QRect::right() is the last pixel inside, x + width - 1, so a 10 px margin in a 360 px
        // row gives 349. The layout is activated first because a pending layout would leave the
        // old geometry in place.
        QCOMPARE(indicator->geometry().right(), 360 - 10 - 1);
        QCOMPARE(row.titleRect().width(), plainTitle.width() - indicator->width() - 8);

        // The indicator is removed, not hidden, so the local pointer to it is not used from here
        // on.
        row.setCurrent(false);
        QVERIFY(!row.indicator());
        QVERIFY(indicators(row).isEmpty());
        QCOMPARE(row.titleRect(), plainTitle);
    }

    void aThemeChangeRecoloursTheIndicator()
    {
        EpisodeRow row(11, QStringLiteral("E01"), QStringLiteral("Pilot"), 1.0);
        row.setCurrent(true);
        // A colour set by hand makes sure that the match below comes from the theme change and not
        // from the colour the indicator started with.
        row.indicator()->setColor(Qt::red);
        theme::applyTheme(QStringLiteral("light"));
        QCOMPARE(row.indicator()->color(), colour(theme::current()->playerIcon));
    }

    void theTitleNeverRunsUnderTheBadge()
    {
        const QString longTitle = QStringLiteral("A very long episode title that goes on and on past the row's end");
        EpisodeRow row(11, QStringLiteral("E123"), longTitle, 1.0);
        row.resize(300, 42);
        const QRect badge = row.badgeRect();
        QCOMPARE(badge.left(), 8);
        const int tw = advance(typography::microStrong(), QStringLiteral("E123"));
        // The badge is the text plus 12 px, so it ends at 8 + tw + 12 = tw + 20. The title starts
        // at tw + 28, which leaves 8 px between them.
        QCOMPARE(badge.width(), tw + 12);
        QCOMPARE(row.titleRect().left(), tw + 28);
        QVERIFY(row.titleRect().left() > badge.right());
        QCOMPARE(row.titleRect().right(), 300 - 10 - 1);
        // What is drawn ends within the rectangle, with an ellipsis.
        const QFontMetrics metrics(typography::captionStrong());
        const QString shown = metrics.elidedText(longTitle, Qt::ElideRight, row.titleRect().width());
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(shown) <= row.titleRect().width());

        // In a 20 px row the title would start beyond the right edge. Its width has to stop at 0
        // instead of going negative.
        EpisodeRow narrow(11, QStringLiteral("E01"), longTitle, 1.0);
        narrow.resize(20, 42);
        QCOMPARE(narrow.titleRect().width(), 0);
    }

    void aSeasonRowsAreas()
    {
        // Without a count there is no box to reserve, so the title takes everything between the
        // two 12 px margins, 276 px here.
        SeasonRow empty(0, QStringLiteral("Specials"), QString(), 1.0);
        empty.resize(300, 44);
        QCOMPARE(empty.titleRect(), QRect(12, 0, 300 - 24, 44));
        SeasonRow counted(1, QStringLiteral("Season 2"), QStringLiteral("24"), 1.0);
        counted.resize(300, 44);
        const int box = advance(typography::caption(), QStringLiteral("24")) + 12;
        // The count box ends at the right margin and the title ends where the box begins, at 288 -
        // box, so the two rectangles meet without overlapping.
        QCOMPARE(counted.countRect(), QRect(300 - 12 - box, 0, box, 44));
        QCOMPARE(counted.titleRect(), QRect(12, 0, 300 - 24 - box, 44));
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("season");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        // The rows are 300 by 44, so a release at y = 90 is below the row and one at x = 400 is to
        // the right of it. The press is inside in all four cases.
        QTest::newRow("episode inside") << false << QPoint(100, 20) << 1;
        QTest::newRow("episode released outside") << false << QPoint(100, 90) << 0;
        QTest::newRow("season inside") << true << QPoint(100, 20) << 1;
        QTest::newRow("season released outside") << true << QPoint(400, 20) << 0;
    }
    void clicks()
    {
        QFETCH(bool, season);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        EpisodeRow episodeRow(42, QStringLiteral("E03"), QStringLiteral("Third"), 1.0);
        SeasonRow seasonRow(2, QStringLiteral("Season 3"), QStringLiteral("8"), 1.0);
        // The conditional needs one common pointer type; with one side cast to the base class, the
        // other converts by itself.
        player::PressableRow *row = season ? static_cast<player::PressableRow *>(&seasonRow) : &episodeRow;
        row->resize(300, 44);
        QSignalSpy episodeClicks(&episodeRow, &EpisodeRow::clicked);
        QSignalSpy seasonClicks(&seasonRow, &SeasonRow::clicked);
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(100, 20));
        QVERIFY(row->isPressed());
        QTest::mouseRelease(row, Qt::LeftButton, {}, release);
        // A release outside still ends the pressed state; it just emits nothing.
        QVERIFY(!row->isPressed());
        QSignalSpy &spy = season ? seasonClicks : episodeClicks;
        QCOMPARE(spy.count(), clicks);
        // The signal carries the first constructor argument, 42 or 2. The guard matters because
        // first() must not be called on an empty spy.
        if (clicks)
            QCOMPARE(spy.first().first().toInt(), season ? 2 : 42);
        QCOMPARE((season ? episodeClicks : seasonClicks).count(), 0);
    }

    void theLook()
    {
        EpisodeRow row(11, QStringLiteral("E07"), QStringLiteral("Seventh"), 1.0);
        row.resize(300, 42);
        // Pixel (9, 21) lies just inside the badge's left edge at half the row's height, where the
        // rounded end does not cut it off. Pixel (200, 3) is near the top edge, away from the
        // text, so it shows the row's background alone.
        QImage image = cardstest::paint(row);
        // The badge pill in the accent, the plain row without a fill.
        QVERIFY(nearColour(image.pixelColor(9, 21), playeruitest::accent()));
        QCOMPARE(image.pixelColor(200, 3).alpha(), 0);
        QVERIFY(testsupport::showsColour(image.copy(row.badgeRect()), colour(theme::current()->textOnAccent), 40));
        QVERIFY(
            testsupport::showsColour(image.copy(row.titleRect()), colour(theme::current()->overlayTextSecondary), 40));
        // The same background pixel that was fully clear now has to carry the wash; the tolerance
        // of 2 allows for rounding while painting.
        row.setCurrent(true);
        image = cardstest::paint(row);
        QVERIFY(qAbs(image.pixelColor(200, 3).alpha() - 41) <= 2);

        SeasonRow season(0, QStringLiteral("Season 1"), QStringLiteral("10"), 1.0);
        season.resize(300, 44);
        season.setCurrent(true);
        image = cardstest::paint(season);
        // Inset 1.5 px at the top: the first row of pixels stays clear.
        QCOMPARE(image.pixelColor(150, 0).alpha(), 0);
        QVERIFY(image.pixelColor(150, 3).alpha() > 30);
        // A season row also marks the current state in its title, which goes from the plain
        // overlay colour to the accent.
        QVERIFY(testsupport::showsColour(image.copy(season.titleRect()), playeruitest::accent(), 40));
        season.setCurrent(false);
        image = cardstest::paint(season);
        QCOMPARE(image.pixelColor(150, 3).alpha(), 0);
        QVERIFY(testsupport::showsColour(image.copy(season.titleRect()), colour(theme::current()->overlayText), 40));
        QVERIFY(
            testsupport::showsColour(image.copy(season.countRect()), colour(theme::current()->overlayTextMuted), 40));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(420, 300);
        // The backdrop on the stack is the ancestor of all the widgets created here and deletes
        // them when the test ends.
        auto *column = new QWidget(&backdrop);
        column->setGeometry(20, 20, 380, 260);
        auto *layout = new QVBoxLayout(column);
        layout->setSpacing(6);
        auto *first = new EpisodeRow(1, QStringLiteral("E01"), QStringLiteral("The Long Way Round"), 1.0, column);
        auto *second = new EpisodeRow(2, QStringLiteral("E02"), QStringLiteral("Harbour Lights"), 1.0, column);
        second->setCurrent(true);
        auto *third =
            new EpisodeRow(3, QStringLiteral("E123"),
                           QStringLiteral("A title long enough to be cut short at the end of the row"), 1.0, column);
        auto *season = new SeasonRow(0, QStringLiteral("Season 1"), QStringLiteral("10"), 1.0, column);
        auto *current = new SeasonRow(1, QStringLiteral("Season 2: The Return"), QStringLiteral("8"), 1.0, column);
        current->setCurrent(true);
        // A braced list in a range-for needs a single element type, hence the casts to QWidget.
        for (QWidget *row :
             {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(third),
              static_cast<QWidget *>(season), static_cast<QWidget *>(current)})
            layout->addWidget(row);
        // The stretch takes up the spare height, so the rows are not pulled taller than they ask
        // for.
        layout->addStretch(1);
        backdrop.show();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, QStringLiteral("rows"));
        // The current episode and season in the accent's wash, the others plain;
        // each number on its accent badge, apart from the title.
        for (QWidget *row :
             {static_cast<QWidget *>(first), static_cast<QWidget *>(third), static_cast<QWidget *>(season)})
            QVERIFY(cardgrabs::showsRowMark(grabs, &backdrop, row, false, false));
        for (QWidget *row : {static_cast<QWidget *>(second), static_cast<QWidget *>(current)})
            QVERIFY(cardgrabs::showsRowMark(grabs, &backdrop, row, true, false));
        for (EpisodeRow *row : {first, second, third}) {
            const QRect badge = row->badgeRect();
            // The probe sits 2 px in from the badge's left edge at half its height, to hit the
            // fill and not the digits.
            QVERIFY(cardgrabs::showsAccentAt(grabs, &backdrop, row, QPoint(badge.left() + 2, badge.center().y())));
            QVERIFY(!badge.intersects(row->titleRect()));
        }
    }
};

// QTEST_MAIN supplies main() with an application object, which widgets need. The .moc file is
// included after the class because Q_OBJECT is used in a .cpp file and its generated code needs
// the full class definition.
QTEST_MAIN(TestEpisodeRows)
#include "tst_episoderows.moc"
