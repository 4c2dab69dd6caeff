// The live pane's channel list on real catalogues: a category in batches, paging
// through all channels, searches, revealing a channel, logos fetched once per URL
// and painted late, guide data and favourite marks, activation, and the layout.

#include <memory>

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "livefixture.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livepane.h"
#include "playerui/playertest.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/badge.h"
#include "xui/emptystate.h"
#include "xui/favoritebutton.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"
#include "xui/text.h"
#include "xui/toast.h"

using livetest::Catalogue;
using livetest::Channel;
using xui::LiveChannelDelegate;
using xui::LivePane;

namespace {

// Builds the row a test passes to showCategory(). The name defaults to "News" also for categories
// called something else, so give it where the name matters. An id of -1 stands for all channels,
// as allChannels() uses it.
storage::CategoryRow category(int id, const QString &name = QStringLiteral("News"))
{
    return livetest::liveCategory(id, name);
}

storage::CategoryRow allChannels()
{
    return category(-1, QStringLiteral("All"));
}

// Adds access to the channel list to the shared pane window. The helpers look at the live list
// each time, so their results are valid for that moment and change as batches arrive.
struct LivepaneRig : livetest::PaneWindow {
    explicit LivepaneRig(storage::PlaylistDb *db, QSize size = QSize(1200, 800))
        : PaneWindow(db, size)
    {
    }
    // Found by object name on each call, so the tests depend on the pane keeping that name.
    xui::pane_chrome::GutterListWidget *list() const
    {
        return testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList");
    }
    // Null for a row that has not been filled yet, so check the count before using it.
    QListWidgetItem *item(int row) const { return list()->item(row); }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // The layout is forced first, because the scroll bar's maximum is updated with it; rows just
    // added would otherwise not count, and the jump would stop short of the end. Moving the bar is
    // what makes the pane read its next page, and it does so before this returns. A bar already at
    // its maximum does not move and triggers nothing.
    void scrollToEnd() const
    {
        list()->doItemsLayout();
        QScrollBar *bar = list()->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
};

} // namespace

// Tests that merely read share two catalogues built once: m_catalogue for filling, paging and
// selecting, and m_names for the rules of comparing text. Tests that write programmes or
// favourites, or count logo requests, build a catalogue of their own, so the order of the tests
// does not matter to the shared ones.
class TestLivePane : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Both are created in initTestCase() and, being declared after m_env, are destroyed before the
    // environment.
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Catalogue> m_names;
    int m_news = 0;
    int m_sports = 0;

private slots:
    void initTestCase();
    // Runs after each data row as well, so deferred work of a closed window does not reach the
    // next one.
    void cleanup() { testsupport::drainEvents(); }

    void categoryFillsInBatches();
    void searchWhileACategoryFills();
    void searchInCategory();
    void allChannelsPage();
    void allChannelsSearchFindsEveryMatch_data();
    void allChannelsSearchFindsEveryMatch();
    void allChannelsSearchMatchesLikeContains_data();
    void allChannelsSearchMatchesLikeContains();
    void guideWrittenBetweenKeystrokes();
    void guideReplacedBetweenCategoryFills();
    void revealChannel_data();
    void revealChannel();
    void logoSharedByChannelsIsFetchedOnce();
    void lateLogoIsPaintedOrDropped_data();
    void lateLogoIsPaintedOrDropped();
    void guideDataOnRows();
    void favouriteMarksAndButton();
    void aFailedFavoriteWriteKeepsTheHeart();
    void activationIsDeferredAndSelects();
    void emptyStateAndChannelList();
    void clearSelectionForgetsTheChannel();
    void leftColumnWidth_data();
    void leftColumnWidth();
    void texts();
};

// The numbers matter throughout: 5 channels fit the first batch of a category, 80 need a second
// one, and the 2,500 in all span three pages of 1,000. Changing a count here changes expectations
// in many tests.
void TestLivePane::initTestCase()
{
    theme::applyTheme(QStringLiteral("light"));
    playertest::installFakeEngine();
    m_catalogue = std::make_unique<Catalogue>();
    QVERIFY(m_catalogue->isOpen());
    m_news = m_catalogue->addCategory(10, QStringLiteral("News"));
    m_sports = m_catalogue->addCategory(20, QStringLiteral("Sports"));
    const int eighty = m_catalogue->addCategory(30, QStringLiteral("Eighty"));
    const int big = m_catalogue->addCategory(40, QStringLiteral("Big"));
    QVERIFY(m_news > 0 && m_sports > 0 && eighty > 0 && big > 0);
    // Kept as dynamic properties and read back with property(...).toInt(). A mistyped name reads
    // as 0 there instead of failing to compile.
    setProperty("eighty", eighty);
    setProperty("big", big);

    // Direct sources come in three forms: none, an address with blanks around it (102), and blanks
    // alone (103), which must count as none. Channel 101 is the one with catch-up, and City Talk
    // has no guide id.
    QList<Channel> news = {
        {101, QStringLiteral("Morning News"), {}, QStringLiteral("morning.tv"), true, {}},
        {102, QStringLiteral("NEWSROOM 24"), {}, QStringLiteral("newsroom.tv"), false, QStringLiteral(" http://d/1 ")},
        {103, QStringLiteral("Weather Now"), {}, QStringLiteral("weather.tv"), false, QStringLiteral("   ")},
        {104, QStringLiteral("City Talk"), {}, {}, false, {}},
        {105, QStringLiteral("Late Show"), {}, QStringLiteral("late.tv"), false, {}},
    };
    QVERIFY(m_catalogue->addChannels(news, 10));
    QVERIFY(m_catalogue->addChannels(Catalogue::numbered(3, 201, QStringLiteral("Sport")), 20));
    QVERIFY(m_catalogue->addChannels(Catalogue::numbered(80, 1001, QStringLiteral("Eighty")), 30));
    // All channels: 5 + 3 + 80 + 2,412 = 2,500; two "Zebra" channels far down the list.
    QList<Channel> bigRows = Catalogue::numbered(2412, 5001, QStringLiteral("Bulk"));
    // Index 1300 lies on the second page and index 2400 on the third, wherever the other 88
    // channels are sorted. The two differ in case so that one search has to find both.
    bigRows[1300].name = QStringLiteral("Zebra One");
    bigRows[2400].name = QStringLiteral("zebra two");
    QVERIFY(m_catalogue->addChannels(bigRows, 40));

    const qint64 now = livetest::nowUtc();
    QVERIFY(
        m_catalogue->addProgramme(QStringLiteral("morning.tv"), now - 600, now + 1200, QStringLiteral("Headlines")));
    // Starts at the very second Headlines ends, so the rows must pick the programme that is on now
    // and not just any one of the channel.
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("morning.tv"), now + 1200, now + 3000, QStringLiteral("Sport")));
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("newsroom.tv"), now - 60, 0, QStringLiteral("Open end")));
    // Ten minutes ahead, so Late Show has a guide id and a programme but nothing on air.
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("late.tv"), now + 600, now + 1200, QStringLiteral("Later")));

    // Names with accents, case, wildcards of SQL and letters whose case folding
    // is not their lower case, on the first, second and third page of 1,000.
    m_names = std::make_unique<Catalogue>(QStringLiteral("live-names"));
    QVERIFY(m_names->isOpen());
    QVERIFY(m_names->addCategory(50, QStringLiteral("Names")) > 0);
    // A name that only the folding rule finds sits on a page of its own.
    QList<Channel> rows = Catalogue::numbered(2400, 1, QStringLiteral("Bulk"));
    // The plain match for the accented search, on the first page; its counterparts in other
    // spellings are on the pages after it.
    rows[10].name = QStringLiteral("Crème Brûlée");
    // Placed from index 1100 on, as pairs of which a search should find one: ß and SS, a percent
    // sign and none, an underscore and an X in its place.
    const QStringList secondPage = {
        QStringLiteral("CRÈME FRAÎCHE"), QStringLiteral("Creme plain"), QStringLiteral("Straße 1"),
        QStringLiteral("STRASSE 2"),     QStringLiteral("SPECIAL 3"),   QStringLiteral("100% Drama"),
        QStringLiteral("100 Drama"),     QStringLiteral("snake_case"),  QStringLiteral("snakeXcase"),
    };
    for (qsizetype i = 0; i < secondPage.size(); ++i)
        rows[1100 + i].name = secondPage.at(i);
    // U+017F, the long s, folds to a plain s but is already a lower-case letter, so a comparison
    // by lower case would miss it.
    rows[2100].name = QStringLiteral("\u017Fpecial \u017Fport");
    rows[2200].name = QStringLiteral("ΣΊΣΥΦΟΣ");
    // U+212A looks like a K and folds to k. The ordinary K at the start of the name is not
    // followed by " scale", so the search has to match the sign itself.
    rows[2250].name = QStringLiteral("Kelvin \u212A scale");
    rows[2300].name = QStringLiteral("Zürich Crème");
    QVERIFY(m_names->addChannels(rows, 50));
}

// Follows a category of 80: the first 50 rows are there when showCategory() returns, and the
// remaining 30 come with the flush timer.
void TestLivePane::categoryFillsInBatches()
{
    LivepaneRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(category(property("eighty").toInt(), QStringLiteral("Eighty")));
    QCOMPARE(rig.list()->count(), 50);
    // The first screen is all that was read; the rest is read as the list fills.
    QCOMPARE(rig.pane->pendingRowCount(), 0);
    QVERIFY(testsupport::named<QTimer>(rig.pane, "liveFlushTimer")->isActive());
    QCOMPARE(testsupport::named<QTimer>(rig.pane, "liveFlushTimer")->interval(), 16);
    // The field already offers all 80 while 50 are listed, so this number cannot be taken from the
    // list.
    QCOMPARE(rig.pane->placeholderCount(), 80);
    QTRY_COMPARE_WITH_TIMEOUT(rig.list()->count(), 80, livetest::kWaitMs);
    QVERIFY(!testsupport::named<QTimer>(rig.pane, "liveFlushTimer")->isActive());
    QCOMPARE(rig.pane->shownRows().size(), 80);
    // Items and shown rows correspond one to one, in order.
    for (int i = 0; i < 80; ++i) {
        QCOMPARE(rig.item(i)->data(LiveChannelDelegate::RowNumberRole).toInt(), rig.pane->shownRows().at(i).id);
        QCOMPARE(rig.item(i)->data(LiveChannelDelegate::StreamIdRole).toInt(), 1001 + i);
    }
}

// A search typed while a large category's rows are still being read searches
// every row of it, and so does a count of what the search field offers.
void TestLivePane::searchWhileACategoryFills()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(property("big").toInt(), QStringLiteral("Big")));
    QCOMPARE(rig.list()->count(), 50);
    QCOMPARE(rig.pane->placeholderCount(), 2412);
    rig.pane->searchField()->setText(QStringLiteral("zebra"));
    // Compared without waiting: the search has to read the rest of the 2,412 rows before setText()
    // returns. The matches are at indexes 1300 and 2400, far beyond the 50 rows listed so far.
    QCOMPARE(rig.names(), (QStringList{QStringLiteral("Zebra One"), QStringLiteral("zebra two")}));
    QCOMPARE(rig.pane->placeholderCount(), 2412);
    rig.pane->searchField()->clear();
    // Clearing the field starts the fill again in batches, so the full count is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(rig.list()->count(), 2412, livetest::kWaitMs);
    QCOMPARE(rig.item(2411)->data(LiveChannelDelegate::StreamIdRole).toInt(), 5001 + 2411);
}

void TestLivePane::searchInCategory()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(m_news));
    QCOMPARE(rig.names().size(), 5);
    // Blanks at the ends are dropped and case is ignored. Taken literally, the two leading blanks
    // would match none of the names.
    rig.pane->searchField()->setText(QStringLiteral("  news "));
    QCOMPARE(rig.names(), (QStringList{QStringLiteral("Morning News"), QStringLiteral("NEWSROOM 24")}));
    // The field names the size of the category, not the two rows found.
    QCOMPARE(rig.pane->searchField()->placeholderText(), QStringLiteral("Search in 5 live channels"));
    rig.pane->searchField()->setText(QStringLiteral("nothing like it"));
    QCOMPARE(rig.list()->count(), 0);
    rig.pane->searchField()->clear();
    // Five rows fit the first batch, so the list is complete at once.
    QCOMPARE(rig.list()->count(), 5);
}

void TestLivePane::allChannelsPage()
{
    LivepaneRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(allChannels());
    QCOMPARE(rig.pane->totalCount(), 2500);
    // All channels are listed by the page, so 1,000 rows are there at once where a category shows
    // 50.
    QCOMPARE(rig.list()->count(), 1000);
    QCOMPARE(rig.pane->loadedCount(), 1000);
    QCOMPARE(rig.pane->pendingRowCount(), 0);
    QCOMPARE(rig.pane->searchField()->placeholderText(), QStringLiteral("Search in 2500 live channels"));
    QVERIFY(testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->isActive());

    rig.scrollToEnd();
    // The second page is added during the scroll itself. The next scroll brings the remaining 500.
    QCOMPARE(rig.list()->count(), 2000);
    rig.scrollToEnd();
    QCOMPARE(rig.list()->count(), 2500);
    QCOMPARE(rig.pane->loadedCount(), 2500);
    // Nothing more to read: scrolling again changes nothing.
    rig.list()->verticalScrollBar()->setValue(0);
    // The bar was taken to the top first, so this is a real move to the end; otherwise nothing
    // would be emitted and the check would prove nothing.
    rig.scrollToEnd();
    QCOMPARE(rig.list()->count(), 2500);
    QCOMPARE(rig.pane->loadedCount(), 2500);
}

// Three searches, each typed at once and after the names were read ahead, give six rows. "allRead"
// says whether every page has been loaded by the end of the search.
void TestLivePane::allChannelsSearchFindsEveryMatch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("allRead");
    // Typed once the pane has read every name ahead, page by page on its timer,
    // or right away.
    QTest::addColumn<bool>("namesReadAhead");
    for (const bool ahead : {false, true}) {
        const char *when = ahead ? ", names read ahead" : "";
        // Both matches lie beyond the first page of 1,000 rows.
        QTest::addRow("rare, far down%s", when)
            << QStringLiteral("ZEBRA") << QStringList{QStringLiteral("Zebra One"), QStringLiteral("zebra two")} << true
            << ahead;
        // To say that nothing matches, every page has to be looked at, so an empty result goes
        // with allRead set to true.
        QTest::addRow("none at all%s", when) << QStringLiteral("no such channel") << QStringList() << true << ahead;
        // Plenty of matches on the first page: reading stops once the list scrolls.
        QTest::addRow("common%s", when) << QStringLiteral("bulk") << QStringList() << false << ahead;
    }
}

// Checks which rows are found and how many pages were read for them, then compares each row with
// the catalogue's whole list.
void TestLivePane::allChannelsSearchFindsEveryMatch()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    QFETCH(bool, allRead);
    QFETCH(bool, namesReadAhead);
    LivepaneRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(allChannels());
    if (namesReadAhead) {
        auto *flush = testsupport::named<QTimer>(rig.pane, "liveFlushTimer");
        // All rows of the first page are listed by now, yet the timer runs: it is reading the
        // names of the later pages. Once it stops, the search can use them.
        QVERIFY(flush->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!flush->isActive(), livetest::kWaitMs);
    }
    rig.pane->searchField()->setText(search);
    // Skips the common search, whose expected list is empty because its matches are not spelled
    // out. An empty list with allRead set is a real expectation and is compared.
    if (!expected.isEmpty() || allRead)
        QCOMPARE(rig.names(), expected);
    QCOMPARE(rig.pane->loadedCount() == rig.pane->totalCount(), allRead);
    // However a page was read, each row is the channel at its number in the whole list.
    const QList<storage::ContentRow> whole = m_catalogue->db()->contentFor(-1, QStringLiteral("live"), 0, 0, -1);
    for (int i = 0; i < rig.list()->count(); ++i) {
        const int number = rig.item(i)->data(LiveChannelDelegate::RowNumberRole).toInt();
        // Guards the lookup below, which takes number - 1 as an index. Under a search the number
        // stays that of the whole list, so the two found rows do not count as 1 and 2.
        QVERIFY(number >= 1 && number <= whole.size());
        QCOMPARE(rig.item(i)->data(LiveChannelDelegate::StreamIdRole).toInt(), whole.at(number - 1).xtreamId);
        QCOMPARE(rig.item(i)->text(), whole.at(number - 1).name);
    }
    if (!allRead) {
        QVERIFY(rig.list()->count() > 0);
        // Reading may stop early only when the matches already overflow the view, because the next
        // page is asked for by scrolling. Each row is reckoned as its height plus 4 pixels.
        QVERIFY(rig.list()->count() * (LiveChannelDelegate::kRowHeight + 4) > rig.list()->viewport()->height());
    }
    QCOMPARE(rig.pane->placeholderCount(), 2500);
}

// The all-channels search keeps the rows whose name contains the text, compared
// case-insensitively as QString does (case folding, not lower case; % and _
// are letters), on every page, however the pages are read.
void TestLivePane::allChannelsSearchMatchesLikeContains_data()
{
    // Each search is paired with the names it must find, in list order; a name next to them that
    // must stay out is what gives most rows their point.
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    const QString creme = QStringLiteral("Crème Brûlée");
    // Finds one name on each of the three pages, in lower, upper and mixed case, and leaves out
    // "Creme plain", which has no accent.
    QTest::newRow("accent and case") << QStringLiteral(
        "crème") << QStringList{creme, QStringLiteral("CRÈME FRAÎCHE"), QStringLiteral("Zürich Crème")};
    QTest::newRow("no accent") << QStringLiteral("CREME") << QStringList{QStringLiteral("Creme plain")};
    // Letters are folded one to one: ß is not spread out to ss, so "Straße 1" stays out here, and
    // "STRASSE 2" stays out in the next row.
    QTest::newRow("sharp s is not ss") << QStringLiteral("strasse") << QStringList{QStringLiteral("STRASSE 2")};
    QTest::newRow("sharp s") << QStringLiteral("STRAẞE") << QStringList{QStringLiteral("Straße 1")};
    QTest::newRow("long s folds to s") << QStringLiteral(
        "special") << QStringList{QStringLiteral("SPECIAL 3"), QStringLiteral("\u017Fpecial \u017Fport")};
    // As an SQL wildcard the percent sign would let "0% d" match "100 Drama" as well.
    QTest::newRow("percent") << QStringLiteral("0% d") << QStringList{QStringLiteral("100% Drama")};
    // As a wildcard the underscore would stand for any letter and bring in "snakeXcase".
    QTest::newRow("underscore") << QStringLiteral("E_C") << QStringList{QStringLiteral("snake_case")};
    // The search ends in a final sigma and the name in a capital one. Both fold to the same
    // letter, though lower-casing the capital alone gives the other small form.
    QTest::newRow("final sigma") << QStringLiteral("φος") << QStringList{QStringLiteral("ΣΊΣΥΦΟΣ")};
    QTest::newRow("kelvin sign") << QStringLiteral("k scale") << QStringList{QStringLiteral("Kelvin \u212A scale")};
}

void TestLivePane::allChannelsSearchMatchesLikeContains()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    LivepaneRig rig(m_names->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(allChannels());
    // Typed a letter at a time, as every keystroke fills the list again.
    for (qsizetype length = 1; length <= search.size(); ++length)
        rig.pane->searchField()->setText(search.left(length));
    // The list was filled anew for each prefix, so a row left over from a shorter search would
    // show up here as an extra one.
    QCOMPARE(rig.names(), expected);
    // So few matches do not fill the view, and every page has been read in search of more.
    QCOMPARE(rig.pane->loadedCount(), rig.pane->totalCount());
    rig.scrollToEnd();
    // Scrolling with nothing left to read must not add a found row a second time.
    QCOMPARE(rig.names(), expected);
}

// The programmes on air are kept between keystrokes; a guide written since
// (the browser then refreshes the pane's guide data) shows on the rows a
// keystroke builds again.
void TestLivePane::guideWrittenBetweenKeystrokes()
{
    // A catalogue of its own, because the guide is written in the middle of the test.
    Catalogue catalogue(QStringLiteral("live-guide-written"));
    QVERIFY(catalogue.addCategory(10, QStringLiteral("News")) > 0);
    QVERIFY(catalogue.addChannels(Catalogue::numbered(3, 1, QStringLiteral("Weather")), 10));
    LivepaneRig rig(catalogue.db());
    rig.pane->showCategory(allChannels());
    rig.pane->searchField()->setText(QStringLiteral("weather"));
    QCOMPARE(rig.list()->count(), 3);
    QVERIFY(!rig.item(1)->data(LiveChannelDelegate::HasNowRole).toBool());

    const qint64 now = livetest::nowUtc();
    // Written directly to the catalogue. The pane has kept what was on air for the last search and
    // learns of the change through refreshEpg().
    QVERIFY(catalogue.addProgramme(QStringLiteral("ch2.tv"), now - 60, now + 3600, QStringLiteral("Forecast")));
    rig.pane->refreshEpg();
    // The longer text still matches all three names, "Weather 0001" to "Weather 0003", so the rows
    // are built again without the result changing.
    rig.pane->searchField()->setText(QStringLiteral("weather 0"));
    QCOMPARE(rig.list()->count(), 3);
    QCOMPARE(rig.item(1)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Forecast"));
    // One more rebuild, now without a refresh before it, so the programme has to come from what
    // the pane kept.
    rig.pane->searchField()->setText(QStringLiteral("weather 00"));
    QCOMPARE(rig.item(1)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Forecast"));
}

// A category's rows look up what is on air channel by channel; a guide written
// since (the browser then refreshes the pane's guide data) is what the rows of
// the next fill show, a programme no longer in it included.
void TestLivePane::guideReplacedBetweenCategoryFills()
{
    Catalogue catalogue(QStringLiteral("live-guide-replaced"));
    const int news = catalogue.addCategory(10, QStringLiteral("News"));
    QVERIFY(news > 0);
    QVERIFY(catalogue.addChannels(Catalogue::numbered(3, 1, QStringLiteral("Weather")), 10));
    const qint64 now = livetest::nowUtc();
    QVERIFY(catalogue.addProgramme(QStringLiteral("ch1.tv"), now - 60, now + 3600, QStringLiteral("Forecast")));
    LivepaneRig rig(catalogue.db());
    rig.pane->showCategory(category(news));
    QCOMPARE(rig.item(0)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Forecast"));
    QVERIFY(!rig.item(1)->data(LiveChannelDelegate::HasNowRole).toBool());

    // Deleted past the pane, on the catalogue's own connection, so that the programme it has
    // already looked up for the first channel is out of date.
    QVERIFY(fixture::exec(fixture::connectionOf(*catalogue.db()), QStringLiteral("DELETE FROM epg_programmes")));
    QVERIFY(catalogue.addProgramme(QStringLiteral("ch2.tv"), now - 60, now + 3600, QStringLiteral("Storm watch")));
    rig.pane->refreshEpg();
    rig.pane->showCategory(category(news));
    QCOMPARE(rig.list()->count(), 3);
    QVERIFY(!rig.item(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    // The title must be gone too, not just the flag; a row must not keep text from a programme
    // that no longer exists.
    QVERIFY(rig.item(0)->data(LiveChannelDelegate::NowTitleRole).toString().isEmpty());
    QCOMPARE(rig.item(1)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Storm watch"));
}

// The count afterwards shows how far the pane had to read: up to the channel itself, not at all,
// or to the end.
void TestLivePane::revealChannel_data()
{
    QTest::addColumn<int>("xtreamId");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("currentRow");
    // Stream id 5200 is at index 199, so exactly 200 rows are filled, the last being the one
    // revealed.
    QTest::newRow("pending at 200") << 5001 + 200 - 1 << 200 << 199;
    QTest::newRow("already shown") << 5001 + 10 << 50 << 10;
    // Stream id 0 means no channel, so nothing is read and no row becomes current.
    QTest::newRow("identifier 0") << 0 << 50 << -1;
    // An id found nowhere costs a read of all 2,412 rows before the pane can give up, and still
    // leaves no current row.
    QTest::newRow("unknown") << 999999 << 2412 << -1;
}

void TestLivePane::revealChannel()
{
    QFETCH(int, xtreamId);
    QFETCH(int, countAfter);
    QFETCH(int, currentRow);
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(property("big").toInt(), QStringLiteral("Big")));
    QCOMPARE(rig.list()->count(), 50);
    rig.pane->revealChannel(xtreamId);
    // Compared at once: revealing fills the missing rows itself and does not wait for the flush
    // timer.
    QCOMPARE(rig.list()->count(), countAfter);
    QCOMPARE(rig.list()->currentRow(), currentRow);
    if (currentRow >= 0) {
        QCOMPARE(rig.list()->currentItem()->data(LiveChannelDelegate::StreamIdRole).toInt(), xtreamId);
        // Centred: the item lies inside the viewport.
        QVERIFY(rig.list()->viewport()->rect().intersects(rig.list()->visualItemRect(rig.list()->currentItem())));
    }
    // Everything left pending still arrives in order afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(rig.list()->count(), 2412, livetest::kWaitMs);
    // Rows added ahead of the timer must not be added again by it; a repeat or a gap would shift
    // this last one.
    QCOMPARE(rig.item(2411)->data(LiveChannelDelegate::StreamIdRole).toInt(), 5001 + 2411);
}

void TestLivePane::logoSharedByChannelsIsFetchedOnce()
{
    // A server of this test's own, so the request counts start at zero.
    livetest::LogoServer logos;
    QVERIFY(logos.start());
    Catalogue catalogue(QStringLiteral("logos"));
    const int cat = catalogue.addCategory(1, QStringLiteral("Shared"));
    const QString shared = logos.logo(QStringLiteral("shared"), Qt::red);
    const QString own = logos.logo(QStringLiteral("own"), Qt::green);
    // Channels 1, 2 and 4 share a logo with another one between them, so the sharing must not
    // depend on the rows being neighbours.
    QVERIFY(catalogue.addChannels({{1, QStringLiteral("A"), shared, {}, false, {}},
                                   {2, QStringLiteral("B"), shared, {}, false, {}},
                                   {3, QStringLiteral("C"), own, {}, false, {}},
                                   {4, QStringLiteral("D"), shared, {}, false, {}},
                                   {5, QStringLiteral("E"), {}, {}, false, {}}},
                                  1));
    LivepaneRig rig(catalogue.db());
    rig.pane->showCategory(category(cat));
    QCOMPARE(rig.list()->count(), 5);
    // Waits first for the three rows with the shared logo and then for row 2, which has its own.
    for (int row : {0, 1, 3, 2})
        QTRY_VERIFY_WITH_TIMEOUT(!rig.item(row)->data(LiveChannelDelegate::LogoImageRole).value<QImage>().isNull(),
                                 livetest::kWaitMs);
    QCOMPARE(rig.pane->pendingLogoUrlCount(), 0);
    QCOMPARE(logos.requestsFor(shared), 1);
    QCOMPARE(logos.requestsFor(own), 1);
    // A channel without a logo has no value at all in this role, where an empty image would still
    // be a valid one.
    QVERIFY(!rig.item(4)->data(LiveChannelDelegate::LogoImageRole).isValid());
    QCOMPARE(rig.item(0)->data(LiveChannelDelegate::LogoImageRole).value<QImage>().pixelColor(2, 2), QColor(Qt::red));

    // Shown again, the logos come from the memory cache at once, with no request.
    rig.pane->showCategory(category(cat));
    // No wait in between, since the rows are built with the image already at hand.
    QVERIFY(!rig.item(0)->data(LiveChannelDelegate::LogoImageRole).value<QImage>().isNull());
    QCOMPARE(rig.pane->pendingLogoUrlCount(), 0);
    QCOMPARE(logos.requestsFor(shared), 1);
    logos.stop();
}

// "between" names what is done after the logo was requested and before it arrives. An empty value
// does nothing, and there the logo must be painted.
void TestLivePane::lateLogoIsPaintedOrDropped_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("painted when it arrives") << QString();
    QTest::newRow("after clearChannels") << QStringLiteral("clearChannels");
    QTest::newRow("after clearBrowse") << QStringLiteral("clearBrowse");
    QTest::newRow("after another category") << QStringLiteral("category");
}

void TestLivePane::lateLogoIsPaintedOrDropped()
{
    QFETCH(QString, between);
    livetest::LogoServer logos;
    QVERIFY(logos.start());
    // Gives each data row a new catalogue name. The logo's name differs by row too, so an image
    // cached by an earlier row cannot arrive at once and leave nothing late to test.
    static int round = 0;
    Catalogue catalogue(QStringLiteral("late%1").arg(++round));
    const int cat = catalogue.addCategory(1, QStringLiteral("Late"));
    const int other = catalogue.addCategory(2, QStringLiteral("Other"));
    const QString late = logos.logo(QStringLiteral("late-%1").arg(between), Qt::blue, 300);
    QVERIFY(catalogue.addChannels({{1, QStringLiteral("Slow logo"), late, {}, false, {}}}, 1));
    QVERIFY(catalogue.addChannels({{2, QStringLiteral("Other"), {}, {}, false, {}}}, 2));
    LivepaneRig rig(catalogue.db());
    rig.pane->showCategory(category(cat));
    QCOMPARE(rig.pane->pendingLogoUrlCount(), 1);
    QVERIFY(!rig.item(0)->data(LiveChannelDelegate::LogoImageRole).isValid());

    // Created before the list is changed, so an arrival during that step is counted as well.
    QSignalSpy ready(imagecache::Service::instance(), &imagecache::Service::imageReady);
    if (between == QLatin1String("clearChannels"))
        rig.pane->clearChannels();
    else if (between == QLatin1String("clearBrowse"))
        rig.pane->clearBrowse();
    else if (between == QLatin1String("category"))
        rig.pane->showCategory(category(other));
    // Waits for the image service and not for the pane: where the pane has dropped the row, no
    // change in the list would ever tell that the logo has come.
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), livetest::kWaitMs);
    testsupport::drainEvents();
    QCOMPARE(rig.pane->pendingLogoUrlCount(), 0);
    if (between.isEmpty()) {
        QCOMPARE(rig.item(0)->data(LiveChannelDelegate::LogoImageRole).value<QImage>().pixelColor(1, 1),
                 QColor(Qt::blue));
    } else {
        // Covers whatever rows are left. After the change of category that is one, whose channel
        // has no logo, so a late image found there would be the previous row's.
        for (int i = 0; i < rig.list()->count(); ++i)
            QVERIFY(!rig.item(i)->data(LiveChannelDelegate::LogoImageRole).isValid());
    }
    logos.stop();
}

// Checks the guide on freshly filled rows, then switched off and on again, where the rows already
// listed have to change in place.
void TestLivePane::guideDataOnRows()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(m_news));
    const auto row = [&rig](int i) { return rig.item(i); };
    QVERIFY(row(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    QCOMPARE(row(0)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Headlines"));
    QVERIFY(row(0)->data(LiveChannelDelegate::NowStopRole).toLongLong()
            > row(0)->data(LiveChannelDelegate::NowStartRole).toLongLong());
    // No stop time: stop 0.
    QCOMPARE(row(1)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Open end"));
    QCOMPARE(row(1)->data(LiveChannelDelegate::NowStopRole).toLongLong(), qint64(0));
    QVERIFY(!row(2)->data(LiveChannelDelegate::HasNowRole).toBool()); // guide id without programme
    QVERIFY(!row(3)->data(LiveChannelDelegate::HasNowRole).toBool()); // no guide id
    QVERIFY(!row(4)->data(LiveChannelDelegate::HasNowRole).toBool()); // only a later programme
    QVERIFY(testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->isActive());
    // The tick that moves the programme lines on comes once a minute.
    QCOMPARE(testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->interval(), 60000);
    // Direct sources: present and not blank.
    QVERIFY(!row(0)->data(LiveChannelDelegate::DirectSourceRole).toBool());
    // Three blanks on channel 103 must not count as a direct source, while the blanks around the
    // address of 102 do no harm.
    QVERIFY(row(1)->data(LiveChannelDelegate::DirectSourceRole).toBool());
    QVERIFY(!row(2)->data(LiveChannelDelegate::DirectSourceRole).toBool());

    rig.pane->setShowEpg(false);
    for (int i = 0; i < rig.list()->count(); ++i)
        QVERIFY(!row(i)->data(LiveChannelDelegate::HasNowRole).toBool());
    QVERIFY(!testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->isActive());
    rig.pane->showCategory(category(m_news));
    // The setting outlasts a new fill: rows built while the guide is off get no programme.
    QVERIFY(!row(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    rig.pane->setShowEpg(true);
    // Switching it back on fills the listed rows again, with no new call of showCategory().
    QCOMPARE(row(0)->data(LiveChannelDelegate::NowTitleRole).toString(), QStringLiteral("Headlines"));
    QVERIFY(testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->isActive());
}

void TestLivePane::favouriteMarksAndButton()
{
    Catalogue catalogue(QStringLiteral("favourites"));
    const int cat = catalogue.addCategory(1, QStringLiteral("Fav"));
    QVERIFY(catalogue.addChannels(Catalogue::numbered(3, 1), 1));
    // Fetches the channel at index 1, stream id 2, and marks it as a favourite before the pane
    // exists, so the mark on its row comes from the catalogue.
    storage::ContentRow second = catalogue.db()->contentFor(cat, QStringLiteral("live"), 0, 1, 1).first();
    QVERIFY(catalogue.db()->addFavorite(second));

    LivepaneRig rig(catalogue.db());
    QSignalSpy changed(rig.pane, &LivePane::favoritesChanged);
    rig.pane->showCategory(category(cat));
    QCOMPARE(rig.item(0)->data(LiveChannelDelegate::FavoriteRole).toBool(), false);
    QCOMPARE(rig.item(1)->data(LiveChannelDelegate::FavoriteRole).toBool(), true);
    // Nothing is selected yet, so there is no channel for the button to act on.
    QVERIFY(!rig.pane->favoriteButton()->isEnabled());

    // The button toggles what the catalogue holds, whatever it showed.
    emit testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
        ->itemActivated(rig.item(0));
    QVERIFY(rig.pane->favoriteButton()->isEnabled());
    // The signal is emitted by hand, without a click, so what the button shows plays no part. The
    // first time adds the favourite and the same signal again removes it, which the pane can
    // decide only by asking the catalogue.
    emit rig.pane->favoriteButton()->favoriteToggled();
    QCOMPARE(changed.size(), 1);
    QVERIFY(catalogue.db()->isFavorite(QStringLiteral("live"), 1));
    emit rig.pane->favoriteButton()->favoriteToggled();
    QVERIFY(!catalogue.db()->isFavorite(QStringLiteral("live"), 1));
    QCOMPARE(changed.size(), 2);

    QVERIFY(catalogue.db()->removeFavorite(QStringLiteral("live"), second.xtreamId));
    QVERIFY(catalogue.db()->addFavorite(rig.pane->shownRows().at(2)));
    // The two changes above went past the pane. This brings the marks of rows already listed up to
    // date: index 1 loses its mark and index 2 gains one.
    rig.pane->refreshFavoriteState();
    QCOMPARE(rig.item(1)->data(LiveChannelDelegate::FavoriteRole).toBool(), false);
    QCOMPARE(rig.item(2)->data(LiveChannelDelegate::FavoriteRole).toBool(), true);
}

// As in the favourites and search views: the heart changes when the write went
// through, and a refused write keeps it and says so for three seconds.
void TestLivePane::aFailedFavoriteWriteKeepsTheHeart()
{
    Catalogue catalogue(QStringLiteral("refused-favourites"));
    const int cat = catalogue.addCategory(1, QStringLiteral("Fav"));
    QVERIFY(catalogue.addChannels(Catalogue::numbered(2, 1), 1));
    LivepaneRig rig(catalogue.db());
    rig.pane->showCategory(category(cat));
    emit rig.list()->itemActivated(rig.item(0));
    xui::FavoriteButton *heart = rig.pane->favoriteButton();
    QSignalSpy changed(rig.pane, &LivePane::favoritesChanged);
    // Toasts may pile up in the window, so the most recent is taken. Null when there is none,
    // which is why its presence is checked before its text.
    const auto lastToast = [&rig]() -> xui::Toast * {
        const QList<xui::Toast *> toasts = rig.window.findChildren<xui::Toast *>();
        return toasts.isEmpty() ? nullptr : toasts.last();
    };

    QVERIFY(catalogue.breakFavoriteWrites());
    // A real click this time, because the question is whether the heart changes by itself before
    // the write has succeeded.
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(!heart->isFavorite());
    QVERIFY(!catalogue.db()->isFavorite(QStringLiteral("live"), 1));
    // The signal stands for a change that was stored. Nothing was, so nobody is told.
    QCOMPARE(changed.size(), 0);
    QVERIFY(lastToast());
    QCOMPARE(lastToast()->kind(), xui::Toast::Error);
    QCOMPARE(lastToast()->text(), QStringLiteral("Could not add \"Channel 0001\" to your favorites."));
    QCOMPARE(lastToast()->findChild<QTimer *>()->interval(), 3000);

    // Written, the heart and the row's mark change at once.
    QVERIFY(catalogue.breakFavoriteWrites(false));
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(heart->isFavorite());
    QVERIFY(rig.item(0)->data(LiveChannelDelegate::FavoriteRole).toBool());
    QCOMPARE(changed.size(), 1);

    // The other direction: the channel is a favourite now and its removal is refused, so the heart
    // must stay filled.
    QVERIFY(catalogue.breakFavoriteWrites());
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(heart->isFavorite());
    QVERIFY(catalogue.db()->isFavorite(QStringLiteral("live"), 1));
    QCOMPARE(changed.size(), 1);
    // The text tells this toast from the earlier one about adding, which may still be in the
    // window.
    QCOMPARE(lastToast()->text(), QStringLiteral("Could not remove \"Channel 0001\" from your favorites."));
}

// Activating a row updates the pane's header at once but reports the choice later. The same signal
// is sent for a channel with catch-up and guide id and then for one with neither, so the badge and
// the button must also disappear again.
void TestLivePane::activationIsDeferredAndSelects()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(m_news));
    QSignalSpy selected(rig.pane, &LivePane::contentSelected);
    emit rig.list()->itemActivated(rig.item(0));
    // Emitted after the activating event has been handled, never at once.
    QCOMPARE(selected.size(), 0);
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 101);
    QCOMPARE(testsupport::named<xui::Text>(rig.pane, "LiveChannelTitle")->text(), QStringLiteral("Morning News"));
    QVERIFY(testsupport::named<xui::Badge>(rig.pane, "LiveCatchupBadge")->isVisible());
    QVERIFY(testsupport::named<xui::IconButton>(rig.pane, "LiveGuideButton")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(selected.size(), 1, livetest::kWaitMs);
    QCOMPARE(selected.first().first().value<storage::ContentRow>().xtreamId, 101);
    // The pane never plays by itself.
    QCOMPARE(rig.pane->player()->state(), player::Player::PlaybackState::Idle);
    // -1 means that nothing plays; selecting a channel does not change it.
    QCOMPARE(rig.pane->nowPlayingId(), -1);

    emit rig.list()->itemActivated(rig.item(3)); // City Talk: no catch-up, no guide id
    QVERIFY(!testsupport::named<xui::Badge>(rig.pane, "LiveCatchupBadge")->isVisible());
    QVERIFY(!testsupport::named<xui::IconButton>(rig.pane, "LiveGuideButton")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(selected.size(), 2, livetest::kWaitMs);
}

void TestLivePane::emptyStateAndChannelList()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showEmptyState();
    // Page 1 of the stack holds the empty state and page 0 the channel list.
    QCOMPARE(testsupport::named<QStackedWidget>(rig.pane, "LiveListStack")->currentIndex(), 1);
    QVERIFY(!testsupport::named<QWidget>(rig.pane, "LivePlayerHost")->isVisible());
    QVERIFY(!rig.pane->searchField()->isEnabled());
    QCOMPARE(rig.pane->searchField()->placeholderText(), QStringLiteral("Search live channels"));
    QVERIFY(testsupport::named<xui::EmptyState>(rig.pane, "LiveEmptyState")->isVisible());
    testsupport::saveGrabs(&rig.window, QStringLiteral("empty"));
    // The list page is shown with the search field still disabled; the argument controls the field
    // alone, as the next calls show.
    rig.pane->showChannelList(false);
    QCOMPARE(testsupport::named<QStackedWidget>(rig.pane, "LiveListStack")->currentIndex(), 0);
    QVERIFY(testsupport::named<QWidget>(rig.pane, "LivePlayerHost")->isVisible());
    QVERIFY(!rig.pane->searchField()->isEnabled());
    rig.pane->showChannelList(true);
    QVERIFY(rig.pane->searchField()->isEnabled());
}

void TestLivePane::clearSelectionForgetsTheChannel()
{
    LivepaneRig rig(m_catalogue->db());
    rig.pane->showCategory(category(m_news));
    emit rig.list()->itemActivated(rig.item(0));
    // Puts text in the field so that its being emptied by clearBrowse() can be seen.
    rig.pane->searchField()->setText(QStringLiteral("news"));
    rig.pane->clearBrowse();
    QCOMPARE(rig.list()->count(), 0);
    QVERIFY(rig.pane->searchField()->text().isEmpty());
    // Clearing what is browsed keeps the selected channel, so changing the list does not take it
    // away from the viewer. Forgetting it takes clearSelection().
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 101);
    rig.pane->clearSelection();
    // A row without a channel has stream id 0.
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 0);
    QCOMPARE(testsupport::named<xui::Text>(rig.pane, "LiveChannelTitle")->text(), QStringLiteral("Select a channel"));
    QVERIFY(!testsupport::named<xui::Badge>(rig.pane, "LiveCatchupBadge")->isVisible());
    QVERIFY(!rig.pane->favoriteButton()->isEnabled());
    QVERIFY(!testsupport::named<xui::IconButton>(rig.pane, "LiveGuideButton")->isVisible());
    QVERIFY(!testsupport::named<QTimer>(rig.pane, "liveFlushTimer")->isActive());
}

// The rows fit a width of 308 plus a tenth of what exceeds 880, rounded down: 889 adds 0 and 1130
// adds 25, giving 333. At 1400 that would be 360 while 358 is expected, so by then the growth has
// levelled off.
void TestLivePane::leftColumnWidth_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("columnWidth");
    QTest::newRow("880") << 880 << 308;
    QTest::newRow("889") << 889 << 308;
    QTest::newRow("1130") << 1130 << 333;
    QTest::newRow("1400") << 1400 << 358;
}

void TestLivePane::leftColumnWidth()
{
    QFETCH(int, paneWidth);
    QFETCH(int, columnWidth);
    LivepaneRig rig(m_catalogue->db(), QSize(paneWidth, 700));
    QVERIFY(rig.exposed);
    // The column's width is worked out from the pane's, so the pane must have its final width
    // before the two are compared.
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->width(), paneWidth, livetest::kWaitMs);
    QCOMPARE(testsupport::named<QWidget>(rig.pane, "LiveLeftColumn")->width(), columnWidth);
}

void TestLivePane::texts()
{
    LivepaneRig rig(m_catalogue->db());
    QCOMPARE(testsupport::named<xui::Text>(rig.pane, "LiveChannelTitle")->text(), QStringLiteral("Select a channel"));
    // Channel names come from the catalogue and may contain markup, which plain text shows as it
    // is written.
    QCOMPARE(testsupport::named<xui::Text>(rig.pane, "LiveChannelTitle")->textFormat(), Qt::PlainText);
    QCOMPARE(testsupport::named<xui::IconButton>(rig.pane, "LiveGuideButton")->toolTip(),
             QStringLiteral("Program guide"));
    // No category has been shown yet, so the field gives no number of channels.
    QCOMPARE(rig.pane->searchField()->placeholderText(), QStringLiteral("Search live channels"));
    QCOMPARE(testsupport::named<xui::IconButton>(rig.pane, "LiveSleepButton")->toolTip(),
             QStringLiteral("Sleep timer"));
    rig.pane->showCategory(category(m_news));
    emit rig.list()->itemActivated(rig.item(0));
    testsupport::drainEvents();
    // The grabs show the pane as it stands in the window: on the window's background.
    const testsupport::Grabs grabs = testsupport::saveGrabs(&rig.window, QStringLiteral("news"));
    for (const QImage &grab : {grabs.light, grabs.dark}) {
        // The four corners and a point near the top middle, in both themes. An alpha below 255
        // would mean the pane was drawn without the window's background behind it.
        for (const QPoint &at : {QPoint(0, 0), QPoint(grab.width() - 1, 0), QPoint(0, grab.height() - 1),
                                 QPoint(grab.width() - 1, grab.height() - 1), QPoint(grab.width() / 2, 10)})
            QCOMPARE(qAlpha(grab.pixel(at)), 255);
    }
}

QTEST_MAIN(TestLivePane)
#include "tst_livepane.moc"
