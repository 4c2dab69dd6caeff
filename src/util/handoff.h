#pragma once

#include <type_traits>
#include <utility>

#include <QMetaObject>
#include <QObject>

// Work handed from one thread to another through Qt: a queued call to an object on a
// worker thread (or back), a continuation carried to its context's thread. Qt orders
// such a hand-over with its own locks and the event queue, which ThreadSanitizer
// cannot see in Debian's Qt (not built for it); without a word from the program every
// hand-over would look like a race, and hiding those would hide the program's real
// races too. The hand-overs of the program go through here, marked for
// ThreadSanitizer: what the sender did before posting is visible to the work, and to
// the destruction of what the work holds. In other builds the marks are empty.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace util {

namespace handoff {

// Everything this thread did before release(key) happens before everything the
// thread that then calls acquire(key) does after it. The key is any address that
// both sides know and that stays put meanwhile.
inline void release([[maybe_unused]] const void *key) noexcept
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void *>(key));
#endif
}

inline void acquire([[maybe_unused]] const void *key) noexcept
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void *>(key));
#endif
}

// A callable on its way to another thread, taking Args. Qt moves it on either side
// (into a queued call, a continuation, a pool task, and on within those): each move
// takes over from the place it comes from and releases at its new address, so the
// callable and what it holds are ordered wherever Qt moves or calls it. The call,
// and the destruction (also of a call dropped unrun with its receiver), acquire
// first; the call releases again as it ends, for a destruction on another thread
// (Qt destroys a blocking call's work on the waiting thread).
template <typename F, typename... Args>
class HandedOver {
public:
    explicit HandedOver(F fn)
        : m_fn(std::move(fn))
    {
        release(this);
    }
    HandedOver(HandedOver &&other) noexcept(std::is_nothrow_move_constructible_v<F>)
        : m_fn((acquire(&other), std::move(other.m_fn)))
    {
        release(this);
    }
    HandedOver(const HandedOver &) = delete;
    HandedOver &operator=(const HandedOver &) = delete;
    HandedOver &operator=(HandedOver &&) = delete;
    ~HandedOver() { acquire(this); }

    std::invoke_result_t<F &, Args...> operator()(Args... args)
    {
        acquire(this);
        const ReleaseAtEnd end{this};
        return m_fn(std::forward<Args>(args)...);
    }

private:
    struct ReleaseAtEnd {
        const void *key;
        ~ReleaseAtEnd() { release(key); }
    };

    F m_fn;
};

} // namespace handoff

// `fn` marked for its way to another thread, for the places that hand work over
// through Qt without a receiver: a task for a thread pool (QtConcurrent::run).
template <typename F>
handoff::HandedOver<F> handOver(F fn)
{
    return handoff::HandedOver<F>(std::move(fn));
}

// Runs `work` on `receiver`'s thread from its event loop (a queued call), or never
// once the receiver is gone. Safe from any thread.
template <typename F>
void post(QObject *receiver, F work)
{
    QMetaObject::invokeMethod(receiver, handoff::HandedOver<F>(std::move(work)), Qt::QueuedConnection);
}

// As post(), and waits until `work` has run; what it did is then visible to the
// caller. Never from `receiver`'s own thread (Qt refuses the call there).
template <typename F>
void postAndWait(QObject *receiver, F work)
{
    const char done = 0;
    auto call = [&done, work = std::move(work)]() mutable {
        work();
        handoff::release(&done);
    };
    QMetaObject::invokeMethod(receiver, handoff::HandedOver<decltype(call)>(std::move(call)),
                              Qt::BlockingQueuedConnection);
    handoff::acquire(&done);
}

} // namespace util
