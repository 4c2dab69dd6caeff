/*
 * Builds the exception of a strict parse and recovers the original failure from the wrappers Qt
 * puts around exceptions that cross threads.
 */
#include "xtreamcodes/mapping/parseerror.h"

#include <QException>

namespace xtreamcodes {

ParseError::ParseError(const ParseIssue &parseIssue)
    : std::runtime_error(parseIssue.message.toStdString())
    , issue(parseIssue)
{
}

ParseError::~ParseError() = default;

std::exception_ptr unwrapFailure(std::exception_ptr error)
{
    // Qt may nest the wrapper when a wrapped failure passes through another
    // pool task; look through every layer.
    for (int depth = 0; error && depth < 8; ++depth) {
        // An exception_ptr can only be examined by rethrowing it, so each layer costs one throw.
        try {
            std::rethrow_exception(error);
        } catch (const QUnhandledException &wrapped) {
            // An empty wrapper has nothing further inside, so it is the answer itself.
            if (!wrapped.exception())
                return error;
            error = wrapped.exception();
        } catch (...) {
            return error;
        }
    }
    // Reached with a null error, or after eight layers, when the result may still be a wrapper.
    return error;
}

QString failureMessage(const std::exception &error)
{
    const auto *wrapped = dynamic_cast<const QUnhandledException *>(&error);
    if (!wrapped || !wrapped->exception())
        return QString::fromUtf8(error.what());
    try {
        std::rethrow_exception(unwrapFailure(wrapped->exception()));
    } catch (const std::exception &inner) {
        // An inner exception not derived from std::exception has no what(), so the wrapper's own
        // text is used below.
        return QString::fromUtf8(inner.what());
    } catch (...) {
    }
    return QString::fromUtf8(error.what());
}

} // namespace xtreamcodes
