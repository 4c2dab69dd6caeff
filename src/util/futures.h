#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <QFuture>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QThread>

#include "util/handoff.h"

// Continuations that run on a context object's thread and are dropped when the
// context is gone. Qt 6.4's QFuture::then(context, ...) asserts on a destroyed
// context, and its continuations race with a finish on another thread; these
// watch the future from the context's thread instead. Dropped work releases its
// promise, which cancels the returned future.
namespace util {

namespace detail {

template <typename T>
struct CallableArg : CallableArg<decltype(&T::operator())> {
};
template <typename C, typename R, typename A>
struct CallableArg<R (C::*)(A) const> {
    using type = A;
};
template <typename C, typename R, typename A>
struct CallableArg<R (C::*)(A)> {
    using type = A;
};
template <typename C, typename R>
struct CallableArg<R (C::*)() const> {
    using type = void;
};
template <typename C, typename R>
struct CallableArg<R (C::*)()> {
    using type = void;
};

template <typename T, typename F>
auto invokeWith(F &fn, QFuture<T> &f)
{
    if constexpr (std::is_invocable_v<F &, QFuture<T>>) {
        return fn(f);
    } else if constexpr (std::is_void_v<T>) {
        f.waitForFinished(); // rethrows a stored exception
        return fn();
    } else {
        return fn(f.result()); // rethrows a stored exception
    }
}

template <typename T, typename F>
using ThenResult = decltype(invokeWith<T>(std::declval<F &>(), std::declval<QFuture<T> &>()));

template <typename R, typename Fn>
void fulfil(QPromise<R> &promise, Fn &&produce)
{
    try {
        if constexpr (std::is_void_v<R>) {
            produce();
        } else {
            promise.addResult(produce());
        }
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

template <typename T>
std::exception_ptr storedException(QFuture<T> &f)
{
    try {
        f.waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

template <typename T>
void passThrough(QPromise<T> &promise, QFuture<T> &f)
{
    if constexpr (!std::is_void_v<T>) {
        if (f.resultCount() > 0)
            promise.addResult(f.result());
    }
    if (f.isCanceled() && f.resultCount() == 0)
        promise.future().cancel();
    promise.finish();
}

// What the thread that finished `future` did before finishing it is visible to the
// caller from here on. Qt orders it with locks that ThreadSanitizer cannot see in
// Debian's Qt; its preloaded shim (scripts/sanitize/qtfuturesync.c) marks the finish
// as a release on the future's own state, which this acquires. Empty in other builds.
template <typename T>
void acquireFinished([[maybe_unused]] const QFuture<T> &future)
{
#if defined(__SANITIZE_THREAD__)
    handoff::acquire(&QFutureInterfaceBase::get(future).mutex());
#endif
}

// Runs work(future) on context's thread once future has finished, or never once the
// context is gone: the work is then destroyed with it. Safe from any thread.
//
// A watcher on the context's thread instead of a continuation: Qt 6.4.2 runs a
// continuation twice when it is attached to a future that another thread is
// finishing at that moment (reportFinished() marks the future finished before it
// takes the continuation; an attach in between runs it at once and stores it back),
// and every future here may be finished on another thread as soon as it exists. A
// watcher connects under the future's own lock and learns of the finish by an event.
template <typename T, typename Work>
void whenFinished(QFuture<T> future, QObject *context, Work work)
{
    if (!context)
        return;
    auto start = [future = std::move(future), context, work = std::move(work)]() mutable {
        auto *watcher = new QFutureWatcher<T>(context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [watcher, work = std::optional<Work>(std::move(work))]() mutable {
                             if (!work)
                                 return;
                             // The work may destroy the context; the watcher, whose signal
                             // is being delivered, must not go with it, and the work must
                             // outlive the connection that holds it.
                             Work job = std::move(*work);
                             work.reset();
                             watcher->setParent(nullptr);
                             watcher->deleteLater();
                             const QFuture<T> finished = watcher->future();
                             acquireFinished(finished);
                             job(finished);
                         });
        watcher->setFuture(future);
    };
    if (QThread::currentThread() == context->thread())
        start();
    else
        post(context, std::move(start));
}

} // namespace detail

// Runs fn on context's thread once future has finished. fn takes the finished
// QFuture<T>, the result T, or nothing (void futures). A failure of the source
// skips fn (unless fn takes the future) and fails the returned future with the
// same exception; a cancelled source cancels it.
template <typename T, typename F>
auto thenOn(QFuture<T> future, QObject *context, F fn) -> QFuture<detail::ThenResult<T, F>>
{
    using R = detail::ThenResult<T, F>;
    struct State {
        QPromise<R> promise;
        F fn;
    };
    auto state = std::make_shared<State>(State{QPromise<R>(), std::move(fn)});
    state->promise.start();
    QFuture<R> result = state->promise.future();
    detail::whenFinished(std::move(future), context, [state](QFuture<T> f) {
        if constexpr (!std::is_invocable_v<F &, QFuture<T>>) {
            if (f.isCanceled() && !detail::storedException(f)) {
                state->promise.future().cancel();
                state->promise.finish();
                return;
            }
        }
        detail::fulfil(state->promise, [&] { return detail::invokeWith<T>(state->fn, f); });
    });
    return result;
}

// Runs handler on context's thread when future failed with an exception of the
// handler's argument type (or any exception for a handler without arguments);
// the handler's return value becomes the result. Other outcomes pass through.
template <typename T, typename F>
QFuture<T> onFailedOn(QFuture<T> future, QObject *context, F handler)
{
    using Arg = typename detail::CallableArg<F>::type;
    struct State {
        QPromise<T> promise;
        F handler;
    };
    auto state = std::make_shared<State>(State{QPromise<T>(), std::move(handler)});
    state->promise.start();
    QFuture<T> result = state->promise.future();
    detail::whenFinished(std::move(future), context, [state](QFuture<T> f) {
        const std::exception_ptr error = detail::storedException(f);
        if (!error) {
            detail::passThrough(state->promise, f);
            return;
        }
        detail::fulfil(state->promise, [&]() -> T {
            try {
                std::rethrow_exception(error);
            } catch (std::conditional_t<std::is_void_v<Arg>, int, Arg> e) {
                if constexpr (std::is_void_v<Arg>)
                    throw;
                else
                    return state->handler(e);
            } catch (...) {
                if constexpr (std::is_void_v<Arg>)
                    return state->handler();
                else
                    throw;
            }
        });
    });
    return result;
}

} // namespace util
