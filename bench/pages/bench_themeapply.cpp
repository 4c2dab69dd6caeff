// A theme switch from the settings dialog late in a long session. The window of
// the program (the playlist page under a layer host) holds the page's one
// browser, on the first playlist's Favorites tab, and the settings dialog,
// built ahead as the window's pre-warm does. Apply with another theme chosen
// (Dawn and Latte in turn) is timed there first, as in a fresh session; then
// the session grows as a person's does: the other playlists opened in the
// same browser, each looked at on every tab and every page of its Settings
// tab, the last an M3U playlist of 100,000 groups whose Categories panel is
// opened and looked through, and every pane of the settings dialog visited.
// Back on the Favorites tab, the same Apply is timed again. Each Apply counts
// every pass of the event loop from the click until a second after the
// screen has caught up; its figure is the longest pass as a GUI-thread stall
// (wall time less the thread's waits for a processor,
// bench/common/stallprobe.h), at its median over the rounds. The long
// session's figure is held to the fresh session's: what was built and hidden
// before must not make the window stop for much longer. So are, last, the
// playlist of many groups with its Settings tab left on the Categories panel
// looked through: the first click on the Settings tab after an Apply, the
// first show of the panel after it by its page, and Apply with the panel on
// screen.

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include "../common/awaitfuture.h"
#include "../common/benchcatalogue.h"
#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/stallprobe.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/settings/accountview.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "pages/settings/settingsdialog.h"
#include "playlist/playlist.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storage/writerows.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xui/animations.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"
#include "xui/tabbar.h"
#include "xui/text.h"
#include "support/named.h"

namespace {

constexpr int kRounds = 7;
// Rounds of the Categories panel's first shows: each holds two Applies.
constexpr int kCategoriesRounds = 5;
// The long session may stop the window this much longer than the fresh one:
// restyling everything at once reads five times the fresh figure, and on a
// busy machine the two sessions' medians have read from 0.5 to 2.1 times
// each other with hidden pages left for their show.
constexpr double kRatioLimit = 3.0;
// The first show of the Categories panel after a switch may cost this much
// more than its next show: what the switch left waiting there must not grow
// with the panel's rows. Rows that each take a sheet of their own at that
// show read about 4.5 times, nothing left per row about 1.2.
constexpr double kCatchUpLimit = 2.0;
// Playlists of the long session besides the first and the one of many groups.
constexpr int kMorePlaylists = 3;
constexpr int kCategories = 40;
constexpr int kChannels = 1500;
constexpr int kMovies = 1500;
constexpr int kSeries = 400;
constexpr int kManyGroups = 100000;
// Pages of the Categories panel's 100,000 groups looked through, each for a while.
constexpr int kPagesLookedAt = 150;
constexpr int kPageLookMs = 20;
// How long the event loop runs on after the screen seems to have caught up,
// so that a late pass (a deferred deletion, a repaint, a read) counts too.
constexpr int kSettleMs = 1000;
const QStringList kThemes = {QStringLiteral("latte"), QStringLiteral("dawn")};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

using benchfuture::await;

// Runs the event loop until `done` holds (or the time runs out), then for
// kSettleMs more.
template <typename Done>
bool runUntil(Done done, int timeoutMs = 300000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const bool reached = done();
    QEventLoop settle;
    QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    return reached;
}

void settle()
{
    runUntil([] { return true; });
}

// An Xtream Codes catalogue of a few thousand items in kCategories categories
// of each kind.
bool fillXtream(storage::PlaylistDb &db)
{
    benchcatalogue::insertCategories(QSqlDatabase::database(db.connectionName(), false), kCategories);
    QRandomGenerator random(7);
    QList<storage::LiveStreamRow> channels;
    for (int i = 1; i <= kChannels; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        row.category_id = 1 + i % kCategories;
        row.category_ids = QList<int>{1 + i % kCategories};
        channels << row;
    }
    QList<storage::VodStreamRow> movies;
    for (int i = 1; i <= kMovies; ++i) {
        storage::VodStreamRow row;
        row.stream_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        row.added = 1500000000000LL + i;
        row.category_ids = QList<int>{1 + i % kCategories};
        movies << row;
    }
    QList<storage::SeriesRow> series;
    for (int i = 1; i <= kSeries; ++i) {
        storage::SeriesRow row;
        row.series_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        row.category_ids = QList<int>{1 + i % kCategories};
        series << row;
    }
    return db.upsertLiveStreams(channels) && db.upsertVodStreams(movies) && db.upsertSeries(series);
}

// An M3U playlist of one channel in each of kManyGroups groups, imported by the
// catalogue writer as a sync does it.
bool importManyGroups(storage::PlaylistDb &db)
{
    QString text = QStringLiteral("#EXTM3U\n");
    text.reserve(kManyGroups * 120);
    for (int i = 0; i < kManyGroups; ++i)
        text += QStringLiteral("#EXTINF:-1 tvg-id=\"g%1.tv\" group-title=\"Group %1 · Country channels\",Channel "
                               "%1\nhttp://127.0.0.1:9/%1.ts\n")
                    .arg(i);
    const playlist::Playlist parsed = playlist::Playlist::fromText(text);
    storage::SyncWorker::Timing timing;
    timing.clearPauseMs = 0;
    timing.categoryPauseBudgetMs = 0;
    storage::SyncWorker worker(timing);
    worker.attach(db.databasePath());
    const storage::M3uImportResult imported = await(worker.importM3uPlaylist(parsed.entries));
    await(worker.release());
    return imported.success;
}

// The program's window as far as a theme switch sees it: the playlist page
// under a layer host, which shows the settings dialog. The page holds one
// browser over one catalogue object and opens every playlist in them, as the
// program's page does; it fills its background with the window colour of
// the palette, as the program's page does.
class Window : public QWidget {
public:
    Window()
    {
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("PlaylistDetailPage"));
        page->setAutoFillBackground(true);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        browser = new xui::CategoryBrowserView(&catalogue, page);
        pageLayout->addWidget(browser);
        layout->addWidget(page);
        new xui::LayerHost(this);
        resize(1400, 900);
        show();
        QApplication::processEvents();
        dialog = new xui::SettingsDialog(this);
        settle();
    }

    storage::PlaylistDb catalogue;
    xui::CategoryBrowserView *browser = nullptr;
    xui::SettingsDialog *dialog = nullptr;
};

struct Playlist {
    int id = 0;
    QString publicId;
    bool xtream = true;
};

void chooseTab(xui::CategoryBrowserView *browser, const QString &tab)
{
    auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
    rail->setValue(tab);
    emit rail->valueChanged(tab);
}

// Opens a playlist in the page's browser, as the page does, on the Channels tab.
bool openPlaylist(Window &window, const Playlist &playlist)
{
    xui::CategoryBrowserView *browser = window.browser;
    browser->clearContent();
    window.catalogue.close();
    if (!window.catalogue.open(playlist.id, playlist.publicId))
        return false;
    browser->setXtreamKind(playlist.xtream);
    browser->setEpgManager(nullptr, &window.catalogue);
    browser->setPlaylistInfo(playlist.publicId, playlist.xtream, xtreamcodes::GeneralInformation(),
                             QStringLiteral("http://127.0.0.1:9/list"));
    browser->restoreLastTab(playlist.id);
    chooseTab(browser, QStringLiteral("live"));
    return runUntil([&] { return browser->categories().size() > 1 && browser->publicId() == playlist.publicId; });
}

// Looks at every tab of the playlist and every page of its Settings tab; with
// `categories`, ends on the Categories page until its count is in.
bool browseEverything(xui::CategoryBrowserView *browser, int groups)
{
    for (const char *tab : {"vod", "series", "favorites", "search", "live"}) {
        chooseTab(browser, QLatin1String(tab));
        settle();
    }
    chooseTab(browser, QStringLiteral("account"));
    const auto view = [browser] {
        return qobject_cast<xui::AccountView *>(browser->pane(xui::CategoryBrowserView::Account));
    };
    if (!runUntil([&] { return view() && view()->isReady(); }))
        return false;
    auto *tabs = view()->findChild<xui::TabBar *>(QStringLiteral("tabBar"));
    const QList<int> kinds = view()->tabKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        tabs->setCurrentIndex(i);
        settle();
    }
    if (groups > 0) {
        auto *panel = qobject_cast<xui::HiddenCategoriesPanel *>(view()->panelOfKind(xui::AccountView::CategoriesPage));
        if (!panel)
            return false;
        tabs->setCurrentIndex(int(kinds.indexOf(xui::AccountView::CategoriesPage)));
        const QString counted = QStringLiteral("%1/%1 categories").arg(groups);
        if (!runUntil([&] {
                return panel->isVisible()
                       && panel->column(xui::HiddenCategoriesPanel::LiveColumn).countLabel->text() == counted;
            }))
            return false;
        // Looked through the first groups a page at a time: the rows placed
        // on the way stay in the panel.
        QScrollBar *bar = panel->column(xui::HiddenCategoriesPanel::LiveColumn).scrollArea->verticalScrollBar();
        for (int page = 0; page < kPagesLookedAt; ++page) {
            bar->setValue(bar->value() + bar->pageStep());
            QEventLoop turn;
            QTimer::singleShot(kPageLookMs, &turn, &QEventLoop::quit);
            turn.exec();
        }
        const int placed = int(panel->findChildren<QWidget *>(QStringLiteral("CategoryChip")).size());
        out() << placed << " groups placed in the Categories panel\n";
        if (placed < kPagesLookedAt * 10)
            return false;
    }
    chooseTab(browser, QStringLiteral("live"));
    settle();
    return true;
}

struct Applied {
    qsizetype widgets = 0;
    QList<double> stalls;
    QList<double> walls;
    QList<double> cpus;
};

// The longest pass of `action` from its start until a second after the screen
// has caught up.
template <typename Action>
void timeLongestPass(Applied &into, Action action)
{
    benchprobe::StallProbe probe;
    probe.start();
    action();
    settle();
    probe.stopMs();
    into.stalls << probe.longestStallMs();
    into.walls << probe.longestWallMs();
    into.cpus << probe.longestCpuMs();
}

// Apply with the other theme chosen in the dialog, timed into `applied`.
void applyOnce(Window &window, Applied &applied)
{
    auto *combo = window.dialog->findChild<QComboBox *>(QStringLiteral("themeCombo"));
    window.dialog->setVisible(true);
    window.dialog->openPane(1);
    settle();
    const QString next = theme::currentThemeId() == kThemes.at(0) ? kThemes.at(1) : kThemes.at(0);
    combo->setCurrentIndex(combo->findData(next));
    settle();
    timeLongestPass(applied, [&] { window.dialog->applySettings(); });
    benchfigure::check(theme::currentThemeId() == next,
                       QStringLiteral("Apply left the theme %1, not %2").arg(theme::currentThemeId(), next));
    window.dialog->reject();
    settle();
}

// Apply with another theme chosen, in rounds; each round's longest pass from
// the click on until a second after the screen has caught up.
Applied applyRounds(Window &window)
{
    Applied applied;
    applied.widgets = QApplication::allWidgets().size();
    for (int round = 0; round < kRounds; ++round)
        applyOnce(window, applied);
    return applied;
}

struct CategoriesRounds {
    Applied tab;   // the first click on the Settings tab after Apply
    Applied page;  // then the first show of its Categories panel, by its page
    Applied again; // the next show of the panel, with nothing waiting
    Applied shown; // Apply with the panel on screen under the dialog
    int rows = 0;  // rows placed in the panel
};

// The Settings tab of the playlist of many groups, left on its Categories page
// with the rows placed while it was looked through, in rounds: Apply with the
// Favorites tab on screen; the first click on the Settings tab; the first show
// of the Categories panel, by its page; its next show by the same page, from
// the first page, with nothing waiting; Apply with the panel on screen; back
// to the Favorites tab.
CategoriesRounds categoriesRounds(Window &window)
{
    CategoriesRounds rounds;
    xui::CategoryBrowserView *browser = window.browser;
    auto *view = qobject_cast<xui::AccountView *>(browser->pane(xui::CategoryBrowserView::Account));
    if (!benchfigure::check(view && view->isReady() && !view->tabKinds().isEmpty(),
                            QStringLiteral("the Settings tab was not built")))
        return rounds;
    auto *tabs = view->findChild<xui::TabBar *>(QStringLiteral("tabBar"));
    const int categoriesTab = int(view->tabKinds().indexOf(xui::AccountView::CategoriesPage));
    QWidget *panel = view->panelOfKind(xui::AccountView::CategoriesPage);
    QWidget *firstPage = view->pageOfKind(view->tabKinds().constFirst());
    if (!benchfigure::check(tabs && categoriesTab >= 0 && panel && firstPage,
                            QStringLiteral("the Settings tab has no Categories page")))
        return rounds;
    rounds.rows = int(panel->findChildren<QWidget *>(QStringLiteral("CategoryChip")).size());
    rounds.tab.widgets = rounds.page.widgets = rounds.again.widgets = rounds.shown.widgets =
        QApplication::allWidgets().size();
    chooseTab(browser, QStringLiteral("account"));
    settle();
    tabs->setCurrentIndex(categoriesTab);
    settle();
    chooseTab(browser, QStringLiteral("favorites"));
    settle();
    for (int round = 0; round < kCategoriesRounds; ++round) {
        Applied away;
        applyOnce(window, away);
        timeLongestPass(rounds.tab, [&] { chooseTab(browser, QStringLiteral("account")); });
        benchfigure::check(firstPage->isVisible() && !panel->isVisible(),
                           QStringLiteral("the Settings tab did not open on its first page"));
        timeLongestPass(rounds.page, [&] { tabs->setCurrentIndex(categoriesTab); });
        benchfigure::check(panel->isVisible(), QStringLiteral("the Categories page did not show its panel"));
        tabs->setCurrentIndex(0);
        settle();
        timeLongestPass(rounds.again, [&] { tabs->setCurrentIndex(categoriesTab); });
        benchfigure::check(panel->isVisible(), QStringLiteral("the Categories page did not show its panel"));
        applyOnce(window, rounds.shown);
        chooseTab(browser, QStringLiteral("favorites"));
        settle();
    }
    return rounds;
}

// A figure of the long session held to the fresh session's Apply.
void emitAgainstFresh(const QString &id, const QString &title, const Applied &applied, double freshMs,
                      const QString &note = QString())
{
    benchfigure::Figure figure{id,
                               title,
                               benchfigure::median(applied.stalls),
                               QStringLiteral("ms"),
                               freshMs,
                               QStringLiteral("the same Apply in the fresh session"),
                               kRatioLimit};
    figure.note = QStringLiteral("worst round %1 ms").arg(benchfigure::worst(applied.stalls), 0, 'f', 1);
    if (!note.isEmpty())
        figure.note += QStringLiteral("; ") + note;
    benchfigure::emitFigure(figure);
}

void print(const QString &what, const Applied &applied)
{
    out() << what << ": longest pass " << benchfigure::median(applied.stalls) << " ms GUI-thread stall (median of "
          << applied.stalls.size() << " rounds; worst " << benchfigure::worst(applied.stalls) << " ms, "
          << benchfigure::worst(applied.walls) << " ms wall, " << benchfigure::worst(applied.cpus) << " ms CPU); "
          << applied.widgets << " widgets\n";
    out().flush();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_themeapply"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    theme::init();
    theme::applyTheme(QStringLiteral("dawn"));
    xui::setAnimationsInstant(true);

    Window window;
    std::vector<Playlist> playlists(kMorePlaylists + 2);
    for (int i = 0; i < int(playlists.size()); ++i) {
        Playlist &playlist = playlists[i];
        const bool many = i == int(playlists.size()) - 1;
        playlist.id = i + 1;
        playlist.publicId = QStringLiteral("benchtheme%1").arg(i);
        playlist.xtream = !many;
        storage::PlaylistDb db;
        const bool filled = db.open(playlist.id, playlist.publicId) && (many ? importManyGroups(db) : fillXtream(db));
        if (!benchfigure::check(filled, QStringLiteral("could not write playlist %1").arg(i)))
            return benchfigure::exitStatus();
    }

    // A fresh session: the first playlist on its Channels tab.
    benchfigure::check(openPlaylist(window, playlists[0]), QStringLiteral("the first playlist did not open"));
    chooseTab(window.browser, QStringLiteral("favorites"));
    settle();
    const Applied fresh = applyRounds(window);
    print(QStringLiteral("fresh session, Apply"), fresh);

    // The long session: the other playlists opened in turn and looked at
    // everywhere, every settings pane visited, then the first playlist again.
    for (int i = 1; i < int(playlists.size()); ++i) {
        const bool many = i == int(playlists.size()) - 1;
        benchfigure::check(openPlaylist(window, playlists[i]), QStringLiteral("playlist %1 did not open").arg(i));
        benchfigure::check(browseEverything(window.browser, many ? kManyGroups : 0),
                           QStringLiteral("playlist %1 was not browsed").arg(i));
    }
    window.dialog->setVisible(true);
    for (int pane = 0; pane < 5; ++pane) {
        window.dialog->openPane(pane);
        settle();
    }
    window.dialog->reject();
    chooseTab(window.browser, QStringLiteral("favorites"));
    settle();
    const Applied late = applyRounds(window);
    print(QStringLiteral("long session, Apply"), late);

    // Each Apply's longest pass, at its median over the rounds: a round that
    // the machine's load lengthens does not decide the figure; the worst
    // round stands beside it.
    const double freshMs = benchfigure::median(fresh.stalls);
    benchfigure::Figure first{QStringLiteral("themeapply.fresh"),
                              QStringLiteral("Theme Apply in a fresh session, one playlist on its Favorites tab: "
                                             "longest event-loop pass (GUI-thread stall, median of %1)")
                                  .arg(kRounds),
                              freshMs, QStringLiteral("ms")};
    first.note = QStringLiteral("worst round %1 ms").arg(benchfigure::worst(fresh.stalls), 0, 'f', 1);
    benchfigure::emitFigure(first);
    emitAgainstFresh(QStringLiteral("themeapply.long_session"),
                     QStringLiteral("Theme Apply late in a long session (%1 playlists browsed, a Categories panel of "
                                    "100,000 groups, every settings pane): longest event-loop pass (GUI-thread stall, "
                                    "median of %2)")
                         .arg(playlists.size())
                         .arg(kRounds),
                     late, freshMs,
                     QStringLiteral("%1 widgets, %2 in the fresh session").arg(late.widgets).arg(fresh.widgets));

    // The playlist of 100,000 groups on its Channels tab, its category list on
    // screen under the dialog: what is shown restyles at once, and a list that
    // long must not make the window stop for it.
    chooseTab(window.browser, QStringLiteral("live"));
    settle();
    const Applied shown = applyRounds(window);
    print(QStringLiteral("100,000 groups on screen, Apply"), shown);
    emitAgainstFresh(QStringLiteral("themeapply.many_groups_shown"),
                     QStringLiteral("Theme Apply with a playlist of 100,000 groups on its Channels tab under the "
                                    "dialog: longest event-loop pass (GUI-thread stall, median of %1)")
                         .arg(kRounds),
                     shown, freshMs);

    // The Settings tab left on the Categories panel of those groups: neither
    // the first visit after Apply nor Apply with the panel on screen may stop
    // the window for much longer than a fresh Apply.
    const CategoriesRounds categories = categoriesRounds(window);
    print(QStringLiteral("first click on the Settings tab after Apply"), categories.tab);
    print(QStringLiteral("first show of the Categories panel after Apply"), categories.page);
    print(QStringLiteral("next show of the Categories panel, nothing waiting"), categories.again);
    print(QStringLiteral("Categories panel on screen, Apply"), categories.shown);
    const QString rows = QStringLiteral("%1 rows placed in the panel").arg(categories.rows);
    emitAgainstFresh(QStringLiteral("themeapply.settings_tab_after_apply"),
                     QStringLiteral("The first click on the Settings tab after Apply late in the long session, the tab "
                                    "left on its Categories panel of 100,000 groups: longest event-loop pass "
                                    "(GUI-thread stall, median of %1)")
                         .arg(kCategoriesRounds),
                     categories.tab, freshMs, rows);
    emitAgainstFresh(QStringLiteral("themeapply.categories_after_apply"),
                     QStringLiteral("The first show of the Categories panel of 100,000 groups after Apply, by its page "
                                    "of the Settings tab: longest event-loop pass (GUI-thread stall, median of %1)")
                         .arg(kCategoriesRounds),
                     categories.page, freshMs, rows);
    // What a switch left for the panel's first show is what that show costs
    // beyond the next one: nothing that grows with the rows.
    benchfigure::Figure catchUp{QStringLiteral("themeapply.categories_catch_up"),
                                QStringLiteral("The first show of the Categories panel of 100,000 groups after Apply, "
                                               "by its page: longest event-loop pass (GUI-thread stall, median of %1)")
                                    .arg(kCategoriesRounds),
                                benchfigure::median(categories.page.stalls),
                                QStringLiteral("ms"),
                                benchfigure::median(categories.again.stalls),
                                QStringLiteral("its next show with nothing waiting"),
                                kCatchUpLimit};
    catchUp.note = QStringLiteral("worst rounds %1 and %2 ms; %3")
                       .arg(benchfigure::worst(categories.page.stalls), 0, 'f', 1)
                       .arg(benchfigure::worst(categories.again.stalls), 0, 'f', 1)
                       .arg(rows);
    benchfigure::emitFigure(catchUp);
    emitAgainstFresh(QStringLiteral("themeapply.categories_shown"),
                     QStringLiteral("Theme Apply with the Categories panel of 100,000 groups on screen under the "
                                    "dialog: longest event-loop pass (GUI-thread stall, median of %1)")
                         .arg(kCategoriesRounds),
                     categories.shown, freshMs, rows);
    return benchfigure::exitStatus();
}
