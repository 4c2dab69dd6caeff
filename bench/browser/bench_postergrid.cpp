// The poster grid over one category of 200,000 movies: the first page of the
// grid's source in every order, as a grid that opens the category reads it; the
// second page, read on from the first; pages at offsets 10k, 50k and 100k as
// the grid reads them when it gets there (beside the same pages read with
// OFFSET); the time to scroll the grid to the end and its slowest step; and the
// delegate's poster-cache hits while flinging through the first rows, at device
// pixel ratios 1 and 2 (the second in a child process with QT_SCALE_FACTOR=2).
//
//     bench_postergrid [--fling-only]

#include <algorithm>
#include <ctime>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>

#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "imagecache/service.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/contentpager.h"
#include "pages/browser/posterdelegate.h"
#include "pages/browser/postergridview.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"

namespace {

constexpr int kMovies = 200000;
constexpr int kPosters = 400;  // distinct poster pictures
constexpr int kPageRows = 100; // the model's largest batch
constexpr int kRuns = 7;
// What the GUI thread may spend on one page or one scroll step: a frame.
constexpr double kPageCompassMs = 16.0;
// A scroll step against the bare Qt view's slowest, in the same run.
constexpr double kScrollRatioLimit = 4.0;
constexpr int kSortCodes[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kFlingRows = 3000; // rows flung through
constexpr int kFlingStep = 400;  // pixels per frame

// The GUI thread's stall clock (bench/common/stallprobe.h): what the thread
// itself spent, its sleeps and blocks included, less its waits for a processor,
// which a busy machine stretches.
double stallMs()
{
    return benchprobe::stallClockMs();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

QByteArray posterPng(int n)
{
    QImage image(300, 450, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 150, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int fillCatalogue(storage::PlaylistDb &db, const QString &posterBase)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QSqlQuery category(connection);
    category.exec(QStringLiteral(
        "INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (1, 'vod', 'All of them', 0)"));
    const int categoryRow = category.lastInsertId().toInt();
    QRandomGenerator random(7);
    QList<storage::VodStreamRow> movies;
    movies.reserve(kMovies);
    for (int i = 1; i <= kMovies; ++i) {
        storage::VodStreamRow row;
        row.stream_id = i;
        row.num = i;
        row.name = QStringLiteral("Movie %1").arg(random.bounded(1000000));
        row.added = 1500000000000LL + random.bounded(200000000) * 1000LL;
        row.rating = random.bounded(100) / 10.0;
        row.stream_icon = QStringLiteral("%1/p/%2.png").arg(posterBase).arg(i % kPosters);
        row.category_ids = QList<int>{1};
        movies << row;
    }
    db.upsertVodStreams(movies);
    return categoryRow;
}

// Pages of the grid's source: the first page of a fresh source in every order,
// the second page after it, and pages deep in the category.
void measurePages(storage::PlaylistDb &db, int categoryRow, QTextStream &out)
{
    for (const int sort : kSortCodes) {
        // Each page as a stall of the GUI thread, which a busy machine does not
        // stretch as it does the wall time (reported beside).
        QList<double> firstPages;
        QList<double> orders;
        QList<double> firstWalls;
        QList<double> orderWalls;
        for (int run = 0; run < kRuns; ++run) {
            xui::ContentPager fresh(&db, categoryRow, QStringLiteral("movie"), sort);
            QElapsedTimer timer;
            timer.start();
            double start = stallMs();
            const QList<storage::ContentRow> rows = fresh(0, kPageRows);
            firstPages << stallMs() - start;
            firstWalls << timer.nsecsElapsed() / 1e6;
            benchfigure::check(rows.size() == kPageRows,
                               QStringLiteral("first page of %1 rows, sort code %2").arg(rows.size()).arg(sort));
            timer.start();
            start = stallMs();
            const QList<storage::ContentRow> second = fresh(kPageRows, kPageRows);
            orders << stallMs() - start;
            orderWalls << timer.nsecsElapsed() / 1e6;
            benchfigure::check(second.size() == kPageRows && second.first().id == kPageRows + 1,
                               QStringLiteral("second page of %1 rows, sort code %2").arg(second.size()).arg(sort));
        }
        // Each page is held to the frame: the worst of the runs, the median beside it.
        const benchfigure::Figure first = benchfigure::worstOf(
            QStringLiteral("postergrid.sort%1.first_page").arg(sort),
            QStringLiteral("the first page of 100 of a category of 200,000, sort code %1, GUI-thread stall (worst "
                           "of %2)")
                .arg(sort)
                .arg(kRuns),
            firstPages, QStringLiteral("ms"), kPageCompassMs,
            QStringLiteral("slowest in wall time %1 ms").arg(benchfigure::worst(firstWalls), 0, 'f', 1));
        benchfigure::emitFigure(first);
        const benchfigure::Figure order = benchfigure::worstOf(
            QStringLiteral("postergrid.sort%1.second_page").arg(sort),
            QStringLiteral("the second page, read on from the first, sort code %1, GUI-thread stall (worst of %2)")
                .arg(sort)
                .arg(kRuns),
            orders, QStringLiteral("ms"), kPageCompassMs,
            QStringLiteral("slowest in wall time %1 ms").arg(benchfigure::worst(orderWalls), 0, 'f', 1));
        benchfigure::emitFigure(order);
        out << "sort " << sort << ": first page " << first.value << " ms worst, " << *first.median
            << " ms median; second page " << order.value << " ms worst, " << *order.median << " ms median\n";
    }
    for (const int sort : {1, 5}) {
        // The source pages on as the grid scrolls; the pages from each offset
        // on are timed (one run each), the pages before it read untimed.
        xui::ContentPager pager(&db, categoryRow, QStringLiteral("movie"), sort);
        int loaded = 0;
        for (const int offset : {10000, 50000, 100000}) {
            while (loaded < offset)
                loaded += int(pager(loaded, kPageRows).size());
            QList<double> byIds;
            QList<double> byOffset;
            QList<double> walls;
            for (int run = 0; run < kRuns; ++run) {
                QElapsedTimer timer;
                timer.start();
                double start = stallMs();
                const QList<storage::ContentRow> rows = pager(loaded, kPageRows);
                byIds << stallMs() - start;
                walls << timer.nsecsElapsed() / 1e6;
                start = stallMs();
                const QList<storage::ContentRow> same =
                    db.contentFor(categoryRow, QStringLiteral("movie"), sort, loaded, kPageRows);
                byOffset << stallMs() - start;
                benchfigure::check(rows.size() == kPageRows && same.size() == kPageRows
                                       && rows.first().xtreamId == same.first().xtreamId
                                       && rows.last().xtreamId == same.last().xtreamId,
                                   QStringLiteral("the page at %1 equals the page read with OFFSET").arg(loaded));
                loaded += int(rows.size());
            }
            benchfigure::Figure figure = benchfigure::worstOf(
                QStringLiteral("postergrid.sort%1.page%2").arg(sort).arg(offset),
                QStringLiteral("one page of 100 from offset %L1 on, read on from the page before, sort code %2, "
                               "GUI-thread stall (worst of %3)")
                    .arg(offset)
                    .arg(sort)
                    .arg(kRuns),
                byIds, QStringLiteral("ms"), kPageCompassMs,
                QStringLiteral("slowest in wall time %1 ms").arg(benchfigure::worst(walls), 0, 'f', 1));
            const double ms = figure.value;
            figure.baseline = benchfigure::worst(byOffset);
            figure.baselineTitle =
                QStringLiteral("the same pages read with LIMIT/OFFSET, GUI-thread stall, the worst of them");
            figure.limitOnValue = true;
            benchfigure::emitFigure(figure);
            out << "sort " << sort << " offset " << offset << ": " << ms << " ms read on (worst), "
                << benchfigure::worst(byOffset) << " ms by OFFSET\n";
        }
    }
}

// The grid pane's stack: model, proxy, delegate and view over the category.
struct Grid {
    xui::ContentModel model;
    QSortFilterProxyModel proxy;
    xui::PosterDelegate delegate;
    xui::PosterGridView view;

    Grid(storage::PlaylistDb &db, int categoryRow)
    {
        proxy.setSourceModel(&model);
        proxy.setSortRole(xui::ContentModel::AddedRole);
        proxy.sort(0, Qt::DescendingOrder);
        view.setPosterDelegate(&delegate);
        view.setModel(&proxy);
        view.resize(1280, 800);
        view.show();
        model.setFetcher(xui::ContentPager(&db, categoryRow, QStringLiteral("movie"), 1),
                         db.contentCountFor(categoryRow, QStringLiteral("movie")));
        QCoreApplication::processEvents();
    }
};

// The bare Qt view the grid's scroll steps are measured against: a QListView of
// the grid's layout (wrapping rows of uniform cells of the grid's size) over a
// QStandardItemModel, with Qt's own delegate, its rows read by a plain query,
// as many per step as the grid reads. Each step as a GUI-thread stall: the
// rows read and added, laid out, scrolled to the end and painted.
QList<double> bareScrollSteps(storage::PlaylistDb &db, QSize cell, QSize size)
{
    QStandardItemModel model;
    QListView view;
    view.setViewMode(QListView::ListMode);
    view.setMovement(QListView::Static);
    view.setFlow(QListView::LeftToRight);
    view.setWrapping(true);
    view.setResizeMode(QListView::Adjust);
    view.setUniformItemSizes(true);
    view.setGridSize(cell);
    view.setModel(&model);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QList<double> steps;
    qint64 last = 0;
    for (int read = kPageRows; read == kPageRows;) {
        const double start = stallMs();
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT id, name, stream_icon, added, rating FROM vod_streams WHERE id > ? "
                                     "ORDER BY id LIMIT ?"));
        query.addBindValue(last);
        query.addBindValue(kPageRows);
        query.exec();
        QList<QStandardItem *> items;
        while (query.next()) {
            auto *item = new QStandardItem(query.value(1).toString());
            item->setData(query.value(2), Qt::UserRole);
            item->setData(query.value(3), Qt::UserRole + 1);
            item->setData(query.value(4), Qt::UserRole + 2);
            items << item;
            last = query.value(0).toLongLong();
        }
        read = int(items.size());
        if (read == 0)
            break;
        model.invisibleRootItem()->appendRows(items);
        view.doItemsLayout();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        view.viewport()->repaint();
        steps << stallMs() - start;
    }
    benchfigure::check(model.rowCount() == kMovies,
                       QStringLiteral("the bare grid holds %1 rows of %2").arg(model.rowCount()).arg(kMovies));
    return steps;
}

// One scroll from the top to the end of a fresh grid: each step's wall time
// and GUI-thread stall, and the grid's rows at the end.
struct ScrollPass {
    QList<double> wall;
    QList<double> stall;
    double ms = 0;
    int rows = 0;
    QSize cell;
    QSize size;
};

ScrollPass scrollToEnd(storage::PlaylistDb &db, int categoryRow)
{
    // A planted fault (benchplant.h): every 50th step takes two frames' worth of
    // CPU more.
    static const bool slowSteps = benchplant::planted("postergrid_step_cpu");
    Grid grid(db, categoryRow);
    ScrollPass pass;
    QElapsedTimer timer;
    timer.start();
    while (grid.model.canFetchMore(QModelIndex())) {
        QElapsedTimer page;
        page.start();
        const double start = stallMs();
        grid.view.doItemsLayout();
        grid.view.verticalScrollBar()->setValue(grid.view.verticalScrollBar()->maximum());
        grid.view.prefetchVisible();
        grid.view.viewport()->repaint();
        if (slowSteps && pass.stall.size() % 50 == 49)
            benchplant::burnCpuMs(2 * kPageCompassMs);
        pass.wall << page.nsecsElapsed() / 1e6;
        pass.stall << stallMs() - start;
    }
    pass.ms = timer.nsecsElapsed() / 1e6;
    pass.rows = grid.model.rowCount();
    pass.cell = grid.view.gridSize();
    pass.size = grid.view.size();
    imagecache::Service::instance()->cancelAll();
    return pass;
}

// Every scroll to the end is made this many times, the grid's and the bare
// view's: a step is as slow as its median over the passes. One pass's step
// that the machine slowed (a page fault storm while the other cores build,
// 19 ms where the step's other passes take 3) does not make that step slow,
// where a step slow in most passes is.
constexpr int kScrollPasses = 3;

void measureScrollToEnd(storage::PlaylistDb &db, int categoryRow, QTextStream &out)
{
    QList<ScrollPass> passes;
    QList<QList<double>> passStall;
    for (int i = 0; i < kScrollPasses; ++i) {
        passes << scrollToEnd(db, categoryRow);
        passStall << passes.constLast().stall;
        benchfigure::check(passes.constLast().rows == kMovies,
                           QStringLiteral("the grid holds %1 rows of %2").arg(passes.constLast().rows).arg(kMovies));
    }
    // The figures of time from the first pass, which loads the posters as a
    // first visit does.
    const ScrollPass &first = passes.constFirst();
    const QList<double> &pageTimes = first.wall;
    const qsizetype frames = pageTimes.size();
    const double ms = first.ms;
    const double early = median(pageTimes.mid(0, 20));
    const double late = median(pageTimes.mid(qMax<qsizetype>(0, pageTimes.size() - 20)));
    benchfigure::emitTime(
        QStringLiteral("postergrid.scroll_to_end"),
        QStringLiteral("scrolling the grid to the last of 200,000 movies (%L1 steps, painted)").arg(frames), ms, {}, {},
        {}, QStringLiteral("%1 ms per step").arg(ms / qMax<qsizetype>(1, frames), 0, 'f', 2));
    benchfigure::emitTime(QStringLiteral("postergrid.scroll_step_late"),
                          QStringLiteral("one scroll step near the end (median of the last 20): load, lay out, paint"),
                          late, early, QStringLiteral("the same near the top (median of the first 20)"));
    QList<QList<double>> bareStall;
    for (int i = 0; i < kScrollPasses; ++i)
        bareStall << bareScrollSteps(db, first.cell, first.size);
    const QList<double> pageStall = benchfigure::stepMedians(passStall);
    const QList<double> bare = benchfigure::stepMedians(bareStall);
    const qsizetype slowestStep = std::max_element(pageStall.cbegin(), pageStall.cend()) - pageStall.cbegin();
    QStringList slowestPasses;
    QStringList passWorst;
    for (const QList<double> &stall : std::as_const(passStall)) {
        slowestPasses << QString::number(stall.value(slowestStep), 'f', 1);
        passWorst << QString::number(benchfigure::worst(stall), 'f', 1);
    }
    // Every step within a frame as a GUI-thread stall (a busy machine stretches
    // the wall time of one), or within the bare view's slowest step where the
    // machine makes that longer than a frame (pinned to two busy cores the bare
    // view's slowest read 22.8 ms and the grid's 17.1 ms; on a loaded machine
    // 27.9 and 22.0 ms, a step where a list of rows grows into fresh memory),
    // and within a multiple of the bare view's slowest.
    benchfigure::Figure step = benchfigure::worstOf(
        QStringLiteral("postergrid.scroll_step_slowest"),
        QStringLiteral("the slowest scroll step from the top to the end: load, lay out, paint, GUI-thread stall, each "
                       "step at its median of %1 passes")
            .arg(kScrollPasses),
        pageStall, QStringLiteral("ms"), kPageCompassMs,
        QStringLiteral("%1 steps; the slowest is step %2 (%3 ms in the passes); each pass's own slowest step %4 ms")
            .arg(pageStall.size())
            .arg(slowestStep + 1)
            .arg(slowestPasses.join(QStringLiteral(", ")))
            .arg(passWorst.join(QStringLiteral(", "))));
    step.baseline = benchfigure::worst(bare);
    step.limit = std::max(kPageCompassMs, *step.baseline);
    step.baselineTitle = QStringLiteral(
        "the slowest step of a bare QListView of the same layout over a QStandardItemModel, the same rows read by a "
        "plain query, as many per step, laid out, scrolled and painted, each step at its median of the passes");
    step.limitOnValue = true;
    step.ratioLimit = kScrollRatioLimit;
    benchfigure::emitFigure(step);
    const qsizetype slowestWall = std::max_element(pageTimes.cbegin(), pageTimes.cend()) - pageTimes.cbegin();
    out << "scroll to the end: " << ms << " ms over " << frames << " steps; " << early << " ms per step at the top, "
        << late << " ms at the end; the slowest in wall time is step " << slowestWall + 1 << " of " << frames << " ("
        << pageTimes.value(slowestWall) << " ms)\n";
    out << "the longest GUI-thread stall of a step, at its median of " << kScrollPasses
        << " passes: " << pageStall.value(slowestStep) << " ms, step " << slowestStep + 1 << " ("
        << slowestPasses.join(QStringLiteral(", ")) << " ms in the passes)\n";
}

// Flings through the first rows one frame at a time and counts, for every card
// painted, whether its scaled poster was already in the delegate's cache.
void measureFling(storage::PlaylistDb &db, int categoryRow, QTextStream &out)
{
    Grid grid(db, categoryRow);
    // The posters are in the image cache's memory, as after a first visit.
    // Answers still on their way from an earlier run are let through first.
    imagecache::Service *images = imagecache::Service::instance();
    images->cancelAll();
    QCoreApplication::processEvents();
    QSet<QString> waiting;
    QEventLoop loop;
    const auto answered = [&](const QString &url) {
        if (waiting.remove(url) && waiting.isEmpty())
            loop.quit();
    };
    QObject::connect(images, &imagecache::Service::imageReady, &loop,
                     [&](const QString &url, const QImage &) { answered(url); });
    QObject::connect(images, &imagecache::Service::imageFailed, &loop, answered);
    const QString folder = grid.model.rowAt(0).iconUrl.section(QLatin1Char('/'), 0, -2);
    for (int i = 0; i < kPosters; ++i)
        waiting.insert(folder + QStringLiteral("/%1.png").arg(i));
    for (const QString &url : QSet<QString>(waiting))
        images->fetch(url, imagecache::Kind::Poster);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit); // never hang the run
    if (!waiting.isEmpty())
        loop.exec();
    if (!waiting.isEmpty())
        out << waiting.size() << " posters did not arrive\n";

    int hits = 0;
    int misses = 0;
    QElapsedTimer timer;
    timer.start();
    QList<double> frameTimes;
    while (grid.proxy.rowCount() < kFlingRows && grid.model.canFetchMore(QModelIndex()))
        grid.model.fetchMore(QModelIndex());
    grid.view.doItemsLayout();
    QScrollBar *bar = grid.view.verticalScrollBar();
    // Through the rows loaded now; the prefetch near their end loads more,
    // which the fling does not go on into.
    const int end = bar->maximum();
    const int rows = grid.proxy.rowCount();
    for (int value = 0; value <= end; value += kFlingStep) {
        bar->setValue(value);
        grid.view.prefetchVisible();
        const QRect visible = grid.view.viewport()->rect();
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = grid.proxy.index(row, 0);
            if (!grid.view.visualRect(index).intersects(visible))
                continue;
            (grid.delegate.hasPoster(index.data(xui::ContentModel::ImageRole).toString()) ? hits : misses)++;
        }
        QElapsedTimer frame;
        frame.start();
        grid.view.viewport()->repaint();
        frameTimes << frame.nsecsElapsed() / 1e6;
    }
    const double ratio = qApp->devicePixelRatio();
    const double rate = hits + misses > 0 ? 100.0 * hits / (hits + misses) : 0;
    benchfigure::Figure figure;
    figure.id = QStringLiteral("postergrid.fling.dpr%1.hits").arg(ratio);
    figure.title = QStringLiteral("scaled-poster cache hits while flinging %L1 rows at device pixel ratio %2")
                       .arg(kFlingRows)
                       .arg(ratio);
    figure.value = rate;
    figure.unit = QStringLiteral("%");
    figure.note = QStringLiteral("%1 hits, %2 misses; poster cache %3 entries, %4 KiB")
                      .arg(hits)
                      .arg(misses)
                      .arg(grid.delegate.posterCount())
                      .arg(grid.delegate.posterCost());
    benchfigure::emitFigure(figure);
    benchfigure::emitTime(QStringLiteral("postergrid.fling.dpr%1.frame").arg(ratio),
                          QStringLiteral("median paint of one fling frame at device pixel ratio %1").arg(ratio),
                          median(frameTimes));
    out << "fling at ratio " << ratio << ": " << hits << " hits, " << misses << " misses, median frame "
        << median(frameTimes) << " ms\n";
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool flingOnly = app.arguments().contains(QStringLiteral("--fling-only"));
    QTextStream out(stdout);

    testsupport::LocalHttpServer server;
    if (!server.listen()) {
        out << "cannot start the poster server\n";
        return 1;
    }
    server.routePrefix("GET", QStringLiteral("/p/"), [](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::text(posterPng(request.path.section(QLatin1Char('/'), -1).toInt()),
                                               "image/png");
    });
    const QString base = server.url(QStringLiteral("/")).toString().chopped(1);

    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench")))
        return 1;
    QElapsedTimer build;
    build.start();
    const int categoryRow = fillCatalogue(db, base);
    out << "catalogue of " << kMovies << " movies written in " << build.elapsed() << " ms\n";
    out.flush();

    if (!flingOnly) {
        measurePages(db, categoryRow, out);
        measureScrollToEnd(db, categoryRow, out);
    }
    measureFling(db, categoryRow, out);
    out.flush();

    if (!flingOnly) {
        // The same fling at a device pixel ratio of 2, in a process of its own.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fling-only")});
        child.waitForFinished(-1);
        benchfigure::check(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                           QStringLiteral("the fling at a device pixel ratio of 2"));
    }
    return benchfigure::exitStatus();
}
