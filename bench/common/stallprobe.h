#pragma once

#include <time.h>

#include <algorithm>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

namespace benchprobe {

// CPU time of the calling thread in milliseconds: what the thread itself
// spent, whatever else the machine runs at the time.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest gap between two turns of the event loop while it runs, the gap
// up to stop() included: what the GUI thread kept a person waiting. Beside the
// wall time of each gap, the GUI thread's own CPU time in it: a gap long in
// wall time but short in CPU waited for the machine, not for the code.
class StallProbe : public QObject {
public:
    StallProbe()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }
    void start()
    {
        m_longestNs = 0;
        m_passCpuMs.clear();
        m_clock.start();
        m_lastNs = 0;
        m_lastCpuMs = threadCpuMs();
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        tick();
        return m_longestNs / 1e6;
    }
    // The GUI thread's CPU in each gap up to stop(), and the longest of them.
    const QList<double> &passCpuMs() const { return m_passCpuMs; }
    double longestCpuMs() const
    {
        return m_passCpuMs.isEmpty() ? 0 : *std::max_element(m_passCpuMs.cbegin(), m_passCpuMs.cend());
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const double cpu = threadCpuMs();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        const qsizetype capacity = m_passCpuMs.capacity();
        m_passCpuMs.append(cpu - m_lastCpuMs);
        m_lastNs = now;
        m_lastCpuMs = cpu;
        // Over a million passes the list grows by megabytes at a time: work of
        // the probe, not of the loop it watches, so the next gap starts after it.
        if (m_passCpuMs.capacity() != capacity) {
            m_lastNs = m_clock.nsecsElapsed();
            m_lastCpuMs = threadCpuMs();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    double m_lastCpuMs = 0;
    QList<double> m_passCpuMs;
};

} // namespace benchprobe
