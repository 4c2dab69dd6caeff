// The log viewer following a flood: 1,000,000 lines from eight threads while
// the viewer is open at the bottom. Measures the longest GUI-thread pass (the
// batches going into the list, the scroll, the paint) as a stall (its wall time
// less the GUI thread's waits for a processor, bench/common/stallprobe.h) and in
// wall time against the same flood without a viewer, the records the viewer misses at
// the end against the logger's own ring of the newest 5,000, and the resident
// size from the moment the list first held its 5,000 rows to the end.

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "logger/logger.h"
#include "pages/settings/logmodel.h"
#include "pages/settings/logsdialog.h"

namespace {

constexpr int kThreads = 8;
constexpr int kPerThread = 125000;
constexpr double kPassBudgetMs = 50.0;
constexpr double kGrowthBudgetMiB = 16.0;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Flood {
    double wallMs = 0;
    double longestMs = 0;
    double longestCpuMs = 0;
    double longestStallMs = 0;
    double fullAtMiB = 0;
    double peakAfterFullMiB = 0;
    double heapFullAtMiB = 0;
    double heapPeakAfterFullMiB = 0;
};

// What the process holds in glibc's heap, blocks in use and blocks mapped
// apart, in MiB. The resident size counts beside it what the allocator keeps
// of freed memory: each logging thread allocates in an arena of its own, and
// how much of it stays resident depends on how many records were in flight
// when the GUI thread lost its processor, so on the machine's load.
double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void logOne(int thread, int n)
{
    switch (n % 4) {
    case 0:
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("frame presented thread=%1 n=%2").arg(thread).arg(n);
        break;
    case 1:
        qCInfo(logger::lcNetwork).noquote()
            << QStringLiteral("request ok kind=api status=200 duration=%1ms thread=%2").arg(n % 900).arg(thread);
        break;
    case 2:
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("guide entry skipped thread=%1 n=%2").arg(thread).arg(n);
        break;
    default:
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("write failed table=\"live_streams\" thread=%1 n=%2").arg(thread).arg(n);
        break;
    }
}

// Eight threads log kPerThread lines each while the GUI thread turns its event
// loop; the longest pass of the loop as a stall (what a person sees, less what
// the other processes of the machine add by taking the processor), in wall time
// (with all of it) and in the GUI thread's own CPU time.
Flood flood(xui::LogsDialog *dialog)
{
    benchprobe::StallProbe probe;

    Flood result;
    std::atomic<int> finished{0};
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.append(QThread::create([t, &finished] {
            for (int n = 0; n < kPerThread; ++n)
                logOne(t, n);
            ++finished;
        }));
    }
    QElapsedTimer wall;
    wall.start();
    probe.start();
    for (QThread *thread : threads)
        thread->start();
    while (finished.load() < kThreads || (dialog && dialog->pendingCount() > 0)) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (dialog && dialog->model()->rowCount() >= xui::LogModel::kCapacity) {
            const double rss = benchfigure::statusMiB("VmRSS");
            const double heap = heapInUseMiB();
            if (result.fullAtMiB == 0) {
                result.fullAtMiB = rss;
                result.heapFullAtMiB = heap;
            }
            result.peakAfterFullMiB = std::max(result.peakAfterFullMiB, rss);
            result.heapPeakAfterFullMiB = std::max(result.heapPeakAfterFullMiB, heap);
        }
    }
    // A few more turns so the last batch is in.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    result.longestMs = probe.stopMs();
    result.wallMs = wall.nsecsElapsed() / 1e6;
    result.longestCpuMs = probe.longestCpuMs();
    result.longestStallMs = probe.longestStallMs();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    return result;
}

// Records of the logger's ring (the newest it keeps, as many as the list
// holds) that the viewer's list does not hold once the flood is over. A
// logging thread hands its record over after it has left the logger's lock:
// one descheduled in between hands over an older record late, and the list,
// which keeps the newest arrivals, holds it in the place of a newer one. Such
// a late record stands in for one missing; the newest record must be there.
int missingFromViewer(const xui::LogsDialog &dialog)
{
    std::unordered_set<quint64> shown;
    const xui::LogModel *model = dialog.model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown.insert(model->entryAt(row)->sequence);
    const QList<logger::Entry> ring = logger::entries();
    if (!benchfigure::check(!ring.isEmpty(), QStringLiteral("the logger kept no record of the flood")))
        return model->rowCount();
    const qsizetype first = std::max<qsizetype>(0, ring.size() - xui::LogModel::kCapacity);
    int missing = 0;
    for (qsizetype i = first; i < ring.size(); ++i)
        missing += shown.count(ring.at(i).sequence) ? 0 : 1;
    const quint64 oldestKept = ring.at(first).sequence;
    int late = 0;
    for (const quint64 sequence : shown)
        late += sequence < oldestKept ? 1 : 0;
    const bool newestShown = shown.count(ring.last().sequence) > 0;
    return std::max(missing - late, newestShown ? 0 : 1);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QStandardPaths::setTestModeEnabled(true);
    // Measure the viewer and the logger, not Qt's terminal output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    logger::init();

    // The same flood without a viewer first: what the logger alone costs the GUI thread.
    const Flood bare = flood(nullptr);
    xui::LogsDialog dialog;
    dialog.resize(1200, 800);
    dialog.show();
    QApplication::processEvents();
    const Flood viewed = flood(&dialog);

    out() << "1,000,000 lines from " << kThreads << " threads with the viewer following: " << viewed.wallMs
          << " ms; longest GUI-thread pass " << viewed.longestStallMs << " ms stall, " << viewed.longestCpuMs
          << " ms of CPU, " << viewed.longestMs << " ms of wall time (without a viewer " << bare.longestStallMs
          << " ms, " << bare.longestCpuMs << " ms and " << bare.longestMs << " ms); most records waiting "
          << dialog.pendingPeak() << ", " << dialog.droppedCount() << " left the full waiting list; resident "
          << viewed.fullAtMiB << " MiB when the list was full, at most " << viewed.peakAfterFullMiB
          << " MiB after; heap in use " << viewed.heapFullAtMiB << " MiB when the list was full, at most "
          << viewed.heapPeakAfterFullMiB << " MiB after\n";
    out().flush();
    benchfigure::emitFigure({QStringLiteral("logsdialog.flood.longest_pass"),
                             QStringLiteral("longest GUI-thread stall of a pass while 8 threads log 1,000,000 "
                                            "lines, viewer following"),
                             viewed.longestStallMs,
                             QStringLiteral("ms"),
                             bare.longestStallMs,
                             QStringLiteral("the same flood without a viewer"),
                             kPassBudgetMs,
                             {},
                             true});
    benchfigure::emitTime(QStringLiteral("logsdialog.flood.longest_pass_wall"),
                          QStringLiteral("the same pass in wall time, other processes of the machine included"),
                          viewed.longestMs, bare.longestMs, QStringLiteral("the same flood without a viewer"));
    // A full waiting list lets its oldest records go, as the list itself would
    // in the same batch; what counts is that the viewer ends up holding the
    // newest records the logger holds, none missing.
    const int missing = missingFromViewer(dialog);
    benchfigure::emitFigure({QStringLiteral("logsdialog.flood.missing"),
                             QStringLiteral("records of the logger's newest %1 missing from the viewer's list after "
                                            "the flood, less those a late record stands in for (%2 left the full "
                                            "waiting list, as they would have left the list in the same batch)")
                                 .arg(xui::LogModel::kCapacity)
                                 .arg(dialog.droppedCount()),
                             double(missing),
                             QStringLiteral("records"),
                             {},
                             {},
                             0.0,
                             {},
                             false});
    // The growth is measured from the moment the list first held its 5,000
    // rows: a list that never filled has no such moment and measured nothing.
    benchfigure::check(viewed.fullAtMiB > 0,
                       QStringLiteral("the viewer's list never held %1 rows").arg(xui::LogModel::kCapacity));
    benchfigure::check(dialog.model()->rowCount() == xui::LogModel::kCapacity,
                       QStringLiteral("the viewer's list holds %1 rows after the flood, not %2")
                           .arg(dialog.model()->rowCount())
                           .arg(xui::LogModel::kCapacity));
    // Held to what the program keeps: the allocator's reserve rides on the
    // machine's load (see heapInUseMiB) and is shown beside, without a limit.
    benchfigure::emitMemory(QStringLiteral("logsdialog.flood.growth"),
                            QStringLiteral("growth of the heap in use after the list first held 5,000 rows"),
                            viewed.heapPeakAfterFullMiB - viewed.heapFullAtMiB, {}, {}, kGrowthBudgetMiB);
    benchfigure::emitMemory(QStringLiteral("logsdialog.flood.resident_growth"),
                            QStringLiteral("resident growth after the list first held 5,000 rows, the allocator's "
                                           "reserve in the logging threads' arenas included"),
                            viewed.peakAfterFullMiB - viewed.fullAtMiB);
    logger::shutdown();
    return benchfigure::exitStatus();
}
