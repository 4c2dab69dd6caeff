#pragma once

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QThread>

#include "benchfigure.h"

// How long the GUI thread keeps a person waiting, measured so that a busy machine
// does not add to it and a blocked thread does.
//
// A stall is the wall time during which the GUI thread's event loop does not come
// back to wait for events, less the time the thread spent waiting for a processor.
// What is left is the thread's own work plus every sleep and block outside the
// loop's wait: a wait on a future, a mutex, a thread it joins, a synchronous
// library call, a buffer swap. CPU time alone misses those (a blocked thread spends
// none), and wall time alone fails on a machine whose other cores are busy.
//
// Linux keeps each thread's waits for a processor in /proc/thread-self/schedstat
// (on-CPU ns, run-queue wait ns, time slices): current whenever the thread reads
// it, since a thread that runs is waiting for nothing. The loop's wait for events
// is seen from inside: Qt's GUI thread waits in the poll function of GLib's
// default main context, which the watch below replaces with one that notes when
// the wait begins and ends.
//
// A thread that polls for another in a loop of sched_yield() (QThread::
// yieldCurrentThread(), std::this_thread::yield()) waits as surely as one that
// sleeps, but the kernel counts its waits as waits for a processor, and on an
// idle machine as CPU time: the GUI thread's yields are therefore counted apart
// (sched_yield() below), their waits for a processor are its own time, and a
// pass that yielded gave up its processor to wait.
namespace benchprobe {

// CPU time of the calling thread in milliseconds: what the thread itself
// spent, whatever else the machine runs at the time.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

namespace detail {

inline qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The calling thread's waits for a processor so far in ns, or -1 where the kernel
// keeps no scheduler statistics. The file stays open: a read costs a few µs.
inline qint64 runQueueWaitNs()
{
    thread_local const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    char text[128];
    const ssize_t size = ::pread(file, text, sizeof text - 1, 0);
    if (size <= 0)
        return -1;
    text[size] = '\0';
    char *end = nullptr;
    std::strtoll(text, &end, 10); // on-CPU time
    const char *wait = end;
    const long long waited = std::strtoll(wait, &end, 10);
    return end == wait ? -1 : qint64(waited);
}

// How often the calling thread has given up its processor to wait (on a lock, a
// reply, a disk, a thread it joins) so far. A stretch of time it did not grow in
// is one the thread never slept in, whatever the clocks left unexplained: on a
// virtual machine the host takes the processor from a running thread at times
// (steal), and neither the thread's CPU time nor its waits for a processor count
// that.
inline long voluntarySwitches()
{
    rusage usage{};
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nvcsw : 0;
}

// The GUI thread's calls of sched_yield(), counted by the one below. Only the
// GUI thread reads and writes the counts.
struct Yields {
    std::atomic<pid_t> tid{0}; // the thread whose yields are counted
    qint64 wallNs = 0;         // inside sched_yield(), its own CPU and its waits for a processor
    qint64 queueNs = 0;        // of that, the waits for a processor
    long calls = 0;
};

inline Yields &yields()
{
    static Yields counted;
    return counted;
}

// The calling thread's own time: the monotonic clock less its waits for a
// processor, but for those it asked for by yielding.
inline qint64 ownTimeNs()
{
    const qint64 waited = runQueueWaitNs();
    return monotonicNs() - std::max<qint64>(waited, 0) + yields().queueNs;
}

// One reading of the GUI thread's clocks.
struct Reading {
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
    qint64 ownNs = 0;   // the wall clock less the waits for a processor it did not yield
    qint64 stallNs = 0; // the stall clock, see stallClockMs()
    qint64 yieldWallNs = 0;
    qint64 yieldQueueNs = 0;
    long yieldCalls = 0;
};

class LoopListener {
public:
    // The loop's wait for events is over, before the next pass begins: work
    // done here counts as part of the wait.
    virtual void loopWaking() {}
    virtual void loopWaits(const Reading &now) = 0;
    virtual void loopWakes(const Reading &now) = 0;
    // The wait just over was a nested loop's (one run from inside a pass of an
    // outer loop: a dialog's, a wait written as a local QEventLoop): `ownNs`
    // is its length less its waits for a processor. Heard before loopWakes().
    virtual void nestedLoopWaited(qint64 ownNs) { Q_UNUSED(ownNs) }

protected:
    ~LoopListener() = default;
};

// The GUI thread's event loop seen from its wait for events: the time the thread
// spends in that wait (less its waits for a processor) is kept apart, and the
// listeners hear when each wait begins (a pass of the loop ends) and ends (the
// next pass begins). One for the process, made on the GUI thread.
class LoopWatch {
public:
    // Never destroyed: the loop may still wait after main() returns.
    static LoopWatch &instance()
    {
        static LoopWatch *const watch = new LoopWatch;
        return *watch;
    }

    bool watching() const { return m_original != nullptr; }

    Reading read() const
    {
        Reading now;
        now.cpuNs = threadCpuNs();
        now.wallNs = monotonicNs();
        now.yieldWallNs = yields().wallNs;
        now.yieldQueueNs = yields().queueNs;
        now.yieldCalls = yields().calls;
        now.ownNs = now.wallNs - std::max<qint64>(runQueueWaitNs(), 0) + now.yieldQueueNs;
        now.stallNs = now.ownNs - m_idleNs;
        return now;
    }

    void listen(LoopListener *listener)
    {
        if (!m_listeners.contains(listener))
            m_listeners.append(listener);
    }
    void forget(LoopListener *listener) { m_listeners.removeAll(listener); }

private:
    using PollFunction = int (*)(void *fds, unsigned count, int timeout);

    LoopWatch()
    {
        const bool schedule = runQueueWaitNs() >= 0;
        benchfigure::check(schedule, QStringLiteral("the kernel keeps the GUI thread's waits for a processor "
                                                    "(/proc/thread-self/schedstat)"));
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        const bool onGuiThread =
            QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        const auto defaultContext = reinterpret_cast<void *(*)()>(dlsym(RTLD_DEFAULT, "g_main_context_default"));
        const auto getPoll =
            reinterpret_cast<PollFunction (*)(void *)>(dlsym(RTLD_DEFAULT, "g_main_context_get_poll_func"));
        const auto setPoll =
            reinterpret_cast<void (*)(void *, PollFunction)>(dlsym(RTLD_DEFAULT, "g_main_context_set_poll_func"));
        m_depth = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "g_main_depth"));
        // The main thread's GLib dispatcher waits in the default context; any other
        // dispatcher waits where this cannot see, and every wait would count.
        if (onGuiThread && dispatcher && dispatcher->inherits("QEventDispatcherGlib") && defaultContext && getPoll
            && setPoll) {
            m_tid = gettid();
            yields().tid.store(m_tid);
            m_original = getPoll(defaultContext());
            if (m_original)
                setPoll(defaultContext(), &LoopWatch::poll);
        }
        benchfigure::check(watching(), QStringLiteral("the GUI thread's wait for events can be watched (a GLib "
                                                      "event dispatcher, made before the first measure)"));
    }

    static int poll(void *fds, unsigned count, int timeout)
    {
        LoopWatch &watch = instance();
        if (gettid() != watch.m_tid)
            return watch.m_original(fds, count, timeout);
        // The listeners' own work counts as part of the wait, outside every pass.
        const Reading entry = watch.read();
        for (LoopListener *listener : std::as_const(watch.m_listeners))
            listener->loopWaits(entry);
        const int ready = watch.m_original(fds, count, timeout);
        for (LoopListener *listener : std::as_const(watch.m_listeners))
            listener->loopWaking();
        const qint64 waitedNs = ownTimeNs() - entry.ownNs;
        watch.m_idleNs += waitedNs;
        if (!watch.m_listeners.isEmpty()) {
            // GLib counts how deep the thread is in dispatching: a loop that
            // waits while a dispatch is under way runs inside a pass of another.
            if (watch.m_depth && watch.m_depth() > 0) {
                for (LoopListener *listener : std::as_const(watch.m_listeners))
                    listener->nestedLoopWaited(waitedNs);
            }
            const Reading now = watch.read();
            for (LoopListener *listener : std::as_const(watch.m_listeners))
                listener->loopWakes(now);
        }
        return ready;
    }

    int (*m_depth)() = nullptr;
    PollFunction m_original = nullptr;
    pid_t m_tid = 0;
    qint64 m_idleNs = 0;
    QList<LoopListener *> m_listeners;
};

} // namespace detail

// The GUI thread's stall clock, in ms: it runs while the thread works, sleeps or
// blocks outside its event loop's wait for events, and stands still while the
// thread waits there or waits for a processor. Two readings on the GUI thread
// bound the stall of whatever ran between them, however often the loop turned
// and waited in between. Read it from the GUI thread only, its application made.
inline double stallClockMs()
{
    return detail::LoopWatch::instance().read().stallNs / 1e6;
}

// The waits for a processor of chosen threads so far, in ns, each apart: the
// threads of this process whose name begins with one of `names`, and every
// thread of the processes `processes`. For StallProbe::setHelpers(): threads the
// GUI thread blocks on while they work for it, such as a software renderer's,
// which it waits for in a buffer swap, and the X server, which it waits for as
// the picture is put on the screen.
class ThreadWaits {
public:
    ThreadWaits(QList<QByteArray> names, QList<qint64> processes)
        : m_names(std::move(names))
        , m_processes(std::move(processes))
    {
    }

    QHash<QByteArray, qint64> read() const
    {
        QHash<QByteArray, qint64> waits;
        readTasks(QByteArrayLiteral("/proc/self/task"), true, waits);
        for (const qint64 process : m_processes)
            readTasks("/proc/" + QByteArray::number(process) + "/task", false, waits);
        return waits;
    }

private:
    static QByteArray readFile(const QByteArray &path)
    {
        const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return {};
        char text[128];
        const ssize_t size = ::read(file, text, sizeof text);
        ::close(file);
        return size > 0 ? QByteArray(text, size) : QByteArray();
    }

    void readTasks(const QByteArray &folder, bool byName, QHash<QByteArray, qint64> &waits) const
    {
        DIR *tasks = ::opendir(folder.constData());
        if (!tasks)
            return;
        while (const dirent *entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const QByteArray task = folder + '/' + entry->d_name;
            if (byName) {
                const QByteArray name = readFile(task + "/comm");
                if (!std::any_of(m_names.cbegin(), m_names.cend(),
                                 [&name](const QByteArray &prefix) { return name.startsWith(prefix); }))
                    continue;
            }
            // On-CPU ns, run-queue wait ns, time slices.
            const QList<QByteArray> fields = readFile(task + "/schedstat").split(' ');
            if (fields.size() >= 2)
                waits.insert(task, fields.at(1).toLongLong());
        }
        ::closedir(tasks);
    }

    QList<QByteArray> m_names;
    QList<qint64> m_processes;
};

// The passes of the GUI thread's event loop from start() to stopMs(): each runs
// from the end of one wait for events to the beginning of the next, the first
// from start() and the last up to stopMs(), so that work done right after start()
// and right before stopMs() counts as well. Each pass in wall time, in the GUI
// thread's CPU time and as a stall (see above). The loop needs no timer of the
// probe's to turn, and it sleeps as it would without the probe.
class StallProbe final : private detail::LoopListener {
public:
    struct Pass {
        double wallMs = 0;
        double cpuMs = 0;
        double stallMs = 0;
        double endMs = 0;    // wall time from start() to the end of the pass
        bool marked = false; // the marker's answer as the pass began or ended
        bool slept = false;  // the thread gave up its processor to wait in the pass
        double yieldMs = 0;  // inside sched_yield(), see above
        double yieldCpuMs = 0;
        // Taken off the stall: the helpers' waits for a processor while the
        // thread was blocked (see setHelpers()).
        double helperWaitMs = 0;
        // Waited in nested loops since the pass before ended: a wait the
        // pass's own stall leaves out, since the loop it ran in came back to
        // wait for events; the outer pass was held all the same.
        double nestedWaitMs = 0;
    };

    StallProbe() = default;
    StallProbe(const StallProbe &) = delete;
    StallProbe &operator=(const StallProbe &) = delete;
    ~StallProbe()
    {
        if (m_running)
            detail::LoopWatch::instance().forget(this);
    }

    // Asked as each pass begins and as it ends; a pass is marked where either
    // answer is true (for example whether a window was on screen: the pass
    // that hides the window is still the window's).
    void setMarker(std::function<bool()> marker) { m_marker = std::move(marker); }

    // Threads the GUI thread blocks on while they work for it (ThreadWaits): the
    // longest wait for a processor of any of them in a pass, at most the time the
    // pass slept or blocked, is taken off its stall. Their waits are the
    // machine's load, as the GUI thread's own are; their work stays in the stall.
    void setHelpers(std::function<QHash<QByteArray, qint64>()> helpers) { m_helpers = std::move(helpers); }

    void start()
    {
        m_passes.clear();
        detail::LoopWatch &watch = detail::LoopWatch::instance();
        watch.listen(this);
        m_running = true;
        m_inPass = true;
        m_nestedNs = 0;
        readHelpers();
        m_passStartSwitches = detail::voluntarySwitches();
        m_passStartMarked = m_marker && m_marker();
        m_passStart = watch.read();
        m_startNs = m_passStart.wallNs;
    }

    // Ends the pass under way and returns the longest pass in wall time.
    double stopMs()
    {
        if (m_running) {
            detail::LoopWatch &watch = detail::LoopWatch::instance();
            if (m_inPass)
                endPass(watch.read());
            watch.forget(this);
            m_running = false;
            m_inPass = false;
        }
        return longest(&Pass::wallMs);
    }

    const QList<Pass> &passes() const { return m_passes; }
    QList<double> passStallMs() const { return each(&Pass::stallMs); }
    QList<double> passCpuMs() const { return each(&Pass::cpuMs); }
    QList<double> passWallMs() const { return each(&Pass::wallMs); }
    double longestStallMs() const { return longest(&Pass::stallMs); }
    double longestCpuMs() const { return longest(&Pass::cpuMs); }
    double longestWallMs() const { return longest(&Pass::wallMs); }
    // A figure's note: how many passes, and the longest in CPU and in wall time.
    QString summary() const
    {
        return QStringLiteral("%1 passes; the longest in GUI-thread CPU %2 ms, in wall time %3 ms")
            .arg(m_passes.size())
            .arg(longestCpuMs(), 0, 'f', 1)
            .arg(longestWallMs(), 0, 'f', 1);
    }
    // The longest stall of the passes whose mark is `marked`.
    double longestStallMs(bool marked) const
    {
        double worst = 0;
        for (const Pass &pass : m_passes) {
            if (pass.marked == marked)
                worst = std::max(worst, pass.stallMs);
        }
        return worst;
    }
    // The longest a pass slept or blocked (its stall less its CPU, and the CPU it
    // spent yielding), of the passes whose mark is `marked`. A pass in which the
    // thread never gave up its processor slept for nothing: what its clocks leave
    // unexplained was taken from it by the host (see voluntarySwitches()).
    double longestSleepMs(bool marked) const
    {
        double worst = 0;
        for (const Pass &pass : m_passes) {
            if (pass.marked == marked)
                worst = std::max(worst, sleptMs(pass));
        }
        return worst;
    }
    // What the passes whose mark is `marked` slept or blocked in all, counted as
    // longestSleepMs() counts one pass.
    double totalSleepMs(bool marked) const
    {
        double total = 0;
        for (const Pass &pass : m_passes) {
            if (pass.marked == marked)
                total += sleptMs(pass);
        }
        return total;
    }
    // What nested loops waited in all before the passes whose mark is `marked`
    // (see Pass::nestedWaitMs).
    double totalNestedWaitMs(bool marked) const
    {
        double total = 0;
        for (const Pass &pass : m_passes) {
            if (pass.marked == marked)
                total += pass.nestedWaitMs;
        }
        return total;
    }

private:
    // A pass's sleep: its stall less its CPU, where the thread gave up its
    // processor, and the CPU it spent in sched_yield(), polling for another
    // thread (on an idle machine a yield returns at once, and a loop of them is
    // all CPU).
    static double sleptMs(const Pass &pass)
    {
        return (pass.slept ? std::max(0.0, pass.stallMs - pass.cpuMs) : 0.0) + pass.yieldCpuMs;
    }

    void readHelpers()
    {
        if (m_helpers)
            m_helperStart = m_helpers();
    }

    void loopWaking() override
    {
        if (m_running)
            readHelpers();
    }

    void loopWaits(const detail::Reading &now) override
    {
        if (m_inPass)
            endPass(now);
        m_inPass = false;
    }
    void nestedLoopWaited(qint64 ownNs) override
    {
        if (m_running)
            m_nestedNs += ownNs;
    }
    void loopWakes(const detail::Reading &now) override
    {
        m_passStartSwitches = detail::voluntarySwitches();
        m_passStartMarked = m_marker && m_marker();
        m_passStart = now;
        m_inPass = true;
    }

    void endPass(const detail::Reading &now)
    {
        Pass pass;
        pass.wallMs = (now.wallNs - m_passStart.wallNs) / 1e6;
        pass.cpuMs = (now.cpuNs - m_passStart.cpuNs) / 1e6;
        pass.stallMs = std::max(0.0, (now.stallNs - m_passStart.stallNs) / 1e6);
        pass.endMs = (now.wallNs - m_startNs) / 1e6;
        pass.yieldMs = (now.yieldWallNs - m_passStart.yieldWallNs) / 1e6;
        pass.yieldCpuMs = std::max(0.0, pass.yieldMs - (now.yieldQueueNs - m_passStart.yieldQueueNs) / 1e6);
        pass.slept = detail::voluntarySwitches() > m_passStartSwitches || now.yieldCalls > m_passStart.yieldCalls;
        if (m_helpers) {
            const QHash<QByteArray, qint64> helpers = m_helpers();
            qint64 longest = 0;
            for (auto it = helpers.cbegin(); it != helpers.cend(); ++it)
                longest = std::max(longest, it.value() - m_helperStart.value(it.key(), it.value()));
            const double blocked = pass.slept ? std::max(0.0, pass.stallMs - pass.cpuMs) : 0.0;
            pass.helperWaitMs = std::min(blocked, longest / 1e6);
            pass.stallMs -= pass.helperWaitMs;
        }
        pass.marked = m_passStartMarked || (m_marker && m_marker());
        pass.nestedWaitMs = m_nestedNs / 1e6;
        m_nestedNs = 0;
        m_passes.append(pass);
    }

    QList<double> each(double Pass::*field) const
    {
        QList<double> values;
        values.reserve(m_passes.size());
        for (const Pass &pass : m_passes)
            values << pass.*field;
        return values;
    }
    double longest(double Pass::*field) const
    {
        double worst = 0;
        for (const Pass &pass : m_passes)
            worst = std::max(worst, pass.*field);
        return worst;
    }

    QList<Pass> m_passes;
    detail::Reading m_passStart;
    long m_passStartSwitches = 0;
    qint64 m_startNs = 0;
    std::function<bool()> m_marker;
    std::function<QHash<QByteArray, qint64>()> m_helpers;
    QHash<QByteArray, qint64> m_helperStart;
    qint64 m_nestedNs = 0;
    bool m_passStartMarked = false;
    bool m_running = false;
    bool m_inPass = false;
};

} // namespace benchprobe

// sched_yield() for the whole benchmark, in place of the C library's (the
// program's libraries call it through their own links, and this one comes
// first): the GUI thread's calls are counted, see the note at the top. Weak, as
// every benchmark source that measures stalls holds it.
extern "C" __attribute__((weak)) int sched_yield() noexcept
{
    using Yield = int (*)();
    static const Yield library = reinterpret_cast<Yield>(dlsym(RTLD_NEXT, "sched_yield"));
    benchprobe::detail::Yields &counted = benchprobe::detail::yields();
    thread_local const pid_t self = gettid();
    if (!library)
        return 0;
    if (self != counted.tid.load(std::memory_order_relaxed))
        return library();
    const qint64 entered = benchprobe::detail::monotonicNs();
    const qint64 queued = std::max<qint64>(benchprobe::detail::runQueueWaitNs(), 0);
    const int result = library();
    counted.queueNs += std::max<qint64>(benchprobe::detail::runQueueWaitNs(), 0) - queued;
    counted.wallNs += benchprobe::detail::monotonicNs() - entered;
    ++counted.calls;
    return result;
}
