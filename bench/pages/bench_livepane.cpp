// The live pane over a large category: 20,000 channels with 500,000 guide
// programmes. Measures the time to show the category with its now and next
// (the call itself, the first screen and the whole list), the time per
// keystroke of a search over all channels, and the longest GUI-thread stall
// while the whole category is built and while the list scrolls. Each time on
// the GUI thread is a stall: its wall time outside the event loop's wait for
// events, less its waits for a processor (bench/common/stallprobe.h).

#include <algorithm>

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QSet>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/benchplant.h"
#include "imagecache/service.h"
#include "support/localhttpserver.h"
#include "../common/stallprobe.h"
#include "pages/live/livepane.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/gutterlistwidget.h"

namespace {

constexpr int kChannels = 20000;
constexpr int kProgrammes = 500000;
constexpr int kRuns = 3;
constexpr int kKeystrokeRuns = 5;
constexpr double kGuiBudgetMs = 100.0;
// What one keystroke of the search, and one pass of the list filling, may take
// on the GUI thread: a frame.
constexpr double kKeystrokeBudgetMs = 16.0;
// The same against the bare Qt list showing the same rows from a plain query,
// in the same run: a machine of any speed keeps these.
constexpr double kFillRatioLimit = 4.0;
constexpr double kNamesRatioLimit = 4.0;
// A keystroke is held to this multiple of the bare list's showing of the same
// rows alone, not to the frame: pinned to two busy cores its stall read 22 to
// 26 ms while the bare list's doubled with it (the ratio 7.1 to 8.6, and 7.6
// beside an idle core where the keystroke read 5.7 ms). The bare list takes
// 0.7 to 1 ms where the machine is idle, so that the multiple is the frame there.
constexpr double kKeystrokeRatioLimit = 12.0;

using xui::LivePane;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Channel logos, one per 40 channels, served from 127.0.0.1.
constexpr int kLogos = 500;

QByteArray logoPng(int n)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 160, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The logos in the image cache's memory, as after a person's first look at the
// channels: a keystroke then finds every logo there. False when one did not come.
bool loadLogos(const QString &base)
{
    imagecache::Service *images = imagecache::Service::instance();
    QSet<QString> waiting;
    for (int i = 0; i < kLogos; ++i)
        waiting.insert(QStringLiteral("%1/logo/%2.png").arg(base).arg(i));
    QEventLoop loop;
    bool failed = false;
    const auto answered = [&](const QString &url, bool ok) {
        failed = failed || (waiting.contains(url) && !ok);
        if (waiting.remove(url) && waiting.isEmpty())
            loop.quit();
    };
    QObject::connect(images, &imagecache::Service::imageReady, &loop,
                     [&](const QString &url, const QImage &) { answered(url, true); });
    QObject::connect(images, &imagecache::Service::imageFailed, &loop,
                     [&](const QString &url) { answered(url, false); });
    for (const QString &url : QSet<QString>(waiting))
        images->fetch(url, imagecache::Kind::Icon);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit); // never hang the run
    if (!waiting.isEmpty())
        loop.exec();
    return waiting.isEmpty() && !failed;
}

bool buildCatalogue(storage::PlaylistDb &db, int *categoryId, const QString &logoBase)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral(
            "INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (1, 'live', 'Everything', 0)")))
        return false;
    *categoryId = query.lastInsertId().toInt();

    QList<storage::LiveStreamRow> rows;
    rows.reserve(kChannels);
    const QStringList words = {QStringLiteral("News"), QStringLiteral("Sport"), QStringLiteral("Movies"),
                               QStringLiteral("Kids"), QStringLiteral("Music"), QStringLiteral("Docs")};
    for (int i = 0; i < kChannels; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = i + 1;
        row.num = i + 1;
        row.name = QStringLiteral("%1 %2 HD").arg(words.at(i % words.size())).arg(i + 1);
        row.epg_channel_id = QStringLiteral("ch%1.tv").arg(i + 1);
        row.stream_icon = QStringLiteral("%1/logo/%2.png").arg(logoBase).arg(i % kLogos);
        row.category_id = 1;
        row.category_ids = QList<int>{1};
        rows.append(row);
    }
    if (!db.upsertLiveStreams(rows))
        return false;

    const int perChannel = kProgrammes / kChannels;
    const qint64 first = QDateTime::currentSecsSinceEpoch() - 6 * 3600;
    connection.transaction();
    query.prepare(
        QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
    for (int c = 1; c <= kChannels; ++c) {
        const QString channel = QStringLiteral("ch%1.tv").arg(c);
        for (int p = 0; p < perChannel; ++p) {
            query.addBindValue(channel);
            query.addBindValue(first + p * 1800);
            query.addBindValue(first + (p + 1) * 1800);
            query.addBindValue(QStringLiteral("Programme %1").arg(p));
            if (!query.exec())
                return false;
        }
    }
    return connection.commit();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// One pass of the event loop and what it posted (layouts, paints); its
// GUI-thread stall.
double pass(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    const double start = benchprobe::stallClockMs();
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents(flags);
    return benchprobe::stallClockMs() - start;
}

// Turns the event loop until the pane's timer has nothing left to do and two
// passes in a row found nothing to lay out or paint; the GUI-thread stall of
// the longest pass. While the timer waits the loop waits for it, which is no stall.
double settle(const QTimer *flushTimer)
{
    double longest = 0;
    for (int idle = 0; idle < 2;) {
        const bool waiting = flushTimer->isActive();
        longest = std::max(longest, pass(waiting ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents));
        idle = waiting ? 0 : idle + 1;
    }
    return longest;
}

// Turns the event loop until `done` says so; the GUI thread's stall of each tick
// of `timer`: the pass that runs the tick and the passes after it (the layout
// and paint it posted) up to the next tick, the passes before the first tick
// counted as tick 0. While the loop waits for the timer it is no stall.
template <typename Done>
QList<double> stallPerTick(const QTimer *timer, Done done)
{
    int ticks = 0;
    QObject counter;
    QObject::connect(timer, &QTimer::timeout, &counter, [&ticks] { ++ticks; });
    QList<double> perTick;
    while (!done()) {
        const double start = benchprobe::stallClockMs();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        perTick.resize(std::max<qsizetype>(perTick.size(), ticks + 1));
        perTick[ticks] += benchprobe::stallClockMs() - start;
    }
    return perTick;
}

// Every row the list shows after a keystroke holds the typed text: a search
// that shows nothing, or the wrong rows, measured nothing.
void checkMatches(const QListWidget &list, const QString &text)
{
    int wrong = 0;
    for (int i = 0; i < list.count(); ++i)
        wrong += list.item(i)->text().contains(text.trimmed(), Qt::CaseInsensitive) ? 0 : 1;
    benchfigure::check(
        list.count() > 0 && wrong == 0,
        QStringLiteral("\"%1\": %2 rows shown, %3 of them without the text").arg(text).arg(list.count()).arg(wrong));
}

// The bare Qt view the pane's list is measured against: a plain QListWidget of
// the list's size with Qt's own delegate, its rows read by a plain query of the
// same shape, each step as a GUI-thread stall until it is painted.
class BareList {
public:
    BareList(storage::PlaylistDb &db, QSize size)
        : m_connection(QSqlDatabase::database(db.connectionName(), false))
    {
        // As the pane's list is set up, with Qt's own delegate.
        m_list.setUniformItemSizes(true);
        m_list.setSpacing(2);
        m_list.resize(size);
        m_list.show();
        pass();
    }

    static QString fillTitle()
    {
        return QStringLiteral("the slowest pass of a bare QListWidget filled with the same rows, as many per pass, "
                              "read by key with a plain query, painted, each pass at its best");
    }

    // The category's rows, `batch` at a time, each batch read, added and
    // painted in one pass: the stall of each pass.
    QList<double> fillCategory(int batch)
    {
        m_list.clear();
        pass();
        QList<double> passes;
        qint64 last = 0;
        for (int read = batch; read == batch;) {
            const double start = benchprobe::stallClockMs();
            QSqlQuery query(m_connection);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT stream_id, name, stream_icon, epg_channel_id, num FROM live_streams "
                                         "WHERE num > ? ORDER BY num LIMIT ?"));
            query.addBindValue(last);
            query.addBindValue(batch);
            query.exec();
            read = 0;
            while (query.next()) {
                add(query);
                last = query.value(4).toLongLong();
                ++read;
            }
            pass();
            passes << benchprobe::stallClockMs() - start;
        }
        benchfigure::check(m_list.count() == kChannels,
                           QStringLiteral("the bare list holds %1 rows of %2").arg(m_list.count()).arg(kChannels));
        return passes;
    }

    // Every channel's name, `page` at a time by key: the stall of each read.
    QList<double> readNames(int page)
    {
        QList<double> reads;
        qint64 last = 0;
        QStringList names;
        for (int read = page; read == page;) {
            const double start = benchprobe::stallClockMs();
            QSqlQuery query(m_connection);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT name, id, num FROM live_streams WHERE num > ? ORDER BY num LIMIT ?"));
            query.addBindValue(last);
            query.addBindValue(page);
            query.exec();
            read = 0;
            while (query.next()) {
                names << query.value(0).toString();
                last = query.value(2).toLongLong();
                ++read;
            }
            reads << benchprobe::stallClockMs() - start;
        }
        benchfigure::check(names.size() == kChannels,
                           QStringLiteral("the bare read found %1 names of %2").arg(names.size()).arg(kChannels));
        return reads;
    }

    // The first `count` channels whose name holds the text, in the list's order,
    // shown in place of what the list held and painted: its stall.
    double showMatches(const QString &text, int count)
    {
        const double start = benchprobe::stallClockMs();
        QSqlQuery query(m_connection);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT stream_id, name, stream_icon, epg_channel_id FROM live_streams "
                                     "WHERE name LIKE ? ORDER BY num LIMIT ?"));
        query.addBindValue(QStringLiteral("%%1%").arg(text.trimmed()));
        query.addBindValue(std::max(count, 1));
        query.exec();
        m_list.clear();
        while (query.next())
            add(query);
        pass();
        return benchprobe::stallClockMs() - start;
    }

private:
    void add(const QSqlQuery &query)
    {
        auto *item = new QListWidgetItem(query.value(1).toString());
        item->setData(Qt::UserRole, query.value(0));
        item->setData(Qt::UserRole + 1, query.value(2));
        item->setData(Qt::UserRole + 2, query.value(3));
        m_list.addItem(item);
    }

    QSqlDatabase m_connection;
    QListWidget m_list;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_livepane"));
    theme::applyTheme(QStringLiteral("dark"));

    testsupport::LocalHttpServer server;
    if (!server.listen()) {
        out() << "cannot start the logo server\n";
        return 1;
    }
    server.routePrefix("GET", QStringLiteral("/logo/"), [](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::text(logoPng(request.path.section(QLatin1Char('/'), -1).toInt()),
                                               "image/png");
    });
    const QString logoBase = server.url(QStringLiteral("/")).toString().chopped(1);

    storage::PlaylistDb db;
    int categoryId = 0;
    QElapsedTimer build;
    build.start();
    if (!db.open(1, QStringLiteral("benchlive")) || !buildCatalogue(db, &categoryId, logoBase)) {
        out() << "could not build the catalogue\n";
        return 1;
    }
    if (!benchfigure::check(loadLogos(logoBase), QStringLiteral("the channel logos were served and decoded")))
        return benchfigure::exitStatus();
    out() << "catalogue: " << kChannels << " channels, " << kProgrammes << " programmes in " << build.elapsed()
          << " ms\n";
    out().flush();

    storage::CategoryRow category;
    category.id = categoryId;
    category.type = QStringLiteral("live");
    category.name = QStringLiteral("Everything");
    storage::CategoryRow all = category;
    all.id = -1;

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

    BareList bare(db, channels->size());
    // One part alone, for profiling: "show" (the category and its scrolling) or
    // "search" (the all-channels search).
    const QByteArray part = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (part.isEmpty() || part == "show") {
        // Baseline: the two catalogue reads the pane needs, alone.
        QList<double> bareReads;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const auto rows = db.contentFor(categoryId, QStringLiteral("live"), 0, 0, -1);
            const auto now = db.currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch());
            bareReads << timer.nsecsElapsed() / 1e6;
            Q_UNUSED(rows)
            Q_UNUSED(now)
        }

        // Showing the category: the call (first 50 rows and the guide data), then the
        // first screen painted, then every row built by the flush timer, a tick at a
        // time, each tick within a frame.
        auto *flushTimer = pane->findChild<QTimer *>(QStringLiteral("liveFlushTimer"));
        QList<double> calls;
        QList<double> firstScreens;
        QList<double> wholeLists;
        QList<QList<double>> fillTicks; // per run, the GUI-thread stall of each flush tick
        for (int run = 0; run < kRuns; ++run) {
            pane->clearBrowse();
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            const double start = benchprobe::stallClockMs();
            pane->showCategory(category);
            calls << timer.nsecsElapsed() / 1e6;
            emit channels->itemActivated(channels->item(0));
            channels->viewport()->repaint();
            firstScreens << benchprobe::stallClockMs() - start;
            // The list fills from rows it reads as it goes: done when it holds the
            // category's count and nothing waits.
            const int total = pane->placeholderCount();
            fillTicks << stallPerTick(flushTimer,
                                      [&] { return channels->count() >= total && pane->pendingRowCount() == 0; });
            wholeLists << timer.nsecsElapsed() / 1e6;
            benchfigure::check(channels->count() == kChannels,
                               QStringLiteral("the list holds the category's %1 channels, has %2")
                                   .arg(kChannels)
                                   .arg(channels->count()));
        }
        QList<QList<double>> bareRounds;
        for (int run = 0; run < kRuns; ++run)
            bareRounds << bare.fillCategory(LivePane::kFlushBatch);
        const QList<double> fillTicksAtBest = benchfigure::stepBests(fillTicks);
        const QList<double> bareFill = benchfigure::stepBests(bareRounds);
        QList<double> everyTick;
        for (const QList<double> &ticks : std::as_const(fillTicks))
            everyTick << ticks;
        out() << "show category: call " << median(calls) << " ms, first screen " << median(firstScreens)
              << " ms, whole list " << median(wholeLists) << " ms; catalogue reads alone " << median(bareReads)
              << " ms; fill ticks: slowest " << benchfigure::worst(fillTicksAtBest)
              << " ms stall at its best of the runs (slowest of any run " << benchfigure::worst(everyTick)
              << " ms), bare list " << benchfigure::worst(bareFill) << " ms\n";
        benchfigure::emitTime(QStringLiteral("livepane.show.call"),
                              QStringLiteral("showCategory of 20,000 channels with now and next (median)"),
                              median(calls), median(bareReads),
                              QStringLiteral("contentFor + currentProgrammesForAllChannels alone"));
        benchfigure::emitFigure(benchfigure::worstOf(
            QStringLiteral("livepane.show.first_screen"),
            QStringLiteral("showCategory to first screen painted, channel selected, GUI-thread stall (worst of %1)")
                .arg(kRuns),
            firstScreens, QStringLiteral("ms"), kGuiBudgetMs * 3));
        benchfigure::emitTime(QStringLiteral("livepane.show.whole_list"),
                              QStringLiteral("showCategory until all 20,000 rows are in the list (median)"),
                              median(wholeLists));
        // The list fills while a person looks at its first screen: each tick of it
        // within a frame as a GUI-thread stall (a busy machine stretches wall
        // times with its waits for a processor), and within a multiple of the
        // bare list's slowest step.
        benchfigure::Figure fill = benchfigure::worstOf(
            QStringLiteral("livepane.show.fill_pass"),
            QStringLiteral("slowest flush tick while the 20,000 rows are read and built (its pass and the layout and "
                           "paint it causes), GUI-thread stall, each tick at its best of %1 fills")
                .arg(kRuns),
            fillTicksAtBest, QStringLiteral("ms"), kKeystrokeBudgetMs,
            QStringLiteral("%1 ticks; slowest tick of any fill %2 ms")
                .arg(fillTicksAtBest.size())
                .arg(benchfigure::worst(everyTick), 0, 'f', 1));
        fill.baseline = benchfigure::worst(bareFill);
        fill.baselineTitle = bare.fillTitle();
        fill.limitOnValue = true;
        fill.ratioLimit = kFillRatioLimit;
        benchfigure::emitFigure(fill);

        // Scrolling the whole category by pages, each step painted.
        {
            QScrollBar *bar = channels->verticalScrollBar();
            channels->doItemsLayout();
            double longest = 0;
            QList<double> steps;
            for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
                const double start = benchprobe::stallClockMs();
                bar->setValue(value);
                channels->viewport()->repaint();
                QApplication::processEvents();
                const double ms = benchprobe::stallClockMs() - start;
                steps << ms;
                longest = std::max(longest, ms);
            }
            out() << "scroll: " << steps.size() << " pages, median " << median(steps) << " ms, longest " << longest
                  << " ms\n";
            benchfigure::emitTime(QStringLiteral("livepane.scroll.step"),
                                  QStringLiteral("one page of scrolling through 20,000 rows, painted, GUI-thread "
                                                 "stall (median)"),
                                  median(steps));
            benchfigure::emitTime(QStringLiteral("livepane.scroll.stall"),
                                  QStringLiteral("longest GUI-thread stall of one scroll step"), longest, {}, {},
                                  kGuiBudgetMs);
        }
    }

    // Typing into the search over all channels, one keystroke at a time. The last
    // keystrokes match few rows, so the pane reads page after page for them.
    if (part.isEmpty() || part == "search") {
        // A person looks at the list before typing; meanwhile the pane reads the
        // names a search needs, a page per tick of its flush timer, each tick
        // within a frame. A write to the file makes the names stale, and the
        // next showing reads them again: one reading per run.
        auto *flushTimer = pane->findChild<QTimer *>(QStringLiteral("liveFlushTimer"));
        QList<QList<double>> readTicks;
        QList<QList<double>> bareReadRounds;
        // A planted fault (benchplant.h): every tick of the reading takes a
        // frame's worth of CPU more.
        QObject plantedTicks;
        if (benchplant::planted("livepane_tick_cpu"))
            QObject::connect(flushTimer, &QTimer::timeout, &plantedTicks,
                             [] { benchplant::burnCpuMs(kKeystrokeBudgetMs); });
        for (int run = 0; run < kRuns; ++run) {
            QSqlQuery(QSqlDatabase::database(db.connectionName(), false))
                .exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('bench', '%1')").arg(run));
            pane->showCategory(all);
            // The first page of all channels painted, as a person sees it before
            // the names are read: on busy cores the flush timer is due before the
            // loop gets to that paint, which then fell into the reading's first
            // tick in every reading. Tick 0, the passes before the timer's first
            // tick, is the showing's too.
            channels->viewport()->repaint();
            readTicks << stallPerTick(flushTimer, [&] { return !flushTimer->isActive(); }).mid(1);
            bareReadRounds << bare.readNames(LivePane::kPageSize);
        }
        const QList<double> readAtBest = benchfigure::stepBests(readTicks);
        const QList<double> bareNames = benchfigure::stepBests(bareReadRounds);
        out() << "names read ahead: slowest tick " << benchfigure::worst(readAtBest)
              << " ms stall at its best over the runs; bare reads " << benchfigure::worst(bareNames) << " ms\n";
        benchfigure::Figure names = benchfigure::worstOf(
            QStringLiteral("livepane.search.read_ahead_pass"),
            QStringLiteral(
                "slowest flush tick while the names of all 20,000 channels are read ahead, GUI-thread stall, "
                "each tick at its best of %1 readings")
                .arg(kRuns),
            readAtBest, QStringLiteral("ms"), kKeystrokeBudgetMs);
        names.baseline = benchfigure::worst(bareNames);
        names.baselineTitle =
            QStringLiteral("the slowest of the same names read %1 at a time by key, plain query, each read at its "
                           "best")
                .arg(LivePane::kPageSize);
        names.limitOnValue = true;
        names.ratioLimit = kNamesRatioLimit;
        benchfigure::emitFigure(names);
        QObject::disconnect(flushTimer, nullptr, &plantedTicks, nullptr);

        const QString typed = QStringLiteral("news 1999");
        // A planted fault (benchplant.h): every keystroke takes a frame's worth
        // of CPU more.
        QObject plant;
        if (benchplant::planted("livepane_keystroke_cpu")) {
            QObject::connect(pane->searchField(), &QLineEdit::textChanged, &plant, [](const QString &text) {
                if (!text.isEmpty())
                    benchplant::burnCpuMs(kKeystrokeBudgetMs);
            });
        }
        QList<QList<double>> keystrokeRuns; // per run, each keystroke's GUI-thread stall
        QList<QList<double>> bareRuns;      // per run, the bare list's showing of the same rows
        QList<double> keystrokePasses;
        QList<double> wallTimes;
        for (int run = 0; run < kKeystrokeRuns; ++run) {
            pane->searchField()->clear();
            settle(flushTimer);
            QList<double> keystrokes;
            QList<double> bareKeystrokes;
            for (int i = 1; i <= typed.size(); ++i) {
                const QString text = typed.left(i);
                // The keystroke's work: the text set, and every pass of the event
                // loop after it until the list is laid out and painted and the
                // pane's timer has nothing left to do, as a GUI-thread stall.
                QElapsedTimer timer;
                timer.start();
                const double start = benchprobe::stallClockMs();
                pane->searchField()->setText(text);
                keystrokePasses << benchprobe::stallClockMs() - start;
                keystrokePasses << settle(flushTimer);
                keystrokes << benchprobe::stallClockMs() - start;
                wallTimes << timer.nsecsElapsed() / 1e6;
                if (run == 0)
                    checkMatches(*channels, text);
                // The same rows from the plain query of the same shape into the
                // bare list, painted.
                bareKeystrokes << bare.showMatches(text, channels->count());
            }
            keystrokeRuns << keystrokes;
            bareRuns << bareKeystrokes;
        }
        // Each keystroke at its median over the runs; the slowest of them is held
        // to the frame, beside the bare list's showing of the same rows.
        const QList<double> byKeystroke = benchfigure::stepMedians(keystrokeRuns);
        const QList<double> bareByKeystroke = benchfigure::stepMedians(bareRuns);
        const qsizetype slowest = std::max_element(byKeystroke.cbegin(), byKeystroke.cend()) - byKeystroke.cbegin();
        QList<double> every;
        for (const QList<double> &keystrokes : std::as_const(keystrokeRuns))
            every << keystrokes;
        for (int i = 0; i < byKeystroke.size(); ++i) {
            out() << "  \"" << typed.left(i + 1) << "\": median " << byKeystroke.at(i) << " ms stall, bare list "
                  << bareByKeystroke.value(i) << " ms\n";
        }
        out() << "all-channels search: " << every.size() << " keystrokes, median " << median(every)
              << " ms stall, slowest at its median " << byKeystroke.value(slowest) << " ms (\""
              << typed.left(int(slowest) + 1) << "\"), slowest of any run " << benchfigure::worst(every)
              << " ms, longest in wall time " << benchfigure::worst(wallTimes) << " ms, " << channels->count()
              << " matches of \"" << typed << "\"\n";
        benchfigure::Figure keystroke = benchfigure::worstOf(
            QStringLiteral("livepane.search.keystroke_max"),
            QStringLiteral("slowest keystroke of the all-channels search until its list is painted and its queued "
                           "work done, GUI-thread stall, each keystroke at its median over %1 runs (\"%2\")")
                .arg(kKeystrokeRuns)
                .arg(typed.left(int(slowest) + 1)),
            byKeystroke, QStringLiteral("ms"), kKeystrokeRatioLimit,
            QStringLiteral(
                "a frame is %1 ms; slowest keystroke of any run %2 ms; longest single pass %3 ms; longest in "
                "wall time %4 ms")
                .arg(kKeystrokeBudgetMs, 0, 'f', 0)
                .arg(benchfigure::worst(every), 0, 'f', 1)
                .arg(benchfigure::worst(keystrokePasses), 0, 'f', 1)
                .arg(benchfigure::worst(wallTimes), 0, 'f', 1));
        // Held to the ratio alone (see kKeystrokeRatioLimit).
        keystroke.baseline = bareByKeystroke.value(slowest);
        keystroke.baselineTitle = QStringLiteral(
            "the same rows from the plain LIKE query of the same shape into a bare list, painted (its median)");
        benchfigure::emitFigure(keystroke);
        benchfigure::check(channels->count() > 0, QStringLiteral("\"%1\" matches some channel").arg(typed));
    }
    out().flush();
    return benchfigure::exitStatus();
}
