#pragma once

// Faults a benchmark can plant in its own run, to show that a figure sees what
// it holds: the figure must miss its limit with the fault planted and hold
// without it. OMBRIX_BENCH_PLANT names the faults to plant, comma-separated
// (bench/README.md lists them); a normal run plants none. The faults are made
// by the benchmark on the GUI thread, in a slot or filter of its own that runs
// where the program's code would, never in the program.

#include <time.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QThread>
#include <QtGlobal>

#include <cstdio>

namespace benchplant {

// Whether the fault `name` is to be planted; says so once on stdout.
inline bool planted(const char *name)
{
    const QList<QByteArray> names = qgetenv("OMBRIX_BENCH_PLANT").split(',');
    const bool wanted = names.contains(QByteArray(name));
    if (wanted) {
        std::printf("planted fault: %s\n", name);
        std::fflush(stdout);
    }
    return wanted;
}

// The calling thread busy for `ms` of its own CPU time.
inline void burnCpuMs(double ms)
{
    const auto cpuNs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    const qint64 end = cpuNs() + qint64(ms * 1e6);
    volatile unsigned spin = 0;
    while (cpuNs() < end)
        spin = spin + 1;
}

// The calling thread polling for `ms` of wall time, yielding its processor
// between looks, as a wait for another thread written as a loop does.
inline void pollMs(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QThread::yieldCurrentThread();
}

} // namespace benchplant
