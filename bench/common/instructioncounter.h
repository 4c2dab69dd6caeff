#pragma once

// Instructions the calling thread executes in user space, from the processor's
// own counter (perf_event_open). Unlike a time, the count does not move with
// the load of the machine. Many virtual machines expose no such counter, and
// the kernel may forbid it (perf_event_paranoid): available() then says so and
// the benchmark reports the count as unavailable.

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace benchcounter {

class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    bool available() const { return m_fd >= 0; }

    void start()
    {
        if (m_fd < 0)
            return;
        ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
    }

    // The instructions since start(); nothing where there is no counter.
    std::optional<double> stop()
    {
        if (m_fd < 0)
            return std::nullopt;
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        std::uint64_t count = 0;
        if (read(m_fd, &count, sizeof(count)) != ssize_t(sizeof(count)))
            return std::nullopt;
        return double(count);
    }

private:
    int m_fd = -1;
};

} // namespace benchcounter
