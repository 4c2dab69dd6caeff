// The live pane over a large category: 20,000 channels with 500,000 guide
// programmes. Measures the time to show the category with its now and next
// (the call itself, the first screen and the whole list), the time per
// keystroke of a search over all channels, and the longest GUI-thread stall
// while the whole category is built and while the list scrolls.

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "pages/live/livepane.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/gutterlistwidget.h"

namespace {

constexpr int kChannels = 20000;
constexpr int kProgrammes = 500000;
constexpr int kRuns = 3;
constexpr double kGuiBudgetMs = 100.0;
// What one keystroke of the search may take on the GUI thread: a frame.
constexpr double kKeystrokeBudgetMs = 16.0;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool buildCatalogue(storage::PlaylistDb &db, int *categoryId)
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
        row.stream_icon = QStringLiteral("http://127.0.0.1:9/logo/%1.png").arg(i % 500);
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
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_livepane"));
    theme::applyTheme(QStringLiteral("dark"));

    storage::PlaylistDb db;
    int categoryId = 0;
    QElapsedTimer build;
    build.start();
    if (!db.open(1, QStringLiteral("benchlive")) || !buildCatalogue(db, &categoryId)) {
        out() << "could not build the catalogue\n";
        return 1;
    }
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

    // Baseline: the two catalogue reads the pane needs, alone.
    QList<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto rows = db.contentFor(categoryId, QStringLiteral("live"), 0, 0, -1);
        const auto now = db.currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch());
        bare << timer.nsecsElapsed() / 1e6;
        Q_UNUSED(rows)
        Q_UNUSED(now)
    }

    // Showing the category: the call (first 50 rows and the guide data), then the
    // first screen painted, then every row built by the flush timer.
    QList<double> calls;
    QList<double> firstScreens;
    QList<double> wholeLists;
    QList<double> buildStalls;
    benchprobe::StallProbe probe;
    for (int run = 0; run < kRuns; ++run) {
        pane->clearBrowse();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        pane->showCategory(category);
        calls << timer.nsecsElapsed() / 1e6;
        emit channels->itemActivated(channels->item(0));
        channels->viewport()->repaint();
        firstScreens << timer.nsecsElapsed() / 1e6;
        probe.start();
        // The list fills from rows it reads as it goes: done when it holds the
        // category's count and nothing waits.
        const int total = pane->placeholderCount();
        while (channels->count() < total || pane->pendingRowCount() > 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        buildStalls << probe.stopMs();
        wholeLists << timer.nsecsElapsed() / 1e6;
        benchfigure::check(
            channels->count() == kChannels,
            QStringLiteral("the list holds the category's %1 channels, has %2").arg(kChannels).arg(channels->count()));
    }
    out() << "show category: call " << median(calls) << " ms, first screen " << median(firstScreens)
          << " ms, whole list " << median(wholeLists) << " ms; catalogue reads alone " << median(bare) << " ms\n";
    benchfigure::emitTime(QStringLiteral("livepane.show.call"),
                          QStringLiteral("showCategory of 20,000 channels with now and next (median)"), median(calls),
                          median(bare), QStringLiteral("contentFor + currentProgrammesForAllChannels alone"));
    benchfigure::emitTime(QStringLiteral("livepane.show.first_screen"),
                          QStringLiteral("showCategory to first screen painted, channel selected (median)"),
                          median(firstScreens), {}, {}, kGuiBudgetMs * 3);
    benchfigure::emitTime(QStringLiteral("livepane.show.whole_list"),
                          QStringLiteral("showCategory until all 20,000 rows are in the list (median)"),
                          median(wholeLists));
    // The list fills while a person looks at its first screen: each pass of it
    // within a frame.
    benchfigure::emitTime(QStringLiteral("livepane.show.stall"),
                          QStringLiteral("longest GUI-thread stall while the flush timer reads and builds the rows"),
                          *std::max_element(buildStalls.cbegin(), buildStalls.cend()), {}, {}, kKeystrokeBudgetMs);

    // Scrolling the whole category by pages, each step painted.
    {
        QScrollBar *bar = channels->verticalScrollBar();
        channels->doItemsLayout();
        double longest = 0;
        QList<double> steps;
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
            QElapsedTimer timer;
            timer.start();
            bar->setValue(value);
            channels->viewport()->repaint();
            QApplication::processEvents();
            const double ms = timer.nsecsElapsed() / 1e6;
            steps << ms;
            longest = std::max(longest, ms);
        }
        out() << "scroll: " << steps.size() << " pages, median " << median(steps) << " ms, longest " << longest
              << " ms\n";
        benchfigure::emitTime(QStringLiteral("livepane.scroll.step"),
                              QStringLiteral("one page of scrolling through 20,000 rows, painted (median)"),
                              median(steps));
        benchfigure::emitTime(QStringLiteral("livepane.scroll.stall"),
                              QStringLiteral("longest GUI-thread stall of one scroll step"), longest, {}, {},
                              kGuiBudgetMs);
    }

    // Typing into the search over all channels, one keystroke at a time. The last
    // keystrokes match few rows, so the pane reads page after page for them.
    {
        pane->showCategory(all);
        // A person looks at the list before typing; meanwhile the pane reads the
        // names a search needs, a page per tick of its flush timer, each tick
        // within a frame.
        auto *flushTimer = pane->findChild<QTimer *>(QStringLiteral("liveFlushTimer"));
        probe.start();
        while (flushTimer->isActive())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double readAheadStall = probe.stopMs();
        out() << "names read ahead: longest stall " << readAheadStall << " ms\n";
        benchfigure::emitTime(QStringLiteral("livepane.search.read_ahead_stall"),
                              QStringLiteral("longest GUI-thread stall while the names of all channels are read ahead"),
                              readAheadStall, {}, {}, kKeystrokeBudgetMs);
        const QString typed = QStringLiteral("news 1999");
        QList<double> keystrokes;
        QList<QList<double>> byKeystroke(typed.size());
        QString worstText;
        int worstRun = 0;
        for (int run = 0; run < kRuns; ++run) {
            pane->searchField()->clear();
            QApplication::processEvents();
            for (int i = 1; i <= typed.size(); ++i) {
                QElapsedTimer timer;
                timer.start();
                pane->searchField()->setText(typed.left(i));
                channels->viewport()->repaint();
                keystrokes << timer.nsecsElapsed() / 1e6;
                byKeystroke[i - 1] << keystrokes.last();
                if (keystrokes.last() >= *std::max_element(keystrokes.cbegin(), keystrokes.cend())) {
                    worstText = typed.left(i);
                    worstRun = run + 1;
                }
            }
        }
        // The slowest keystroke, each taken at its median over the runs.
        double slowest = 0;
        for (int i = 0; i < byKeystroke.size(); ++i) {
            slowest = std::max(slowest, median(byKeystroke[i]));
            out() << "  \"" << typed.left(i + 1) << "\": median " << median(byKeystroke[i]) << " ms\n";
        }
        const double longest = *std::max_element(keystrokes.cbegin(), keystrokes.cend());
        out() << "all-channels search: " << keystrokes.size() << " keystrokes, median " << median(keystrokes)
              << " ms, longest " << longest << " ms, " << channels->count() << " matches of \"" << typed << "\"\n";
        benchfigure::emitTime(QStringLiteral("livepane.search.keystroke"),
                              QStringLiteral("one keystroke of an all-channels search over 20,000 channels (median)"),
                              median(keystrokes));
        // The frame's budget holds for every keystroke, so the worst one of any
        // run is held to it; the median over the runs stands beside it for reading.
        benchfigure::emitTime(QStringLiteral("livepane.search.keystroke_max"),
                              QStringLiteral("slowest keystroke of the all-channels search, any run (\"%1\" in run %2)")
                                  .arg(worstText)
                                  .arg(worstRun),
                              longest, {}, {}, kKeystrokeBudgetMs);
        benchfigure::emitTime(QStringLiteral("livepane.search.keystroke_slowest"),
                              QStringLiteral("slowest keystroke of the all-channels search, median over the runs"),
                              slowest);
        benchfigure::check(channels->count() > 0, QStringLiteral("\"%1\" matches some channel").arg(typed));
    }
    out().flush();
    return benchfigure::exitStatus();
}
