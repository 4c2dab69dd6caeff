/*
 * Drives an EpisodePickerOverlay through its public calls and simulated input, then finds its
 * child widgets by object name and checks what they show. Stage puts a picker on a shown host,
 * threeSeasons() supplies the usual data, and shownRows() lists rows from top to bottom for
 * episodeIds() and markedEpisode(). The tests keep two states apart: the season being browsed, and
 * the playing episode, which changes here only through setCurrentEpisode(). Id 0 means no episode.
 * Seasons must be set before open(), because a picker without seasons stays hidden.
 */
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "i18n/languagenotifier.h"
#include "logger/logger.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/seasonrow.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

using player::EpisodeEntry;
using player::EpisodePickerOverlay;
using player::EpisodeRow;
using player::EpisodeSeason;
using player::SeasonRow;
using Host = playeruitest::InputRecorder;
using testsupport::named;

namespace {

// Season 1: episodes 11, 12, 13; season 2: 21, 22; season 3: 31.
QList<EpisodeSeason> threeSeasons()
{
    // The seasons differ in size, 3, 2 and 1, so a mix-up shows in the row count. The "&" in the
    // last title exercises the escaping of button text, and its only episode is numbered 0.
    return {
        {QStringLiteral("Season 1"),
         {{11, 1, QStringLiteral("Pilot")}, {12, 2, QStringLiteral("Second")}, {13, 3, QStringLiteral("Third")}}},
        {QStringLiteral("Season 2"), {{21, 1, QStringLiteral("Return")}, {22, 2, QStringLiteral("Storm")}}},
        {QStringLiteral("Specials & Extras"), {{31, 0, QStringLiteral("Behind the scenes")}}},
    };
}

// findChildren() returns rows in child order, so they are sorted by y to match what the user sees;
// y() is relative to the parent, so the rows must be siblings. Testing isHidden() instead of
// isVisible() lets this work for a picker that was never shown and for a page that is not in
// front.
template <class Row>
QList<Row *> shownRows(QWidget *list)
{
    cardstest::settle();
    QList<Row *> rows;
    const QList<Row *> all = list->findChildren<Row *>();
    for (Row *row : all) {
        if (!row->isHidden())
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), [](Row *a, Row *b) { return a->y() < b->y(); });
    return rows;
}

// The ids come in on-screen order, so comparing with a list checks the order as well as the
// content.
QList<int> episodeIds(const EpisodePickerOverlay &picker)
{
    QList<int> ids;
    const QList<EpisodeRow *> rows = shownRows<EpisodeRow>(named<QWidget>(&picker, "episodePickerEpisodeList"));
    for (const EpisodeRow *row : rows)
        ids.append(row->episodeId());
    return ids;
}

// Returns the id of the marked row, 0 when no row is marked and -1 when a second mark turns up, so
// a mark left behind on an old row cannot pass for a correct result.
int markedEpisode(const EpisodePickerOverlay &picker)
{
    const QList<EpisodeRow *> rows = shownRows<EpisodeRow>(named<QWidget>(&picker, "episodePickerEpisodeList"));
    int marked = 0;
    for (const EpisodeRow *row : rows) {
        if (row->isCurrent()) {
            if (marked)
                return -1; // two marks
            marked = row->episodeId();
        }
    }
    return marked;
}

// A picker on a shown host. The picker is a child of the host, which deletes it, so tests must
// not. host has to be declared first because the picker's initializer takes its address.
struct Stage {
    Host host;
    EpisodePickerOverlay *picker;

    explicit Stage(QSize size = QSize(1280, 720))
        : picker(new EpisodePickerOverlay(&host))
    {
        host.resize(size);
        // Without tracking, Qt delivers move events to a widget only while a button is held.
        host.setMouseTracking(true);
        host.show();
    }
};

} // namespace

class TestEpisodePicker : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Runs once, while init() runs before each test function and once more for each data row.
    void initTestCase() { cardstest::startCardTests(); }
    void init() { cardstest::freshCase(); }

    void aNewPicker()
    {
        Host host;
        // Declared after the host so that it is destroyed first and leaves the host's child list;
        // in the other order the host would delete an object that lives on the stack.
        EpisodePickerOverlay picker(&host);
        QCOMPARE(picker.objectName(), QStringLiteral("EpisodePickerOverlay"));
        QVERIFY(picker.isHidden());
        QCOMPARE(picker.currentSeasonIndex(), 0);
        QCOMPARE(picker.currentEpisodeId(), 0);
        QCOMPARE(picker.topMargin(), 12);
        QCOMPARE(named<QPushButton>(&picker, "episodePickerTitle")->text(), QStringLiteral("Episodes"));
        QCOMPARE(named<QPushButton>(&picker, "episodePickerTitle")->toolTip(), QStringLiteral("Browse seasons"));
        QCOMPARE(named<xui::IconButton>(&picker, "episodePickerPrev")->toolTip(), QStringLiteral("Previous season"));
        QCOMPARE(named<xui::IconButton>(&picker, "episodePickerNext")->toolTip(), QStringLiteral("Next season"));
        QCOMPARE(named<xui::IconButton>(&picker, "episodePickerClose")->toolTip(), QStringLiteral("Close"));
        QCOMPARE(named<xui::IconButton>(&picker, "episodePickerPrev")->size(), QSize(30, 30));
        QCOMPARE(named<QStackedWidget>(&picker, "episodePickerPages")->currentWidget(),
                 named<QScrollArea>(&picker, "episodePickerEpisodes"));
        // No inactivity close.
        QVERIFY(picker.findChildren<QTimer *>().isEmpty());
    }

    // ---- Adjacency ----

    void adjacency_data()
    {
        // The search stays inside the season of the current episode: 13 and +1 gives 0 although 21
        // opens the next season. Offsets may be larger than one, so 11 and +2 gives 13, and offset
        // 0 returns the episode itself.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("before the second") << 12 << -1 << 11;
        QTest::newRow("after the second") << 12 << 1 << 13;
        QTest::newRow("two on") << 11 << 2 << 13;
        QTest::newRow("after a season's last: none, though a season follows") << 13 << 1 << 0;
        QTest::newRow("before a season's first: none") << 21 << -1 << 0;
        QTest::newRow("inside the second season") << 21 << 1 << 22;
        QTest::newRow("itself") << 22 << 0 << 22;
        QTest::newRow("an episode no season holds") << 99 << 1 << 0;
        QTest::newRow("an episode no season holds, back") << 99 << -1 << 0;
        QTest::newRow("no episode") << 0 << 1 << 0;
    }
    void adjacency()
    {
        QFETCH(int, current);
        QFETCH(int, offset);
        QFETCH(int, neighbour);
        // Needs neither parent nor open(): neighbours come from the stored seasons and the current
        // id alone.
        EpisodePickerOverlay picker;
        picker.setSeasons(threeSeasons());
        picker.setCurrentEpisode(current);
        QCOMPARE(picker.adjacentEpisodeId(offset), neighbour);
        const std::optional<EpisodeEntry> entry = picker.adjacentEpisode(offset);
        // The two accessors must agree: id 0 from one goes with an empty optional from the other.
        QCOMPARE(entry.has_value(), neighbour != 0);
        if (entry)
            QCOMPARE(entry->episodeId, neighbour);
    }

    void anEpisodeWithoutIdentifierHasNoNeighbours()
    {
        EpisodePickerOverlay picker;
        picker.setSeasons(
            {{QStringLiteral("Season 1"), {{0, 1, QStringLiteral("Unknown")}, {5, 2, QStringLiteral("Known")}}}});
        // No episode is set, so the current id is 0, the same as the first entry's. A plain
        // comparison of ids would match that entry and return 5; 0 has to mean "none" before the
        // search starts.
        QCOMPARE(picker.adjacentEpisodeId(1), 0);
    }

    void seasonIndexOf_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("episode");
        QTest::addColumn<int>("season");
        // The index counts from 0, so "not found" needs its own value, -1, which an empty list
        // gives too.
        QTest::newRow("first season") << false << 12 << 0;
        QTest::newRow("second season") << false << 22 << 1;
        QTest::newRow("third season") << false << 31 << 2;
        QTest::newRow("in none") << false << 99 << -1;
        QTest::newRow("empty list") << true << 12 << -1;
    }
    void seasonIndexOf()
    {
        QFETCH(bool, empty);
        QFETCH(int, episode);
        QFETCH(int, season);
        EpisodePickerOverlay picker;
        picker.setSeasons(empty ? QList<EpisodeSeason>() : threeSeasons());
        QCOMPARE(picker.seasonIndexOf(episode), season);
    }

    // ---- Seasons ----

    // Each step: 0 previous, 1 next, 2 + i the season row i through the season page.
    void seasonSwitching_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("season");
        QTest::addColumn<QList<int>>("episodes");
        QTest::addColumn<bool>("prevEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("as opened") << QList<int>{} << 0 << QList<int>{11, 12, 13} << false << true;
        QTest::newRow("next") << QList<int>{1} << 1 << QList<int>{21, 22} << true << true;
        QTest::newRow("next twice") << QList<int>{1, 1} << 2 << QList<int>{31} << true << false;
        // After two steps the last season is shown and the next button is disabled, so the third
        // click changes nothing.
        QTest::newRow("next past the last stays") << QList<int>{1, 1, 1} << 2 << QList<int>{31} << true << false;
        QTest::newRow("next and back") << QList<int>{1, 0} << 0 << QList<int>{11, 12, 13} << false << true;
        QTest::newRow("the season list") << QList<int>{2 + 2} << 2 << QList<int>{31} << true << false;
        QTest::newRow("the list, then back") << QList<int>{2 + 1, 0} << 0 << QList<int>{11, 12, 13} << false << true;
    }
    void seasonSwitching()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, season);
        QFETCH(QList<int>, episodes);
        QFETCH(bool, prevEnabled);
        QFETCH(bool, nextEnabled);
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->setCurrentEpisode(12);
        stage.picker->open();
        // Attached after open(), so it covers only the browsing steps, which must not emit a
        // selection.
        QSignalSpy selected(stage.picker, &EpisodePickerOverlay::episodeSelected);
        // as_const keeps the range loop from detaching the QList, since steps is not const.
        for (const int step : std::as_const(steps)) {
            if (step == 0) {
                QTest::mouseClick(named<xui::IconButton>(stage.picker, "episodePickerPrev"), Qt::LeftButton);
            } else if (step == 1) {
                QTest::mouseClick(named<xui::IconButton>(stage.picker, "episodePickerNext"), Qt::LeftButton);
            } else {
                // The title doubles as the button that opens the season page; its text changes to
                // "Seasons" and the previous button is hidden while that page is shown.
                QTest::mouseClick(named<QPushButton>(stage.picker, "episodePickerTitle"), Qt::LeftButton);
                QVERIFY(stage.picker->seasonsPageShown());
                QCOMPARE(named<QStackedWidget>(stage.picker, "episodePickerPages")->currentWidget(),
                         named<QScrollArea>(stage.picker, "episodePickerSeasons"));
                QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(), QStringLiteral("Seasons"));
                QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerPrev")->isHidden());
                const QList<SeasonRow *> rows =
                    shownRows<SeasonRow>(named<QWidget>(stage.picker, "episodePickerSeasonList"));
                QCOMPARE(rows.size(), 3);
                // The count is the number of episodes in the season: 21 and 22 give "2".
                QCOMPARE(rows.at(1)->countText(), QStringLiteral("2"));
                QCOMPARE(rows.at(stage.picker->currentSeasonIndex())->isCurrent(), true);
                // Steps from 2 upwards carry the row index, so step 4 clicks row 2. The click also
                // leads back to the episode page.
                QTest::mouseClick(rows.at(step - 2), Qt::LeftButton);
                QVERIFY(!stage.picker->seasonsPageShown());
                QCOMPARE(named<QStackedWidget>(stage.picker, "episodePickerPages")->currentWidget(),
                         named<QScrollArea>(stage.picker, "episodePickerEpisodes"));
            }
        }
        QCOMPARE(stage.picker->currentSeasonIndex(), season);
        QCOMPARE(episodeIds(*stage.picker), episodes);
        // A single "&" in button text marks a shortcut letter and is not drawn, so the title has
        // to be set with it doubled: "Specials && Extras".
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(),
                 QString(threeSeasons().at(season).title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerPrev")->isVisible());
        QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerNext")->isVisible());
        QCOMPARE(named<xui::IconButton>(stage.picker, "episodePickerPrev")->isEnabled(), prevEnabled);
        QCOMPARE(named<xui::IconButton>(stage.picker, "episodePickerNext")->isEnabled(), nextEnabled);
        // A step that leads nowhere is dimmed.
        const theme::Theme *t = theme::current();
        // Takes the colour from the icon's pixmap, so the check sees what is drawn and not just
        // the enabled flag.
        const auto tint = [](xui::IconButton *button) {
            return QColor::fromRgba(testsupport::ink(button->iconPixmap()));
        };
        QVERIFY(testsupport::nearColour(tint(named<xui::IconButton>(stage.picker, "episodePickerPrev")),
                                        theme::parseColor(prevEnabled ? t->playerIcon : t->playerIconDisabled)));
        QVERIFY(testsupport::nearColour(tint(named<xui::IconButton>(stage.picker, "episodePickerNext")),
                                        theme::parseColor(nextEnabled ? t->playerIcon : t->playerIconDisabled)));
        // Browsing seasons never changes the playing episode.
        QCOMPARE(stage.picker->currentEpisodeId(), 12);
        QCOMPARE(selected.count(), 0);
        // Episode 12 belongs to the first season, so its mark can be seen only while that season
        // is listed; on the others no row may carry one.
        QCOMPARE(markedEpisode(*stage.picker), season == 0 ? 12 : 0);
        QVERIFY(stage.picker->isVisible());
    }

    void theSeasonPageFadesIn()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        // Switched only after open(), so that it affects the fade started by the click below.
        xui::setAnimationsInstant(false);
        QTest::mouseClick(named<QPushButton>(stage.picker, "episodePickerTitle"), Qt::LeftButton);
        QPropertyAnimation *fade = stage.picker->fadeAnimation();
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        QCOMPARE(fade->duration(), 180);
        auto *effect = static_cast<QGraphicsOpacityEffect *>(
            named<QStackedWidget>(stage.picker, "episodePickerPages")->graphicsEffect());
        QVERIFY(effect->isEnabled());
        // Setting the time by hand takes the fade to its two ends without waiting 180 ms, which
        // keeps the test independent of the machine's speed.
        fade->setCurrentTime(0);
        QCOMPARE(effect->opacity(), 0.0);
        fade->setCurrentTime(fade->duration());
        QCOMPARE(effect->opacity(), 1.0);
        // At full opacity the effect must be off again: an enabled graphics effect makes Qt paint
        // the pages through an offscreen pixmap for no visible gain.
        QVERIFY(!effect->isEnabled());
    }

    void aSingleSeason()
    {
        Stage stage;
        stage.picker->setSeasons({threeSeasons().first()});
        stage.picker->open();
        QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerPrev")->isHidden());
        QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerNext")->isHidden());
        // With one season there is nothing to choose, so the title must ignore the click and keep
        // the season's name.
        QTest::mouseClick(named<QPushButton>(stage.picker, "episodePickerTitle"), Qt::LeftButton);
        QVERIFY(!stage.picker->seasonsPageShown());
        QCOMPARE(named<QStackedWidget>(stage.picker, "episodePickerPages")->currentWidget(),
                 named<QScrollArea>(stage.picker, "episodePickerEpisodes"));
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(), QStringLiteral("Season 1"));
    }

    void noSeasonsAtAll()
    {
        Stage stage;
        QSignalSpy closed(stage.picker, &EpisodePickerOverlay::closed);
        // open() has nothing to show without seasons and must leave the picker both hidden and not
        // open.
        stage.picker->open();
        QVERIFY(stage.picker->isHidden());
        QVERIFY(!stage.picker->isOpen());
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(), QStringLiteral("Episodes"));
        // Emptying the list of an open picker clears it.
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        // The picker is still open here, so the old rows, title and step buttons must go at once
        // and not at the next open().
        stage.picker->setSeasons({});
        QVERIFY(episodeIds(*stage.picker).isEmpty());
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(), QStringLiteral("Episodes"));
        QVERIFY(named<xui::IconButton>(stage.picker, "episodePickerPrev")->isHidden());
    }

    // ---- Rows and the playing episode ----

    void badges_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("badge");
        // The number is padded to at least two digits and never cut: 7 gives "E07", 123 gives
        // "E123".
        QTest::newRow("none") << 0 << QStringLiteral("E00");
        QTest::newRow("one digit") << 7 << QStringLiteral("E07");
        QTest::newRow("three digits") << 123 << QStringLiteral("E123");
    }
    void badges()
    {
        QFETCH(int, number);
        QFETCH(QString, badge);
        EpisodePickerOverlay picker;
        picker.setSeasons({{QStringLiteral("Season 1"), {{5, number, QStringLiteral("Episode")}}}});
        // The picker is never opened, so this also shows that setSeasons() builds the rows by
        // itself.
        const QList<EpisodeRow *> rows = shownRows<EpisodeRow>(named<QWidget>(&picker, "episodePickerEpisodeList"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->numberText(), badge);
        QCOMPARE(rows.first()->title(), QStringLiteral("Episode"));
    }

    void anEntryWithoutIdentifierIsNeverMarked()
    {
        Stage stage;
        stage.picker->setSeasons(
            {{QStringLiteral("Season 1"), {{0, 1, QStringLiteral("Unknown")}, {5, 2, QStringLiteral("Known")}}}});
        stage.picker->open();
        QCOMPARE(stage.picker->currentEpisodeId(), 0);
        QCOMPARE(markedEpisode(*stage.picker), 0);
        // The row accessor must return null too, or a caller would take the entry with id 0 for
        // the playing one.
        QVERIFY(!stage.picker->currentEpisodeRow());
        stage.picker->setCurrentEpisode(5);
        // Going from 5 back to 0 has to remove the mark from the second row without moving it to
        // the first, whose id is also 0.
        stage.picker->setCurrentEpisode(0);
        QCOMPARE(markedEpisode(*stage.picker), 0);
    }

    void openShowsThePlayingEpisodesSeason()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->setCurrentEpisode(22);
        QCOMPARE(stage.picker->currentSeasonIndex(), 0); // hidden: only stored
        const cardstest::PlayerLog log;
        stage.picker->open();
        // The stored episode 22 takes effect now: open() looks up its season, index 1, and lists
        // that one instead of the first.
        QCOMPARE(stage.picker->currentSeasonIndex(), 1);
        QCOMPARE(episodeIds(*stage.picker), QList<int>({21, 22}));
        QCOMPARE(markedEpisode(*stage.picker), 22);
        QCOMPARE(stage.picker->currentEpisodeRow()->episodeId(), 22);
        QVERIFY(stage.picker->isOpen());
        // The picker needs the focus to receive Escape. The host's focusWidget() also answers when
        // the window is not the active one, which makes it steadier here than hasFocus().
        QCOMPARE(stage.host.focusWidget(), stage.picker);
        QCOMPARE(log.lines(1), QStringList{QStringLiteral("episode picker opened season=\"Season 2\"")});
    }

    void thePlayingEpisodeMovesWhileOpen_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("marked");
        QTest::newRow("same season") << 13 << 0 << 13;
        QTest::newRow("another season") << 21 << 1 << 21;
        // An unknown id keeps the season that is shown, but the mark on 12 must go, since 12 is no
        // longer the playing episode.
        QTest::newRow("in no season") << 99 << 0 << 0;
    }
    void thePlayingEpisodeMovesWhileOpen()
    {
        QFETCH(int, next);
        QFETCH(int, season);
        QFETCH(int, marked);
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->setCurrentEpisode(12);
        stage.picker->open();
        stage.picker->setCurrentEpisode(next);
        QCOMPARE(stage.picker->currentSeasonIndex(), season);
        QCOMPARE(markedEpisode(*stage.picker), marked);
        // A missing row counts as 0, so the same expected number covers the case without a mark.
        QCOMPARE(stage.picker->currentEpisodeRow() ? stage.picker->currentEpisodeRow()->episodeId() : 0, marked);
    }

    void choosingAnEpisode()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->setCurrentEpisode(12);
        stage.picker->open();
        QSignalSpy selected(stage.picker, &EpisodePickerOverlay::episodeSelected);
        const QList<EpisodeRow *> rows =
            shownRows<EpisodeRow>(named<QWidget>(stage.picker, "episodePickerEpisodeList"));
        const cardstest::PlayerLog log;
        QTest::mouseClick(rows.at(1), Qt::LeftButton); // the playing one
        // Clicking the episode that is already playing must not emit, as the signal would ask the
        // player to start it again.
        QCOMPARE(selected.count(), 0);
        QTest::mouseClick(rows.at(2), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 13);
        QCOMPARE(log.lines(0), QStringList{QStringLiteral("episode picker selected id=13")});
        // The mark waits for the player; the panel stays.
        QCOMPARE(markedEpisode(*stage.picker), 12);
        QVERIFY(stage.picker->isOpen());
    }

    // ---- Placement, opening and closing ----

    void placement_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("geometry");
        // The numbers fit a width of 30% of the parent held between 360 and 460, with a margin of
        // 12. For 1280 x 720: width 384, x = 1280 - 384 - 12 = 884, height 720 - 24 = 696. For 800
        // the 240 is raised to 360; for 2000 the 600 is cut to 460. A parent 150 high would leave
        // 126, which is raised to 160.
        QTest::newRow("720p") << QSize(1280, 720) << QRect(884, 12, 384, 696);
        QTest::newRow("small") << QSize(800, 450) << QRect(428, 12, 360, 426);
        QTest::newRow("wide and low") << QSize(2000, 150) << QRect(1528, 12, 460, 160);
    }
    void placement()
    {
        QFETCH(QSize, parent);
        QFETCH(QRect, geometry);
        Stage stage(parent);
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        QCOMPARE(stage.picker->geometry(), geometry);
        QCOMPARE(stage.picker->shownX(), geometry.x());
        // The panel does not follow the fullscreen scale.
        stage.picker->setUiScale(1.1);
        stage.picker->open();
        QCOMPARE(stage.picker->geometry(), geometry);
    }

    void theSlides()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        // Must come before open(), or the panel would already be in place and the running slide
        // could not be observed.
        xui::setAnimationsInstant(false);
        stage.picker->open();
        QPropertyAnimation *slide = named<QPropertyAnimation>(stage.picker, "episodePickerSlide");
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->duration(), 200);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::OutCirc);
        // The slide starts with the panel's left edge on the host's right edge, x = 1280, so the
        // panel is wholly out of sight, and ends at its resting place.
        QCOMPARE(slide->startValue().toPoint(), QPoint(1280, 12));
        QCOMPARE(slide->endValue().toPoint(), QPoint(884, 12));
        slide->setCurrentTime(slide->duration());
        QCOMPARE(stage.picker->pos(), QPoint(884, 12));

        QSignalSpy closed(stage.picker, &EpisodePickerOverlay::closed);
        stage.picker->dismiss();
        // isOpen() turns false as soon as dismiss() is called, while the panel stays visible and
        // closed() is held back until the slide has ended. Code that waits for the panel to be
        // gone must use the signal.
        QVERIFY(!stage.picker->isOpen());
        // The same animation object serves both directions, so its duration and easing must be set
        // anew for each slide.
        QCOMPARE(slide->duration(), 150);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::InCubic);
        QVERIFY(stage.picker->isVisible());
        QCOMPARE(closed.count(), 0);
        slide->setCurrentTime(slide->duration());
        QVERIFY(stage.picker->isHidden());
        QCOMPARE(stage.picker->pos(), QPoint(1280, 12));
        QCOMPARE(closed.count(), 1);
    }

    void theWaysToClose_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close button") << 0 << true;
        QTest::newRow("Escape") << 1 << true;
        QTest::newRow("left press outside") << 2 << true;
        QTest::newRow("middle press outside") << 3 << true;
        // Only the left and middle buttons close from outside; a right press leaves the panel
        // open.
        QTest::newRow("right press outside") << 4 << false;
    }
    void theWaysToClose()
    {
        QFETCH(int, how);
        QFETCH(bool, closes);
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        QSignalSpy closed(stage.picker, &EpisodePickerOverlay::closed);
        switch (how) {
        case 0: QTest::mouseClick(named<xui::IconButton>(stage.picker, "episodePickerClose"), Qt::LeftButton); break;
        case 1: QTest::keyClick(stage.picker, Qt::Key_Escape); break;
        default: {
            const Qt::MouseButton button = how == 2 ? Qt::LeftButton : (how == 3 ? Qt::MiddleButton : Qt::RightButton);
            // The panel starts at x = 884 in a host 1280 wide, so (100, 100) lies well outside it.
            QTest::mousePress(&stage.host, button, {}, QPoint(100, 100));
            QTest::mouseRelease(&stage.host, button, {}, QPoint(100, 100));
            // The host counts the press too, so the picker notices outside presses without
            // swallowing them.
            QCOMPARE(stage.host.presses, 1);
        }
        }
        QCOMPARE(stage.picker->isHidden(), closes);
        QCOMPARE(stage.picker->isOpen(), !closes);
        QCOMPARE(closed.count(), closes ? 1 : 0);
    }

    void aResizedPlayerMovesTheOpenPanel()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        // No second open() is needed: an open panel follows its parent's size, with the same
        // result as the 800 x 450 row of placement.
        stage.host.resize(800, 450);
        QCOMPARE(stage.picker->geometry(), QRect(428, 12, 360, 426));
        stage.picker->dismiss();
        // A dismissed panel must not come back because of a resize.
        stage.host.resize(1280, 720);
        QVERIFY(stage.picker->isHidden());
    }

    void openScrollsToThePlayingEpisode()
    {
        QList<EpisodeEntry> many;
        // Ids run from 101 to 140, so id 138 is episode 38, close to the end of a list too long
        // for the panel's height of 426.
        for (int i = 1; i <= 40; ++i)
            many.append({100 + i, i, QStringLiteral("Episode %1").arg(i)});
        Stage stage(QSize(800, 450));
        stage.picker->setSeasons({{QStringLiteral("Season 1"), many}});
        stage.picker->setCurrentEpisode(138);
        stage.picker->open();
        // Row positions and the scroll range are valid only once the layout has settled.
        cardstest::settle();
        QScrollArea *area = named<QScrollArea>(stage.picker, "episodePickerEpisodes");
        QVERIFY(area->verticalScrollBar()->value() > 0);
        EpisodeRow *row = stage.picker->currentEpisodeRow();
        // The row's top is mapped into the viewport, and the two checks together demand that the
        // whole row is in view, not just a part of it.
        const QPoint top = row->mapTo(area->viewport(), QPoint(0, 0));
        QVERIFY(top.y() >= 0);
        QVERIFY(top.y() + row->height() <= area->viewport()->height());
        // Rows keep a gap from the scroll bar only while there is one.
        QCOMPARE(area->viewport()->width(), area->width() - 4 - area->verticalScrollBar()->width());
    }

    void theScaleReachesTheRows()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->setCurrentEpisode(11);
        stage.picker->open();
        // Changed while the panel is open, so the rows on screen have to take the new size, and
        // episode 11 has to keep its mark.
        stage.picker->setUiScale(1.1);
        const QList<EpisodeRow *> rows =
            shownRows<EpisodeRow>(named<QWidget>(stage.picker, "episodePickerEpisodeList"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first()->scale(), 1.1);
        QCOMPARE(rows.first()->height(), 46);
        QCOMPARE(markedEpisode(*stage.picker), 11);
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->font().pixelSize(), 15);
        // 30 x 1.1 = 33, against the size of 30 seen in aNewPicker.
        QCOMPARE(named<xui::IconButton>(stage.picker, "episodePickerPrev")->size(), QSize(33, 33));
        QCOMPARE(named<xui::IconButton>(stage.picker, "episodePickerPrev")->svgIconSize(), 15);
        // The step that leads nowhere stays dimmed at the new size.
        QVERIFY(testsupport::nearColour(
            QColor::fromRgba(testsupport::ink(named<xui::IconButton>(stage.picker, "episodePickerPrev")->iconPixmap())),
            theme::parseColor(theme::current()->playerIconDisabled)));
    }

    void aNewLanguage()
    {
        Stage stage;
        stage.picker->setSeasons(threeSeasons());
        stage.picker->open();
        // Goes to the season page first, so that the translated title is "Seasons" and the episode
        // list is the page behind.
        QTest::mouseClick(named<QPushButton>(stage.picker, "episodePickerTitle"), Qt::LeftButton);
        cardstest::MarkingTranslator translator("player::EpisodePickerOverlay");
        QCoreApplication::installTranslator(&translator);
        // The texts are fetched again while this signal is handled. The translator is removed
        // right after, so the brackets checked below come from texts the widgets have stored.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(named<QPushButton>(stage.picker, "episodePickerTitle")->text(), QStringLiteral("[Seasons]"));
        QCOMPARE(named<xui::IconButton>(stage.picker, "episodePickerClose")->toolTip(), QStringLiteral("[Close]"));
        // The episode page is not in front here, yet its rows must be translated as well, or old
        // badges would reappear on going back.
        QCOMPARE(shownRows<EpisodeRow>(named<QWidget>(stage.picker, "episodePickerEpisodeList")).first()->numberText(),
                 QStringLiteral("[E01]"));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(1280, 720);
        auto *picker = new EpisodePickerOverlay(&backdrop);
        backdrop.show();
        QList<EpisodeSeason> seasons = threeSeasons();
        // One title too long for its row and ten more entries are added, so the image covers
        // shortened text and a list of 14 rows.
        seasons[0].episodes.append({14, 4, QStringLiteral("An episode whose title is far too long for one row")});
        for (int i = 5; i <= 14; ++i)
            seasons[0].episodes.append({10 + i, i, QStringLiteral("Episode %1").arg(i)});
        picker->setSeasons(seasons);
        picker->setCurrentEpisode(12);
        picker->open();
        cardstest::settle();
        // The texts whole and apart on the card's fill; the playing episode, and
        // on the second page its season, in the accent's wash and scrolled into sight.
        const auto readable = [&backdrop, picker](const QString &name, auto *current) {
            const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, name);
            return testsupport::textsReadable(&backdrop) && cardgrabs::showsCardFill(grabs, &backdrop, picker)
                   && current && !current->visibleRegion().isEmpty()
                   && cardgrabs::showsRowMark(grabs, &backdrop, current, true);
        };
        // The argument only tells the template which row type to look for; it is null and never
        // read. isVisible() is right here, unlike in shownRows(), because a row on the page behind
        // must not count.
        const auto currentRow = [picker]<typename Row>(Row *) -> Row * {
            for (Row *row : picker->findChildren<Row *>())
                if (row->isCurrent() && row->isVisible())
                    return row;
            return nullptr;
        };
        QVERIFY(readable(QStringLiteral("picker-episodes"), currentRow(static_cast<EpisodeRow *>(nullptr))));
        QTest::mouseClick(named<QPushButton>(picker, "episodePickerTitle"), Qt::LeftButton);
        // The season page has to be laid out before its current row is looked up and the picture
        // is taken.
        cardstest::settle();
        QVERIFY(readable(QStringLiteral("picker-seasons"), currentRow(static_cast<SeasonRow *>(nullptr))));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEpisodePicker)
#include "tst_episodepicker.moc"
