/*
 * Runs a real GridPane against a database of movies and a local poster server, and checks the
 * model, the sorting proxy, the page stack and the painted pixels. initTestCase() fills the
 * database once; each test then builds its own pane with shownPane(), while database and server
 * stay shared. Rows go from the database into the ContentModel in batches and through the proxy to
 * the grid view, and a search inside a category works on a full read of it instead. A test that
 * changes the shared movies has to undo that before it ends, because later tests count on 150 of
 * them.
 */
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>

#include "browserfixture.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/posterdelegate.h"
#include "pages/browser/postergridview.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/emptystate.h"
#include "xui/gradientlineedit.h"
#include "xui/inlinepopupmenu.h"
#include "xui/menuitembutton.h"
#include "xui/spinner.h"
#include "xui/text.h"

using storage::ContentRow;
using xui::CategoryBrowserView;
using xui::ContentModel;
using xui::GridPane;

namespace {

// Reads through the proxy, so the names come sorted and filtered as the grid shows them, and cover
// only the rows fetched so far.
QStringList shownNames(const GridPane &pane)
{
    QStringList names;
    const QAbstractItemModel *proxy = pane.proxy();
    for (int i = 0; i < proxy->rowCount(); ++i)
        names << proxy->index(i, 0).data(ContentModel::NameRole).toString();
    return names;
}

// Reads the source model below the proxy, so the ids keep the order in which they were loaded.
// That lets a test compare the paging with the database's order, apart from the proxy's own
// sorting.
QList<int> loadedIds(const GridPane &pane)
{
    QList<int> ids;
    for (int i = 0; i < pane.model()->rowCount(); ++i)
        ids << pane.model()->rowAt(i).xtreamId;
    return ids;
}

} // namespace

// The Movies and Series page: paging, searching, sorting, loading page,
// favourite marks and activation, on a catalogue in a temporary folder.
class TestGridPane : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    browsertest::PosterServer m_posters;
    // Members are destroyed in reverse order of declaration, so the database object goes before
    // the poster server and the environment.
    storage::PlaylistDb m_db;
    browsertest::XtreamCatalogue m_catalogue;
    int m_big = 0; // 150 movies with posters, "Film 001" … "Film 150"

    // Delivers the posted events before returning, so that a test starts from a shown pane of 1000
    // x 700 rather than one with show and layout events still queued. The pane works on a pointer
    // to m_db, which outlives it because the caller's unique_ptr ends with the test function.
    std::unique_ptr<GridPane> shownPane(CategoryBrowserView::Type type = CategoryBrowserView::Movies)
    {
        auto pane = std::make_unique<GridPane>(&m_db, type);
        pane->resize(1000, 700);
        pane->show();
        QCoreApplication::sendPostedEvents();
        return pane;
    }

    // The category comes first because setRows() with an empty list makes the pane read the
    // current category itself. For m_big the model then holds 40 of 150 rows although none were
    // passed in.
    void load(GridPane &pane, int categoryId)
    {
        pane.setCategory(categoryId);
        pane.setRows({});
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Checks follow directly after clicks and page changes, so no animation may still be
        // running then.
        xui::setAnimationsInstant(true);
        QVERIFY(m_posters.start());
        QVERIFY(m_db.open(1, QStringLiteral("grid")));
        QVERIFY(m_catalogue.fill(m_db));
        m_big = fixture::addCategory(m_db, QStringLiteral("vod"), 50, QStringLiteral("Big"));
        QList<storage::VodStreamRow> movies;
        for (int i = 1; i <= 150; ++i) {
            // 37 and 150 share no factor, so (i * 37) % 150 is different for each of the 150
            // movies: i = 77 gives 10149 and i = 4 gives 10148. The ratings do repeat, 15 movies
            // for each value from 0 to 9. The padded number makes the order by name equal the
            // order by number.
            storage::VodStreamRow movie =
                fixture::movie(1000 + i, 1000 + i, QStringLiteral("Film %1").arg(i, 3, 10, QLatin1Char('0')), {50},
                               10'000 + (i * 37) % 150, (i % 10) / 1.0);
            // The remainder by three decides what happens to the poster: Film 003 points to a
            // missing path, Film 004 to a picture the server has, Film 005 to bytes that are no
            // picture. Only the second group is registered with the server.
            const QString path = i % 3 == 0   ? QStringLiteral("/missing/%1.png").arg(i)
                                 : i % 3 == 1 ? QStringLiteral("/p/film%1.png").arg(i)
                                              : QStringLiteral("/junk/%1.png").arg(i);
            if (i % 3 == 1)
                m_posters.poster(QStringLiteral("film%1").arg(i), QColor::fromHsv((i * 29) % 360, 160, 200));
            movie.stream_icon = m_posters.url(path);
            movies << movie;
        }
        QVERIFY(m_db.upsertVodStreams(movies));
    }
    void cleanupTestCase() { m_posters.stop(); }
    // searchOverAllCategories() leaves locked categories in the shared database's filter. Without
    // this reset the tests after it would miss those rows.
    void init() { m_db.setCategoryFilter(storage::PlaylistDb::CategoryFilter()); }

    void construction()
    {
        const auto pane = shownPane(CategoryBrowserView::Series);
        QCOMPARE(pane->sortIndex(), 4);
        QCOMPARE(pane->sortButton()->text(), QStringLiteral(" Recently added"));
        QCOMPARE(pane->sortButton()->property("sortValue").toInt(), 4);
        // The stack's pages are 0 for loading, 1 for the grid and 2 for the empty state. A new
        // pane stands on the grid until it is told otherwise.
        QCOMPARE(pane->stack()->currentIndex(), 1);
        QCOMPARE(pane->proxy()->sortRole(), int(ContentModel::AddedRole));
        QCOMPARE(pane->proxy()->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(pane->searchEdit()->placeholderText(), QStringLiteral("Search in series"));
        QCOMPARE(pane->title(), QStringLiteral("Series"));
        QCOMPARE(pane->emptyState()->titleLabel()->text(), QStringLiteral("No series"));
        pane->showEmptyState();
        QCOMPARE(pane->stack()->currentIndex(), 2);
        testsupport::saveGrabs(pane.get(), QStringLiteral("series-empty"));
    }

    // Without a search the pane pages through the category in the database's
    // order of the chosen sort, as the person scrolls.
    void pagesThroughACategory()
    {
        const auto pane = shownPane();
        load(*pane, m_big);
        // total() is the size of the whole category, rowCount() only what has been fetched so far.
        QCOMPARE(pane->model()->total(), 150);
        QCOMPARE(pane->model()->rowCount(), 40);
        QCOMPARE(pane->searchEdit()->placeholderText(), QStringLiteral("Search in 150 movies"));
        QList<int> expected;
        for (const ContentRow &row : m_db.contentFor(m_big, QStringLiteral("movie"), 1, 0, -1))
            expected << row.xtreamId;
        QCOMPARE(loadedIds(*pane), expected.mid(0, 40));
        // The guard ends the loop after ten fetches, so a model that keeps reporting more rows
        // fails the comparison below instead of hanging the test.
        int guard = 0;
        while (pane->model()->canFetchMore(QModelIndex()) && guard++ < 10)
            pane->proxy()->fetchMore(QModelIndex());
        QCOMPARE(loadedIds(*pane), expected);
        // The proxy shows them newest first, as the database ordered them.
        const QAbstractItemModel *proxy = pane->proxy();
        for (int i = 1; i < proxy->rowCount(); ++i) {
            QVERIFY(proxy->index(i - 1, 0).data(ContentModel::AddedRole).toLongLong()
                    >= proxy->index(i, 0).data(ContentModel::AddedRole).toLongLong());
        }
        // Fetching further rows must not move the person's scroll position.
        QCOMPARE(pane->gridView()->verticalScrollBar()->value(), 0);
        testsupport::drainEvents();
        // Posters come from the server; 404s and bytes that are no picture keep the placeholder.
        QString shown;
        // Only paths under /p/ lead to a real picture, so the wait below needs one of those.
        // Waiting for any other URL would run into the time limit.
        for (int i = 0; i < 10 && shown.isEmpty(); ++i) {
            const QString url = proxy->index(i, 0).data(ContentModel::ImageRole).toString();
            if (url.contains(QLatin1String("/p/")))
                shown = url;
        }
        QVERIFY(!shown.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()->cachedImage(shown, imagecache::Kind::Poster).isNull(),
            testsupport::workWaitMs());
        testsupport::saveGrabs(pane.get(), QStringLiteral("movies-grid"));
    }

    // What the window shows of the grid, before and after a scroll by one line
    // of posters, is what a fresh paint of the same position shows.
    void scrolledGridShowsItsNewPosition()
    {
        const auto pane = shownPane();
        load(*pane, m_big);
        xui::PosterGridView *view = pane->gridView();
        QWidget *viewport = view->viewport();
        const xui::PosterDelegate *delegate = pane->delegate();
        // Every poster in view has come (or failed) and is scaled for its card.
        const auto settled = [&] {
            // A pending request may still change a card, so nothing is compared until all have
            // been answered.
            if (delegate->inFlightCount() > 0)
                return false;
            const QAbstractItemModel *proxy = pane->proxy();
            for (int i = 0; i < proxy->rowCount(); ++i) {
                const QModelIndex index = proxy->index(i, 0);
                const QString url = index.data(ContentModel::ImageRole).toString();
                // Missing and junk posters never get a scaled pixmap, so only served ones are
                // waited for. Cards outside the viewport are skipped too, since they need not have
                // been painted.
                if (view->visualRect(index).intersects(viewport->rect()) && url.contains(QLatin1String("/p/"))
                    && !delegate->hasPoster(url))
                    return false;
            }
            return true;
        };
        QVERIFY(QTest::qWaitFor(settled, testsupport::workWaitMs()));
        // The last poster's repaint may still be queued when the predicate turns true; draining
        // the events brings it to the window before the two pictures are compared.
        testsupport::drainEvents();
        QCOMPARE(testsupport::shownOnScreen(*viewport), testsupport::paintedAfresh(*viewport));

        // One grid row further down, new cards come into view and ask for their posters, so the
        // whole wait is needed a second time.
        view->verticalScrollBar()->setValue(view->gridSize().height());
        testsupport::drainEvents();
        QVERIFY(QTest::qWaitFor(settled, testsupport::workWaitMs()));
        testsupport::drainEvents();
        QCOMPARE(testsupport::shownOnScreen(*viewport), testsupport::paintedAfresh(*viewport));
        testsupport::saveGrabs(pane.get(), QStringLiteral("movies-grid-scrolled"));
    }

    void searchInsideOneCategory_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("lower case") << QStringLiteral("casa") << QStringList{QStringLiteral("Casablanca")};
        QTest::newRow("upper case") << QStringLiteral("ALIEN") << QStringList{QStringLiteral("Alien")};
        // The spaces around the word must not count for the match, yet the field keeps them as
        // typed.
        QTest::newRow("padded") << QStringLiteral("  alien ") << QStringList{QStringLiteral("Alien")};
        QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList{};
    }
    void searchInsideOneCategory()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const auto pane = shownPane();
        const int action = m_catalogue.id(QStringLiteral("vod/Action"));
        load(*pane, action);
        QCOMPARE(pane->model()->total(), 2);
        // The search has finished when setText() returns, so the result is checked without a wait.
        pane->searchEdit()->setText(text);
        QCOMPARE(shownNames(*pane), names);
        // A cached id equal to the category shows that the pane read the category into memory for
        // this search.
        QCOMPARE(pane->cachedCategoryId(), action);
        QCOMPARE(pane->searchEdit()->text(), text);
    }

    // The category is read once; later keystrokes filter what was read.
    void laterKeystrokesFilterInMemory()
    {
        const auto pane = shownPane();
        load(*pane, m_big);
        // "film 00" fits Film 001 to Film 009 and no other: Film 100, for example, has a 1 after
        // the space.
        QTest::keyClicks(pane->searchEdit(), QStringLiteral("film 00"));
        QCOMPARE(pane->model()->rowCount(), 9);
        // Written behind the pane's back. The name fits the next search text, so it would show up
        // at once if that keystroke read the database again.
        QVERIFY(m_db.upsertVodStreams({fixture::movie(5000, 5000, QStringLiteral("Film 009b"), {50})}));
        QTest::keyClicks(pane->searchEdit(), QStringLiteral("9"));
        QCOMPARE(shownNames(*pane), QStringList{QStringLiteral("Film 009")});
        // A new category load forgets the cache.
        pane->setRows({});
        QCOMPARE(pane->cachedCategoryId(), m_big); // read again for the search text
        // The fresh read finds Film 009 and the added Film 009b.
        QCOMPARE(shownNames(*pane).size(), 2);
        const QSqlDatabase connection = fixture::connectionOf(m_db);
        // The extra movie goes again, together with its category link, because the tests that
        // follow expect exactly 150 movies in this category.
        QVERIFY(fixture::exec(connection, QStringLiteral("DELETE FROM vod_streams WHERE stream_id = 5000")));
        QVERIFY(fixture::exec(connection, QStringLiteral("DELETE FROM content_categories WHERE xtream_id = 5000")));
        pane->clearSearch();
        QVERIFY(pane->searchEdit()->text().isEmpty());
        QCOMPARE(pane->model()->rowCount(), 2); // no reload without signals
    }

    void spacesOnlyIsNoSearch()
    {
        const auto pane = shownPane();
        load(*pane, m_big);
        // Trimmed, the text is empty, so the pane stays with its paged rows and reads no category
        // into memory: the cached id remains 0.
        pane->searchEdit()->setText(QStringLiteral("   "));
        QCOMPARE(pane->model()->total(), 150);
        QCOMPARE(pane->model()->rowCount(), 40);
        QCOMPARE(pane->cachedCategoryId(), 0);
    }

    // Over all categories the database searches, capped, and leaves out the
    // locked and hidden categories.
    void searchOverAllCategories()
    {
        const auto pane = shownPane();
        // The id -1 stands for all categories, in the pane as in the database's count.
        load(*pane, -1);
        QCOMPARE(pane->model()->total(), m_db.contentCountFor(-1, QStringLiteral("movie")));
        pane->searchEdit()->setText(QStringLiteral("film"));
        QCOMPARE(pane->model()->total(), 150);
        pane->searchEdit()->setText(QStringLiteral("casa"));
        QCOMPARE(shownNames(*pane), QStringList{QStringLiteral("Casablanca")});
        storage::PlaylistDb::CategoryFilter filter;
        filter.active = true;
        filter.isXtreamKind = true;
        // Casablanca matched before the filter was set and must not match after it, so its
        // categories have to be among the locked ones.
        filter.lockedVod = {10, 11};
        m_db.setCategoryFilter(filter);
        // The text has to differ from the last one, as a line edit emits no textChanged for an
        // equal text and the old result would stay.
        pane->searchEdit()->setText(QStringLiteral("casab"));
        QCOMPARE(shownNames(*pane), QStringList{});
    }

    void sortingWithAndWithoutACategory()
    {
        const auto pane = shownPane();
        QSignalSpy reload(pane.get(), &GridPane::reloadRequested);
        load(*pane, m_big);
        pane->chooseSort(0);
        // With a category set, chooseSort() only asks for a reload, because a partly fetched
        // category cannot be sorted in memory: the first rows by name may not be loaded yet.
        QCOMPARE(reload.size(), 1);
        QCOMPARE(pane->sortButton()->text(), QStringLiteral(" A-Z"));
        QCOMPARE(pane->sortButton()->property("sortValue").toInt(), 0);
        // The browser answers by loading the category again, now by name.
        load(*pane, m_big);
        QCOMPARE(shownNames(*pane).first(), QStringLiteral("Film 001"));
        QCOMPARE(pane->proxy()->sortRole(), int(ContentModel::NameRole));
        QCOMPARE(pane->proxy()->sortCaseSensitivity(), Qt::CaseInsensitive);

        // Takes the category away, so that the next sort goes the other way, without a signal.
        pane->clear();
        pane->chooseSort(2);
        QCOMPARE(reload.size(), 1); // no category: the pane reloads itself
        QCOMPARE(pane->proxy()->sortRole(), int(ContentModel::RatingRole));
        QCOMPARE(pane->proxy()->sortOrder(), Qt::DescendingOrder);
        // The pane's sort indexes are not the database's numbers: index 2, the highest rating
        // first, is 3 there. An index outside the menu's six entries, such as 7, falls back to 0.
        QCOMPARE(GridPane::databaseSortFor(2), 3);
        QCOMPARE(GridPane::databaseSortFor(7), 0);
    }

    // The menu's current entry carries the check; choosing an entry sorts.
    void sortMenu()
    {
        const auto pane = shownPane();
        QTest::mouseClick(pane->sortButton(), Qt::LeftButton);
        // The open menu is a child of the sort button and is found by its object name; the same
        // lookup shows at the end that it has gone.
        auto *menu = pane->sortButton()->findChild<xui::InlinePopupMenu *>(QStringLiteral("GridSortMenu"));
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        const QList<xui::MenuItemButton *> items = menu->findChildren<xui::MenuItemButton *>();
        QCOMPARE(items.size(), 6);
        QStringList labels;
        for (xui::MenuItemButton *item : items) {
            labels << item->text().trimmed();
            // Entry 4 is the current sort of a new pane, so it alone has the check icon.
            QCOMPARE(item->iconPath(), item == items.at(4) ? QStringLiteral(":/icons/check.svg")
                                                           : QStringLiteral(":/icons/list-filter.svg"));
        }
        QCOMPARE(labels, (QStringList{QStringLiteral("A-Z"), QStringLiteral("Z-A"), QStringLiteral("Rating: high"),
                                      QStringLiteral("Rating: low"), QStringLiteral("Recently added"),
                                      QStringLiteral("Oldest added")}));
        QTest::mouseClick(items.at(5), Qt::LeftButton);
        QCOMPARE(pane->sortIndex(), 5);
        // The menu may be removed through a queued event, so the queue is emptied before it is
        // looked for again.
        testsupport::drainEvents();
        QVERIFY(!pane->sortButton()->findChild<xui::InlinePopupMenu *>(QStringLiteral("GridSortMenu")));
    }

    // The loading page stays up for 500 ms once shown; a second start keeps
    // the first start time and cancels a pending hide.
    void loadingPageMinimumTime()
    {
        const auto pane = shownPane();
        QTimer *hide = pane->spinnerHideTimer();
        pane->setLoading(true);
        QCOMPARE(pane->stack()->currentIndex(), 0);
        QVERIFY(pane->spinner()->isRunning());
        pane->setLoading(false);
        // The timer holds only what is left of the 500 ms: if 20 ms have passed since the page
        // came up, about 480 remain. On a slow machine nothing may remain, and the page is then
        // hidden without the timer.
        if (hide->isActive()) { // not when the machine took 500 ms in between
            QVERIFY(hide->interval() <= 500);
            QCOMPARE(pane->stack()->currentIndex(), 0);
            pane->setLoading(true);
            QVERIFY(!hide->isActive());
            pane->setLoading(false);
            // Restarts the pending hide with no delay, so the test need not sit out the remaining
            // time. The hide itself still runs from the event loop, which the wait below keeps
            // going.
            hide->start(0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), 1, testsupport::workWaitMs());
        QVERIFY(!pane->spinner()->isRunning());
        QVERIFY(!pane->isLoadingVisible());
        // Not loading: a hide does nothing.
        pane->showEmptyState();
        // The stack must stay on the empty page; a hide that ran regardless would put the grid in
        // its place.
        pane->setLoading(false);
        QCOMPARE(pane->stack()->currentIndex(), 2);
    }

    // A click on a poster hands out its row; favourites are marked.
    void activationAndFavourites()
    {
        const auto pane = shownPane();
        const int action = m_catalogue.id(QStringLiteral("vod/Action"));
        ContentRow casablanca = m_db.contentFor(action, QStringLiteral("movie"), 5, 0, -1).last();
        // The last row is picked by the order of the read, so this check makes sure that the right
        // movie becomes the favourite.
        QCOMPARE(casablanca.name, QStringLiteral("Casablanca"));
        QVERIFY(m_db.addFavorite(casablanca));
        // Loaded after the favourite was stored, so the mark has to come with the rows.
        load(*pane, action);
        const int at = pane->model()->indexOf(QStringLiteral("movie"), 3);
        QVERIFY(pane->model()->data(pane->model()->index(at, 0), ContentModel::FavoriteRole).toBool());
        QVERIFY(m_db.removeFavorite(QStringLiteral("movie"), 3));
        // Updates the marks without loading the rows again, which is why the index found before is
        // still good afterwards.
        pane->refreshFavoriteState();
        QVERIFY(!pane->model()->data(pane->model()->index(at, 0), ContentModel::FavoriteRole).toBool());

        QSignalSpy selected(pane.get(), &GridPane::contentSelected);
        // Lays out the items now, because the click below is aimed at the centre of visualRect()
        // and would miss the card if the geometry were not there yet.
        pane->gridView()->doItemsLayout();
        const QModelIndex first = pane->proxy()->index(0, 0);
        QTest::mouseClick(pane->gridView()->viewport(), Qt::LeftButton, {},
                          pane->gridView()->visualRect(first).center());
        QCOMPARE(selected.size(), 1);
        const ContentRow row = selected.first().first().value<ContentRow>();
        QCOMPARE(row.name, first.data(ContentModel::NameRole).toString());
        // An id above zero shows that the signal carries a stored row, not a default one.
        QVERIFY(row.id > 0);
    }
};

// The .moc file has to be included below, as the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestGridPane)
#include "tst_gridpane.moc"
