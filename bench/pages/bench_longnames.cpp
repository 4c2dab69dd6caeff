// Names of a million characters. A catalogue written before names were capped
// at import keeps such a name until its next sync, so painting its rows must not
// depend on the whole length of the text: a live channel, a movie and a category
// whose stored names are 1,000,000 characters, written straight into the
// database, shown in the live pane, the poster grid and the category column,
// each viewport repainted and timed. Then an M3U playlist holding one such name,
// parsed on a worker thread and imported by the catalogue writer: the longest
// GUI-thread pass while it runs, and the stored name capped. Each pass as a
// stall: wall time less the GUI thread's waits for a processor.

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/stallprobe.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/contentpager.h"
#include "pages/browser/posterdelegate.h"
#include "pages/browser/postergridview.h"
#include "pages/live/livepane.h"
#include "playlist/playlist.h"
#include "storage/playlistdb.h"
#include "storage/rowbuilders.h"
#include "storage/syncworker.h"
#include "theme/theme.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xui/gutterlistwidget.h"
#include "support/named.h"

namespace {

constexpr int kHugeChars = 1000000;
constexpr int kRuns = 5;
constexpr double kGuiBudgetMs = 100.0;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A name as a hostile provider wrote it once: one word repeated, no spaces to
// break it, readable at its head.
QString hugeName(const QString &head)
{
    QString name = head;
    name.reserve(kHugeChars);
    while (name.size() < kHugeChars)
        name += QStringLiteral("Long");
    name.truncate(kHugeChars);
    return name;
}

using benchfuture::await;

struct Catalogue {
    int liveCategory = 0;
    int movieCategory = 0;
};

// One live channel, one movie and their categories, the huge names written with
// SQL as an old catalogue holds them.
bool buildCatalogue(storage::PlaylistDb &db, Catalogue *catalogue)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
    query.addBindValue(1);
    query.addBindValue(QStringLiteral("live"));
    query.addBindValue(hugeName(QStringLiteral("Category ")));
    query.addBindValue(0);
    if (!query.exec())
        return false;
    catalogue->liveCategory = query.lastInsertId().toInt();
    query.addBindValue(2);
    query.addBindValue(QStringLiteral("vod"));
    query.addBindValue(hugeName(QStringLiteral("Movies ")));
    query.addBindValue(0);
    if (!query.exec())
        return false;
    catalogue->movieCategory = query.lastInsertId().toInt();

    storage::LiveStreamRow channel;
    channel.stream_id = 1;
    channel.num = 1;
    channel.name = QStringLiteral("Channel");
    channel.category_id = 1;
    channel.category_ids = QList<int>{1};
    storage::VodStreamRow movie;
    movie.stream_id = 1;
    movie.num = 1;
    movie.name = QStringLiteral("Movie");
    movie.added = 1500000000000LL;
    movie.category_ids = QList<int>{2};
    if (!db.upsertLiveStreams({channel}) || !db.upsertVodStreams({movie}))
        return false;
    for (const char *table : {"live_streams", "vod_streams"}) {
        QSqlQuery update(connection);
        update.prepare(QStringLiteral("UPDATE %1 SET name = ?").arg(QLatin1String(table)));
        update.addBindValue(hugeName(QStringLiteral("Name ")));
        if (!update.exec())
            return false;
    }
    return true;
}

// Stops the probe: the longest stall of its passes (bench/common/stallprobe.h),
// which a wait on another thread lengthens as much as work does.
double stopStall(benchprobe::StallProbe &probe)
{
    probe.stopMs();
    return probe.longestStallMs();
}

// Repaints a viewport kRuns times with the event loop turning between: the
// longest pass, the repaint included.
double longestPaint(QWidget *viewport, benchprobe::StallProbe &probe)
{
    probe.start();
    for (int run = 0; run < kRuns; ++run) {
        viewport->update();
        viewport->repaint();
        QApplication::processEvents();
    }
    return stopStall(probe);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_longnames"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    theme::applyTheme(QStringLiteral("dark"));

    storage::PlaylistDb db;
    Catalogue catalogue;
    if (!db.open(1, QStringLiteral("benchlongnames")) || !buildCatalogue(db, &catalogue)) {
        out() << "could not build the catalogue\n";
        return 1;
    }
    benchprobe::StallProbe probe;

    // The live pane on the category of the huge names.
    double liveMs = 0;
    {
        QWidget window;
        window.resize(1400, 900);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *pane = new xui::LivePane(&db, &window);
        // The pane's parts by object name, as its style sheet finds them.
        auto *channels = pane->findChild<xui::pane_chrome::GutterListWidget *>(QStringLiteral("LiveChannelList"));
        layout->addWidget(pane);
        window.show();
        QApplication::processEvents();
        storage::CategoryRow category;
        category.id = catalogue.liveCategory;
        category.type = QStringLiteral("live");
        category.name = hugeName(QStringLiteral("Category "));
        probe.start();
        pane->showCategory(category);
        channels->viewport()->repaint();
        QApplication::processEvents();
        liveMs = stopStall(probe);
        liveMs = std::max(liveMs, longestPaint(channels->viewport(), probe));
        benchfigure::check(channels->count() == 1,
                           QStringLiteral("the live pane lists the one channel, has %1").arg(channels->count()));
    }

    // The poster grid on the movie category.
    double gridMs = 0;
    {
        xui::ContentModel model;
        QSortFilterProxyModel proxy;
        xui::PosterDelegate delegate;
        xui::PosterGridView view;
        proxy.setSourceModel(&model);
        view.setPosterDelegate(&delegate);
        view.setModel(&proxy);
        view.resize(1280, 800);
        view.show();
        probe.start();
        model.setFetcher(xui::ContentPager(&db, catalogue.movieCategory, QStringLiteral("movie"), 1),
                         db.contentCountFor(catalogue.movieCategory, QStringLiteral("movie")));
        view.viewport()->repaint();
        QApplication::processEvents();
        gridMs = stopStall(probe);
        gridMs = std::max(gridMs, longestPaint(view.viewport(), probe));
        benchfigure::check(proxy.rowCount() == 1,
                           QStringLiteral("the grid holds the one movie, has %1").arg(proxy.rowCount()));
    }

    // The category column of the browser, on its live tab.
    double columnMs = 0;
    {
        // Building the browser's panes costs the same whatever the names; the
        // passes from the catalogue's categories on are measured.
        xui::CategoryBrowserView browser(&db);
        browser.resize(1400, 900);
        browser.show();
        QApplication::processEvents();
        probe.start();
        browser.setXtreamKind(true);
        browser.setPlaylistInfo(QStringLiteral("benchlongnames"), true, xtreamcodes::GeneralInformation(),
                                QStringLiteral("http://127.0.0.1:9"));
        browser.restoreLastTab(1);
        testsupport::named<QListWidget>(&browser, "browserCategoryList")->viewport()->repaint();
        QApplication::processEvents();
        columnMs = stopStall(probe);
        columnMs =
            std::max(columnMs,
                     longestPaint(testsupport::named<QListWidget>(&browser, "browserCategoryList")->viewport(), probe));
        bool listed = false;
        for (int row = 0; row < testsupport::named<QListWidget>(&browser, "browserCategoryList")->count(); ++row)
            listed = listed
                     || testsupport::named<QListWidget>(&browser, "browserCategoryList")
                            ->item(row)
                            ->text()
                            .startsWith(QStringLiteral("Category LongLong"));
        benchfigure::check(listed, QStringLiteral("the category column lists the category of the huge name"));
    }

    out() << "huge stored names: live pane " << liveMs << " ms, poster grid " << gridMs << " ms, category column "
          << columnMs << " ms (longest GUI-thread stall of a pass, paint included)\n";
    const double paintMs = std::max({liveMs, gridMs, columnMs});
    benchfigure::emitTime(QStringLiteral("longnames.paint"),
                          QStringLiteral("longest GUI-thread stall of a pass showing and painting rows whose stored "
                                         "names are 1,000,000 characters (live pane, poster grid, category column)"),
                          paintMs, {}, {}, kGuiBudgetMs,
                          QStringLiteral("live pane %1 ms, poster grid %2 ms, category column %3 ms")
                              .arg(liveMs, 0, 'f', 1)
                              .arg(gridMs, 0, 'f', 1)
                              .arg(columnMs, 0, 'f', 1));

    // An M3U playlist holding one huge name: parsed on a worker thread and
    // imported by the catalogue writer while this thread turns its event loop.
    {
        storage::PlaylistDb m3uDb;
        if (!m3uDb.open(2, QStringLiteral("benchlongnamesm3u"))) {
            out() << "could not open the import's catalogue\n";
            return 1;
        }
        const QString text = QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"News\",")
                             + hugeName(QStringLiteral("Huge "))
                             + QStringLiteral("\nhttp://127.0.0.1:9/huge.ts\n#EXTINF:-1 group-title=\"News\",Plain\n"
                                              "http://127.0.0.1:9/plain.ts\n");
        storage::SyncWorker::Timing timing;
        timing.clearPauseMs = 0;
        timing.categoryPauseBudgetMs = 0;
        storage::SyncWorker worker(timing);
        worker.attach(m3uDb.databasePath());
        probe.start();
        const playlist::Playlist parsed =
            await(QtConcurrent::run([&text] { return playlist::Playlist::fromText(text); }));
        const storage::M3uImportResult imported = await(worker.importM3uPlaylist(parsed.entries));
        const double importMs = stopStall(probe);
        benchfigure::check(imported.success, QStringLiteral("the playlist with a huge name is imported"));
        QSqlQuery query(QSqlDatabase::database(m3uDb.connectionName(), false));
        const bool read =
            query.exec(QStringLiteral("SELECT MAX(LENGTH(name)), COUNT(*) FROM m3u_channels")) && query.next();
        const int longest = read ? query.value(0).toInt() : -1;
        const int rows = read ? query.value(1).toInt() : -1;
        benchfigure::check(rows == 2, QStringLiteral("both channels are stored, %1 are").arg(rows));
        benchfigure::check(longest > 0 && longest <= storage::kMaxNameChars,
                           QStringLiteral("the stored name is capped at %1 characters, is %2")
                               .arg(storage::kMaxNameChars)
                               .arg(longest));
        out() << "import of an M3U playlist with a 1,000,000-character name: longest GUI-thread pass " << importMs
              << " ms stall, stored name " << longest << " characters\n";
        benchfigure::emitTime(QStringLiteral("longnames.import"),
                              QStringLiteral("longest GUI-thread stall of a pass while an M3U playlist holding a "
                                             "1,000,000-character name is parsed and imported"),
                              importMs, {}, {}, kGuiBudgetMs);
    }
    out().flush();
    return benchfigure::exitStatus();
}
