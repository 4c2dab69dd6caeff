// The hidden-categories panel over an M3U playlist of 5,000 groups: the first
// build (the call, then every later pass of the event loop until the last row
// is in its column) on five fresh panels, in a process warmed by a panel built
// before, as the program's is, each figure the median of the five; a reload
// that finds nothing changed (the fingerprint), and the bulk action over the
// whole column, each on the GUI thread. Then an M3U
// playlist of 100,000 groups, imported as the playlist session imports one,
// one in a hundred of them hidden: every GUI-thread pass from Continue (the
// browser learns the playlist and opens its live tab) until every shown group
// is in the category column, and every pass of the panel over those groups
// while it builds and while it is used (scrolling to the end, one switch, the
// bulk action both ways, a reload with nothing changed and one after the
// hidden list changed elsewhere). Each of those is the worst pass, in
// GUI-thread CPU and in wall time. Last, every one of those groups hidden:
// the longest GUI-thread stall while the Channels tab opens, on Continue and
// by the tab rail after the Settings tab's Categories panel hid them all with
// its bulk action, until only "All" is listed and the tab is painted, in a
// window as the program's and with Qt's thread pool of a one-core machine;
// beside it the same click with every group shown again.
//
// Arguments: the parts to run, comma-separated, of "small", "continue",
// "panel" and "allhidden" (all when none is given), so that a profiler sees
// one of them alone.

#include <algorithm>
#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QListWidget>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/settings/accountview.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "playlist/playlist.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "theme/theme.h"
#include "util/workpool.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/segmentedcontrol.h"
#include "xui/tabbar.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"
#include "support/named.h"
#include "support/paintcounter.h"

namespace {

constexpr int kGroups = 5000;
constexpr int kRuns = 9;
// First builds of the panel over the 5,000 groups, each on a fresh panel.
constexpr int kFirstBuilds = 5;
constexpr double kLimitMs = 100.0;
const QString kPublicId = QStringLiteral("benchgroups");
constexpr int kManyGroups = 100000;
// One group in this many is hidden.
constexpr int kHiddenEvery = 100;
const QString kManyPublicId = QStringLiteral("benchmanygroups");
// How long the event loop runs on after the work seems done, so that a late
// pass (a read arriving, a deferred deletion, a repaint) is counted too.
constexpr int kSettleMs = 1000;
// Rounds of one switch turned off and on again.
constexpr int kSwitchRounds = 5;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool addGroups(storage::PlaylistDb &db)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QSqlQuery query(connection);
    connection.transaction();
    query.prepare(
        QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (NULL, 'live', ?, ?)"));
    for (int i = 0; i < kGroups; ++i) {
        query.addBindValue(QStringLiteral("Group %1 · Country channels").arg(i, 4, 10, QLatin1Char('0')));
        query.addBindValue(i);
        if (!query.exec())
            return false;
    }
    return connection.commit();
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The GUI thread's stall (benchprobe::stallClockMs) from its making on: the
// time the thread kept a person waiting, less its waits for a processor.
class StallTimer {
public:
    double elapsedMs() const { return benchprobe::stallClockMs() - m_startMs; }

private:
    double m_startMs = benchprobe::stallClockMs();
};

// benchprobe::StallProbe over the passes of the event loop while it runs (the
// worst pass as a GUI-thread stall, the worst in wall time, the number of
// passes), with the running of the loop until the work is done.
class PassProbe {
public:
    void start() { m_probe.start(); }
    void stop()
    {
        worstWallMs = m_probe.stopMs();
        worstStallMs = m_probe.longestStallMs();
        passes = int(m_probe.passes().size());
    }
    // Runs the event loop until `done` holds (or the time runs out), then for
    // kSettleMs more.
    template <typename Done>
    bool runUntil(Done done, int timeoutMs = 300000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const bool reached = done();
        QEventLoop settle;
        QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
        settle.exec();
        return reached;
    }

    double worstWallMs = 0;
    double worstStallMs = 0;
    int passes = 0;

private:
    benchprobe::StallProbe m_probe;
};

struct Worst {
    double stallMs = 0;
    double wallMs = 0;
    int passes = 0;
    void take(const PassProbe &probe)
    {
        stallMs = std::max(stallMs, probe.worstStallMs);
        wallMs = std::max(wallMs, probe.worstWallMs);
        passes += probe.passes;
    }
    void take(const Worst &other)
    {
        stallMs = std::max(stallMs, other.stallMs);
        wallMs = std::max(wallMs, other.wallMs);
        passes += other.passes;
    }
};

using benchfuture::await;

QString manyGroupName(int i)
{
    return QStringLiteral("Group %1 · Country channels").arg(i, 6, 10, QLatin1Char('0'));
}

// An M3U playlist of one channel in each of kManyGroups groups, parsed and
// imported by the catalogue writer as a sync does it.
bool importManyGroups(storage::PlaylistDb &db)
{
    QString text = QStringLiteral("#EXTM3U\n");
    text.reserve(kManyGroups * 120);
    for (int i = 0; i < kManyGroups; ++i)
        text += QStringLiteral("#EXTINF:-1 tvg-id=\"g%1.tv\" group-title=\"%2\",Channel %1\nhttp://127.0.0.1:9/%1.ts\n")
                    .arg(i)
                    .arg(manyGroupName(i));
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

// The panel in an opaque window, as the settings dialog holds it over the
// program's window, shown and painted before anything is measured. Alone, the
// translucent panel would leave the window's pixels unwritten until its rows
// paint them, and their first paint would pay for the fresh memory of the
// window; the program's window is painted long before the tab fills.
class PanelWindow : public QWidget {
public:
    PanelWindow()
    {
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&panel);
        resize(1000, 900);
        show();
        QApplication::processEvents();
    }
    xui::HiddenCategoriesPanel panel;
};

struct Drained {
    double longestMs = 0;      // wall time
    double longestStallMs = 0; // the GUI thread's stall
    int passes = 0;
};

// Runs the event loop until the panel places no more rows (the rest wait for
// the column to be scrolled); the longest pass.
Drained drain(xui::HiddenCategoriesPanel &panel)
{
    Drained drained;
    const auto pass = [&drained] {
        QElapsedTimer wall;
        wall.start();
        const StallTimer stall;
        QApplication::processEvents();
        drained.longestStallMs = std::max(drained.longestStallMs, stall.elapsedMs());
        drained.longestMs = std::max(drained.longestMs, ms(wall));
        ++drained.passes;
    };
    int idle = 0;
    do {
        const int pending = panel.pendingRows();
        pass();
        idle = panel.pendingRows() == pending ? idle + 1 : 0;
    } while (panel.pendingRows() > 0 && idle < 50 && drained.passes < 100000);
    // One more pass for the layout and paint of the last rows.
    pass();
    return drained;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Rows the panel's column holds as switches.
int placedRows(xui::HiddenCategoriesPanel &panel)
{
    const xui::list_column::Column &column = panel.column(xui::HiddenCategoriesPanel::LiveColumn);
    return int(column.scrollArea->widget()->findChildren<QWidget *>(QStringLiteral("CategoryChip")).size());
}

QString countText(xui::HiddenCategoriesPanel &panel)
{
    return panel.column(xui::HiddenCategoriesPanel::LiveColumn).countLabel->text();
}

void emitWorst(const QString &id, const QString &what, const Worst &worst)
{
    benchfigure::emitTime(id, what + QStringLiteral(": worst pass, GUI-thread stall"), worst.stallMs, {}, {}, kLimitMs);
    benchfigure::emitTime(id + QStringLiteral("_pass_wall"), what + QStringLiteral(": worst pass (wall)"),
                          worst.wallMs);
}

void printWorst(const QString &what, const Worst &worst)
{
    out() << what << ": worst pass " << worst.stallMs << " ms GUI-thread stall, " << worst.wallMs << " ms wall, over "
          << worst.passes << " passes\n";
}

// The process as the program's is when a person first opens the tab: a
// window of widgets built, shown and painted before. A panel over a few
// groups of a catalogue of its own, gone before anything is measured.
void warmUp()
{
    storage::PlaylistDb db;
    if (!benchfigure::check(db.open(9, QStringLiteral("benchwarm")), QStringLiteral("could not open a catalogue")))
        return;
    QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
    for (int i = 0; i < 30; ++i)
        query.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (NULL, 'live', "
                                  "'Warm %1', %1)")
                       .arg(i));
    PanelWindow window;
    window.panel.loadPlaylist(&db, QStringLiteral("benchwarm"), false);
    drain(window.panel);
    window.repaint();
}

struct FirstBuild {
    double callMs = 0;        // the call, GUI-thread stall
    Drained later;            // the passes that place the remaining rows
    double untilPlacedMs = 0; // wall time until the placing stops
};

// The panel over 5,000 groups.
void smallPanel()
{
    storage::PlaylistDb db;
    if (!db.open(1, kPublicId) || !addGroups(db)) {
        benchfigure::check(false, QStringLiteral("could not write the groups"));
        return;
    }
    warmUp();

    // First build, on a fresh panel each time: the call, then the passes that
    // place the remaining rows. The last panel stays for what follows.
    std::unique_ptr<PanelWindow> window;
    QList<FirstBuild> builds;
    for (int run = 0; run < kFirstBuilds; ++run) {
        window.reset();
        window = std::make_unique<PanelWindow>();
        FirstBuild build;
        QElapsedTimer wall;
        wall.start();
        const StallTimer call;
        window->panel.loadPlaylist(&db, kPublicId, false);
        build.callMs = call.elapsedMs();
        build.later = drain(window->panel);
        build.untilPlacedMs = ms(wall);
        benchfigure::check(countText(window->panel) == QStringLiteral("%1/%1 categories").arg(kGroups),
                           QStringLiteral("the first build counts %1").arg(countText(window->panel)));
        builds << build;
    }
    xui::HiddenCategoriesPanel &panel = window->panel;
    QList<double> calls;
    QList<double> laterPasses;
    QList<double> untilPlaced;
    for (const FirstBuild &build : std::as_const(builds)) {
        calls << build.callMs;
        laterPasses << build.later.longestStallMs;
        untilPlaced << build.untilPlacedMs;
    }
    const double firstCallMs = median(calls);
    const double laterPassMs = median(laterPasses);
    const double firstWallMs = median(untilPlaced);

    // A reload that finds the same catalogue and hidden list.
    QList<double> reloads;
    const int rebuildsBefore = panel.rebuildCount();
    for (int i = 0; i < kRuns; ++i) {
        const StallTimer timer;
        panel.reload();
        reloads << timer.elapsedMs();
    }
    benchfigure::check(panel.rebuildCount() == rebuildsBefore,
                       QStringLiteral("a reload without changes rebuilt the columns"));

    // The bulk action, hiding all and showing all again, each with the pass after it.
    QList<double> bulks;
    QList<double> bulkPasses;
    for (int i = 0; i < kRuns; ++i) {
        const StallTimer timer;
        panel.toggleColumn(panel.column(xui::HiddenCategoriesPanel::LiveColumn), QStringLiteral("live"));
        bulks << timer.elapsedMs();
        const StallTimer pass;
        QApplication::processEvents();
        bulkPasses << pass.elapsedMs();
        const int hidden = int(prefs::hiddenCategories(kPublicId, false).size());
        benchfigure::check(hidden == (i % 2 == 0 ? kGroups : 0),
                           QStringLiteral("bulk action left %1 hidden groups").arg(hidden));
    }

    out() << kGroups << " groups\n"
          << "first build, median of " << kFirstBuilds << " fresh panels: call " << firstCallMs << " ms (worst "
          << benchfigure::worst(calls) << " ms), longest later pass " << laterPassMs << " ms (worst "
          << benchfigure::worst(laterPasses) << " ms) over " << builds.constLast().later.passes << " passes, "
          << firstWallMs << " ms until the placing stopped\n"
          << "reload without changes: median " << median(reloads) << " ms\n"
          << "bulk action: median " << median(bulks) << " ms, the pass after it " << median(bulkPasses) << " ms\n";
    out().flush();

    // Each a median over the fresh panels, the worst beside: a build that the
    // machine's load lengthens does not decide the figure.
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build"),
                          QStringLiteral("First build over 5,000 groups: the call, GUI-thread stall (median of %1 "
                                         "fresh panels)")
                              .arg(kFirstBuilds),
                          firstCallMs, {}, {}, kLimitMs,
                          QStringLiteral("worst %1 ms").arg(benchfigure::worst(calls), 0, 'f', 1));
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build_pass"),
                          QStringLiteral("First build over 5,000 groups: longest later event-loop pass, GUI-thread "
                                         "stall (median of %1 fresh panels)")
                              .arg(kFirstBuilds),
                          laterPassMs, {}, {}, kLimitMs,
                          QStringLiteral("worst %1 ms").arg(benchfigure::worst(laterPasses), 0, 'f', 1));
    benchfigure::emitTime(
        QStringLiteral("hiddencategories.first_build_wall"),
        QStringLiteral("First build over 5,000 groups: until the placing stops (wall, median of %1)").arg(kFirstBuilds),
        firstWallMs);
    // Each reload, bulk action and pass is held to the limit: the worst of the runs.
    benchfigure::emitFigure(
        benchfigure::worstOf(QStringLiteral("hiddencategories.reload_unchanged"),
                             QStringLiteral("Reload with nothing changed (fingerprint), GUI thread (worst of 9)"),
                             reloads, QStringLiteral("ms"), kLimitMs));
    benchfigure::emitFigure(
        benchfigure::worstOf(QStringLiteral("hiddencategories.bulk"),
                             QStringLiteral("Bulk action over 5,000 groups, GUI thread (worst of 9)"), bulks,
                             QStringLiteral("ms"), kLimitMs));
    benchfigure::emitFigure(
        benchfigure::worstOf(QStringLiteral("hiddencategories.bulk_pass"),
                             QStringLiteral("The event-loop pass after a bulk action (repaint; worst of 9)"),
                             bulkPasses, QStringLiteral("ms"), kLimitMs));
}

struct ManyGroups {
    storage::PlaylistDb db;
    int hidden = 0;
    int shown = 0;
};

// An M3U playlist of 100,000 groups, one in a hundred of them hidden.
bool openManyGroups(ManyGroups &many)
{
    if (!many.db.open(2, kManyPublicId) || !importManyGroups(many.db))
        return false;
    QStringList hiddenKeys;
    for (int i = 0; i < kManyGroups; i += kHiddenEvery)
        hiddenKeys << prefs::categoryKey(QStringLiteral("live"), 0, manyGroupName(i), false);
    prefs::setCategoriesHidden(kManyPublicId, false, hiddenKeys, true);
    many.hidden = int(hiddenKeys.size());
    many.shown = kManyGroups - many.hidden;
    return true;
}

// Continue: the browser learns the playlist and opens its live tab; every
// pass of the event loop until the column holds every shown group, then a
// second more while the live pane lists the first group's channel.
void manyContinue(ManyGroups &many)
{
    PassProbe probe;
    double wallMs = 0;
    xui::CategoryBrowserView browser(&many.db);
    browser.resize(1400, 900);
    browser.show();
    QApplication::processEvents();
    auto *column = testsupport::named<QListWidget>(&browser, "browserCategoryList");
    QElapsedTimer wall;
    wall.start();
    probe.start();
    browser.setXtreamKind(false);
    browser.setPlaylistInfo(kManyPublicId, false, xtreamcodes::GeneralInformation(),
                            QStringLiteral("http://127.0.0.1:9/list.m3u"));
    browser.restoreLastTab(2);
    probe.runUntil([&] {
        if (column->count() >= many.shown + 1 && wallMs == 0)
            wallMs = ms(wall);
        return wallMs > 0;
    });
    probe.stop();
    Worst worst;
    worst.take(probe);
    benchfigure::check(column->count() == many.shown + 1,
                       QStringLiteral("the column lists All and the %1 shown groups, has %2 rows")
                           .arg(many.shown)
                           .arg(column->count()));
    benchfigure::check(column->currentRow() == 1 && browser.currentCategory().id > 0,
                       QStringLiteral("the first shown group is selected"));

    printWorst(QStringLiteral("%1 groups, %2 hidden: Continue to the live tab").arg(kManyGroups).arg(many.hidden),
               worst);
    out() << "  " << wallMs << " ms until every shown group was in the column\n";
    out().flush();
    emitWorst(QStringLiteral("hiddencategories.many_continue"),
              QStringLiteral("Continue to the live tab over 100,000 groups (1,000 hidden), until every shown group "
                             "is in the column"),
              worst);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_continue_wall"),
                          QStringLiteral("Continue over 100,000 groups: until every shown group is in the column "
                                         "(wall)"),
                          wallMs);
}

// The panel over the same groups: its first build, scrolling a column to its
// end, one switch, the bulk action both ways, a reload with nothing changed
// and one after the hidden list changed elsewhere.
void manyPanel(ManyGroups &many)
{
    const int live = xui::HiddenCategoriesPanel::LiveColumn;
    const QString allShown = QStringLiteral("%1/%1 categories").arg(kManyGroups);
    const QString someShown = QStringLiteral("%1/%2 categories").arg(many.shown).arg(kManyGroups);
    PanelWindow window;
    xui::HiddenCategoriesPanel &panel = window.panel;

    PassProbe probe;
    Worst build;
    QElapsedTimer wall;
    wall.start();
    probe.start();
    panel.loadPlaylist(&many.db, kManyPublicId, false);
    double buildWallMs = 0;
    benchfigure::check(probe.runUntil([&] {
        if (countText(panel) == someShown && buildWallMs == 0)
            buildWallMs = ms(wall);
        return buildWallMs > 0;
    }),
                       QStringLiteral("the first build counts %1, reads %2").arg(someShown, countText(panel)));
    probe.stop();
    build.take(probe);
    // The rows in view and a little more are in; the rest wait for the scrolling.
    const int placedFirst = placedRows(panel);
    benchfigure::check(placedFirst > 0 && placedFirst + panel.pendingRows() == kManyGroups,
                       QStringLiteral("the first build placed %1 rows and keeps %2 for later, of %3")
                           .arg(placedFirst)
                           .arg(panel.pendingRows())
                           .arg(kManyGroups));

    // Scrolling the column to its end, a page at a time from near the end.
    Worst scroll;
    QScrollBar *bar = panel.column(live).scrollArea->verticalScrollBar();
    probe.start();
    bar->setValue(bar->maximum());
    probe.runUntil([] { return true; });
    for (int i = 0; i < 5; ++i) {
        bar->setValue(bar->value() - bar->pageStep());
        probe.runUntil([] { return true; }, 0);
    }
    probe.stop();
    scroll.take(probe);
    benchfigure::check(placedRows(panel) > placedFirst && placedRows(panel) + panel.pendingRows() == kManyGroups,
                       QStringLiteral("scrolling to the end placed no more rows (%1)").arg(placedRows(panel)));

    // One switch turned off and on again, as a click does, kSwitchRounds times.
    // Each switch is a handful of passes; one pass that the machine held up
    // (another process, the host taking the processor) would be the whole
    // figure. The figure is each direction's median switch, the larger of the
    // two: a cost that every hide or every show pays still counts in full. A
    // cost that some switches pay and others not (a person meets each one) is
    // held apart: the worst single switch, to the same limit.
    Worst single;
    QList<double> hides;
    QList<double> shows;
    const QString oneKey = prefs::categoryKey(QStringLiteral("live"), 0, manyGroupName(1), false);
    xui::ToggleSwitch *oneSwitch = nullptr;
    for (QWidget *chip :
         panel.column(live).scrollArea->widget()->findChildren<QWidget *>(QStringLiteral("CategoryChip"))) {
        if (chip->property("categoryKey").toString() == oneKey)
            oneSwitch = chip->findChild<xui::ToggleSwitch *>();
    }
    benchfigure::check(oneSwitch != nullptr, QStringLiteral("no switch for %1").arg(oneKey));
    // A planted fault (benchplant.h): the second and the fourth hide freeze the
    // GUI thread for 150 ms.
    QObject plant;
    if (oneSwitch && benchplant::planted("hiddencategories_switch_freeze")) {
        QObject::connect(oneSwitch, &xui::ToggleSwitch::toggled, &plant, [hides = 0](bool shown) mutable {
            if (!shown && ++hides % 2 == 0 && hides <= 4)
                benchplant::burnCpuMs(150);
        });
    }
    for (int round = 0; round < kSwitchRounds && oneSwitch; ++round) {
        for (bool hide : {true, false}) {
            const QString expected =
                hide ? QStringLiteral("%1/%2 categories").arg(many.shown - 1).arg(kManyGroups) : someShown;
            probe.start();
            oneSwitch->setCheckedAnimated(!hide);
            benchfigure::check(probe.runUntil([&] { return countText(panel) == expected; }),
                               QStringLiteral("the switch counts %1, reads %2").arg(expected, countText(panel)));
            probe.stop();
            single.take(probe);
            (hide ? hides : shows) << probe.worstStallMs;
            benchfigure::check(prefs::isCategoryHidden(kManyPublicId, false, oneKey) == hide,
                               QStringLiteral("the switch did not store its group"));
        }
    }
    const double switchMs = hides.isEmpty() ? 0.0 : std::max(benchfigure::median(hides), benchfigure::median(shows));

    // The bulk action: every group shown, then every group hidden, then all shown again.
    Worst bulk;
    const QString noneShown = QStringLiteral("0/%1 categories").arg(kManyGroups);
    for (const QString &expected : {allShown, noneShown, allShown}) {
        probe.start();
        panel.toggleColumn(panel.column(live), QStringLiteral("live"));
        benchfigure::check(probe.runUntil([&] { return countText(panel) == expected; }),
                           QStringLiteral("the bulk action counts %1, reads %2").arg(expected, countText(panel)));
        probe.stop();
        bulk.take(probe);
    }

    // A reload with nothing changed, as a show of the tab does.
    Worst unchanged;
    const int rebuilds = panel.rebuildCount();
    for (int i = 0; i < 3; ++i) {
        probe.start();
        panel.reload();
        probe.runUntil([] { return true; });
        probe.stop();
        unchanged.take(probe);
    }
    benchfigure::check(panel.rebuildCount() == rebuilds, QStringLiteral("a reload without changes rebuilt the panel"));

    // The browser hid groups while the tab was away: the next show rebuilds.
    Worst changed;
    QStringList hiddenKeys;
    for (int i = 0; i < kManyGroups; i += kHiddenEvery)
        hiddenKeys << prefs::categoryKey(QStringLiteral("live"), 0, manyGroupName(i), false);
    prefs::setCategoriesHidden(kManyPublicId, false, hiddenKeys, true);
    probe.start();
    panel.reload();
    benchfigure::check(probe.runUntil([&] { return countText(panel) == someShown; }),
                       QStringLiteral("the rebuild counts %1, reads %2").arg(someShown, countText(panel)));
    probe.stop();
    changed.take(probe);
    benchfigure::check(panel.rebuildCount() > rebuilds, QStringLiteral("a changed hidden list did not rebuild"));

    printWorst(QStringLiteral("the panel's first build over them"), build);
    out() << "  " << buildWallMs << " ms until the first build was done, " << placedFirst << " rows placed\n";
    printWorst(QStringLiteral("scrolling a column to its end"), scroll);
    printWorst(QStringLiteral("one switch"), single);
    printWorst(QStringLiteral("the bulk action"), bulk);
    printWorst(QStringLiteral("a reload with nothing changed"), unchanged);
    printWorst(QStringLiteral("a reload after the hidden list changed"), changed);
    out().flush();
    emitWorst(QStringLiteral("hiddencategories.many_first_build"),
              QStringLiteral("The panel's first build over 100,000 groups"), build);
    emitWorst(QStringLiteral("hiddencategories.many_scroll"),
              QStringLiteral("Scrolling the panel's column of 100,000 groups to its end"), scroll);
    out() << "one switch, the larger of the median hide and the median show of " << kSwitchRounds
          << " rounds: " << switchMs << " ms GUI-thread stall\n";
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_switch"),
                          QStringLiteral("One switch among 100,000 groups: worst pass, GUI-thread stall, the larger of "
                                         "the median hide and the median show of %1 rounds")
                              .arg(kSwitchRounds),
                          switchMs, {}, {}, kLimitMs,
                          QStringLiteral("the worst single switch %1 ms").arg(single.stallMs, 0, 'f', 1));
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_switch_worst"),
                          QStringLiteral("One switch among 100,000 groups: the worst pass of any of the %1 hides and "
                                         "%1 shows, GUI-thread stall")
                              .arg(kSwitchRounds),
                          single.stallMs, {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_switch_pass_wall"),
                          QStringLiteral("One switch among 100,000 groups: worst pass of any round (wall)"),
                          single.wallMs);
    emitWorst(QStringLiteral("hiddencategories.many_bulk"),
              QStringLiteral("The bulk action over 100,000 groups, both ways"), bulk);
    emitWorst(QStringLiteral("hiddencategories.many_reload_unchanged"),
              QStringLiteral("A reload of the panel over 100,000 groups with nothing changed"), unchanged);
    emitWorst(QStringLiteral("hiddencategories.many_reload_changed"),
              QStringLiteral("A reload of the panel over 100,000 groups after the hidden list changed"), changed);
}

// Qt sizes its global thread pool by the machine's cores, and its raster
// painting splits large fills over that pool and waits for them on the GUI
// thread; the program's work pool is sized likewise. The Channels tab is opened
// with the pools of a machine with one core, as people open it there, whatever
// the machine running the benchmark.
class OneCorePool {
public:
    OneCorePool()
        : m_global(QThreadPool::globalInstance()->maxThreadCount())
        , m_work(util::workPool()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        util::workPool()->setMaxThreadCount(1);
    }
    ~OneCorePool()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(m_global);
        util::workPool()->setMaxThreadCount(m_work);
    }
    OneCorePool(const OneCorePool &) = delete;
    OneCorePool &operator=(const OneCorePool &) = delete;

private:
    int m_global;
    int m_work;
};

// The browser as the program holds it: in the content of a top-level window,
// whose content the guide drawer covers.
class BrowserWindow : public QWidget {
public:
    explicit BrowserWindow(storage::PlaylistDb *db)
    {
        setAutoFillBackground(true);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(this);
        outer->addWidget(content);
        auto *inner = new QVBoxLayout(content);
        inner->setContentsMargins(24, 24, 24, 24);
        browser = new xui::CategoryBrowserView(db, content);
        inner->addWidget(browser);
        resize(1400, 900);
        show();
        QApplication::processEvents();
    }
    xui::CategoryBrowserView *browser = nullptr;
};

// Every group hidden. The Channels tab opens as a person opens it: on Continue
// (the browser learns the playlist and restores its last tab, the live one),
// and by the tab rail after the Settings tab's Categories panel hid every
// group with its bulk action. Each time every pass of the event loop counts
// until the column lists "All" alone with it selected and the tab has been
// painted, then a second more. The same click with every group shown again
// (the panel's bulk action once more) is measured beside it.
void manyAllHidden(ManyGroups &many)
{
    QStringList allKeys;
    allKeys.reserve(kManyGroups);
    for (int i = 0; i < kManyGroups; ++i)
        allKeys << prefs::categoryKey(QStringLiteral("live"), 0, manyGroupName(i), false);
    prefs::setCategoriesHidden(kManyPublicId, false, allKeys, true);
    // Stored before anything is measured: the writing of the list is not
    // what opening the tab costs.
    settings::waitForWrites();
    benchfigure::check(prefs::hiddenCategories(kManyPublicId, false).size() == kManyGroups,
                       QStringLiteral("not every group is hidden"));

    const OneCorePool oneCore;
    BrowserWindow window(&many.db);
    xui::CategoryBrowserView &browser = *window.browser;
    auto *column = testsupport::named<QListWidget>(&browser, "browserCategoryList");
    auto *stack = testsupport::named<QStackedWidget>(&browser, "browserContentStack");
    auto *livePane = browser.pane(xui::CategoryBrowserView::Live);
    const testsupport::PaintCounter columnPaints(column->viewport());
    const testsupport::PaintCounter panePaints(livePane);
    const auto onlyAll = [&] {
        return browser.currentTab() == xui::CategoryBrowserView::Live && column->count() == 1
               && column->currentRow() == 0 && browser.currentCategory().id == -1
               && browser.categories().size() == kManyGroups + 1;
    };
    // "All" stays chosen: it was when the tab was left.
    const auto allListed = [&] {
        return browser.currentTab() == xui::CategoryBrowserView::Live && column->count() == kManyGroups + 1
               && column->currentRow() == 0 && browser.currentCategory().id == -1;
    };

    // Every pass from the call until the column is as `listed` says and the
    // tab has been painted since the call, then a second more; the wall time
    // until it was.
    const auto measure = [&](const QString &what, const std::function<void()> &open,
                             const std::function<bool()> &listed) {
        PassProbe probe;
        Worst worst;
        double wallMs = 0;
        const int columnBefore = columnPaints.count;
        const int paneBefore = panePaints.count;
        const auto shown = [&] {
            return listed() && stack->currentWidget() == livePane && columnPaints.count > columnBefore
                   && panePaints.count > paneBefore;
        };
        QElapsedTimer wall;
        wall.start();
        probe.start();
        open();
        const bool reached = probe.runUntil([&] {
            if (shown() && wallMs == 0)
                wallMs = ms(wall);
            return wallMs > 0;
        });
        probe.stop();
        benchfigure::check(reached, QStringLiteral("%1: the column has %2 rows, painted %3 times")
                                        .arg(what)
                                        .arg(column->count())
                                        .arg(columnPaints.count - columnBefore));
        worst.take(probe);
        printWorst(QStringLiteral("%1 groups: the Channels tab on %2").arg(kManyGroups).arg(what), worst);
        out() << "  " << wallMs << " ms until the tab was listed and painted\n";
        return worst;
    };

    Worst opened;
    opened.take(measure(
        QStringLiteral("Continue, all hidden"),
        [&] {
            browser.setXtreamKind(false);
            browser.setEpgManager(nullptr, &many.db);
            browser.setPlaylistInfo(kManyPublicId, false, xtreamcodes::GeneralInformation(),
                                    QStringLiteral("http://127.0.0.1:9/list.m3u"));
            browser.restoreLastTab(2);
        },
        onlyAll));

    // The Settings tab by the rail, as its clicks do, and its Categories panel.
    auto *rail = testsupport::named<xui::SegmentedControl>(&browser, "browserTabRail");
    const auto choose = [rail](const QString &tab) {
        rail->setValue(tab);
        emit rail->valueChanged(tab);
    };
    const auto accountView = [&] {
        return qobject_cast<xui::AccountView *>(browser.pane(xui::CategoryBrowserView::Account));
    };
    // The Settings tab opens on its first page: its Categories tab is chosen
    // each time, and the panel is looked at until it counts `expected`.
    const auto categoriesPanel = [&](const QString &expected) -> xui::HiddenCategoriesPanel * {
        choose(QStringLiteral("account"));
        const bool ready = PassProbe().runUntil([&] { return accountView() && accountView()->isReady(); });
        benchfigure::check(ready, QStringLiteral("the Settings tab did not build its pages"));
        xui::AccountView *view = accountView();
        auto *panel =
            view ? qobject_cast<xui::HiddenCategoriesPanel *>(view->panelOfKind(xui::AccountView::CategoriesPage))
                 : nullptr;
        if (!panel) {
            benchfigure::check(false, QStringLiteral("the Settings tab has no Categories panel"));
            return nullptr;
        }
        view->findChild<xui::TabBar *>(QStringLiteral("tabBar"))
            ->setCurrentIndex(int(view->tabKinds().indexOf(xui::AccountView::CategoriesPage)));
        const bool counted = PassProbe().runUntil([&] { return panel->isVisible() && countText(*panel) == expected; });
        benchfigure::check(counted,
                           QStringLiteral("the Categories panel counts %1, not %2").arg(countText(*panel), expected));
        return panel;
    };
    const QString noneShown = QStringLiteral("0/%1 categories").arg(kManyGroups);
    const QString allShown = QStringLiteral("%1/%1 categories").arg(kManyGroups);
    xui::HiddenCategoriesPanel *panel = categoriesPanel(noneShown);
    if (!panel)
        return;
    // The panel's bulk action, then the Channels tab by the rail: once with
    // every group shown, then, back in the panel, with every group hidden.
    const auto bulk = [&](const QString &expected) {
        panel->column(xui::HiddenCategoriesPanel::LiveColumn).extraButton->click();
        const bool counted = PassProbe().runUntil([&] { return countText(*panel) == expected; });
        benchfigure::check(counted,
                           QStringLiteral("the bulk action counts %1, not %2").arg(countText(*panel), expected));
        // As before Continue: the writing of the list is the bulk action's.
        settings::waitForWrites();
    };
    bulk(allShown);
    Worst shownOpen;
    shownOpen.take(measure(
        QStringLiteral("the tab rail, all shown"), [&] { choose(QStringLiteral("live")); }, allListed));
    if (categoriesPanel(allShown) != panel)
        return;
    bulk(noneShown);
    opened.take(measure(
        QStringLiteral("the tab rail after the panel hid every group"), [&] { choose(QStringLiteral("live")); },
        onlyAll));
    // Nothing was un-hidden on the way: the groups are all still listed as hidden.
    benchfigure::check(prefs::hiddenCategories(kManyPublicId, false).size() == kManyGroups,
                       QStringLiteral("opening the tab dropped hidden groups"));

    out().flush();
    emitWorst(QStringLiteral("hiddencategories.all_hidden_open"),
              QStringLiteral("Opening the Channels tab with all of 100,000 groups hidden (Continue, and the tab rail "
                             "after the Categories panel's bulk action; one-core thread pools), until listed and "
                             "painted"),
              opened);
    emitWorst(QStringLiteral("hiddencategories.all_shown_open"),
              QStringLiteral("Opening the Channels tab with all of 100,000 groups shown again (the tab rail after "
                             "the Categories panel's bulk action; one-core thread pools), until every group is listed "
                             "and painted"),
              shownOpen);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_hiddencategories"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    theme::applyTheme(QStringLiteral("dark"));
    xui::setAnimationsInstant(true);

    const QStringList parts = argc > 1 ? QString::fromLocal8Bit(argv[1]).split(QLatin1Char(','))
                                       : QStringList{QStringLiteral("small"), QStringLiteral("continue"),
                                                     QStringLiteral("panel"), QStringLiteral("allhidden")};
    if (parts.contains(QStringLiteral("small")))
        smallPanel();
    if (parts.contains(QStringLiteral("continue")) || parts.contains(QStringLiteral("panel"))
        || parts.contains(QStringLiteral("allhidden"))) {
        ManyGroups many;
        if (!openManyGroups(many)) {
            benchfigure::check(false, QStringLiteral("could not import the playlist of %1 groups").arg(kManyGroups));
            return benchfigure::exitStatus();
        }
        if (parts.contains(QStringLiteral("continue")))
            manyContinue(many);
        if (parts.contains(QStringLiteral("panel")))
            manyPanel(many);
        // Last: it hides every group.
        if (parts.contains(QStringLiteral("allhidden")))
            manyAllHidden(many);
    }
    return benchfigure::exitStatus();
}
