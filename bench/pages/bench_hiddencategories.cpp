// The hidden-categories panel over an M3U playlist of 5,000 groups: the first
// build (the call, then every later pass of the event loop until the last row
// is in its column), a reload that finds nothing changed (the fingerprint), and
// the bulk action over the whole column, each on the GUI thread.

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "../common/benchfigure.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "settings/prefs.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/animations.h"

namespace {

constexpr int kGroups = 5000;
constexpr int kRuns = 9;
constexpr double kLimitMs = 100.0;
const QString kPublicId = QStringLiteral("benchgroups");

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

    out() << kGroups << " groups\n"
          << "first build: call " << firstCallMs << " ms, longest later pass " << longestPassMs << " ms over " << passes
          << " passes, " << firstWallMs << " ms until every row was in\n"
          << "reload without changes: median " << median(reloads) << " ms\n"
          << "bulk action: median " << median(bulks) << " ms, the pass after it " << median(bulkPasses) << " ms\n";
    out().flush();

    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build"),
                          QStringLiteral("First build over 5,000 groups: the call, GUI thread"), firstCallMs, {}, {},
                          kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build_pass"),
                          QStringLiteral("First build over 5,000 groups: longest later event-loop pass"), longestPassMs,
                          {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("hiddencategories.first_build_wall"),
                          QStringLiteral("First build over 5,000 groups: until every row is in (wall)"), firstWallMs);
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
    return 0;
}
