#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPromise>

#include "util/continuationrelay.h"
#include "util/handoff.h"

// Continuations that run on a context object's thread and are dropped when the
// context is gone. Qt 6.4's QFuture::then(context, ...) asserts on a destroyed
// context; these attach a synchronous continuation and post the work to a
// guarded pointer instead. Dropped work releases its promise, which cancels the
// returned future.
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

// A relay whose fire() runs work on context's thread, or never once the context is
// gone. The relay is released with deleteLater, which is safe from any thread.
template <typename Work>
std::shared_ptr<ContinuationRelay> relayTo(QObject *context, Work work)
{
    // The last holder may be on any thread; the relay's destructor takes over from it.
    std::shared_ptr<ContinuationRelay> relay(new ContinuationRelay, [](ContinuationRelay *r) {
        handoff::release(r);
        r->deleteLater();
    });
    if (context)
        QObject::connect(relay.get(), &ContinuationRelay::fire, context, std::move(work), Qt::QueuedConnection);
    return relay;
}

// The hand-overs of a continuation's state, which Qt orders with locks that
// ThreadSanitizer cannot see (util/handoff.h): from the thread attaching it to the
// thread finishing the future, and from there, through the relay, to the context's.
template <typename State>
void handOver(const std::shared_ptr<State> &state)
{
    handoff::release(state.get());
}

template <typename State>
void takeOver(const std::shared_ptr<State> &state)
{
    handoff::acquire(state.get());
}

// The synchronous continuation itself, which Qt moves into its own continuation
// object and on to the thread that finishes the future.
template <typename T, typename F>
handoff::HandedOver<F, QFuture<T>> carried(F fn)
{
    return handoff::HandedOver<F, QFuture<T>>(std::move(fn));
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
        QFuture<T> source;
    };
    auto state = std::make_shared<State>(State{QPromise<R>(), std::move(fn), QFuture<T>()});
    state->promise.start();
    QFuture<R> result = state->promise.future();
    auto relay = detail::relayTo(context, [state] {
        detail::takeOver(state);
        detail::fulfil(state->promise, [&] { return detail::invokeWith<T>(state->fn, state->source); });
    });
    detail::handOver(state);
    future.then(QtFuture::Launch::Sync, detail::carried<T>([state, relay](QFuture<T> f) {
                    detail::takeOver(state);
                    if constexpr (!std::is_invocable_v<F &, QFuture<T>>) {
                        if (f.isCanceled() && !detail::storedException(f)) {
                            state->promise.future().cancel();
                            state->promise.finish();
                            return;
                        }
                    }
                    state->source = f;
                    detail::handOver(state);
                    emit relay->fire();
                }));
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
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>(State{QPromise<T>(), std::move(handler), nullptr});
    state->promise.start();
    QFuture<T> result = state->promise.future();
    auto relay = detail::relayTo(context, [state] {
        detail::takeOver(state);
        detail::fulfil(state->promise, [&]() -> T {
            try {
                std::rethrow_exception(state->error);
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
    detail::handOver(state);
    future.then(QtFuture::Launch::Sync, detail::carried<T>([state, relay](QFuture<T> f) {
                    detail::takeOver(state);
                    std::exception_ptr error = detail::storedException(f);
                    if (!error) {
                        detail::passThrough(state->promise, f);
                        return;
                    }
                    state->error = error;
                    detail::handOver(state);
                    emit relay->fire();
                }));
    return result;
}

} // namespace util
