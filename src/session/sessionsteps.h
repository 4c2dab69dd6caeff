#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QFuture>
#include <QObject>

#include "util/futures.h"

namespace app::sessionsteps {

// Runs `step` on context's thread with the value of a finished future. A future
// that failed, one that ended cancelled without a value, and an exception thrown
// by `step` itself all go to `fail` instead, so each step of a load ends in
// exactly one of the two and never leaves the load waiting.
template <typename T, typename Step, typename Fail>
void whenDone(QFuture<T> future, QObject *context, Step step, Fail fail)
{
    util::thenOn(future, context, [step = std::move(step), fail = std::move(fail)](QFuture<T> done) mutable {
        try {
            if (done.resultCount() == 0) {
                done.waitForFinished(); // rethrows a stored failure
                throw std::runtime_error(QCoreApplication::translate("app::PlaylistSession",
                                                                     "The operation was cancelled before it finished.")
                                             .toStdString());
            }
            step(done.result());
        } catch (const std::exception &error) {
            fail(error);
        } catch (...) {
            fail(std::runtime_error(
                QCoreApplication::translate("app::PlaylistSession", "Unknown failure.").toStdString()));
        }
    });
}

} // namespace app::sessionsteps
