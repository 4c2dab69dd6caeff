// The hidden-categories panel over an M3U playlist of 5,000 groups: the first
// build (the call, then every later pass of the event loop until the last row
// is in its column), a reload that finds nothing changed (the fingerprint), and
// the bulk action over the whole column, each on the GUI thread. Then an M3U
// playlist of 100,000 groups, imported as the playlist session imports one,
// some of them hidden: the longest GUI-thread pass from Continue (the browser
// learns the playlist and opens its live tab) until every shown group is in the
// category column, and the panel's first build over those groups.

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "playlist/playlist.h"
#include "settings/prefs.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "theme/theme.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xui/animations.h"
#include "support/named.h"

namespace {

constexpr int kGroups = 5000;
constexpr int kRuns = 9;
constexpr double kLimitMs = 100.0;
const QString kPublicId = QStringLiteral("benchgroups");
constexpr int kManyGroups = 100000;
// One group in this many is hidden.
constexpr int kHiddenEvery = 100;
const QString kManyPublicId = QStringLiteral("benchmanygroups");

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

// Runs the event loop until the panel has placed every row; the longest pass.
double drain(xui::HiddenCategoriesPanel &panel, int *passes)
{
    double longest = 0;
    *passes = 0;
    do {
        QElapsedTimer pass;
        pass.start();
        QApplication::processEvents();
        longest = std::max(longest, ms(pass));
        ++*passes;
    } while (panel.pendingRows() > 0 && *passes < 100000);
    // One more pass for the layout and paint of the last rows.
    QElapsedTimer pass;
    pass.start();
    QApplication::processEvents();
    return std::max(longest, ms(pass));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_hiddencategories"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    theme::applyTheme(QStringLiteral("dark"));
    xui::setAnimationsInstant(true);

    storage::PlaylistDb db;
    if (!db.open(1, kPublicId) || !addGroups(db)) {
        out() << "could not write the groups\n";
        return 1;
    }

    xui::HiddenCategoriesPanel panel;
    panel.resize(1000, 900);
    panel.show();
    QApplication::processEvents();

    // First build: the call, then the passes that place the remaining rows.
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer call;
    call.start();
    panel.loadPlaylist(&db, kPublicId, false);
    const double firstCallMs = ms(call);
    int passes = 0;
    const double longestPassMs = drain(panel, &passes);
    const double firstWallMs = ms(wall);

    // A reload that finds the same catalogue and hidden list.
    QList<double> reloads;
    const int rebuildsBefore = panel.rebuildCount();
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        panel.reload();
        reloads << ms(timer);
    }
    if (panel.rebuildCount() != rebuildsBefore) {
        out() << "a reload without changes rebuilt the columns\n";
        return 1;
    }

    // The bulk action, hiding all and showing all again, each with the pass after it.
    QList<double> bulks;
    QList<double> bulkPasses;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        panel.toggleColumn(panel.column(xui::HiddenCategoriesPanel::LiveColumn), QStringLiteral("live"));
        bulks << ms(timer);
        QElapsedTimer pass;
        pass.start();
        QApplication::processEvents();
        bulkPasses << ms(pass);
        const int hidden = int(prefs::hiddenCategories(kPublicId, false).size());
        if (hidden != (i % 2 == 0 ? kGroups : 0)) {
            out() << "bulk action left " << hidden << " hidden groups\n";
            return 1;
        }
    }

    // An M3U playlist of 100,000 groups, one in a hundred of them hidden.
    storage::PlaylistDb manyDb;
    if (!manyDb.open(2, kManyPublicId) || !importManyGroups(manyDb)) {
        out() << "could not import the playlist of " << kManyGroups << " groups\n";
        return 1;
    }
    QStringList hiddenKeys;
    for (int i = 0; i < kManyGroups; i += kHiddenEvery)
        hiddenKeys << prefs::categoryKey(QStringLiteral("live"), 0, manyGroupName(i), false);
    prefs::setCategoriesHidden(kManyPublicId, false, hiddenKeys, true);
    const int shownGroups = kManyGroups - int(hiddenKeys.size());

    // Continue: the browser learns the playlist and opens its live tab; every
    // pass of the event loop until the column holds every shown group, then
    // a second more while the live pane lists the first group's channel.
    benchprobe::StallProbe probe;
    double continueMs = 0;
    double continueWallMs = 0;
    {
        xui::CategoryBrowserView browser(&manyDb);
        browser.resize(1400, 900);
        browser.show();
        QApplication::processEvents();
        auto *column = testsupport::named<QListWidget>(&browser, "browserCategoryList");
        QElapsedTimer continueWall;
        continueWall.start();
        probe.start();
        browser.setXtreamKind(false);
        browser.setPlaylistInfo(kManyPublicId, false, xtreamcodes::GeneralInformation(),
                                QStringLiteral("http://127.0.0.1:9/list.m3u"));
        browser.restoreLastTab(2);
        while (column->count() < shownGroups + 1 && continueWall.elapsed() < 300000)
            QApplication::processEvents();
        continueWallMs = ms(continueWall);
        QEventLoop settle;
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
        continueMs = probe.stopMs();
        benchfigure::check(column->count() == shownGroups + 1,
                           QStringLiteral("the column lists All and the %1 shown groups, has %2 rows")
                               .arg(shownGroups)
                               .arg(column->count()));
    }

    // The panel's first build over the same groups.
    double manyCallMs = 0;
    double manyPassMs = 0;
    {
        xui::HiddenCategoriesPanel manyPanel;
        manyPanel.resize(1000, 900);
        manyPanel.show();
        QApplication::processEvents();
        QElapsedTimer call;
        call.start();
        manyPanel.loadPlaylist(&manyDb, kManyPublicId, false);
        manyCallMs = ms(call);
        probe.start();
        QEventLoop settle;
        QTimer::singleShot(2000, &settle, &QEventLoop::quit);
        settle.exec();
        manyPassMs = probe.stopMs();
    }

    out() << kGroups << " groups\n"
          << "first build: call " << firstCallMs << " ms, longest later pass " << longestPassMs << " ms over " << passes
          << " passes, " << firstWallMs << " ms until every row was in\n"
          << "reload without changes: median " << median(reloads) << " ms\n"
          << "bulk action: median " << median(bulks) << " ms, the pass after it " << median(bulkPasses) << " ms\n"
          << kManyGroups << " groups, " << hiddenKeys.size() << " hidden: Continue to the live tab, longest GUI-thread "
          << "pass " << continueMs << " ms, " << continueWallMs << " ms until every shown group was in the column\n"
          << "the panel's first build over them: call " << manyCallMs << " ms, longest pass in the 2 s after it "
          << manyPassMs << " ms\n";
    out().flush();

    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build"),
                          QStringLiteral("First build over 5,000 groups: the call, GUI thread"), firstCallMs, {}, {},
                          kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build_pass"),
                          QStringLiteral("First build over 5,000 groups: longest later event-loop pass"), longestPassMs,
                          {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build_wall"),
                          QStringLiteral("First build over 5,000 groups: until every row is in (wall)"), firstWallMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.reload_unchanged"),
                          QStringLiteral("Reload with nothing changed (fingerprint), GUI thread (median of 9)"),
                          median(reloads), {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.bulk"),
                          QStringLiteral("Bulk action over 5,000 groups, GUI thread (median of 9)"), median(bulks), {},
                          {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.bulk_pass"),
                          QStringLiteral("The event-loop pass after a bulk action (repaint; median of 9)"),
                          median(bulkPasses), {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_continue"),
                          QStringLiteral("Continue to the live tab over 100,000 groups (1,000 hidden): longest "
                                         "GUI-thread pass until every shown group is in the column"),
                          continueMs, {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_continue_wall"),
                          QStringLiteral("Continue over 100,000 groups: until every shown group is in the column "
                                         "(wall)"),
                          continueWallMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_first_build"),
                          QStringLiteral("First build over 100,000 groups: the call, GUI thread"), manyCallMs, {}, {},
                          kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.many_first_build_pass"),
                          QStringLiteral("First build over 100,000 groups: longest event-loop pass in the 2 s after"),
                          manyPassMs, {}, {}, kLimitMs);
    return benchfigure::exitStatus();
}
