// The favourites pane on a real catalogue: the empty page and the three
// columns, newest first, removing one favourite from its own chip (the chip
// outlives its click), clearing a column after a confirmation, and writes
// that fail.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "panefixture.h"
#include "browserpanes.h"
#include "i18n/languagenotifier.h"
#include "pages/browser/favoritesview.h"
#include "pages/browser/resultchip.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/emptystate.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/verticalgradientdivider.h"

using panetest::chipNamed;
using panetest::chipNames;
using panetest::chips;
using panetest::countLine;
using panetest::titleOf;
using testsupport::LayerAnswers;
using xui::FavoritesView;

namespace {

// Object names used to look up a column in the view. They say where a chip is shown, while the
// type strings below say what kind of favourite is stored.
constexpr const char *kLive = "liveColumn";
constexpr const char *kMovies = "moviesColumn";
constexpr const char *kSeries = "seriesColumn";

const QString kLiveType = QStringLiteral("live");
// Favourites of films are stored as "movie", but their categories are written under "vod" in
// initTestCase. Mixing the two up would leave films without a category.
const QString kMovieType = QStringLiteral("movie");
const QString kSeriesType = QStringLiteral("series");

// Index 0 is the empty page and 1 the page with the columns.
int page(const FavoritesView &view)
{
    return view.findChild<QStackedWidget *>(QStringLiteral("favoritesStack"))->currentIndex();
}

// Left and right divider, by their place in the columns row.
QList<xui::VerticalGradientDivider *> dividers(const FavoritesView &view)
{
    QList<xui::VerticalGradientDivider *> list = view.findChildren<xui::VerticalGradientDivider *>();
    // findChildren does not promise left-to-right order, hence the sort. The positions mean
    // something only after layout, so a test that tells left from right must show the window and
    // drain events first.
    std::sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    return list;
}

bool shown(const FavoritesView &view, const char *name)
{
    // isHidden reads the column's own flag. isVisible would also be false whenever the page or
    // window around it is not shown.
    return !panetest::column(view, name)->isHidden();
}

xui::IconButton *clearButton(const FavoritesView &view, const char *name)
{
    // The search starts at the column because the button has the same object name in each of them.
    return panetest::column(view, name)->findChild<xui::IconButton *>(QStringLiteral("columnClearButton"));
}

QStringList labelTexts(QWidget *layer)
{
    QStringList texts;
    for (QLabel *label : layer->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// The pane in a window with a layer host, as the browser shows it.
struct Window {
    QWidget window;
    // A plain pointer into the window's widget tree, valid only while this struct lives.
    FavoritesView *view;

    // Does not call reload, so a test can set up favourites, the filter or the provider kind first
    // and then fill the view itself.
    explicit Window(storage::PlaylistDb *db)
        : view(new FavoritesView(db))
    {
        auto *stage = new panetest::Stage(view, true);
        // Parented before the window is shown, so the stage and the view appear with it and are
        // destroyed with it.
        stage->setParent(&window);
        window.resize(stage->size());
        // Belongs to the window; the tests look for toasts among this window's children.
        new xui::LayerHost(&window);
        window.show();
        // Makes the window active at once instead of waiting for the window system to do it.
        QApplication::setActiveWindow(&window);
    }
};

} // namespace

class TestFavoritesView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // One database serves all tests, so whatever a test changes in it has to be undone in cleanup.
    panetest::Catalogue m_catalogue;

private slots:
    void initTestCase()
    {
        // With instant animations, visibility and geometry can be checked right after an action.
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(m_catalogue.open(QStringLiteral("favorites")));
        using panetest::category;
        QVERIFY(m_catalogue.writeCategories(kLiveType, {category(1, kLiveType, QStringLiteral("News"))}));
        QVERIFY(m_catalogue.writeCategories(QStringLiteral("vod"),
                                            {category(10, QStringLiteral("vod"), QStringLiteral("Drama")),
                                             category(11, QStringLiteral("vod"), QStringLiteral("Locked"))}));
        QVERIFY(m_catalogue.writeCategories(kSeriesType, {category(20, kSeriesType, QStringLiteral("Crime"))}));
        QVERIFY(m_catalogue.writeLive(
            {{101, QStringLiteral("Star News HD"), 1, {}}, {102, QStringLiteral("Morning News"), 1, {}}}));
        // Movie 203 is the only one in category 11, so hiding that category takes away exactly one
        // film.
        QVERIFY(m_catalogue.writeMovies({{201, QStringLiteral("Star Wars"), 10, {}},
                                         {202, QStringLiteral("Lone Star"), 10, {}},
                                         {203, QStringLiteral("Hidden Gem"), 11, {}}}));
        QVERIFY(m_catalogue.writeSeries({{301, QStringLiteral("Star Trek"), 20, {}}}));
    }
    // Runs after each test and each data row, even one that stopped at a failed check, so a filter
    // or broken writes cannot leak into the next.
    void cleanup()
    {
        m_catalogue.db()->setCategoryFilter({});
        // Must come before the DELETE, because removals fail while favourite writes are broken.
        QVERIFY(m_catalogue.mendFavoriteWrites());
        QVERIFY(m_catalogue.exec(QStringLiteral("DELETE FROM favorites")));
        // Lets deferred deletions finish before the next test begins.
        testsupport::drainEvents();
    }
    void cleanupTestCase() { m_catalogue.close(); }

    void theEmptyPage()
    {
        FavoritesView view(m_catalogue.db());
        // The empty page is already current before the first reload, so the view does not flash
        // empty columns.
        QCOMPARE(page(view), 0);
        auto *state = view.findChild<xui::EmptyState *>();
        QCOMPARE(state->iconPath(), QStringLiteral(":/icons/heart.svg"));
        QCOMPARE(state->titleLabel()->text(), QStringLiteral("No favorites yet"));
        QCOMPARE(state->subtitleLabel()->text(),
                 QStringLiteral("Tap the heart on a channel, movie, or series to save it here."));
        view.reload();
        QCOMPARE(page(view), 0);

        // A view without a database must survive reload and stay on the empty page.
        FavoritesView without(nullptr);
        without.reload();
        QCOMPARE(page(without), 0);
    }

    // One type alone takes the page: the other two columns are hidden, and so are both dividers,
    // since there is nothing to separate. The count line uses the singular.
    void onlyMovies()
    {
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        QCOMPARE(page(view), 1);
        QVERIFY(!shown(view, kLive));
        QVERIFY(shown(view, kMovies));
        QVERIFY(!shown(view, kSeries));
        for (xui::VerticalGradientDivider *divider : dividers(view))
            QVERIFY(divider->isHidden());
        QCOMPARE(countLine(view, kMovies), QStringLiteral("1 favorite"));
        // Asks about visibility relative to the column, so the state of the window around it does
        // not matter.
        QVERIFY(clearButton(view, kMovies)->isVisibleTo(panetest::column(view, kMovies)));
        QCOMPARE(clearButton(view, kMovies)->toolTip(), QStringLiteral("Clear all"));
    }

    // Newest first, both dividers between three columns; the live column and its
    // divider go with the last live favourite.
    void threeColumnsNewestFirst()
    {
        // The last argument is the time added. Lone Star at 3000 must precede Star Wars at 1000,
        // although it was stored later and has the higher id.
        QVERIFY(m_catalogue.addFavorite(kLiveType, 101, QStringLiteral("Star News HD"), 1000));
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        QVERIFY(m_catalogue.addFavorite(kMovieType, 202, QStringLiteral("Lone Star"), 3000));
        QVERIFY(m_catalogue.addFavorite(kSeriesType, 301, QStringLiteral("Star Trek"), 2000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        testsupport::drainEvents();
        QCOMPARE(chipNames(view, kMovies), (QStringList{QStringLiteral("Lone Star"), QStringLiteral("Star Wars")}));
        QCOMPARE(countLine(view, kMovies), QStringLiteral("2 favorites"));
        QCOMPARE(titleOf(view, kLive), QStringLiteral("LIVE"));
        QCOMPARE(titleOf(view, kMovies), QStringLiteral("MOVIES"));
        QCOMPARE(titleOf(view, kSeries), QStringLiteral("SERIES"));
        // Fetched once and kept: the same two dividers are checked again after the removal, so a
        // reload must hide them and not replace them.
        QList<xui::VerticalGradientDivider *> lines = dividers(view);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0)->isVisible());
        QVERIFY(lines.at(1)->isVisible());
        testsupport::saveGrabs(&window.window, QStringLiteral("favorites-columns"));

        xui::ResultChip *news = chipNamed(view, kLive, QStringLiteral("Star News HD"));
        // Aims at the chip's action area, which removes the favourite; a click on the body opens
        // it instead.
        QTest::mouseClick(news, Qt::LeftButton, {}, news->actionRect().center());
        testsupport::drainEvents();
        QVERIFY(!shown(view, kLive));
        // With live gone, the left divider would stand at the edge. The right one still separates
        // movies from series.
        QVERIFY(lines.at(0)->isHidden());
        QVERIFY(lines.at(1)->isVisible());
        QVERIFY(!m_catalogue.db()->isFavorite(kLiveType, 101));
    }

    // The removal reloads the view from inside the chip's own click: the chip is
    // hidden at once and deleted only after its handler has returned.
    void removingTheLastFavoriteFromItsChip()
    {
        QVERIFY(m_catalogue.addFavorite(kSeriesType, 301, QStringLiteral("Star Trek"), 1000));
        panetest::LogCapture log("database");
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        testsupport::drainEvents();
        // The guarded pointer turns null when the chip is destroyed, which lets the test tell
        // hidden from deleted.
        QPointer<xui::ResultChip> chip = chipNamed(view, kSeries, QStringLiteral("Star Trek"));
        QVERIFY(chip);
        QVERIFY(chip->hasRemoveIcon());
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->actionRect().center());
        // mouseClick returns after the handler has run, with the view already reloaded. The chip
        // must still exist here; deleting it during its own click would leave the handler running
        // on a dead object.
        QVERIFY(!chip.isNull());
        QVERIFY(chip->isHidden());
        QCOMPARE(page(view), 0);
        QVERIFY(view.findChild<xui::EmptyState *>()->isVisible());
        // Processing events carries out the deferred deletion, and only then may the pointer be
        // null.
        testsupport::drainEvents();
        QVERIFY(chip.isNull());
        QVERIFY(!m_catalogue.db()->isFavorite(kSeriesType, 301));
        QCOMPARE(log.starting(QStringLiteral("favorite removed")),
                 QStringList{QStringLiteral("favorite removed name=\"Star Trek\"")});
    }

    void aFailedRemovalKeepsTheChip()
    {
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        testsupport::drainEvents();
        // Broken only after the favourite is stored and shown, so that the removal is the first
        // write to fail.
        QVERIFY(m_catalogue.breakFavoriteWrites());
        QPointer<xui::ResultChip> chip = chipNamed(view, kMovies, QStringLiteral("Star Wars"));
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->actionRect().center());
        testsupport::drainEvents();
        // Still set and visible after the events were drained, so the chip was neither hidden nor
        // scheduled for deletion.
        QVERIFY(chip);
        QVERIFY(chip->isVisible());
        QCOMPARE(page(view), 1);
        QVERIFY(m_catalogue.db()->isFavorite(kMovieType, 201));
        const QList<xui::Toast *> toasts = window.window.findChildren<xui::Toast *>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->kind(), xui::Toast::Error);
        QCOMPARE(toasts.first()->text(), QStringLiteral("Could not remove \"Star Wars\" from your favorites."));
        // The toast's own timer holds its display time, 3000 ms.
        QCOMPARE(toasts.first()->findChild<QTimer *>()->interval(), 3000);
    }

    // The api flag changes the wording: such a provider has "live channels" under LIVE, an m3u
    // playlist plain "channels" under CHANNELS. The cancelled row checks that declining leaves
    // everything in place.
    void clearingAColumn_data()
    {
        QTest::addColumn<bool>("api");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::newRow("api, confirmed") << true << true << QStringLiteral("LIVE")
                                        << QStringLiteral("Clear live channels?");
        QTest::newRow("api, cancelled") << true << false << QStringLiteral("LIVE")
                                        << QStringLiteral("Clear live channels?");
        QTest::newRow("m3u, confirmed") << false << true << QStringLiteral("CHANNELS")
                                        << QStringLiteral("Clear channels?");
    }
    void clearingAColumn()
    {
        QFETCH(bool, api);
        QFETCH(bool, confirm);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QVERIFY(m_catalogue.addFavorite(kLiveType, 101, QStringLiteral("Star News HD"), 1000));
        QVERIFY(m_catalogue.addFavorite(kLiveType, 102, QStringLiteral("Morning News"), 2000));
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        // Set before reload, so the column title is checked with the right provider kind.
        view.setXtreamKind(api);
        view.reload();
        QCOMPARE(titleOf(view, kLive), title);
        panetest::LogCapture log("database");
        LayerAnswers answers;
        QStringList shownTexts;
        QString dialogText;
        // The answer is queued before the click because the dialog is opened and answered inside
        // it: presented() is already 1 when click() returns.
        answers.next()
            .run([&](QWidget *layer) {
                // The texts are copied while the dialog is open, since the layer may be gone by
                // the time they are compared.
                shownTexts = labelTexts(layer);
                if (auto *dialog = qobject_cast<xui::MessageDialog *>(layer))
                    dialogText = dialog->text();
            })
            .click(confirm ? QStringLiteral("Clear") : QStringLiteral("Cancel"));
        clearButton(view, kLive)->click();
        QCOMPARE(answers.presented(), 1);
        QVERIFY2(shownTexts.contains(heading), qPrintable(shownTexts.join(u'|')));
        // The log uses the plural label, while the dialog sentence needs the singular, as in "live
        // channel favorites".
        const QString label = api ? QStringLiteral("live channels") : QStringLiteral("channels");
        QCOMPARE(dialogText, QStringLiteral("This will remove all your saved %1 favorites. This cannot be undone.")
                                 .arg(api ? QStringLiteral("live channel") : QStringLiteral("channel")));
        testsupport::drainEvents();
        if (confirm) {
            QVERIFY(m_catalogue.db()->favoritesFor(kLiveType).isEmpty());
            // The movie favourite must survive: clearing is limited to the column's own type.
            QCOMPARE(m_catalogue.db()->favoritesFor(kMovieType).size(), 1);
            QVERIFY(!shown(view, kLive));
            QCOMPARE(log.starting(QStringLiteral("favorites cleared")),
                     QStringList{QStringLiteral("favorites cleared type=\"%1\" count=2").arg(label)});
        } else {
            QCOMPARE(m_catalogue.db()->favoritesFor(kLiveType).size(), 2);
            QCOMPARE(chips(view, kLive).size(), 2);
            // Compares the whole captured log, so a cancelled clear may write this one line and
            // nothing else.
            QCOMPARE(log.messages(), QStringList{QStringLiteral("favorites clear cancelled")});
        }
    }

    // A column's clear-all on a type that has meanwhile become empty asks nothing.
    void clearingAnEmptiedColumnAsksNothing()
    {
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        QVERIFY(m_catalogue.addFavorite(kSeriesType, 301, QStringLiteral("Star Trek"), 1000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        // Removed behind the view's back, without a reload, so the column and its button are still
        // there. The click has to look at the stored favourites and not at the chips.
        QVERIFY(m_catalogue.db()->removeFavorite(kMovieType, 201));
        LayerAnswers answers;
        // No answer is queued, because no dialog is expected.
        clearButton(view, kMovies)->click();
        QCOMPARE(answers.presented(), 0);
    }

    // A favourite of a locked or hidden category is neither listed nor cleared.
    void theBrowseFilterHoldsFavoritesBack()
    {
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        QVERIFY(m_catalogue.addFavorite(kMovieType, 203, QStringLiteral("Hidden Gem"), 2000));
        storage::PlaylistDb::CategoryFilter filter;
        filter.active = true;
        // Category 11 holds only Hidden Gem. Although it is the newer favourite, it must be
        // missing from both the chips and the count.
        filter.hiddenVod = {11};
        m_catalogue.db()->setCategoryFilter(filter);
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        QCOMPARE(chipNames(view, kMovies), QStringList{QStringLiteral("Star Wars")});
        QCOMPARE(countLine(view, kMovies), QStringLiteral("1 favorite"));
        LayerAnswers answers;
        answers.next().click(QStringLiteral("Clear"));
        clearButton(view, kMovies)->click();
        QCOMPARE(answers.presented(), 1);
        // Checked straight after the click, without draining events, so the removal happens before
        // click() returns.
        QVERIFY(!m_catalogue.db()->isFavorite(kMovieType, 201));
        QVERIFY(m_catalogue.db()->isFavorite(kMovieType, 203));
        // Hidden Gem is still stored, but the filter holds it back, so the view has nothing to
        // list and returns to the empty page.
        QCOMPARE(page(view), 0);
    }

    void aFailedClearSaysSo()
    {
        QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        QVERIFY(m_catalogue.addFavorite(kMovieType, 202, QStringLiteral("Lone Star"), 2000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        // Comes after reload, so both chips are on screen when the clear fails.
        QVERIFY(m_catalogue.breakFavoriteWrites());
        LayerAnswers answers;
        answers.next().click(QStringLiteral("Clear"));
        clearButton(view, kMovies)->click();
        testsupport::drainEvents();
        QCOMPARE(chips(view, kMovies).size(), 2);
        const QList<xui::Toast *> toasts = window.window.findChildren<xui::Toast *>();
        // Two removals fail, but they are reported together in a single toast that carries the
        // number.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->kind(), xui::Toast::Error);
        QCOMPARE(toasts.first()->text(), QStringLiteral("2 favorites could not be removed."));
    }

    void activatingAChipHandsTheFavoriteOut()
    {
        storage::ContentRow row;
        // No category and no added time are set on this row. Both are expected in the row handed
        // out: "Drama" because movie 202 is in category 10, and a time filled in when the
        // favourite is stored.
        row.type = kMovieType;
        row.xtreamId = 202;
        row.name = QStringLiteral("Lone Star");
        row.iconUrl = QStringLiteral("ftp://posters.test/lone.png"); // never fetched
        row.url = QStringLiteral("http://provider.test/movie/lone.mkv");
        QVERIFY(m_catalogue.db()->addFavorite(row));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        QSignalSpy selected(&view, &FavoritesView::contentSelected);
        xui::ResultChip *chip = chipNamed(view, kMovies, QStringLiteral("Lone Star"));
        QCOMPARE(chip->secondaryText(), QStringLiteral("Drama"));
        // A point on the chip's body, away from the action area used for removal.
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(selected.count(), 1);
        const auto out = selected.first().first().value<storage::ContentRow>();
        QCOMPARE(out.type, kMovieType);
        QCOMPARE(out.xtreamId, 202);
        QCOMPARE(out.name, QStringLiteral("Lone Star"));
        // The icon and stream addresses must come back unchanged, since the receiver gets only
        // this row to open the content.
        QCOMPARE(out.iconUrl, row.iconUrl);
        QCOMPARE(out.url, row.url);
        QCOMPARE(out.categoryName, QStringLiteral("Drama"));
        QVERIFY(out.added > 0);
        QVERIFY(m_catalogue.db()->isFavorite(kMovieType, 202)); // opening removes nothing
    }

    // Both pages are covered, because the labels of a page or column that is not on screen must be
    // translated too.
    void aLanguageSwitch_data()
    {
        QTest::addColumn<bool>("withFavorites");
        QTest::newRow("columns") << true;
        QTest::newRow("empty page") << false;
    }
    void aLanguageSwitch()
    {
        QFETCH(bool, withFavorites);
        if (withFavorites)
            QVERIFY(m_catalogue.addFavorite(kMovieType, 201, QStringLiteral("Star Wars"), 1000));
        Window window(m_catalogue.db());
        FavoritesView &view = *window.view;
        view.reload();
        testsupport::drainEvents();
        // Guarded, so it shows below whether the old chip was destroyed.
        QPointer<xui::ResultChip> before = withFavorites ? chips(view, kMovies).first() : nullptr;
        // Puts brackets around the texts of this view's context, so a label that was not
        // translated again stands out.
        panetest::MarkingTranslator translator("xui::FavoritesView");
        QCoreApplication::installTranslator(&translator);
        // Sent by hand while the translator is installed. It is removed before the checks, so the
        // brackets prove that the labels were set during the switch.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        auto *state = view.findChild<xui::EmptyState *>();
        QCOMPARE(state->titleLabel()->text(), QStringLiteral("[No favorites yet]"));
        // Holds in the empty case as well, where the movies column is hidden.
        QCOMPARE(titleOf(view, kMovies), QStringLiteral("[MOVIES]"));
        QCOMPARE(clearButton(view, kMovies)->toolTip(), QStringLiteral("[Clear all]"));
        if (withFavorites) {
            QCOMPARE(countLine(view, kMovies), QStringLiteral("[1 favorite]"));
            // The old chips are deleted later, so events must be drained before the pointer is
            // checked. One chip afterwards means that the rebuild did not double the list.
            testsupport::drainEvents();
            QVERIFY(before.isNull()); // rebuilt
            QCOMPARE(chips(view, kMovies).size(), 1);
        } else {
            // Translating again must not switch an empty view over to the columns.
            QCOMPARE(page(view), 0);
            QVERIFY(chips(view, kMovies).isEmpty());
        }
    }

    // Saves pictures of the empty page and checks them: readable texts, no columns, and the icon
    // in its expected colour.
    void grabs()
    {
        FavoritesView empty(m_catalogue.db());
        panetest::Stage stage(&empty);
        stage.show();
        empty.reload();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&stage, QStringLiteral("favorites-empty"));
        // The empty state whole, its icon in the muted colour; no column shown.
        auto *state = empty.findChild<xui::EmptyState *>();
        QVERIFY(state && state->isVisible());
        QCOMPARE(state->titleLabel()->text(), QStringLiteral("No favorites yet"));
        QVERIFY(!shown(empty, kLive) && !shown(empty, kMovies) && !shown(empty, kSeries));
        QVERIFY(testsupport::textsReadable(&stage));
        QLabel *icon = state->iconLabel();
        // The grabs are taken of the stage, so the icon's rectangle is mapped to stage
        // coordinates. The colour is passed as a function that reads the current theme when it is
        // called.
        QVERIFY(testsupport::grabsShowIn(grabs, QRect(icon->mapTo(&stage, QPoint()), icon->size()),
                                         [] { return testsupport::c(theme::current()->textMuted); }));
    }
};

// Widgets need a full QApplication, which this macro creates when Qt Widgets is in use.
QTEST_MAIN(TestFavoritesView)
#include "tst_favoritesview.moc"
