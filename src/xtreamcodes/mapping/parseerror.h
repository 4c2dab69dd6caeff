#pragma once

#include <exception>
#include <stdexcept>

#include <QString>

#include "xtreamcodes/mapping/parseissue.h"

namespace xtreamcodes {

// The failure of a strict parse: what() is the issue's message in UTF-8 and
// `issue` keeps the whole issue. A plain value exception (Qt's implicitly
// shared members, a reference-counted message), so it survives being copied
// into an exception_ptr and rethrown on another thread.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const ParseIssue &issue);
    ParseError(const ParseError &) = default;
    ParseError &operator=(const ParseError &) = default;
    ~ParseError() override;

    ParseIssue issue;
};

// QtConcurrent::run hands on every exception that is not a QException wrapped
// in QUnhandledException, whose own what() says nothing. These look through
// that wrapper so a parse failure on the thread pool reads like one inline.

// The wrapped exception when `error` holds a QUnhandledException with one,
// otherwise `error` itself.
std::exception_ptr unwrapFailure(std::exception_ptr error);

// The text of a failure: the what() of the wrapped exception for a
// QUnhandledException, else the exception's own what(), decoded as UTF-8.
QString failureMessage(const std::exception &error);

} // namespace xtreamcodes
