// The live pane's overlays on big catalogues. The guide drawer over 500
// channels with seven days of programmes each (140,000 rows): GUI-thread time
// of a reload (opening the drawer on another channel while it is open) and of a
// day switch, each until the day's rows are in the list. The channel-list card
// on a 20,000-channel category: the stall of open() before the card slides in.
// Each time on the GUI thread is a stall: its wall time outside the event loop's
// wait for events, less its waits for a processor (bench/common/stallprobe.h).

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/stallprobe.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/epgprogrammemodel.h"
#include "pages/live/livechanneloverlay.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/segmentedcontrol.h"

namespace {

constexpr int kGuideChannels = 500;
constexpr int kDays = 7;
constexpr int kPerDay = 40; // 36-minute programmes
constexpr int kOverlayChannels = 20000;
constexpr int kRuns = 9;
constexpr double kDrawerBudgetMs = 50.0;
constexpr double kOverlayBudgetMs = 100.0;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// One action per round, as a GUI-thread stall and in wall time; the worst
// round's stall is held to the budget, the median beside it.
struct Timings {
    QList<double> stall;
    QList<double> wall;
    QElapsedTimer clock;
    double stallAtStart = 0;

    void start()
    {
        clock.start();
        stallAtStart = benchprobe::stallClockMs();
    }
    void stop()
    {
        stall << benchprobe::stallClockMs() - stallAtStart;
        wall << clock.nsecsElapsed() / 1e6;
    }
    void report(const QString &id, const QString &title, double budget) const
    {
        benchfigure::emitFigure(benchfigure::worstOf(id, title + QStringLiteral(" (worst of %1)").arg(stall.size()),
                                                     stall, QStringLiteral("ms"), budget,
                                                     QStringLiteral("in wall time: worst %1 ms, median %2 ms")
                                                         .arg(benchfigure::worst(wall), 0, 'f', 1)
                                                         .arg(median(wall), 0, 'f', 1)));
    }
};

bool insertCategory(QSqlDatabase &connection, int xtreamId, const QString &name, int *rowId)
{
    QSqlQuery query(connection);
    query.prepare(
        QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, 'live', ?, ?)"));
    query.addBindValue(xtreamId);
    query.addBindValue(name);
    query.addBindValue(xtreamId);
    if (!query.exec())
        return false;
    *rowId = query.lastInsertId().toInt();
    return true;
}

bool buildCatalogue(storage::PlaylistDb &db, int *bigCategory)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    int guideCategory = 0;
    if (!insertCategory(connection, 1, QStringLiteral("Guide"), &guideCategory)
        || !insertCategory(connection, 2, QStringLiteral("Everything"), bigCategory))
        return false;

    QList<storage::LiveStreamRow> rows;
    rows.reserve(kGuideChannels + kOverlayChannels);
    for (int i = 0; i < kGuideChannels + kOverlayChannels; ++i) {
        const bool guide = i < kGuideChannels;
        storage::LiveStreamRow row;
        row.stream_id = i + 1;
        row.num = i + 1;
        row.name = QStringLiteral("Channel %1 HD").arg(i + 1);
        row.epg_channel_id = QStringLiteral("ch%1.tv").arg(i + 1);
        row.stream_icon = QStringLiteral("http://127.0.0.1:9/logo/%1.png").arg(i % 500);
        row.category_id = guide ? 1 : 2;
        row.category_ids = QList<int>{guide ? 1 : 2};
        row.tv_archive = 1;
        row.tv_archive_duration = 3;
        rows.append(row);
    }
    if (!db.upsertLiveStreams(rows))
        return false;

    // Seven days from the start of yesterday, for the guide channels.
    const qint64 first = QDateTime::currentSecsSinceEpoch() - 86400;
    const qint64 length = 86400 / kPerDay;
    connection.transaction();
    QSqlQuery query(connection);
    query.prepare(QStringLiteral(
        "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES (?, ?, ?, ?, ?)"));
    for (int c = 1; c <= kGuideChannels; ++c) {
        const QString channel = QStringLiteral("ch%1.tv").arg(c);
        for (int p = 0; p < kDays * kPerDay; ++p) {
            query.addBindValue(channel);
            query.addBindValue(first + p * length);
            query.addBindValue(first + (p + 1) * length);
            query.addBindValue(QStringLiteral("Programme %1 on %2").arg(p).arg(channel));
            query.addBindValue(QStringLiteral("What happens in programme %1, told at some length so that the card "
                                              "wraps it over two lines.")
                                   .arg(p));
            if (!query.exec())
                return false;
        }
    }
    return connection.commit();
}

storage::ContentRow guideChannel(int number)
{
    storage::ContentRow row;
    row.id = number;
    row.type = QStringLiteral("live");
    row.xtreamId = number;
    row.name = QStringLiteral("Channel %1 HD").arg(number);
    row.epgChannelId = QStringLiteral("ch%1.tv").arg(number);
    row.catchup = true;
    return row;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_liveoverlays"));
    theme::applyTheme(QStringLiteral("dark"));
    // Fades and slides end at once: what is measured is the work, not the animation.
    xui::setAnimationsInstant(true);

    storage::PlaylistDb db;
    int bigCategory = 0;
    QElapsedTimer build;
    build.start();
    if (!db.open(1, QStringLiteral("benchoverlays")) || !buildCatalogue(db, &bigCategory)) {
        out() << "could not build the catalogue\n";
        return 1;
    }
    out() << "catalogue: " << kGuideChannels << " guide channels with " << kGuideChannels * kDays * kPerDay
          << " programmes, " << kOverlayChannels << " channels in one category, in " << build.elapsed() << " ms\n";
    out().flush();

    QWidget window;
    window.resize(1400, 900);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(&window);
    layout->addWidget(content);
    auto *drawer = new xui::EpgGuideDrawer(content);
    drawer->setDatabase(&db);
    window.show();
    QApplication::processEvents();

    // Open once and wait out the spinner's pause.
    drawer->openForChannel(guideChannel(1));
    // The drawer's parts by object name, as its style sheet finds them.
    auto *outerStack = drawer->findChild<QStackedWidget *>(QStringLiteral("GuideOuterStack"));
    auto *contentPage = drawer->findChild<QWidget *>(QStringLiteral("GuideContentPage"));
    while (outerStack->currentWidget() != contentPage)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // A reload: the open drawer re-targeted at another channel, to its first day's rows.
    // Each as a GUI-thread stall, which a busy machine does not stretch as it
    // does the wall time (reported beside).
    Timings reloads;
    for (int run = 0; run < kRuns; ++run) {
        reloads.start();
        drawer->openForChannel(guideChannel(2 + run * 50));
        QApplication::processEvents();
        reloads.stop();
        if (drawer->model()->rowCount() == 0) {
            out() << "the drawer showed no rows\n";
            return 1;
        }
    }

    // A day switch: a click on a segment until that day's rows are in the list.
    Timings switches;
    xui::SegmentedControl *days = drawer->findChild<xui::SegmentedControl *>(QStringLiteral("GuideDaySelector"));
    if (days->segments().size() < 3) {
        out() << "the drawer offered fewer than three days\n";
        return 1;
    }
    for (int run = 0; run < kRuns; ++run) {
        const int target = 1 + run % (int(days->segments().size()) - 1);
        if (target == days->currentIndex())
            continue;
        const qint64 before = drawer->model()->rowCount() > 0
                                  ? drawer->model()->index(0).data(xui::EpgProgrammeModel::StartUtcRole).toLongLong()
                                  : 0;
        switches.start();
        // As a click on the segment picks it.
        const QVariant value = days->segments().at(target).value;
        days->setValue(value);
        emit days->valueChanged(value);
        while (drawer->model()->rowCount() == 0
               || drawer->model()->index(0).data(xui::EpgProgrammeModel::StartUtcRole).toLongLong() == before)
            QApplication::processEvents();
        drawer->findChild<QListView *>(QStringLiteral("GuideProgrammeList"))->viewport()->repaint();
        switches.stop();
        // Back to the first day for the next round.
        const QVariant first = days->segments().at(0).value;
        days->setValue(first);
        emit days->valueChanged(first);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    drawer->closeDrawer();
    out() << "guide drawer: reload median " << median(reloads.stall) << " ms stall, day switch median "
          << median(switches.stall) << " ms stall over " << reloads.stall.size() << " and " << switches.stall.size()
          << " rounds\n";
    // Each reload and each day switch is held to the budget: the worst of the rounds.
    reloads.report(QStringLiteral("liveoverlays.drawer.reload"),
                   QStringLiteral("guide drawer reload over 140,000 programmes, GUI-thread stall"), kDrawerBudgetMs);
    switches.report(QStringLiteral("liveoverlays.drawer.day_switch"),
                    QStringLiteral("guide drawer day switch, click to rows in the list, GUI-thread stall"),
                    kDrawerBudgetMs);

    // The channel card on a 20,000-channel category: open() is the stall before
    // the slide starts; the rest comes in batches.
    QWidget host;
    host.resize(1200, 700);
    auto *overlay = new xui::LiveChannelOverlay(&db, &host);
    host.show();
    QApplication::processEvents();
    Timings opens;
    for (int run = 0; run < kRuns; ++run) {
        opens.start();
        overlay->open(kGuideChannels + kOverlayChannels / 2, bigCategory, QString());
        opens.stop();
        overlay->dismiss();
        QApplication::processEvents();
    }
    out() << "channel card: open on " << kOverlayChannels << " channels median " << median(opens.stall)
          << " ms stall, longest " << benchfigure::worst(opens.stall) << " ms stall, " << benchfigure::worst(opens.wall)
          << " ms wall\n";
    opens.report(QStringLiteral("liveoverlays.card.open_stall"),
                 QStringLiteral("channel card open on a 20,000-channel category, GUI-thread stall before the "
                                "slide"),
                 kOverlayBudgetMs);
    out().flush();
    return benchfigure::exitStatus();
}
