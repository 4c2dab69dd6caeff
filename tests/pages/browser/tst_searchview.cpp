// The search pane on a real catalogue written by the catalogue's writer: the
// typing pause (driven here, never waited out), folded and phrase searches,
// the result limit and its count lines, the chips placed a few per event-loop
// pass, a new search over a placement still running, and the favourite heart.

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>

#include "panefixture.h"
#include "browserpanes.h"
#include "i18n/languagenotifier.h"
#include "pages/browser/favoritesview.h"
#include "pages/browser/resultchip.h"
#include "pages/browser/searchview.h"
#include "storage/searchcounter.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/gradientlineedit.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "support/named.h"
#include "support/waitbounds.h"

using panetest::chipNamed;
using panetest::chipNames;
using panetest::chips;
using panetest::countLine;
using panetest::emptyIconPath;
using panetest::emptyText;
using panetest::Item;
using xui::SearchView;

namespace {

constexpr const char *kSearchviewLive = "liveColumn";
constexpr const char *kSearchviewMovies = "moviesColumn";
constexpr const char *kSearchviewSeries = "seriesColumn";

QList<Item> numbered(const QString &word, int firstId, int count, int category)
{
    QList<Item> items;
    for (int i = 1; i <= count; ++i)
        items << Item{firstId + i, QStringLiteral("%1 %2").arg(word).arg(i), category, {}};
    return items;
}

QTimer *debounce(const SearchView &view)
{
    return view.findChild<QTimer *>(QStringLiteral("searchDebounceTimer"));
}

// The typing pause ends now: the timer stops and times out as it would after 700 ms.
bool firePause(SearchView &view)
{
    QTimer *timer = debounce(view);
    if (!timer || !timer->isActive())
        return false;
    timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout");
}

// Lets the placement run to its end, then delivers what it left queued.
bool placeAll(SearchView &view)
{
    QDeadlineTimer deadline(30000);
    while (view.isPlacing() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    testsupport::drainEvents();
    return !view.isPlacing();
}

bool search(SearchView &view, const QString &text)
{
    testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(text);
    return firePause(view) && placeAll(view);
}

xui::Text *elapsedLabel(const SearchView &view)
{
    return view.findChild<xui::Text *>(QStringLiteral("searchElapsedLabel"));
}

xui::Spinner *spinner(const SearchView &view)
{
    return view.findChild<xui::Spinner *>(QStringLiteral("searchSpinner"));
}

} // namespace

class TestSearchView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    panetest::Catalogue m_catalogue;

private slots:
    void initTestCase()
    {
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(m_catalogue.open(QStringLiteral("search")));
        using panetest::category;
        QVERIFY(m_catalogue.writeCategories(QStringLiteral("live"),
                                            {category(1, QStringLiteral("live"), QStringLiteral("News")),
                                             category(2, QStringLiteral("live"), QStringLiteral("Sports"))}));
        QVERIFY(m_catalogue.writeCategories(QStringLiteral("vod"),
                                            {category(10, QStringLiteral("vod"), QStringLiteral("Drama")),
                                             category(11, QStringLiteral("vod"), QStringLiteral("Animals"))}));
        QVERIFY(m_catalogue.writeCategories(QStringLiteral("series"),
                                            {category(20, QStringLiteral("series"), QStringLiteral("Crime"))}));
        QVERIFY(m_catalogue.writeLive({{101, QStringLiteral("Star News HD"), 1, {}},
                                       {102, QStringLiteral("Starlight Sports"), 2, {}},
                                       {103, QStringLiteral("Morning News"), 1, {}}}));
        QList<Item> movies{{201, QStringLiteral("Star Wars"), 10, {}},
                           {202, QStringLiteral("Crème Brûlée"), 10, {}},
                           {203, QStringLiteral("Lone Star"), 10, {}}};
        movies << numbered(QStringLiteral("Quokka"), 1000, 100, 11) << numbered(QStringLiteral("Wombat"), 2000, 99, 11)
               << numbered(QStringLiteral("Numbat"), 3000, 1, 11)
               << numbered(QStringLiteral("Platypus"), 4000, 250, 11);
        QVERIFY(m_catalogue.writeMovies(movies));
        QVERIFY(m_catalogue.writeSeries(
            {{301, QStringLiteral("Star Trek"), 20, {}}, {302, QStringLiteral("Night Shift"), 20, {}}}));
    }
    void init() { panetest::clearResultLimit(); }
    void cleanup()
    {
        QVERIFY(m_catalogue.mendFavoriteWrites());
        QVERIFY(m_catalogue.exec(QStringLiteral("DELETE FROM favorites")));
        testsupport::drainEvents();
    }
    void cleanupTestCase() { m_catalogue.close(); }

    void idleAfterConstruction()
    {
        SearchView view(m_catalogue.db());
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->placeholderText(),
                 QStringLiteral("Search across Live, Movies, Series"));
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(debounce(view)->interval(), 700);
        QVERIFY(debounce(view)->isSingleShot());
        QCOMPARE(panetest::titleOf(view, kSearchviewLive), QStringLiteral("LIVE"));
        QCOMPARE(panetest::titleOf(view, kSearchviewMovies), QStringLiteral("MOVIES"));
        QCOMPARE(panetest::titleOf(view, kSearchviewSeries), QStringLiteral("SERIES"));
        QCOMPARE(emptyText(view, kSearchviewLive), QStringLiteral("Find a channel"));
        QCOMPARE(emptyText(view, kSearchviewMovies), QStringLiteral("Find a movie"));
        QCOMPARE(emptyText(view, kSearchviewSeries), QStringLiteral("Find a series"));
        for (const char *name : panetest::kColumns) {
            QCOMPARE(countLine(view, name), QStringLiteral("0 results"));
            QCOMPARE(emptyIconPath(view, name), QStringLiteral(":/icons/search.svg"));
            QVERIFY(chips(view, name).isEmpty());
        }
        QVERIFY(spinner(view)->isHidden());
        QVERIFY(elapsedLabel(view)->isHidden());
    }

    // One search after the pause, for the text typed by then; the Enter key starts nothing.
    void typingRunsOneSearchAfterThePause()
    {
        panetest::LogCapture log("ui");
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setFocus();
        QTest::keyClicks(testsupport::named<xui::GradientLineEdit>(&view, "searchField"), QStringLiteral("st"));
        QVERIFY(debounce(view)->isActive());
        QTest::keyClick(testsupport::named<xui::GradientLineEdit>(&view, "searchField"), Qt::Key_Return);
        QTest::keyClicks(testsupport::named<xui::GradientLineEdit>(&view, "searchField"), QStringLiteral("a"));
        QVERIFY(debounce(view)->isActive());
        testsupport::drainEvents();
        QVERIFY(log.starting(QStringLiteral("search results")).isEmpty());
        QVERIFY(!view.isShowingResults());

        QVERIFY(firePause(view));
        QVERIFY(placeAll(view));
        const QStringList runs = log.starting(QStringLiteral("search results"));
        QCOMPARE(runs.size(), 1);
        QVERIFY2(
            runs.first().startsWith(QStringLiteral("search results query=\"sta\" live=2 movies=2 series=1 elapsed=")),
            qPrintable(runs.first()));
        QCOMPARE(log.starting(QStringLiteral("search query=")), QStringList{QStringLiteral("search query=\"sta\"")});
        QCOMPARE(chipNames(view, kSearchviewLive),
                 (QStringList{QStringLiteral("Star News HD"), QStringLiteral("Starlight Sports")}));
        QCOMPARE(chipNames(view, kSearchviewMovies),
                 (QStringList{QStringLiteral("Star Wars"), QStringLiteral("Lone Star")}));
        QCOMPARE(chipNames(view, kSearchviewSeries), QStringList{QStringLiteral("Star Trek")});
        QCOMPARE(countLine(view, kSearchviewLive), QStringLiteral("2 results"));
        QCOMPARE(countLine(view, kSearchviewSeries), QStringLiteral("1 result"));
        QVERIFY(spinner(view)->isHidden());
        QVERIFY(elapsedLabel(view)->isVisible());
        QVERIFY(elapsedLabel(view)->text().endsWith(QStringLiteral(" ms")));
        QVERIFY(!debounce(view)->isActive());
    }

    void searchModes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("live");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("series");
        const QStringList none;
        QTest::newRow("folded, any case")
            << QStringLiteral("STAR wars") << none << QStringList{QStringLiteral("Star Wars")} << none;
        QTest::newRow("folded, no accents typed")
            << QStringLiteral("creme brulee") << none << QStringList{QStringLiteral("Crème Brûlée")} << none;
        QTest::newRow("spaces around") << QStringLiteral("   night  ") << none << none
                                       << QStringList{QStringLiteral("Night Shift")};
        QTest::newRow("phrase with its accents")
            << QStringLiteral("\"Crème\"") << none << QStringList{QStringLiteral("Crème Brûlée")} << none;
        QTest::newRow("phrase is not folded") << QStringLiteral("\"creme\"") << none << none << none;
        QTest::newRow("typographic quotes")
            << QStringLiteral("\u201CStar W\u201D") << none << QStringList{QStringLiteral("Star Wars")} << none;
        QTest::newRow("phrase over words")
            << QStringLiteral("\"g news\"") << QStringList{QStringLiteral("Morning News")} << none << none;
    }
    void searchModes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, live);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, series);
        panetest::LogCapture log("ui");
        SearchView view(m_catalogue.db());
        QVERIFY(search(view, text));
        QCOMPARE(chipNames(view, kSearchviewLive), live);
        QCOMPARE(chipNames(view, kSearchviewMovies), movies);
        QCOMPARE(chipNames(view, kSearchviewSeries), series);
        QCOMPARE(log.starting(QStringLiteral("search query=")),
                 QStringList{QStringLiteral("search query=\"%1\"").arg(text.trimmed())});
    }

    // A column without results says so while the others show their chips.
    void aColumnWithoutResults()
    {
        SearchView view(m_catalogue.db());
        QVERIFY(search(view, QStringLiteral("quokka 1")));
        QCOMPARE(emptyText(view, kSearchviewLive), QStringLiteral("No matches"));
        QCOMPARE(emptyIconPath(view, kSearchviewLive), QStringLiteral(":/icons/search-x.svg"));
        QCOMPARE(emptyText(view, kSearchviewSeries), QStringLiteral("No matches"));
        QCOMPARE(countLine(view, kSearchviewLive), QStringLiteral("0 results"));
        QCOMPARE(emptyText(view, kSearchviewMovies), QString());
        QCOMPARE(chips(view, kSearchviewMovies).size(), 12); // 1, 10 to 19 and 100
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("12 results"));
    }

    void nothingFound()
    {
        SearchView view(m_catalogue.db());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("zzzz"));
        QVERIFY(firePause(view));
        // Nothing to place: the spinner stops and the time shows without another pass.
        QVERIFY(!view.isPlacing());
        QVERIFY(spinner(view)->isHidden());
        QVERIFY(!spinner(view)->isRunning());
        QVERIFY(!elapsedLabel(view)->isHidden());
        QVERIFY(elapsedLabel(view)->text().endsWith(QStringLiteral(" ms")));
        for (const char *name : panetest::kColumns)
            QCOMPARE(emptyText(view, name), QStringLiteral("No matches"));
    }

    // Back under two characters the results go at once, without the pause.
    void deletingBelowTwoCharactersClearsAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << QStringLiteral("s");
        QTest::newRow("spaces only") << QStringLiteral("   ");
        QTest::newRow("one character among spaces") << QStringLiteral("  s ");
        QTest::newRow("nothing") << QString();
    }
    void deletingBelowTwoCharactersClearsAtOnce()
    {
        QFETCH(QString, text);
        SearchView view(m_catalogue.db());
        QVERIFY(search(view, QStringLiteral("star")));
        QVERIFY(!chips(view, kSearchviewMovies).isEmpty());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(text);
        QVERIFY(!debounce(view)->isActive());
        QVERIFY(!view.isShowingResults());
        for (const char *name : panetest::kColumns) {
            QVERIFY(chips(view, name).isEmpty());
            QCOMPARE(countLine(view, name), QStringLiteral("0 results"));
            QCOMPARE(emptyIconPath(view, name), QStringLiteral(":/icons/search.svg"));
        }
        QCOMPARE(emptyText(view, kSearchviewMovies), QStringLiteral("Find a movie"));
        QVERIFY(elapsedLabel(view)->isHidden());
        QVERIFY(spinner(view)->isHidden());
    }

    void resultLimitAndCountLines_data()
    {
        QTest::addColumn<QVariant>("limit"); // invalid: the setting is not stored
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chips");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("more"); // the line after the chips, empty when none
        QTest::newRow("default limit reached")
            << QVariant() << QStringLiteral("quokka") << 100 << QStringLiteral("First 100 of many") << QString();
        QTest::newRow("limit reached") << QVariant(100) << QStringLiteral("quokka") << 100
                                       << QStringLiteral("First 100 of many") << QString();
        QTest::newRow("one below the limit")
            << QVariant(100) << QStringLiteral("wombat") << 99 << QStringLiteral("99 results") << QString();
        QTest::newRow("one result") << QVariant(100) << QStringLiteral("numbat") << 1 << QStringLiteral("1 result")
                                    << QString();
        QTest::newRow("small limit") << QVariant(50) << QStringLiteral("quokka") << 50
                                     << QStringLiteral("First 50 of many") << QString();
        QTest::newRow("unlimited, under the chip bound")
            << QVariant(0) << QStringLiteral("quokka") << 100 << QStringLiteral("100 results") << QString();
        QTest::newRow("unlimited, over the chip bound")
            << QVariant(0) << QStringLiteral("platypus") << SearchView::kMaxChipsPerColumn
            << QStringLiteral("250 results") << QStringLiteral("50 more not shown. Keep typing to narrow the search.");
        QTest::newRow("negative is unlimited")
            << QVariant(-5) << QStringLiteral("platypus") << SearchView::kMaxChipsPerColumn
            << QStringLiteral("250 results") << QStringLiteral("50 more not shown. Keep typing to narrow the search.");
        QTest::newRow("limit above the chip bound, not reached")
            << QVariant(300) << QStringLiteral("platypus") << SearchView::kMaxChipsPerColumn
            << QStringLiteral("250 results") << QStringLiteral("50 more not shown. Keep typing to narrow the search.");
        QTest::newRow("limit above the chip bound, reached")
            << QVariant(220) << QStringLiteral("platypus") << SearchView::kMaxChipsPerColumn
            << QStringLiteral("First 220 of many")
            << QStringLiteral("20 more not shown. Keep typing to narrow the search.");
    }
    void resultLimitAndCountLines()
    {
        QFETCH(QVariant, limit);
        QFETCH(QString, text);
        QFETCH(int, chips);
        QFETCH(QString, countLine);
        QFETCH(QString, more);
        if (limit.isValid())
            panetest::setResultLimit(limit.toInt());
        SearchView view(m_catalogue.db());
        QVERIFY(search(view, text));
        const QList<QWidget *> items = panetest::listItems(view, kSearchviewMovies);
        QCOMPARE(panetest::chips(view, kSearchviewMovies).size(), chips);
        QCOMPARE(panetest::countLine(view, kSearchviewMovies), countLine);
        auto *moreLine = qobject_cast<xui::Text *>(items.last());
        if (more.isEmpty()) {
            QVERIFY(!moreLine);
        } else {
            QVERIFY(moreLine);
            QCOMPARE(moreLine->text(), more);
            QCOMPARE(items.size(), chips + 1);
        }
        // The chips come in catalogue order.
        QCOMPARE(panetest::chips(view, kSearchviewMovies).first()->name(),
                 text.at(0).toUpper() + text.mid(1) + QStringLiteral(" 1"));
    }

    // A new search while the chips of the previous one are still being placed:
    // the batch already posted does nothing and only the new results appear.
    void aNewSearchWhileChipsArePlaced()
    {
        panetest::setResultLimit(0);
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("a")); // idle first
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("platypus"));
        QVERIFY(firePause(view));
        QVERIFY(view.isPlacing());
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("250 results")); // final counts before the chips
        QVERIFY(spinner(view)->isVisible());
        QVERIFY(spinner(view)->isRunning());
        QScrollArea *movies = panetest::listOf(view, kSearchviewMovies);
        QVERIFY(!movies->updatesEnabled());
        QDeadlineTimer deadline(10000);
        while (chips(view, kSearchviewMovies).isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(); // a batch, far from all
        const int placed = int(chips(view, kSearchviewMovies).size());
        QVERIFY(placed > 0);
        QVERIFY(placed < SearchView::kMaxChipsPerColumn);
        QList<QPointer<xui::ResultChip>> earlier;
        for (xui::ResultChip *chip : chips(view, kSearchviewMovies))
            earlier << chip;

        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("star"));
        QVERIFY(firePause(view));
        for (const QPointer<xui::ResultChip> &chip : earlier)
            QVERIFY(!chip || chip->isHidden());
        QVERIFY(placeAll(view));
        // An earlier chip is gone or shows a row of the new results.
        for (const QPointer<xui::ResultChip> &chip : earlier)
            QVERIFY(chip.isNull() || chips(view, kSearchviewMovies).contains(chip.data()));
        QCOMPARE(chipNames(view, kSearchviewMovies),
                 (QStringList{QStringLiteral("Star Wars"), QStringLiteral("Lone Star")}));
        QCOMPARE(chipNames(view, kSearchviewLive),
                 (QStringList{QStringLiteral("Star News HD"), QStringLiteral("Starlight Sports")}));
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("2 results"));
        QVERIFY(panetest::listItems(view, kSearchviewMovies).size() == 2); // no line of the earlier run
        for (const char *name : panetest::kColumns)
            QVERIFY(panetest::listOf(view, name)->updatesEnabled());
        QVERIFY(spinner(view)->isHidden());
    }

    // "Unlimited" counts every match of a common text on the counter's thread:
    // the results wait for their count, and the count of an earlier keystroke,
    // whenever it comes, changes nothing.
    void aCountOfEveryMatchIsMadeAside()
    {
        panetest::setResultLimit(0);
        // Names an earlier view read ahead would answer without a count: a
        // write makes them stale, and a view that is not shown reads none.
        QVERIFY(m_catalogue.db()->setMeta(QStringLiteral("search-test"), QStringLiteral("stale")));
        SearchView view(m_catalogue.db());
        QVERIFY(!view.hasNamesReadAhead());
        auto *counter = view.findChild<storage::SearchCounter *>();
        QVERIFY(counter);
        QSignalSpy counted(counter, &storage::SearchCounter::counted);
        // Two letters: no index answers them, the rows stop at the chips.
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("at"));
        QVERIFY(firePause(view));
        QVERIFY(view.isCounting());
        QVERIFY(view.isPlacing());
        QVERIFY(placeAll(view));
        QVERIFY(!view.isCounting());
        QCOMPARE(counted.size(), 1);
        QCOMPARE(view.movieCount(), 99 + 1 + 250); // wombats, the numbat, platypuses
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("350 results"));
        QCOMPARE(chips(view, kSearchviewMovies).size(), SearchView::kMaxChipsPerColumn);

        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("ta"));
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("at"));
        QVERIFY(firePause(view));
        QVERIFY(view.isCounting());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("numbat"));
        QVERIFY(firePause(view));
        QVERIFY(!view.isCounting());
        QVERIFY(placeAll(view));
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 2, testsupport::workWaitMs());
        testsupport::drainEvents();
        QCOMPARE(view.movieCount(), 1);
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("1 result"));
        QCOMPARE(chipNames(view, kSearchviewMovies), QStringList{QStringLiteral("Numbat 1")});
        QVERIFY(!view.isPlacing());
    }

    // A view on screen reads the folded names ahead, and a common text is then
    // answered and counted from them at once, with the same rows and counts.
    void namesReadAheadWhileShown()
    {
        panetest::setResultLimit(0);
        QVERIFY(m_catalogue.db()->setMeta(QStringLiteral("search-test"), QStringLiteral("shown")));
        SearchView view(m_catalogue.db());
        view.resize(1200, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(view.hasNamesReadAhead(), testsupport::workWaitMs());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("at"));
        QVERIFY(firePause(view));
        QVERIFY(!view.isCounting());
        QVERIFY(placeAll(view));
        QCOMPARE(view.movieCount(), 99 + 1 + 250);
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("350 results"));
        QCOMPARE(chips(view, kSearchviewMovies).size(), SearchView::kMaxChipsPerColumn);
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("numbat"));
        QVERIFY(firePause(view));
        QVERIFY(placeAll(view));
        QCOMPARE(chipNames(view, kSearchviewMovies), QStringList{QStringLiteral("Numbat 1")});

        // A write makes them stale; the next search reads them again.
        QVERIFY(m_catalogue.db()->setMeta(QStringLiteral("search-test"), QStringLiteral("written")));
        QVERIFY(!view.hasNamesReadAhead());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("wombat"));
        QVERIFY(firePause(view));
        QVERIFY(placeAll(view));
        QCOMPARE(view.movieCount(), 99);
        QTRY_VERIFY_WITH_TIMEOUT(view.hasNamesReadAhead(), testsupport::workWaitMs());
    }

    // Going idle in the middle of a placement ends it too.
    void idleDuringPlacement()
    {
        panetest::setResultLimit(0);
        SearchView view(m_catalogue.db());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("platypus"));
        QVERIFY(firePause(view));
        QVERIFY(view.isPlacing());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("p"));
        QVERIFY(!view.isPlacing());
        testsupport::drainEvents();
        QVERIFY(chips(view, kSearchviewMovies).isEmpty());
        QVERIFY(panetest::listOf(view, kSearchviewMovies)->updatesEnabled());
        QCOMPARE(emptyText(view, kSearchviewMovies), QStringLiteral("Find a movie"));
    }

    // However a placement ends (run out, overtaken by a new search, or cut
    // short by going idle), the lists lay their chips out one under another,
    // within the list's scrolling content, and go on laying out what follows.
    void placedChipsAreLaidOut_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<int>("movieChips");
        QTest::newRow("run to its end") << QString() << SearchView::kMaxChipsPerColumn;
        QTest::newRow("overtaken by a new search") << QStringLiteral("star") << 2;
        QTest::newRow("cut short by going idle") << QStringLiteral("p") << 0;
    }

    void placedChipsAreLaidOut()
    {
        QFETCH(QString, interruption);
        QFETCH(int, movieChips);
        panetest::setResultLimit(0);
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("platypus"));
        QVERIFY(firePause(view));
        if (!interruption.isEmpty()) {
            QDeadlineTimer deadline(10000);
            while (chips(view, kSearchviewMovies).isEmpty() && !deadline.hasExpired())
                QCoreApplication::processEvents();
            QVERIFY(view.isPlacing());
            testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(interruption);
            if (interruption.size() >= SearchView::kMinimumQueryLength)
                QVERIFY(firePause(view));
        }
        QVERIFY(placeAll(view));
        QCOMPARE(chips(view, kSearchviewMovies).size(), movieChips);
        for (const char *name : panetest::kColumns) {
            QScrollArea *area = panetest::listOf(view, name);
            QVERIFY(area->widget()->layout()->isEnabled());
            int bottom = -1;
            for (xui::ResultChip *chip : chips(view, name)) {
                QVERIFY2(chip->y() > bottom, name);
                QVERIFY(chip->isVisible());
                QVERIFY(chip->width() > 0);
                QVERIFY(chip->geometry().right() < area->widget()->width());
                bottom = chip->geometry().bottom();
            }
            QVERIFY(bottom < area->widget()->height());
        }
    }

    // Chips fill the three columns side by side, three per pass of the event loop.
    void chipsArePlacedInterleavedBatches()
    {
        SearchView view(m_catalogue.db());
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("star"));
        QVERIFY(firePause(view));
        QCOMPARE(chips(view, kSearchviewLive).size() + chips(view, kSearchviewMovies).size()
                     + chips(view, kSearchviewSeries).size(),
                 0);
        // Event-loop passes until the first batch is in: it takes the first row of each column.
        QDeadlineTimer deadline(10000);
        while (chips(view, kSearchviewLive).isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        QCOMPARE(chipNames(view, kSearchviewLive), QStringList{QStringLiteral("Star News HD")});
        QCOMPARE(chipNames(view, kSearchviewMovies), QStringList{QStringLiteral("Star Wars")});
        QCOMPARE(chipNames(view, kSearchviewSeries), QStringList{QStringLiteral("Star Trek")});
        QVERIFY(view.isPlacing());
        QVERIFY(placeAll(view));
        QCOMPARE(chips(view, kSearchviewLive).size() + chips(view, kSearchviewMovies).size()
                     + chips(view, kSearchviewSeries).size(),
                 5);
    }

    void activatingAChipHandsItsRowOut()
    {
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        QSignalSpy selected(&view, &SearchView::contentSelected);
        xui::ResultChip *chip = chipNamed(view, kSearchviewSeries, QStringLiteral("Star Trek"));
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(selected.count(), 1);
        const auto row = selected.first().first().value<storage::ContentRow>();
        QCOMPARE(row.type, QStringLiteral("series"));
        QCOMPARE(row.xtreamId, 301);
        QCOMPARE(row.seriesId, 301);
        QCOMPARE(row.name, QStringLiteral("Star Trek"));
        QCOMPARE(row.categoryName, QStringLiteral("Crime"));
        QCOMPARE(chip->secondaryText(), QStringLiteral("Crime"));
    }

    // The chips of the last results show the next results' rows: each says
    // what its own row is, hands that row out and stores it with its heart.
    void aNewSearchShowsItsRowsInTheLastChips()
    {
        storage::ContentRow saved;
        saved.type = QStringLiteral("movie");
        saved.xtreamId = 203;
        saved.name = QStringLiteral("Lone Star");
        QVERIFY(m_catalogue.db()->addFavorite(saved));
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        QList<QPointer<xui::ResultChip>> earlier;
        for (xui::ResultChip *chip : chips(view, kSearchviewMovies))
            earlier << chip;
        QVERIFY(chipNamed(view, kSearchviewMovies, QStringLiteral("Lone Star"))->isFavorite());

        QVERIFY(search(view, QStringLiteral("numbat")));
        QCOMPARE(chipNames(view, kSearchviewMovies), QStringList{QStringLiteral("Numbat 1")});
        xui::ResultChip *numbat = chips(view, kSearchviewMovies).constFirst();
        QVERIFY(earlier.contains(numbat)); // the same widget, another row
        QVERIFY(!numbat->isFavorite());
        QVERIFY(numbat->isVisible());
        QSignalSpy selected(&view, &SearchView::contentSelected);
        QTest::mouseClick(numbat, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().value<storage::ContentRow>().name, QStringLiteral("Numbat 1"));
        QTest::mouseClick(numbat, Qt::LeftButton, {}, numbat->actionRect().center());
        QVERIFY(numbat->isFavorite());
        const QList<storage::ContentRow> favorites = m_catalogue.db()->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(favorites.size(), 2);
        QVERIFY(m_catalogue.db()->isFavorite(QStringLiteral("movie"), 203)); // Lone Star's heart untouched

        // Back to the first text: the heart of each chip is its own row's again.
        QVERIFY(search(view, QStringLiteral("star")));
        QVERIFY(chipNamed(view, kSearchviewMovies, QStringLiteral("Lone Star"))->isFavorite());
        QVERIFY(!chipNamed(view, kSearchviewMovies, QStringLiteral("Star Wars"))->isFavorite());
        for (const QPointer<xui::ResultChip> &chip : earlier)
            QVERIFY(chip.isNull() || chips(view, kSearchviewMovies).contains(chip.data()));
    }

    // The heart shows the stored favourites and flips with each stored change.
    void theHeartAddsAndRemovesFavorites()
    {
        storage::ContentRow saved;
        saved.type = QStringLiteral("movie");
        saved.xtreamId = 203;
        saved.name = QStringLiteral("Lone Star");
        QVERIFY(m_catalogue.db()->addFavorite(saved));
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        xui::ResultChip *lone = chipNamed(view, kSearchviewMovies, QStringLiteral("Lone Star"));
        xui::ResultChip *wars = chipNamed(view, kSearchviewMovies, QStringLiteral("Star Wars"));
        QVERIFY(lone && wars);
        QVERIFY(lone->isFavorite());
        QVERIFY(!wars->isFavorite());

        QSignalSpy selected(&view, &SearchView::contentSelected);
        QTest::mouseClick(lone, Qt::LeftButton, {}, lone->actionRect().center());
        QVERIFY(!lone->isFavorite());
        QVERIFY(!m_catalogue.db()->isFavorite(QStringLiteral("movie"), 203));
        QTest::mouseClick(lone, Qt::LeftButton, {}, lone->actionRect().center());
        QVERIFY(lone->isFavorite());
        QVERIFY(m_catalogue.db()->isFavorite(QStringLiteral("movie"), 203));

        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QVERIFY(wars->isFavorite());
        const QList<storage::ContentRow> movies = m_catalogue.db()->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(movies.size(), 2);
        // Stored with the chip's row (both were added within the same second:
        // their order is not the point here).
        const auto stored = std::find_if(movies.cbegin(), movies.cend(),
                                         [](const storage::ContentRow &row) { return row.xtreamId == 201; });
        QVERIFY(stored != movies.cend());
        QCOMPARE(stored->name, QStringLiteral("Star Wars"));
        QCOMPARE(stored->categoryName, QStringLiteral("Drama"));
        QCOMPARE(selected.count(), 0); // the heart does not open the item
    }

    // What the heart stores is what the Favorites tab lists at its next reload.
    void theFavoritesTabFollowsTheHeart()
    {
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        xui::FavoritesView favorites(m_catalogue.db());
        QVERIFY(search(view, QStringLiteral("star")));
        xui::ResultChip *wars = chipNamed(view, kSearchviewMovies, QStringLiteral("Star Wars"));
        xui::ResultChip *news = chipNamed(view, kSearchviewLive, QStringLiteral("Star News HD"));
        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QTest::mouseClick(news, Qt::LeftButton, {}, news->actionRect().center());
        favorites.reload();
        QCOMPARE(chipNames(favorites, kSearchviewMovies), QStringList{QStringLiteral("Star Wars")});
        QCOMPARE(chipNames(favorites, kSearchviewLive), QStringList{QStringLiteral("Star News HD")});
        QCOMPARE(chipNamed(favorites, kSearchviewMovies, QStringLiteral("Star Wars"))->secondaryText(),
                 QStringLiteral("Drama"));

        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QTest::mouseClick(news, Qt::LeftButton, {}, news->actionRect().center());
        favorites.reload();
        testsupport::drainEvents();
        QVERIFY(chips(favorites, kSearchviewMovies).isEmpty());
        QVERIFY(chips(favorites, kSearchviewLive).isEmpty());
        QCOMPARE(favorites.findChild<QStackedWidget *>(QStringLiteral("favoritesStack"))->currentIndex(),
                 0); // "No favorites yet"
    }

    // A failed write leaves the heart as it was and tells the person.
    void aFailedFavoriteWriteKeepsTheHeart()
    {
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        QVERIFY(m_catalogue.breakFavoriteWrites());
        xui::ResultChip *wars = chipNamed(view, kSearchviewMovies, QStringLiteral("Star Wars"));
        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QVERIFY(!wars->isFavorite());
        QVERIFY(!m_catalogue.db()->isFavorite(QStringLiteral("movie"), 201));
        const QList<xui::Toast *> toasts = stage.findChildren<xui::Toast *>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->kind(), xui::Toast::Error);
        QCOMPARE(toasts.first()->text(), QStringLiteral("Could not add \"Star Wars\" to your favorites."));
        QCOMPARE(toasts.first()->findChild<QTimer *>()->interval(), 3000);

        QVERIFY(m_catalogue.mendFavoriteWrites());
        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QVERIFY(wars->isFavorite());
        QVERIFY(m_catalogue.breakFavoriteWrites());
        QTest::mouseClick(wars, Qt::LeftButton, {}, wars->actionRect().center());
        QVERIFY(wars->isFavorite());
        QVERIFY(m_catalogue.db()->isFavorite(QStringLiteral("movie"), 201));
        QCOMPARE(stage.findChildren<xui::Toast *>().last()->text(),
                 QStringLiteral("Could not remove \"Star Wars\" from your favorites."));
    }

    void withoutADatabase()
    {
        SearchView view(nullptr);
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("star"));
        QVERIFY(firePause(view));
        QVERIFY(spinner(view)->isHidden());
        QVERIFY(!view.isShowingResults());
        QCOMPARE(emptyText(view, kSearchviewMovies), QStringLiteral("Find a movie"));
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("s"));
        QCOMPARE(emptyText(view, kSearchviewMovies), QStringLiteral("Find a movie"));
    }

    // A press anywhere outside the focused field takes its focus; one inside keeps it.
    void aClickOutsideTheFieldTakesItsFocus()
    {
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QTest::mouseClick(testsupport::named<xui::GradientLineEdit>(&view, "searchField"), Qt::LeftButton, {},
                          QPoint(40, testsupport::named<xui::GradientLineEdit>(&view, "searchField")->height() / 2));
        QVERIFY(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->hasFocus());
        QTest::mouseClick(testsupport::named<xui::GradientLineEdit>(&view, "searchField"), Qt::LeftButton, {},
                          QPoint(60, 5));
        QVERIFY(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->hasFocus());
        QTest::mouseClick(panetest::column(view, kSearchviewMovies), Qt::LeftButton, {}, QPoint(10, 200));
        QVERIFY(!testsupport::named<xui::GradientLineEdit>(&view, "searchField")->hasFocus());

        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setFocus();
        QVERIFY(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->hasFocus());
        view.clearFieldFocus();
        QVERIFY(!testsupport::named<xui::GradientLineEdit>(&view, "searchField")->hasFocus());
    }

    void overlaysSitInsideTheField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("narrow") << 360 << 40;
        QTest::newRow("wide and tall") << 520 << 64;
    }
    void overlaysSitInsideTheField()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->resize(width, height);
        xui::Text *elapsed = elapsedLabel(view);
        QCOMPARE(elapsed->geometry().right() + 1, width - 28);
        QCOMPARE(elapsed->geometry().bottom() + 1, height - 6);
        xui::Spinner *busy = spinner(view);
        QCOMPARE(busy->size(), QSize(18, 18));
        QCOMPARE(busy->geometry().right() + 1, width - 28);
        QCOMPARE(busy->y(), (height - 18) / 2);
    }

    // A language switch sets the texts again from the stored counts, without a search.
    void aLanguageSwitchKeepsTheResults()
    {
        SearchView view(m_catalogue.db());
        panetest::setResultLimit(0);
        QVERIFY(search(view, QStringLiteral("platypus")));
        QList<QPointer<xui::ResultChip>> before;
        for (xui::ResultChip *chip : chips(view, kSearchviewMovies))
            before << chip;
        panetest::LogCapture log("ui");
        panetest::MarkingTranslator translator("xui::SearchView");
        QCoreApplication::installTranslator(&translator);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(log.starting(QStringLiteral("search")).isEmpty());
        QCOMPARE(countLine(view, kSearchviewMovies), QStringLiteral("[250 results]"));
        QCOMPARE(emptyText(view, kSearchviewLive), QStringLiteral("[No matches]"));
        QCOMPARE(panetest::titleOf(view, kSearchviewLive), QStringLiteral("[LIVE]"));
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(&view, "searchField")->placeholderText(),
                 QStringLiteral("[Search across Live, Movies, Series]"));
        QCOMPARE(qobject_cast<xui::Text *>(panetest::listItems(view, kSearchviewMovies).last())->text(),
                 QStringLiteral("[50 more not shown. Keep typing to narrow the search.]"));
        const QList<xui::ResultChip *> after = chips(view, kSearchviewMovies);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i), before.at(i).data());
    }

    void grabs()
    {
        storage::ContentRow saved;
        saved.type = QStringLiteral("live");
        saved.xtreamId = 101;
        saved.name = QStringLiteral("Star News HD");
        QVERIFY(m_catalogue.db()->addFavorite(saved));
        SearchView idle(m_catalogue.db());
        panetest::Stage idleStage(&idle);
        idleStage.show();
        testsupport::saveGrabs(&idleStage, QStringLiteral("search-idle"));

        SearchView view(m_catalogue.db());
        panetest::Stage stage(&view);
        stage.show();
        QVERIFY(search(view, QStringLiteral("star")));
        if (xui::ResultChip *chip = chipNamed(view, kSearchviewMovies, QStringLiteral("Star Wars")))
            QTest::mouseMove(chip, QPoint(40, 20));
        testsupport::saveGrabs(&stage, QStringLiteral("search-results"));

        panetest::setResultLimit(0);
        testsupport::named<xui::GradientLineEdit>(&view, "searchField")->setText(QStringLiteral("platypus"));
        QVERIFY(firePause(view));
        QVERIFY(placeAll(view));
        QScrollArea *movies = panetest::listOf(view, kSearchviewMovies);
        movies->verticalScrollBar()->setValue(movies->verticalScrollBar()->maximum());
        testsupport::saveGrabs(&stage, QStringLiteral("search-unlimited-end"));
    }
};

QTEST_MAIN(TestSearchView)
#include "tst_searchview.moc"
